/*
 * Turns a "welcome." command into a method the welcome page can switch on, keeping the name as
 * read so that a failed lookup can be reported with UnknownWelcomeMethodText.
 */
#include "app/WelcomeLinks.h"

#include "app/CommandLinks.h"

namespace velmarond {

WelcomeLink ReadWelcomeLink(const QString& command)
{
    static const QString prefix = QStringLiteral("welcome.");
    WelcomeLink link;
    if (!command.startsWith(prefix))
        return link;
    link.name = GetCommandName(QString(command).remove(prefix));
    static const std::pair<const char*, WelcomeMethod> methods[] = {
        {"show(", WelcomeMethod::Show},
        {"close(", WelcomeMethod::Close},
        {"newplanner(", WelcomeMethod::NewPlanner},
        {"openplanner(", WelcomeMethod::OpenPlanner},
        {"assistant(", WelcomeMethod::Assistant},
        {"openprojectfolder(", WelcomeMethod::OpenProjectFolder},
        {"setupprojectfolder(", WelcomeMethod::SetupProjectFolder},
    };
    link.method = WelcomeMethod::Unknown;
    // The names are compared whole, with case and bracket: "welcome.close()" is cut to "close()",
    // read as "close(" and gives Close. Without a match the method stays Unknown.
    for (const auto& [name, method] : methods) {
        if (link.name == QLatin1String(name))
            link.method = method;
    }
    return link;
}

QString UnknownWelcomeMethodText(const QString& name)
{
    return QStringLiteral("action::welcome: Don't find method: ") + name;
}

} // namespace velmarond
