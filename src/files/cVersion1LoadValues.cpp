#include "files/cVersion1LoadValues.h"

#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "crane/load/PlanAttributes.h"
#include "crane/load/cKranHook.h"
#include "crane/load/cKranLoad.h"

#include <cstring>

namespace {

struct NumberElement
{
    const char* name;
    double cVersion1LoadValues::*value;
};

} // namespace

bool cVersion1LoadValues::ReadElement(pugi::xml_node element, bool& failed)
{
    using V = cVersion1LoadValues;
    static const NumberElement numbers[] = {
        {"lastgewicht", &V::m_weight},         {"lastlaenge", &V::m_length},
        {"lastbreite", &V::m_width},           {"lasthoehe", &V::m_height},
        {"lasttraverse", &V::m_weightTraverse}, {"lastschaekel", &V::m_weightShackle},
        {"lastsonstiges", &V::m_weightOther},  {"lastgrad", &V::m_angle},
        {"hakengewicht", &V::m_hookWeight},    {"hakenhoehe", &V::m_hookHeightD},
    };
    const char* name = element.name();
    const NumberElement* number = nullptr;
    for (const NumberElement& candidate : numbers)
        if (std::strcmp(candidate.name, name) == 0)
            number = &candidate;
    const bool isType = std::strcmp(name, "lasttyp") == 0;
    const bool isHookID = std::strcmp(name, "hakenflascheid") == 0;
    const bool isHookText = std::strcmp(name, "hakenflaschetxt") == 0;
    if (number == nullptr && !isType && !isHookID && !isHookText)
        return false;
    if (!velmarond::IsTextElement(element))
        return true;
    const QString text = QString::fromUtf8(element.child_value());
    if (number != nullptr)
        this->*number->value = StrToFloatLocale(text);
    else if (isType)
        m_type = velmarond::StrToIntDef(text, -1);
    else if (isHookID)
        failed = !velmarond::ReadIntText(text, m_hookID);
    else
        m_hookText = text;
    return true;
}

void cVersion1LoadValues::ApplyTo(cKran& crane, bool keepLoadAngle) const
{
    cKranLoad& load = *crane.GetBoom()->GetLoad();
    load.SetType(m_type);
    load.SetWeight(m_weight);
    load.SetLength(m_length);
    load.SetWidth(m_width);
    load.SetHeight(m_height);
    load.SetWeightTraverse(m_weightTraverse);
    load.SetWeightShackle(m_weightShackle);
    load.SetWeightOther(m_weightOther);
    if (!keepLoadAngle)
        load.SetAngle(m_angle);
    cKranHook& hook = *load.GetHook();
    hook.SetID(m_hookID);
    hook.SetWeight(m_hookWeight);
    hook.SetHeightD(m_hookHeightD);
    hook.SetCBOText(m_hookText);
}
