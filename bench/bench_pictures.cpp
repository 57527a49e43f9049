// The plan's pictures, each against a baseline measured in the same run:
//
// BM_StoreSaveLoad: a store of three 4000 x 3000 pictures written into a plan
// file, read back into a new store and its pictures decoded whole, against
// the same encoded bytes written as the same Base64 elements and read back
// into pictures by QImageReader, with no store around them. "ratio" is store
// over bytes; "save_ratio" and "load_ratio" split it. A store that encoded
// its pictures again on every save would show here.
//
// BM_DrawGroundPlan: the ground plan, a 6000 x 4000 picture, drawn into a
// 1920 x 1080 view, against drawing a copy already scaled to its size.
// "ratio" is the ground plan over the copy; "first_ms" is the first drawing
// at a new scale, which makes the copy.
#include <benchmark/benchmark.h>

#include "PhotoPictures.h"

#include "core/Base64.h"
#include "platform/PictureUtils.h"
#include "platform/SafeSave.h"
#include "platform/TCanvas.h"
#include "scene/IDrawLayer.h"
#include "site/cBackgroundPicture.h"
#include "site/cImageStorage.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <chrono>
#include <cmath>
#include <pugixml.hpp>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

QByteArray EncodePng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, "png").write(image);
    return bytes;
}

struct ByteWriter : pugi::xml_writer
{
    QByteArray bytes;
    void write(const void* data, size_t size) override
    {
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
};

void SaveDocument(const pugi::xml_document& doc, const QString& path)
{
    ByteWriter writer;
    doc.save(writer, "", pugi::format_raw);
    velmarond::SafeSaveFile(path, writer.bytes);
}

bool LoadDocument(pugi::xml_document& doc, const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    return doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size()));
}

const QStringList kNames = {QStringLiteral("Image0"), QStringLiteral("groundplan"), QStringLiteral("panorama")};

template <typename F>
double Timed(F&& work)
{
    const auto start = Clock::now();
    work();
    return Seconds(Clock::now() - start);
}

void StoreSave(const cImageStorage& store, const QString& path)
{
    pugi::xml_document doc;
    store.SaveToXML(doc.append_child("Plan").append_child("ImageStorage"));
    SaveDocument(doc, path);
}

void StoreLoad(const QString& path)
{
    pugi::xml_document doc;
    cImageStorage back;
    LoadDocument(doc, path);
    back.LoadFromXML(doc.child("Plan").child("ImageStorage"));
    // Until the pictures are decoded, as the bytes' side decodes them.
    for (const QString& name : kNames)
        benchmark::DoNotOptimize(back.Get(name).Picture.width());
}

// The same elements with the same Base64 text, written without a store.
void BareSave(const std::vector<QByteArray>& encoded, const QString& path)
{
    pugi::xml_document doc;
    pugi::xml_node section = doc.append_child("Plan").append_child("ImageStorage");
    for (int i = 0; i < kNames.size(); ++i) {
        pugi::xml_node child = section.append_child("Storage");
        child.append_attribute("Name").set_value(kNames[i].toUtf8().constData());
        child.append_attribute("Type").set_value("Image");
        child.text().set(Base64Encode(encoded[i]).constData());
    }
    SaveDocument(doc, path);
}

// The text decoded and the pictures read by QImageReader, kept in a list.
void BareLoad(const QString& path)
{
    pugi::xml_document doc;
    LoadDocument(doc, path);
    std::vector<QImage> pictures;
    for (pugi::xml_node child : doc.child("Plan").child("ImageStorage").children("Storage")) {
        const char* text = child.text().get();
        QBuffer buffer;
        buffer.setData(Base64Decode(QByteArray::fromRawData(text, static_cast<qsizetype>(std::strlen(text)))));
        buffer.open(QIODevice::ReadOnly);
        QImage picture;
        velmarond::ReadPicture(&buffer, picture);
        pictures.push_back(picture);
    }
    benchmark::DoNotOptimize(pictures.size());
}

