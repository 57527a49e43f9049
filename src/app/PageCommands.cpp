/*
 * Strips the page's target from a command and looks the remaining method name up in the caller's
 * list, where the first exact match wins.
 */
#include "app/PageCommands.h"

#include "app/CommandLinks.h"

namespace velmarond {

PageCommand ReadPageCommand(const QString& command, const char* target, const char* page,
                            std::initializer_list<PageMethod> methods)
{
    PageCommand result;
    const QLatin1String prefix(target);
    if (!command.startsWith(prefix))
        return result;
    result.forPage = true;
    result.method = GetCommandName(QString(command).remove(prefix));
    for (const PageMethod& method : methods) {
        if (result.method == QLatin1String(method.name)) {
            // A null action still counts as found: action and error both stay empty, which tells
            // it from an unknown name.
            result.action = method.action ? QLatin1String(method.action) : QString();
            return result;
        }
    }
    result.error = QStringLiteral("action::") + QLatin1String(page) + QStringLiteral(": Don't find method: ")
                   + result.method;
    return result;
}

} // namespace velmarond
