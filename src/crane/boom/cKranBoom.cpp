/*
 * Holds a crane boom's data, turns it into 3D tubes or 2D lines, and reads and writes its part of
 * the crane record. Most scalar values live in the shared property list under "Boom."; variant
 * values and the lists of counterweights, lattices and free movements are members. Both drawing
 * paths take one snapshot of the values, derive the boom heads from it and store the resulting
 * hook point back into the property list, from which the load is then hung. Building can be put
 * off: Invalidate3D only marks the hook point and the parts stale, the radius getters then refresh
 * the hook point alone, and Render brings the parts up to date. That refresh first tries to
 * replace just the load and falls back to a full build.
 */
#include "crane/boom/cKranBoom.h"

#include "core/NumberText.h"
#include "app/cOptions.h"
#include "crane/boom/BoomLines.h"
#include "crane/boom/BoomTubes.h"
#include "crane/boom/ConfigurationCodes.h"
#include "crane/boom/ConfigurationSearch.h"
#include "crane/core/CraneRecord.h"
#include "crane/core/EditFormFields.h"
#include "crane/core/cKranLines.h"
#include "crane/load/cKranLoad.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <algorithm>

namespace {

constexpr TColor kRopeColor = 0x808080;
// A value that is there but is no number reads as 0, never as what an
// earlier record left.
constexpr velmarond::InvalidNumber kNoNumberIsZero = velmarond::InvalidNumber::Zero;

// Where the values of each style land, in text order (the style is the index).
const std::vector<std::vector<int>> kLJibPlaces = {{}, {0, 1, 2, 3, 4}, {0, 1, 3}};
// Ten, thirteen and eight lengths for styles 1 to 3, each followed by the angle, which has its
// fixed place at index 13 whatever the number of lengths. The counts must agree with those in
// SelfErectingEdits, or reading and writing a record would no longer match.
const std::vector<std::vector<int>> kSEMCPlaces = {
    {},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 13},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    {0, 1, 2, 3, 4, 5, 6, 7, 13},
};

// Spreads the values of a record over the array by the style's places. The first value is item 2,
// after the key and the style: for self-erecting style 3 the ninth value is item 10 and lands at
// index 13. Places the style does not use keep what they held.
template <size_t N>
void ReadStyleValues(const QStringList& items, int style, const std::vector<std::vector<int>>& places,
                     std::array<double, N>& values)
{
    // Style 0 and styles outside the table leave the array untouched; the check must come before
    // the style is used as an index.
    if (style <= 0 || style >= static_cast<int>(places.size()))
        return;
    const std::vector<int>& used = places[static_cast<size_t>(style)];
    for (size_t k = 0; k < used.size(); ++k)
        velmarond::ReadRecordNumber(items, static_cast<int>(k) + 2, values[static_cast<size_t>(used[k])],
                                    kNoNumberIsZero);
}

// The edit fields of one section variant, in record order.
QStringList Fields(const QString& prefix, int lengths, const QString& lengthWord,
                   const QStringList& tail)
{
    // Numbering starts at 1, and the tail follows the lengths: for luffing-jib style 2 this gives
    // Length1, Length2, then Angle1, the same order in which kLJibPlaces reads them back.
    QStringList names;
    for (int i = 1; i <= lengths; ++i)
        names << prefix + lengthWord + QString::number(i);
    return names + tail;
}

// One section from the form's texts as typed, after the leading items
// (the variant); false when a text would break the record apart.
bool AppendSection(QString& text, const QString& key, const QStringList& leading,
                   const QStringList& fields, const velmarond::IFormFields& form)
{
    // The texts go in unparsed, so what the user typed reaches the record as it is; only
    // AppendTypedRecord decides whether they can stand in it.
    QStringList values = leading;
    for (const QString& field : fields)
        values << form.FieldText(field);
    return velmarond::AppendTypedRecord(text, key, values);
}

// These strings are the keys by which the form is asked for its fields. kWidthEdits and kSLEdits
// are also in record order and run parallel to the value arrays in ToEditForm and the key lists in
// ReadData, so a change of order has to be made in all of them.
const QString kLuffingJibChoice = QStringLiteral("cbbLuffingJibType");
const QString kSelfErectingChoice = QStringLiteral("cbbSelferectingMobileCranes");
const QStringList kWidthEdits = {QStringLiteral("edtBoomWidth"), QStringLiteral("edtPikeWidth")};
const QStringList kSLEdits = {QStringLiteral("edtSLPosition"), QStringLiteral("edtSLLength"),
                              QStringLiteral("edtSLOfset")};

