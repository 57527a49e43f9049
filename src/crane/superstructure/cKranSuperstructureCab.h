#pragma once
// The driver's cab of a superstructure built from parts: a box whose
// windscreen slopes back from a lower front edge up to the roof. Its values
// are the "Superstructure.Cab." keys of the crane's property list.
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

class cKranSuperstructureCab : public velmarond::SuperstructurePart
{
public:
    explicit cKranSuperstructureCab(cPropertyList* properties);

    // Type and all values 0.
    void Reset();
    // Reads an "OWCab" record; any other record is left alone.
    void getFromDBFields(const QStringList* items);
    // Fills the part's fields of the crane record editor: its style choice
    // (then the window's handler) and the edits of its values.
    void FillObjectEdit(velmarond::IEditableFormFields& form) const;

    // The top-view outline of a type-1 cab in pixels, turned about (cx, cy):
    // the rectangle P0 to P3 (rear end P0-P3, front end P1-P2) and the
    // windscreen's top edge P4-P5. Other types leave the points as they are.
    void CalculatePoints(double scale, int cx, int cy, double angle);
    // The outline of the last CalculatePoints; only the first six are used.
    const std::array<QPoint, 20>& GetPoints() const { return m_points; }
    // The unturned top-view rectangle; all -1 unless the cab is of type 1.
    TRect GetTopViewRect(double scale, int cx, int cy) const;
    // The outline of the last CalculatePoints with the windscreen's top
    // edge across it, filled with the superstructure's colour.
    bool DrawTopView(TCanvas* canvas) const;
    // Adds the faces the viewer sees to the side view's set; y0 is the row
    // of the superstructure's underside, the top-view y of the last
    // CalculatePoints the depth.
    void DrawSideView(cPoly3DTree* set, double scale, double x, double y, int y0) const;

    // Adds the body of a box cab to the superstructure's part: a closed
    // prism of its side profile, standing on the base height. Other types,
    // and a cab without width or length, add nothing.
    void Build3D(cGroup* group, cPart* part) const;

    double GetLength1() const;
    void SetLength1(double value);
    double GetLength2() const;
    void SetLength2(double value);
    double GetHeight1() const;
    void SetHeight1(double value);
    double GetHeight2() const;
    void SetHeight2(double value);

private:
    std::array<QPoint, 20> m_points{};
};
