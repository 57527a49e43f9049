/*
 * Keeps the driver's cab, a box with a slanted windscreen, as keys of a property list and produces
 * its top view, side-view faces and 3D solid. CalculatePoints stores the six turned points that
 * both 2D drawings read, so it has to run before them; the 3D body comes from the keys alone.
 * GetTopViewRect gives the box before slewing, for the outline here and for the base's notch.
 * Types other than 1 yield no shape.
 */
#include "crane/superstructure/cKranSuperstructureCab.h"
#include "crane/core/EditFormFields.h"

#include "crane/core/CraneRecord.h"
#include "crane/superstructure/BodyFaces.h"
#include "crane/superstructure/SuperstructureGeometry.h"
#include "crane/superstructure/cPoly3DTree.h"
#include "platform/TCanvas.h"

namespace {
constexpr int kBoxCab = 1;
} // namespace

cKranSuperstructureCab::cKranSuperstructureCab(cPropertyList* properties)
    : SuperstructurePart(properties, QStringLiteral("Superstructure.Cab."))
{
    Reset();
}

void cKranSuperstructureCab::Reset()
{
    SetType(0);
    m_keys.SetDoubles({"PositionX", "PositionY", "Width", "Length1", "Length2", "Height1", "Height2"}, 0.0);
}

void cKranSuperstructureCab::getFromDBFields(const QStringList* items)
{
    int type = 0;
    // From item 3 on the record holds the seven values in the order of the key list below, so
    // Height2 is item 9.
    if (!ReadRecordType(items, QStringLiteral("OWCab"), type))
        return;
    // Item 2 stays empty in the written record.
    if (type == kBoxCab)
        velmarond::ReadRecordKeys(*items, 3, m_keys,
                                  {"PositionX", "PositionY", "Width", "Length1", "Length2", "Height1", "Height2"},
                                  velmarond::InvalidNumber::Zero);
}

void cKranSuperstructureCab::CalculatePoints(double scale, int cx, int cy, double angle)
{
    if (GetType() != kBoxCab)
        return;
    const TRect box = GetTopViewRect(scale, cx, cy);
    // The windscreen's top edge lies Length2 behind the front. With the centre at 100, PositionX
    // 20, Length1 40 and Length2 10 pixels, the box spans x 80 to 120 and this edge stands at 110.
    const int windscreen = cx + velmarond::ScaledPixels(GetPositionX(), scale)
        - velmarond::ScaledPixels(GetLength2(), scale);
    const std::array<QPoint, 6> unturned = {
        QPoint(box.Left, box.Top),     QPoint(box.Right, box.Top),      QPoint(box.Right, box.Bottom),
        QPoint(box.Left, box.Bottom),  QPoint(windscreen, box.Top),     QPoint(windscreen, box.Bottom),
    };
    const velmarond::TPlanTurn turn = velmarond::SlewingTurn(angle);
    for (std::size_t i = 0; i < unturned.size(); ++i)
        m_points[i] = velmarond::PlanRotate(unturned[i], QPoint(cx, cy), turn);
}

bool cKranSuperstructureCab::DrawTopView(TCanvas* canvas) const
{
    canvas->Brush().SetColor(GetFillColor());
    if (GetType() != kBoxCab)
        return true;
    const auto& p = m_points;
    canvas->Polygon({p[0], p[1], p[2], p[3]});
    canvas->MoveTo(p[4].x(), p[4].y());
    canvas->LineTo(p[5].x(), p[5].y());
    return true;
}

void cKranSuperstructureCab::DrawSideView(cPoly3DTree* set, double scale, double, double, int y0) const
{
    if (GetType() != kBoxCab)
        return;
    using velmarond::Over;
    const TColor fill = GetFillColor();
    const auto face = [&](std::initializer_list<velmarond::FaceCorner> corners) {
        velmarond::AddFace(set, cPolyNode::CabPart, fill, corners);
    };
    // Rows count downwards, so the height is subtracted and the windscreen's drop added back: y0
    // 200, Height1 60 and Height2 25 pixels give rows 140 and 165.
    const int roof = y0 - velmarond::ScaledPixels(GetHeight1(), scale);
    const int windscreenFoot = roof + velmarond::ScaledPixels(GetHeight2(), scale);
    const auto& p = m_points;
    // The long sides have five corners because the windscreen cuts off the upper front one. The
    // side through p3 is seen while the front points right, the one through p0 while it points
    // left.
    if (p[0].x() < p[1].x())
        face({Over(p[3], y0), Over(p[3], roof), Over(p[5], roof), Over(p[2], windscreenFoot), Over(p[2], y0)});
    if (p[3].x() > p[2].x())
        face({Over(p[0], y0), Over(p[0], roof), Over(p[4], roof), Over(p[1], windscreenFoot), Over(p[1], y0)});
    // The front needs two faces, the upright part up to the windscreen's foot and the slanted pane
    // above it. The pane's upper corners take their depth from p4 and p5, so it leans back to the
    // roof.
    if (p[1].y() > p[0].y() && p[2].y() > p[3].y()) {
        face({Over(p[2], y0), Over(p[2], windscreenFoot), Over(p[1], windscreenFoot), Over(p[1], y0)});
        face({Over(p[2], windscreenFoot), Over(p[5], roof), Over(p[4], roof), Over(p[1], windscreenFoot)});
    }
    if (p[0].y() > p[1].y() && p[3].y() > p[2].y())
        face({Over(p[0], y0), Over(p[0], roof), Over(p[3], roof), Over(p[3], y0)});
}