// The editor's edits of a luffing-jib variant in record order; none for 0.
QStringList LuffingJibEdits(int style)
{
    if (style == 1)
        return Fields(QStringLiteral("edtLufJibStyle1_"), 3, QStringLiteral("Lenth"),
                      {QStringLiteral("edtLufJibStyle1_Angle1"), QStringLiteral("edtLufJibStyle1_Angle2")});
    if (style == 2)
        return Fields(QStringLiteral("edtLufJibStyle2_"), 2, QStringLiteral("Length"),
                      {QStringLiteral("edtLufJibStyle2_Angle1")});
    return {};
}

// The same for a self-erecting variant 1 to 3.
QStringList SelfErectingEdits(int style)
{
    // Indexed by the style itself, hence the unused 0 in front; the range check below keeps other
    // styles from reaching the array.
    static const int kLengths[] = {0, 10, 13, 8};
    if (style < 1 || style > 3)
        return {};
    const QString prefix = QStringLiteral("edtSelfMobStyle%1_").arg(style);
    return Fields(prefix, kLengths[style], QStringLiteral("Length"), {prefix + QStringLiteral("Angle1")});
}

// A variant section: "key:0;" without a variant, else the variant and its
// edits' texts.
bool AppendVariant(QString& text, const QString& key, int style, const QStringList& edits,
                   const velmarond::IFormFields& form)
{
    // An empty list stands for "no variant", so a choice index outside the known styles is written
    // as style 0 as well.
    if (edits.isEmpty()) {
        text += key + QStringLiteral(":0;");
        return true;
    }
    return AppendSection(text, key, {QString::number(style)}, edits, form);
}

// The variant chosen (then its handler) and its values in its edits; the
// edits of the other variants keep their texts.
template <size_t N>
void FillVariant(velmarond::IEditableFormFields& form, const QString& choice, int style, const QStringList& edits,
                 const std::vector<std::vector<int>>& places, const std::array<double, N>& values)
{
    // The choice is made before the values are set, so that whatever its handler does to the edits
    // comes first and the values written below are the ones that remain. This also runs for style
    // 0, where nothing else is filled.
    velmarond::ChooseFieldItem(form, choice, style);
    if (style <= 0 || style >= static_cast<int>(places.size()))
        return;
    const std::vector<int>& used = places[static_cast<size_t>(style)];
    // The loop stops at the shorter of the two lists, so a mismatch between places and edits
    // cannot read past either. For luffing-jib style 2 the third edit gets the value at index 3,
    // not 2.
    for (size_t k = 0; k < used.size() && k < static_cast<size_t>(edits.size()); ++k)
        velmarond::SetFieldNumber(form, edits[static_cast<int>(k)], values[static_cast<size_t>(used[k])]);
}

} // namespace

// Starts without a boom (type -1) and with an upright main angle of 90 degrees. The load is given
// the same parent and property list as the boom. Lengths and jib angles start as empty texts,
// since they are kept as text and parsed only when a getter asks for a number.
cKranBoom::cKranBoom(cBase3DObject* parent, cPropertyList* properties, const cOptions& options)
    : cGroup(parent, properties),
      m_keys(properties, QStringLiteral("Boom.")),
      m_options(&options),
      m_load(std::make_unique<cKranLoad>(parent, properties, options))
{
    SetType(-1);
    SetAddOn(QString());
    SetOperationMode(QString());
    SetMainAngle(90.0);
    m_keys.SetTexts({"MainLength", "MainAddOnLength", "JibLength", "JibAngle", "JibAngle2", "Height"},
                    QString());
    SetColors();
    SetBoomWidth(options.GetMainBoomWidth());
    SetShortJibWidth(options.GetShortJibWidth());
    Reset();
}

cKranBoom::~cKranBoom() = default;

// Empties what a crane record supplies: variants, lists, pivot and strut values. Type, lengths,
// angles and widths stay as they are. It neither rebuilds nor marks the parts stale, but dropping
// m_built makes sure that the next refresh is a full build.
void cKranBoom::Reset()
{
    m_built.reset();
    SuspendCounterweights.clear();
    Lattices.clear();
    FreeMovements.clear();
    SetSuspendCounterweight(0.0);
    LJibStyle = 0;
    LJibValues.fill(0.0);
    SEMCStyle = 0;
    SEMCValues.fill(0.0);
    m_keys.SetDoubles({"RotationPoint.X", "RotationPoint.Y", "SLPosition", "SLLength", "SLOfset"}, 0.0);
}

