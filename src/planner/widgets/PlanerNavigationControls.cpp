/*
 * Lets view navigation read and set the plan window's widgets through an interface, without
 * knowing the widgets themselves. Hardly anything is stored here: the widgets hold the state, such
 * as the check mark of tbHand, a property on imgMiniHelpView for the scale, and the parent widget
 * of ScrollBoxProperty for the place of the property column. Enum values become action names, and
 * the window looks the action up by that name before it is triggered, checked or enabled. Getters
 * therefore report what the widgets show at the moment of the call.
 */
#include "planner/widgets/PlanerNavigationControls.h"

#include "app/cApp.h"
#include "app/widgets/cSupporter.h"
#include "planner/widgets/PlanerViewInput.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/widgets/TKranView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QMimeData>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSplitter>
#include <QTabWidget>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

namespace {

// Null while there is no application object, or when that object has no supporter. The two help
// methods then do nothing.
cSupporter* Supporter()
{
    cApp* app = cApp::GetInstance();
    return app ? app->Supporter : nullptr;
}

} // namespace

PlanerNavigationControls::PlanerNavigationControls(TFormPlaner& window) : m_window(window)
{
}

// The enum value is the index and is not range-checked, so a new view action needs its name at the
// same position in this list.
const char* PlanerNavigationControls::ViewActionName(ViewAction action)
{
    static const char* const names[] = {"actViewFront", "actViewLeft", "actViewTop", "actView4",
                                        "actView3D", "actViewRotation", "actView4_3D", "actView4_Rotation",
                                        "actViewStyleWireframe", "actViewStyleSolid",
                                        "actViewStyleSolidAndWireframe"};
    return names[action];
}

const char* PlanerNavigationControls::GroundPlanActionName(GroundPlanAction action)
{
    static const char* const names[] = {"actGroundplanEdit", "actGroundplanFromFile", "actGroundplanFromClipboard",
                                        "actGroundplanFromTwain"};
    return names[action];
}

int PlanerNavigationControls::MainNotebookPage() const
{
    return m_window.NotebookMain->currentIndex();
}

// Looks the radio buttons up by object name and returns the view of the first one that is checked,
// in table order. A button that does not exist is skipped, and with none checked the front view is
// the answer. Renaming a button in the form silently takes its choice away.
velmarond::IViewNavigationControls::PreviewView PlanerNavigationControls::PreviewViewChoice() const
{
    static const std::pair<const char*, PreviewView> radios[] = {
        {"rbViewFront", PreviewFront},     {"rbViewFromLeft", PreviewLeft},
        {"rbViewTop", PreviewTop},         {"rbRotationView", PreviewRotation},
        {"rb3Views", PreviewThreeViews},   {"rbMeasurements", PreviewMeasurements},
        {"rb3DView", Preview3D},           {"rbChart", PreviewChart}};
    for (const auto& [name, view] : radios)
        if (const auto* radio = m_window.findChild<QRadioButton*>(QLatin1String(name)); radio && radio->isChecked())
            return view;
    return PreviewFront;
}

