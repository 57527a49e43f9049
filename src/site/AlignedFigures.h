#pragma once
// The figures that lie along the line from a point A: the tape measure's
// arrowheads, the dimensioning and the arrow. Each is laid out as if the
// line ran from A along +x, L pixels long with arrowheads w pixels long,
// and turned about A by the line's angle; every coordinate is truncated
// when it is computed and again when it is turned.
#include "platform/TColor.h"
#include "site/ScreenPixels.h"

#include <QPoint>
#include <QString>

class TCanvas;

namespace velmarond {

class AlignedFrame
{
public:
    AlignedFrame(QPoint a, double length, double head, double angle);

    // The point (A.x + x, A.y + y) before the turn, turned.
    QPoint At(double x, double y) const;
    QPoint A() const { return m_a; }
    double Length() const { return m_length; }
    double Head() const { return m_head; }
    double Angle() const { return m_angle; }

private:
    QPoint m_a;
    double m_length;
    double m_head;
    double m_angle;
    PixelTurn m_turn;
};

// Two black arrowheads, at the start and at the end; the canvas's pen and
// brush are changed.
void DrawTapeMeasureHeads(TCanvas& canvas, const AlignedFrame& frame);
// The dimension line between its arrowheads, the two end bars, the text
// (unless it is empty) upright above the line, and the arrowheads filled in
// the pen colour.
void DrawDimensioningFigure(TCanvas& canvas, const AlignedFrame& frame, const QString& text,
                            TColor penColor);
// The shaft up to the head, and the head filled in the pen colour.
void DrawArrowFigure(TCanvas& canvas, const AlignedFrame& frame, TColor penColor);

} // namespace velmarond