// Rebuilds all parts from the stored values, then hangs the load on them. The hook point has to be
// stored before HangLoad, which takes its position from the radius getters.
void cKranBoom::Build3D()
{
    // Cleared before anything else, so that the radius getters called further down return the
    // point stored by this build instead of computing it again.
    m_hookPointStale = false;
    m_partsStale = false;
    SetColors();
    Clear();
    // Clear has just removed the parts, so the old record with its rope pointer must go too, even
    // when there is no boom and the method returns early.
    m_built.reset();
    if (GetType() == -1)
        return;  // no boom: the load keeps what it had
    const velmarond::TBoomValues values = StoredGeometryValues();
    const velmarond::TBoomHeads heads = velmarond::BoomHeads(values);
    const velmarond::TTubeRadii radii = TubeRadii();
    const velmarond::TBoomParts parts = velmarond::AddBoomParts(*this);
    velmarond::AddBoomTypeTubes(*this, parts, radii, values, heads);
    StoreHookPoint(heads);
    velmarond::AddAddOnMastTubes(*this, parts, radii, values, heads);
    for (const cKranBoomLattice* lattice : CurrentLattices())
        velmarond::AddLatticeTubes(*this, parts, radii, values, heads, *lattice, SuspendCounterweights,
                                   GetSuspendCounterweight());
    // Recorded before the load is hung: the primitive and vertex counts then mark where the boom
    // ends and the load's rope begins, which is where RehangLoad cuts.
    m_built = BuiltFrom(values, radii, parts.rope);
    HangLoad(parts.rope);
    // Taken last, so that changes to the parts made while hanging the load are not mistaken for
    // foreign ones by the next RehangLoad.
    m_built->partsGeneration = PartsGeneration();
}

// The options and the boom give widths, the tubes need radii. A boom width of 0.8 gives 0.4 for
// members and 0.2 for struts; a rope is drawn thicker than its width, 0.02 giving a radius of
// 0.04.
velmarond::TTubeRadii cKranBoom::TubeRadii() const
{
    velmarond::TTubeRadii radii;
    radii.member = GetBoomWidth() * 0.5;
    radii.strut = GetBoomWidth() * 0.25;
    radii.rope = m_options->GetRopeWidth() * 2.0;
    return radii;
}

void cKranBoom::HangLoad(cPart* rope)
{
    // The hoist rope and hook block hang from the hook point in the rope part.
    m_load->BuildRope(GetRadius(), GetRadiusHeight(), 0.0, this, rope);
    Update();
    m_load->Build3D();
}

// Gathers what a build depends on, so that two builds can be compared field by field.
// partsGeneration is not set here; the callers do that once the load hangs.
cKranBoom::BuiltBoom cKranBoom::BuiltFrom(const velmarond::TBoomValues& values, const velmarond::TTubeRadii& radii,
                                          cPart* rope) const
{
    BuiltBoom built;
    built.values = values;
    // Zeroed on both sides of the comparison, so a hook point that has moved by itself does not
    // force a full build; RehangLoad copes with that case.
    built.values.radius = 0.0;
    built.values.radiusHeight = 0.0;
    built.radii = radii;
    built.hangingWeight = GetSuspendCounterweight();
    built.operationMode = GetOperationMode();
    // Only the number of entries is compared, not their content. Reset and ReadData therefore drop
    // m_built themselves; code that changes an entry in place has to cause a full build in its own
    // way.
    built.lattices = Lattices.size();
    built.counterweights = SuspendCounterweights.size();
    built.rope = rope;
    built.ropePrimitives = rope != nullptr ? rope->PrimitiveCount() : 0;
    built.vertices = GetVertexStore()->Count();
    return built;
}

