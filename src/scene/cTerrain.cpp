/*
 * Describes the ground by a handful of numbers and two colours in the node's property list.
 * Profile gathers the numbers into a plain struct, which feeds the 3D geometry, the 2D plan and
 * the height queries alike, so they agree on the shape. The setters only write properties: after a
 * change of shape BuildGeometry must run before the 3D group shows it, which MoveEdge and
 * LoadFromXML do themselves, while Draw2D reads the properties afresh. Saving, loading and the
 * planner controls share one table of keys.
 */
#include "scene/cTerrain.h"

#include "core/NumberText.h"
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "scene/ITerrainControls.h"
#include "scene/TerrainGeometry.h"
#include "scene/TerrainPlanView.h"
#include "scene/cGroup.h"

#include <QString>

namespace {

constexpr double kFeetPerMetre = 3.28084;
constexpr double kHalfSize = 200.0;   // metres
constexpr double kGridSpacing = 10.0; // metres
constexpr double kGridDarken = 20.0;

const QString kTitle = QStringLiteral("title");
const QString kFill = QStringLiteral("Terrain.Color.Fill");
const QString kGrid = QStringLiteral("Terrain.Color.Line.Grid");
const QString kLine = QStringLiteral("Terrain.Color.Line");
const QString kType = QStringLiteral("Type");

// The double keys in file order, with their attribute names and setters.
struct DoubleKey
{
    const char* key;
    const char* attribute;
    void (cTerrain::*setter)(double);
    double (cTerrain::*getter)() const;
};

// The order matters twice: SaveToXML writes the attributes in it, and UpdatePlannerControls uses
// the edit number as an index into it. A new entry must not shift the ones that belong to the
// edits.
const DoubleKey kDoubleKeys[] = {
    {"BaseHeight", "baseheight", &cTerrain::SetBaseHeight, &cTerrain::GetBaseHeight},
    {"Height1", "height1", &cTerrain::SetHeight1, &cTerrain::GetHeight1},
    {"Height2", "height2", &cTerrain::SetHeight2, &cTerrain::GetHeight2},
    {"Length1", "length1", &cTerrain::SetLength1, &cTerrain::GetLength1},
    {"Length2", "length2", &cTerrain::SetLength2, &cTerrain::GetLength2},
    {"Length3", "length3", &cTerrain::SetLength3, &cTerrain::GetLength3},
    {"Length4", "length4", &cTerrain::SetLength4, &cTerrain::GetLength4},
};

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Example: "abc" gives 0 and then 1, which differ, so it is rejected; "0" gives 0 both times and
// is accepted. On failure value is left untouched.
bool ParseInteger(const QString& text, int& value)
{
    // StrToIntDef answers its default for bad text; two defaults tell a bad
    // text from a text that happens to hold the default.
    const int first = velmarond::StrToIntDef(text, 0);
    if (first != velmarond::StrToIntDef(text, 1))
        return false;
    value = first;
    return true;
}

void SetAttribute(pugi::xml_node node, const char* name, const QString& value)
{
    node.append_attribute(name).set_value(value.toUtf8().constData());
}

// An option's default: its getter over an empty configuration.
TColor OptionDefault(TColor (cOptions::*getter)() const)
{
    // With no entries to find, the getter has to answer its built-in default. The list is declared
    // before the options that point to it, so it also outlives them.
    cPropertyList none;
    const cOptions options(&none);
    return (options.*getter)();
}

} // namespace

TColor cTerrain::DefaultFillColor()
{
    return OptionDefault(&cOptions::GetTerrainFillColor);
}

TColor cTerrain::DefaultLineColor()
{
    return OptionDefault(&cOptions::GetTerrainLineColor);
}

cTerrain::cTerrain(cBase3DObject* parent) : cSceneNode(parent)
{
    // The base constructor has already created the list, so it can be filled and handed to the
    // group here.
    cPropertyList* p = GetProperties();
    p->SetString(kTitle, QStringLiteral("TERRAIN"));
    SetFillColor(DefaultFillColor());
    SetLineColor(DefaultLineColor());
    Geometry = std::make_unique<cGroup>(parent, p);
    SetType(1);
    SetBaseHeight(2.0);
    SetHeight1(0.0);
    SetHeight2(0.0);
    SetLength1(0.0);
    SetLength2(0.0);
    SetLength3(0.0);
    SetLength4(0.0);
}

