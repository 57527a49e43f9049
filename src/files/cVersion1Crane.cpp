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

struct cVersion1Crane::Handler
{
    enum Forms { Both, RootOnly, PositionOnly };
    const char* name;
    Forms forms;
    // False when a strict whole number was none.
    bool (*apply)(cVersion1Crane& reader, const QString& text);
};

namespace {

QString CounterweightText(const QString& text)
{
    return FormatFloatFromDB(QStringLiteral("0.0"), text);
}

// "." written as the user's separator, the text otherwise as it stands, like
// every other configuration text the choice lists compare.
QString OutriggerBaseText(const QString& text)
{
    return QString(text).replace(QLatin1Char('.'), DecimalSeparator());
}

} // namespace

cVersion1Crane::cVersion1Crane(std::unique_ptr<cKran> crane, Form form) : m_crane(std::move(crane)), m_view(m_crane.get()), m_form(form)
{
}

cVersion1Crane::~cVersion1Crane() = default;

QString cVersion1Crane::BoomText(const QString& text)
{
    return FormatFloatFromDB(QStringLiteral("0.0##"), text);
}

bool cVersion1Crane::ReadIdentityInt(const QString& text, int& value) const
{
    if (m_form == Form::Root) {
        value = StrToIntDef(text, -1);
        return true;
    }
    return velmarond::ReadIntText(text, value);
}

