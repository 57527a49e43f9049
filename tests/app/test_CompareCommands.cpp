// The crane comparison page's link methods: each name and the action it
// runs, arguments ignored, and the error text of a name the page lacks.
#include <gtest/gtest.h>

#include "app/CompareCommands.h"

namespace {

TEST(CompareCommands, EachMethodNamesItsActionAndAnUnknownOneAnError)
{
    // An empty action with an empty error, as for show, means a known method that runs nothing. A
    // repeated compare. prefix is still accepted. Names are case-sensitive, so Add is unknown
    // although add works, and the error quotes the name with its opening bracket.
    const struct
    {
        const char* command;
        const char* action;
        const char* error;
    } cases[] = {
        {"compare.show()", "", ""},
        {"compare.close()", "actClose", ""},
        {"compare.printlist()", "actPrintList", ""},
        {"compare.printchart()", "actPrintChart", ""},
        {"compare.add('ignored')", "actAdd", ""},
        {"compare.removeall()", "actRemove", ""},
        {"compare.copychart()", "actChartCopyToClipboard", ""},
        {"compare.compare.add()", "actAdd", ""},
        {"compare.zoom(2)", "", "action::compare: Don't find method: zoom("},
        {"compare.Add()", "", "action::compare: Don't find method: Add("},
    };
    for (const auto& c : cases) {
        const velmarond::PageCommand command = velmarond::CompareCommandOf(QString::fromLatin1(c.command));
        // An unknown method still belongs to this page; only its error text tells it from a known
        // one.
        EXPECT_TRUE(command.forPage) << c.command;
        EXPECT_EQ(command.action, QLatin1String(c.action)) << c.command;
        EXPECT_EQ(command.error, QLatin1String(c.error)) << c.command;
    }
}

TEST(CompareCommands, ACommandOfAnotherPageIsNotTheComparisons)
{
    // The method name close exists on the comparison page too, so the prefix alone must decide. A
    // foreign command yields neither action nor error.
    const velmarond::PageCommand command = velmarond::CompareCommandOf(QStringLiteral("language.close()"));
    EXPECT_FALSE(command.forPage);
    EXPECT_TRUE(command.action.isEmpty());
    EXPECT_TRUE(command.error.isEmpty());
}

} // namespace