cTerrain::~cTerrain()
{
    // The group's parts point into the property list the base deletes.
    Geometry.reset();
}

QString cTerrain::GetClassName() const
{
    return QStringLiteral("cTerrain");
}

// Renders what the last BuildGeometry left in the group; the profile is not consulted here.
void cTerrain::Draw()
{
    Geometry->Render();
}

void cTerrain::BuildGeometry()
{
    // Only the two fixed sizes are scaled: for unit 1 the half size becomes 200 * 3.28084 =
    // 656.168 and the grid spacing 32.8084. The profile's own numbers are passed on as stored, so
    // they must already be in the chosen unit.
    const double factor = m_unit == 1 ? kFeetPerMetre : 1.0;
    velmarond::BuildTerrainGeometry(*Geometry, Profile(), kHalfSize * factor, kGridSpacing * factor);
}

void cTerrain::SetUnit(int unit)
{
    // Takes effect at the next BuildGeometry; the existing group keeps its old extents until then.
    m_unit = unit;
}

int cTerrain::GetUnit() const
{
    return m_unit;
}

cGroup* cTerrain::GetGeometry() const
{
    return Geometry.get();
}

void cTerrain::SetType(int type)
{
    GetProperties()->SetInteger(kType, type);
}

// Uses the same key text as ReadNumber; a key spelled differently in a setter and its getter would
// silently make two entries.
void cTerrain::WriteNumber(const char* key, double value)
{
    GetProperties()->SetDouble(Utf8(key), value);
}

void cTerrain::SetBaseHeight(double value) { WriteNumber("BaseHeight", value); }
void cTerrain::SetHeight1(double value) { WriteNumber("Height1", value); }
void cTerrain::SetHeight2(double value) { WriteNumber("Height2", value); }
void cTerrain::SetLength1(double value) { WriteNumber("Length1", value); }
void cTerrain::SetLength2(double value) { WriteNumber("Length2", value); }
void cTerrain::SetLength3(double value) { WriteNumber("Length3", value); }
void cTerrain::SetLength4(double value) { WriteNumber("Length4", value); }

void cTerrain::SetLineColor(TColor color)
{
    GetProperties()->SetColor(kLine, color);
}

void cTerrain::SetFillColor(TColor color)
{
    cPropertyList* p = GetProperties();
    p->SetColor(kFill, color);
    // Derived from the fill colour as the list returns it, after the write above. A grid colour
    // written directly into the list is therefore replaced by the next call.
    p->SetColor(kGrid, cColor::Darken(p->GetColor(kFill).GetColor(), kGridDarken));
}

int cTerrain::GetType() const
{
    return GetProperties()->GetInteger(kType);
}

double cTerrain::ReadNumber(const char* key) const
{
    return GetProperties()->GetDouble(Utf8(key));
}

double cTerrain::GetBaseHeight() const { return ReadNumber("BaseHeight"); }
double cTerrain::GetHeight1() const { return ReadNumber("Height1"); }
double cTerrain::GetHeight2() const { return ReadNumber("Height2"); }
double cTerrain::GetLength1() const { return ReadNumber("Length1"); }
double cTerrain::GetLength2() const { return ReadNumber("Length2"); }
double cTerrain::GetLength3() const { return ReadNumber("Length3"); }
double cTerrain::GetLength4() const { return ReadNumber("Length4"); }

cColor cTerrain::GetLineColor() const
{
    return GetProperties()->GetColor(kLine);
}

cColor cTerrain::GetFillColor() const
{
    return GetProperties()->GetColor(kFill);
}

// A snapshot: later property changes do not reach a profile already returned. Each call looks up
// all eight properties.
velmarond::TerrainProfile cTerrain::Profile() const
{
    velmarond::TerrainProfile p;
    p.type = GetType();
    p.baseHeight = GetBaseHeight();
    p.height1 = GetHeight1();
    p.height2 = GetHeight2();
    p.length1 = GetLength1();
    p.length2 = GetLength2();
    p.length3 = GetLength3();
    p.length4 = GetLength4();
    return p;
}

