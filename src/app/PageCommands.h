#pragma once
// The methods of a side page's "action::" links ("compare.add()"): which of
// the page's actions a command names, or the error text for a name the page
// does not know. Names are compared exactly, up to and including their "("
// or "."; what stands in the parentheses is not used.
#include <QString>

#include <initializer_list>

namespace velmarond {

struct PageMethod
{
    const char* name;    // "add("
    const char* action;  // the page's action it runs; null: nothing to run
};

struct PageCommand
{
    bool forPage = false;  // the command begins with the page's target
    QString method;
    QString action;        // empty for a method that runs nothing, or an error
    QString error;         // "action::<page>: Don't find method: <name>"
};

// target: "compare."; page: "compare", the name the error text gives.
PageCommand ReadPageCommand(const QString& command, const char* target, const char* page,
                            std::initializer_list<PageMethod> methods);

} // namespace velmarond
