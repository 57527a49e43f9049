#pragma once
// The method tables of the side pages that "action::" links reach. A page
// command is the link's body, target first ("extras.open('tools.htm')");
// the table gives the page action it runs, or the method the page carries
// out with the argument, or the error text of a method not in the table.
#include <QString>

#include <span>

namespace velmarond {

// One row of a page's table: the method name ("close(") and the object name
// of the page action it runs; null for a method the page carries out itself
// ("show(", which does nothing more, and the methods taking an argument).
struct PageMethod
{
    const char* name;
    const char* action;
};

struct PageCommand
{
    // The command begins with the page's target; nothing else is read when not.
    bool forPage = false;
    QString method;
    QString action;
    // The text between the first "('" and the first "')" after it.
    QString argument;
    // "action::<page>: Don't find method: " and the method, for one not in the table.
    QString error;
};

// target: "extras." ...; every occurrence of it is removed before the method
// name is read. pageName: the name in the error text ("extras").
PageCommand ReadPageCommand(const QString& target, const QString& pageName, std::span<const PageMethod> methods,
                            const QString& command);

// The tables of the extras page and of the web browser page.
PageCommand ReadExtrasCommand(const QString& command);
PageCommand ReadWebbrowserCommand(const QString& command);

} // namespace velmarond
