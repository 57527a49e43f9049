#include "crane/core/CranePlanElement.h"

#include "app/ErrorLog.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "core/cPropertyList.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "crane/load/PlanAttributes.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <cstring>
#include <stdexcept>
#include <vector>

namespace velmarond {

namespace {

// Text forms of the values written.
enum class Form {
    Boolean,  // "true" or "false"
    Integer,  // decimal
    Colour,   // the Windows colour value, decimal
    Fixed,    // three decimals
    General,  // shortest text that reads back the same number
    DotText,  // a display text with "." for the user's separator
    Text,     // as stored
};

// Rules by which a text is read back.
enum class Rule {
    None,       // written for other readers only
    Boolean,    // "true", "false" in any case, or a whole number (0 false)
    Integer,    // a whole number; anything else is a problem
    IntegerOr,  // a whole number, else the field's fallback
    Number,     // a number, 0 for anything else
    Lengths,    // a display text of one to three decimals and any more the file has
    Weights,    // a display text of one decimal and any more the file has
    Text,       // as it stands
};

// The identity of the plan's crane: what finds its record again. It lives
// for one reading only.
struct Identity
{
    int craneId = -1;
    QString manufacturer;
    QString title;
    QString uuid;
    int version = -1;
    QString serial;
};

struct Reading
{
    cKran& crane;
    CranePlanReport& report;
    Identity identity;
};

struct Value
{
    bool flag = false;
    int integer = 0;
    double number = 0.0;
    QString text;
};

using Apply = void (*)(Reading&, const Value&);
// What a written field is made of: the crane, and the values of the plan's
// keys found for this save (by the slots of the key group).
struct Writing
{
    const cKran& crane;
    const cPropertyList::Found* values;
};

using Compute = QString (*)(const Writing&);
using ComputeNumber = double (*)(const Writing&);
using Condition = bool (*)(const Writing&);

// A key made once, with its hash, for a table that is read on every save.
cPropertyList::Key PlanKey(const QString& text) { return cPropertyList::Key(text); }

// One attribute, or the text of an element (no name).
struct Field
{
    const char* name = nullptr;
    cPropertyList::Key key;  // written from; empty where `compute` or `number` gives the value
    Form form = Form::Text;
    Rule rule = Rule::None;
    Apply apply = nullptr;
    int fallback = 0;  // of Rule::IntegerOr
    int missing = 0;   // the whole number written for a key without entry
    Compute compute = nullptr;
    ComputeNumber number = nullptr;  // written in the field's form
    Condition written = nullptr;  // null: always written
    int slot = -1;  // of `key` in the writer's key group
};

using ReadElement = void (*)(Reading&, pugi::xml_node);
using WriteElements = void (*)(const cKran&, pugi::xml_node crane);

// One child element of "Crane".
struct Child
{
    const char* name;
    std::vector<Field> fields;
    // A part that reads or writes its own elements in place of the fields.
    ReadElement read = nullptr;
    WriteElements write = nullptr;
    bool legacy = false;  // an older writer's name: read only
    WriteElements afterWrite = nullptr;
};

cKranChart& Chart(Reading& r) { return *r.crane.GetChart(); }
cKranBoom& Boom(Reading& r) { return *r.crane.GetBoom(); }
cKranOutriggerbase& Base(Reading& r) { return *r.crane.GetOutriggerbase(); }

// Every pad takes the file's value, also one that had a value of its own.
template <class T>
void SetEveryPad(Reading& r, void (cOutriggerPad::*set)(T), T value)
{
    for (cOutriggerPad* pad : Base(r).Pads())
        (pad->*set)(value);
}

bool ManualTelescope(const cKran& crane) { return !crane.GetChart()->GetAutomaticTelescope(); }

int PlanSlot(const char* key);

// The value of a plan key found for this save.
const cPropertyList::Found& ValueAt(const Writing& w, int slot) { return w.values[slot]; }

int TelescopeCellX(const Writing& w)
{
    static const int slot = PlanSlot("Chart.TelescopeCellX");
    return ValueAt(w, slot).Integer();
}

bool ManualTelescope(const Writing& w)
{
    static const int slot = PlanSlot("Chart.AutomaticTelescope");
    return !ValueAt(w, slot).Bool();
}

std::vector<Field> AttributeFields()
{
    return {
        {.name = "Active", .key = PlanKey("Active"), .form = Form::Boolean, .rule = Rule::Boolean,
         .apply = [](Reading& r, const Value& v) { r.crane.SetActive(v.flag); }},
        {.name = "Visible", .key = PlanKey("Visible"), .form = Form::Boolean, .rule = Rule::Boolean,
         .apply = [](Reading& r, const Value& v) { r.crane.SetVisible(v.flag); }},
        {.name = "ShowRadiusCircle", .key = PlanKey("ShowRadiusCircle"), .form = Form::Boolean,
         .rule = Rule::Boolean, .apply = [](Reading& r, const Value& v) { r.crane.SetShowRadiusCircle(v.flag); }},
        {.name = "ShowRadiusCircleInViews", .key = PlanKey("ShowRadiusCircleInViews"), .form = Form::Boolean,
         .rule = Rule::Boolean,
         .apply = [](Reading& r, const Value& v) { r.crane.SetShowRadiusCircleInViews(v.flag); }},
        {.name = "RadiusCircleFillColor", .key = PlanKey("RadiusCircleFillColor"), .form = Form::Colour,
         .rule = Rule::IntegerOr,
         .apply = [](Reading& r, const Value& v) { r.crane.SetRadiusCircleFillColor(v.integer); },
         .fallback = 16777215},
        {.name = "ShowSuperstructureCircle", .key = PlanKey("ShowSuperstructureCircle"),
         .form = Form::Boolean, .rule = Rule::Boolean,
         .apply = [](Reading& r, const Value& v) { r.crane.SetShowSuperstructureCircle(v.flag); }},
        {.name = "ShowFreeCircle", .key = PlanKey("ShowFreeCircle"), .form = Form::Boolean,
         .rule = Rule::Boolean, .apply = [](Reading& r, const Value& v) { r.crane.SetShowFreeCircle(v.flag); }},
        {.name = "FreeCircleRadius", .key = PlanKey("FreeCircleRadius"), .form = Form::Fixed,
         .rule = Rule::Number, .apply = [](Reading& r, const Value& v) { r.crane.SetFreeCircleRadius(v.number); }},
        {.name = "CraneID", .key = PlanKey("CraneID"), .form = Form::Integer, .rule = Rule::Integer,
         .apply = [](Reading& r, const Value& v) { r.identity.craneId = v.integer; }, .missing = -1},
        {.name = "UUID", .key = PlanKey("UUID"), .form = Form::Text, .rule = Rule::Text,
         .apply = [](Reading& r, const Value& v) { r.identity.uuid = v.text; }},
        {.name = "Version", .key = PlanKey("Version"), .form = Form::Integer, .rule = Rule::Integer,
         .apply = [](Reading& r, const Value& v) { r.identity.version = v.integer; }},
        {.name = "FleetID", .key = PlanKey("FleetID"), .form = Form::Integer, .rule = Rule::Integer,
         .apply = [](Reading& r, const Value& v) { r.crane.SetFleetID(v.integer); }},
        {.name = "Manufacturer", .key = PlanKey("Manufacturer"), .form = Form::Text, .rule = Rule::Text,
         .apply = [](Reading& r, const Value& v) { r.identity.manufacturer = v.text; }},
        {.name = "Title", .key = PlanKey("CraneTitle"), .form = Form::Text, .rule = Rule::Text,
         .apply = [](Reading& r, const Value& v) { r.identity.title = v.text; }},
        {.name = "RegistrationNumber", .key = PlanKey("CraneRegistrationNumber"), .form = Form::Text,
         .rule = Rule::Text,
         .apply = [](Reading& r, const Value& v) { r.crane.SetCraneRegistrationNumber(v.text); }},
        {.name = "CraneMass", .key = PlanKey("CraneMass"), .form = Form::General, .rule = Rule::Number,
         .apply = [](Reading& r, const Value& v) { r.crane.SetCraneMass(v.number); }},
        {.name = "SerialNumber", .key = PlanKey("SerialNumber"), .form = Form::Text, .rule = Rule::Text,
         .apply = [](Reading& r, const Value& v) { r.identity.serial = v.text; }},
    };
}

Field RadiusText()
{
    return {.key = PlanKey("Boom.Radius"), .form = Form::General, .rule = Rule::Number,
            .apply = [](Reading& r, const Value& v) { Boom(r).SetRadius(v.number); }};
}

std::vector<Field> OutriggerBaseFields()
{
    return {
        {.name = "PadsType", .key = PlanKey("Outriggerbase.PadsType"), .form = Form::Integer,
         .rule = Rule::Integer,
         .apply =
             [](Reading& r, const Value& v) {
                 Base(r).SetPadsType(v.integer);
                 SetEveryPad(r, &cOutriggerPad::SetType, v.integer);
             }},
        {.name = "PadsLength", .key = PlanKey("Outriggerbase.PadsLength"), .form = Form::General,
         .rule = Rule::Number,
         .apply =
             [](Reading& r, const Value& v) {
                 Base(r).SetPadsLength(v.number);
                 SetEveryPad(r, &cOutriggerPad::SetLength, v.number);
             }},
        {.name = "PadsWidth", .key = PlanKey("Outriggerbase.PadsWidth"), .form = Form::General,
         .rule = Rule::Number,
         .apply =
             [](Reading& r, const Value& v) {
                 Base(r).SetPadsWidth(v.number);
                 SetEveryPad(r, &cOutriggerPad::SetWidth, v.number);
             }},
        {.name = "PadsHeight", .key = PlanKey("Outriggerbase.PadsHeight"), .form = Form::General,
         .rule = Rule::Number,
         .apply =
             [](Reading& r, const Value& v) {
                 Base(r).SetPadsHeight(v.number);
                 SetEveryPad(r, &cOutriggerPad::SetHeight, v.number);
             }},
        {.name = "PadsDiameter", .key = PlanKey("Outriggerbase.PadsDiameter"), .form = Form::General,
         .rule = Rule::Number,
         .apply =
             [](Reading& r, const Value& v) {
                 Base(r).SetPadsDiameter(v.number);
                 SetEveryPad(r, &cOutriggerPad::SetDiameter, v.number);
             }},
        {.name = "PadsColor", .key = PlanKey("Outriggerbase.PadsColor"), .form = Form::Colour,
         .rule = Rule::IntegerOr,
         .apply =
             [](Reading& r, const Value& v) {
                 Base(r).SetPadsColor(v.integer);
                 SetEveryPad(r, &cOutriggerPad::SetColor, TColor(v.integer));
             }},
        {.name = "FootType", .key = PlanKey("Outriggerbase.Foot.Type"), .form = Form::Integer,
         .rule = Rule::Integer, .apply = [](Reading& r, const Value& v) { Base(r).SetFootType(v.integer); }},
        {.name = "FootLength", .key = PlanKey("Outriggerbase.Foot.Length"), .form = Form::General,
         .rule = Rule::Number, .apply = [](Reading& r, const Value& v) { Base(r).SetFootLength(v.number); }},
        {.name = "FootWidth", .key = PlanKey("Outriggerbase.Foot.Width"), .form = Form::General,
         .rule = Rule::Number, .apply = [](Reading& r, const Value& v) { Base(r).SetFootWidth(v.number); }},
        // Setting the base also sets the outrigger spread and rebuilds the
        // outriggers and wheels.
        {.key = PlanKey("Chart.OutriggerBase"), .form = Form::DotText, .rule = Rule::Text,
         .apply = [](Reading& r, const Value& v) { Chart(r).SetOutriggerBase(DotToDecimalSeparator(v.text)); }},
    };
}

std::vector<Child> ChildRows()
{
    return {
        {"Origin",
         {{.name = "x", .key = PlanKey("Origin.X"), .form = Form::Fixed, .rule = Rule::Number,
           .apply = [](Reading& r, const Value& v) { r.crane.SetOriginX(v.number); }},
          {.name = "y", .key = PlanKey("Origin.Y"), .form = Form::Fixed, .rule = Rule::Number,
           .apply = [](Reading& r, const Value& v) { r.crane.SetOriginY(v.number); }},
          {.name = "z", .key = PlanKey("Origin.Z"), .form = Form::Fixed, .rule = Rule::Number,
           .apply = [](Reading& r, const Value& v) { r.crane.SetOriginZ(v.number); }}}},
        {"Chassis",
         {{.name = "Color", .key = PlanKey("Chassis.Color.Fill"), .form = Form::Colour, .rule = Rule::IntegerOr,
           .apply = [](Reading& r, const Value& v) { r.crane.GetChassis()->SetColorFill(v.integer); }},
          {.name = "Angle", .key = PlanKey("Chassis.Angle"), .form = Form::General, .rule = Rule::Number,
           .apply = [](Reading& r, const Value& v) { r.crane.GetChassis()->SetAngle(v.number); }}}},
        {"Superstructure",
         {{.name = "Color", .key = PlanKey("Superstructure.Color.Fill"), .form = Form::Colour,
           .rule = Rule::IntegerOr,
           .apply = [](Reading& r, const Value& v) { r.crane.GetSuperstructure()->SetColorFill(v.integer); }},
          {.name = "Angle", .key = PlanKey("Superstructure.Angle"), .form = Form::General,
           .rule = Rule::Number,
           .apply = [](Reading& r, const Value& v) { r.crane.GetSuperstructure()->SetAngle(v.number); }}}},
        {"OutriggerbaseYOffset",
         {{.key = PlanKey("Outriggerbase.YOffset"), .form = Form::General, .rule = Rule::Number,
           .apply = [](Reading& r, const Value& v) { Base(r).SetYOffset(v.number); }}}},
        {"WheelYOffset",
         {{.key = PlanKey("Outriggerbase.WheelYOffset"), .form = Form::General, .rule = Rule::Number,
           .apply = [](Reading& r, const Value& v) { Base(r).SetWheelYOffset(v.number); }}}},
        {"BoomType",
         {{.key = PlanKey("Boom.Type"), .form = Form::Integer, .rule = Rule::IntegerOr,
           .apply = [](Reading& r, const Value& v) { Chart(r).SetBoomType(v.integer); }, .fallback = -1}}},
        {"AddOn",
         {{.key = PlanKey("Boom.AddOn"), .form = Form::Text, .rule = Rule::Text,
           .apply = [](Reading& r, const Value& v) { Chart(r).SetBoomAddOn(v.text); }}}},
        {"OperationMode",
         {{.key = PlanKey("Boom.OperationMode"), .form = Form::Text, .rule = Rule::Text,
           .apply = [](Reading& r, const Value& v) { Chart(r).SetBoomOperationMode(v.text); }}}},
        {"Counterweight",
         {{.key = PlanKey("Chart.Counterweight"), .form = Form::DotText, .rule = Rule::Weights,
           .apply = [](Reading& r, const Value& v) { Chart(r).SetCounterweight(v.text); }}}},
        {"CentralCounterweight",
         {{.key = PlanKey("Chart.CentralCounterweight"), .form = Form::DotText, .rule = Rule::Weights,
           .apply = [](Reading& r, const Value& v) { Chart(r).SetCentralCounterweight(v.text); }}}},
        {"SuspendCounterweight",
         {{.key = PlanKey("Chart.SuspendCounterweight"), .form = Form::DotText, .rule = Rule::Weights,
           .apply = [](Reading& r, const Value& v) { Chart(r).SetSuspendCounterweight(v.text); }}}},
        // The working area turns the slewing angle read before it into the
        // sector it allows.
        {"WorkingArea",
         {{.key = PlanKey("Chart.WorkingArea"), .form = Form::Text, .rule = Rule::Text,
           .apply = [](Reading& r, const Value& v) { Chart(r).SetWorkingArea(v.text); }}}},
        {"OutriggerBase", OutriggerBaseFields(), nullptr, nullptr, false,
         [](const cKran& c, pugi::xml_node crane) { c.GetOutriggerbase()->SaveToPlan(crane); }},
        {"TippingLoad",
         {{.key = PlanKey("Chart.TippingLoad"), .form = Form::Text, .rule = Rule::Text,
           .apply = [](Reading& r, const Value& v) { Chart(r).SetTippingLoad(v.text); }}}},
        // The boom is rebuilt once, after the crane record is loaded.
        {"MainBoom",
         {{.name = "Length", .key = PlanKey("Boom.MainLength"), .form = Form::DotText, .rule = Rule::Lengths,
           .apply = [](Reading& r, const Value& v) { Boom(r).SetMainLength(v.text, false); }},
          {.name = "Angle", .key = PlanKey("Boom.MainAngle"), .form = Form::General, .rule = Rule::Number,
           .apply = [](Reading& r, const Value& v) { Boom(r).SetMainAngle(v.number); }},
          {.name = "AddOnLength", .key = PlanKey("Boom.MainAddOnLength"), .form = Form::DotText,
           .rule = Rule::Lengths,
           .apply = [](Reading& r, const Value& v) { Boom(r).SetMainAddOnLength(v.text, false); }}}},
        {"JibBoom",
         {{.name = "Length", .key = PlanKey("Boom.JibLength"), .form = Form::DotText, .rule = Rule::Lengths,
           .apply = [](Reading& r, const Value& v) { Boom(r).SetJibLength(v.text, false); }},
          {.name = "Angle", .key = PlanKey("Boom.JibAngle"), .form = Form::DotText, .rule = Rule::Lengths,
           .apply = [](Reading& r, const Value& v) { Boom(r).SetJibAngle(v.text, false); }},
          {.name = "Angle2", .key = PlanKey("Boom.JibAngle2"), .form = Form::DotText, .rule = Rule::Lengths,
           .apply = [](Reading& r, const Value& v) { Boom(r).SetJibAngle2(v.text, false); }}}},
        {"BoomLength",
         {{.key = {}, .form = Form::General,
           .number = [](const Writing& w) { return w.crane.GetChart()->GetTelescopeBoomLength(TelescopeCellX(w)); }}}},
        // "CellX" counts only for a manual column: "Auto" comes first.
        {"Telescope",
         {{.name = "Auto", .key = PlanKey("Chart.AutomaticTelescope"), .form = Form::Boolean,
           .rule = Rule::Boolean, .apply = [](Reading& r, const Value& v) { Chart(r).SetAutomaticTelescope(v.flag); }},
          {.name = "CellX", .key = PlanKey("Chart.TelescopeCellX"), .form = Form::Integer,
           .rule = Rule::Integer,
           .apply =
               [](Reading& r, const Value& v) {
                   if (ManualTelescope(r.crane))
                       Chart(r).SetTelescopeCellX(v.integer);
               },
           .written = [](const Writing& w) { return ManualTelescope(w); }},
          {.key = {}, .form = Form::Text,
           .compute = [](const Writing& w) { return w.crane.GetChart()->GetTelescopeState(TelescopeCellX(w)); }}}},
        {"BoomHeight",
         {{.key = PlanKey("Boom.Height"), .form = Form::DotText, .rule = Rule::Lengths,
           .apply = [](Reading& r, const Value& v) { Boom(r).SetHeight(v.text, false); }}}},
        {"Radius", {RadiusText()}},
        // The load writes its five children here and reads them itself
        // after the others (no other child touches its keys).
        {"Load", {}, nullptr,
         [](const cKran& c, pugi::xml_node crane) { c.GetBoom()->GetLoad()->SaveToPlan(crane); }},
        {"MeasurementsView", {},
         [](Reading& r, pugi::xml_node element) { r.crane.GetMeasurementsView()->LoadFromPlan(element); },
         [](const cKran& c, pugi::xml_node crane) {
             c.GetMeasurementsView()->SaveToPlan(crane.append_child("MeasurementsView"));
         }},
        {"OutriggerPads", {}, [](Reading& r, pugi::xml_node element) { Base(r).LoadFromPlan(element); }, nullptr,
         true},
        {"TrolleyRadius", {RadiusText()}, nullptr, nullptr, true},
    };
}

// The two tables, and the keys of every value written in one group: the
// writer finds a crane's values once per change of its property list, not
// once per save.
struct Tables
{
    Tables() : attributes(AttributeFields()), children(ChildRows()), keys(Slots())
    {
    }

