#pragma once
// The slewing superstructure, a part group: no body (type 0), a body with a
// narrower strip along the driver's side (1), a box (2) or a superstructure
// built from a base, a driver's cab, a boom suspension and counterweights,
// one of them in use (3); -1 until a record is read. Its values are the
// "Superstructure." keys of the crane's property list; the object holds
// only its parts.
#include "core/cColor.h"
#include "crane/core/IFormDialog.h"
#include "crane/core/PartKeys.h"
#include "crane/core/PlanRotation.h"
#include "crane/superstructure/SlewingLimits.h"
#include "crane/superstructure/cKranSuperstructureCounterweight.h"
#include "scene/cGroup.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <memory>
#include <vector>

class cKranSuperstructureBase;
class cLanguage;
class cKranSuperstructureCab;
class cKranSuperstructureSuspension;
class cPart;
class cPoly3DTree;
class cPropertyList;
class TCanvas;
namespace velmarond {
class IEditableFormFields;
class IFormFields;
}

class cKranSuperstructure : public cGroup
{
public:
    // Creates cab, base and suspension on the same list, resets, then writes
    // the slewing angle 0 and the counterweight in use -1 (none).
    cKranSuperstructure(cBase3DObject* parent, cPropertyList* properties);
    ~cKranSuperstructure() override;

    // Default fill colour, base height 0, type -1, lengths and tail radius 0,
    // no counterweights; base, cab and suspension reset. Angle and
    // counterweight in use stay.
    void Reset();
    // Reads one record of the dimension text: "OW" here, "OWBase", "OWCab"
    // and "OWSuspension" by those parts, "OWCounterweight" appends one
    // counterweight. Other records are ignored.
    void getFromDBFields(const QStringList* items);
    // The superstructure's records from the crane record editor's page, its
    // counterweights' records after those of a type-3 superstructure. Empty
    // for another form, or when an edit holds a record separator; `ok` then
    // reads false.
    QString WriteDBFields(const velmarond::IFormFields* form, bool* ok = nullptr) const;
    // Fills the crane record editor's superstructure page: the colour
    // panel, the type choice (then the window's type handler), the edits of
    // type 1 or 2 in "0.00#", or for type 3 the base height, base, cab,
    // suspension and the counterweight list. Nothing for another form.
    void FillObjectEdit(velmarond::IEditableFormFields* form, const cLanguage& language) const;
    // Refills the editor's "lvCounterweight": caption the position, then the
    // weight in "0.0##" and "word.yes" or "word.no" for stacked.
    void UpdateCounterweightList(velmarond::IEditableFormFields* form, const cLanguage& language) const;
    // The counterweight list commands through the counterweight dialog; New
    // and Edit take the dialog's fields only when it is confirmed, Edit
    // resets the counterweight first. A position not below the count does
    // nothing; Copy appends at the end.
    void NewCounterweight(const velmarond::FormDialogFactory& openDialog);
    void EditCounterweight(unsigned index, const velmarond::FormDialogFactory& openDialog);
    void CopyCounterweight(unsigned index);
    void DeleteCounterweight(unsigned index);

    // Rebuilds the 3D part "Superstructure" from the keys: the body of type
    // 1 or 2 above the carrier, or for type 3 base, suspension, cab and the
    // counterweight in use. Type 1 and 2 bodies stand a gap fixed in metres
    // above the carrier, in the application's unit system.
    void Build3D();
    // lengthFactor turns a length fixed in metres into the crane's length
    // unit (cApp::GetLengthFactor).
    void Build3D(double lengthFactor);

    // The view of the body from the side, seen across the crane turned by
    // `angle` degrees: (x, y) is the pixel of the slewing centre on the
    // superstructure's support, scale the pixels per length unit.
    // lengthFactor turns a length fixed in metres into the crane's length
    // unit (cApp::GetLengthFactor). A superstructure built from parts paints
    // its parts' faces from the farthest to the nearest.
    bool DrawSideView(TCanvas* canvas, double scale, double x, double y, double angle, double lengthFactor);
    // The view from above about the slewing centre (x, y). The view code -3
    // adds the tail circle. A superstructure built from parts stores the
    // tail radius of the drawing as "Superstructure.RotationRadius".
    bool DrawTopView(TCanvas* canvas, double scale, double x, double y, int viewCode, double angle);
    // The top-view outline of a body of type 1 (eight points: the block,
    // the driver's-side strip and the foot of the cab front, p6-p7) or type
    // 2 (four), turned about (cx, cy); other types leave the points alone.
    void CalculateOutline(std::array<QPoint, 8>& points, double scale, int cx, int cy,
                          const velmarond::TPlanTurn& turn) const;