// Replaces only the load when the boom's tubes would come out the same, and returns false, with
// nothing changed, when a full build is needed. All checks come before the first write for that
// reason.
bool cKranBoom::RehangLoad()
{
    // Parts cleared or added since the build: its rope may be gone.
    if (!m_built || GetType() == -1 || m_built->partsGeneration != PartsGeneration())
        return false;
    const velmarond::TBoomValues values = StoredGeometryValues();
    const BuiltBoom now = BuiltFrom(values, TubeRadii(), m_built->rope);
    const bool same = now.values == m_built->values && now.radii == m_built->radii
        && now.hangingWeight == m_built->hangingWeight && now.operationMode == m_built->operationMode
        && now.lattices == m_built->lattices && now.counterweights == m_built->counterweights
        && PartCount() > 3 && GetPart(3) == m_built->rope;
    // The group still holds that build, the load's rope last.
    if (!same || m_built->rope->PrimitiveCount() < m_built->ropePrimitives
        || GetVertexStore()->Count() < m_built->vertices)
        return false;
    m_hookPointStale = false;
    m_partsStale = false;
    SetColors();
    StoreHookPoint(velmarond::BoomHeads(values));
    // Cuts the old hoist rope off the end of the rope part and its vertices off the store, then
    // HangLoad appends new ones. With 12 primitives at the build and 15 now, the last 3 go.
    // Without the cut, each refresh would add another rope.
    m_built->rope->DropPrimitivesFrom(m_built->ropePrimitives);
    GetVertexStore()->DropFrom(m_built->vertices);
    HangLoad(m_built->rope);
    m_built->partsGeneration = PartsGeneration();
    return true;
}

// Puts the build off and may be called many times at little cost, since the work is done once, at
// the next Render or, for the hook point alone, at the next radius access.
void cKranBoom::Invalidate3D()
{
    m_hookPointStale = true;
    m_partsStale = true;
    // The rope is kept as a build now would keep it: not without a boom.
    if (GetType() != -1)
        m_load->DeferRopeMinimum();
}

void cKranBoom::Build3DIfStale()
{
    // RehangLoad is tried only when the parts are stale, and both it and Build3D clear the flag,
    // so rendering an unchanged boom again builds nothing.
    if (m_partsStale && !RehangLoad())
        Build3D();
}

void cKranBoom::Render()
{
    Build3DIfStale();
    cGroup::Render();
}

// Copied from the options at each build or rehang, so a colour changed in the options reaches the
// property list at the next refresh, and a colour set there by hand is overwritten.
void cKranBoom::SetColors()
{
    m_keys.SetColor(QStringLiteral("Color.MainBoom"), m_options->GetMainBoomColor());
    m_keys.SetColor(QStringLiteral("Color.MainBoomAddOn"), m_options->GetMainBoomAddOnColor());
    m_keys.SetColor(QStringLiteral("Color.Jib"), m_options->GetExtensionColor());
    m_keys.SetColor(QStringLiteral("Color.Rope"), kRopeColor);
}

// Flattens styles, variant values and list entries into one sequence in a fixed order. The size
// grows with the lists, but their counts are not part of the sequence.
std::vector<double> cKranBoom::RecordNumbers() const
{
    std::vector<double> numbers{double(LJibStyle), double(SEMCStyle)};
    numbers.insert(numbers.end(), LJibValues.begin(), LJibValues.end());
    numbers.insert(numbers.end(), SEMCValues.begin(), SEMCValues.end());
    for (const cSuspendCounterweight& c : SuspendCounterweights)
        numbers.insert(numbers.end(), {c.Weight, double(c.Type), c.Length1, c.Length2, c.Length3});
    for (const cKranBoomLattice& lattice : Lattices) {
        numbers.insert(numbers.end(), {double(lattice.MainStyle), double(lattice.JibStyle)});
        numbers.insert(numbers.end(), lattice.MainValues.begin(), lattice.MainValues.end());
        numbers.insert(numbers.end(), lattice.JibValues.begin(), lattice.JibValues.end());
    }
    for (const cKranBoomFreeMovement& m : FreeMovements)
        numbers.insert(numbers.end(), {m.LengthFrom, m.LengthTo, m.AngleFrom, m.AngleTo, m.Width,
                                       double(m.Color.GetColor())});
    return numbers;
}

QStringList cKranBoom::LatticeNames() const
{
    QStringList names;
    for (const cKranBoomLattice& lattice : Lattices)
        names << lattice.GetName();
    return names;
}

// Several lattices may bear the name of the current operation mode, and all of them are returned
// in list order. The pointers lead into Lattices and are valid only until that vector changes.
std::vector<const cKranBoomLattice*> cKranBoom::CurrentLattices() const
{
    std::vector<const cKranBoomLattice*> current;
    const QString mode = GetOperationMode();
    for (const cKranBoomLattice& lattice : Lattices) {
        if (lattice.GetName() == mode)
            current.push_back(&lattice);
    }
    return current;
}

