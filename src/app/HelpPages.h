#pragma once
// Where the help pane finds its pages: the help folder holds one folder per
// language code with one ".htm" file per page; a page name is a language key
// or a name a caller passes, "default" the first page.
#include <QString>

namespace velmarond {

// The help folder of a common data folder (which ends with "/").
QString HelpFolder(const QString& commonDataFolder);

// helpFolder + code + "/" + page + ".htm"; empty when the page name or the
// code could lead outside the folder (a separator, "..", a control character).
QString HelpPageFile(const QString& helpFolder, const QString& code, const QString& page);

} // namespace velmarond
