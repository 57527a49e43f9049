#pragma once
// One counterweight of a superstructure built from parts. Unlike the other
// parts it keeps its values itself, since a superstructure carries many;
// the superstructure holds its counterweights by value. One
// "OWCounterweight" record describes one counterweight.
#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace velmarond {
class IEditableFormFields;
class IFormFields;
}

class cGroup;
class cPart;
class cPoly3DTree;
class cPropertyList;
class TCanvas;

class cKranSuperstructureCounterweight
{
public:
    // The drawing styles; other values are kept but draw nothing.
    enum StyleCode {
        Empty = 0,
        CurvedSlab = 1,      // between two arcs about the slewing axis
        ArcBlock = 2,        // rear arc, straight front
        NotchedBlock = 3,    // rear arc, chamfered front corners, notched front
        Rectangle = 4,
        ChamferedBlock = 5,  // as 3 without the notch
    };

    explicit cKranSuperstructureCounterweight(cPropertyList* properties);

    // Style 0, every value 0, not stacked.
    void Reset();
    // Reads an "OWCounterweight" record; false (nothing changed) for a record
    // of another key or one without a style.
    bool getFromDBFields(const QStringList* items);
    // The record text, closed by ";". A style this system does not know is
    // written back with the values it was read with.
    QString WriteDBFields() const;
    // Copies the record's values into `other`; its points, notch flag and
    // property list stay.
    void AssignTo(cKranSuperstructureCounterweight& other) const;
    // The counterweight dialog: the style (then its handler), the weight in
    // "0.0##", stacked (then its handler) with the stack measures, the
    // measures of the style and the position and heights in "0.00#".
    // Nothing for another form.
    void FillForm(velmarond::IEditableFormFields* form) const;
    // Reads the dialog back: style, weight, stacked and, only when stacked,
    // the stack measures (else 0), the style's measures, position X, half
    // the width as position Y, the heights; a text that is no number reads
    // as 0. Values the style has no edit for stay. Nothing for another form.
    void ReadForm(const velmarond::IFormFields* form);

    // The distance from the slewing axis to the farthest rear point.
    double GetRotationRadius() const;

    // The style's outline and stack points in view pixels, turned by `angle`
    // about (cx, cy); also decides NotchVisible (style 3). Other styles
    // change nothing.
    void CalculatePoints(double scale, int cx, int cy, double angle);
    // The outline of the last CalculatePoints with the canvas's pen and
    // brush, its arcs about (cx, cy), and the inner edges of the stacked
    // blocks.
    bool DrawTopView(TCanvas* canvas, double scale, double cx, double cy) const;
    // Adds the faces the viewer sees to the side view's set: cx and cz are
    // the slewing centre of the last CalculatePoints (cz its depth), base
    // the row of the superstructure's base height.
    void DrawSideView(cPoly3DTree* set, double scale, double cx, double cz, int base) const;

    // Adds the body to the superstructure's part: a prism over the style's
    // plan outline (its lateral centre on the crane's axis) from Height2
    // above the base height up by Height, and when stacked two prisms of
    // StackHeight on the side strips StackLength wide (none without a
    // StackLength). Nothing for a style that draws nothing, nor for a
    // counterweight without width, without the radius or length its outline
    // needs. A notch is left out where it would cut the chamfers, as in the
    // 2D views.
    void Build3D(cGroup* group, cPart* part) const;

    cPropertyList* GetPropertyList() const { return m_properties; }

    int Style = Empty;
    double Weight = 0.0;        // the key of the counterweight in use
    double PositionX = 0.0;     // from the slewing axis back to the rear end
    double PositionY = 0.0;     // the block spans -PositionY to Width - PositionY
    double Height = 0.0;
    double Height2 = 0.0;       // underside above the superstructure's base height
    bool Stacked = false;       // two blocks on top along the side edges
    double StackLength = 0.0;   // width of each stacked block
    double StackHeight = 0.0;
    double Width = 0.0;
    double Width2 = 0.0;
    double Radius1 = 0.0;
    double Radius2 = 0.0;
    double Length1 = 0.0;
    double Length2 = 0.0;
    // Outline of the last drawing, in view pixels.
    std::array<QPoint, 20> Points{};
    bool NotchVisible = true;

private:
    struct Outline3D;
    struct Heights3D;
    // The plan outline of the 3D body (x along the crane, y across it);
    // false when the style gives none.
    bool GetOutline3D(Outline3D& outline) const;
    void AddCaps(cPart& part, const Outline3D& outline, const std::vector<int>& top,
                 const std::vector<int>& bottom) const;
    void BuildStackedBlocks(cGroup& group, cPart& part, const Outline3D& outline, const Heights3D& heights,
                            const std::vector<int>& blockTop) const;
    struct Rows;
    struct Corners;
    // How many of Points the style uses; 0 for a style that draws nothing.
    int UsedPoints() const;
    void PathOutline(TCanvas* canvas, double cx, double cy, int radius1, int radius2) const;
    void AddArcSideFaces(cPoly3DTree* set, const Corners& c, const Rows& rows, double cx, double cz,
                         int radius) const;
    void AddRectangleSideFaces(cPoly3DTree* set, const Rows& rows) const;

    cPropertyList* m_properties;
    // The items after the style of a record of an unknown style, so that
    // saving the crane record keeps it.
    QStringList m_unknownStyleItems;
};
