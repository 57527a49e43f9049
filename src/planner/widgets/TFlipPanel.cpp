/*
 * Keeps a header button and a body widget in step with one fold state. The header's click, Expand
 * and Collapse all go through SetExpanded, which hides or shows the body, turns the arrow, sets
 * the height and then emits the signal. The height setters store their value and leave the sizing
 * to ApplyHeight; the colour setters leave the style to UpdateHeader.
 */
#include "planner/widgets/TFlipPanel.h"

#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

TFlipPanel::TFlipPanel(QWidget* parent) : QWidget(parent)
{
    // Never squeezed below what its controls ask: the column around scrolls.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_header = new QToolButton(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_header->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_header->setAutoRaise(true);
    // TSideBar counts on this height: its 26 pixels above an inspector are these 22 plus the body
    // margins of 2 above and 2 below.
    m_header->setFixedHeight(22);
    connect(m_header, &QToolButton::clicked, this, [this]() { SetExpanded(!m_expanded); });
    layout->addWidget(m_header);
    m_body = new QWidget(this);
    m_body->setObjectName(QStringLiteral("body"));
    m_bodyLayout = new QVBoxLayout(m_body);
    m_bodyLayout->setContentsMargins(2, 2, 2, 2);
    m_bodyLayout->setSpacing(2);
    layout->addWidget(m_body);
    UpdateHeader();
}

QString TFlipPanel::Caption() const
{
    return m_header->text();
}

void TFlipPanel::SetCaption(const QString& caption)
{
    m_header->setText(caption);
}

void TFlipPanel::Expand()
{
    SetExpanded(true);
}

void TFlipPanel::Collapse()
{
    SetExpanded(false);
}

void TFlipPanel::SetExpanded(bool expanded)
{
    // Without a real change nothing is emitted, so a listener that calls Expand or Collapse in
    // answer does not loop.
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    m_body->setVisible(expanded);
    UpdateHeader();
    ApplyHeight();
    emit expandedChanged(expanded);
}

void TFlipPanel::SetOpenHeight(int height)
{
    m_openHeight = height;
    ApplyHeight();
}

void TFlipPanel::SetHeightLimit(int limit)
{
    m_heightLimit = limit;
    ApplyHeight();
}

int TFlipPanel::HeaderHeight() const
{
    return m_header->height();
}

// A given height holds while the panel is open; folded, or without one, the
// panel is as high as its layout asks.
void TFlipPanel::ApplyHeight()
{
    // With 300 given, a limit of 200 makes the panel 200 high and a limit of 0 leaves it at 300.
    if (m_expanded && m_openHeight >= 0) {
        setFixedHeight(m_heightLimit > 0 ? std::min(m_openHeight, m_heightLimit) : m_openHeight);
        return;
    }
    // setFixedHeight pinned both minimum and maximum, so both are released; otherwise a folded
    // panel would stay as high as it was open.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
}

void TFlipPanel::SetHeaderColor(TColor color)
{
    m_headerColor = color;
    UpdateHeader();
}

void TFlipPanel::SetHeaderFontColor(TColor color)
{
    m_headerFont = color;
    UpdateHeader();
}

void TFlipPanel::UpdateHeader()
{
    m_header->setArrowType(m_expanded ? Qt::DownArrow : Qt::RightArrow);
    // The style is built anew each time, and a negative colour leaves its rule out.
    QString style = QStringLiteral("QToolButton { border: none; text-align: left; font-weight: bold;");
    if (m_headerColor >= 0)
        style += QStringLiteral(" background: %1;").arg(velmarond::ToQColor(m_headerColor).name());
    if (m_headerFont >= 0)
        style += QStringLiteral(" color: %1;").arg(velmarond::ToQColor(m_headerFont).name());
    m_header->setStyleSheet(style + QStringLiteral(" }"));
}
