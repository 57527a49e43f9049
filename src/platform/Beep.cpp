/*
 * Keeps one handler for the whole program in a function-local static, created at first use, and
 * calls it unless it is empty.
 */
#include "platform/Beep.h"

#include <utility>

namespace velmarond {

namespace {

BeepHandler& CurrentHandler()
{
    static BeepHandler handler;
    return handler;
}

} // namespace

void Beep()
{
    if (const BeepHandler& handler = CurrentHandler())
        handler();
}

BeepHandler SetBeepHandler(BeepHandler handler)
{
    return std::exchange(CurrentHandler(), std::move(handler));
}

} // namespace velmarond
