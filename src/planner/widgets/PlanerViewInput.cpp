/*
 * Feeds the mouse, enter, leave and focus events of six crane views into one ViewInput and carries
 * out what that input asks of the window in return. Connect binds a view's signals to its index in
 * m_views, and the same index comes back in calls such as SetCursor or RefreshView, where View
 * turns it into a widget or null. Cursor numbers are stored on the views themselves as a dynamic
 * property, while the last coordinate texts are kept in this object.
 */
#include "planner/widgets/PlanerViewInput.h"

#include "planner/PlanToolCommands.h"
#include "planner/cPlaner.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/PlanerViewSurfaces.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/ITerrainControls.h"
#include "scene/widgets/TKranView.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

using namespace velmarond;

namespace {

// A number without a case of its own shows the arrow, yet Cursor still reports that number,
// because ApplyCursor stores it apart from the shape.
Qt::CursorShape ShapeOf(int cursor)
{
    switch (cursor) {
    case crArrow: return Qt::ArrowCursor;
    case crCross: return Qt::CrossCursor;
    case crSizeNS: return Qt::SizeVerCursor;
    case crSizeWE: return Qt::SizeHorCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    default: return Qt::ArrowCursor;
    }
}

const char* const kCursorProperty = "ViewCursor";

} // namespace

// m_input receives *this before m_views, declared after it, is constructed, so the ViewInput
// constructor must not call back into the views. The planner has to exist already, since it is
// dereferenced here.
PlanerViewInput::PlanerViewInput(TFormPlaner& window) : m_window(window), m_input(*window.GetPlaner(), *this)
{
    // The position in this table is the view index that ViewInput works with: 0 to 2 are front,
    // left and top, 3 to 5 the KranView3D controls in the same order.
    m_views = {window.KranViewFront, window.KranViewFromLeft, window.KranViewTop,
               window.KranView3DFront, window.KranView3DFromLeft, window.KranView3DTop};
    for (int i = 0; i < ViewInput::kViewCount; ++i)
        Connect(i);
}

// The connections use the window as their context object, so Qt would keep them alive after this
// object is gone, with lambdas holding a dangling this. They are therefore cut by hand.
PlanerViewInput::~PlanerViewInput()
{
    for (const QMetaObject::Connection& connection : m_connections)
        QObject::disconnect(connection);
}

void PlanerViewInput::Connect(int index)
{
    TKranView* view = m_views[index];
    auto& c = m_connections;
    c.push_back(QObject::connect(view, &TKranView::mouseDown, &m_window,
                     [this, index](int button, Qt::KeyboardModifiers, QPoint p) {
                         m_input.MouseDown(index, button, p);
                     }));
    c.push_back(QObject::connect(view, &TKranView::mouseMoved, &m_window,
                     [this, index](Qt::KeyboardModifiers, QPoint p, Qt::MouseButtons buttons) {
                         m_input.MouseMove(index, buttons.testFlag(Qt::LeftButton), p);
                     }));
    c.push_back(QObject::connect(view, &TKranView::mouseUp, &m_window,
                     [this, index](int button, Qt::KeyboardModifiers, QPoint p) {
                         m_input.MouseUp(index, button, p);
                     }));
    c.push_back(QObject::connect(view, &TKranView::mouseLeft, &m_window, [this, index] { m_input.MouseLeave(index); }));
    c.push_back(QObject::connect(view, &TKranView::mouseEntered, &m_window, [this, index] { m_input.MouseEnter(index); }));
    c.push_back(QObject::connect(view, &TKranView::focusLeft, &m_window, [this, index] { m_input.Exit(index); }));
}

int PlanerViewInput::IndexOf(const QObject* control) const
{
    for (int i = 0; i < ViewInput::kViewCount; ++i)
        if (m_views[i] == control)
            return i;
    return -1;
}

TKranView* PlanerViewInput::View(int index) const
{
    return ViewInput::IsView(index) ? m_views[index] : nullptr;
}

IPlanViewSurfaces& PlanerViewInput::Surfaces()
{
    return m_window.Surfaces();
}

