// The plan window's rules without a window: the view page table, the 3D
// rule, the four-view quarters, the mini view's fold, the rotation
// follow-up, the caption, the printer choice, the skin colours and the text
// table.
#include "planner/PlanViewPages.h"
#include "planner/PlanWindowColors.h"
#include "planner/PlanWindowLayout.h"
#include "planner/PlanWindowRules.h"
#include "planner/PlanWindowTexts.h"
#include "support/TestSupport.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace velmarond;

namespace {

// Compares every page's row in the table with a second, written-out copy. A change to a page's
// sheet, help key or disabled controls has to be made in both places.
TEST(PlanViewPages, EachPageHasItsSheetHelpKeyAndDisabledControls)
{
    struct Case
    {
        int page;
        const char* sheet;
        const char* helpKey;
        bool drawingBar;
        QStringList disabled;
    };
    // The chart and the measurements have no drawing to zoom, pan or measure, so these two pages
    // share one list.
    const QStringList table = {"tbGrid", "tbZoomAll", "tbHand", "mnuDrawing", "mnuGrid", "tbShowRuler", "actShowRuler"};
    const Case cases[] = {
        {PageFront, "TabSheetFront", "planner.view.front", true, {}},
        {PageLeftSide, "TabSheetLeftSide", "planner.view.left", true, {}},
        {PageTop, "TabSheetTop", "planner.view.top", true, {}},
        {PageFourViews, "TabSheet3D", "planner.view.4views", true, {}},
        {PageRotation, "TabSheetRotationView", "planner.view.rotation", false, {"tbZoomAll", "tbHand", "mnuDrawing"}},
        {PageChart, "TabSheetTraglasttabelle", "planner.view.loadchart", false, table},
        {PageMeasurements, "TabSheetMeasurements", "planner.view.dimension", false, table},
        {Page3D, "TabSheet3DView", "planner.view.3d", false,
         {"tbGrid", "tbHand", "mnuDrawing", "mnuGrid", "tbShowRuler", "actShowRuler"}},
    };
    for (const Case& c : cases) {
        const PlanViewPage& page = ViewPageOf(c.page);
        EXPECT_STREQ(page.sheet, c.sheet);
        EXPECT_STREQ(page.helpKey, c.helpKey) << c.page;
        EXPECT_EQ(page.drawingBar, c.drawingBar) << c.page;
        // Compared as sets: the order of the names in the table is free, and a name listed twice
        // goes unnoticed.
        EXPECT_EQ(QSet<QString>(page.disabled.begin(), page.disabled.end()),
                  QSet<QString>(c.disabled.begin(), c.disabled.end()))
            << c.page;
        // The names disabled by a page must also be in the list of all controls that pages switch,
        // so the two tables have to be changed together.
        for (const QString& name : page.disabled)
            EXPECT_TRUE(PageSwitchedControls().contains(name)) << name.toStdString();
    }
    // The 3D page keeps zooming to the whole, unlike the chart and measurement pages with their
    // otherwise similar list.
    EXPECT_FALSE(ViewPageOf(Page3D).disabled.contains(QStringLiteral("tbZoomAll")));
    EXPECT_TRUE(ViewPageOf(Page3D).buildsDrawingGeometry);
}

TEST(PlanViewPages, PanelsFollowThePage)
{
    // The outrigger-load panel lives on pages 0 to 6, the mini view on 0, 1,
    // 2 and 4; the rotation tool on the four-view and rotation pages.
    for (int page = 0; page < ViewPageCount; ++page) {
        // The comparisons with <= rely on the order of the page numbers: front, left and top are 0
        // to 2, and the measurements page, 6, is the last one before 3D. A page put in between
        // would change both rules.
        EXPECT_EQ(ViewPageOf(page).outriggerLoad, page <= PageMeasurements) << page;
        EXPECT_EQ(ViewPageOf(page).miniView, page <= PageTop || page == PageRotation) << page;
    }
    EXPECT_STREQ(ViewPageOf(PageFourViews).rotateToolSheet, "TabSheetRotate");
    EXPECT_STREQ(ViewPageOf(PageRotation).rotateToolSheet, "TabSheetRotationView");
    EXPECT_TRUE(ViewPageOf(PageRotation).miniViewBelowRotateTool);
    EXPECT_STREQ(ViewPageOf(PageFront).focus, "KranViewFront");
    EXPECT_STREQ(ViewPageOf(PageFourViews).focus, "KranView3DFront");
    // Null means that the page names no control to take the focus, so code that reads this field
    // has to check it first.
    EXPECT_EQ(ViewPageOf(PageChart).focus, nullptr);
}

TEST(PlanViewPages, ViewNumbersOfThePagesWithOneView)
{
    // The index is the page and the value the plan's view number. The two do not run alike: page
    // 1, the left side, shows view 2, and page 2, the top, shows view 1. Pages without one single
    // view give -1.
    const int views[ViewPageCount] = {0, 2, 1, -1, 4, -1, -1, -1};
    for (int page = 0; page < ViewPageCount; ++page)
        EXPECT_EQ(PlanViewOfPage(page), views[page]) << page;
}

// On page 7 the help tab makes no difference; on the four-view page it alone decides. All other
// pairs must not render, which is why every page is tried with every tab.
TEST(PlanViewPages, ThreeDRendersOnPageSevenOrOnTheFourViewPagesThreeDTab)
{
    for (int page = 0; page < ViewPageCount; ++page)
        for (int help = 0; help < 4; ++help)
            EXPECT_EQ(Renders3D(page, help), page == Page3D || (page == PageFourViews && help == HelpPage3D))
                << page << " " << help;
}

TEST(PlanWindowLayout, QuartersOfTheFourViewPage)
{
    // Odd sizes are halved in whole numbers, 801 / 2 = 400 and 601 / 2 = 300, so all quarters are
    // equally large and the last column and row of pixels stay free.
    const FourViewQuarters q = QuartersOf(801, 601);
    EXPECT_EQ(q.front, TRect(0, 0, 400, 300));
    EXPECT_EQ(q.fromLeft, TRect(400, 0, 800, 300));
    EXPECT_EQ(q.top, TRect(0, 300, 400, 600));
    EXPECT_EQ(q.help, TRect(400, 300, 800, 600));
    // A page with nothing to halve gives empty quarters at the corner instead of negative sizes: 1
    // / 2 and 0 / 2 are both 0.
    const FourViewQuarters empty = QuartersOf(1, 0);
    EXPECT_EQ(empty.help, TRect(0, 0, 0, 0));
}

// The view pages' panels stand in a column at the right edge, top down and
// none over another; the page's drawing fills what is left of the column
// while a panel there stands open, and the whole page once all are folded.
TEST(PlanWindowLayout, PanelsStackInAColumnBesideThePagesDrawing)
{
    struct Case
    {
        // The number -1 is for a sheet that is none of the view pages.
        int page;
        // In stacking order: rotation tool, outrigger load, mini view. A panel that is not there
        // has -1, a folded one the 22 of its title bar, an open one 202.
        PanelHeights heights;
        TRect content, rotateTool, outriggerLoad, miniView;
    };
    // An empty rectangle is expected for each panel that gets no place.
    const TRect none;
    const Case cases[] = {
        // Front page: outrigger load open, mini view folded below it.
        {PageFront, {-1, 202, 22}, TRect(0, 0, 815, 600), none, TRect(815, 0, 1000, 202), TRect(815, 202, 1000, 224)},
        // The outrigger-load panel folded: the mini view moves up to it.
        {PageTop, {-1, 22, 202}, TRect(0, 0, 815, 600), none, TRect(815, 0, 1000, 22), TRect(815, 22, 1000, 224)},
        // Rotation page: the rotation tool on top, then the two panels.
        {PageRotation, {30, 202, 22}, TRect(0, 0, 815, 600), TRect(815, 0, 1000, 30), TRect(815, 30, 1000, 232),
         TRect(815, 232, 1000, 254)},
        // The outrigger-load panel hidden, the mini view open: the column
        // stays, the panel's place is free.
        {PageFront, {-1, -1, 202}, TRect(0, 0, 815, 600), none, none, TRect(815, 0, 1000, 202)},
        // Both folded, or the one there folded: the drawing takes the whole
        // page, the title bars stand at its top right.
        {PageFront, {-1, 22, 22}, TRect(0, 0, 1000, 600), none, TRect(815, 0, 1000, 22), TRect(815, 22, 1000, 44)},
        {PageFront, {-1, -1, 22}, TRect(0, 0, 1000, 600), none, none, TRect(815, 0, 1000, 22)},
        {PageFourViews, {-1, 22, -1}, TRect(0, 0, 1000, 600), none, TRect(815, 0, 1000, 22), none},
        // The rotation tool does not fold: its column stays.
        {PageRotation, {30, 22, 22}, TRect(0, 0, 815, 600), TRect(815, 0, 1000, 30), TRect(815, 30, 1000, 52),
         TRect(815, 52, 1000, 74)},
        // Chart and dimension pages: the outrigger-load panel alone.
        {PageChart, {-1, 202, -1}, TRect(0, 0, 815, 600), none, TRect(815, 0, 1000, 202), none},
        {PageMeasurements, {-1, 202, -1}, TRect(0, 0, 815, 600), none, TRect(815, 0, 1000, 202), none},
        // The 3D page and a help tab's sheet have no column.
        {Page3D, {-1, 202, 22}, TRect(0, 0, 1000, 600), none, none, none},
        {-1, {-1, 202, 22}, TRect(0, 0, 1000, 600), none, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // The column is 1000 - 815 = 185 wide, and each panel starts where the one above ends: on
        // the rotation page 0 to 30, then 30 + 202 = 232, then 232 + 22 = 254. The page has the
        // last word: 3D gets no column although heights are passed for it.
        const PanelColumn column = PanelColumnOf(c.page, 1000, 600, c.heights);
        EXPECT_EQ(column.content, c.content);
        EXPECT_EQ(column.rotateTool, c.rotateTool);
        EXPECT_EQ(column.outriggerLoad, c.outriggerLoad);
        EXPECT_EQ(column.miniView, c.miniView);
    }
    // Every page with a column gives its drawing the same width while the
    // outrigger-load panel stands open on it.
    for (int page = PageFront; page <= PageMeasurements; ++page)
        EXPECT_EQ(PanelColumnOf(page, 1000, 600, {-1, 202, -1}).content.Width(), 815) << page;
}

// The title's image number is the whole state of the fold: it goes in, and the new image, height
// and refresh come out. Feeding the result back in has to lead to the start again.
TEST(PlanWindowLayout, MiniViewFoldsTwiceBackToItsTitle)
{
    const MiniViewFold open = ToggleMiniView(kMiniViewFoldedImage);
    EXPECT_EQ(open.image, 3);
    EXPECT_EQ(open.height, 202);
    // The view is drawn afresh only on opening; folded there is nothing to see.
    EXPECT_TRUE(open.refresh);
    const MiniViewFold closed = ToggleMiniView(open.image);
    EXPECT_EQ(closed.image, 1);
    EXPECT_EQ(closed.height, 22);
    EXPECT_FALSE(closed.refresh);
    // Goes by the panel's height, not by the image, so it has to agree with the two heights above.
    EXPECT_TRUE(IsFolded(closed.height));
    EXPECT_FALSE(IsFolded(open.height));
}

// The position is the sum of both angles, taken back by a full turn when it goes past 360 and cut
// to whole degrees: 170 + 200 = 370 gives 10. Exactly 360 stays 360 and does not become 0.
TEST(PlanWindowRules, RotationFollowsSuperstructureAndChassis)
{
    // The texts are read with the decimal separator in force, so the comma is set for this test
    // and taken back at its end.
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    struct Case { const char* superstructure; const char* chassis; int position; };
    // The fraction is cut towards zero, 90,9 to 90 and -12,5 to -12. Text that is empty or no
    // number counts as 0, so the other angle still applies, and a sum too large for a position
    // gives 0.
    const Case cases[] = {
        {"170,0", "200,0", 10}, {"180,0", "180,0", 360}, {"90,9", "0", 90}, {"-12,5", "0", -12},
        {"", "45", 45}, {"abc", "30,5", 30}, {"1e300", "1e300", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RotationFollowPosition(QLatin1String(c.superstructure), QLatin1String(c.chassis)), c.position)
            << c.superstructure << " + " << c.chassis;
}

TEST(PlanWindowRules, UnsavedPlanIsNamedByItsNumber)
{
    // Without a file path the old title is ignored and the caption is made of the base name and
    // the number. With a path the title is taken as it is and the number left out.
    EXPECT_EQ(PlanWindowCaption(QString(), QStringLiteral("old"), QStringLiteral("planner"), 3), QStringLiteral("planner3"));
    EXPECT_EQ(PlanWindowCaption(QStringLiteral("/plans/site.plan"), QStringLiteral("site.plan"), QStringLiteral("planner"), 3),
              QStringLiteral("site.plan"));
}

TEST(PlanWindowRules, PrinterChoice)
{
    struct Case
    {
        // The names of the printers, the one currently set and whether it prints in landscape.
        PrinterSetup printers;
        // Position in the list of names, -1 if there are no printers at all.
        int index;
        PrinterChoice::Orientation orientation;
        bool noDefault;
    };
    const QStringList two = {QStringLiteral("Office"), QStringLiteral("Plotter")};
    // A current printer that is in the list is chosen together with its orientation. If it is
    // empty or no longer listed, the first printer is taken, the orientation is left alone even
    // when landscape was set, and noDefault is raised. An empty list is not reported as a missing
    // default.
    const Case cases[] = {
        {{{}, QString(), false}, -1, PrinterChoice::Unchanged, false},
        {{two, QStringLiteral("Plotter"), true}, 1, PrinterChoice::Landscape, false},
        {{two, QStringLiteral("Office"), false}, 0, PrinterChoice::Portrait, false},
        {{two, QString(), false}, 0, PrinterChoice::Unchanged, true},
        {{two, QStringLiteral("Gone"), true}, 0, PrinterChoice::Unchanged, true},
    };
    for (const Case& c : cases) {
        const PrinterChoice choice = ChoosePrinter(c.printers);
        EXPECT_EQ(choice.index, c.index) << c.printers.current.toStdString();
        EXPECT_EQ(choice.orientation, c.orientation) << c.printers.current.toStdString();
        EXPECT_EQ(choice.noDefault, c.noDefault) << c.printers.current.toStdString();
    }
}

TColor ColorOf(const QList<PlanWindowColor>& colors, const QString& control, PlanWindowColor::Role role)
{
    // Returned if the table has no entry for this control and role. It equals none of the colours
    // expected here, so a missing entry fails the test.
    TColor found = -1;
    // Goes on to the end instead of stopping at the first match: if a control has two entries for
    // a role, the later one counts, just as when the table is applied from top to bottom.
    for (const PlanWindowColor& entry : colors)
        if (entry.control == control && entry.role == role)
            found = entry.color;
    return found;
}

// With the coloured skin the load controls have fixed colours that differ from both colours passed
// in. Without it the same controls have to fall back to the given background and font.
TEST(PlanWindowColors, LoadPanelAndLoadBarFollowTheColouredSkin)
{
    // Background and font differ, so that an entry that took the wrong one of the two is noticed.
    constexpr TColor background = 0x202020;
    constexpr TColor font = 0xF0F0F0;
    const auto colored = PlanWindowColors(background, font, true);
    EXPECT_EQ(ColorOf(colored, QStringLiteral("pnlLoad"), PlanWindowColor::Background), 0x60FFD9);
    EXPECT_EQ(ColorOf(colored, QStringLiteral("tbLoad"), PlanWindowColor::GradientStart), 0x60FFD9);
    EXPECT_EQ(ColorOf(colored, QStringLiteral("ToolBarView"), PlanWindowColor::GradientEnd), 0xF0FBFF);
    EXPECT_EQ(ColorOf(colored, QStringLiteral("pnlInfoLoad"), PlanWindowColor::Background), 0x5CFFFF);
    const auto plain = PlanWindowColors(background, font, false);
    EXPECT_EQ(ColorOf(plain, QStringLiteral("pnlLoad"), PlanWindowColor::Background), background);
    EXPECT_EQ(ColorOf(plain, QStringLiteral("pnlLoad"), PlanWindowColor::Font), font);
    EXPECT_EQ(ColorOf(plain, QStringLiteral("tbLoad"), PlanWindowColor::GradientStart), background);
    EXPECT_EQ(ColorOf(plain, QStringLiteral("NextInspectorLoadOther"), PlanWindowColor::Margin), background);
}

TEST(PlanWindowColors, FlipPanelHeadersAreTheBackgroundDarkened)
{
    const auto colors = PlanWindowColors(0xFFFFFF, 0, false);
    // 10 % of the 0..240 luminance range off white.
    EXPECT_EQ(ColorOf(colors, QStringLiteral("NxFlipPanelObject"), PlanWindowColor::HeaderColor), 0xE5E5E5);
    EXPECT_EQ(ColorOf(colors, QStringLiteral("nxInspectorCrane"), PlanWindowColor::GridLines), 0xC0C0C0);
    EXPECT_EQ(ColorOf(colors, QString(), PlanWindowColor::Background), 0xFFFFFF);
}

// Walks through the table in its own order, because a hint can only be copied once its source has
// been set. Moving an entry above the one it copies from breaks this.
TEST(PlanWindowTexts, CopiedHintsFollowWhatTheyCopy)
{
    QSet<QString> hinted;
    for (const PlanWindowText& entry : PlanWindowTexts()) {
        if (entry.kind == TextKind::HintCopy) {
            // For a copied hint the key holds the name of another control and not that of a text.
            const QString source = QLatin1String(entry.key);
            // Sources are either set earlier in the table or actions, whose
            // texts are applied first.
            EXPECT_TRUE(hinted.contains(source) || source.startsWith(QLatin1String("act")))
                << entry.control << " copies " << entry.key;
        }
        // Added after the check, so an entry cannot count as its own source. Every kind is added,
        // copies included, so a copy may serve as the source of a further one.
        hinted.insert(QLatin1String(entry.control));
    }
}

TEST(PlanWindowTexts, ComposedCaptions)
{
    // Returns the key itself in angle brackets. The expected captions thus show which text was
    // asked for and what was put around it, whatever the language.
    const auto text = [](const QString& key) { return QLatin1Char('<') + key + QLatin1Char('>'); };
    const QList<ComposedCaption> captions = ComposedCaptions(text, QStringLiteral("m"), QStringLiteral("t"));
    // Kept by control name; if a control had two captions, the later one would replace the first.
    QHash<QString, ComposedCaption> byName;
    for (const ComposedCaption& caption : captions)
        byName.insert(caption.control, caption);
    // A name that is missing from the list gives an empty entry here, so it shows up as a wrong
    // caption and not as a crash.
    EXPECT_EQ(byName[QStringLiteral("lblTopPrintPreview")].caption, QStringLiteral("  <planner.preview>  "));
    EXPECT_EQ(byName[QStringLiteral("rbLoadCapacity")].caption, QStringLiteral("<word.loadchart> (t)"));
    EXPECT_EQ(byName[QStringLiteral("pnlHelpViewINOUT")].caption,
              QString(13, QLatin1Char(' ')) + QStringLiteral("<planner.helpingview>"));
    EXPECT_EQ(byName[QStringLiteral("lblTo2")].caption, QStringLiteral("<word.max> t"));
    EXPECT_EQ(byName[QStringLiteral("nxcalcHookHeightD")].caption, QStringLiteral("<word.height> (\"D\")"));
    EXPECT_EQ(byName[QStringLiteral("nxcalcHookHeightD")].suffix, TextSuffix::Length);
    // A plain letter that is not looked up as a text, hence without brackets.
    EXPECT_EQ(byName[QStringLiteral("nxcalcEndZ")].caption, QStringLiteral("Z"));
    EXPECT_EQ(byName[QStringLiteral("nxProjectName")].caption, QStringLiteral("<word.project>"));
    EXPECT_EQ(byName[QStringLiteral("nxspinMainboomAngle")].caption, QStringLiteral("<word.mainboomangle>"));
    // The degree sign does not depend on the units, so it comes out even when both are empty.
    EXPECT_EQ(SuffixText(TextSuffix::Degree, QString(), QString()), QStringLiteral("\u00B0"));
}

TEST(PlanWindowTexts, SuffixesOfTheDrawingInspector)
{
    QHash<QString, TextSuffix> suffix;
    // As above, the last entry of a control decides if it is listed more than once.
    for (const PlanWindowText& entry : PlanWindowTexts())
        suffix.insert(QLatin1String(entry.control), entry.suffix);
    // For an unknown name value() gives the enumerator with the number 0, so a control that was
    // renamed in the table is not reported as missing but only by a suffix that differs.
    EXPECT_EQ(suffix.value(QStringLiteral("nxspinFontSize")), TextSuffix::Length);
    EXPECT_EQ(suffix.value(QStringLiteral("nxspinLineWidth")), TextSuffix::Length);
    EXPECT_EQ(suffix.value(QStringLiteral("nxspinDrawingAngle")), TextSuffix::Degree);
    EXPECT_EQ(suffix.value(QStringLiteral("nxcalcLoadWeight")), TextSuffix::Weight);
}

} // namespace
