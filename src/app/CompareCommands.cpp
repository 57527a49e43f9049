/*
 * Matches the comparison page's link methods to action names by passing a fixed table and the
 * page's prefix to ReadPageCommand.
 */
#include "app/CompareCommands.h"

#include <array>

namespace velmarond {

PageCommand CompareCommandOf(const QString& command)
{
    // Each method name includes its opening bracket; show( has no action name.
    static constexpr std::array<PageMethod, 7> methods{{
        {"show(", nullptr},
        {"close(", "actClose"},
        {"printlist(", "actPrintList"},
        {"printchart(", "actPrintChart"},
        {"add(", "actAdd"},
        {"removeall(", "actRemove"},
        {"copychart(", "actChartCopyToClipboard"},
    }};
    return ReadPageCommand(QStringLiteral("compare."), QStringLiteral("compare"), methods, command);
}

} // namespace velmarond
