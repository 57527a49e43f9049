// When the print preview draws its page anew: after a change of the plan,
// of its print page settings or of a control that lays the page out, and
// not after a control that changes nothing on the page (another printer
// with the same paper), nor when nothing changed at all. A page that could
// not be drawn is drawn as soon as it can be.
#include "PrintTestSupport.h"

#include "planner/PrintPreviewModel.h"
#include "planner/cPrintPage.h"

namespace {

using velmarond::PrintContent;
using velmarond::PrintControls;
using velmarond::PrintPaper;
using velmarond::PrintPreviewModel;
using velmarond::PrintQuarter;

class PrintPreviewModelTest : public printtest::PrintTest
{
protected:
    void SetUp() override
    {
        PrintTest::SetUp();
        BuildSamplePlan();
        baseline.Preview = QSize(268, 380);
        baseline.Content = PrintContent::ThreeViews;
        baseline.Quarter = PrintQuarter::Rotate;
        baseline.DocumentName = QStringLiteral("Harbour lift");
    }
    // The job reads the window's controls; the model is handed the same.
    bool Rebuild(PrintPreviewModel& model)
    {
        return model.Rebuild(window.controls);
    }

    PrintControls baseline;
};

TEST_F(PrintPreviewModelTest, OnlyAChangeOfThePageDrawsItAnew)
{
    const struct
    {
        const char* name;
        std::function<void(PrintControls&, cPlaner&, PrintPreviewModel&)> change;
        bool drawsAnew;
    } cases[] = {
        {"nothing", [](PrintControls&, cPlaner&, PrintPreviewModel&) {}, false},
        {"a printer chosen, the same paper", [](PrintControls& c, cPlaner&, PrintPreviewModel&) { c.PrinterChosen = true; }, false},
        {"another paper", [](PrintControls& c, cPlaner&, PrintPreviewModel&) { c.Paper = PrintPaper{5100, 6600, 216}; }, true},
        {"the preview's size", [](PrintControls& c, cPlaner&, PrintPreviewModel&) { c.Preview = QSize(300, 425); }, true},
        {"the content", [](PrintControls& c, cPlaner&, PrintPreviewModel&) { c.Content = PrintContent::TopView; }, true},
        {"the quarter", [](PrintControls& c, cPlaner&, PrintPreviewModel&) { c.Quarter = PrintQuarter::Helping; }, true},
        {"the chart kind", [](PrintControls& c, cPlaner&, PrintPreviewModel&) { c.LoadCapacity = false; }, true},
        {"the orientation",
         [](PrintControls& c, cPlaner&, PrintPreviewModel&) {
             c.Portrait = false;
             c.Paper = PrintPaper::A4(false);
         },
         true},
        {"the text panel hidden", [](PrintControls& c, cPlaner&, PrintPreviewModel&) { c.TextPanelShown = false; }, true},
        {"the document name", [](PrintControls& c, cPlaner&, PrintPreviewModel&) { c.DocumentName = QStringLiteral("Quay"); }, true},
        {"the chart warning", [](PrintControls& c, cPlaner&, PrintPreviewModel&) { c.TableWarning = QStringLiteral("!"); }, true},
        {"a print page setting",
         [](PrintControls&, cPlaner& p, PrintPreviewModel&) { p.PrintPage->SetFooterText(QStringLiteral("Checked")); },
         true},
        {"the printout text", [](PrintControls&, cPlaner& p, PrintPreviewModel&) { p.PrintPage->Text->FontSize = 3.25; }, true},
        {"the plan", [](PrintControls&, cPlaner&, PrintPreviewModel& m) { m.PlanChanged(); }, true},
    };
    for (const auto& c : cases) {
        PrintPreviewModel model(*plan);
        window.controls = baseline;
        ASSERT_TRUE(Rebuild(model)) << c.name;
        const int previews = window.previews;
        c.change(window.controls, *plan, model);
        EXPECT_EQ(Rebuild(model), c.drawsAnew) << c.name;
        EXPECT_EQ(window.previews, previews + (c.drawsAnew ? 1 : 0)) << c.name;
        EXPECT_EQ(model.Rebuilds(), c.drawsAnew ? 2 : 1) << c.name;
        EXPECT_FALSE(Rebuild(model)) << c.name;  // and then it stays
    }
}

TEST_F(PrintPreviewModelTest, APageThatCouldNotBeDrawnIsDrawnWhenItCan)
{
    PrintPreviewModel model(*plan);
    window.controls = baseline;
    window.controls.Preview = QSize(0, 380);  // the picture has no room yet
    Rebuild(model);
    EXPECT_EQ(window.previews, 0);
    EXPECT_TRUE(model.Stale());
    Rebuild(model);
    EXPECT_EQ(model.Rebuilds(), 2);  // tried again
    window.controls.Preview = baseline.Preview;
    EXPECT_TRUE(Rebuild(model));
    EXPECT_EQ(window.previews, 1);
    EXPECT_FALSE(model.Stale());
}

// The preview keeps what its views show while only the page moves, and
// measures them again when the plan changes: either way its page is the
// one a fresh preview of the same plan draws.
TEST_F(PrintPreviewModelTest, APageStepKeepsTheViewsAndAPlanChangeMeasuresThemAgain)
{
    const auto fresh = [&] {
        PrintPreviewModel other(*plan);
        other.Rebuild(window.controls);
        return window.preview;
    };
    // The pages are compared to the pixel: no clock on them.
    plan->PrintPage->DateTime = false;
    PrintPreviewModel model(*plan);
    window.controls = baseline;
    ASSERT_TRUE(Rebuild(model));
    const struct
    {
        const char* name;
        std::function<void()> change;
        bool planChanged;
    } steps[] = {
        {"the view offset moved", [&] { plan->ViewOffset.x += 5.0; }, false},
        {"the rotation view turned", [&] { plan->DrawLayer->ViewAngle += 40.0; }, false},
        {"an object far out added",
         [&] { plan->DrawLayer->AddObject(velmarond::otRectangle, 1, {180, 90, 0}, {200, 100, 0}, QString()); }, true},
    };
    for (const auto& step : steps) {
        step.change();
        step.planChanged ? model.PlanChanged() : model.PageChanged();
        ASSERT_TRUE(Rebuild(model)) << step.name;
        const QImage shown = window.preview;
        EXPECT_EQ(shown, fresh()) << step.name;
    }
}

} // namespace
