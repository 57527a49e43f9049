#pragma once
#include "db/cSqliteDB.h"

class QComboBox;

// Replaces the combo box's items by the manufacturer names, ordered by name.
void FillManufacturerList(QComboBox* combo, cSqliteDB& db);
