// An installed program whose data folder nobody may write: a copy of the
// shipped data without any write permission (which the program judges
// read-only, for root too). The crane database editor saves into the user's
// copy, the comparison keeps its cache in the user's cache folder, the
// language editor saves into the user's language folder, and not one byte
// of the program's folder changes. The same holds for the program run from
// the build tree, whose data folder is the build's share folder.
#include <gtest/gtest.h>

#include "app/AppTestSetup.h"
#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "db/CompareCache.h"
#include "db/cSqliteDB.h"
#include "editors/widgets/frmObjectEdit.h"
#include "platform/Beep.h"
#include "support/DatabaseTestSupport.h"
#include "support/TestSupport.h"
#include "language/cLanguage.h"
#include "ui/compare/frmCompare.h"
#include "ui/frmLanguage.h"
#include "ui/frmLanguageNew.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QMap>
#include <QTemporaryDir>

#include <deque>

namespace {

// Read and execute for owner, group and others, with no write bit. On a folder the execute bit is
// the right to enter it, so folders keep it; SetUp masks it off for files, which leaves them 0444
// beside folders of 0555.
constexpr QFile::Permissions kReadOnly =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;

// Each test starts from the installation SetUp builds below a temporary folder. The tests take
// Checksums of the program's data before the work and compare them after it, then look for the
// results in the user's folders.
class ReadOnlyProgramFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        prefix = dir.filePath(QStringLiteral("install"));
        const QString share = prefix + QStringLiteral("/share/velmarond");
        ASSERT_TRUE(QDir().mkpath(prefix + QStringLiteral("/bin")));
        CopyTree(testsupport::ShareDir(), share);
        // This must follow the copying: once the folders have lost their write bit, an ordinary
        // user can create nothing more in them.
        SetTreePermissions(prefix, kReadOnly, kReadOnly & ~(QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther));

