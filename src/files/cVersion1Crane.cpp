/*
 * Builds one crane from the single-value elements of an older plan file. ReadElement claims the
 * elements it knows and sends each text through name tables to the boom, the chart, another part
 * of the crane, or the identity in m_check. Identify then finds the crane's record by that
 * identity and loads it, and SelectTelescopes applies the telescope choices kept until then, so
 * the calls must come in that order. Form tells whether the elements stand at the root or inside a
 * crane position, which changes the accepted names and how bad numbers are treated.
 */
#include "files/cVersion1Crane.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cKran.h"
#include "crane/load/PlanAttributes.h"
#include "crane/load/cKranLoad.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"

#include <cstring>

using velmarond::StrToIntDef;

namespace {

using BoomSetter = void (cKranBoom::*)(const QString&, bool);
using ChartSetter = void (cKranChart::*)(const QString&);
using Conversion = QString (*)(const QString&);

// The cast picks the SetJibAngle that takes a text and a flag. Several element names share it, so
// when a file holds more than one of them, the last one read is applied last.
const BoomSetter kJibAngle = static_cast<BoomSetter>(&cKranBoom::SetJibAngle);

// The boom's length and angle texts, stored without a rebuild of the boom.
struct BoomTextElement
{
    const char* name;
    BoomSetter set;
};
const BoomTextElement kBoomTexts[] = {
    {"hauptauslegerlaenge", &cKranBoom::SetMainLength},
    {"verlaengerungswinkel", kJibAngle},
    {"hauptauslegerverlaengerung", &cKranBoom::SetMainAddOnLength},
    {"hydraabgewinkelt", kJibAngle},
    {"starrabgewinkelt", kJibAngle},
    {"spitzenlaenge", &cKranBoom::SetJibLength},
    {"spitzenwinkel", kJibAngle},
    {"b_wippausleger_grad", kJibAngle},
    {"auslegerhoehe", &cKranBoom::SetHeight},
    {"baukranwinkel", kJibAngle},
};

// The number ("." always, the user's separator too) with one to three
// decimals in the user's form.
QString BoomText(const QString& text)
{
    return FormatFloatFromDB(QStringLiteral("0.0##"), text);
}

QString Unchanged(const QString& text)
{
    return text;
}

QString CounterweightText(const QString& text)
{
    return FormatFloatFromDB(QStringLiteral("0.0"), text);
}

// "." written as the user's separator, the text otherwise as it stands, like
// every other configuration text the choice lists compare.
QString OutriggerBaseText(const QString& text)
{
    // Replaces every point, not just the first: with a comma as separator, "7.5 x 7.2" becomes
    // "7,5 x 7,2".
    return QString(text).replace(QLatin1Char('.'), DecimalSeparator());
}

// The configuration texts that choose the crane's load chart.
struct ChartText
{
    // The text passes through convert before set, so a new row must choose the form in which the
    // chart expects it.
    const char* name;
    ChartSetter set;
    Conversion convert;
};
const ChartText kChartTexts[] = {
    {"zusatz", &cKranChart::SetBoomAddOn, Unchanged},
    {"betriebsart", &cKranChart::SetBoomOperationMode, Unchanged},
    {"ballast", &cKranChart::SetCounterweight, CounterweightText},
    {"zentralballast", &cKranChart::SetCentralCounterweight, CounterweightText},
    {"schwebeballast", &cKranChart::SetSuspendCounterweight, CounterweightText},
    {"arbeitsbereich", &cKranChart::SetWorkingArea, Unchanged},
    {"abstuetzbasis", &cKranChart::SetOutriggerBase, OutriggerBaseText},
    {"kipplast", &cKranChart::SetTippingLoad, Unchanged},
};

// Numbers of the crane's parts; the first three only inside
// "craneposition" (at the root they are the plan's origin).
struct Number
{
    const char* name;
    // A plain function pointer, so the lambdas in the tables must not capture anything.
    void (*set)(cKran& crane, double value);
};
const Number kOrigin[] = {
    {"UrsprungKoordX", [](cKran& k, double v) { k.SetOriginX(v); }},
    {"UrsprungKoordY", [](cKran& k, double v) { k.SetOriginY(v); }},
    {"UrsprungKoordZ", [](cKran& k, double v) { k.SetOriginZ(v); }},
};
const Number kNumbers[] = {
    {"OutriggerbaseYOffset", [](cKran& k, double v) { k.GetOutriggerbase()->SetYOffset(v); }},
    {"WheelYOffset", [](cKran& k, double v) { k.GetOutriggerbase()->SetWheelYOffset(v); }},
    {"hauptauslegerwinkel", [](cKran& k, double v) { k.GetBoom()->SetMainAngle(v); }},
    {"b_hauptausleger_grad", [](cKran& k, double v) { k.GetBoom()->SetMainAngle(v); }},
    {"b_seillaenge", [](cKran& k, double v) { k.GetBoom()->GetLoad()->SetRopeToLoad(v); }},
    {"unterwagengrad", [](cKran& k, double v) { k.GetChassis()->SetAngle(v); }},
    {"oberwagengrad", [](cKran& k, double v) { k.GetSuperstructure()->SetAngle(v); }},
};

// The identity, the colours and the values read in a form of their own.
enum class Other {
    CraneID, UUID, Version, FleetID, ManufacturerID, ChassisColor, SuperstructureColor, Manufacturer,
    Designation, Registration, SerialNumber, BoomType, LuffingJibAngle, TelescopeLength, Telescope
};
struct OtherName
{
    const char* name;
    Other kind;
};
const OtherName kOthers[] = {
    {"idkran", Other::CraneID},
    {"uuid", Other::UUID},
    {"version", Other::Version},
    {"idfuhrpark", Other::FleetID},
    {"idkranhersteller", Other::ManufacturerID},
    {"ColorChassis", Other::ChassisColor},
    {"ColorSuperstructure", Other::SuperstructureColor},
    {"kranhersteller", Other::Manufacturer},
    {"kranbezeichnung", Other::Designation},
    {"krankennzeichen", Other::Registration},
    {"seriennr", Other::SerialNumber},
    {"auslegertyp", Other::BoomType},
    {"wippegewinkelt", Other::LuffingJibAngle},
    {"auslegerlaenge", Other::TelescopeLength},
    {"teleskopierung", Other::Telescope},
};

bool Is(const char* name, const char* other)
{
    return std::strcmp(name, other) == 0;
}

// Returns the first row with exactly this name, case included, or null. The rows are static, so
// the pointer stays valid.
template <class Row, std::size_t N>
const Row* Find(const Row (&rows)[N], const char* name)
{
    for (const Row& row : rows)
        if (Is(row.name, name))
            return &row;
    return nullptr;
}

} // namespace

