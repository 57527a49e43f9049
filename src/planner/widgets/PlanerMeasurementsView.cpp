/*
 * Connects the dimension view's mouse signals to its input object and answers that object's
 * requests with the plan window's widgets. An event runs from kvMeasurements through a lambda into
 * m_input, which calls back through the overridden methods to get a canvas, move a label or
 * refresh. Coordinates, labels, side panels, the hand state and tool selection go on to the
 * window's ViewInputWiring, so this view shares that state with it.
 */
#include "planner/widgets/PlanerMeasurementsView.h"

#include "planner/IPlanViewSurfaces.h"
#include "planner/widgets/PlanerViewInput.h"
#include "planner/widgets/frmPlaner.h"
#include "planner/widgets/PlanerViewSurfaces.h"
#include "scene/widgets/TKranView.h"

#include <QLabel>

using namespace velmarond;

// The planner is dereferenced here, so GetPlaner() must already give one. The connections name
// this object as context, so Qt drops them when it is destroyed.
PlanerMeasurementsView::PlanerMeasurementsView(TFormPlaner& window)
    : QObject(window.kvMeasurements), m_window(window), m_input(*window.GetPlaner(), *this, window.InputState())
{
    TKranView* view = window.kvMeasurements;
    connect(view, &TKranView::mouseDown, this,
            [this](int button, Qt::KeyboardModifiers, QPoint at) { m_input.MouseDown(button, at); });
    connect(view, &TKranView::mouseMoved, this, [this](Qt::KeyboardModifiers, QPoint at, Qt::MouseButtons buttons) {
        m_input.MouseMove(buttons.testFlag(Qt::LeftButton), at);
    });
    connect(view, &TKranView::mouseUp, this,
            [this](int button, Qt::KeyboardModifiers, QPoint at) { m_input.MouseUp(button, at); });
}

TCanvas* PlanerMeasurementsView::ViewCanvas()
{
    return m_window.Surfaces().Canvas(IPlanViewSurfaces::Measurements);
}

// The index counts from FourFront: 0 gives FourFront itself and 2 the second surface after it, so
// those three enum values must stay consecutive. Any other index gives null.
TCanvas* PlanerMeasurementsView::FourViewCanvas(int index)
{
    return index >= 0 && index < 3
               ? m_window.Surfaces().Canvas(static_cast<IPlanViewSurfaces::Surface>(IPlanViewSurfaces::FourFront + index))
               : nullptr;
}

void PlanerMeasurementsView::RefreshView()
{
    m_window.kvMeasurements->Refresh();
}

void PlanerMeasurementsView::SetContextMenu(bool selectMenu)
{
    m_window.kvMeasurements->setContextMenuPolicy(selectMenu ? Qt::DefaultContextMenu : Qt::NoContextMenu);
}

bool PlanerMeasurementsView::HandDown() const
{
    return m_window.ViewInputWiring().HandDown();
}

void PlanerMeasurementsView::SetCoordinateTexts(const QString& x, const QString& y)
{
    m_window.ViewInputWiring().SetCoordinateTexts(x, y);
}

// Both label lists name lblL, lblH and lblV in this order.
IViewInputWindow::Label PlanerMeasurementsView::CraneViewLabel(Label label)
{
    return static_cast<IViewInputWindow::Label>(label);
}

// The labels follow the pointer inside this view.
void PlanerMeasurementsView::ShowLabel(Label label, bool shown)
{
    // The array is indexed by the enum value, so its order must stay L, H, V.
    QLabel* const labels[] = {m_window.lblL, m_window.lblH, m_window.lblV};
    QLabel* shownLabel = labels[label];
    if (shown && shownLabel->parentWidget() != m_window.kvMeasurements)
        shownLabel->setParent(m_window.kvMeasurements);
    // Comes after the change of parent because QWidget::setParent hides the widget; showing it
    // first would leave a moved label invisible.
    m_window.ViewInputWiring().ShowLabel(CraneViewLabel(label), shown);
}

QSize PlanerMeasurementsView::LabelSize(Label label) const
{
    return m_window.ViewInputWiring().LabelSize(CraneViewLabel(label));
}

void PlanerMeasurementsView::MoveLabel(Label label, QPoint topLeft)
{
    m_window.ViewInputWiring().MoveLabel(CraneViewLabel(label), topLeft);
}

void PlanerMeasurementsView::SetLabelText(Label label, const QString& text)
{
    m_window.ViewInputWiring().SetLabelText(CraneViewLabel(label), text);
}

void PlanerMeasurementsView::ShowSelectionPanels(bool anySelected, bool editText)
{
    m_window.ViewInputWiring().ShowSelectionPanels(anySelected, editText);
}

void PlanerMeasurementsView::SelectTool()
{
    m_window.ViewInputWiring().SelectTool();
}

void PlanerMeasurementsView::RefreshAll()
{
    m_window.RefreshAll();
}
