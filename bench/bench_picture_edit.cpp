// A grip move in the picture editor on a 6000 x 4000 picture: the margins
// follow the pointer and the visible part of the view (845 x 500) is painted
// again, picture from the view's cache with the crop frame, grips and arrow
// over it, against a bare drawImage of the same part. "ratio" is the move
// over the bare drawing, "move_ms" the time of one move (target 33 ms).
#include <benchmark/benchmark.h>

#include "site/cPictureEditor.h"

#include <QImage>
#include <QPainter>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

QImage MakeSite(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB888);
    for (int y = 0; y < height; ++y) {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            line[3 * x] = uchar(x * 255 / width);
            line[3 * x + 1] = uchar(y * 255 / height);
            line[3 * x + 2] = uchar((x + y) / 16);
        }
    }
    return image;
}

void BM_GripMove(benchmark::State& state)
{
    cPictureEditor editor;
    editor.LoadImage(MakeSite(6000, 4000));
    editor.Margins = {200, 150, 5400, 3500};
    editor.ArrowStart = {250, 300};
    editor.ArrowEnd = {700, 420};
    const cPictureEditor::ViewImages cache = editor.ViewCache();
    const QRect part(100, 80, 845, 500);
    QImage target(part.size(), QImage::Format_RGB32);
    double moveTotal = 0;
    double bareTotal = 0;
    int step = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            QPainter painter(&target);
            painter.drawImage(QPoint(0, 0), cache.Plain, part);
        }
        const auto t1 = Clock::now();
        editor.Press({600, 150}, true);  // grip 3 at the top right of the frame
        editor.Drag({600 + step % 40, 150 + step % 30});
        {
            QPainter painter(&target);
            painter.translate(-part.topLeft());
            editor.DrawView(painter, cache, part, true, 0x0000FF);
        }
        editor.Release();
        editor.Margins = {200, 150, 5400, 3500};
        const auto t2 = Clock::now();
        ++step;
        bareTotal += Seconds(t1 - t0);
        moveTotal += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t1));
        benchmark::DoNotOptimize(target.constBits());
    }
    const double n = double(state.iterations());
    state.counters["move_ms"] = benchmark::Counter(moveTotal * 1000.0 / n);
    state.counters["bare_ms"] = benchmark::Counter(bareTotal * 1000.0 / n);
    state.counters["ratio"] = benchmark::Counter(bareTotal > 0 ? moveTotal / bareTotal : 0.0);
}

} // namespace

BENCHMARK(BM_GripMove)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
