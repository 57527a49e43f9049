/*
 * Keeps a crane's load in the shared property list under "Load." keys and turns it into plan
 * elements, 2D views and 3D parts. The hook and the rigging are separate objects on the same list;
 * their heights, with the shape's surface depth, give the rope length the load needs at least.
 * Drawing and building the rope lengthen a rope that is too short, and a put-off check is made up
 * when the length is next read, written or saved. One set of rigging lines, with the hook over the
 * origin and the load's top plane at height 0, serves the 2D views and the 3D build.
 */
#include "crane/load/cKranLoad.h"

#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "core/cMath2d.h"
#include "app/cOptions.h"
#include "core/cVector3D.h"
#include "crane/core/PlanRotation.h"
#include "crane/core/cKranLines.h"
#include "crane/load/ILoadObserver.h"
#include "crane/load/LoadOutline.h"
#include "crane/load/LoadViewStyle.h"
#include "crane/load/LoadWeights.h"
#include "crane/load/PlanAttributes.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoadRigging.h"
#include "crane/undercarriage/CarrierUnit.h"
#include "platform/TCanvas.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <array>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace {

// The numbers are stored in the plan's "Type" attribute, match the item index of the dialog's type
// list and index kDrawingObjectType, so renumbering would change the shape of saved loads. HasBody
// also relies on Box being the lowest and Cone the highest.
enum LoadType { Box = 0, Cylinder = 1, Tank = 2, Pyramid = 3, SaddleRoof = 4, Cone = 5 };

// Drawing-object type of each shape: cuboid, cylinder, tank, pyramid,
// saddle roof, cone.
constexpr std::array<int, 6> kDrawingObjectType = {10, 12, 18, 11, 17, 20};

// The dialog's and the inspector's forms of a weight and of a size.
const QString kWeightPattern = QStringLiteral("0.0##");
const QString kSizePattern = QStringLiteral("0.00#");

// Smaller shortfalls are not worth a change of the plan.
constexpr double kRopeTolerance = 0.01;
// The traverse is drawn as one thick line in place of its beam.
constexpr double kTraverseWidthFactor = 3.0;
// In 3D the traverse is a beam 2.5 tube radii thick either side of its
// line, and the hook block a tube six times as thick as the rope.
constexpr double kTraverseHalfThickness = 2.5;
constexpr double kHookBlockRadius = 6.0;
constexpr int kTubeSides = 8;

using velmarond::TruncToInt;

