// Printing a plan of the three sample cranes:
//  - the print job writing a portrait three-views page (rotation quarter)
//    with the project and the crane data into a PDF file, against the same
//    page's recording played into a bare QPdfWriter and saved to a file the
//    same safe way (counter "ratio", target <= 1.3);
//  - one rebuild of the preview picture, 600 x 850 pixels (counter
//    "preview_ms", aim < 100).
#include <benchmark/benchmark.h>

#include "SamplePlanDocument.h"
#include "SilentPlanWindow.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "planner/IPrintPreviewWindow.h"
#include "planner/PrintJob.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"
#include "planner/cProject.h"
#include "platform/SafeSave.h"
#include "platform/TCanvas.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

namespace {

using Clock = std::chrono::steady_clock;
using namespace velmarond;

class PrintWindow : public bench::SilentPlanWindow, public IPrintPreviewWindow
{
public:
    IPrintPreviewWindow* PrintPreview() override { return this; }
    PrintControls PrintControlState() const override { return controls; }
    void ShowPrintPreview(const QImage&) override {}
    void CopyPageToClipboard(const QImage&) override {}
    void ShowChartTableKind(int) override {}
    QPagedPaintDevice* BeginPrinterDocument(const QString&) override { return nullptr; }
    bool EndPrinterDocument() override { return false; }
    void AbortPrinterDocument() override {}
    QString AskPdfFileName(const QString&) override { return {}; }
    bool ConfirmOverwrite(const QString&) override { return true; }

    PrintControls controls;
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
        m_valid = true;
    }

    bool Valid() const { return m_valid; }
    cPlaner& Plan() { return m_document.Plan(); }
    QString Path(const char* name) const { return m_document.Path(QLatin1String(name)); }

    // The whole page as the job draws it, recorded at the PDF's resolution.
    QPicture PageRecording()
    {
        PrintJob job(Plan());
        cPrintPage& page = *Plan().PrintPage;
        const PrintTarget target = job.Prepare(PrintToPdf, page, job.Controls().Paper);
        QPicture picture;
        QPainter painter(&picture);
        TCanvas canvas(&painter);
        canvas.Font() = TFont(target.DotsPerInch);
        job.DrawPage(canvas, page);
        return picture;
    }

private:
    PrintWindow m_window;
    bench::SamplePlanDocument m_document{m_window};
    bool m_valid = false;
};

PrintedPlan& Plan()
{
    static PrintedPlan plan;
    return plan;
}

// The floor: the recording played into a bare PDF writer of the same paper
// and resolution, its bytes saved to a file.
void BarePdf(const QPicture& page, const QString& path)
{
    const PrintPaper paper = PrintPaper::A4(true);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(paper.DotsPerInch());
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        painter.scale(double(page.logicalDpiX()) / writer.logicalDpiX(), double(page.logicalDpiY()) / writer.logicalDpiY());
        painter.drawPicture(0, 0, page);
    }
    // Written as every file of the program is, so that the disk's flush
    // weighs the same on both sides.
    SafeSaveFile(path, buffer.data());
}

void BM_PdfPageAgainstBareWriter(benchmark::State& state)
{
    if (!Plan().Valid()) {
        state.SkipWithError("the sample plan was not built");
        return;
    }
    const QPicture recording = Plan().PageRecording();
    const QString ours = Plan().Path("job.pdf");
    const QString bare = Plan().Path("bare.pdf");
    Clock::duration oursTime{};
    Clock::duration bareTime{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Plan().Plan().PrintJob(PrintToPdf, Plan().Plan().PrintPage.get(), ours);
        const auto middle = Clock::now();
        BarePdf(recording, bare);
        const auto end = Clock::now();
        oursTime += middle - start;
        bareTime += end - middle;
    }
    const double n = double(state.iterations());
    state.counters["ratio"] = bareTime.count() > 0 ? double(oursTime.count()) / double(bareTime.count()) : 0.0;
    state.counters["ms_per_page"] = std::chrono::duration<double, std::milli>(oursTime).count() / n;
    state.counters["bare_ms_per_page"] = std::chrono::duration<double, std::milli>(bareTime).count() / n;
    state.counters["pdf_kb"] = double(QFile(ours).size()) / 1024.0;
}
BENCHMARK(BM_PdfPageAgainstBareWriter)->Unit(benchmark::kMillisecond);

void BM_PreviewRebuild(benchmark::State& state)
{
    if (!Plan().Valid()) {
        state.SkipWithError("the sample plan was not built");
        return;
    }
    Clock::duration total{};
    for (auto _ : state) {
        const auto start = Clock::now();
        Plan().Plan().PrintJob(PrintToPreview, Plan().Plan().PrintPage.get(), QString());
        total += Clock::now() - start;
    }
    state.counters["preview_ms"] = std::chrono::duration<double, std::milli>(total).count() / double(state.iterations());
}
BENCHMARK(BM_PreviewRebuild)->Unit(benchmark::kMillisecond);

} // namespace

