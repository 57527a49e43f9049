#include "app/PageCommands.h"

#include "app/CommandLinks.h"
#include "app/Folders.h"

#include <array>

namespace velmarond {

PageCommand ReadPageCommand(const QString& target, const QString& pageName, std::span<const PageMethod> methods,
                            const QString& command)
{
    PageCommand result;
    if (!command.startsWith(target))
        return result;
    result.forPage = true;
    result.method = GetCommandName(QString(command).remove(target));
    for (const PageMethod& method : methods) {
        if (result.method == QLatin1String(method.name)) {
            if (method.action)
                result.action = QLatin1String(method.action);
            result.argument = TextBetween(command, QStringLiteral("('"), QStringLiteral("')"));
            return result;
        }
    }
    result.error = QStringLiteral("action::") + pageName + QStringLiteral(": Don't find method: ") + result.method;
    return result;
}

PageCommand ReadExtrasCommand(const QString& command)
{
    static constexpr std::array<PageMethod, 3> methods{{
        {"show(", nullptr},
        {"close(", "actClose"},
        {"open(", nullptr},
    }};
    return ReadPageCommand(QStringLiteral("extras."), QStringLiteral("extras"), methods, command);
}

PageCommand ReadWebbrowserCommand(const QString& command)
{
    static constexpr std::array<PageMethod, 11> methods{{
        {"show(", nullptr},
        {"close(", "actClose"},
        {"print(", "actPrint"},
        {"home(", "actHome"},
        {"refresh(", "actRefresh"},
        {"stop(", "actStop"},
        {"back(", "actBack"},
        {"forward(", "actForward"},
        {"screenshot(", "actScreenshot"},
        {"velmarond(", "actVelmarond"},
        {"open(", nullptr},
    }};
    return ReadPageCommand(QStringLiteral("webbrowser."), QStringLiteral("webbrowser"), methods, command);
}

} // namespace velmarond