// False as soon as one value is a NaN or an infinity, so the drawing methods can stop before they
// work out pixel positions from it.
bool AllFinite(std::initializer_list<double> values)
{
    for (double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

void VerticalLine(TCanvas* canvas, int x, int y1, int y2)
{
    canvas->MoveTo(x, y1);
    canvas->LineTo(x, y2);
}

// The type comes unchecked from a plan or a dialog and may lie outside 0 to 5. Code that indexes
// kDrawingObjectType or picks a solid has to ask here first.
bool HasBody(int type)
{
    return type >= Box && type <= Cone;
}

// The value as the user sees it with three decimals, read back.
double ThreeDecimals(double value)
{
    return StrToFloatLocale(FormatFloat(QStringLiteral("0.00#"), value));
}

// The circle touches both axes, so its centre is at (radius, radius). A cylinder is flat up to and
// including the rim; a cone sinks evenly from its tip. With diameter 4 and depth 3, the point (1,
// 2) is 1 from the centre and gives 3 / 2 * 1 = 1.5 for a cone. A diameter of 0 fails the cone's
// test and so avoids the division.
double DepthInCircle(double u, double v, double diameter, double fullDepth, bool cone)
{
    const double radius = diameter / 2;
    const double d = std::hypot(u - radius, v - radius);
    if (cone)
        return d < radius ? fullDepth / radius * d : fullDepth;
    return d <= radius ? 0.0 : fullDepth;
}

// The tank lies along u with its width as diameter, so the depth depends on v alone once u is
// within the length. With width 2 and v 0.5 the radius is 1 and the depth 1 - sqrt(1 - 0.25),
// about 0.134. Beyond the far end or the far side the depth is the whole diameter.
double DepthOfTank(double u, double v, double length, double width)
{
    const double radius = width / 2;
    if (u > length)
        return width;
    if (v == width || v == 0.0)
        return radius;
    if (v == radius)
        return 0.0;
    if (v < width)
        return radius - SafeSqrt(radius * radius - (v - radius) * (v - radius));
    return width;
}

// Four faces meeting at the apex; a point on an edge lies on none of them.
double DepthOfPyramid(double u, double v, double l, double w, double h)
{
    // The apex is a corner of the four triangles below and has to be answered before them. On a
    // face the depth falls evenly from h at the base edge to 0 at the apex: with l and w 4 and h
    // 3, the point (1, 2) lies on the face at u = 0 and gives 3 - 3 / 2 * 1 = 1.5.
    const double cu = l / 2;
    const double cv = w / 2;
    if (u == cu && v == cv)
        return 0.0;
    if (cMath2d::PointInTriangle(u, v, 0, 0, 0, w, cu, cv))
        return h - h / cu * u;
    if (cMath2d::PointInTriangle(u, v, 0, w, l, w, cu, cv))
        return (v - cv) * h / cv;
    if (cMath2d::PointInTriangle(u, v, l, w, l, 0, cu, cv))
        return (u - cu) * h / cu;
    if (cMath2d::PointInTriangle(u, v, l, 0, 0, 0, cu, cv))
        return h - h / cv * v;
    return h;
}

// The ridge runs across the width at half the length, and both slopes reach h at the ends. With l
// 6 and h 3, u 4 gives (4 - 3) * 3 / 3 = 1. A point exactly on the ridge passes the three tests on
// u and gets 0; this also covers l 0 with u 0, where no slope could be divided by the ridge.
double DepthOfSaddleRoof(double u, double v, double l, double w, double h)
{
    const double ridge = l / 2;
    if (v > w)
        return h;
    if (u < ridge)
        return h - h / ridge * u;
    if (u > ridge && u <= l)
        return (u - ridge) * h / ridge;
    if (u > l)
        return h;
    return 0.0;
}

// An attribute of a number of the load: its name in the file, the load's
// value name ("Load." + value) and how it is read back; a weight is read by
// the weight rule and may be left unknown.
struct NumberAttribute
{
    const char* name;
    const char* value;
    void (cKranLoad::*set)(double);
    // Set for weights alone. It selects the weight rule when reading and allows an empty attribute
    // when writing; an entry without it is read and written as a plain number.
    std::optional<cKranLoad::Weight> weight = std::nullopt;
};

// The order of this table and of kGearWeights fixes the slots: WrittenKeys lists the names in the
// same order and WriteNumbers fetches the values by index. A new row needs no other change for
// saving, as kRopeSlot follows from the table sizes.
const std::array<NumberAttribute, 7> kLoadNumbers = {{
    {"Weight", "Weight", &cKranLoad::SetWeight, cKranLoad::Weight::Load},
    {"Length", "Length", &cKranLoad::SetLength},
    {"Width", "Width", &cKranLoad::SetWidth},
    {"Height", "Height", &cKranLoad::SetHeight},
    {"Angle", "Angle", &cKranLoad::SetAngle},
    {"CenterX", "CenterX", &cKranLoad::SetCenterX},
    {"CenterZ", "CenterZ", &cKranLoad::SetCenterZ},
}};

// Written to the "Weight" element, where the attribute names are shorter than the value names:
// "Traverse" there is "Load.WeightTraverse" in the list.
const std::array<NumberAttribute, 3> kGearWeights = {{
    {"Traverse", "WeightTraverse", &cKranLoad::SetWeightTraverse, cKranLoad::Weight::Traverse},
    {"Shackle", "WeightShackle", &cKranLoad::SetWeightShackle, cKranLoad::Weight::Shackle},
    {"Other", "WeightOther", &cKranLoad::SetWeightOther, cKranLoad::Weight::Other},
}};

// The load's values that its plan elements write, found together: "Type",
// "Visible", the numbers of both tables in their order, the rope length.
enum WrittenSlot { kTypeSlot, kVisibleSlot, kFirstNumberSlot };
// With 2 leading slots, 7 load numbers and 3 gear weights this is 2 + 7 + 3 = 12, the last of 13
// slots.
constexpr size_t kRopeSlot = kFirstNumberSlot + kLoadNumbers.size() + kGearWeights.size();

// Built once, on the first call, and shared by all loads. The names must be pushed in slot order:
// type, visible, both tables, then the rope length. Otherwise a value would be saved under
// another's name.
const cPropertyList::KeyGroup& WrittenKeys()
{
    static const cPropertyList::KeyGroup keys([] {
        std::vector<QString> names{QStringLiteral("Type"), QStringLiteral("Visible")};
        for (const NumberAttribute& n : kLoadNumbers)
            names.push_back(QString::fromLatin1(n.value));
        for (const NumberAttribute& n : kGearWeights)
            names.push_back(QString::fromLatin1(n.value));
        names.push_back(QStringLiteral("RopeToLoad"));
        return velmarond::PartKeys::Joined(QStringLiteral("Load."), names);
    }());
    return keys;
}

// An unknown weight is written as no number, so that it stays unknown when
// the plan is read again.
template <size_t N>
void WriteNumbers(const cPropertyList::Found* values, pugi::xml_node element,
                  const std::array<NumberAttribute, N>& numbers)
{
    for (size_t i = 0; i < N; ++i) {
        // An empty text counts as unknown for weights alone; a size goes out as a number whatever
        // its text is.
        const bool unknown = numbers[i].weight && values[i].TextIsEmpty();
        element.append_attribute(numbers[i].name).set_value(unknown ? "" : FloatToUtf8Dot(values[i].Double()));
    }
}

// Names the place of a refused weight for the message, for example: attribute "Weight" of "Load".
QString AttributeOf(const char* attribute, pugi::xml_node element)
{
    return QStringLiteral("attribute \"%1\" of \"%2\"").arg(QLatin1String(attribute), QLatin1String(element.name()));
}

// Reads the table's attributes into the load through the setters and returns one line for each
// refused weight. A refusal doesn't stop the reading; the weight becomes unknown instead of
// keeping the value it had before.
template <size_t N>
QStringList ReadNumbers(cKranLoad& load, pugi::xml_node element, const std::array<NumberAttribute, N>& numbers)
{
    QStringList refused;
    for (const NumberAttribute& n : numbers) {
        // A missing attribute leaves the current value alone. It has to be sorted out here,
        // because further down any result other than a usable weight is treated as a refusal.
        const pugi::xml_attribute attribute = element.attribute(n.name);
        if (!attribute)
            continue;
        if (!n.weight) {
            (load.*n.set)(Utf8ToFloatLocale(attribute.value()));
            continue;
        }
        double weight = 0.0;
        QString text;
        if (velmarond::ReadWeightAttribute(element, n.name, weight, text) == velmarond::WeightRead::Usable) {
            (load.*n.set)(weight);
        } else {
            load.SetKnownWeight(*n.weight, std::nullopt);
            refused << velmarond::RefusedWeightLine(AttributeOf(n.name, element), text);
        }
    }
    return refused;
}

// These are the names LoadFromPlan has a branch for. A new child element has to be added in both
// places, or LoadFromCraneElement will pass over it.
bool IsLoadChild(const char* name)
{
    for (const char* loadChild : {"Load", "Rigging", "Weight", "Hook", "RopeLength"}) {
        if (std::strcmp(name, loadChild) == 0)
            return true;
    }
    return false;
}

} // namespace

// The load, the hook and the rigging work on one property list, so the list has to outlive them.
// The options are kept by address and read again by KeepRopeMinimum, so they must outlive the load
// too. Colours and rope width are copied into the list here, and a later change of the options
// doesn't reach those keys through this class.
cKranLoad::cKranLoad(cBase3DObject* parent, cPropertyList* properties, const cOptions& options)
    : cGroup(parent, properties),
      m_keys(properties, QStringLiteral("Load.")),
      m_options(&options),
      m_hook(std::make_unique<cKranHook>(properties)),
      m_rigging(std::make_unique<cKranLoadRigging>(properties))
{
    m_keys.SetBool(QStringLiteral("Visible"), true);
    m_keys.SetDouble(QStringLiteral("RopeToLoad"), 0.0);
    m_keys.SetInteger(QStringLiteral("Type"), 0);
    // Zero weights count as known, unlike an empty text. Zero sizes make HasShapeSizes false for
    // the default box, so no body is drawn or built until sizes are set.
    m_keys.SetDoubles({"Weight", "Length", "Width", "Height", "WeightTraverse", "WeightShackle",
                       "WeightOther", "Angle", "CenterX", "CenterZ"},
                      0.0);
    m_keys.SetColor(QStringLiteral("Color"), options.GetLoadLineColor());
    m_keys.SetColor(QStringLiteral("Rope.Color"), options.GetRopeColor());
    m_keys.SetColor(QStringLiteral("Rigging.Color"), options.GetRiggingColor());
    m_keys.SetDouble(QStringLiteral("Rope.Width"), options.GetRopeWidth());
}

cKranLoad::~cKranLoad()
{
    m_hook.reset();
    m_rigging.reset();
}

cKranHook* cKranLoad::GetHook() const { return m_hook.get(); }
cKranLoadRigging* cKranLoad::GetRigging() const { return m_rigging.get(); }
// Null is allowed: KeepMinimumRopeToLoad then lengthens the rope without telling anyone.
void cKranLoad::SetObserver(velmarond::ILoadObserver* observer) { m_observer = observer; }

int cKranLoad::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cKranLoad::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }
// Gives a number even where the weight is unknown, which is kept as an empty text. GetWeightText
// or GetLiftedWeight tells the two cases apart.
double cKranLoad::GetWeight() const { return m_keys.Double(QStringLiteral("Weight")); }
void cKranLoad::SetWeight(double weight) { m_keys.SetDouble(QStringLiteral("Weight"), weight); }

