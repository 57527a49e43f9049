// Printing the large plan (bench/LargePrintPlan.h: 10 cranes, 1,000 drawing
// objects, three JPEG pictures), a portrait three-views page with the
// rotation quarter, the project and the crane data, each against a floor
// measured in the same run. The floor is the same page's primitives, kept
// once by a capturing paint device (bench/PaintCapture.h) with the pictures
// already at the size their boxes take, played straight onto a bare target:
//  - BM_PdfPageAgainstBareWriter: the print job writing the PDF file
//    against the primitives played into a bare QPdfWriter of the same paper
//    and resolution, saved to a file the same safe way. "ratio" (target
//    <= 1.5), "first_ms" the first page after the plan's pictures were
//    decoded, "pdf_kb", "plan_mb" the saved plan.
//  - BM_PreviewRebuild: the preview picture (600 x 850) through the
//    preview's model after a change of the page (the view offset a step
//    aside), against the same page drawn straight onto a bare picture of
//    that size ("change_ratio", target <= 1.5) and against its primitives
//    played there ("primitives_ratio"); "unchanged_ms" a rebuild after a
//    control that changes nothing on the page (another printer, the same
//    paper; target < 20); "first_ms" the first preview of the plan.
// With VELMAROND_BENCH_PRINT_PDF set to a file name the job's PDF is kept
// there (and the floor's beside it, ".bare.pdf"), to be looked at.
#include <benchmark/benchmark.h>

#include "LargePrintPlan.h"
#include "PaintCapture.h"
#include "SilentPlanWindow.h"

#include "planner/IPrintPreviewWindow.h"
#include "planner/PrintJob.h"
#include "planner/PrintPreviewModel.h"
#include "planner/PrintPreviewRules.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "planner/cProject.h"
#include "platform/SafeSave.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <chrono>
#include <cstdlib>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
using namespace velmarond;

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

class PrintWindow : public bench::SilentPlanWindow, public IPrintPreviewWindow
{
public:
    IPrintPreviewWindow* PrintPreview() override { return this; }
    PrintControls PrintControlState() const override { return controls; }
    void ShowPrintPreview(const QImage&) override { ++previews; }
    void CopyPageToClipboard(const QImage&) override {}
    void ShowChartTableKind(int) override {}
    QPagedPaintDevice* BeginPrinterDocument(const QString&) override { return nullptr; }
    bool EndPrinterDocument() override { return false; }
    void AbortPrinterDocument() override {}
    QString AskPdfFileName(const QString&) override { return {}; }
    bool ConfirmOverwrite(const QString&) override { return true; }

    PrintControls controls;
    int previews = 0;
};

class PrintedPlan
{
public:
    PrintedPlan()
    {
        if (!m_document.Valid())
            return;
        cPlaner& plan = m_document.Plan();
        plan.Project->Set(QStringLiteral("Name"), QStringLiteral("Harbour crane lift"));
        plan.Project->Set(QStringLiteral("Town"), QStringLiteral("Rotterdam"));
        m_window.gridDimension = 40;
        m_window.controls.Content = PrintContent::ThreeViews;
        m_window.controls.Quarter = PrintQuarter::Rotate;
        m_window.controls.Preview = QSize(600, 850);
        m_window.controls.DocumentName = QStringLiteral("Harbour lift");
        m_document.DecodePictures();
        m_valid = true;
    }

    bool Valid() const { return m_valid; }
    cPlaner& Plan() { return m_document.Plan(); }
    PrintWindow& Window() { return m_window; }
    QString Path(const char* name) const { return m_document.Path(QLatin1String(name)); }

    // The page of mode as the job draws it, kept by a capturing device of
    // the target's size and resolution.
    std::unique_ptr<bench::PaintCapture> Capture(int mode)
    {
        PrintJob job(Plan());
        cPrintPage& page = *Plan().PrintPage;
        const PrintTarget target = job.Prepare(mode, page, job.Controls().Paper);
        const int dpi = mode == PrintToPdf ? target.DotsPerInch : QImage(1, 1, QImage::Format_RGB32).logicalDpiY();
        auto capture = std::make_unique<bench::PaintCapture>(target.BitmapSize, dpi);
        QPainter painter(capture.get());
        job.DrawPage(painter, page);
        return capture;
    }

    double PlanMegabytes()
    {
        const QString path = Path("large.plan");
        Plan().SaveToFile(path);
        return double(QFileInfo(path).size()) / (1024.0 * 1024.0);
    }

private:
    PrintWindow m_window;
    bench::LargePrintPlan m_document{m_window};
    bool m_valid = false;
};

PrintedPlan& Plan()
{
    static PrintedPlan plan;
    return plan;
}

// The floor of a PDF page: the primitives played into a bare PDF writer of
// the same paper and resolution, its bytes saved to a file as every file
// of the program is, so that the disk's flush weighs the same on both sides.
void BarePdf(const bench::PaintCapture& page, const QString& path)
{
    const PrintPaper paper = PrintPaper::A4(true);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(paper.DotsPerInch());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        page.Play(painter);
    }
    SafeSaveFile(path, buffer.data());
}

