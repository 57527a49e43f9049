// What the crane catalogue decides without a window, on a copy of the sample
// database: the commands a selection allows, the page command of a link,
// whether a crane may be deleted, an export's proposed name, the picture
// folder and files of the strip, and the rows kept for the search.
#include <gtest/gtest.h>

#include "db/CraneCatalogue.h"
#include "db/CraneRowCache.h"
#include "support/DatabaseTestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace velmarond;

// Googletest builds a new fixture object for each test, so each one works on its own copy of the
// sample database and may delete rows without touching the next.
class CraneCatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here ends SetUp, and googletest then skips the test body, so no test
        // runs on a database that did not open.
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(db.Open(testsupport::CopySampleDatabase(dir)));
    }

    // Creates an empty file together with its parent folders. The tests that use it can therefore
    // depend on names and places alone, not on picture contents. A failed assertion leaves only
    // this helper; the calling test runs on.
    void Touch(const QString& path) const
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    // Members are destroyed in reverse order, so the folder declared first is removed only after
    // db is gone.
    QTemporaryDir dir;
    testsupport::ScopedErrorLog log;
    cSqliteDB db;
};

TEST_F(CraneCatalogueTest, TheSelectionDecidesTheCommands)
{
    struct Case
    {
        bool row;
        bool fleet;
        const char* sourceType;
        bool readOnly;
        CatalogueCommandStates states;  // folder, edit, delete, export, add, edit fleet, remove fleet
    };
    // Folder and export need just a row. Edit also needs a writable database and a source type
    // other than "0" or "3". Delete and add need a writable row outside the fleet, the two fleet
    // commands a writable row inside it. So a fleet row of type "3" keeps folder, export and both
    // fleet commands. The types "" and "x" must behave like "1": QString::toInt returns 0 for
    // both, and taking that as type "0" would lose edit.
    const Case cases[] = {
        {false, false, "1", false, {}},
        {false, true, "1", false, {}},
        {true, false, "1", false, {true, true, true, true, true, false, false}},
        {true, true, "1", false, {true, true, false, true, false, true, true}},
        {true, false, "0", false, {true, false, true, true, true, false, false}},
        {true, false, "3", false, {true, false, true, true, true, false, false}},
        {true, true, "3", false, {true, false, false, true, false, true, true}},
        {true, false, "", false, {true, true, true, true, true, false, false}},
        {true, false, "x", false, {true, true, true, true, true, false, false}},
        {true, false, "1", true, {true, false, false, true, false, false, false}},
        {true, true, "1", true, {true, false, false, true, false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CatalogueSelectionStates(c.row, c.fleet, QString::fromLatin1(c.sourceType), c.readOnly), c.states)
            << c.row << c.fleet << c.sourceType << c.readOnly;
    }
}

TEST_F(CraneCatalogueTest, ALinkNamesThePageCommandItRuns)
{
    using Outcome = CatalogueLink::Outcome;
    struct Case
    {
        const char* command;
        Outcome outcome;
        const char* method;
        const char* action;
    };
    // The expected method keeps its opening parenthesis and drops the arguments: "favoriteedit(1)"
    // gives "favoriteedit(". Ignored covers known methods without an action here and commands of
    // another page, which leave the method empty; Unknown is for a name this page does not have.
    const Case cases[] = {
        {"objectoverview.delete()", Outcome::Run, "delete(", "actDelete"},
        {"objectoverview.favoriteedit(1)", Outcome::Run, "favoriteedit(", "actEditFavorite"},
        {"objectoverview.picturefolderopen()", Outcome::Run, "picturefolderopen(", "actOpenPictureFolder"},
        {"objectoverview.show()", Outcome::Ignored, "show(", ""},
        {"objectoverview.installupgrade()", Outcome::Ignored, "installupgrade(", ""},
        {"objectoverview.request()", Outcome::Ignored, "request(", ""},
        {"objectoverview.rename()", Outcome::Unknown, "rename(", ""},
        {"objectoverview.", Outcome::Unknown, "", ""},
        {"welcome.delete()", Outcome::Ignored, "", ""},
    };
    for (const Case& c : cases) {
        const CatalogueLink link = CatalogueLinkMethod(QString::fromLatin1(c.command));
        EXPECT_EQ(link.outcome, c.outcome) << c.command;
        EXPECT_EQ(link.method, QString::fromLatin1(c.method)) << c.command;
        EXPECT_EQ(link.action, QString::fromLatin1(c.action)) << c.command;
    }
    EXPECT_EQ(CatalogueUnknownMethodText(QStringLiteral("rename(")),
              QStringLiteral("action::objectoverview: Don't find method: rename("));
}

TEST_F(CraneCatalogueTest, OnlyACraneWithoutFleetEntriesMayBeDeleted)
{
    EXPECT_FALSE(CraneMayBeDeleted(db, 1));
    EXPECT_FALSE(CraneMayBeDeleted(db, 3));
    // Asked while the database is open, so that the refusal of the same crane after Close can come
    // only from the closed connection.
    EXPECT_TRUE(CraneMayBeDeleted(db, 2));
    // A check that cannot be made refuses.
    db.Close();
    EXPECT_FALSE(CraneMayBeDeleted(db, 2));
}

TEST_F(CraneCatalogueTest, AnExportIsProposedUnderManufacturerTitleSourceAndUnit)
{
    CraneListRow row;
    // The row needs all its columns before the assignments below, because operator[] does not grow
    // a list.
    for (int i = 0; i < CraneListColumnCount; ++i)
        row << QString();
    row[ColManufacturer] = QStringLiteral("Vestrik");
    row[ColDesignation] = QStringLiteral("VK 300/2");
    // The slash of "VK 300/2" turns into an underscore, and an empty source leaves out its " - "
    // part as well.
    EXPECT_EQ(CraneExportName(row, QStringLiteral("m")), QStringLiteral("Vestrik VK 300_2 (m)"));
    row[ColSource] = QStringLiteral("Flyer 3:2014?");
    // Colon and question mark are dropped, not replaced: "Flyer 3:2014?" becomes "Flyer 32014".
    EXPECT_EQ(CraneExportName(row, QStringLiteral("ft")), QStringLiteral("Vestrik VK 300_2 - Flyer 32014 (ft)"));
}

TEST_F(CraneCatalogueTest, TheStripShowsTheCranesOwnFolderOrData)
{
    // The trailing slash belongs to the base path, since "Data" is appended to it directly.
    const QString base = dir.path() + QLatin1Char('/');
    const QString data = base + QStringLiteral("Data");
    // The files are created out of order and with mixed-case extensions, so the expected list
    // checks both the sorting and the case-blind match.
    Touch(data + QStringLiteral("/Quarnel/QT 60-4/b.JPG"));
    Touch(data + QStringLiteral("/Quarnel/QT 60-4/a.bmp"));
    Touch(data + QStringLiteral("/Quarnel/QT 60-4/c.jpeg"));
    Touch(data + QStringLiteral("/Quarnel/QT 60-4/d.emf"));
    Touch(data + QStringLiteral("/Quarnel/QT 60-4/e.wmf"));
    Touch(data + QStringLiteral("/Quarnel/QT 60-4/notes.txt"));
    // "../.." below Data/Quarnel resolves to this base folder, which exists and now holds a
    // picture. Testing only whether the folder exists would accept it.
    Touch(base + QStringLiteral("outside.jpg"));
    struct Case
    {
        const char* manufacturer;
        const char* title;
        QString folder;
    };
    const Case cases[] = {
        {"Quarnel", "QT 60-4", data + QStringLiteral("/Quarnel/QT 60-4")},
        {"Quarnel", "QT 70", data},  // no folder of its own
        {"..", "..", data},          // never a folder outside Data
        {"Quarnel", "../..", data},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CranePictureStripFolder(base, QString::fromLatin1(c.manufacturer), QString::fromLatin1(c.title)),
                  c.folder)
            << c.manufacturer << "/" << c.title;
    }
    QStringList names;
    for (const QString& file : CranePictureFiles(cases[0].folder))
        names << QFileInfo(file).fileName();
    // The emf, wmf and txt files are left out.
    EXPECT_EQ(names, (QStringList{"a.bmp", "b.JPG", "c.jpeg"}));
    EXPECT_TRUE(CranePictureFiles(base + QStringLiteral("missing")).isEmpty());
}