void cKranSuperstructureCab::Build3D(cGroup* group, cPart* part) const
{
    if (GetType() != kBoxCab || group == nullptr || part == nullptr || !(GetWidth() > 0.0) || !(GetLength1() > 0.0))
        return;
    const double base = GetBaseHeight();
    const double front = GetPositionX();
    const double rear = front - GetLength1();
    const double windscreenTop = front - GetLength2();
    const double roof = base + GetHeight1();
    // Heights grow upwards here, so Height2 is subtracted, the reverse of the pixel rows in
    // DrawSideView. The windscreen stays within the box as long as Length2 is at most Length1 and
    // Height2 at most Height1.
    const double windscreenFoot = roof - GetHeight2();
    const double lower = GetWidth() - GetPositionY();
    const double upper = -GetPositionY();
    enum { V1, V2, V3, V4, V5, V6, V7, V8, V9, V10 };
    const std::vector<int> v = velmarond::AddVertices(
        *group, {{rear, roof, lower}, {rear, base, lower}, {front, base, lower}, {front, windscreenFoot, lower},
                 {windscreenTop, roof, lower}, {rear, roof, upper}, {rear, base, upper}, {front, base, upper},
                 {front, windscreenFoot, upper}, {windscreenTop, roof, upper}});
    // Each five-cornered side is split into a quad and a triangle along the line from the rear
    // roof corner to the windscreen's foot. The upper side runs in reverse because it faces the
    // other way.
    velmarond::AddQuadFaces(*part, v, {{V1, V2, V3, V4}});
    velmarond::AddTriangleFaces(*part, v, {{V1, V4, V5}});
    velmarond::AddQuadFaces(*part, v, {{V9, V8, V7, V6}});
    velmarond::AddTriangleFaces(*part, v, {{V10, V9, V6}});
    // The floor is wound to face down, like every other face outwards.
    velmarond::AddQuadFaces(*part, v,
                            {{V8, V3, V2, V7}, {V6, V7, V2, V1}, {V10, V6, V1, V5}, {V9, V10, V5, V4}, {V8, V9, V4, V3}});
    // These five loops already contain every edge of the two sides, so the split line between quad
    // and triangle gets no line.
    velmarond::AddOutlineLoops(*part, v,
                               {{V8, V7, V2, V3}, {V6, V7, V2, V1}, {V10, V6, V1, V5}, {V9, V10, V5, V4}, {V8, V9, V4, V3}});
}

TRect cKranSuperstructureCab::GetTopViewRect(double scale, int cx, int cy) const
{
    if (GetType() != kBoxCab)
        return TRect(-1, -1, -1, -1);
    const auto pixels = [scale](double value) { return velmarond::ScaledPixels(value, scale); };
    const int front = cx + pixels(GetPositionX());
    const int side = cy - pixels(GetPositionY());
    // With centre (100, 100), PositionX 20, PositionY 40, Length1 40 and Width 20 pixels, the
    // result is left 80, top 60, right 120, bottom 80.
    return TRect(front - pixels(GetLength1()), side, front, side + pixels(GetWidth()));
}

double cKranSuperstructureCab::GetLength1() const { return m_keys.Double(QStringLiteral("Length1")); }
void cKranSuperstructureCab::SetLength1(double value) { m_keys.SetDouble(QStringLiteral("Length1"), value); }
double cKranSuperstructureCab::GetLength2() const { return m_keys.Double(QStringLiteral("Length2")); }
void cKranSuperstructureCab::SetLength2(double value) { m_keys.SetDouble(QStringLiteral("Length2"), value); }
double cKranSuperstructureCab::GetHeight1() const { return m_keys.Double(QStringLiteral("Height1")); }
void cKranSuperstructureCab::SetHeight1(double value) { m_keys.SetDouble(QStringLiteral("Height1"), value); }
double cKranSuperstructureCab::GetHeight2() const { return m_keys.Double(QStringLiteral("Height2")); }
void cKranSuperstructureCab::SetHeight2(double value) { m_keys.SetDouble(QStringLiteral("Height2"), value); }

void cKranSuperstructureCab::FillObjectEdit(velmarond::IEditableFormFields& form) const
{
    QStringList names = {QStringLiteral("PositionX"), QStringLiteral("PositionY"), QStringLiteral("Width")};
    QStringList edits = {QStringLiteral("edtCabPositionX"), QStringLiteral("edtCabPositionY"),
                         QStringLiteral("edtCabWidth")};
    if (GetType() == 1) {
        const QStringList values = {QStringLiteral("Length1"), QStringLiteral("Length2"), QStringLiteral("Height1"),
                                    QStringLiteral("Height2")};
        // These edits carry the type in their names, as in edtCab1Length1, while position and
        // width use the same edits for every type.
        for (const QString& value : values)
            edits << QStringLiteral("edtCab1") + value;
        names += values;
    }
    FillPartEdits(form, QStringLiteral("cboBuildingSetCabStyle"), names, edits);
}
