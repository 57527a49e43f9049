/*
 * Turns two skin colours and a flag into one flat list of (control, role, colour) entries and sets
 * nothing itself. PlanWindowColors walks the name tables group by group through Add and leaves the
 * crane movement panels to AddMovementColors. The order of the entries carries meaning: a control
 * can get the same role twice, and applied in order the later entry wins. The flag changes just
 * the movement entries and the gradient start of tbLoad.
 */
#include "planner/PlanWindowColors.h"

#include "core/cColor.h"

#include <QStringList>

namespace velmarond {

namespace {

// ToolBarView stands here and again in AddMovementColors, which gives it a second background in
// the coloured skin.
const QStringList kToolBars = {
    QStringLiteral("ToolBarMain"),       QStringLiteral("ToolBarTop2"),
    QStringLiteral("tbarOutriggerLoadTools"), QStringLiteral("ToolBarOutriggerLoad"),
    QStringLiteral("ToolBarViews"),      QStringLiteral("tbViewStyle"),
    QStringLiteral("tbDrawing"),         QStringLiteral("tbarCranes"),
    QStringLiteral("ToolBarCranedata"),  QStringLiteral("tbarDrawingObject"),
    QStringLiteral("ToolBarTable"),      QStringLiteral("ToolBarPrint"),
    QStringLiteral("tbarPrintPreview"),  QStringLiteral("ToolBarHelpingView"),
    QStringLiteral("ToolBarHelpingView2"), QStringLiteral("ToolBarDrawingMeasurments"),
    QStringLiteral("tbCustomChartSettings"), QStringLiteral("tbarPrintChartOptions"),
    QStringLiteral("ToolBarRightBar"),   QStringLiteral("ToolBar4View"),
    QStringLiteral("ToolBarView")};
const QStringList kLabels = {QStringLiteral("lblTopPrintPreview"), QStringLiteral("pnlHelpViewINOUT"),
                             QStringLiteral("pnlOutriggerLoadTitle"), QStringLiteral("pnl3DToolBar")};
const QStringList kFlipPanels = {
    QStringLiteral("NxFlipPanelPrinter"), QStringLiteral("NxFlipPanelCustomChartSettings"),
    QStringLiteral("NxFlipPanelView"),    QStringLiteral("NxFlipPanelExtras"),
    QStringLiteral("NxFlipPanelMove"),    QStringLiteral("NxFlipPanelText"),
    QStringLiteral("NxFlipPanelProject"), QStringLiteral("NxFlipPanelTerrain"),
    QStringLiteral("NxFlipPanelObjects"), QStringLiteral("NxFlipPanelDrawingObject"),
    QStringLiteral("NxFlipPanelObject")};
const QStringList kInspectors = {QStringLiteral("NextInspectorCustomPrintChart"),
                                 QStringLiteral("NextInspectorPrintTextOut"), QStringLiteral("NextInspectorProject"),
                                 QStringLiteral("nxInspectorCrane"), QStringLiteral("NextInspectorDrawObjects")};
// pnlLoadToolBar is left out because it takes a background but no font entry; AddMovementColors
// adds it separately.
const QStringList kMovementPanels = {QStringLiteral("pnlMainBoom"), QStringLiteral("pnlExtension"),
                                     QStringLiteral("pnlAngels"), QStringLiteral("pnlLoad"),
                                     QStringLiteral("pnlInfoLoad")};

// The crane movement colours of the coloured skin.
constexpr TColor kColoredView = 0xF0FBFF;
// One constant for pnlLoad, pnlLoadToolBar, the margin of NextInspectorLoadOther and the gradient
// start of tbLoad, so the four stay alike when it changes.
constexpr TColor kColoredLoad = 0x60FFD9;
// These panels get a background and no movement font entry, unlike in the plain skin.
const QList<QPair<QString, TColor>> kColoredPanels = {
    {QStringLiteral("pnlMainBoom"), 0xF4FFCD}, {QStringLiteral("pnlExtension"), 0xC0DCC0},
    {QStringLiteral("pnlAngels"), 0x81E1FF},   {QStringLiteral("pnlLoad"), kColoredLoad},
    {QStringLiteral("pnlLoadToolBar"), kColoredLoad}, {QStringLiteral("pnlInfoLoad"), 0x5CFFFF}};

// Appends without looking for an earlier entry of the same control and role, so repeated entries
// stay in the list in call order.
void Add(QList<PlanWindowColor>& list, const QString& control, PlanWindowColor::Role role, TColor color)
{
    list.append({control, role, color});
}

void AddMovementColors(QList<PlanWindowColor>& list, TColor background, TColor font, bool colored)
{
    using C = PlanWindowColor;
    if (colored) {
        Add(list, QStringLiteral("ToolBarView"), C::Background, kColoredView);
        Add(list, QStringLiteral("ToolBarView"), C::GradientEnd, kColoredView);
        for (const auto& [panel, color] : kColoredPanels)
            Add(list, panel, C::Background, color);
        Add(list, QStringLiteral("NextInspectorLoadOther"), C::Margin, kColoredLoad);
        // Leaving here keeps the plain backgrounds out of the list; appended after the coloured
        // ones, they would replace them.
        return;
    }
    for (const QString& panel : kMovementPanels) {
        Add(list, panel, C::Background, background);
        Add(list, panel, C::Font, font);
    }
    Add(list, QStringLiteral("pnlLoadToolBar"), C::Background, background);
    Add(list, QStringLiteral("NextInspectorLoadOther"), C::Margin, background);
}

} // namespace

QList<PlanWindowColor> PlanWindowColors(TColor background, TColor font, bool colored)
{
    using C = PlanWindowColor;
    QList<PlanWindowColor> list;
    Add(list, QString(), C::Background, background);  // the form itself
    // Three entries for a bar, 63 for the 21 names; PlainToolBar carries the background colour as
    // well.
    for (const QString& bar : kToolBars) {
        Add(list, bar, C::Background, background);
        Add(list, bar, C::Font, font);
        Add(list, bar, C::PlainToolBar, background);
    }
    for (const QString& label : kLabels) {
        Add(list, label, C::Background, background);
        Add(list, label, C::Font, font);
    }
    // A TColor may name a system colour instead of holding red, green and blue, so the background
    // is resolved before it is darkened. The result is shared by the eleven flip panels.
    const TColor header = cColor::Darken(cColor::ResolveColor(background), 10.0);
    for (const QString& panel : kFlipPanels) {
        Add(list, panel, C::HeaderColor, header);
        Add(list, panel, C::HeaderFont, font);
    }
    // Grid lines are silver in both skins; just the margin follows the background.
    for (const QString& inspector : kInspectors) {
        Add(list, inspector, C::GridLines, clSilver);
        Add(list, inspector, C::Margin, background);
    }
    for (const char* grid : {"sgTable", "sgTableSmal"})
        Add(list, QLatin1String(grid), C::FixedCells, background);
    // Has to come after the tool bar loop: in the coloured skin ToolBarView gets the plain
    // background there and kColoredView here, which must be the later of the two.
    AddMovementColors(list, background, font, colored);
    // The load tool bar's gradient starts in the load panel's colour.
    Add(list, QStringLiteral("tbLoad"), C::GradientStart, colored ? kColoredLoad : background);
    return list;
}

} // namespace velmarond