void BM_StoreSaveLoad(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString storePath = dir.filePath(QStringLiteral("store.plan"));
    const QString barePath = dir.filePath(QStringLiteral("bare.plan"));
    std::vector<QByteArray> encoded;
    cImageStorage store;
    qint64 bytes = 0;
    for (int i = 0; i < kNames.size(); ++i) {
        encoded.push_back(EncodePng(bench::MakePhoto(4000, 3000, i)));
        store.AddEncoded(kNames[i], encoded.back());
        bytes += encoded.back().size();
    }
    // Both files exist before the first round.
    StoreSave(store, storePath);
    BareSave(encoded, barePath);

    double saveTotal = 0, loadTotal = 0, bareSaveTotal = 0, bareLoadTotal = 0;
    bool storeFirst = true;
    for (auto _ : state) {
        double save = 0, load = 0, bareSave = 0, bareLoad = 0;
        auto storeRound = [&]() {
            save = Timed([&]() { StoreSave(store, storePath); });
            load = Timed([&]() { StoreLoad(storePath); });
        };
        auto bareRound = [&]() {
            bareSave = Timed([&]() { BareSave(encoded, barePath); });
            bareLoad = Timed([&]() { BareLoad(barePath); });
        };
        // Turn about, so neither side always finds the caches warm.
        if (storeFirst) {
            storeRound();
            bareRound();
        } else {
            bareRound();
            storeRound();
        }
        storeFirst = !storeFirst;
        state.SetIterationTime(save + load);
        saveTotal += save;
        loadTotal += load;
        bareSaveTotal += bareSave;
        bareLoadTotal += bareLoad;
    }
    const double n = double(state.iterations());
    state.counters["save_ms"] = benchmark::Counter(saveTotal * 1000.0 / n);
    state.counters["load_ms"] = benchmark::Counter(loadTotal * 1000.0 / n);
    state.counters["bare_save_ms"] = benchmark::Counter(bareSaveTotal * 1000.0 / n);
    state.counters["bare_load_ms"] = benchmark::Counter(bareLoadTotal * 1000.0 / n);
    state.counters["save_ratio"] = benchmark::Counter(bareSaveTotal > 0 ? saveTotal / bareSaveTotal : 0.0);
    state.counters["load_ratio"] = benchmark::Counter(bareLoadTotal > 0 ? loadTotal / bareLoadTotal : 0.0);
    const double bare = bareSaveTotal + bareLoadTotal;
    state.counters["ratio"] = benchmark::Counter(bare > 0 ? (saveTotal + loadTotal) / bare : 0.0);
    state.counters["png_MB"] = benchmark::Counter(double(bytes) / 1e6);
}

class ViewScale : public IDrawLayer
{
public:
    explicit ViewScale(double zoom) : m_zoom(zoom) {}
    double GetZoom() const override { return m_zoom; }
    int WorldToPixelX(double length) const override { return static_cast<int>(std::trunc(length * m_zoom)); }
    int WorldToPixelZ(double length) const override { return static_cast<int>(std::trunc(length * m_zoom)); }
    int WorldToPixelY(double length) const override { return static_cast<int>(std::trunc(-length * m_zoom)); }
    int PrepareLabelFont(TCanvas*) override { return 0; }

private:
    double m_zoom;
};

void BM_DrawGroundPlan(benchmark::State& state)
{
    const QImage picture = bench::MakePhoto(6000, 4000, 7);
    cImageStorage store;
    store.Add(QStringLiteral("groundplan"), picture, QByteArray("kept as given"));
    QTemporaryDir dir;
    cBackgroundPicture background(&store, dir.filePath(QStringLiteral("user/")), dir.filePath(QStringLiteral("common/")));
    background.SetTopVisible(true);
    background.SetDistanceFactor(10.0);           // 600 x 400 world units
    background.SetGroundPlanCenter({3000, 2000});  // the plan's origin in the middle
    const ViewScale scale(1920.0 / 600.0 * 1.1);   // a little wider than the view
    const int width = scale.WorldToPixelX(600.0);
    const int height = scale.WorldToPixelZ(400.0);
    const QImage copy = picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);

    QImage view(1920, 1080, QImage::Format_RGB32);
    view.fill(Qt::white);
    auto drawInto = [&view](auto&& draw) {
        QPainter painter(&view);
        painter.translate(960, 540);  // the plan's origin in the middle of the view
        TCanvas canvas(&painter);
        const auto start = Clock::now();
        draw(canvas);
        return Seconds(Clock::now() - start);
    };
    const double first =
        drawInto([&](TCanvas& canvas) { background.DrawGroundPlan(&canvas, scale, 0.0, 0.0); });

    double planTotal = 0, copyTotal = 0;
    for (auto _ : state) {
        const double plan = drawInto([&](TCanvas& canvas) { background.DrawGroundPlan(&canvas, scale, 0.0, 0.0); });
        const double bare = drawInto([&](TCanvas& canvas) { canvas.Draw(-width / 2, -height / 2, copy); });
        state.SetIterationTime(plan);
        planTotal += plan;
        copyTotal += bare;
    }
    const double n = double(state.iterations());
    state.counters["first_ms"] = benchmark::Counter(first * 1000.0);
    state.counters["copy_ms"] = benchmark::Counter(copyTotal * 1000.0 / n);
    state.counters["ratio"] = benchmark::Counter(copyTotal > 0 ? planTotal / copyTotal : 0.0);
}

} // namespace

BENCHMARK(BM_StoreSaveLoad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(6);
BENCHMARK(BM_DrawGroundPlan)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
