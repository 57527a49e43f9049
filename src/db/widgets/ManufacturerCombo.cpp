/*
 * Refills a combo box with the manufacturer names from the database.
 */
#include "db/widgets/ManufacturerCombo.h"

#include "db/CraneQueries.h"

#include <QComboBox>

void FillManufacturerList(QComboBox* combo, cSqliteDB& db)
{
    combo->clear();
    combo->addItems(velmarond::ManufacturerNames(db));
}
