#pragma once
// Storing an imported crane as a new crane record: the manufacturer found
// by name or added, a stored crane of the same uuid and serial number
// replaced after a yes, then the crane row, its load charts, hook blocks,
// telescoping states and cells.
#include "files/CraneExchangeContext.h"
#include "files/CraneImportRecords.h"

class CraneImportStore
{
public:
    // True when the crane was stored. Everything after the manufacturer runs
    // in one transaction: a failure anywhere (told to the user) leaves the
    // crane database as it was, a replaced crane included, and the fleet
    // entries of a replaced crane follow it to the new record.
    // Fills in each chart's id, telescoping states made from the cells of a
    // chart that has none, and "0" for an empty outrigger force.
    static bool InsertImportIntoDB(const CraneExchangeContext& context, TDBCraneImport& crane);

    // A number value in the database's form ("." only); false for an empty
    // text, any other separator, or no finite number.
    static bool StorageNumber(const QString& text, double& value);
};
