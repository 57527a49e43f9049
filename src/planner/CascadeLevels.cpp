/*
 * Maps a changed inspector row to the cascade level to start from. CascadeLevelForChange looks the
 * row up in a fixed table first and, when it is not there, reduces the boom type to its chain and
 * picks the level for that chain. The same row can therefore start at different levels: with boom
 * type 21 a main boom length gives 10, with type 40 it gives 40.
 */
#include "planner/CascadeLevels.h"

#include <QHash>

namespace velmarond {

CascadeChain CascadeChainOf(int boomType)
{
    switch (boomType) {
    case 0:
        return CascadeChain::MainBoom;
    case 10:
    case 11:
    case 12:
    case 15:
    case 21:
        return CascadeChain::Extension;
    case 20:
        return CascadeChain::HydraulicJib;
    case 30:
    case 31:
        return CascadeChain::Jib;
    case 40:
        return CascadeChain::LuffingJib;
    case 50:
    case 51:
        return CascadeChain::ShortJib;
    case 60:
        return CascadeChain::SelfErecting;
    default:
        return CascadeChain::None;
    }
}

namespace {

// The frame's choices: the level is the step after the one that fills the
// row, whatever the boom.
const QHash<QString, int>& FrameLevels()
{
    // The keys are compared as exact text, so a renamed row drops out of the table without an
    // error and its change yields no level.
    static const QHash<QString, int> levels{
        {QStringLiteral("nxcboBoomType"), 1},         {QStringLiteral("nxcboAddOn"), 2},
        {QStringLiteral("nxcboOperationMode"), 3},    {QStringLiteral("nxcboCounterweight"), 4},
        {QStringLiteral("nxcboCentralCounterweight"), 5}, {QStringLiteral("nxcboSuspendCounterweight"), 6},
        {QStringLiteral("nxcboOutriggerBase"), 7},    {QStringLiteral("nxcboTippingLoad"), 8},
        {QStringLiteral("nxcboWorkingArea"), 9},      {QStringLiteral("nxcboHydraulicAngle"), 22},
        {QStringLiteral("nxcboMainboomAngle"), 42},   {QStringLiteral("nxcboJibAngleAfter"), 43},
        {QStringLiteral("nxcboMinUK"), 100},          {QStringLiteral("nxchkAutomaticBestTelescope"), 100},
        {QStringLiteral("nxcboTelescope"), 200},      {QStringLiteral("nxspinMainboomAngle"), 1000},
    };
    return levels;
}

// The add-on length of a chain has the level one above its main boom length, 10 and 11 for an
// extension. A plain main boom has no such second length and goes to the chart texts at once.
std::optional<int> MainBoomLengthLevel(CascadeChain chain)
{
    switch (chain) {
    case CascadeChain::MainBoom:
        return 1000;
    case CascadeChain::Extension:
        return 10;
    case CascadeChain::HydraulicJib:
        return 20;
    case CascadeChain::Jib:
        return 30;
    case CascadeChain::LuffingJib:
        return 40;
    case CascadeChain::ShortJib:
        return 50;
    // Self-erecting cranes and unknown boom types get no level here, so a main boom length change
    // starts nothing for them.
    default:
        return std::nullopt;
    }
}

std::optional<int> AddOnLengthLevel(CascadeChain chain)
{
    switch (chain) {
    case CascadeChain::Extension:
        return 11;
    case CascadeChain::HydraulicJib:
        return 21;
    case CascadeChain::Jib:
        return 31;
    case CascadeChain::LuffingJib:
        return 41;
    case CascadeChain::ShortJib:
        return 51;
    default:
        return std::nullopt;
    }
}

std::optional<int> JibAngleLevel(CascadeChain chain)
{
    if (chain == CascadeChain::SelfErecting)
        return 61;
    if (chain == CascadeChain::HydraulicJib)
        return 22;
    // This also serves chains without a jib and unknown boom types, so a jib angle change gives a
    // level for every boom type.
    return 100;
}

} // namespace

std::optional<int> CascadeLevelForChange(const QString& row, int boomType)
{
    const auto frame = FrameLevels().constFind(row);
    if (frame != FrameLevels().constEnd())
        return *frame;
    const CascadeChain chain = CascadeChainOf(boomType);
    if (row == QLatin1String("nxcboMainBoomLength"))
        return MainBoomLengthLevel(chain);
    if (row == QLatin1String("nxcboMainboomAddOnLength"))
        return AddOnLengthLevel(chain);
    // For a short jib this is the level its main boom length gives too; the other chains go to
    // 200.
    if (row == QLatin1String("nxcboJibLength"))
        return chain == CascadeChain::ShortJib ? 50 : 200;
    if (row == QLatin1String("nxcboJibAngle"))
        return JibAngleLevel(chain);
    return std::nullopt;
}

} // namespace velmarond
