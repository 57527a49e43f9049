/*
 * Draws a wheel from nested cylinders and disks whose proportions all follow from one diameter and
 * one width, apart from the fixed lip and bolt sizes. The constructor builds the property keys
 * once and stores the default type, slices and colours; diameter and width have to be set before
 * the wheel has a size. Drawing reads the values back from the list each time, so a changed
 * property shows in the next draw. Colours pass through one method that adapts them to the view's
 * state.
 */
#include "crane/undercarriage/cWheel.h"

#include "scene/IQuadric.h"
#include "scene/cGLEmitter.h"
#include "scene/cGLParam.h"

namespace {

constexpr TColor kTyre = 0x000000;
constexpr TColor kRim = 0xFFFFFF;
constexpr TColor kBolts = 0x808080;
constexpr int kDefaultSlices = 24;
// Absolute sizes in the crane's length unit: the rim rings' lip and the
// bolts' radius.
constexpr double kLip = 0.02;
constexpr double kBoltRadius = 0.02;
// The bolt loop turns by 36 degrees a step, which closes the circle only for ten bolts; change
// both together.
constexpr int kBoltCount = 10;
constexpr int kBoltSlices = 6;

using Facing = IQuadric::Facing;

} // namespace

// The keys are built from m_base and m_name, so these two must stay declared before the keys in
// the class: members are initialised in declaration order. With a = "Axles" and an empty b, the
// type lies under Axles.wheel.type and the rim colour under Axles.color.wheel.rim.
cWheel::cWheel(cBase3DObject* parent, const QString& a, const QString& b, cPropertyList* properties)
    : cBase3DObject(parent),
      m_properties(properties),
      m_base(a.isEmpty() ? QString() : QString(a + QLatin1Char('.'))),
      m_name(b.isEmpty() ? QStringLiteral("wheel.") : QString(QStringLiteral("wheel.") + b + QLatin1Char('.'))),
      m_type(FieldKey("type")),
      m_slices(FieldKey("slices")),
      m_diameter(FieldKey("diameter")),
      m_width(FieldKey("width")),
      m_wheelColor(ColorKey("wheel")),
      m_rimColor(ColorKey("rim")),
      m_rimRingColor(ColorKey("rimring")),
      m_rimHubColor(ColorKey("rimhub")),
      m_boldsColor(ColorKey("bolds"))
{
    SetType(0);
    SetSlices(kDefaultSlices);
    SetWheelColor(kTyre);
    SetRimColor(kRim);
    SetRimRingColor(kRim);
    SetRimHubColor(kRim);
    SetBoldsColor(kBolts);
}

cPropertyList::Key cWheel::FieldKey(const char* field) const
{
    return cPropertyList::Key(m_base + m_name + QLatin1String(field));
}

cPropertyList::Key cWheel::ColorKey(const char* colour) const
{
    return cPropertyList::Key(m_base + QStringLiteral("color.") + m_name + QLatin1String(colour));
}

void cWheel::Draw()
{
    if (GetType() == 0)
        DrawBody();
}

QString cWheel::GetClassName() const
{
    return QStringLiteral("cWheel");
}

void cWheel::ApplyColor(const cColor& color) const
{
    // As the parts do: no colour while picking, lightened while highlighting.
    const cGLParam* view = GetGLParam();
    // Returning early leaves the colour that is already current in force for the whole wheel.
    if (view != nullptr && view->GetPicking())
        return;
    cGLEmitter::Current().Color(view != nullptr ? view->PartColor(color) : color);
}

