#pragma once
// The error log: "error.log" in the user data folder, one time-stamped line
// appended per entry ("dd.mm.yyyy hh:nn:ss >>> text"), always on a line of its
// own. The file is never rewritten or trimmed, and writing it never reports a
// failure.
#include <QDateTime>
#include <QString>

#include <functional>

void WriteErrorLog(const QString& text);

namespace velmarond {

// The application object sets its user data folder here; until then, and
// after an empty folder is set, the platform's application data folder is
// used. The folder is created when missing.
void SetErrorLogFolder(const QString& folder);
QString ErrorLogFile();

// Tests fix the time stamp; an empty function returns to the local clock.
void SetErrorLogClock(std::function<QDateTime()> clock);

} // namespace velmarond