// Asks the system for the keys held now. QGuiApplication::keyboardModifiers() would give the state
// as of the last event received, which can lag behind.
bool PlanerNavigationControls::CtrlHeld() const
{
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void PlanerNavigationControls::ShowHelpPage(const QString& key)
{
    if (cSupporter* supporter = Supporter())
        supporter->ShowPage(key);
}

void PlanerNavigationControls::ShowActionHelp(ViewAction action)
{
    if (cSupporter* supporter = Supporter())
        supporter->ShowByComponent(m_window.Action(QLatin1String(ViewActionName(action))));
}

bool PlanerNavigationControls::HandDown() const
{
    return m_window.tbHand->isChecked();
}

// setChecked emits toggled but not clicked, so a slot connected to clicked does not run when
// navigation sets the button.
void PlanerNavigationControls::SetHandDown(bool down)
{
    m_window.tbHand->setChecked(down);
}

void PlanerNavigationControls::SetCraneViewsCursor(ViewCursor cursor)
{
    // The cursor is the views' input state too.
    const int shape = cursor == CursorHandPoint ? velmarond::crHandPoint : velmarond::crArrow;
    for (TKranView* view : {m_window.KranViewFront, m_window.KranViewFromLeft, m_window.KranViewTop,
                            m_window.KranView3DFront, m_window.KranView3DFromLeft, m_window.KranView3DTop})
        PlanerViewInput::ApplyCursor(view, shape);
}

void PlanerNavigationControls::ExecuteDrawSelect()
{
    m_window.Action(QStringLiteral("actDrawSelect"))->trigger();
}

// The mode is the position in the list: 1 checks mnuGridPoints and asks the other two to be
// unchecked.
void PlanerNavigationControls::SetGridMenuChecked(int mode)
{
    QAction* items[] = {m_window.mnuGridNone, m_window.mnuGridPoints, m_window.mnuGridLines};
    for (int i = 0; i < 3; ++i)
        items[i]->setChecked(i == mode);
}

void PlanerNavigationControls::SetGridGlyph(int image)
{
    m_window.SetImage(m_window.tbGrid, image);
}

// The background picture has both a menu entry and a tool button; both get the same image so that
// they agree.
void PlanerNavigationControls::SetPanoramaGlyph(int image)
{
    m_window.SetImage(m_window.mnuBackgroundPic, image);
    m_window.SetImage(m_window.tbBackgroundPics, image);
}

void PlanerNavigationControls::SetGroundPlanGlyph(int image)
{
    m_window.SetImage(m_window.tbEditGroundPlan, image);
}

void PlanerNavigationControls::SetMouseTypeGlyph(int image)
{
    m_window.SetImage(m_window.tbMouseType, image);
}

void PlanerNavigationControls::ExecuteGroundPlanAction(GroundPlanAction action)
{
    m_window.Action(QLatin1String(GroundPlanActionName(action)))->trigger();
}

// The caller's wish counts only where a ground-plan dialog exists; without one the action stays
// disabled even for enabled = true.
void PlanerNavigationControls::SetGroundPlanActionEnabled(GroundPlanAction action, bool enabled)
{
    m_window.Action(QLatin1String(GroundPlanActionName(action)))
        ->setEnabled(enabled && TFormPlaner::HasGroundPlanDialog());
}

bool PlanerNavigationControls::ClipboardHasPicture() const
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

int PlanerNavigationControls::RotationUpDownPosition() const
{
    return m_window.UpDownRotate->value();
}

// PanelRotateTool is one panel that can sit on either tab sheet, so its parent tells where it is.
// Any parent other than TabSheetRotate is reported as TabSheetRotationView.
velmarond::IViewNavigationControls::RotateSheet PlanerNavigationControls::RotateToolSheet() const
{
    return m_window.PanelRotateTool->parentWidget() == m_window.TabSheetRotate ? TabSheetRotate
                                                                                : TabSheetRotationView;
}

int PlanerNavigationControls::RotateToolWidth() const
{
    return m_window.PanelRotateTool->width();
}

int PlanerNavigationControls::RotateSheetWidth(RotateSheet sheet) const
{
    return (sheet == TabSheetRotate ? m_window.TabSheetRotate : m_window.TabSheetRotationView)->width();
}

void PlanerNavigationControls::SetRotateToolLeft(int left)
{
    m_window.PanelRotateTool->move(left, m_window.PanelRotateTool->y());
}

int PlanerNavigationControls::HelpViewTab() const
{
    return m_window.pc3DHelpView->currentIndex();
}

void PlanerNavigationControls::SetHelpViewButtonDown(HelpViewButton button)
{
    (button == CraneHelpView ? m_window.tbCraneHelpView : m_window.tbCraneLoadGrid)->setChecked(true);
}

bool PlanerNavigationControls::CraneHelpViewDown() const
{
    return m_window.tbCraneHelpView->isChecked();
}

void PlanerNavigationControls::SetHelpViewScaleButtonsEnabled(bool enabled)
{
    m_window.tbHelpViewReduce->setEnabled(enabled);
    m_window.tbHelpViewEnlarge->setEnabled(enabled);
}

// The scale is kept as the property "Tag" on the widget. If it was never set, the empty QVariant
// converts to 0, so a caller must be ready for that value.
int PlanerNavigationControls::MiniViewScale() const
{
    return m_window.imgMiniHelpView->property("Tag").toInt();
}

void PlanerNavigationControls::SetMiniViewScale(int scale)
{
    m_window.imgMiniHelpView->setProperty("Tag", scale);
}

void PlanerNavigationControls::RepaintMiniView()
{
    m_window.imgMiniHelpView->Repaint();
}

// When the column sits in pnlPlanner2, that panel is the splitter pane, so it has to be hidden and
// shown along with the column; otherwise an empty pane would stay behind.
void PlanerNavigationControls::SetPropertyColumnShown(bool shown)
{
    m_window.ScrollBoxProperty->setVisible(shown);
    if (PropertyColumnHost() == PlannerPanel2)
        m_window.pnlPlanner2->setVisible(shown);
}

void PlanerNavigationControls::SetRightBarActionsVisible(bool showAction, bool hideAction)
{
    m_window.Action(QStringLiteral("actShowRightBar"))->setVisible(showAction);
    m_window.Action(QStringLiteral("actHideRightBar"))->setVisible(hideAction);
}

int PlanerNavigationControls::FormWidth() const
{
    return m_window.width();
}

// The parent widget is the only record of the host; any parent other than pnlPlanner2 counts as
// PlannerPanel.
velmarond::IViewNavigationControls::PropertyHost PlanerNavigationControls::PropertyColumnHost() const
{
    return m_window.ScrollBoxProperty->parentWidget() == m_window.pnlPlanner2 ? PlannerPanel2 : PlannerPanel;
}

// Either host is a pane of the planner's splitter: the bar keeps the width
// the user gave it.
void PlanerNavigationControls::SetPropertyColumnHost(PropertyHost host)
{
    QWidget* bar = m_window.ScrollBoxProperty;
    QSplitter* split = m_window.splitPlanner;
    // Width and visibility are read before the move, since a new parent can change both. isHidden
    // is used because isVisible would also be false while the window itself is not yet on screen.
    const int width = bar->width();
    const bool shown = !bar->isHidden();
    // Either addWidget takes the bar out of its old parent, so no separate removal is needed.
    // Added to the splitter, the bar becomes its last pane.
    if (host == PlannerPanel2)
        m_window.pnlPlanner2->layout()->addWidget(bar);
    else
        split->addWidget(bar);
    // Stretch 0 lets the other panes take up the change when the window is resized. Inside
    // pnlPlanner2 the bar is not a pane itself, indexOf gives -1 and the call has no effect.
    split->setStretchFactor(split->indexOf(bar), 0);
    m_window.pnlPlanner2->setVisible(host == PlannerPanel2 && shown);
    QList<int> sizes = split->sizes();
    // The pane to size is the panel around the bar in one case and the bar itself in the other.
    const int pane = split->indexOf(host == PlannerPanel2 ? m_window.pnlPlanner2 : bar);
    // Pane 0 pays for the difference, so the total stays the same and pane 0 itself is excluded.
    // With sizes 700 and 300 and a width of 250, pane 0 gets 700 + 300 - 250 = 750 and the bar's
    // pane 250. Had the pane been 0 wide beside 1000, the result would again be 750 and 250.
    if (pane > 0 && pane < sizes.size()) {
        sizes[0] += sizes[pane] - width;
        sizes[pane] = width;
        split->setSizes(sizes);
    }
}

void PlanerNavigationControls::SetFourViewToolBarVisible(bool visible)
{
    m_window.ToolBar4View->setVisible(visible);
}

// Checking an action emits toggled but not triggered, so this marks the current view without
// running slots connected to triggered.
void PlanerNavigationControls::SetViewActionChecked(ViewAction action)
{
    m_window.Action(QLatin1String(ViewActionName(action)))->setChecked(true);
}
