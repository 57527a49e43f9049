#pragma once
// A collapsible panel of the plan window's side columns: a header bar with
// the caption that folds and unfolds the panel, and a body that holds the
// panel's controls.
#include "platform/TColor.h"

#include <QWidget>

class QToolButton;
class QVBoxLayout;

class TFlipPanel : public QWidget
{
    Q_OBJECT
public:
    explicit TFlipPanel(QWidget* parent = nullptr);

    // The body's layout; controls added to it fold with the panel.
    QWidget* Body() const { return m_body; }
    QVBoxLayout* BodyLayout() const { return m_bodyLayout; }

    QString Caption() const;
    void SetCaption(const QString& caption);

    bool Expanded() const { return m_expanded; }
    void Expand();
    void Collapse();

    void SetHeaderColor(TColor color);
    void SetHeaderFontColor(TColor color);

signals:
    void expandedChanged(bool expanded);

private:
    void SetExpanded(bool expanded);
    void UpdateHeader();

    QToolButton* m_header;
    QWidget* m_body;
    QVBoxLayout* m_bodyLayout;
    bool m_expanded = true;
    TColor m_headerColor = -1;
    TColor m_headerFont = -1;
};
