// The method tables of the extras page and of the web browser page, and the
// page names an extras link may open.
#include <gtest/gtest.h>

#include "app/HelpPages.h"
#include "app/PageCommands.h"

namespace {

using velmarond::PageCommand;

using Reader = PageCommand (*)(const QString&);

// Checks how the text of a page command is taken apart and which page files may be opened.
// ReadExtrasCommand and ReadWebbrowserCommand share one signature, so a single table drives both
// through a function pointer. A reader either declines a command meant for another target or
// returns its method with an action name, an argument or an error. The readers pass an argument on
// as it stands; judging a page name is left to ExtrasPageFile.
TEST(PageCommands, TheTablesOfBothPagesWithAnUnknownNameEach)
{
    const Reader extras = velmarond::ReadExtrasCommand;
    const Reader browser = velmarond::ReadWebbrowserCommand;
    const struct
    {
        Reader read;
        const char* command;
        // The method keeps its opening bracket, as in "open(", and the error text for an unknown
        // name repeats it in that form.
        const char* method;
        // Empty for "show(" and "open(", which are known methods without an action name; an empty
        // action is therefore no sign of an error.
        const char* action;
        const char* argument;
        const char* error;
    } cases[] = {
        {extras, "extras.show()", "show(", "", "", ""},
        {extras, "extras.close()", "close(", "actClose", "", ""},
        {extras, "extras.open('tools.htm')", "open(", "", "tools.htm", ""},
        {extras, "extras.open('../x.htm')", "open(", "", "../x.htm", ""},
        {extras, "extras.zoom()", "zoom(", "", "", "action::extras: Don't find method: zoom("},
        {browser, "webbrowser.show()", "show(", "", "", ""},
        {browser, "webbrowser.close()", "close(", "actClose", "", ""},
        {browser, "webbrowser.print()", "print(", "actPrint", "", ""},
        {browser, "webbrowser.home()", "home(", "actHome", "", ""},
        {browser, "webbrowser.refresh()", "refresh(", "actRefresh", "", ""},
        {browser, "webbrowser.stop()", "stop(", "actStop", "", ""},
        {browser, "webbrowser.back()", "back(", "actBack", "", ""},
        {browser, "webbrowser.forward()", "forward(", "actForward", "", ""},
        {browser, "webbrowser.screenshot()", "screenshot(", "actScreenshot", "", ""},
        {browser, "webbrowser.velmarond()", "velmarond(", "actVelmarond", "", ""},
        {browser, "webbrowser.open('https://a.example/?q=1')", "open(", "", "https://a.example/?q=1", ""},
        {browser, "webbrowser.zoom()", "zoom(", "", "", "action::webbrowser: Don't find method: zoom("},
    };
    for (const auto& c : cases) {
        const PageCommand result = c.read(QString::fromUtf8(c.command));
        // An unknown method still belongs to the page: "extras.zoom()" sets forPage and the error
        // together.
        EXPECT_TRUE(result.forPage) << c.command;
        EXPECT_EQ(result.method, QString::fromUtf8(c.method)) << c.command;
        EXPECT_EQ(result.action, QString::fromUtf8(c.action)) << c.command;
        EXPECT_EQ(result.argument, QString::fromUtf8(c.argument)) << c.command;
        EXPECT_EQ(result.error, QString::fromUtf8(c.error)) << c.command;
    }
}

// Another target is no error, so the result stays silent and the command can be offered elsewhere.
TEST(PageCommands, ACommandOfAnotherTargetIsNotRead)
{
    for (const char* command : {"webbrowser.show()", "application.info()", ""}) {
        const PageCommand result = velmarond::ReadExtrasCommand(QString::fromUtf8(command));
        EXPECT_FALSE(result.forPage) << command;
        EXPECT_TRUE(result.error.isEmpty()) << command;
    }
}

TEST(ExtrasPageFiles, PlainNamesOfTheLanguageFolderOnly)
{
    const QString folder = velmarond::ExtrasFolder(QStringLiteral("/share/"));
    EXPECT_EQ(folder, QStringLiteral("/share/extras/"));
    EXPECT_EQ(velmarond::ExtrasPageFile(folder, QStringLiteral("de"), QStringLiteral("tools.htm")),
              QStringLiteral("/share/extras/de/tools.htm"));
    // Refusal is an empty path. Both kinds of slash and the drive form are tried, so the rule does
    // not hang on the platform's own separator.
    for (const char* refused : {"../x.htm", "..", "sub/x.htm", "sub\\x.htm", "/etc/passwd", "C:\\x.htm", ""})
        EXPECT_TRUE(velmarond::ExtrasPageFile(folder, QStringLiteral("en"), QString::fromUtf8(refused)).isEmpty())
            << refused;
    // The language becomes a folder in the path too, so it is held to the same rule even when the
    // page name is fine.
    EXPECT_TRUE(velmarond::ExtrasPageFile(folder, QStringLiteral("../en"), QStringLiteral("index.htm")).isEmpty());
}

} // namespace