const cVersion1Crane::Handler* cVersion1Crane::FindHandler(const char* name) const
{
    using C = cVersion1Crane;
    using H = Handler;
    // Text setters of the boom and the chart, and number setters of the
    // parts, each applied at once; the boom is not rebuilt while reading.
    static const Handler handlers[] = {
        {"UrsprungKoordX", H::PositionOnly, [](C& r, const QString& t) { r.Crane().SetOriginX(StrToFloatLocale(t)); return true; }},
        {"UrsprungKoordY", H::PositionOnly, [](C& r, const QString& t) { r.Crane().SetOriginY(StrToFloatLocale(t)); return true; }},
        {"UrsprungKoordZ", H::PositionOnly, [](C& r, const QString& t) { r.Crane().SetOriginZ(StrToFloatLocale(t)); return true; }},
        {"OutriggerbaseYOffset", H::Both, [](C& r, const QString& t) { r.Crane().GetOutriggerbase()->SetYOffset(StrToFloatLocale(t)); return true; }},
        {"WheelYOffset", H::Both, [](C& r, const QString& t) { r.Crane().GetOutriggerbase()->SetWheelYOffset(StrToFloatLocale(t)); return true; }},
        {"idkran", H::Both, [](C& r, const QString& t) { return r.ReadIdentityInt(t, r.m_check.CraneID); }},
        {"uuid", H::Both, [](C& r, const QString& t) { r.m_check.UUID = t; return true; }},
        {"version", H::Both, [](C& r, const QString& t) { return r.ReadIdentityInt(t, r.m_check.Version); }},
        {"idfuhrpark", H::Both, [](C& r, const QString& t) { return r.ReadIdentityInt(t, r.m_check.FleetID); }},
        {"idkranhersteller", H::Both, [](C& r, const QString& t) { return r.ReadIdentityInt(t, r.m_check.ManufacturerID); }},
        {"ColorChassis", H::Both, [](C& r, const QString& t) { r.Crane().GetChassis()->SetColorFill(StrToIntDef(t, 0)); return true; }},
        {"ColorSuperstructure", H::Both, [](C& r, const QString& t) { r.Crane().GetSuperstructure()->SetColorFill(StrToIntDef(t, 0)); return true; }},
        {"kranhersteller", H::Both, [](C& r, const QString& t) { r.m_check.Manufacturer = t; return true; }},
        {"kranbezeichnung", H::Both, [](C& r, const QString& t) { r.m_check.Designation = t; return true; }},
        {"krankennzeichen", H::Both, [](C& r, const QString& t) { r.Crane().SetCraneRegistrationNumber(t); return true; }},
        {"seriennr", H::Both, [](C& r, const QString& t) { r.m_check.SerialNumber = t; return true; }},
        {"auslegertyp", H::Both, [](C& r, const QString& t) { r.Crane().GetChart()->SetBoomType(StrToIntDef(t, r.m_form == Form::Root ? -1 : 0)); return true; }},
        {"zusatz", H::Both, [](C& r, const QString& t) { r.Crane().GetChart()->SetBoomAddOn(t); return true; }},
        {"betriebsart", H::Both, [](C& r, const QString& t) { r.Crane().GetChart()->SetBoomOperationMode(t); return true; }},
        {"ballast", H::Both, [](C& r, const QString& t) { r.Crane().GetChart()->SetCounterweight(CounterweightText(t)); return true; }},
        {"zentralballast", H::Both, [](C& r, const QString& t) { r.Crane().GetChart()->SetCentralCounterweight(CounterweightText(t)); return true; }},
        {"schwebeballast", H::Both, [](C& r, const QString& t) { r.Crane().GetChart()->SetSuspendCounterweight(CounterweightText(t)); return true; }},
        {"arbeitsbereich", H::Both, [](C& r, const QString& t) { r.Crane().GetChart()->SetWorkingArea(t); return true; }},
        {"abstuetzbasis", H::Both, [](C& r, const QString& t) { r.Crane().GetChart()->SetOutriggerBase(OutriggerBaseText(t)); return true; }},
        {"kipplast", H::Both, [](C& r, const QString& t) { r.Crane().GetChart()->SetTippingLoad(t); return true; }},
        {"hauptauslegerlaenge", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetMainLength(BoomText(t), false); return true; }},
        {"verlaengerungswinkel", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetJibAngle(BoomText(t), false); return true; }},
        {"hauptauslegerverlaengerung", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetMainAddOnLength(BoomText(t), false); return true; }},
        {"hydraabgewinkelt", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetJibAngle(BoomText(t), false); return true; }},
        {"starrabgewinkelt", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetJibAngle(BoomText(t), false); return true; }},
        {"hauptauslegerwinkel", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetMainAngle(StrToFloatLocale(t)); return true; }},
        {"wippegewinkelt", H::Both, [](C& r, const QString& t) {
             const QString angle = r.m_form == Form::Root ? FormatFloat(QStringLiteral("0.0"), StrToFloatLocale(t)) : BoomText(t);
             r.Crane().GetBoom()->SetJibAngle(angle, false);
             return true;
         }},
        {"spitzenlaenge", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetJibLength(BoomText(t), false); return true; }},
        {"spitzenwinkel", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetJibAngle(BoomText(t), false); return true; }},
        {"auslegerlaenge", H::Both, [](C& r, const QString& t) { r.m_telescopeLength = StrToFloatLocale(t); return true; }},
        // The chart has no columns before the crane is loaded: the choice is
        // kept and selected once it has.
        {"teleskopierung", H::Both, [](C& r, const QString& t) { r.m_telescopes.push_back({r.m_telescopeLength, t}); return true; }},
        {"b_hauptausleger_grad", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetMainAngle(StrToFloatLocale(t)); return true; }},
        {"b_wippausleger_grad", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetJibAngle(BoomText(t), false); return true; }},
        {"b_seillaenge", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->GetLoad()->SetRopeToLoad(StrToFloatLocale(t)); return true; }},
        {"lastgrad", H::PositionOnly, [](C& r, const QString& t) {
             r.Crane().GetBoom()->GetLoad()->SetAngle(StrToFloatLocale(t));
             r.m_ownLoadAngle = true;
             return true;
         }},
        {"unterwagengrad", H::Both, [](C& r, const QString& t) { r.Crane().GetChassis()->SetAngle(StrToFloatLocale(t)); return true; }},
        {"oberwagengrad", H::Both, [](C& r, const QString& t) { r.Crane().GetSuperstructure()->SetAngle(StrToFloatLocale(t)); return true; }},
        {"auslegerhoehe", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetHeight(BoomText(t), false); return true; }},
        {"baukranwinkel", H::Both, [](C& r, const QString& t) { r.Crane().GetBoom()->SetJibAngle(BoomText(t), false); return true; }},
    };
    const Handler::Forms excluded = m_form == Form::Root ? Handler::PositionOnly : Handler::RootOnly;
    for (const Handler& handler : handlers)
        if (handler.forms != excluded && std::strcmp(handler.name, name) == 0)
            return &handler;
    return nullptr;
}

bool cVersion1Crane::ReadElement(pugi::xml_node element, bool& failed)
{
    const Handler* handler = FindHandler(element.name());
    if (handler == nullptr)
        return false;
    if (!velmarond::IsTextElement(element))
        return true;
    m_hasValues = true;
    failed = !handler->apply(*this, QString::fromUtf8(element.child_value()));
    return true;
}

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
    if (m_telescopes.empty())
        return;
    cKranChart& chart = *m_view->GetChart();
    if (chart.GetTelescopes().empty())
        m_view->LoadChartOfConfiguration(db);
    for (const Telescope& telescope : m_telescopes)
        chart.SelectTelescopeByText(telescope.length, telescope.state);
}

QString cVersion1Crane::NotFoundArgument() const
{
    return m_check.Designation + QStringLiteral(", S/N:") + m_check.SerialNumber;
}

std::unique_ptr<cKran> cVersion1Crane::TakeCrane()
{
    return std::move(m_crane);
}
