#pragma once
// The plan window's right bar: its flip panels one below the other, each
// as high as its controls ask, and the bar scrolls when together they are
// higher than the bar. An inspector that fits its rows, and a panel given
// a height, take at most the bar's visible height, so that each can be
// scrolled into view as a whole.
#include <QScrollArea>

class QVBoxLayout;
class TFlipPanel;

class TSideBar : public QScrollArea
{
    Q_OBJECT
public:
    explicit TSideBar(QWidget* parent = nullptr);

    // A new flip panel below the others.
    TFlipPanel* AddPanel(const char* name);
    // The height an inspector may take: the visible height less a
    // panel's header.
    int InspectorHeightLimit() const;
    // Gives the inspectors and panels their limits again (after the bar
    // changed its height or got new inspectors).
    void ApplyLimits();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* m_column;
    QVBoxLayout* m_panels;
};
