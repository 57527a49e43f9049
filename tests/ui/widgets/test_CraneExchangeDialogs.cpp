// The export's save dialog and replace question, and the import of chosen
// files behind the wait window, with the dialogs answered by handlers.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "db/cSqliteDB.h"
#include "platform/widgets/CommonDialogs.h"
#include "ui/CraneExchangeDialogs.h"

#include <QFile>

namespace {

// Exports cranes of the open database to files under test.dir and imports them again, checking
// files, records and messages. The handlers stand in for the file dialogs: each gets the path or
// paths by reference, overwrites them with its choice and returns false to cancel. test.answer is
// the reply to a question, and test.messages keeps what was shown, in order. Both handlers are set
// by free functions and would outlive a test, so TearDown empties them.
class CraneExchangeDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }
    void TearDown() override
    {
        velmarond::SetSaveFileDialogHandler({});
        velmarond::SetOpenFilesDialogHandler({});
    }

    int Cranes() { return test.app->Database->Count(QStringLiteral("kran")); }

    WindowTestApp test;
};

TEST_F(CraneExchangeDialogsTest, ExportAsksForTheFileAndBeforeReplacingOne)
{
    const QString target = test.dir.filePath(QStringLiteral("OB 28.kran"));
    QString proposed;
    bool confirm = false;
    // The handler captures by reference, so setting confirm later turns the same handler from
    // cancelling to accepting.
    velmarond::SetSaveFileDialogHandler([&](QString& path) {
        proposed = path;
        path = target;
        return confirm;
    });
    // Cancelled: nothing written.
    EXPECT_TRUE(CraneExchangeDialogs::ExportToFile(3, QStringLiteral("Ombrelo OB 28")).isEmpty());
    EXPECT_EQ(proposed, QStringLiteral("Ombrelo OB 28.kran"));
    EXPECT_FALSE(QFile::exists(target));

    confirm = true;
    EXPECT_EQ(CraneExchangeDialogs::ExportToFile(3, QString()), target);
    // Without a crane name the proposal is only the pattern for the file type.
    EXPECT_EQ(proposed, QStringLiteral("*.kran"));
    // The size of crane 3's file is the mark for the replacement below: refusing keeps it, and
    // writing crane 1 over it changes it.
    const qint64 size = QFileInfo(target).size();
    EXPECT_GT(size, 0);
    EXPECT_TRUE(test.messages.empty());

    // An existing file is replaced only on a yes.
    test.answer = 7;
    EXPECT_TRUE(CraneExchangeDialogs::ExportToFile(1, QString()).isEmpty());
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_TRUE(test.messages[0].second.contains(target));
    EXPECT_EQ(QFileInfo(target).size(), size);
    test.answer = 6;
    EXPECT_EQ(CraneExchangeDialogs::ExportToFile(1, QString()), target);
    EXPECT_NE(QFileInfo(target).size(), size);
}

TEST_F(CraneExchangeDialogsTest, ChosenFilesAreImportedOneAfterAnother)
{
    const QString first = test.dir.filePath(QStringLiteral("first.kran"));
    const QString second = test.dir.filePath(QStringLiteral("second.kran"));
    velmarond::SetSaveFileDialogHandler([&](QString& path) {
        path = path == QLatin1String("a.kran") ? first : second;
        return true;
    });
    ASSERT_EQ(CraneExchangeDialogs::ExportToFile(3, QStringLiteral("a")), first);
    ASSERT_EQ(CraneExchangeDialogs::ExportToFile(2, QStringLiteral("b")), second);
    const QString missing = test.dir.filePath(QStringLiteral("gone.kran"));
    velmarond::SetOpenFilesDialogHandler([&](QStringList& paths) {
        // The missing file stands between the two good ones, so its error must not stop the import
        // of the second.
        paths = {first, missing, second};
        return true;
    });
    const int before = Cranes();
    CraneExchangeDialogs::ImportFromFile(QString());
    // Two replacement questions answered yes, one file not found.
    ASSERT_EQ(test.messages.size(), 3u);
    EXPECT_EQ(test.messages[1].first, TFormMessageBox::Error);
    EXPECT_EQ(test.messages[0].first, TFormMessageBox::Confirmation);
    // The count stays equal because each import removes the crane it replaces: cranes 3 and 2 go,
    // two new records come.
    EXPECT_EQ(Cranes(), before);
    // Both replaced by new records.
    const sqlite_result rows = test.app->Database->Query(
        QStringLiteral("SELECT group_concat(bezeichnung) FROM kran WHERE id > 4 ORDER BY id;"));
    // An aggregate without GROUP BY gives one row even when no crane matches, so the names below
    // prove the import.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value(0), QStringLiteral("OB 28,VK 300"));
    EXPECT_TRUE(test.app->Database->Query(QStringLiteral("SELECT id FROM kran WHERE id IN (2, 3);")).empty());
}

} // namespace