void cWheel::DrawBody() const
{
    cGLEmitter& gl = cGLEmitter::Current();
    IQuadric& q = IQuadric::Current();
    const double W = GetWidth();
    const double R = GetDiameter() / 2;  // the tyre
    const double Rr = GetDiameter() / 4;  // the rim
    const double hubRadius = 0.4 * Rr;
    const double hubLength = 0.3 * W;
    const double boltCircle = 0.6 * Rr;
    const int S = GetSlices();
    // The outer side (z = 0 and the parts seen from there) faces -z, the
    // inner side +z.
    gl.PushMatrix();
    ApplyColor(GetWheelColor());
    q.Cylinder(R, R, W, S, 1, Facing::Outside);
    q.Disk(Rr, R, S, 1, Facing::Inside);
    gl.PushMatrix();
    gl.Translate(0.0, 0.0, W);
    q.Disk(Rr, R, S, 1, Facing::Outside);
    ApplyColor(GetRimRingColor());
    q.Disk(0.8 * Rr, 0.95 * Rr, S, 1, Facing::Outside);
    gl.PopMatrix();
    ApplyColor(GetRimRingColor());
    q.Disk(0.8 * Rr, 0.95 * Rr, S, 1, Facing::Inside);
    ApplyColor(GetRimColor());
    // Faces inwards because this tube is seen from within the rim opening.
    q.Cylinder(0.8 * Rr, 0.8 * Rr, W, S, 1, Facing::Inside);

    gl.PushMatrix();
    ApplyColor(GetRimRingColor());
    // The outer ring starts one lip before the tyre's face and is two lips longer than the width,
    // so it stands out 0.02 on both sides.
    gl.Translate(0.0, 0.0, -kLip);
    q.Cylinder(Rr, Rr, W + 2 * kLip, S, 1, Facing::Outside);
    q.Disk(0.95 * Rr, Rr, S, 1, Facing::Inside);
    q.Cylinder(0.95 * Rr, 0.95 * Rr, W + 2 * kLip, S, 1, Facing::Inside);
    gl.PopMatrix();
    gl.PushMatrix();
    gl.Translate(0.0, 0.0, W + kLip);
    q.Disk(0.95 * Rr, Rr, S, 1, Facing::Outside);
    gl.PopMatrix();

    gl.PushMatrix();
    ApplyColor(GetRimHubColor());
    q.Disk(0.0, hubRadius, S, 1, Facing::Inside);
    q.Cylinder(hubRadius, hubRadius, hubLength, S, 1, Facing::Outside);
    gl.PushMatrix();
    gl.Translate(0.0, 0.0, hubLength);
    q.Disk(0.0, hubRadius, S, 1, Facing::Outside);
    gl.PopMatrix();
    gl.PopMatrix();

    gl.PushMatrix();
    ApplyColor(GetRimColor());
    // The rim's plate closes the gap between hub and rim tube, one lip short of the hub's inner
    // end. With the sizes above it lies at z = 0.07 and spans radii 0.1 to 0.2.
    gl.Translate(0.0, 0.0, hubLength - kLip);
    q.Disk(hubRadius, 0.8 * Rr, S, 1, Facing::Inside);
    gl.PopMatrix();

    gl.PushMatrix();
    ApplyColor(GetBoldsColor());
    for (int i = 0; i < kBoltCount; ++i) {
        gl.PushMatrix();
        // Turning before moving puts each bolt on the circle at its own angle; the other order
        // would spin all of them in one place.
        gl.Rotate(i * 36.0, 0.0, 0.0, 1.0);
        // A bolt is as long as its radius, so starting that far before the plate makes it end on
        // the plate, here from z = 0.05 to 0.07, with its cap towards the outer face.
        gl.Translate(boltCircle, 0.0, hubLength - kLip - kBoltRadius);
        q.Disk(0.0, kBoltRadius, kBoltSlices, 1, Facing::Inside);
        q.Cylinder(kBoltRadius, kBoltRadius, kBoltRadius, kBoltSlices, 1, Facing::Outside);
        gl.PopMatrix();
    }
    gl.PopMatrix();
    gl.PopMatrix();
}

QString cWheel::GetBase() const { return m_base; }
cPropertyList* cWheel::GetProperties() const { return m_properties; }
int cWheel::GetType() const { return m_properties->GetInteger(m_type); }
void cWheel::SetType(int type) { m_properties->SetInteger(m_type, type); }
int cWheel::GetSlices() const { return m_properties->GetInteger(m_slices); }
void cWheel::SetSlices(int slices) { m_properties->SetInteger(m_slices, slices); }
double cWheel::GetDiameter() const { return m_properties->GetDouble(m_diameter); }
void cWheel::SetDiameter(double diameter) { m_properties->SetDouble(m_diameter, diameter); }
double cWheel::GetWidth() const { return m_properties->GetDouble(m_width); }
void cWheel::SetWidth(double width) { m_properties->SetDouble(m_width, width); }
cColor cWheel::GetWheelColor() const { return m_properties->GetColor(m_wheelColor); }
void cWheel::SetWheelColor(TColor color) { m_properties->SetColor(m_wheelColor, color); }
cColor cWheel::GetRimColor() const { return m_properties->GetColor(m_rimColor); }
void cWheel::SetRimColor(TColor color) { m_properties->SetColor(m_rimColor, color); }
cColor cWheel::GetRimRingColor() const { return m_properties->GetColor(m_rimRingColor); }
void cWheel::SetRimRingColor(TColor color) { m_properties->SetColor(m_rimRingColor, color); }
cColor cWheel::GetRimHubColor() const { return m_properties->GetColor(m_rimHubColor); }
void cWheel::SetRimHubColor(TColor color) { m_properties->SetColor(m_rimHubColor, color); }
cColor cWheel::GetBoldsColor() const { return m_properties->GetColor(m_boldsColor); }
void cWheel::SetBoldsColor(TColor color) { m_properties->SetColor(m_boldsColor, color); }
