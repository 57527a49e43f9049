/*
 * Stacks flip panels in a scrolled column and caps their heights by the visible height. Panels are
 * added above a closing stretch, and ApplyLimits hands the current viewport height to the panels
 * and to the inspectors that fit their rows. It runs when the viewport is resized and when the bar
 * is shown; after adding inspectors to a visible bar, the caller runs it.
 */
#include "planner/widgets/TSideBar.h"

#include "planner/widgets/TFlipPanel.h"
#include "platform/widgets/InspectorView.h"

#include <QEvent>
#include <QVBoxLayout>

namespace {

// What a panel has above an inspector: its header and its body's margin.
constexpr int kPanelTop = 26;

} // namespace

TSideBar::TSideBar(QWidget* parent) : QScrollArea(parent)
{
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFrameShape(QFrame::NoFrame);
    m_column = new QWidget(this);
    m_column->setObjectName(QStringLiteral("pnlRightBarColumn"));
    m_panels = new QVBoxLayout(m_column);
    m_panels->setContentsMargins(0, 0, 0, 0);
    m_panels->setSpacing(1);
    m_panels->addStretch(1);
    setWidget(m_column);
    viewport()->installEventFilter(this);
}

TFlipPanel* TSideBar::AddPanel(const char* name)
{
    auto* panel = new TFlipPanel(m_column);
    panel->setObjectName(QLatin1String(name));
    // The last item is the stretch that keeps the panels at the top, so a new panel goes just
    // before it: the first at index 0, the second at 1.
    m_panels->insertWidget(m_panels->count() - 1, panel);
    return panel;
}

int TSideBar::InspectorHeightLimit() const
{
    // A viewport 600 high gives 574. The floor of 1 keeps the limit positive while the bar has
    // little or no height.
    return std::max(viewport()->height() - kPanelTop, 1);
}

void TSideBar::ApplyLimits()
{
    for (TFlipPanel* panel : m_column->findChildren<TFlipPanel*>())
        panel->SetHeightLimit(viewport()->height());
    for (velmarond::InspectorView* view : m_column->findChildren<velmarond::InspectorView*>()) {
        if (view->FitsToRows())
            view->SetHeightLimit(InspectorHeightLimit());
    }
}

bool TSideBar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == viewport() && event->type() == QEvent::Resize)
        ApplyLimits();
    // The base class filters the events of the scrolled widget here to update its scroll bars, so
    // every event is passed on.
    return QScrollArea::eventFilter(watched, event);
}

void TSideBar::showEvent(QShowEvent* event)
{
    QScrollArea::showEvent(event);
    ApplyLimits();
}
