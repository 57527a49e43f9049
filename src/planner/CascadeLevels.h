#pragma once
// The levels of the crane configuration cascade: which chain of steps a
// boom type code runs, and at which level a change the user made in the
// crane inspector starts the cascade.
#include <QString>

#include <optional>

namespace velmarond {

// The chains of boom-kind steps, by boom type code.
enum class CascadeChain {
    MainBoom,      // 0: straight to applying the configuration
    Extension,     // 10, 11, 12, 15, 21
    HydraulicJib,  // 20: a jib over a range of angles
    Jib,           // 30, 31
    LuffingJib,    // 40
    ShortJib,      // 50, 51: the lengths listed are the jib's
    SelfErecting,  // 60
    None,          // any other code: no chain
};

CascadeChain CascadeChainOf(int boomType);

// The stop level: no step has it, so the cascade goes straight to its
// finish.
constexpr int kCascadeStopLevel = 10000;

// The last step: the chart's texts (table kinds with their units, the
// pressure unit) and the telescope list, then the finish.
constexpr int kCascadeChartTextsLevel = 1000;

// The level to run the cascade at after the user changed crane inspector
// row `row` while the crane's boom type is `boomType`; none for a row whose
// change runs no cascade. The window does first what the change asks
// beforehand (a jib or boom length selects its telescoping column, a
// telescope chosen by hand ends automatic telescoping, the boom stores a
// spun angle).
std::optional<int> CascadeLevelForChange(const QString& row, int boomType);

} // namespace velmarond