double cKranLoad::GetWeightTraverse() const
{
    return m_keys.Double(QStringLiteral("WeightTraverse"));
}

void cKranLoad::SetWeightTraverse(double weight)
{
    m_keys.SetDouble(QStringLiteral("WeightTraverse"), weight);
}

double cKranLoad::GetWeightShackle() const
{
    return m_keys.Double(QStringLiteral("WeightShackle"));
}

void cKranLoad::SetWeightShackle(double weight)
{
    m_keys.SetDouble(QStringLiteral("WeightShackle"), weight);
}

double cKranLoad::GetWeightOther() const { return m_keys.Double(QStringLiteral("WeightOther")); }

void cKranLoad::SetWeightOther(double weight)
{
    m_keys.SetDouble(QStringLiteral("WeightOther"), weight);
}

double cKranLoad::GetLength() const { return m_keys.Double(QStringLiteral("Length")); }
void cKranLoad::SetLength(double length) { m_keys.SetDouble(QStringLiteral("Length"), length); }
double cKranLoad::GetWidth() const { return m_keys.Double(QStringLiteral("Width")); }
void cKranLoad::SetWidth(double width) { m_keys.SetDouble(QStringLiteral("Width"), width); }
double cKranLoad::GetHeight() const { return m_keys.Double(QStringLiteral("Height")); }
void cKranLoad::SetHeight(double height) { m_keys.SetDouble(QStringLiteral("Height"), height); }
double cKranLoad::GetAngle() const { return m_keys.Double(QStringLiteral("Angle")); }
void cKranLoad::SetAngle(double degrees) { m_keys.SetDouble(QStringLiteral("Angle"), degrees); }
double cKranLoad::GetCenterX() const { return m_keys.Double(QStringLiteral("CenterX")); }
void cKranLoad::SetCenterX(double x) { m_keys.SetDouble(QStringLiteral("CenterX"), x); }
double cKranLoad::GetCenterZ() const { return m_keys.Double(QStringLiteral("CenterZ")); }
void cKranLoad::SetCenterZ(double z) { m_keys.SetDouble(QStringLiteral("CenterZ"), z); }
// Although const, this may write: the first read after DeferRopeMinimum can lengthen the rope in
// the list and call the observer before it returns.
double cKranLoad::GetRopeToLoad() const
{
    KeepDeferredRopeMinimum();
    return m_keys.Double(QStringLiteral("RopeToLoad"));
}

// A length written goes over the minimum a put-off build keeps: that is kept
// first, as the build came first.
void cKranLoad::SetRopeToLoad(double length)
{
    KeepDeferredRopeMinimum();
    m_keys.SetDouble(QStringLiteral("RopeToLoad"), length);
}

bool cKranLoad::GetVisible() const { return m_keys.Bool(QStringLiteral("Visible")); }
void cKranLoad::SetVisible(bool visible) { m_keys.SetBool(QStringLiteral("Visible"), visible); }

QString cKranLoad::WeightName(Weight which)
{
    // Indexed by the enumerator's value, so the names have to stay in the order of Weight.
    static const char* const names[] = {"Weight", "WeightTraverse", "WeightShackle", "WeightOther"};
    return QLatin1String(names[static_cast<int>(which)]);
}

