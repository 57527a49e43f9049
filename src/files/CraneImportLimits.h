#pragma once
// What a crane exchange file may hold. The limits lie far beyond any real
// crane (the largest carry a few thousand load charts of some hundred cells
// and a few dozen hook blocks), so only a crafted file reaches one. A file
// past a limit is not imported: the user is told which one, with the
// language key beside it, whose "%%" takes the limit.
#include <QtGlobal>

namespace velmarond::exchange {

struct ImportLimit
{
    qint64 value;
    const char* messageKey;
};

inline constexpr ImportLimit kFileMegabytes{256, "msg.import.limit.filesize"};
// A file names its version once.
inline constexpr ImportLimit kFileVersions{1, "msg.import.limit.fileversions"};
inline constexpr ImportLimit kCharts{20000, "msg.import.limit.charts"};
inline constexpr ImportLimit kTelescopesPerChart{1000, "msg.import.limit.telescopes"};
inline constexpr ImportLimit kCellsPerChart{100000, "msg.import.limit.chartcells"};
inline constexpr ImportLimit kCells{1000000, "msg.import.limit.cells"};
inline constexpr ImportLimit kHooks{1000, "msg.import.limit.hooks"};
// Characters of one value (an attribute, or a key's text in version 1).
inline constexpr ImportLimit kTextLength{65536, "msg.import.limit.text"};

} // namespace velmarond::exchange
