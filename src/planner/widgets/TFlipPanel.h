#pragma once
// A collapsible panel of the plan window's side columns: a header bar with
// the caption that folds and unfolds the panel, and a body that holds the
// panel's controls. Open, it is as high as its controls ask, or as a height
// given to it, up to a limit; folded, as high as its header. Only the user
// (or a command) folds and unfolds it: a new height keeps the fold.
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

    // The height open: -1 (at first) as the controls ask; no more than the
    // limit (none for 0 or less).
    void SetOpenHeight(int height);
    int OpenHeight() const { return m_openHeight; }
    void SetHeightLimit(int limit);
    int HeaderHeight() const;

    void SetHeaderColor(TColor color);
    void SetHeaderFontColor(TColor color);

signals:
    void expandedChanged(bool expanded);

private:
    void SetExpanded(bool expanded);
    void UpdateHeader();
    void ApplyHeight();

    QToolButton* m_header;
    QWidget* m_body;
    QVBoxLayout* m_bodyLayout;
    bool m_expanded = true;
    int m_openHeight = -1;
    int m_heightLimit = 0;
    TColor m_headerColor = -1;
    TColor m_headerFont = -1;
};