        setup = AppTestSetup(dir.path());
        setup.commonDataFolder = share + QLatin1Char('/');
        setup.programFile = prefix + QStringLiteral("/bin/velmarond");
        setup.programFilesFolder = prefix + QLatin1Char('/');
        cApp::SetMemberFactories({cSupporter::Factory(), {}, {}});
        app = cApp::CreateInstance(setup);
        // Messages are recorded and answered with 6 instead of being shown, so no box waits for a
        // click and a test can assert that none came. The hook holds this fixture, which is why
        // TearDown takes it out again.
        velmarond::SetMessageHook([this](TFormMessageBox::Kind, const QString& text) {
            messages << text;
            return 6;
        });
        velmarond::SetBeepHandler([] {});
    }

    void TearDown() override
    {
        // The comparison test installs a chooser that refers to a local variable of its own.
        // Clearing it here works even when a failed ASSERT ended that test early.
        TFormCompare::SetCraneChooser({});
        velmarond::SetMessageHook({});
        velmarond::SetBeepHandler({});
        cApp::FreeInstance();
        cApp::SetMemberFactories({});
        // Writable again, so that the temporary folder can go.
        SetTreePermissions(prefix, kReadOnly | QFile::WriteOwner, QFile::ReadOwner | QFile::WriteOwner);
    }

    // In the language editor: English "word.metric" edited, a language
    // "fr" made through its dialog, both saved. Returns the edited text.
    QString EditLanguages()
    {
        TFormLanguage editor;
        EXPECT_FALSE(editor.Grid().ReadOnly());
        int row = -1;
        for (int r = 0; r < editor.NextGrid->rowCount(); ++r) {
            // Column 0 holds the text's key. The row is searched by key, and stays -1 if the key
            // is not listed.
            if (editor.NextGrid->item(r, 0)->text() == QLatin1String("word.metric"))
                row = r;
        }
        const QString edited = QStringLiteral("Metric (edited by the user)");
        // The edit below addresses column 2 by number, so its heading is checked first;
        // horizontalHeaderItem gives null for a column without a heading item.
        const QTableWidgetItem* header = editor.NextGrid->horizontalHeaderItem(2);
        if (row < 0 || !header || header->text() != QLatin1String("English")) {
            // ASSERT macros need a function returning void. This one returns the text, so it
            // records the failure and leaves by hand.
            ADD_FAILURE() << "no English word.metric in the editor";
            return edited;
        }
        editor.NextGrid->item(row, 2)->setText(edited);
        // Queued before the action is triggered, because the modal dialog holds up trigger() until
        // it closes. The dialog's own event loop runs this, fills in the fields and presses the
        // button.
        QTimer::singleShot(0, []() {
            auto* dialog = qobject_cast<TFormLanguageNew*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->edtShortName->setText(QStringLiteral("fr"));
            dialog->edtName->setText(QStringLiteral("Fran\u00E7ais"));
            dialog->btnCreate->click();
        });
        editor.actNewLanguage->trigger();
        editor.actSave->trigger();
        EXPECT_FALSE(editor.Modified());
        return edited;
    }

    // The user's tables in a new application object, as at the next start.
    void ExpectTheEditsAfterARestart(const QString& edited)
    {
        // The old object goes first and app is set anew, since the pointer is stale after
        // FreeInstance. The same setup gives the new object the same folders, so the edits can
        // only come from what was saved.
        cApp::FreeInstance();
        app = cApp::CreateInstance(setup);
        ASSERT_TRUE(app->Language->IsLoaded());
        EXPECT_EQ(app->Language->GetCurrentLanguage().Code, QStringLiteral("en"));
        EXPECT_EQ(app->Language->GetText(QStringLiteral("word.metric")), edited);
        QStringList listed;
        for (const TLanguage& language : app->Language->GetLanguages())
            listed << language.DisplayName;
        // The whole list is compared, order included: an edited English table listed as a second
        // language beside the shipped one would fail here.
        EXPECT_EQ(listed, (QStringList{"Deutsch", "English", "Fran\u00E7ais"}));
    }

    static void CopyTree(const QString& from, const QString& to)
    {
        QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            // The rest of the path keeps its leading slash: with from "/s", the file
            // "/s/language/en.lang" gives "/language/en.lang", appended to the target root.
            const QString target = to + file.mid(from.size());
            // QFile::copy creates no folders, so the parent is made first; mkpath also succeeds
            // when it already exists.
            ASSERT_TRUE(QDir().mkpath(QFileInfo(target).path()));
            ASSERT_TRUE(QFile::copy(file, target)) << target.toStdString();
        }
    }

    static void SetTreePermissions(const QString& root, QFile::Permissions folders, QFile::Permissions files)
    {
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile::setPermissions(path, QFileInfo(path).isDir() ? folders : files);
        }
        // The iterator delivers what lies below the root but not the root itself, so that is set
        // separately.
        QFile::setPermissions(root, folders);
    }

    // Every entry below the folder with a digest of its bytes (folders
    // without one): what was added, removed or changed shows.
    static QMap<QString, QByteArray> Checksums(const QString& root)
    {
        QMap<QString, QByteArray> sums;
        QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QByteArray digest = "folder";
            QFile file(path);
            if (!QFileInfo(path).isDir() && file.open(QIODevice::ReadOnly))
                digest = QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex();
            // Keys are relative to the root, such as "/share/velmarond/Velmarond.dat". Comparing
            // two maps compares names and contents, but not times or permissions.
            sums.insert(path.mid(root.size()), digest);
        }
        return sums;
    }

    // Declared first and so destroyed last of the members, after TearDown has given the write
    // permission back; its destructor removes the tree.
    QTemporaryDir dir;
    QString prefix;
    cApp::Setup setup;
    cApp* app = nullptr;
    QStringList messages;
};

