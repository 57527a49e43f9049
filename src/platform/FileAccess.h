#pragma once
// Whether the running user may change a file, judged once for the crane
// database and the language tables alike.
#include <QString>

namespace velmarond {

// True when the running user cannot write the file (a missing file, one of
// another user, a read-only mount) or when the file carries no write
// permission at all. The second rule holds even for root, to whom every
// file is writable: a write-protected file stays untouched.
bool IsReadOnlyFile(const QString& path);

} // namespace velmarond