    std::vector<cPropertyList::Key> Slots()
    {
        std::vector<cPropertyList::Key> found;
        const auto take = [&found](Field& field) {
            if (field.key.Text().isEmpty())
                return;
            field.slot = static_cast<int>(found.size());
            found.push_back(field.key);
        };
        for (Field& field : attributes)
            take(field);
        for (Child& child : children) {
            for (Field& field : child.fields)
                take(field);
        }
        return found;
    }

    std::vector<Field> attributes;
    std::vector<Child> children;
    cPropertyList::KeyGroup keys;
};

const Tables& PlanTables()
{
    static const Tables tables;
    return tables;
}

const std::vector<Field>& Attributes() { return PlanTables().attributes; }

int PlanSlot(const char* key)
{
    const std::vector<cPropertyList::Key>& keys = PlanTables().keys.Keys();
    for (size_t slot = 0; slot < keys.size(); ++slot) {
        if (keys[slot].Text() == QLatin1String(key))
            return static_cast<int>(slot);
    }
    throw std::logic_error(key);
}
const std::vector<Child>& Children() { return PlanTables().children; }

const Child* FindChild(const char* name)
{
    for (const Child& child : Children()) {
        if (std::strcmp(child.name, name) == 0)
            return &child;
    }
    return nullptr;
}

// --- writing ---------------------------------------------------------------

// The attribute, or the element's text where the field has no name.
template <typename T>
void Put(pugi::xml_node element, const Field& field, T value)
{
    if (field.name != nullptr)
        element.append_attribute(field.name).set_value(value);
    else
        element.text().set(value);
}

void PutText(pugi::xml_node element, const Field& field, const QString& text)
{
    if (field.name != nullptr)
        WriteAttribute(element, field.name, text);
    else
        WriteText(element, text);
}

// Whole numbers go in as plain decimal digits; decimal numbers as their
// storage text made straight in UTF-8.
void WriteNumber(const Field& field, double value, pugi::xml_node element)
{
    static const QString fixed = QStringLiteral("0.000");
    switch (field.form) {
    case Form::Integer:
        Put(element, field, TruncToInt(value));
        return;
    case Form::Fixed:
        Put(element, field, FormatFloatUtf8Dot(fixed, value));
        return;
    default:
        Put(element, field, FloatToUtf8Dot(value));
        return;
    }
}

// Flags go in as "true"/"false", numbers as WriteNumber writes them.
void WriteValue(const Field& field, const cPropertyList::Found& value, pugi::xml_node element)
{
    switch (field.form) {
    case Form::Boolean:
        Put(element, field, value.Bool());
        return;
    case Form::Integer:
        Put(element, field, value.Integer(field.missing));
        return;
    case Form::Colour:
        Put(element, field, value.Color().GetColor());
        return;
    case Form::Fixed:
    case Form::General:
        WriteNumber(field, value.Double(), element);
        return;
    case Form::DotText:
        Put(element, field, value.Utf8DotText());
        return;
    case Form::Text:
        Put(element, field, value.Utf8Text());
        return;
    }
}

void WriteFields(const cKran& crane, const cPropertyList::Found* values, const std::vector<Field>& fields,
                 pugi::xml_node element)
{
    for (const Field& field : fields) {
        const Writing w{crane, values};
        if (field.written != nullptr && !field.written(w))
            continue;
        if (field.number != nullptr)
            WriteNumber(field, field.number(w), element);
        else if (field.compute != nullptr)
            PutText(element, field, field.compute(w));
        else
            WriteValue(field, values[field.slot], element);
    }
}

// --- reading ---------------------------------------------------------------

// A configuration number from the file as the display text the crane keeps:
// at least the pattern's decimals, and every further decimal the number has,
// so the number that finds the chart again is the one written. Other text
// reads as 0.
QString DisplayKeepingDecimals(const QString& pattern, const QString& text)
{
    // No value stays no value: read as 0 it could bind a record the user
    // never chose.
    if (text.trimmed().isEmpty())
        return QString();
    const QString shortest = FloatToStrDot(StrToFloatLocale(text));
    const qsizetype point = shortest.indexOf(QLatin1Char('.'));
    const qsizetype decimals =
        point < 0 || shortest.contains(QLatin1Char('E')) ? 0 : shortest.size() - point - 1;
    const qsizetype patternDecimals = pattern.size() - pattern.indexOf(QLatin1Char('.')) - 1;
    if (decimals <= patternDecimals)
        return FormatFloatFromDB(pattern, text);
    return FormatFloatFromDB(pattern + QString(decimals - patternDecimals, QLatin1Char('#')), text);
}

// A value that is none of its kind keeps the crane's default; the plan
// loader tells the user once after opening.
void Problem(Reading& r, const Field& field, const char* element, const QString& text, const char* kind)
{
    const QString where = field.name != nullptr
        ? QStringLiteral("attribute \"%1\" of \"%2\"").arg(QLatin1String(field.name), QLatin1String(element))
        : QStringLiteral("text of \"%1\"").arg(QLatin1String(element));
    const QString line = QStringLiteral("Plan file: the %1 holds \"%2\", no %3; the crane keeps its default")
                             .arg(where, text, QLatin1String(kind));
    WriteErrorLog(line);
    r.report.problems << line;
}

bool Convert(Reading& r, const Field& field, const char* element, const QString& text, Value& value)
{
    switch (field.rule) {
    case Rule::None:
        return false;
    case Rule::Boolean:
        if (ReadBoolText(text, value.flag))
            return true;
        Problem(r, field, element, text, "boolean");
        return false;
    case Rule::Integer:
        if (ReadIntText(text, value.integer))
            return true;
        Problem(r, field, element, text, "whole number");
        return false;
    case Rule::IntegerOr:
        value.integer = StrToIntDef(text, field.fallback);
        return true;
    case Rule::Number:
        value.number = StrToFloatLocale(text);
        return true;
    case Rule::Lengths:
        value.text = DisplayKeepingDecimals(QStringLiteral("0.0##"), text);
        return true;
    case Rule::Weights:
        value.text = DisplayKeepingDecimals(QStringLiteral("0.0"), text);
        return true;
    case Rule::Text:
        value.text = text;
        return true;
    }
    return false;
}

void ReadFields(Reading& r, const std::vector<Field>& fields, pugi::xml_node element, const char* name)
{
    for (const Field& field : fields) {
        if (field.apply == nullptr)
            continue;
        QString text;
        if (field.name != nullptr) {
            if (!ReadAttribute(element, field.name, text))
                continue;
        } else {
            if (!IsTextElement(element))
                continue;
            text = QString::fromUtf8(element.child_value());
        }
        Value value;
        if (Convert(r, field, name, text, value))
            field.apply(r, value);
    }
}

void ReadChildren(Reading& r, pugi::xml_node element)
{
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        const Child* row = FindChild(child.name());
        if (row == nullptr)
            continue;
        if (row->read != nullptr)
            row->read(r, child);
        else
            ReadFields(r, row->fields, child, row->name);
    }
}

// The crane record found: its parts with the plan's colours, one rebuild,
// then the chart of the configuration read.
bool LoadRecord(cKran& crane, cSqliteDB& db, int id)
{
    cKranChart& chart = *crane.GetChart();
    const TColor chassisColor = crane.GetChassis()->GetColorFill();
    const TColor superstructureColor = crane.GetSuperstructure()->GetColorFill();
    if (!crane.LoadFromDB(db, id))
        return false;
    crane.GetChassis()->SetColorFill(chassisColor);
    crane.GetSuperstructure()->SetColorFill(superstructureColor);
    // The record's reset cleared the boom's share of the plan's suspended
    // counterweight.
    chart.SetSuspendCounterweight(chart.GetSuspendCounterweight());
    crane.BuildGeometry();
    // A manual column was read before its chart existed.
    crane.LoadChartOfConfiguration(db);
    return true;
}

} // namespace