// No value is stored as an empty text, the mark for an unknown weight that GetWeightText and
// WriteNumbers look for. Storing a number later ends that state.
void cKranLoad::SetKnownWeight(Weight which, std::optional<double> weight)
{
    if (weight)
        m_keys.SetDouble(WeightName(which), *weight);
    else
        m_keys.SetText(WeightName(which), QString());
}

QString cKranLoad::GetWeightText(Weight which) const
{
    const QString name = WeightName(which);
    return m_keys.Text(name).isEmpty() ? QString() : FormatFloat(kWeightPattern, m_keys.Double(name));
}

// Adds load, traverse, shackle, other gear and hook, for example 10 + 0.5 + 0.2 + 0 + 0.3 = 11.
// One weight that isn't usable makes the whole result empty, so that a caller doesn't take a sum
// that is too small for the lifted weight. The texts are checked rather than the numbers, since a
// number can't show that a weight is unknown.
std::optional<double> cKranLoad::GetLiftedWeight() const
{
    double sum = 0.0;
    for (Weight which : {Weight::Load, Weight::Traverse, Weight::Shackle, Weight::Other}) {
        const std::optional<double> weight = velmarond::UsableWeight(m_keys.Text(WeightName(which)));
        if (!weight)
            return std::nullopt;
        sum += *weight;
    }
    const std::optional<double> hook = m_hook->GetKnownWeight();
    if (!hook)
        return std::nullopt;
    return sum + *hook;
}

// Cylinder and cone stand on a circle whose diameter is the width, so their box is square and the
// stored length is ignored. A cylinder of length 5 and width 2 takes up 2 along the length.
double cKranLoad::EffectiveLength() const
{
    const int type = GetType();
    return type == Cylinder || type == Cone ? GetWidth() : GetLength();
}

// A lying tank is as high as its diameter, which is the width; its stored height plays no part.
double cKranLoad::EffectiveHeight() const
{
    return GetType() == Tank ? GetWidth() : GetHeight();
}

// How far the body's surface lies below its top plane at (u, v), counted from one corner of its
// box along length and width. The rigging lines use it to find where a sling or drop meets the
// load. A type without a body counts as a flat plane at depth 0 for coordinates from 0 up.
double cKranLoad::GetSurfaceDepth(double u, double v) const
{
    const double l = GetLength();
    const double w = GetWidth();
    const double h = GetHeight();
    // Handled before the shapes, so the helpers get no negative coordinates; most of them test
    // just the far ends.
    if (u < 0 || v < 0)
        return h;
    switch (GetType()) {
    case Box:
        return u > l || v > w ? h : 0.0;
    case Cylinder:
        return DepthInCircle(u, v, w, h, false);
    case Tank:
        return DepthOfTank(u, v, l, w);
    case Pyramid:
        return DepthOfPyramid(u, v, l, w, h);
    case SaddleRoof:
        return DepthOfSaddleRoof(u, v, l, w, h);
    case Cone:
        return DepthInCircle(u, v, w, h, true);
    default:
        return 0.0;
    }
}

double cKranLoad::GetRiggingHeight() const
{
    switch (m_rigging->GetType()) {
    case 0:
        return Negate(GetSurfaceDepth(GetCenterX(), GetCenterZ()));
    case 1:
    case 2:
    case 3:
    case 4:
        return m_rigging->GetY1();
    case 5:
    case 6:
        return m_rigging->GetY1() + m_rigging->GetY2();
    default:
        return 0.0;
    }
}

namespace {

// A field's value as the dialog shows it: read, formatted with the
// pattern, read again.
double ShownValue(const velmarond::IRiggingFields& fields, const QString& name, const QString& pattern)
{
    // Text that is no number counts as 0. For a size, this leaves a load that has a body without a
    // drawable shape.
    return StrToFloatLocale(FormatFloat(pattern, velmarond::StrToFloatDef(fields.FieldText(name), 0.0)));
}

// The weight field as the dialog shows it; nothing for a field that holds
// no usable weight, which leaves the weight unknown.
std::optional<double> ShownWeight(const velmarond::IRiggingFields& fields)
{
    const std::optional<double> weight = velmarond::UsableWeight(fields.FieldText(QStringLiteral("edtLoadWeight")));
    if (!weight)
        return std::nullopt;
    return StrToFloatLocale(FormatFloat(kWeightPattern, *weight));
}

} // namespace

// Returns true once the dialog's values have been taken over. Without a factory or a dialog, or
// when the user cancels, it returns false and none of the load's own values has been written.
bool cKranLoad::EditRigging(const velmarond::RiggingDialogFactory& makeDialog)
{
    const std::unique_ptr<velmarond::IRiggingDialog> dialog = makeDialog ? makeDialog() : nullptr;
    if (!dialog)
        return false;
    dialog->SetFieldItemIndex(QStringLiteral("cboLoadType"), GetType());
    dialog->SetFieldText(QStringLiteral("edtLoadWeight"), GetWeightText(Weight::Load));
    dialog->SetFieldText(QStringLiteral("edtLoadLength"), FormatFloat(kSizePattern, GetLength()));
    dialog->SetFieldText(QStringLiteral("edtLoadWidth"), FormatFloat(kSizePattern, GetWidth()));
    dialog->SetFieldText(QStringLiteral("edtLoadHeight"), FormatFloat(kSizePattern, GetHeight()));
    // Runs once type and sizes are in the fields but before the hook position is filled in, so
    // whatever the dialog does to the position fields here is replaced by the stored position.
    dialog->LoadTypeChanged();
    dialog->SetFieldText(QStringLiteral("edtPosX"), FormatFloat(kSizePattern, GetCenterX()));
    dialog->SetFieldText(QStringLiteral("edtPosZ"), FormatFloat(kSizePattern, GetCenterZ()));
    m_rigging->ToForm(*dialog);
    if (!dialog->ShowModal())
        return false;
    SetType(dialog->FieldItemIndex(QStringLiteral("cboLoadType")));
    SetKnownWeight(Weight::Load, ShownWeight(*dialog));
    SetWidth(ShownValue(*dialog, QStringLiteral("edtLoadWidth"), kSizePattern));
    SetHeight(ShownValue(*dialog, QStringLiteral("edtLoadHeight"), kSizePattern));
    SetLength(ShownValue(*dialog, QStringLiteral("edtLoadLength"), kSizePattern));
    SetCenterX(ShownValue(*dialog, QStringLiteral("edtPosX"), kSizePattern));
    SetCenterZ(ShownValue(*dialog, QStringLiteral("edtPosZ"), kSizePattern));
    // The rigging height may be different from here on, yet the rope length isn't checked in this
    // method. The next side or plan drawing or rope build does that.
    m_rigging->FromForm(*dialog);
    return true;
}

