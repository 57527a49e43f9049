#pragma once
// The command words of "action::" links for the plan window ("planner."
// followed by group words and a method word, "planner.object.loadup()"):
// which of the window's actions or handlers a text names, or the error
// text for a word the window does not know. The words are compared exactly
// and case-sensitively; the argument list is never used. A text of another
// target names nothing and tells nothing.
#include <QString>

namespace velmarond {

struct PlannerCommand
{
    enum class Kind {
        None,     // not a text for the plan window: ignored
        Action,   // execute the action `target` ("actClose")
        Handler,  // run the click handler of control `target` ("tbZoomIn", "btNext")
        Error,    // tell `error`, in English as it stands
    };
    Kind kind = Kind::None;
    QString target;
    QString error;
};

PlannerCommand PlannerCommandOf(const QString& text);

} // namespace velmarond
