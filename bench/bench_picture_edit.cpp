// A grip move in the ground-plan picture editor on a 6000 x 4000 picture:
// the editor window is shown (offscreen), grip 3 is pressed and dragged, and
// each move is timed from the mouse event until the window has painted what
// the move changed (the view, the status bar, the mini view) into its
// backing store. The floor, in the same run, is a bare drawImage of the
// view's visible part from the picture. "ratio" is a move over the floor,
// "move_ms" the time of one move (target 33 ms), "bare_ms" the floor's.
#include <benchmark/benchmark.h>

#include "app/cApp.h"
#include "ui/pictures/TPictureEditView.h"
#include "ui/pictures/frmGroundPlanPicture.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTemporaryDir>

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

// An application object over the shipped data, with its user data in a
// folder of its own.
class BenchApp
{
public:
    BenchApp()
    {
        QDir().mkpath(m_dir.filePath(QStringLiteral("user")));
        QDir().mkpath(m_dir.filePath(QStringLiteral("bin")));
        cApp::Setup setup;
        setup.userDataFolder = m_dir.filePath(QStringLiteral("user/"));
        setup.cacheFolder = m_dir.filePath(QStringLiteral("cache/"));
        setup.commonDataFolder = QStringLiteral(VELMAROND_BENCH_SHARE_DIR "/");
        setup.programFile = m_dir.filePath(QStringLiteral("bin/velmarond"));
        setup.programFilesFolder = QStringLiteral("/nowhere/");
        setup.systemLanguage = QStringLiteral("en");
        cApp::SetMemberFactories({});
        cApp::CreateInstance(setup);
    }
    ~BenchApp() { cApp::FreeInstance(); }

private:
    QTemporaryDir m_dir;
};

void Mouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons,
                      Qt::NoModifier);
    QApplication::sendEvent(target, &event);
}

void Settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void BM_GripMove(benchmark::State& state)
{
    BenchApp app;
    TFormGroundPlanPicture form;
    form.SetMargins(200, 150, 5400, 3500);
    form.SetDistanceArrowStart({250, 300});
    form.SetDistanceArrowEnd({700, 420});
    form.LoadImage(MakeSite(6000, 4000));
    form.show();
    Settle();
    form.ScrollTo({100, 80});
    Settle();
    TPictureEditView* view = form.PictureView();
    const QRect part(form.ScrollPosition(), form.View()->viewport()->size());
    const QImage picture = form.Editor.Picture().convertToFormat(QImage::Format_RGB32);
    QImage target(part.size(), QImage::Format_RGB32);

    const QPoint grip(600, 150);  // grip 3, the frame's top right
    Mouse(view, QEvent::MouseButtonPress, grip, Qt::LeftButton);
    Settle();
    double moveTotal = 0;
    double bareTotal = 0;
    int step = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            QPainter painter(&target);
            painter.drawImage(QPoint(0, 0), picture, part);
        }
        const auto t1 = Clock::now();
        Mouse(view, QEvent::MouseMove, grip + QPoint(step % 40, step % 30), Qt::LeftButton);
        QApplication::processEvents();
        const auto t2 = Clock::now();
        ++step;
        bareTotal += Seconds(t1 - t0);
        moveTotal += Seconds(t2 - t1);
        state.SetIterationTime(Seconds(t2 - t1));
        benchmark::DoNotOptimize(target.constBits());
    }
    Mouse(view, QEvent::MouseButtonRelease, grip, Qt::NoButton);
    const double n = double(state.iterations());
    state.counters["move_ms"] = benchmark::Counter(moveTotal * 1000.0 / n);
    state.counters["bare_ms"] = benchmark::Counter(bareTotal * 1000.0 / n);
    state.counters["ratio"] = benchmark::Counter(bareTotal > 0 ? moveTotal / bareTotal : 0.0);
    state.counters["view_w"] = part.width();
    state.counters["view_h"] = part.height();
}

} // namespace

BENCHMARK(BM_GripMove)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