double cTerrain::GetHeightAt(int view, double x) const
{
    // The top view looks down on the plan and has no height axis. Every other view number gets the
    // profile's height at x.
    if (view == 1)
        return 0.0;
    // Reads the whole profile again for each x; a caller with many points can hold one Profile()
    // and ask that instead.
    return Profile().HeightAt(x);
}

int cTerrain::GetOriginSection() const
{
    return Profile().OriginSection();
}

double cTerrain::GetProfileLength(double angle) const
{
    return Profile().ProfileLength(angle);
}

void cTerrain::MoveEdge(double delta, int view)
{
    // Only the front and top views run along the x axis of the profile, and types below 2, such as
    // level ground, have no break to keep in place.
    if ((view != 0 && view != 1) || GetType() < 2)
        return;
    // Only the first length absorbs the shift: with Length1 at 5 and a delta of 1.5 it becomes
    // 6.5, and the later lengths stay as they are.
    SetLength1(GetLength1() + delta);
    BuildGeometry();
}

void cTerrain::SaveToXML(pugi::xml_document& document) const
{
    // A document without a root element is left unchanged. Otherwise each call appends a further
    // element, without looking for an earlier one.
    pugi::xml_node root = document.document_element();
    if (!root)
        return;
    pugi::xml_node node = root.append_child("Terrain");
    node.append_attribute("type").set_value(GetType());
    for (const DoubleKey& k : kDoubleKeys)
        SetAttribute(node, k.attribute, FloatToStrDot((this->*k.getter)()));
    SetAttribute(node, "colorline", GetLineColor().ToString());
    SetAttribute(node, "colorfill", GetFillColor().ToString());
}

bool cTerrain::LoadFromXML(pugi::xml_node node)
{
    bool ok = true;
    // An empty node has an empty name, so it counts as a foreign element and the answer is true.
    if (Utf8(node.name()) == QLatin1String("Terrain"))
        ok = ReadAttributes(node);
    // Runs after a failed or skipped read as well, so the group matches whatever the properties
    // now hold.
    BuildGeometry();
    return ok;
}

bool cTerrain::ReadAttributes(pugi::xml_node node)
{
    // The type is checked before anything is written, so a bad one leaves the numbers and colours
    // as they were. A missing attribute, here and below, keeps the current value.
    if (const pugi::xml_attribute type = node.attribute("type")) {
        int value = 0;
        if (!ParseInteger(Utf8(type.value()), value))
            return false;
        SetType(value);
    }
    for (const DoubleKey& k : kDoubleKeys) {
        if (const pugi::xml_attribute a = node.attribute(k.attribute))
            (this->*k.setter)(StrToFloatLocale(Utf8(a.value())));
    }
    if (const pugi::xml_attribute a = node.attribute("colorline"))
        SetLineColor(cColor::FromString(Utf8(a.value())));
    if (const pugi::xml_attribute a = node.attribute("colorfill"))
        SetFillColor(cColor::FromString(Utf8(a.value())));
    return true;
}

void cTerrain::UpdatePlannerControls(ITerrainControls* controls) const
{
    if (!controls)
        return;
    controls->SetTerrainProfileIndex(GetType());
    // Edit i shows table entry i, so EditCount must not exceed the length of kDoubleKeys. The
    // texts are rounded to two decimals; the properties keep their full value.
    for (int i = 0; i < ITerrainControls::EditCount; ++i) {
        const double value = (this->*kDoubleKeys[i].getter)();
        controls->SetTerrainEditText(ITerrainControls::Edit(i), FormatFloat(QStringLiteral("0.00"), value));
    }
    // Called once the index and all the edit texts are in place, so a handler that reads them
    // finds the new values.
    controls->TerrainProfileChanged();
    controls->SetTerrainFillColor(GetFillColor().GetColor());
    controls->SetTerrainLineColor(GetLineColor().GetColor());
}

void cTerrain::Draw2D(IDrawLayer* draw, TCanvas* canvas, int view, const TRect& rectangle,
                      double angle, int pass) const
{
    if (!draw || !canvas)
        return;
    // The colours pass through ResolveColor for drawing, whereas the planner controls receive them
    // as stored.
    const velmarond::TerrainColors colors{cColor::ResolveColor(GetLineColor().GetColor()),
                                          cColor::ResolveColor(GetFillColor().GetColor())};
    velmarond::DrawTerrain2D(Profile(), colors, *draw, *canvas, view, rectangle, angle, pass);
}
