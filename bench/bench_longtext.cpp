// A long text object on a plan view.
//  - BM_LongTextRepaint: a selected text object of 4 MB drawn by the drawing
//    layer into a front view of 1920 x 1080 pixels, against the same view
//    with a text as long as a view shows of any text: ratio = 4 MB / shown
//    length (target <= 1.5), and the milliseconds a repaint of the 4 MB text
//    takes (target < 100).
// Both sides run in the same iteration on the same image.
#include <benchmark/benchmark.h>

#include "platform/TCanvas.h"
#include "site/cDraw.h"
#include "site/cObjectList.h"
#include "site/cText.h"

#include <QImage>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;

std::unique_ptr<cDraw> LayerWithText(const QString& text)
{
    auto layer = std::make_unique<cDraw>(nullptr, nullptr);
    layer->Zoom = 20.0;
    layer->GetObjectList()->AddText(0, {1, 20}, text)->SetFontSize(1.0);
    layer->GetObjectList()->Select(0);
    return layer;
}

Clock::duration Repaint(cDraw& layer, QImage& image)
{
    const Clock::time_point start = Clock::now();
    TCanvas canvas(&image);
    canvas.SetViewportOrigin(QPoint(20, image.height() - 20));
    layer.DrawObjects(&canvas, layer.GetObjectList(), 0, 0.0);
    return Clock::now() - start;
}

QString Text(qsizetype length)
{
    QString text;
    text.reserve(length);
    for (int i = 0; text.size() < length; ++i)
        text += i % 9 == 8 ? QChar(u' ') : QChar(char16_t(u'a' + i % 26));
    return text;
}

void BM_LongTextRepaint(benchmark::State& state)
{
    const auto longText = LayerWithText(Text(4 << 20));
    const auto shortText = LayerWithText(Text(cText::kShownLength));
    QImage image(1920, 1080, QImage::Format_RGB32);
    Clock::duration longTime{};
    Clock::duration shortTime{};
    for (auto _ : state) {
        longTime += Repaint(*longText, image);
        shortTime += Repaint(*shortText, image);
    }
    const double n = double(state.iterations());
    state.counters["ratio"] = shortTime.count() > 0 ? double(longTime.count()) / double(shortTime.count()) : 0.0;
    state.counters["ms_per_repaint"] = std::chrono::duration<double, std::milli>(longTime).count() / n;
    state.counters["short_ms_per_repaint"] = std::chrono::duration<double, std::milli>(shortTime).count() / n;
}
BENCHMARK(BM_LongTextRepaint)->Unit(benchmark::kMillisecond);

} // namespace