TEST_F(ReadOnlyProgramFolderTest, EditsAndTheComparisonCacheGoToTheUsersFoldersOnly)
{
    const QMap<QString, QByteArray> before = Checksums(prefix);
    // Guards the comparison at the end: two empty maps would be equal and prove nothing.
    ASSERT_TRUE(before.contains(QStringLiteral("/share/velmarond/Velmarond.dat")));

    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    const QString copy = app->UserDataFolder + QStringLiteral("Velmarond.dat");
    EXPECT_EQ(app->Database->FileName(), copy);
    EXPECT_FALSE(app->Database->ReadOnly());
    {
        TFormObjectEdit editor;
        ASSERT_TRUE(editor.LoadCrane(3));
        editor.edtTitle->setText(QStringLiteral("Renamed by the user"));
        editor.tbSaveClick();
        EXPECT_FALSE(editor.DataChanged);
    }
    {
        // The chooser hands out crane 1 once and -1 on any further call, so one crane is expected
        // in the list and one row in the cache file.
        std::deque<int> chosen = {1};
        TFormCompare::SetCraneChooser([&chosen](QWidget*) {
            const int id = chosen.empty() ? -1 : chosen.front();
            if (!chosen.empty())
                chosen.pop_front();
            return id;
        });
        TFormCompare compare;
        compare.actAdd->trigger();
        ASSERT_EQ(compare.Cache().KranList().size(), 1u);
    }
    // Closed before the files are opened again below through separate connections, which read what
    // reached the disk rather than what the application holds.
    app->Database->Close();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    cSqliteDB edited;
    ASSERT_TRUE(edited.Open(copy));
    EXPECT_EQ(testsupport::FirstValue(edited, QStringLiteral("SELECT bezeichnung FROM kran WHERE id=3;")),
              QStringLiteral("Renamed by the user"));
    cSqliteDB cache;
    ASSERT_TRUE(cache.Open(app->CacheFolder + QLatin1String(CompareCache::kFileName)));
    EXPECT_EQ(testsupport::FirstValue(cache, QStringLiteral("SELECT count(*) FROM cranes;")), QStringLiteral("1"));
    EXPECT_EQ(Checksums(prefix), before);
}

TEST_F(ReadOnlyProgramFolderTest, LanguageEditsGoToTheUsersLanguageFolderAndStandAtTheNextStart)
{
    const QMap<QString, QByteArray> before = Checksums(prefix);
    ASSERT_TRUE(before.contains(QStringLiteral("/share/velmarond/language/en.lang")));
    const QString edited = EditLanguages();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    for (const char* file : {"en.lang", "fr.lang"})
        EXPECT_TRUE(QFile::exists(app->UserLanguageFolder + QLatin1String(file))) << file;
    EXPECT_EQ(Checksums(prefix), before);
    ExpectTheEditsAfterARestart(edited);
}

// Run from the build tree the program's data folder is build/share/velmarond
// (beside build/bin, as the test programs' build/tests): found as the
// program finds it, and left as the build made it.
TEST_F(ReadOnlyProgramFolderTest, TheProgramRunFromTheBuildTreeLeavesTheBuildsLanguageTablesAsTheyAre)
{
    // The application SetUp made for the installed copy is replaced. With the data and program
    // folders cleared in the new setup, the data folder has to be found from the program file's
    // place.
    cApp::FreeInstance();
    setup = AppTestSetup(dir.path());
    setup.commonDataFolder.clear();
    setup.programFile = testsupport::BinDir() + QStringLiteral("/velmarond");
    setup.programFilesFolder.clear();
    app = cApp::CreateInstance(setup);
    // canonicalPath resolves ".." and symbolic links, so "build/bin/../share/velmarond" and
    // "build/share/velmarond" compare equal. It is empty for a path that does not exist.
    const QString buildShare = QDir(testsupport::BinDir() + QStringLiteral("/../share/velmarond")).canonicalPath();
    ASSERT_EQ(QDir(app->CommonDataFolder).canonicalPath(), buildShare);
    ASSERT_TRUE(app->Language->IsLoaded());
    // No permission is taken away from the build's folder here, so it is the comparison of digests
    // that would show a write into it.
    const QMap<QString, QByteArray> before = Checksums(buildShare + QStringLiteral("/language"));
    ASSERT_TRUE(before.contains(QStringLiteral("/en.lang")));
    const QString edited = EditLanguages();
    EXPECT_EQ(Checksums(buildShare + QStringLiteral("/language")), before);
    EXPECT_TRUE(QFile::exists(app->UserLanguageFolder + QStringLiteral("en.lang")));
    ExpectTheEditsAfterARestart(edited);
}

} // namespace