// The 2D counterpart of Build3D, from the same values and heads. It refreshes the hook point but
// leaves m_partsStale alone, so a 3D build that is still due is made at the next Render.
void cKranBoom::BuildLines(cKranLines* lines)
{
    if (lines == nullptr)
        return;
    m_hookPointStale = false;  // stored below, from the same geometry
    const velmarond::TBoomValues values = StoredGeometryValues();
    const velmarond::TBoomHeads heads = velmarond::BoomHeads(values);
    velmarond::TBoomPens pens;
    pens.main = m_options->GetMainBoomColor();
    pens.addOn = m_options->GetMainBoomAddOnColor();
    pens.extension = m_options->GetExtensionColor();
    pens.rope = kRopeColor;
    pens.memberWidth = GetBoomWidth();
    pens.ropeWidth = m_options->GetRopeWidth();
    velmarond::AppendBoomTypeLines(*lines, pens, values, heads);
    velmarond::AppendAddOnStrutLines(*lines, pens, values, heads);
    for (const cKranBoomLattice* lattice : CurrentLattices())
        velmarond::AppendLatticeLines(*lines, pens, values, heads, *lattice, SuspendCounterweights,
                                      GetSuspendCounterweight());
    StoreHookPoint(heads);
}

double cKranBoom::TowerOrMainLength() const
{
    // A self-erecting crane's chart gives the height of the jib's root on
    // the tower as its boom height and leaves the main length at 0; only a
    // crane without a boom height stands its jib on the main length.
    if (GetType() == 60) {
        // A height of 32.5 is used as it is, even with a main length of 0; a height of 0, a
        // negative one or one that is not finite falls through to the main length.
        const double height = StrToFloatLocale(GetHeightText());
        if (std::isfinite(height) && height > 0.0)
            return height;
    }
    return GetMainLength();
}

// For callers outside the build: it brings a stale hook point up to date first, so the radius and
// its height in the result fit the other values.
velmarond::TBoomValues cKranBoom::GetGeometryValues() const
{
    StoreHookPointIfStale();
    return StoredGeometryValues();
}

// Takes the snapshot without refreshing the hook point. UpdateHookPoint needs this variant, as it
// computes the very point that is stale.
velmarond::TBoomValues cKranBoom::StoredGeometryValues() const
{
    velmarond::TBoomValues v;
    v.type = GetType();
    v.pivotX = GetRotationPointX();
    v.pivotY = GetRotationPointY();
    v.mainAngle = GetMainAngle();
    v.mainLength = TowerOrMainLength();
    v.addOnLength = GetMainAddOnLength();
    v.jibLength = GetJibLength();
    v.jibAngle = GetJibAngle();
    v.jibAngle2 = GetJibAngle2();
    v.jibLengthBetween = GetJibLengthBetween();
    // Inputs where the geometry leaves them, which a due build keeps.
    v.radius = m_keys.Double(QStringLiteral("Radius"));
    v.radiusHeight = m_keys.Double(QStringLiteral("RadiusHeight"));
    v.addOnAngle = GetAddOnAngle();
    v.strutPosition = GetSLPosition();
    v.strutLength = GetSLLength();
    v.strutOffset = GetSLOfset();
    v.luffingJib.style = LJibStyle;
    v.luffingJib.length1 = LJibValues[LuffingJibLength1];
    v.luffingJib.length2 = LJibValues[LuffingJibLength2];
    v.luffingJib.length3 = LJibValues[LuffingJibLength3];
    v.luffingJib.angle1 = LJibValues[LuffingJibAngle1];
    v.luffingJib.angle2 = LJibValues[LuffingJibAngle2];
    v.selfErecting.style = SEMCStyle;
    // The end of a copy range is exclusive, so the + 1 takes in length 13 as well; the angle is
    // kept in the same array but goes to a field of its own.
    std::copy(SEMCValues.begin(), SEMCValues.begin() + SelfErectingLength13 + 1,
              v.selfErecting.lengths.begin());
    v.selfErecting.angle = SEMCValues[SelfErectingAngle];
    return v;
}

cVector3D cKranBoom::GetHookPoint() const
{
    return {GetRadius(), GetRadiusHeight(), 0.0};
}

// Writes only the coordinates that the geometry determines; otherwise the value entered stays and
// serves as input to the next computation. It is const because getters call it, though it does
// change the property list.
void cKranBoom::StoreHookPoint(const velmarond::TBoomHeads& heads) const
{
    if (heads.fixesRadius)
        m_keys.SetDouble(QStringLiteral("Radius"), heads.hookPoint.x);
    if (heads.fixesHeight)
        m_keys.SetDouble(QStringLiteral("RadiusHeight"), heads.hookPoint.y);
}

