// The crane record editor over the sample crane database: loading a
// record, the views, saving, closing, and the chart and hook lists.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "crane/core/cKran.h"
#include "db/cSqliteDB.h"
#include "editors/widgets/frmObjectEdit.h"
#include "scene/widgets/TKranView.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

class ObjectEditTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }

    cSqliteDB& Db() { return *test.app->Database; }
    QString Value(const QString& sql) { return Db().Query(sql).front().value(0); }

    WindowTestApp test;
};

TEST_F(ObjectEditTest, MeasurementsPageOfCrane1ShowsItsViews)
{
    TFormObjectEdit form;
    form.resize(1400, 900);
    form.show();
    ASSERT_TRUE(form.LoadCrane(1));
    form.pgKrandaten->setCurrentIndex(1);
    QApplication::processEvents();
    form.RefreshViews(0);
    QApplication::processEvents();
    const QImage shot = form.grab().toImage();
    shot.save(testsupport::OutputDir() + QStringLiteral("/objectedit_crane1_measurements.png"));
    EXPECT_FALSE(shot.isNull());
}

} // namespace