// m_view is taken from m_crane, as the parameter is empty after the move; m_crane must therefore
// be initialised before it.
cVersion1Crane::cVersion1Crane(std::unique_ptr<cKran> crane, Form form)
    : m_crane(std::move(crane)), m_view(m_crane.get()), m_form(form)
{
}

// Defined here, where cKran is a complete type, as the unique_ptr needs to delete it.
cVersion1Crane::~cVersion1Crane() = default;

// Must know every name the Apply methods handle, since ReadElement asks here first. A name in a
// table this does not search would never be applied.
bool cVersion1Crane::IsCraneElement(const char* name) const
{
    const bool inPosition = m_form == Form::Position;
    return Find(kBoomTexts, name) || Find(kChartTexts, name) || Find(kNumbers, name) || Find(kOthers, name)
           || (inPosition && (Find(kOrigin, name) || Is(name, "lastgrad")));
}

// True means the element belongs to the crane, even if it is no text element and so changes
// nothing. Only the four identity integers write to failed, and a later good one sets it back to
// false, so the caller must start it at false and look at it after each element.
bool cVersion1Crane::ReadElement(pugi::xml_node element, bool& failed)
{
    const char* name = element.name();
    if (!IsCraneElement(name))
        return false;
    if (!velmarond::IsTextElement(element))
        return true;
    m_hasValues = true;
    const QString text = QString::fromUtf8(element.child_value());
    if (!ApplyBoomText(*m_view, name, text) && !ApplyChartText(*m_view, name, text) && !ApplyNumber(name, text))
        ApplyOther(name, text, failed);
    return true;
}

bool cVersion1Crane::ApplyBoomText(cKran& crane, const char* name, const QString& text)
{
    const BoomTextElement* row = Find(kBoomTexts, name);
    if (row == nullptr)
        return false;
    (crane.GetBoom()->*row->set)(BoomText(text), false);
    return true;
}

bool cVersion1Crane::ApplyChartText(cKran& crane, const char* name, const QString& text)
{
    const ChartText* row = Find(kChartTexts, name);
    if (row == nullptr)
        return false;
    (crane.GetChart()->*row->set)(row->convert(text));
    return true;
}

bool cVersion1Crane::ApplyNumber(const char* name, const QString& text)
{
    const Number* row = Find(kNumbers, name);
    // At the root the origin names are not looked up, so they cannot move the crane there.
    if (row == nullptr && m_form == Form::Position)
        row = Find(kOrigin, name);
    if (row != nullptr) {
        row->set(*m_view, StrToFloatLocale(text));
        return true;
    }
    if (m_form == Form::Position && Is(name, "lastgrad")) {
        m_view->GetBoom()->GetLoad()->SetAngle(StrToFloatLocale(text));
        // Records that the file gave the load an angle of its own.
        m_ownLoadAngle = true;
        return true;
    }
    return false;
}