// Puts the hook over the middle of the body's box. The effective length matters for round shapes:
// a cone of width 3 gets 1.5 both ways, whatever its stored length. A type without a body keeps
// its position and its rigging.
void cKranLoad::CenterHook()
{
    if (!HasBody(GetType()))
        return;
    const double width = GetWidth();
    SetCenterX(ThreeDecimals(EffectiveLength() * 0.5));
    SetCenterZ(ThreeDecimals(width * 0.5));
    m_rigging->FitToLoadWidth(width);
}

// True for a type without a body, so Draw2D goes on to its rigging there. Callers that need a
// solid have to test HasBody as well. The effective sizes count: a tank with a stored height of 0
// still has a shape.
bool cKranLoad::HasShapeSizes() const
{
    if (!HasBody(GetType()))
        return true;
    return EffectiveLength() != 0.0 && EffectiveHeight() != 0.0 && GetWidth() != 0.0;
}

// The box below a rope that starts at top; the outputs stay untouched when it returns false. With
// top (10, 20, 0), centre (2, 1), rope 8, length 4, height 3 and width 2, the corners are (8, 9,
// 1) and (12, 12, -1).
bool cKranLoad::GetExtents(const cVector3D& top, int& objectType, cVector3D& corner1, cVector3D& corner2) const
{
    // An unplaced rope has no box below it; callers must not use the outputs.
    if (top.x == -1.0 || top.y == -1.0)
        return false;
    const int type = GetType();
    if (!HasBody(type) || !HasShapeSizes())
        return false;
    const double length = EffectiveLength();
    const double height = EffectiveHeight();
    const double width = GetWidth();
    objectType = kDrawingObjectType[size_t(type)];
    const double left = top.x - GetCenterX();
    // The lower end of the rope length, which is the top plane of the load; the body hangs below
    // it.
    const double bottom = top.y - GetRopeToLoad();
    const double side = top.z + GetCenterZ();
    corner1 = cVector3D(left, bottom - height, side);
    corner2 = cVector3D(left + length, bottom, side - width);
    return true;
}

// The rope length runs from the rope top to the load's top plane, so rigging and hook block have
// to fit into it besides the free distance. The larger of switch distance and height D decides:
// with 2 and 3, rigging 4 and block 1, the sums are 7 and 8, and 8 is returned.
double cKranLoad::GetMinimumRopeToLoad(double antiTwoBlockDistance, double hookBlockHeight) const
{
    const double riggingHeight = GetRiggingHeight();
    const double bySwitch = antiTwoBlockDistance + riggingHeight + hookBlockHeight;
    const double byHeightD = m_hook->GetHeightDValue() + riggingHeight + hookBlockHeight;
    return byHeightD > bySwitch ? byHeightD : bySwitch;
}

// Lengthens a rope that is too short and doesn't shorten one. It returns true when the length
// changed; the observer is called after the new length is stored, so it can read it.
bool cKranLoad::KeepMinimumRopeToLoad(double antiTwoBlockDistance, double hookBlockHeight)
{
    // Has to be cleared first: GetRopeToLoad and SetRopeToLoad below make up a put-off check
    // through this very method and would otherwise call it without end.
    m_ropeMinimumDeferred = false;
    const double minimum = GetMinimumRopeToLoad(antiTwoBlockDistance, hookBlockHeight);
    // With a minimum of 5.02 a rope of 5 is raised to 5.02, while a minimum of 5.005 leaves it as
    // it is. Written as a negation so that a NaN on either side changes nothing.
    if (!(GetRopeToLoad() + kRopeTolerance < minimum))
        return false;
    SetRopeToLoad(minimum);
    if (m_observer)
        m_observer->LoadModified();
    return true;
}

// A snapshot of the values the line geometry needs. The effective length goes in, so that slings
// on a cylinder or cone end within its real outline.
velmarond::RiggingLayout cKranLoad::GetRiggingLayout() const
{
    const cKranLoadRigging& r = *m_rigging;
    velmarond::RiggingLayout layout;
    layout.Type = r.GetType();
    layout.X = {r.GetX1(), r.GetX2(), r.GetX3(), r.GetX4()};
    layout.Z = {r.GetZ1(), r.GetZ2(), r.GetZ3(), r.GetZ4()};
    layout.Y1 = r.GetY1();
    layout.Y2 = r.GetY2();
    layout.L1 = r.GetL1();
    layout.L2 = r.GetL2();
    layout.LoadLength = EffectiveLength();
    layout.LoadWidth = GetWidth();
    layout.HookU = GetCenterX();
    layout.HookV = GetCenterZ();
    layout.HookHeight = GetRiggingHeight();
    return layout;
}

