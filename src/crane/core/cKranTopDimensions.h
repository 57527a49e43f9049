#pragma once
// The dimensions over a crane's top view. They are laid out for the unturned
// crane whatever the view's angle: the slewing centre O = (originX,
// originY), the carrier's axis the line y = originY, its front toward
// smaller x, "upper" the side of smaller y.
//
// Dimension modes: -1 nothing (the canvas is not touched); -2 the
// measurement picture: the slewing-centre cross and every group (tail
// radius, rear distance, overall length and width, the outrigger base and
// its pads or feet); -3 the cross only; 0 or more the code of the crane
// editor's focused field: the cross and that field's red line.
//
// A group whose values cannot be drawn (a value that is not finite, swing
// arms that cannot be placed) or that fails is left off from that point on;
// the other groups are still drawn. The canvas ends with a black solid pen,
// a clear brush and its font as it was; the pen is 1 wide, or as wide as
// the measurement picture's lines after mode -2.
#include "crane/core/TPadLayout.h"

#include <QString>
#include <initializer_list>
#include <optional>

class TCanvas;
class cKran;
class cVector2D;

class cKranTopDimensions
{
public:
    // The label units and the unit of fixed sizes.
    struct Units
    {
        QString Length;  // follows every length label
        QString Area;    // follows every area label
        // The application's unit setting is imperial: fixed widths given in
        // metres are taken in feet.
        bool Imperial = false;
        // From the application when there is one: the crane database's unit
        // texts and the unit setting; otherwise no unit texts, metric.
        static Units FromApplication();
    };

    explicit cKranTopDimensions(const cKran& crane);
    cKranTopDimensions(const cKran& crane, Units units);

    // Always true. viewAngle is accepted and not used.
    bool Draw(TCanvas* canvas, double scale, double originX, double originY, int dimensionMode, double viewAngle);
    // Where the last measurement picture put the pads.
    const TPadLayout& PadLayout() const { return m_pads; }

private:
    // The crane's sizes in pixels, single precision.
    struct Sizes
    {
        float L = 0, W = 0, H = 0, R = 0;
        float S1 = 0, S2 = 0, S4 = 0, S5 = 0, S6 = 0;
        float T = 0;
        float A11 = 0, A12 = 0, A21 = 0, A22 = 0;
        float B = 0;
        float CL = 0, CA = 0, CW = 0, CB = 0;
    };

    void ReadSizes(double scale);
    double TailRadius() const;
    double LineHeight() const;
    double X(double dx) const { return m_x + dx; }
    double Y(double dy) const { return m_y + dy; }
    struct Dim;
    [[nodiscard]] bool Dims(std::initializer_list<Dim> dims) const;
    [[nodiscard]] bool AreaText(double area, double x, double top) const;

    void DrawCross() const;
    void DrawHighlight(int code) const;
    void SetMeasurementPen() const;
    void DrawMeasurementGroups();

    void DrawTailRadius() const;
    void DrawRearDistance() const;
    void DrawOverallLength() const;
    void DrawOverallWidth() const;
    void DrawChainWidths() const;

    void DrawOutriggerBase();
    void DrawStraightBase();
    void DrawSwingOutBase();
    void DrawSwingOutFrontBase();
    void DrawBuildingSet() const;
    // Remembers where the line went, for the lines laid out beside it.
    bool DrawBaseWidth();
    // The swing arms' offset along the axis in the crane's unit of length.
    std::optional<double> ArmReach() const;

    void DrawPads() const;
    // Rectangular pads (overall true) or feet of `length` by `width`.
    void DrawRectangles(double length, double width, bool overall) const;
    // Round pads or feet: the diameter line half a diameter (pads) or a
    // whole one (feet) off the centre.
    void DrawCircles(double diameter, bool feet) const;

    const cKran& m_crane;
    Units m_units;
    TCanvas* m_canvas = nullptr;
    double m_scale = 0.0;
    double m_x = 0.0;
    double m_y = 0.0;
    Sizes m_s;
    TPadLayout m_pads;
    // The outrigger base's width line behind the carrier, when it is drawn:
    // its x and the height of its label.
    std::optional<double> m_baseWidthX;
    double m_baseLabelHeight = 0.0;
};