void KeepForLooking(const QString& from, const QString& suffix)
{
    if (const char* keep = std::getenv("VELMAROND_BENCH_PRINT_PDF")) {
        const QString to = QString::fromLocal8Bit(keep) + suffix;
        QFile::remove(to);
        QFile::copy(from, to);
    }
}

void BM_PdfPageAgainstBareWriter(benchmark::State& state)
{
    if (!Plan().Valid()) {
        state.SkipWithError("the large plan was not built");
        return;
    }
    const QString ours = Plan().Path("job.pdf");
    const QString bare = Plan().Path("bare.pdf");
    const auto firstStart = Clock::now();
    Plan().Plan().PrintJob(PrintToPdf, Plan().Plan().PrintPage.get(), ours);
    const Clock::duration first = Clock::now() - firstStart;
    const std::unique_ptr<bench::PaintCapture> page = Plan().Capture(PrintToPdf);
    Clock::duration oursTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Plan().Plan().PrintJob(PrintToPdf, Plan().Plan().PrintPage.get(), ours);
        const auto middle = Clock::now();
        BarePdf(*page, bare);
        const auto end = Clock::now();
        oursTime += middle - start;
        bareTime += end - middle;
    }
    const double n = double(state.iterations());
    state.counters["ratio"] = bareTime.count() > 0 ? double(oursTime.count()) / double(bareTime.count()) : 0.0;
    state.counters["first_ms"] = Milliseconds(first);
    state.counters["ms_per_page"] = Milliseconds(oursTime) / n;
    state.counters["bare_ms_per_page"] = Milliseconds(bareTime) / n;
    state.counters["pdf_kb"] = double(QFile(ours).size()) / 1024.0;
    state.counters["bare_pdf_kb"] = double(QFile(bare).size()) / 1024.0;
    state.counters["plan_mb"] = Plan().PlanMegabytes();
    KeepForLooking(ours, QString());
    KeepForLooking(bare, QStringLiteral(".bare.pdf"));
}
BENCHMARK(BM_PdfPageAgainstBareWriter)->Unit(benchmark::kMillisecond);

// The preview page drawn straight onto a bare picture of its size: the
// page's own drawing, without the preview's model and job around it.
QImage OwnDrawing(cPlaner& plan, QSize size)
{
    PrintJob job(plan);
    cPrintPage& page = *plan.PrintPage;
    job.Prepare(PrintToPreview, page, job.Controls().Paper);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    job.DrawPage(painter, page);
    return image;
}

QImage PlayedPreview(const bench::PaintCapture& page, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    page.Play(painter);
    return image;
}

void BM_PreviewRebuild(benchmark::State& state)
{
    if (!Plan().Valid()) {
        state.SkipWithError("the large plan was not built");
        return;
    }
    cPlaner& plan = Plan().Plan();
    PrintControls& controls = Plan().Window().controls;
    const QSize size = controls.Preview;
    PrintPreviewModel model(plan);
    const auto firstStart = Clock::now();
    model.Rebuild(controls);
    const Clock::duration first = Clock::now() - firstStart;
    const std::unique_ptr<bench::PaintCapture> page = Plan().Capture(PrintToPreview);
    Clock::duration changed{}, own{}, played{}, unchanged{};
    int step = 0;
    for (auto _ : state) {
        // A change of the page: the view offset one step to the side and
        // back, told to the model as the preview's move buttons tell it.
        MoveViewOffset(++step % 2 ? MoveButton::XRight : MoveButton::XLeft, controls.Content, plan.ViewOffset);
        model.PageChanged();
        const auto t0 = Clock::now();
        model.Rebuild(controls);
        const auto t1 = Clock::now();
        benchmark::DoNotOptimize(OwnDrawing(plan, size).bits());
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(PlayedPreview(*page, size).bits());
        const auto t3 = Clock::now();
        // A control that changes nothing on the page: a printer chosen or
        // given up, the paper the same.
        controls.PrinterChosen = !controls.PrinterChosen;
        model.Rebuild(controls);
        const auto t4 = Clock::now();
        changed += t1 - t0;
        own += t2 - t1;
        played += t3 - t2;
        unchanged += t4 - t3;
    }
    const double n = double(state.iterations());
    const auto ratio = [](Clock::duration a, Clock::duration b) { return b.count() > 0 ? double(a.count()) / double(b.count()) : 0.0; };
    state.counters["change_ratio"] = ratio(changed, own);
    state.counters["primitives_ratio"] = ratio(changed, played);
    state.counters["first_ms"] = Milliseconds(first);
    state.counters["changed_ms"] = Milliseconds(changed) / n;
    state.counters["own_ms"] = Milliseconds(own) / n;
    state.counters["primitives_ms"] = Milliseconds(played) / n;
    state.counters["unchanged_ms"] = Milliseconds(unchanged) / n;
    state.counters["rebuilds"] = model.Rebuilds();
}
BENCHMARK(BM_PreviewRebuild)->Unit(benchmark::kMillisecond);

} // namespace