void cKranBoom::StoreHookPointIfStale() const
{
    if (m_hookPointStale)
        UpdateHookPoint();
}

void cKranBoom::UpdateHookPoint() const
{
    // Cleared before the computation, so a getter used on the way finds nothing stale and cannot
    // call back into this method.
    m_hookPointStale = false;
    // A build stores nothing without a boom.
    if (GetType() != -1)
        StoreHookPoint(velmarond::BoomHeads(StoredGeometryValues()));
}

cKranLoad* cKranBoom::GetLoad() const { return m_load.get(); }

int cKranBoom::GetType() const { return m_keys.Integer(QStringLiteral("Type")); }
void cKranBoom::SetType(int type) { m_keys.SetInteger(QStringLiteral("Type"), type); }
QString cKranBoom::GetAddOnText() const { return m_keys.Text(QStringLiteral("AddOn")); }
void cKranBoom::SetAddOn(const QString& code) { m_keys.SetText(QStringLiteral("AddOn"), code); }

double cKranBoom::GetAddOnAngle() const
{
    // An add-on text that is no whole number is looked up as -1.
    return velmarond::AddOnGetAngleFromValue(velmarond::StrToIntDef(GetAddOnText(), -1));
}

QString cKranBoom::GetOperationMode() const { return m_keys.Text(QStringLiteral("OperationMode")); }

void cKranBoom::SetOperationMode(const QString& mode)
{
    m_keys.SetText(QStringLiteral("OperationMode"), mode);
}

double cKranBoom::GetMainAngle() const { return m_keys.Double(QStringLiteral("MainAngle")); }

// Rounds to one decimal by formatting and parsing again, so 82.46 is stored as 82.5 and
// GetMainAngle returns the rounded value.
void cKranBoom::SetMainAngle(double degrees)
{
    m_keys.SetDouble(QStringLiteral("MainAngle"),
                     StrToFloatLocale(FormatFloat(QStringLiteral("0.0"), degrees)));
}

// The common path of the text setters. With rebuild false it stores the text only and marks
// nothing stale, so after a series of changes the caller has to call Build3D or Invalidate3D
// itself.
void cKranBoom::SetText(const QString& name, const QString& text, bool rebuild)
{
    m_keys.SetText(name, text);
    if (rebuild)
        Build3D();
}

QString cKranBoom::GetMainLengthText() const { return m_keys.Text(QStringLiteral("MainLength")); }
double cKranBoom::GetMainLength() const { return StrToFloatLocale(GetMainLengthText()); }

void cKranBoom::SetMainLength(const QString& text, bool rebuild)
{
    SetText(QStringLiteral("MainLength"), text, rebuild);
}

QString cKranBoom::GetMainAddOnLengthText() const
{
    return m_keys.Text(QStringLiteral("MainAddOnLength"));
}

double cKranBoom::GetMainAddOnLength() const { return StrToFloatLocale(GetMainAddOnLengthText()); }

void cKranBoom::SetMainAddOnLength(const QString& text, bool rebuild)
{
    SetText(QStringLiteral("MainAddOnLength"), text, rebuild);
}

QString cKranBoom::GetJibLengthText() const { return m_keys.Text(QStringLiteral("JibLength")); }
double cKranBoom::GetJibLength() const { return StrToFloatLocale(GetJibLengthText()); }

void cKranBoom::SetJibLength(const QString& text, bool rebuild)
{
    SetText(QStringLiteral("JibLength"), text, rebuild);
}

QString cKranBoom::GetJibAngleText() const { return m_keys.Text(QStringLiteral("JibAngle")); }
double cKranBoom::GetJibAngle() const { return StrToFloatLocale(GetJibAngleText()); }

void cKranBoom::SetJibAngle(const QString& text, bool rebuild)
{
    SetText(QStringLiteral("JibAngle"), text, rebuild);
}

// Goes through the text form and so keeps one decimal: 15.26 becomes 15.3. An angle passed as text
// is stored unrounded.
void cKranBoom::SetJibAngle(double degrees, bool rebuild)
{
    SetJibAngle(FormatFloat(QStringLiteral("0.0"), degrees), rebuild);
}