TEST_F(CraneCatalogueTest, TheRowCacheReadsAgainOnlyForAnotherNodeOrAWrite)
{
    CraneRowCache cache;
    // Fills the cache with the four cranes of the node for all cranes.
    ASSERT_EQ(cache.Rows(db, {0, -1}).size(), 4u);
    // Read behind the database's back: the cache keeps what it read.
    cSqliteDB other;
    ASSERT_TRUE(other.Open(dir.filePath(QStringLiteral("Velmarond.dat"))));
    ASSERT_TRUE(other.Exec(QStringLiteral("DELETE FROM kran WHERE id=4;")));
    // Filtered works on the kept rows. Crane 4 is one of the two Quarnel cranes, so a fresh read
    // would find only one.
    EXPECT_EQ(cache.Filtered(db, {0, -1}, QStringLiteral("qua")).size(), 2u);
    EXPECT_EQ(cache.Rows(db, {0, 1}).size(), 1u);  // another node: read now
    // Only one node is kept at a time: reading {0, 1} displaced the four old rows, so coming back
    // reads the three that are left.
    EXPECT_EQ(cache.Rows(db, {0, -1}).size(), 3u);
    // A write of this connection reads anew.
    ASSERT_TRUE(db.Exec(QStringLiteral("DELETE FROM kran WHERE id=3;")));
    EXPECT_EQ(cache.Rows(db, {0, -1}).size(), 2u);
    // Folder 1 lists a crane in the unchanged sample; with cranes 3 and 4 deleted nothing remains
    // to list there.
    EXPECT_EQ(cache.Reload(db, {1, 1}).size(), 0u);
}

} // namespace
