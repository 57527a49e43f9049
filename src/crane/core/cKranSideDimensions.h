#pragma once
// The dimensions of a crane's side and front views: the slewing-centre line,
// the boom pivot symbol and the one red dimension line of the crane record
// editor's focused field, given by the field's code.
#include <array>

class TCanvas;
class cKran;

class cKranSideDimensions
{
public:
    // unit: the application's unit system (1 imperial), for the fixed gap
    // above the chassis.
    cKranSideDimensions(const cKran& crane, int unit);

    // dimensionMode -1 draws nothing; any other value the slewing-centre
    // line, at view angle 0 the pivot symbol, and the code's line of the
    // side (view angle exactly 0) or the front view (exactly 90); a code
    // without a line there draws none. Pen and brush are left as set for
    // the last element (black, 1 wide, clear brush). Always true.
    bool Draw(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode,
              double viewAngle) const;

    // The crane's sizes in whole pixels and the positions the lines are
    // laid out from.
    struct Layout
    {
        double OriginX = 0, OriginY = 0;
        int PivotX = 0, PivotY = 0;          // boom pivot behind and above the slewing centre
        int RotationCenter = 0;              // slewing centre to the chassis rear end
        int Height = 0, HeightBetween = 0, GroundClearance = 0;  // lifted like the carrier
        int Length = 0, Width = 0, LengthBetween = 0, LengthFront = 0, LengthBack = 0, CabDepth = 0;
        std::array<int, 5> S{};              // superstructure lengths 1 to 5
        int Outriggers = 0;                  // the outrigger base length
        int Gap = 0;                         // between chassis and superstructure
        double Front = 0, Rear = 0, Top = 0;  // chassis ends and superstructure top
    };

private:
    Layout Measure(double scale, double originX, double originY) const;
    void DrawCentreLine(TCanvas* canvas, const Layout& layout) const;
    void DrawPivot(TCanvas* canvas, double scale, const Layout& layout) const;
    void DrawSideLine(TCanvas* canvas, int code, double scale, const Layout& layout) const;
    void DrawFrontLine(TCanvas* canvas, int code, const Layout& layout) const;
    void DrawAxleChain(TCanvas* canvas, double scale, const Layout& layout) const;

    const cKran& m_crane;
    int m_unit;
};