QString cKranBoom::GetJibAngle2Text() const { return m_keys.Text(QStringLiteral("JibAngle2")); }
double cKranBoom::GetJibAngle2() const { return StrToFloatLocale(GetJibAngle2Text()); }

void cKranBoom::SetJibAngle2(const QString& text, bool rebuild)
{
    SetText(QStringLiteral("JibAngle2"), text, rebuild);
}

QString cKranBoom::GetHeightText() const { return m_keys.Text(QStringLiteral("Height")); }

void cKranBoom::SetHeight(const QString& text, bool rebuild)
{
    SetText(QStringLiteral("Height"), text, rebuild);
}

double cKranBoom::GetBoomWidth() const { return m_keys.Double(QStringLiteral("BoomWidth")); }
void cKranBoom::SetBoomWidth(double width) { m_keys.SetDouble(QStringLiteral("BoomWidth"), width); }
double cKranBoom::GetShortJibWidth() const { return m_keys.Double(QStringLiteral("ShortJibWidth")); }

void cKranBoom::SetShortJibWidth(double width)
{
    m_keys.SetDouble(QStringLiteral("ShortJibWidth"), width);
}

double cKranBoom::GetRotationPointX() const { return m_keys.Double(QStringLiteral("RotationPoint.X")); }
void cKranBoom::SetRotationPointX(double x) { m_keys.SetDouble(QStringLiteral("RotationPoint.X"), x); }
double cKranBoom::GetRotationPointY() const { return m_keys.Double(QStringLiteral("RotationPoint.Y")); }
void cKranBoom::SetRotationPointY(double y) { m_keys.SetDouble(QStringLiteral("RotationPoint.Y"), y); }
double cKranBoom::GetSLPosition() const { return m_keys.Double(QStringLiteral("SLPosition")); }

void cKranBoom::SetSLPosition(double position)
{
    m_keys.SetDouble(QStringLiteral("SLPosition"), position);
}

double cKranBoom::GetSLLength() const { return m_keys.Double(QStringLiteral("SLLength")); }
void cKranBoom::SetSLLength(double length) { m_keys.SetDouble(QStringLiteral("SLLength"), length); }
double cKranBoom::GetSLOfset() const { return m_keys.Double(QStringLiteral("SLOfset")); }
void cKranBoom::SetSLOfset(double offset) { m_keys.SetDouble(QStringLiteral("SLOfset"), offset); }

double cKranBoom::GetSuspendCounterweight() const
{
    return m_keys.Double(QStringLiteral("SuspendCounterweight"));
}

void cKranBoom::SetSuspendCounterweight(double weight)
{
    m_keys.SetDouble(QStringLiteral("SuspendCounterweight"), weight);
}

double cKranBoom::GetJibLengthBetween() const
{
    return m_keys.Double(QStringLiteral("JibLengthBetween"));
}

void cKranBoom::SetJibLengthBetween(double length)
{
    m_keys.SetDouble(QStringLiteral("JibLengthBetween"), length);
}

// Reading can write: after Invalidate3D the first call computes and stores the hook point, and
// later calls just read it.
double cKranBoom::GetRadius() const
{
    StoreHookPointIfStale();
    return m_keys.Double(QStringLiteral("Radius"));
}

// A hook point written goes over the one a put-off build stores: that is
// stored first, as the build came first.
void cKranBoom::SetRadius(double radius)
{
    StoreHookPointIfStale();
    m_keys.SetDouble(QStringLiteral("Radius"), radius);
}

double cKranBoom::GetRadiusHeight() const
{
    StoreHookPointIfStale();
    return m_keys.Double(QStringLiteral("RadiusHeight"));
}

void cKranBoom::SetRadiusHeight(double height)
{
    StoreHookPointIfStale();
    m_keys.SetDouble(QStringLiteral("RadiusHeight"), height);
}

