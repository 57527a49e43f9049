#pragma once
// The main window's rules for plan windows: which files open nothing (the
// placeholder "dummy.plan"), whether two paths name one plan, which open
// window already shows a file, and the caption of a file's window.
#include <QString>
#include <QStringList>

namespace velmarond {

// A file named "dummy.plan" (any case) that does not exist, or whose
// document element has a text child "FileVersion" reading "dummy" (any
// case). Any other file, of that name or not, is opened.
bool IsPlaceholderPlan(const QString& path);

// Whether the two paths name one file: compared after resolving "..",
// "." and links; an empty path (a plan never saved) names none.
bool SamePlanFile(const QString& a, const QString& b);

// The index of the last of the windows' file names that names the file of
// path, -1 for none.
int FindPlanWindow(const QStringList& fileNames, const QString& path);

// The caption of a window for a plan file: its name without folder.
QString PlanFileCaption(const QString& path);

} // namespace velmarond
