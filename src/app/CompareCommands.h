#pragma once
// The crane comparison page's "action::" link methods ("compare.add()").
#include "app/PageCommands.h"

namespace velmarond {

PageCommand CompareCommandOf(const QString& command);

} // namespace velmarond
