/*
 * Gathers the load and hook values of a plan and writes them to cranes. ReadElement matches an
 * element's name against a table of plain numbers, the weights of WeightOf and three single names,
 * and stores its text in the member found. ApplyTo copies the members to a crane and changes none
 * of them, so it can serve several cranes in turn. An empty weight stands for a refused one, whose
 * message waits in m_refused for TakeRefused.
 */
#include "files/cVersion1LoadValues.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/load/LoadWeights.h"
#include "crane/load/PlanAttributes.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"

#include <cstring>
#include <utility>

namespace {

struct NumberElement
{
    const char* name;
    double cVersion1LoadValues::*value;
};

QString ElementText(const char* name)
{
    return QStringLiteral("text of \"%1\"").arg(QLatin1String(name));
}

} // namespace

// Gives a pointer to member, not an address, so one static table serves every instance; ReadWeight
// binds it to its own object.
cVersion1LoadValues::Weight cVersion1LoadValues::*cVersion1LoadValues::WeightOf(const char* name)
{
    using V = cVersion1LoadValues;
    static const std::pair<const char*, Weight V::*> weights[] = {
        {"lastgewicht", &V::m_weight},         {"lasttraverse", &V::m_weightTraverse},
        {"lastschaekel", &V::m_weightShackle}, {"lastsonstiges", &V::m_weightOther},
        {"hakengewicht", &V::m_hookWeight},
    };
    for (const auto& [element, weight] : weights)
        if (std::strcmp(element, name) == 0)
            return weight;
    return nullptr;
}

void cVersion1LoadValues::ReadWeight(Weight cVersion1LoadValues::*weight, const char* name, const QString& text)
{
    // Assigned before it is checked, so a refused text also wipes an earlier weight: 5 followed by
    // -1 leaves it unknown, not 5.
    this->*weight = velmarond::UsableWeight(text);
    if (!(this->*weight))
        m_refused << velmarond::RefusedWeightLine(ElementText(name), text);
}

void cVersion1LoadValues::ReadHookText(const QString& text)
{
    // A refused row text leaves the earlier m_hookText in place and only sets the flag; a later
    // accepted text clears the flag.
    m_hookTextRefused = cKranHook::RowWeightRefused(text);
    if (m_hookTextRefused)
        m_refused << velmarond::RefusedWeightLine(ElementText("hakenflaschetxt"), text);
    else
        m_hookText = text;
}

QStringList cVersion1LoadValues::TakeRefused()
{
    return std::exchange(m_refused, {});
}

bool cVersion1LoadValues::ReadElement(pugi::xml_node element, bool& failed)
{
    using V = cVersion1LoadValues;
    static const NumberElement numbers[] = {
        {"lastlaenge", &V::m_length}, {"lastbreite", &V::m_width},      {"lasthoehe", &V::m_height},
        {"lastgrad", &V::m_angle},    {"hakenhoehe", &V::m_hookHeightD},
    };
    const char* name = element.name();
    const NumberElement* number = nullptr;
    for (const NumberElement& candidate : numbers)
        if (std::strcmp(candidate.name, name) == 0)
            number = &candidate;
    Weight V::*const weight = WeightOf(name);
    const bool isType = std::strcmp(name, "lasttyp") == 0;
    const bool isHookID = std::strcmp(name, "hakenflascheid") == 0;
    const bool isHookText = std::strcmp(name, "hakenflaschetxt") == 0;
    if (number == nullptr && weight == nullptr && !isType && !isHookID && !isHookText)
        return false;
    // Checked after the name, so a known element without plain text still counts as the load's and
    // leaves its value alone.
    if (!velmarond::IsTextElement(element))
        return true;
    const QString text = QString::fromUtf8(element.child_value());
    // Only the hook block's id writes `failed`; a load type that is no whole number becomes -1
    // instead.
    if (number != nullptr)
        this->*number->value = StrToFloatLocale(text);
    else if (weight != nullptr)
        ReadWeight(weight, name, text);
    else if (isType)
        m_type = velmarond::StrToIntDef(text, -1);
    else if (isHookID)
        failed = !velmarond::ReadIntText(text, m_hookID);
    else
        ReadHookText(text);
    return true;
}

void cVersion1LoadValues::ApplyTo(cKran& crane, bool keepLoadAngle) const
{
    cKranLoad& load = *crane.GetBoom()->GetLoad();
    load.SetType(m_type);
    load.SetKnownWeight(cKranLoad::Weight::Load, m_weight);
    load.SetLength(m_length);
    load.SetWidth(m_width);
    load.SetHeight(m_height);
    load.SetKnownWeight(cKranLoad::Weight::Traverse, m_weightTraverse);
    load.SetKnownWeight(cKranLoad::Weight::Shackle, m_weightShackle);
    load.SetKnownWeight(cKranLoad::Weight::Other, m_weightOther);
    if (!keepLoadAngle)
        load.SetAngle(m_angle);
    cKranHook& hook = *load.GetHook();
    hook.SetID(m_hookID);
    // The 0 only fills in for a refused weight, which the last step marks unknown. That step also
    // covers a refused row text, but only with a hook id other than 0: with id 0 a readable weight
    // stays.
    hook.SetWeight(m_hookWeight.value_or(0.0));
    hook.SetHeightD(m_hookHeightD);
    hook.SetCBOText(m_hookText);
    // The row text gives the weight of a database hook only.
    if (!m_hookWeight || (m_hookTextRefused && m_hookID != 0))
        hook.SetWeightUnknown();
}
