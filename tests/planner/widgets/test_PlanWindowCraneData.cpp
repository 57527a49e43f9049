// A load chart saved in the chart editor while plan windows are open: the
// plan that uses its crane shows the chart as saved in its panel, its
// preview and its print, and says so in the status line; a plan of another
// crane is left alone. Saved again, the plan follows again.
#include "app/widgets/WindowTestApp.h"
#include "core/NumberText.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "editors/ChartEditorModel.h"
#include "editors/frmLoadData.h"
#include "planner/PlanWindowTexts.h"
#include "planner/cPlaner.h"
#include "planner/widgets/PrintPreviewPage.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/PlanWindowModel.h"
#include "scene/widgets/TOGLPanel.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QProcess>
#include <QStatusBar>

#include <gtest/gtest.h>

#include <memory>

using namespace velmarond;

namespace {

// The text of a PDF file; empty without pdftotext.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
    if (!process.waitForFinished())
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PlanWindowCraneDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TOGLPanel::SetContextProbe([] { return false; });
        TFormPlaner::SetPrinterSource([] { return PrinterSetup{}; });
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        plan = Open(1, 1);  // QT 60-4, on its chart 1
        other = Open(2, 2);  // VK 300
        frame.setCentralWidget(plan.get());
        frame.statusBar();
        frame.resize(1500, 960);
        frame.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        frame.takeCentralWidget()->setParent(nullptr);
        plan.reset();
        other.reset();
        PrintPreviewPage::SetSaveNameHook({});
        TFormPlaner::SetPrinterSource({});
        TOGLPanel::SetContextProbe(nullptr);
    }

    static std::unique_ptr<TFormPlaner> Open(int tag, int craneId)
    {
        auto form = std::make_unique<TFormPlaner>(nullptr);
        form->SetTag(tag);
        form->OpenFile(QString(), craneId, -1);
        form->resize(1400, 900);
        form->GetPlaner()->Modified = false;
        return form;
    }
    static const cKranChart& Chart(TFormPlaner& form)
    {
        return *form.GetPlaner()->Cranes->GetActiveCrane()->GetChart();
    }
    static QString Permitted(TFormPlaner& form)
    {
        return form.CranePanelModel()->Caption(QStringLiteral("lblInfoLoadMax"));
    }
    // Every load of chart 1 becomes `load` in the chart editor, which saves it.
    void SaveEveryLoad(const QString& load)
    {
        TFormLoadData editor;
        ChartEditorModel& model = editor.Model();
        model.outriggerBase.items = QStringList{QStringLiteral("7.20"), QStringLiteral("5.00"), QStringLiteral("-1")};
        ASSERT_TRUE(editor.LoadChart(1));
        for (int c = 1; c < model.loads.columnCount(); ++c)
            for (int r = 1; r < model.loads.rowCount(); ++r)
                if (!model.loads.Text(c, r).trimmed().isEmpty())
                    model.loads.SetText(c, r, load);
        model.dataChanged = true;
        editor.tbSaveClick();
        ASSERT_FALSE(model.dataChanged) << "saved";
    }
    // The plan printed to a PDF file from its preview.
    QString Printed(const char* name)
    {
        const QString path = testsupport::OutputDir() + QLatin1Char('/') + QLatin1String(name);
        QFile::remove(path);
        PrintPreviewPage::SetSaveNameHook([&](const QString&, const QString&, const QString&) { return path; });
        plan->Action(QStringLiteral("actPrintPDF"))->trigger();
        return PdfText(path);
    }

    WindowTestApp test;
    QMainWindow frame;
    std::unique_ptr<TFormPlaner> plan;
    std::unique_ptr<TFormPlaner> other;
};

TEST_F(PlanWindowCraneDataTest, AChartSavedInTheEditorReachesThePanelThePreviewAndThePrintOfThePlanUsingIt)
{
    ASSERT_EQ(Chart(*plan).GetID(), 1);
    ASSERT_NE(Permitted(*plan), QStringLiteral("7.50"));
    const QString otherPermitted = Permitted(*other);
    plan->Action(QStringLiteral("actPrintPreview"))->trigger();
    QApplication::processEvents();
    const QString told = ComposeMessage(test.Text("msg.crane.datachanged"), {QStringLiteral("QT 60-4")});

    for (const char* load : {"7.50", "6.25"}) {  // saved twice: the plan follows each time
        SCOPED_TRACE(load);
        frame.statusBar()->clearMessage();
        const int rebuilds = plan->PrintPreviewControls()->Rebuilds();
        SaveEveryLoad(QLatin1String(load));
        QApplication::processEvents();

        EXPECT_EQ(Permitted(*plan), QLatin1String(load));
        EXPECT_EQ(frame.statusBar()->currentMessage(), told);
        EXPECT_GT(plan->PrintPreviewControls()->Rebuilds(), rebuilds) << "the preview is drawn anew";
        const QString printed = Printed("plan-chart-saved.pdf");
        if (!printed.isEmpty())
            EXPECT_TRUE(printed.contains(QLatin1String(load) + QStringLiteral(" t"))) << printed.toStdString();

        EXPECT_EQ(Permitted(*other), otherPermitted) << "a plan of another crane";
        EXPECT_FALSE(other->GetPlaner()->Modified);
    }
    frame.grab().save(testsupport::OutputDir() + QStringLiteral("/plan-chart-saved-status.png"));
}

} // namespace