bool cVersion1Crane::ApplyOther(const char* name, const QString& text, bool& failed)
{
    const OtherName* row = Find(kOthers, name);
    if (row == nullptr)
        return false;
    const bool root = m_form == Form::Root;
    switch (row->kind) {
    case Other::CraneID:
        failed = !ReadIdentityInt(text, m_check.CraneID);
        break;
    case Other::Version:
        failed = !ReadIdentityInt(text, m_check.Version);
        break;
    case Other::FleetID:
        failed = !ReadIdentityInt(text, m_check.FleetID);
        break;
    case Other::ManufacturerID:
        failed = !ReadIdentityInt(text, m_check.ManufacturerID);
        break;
    case Other::UUID:
        m_check.UUID = text;
        break;
    case Other::Manufacturer:
        m_check.Manufacturer = text;
        break;
    case Other::Designation:
        m_check.Designation = text;
        break;
    case Other::SerialNumber:
        m_check.SerialNumber = text;
        break;
    case Other::Registration:
        m_view->SetCraneRegistrationNumber(text);
        break;
    case Other::ChassisColor:
        // Text that is no number gives colour 0.
        m_view->GetChassis()->SetColorFill(StrToIntDef(text, 0));
        break;
    case Other::SuperstructureColor:
        m_view->GetSuperstructure()->SetColorFill(StrToIntDef(text, 0));
        break;
    case Other::BoomType:
        // Text that is no number gives -1 at the root but 0 inside a crane position.
        m_view->GetChart()->SetBoomType(StrToIntDef(text, root ? -1 : 0));
        break;
    case Other::LuffingJibAngle: {
        // The root form always has one decimal, the other up to three: "12.345" becomes 12.3 at
        // the root and 12.345 inside a position, with the user's separator.
        const QString angle = root ? FormatFloat(QStringLiteral("0.0"), StrToFloatLocale(text)) : BoomText(text);
        m_view->GetBoom()->SetJibAngle(angle, false);
        break;
    }
    case Other::TelescopeLength:
        // Holds for every "teleskopierung" that follows until another length is read. A length of
        // 20 followed by two choices stores both with 20, so the length must stand before its
        // choices in the file.
        m_telescopeLength = StrToFloatLocale(text);
        break;
    case Other::Telescope:
        // The chart has no columns before the crane is loaded: the choice
        // is kept and selected once it has.
        m_telescopes.push_back({m_telescopeLength, text});
        break;
    }
    return true;
}

// At the root a bad number becomes -1, the same as a missing one, and never fails. Inside a
// position it fails, which ReadElement passes on through failed.
bool cVersion1Crane::ReadIdentityInt(const QString& text, int& value) const
{
    if (m_form == Form::Root) {
        value = StrToIntDef(text, -1);
        return true;
    }
    return velmarond::ReadIntText(text, value);
}

// Needs the identity elements read first. The look-up may replace m_check.CraneID, and the record
// is loaded by that id; false means that either the look-up or the loading failed.
bool cVersion1Crane::Identify(cSqliteDB& db)
{
    if (!cKran::FindCraneID(db, m_check.CraneID, m_check.Designation, m_check.SerialNumber, m_check.UUID))
        return false;
    if (!m_view->LoadFromDB(db, m_check.CraneID))
        return false;
    // The record's reset cleared the boom's share of the suspended
    // counterweight read before.
    cKranChart& chart = *m_view->GetChart();
    chart.SetSuspendCounterweight(chart.GetSuspendCounterweight());
    return true;
}

void cVersion1Crane::SelectTelescopes(cSqliteDB& db)
{
    // Without choices the chart is not loaded here at all.
    if (m_telescopes.empty())
        return;
    cKranChart& chart = *m_view->GetChart();
    // Choices can only be matched against existing columns, so a chart that has none yet is loaded
    // first for the configuration texts already set.
    if (chart.GetTelescopes().empty())
        m_view->LoadChartOfConfiguration(db);
    for (const Telescope& telescope : m_telescopes)
        chart.SelectTelescopeByText(telescope.length, telescope.state);
}

QString cVersion1Crane::NotFoundArgument() const
{
    // Designation "A 50" with serial number "1234" gives "A 50, S/N:1234"; parts the file lacked
    // stay empty.
    return m_check.Designation + QStringLiteral(", S/N:") + m_check.SerialNumber;
}

std::unique_ptr<cKran> cVersion1Crane::TakeCrane()
{
    // Ownership passes to the caller and a second call returns null. m_view still points to the
    // crane, so other methods may be used afterwards only while the caller keeps it alive.
    return std::move(m_crane);
}
