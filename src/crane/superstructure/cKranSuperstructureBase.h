#pragma once
// The lowest block of a superstructure built from parts, on which cab,
// boom suspension and counterweight stand: none (type 0), a block (1), a
// block with chamfered rear corners (2) or with a rear end rounded about
// the slewing centre (3). Its values are the "Superstructure.Base." keys.
#include "crane/superstructure/SuperstructurePart.h"
#include "platform/TRect.h"

#include <QPoint>
#include <QStringList>
#include <array>

class cGroup;
class cPart;
class cPoly3DTree;
class cPropertyList;
class TCanvas;

class cKranSuperstructureBase : public velmarond::SuperstructurePart
{
public:
    explicit cKranSuperstructureBase(cPropertyList* properties);

    // Type and all values 0.
    void Reset();
    // Reads an "OWBase" record; any other record is left alone.
    void getFromDBFields(const QStringList* items);
    // Fills the part's fields of the crane record editor: its style choice
    // (then the window's handler) and the edits of its values.
    void FillObjectEdit(velmarond::IEditableFormFields& form) const;

    double GetWidth2() const;
    void SetWidth2(double value);
    // Types 1 and 2: the full length; type 3: the radius of the rear end.
    double GetLength() const;
    void SetLength(double value);
    double GetLength2() const;
    void SetLength2(double value);
    double GetHeight() const;
    void SetHeight(double value);

    // The outline for one view: the corners P0 to P3 (type 2: P0 to P5, the
    // rear chamfers between P3 and P0) turned about (cx, cy), and after them
    // the four notch points (P4 to P7, type 2 P6 to P9) that end the long
    // sides where the cab covers a front corner. Other types leave the
    // points as they are. The cab rectangle must be set before.
    void CalculatePoints(double scale, int cx, int cy, double angle);
    // The outline of the last CalculatePoints, filled with the
    // superstructure's colour; a rounded rear end is an arc about (x, y).
    bool DrawTopView(TCanvas* canvas, double scale, double x, double y) const;
    // Adds the walls the viewer sees to the side view's set; the outline of
    // the last CalculatePoints gives the depths, y is the depth of the
    // slewing axis and y0 the row of the underside.
    void DrawSideView(cPoly3DTree* set, double scale, double x, double y, int y0) const;

    // Adds the closed body to the superstructure's part, standing on the
    // base height: a block, a block with chamfered rear corners, or a block
    // whose rear end is an arc about the slewing centre. A base without
    // width or length adds nothing.
    void Build3D(cGroup* group, cPart* part) const;

    // The outline of the last drawing, in view pixels after slewing.
    const std::array<QPoint, 20>& GetPoints() const { return m_points; }
    // The cab's unturned top-view rectangle, given before each outline
    // calculation; all -1 without a box cab.
    TRect GetCabRect() const { return m_cabRect; }
    void SetCabRect(const TRect& rect) { m_cabRect = rect; }

private:
    // How many outline points the type uses before the notch points; 0 for
    // a type without an outline.
    int CornerCount() const;
    void Notch(int first);
    void AddWall(cPoly3DTree* set, QPoint from, QPoint to, int y0, int height) const;
    void BuildBlock(cGroup& group, cPart& part) const;
    void BuildChamferedBlock(cGroup& group, cPart& part) const;
    void BuildRoundedBlock(cGroup& group, cPart& part) const;
    void AddRoundedRear(cPoly3DTree* set, double scale, double x, double y, int y0, int height) const;

    std::array<QPoint, 20> m_points{};
    TRect m_cabRect;
};
