// The manufacturer combo box shows the makers of the crane database by name
// and replaces what it showed before.
#include <gtest/gtest.h>

#include "support/DatabaseTestSupport.h"

#include "db/widgets/ManufacturerCombo.h"

#include <QComboBox>
#include <QTemporaryDir>

namespace {

TEST(ManufacturerCombo, ShowsTheMakersOrderedByName)
{
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
    ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
    QComboBox combo;
    combo.addItem(QStringLiteral("stale entry"));
    FillManufacturerList(&combo, db);
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    EXPECT_EQ(items, (QStringList{QStringLiteral("Ombrelo"), QStringLiteral("Quarnel"), QStringLiteral("Tarnholm"),
                                  QStringLiteral("Vestrik")}));
}

} // namespace