std::vector<velmarond::RiggingLine> cKranLoad::GetRiggingLines() const
{
    return velmarond::RiggingLines(GetRiggingLayout(),
                                   [this](double u, double v) { return GetSurfaceDepth(u, v); });
}

// Adds the lines in the rope's width, or three times that for a traverse. Draw2D uses the same
// collection for both views.
void cKranLoad::AddRiggingLines(cKranLines& lines, double ropeWidth, TColor color) const
{
    for (const velmarond::RiggingLine& line : GetRiggingLines()) {
        const double width = line.Kind == velmarond::RiggingLine::Traverse ? kTraverseWidthFactor * ropeWidth
                                                                           : ropeWidth;
        lines.AddLine(line.From, line.To, color, width, TLines::KindAuxiliary);
    }
}

// Draws the load in side or plan view. The rope minimum is kept first, even if the coordinates
// then turn out not to be finite, so drawing can change the stored length. The side view shows
// rope, rigging, hook and outline; the plan view shows the outline and the rigging over it,
// without rope or hook.
void cKranLoad::Draw2D(TCanvas* canvas, double scale, double originX, double originY, const cVector3D& top,
                       double slewAngle, double viewAngle, bool topView, int craneType,
                       const velmarond::LoadViewStyle& style)
{
    // The same minimum as the 3D rope: the anti-two-block distance is kept
    // above the hook block, so its height counts here too.
    KeepMinimumRopeToLoad(style.AntiTwoBlockDistance, m_hook->GetHeight(style.Unit));
    if (!AllFinite({scale, originX, originY, top.x, top.y, slewAngle, viewAngle}))
        return;
    const double ropeWidth = style.RopeWidthFor(craneType);
    cKranLines rigging;
    AddRiggingLines(rigging, ropeWidth, style.RiggingColor);

    const double ropeToLoad = GetRopeToLoad();
    const double riggingHeight = GetRiggingHeight();
    const velmarond::TPlanTurn slew = velmarond::TPlanTurn::ByAngle(slewAngle);
    const double planX = top.x * slew.Cosine;
    const double planY = -top.x * slew.Sine;
    const double hookX = originX + planX * scale;
    const double loadAngle = GetAngle() + viewAngle;
    // Pixel rows grow downwards. With origin 500, scale 10, rope top 20 and rope 8, the load's top
    // plane is 12 up and lands on row 380.
    const double loadTopY = originY - (top.y - ropeToLoad) * scale;

    if (!topView) {
        canvas->Pen().SetWidth(TruncToInt(ropeWidth * scale));
        canvas->Pen().SetColor(style.RopeColor);
        const int ropeTop = TruncToInt(originY - top.y * scale);
        // The visible rope ends on top of the hook block: 20 - 8 + 1 + 2 = 15 for rope top 20,
        // rope 8, block height 1 and rigging height 2. BuildRope uses the same sum, which keeps
        // both views alike.
        const double blockTop = top.y - ropeToLoad + m_hook->GetHeight(style.Unit) + riggingHeight;
        const int ropeBottom = TruncToInt(originY - blockTop * scale);
        // A rectangular block hangs on one fall at the hook's centre; other styles have two falls,
        // the symbol radius to either side.
        if (m_hook->GetStyle() == 0) {
            VerticalLine(canvas, TruncToInt(hookX), ropeTop, ropeBottom);
        } else {
            const double d = m_hook->GetSymbolScale(style.Unit);
            VerticalLine(canvas, TruncToInt(originX + (planX - d) * scale), ropeTop, ropeBottom);
            VerticalLine(canvas, TruncToInt(originX + (planX + d) * scale), ropeTop, ropeBottom);
        }
        rigging.Draw(canvas, scale, hookX, loadTopY, loadAngle, false);
        m_hook->Draw(canvas, scale, hookX, originY - (top.y - ropeToLoad + riggingHeight) * scale, craneType,
                     style.Unit);
    }
    // Slings that end on a body too flat to draw would hang in the air.
    if (!HasShapeSizes())
        return;
    if (!topView) {
        DrawOutline(canvas, scale, hookX, loadTopY, viewAngle, false, style);
        return;
    }
    const double hookY = originY + planY * scale;
    DrawOutline(canvas, scale, hookX, hookY, viewAngle, true, style);
    rigging.Draw(canvas, scale, hookX, hookY, loadAngle, true);
}

// Hiding the load stops just this outline; Draw2D still draws rope, hook and rigging.
void cKranLoad::DrawOutline(TCanvas* canvas, double scale, double x0, double y0, double angle, bool topView,
                            const velmarond::LoadViewStyle& style) const
{
    if (!GetVisible() || !AllFinite({scale, x0, y0, angle}))
        return;
    canvas->Pen().SetColor(style.OutlineColor);
    canvas->Pen().SetWidth(TruncToInt(style.OutlineWidth * scale));
    // Without a filled brush the body stays see-through and doesn't cover what was drawn before
    // it.
    canvas->Brush().SetStyle(TBrushStyle::Clear);
    // The stored sizes go in along with the type. The effective sizes for round shapes and tanks
    // aren't applied here.
    velmarond::LoadOutlinePixels body;
    body.Type = GetType();
    body.Length = TruncToInt(GetLength() * scale);
    body.Height = TruncToInt(GetHeight() * scale);
    body.Width = TruncToInt(GetWidth() * scale);
    body.CenterX = TruncToInt(GetCenterX() * scale);
    body.CenterZ = TruncToInt(GetCenterZ() * scale);
    // The load's own angle is added at this point, which is why Draw2D passes the bare view angle
    // and not its loadAngle; otherwise the body would turn twice as far as its rigging.
    velmarond::DrawLoadOutline(*canvas, body, x0, y0, GetAngle() + angle, topView);
}

