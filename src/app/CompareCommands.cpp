#include "app/CompareCommands.h"

namespace velmarond {

PageCommand CompareCommandOf(const QString& command)
{
    return ReadPageCommand(command, "compare.", "compare",
                           {
                               {"show(", nullptr},
                               {"close(", "actClose"},
                               {"printlist(", "actPrintList"},
                               {"printchart(", "actPrintChart"},
                               {"add(", "actAdd"},
                               {"removeall(", "actRemove"},
                               {"copychart(", "actChartCopyToClipboard"},
                           });
}

} // namespace velmarond