// Takes one record section, already split, with its key as item 0; unknown keys change nothing in
// the boom's data. The counterweight, lattice and free-movement sections append an entry each, so
// Reset has to come first when a new record is to replace an old one.
void cKranBoom::ReadData(const QStringList* items)
{
    if (items == nullptr || items->isEmpty())
        return;
    // The lists are compared by count only, so new data must always lead to a full build. The
    // parts are not marked stale here; that is left to the caller.
    m_built.reset();
    const QString& key = items->at(0);
    if (key == QLatin1String("BM")) {
        velmarond::ReadRecordKeys(*items, 1, m_keys, {"BoomWidth", "ShortJibWidth"}, kNoNumberIsZero);
    } else if (key == QLatin1String("SL")) {
        velmarond::ReadRecordKeys(*items, 1, m_keys, {"SLPosition", "SLLength", "SLOfset"}, kNoNumberIsZero);
    } else if (key == QLatin1String("LJib")) {
        LJibStyle = velmarond::ReadRecordStyle(*items, 0);
        ReadStyleValues(*items, LJibStyle, kLJibPlaces, LJibValues);
    } else if (key == QLatin1String("SEMC")) {
        SEMCStyle = velmarond::ReadRecordStyle(*items, 0);
        ReadStyleValues(*items, SEMCStyle, kSEMCPlaces, SEMCValues);
    } else if (key == QLatin1String("SuspendCounterweight")) {
        SuspendCounterweights.emplace_back().ReadData(items);
    } else if (key == QLatin1String("LatticeCrane")) {
        Lattices.emplace_back().ReadData(items);
    } else if (key == QLatin1String("FreeMovement")) {
        FreeMovements.emplace_back().ReadData(items);
    }
}

// The widths, strut values and variants come from the texts in the form, while the lists come from
// the members. An empty result alone does not tell why nothing was written; ok is true only after
// the whole text has been put together.
QString cKranBoom::WriteData(const velmarond::IFormFields* form, bool* ok) const
{
    if (ok != nullptr)
        *ok = false;
    if (form == nullptr || form->FormRole() != velmarond::IFormFields::Role::CraneRecordEditor)
        return QString();
    QString text;
    const int luffingJib = form->FieldItemIndex(kLuffingJibChoice);
    const int selfErecting = form->FieldItemIndex(kSelfErectingChoice);
    // The sections are joined by &&, so the first one that fails stops the rest, and the partly
    // filled text is discarded instead of being returned.
    const bool written = AppendSection(text, QStringLiteral("BM"), {}, kWidthEdits, *form)
        && AppendSection(text, QStringLiteral("SL"), {}, kSLEdits, *form)
        && AppendVariant(text, QStringLiteral("LJib"), luffingJib, LuffingJibEdits(luffingJib), *form)
        && AppendVariant(text, QStringLiteral("SEMC"), selfErecting, SelfErectingEdits(selfErecting), *form);
    if (!written)
        return QString();
    for (const cSuspendCounterweight& counterweight : SuspendCounterweights)
        text += counterweight.WriteData();
    for (const cKranBoomLattice& lattice : Lattices)
        text += lattice.WriteData();
    for (const cKranBoomFreeMovement& movement : FreeMovements)
        text += movement.WriteData();
    if (ok != nullptr)
        *ok = true;
    return text;
}

// Shows the stored values in the editor, the way back from WriteData. Any other form, by
// IsCraneRecordEditor's test, is left untouched.
void cKranBoom::ToEditForm(velmarond::IEditableFormFields* form) const
{
    if (!velmarond::IsCraneRecordEditor(form))
        return;
    UpdateSuspendCounterweightList(form);
    UpdateLatticeList(form);
    // In the order of kWidthEdits: the short jib's width goes to the second edit, edtPikeWidth.
    const double widths[] = {GetBoomWidth(), GetShortJibWidth()};
    for (int k = 0; k < kWidthEdits.size(); ++k)
        velmarond::SetFieldNumber(*form, kWidthEdits[k], widths[k]);
    const double sl[] = {GetSLPosition(), GetSLLength(), GetSLOfset()};
    for (int k = 0; k < kSLEdits.size(); ++k)
        velmarond::SetFieldNumber(*form, kSLEdits[k], sl[k]);
    FillVariant(*form, kLuffingJibChoice, LJibStyle, LuffingJibEdits(LJibStyle), kLJibPlaces, LJibValues);
    FillVariant(*form, kSelfErectingChoice, SEMCStyle, SelfErectingEdits(SEMCStyle), kSEMCPlaces, SEMCValues);
}

// Passes everything on to the search and uses none of the boom's own values, so the result depends
// only on the arguments and the database; the boom is not changed by what is found.
bool cKranBoom::AssistantSearch(cSqliteDB& db, int craneId, const QString& loadText, const QString& radiusText,
                                double obstacleX, double obstacleY, int& boomType, int& chartId,
                                std::vector<cVector2D>& outline, double* boomLength)
{
    return velmarond::SearchConfiguration(db, craneId, {loadText, radiusText, obstacleX, obstacleY}, boomType,
                                          chartId, outline, boomLength);
}
