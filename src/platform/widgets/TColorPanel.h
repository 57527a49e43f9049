#pragma once
// A panel that shows a colour and reports clicks, as the colour fields of
// the dialogs are.
#include "platform/TColor.h"

#include <QFrame>

class TColorPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TColorPanel(QWidget* parent = nullptr);

    TColor Color() const { return m_color; }
    void SetColor(TColor color);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    TColor m_color = clWhite;
};
