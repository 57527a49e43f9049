/*
 * Builds, once, a flat list of crane property keys with their types and initial values. Each
 * Add...Keys function appends one group through KeyTable, BuildTable runs the groups over a single
 * vector, and CraneDefaultKeys keeps the result for the life of the program. Defaults that follow
 * a user option are stored as getter pointers rather than values, so the list depends on no
 * options object; the option is read when CraneKeyDefault::Number is called. A second, hand-kept
 * list names the keys that construction leaves unset, and a key belongs in one list or the other,
 * not both.
 */
#include "crane/core/CraneKeys.h"

#include "app/cOptions.h"

namespace velmarond {

namespace {

using Type = CraneKeyType;
using OptionGetter = double (*)(const cOptions&);

// Appends entries to a vector it does not own, so that vector must outlive it. Nothing checks for
// duplicates: a key added in two groups would end up in the list twice.
class KeyTable
{
public:
    explicit KeyTable(std::vector<CraneKeyDefault>& keys) : m_keys(keys) {}

    // With a getter given, the number passed is only a placeholder, because Number() then returns
    // the option's value. The text stays empty, so text keys with a value go through Texts
    // instead.
    void Add(const QString& key, Type type, double number, OptionGetter fromOptions = nullptr)
    {
        m_keys.push_back({key, type, number, QString(), fromOptions});
    }
    // Gives one number to the whole list, so a key with a different default needs its own call.
    // The prefix is joined as it stands and must bring its own dot: "Hook." and "Weight" make
    // "Hook.Weight".
    void Doubles(const QString& prefix, std::initializer_list<const char*> names, double number)
    {
        for (const char* name : names)
            Add(prefix + QString::fromLatin1(name), Type::Double, number);
    }
    void Texts(const QString& prefix, std::initializer_list<const char*> names, const QString& text)
    {
        // The entry is built directly because Add has no parameter for a text. Its number is 0 and
        // its getter null, so Number() returns 0 for a text key and the default has to be read
        // from the text field.
        for (const char* name : names)
            m_keys.push_back({prefix + QString::fromLatin1(name), Type::Text, 0.0, text, nullptr});
    }

private:
    std::vector<CraneKeyDefault>& m_keys;
};

void AddSceneNodeKeys(KeyTable& t)
{
    t.Add(QStringLiteral("Visible"), Type::Boolean, 1);
    t.Add(QStringLiteral("Selected"), Type::Boolean, 0);
    t.Doubles(QString(), {"Position.X", "Position.Y", "Position.Z", "Rotate.X", "Rotate.Y", "Rotate.Z"}, 0);
    // Scale is a factor and so is neutral at 1, where position and rotation are neutral at 0.
    t.Doubles(QString(), {"Scale.X", "Scale.Y", "Scale.Z"}, 1);
}

void AddLoadKeys(KeyTable& t)
{
    t.Add(QStringLiteral("Hook.ID"), Type::Integer, 0);
    t.Doubles(QStringLiteral("Hook."), {"Weight", "HeightD"}, 0);
    t.Texts(QStringLiteral("Hook."), {"CBOText"}, QString());
    t.Add(QStringLiteral("Hook.Style"), Type::Integer, 0);
    t.Add(QStringLiteral("Rigging.Type"), Type::Integer, 0);
    t.Doubles(QStringLiteral("Rigging."),
              {"X1", "X2", "X3", "X4", "Z1", "Z2", "Z3", "Z4", "Y1", "Y2", "L1", "L2"}, 0);
    t.Add(QStringLiteral("Load.Visible"), Type::Boolean, 1);
    t.Add(QStringLiteral("Load.Type"), Type::Integer, 0);
    t.Doubles(QStringLiteral("Load."),
              {"RopeToLoad", "Weight", "Length", "Width", "Height", "WeightTraverse", "WeightShackle",
               "WeightOther", "Angle", "CenterX", "CenterZ"},
              0);
    // A lambda converts to the plain function pointer OptionGetter only while it captures nothing;
    // whatever it needs must come from the options argument. Colours travel as double, which holds
    // any 32-bit integer exactly.
    t.Add(QStringLiteral("Load.Color"), Type::Colour, 0,
          [](const cOptions& o) { return double(o.GetLoadLineColor()); });
    t.Add(QStringLiteral("Load.Rope.Color"), Type::Colour, 0,
          [](const cOptions& o) { return double(o.GetRopeColor()); });
    t.Add(QStringLiteral("Load.Rigging.Color"), Type::Colour, 0,
          [](const cOptions& o) { return double(o.GetRiggingColor()); });
    t.Add(QStringLiteral("Load.Rope.Width"), Type::Double, 0,
          [](const cOptions& o) { return o.GetRopeWidth(); });
}

void AddBoomKeys(KeyTable& t)
{
    t.Add(QStringLiteral("Boom.Type"), Type::Integer, -1);
    // These lengths and angles are text keys that start empty, unlike Boom.MainAngle below, which
    // is a double starting at 90. Code that walks the table has to go by the type, not by what the
    // key sounds like.
    t.Texts(QStringLiteral("Boom."),
            {"AddOn", "OperationMode", "MainLength", "MainAddOnLength", "JibLength", "JibAngle",
             "JibAngle2", "Height"},
            QString());
    t.Add(QStringLiteral("Boom.MainAngle"), Type::Double, 90);
    t.Add(QStringLiteral("Boom.Color.MainBoom"), Type::Colour, 0,
          [](const cOptions& o) { return double(o.GetMainBoomColor()); });
    t.Add(QStringLiteral("Boom.Color.MainBoomAddOn"), Type::Colour, 0,
          [](const cOptions& o) { return double(o.GetMainBoomAddOnColor()); });
    // The jib colour follows the option's extension colour; key and getter do not share a name
    // here.
    t.Add(QStringLiteral("Boom.Color.Jib"), Type::Colour, 0,
          [](const cOptions& o) { return double(o.GetExtensionColor()); });
    t.Add(QStringLiteral("Boom.Color.Rope"), Type::Colour, 0x808080);
    t.Add(QStringLiteral("Boom.BoomWidth"), Type::Double, 0,
          [](const cOptions& o) { return o.GetMainBoomWidth(); });
    t.Add(QStringLiteral("Boom.ShortJibWidth"), Type::Double, 0,
          [](const cOptions& o) { return o.GetShortJibWidth(); });
    t.Doubles(QStringLiteral("Boom."),
              {"SuspendCounterweight", "RotationPoint.X", "RotationPoint.Y", "SLPosition", "SLLength",
               "SLOfset"},
              0);
}

void AddChassisKeys(KeyTable& t)
{
    t.Add(QStringLiteral("Chassis.Type"), Type::Integer, -1);
    t.Add(QStringLiteral("Chassis.Color.Fill"), Type::Colour, 0xC0C0C0);
    t.Doubles(QStringLiteral("Chassis."),
              {"Angle", "Length", "Width", "Height", "HeightBetween", "LengthBetween", "DriverCabDepth",
               "LengthFront", "LengthBack", "GroundClearance", "RotationCenter"},
              0);
}

void AddSuperstructureKeys(KeyTable& t)
{
    const QString s = QStringLiteral("Superstructure.");
    t.Add(s + QStringLiteral("Color.Fill"), Type::Colour, 0x808080);
    t.Add(s + QStringLiteral("Type"), Type::Integer, -1);
    t.Doubles(s, {"BaseHeight", "Length1", "Length2", "Length3", "Length4", "Length5", "Length6",
                  "RotationRadius", "Angle"},
              0);
    // Starts at -1, not 0, so it cannot join the list of zero defaults above.
    t.Add(s + QStringLiteral("Counterweight"), Type::Double, -1);
    // The three parts start with type 0, while Superstructure.Type itself starts at -1.
    for (const char* part : {"Base.", "Cab.", "Suspension."})
        t.Add(s + QString::fromLatin1(part) + QStringLiteral("Type"), Type::Integer, 0);
    t.Doubles(s, {"Base.PositionX", "Base.PositionY", "Base.Width", "Base.Width2", "Base.Length",
                  "Base.Length2", "Base.Height"},
              0);
    t.Doubles(s, {"Cab.PositionX", "Cab.PositionY", "Cab.Width", "Cab.Length1", "Cab.Length2",
                  "Cab.Height1", "Cab.Height2"},
              0);
    t.Doubles(s, {"Suspension.PositionX", "Suspension.PositionY", "Suspension.Width", "Suspension.Length1",
                  "Suspension.Length2", "Suspension.Length3", "Suspension.Length4", "Suspension.Length5",
                  "Suspension.Length6", "Suspension.Length7", "Suspension.Height1", "Suspension.Height2",
                  "Suspension.Height3", "Suspension.Height4", "Suspension.Height5",
                  "Suspension.RotationRadius"},
              0);
}

void AddOutriggerbaseKeys(KeyTable& t)
{
    const QString o = QStringLiteral("Outriggerbase.");
    // Each pad gets the same nine keys under its own prefix, for example
    // "Outriggerbase.Pads.FrontLeft.Length", so the four pads give 36 entries. A key added in this
    // loop appears four times, once per pad.
    for (const char* pad : {"FrontLeft", "FrontRight", "BackLeft", "BackRight"}) {
        const QString p = o + QStringLiteral("Pads.") + QString::fromLatin1(pad) + QLatin1Char('.');
        t.Doubles(p, {"Length", "Width", "Height", "LengthOffset", "WidthOffset", "Angle", "Diameter"}, 0);
        t.Add(p + QStringLiteral("Color"), Type::Colour, 0xC0C0C0);
        t.Add(p + QStringLiteral("Type"), Type::Integer, 0);
    }
    t.Add(o + QStringLiteral("Length"), Type::Double, -1);
    t.Doubles(o, {"YOffset", "WheelYOffset", "PadsLength", "PadsWidth", "PadsDiameter", "PadsHeight",
                  "Foot.Length", "Foot.Width", "Angle", "Length1_1", "Length1_2", "Length2_1",
                  "Length2_2"},
              0);
    t.Add(o + QStringLiteral("PadsType"), Type::Integer, 0);
    t.Add(o + QStringLiteral("PadsColor"), Type::Colour, 0xC0C0C0);
    // Outriggerbase.Type has no entry in this group; it is listed in CraneKeysNotSet.
    t.Add(o + QStringLiteral("Foot.Type"), Type::Integer, -1);
}

void AddWheelChainKeys(KeyTable& t)
{
    const QString w = QStringLiteral("WheelChain.");
    t.Add(w + QStringLiteral("Type"), Type::Integer, -1);
    t.Doubles(w, {"ChainLength", "ChainAxles", "ChainWidth", "ChainHeight", "ChainWidthBetween",
                  "WheelWidth"},
              0);
    t.Add(w + QStringLiteral("AxlesCount"), Type::Integer, 0);
    t.Add(w + QStringLiteral("UseOutriggerbaseWidth"), Type::Boolean, 0);
    t.Add(w + QStringLiteral("Chain.Color"), Type::Colour, 0x000000);
    t.Add(w + QStringLiteral("Chain.Center.Color"), Type::Colour, 0x808080);
}

void AddChartKeys(KeyTable& t)
{
    const QString c = QStringLiteral("Chart.");
    t.Add(c + QStringLiteral("ID"), Type::Integer, -1);
    t.Add(c + QStringLiteral("TelescopeCellX"), Type::Integer, -1);
    // These figures start at -1, which keeps them distinct from a real 0; the radius limits
    // further down start at 0.
    t.Doubles(c, {"ChartLoad", "ChartRadius", "Load", "ChartOutriggerLoad", "VarCounterweight",
                  "VarSuspendCounterweight", "MHK.Gu", "MHK.MGux", "MHK.MKux", "MHK.MGuy", "MHK.MKuy"},
              -1);
    // Starts true, in step with the chart ID of -1 above.
    t.Add(c + QStringLiteral("NoChartData"), Type::Boolean, 1);
    t.Doubles(c, {"MinRadius", "MaxRadius", "BoomLengthAngleDistance"}, 0);
    t.Add(c + QStringLiteral("AutomaticTelescope"), Type::Boolean, 1);
    t.Texts(c, {"Counterweight", "CentralCounterweight", "SuspendCounterweight", "WorkingArea",
                "OutriggerBase", "TippingLoad"},
            QString());
}

void AddCraneKeys(KeyTable& t)
{
    t.Doubles(QString(), {"Origin.X", "Origin.Y", "Origin.Z", "FreeCircleRadius"}, 0);
    t.Add(QStringLiteral("Active"), Type::Boolean, 0);
    // OptionGetter returns double, so a boolean option is mapped to 1.0 or 0.0, the form boolean
    // keys use in this table.
    t.Add(QStringLiteral("ShowRadiusCircle"), Type::Boolean, 0,
          [](const cOptions& o) { return o.GetShowRadiusCircle() ? 1.0 : 0.0; });
    t.Add(QStringLiteral("ShowRadiusCircleInViews"), Type::Boolean, 0);
    t.Add(QStringLiteral("RadiusCircleFillColor"), Type::Colour, 0xF0F0F0);
    t.Add(QStringLiteral("ShowFreeCircle"), Type::Boolean, 0);
    t.Add(QStringLiteral("ShowSuperstructureCircle"), Type::Boolean, 0,
          [](const cOptions& o) { return o.GetShowSuperstructureCircle() ? 1.0 : 0.0; });
    t.Add(QStringLiteral("Color.Wireframe"), Type::Colour, 0x000000);
    for (const char* key : {"CraneID", "Version", "CraneType", "ManufacturerID", "SourceType"})
        t.Add(QString::fromLatin1(key), Type::Integer, -1);
    t.Texts(QString(), {"CraneRegistrationNumber", "UUID", "SerialNumber", "Manufacturer", "Source",
                        "CraneTitle", "DBDimensions", "DBOther", "DBColors"},
            QString());
    // These two texts start as "0" and not empty, which is why they are apart from the texts
    // above.
    t.Texts(QString(), {"CraneMaxCapacity", "CraneMaxMainBoomLength"}, QStringLiteral("0"));
}

std::vector<CraneKeyDefault> BuildTable()
{
    // Declared before the KeyTable that refers to it, so it is also destroyed after it. No group
    // reads what another has added; the order of the calls only sets the order of the entries.
    std::vector<CraneKeyDefault> keys;
    KeyTable table(keys);
    AddSceneNodeKeys(table);
    AddLoadKeys(table);
    AddBoomKeys(table);
    AddChassisKeys(table);
    AddSuperstructureKeys(table);
    AddOutriggerbaseKeys(table);
    AddWheelChainKeys(table);
    AddChartKeys(table);
    AddCraneKeys(table);
    return keys;
}

} // namespace

// A null getter marks a fixed default. Boom.MainAngle gives 90 whatever the options are, while
// Load.Rope.Width gives GetRopeWidth() and ignores its stored 0. Since the getter runs on each
// call, a changed option shows at the next call without rebuilding the table.
double CraneKeyDefault::Number(const cOptions& options) const
{
    return fromOptions != nullptr ? fromOptions(options) : number;
}

const std::vector<CraneKeyDefault>& CraneDefaultKeys()
{
    // Built on the first call, and thread-safe as a function-local static. Later calls return the
    // same vector, so references to its entries stay valid until the program ends.
    static const std::vector<CraneKeyDefault> keys = BuildTable();
    return keys;
}

// Kept by hand next to the table: when a constructor starts to write one of these keys, it has to
// move from here into the matching group above.
const QStringList& CraneKeysNotSet()
{
    static const QStringList keys = {
        QStringLiteral("Outriggerbase.Type"), QStringLiteral("Boom.Radius"),
        QStringLiteral("Boom.RadiusHeight"),  QStringLiteral("Boom.JibLengthBetween"),
        QStringLiteral("FleetID"),            QStringLiteral("CraneMass"),
        QStringLiteral("DBOutriggerbase"),
    };
    return keys;
}

} // namespace velmarond
