#pragma once
// What the pages with "action::" links ask of the program: carry out the
// command of a link. The main window's command dispatcher implements it;
// without one, links do nothing.
#include <QString>

namespace velmarond {

class ICommandDispatcher
{
public:
    virtual ~ICommandDispatcher() = default;

    // command: the whole link text, "action::" included, decoded and trimmed.
    virtual void Execute(const QString& command) = 0;
};

} // namespace velmarond