void cKranLoad::SaveToPlan(pugi::xml_node craneElement) const
{
    // The rope length's minimum first: it may be kept in the list.
    KeepDeferredRopeMinimum();
    // One lookup finds the 13 values written here, in slot order. The hook and the rigging write
    // their own elements further down.
    const cPropertyList::Found* values = m_keys.List()->Locate(WrittenKeys());
    SaveLoadElement(craneElement, values);
    craneElement.append_child("RopeLength").text().set(FloatToUtf8Dot(values[kRopeSlot].Double()));
    // The gear weights start at slot 2 + 7 = 9. This "Weight" element holds traverse, shackle and
    // other gear; the load's own weight is an attribute of "Load".
    WriteNumbers(values + kFirstNumberSlot + kLoadNumbers.size(), craneElement.append_child("Weight"),
                 kGearWeights);
    m_hook->SaveToPlan(craneElement);
    m_rigging->SaveToPlan(craneElement);
}

void cKranLoad::SaveLoadElement(pugi::xml_node craneElement, const cPropertyList::Found* values) const
{
    pugi::xml_node element = craneElement.append_child("Load");
    velmarond::WriteAttribute(element, "Type", values[kTypeSlot].Integer());
    velmarond::WriteAttribute(element, "Visible", values[kVisibleSlot].Bool() ? 1 : 0);
    WriteNumbers(values + kFirstNumberSlot, element, kLoadNumbers);
}

// Takes one child element and returns a line for each weight it refused. Attributes that aren't
// there keep their values, and an element with an unknown name changes nothing and returns an
// empty list.
QStringList cKranLoad::LoadFromPlan(pugi::xml_node child)
{
    const char* name = child.name();
    if (std::strcmp(name, "Load") == 0) {
        int type = GetType();
        if (velmarond::ReadIntAttribute(child, "Type", type, -1))
            SetType(type);
        bool visible = GetVisible();
        if (velmarond::ReadBoolAttribute(child, "Visible", visible))
            SetVisible(visible);
        return ReadNumbers(*this, child, kLoadNumbers);
    }
    if (std::strcmp(name, "Weight") == 0)
        return ReadNumbers(*this, child, kGearWeights);
    if (std::strcmp(name, "Hook") == 0)
        return LoadHookElement(child);
    if (std::strcmp(name, "RopeLength") == 0) {
        if (velmarond::IsTextElement(child))
            SetRopeToLoad(Utf8ToFloatLocale(child.child_value()));
    } else if (std::strcmp(name, "Rigging") == 0) {
        m_rigging->LoadFromPlan(child);
    }
    return {};
}

// A refused weight the hook goes by leaves it without a weight: the own
// hook, for the user to give one or to choose a hook block.
QStringList cKranLoad::LoadHookElement(pugi::xml_node element)
{
    // The id is read before the rest because the last step asks which hook is in use, and an
    // element without an id leaves the former one standing.
    int number = 0;
    if (velmarond::ReadIntAttribute(element, "id", number, 0))
        m_hook->SetID(number);
    if (velmarond::ReadIntAttribute(element, "Style", number, 0))
        m_hook->SetStyle(number);
    QStringList refused;
    double weight = 0.0;
    QString text;
    // Any result other than usable or refused neither changes the weight nor adds a line.
    const velmarond::WeightRead read = velmarond::ReadWeightAttribute(element, "Weight", weight, text);
    if (read == velmarond::WeightRead::Usable)
        m_hook->SetWeight(weight);
    else if (read == velmarond::WeightRead::Refused)
        refused << velmarond::RefusedWeightLine(AttributeOf("Weight", element), text);
    if (velmarond::ReadAttribute(element, "HeightD", text))
        m_hook->SetHeightD(StrToFloatLocale(text));
    bool rowRefused = false;
    if (velmarond::ReadAttribute(element, "Text", text)) {
        // A row with a refused weight isn't stored, so the hook can't go on to use that weight;
        // the text appears in the returned line instead.
        rowRefused = cKranHook::RowWeightRefused(text);
        if (rowRefused)
            refused << velmarond::RefusedWeightLine(AttributeOf("Text", element), text);
        else
            m_hook->SetCBOText(text);
    }
    // The own hook's weight is its own, a database hook's its row's.
    const bool database = m_hook->GetID() != 0;
    // Just the weight the hook goes by matters. With id 7 and a good row, a refused "Weight"
    // attribute is reported but the hook keeps its row's weight; with id 0 the same attribute
    // leaves the weight unknown.
    if (database ? rowRefused : read == velmarond::WeightRead::Refused)
        m_hook->SetWeightUnknown();
    return refused;
}

// Reads the load's children from the crane element in file order, passes over other nodes and
// gathers the refusals.
QStringList cKranLoad::LoadFromCraneElement(pugi::xml_node craneElement)
{
    QStringList refused;
    for (pugi::xml_node child = craneElement.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && IsLoadChild(child.name()))
            refused << LoadFromPlan(child);
    }
    // Both centres at 0 are taken as no position given. The test has to wait until after the loop,
    // since the sizes and the rigging that CenterHook adjusts come from different elements. A load
    // with one centre other than 0 keeps its position.
    if (GetCenterX() == 0.0 && GetCenterZ() == 0.0)
        CenterHook();
    return refused;
}

// Applies the rule for the 2D rope width to the stored width, the unit and the crane type, and
// uses the result as the radius of the 3D tubes.
double cKranLoad::TubeRadius(int unit) const
{
    velmarond::LoadViewStyle style;
    style.RopeWidth = m_keys.Double(QStringLiteral("Rope.Width"));
    style.Unit = unit;
    return style.RopeWidthFor(m_keys.List()->GetInteger(QStringLiteral("CraneType")));
}

void cKranLoad::BuildRope(double x, double y, double z, cGroup* group, cPart* part)
{
    BuildRope(x, y, z, group, part, velmarond::ApplicationUnit());
}

