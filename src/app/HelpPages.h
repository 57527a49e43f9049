#pragma once
// Where the program's own pages lie. The help pane's: the help folder holds
// one folder per language code with one ".htm" file per page; a page name is
// a language key or a name a caller passes, "default" the first page. The
// extras page's: the extras folder holds one folder per language code with
// its pages, "index.htm" the first; the web browser page starts at the
// extras folder's "browser.htm".
#include <QString>

namespace velmarond {

// The help folder of a common data folder (which ends with "/").
QString HelpFolder(const QString& commonDataFolder);

// helpFolder + code + "/" + page + ".htm"; empty when the page name or the
// code could lead outside the folder (a separator, "..", a control character).
QString HelpPageFile(const QString& helpFolder, const QString& code, const QString& page);

// The extras folder of a common data folder (which ends with "/").
QString ExtrasFolder(const QString& commonDataFolder);
// extrasFolder + code + "/" + page; empty when the page is no plain file
// name of that folder (a separator, "..", an absolute path, a control
// character) or the code could lead outside the folder.
QString ExtrasPageFile(const QString& extrasFolder, const QString& code, const QString& page);

} // namespace velmarond
