/*
 * Runs print jobs with neither printer nor dialogs. The window answers the job's questions from
 * fields that a test sets beforehand, and keeps the pages, titles and paths it is handed for
 * checking afterwards. A request for a chart table kind goes through a callback that refills the
 * window's table from the active crane, and the inherited ChartTable then returns that table. The
 * fixture replaces the plan built by its base with one that knows the language and this window, so
 * its own setup has to run after the base's.
 */
#pragma once
// Shared pieces of the printing tests: a window recorder with the print
// preview page's controls and what the print job hands back, and a plan of
// the three sample cranes with a project, the shipped English texts and the
// crane panel's labels and rows as the window shows them.
#include "PlanViewsTestSupport.h"

#include "language/cLanguage.h"
#include "planner/PrintJob.h"
#include "planner/cProject.h"
#include "platform/PlanWindowModel.h"
#include "site/ObjectKinds.h"
#include "support/TestSupport.h"

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>

namespace printtest {

class PrintWindow : public planviewtest::ViewWindow, public velmarond::IPrintPreviewWindow
{
public:
    velmarond::IPrintPreviewWindow* PrintPreview() override { return this; }
    velmarond::PrintControls PrintControlState() const override { return controls; }
    void ShowPrintPreview(const QImage& page) override { preview = page; ++previews; }
    void CopyPageToClipboard(const QImage& page) override { clipboard = page; }
    void ShowChartTableKind(int kind) override
    {
        chartKinds << kind;
        // Calling an empty std::function would throw. PrintTest installs one in SetUp, and it runs
        // inside this call, so the new table is in place on return.
        if (fillTable)
            fillTable(kind);
    }
    QPagedPaintDevice* BeginPrinterDocument(const QString& title) override
    {
        printerTitle = title;
        // With no file set there is no device to print on; the title has been recorded by then all
        // the same.
        if (printerFile.isEmpty())
            return nullptr;
        printer = std::make_unique<QPdfWriter>(printerFile);
        printer->setResolution(300);
        // The window keeps ownership: the pointer is valid until EndPrinterDocument or
        // AbortPrinterDocument resets the writer.
        return printer.get();
    }
    bool EndPrinterDocument() override
    {
        // The writer is released whatever the answer, so the device is gone even when printerTakes
        // is false.
        printer.reset();
        return printerTakes;
    }
    void AbortPrinterDocument() override
    {
        // Only the writer is released; a file already begun at printerFile is not removed here.
        printer.reset();
        ++aborts;
    }
    QString AskPdfFileName(const QString& suggested) override
    {
        suggestedName = suggested;
        return pdfName;
    }
    bool ConfirmOverwrite(const QString& path) override
    {
        overwriteAsked << path;
        return overwrite;
    }

    velmarond::PrintControls controls;
    QImage preview;
    int previews = 0;
    QImage clipboard;
    QList<int> chartKinds;
    std::function<void(int)> fillTable;
    // A PDF writer stands in for the printer, writing this file.
    QString printerFile;
    std::unique_ptr<QPdfWriter> printer;
    bool printerTakes = true;
    QString printerTitle;
    int aborts = 0;
    QString pdfName;
    QString suggestedName;
    bool overwrite = false;
    QStringList overwriteAsked;
};

class PrintTest : public planviewtest::PlanViewsTest
{
protected:
    void SetUp() override
    {
        // Opens the database that the services below point at, so it has to come first.
        PlanViewsTest::SetUp();
        cPlanerServices services = PlanServices();
        services.Language = &language;
        services.Text = [this](const QString& key) { return language.GetText(key); };
        // The key is looked up at each call, so a test can change weightUnitKey without building a
        // new plan.
        services.WeightUnitText = [this] { return language.GetText(weightUnitKey); };
        services.AreaUnitText = [] { return QStringLiteral("m\u00B2"); };
        // Replaces the plan of the base fixtures. The window passed here is the PrintWindow
        // declared below, which hides the recorder of the same name in PlanerTest.
        plan = std::make_unique<cPlaner>(&window, services);
        // The terrain is reached through the plan, so the height set by the base belonged to the
        // plan just discarded.
        Terrain().SetBaseHeight(0.0);
        window.panel = &panel;
        window.gridDimension = 40;
        window.controls.DocumentName = QStringLiteral("Harbour lift");
        window.fillTable = [this](int kind) {
            // Without an active crane the previous table stays. Otherwise a fresh table is made
            // for each kind, so no cells of the former kind remain.
            if (cKran* crane = plan->Cranes->GetActiveCrane()) {
                window.table = std::make_unique<velmarond::ChartCellTable>();
                crane->GetChart()->FillGrid(*window.table, kind, language);
            }
        };
    }

    // The sample plan: three cranes, a few drawing objects, the project.
    void BuildSamplePlan()
    {
        // Ends with the first crane active, which is the one whose chart fillTable reads.
        AddSampleCranes();
        plan->DrawLayer->AddObject(velmarond::otText, 3, {-30, 20, 0}, {-20, 22, 0}, QStringLiteral("Quay wall"));
        plan->DrawLayer->AddObject(velmarond::otRectangle, 1, {-35, -15, 0}, {-15, -5, 0}, QString());
        const struct { const char* key; const char* value; } fields[] = {
            {"Number", "P-2041"}, {"JobNumber", "J-77"}, {"QuoteNumber", "Q-9"}, {"Name", "Harbour crane lift"},
            {"Service", "Lift"}, {"Customer", "Port Authority"}, {"Contact", "Ann Berg"}, {"Street", "Pier 4"},
            {"Country", "NL"}, {"Town", "Rotterdam"}, {"Telephone", "010 1234"}, {"Mobile", "06 9876"},
            {"Fax", "010 4321"}, {"EMail", "lift@example.org"}};
        for (const auto& f : fields)
            plan->Project->Set(QLatin1String(f.key), QLatin1String(f.value));
        // Fixed captions that nothing here calculates; they agree with each other, as 8.00 of
        // 10.00 is 80 percent.
        const struct { const char* name; const char* caption; } labels[] = {
            {"lblInfoRadius", "12.00"}, {"lblInfoRadiusHeight", "20.50"}, {"lblInfoLoadMax", "10.00"},
            {"lblInfoLoadCurrent", "8.00"}, {"lblPercentCalc", "80"}};
        for (const auto& l : labels)
            panel.SetCaption(QLatin1String(l.name), QLatin1String(l.caption));
        panel.SetValue(QStringLiteral("nxcboBoomType"), QStringLiteral("0"));
        panel.SetValue(QStringLiteral("nxcboCounterweight"), QStringLiteral("12.0"));
        panel.SetValue(QStringLiteral("nxcboOutriggerBase"), QStringLiteral("6.0"));
    }

    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    QString weightUnitKey = QStringLiteral("_to");
    velmarond::PlanWindowModel panel;
    PrintWindow window;
};

// A command's standard output; empty when the tool is missing or fails.
inline QString Run(const QString& program, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return {};
    QProcess process;
    process.start(program, arguments);
    // The order matters: the exit code means something only once the process has finished. A
    // process that fails to start or runs longer than 60 seconds also ends here.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace printtest