// Adds rope falls and hook block to the caller's group and part, not to the load's own group. If
// either is null it returns before the rope minimum is checked, so the length stays as it was.
void cKranLoad::BuildRope(double x, double y, double z, cGroup* group, cPart* part, int unit)
{
    if (group == nullptr || part == nullptr)
        return;
    const double hookBlock = m_hook->GetHeight(unit);
    // Must come before the heights below are worked out; otherwise they would use a rope length
    // that is then changed.
    KeepRopeMinimum(unit);
    const double w = TubeRadius(unit);
    // With y 20, rope 8 and rigging height 1 the block starts at 13, and a block height of 2 puts
    // the end of the falls at 15.
    const double blockBottom = y - GetRopeToLoad() + GetRiggingHeight();
    const double blockTop = blockBottom + hookBlock;
    cVertex& store = *group->GetVertexStore();
    const auto tube = [&](double tx, double from, double to, double radius, bool closedEnds) {
        part->AddRoundLine(cPart::BothListsCode, store.AddVertex(tx, from, z), store.AddVertex(tx, to, z), radius,
                           closedEnds, kTubeSides);
    };
    if (m_hook->GetStyle() == 0) {
        tube(x, y, blockTop, w, true);
    } else {
        const double d = m_hook->GetSymbolScale(unit);
        tube(x - d, y, blockTop, w, true);
        tube(x + d, y, blockTop, w, true);
    }
    tube(x, blockBottom, blockTop, kHookBlockRadius * w, false);
}

void cKranLoad::KeepRopeMinimum(int unit)
{
    KeepMinimumRopeToLoad(velmarond::LoadViewStyle::FromOptions(*m_options, unit).AntiTwoBlockDistance,
                          m_hook->GetHeight(unit));
}

// Puts the check off without computing anything. Reading, writing or saving the rope length makes
// it up, and a drawing or rope build in between settles it as well.
void cKranLoad::DeferRopeMinimum()
{
    m_ropeMinimumDeferred = true;
}

void cKranLoad::KeepDeferredRopeMinimum() const
{
    if (!m_ropeMinimumDeferred)
        return;
    // What a build now would keep; the reader is the first to need it.
    const_cast<cKranLoad*>(this)->KeepRopeMinimum(velmarond::ApplicationUnit());
}

void cKranLoad::Build3D()
{
    Build3D(velmarond::ApplicationUnit());
}

// Clears the group first, so repeated builds don't pile up parts. Both parts are added even for a
// hidden load, whose fill part then stays empty. Rope length plays no role here, as the
// coordinates start at the load's top plane; BuildRope handles the rope.
void cKranLoad::Build3D(int unit)
{
    Clear();
    cPart* body = AddPart(QStringLiteral("Load.Fill"), QStringLiteral("Load.Color"), QStringLiteral("Color.Wireframe"));
    cPart* rigging = AddPart(QStringLiteral("Load.Rigging"), QStringLiteral("Load.Rigging.Color"),
                             QStringLiteral("Color.Wireframe"));
    BuildRigging(*rigging, TubeRadius(unit));
    if (GetVisible())
        BuildBody(*body);
    Update();
}

// The same lines as the 2D views: tubes for legs and drops, a beam along
// the traverse. The rigging stands also where the body is hidden.
void cKranLoad::BuildRigging(cPart& part, double radius)
{
    cVertex& store = *GetVertexStore();
    // With radius 0.02 this is 0.05: a traverse from x -1 to 1 at height 3 becomes a beam from
    // (-1.05, 2.95, 0.05) to (1.05, 3.05, -0.05). The height of its first end serves for both, so
    // the beam is level, and it is centred on z 0.
    const double s = kTraverseHalfThickness * radius;
    for (const velmarond::RiggingLine& line : GetRiggingLines()) {
        const cVector3D& a = line.From;
        const cVector3D& b = line.To;
        if (line.Kind == velmarond::RiggingLine::Traverse)
            part.AddCuboid(cPart::BothListsCode, store.AddVertex(a.x - s, a.y - s, s),
                           store.AddVertex(b.x + s, a.y + s, -s));
        else
            part.AddRoundLine(cPart::BothListsCode, store.AddVertex(a), store.AddVertex(b), radius, true, kTubeSides);
    }
}

// The body below the top plane, the hook over (CenterX, CenterZ).
void cKranLoad::BuildBody(cPart& part)
{
    const int type = GetType();
    if (!HasBody(type) || !HasShapeSizes())
        return;
    cVertex& store = *GetVertexStore();
    const double cx = GetCenterX();
    const double cz = GetCenterZ();
    // Opposite corners of the body's box. With centre (2, 1), length 4, height 3 and width 2 they
    // are (-2, -3, -1) and (2, 0, 1), which puts the hook at x 0 and z 0 and the top plane at y 0,
    // where the rigging lines expect them.
    const int c1 = store.AddVertex(-cx, -EffectiveHeight(), cz - GetWidth());
    const int c2 = store.AddVertex(EffectiveLength() - cx, 0.0, cz);
    switch (type) {
    case Box: part.AddCuboid(cPart::BothListsCode, c1, c2); break;
    case Cylinder: part.AddCylinder(cPart::BothListsCode, c1, c2); break;
    case Tank: part.AddTank(cPart::BothListsCode, c1, c2); break;
    case Pyramid: part.AddPyramid(cPart::BothListsCode, c1, c2); break;
    case SaddleRoof: part.AddSaddleRoof(cPart::BothListsCode, c1, c2); break;
    // Stands for Cone, the one type HasBody lets through without a case of its own. A new shape
    // needs its own case here, or it will be built as a cone.
    default: part.AddCone(cPart::BothListsCode, c1, c2); break;
    }
}