// A view that was never given a cursor has no such property, and the invalid QVariant converts to
// 0.
int PlanerViewInput::Cursor(int view) const
{
    const TKranView* v = View(view);
    return v ? v->property(kCursorProperty).toInt() : crDefault;
}

void PlanerViewInput::ApplyCursor(TKranView* view, int cursor)
{
    if (!view)
        return;
    view->setProperty(kCursorProperty, cursor);
    view->setCursor(ShapeOf(cursor));
}

void PlanerViewInput::SetCursor(int view, int cursor)
{
    ApplyCursor(View(view), cursor);
}

void PlanerViewInput::RefreshView(int view)
{
    if (TKranView* v = View(view))
        v->Refresh();
}

bool PlanerViewInput::HandDown() const
{
    return m_window.tbHand && m_window.tbHand->isChecked();
}

void PlanerViewInput::SetCoordinateTexts(const QString& x, const QString& y)
{
    m_x = x;
    m_y = y;
    // The panels are searched by name from the top-level widget down, since they do not belong to
    // the plan window. Either may be absent; the stored texts are updated regardless.
    QWidget* top = m_window.window();
    if (auto* panel = top->findChild<QLabel*>(QStringLiteral("pnlPosX")))
        panel->setText(x);
    if (auto* panel = top->findChild<QLabel*>(QStringLiteral("pnlPosY")))
        panel->setText(y);
}

QLabel* PlanerViewInput::LabelOf(Label label) const
{
    switch (label) {
    case LengthLabel: return m_window.lblL;
    case HorizontalLabel: return m_window.lblH;
    case VerticalLabel: return m_window.lblV;
    }
    return nullptr;
}

void PlanerViewInput::ShowLabel(Label label, bool shown)
{
    QLabel* l = LabelOf(label);
    l->setVisible(shown);
    if (shown)
        l->raise();
}

bool PlanerViewInput::LabelShown(Label label) const
{
    return LabelOf(label)->isVisible();
}

QSize PlanerViewInput::LabelSize(Label label) const
{
    return LabelOf(label)->size();
}

void PlanerViewInput::MoveLabel(Label label, QPoint topLeft)
{
    LabelOf(label)->move(topLeft);
}

void PlanerViewInput::SetLabelText(Label label, const QString& text)
{
    QLabel* l = LabelOf(label);
    l->setText(text);
    // Fits the label to its new text at once, so that a following LabelSize gives the size to
    // place it by.
    l->adjustSize();
}

void PlanerViewInput::SetLabelsParent(int view)
{
    TKranView* v = View(view);
    if (!v)
        return;
    for (Label label : {LengthLabel, HorizontalLabel, VerticalLabel}) {
        QLabel* l = LabelOf(label);
        if (l->parentWidget() != v) {
            // setParent hides a widget, so the visibility is read before the move and restored
            // after it.
            const bool shown = l->isVisible();
            l->setParent(v);
            l->setVisible(shown);
        }
    }
}

void PlanerViewInput::SetViewPopups(bool selectMenu)
{
    for (TKranView* v : m_views)
        v->setContextMenuPolicy(selectMenu ? Qt::CustomContextMenu : Qt::NoContextMenu);
}

void PlanerViewInput::ShowSelectionPanels(bool anySelected, bool editText)
{
    if (anySelected)
        m_window.NxFlipPanelObject->Collapse();
    else
        m_window.NxFlipPanelObject->Expand();
    m_window.NxFlipPanelDrawingObject->setVisible(anySelected);
    if (anySelected)
        emit m_window.DrawSelectionChanged(editText);
}

void PlanerViewInput::SelectTool()
{
    // Triggering the action runs the same handlers as a click on the tool; a disabled action
    // ignores it.
    if (QAction* select = m_window.Action(QStringLiteral("actDrawSelect")))
        select->trigger();
}

void PlanerViewInput::OpenPictureFile(int view)
{
    m_window.OpenPictureFile(View(view), ViewInput::ViewNumber(view));
}

void PlanerViewInput::ShowTerrainLength1(const QString& text)
{
    if (ITerrainControls* terrain = m_window.TerrainControls())
        terrain->SetTerrainEditText(ITerrainControls::EditLength1, text);
}

void PlanerViewInput::RefreshAll()
{
    m_window.RefreshAll();
}
