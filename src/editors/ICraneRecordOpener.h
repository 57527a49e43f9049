#pragma once
// How a page reaches the crane record editors: a new crane through the
// new-crane dialog and then the record editor on it, or the record editor on
// an existing crane. The window layer implements it; tests use a recorder.
#include <QString>

namespace velmarond {

class ICraneRecordOpener
{
public:
    virtual ~ICraneRecordOpener() = default;

    // Asks for a new crane, the manufacturer chosen first when it is not
    // empty, and opens the record editor on the row written. The id of that
    // row; -1 when none was written.
    virtual int NewCrane(const QString& manufacturer) = 0;
    // Opens the record editor on the crane; false when it cannot be loaded.
    virtual bool EditCrane(int craneId) = 0;
};

} // namespace velmarond
