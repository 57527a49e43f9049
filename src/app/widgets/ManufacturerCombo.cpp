/*
 * Refills a combo box with the database's manufacturer names, dropping earlier entries.
 */
#include "app/widgets/ManufacturerCombo.h"

#include "app/CraneQueries.h"

#include <QComboBox>

void FillManufacturerList(QComboBox* combo, cSqliteDB& db)
{
    combo->clear();
    combo->addItems(velmarond::ManufacturerNames(db));
}
