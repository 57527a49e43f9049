#pragma once
// The methods that "action::welcome." links call on the welcome page.
#include <QString>

namespace velmarond {

enum class WelcomeMethod {
    NotForPage,          // the command does not begin with "welcome."
    Show,                // "show(": the page is already in front
    Close,               // "close("
    NewPlanner,          // "newplanner("
    OpenPlanner,         // "openplanner("
    Assistant,           // "assistant("
    OpenProjectFolder,   // "openprojectfolder("
    SetupProjectFolder,  // "setupprojectfolder("
    Unknown,             // any other name
};

struct WelcomeLink
{
    WelcomeMethod method = WelcomeMethod::NotForPage;
    // The method name up to and including its "(" (or "."), as compared.
    QString name;
};

// command: the link's text after "action::". Every "welcome." is taken out
// before the name is read.
WelcomeLink ReadWelcomeLink(const QString& command);

// The error text for a name the page does not have.
QString UnknownWelcomeMethodText(const QString& name);

} // namespace velmarond