void SaveCraneElement(const cKran& crane, pugi::xml_node parent)
{
    const Tables& tables = PlanTables();
    const cPropertyList& list = *crane.GetProperties();
    const cPropertyList::Found* values = list.Locate(tables.keys);
    pugi::xml_node element = parent.append_child("Crane");
    WriteFields(crane, values, tables.attributes, element);
    for (const Child& child : tables.children) {
        if (child.legacy)
            continue;
        if (child.write != nullptr)
            child.write(crane, element);
        else
            WriteFields(crane, values, child.fields, element.append_child(child.name));
        // A part's writer may have changed the list; what is left of the
        // values was asked for at the start.
        if (child.afterWrite != nullptr)
            child.afterWrite(crane, element);
        if (child.write != nullptr || child.afterWrite != nullptr)
            values = list.Locate(tables.keys, false);
    }
}

bool LoadCraneElement(cKran& crane, pugi::xml_node element, cSqliteDB& db, CranePlanReport& report, int recordId)
{
    try {
        Reading r{crane, report, {}};
        if (std::strcmp(element.name(), "Crane") == 0) {
            ReadFields(r, Attributes(), element, "Crane");
            ReadChildren(r, element);
            // A plan that keeps no hook position gets the hook centred; a
            // weight refused is told as the other values are.
            for (const QString& line : crane.GetBoom()->GetLoad()->LoadFromCraneElement(element)) {
                WriteErrorLog(line);
                report.problems << line;
            }
        }
        const Identity& identity = r.identity;
        int id = recordId != -1 ? recordId : identity.craneId;
        if (recordId == -1 && !cKran::FindCraneID(db, id, identity.title, identity.serial, identity.uuid)) {
            report.notFound = true;
            report.missingCrane = identity.title + QStringLiteral(", S/N:") + identity.serial;
            return false;
        }
        return LoadRecord(crane, db, id);
    } catch (...) {
        WriteErrorLog(QStringLiteral("cKran->LoadFromPlan fails"));
        return false;
    }
}

} // namespace velmarond
