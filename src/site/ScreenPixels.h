#pragma once
// Pixel arithmetic of the plan views: every screen coordinate is truncated
// toward zero when it is computed, after clamping, so that no conversion
// of a huge or failed value is undefined and sums of two pixels still fit
// an int.
#include <QPoint>

namespace velmarond {

// Far beyond any view, yet the sum of two stays an int.
constexpr int kMaxScreenPixel = 1 << 24;

// The value truncated toward zero, clamped to +-kMaxScreenPixel; a value
// that is no number gives 0.
int ScreenPixel(double value);

// A turn by an angle in degrees as the plan views turn points: (x, y) about
// a centre c goes to (c.x + dx cos a + dy sin a, c.y - dx sin a + dy cos a),
// each truncated; on the screen, whose y grows downward, this turns the +x
// direction counterclockwise. Turns by whole right angles are exact.
class PixelTurn
{
public:
    explicit PixelTurn(double angle);
    // The identity.
    PixelTurn();

    QPoint About(QPoint centre, double x, double y) const;
    QPoint About(QPoint centre, QPoint p) const { return About(centre, p.x(), p.y()); }

private:
    double m_cos;
    double m_sin;
};

// Integer halves and midpoints truncated toward zero.
inline int Half(int a, int b) { return (a + b) / 2; }
inline QPoint Middle(QPoint a, QPoint b) { return {Half(a.x(), b.x()), Half(a.y(), b.y())}; }

} // namespace velmarond
