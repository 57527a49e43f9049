#pragma once
// Opening a web page in the user's browser or a local folder in the file
// manager, in place of the shell's "open" and "explore". Only http(s)
// addresses, a plain "mailto:" address and existing local folders are
// handed on; anything else is refused. Tests install a handler that
// records the address instead.
#include <QUrl>

#include <functional>

namespace velmarond {

using UrlOpenHandler = std::function<bool(const QUrl& url)>;

// False when refused or when the desktop could not open it.
bool OpenUrl(const QUrl& url);
// A local folder in the file manager, only when it is there; a beep when
// it is not or cannot be opened.
void OpenExistingFolder(const QString& folder);
// Installs the handler and returns the one it replaces; an empty handler
// goes back to the desktop services.
UrlOpenHandler SetUrlOpenHandler(UrlOpenHandler handler);

} // namespace velmarond
