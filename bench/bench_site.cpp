// Picking among the site's drawing objects: SelectAt among 10,000 objects of
// every kind (one in twenty a text, measured on a real canvas) against a bare
// loop over the same objects' bounding boxes in the clicked view, computed
// beforehand. Both sides answer the same clicks in the same run.
//   ratio = SelectAt / bounding-box loop (target <= 3), us_per_click.
#include <benchmark/benchmark.h>

#include "platform/TCanvas.h"
#include "site/ObjectKinds.h"
#include "site/cImageStorage.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"
#include "site/cText.h"

#include <QImage>

#include <algorithm>
#include <chrono>
#include <random>
#include <vector>

namespace {

constexpr int kObjects = 10000;
constexpr int kClicks = 64;
constexpr int kView = 1;         // the top view
constexpr double kZoom = 2.0;    // pixels per metre: a 2.5 m pick tolerance
constexpr double kSite = 1000.0; // metres across

struct Box
{
    double minX, maxX, minY, maxY;
};

// The kinds other than texts, in turn.
const std::vector<int>& OtherKinds()
{
    static const std::vector<int> kinds = [] {
        std::vector<int> k;
        for (const velmarond::ObjectKind& kind : velmarond::kObjectKinds)
            if (kind.Type != velmarond::otText)
                k.push_back(kind.Type);
        return k;
    }();
    return kinds;
}

class Site
{
public:
    Site() : m_image(1600, 1000, QImage::Format_RGB32), m_canvas(&m_image)
    {
        std::mt19937 random(20);
        std::uniform_real_distribution<double> place(0.0, kSite);
        std::uniform_real_distribution<double> size(1.0, 20.0);
        std::uniform_int_distribution<int> view(0, 2);
        for (int i = 0; i < kObjects; ++i) {
            const cVector2D a(place(random), place(random));
            const cVector2D b(a.x + size(random), a.y + size(random));
            if (i % 20 == 0) {
                m_list.AddText(view(random), a, QStringLiteral("Site text %1").arg(i));
                continue;
            }
            const int type = OtherKinds()[static_cast<size_t>(i) % OtherKinds().size()];
            std::unique_ptr<cBaseObject> object = m_list.CreateObject(QString(), type, view(random));
            if (auto* solid = dynamic_cast<cObject3D_TwoPoint*>(object.get())) {
                solid->SetFromView(a, b, kView);
                if (i % 3 == 0)
                    solid->SetRotationY(size(random) * 9.0);
            } else if (auto* flat = dynamic_cast<cObject2D_TwoPoint*>(object.get())) {
                flat->SetP1(a);
                flat->SetP2(b);
            } else if (auto* chain = dynamic_cast<cPolygone*>(object.get())) {
                for (int k = 0; k < 5; ++k)
                    chain->AddPoint({a.x + size(random), a.y + size(random)});
            }
            m_list.AddObject(std::move(object));
        }
        for (int k = 0; k < kClicks; ++k)
            m_clicks.emplace_back(place(random), place(random));
        BuildBoxes();
    }

    int SelectAll()
    {
        int hits = 0;
        for (const cVector2D& click : m_clicks)
            hits += m_list.SelectAt(&m_canvas, click, kZoom, kView) ? 1 : 0;
        return hits;
    }

    bool SelectOnce(TCanvas& canvas)
    {
        return m_list.SelectAt(&canvas, m_clicks[m_next++ % m_clicks.size()], kZoom, kView);
    }

    // The bare loop: the last box within the tolerance of each click.
    int BoxesAll() const
    {
        const double tolerance = 5.0 / kZoom;
        int found = 0;
        for (const cVector2D& click : m_clicks) {
            int last = -1;
            for (size_t i = 0; i < m_boxes.size(); ++i) {
                const Box& box = m_boxes[i];
                if (box.minX - tolerance <= click.x && click.x <= box.maxX + tolerance
                    && box.minY - tolerance <= click.y && click.y <= box.maxY + tolerance)
                    last = static_cast<int>(i);
            }
            found += last;
        }
        return found;
    }

private:
    // Boxes of the objects as the top view shows them; objects of other
    // views get an empty box far away, so the loop still visits them.
    void BuildBoxes()
    {
        constexpr Box nowhere{1e30, -1e30, 1e30, -1e30};
        for (int i = 0; i < m_list.Count(); ++i) {
            const cBaseObject* object = m_list.GetObject(i);
            Box box = nowhere;
            if (const auto* solid = dynamic_cast<const cObject3D_TwoPoint*>(object)) {
                box = {solid->GetMinX(), solid->GetMaxX(), solid->GetMinZ(), solid->GetMaxZ()};
            } else if (object->GetViewIn() == kView) {
                if (const auto* flat = dynamic_cast<const cObject2D_TwoPoint*>(object)) {
                    box = {flat->GetMinX(), flat->GetMaxX(), flat->GetMinY(), flat->GetMaxY()};
                } else if (const auto* text = dynamic_cast<const cText*>(object)) {
                    m_canvas.Font().SetHeight(static_cast<int>(text->GetFontSize() * kZoom));
                    const QSize s = m_canvas.TextExtent(text->GetText());
                    box = {text->GetX(), text->GetX() + s.width() / kZoom, text->GetY(),
                           text->GetY() + s.height() / kZoom};
                } else if (const auto* chain = dynamic_cast<const cPolygone*>(object)) {
                    for (int k = 0; k < chain->GetPointCount(); ++k) {
                        const cVector2D p = chain->GetPoint(k);
                        box = {std::min(box.minX, p.x), std::max(box.maxX, p.x),
                               std::min(box.minY, p.y), std::max(box.maxY, p.y)};
                    }
                }
            }
            m_boxes.push_back(box);
        }
    }

    QImage m_image;
    TCanvas m_canvas;
    cImageStorage m_store;
    cObjectList m_list{&m_store};
    std::vector<cVector2D> m_clicks;
    std::vector<Box> m_boxes;
    size_t m_next = 0;
};

void BM_SelectAtVsBoundingBoxes(benchmark::State& state)
{
    Site site;
    benchmark::DoNotOptimize(site.SelectAll());   // the texts' first measurement
    using Clock = std::chrono::steady_clock;
    Clock::duration ours{};
    Clock::duration bare{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        benchmark::DoNotOptimize(site.SelectAll());
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(site.BoxesAll());
        const auto t2 = Clock::now();
        ours += t1 - t0;
        bare += t2 - t1;
    }
    const double clicks = static_cast<double>(state.iterations()) * kClicks;
    state.counters["ratio"] = bare.count() > 0 ? double(ours.count()) / double(bare.count()) : 0.0;
    state.counters["us_per_click"] =
        std::chrono::duration<double, std::micro>(ours).count() / clicks;
    state.counters["bare_us_per_click"] =
        std::chrono::duration<double, std::micro>(bare).count() / clicks;
}
BENCHMARK(BM_SelectAtVsBoundingBoxes)->Unit(benchmark::kMillisecond);

// The first click on a new canvas measures every text on the right side of
// its anchor once more.
void BM_SelectAtOnAFreshCanvas(benchmark::State& state)
{
    Site site;
    QImage image(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        TCanvas canvas(&image);
        benchmark::DoNotOptimize(site.SelectOnce(canvas));
    }
}
BENCHMARK(BM_SelectAtOnAFreshCanvas)->Unit(benchmark::kMicrosecond);

} // namespace
