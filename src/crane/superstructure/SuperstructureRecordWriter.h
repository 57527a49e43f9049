#pragma once
// The superstructure's records as the crane record editor writes them from
// its superstructure page: the body ("OW") and, for a superstructure built
// from parts, its base, cab, suspension and counterweight records. Values
// are the edit texts as typed, the display separator turned into ".".
#include "crane/superstructure/cKranSuperstructureCounterweight.h"

#include <QString>
#include <vector>

namespace velmarond {

class IFormFields;

// Appends the records to `text`; false, with `text` unchanged, when an edit
// holds a record separator (";", ":" or ","), which would shift every value
// after it.
bool WriteSuperstructureRecords(const IFormFields& form,
                                const std::vector<cKranSuperstructureCounterweight>& counterweights,
                                QString& text);

} // namespace velmarond
