#pragma once
// The boom suspension of a superstructure built from parts: a prism whose
// side profile (types 1 to 3; 0 none) is the same across its width. Its rear
// end lies PositionX behind the slewing centre. Its values are the
// "Superstructure.Suspension." keys of the crane's property list.
#include "crane/superstructure/SuperstructurePart.h"

#include <QPoint>
#include <QStringList>
#include "core/cVector2D.h"

#include <array>
#include <vector>

class cGroup;
class cPart;
class cPoly3DTree;
class cPropertyList;
class TCanvas;

class cKranSuperstructureSuspension : public velmarond::SuperstructurePart
{
public:
    explicit cKranSuperstructureSuspension(cPropertyList* properties);

    // Type, all values and the rotation radius 0.
    void Reset();
    // Reads an "OWSuspension" record; any other record is left alone.
    void getFromDBFields(const QStringList* items);
    // Fills the part's fields of the crane record editor: its style choice
    // (then the window's handler) and the edits of its values.
    void FillObjectEdit(velmarond::IEditableFormFields& form) const;
    // Stores and returns the distance from the slewing axis to the farther
    // rear corner, for every type; the drawing computes it with its points.
    double CalculateRotationRadius();
    // The top-view points for one view, turned about (cx, cy): the outline
    // Q0 to Q3 (rear end Q0-Q3), then per station along the suspension its
    // upper-side point and its lower-side point. Types without a profile
    // leave the points as they are. Stores the rotation radius for every
    // type.
    void CalculatePoints(double scale, int cx, int cy, double angle);
    // The outline of the last CalculatePoints with a line across it at
    // every edge of its top, filled with the superstructure's colour.
    bool DrawTopView(TCanvas* canvas) const;
    // Adds the faces the viewer sees to the side view's set: the profile on
    // the nearer side and the sloping parts of the nearer end. y0 is the row
    // of the underside; the top-view y of the last CalculatePoints the depth.
    void DrawSideView(cPoly3DTree* set, double scale, double x, double y, int y0) const;
    // Adds the prism to the superstructure's part: the side profile at both
    // sides, standing on the base height, and a wall on every edge of the
    // profile. Types without a profile, and a suspension without width, add
    // nothing.
    void Build3D(cGroup* group, cPart* part) const;
    // The names of a type's profile values in record order, prefix +
    // "Length1".. then prefix + "Height1"..; none for a type without one.
    static QStringList ProfileNames(int type, const QString& prefix);

    // Length1 to Length7 and Height1 to Height5; 0 outside those numbers.
    double GetLength(int index) const;
    void SetLength(int index, double value);
    double GetHeight(int index) const;
    void SetHeight(int index, double value);
    double GetRotationRadius() const;
    void SetRotationRadius(double value);

    double GetLength1() const { return GetLength(1); }
    double GetLength2() const { return GetLength(2); }
    double GetLength3() const { return GetLength(3); }
    double GetLength4() const { return GetLength(4); }
    double GetLength5() const { return GetLength(5); }
    double GetLength6() const { return GetLength(6); }
    double GetLength7() const { return GetLength(7); }
    void SetLength1(double value) { SetLength(1, value); }
    void SetLength2(double value) { SetLength(2, value); }
    void SetLength3(double value) { SetLength(3, value); }
    void SetLength4(double value) { SetLength(4, value); }
    void SetLength5(double value) { SetLength(5, value); }
    void SetLength6(double value) { SetLength(6, value); }
    void SetLength7(double value) { SetLength(7, value); }
    double GetHeight1() const { return GetHeight(1); }
    double GetHeight2() const { return GetHeight(2); }
    double GetHeight3() const { return GetHeight(3); }
    double GetHeight4() const { return GetHeight(4); }
    double GetHeight5() const { return GetHeight(5); }
    void SetHeight1(double value) { SetHeight(1, value); }
    void SetHeight2(double value) { SetHeight(2, value); }
    void SetHeight3(double value) { SetHeight(3, value); }
    void SetHeight4(double value) { SetHeight(4, value); }
    void SetHeight5(double value) { SetHeight(5, value); }

    // The top-view points of the last drawing, in view pixels after slewing.
    const std::array<QPoint, 20>& GetPoints() const { return m_points; }

private:
    // The profile points (distance from the rear end, height above the
    // underside) in drawing order; none for a type without a profile.
    std::vector<cVector2D> ProfilePoints() const;
    void AddType1Faces(cPoly3DTree* set, double scale, int y0) const;
    void AddType2Faces(cPoly3DTree* set, double scale, int y0) const;
    void AddType3Faces(cPoly3DTree* set, double scale, int y0) const;

    std::array<QPoint, 20> m_points{};
};
