#pragma once
// A thin band across which a gradient keeps moving while it is shown: the
// sign that the program is busy with no measure of how far it got.
#include <QWidget>

class QTimer;

class TBusyBand : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kGradientWidth = 300;

    explicit TBusyBand(QWidget* parent = nullptr);

    // Where the gradient's right end stands, in pixels from the left edge.
    int Offset() const { return m_offset; }
    bool IsRunning() const;
    // One step, as the timer takes it.
    void Step();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QTimer* m_timer;
    int m_offset = 0;
};