    // Index into Counterweights of the one whose weight equals the
    // counterweight in use exactly; -1 for none.
    int FindCounterweight() const;
    // The tail radius: that of the counterweight in use on a type-3
    // superstructure, else "Superstructure.RotationRadius".
    double GetRotationRadius() const;
    void SetRotationRadius(double radius);

    // One slewing step of `step` degrees (the option
    // "move.superstructure.angle") within the chart's working area; Up
    // lowers the angle, Down raises it. A limit or a malformed sector code
    // beeps; a malformed code is also written to the error log.
    void RotateUp(double step);
    void RotateDown(double step);

    int GetType() const;
    void SetType(int type);
    double GetBaseHeight() const;
    void SetBaseHeight(double height);
    double GetAngle() const;
    void SetAngle(double degrees);
    // The counterweight in use, in tonnes; -1 for none.
    double GetCounterweight() const;
    void SetCounterweight(double weight);
    TColor GetColorFill() const;
    void SetColorFill(TColor color);

    // "Superstructure.Length1" to "Superstructure.Length6"; 0 outside 1 to 6.
    double GetLength(int index) const;
    void SetLength(int index, double value);
    double GetLength1() const { return GetLength(1); }
    double GetLength2() const { return GetLength(2); }
    double GetLength3() const { return GetLength(3); }
    double GetLength4() const { return GetLength(4); }
    double GetLength5() const { return GetLength(5); }
    double GetLength6() const { return GetLength(6); }
    void SetLength1(double value) { SetLength(1, value); }
    void SetLength2(double value) { SetLength(2, value); }
    void SetLength3(double value) { SetLength(3, value); }
    void SetLength4(double value) { SetLength(4, value); }
    void SetLength5(double value) { SetLength(5, value); }
    void SetLength6(double value) { SetLength(6, value); }

    cKranSuperstructureCab* GetCab() const { return m_cab.get(); }
    cKranSuperstructureBase* GetBase() const { return m_base.get(); }
    cKranSuperstructureSuspension* GetSuspension() const { return m_suspension.get(); }

    // In the order their records were read or the user added them.
    std::vector<cKranSuperstructureCounterweight> Counterweights;

private:
    void ReadBodyRecord(const QStringList& items);
    // The bodies of types 1 and 2 with their underside at h0; a body
    // without width or length builds nothing.
    void BuildStripBody(cPart& part, double h0);
    void BuildBox(cPart& part, double h0);
    void BuildFromParts(cPart& part);
    void DrawStripBodySide(TCanvas* canvas, double scale, const std::array<QPoint, 8>& p, int y0) const;
    void DrawBoxSide(TCanvas* canvas, double scale, const std::array<QPoint, 8>& q, int y0) const;
    void DrawPartsSide(TCanvas* canvas, double scale, double x, double y, double angle);
    void DrawPartsTop(TCanvas* canvas, double scale, double x, double y, double angle);
    void DrawTailCircle(TCanvas* canvas, double scale, double x, double y) const;
    // The parts' outlines for one view about (cx, cy); the base first learns
    // where the cab stands.
    void CalculatePartPoints(double scale, int cx, int cy, double angle);
    void Slew(velmarond::SlewDirection direction, double step);

    velmarond::PartKeys m_keys;
    std::unique_ptr<cKranSuperstructureCab> m_cab;
    std::unique_ptr<cKranSuperstructureBase> m_base;
    std::unique_ptr<cKranSuperstructureSuspension> m_suspension;
    // The malformed working-area code last logged, so that a held slewing
    // key writes it once.
    QString m_loggedWorkingArea;
};
