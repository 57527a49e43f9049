#pragma once
// Recorded drawing calls as one text, one call a line, so that a failing
// comparison shows which call differs.
#include <QStringList>
#include <string>

namespace cranetest {

inline std::string Text(const QStringList& calls)
{
    return calls.join(QLatin1Char('\n')).toStdString();
}

} // namespace cranetest
