// Crane exchange files read into copies of the sample databases: round
// trips of versions 3 and 2, a version-1 file, the unit check, the
// replacement of a stored crane, failures that leave the database as it
// was, values that are no numbers, and several files one after another.
#include <gtest/gtest.h>

#include "files/ExchangeTestSupport.h"

#include "files/CraneExport.h"
#include "files/CraneImportFile.h"
#include "files/CraneImportLimits.h"
#include "files/CraneImportStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using testsupport::AllRows;
using testsupport::CraneIdOf;
using testsupport::CraneRows;
using testsupport::FirstValue;

namespace {

class CraneImportTest : public ::testing::Test
{
protected:
    void SetUp() override { Open(QStringLiteral("Velmarond.dat")); }

    // Swaps in a fresh copy of a sample. Tests call it again midway to get back the original rows,
    // and whatever belonged to the old connection is gone afterwards.
    void Open(const QString& sample)
    {
        m_db.Close();
        ASSERT_TRUE(m_db.Open(testsupport::CopySampleDatabase(m_dir, sample)));
    }

    QString WriteFile(const QString& name, const QByteArray& data)
    {
        const QString path = m_dir.filePath(name);
        // The file is closed when this object goes at the return, so the data is complete on disk
        // before an import opens the path.
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return path;
    }

    // A version-3 file of one crane; `crane` and `children` are spliced in.
    QString WriteCrane(const QString& name, const QByteArray& crane, const QByteArray& children = {})
    {
        return WriteFile(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<CraneExportFile>"
                               "<FileVersion>3</FileVersion><Crane " + crane + ">" + children
                                   + "</Crane></CraneExportFile>");
    }

    // The context is made anew on each call, so its unit is that of the database open at the
    // moment, also after a change to the US sample.
    bool Import(const QString& path) { return CraneImportFile::ImportFile(testsupport::MakeContext(m_db, m_recorder), path); }

    int Count(const char* table) { return m_db.Count(QString::fromLatin1(table)); }

    QTemporaryDir m_dir;
    testsupport::ScopedErrorLog m_log;
    testsupport::ExchangeRecorder m_recorder;
    cSqliteDB m_db;
};

// The uuid {NEW-1} is what later tests use to find this crane in the database and to delete it
// again.
constexpr char kPlainCrane[] = "Unit=\"0\" UUID=\"{NEW-1}\" Manufacturer=\"Ombrelo\" Title=\"New one\" LoadCapacity=\"12\" MaxMainBoom=\"30\"";

TEST_F(CraneImportTest, AnExportedCraneComesBackWithEqualRows)
{
    struct Case
    {
        const char* sample;
        const char* version;
    };
    const Case cases[] = {{"Velmarond.dat", "3"}, {"Velmarond.dat", "2"}, {"Velmarond-us.dat", "3"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " version " + c.version);
        Open(QString::fromLatin1(c.sample));
        // Taken without ids, since the crane will come back under a new number.
        const QStringList before = CraneRows(m_db, 3);
        QByteArray data = CraneExport::BuildExportXML(m_db, testsupport::MakeContext(m_db, m_recorder).databaseUnit, 3);
        // The version 2 case is the version 3 export with another number in its tag. That it comes
        // back equal shows both numbers are read with the same layout.
        data.replace("<FileVersion>3<", QByteArray("<FileVersion>") + c.version + "<");
        const QString path = WriteFile(QStringLiteral("round.kran"), data);
        Open(QString::fromLatin1(c.sample));  // a fresh copy, crane 3 in it
        m_recorder = {};
        // This Yes is for the question whether to replace crane 3. It has to follow the reset
        // above, which empties the queue.
        m_recorder.answers = {true};
        ASSERT_TRUE(Import(path));
        EXPECT_EQ(m_recorder.questions, QStringList{QStringLiteral("msg.objectexists")});
        EXPECT_TRUE(m_recorder.errors.isEmpty()) << m_recorder.errors.join(u'\n').toStdString();
        const int id = CraneIdOf(m_db, QStringLiteral("OB 28"));
        // A replaced crane is not overwritten in place: the import gives it a new id, and the rows
        // under id 3 are gone.
        EXPECT_NE(id, 3);
        EXPECT_EQ(CraneRows(m_db, id), before);
        EXPECT_TRUE(CraneRows(m_db, 3).isEmpty());
        // The fleet entry of the replaced crane now names the new one.
        EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT idkran FROM fuhrpark WHERE id=2;")), QString::number(id));
    }
}

TEST_F(CraneImportTest, AVersionOneFileGivesItsOneCrane)
{
    ASSERT_TRUE(Import(QDir(testsupport::FixturesDir()).filePath(QStringLiteral("files/crane-v1.kran"))));
    const int id = CraneIdOf(m_db, QStringLiteral("OB 20 old file"));
    ASSERT_GT(id, 0);
    const QStringList rows = CraneRows(m_db, id);
    // The index checks below rest on the order CraneRows gives: the crane, its one chart, that
    // chart's states and cells, and the hook last.
    ASSERT_EQ(rows.size(), 7) << rows.join(u'\n').toStdString();
    // UUID in capitals is no key; a CDATA text and an empty key give the default.
    EXPECT_TRUE(rows[0].startsWith(QStringLiteral("kran:uuid={00000000-0000-4000-8000-0000000000E5}|version=4|"
                                                  "seriennr=OB-OLD-1|quelltyp=-1|quelle=|krantyp=0|"
                                                  "bezeichnung=OB 20 old file|tragfaehigkeit=20|auslegerlaenge=33|"
                                                  "farben=|abmessungen=|sonstiges=|maker=Ombrelo")))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[1].startsWith(QStringLiteral("kranlast:auslegertyp=60|auslegerzusatz=0|betriebsart=|ballast=8.5|")));
    EXPECT_EQ(rows[2], QStringLiteral("  tz:cellx=1|auslegerlaenge=12.5|tabellennr=|teleskopnr=|zustand=I;II|sonstiges="));
    // The cell beside the charts belongs to none; an empty force is stored as 0.
    EXPECT_EQ(rows[5], QStringLiteral("  kld:cellx=1|celly=2|traglast=14.5|stuetzkraft=0|auslegerlaenge=12.5|"
                                      "ausladung=5|sonstiges=cw=8.5;"));
    EXPECT_EQ(rows[6], QStringLiteral("haken:geschirr=Ball 2|seilstraenge=1|traglast=2|gewicht=0.08|hoehe=0.7|sonstiges="));
}

TEST_F(CraneImportTest, CellsOfAChartWithoutTelescopesGiveThemInTextOrder)
{
    // The crane is built by hand and goes straight to the store, so this test covers the making of
    // telescoping states without the file reader.
    TDBCraneImport crane;
    crane.hersteller = QStringLiteral("Ombrelo");
    crane.bezeichnung = QStringLiteral("From cells");
    crane.tragfaehigkeit = QStringLiteral("10");
    crane.auslegerlaenge = QStringLiteral("30");
    TDBLoad load;
    // Column 2 appears twice, with the lengths 20.5 and 25, and the chart has no telescoping
    // states of its own.
    for (const auto& [cellx, length] : {std::pair{"2", "20.5"}, {"10", "30.1"}, {"2", "25"}}) {
        TDBCraneLoadData cell;
        cell.cellx = QLatin1String(cellx);
        cell.celly = QStringLiteral("1");
        cell.traglast = QStringLiteral("5");
        cell.auslegerlaenge = QLatin1String(length);
        cell.ausladung = QStringLiteral("3");
        load.kranlastdaten.push_back(cell);
    }
    crane.loads.push_back(load);
    ASSERT_TRUE(CraneImportStore::InsertImportIntoDB(testsupport::MakeContext(m_db, m_recorder), crane));
    // The store writes the new row id back into the crane it was given, which is how the chart is
    // found again.
    const int chart = crane.loads[0].id;
    QStringList telescopes;
    // The four remaining columns are joined into one, so an empty end on each line shows that the
    // made states hold no text there.
    for (const sqlite_fields& row : m_db.Query(QStringLiteral("SELECT cellx, auslegerlaenge, tabellennr || teleskopnr"
                                                              " || zustand || sonstiges AS rest FROM teleskopzustand"
                                                              " WHERE idkranlast=? ORDER BY id;"),
                                               {chart}))
        telescopes << row.value(0) + QLatin1Char('/') + row.value(1) + QLatin1Char('/') + row.value(2);
    // One state is made per column. "10" comes before "2" because they are ordered as text, and
    // column 2 has 25 because the later cell replaced the 20.5 of the earlier one.
    EXPECT_EQ(telescopes, (QStringList{QStringLiteral("10/30.1/"), QStringLiteral("2/25/")}));
}

TEST_F(CraneImportTest, AFileOfTheOtherUnitSystemStoresNothing)
{
    const QStringList before = AllRows(m_db);
    // The sample database is metric, unit 0, and the file says 1.
    EXPECT_FALSE(Import(WriteCrane(QStringLiteral("imperial.kran"),
                                   "Unit=\"1\" UUID=\"{X}\" Manufacturer=\"Ombrelo\" Title=\"Feet\" LoadCapacity=\"9\" MaxMainBoom=\"30\"")));
    // "%%2" names the database's system, "%%" the file's.
    EXPECT_EQ(m_recorder.errors, QStringList{QStringLiteral("file Imperial database Metric")});
    EXPECT_EQ(AllRows(m_db), before);
    // A unit that is no number is refused as well and is not taken for a file without a unit,
    // which would lead to a question. The recorder was not reset, so its errors go from one to
    // two.
    EXPECT_FALSE(Import(WriteCrane(QStringLiteral("badunit.kran"), "Unit=\"one\" Title=\"x\"")));
    EXPECT_EQ(m_recorder.errors.size(), 2);
    EXPECT_EQ(AllRows(m_db), before);
}

TEST_F(CraneImportTest, AFileWithoutUnitIsStoredOnlyAfterAYes)
{
    const QString path = WriteCrane(QStringLiteral("nounit.kran"),
                                    "UUID=\"{NU}\" Manufacturer=\"Ombrelo\" Title=\"No unit\" LoadCapacity=\"9\" MaxMainBoom=\"30\"");
    const QStringList before = AllRows(m_db);
    // One answer for each of the two imports of the same file: the first gets the No, the second
    // the Yes.
    m_recorder.answers = {false, true};
    EXPECT_FALSE(Import(path));
    EXPECT_EQ(AllRows(m_db), before);
    EXPECT_TRUE(Import(path));
    // The first place in the question takes the crane's title, the second the unit system of the
    // database. The same question came twice, once per import.
    EXPECT_EQ(m_recorder.questions, QStringList(2, QStringLiteral("no unit: No unit into Metric?")));
    EXPECT_GT(CraneIdOf(m_db, QStringLiteral("No unit")), 0);
}

TEST_F(CraneImportTest, AStoredCraneIsReplacedOnlyOnAYes)
{
    // Same uuid and serial number as sample crane 1.
    const QString path = WriteCrane(QStringLiteral("again.kran"),
                                    "Unit=\"0\" UUID=\"{00000000-0000-4000-8000-0000000000A1}\" SerialNumber=\"QT60-0001\""
                                    " Manufacturer=\"Quarnel\" Title=\"QT again\" LoadCapacity=\"60\" MaxMainBoom=\"48\"",
                                    "<Load BoomType=\"0\"/><Hook Title=\"1\" Rope=\"1\" Load=\"1\" Weight=\"0\" Height=\"1\"/>");
    const QStringList before = AllRows(m_db);
    m_recorder.answers = {false};
    EXPECT_FALSE(Import(path));
    EXPECT_EQ(m_recorder.questions, QStringList{QStringLiteral("msg.objectexists")});
    // The No leaves even the ids as they were, since AllRows includes them.
    EXPECT_EQ(AllRows(m_db), before);

    m_recorder.answers = {true};
    ASSERT_TRUE(Import(path));
    const int id = CraneIdOf(m_db, QStringLiteral("QT again"));
    EXPECT_TRUE(CraneRows(m_db, 1).isEmpty());
    // Three rows for the three things in the file: the crane, its chart and its hook. The chart
    // has no cells, so no telescoping state is made for it.
    EXPECT_EQ(CraneRows(m_db, id).size(), 3);
    // The fleet entry follows the replacement, or it would go on naming crane 1, which is gone.
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT idkran FROM fuhrpark WHERE id=1;")), QString::number(id));
    // CraneRows reaches charts by their crane id, but this asks the table itself and shows that no
    // chart of the old crane was left behind.
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT count(*) FROM kranlast WHERE idkran=1;")), QStringLiteral("0"));
}

TEST_F(CraneImportTest, AFailureAfterTheReplacementLeavesEverythingAsItWas)
{
    struct Case
    {
        const char* name;
        const char* loadCapacity;
        const char* trigger;
        const char* message;
    };
    // The first two cases fail on the capacity: an empty text and "4,5" with a comma are both no
    // number. The other two let the crane row through and stop at the first chart or cell by means
    // of a trigger that aborts the insert, so the failure comes in the middle of the storing.
    const Case cases[] = {
        {"empty capacity", "", nullptr, "msg.import.fail"},
        {"no number", "4,5", nullptr, "msg.import.fail"},
        {"chart insert fails", "4", "CREATE TEMP TRIGGER stop BEFORE INSERT ON kranlast BEGIN SELECT RAISE(ABORT, 'stop'); END;",
         "msg.objectloadcreatefail"},
        {"cell insert fails", "4", "CREATE TEMP TRIGGER stop BEFORE INSERT ON kranlastdaten BEGIN SELECT RAISE(ABORT, 'stop'); END;",
         "msg.import.fail"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh copy. A temporary trigger belongs to its connection, so
        // the one from the case before ends here.
        Open(QStringLiteral("Velmarond.dat"));
        if (c.trigger) {
            ASSERT_TRUE(m_db.Exec(QString::fromLatin1(c.trigger)));
        }
        const QString path = WriteCrane(QStringLiteral("fail.kran"),
                                        QByteArray("Unit=\"0\" UUID=\"{00000000-0000-4000-8000-0000000000C3}\""
                                                   " SerialNumber=\"OB28-0001\" Manufacturer=\"Ombrelo\" Title=\"OB 28\""
                                                   " MaxMainBoom=\"28\" LoadCapacity=\"") + c.loadCapacity + "\"",
                                        "<Load BoomType=\"60\"><LoadData CellX=\"1\" CellY=\"1\" Load=\"2\" BoomLength=\"6\""
                                        " Radius=\"3\"/></Load>");
        const QStringList before = AllRows(m_db);
        m_recorder = {};
        // The Yes lets the import go past the question about the stored crane and on to the step
        // that fails.
        m_recorder.answers = {true};
        EXPECT_FALSE(Import(path));
        EXPECT_EQ(m_recorder.errors, QStringList{QLatin1String(c.message)});
        // The comparison includes the ids, so the old crane must have been kept by undoing the
        // whole import; putting it back under a new number would not pass.
        EXPECT_EQ(AllRows(m_db), before);
    }
}

TEST_F(CraneImportTest, RowsWithATextThatIsNoNumberAreSkippedAndLogged)
{
    // Of the three cells the first is good, the second has a comma in its load and the third an
    // empty load. Of the two hooks the first has a rope count of "x".
    ASSERT_TRUE(Import(WriteCrane(QStringLiteral("cells.kran"), kPlainCrane,
                                  "<Load BoomType=\"0\">"
                                  "<LoadData CellX=\"1\" CellY=\"1\" Load=\"5.5\" BoomLength=\"10\" Radius=\"3\"/>"
                                  "<LoadData CellX=\"1\" CellY=\"2\" Load=\"5,5\" BoomLength=\"10\" Radius=\"4\"/>"
                                  "<LoadData CellX=\"1\" CellY=\"3\" Load=\"\" BoomLength=\"10\" Radius=\"5\"/>"
                                  "</Load><Hook Title=\"Ball\" Rope=\"x\"/><Hook Title=\"Ball\" Rope=\"1\" Load=\"2\""
                                  " Weight=\"0\" Height=\"1\"/>")));
    const int id = CraneIdOf(m_db, QStringLiteral("New one"));
    const QStringList rows = CraneRows(m_db, id);
    EXPECT_EQ(rows.filter(QStringLiteral("kld:")).size(), 1);
    EXPECT_EQ(rows.filter(QStringLiteral("haken:geschirr=Ball")).size(), 1);
    // One telescoping state made from the cells that were read.
    EXPECT_EQ(rows.filter(QStringLiteral("tz:cellx=1|auslegerlaenge=10")).size(), 1);
    // One line for each row left out: the load "5,5", the empty load and the rope count "x".
    EXPECT_EQ(m_log.Lines().filter(QStringLiteral("is no number")).size(), 3);
    // Rows left out go to the log and not to the user, and the import still counts as a success.
    EXPECT_TRUE(m_recorder.errors.isEmpty());
}

TEST_F(CraneImportTest, TheManufacturerIsFoundOrAddedByName)
{
    const QStringList before = AllRows(m_db);
    // A crane without a maker is refused outright. The maker table is not given an entry with an
    // empty name.
    EXPECT_FALSE(Import(WriteCrane(QStringLiteral("nomaker.kran"), "Unit=\"0\" Title=\"No maker\" LoadCapacity=\"3\" MaxMainBoom=\"9\"")));
    EXPECT_EQ(m_recorder.errors, QStringList{QStringLiteral("msg.nomanufacturer")});
    EXPECT_EQ(AllRows(m_db), before);
    ASSERT_TRUE(Import(WriteCrane(QStringLiteral("newmaker.kran"),
                                  "Unit=\"0\" Manufacturer=\"Brandnew\" Title=\"New maker\" LoadCapacity=\"3\" MaxMainBoom=\"9\"")));
    // The new maker gets an empty info text, which leaves nothing after the bar. A NULL there
    // would make the whole joined text NULL.
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT h.name || '|' || h.info FROM kran k JOIN hersteller h"
                                              " ON h.id=k.idhersteller WHERE k.bezeichnung='New maker';")),
              QStringLiteral("Brandnew|"));
}

TEST_F(CraneImportTest, TwoCraneElementsAreRefused)
{
    const QStringList before = AllRows(m_db);
    // The first crane is complete and could be stored by itself, yet the second one refuses the
    // whole file.
    EXPECT_FALSE(Import(WriteFile(QStringLiteral("two.kran"),
                                  QByteArray("<CraneExportFile><FileVersion>3</FileVersion><Crane ") + kPlainCrane
                                      + "/><Crane Unit=\"0\" Title=\"Second\"/></CraneExportFile>")));
    EXPECT_EQ(m_recorder.errors, QStringList{QStringLiteral("msg.import.twocranes")});
    EXPECT_EQ(AllRows(m_db), before);
}

TEST_F(CraneImportTest, ProgressEveryTenthChartAndPerElementRead)
{
    QByteArray charts;
    for (int i = 0; i < 25; ++i)
        charts += "<Load BoomType=\"0\"/>";
    ASSERT_TRUE(Import(WriteCrane(QStringLiteral("many.kran"), kPlainCrane, charts)));
    EXPECT_EQ(m_recorder.statuses.first(), QStringLiteral("0"));
    // Counted as they come; the whole count once the last one is read.
    EXPECT_TRUE(m_recorder.statuses.contains(QStringLiteral("msg.import.read  0")));
    EXPECT_TRUE(m_recorder.statuses.contains(QStringLiteral("msg.import.read  23")));
    EXPECT_TRUE(m_recorder.statuses.contains(QStringLiteral("msg.import.read  24/24")));
    // The total appears once. While reading, the end is not known, so the lines before it carry
    // the running count alone.
    EXPECT_EQ(m_recorder.statuses.filter(QStringLiteral("/24")).size(), 1);
    // Storing takes two passes over the 25 charts, and both report at 10 and 20. There is no line
    // for 25, as it is not a tenth chart. Reading counts from 0 and ends at 24/24, so its lines do
    // not match this filter.
    const QStringList counted = m_recorder.statuses.filter(QStringLiteral("/25"));
    EXPECT_EQ(counted, (QStringList{QStringLiteral("msg.import.createconfig 10/25"),
                                    QStringLiteral("msg.import.createconfig 20/25"),
                                    QStringLiteral("msg.import.load 10/25"), QStringLiteral("msg.import.load 20/25")}));
}

TEST_F(CraneImportTest, EachFileStandsOnItsOwn)
{
    struct Case
    {
        const char* name;
        QByteArray data;
        const char* error;  // nullptr: stored
    };
    // Stored and refused files alternate, so a file that fails must not affect the one after it. A
    // version of "x" is treated like one that is too new, and a version that stands after the
    // crane is still accepted.
    const Case cases[] = {
        {"first.kran", QByteArray("<CraneExportFile><FileVersion>3</FileVersion><Crane ") + kPlainCrane + "/></CraneExportFile>", nullptr},
        {"broken.kran", "<CraneExportFile><FileVersion>3</FileVersion><Crane", "msg.import.unreadable"},
        {"third.kran", "<CraneExportFile><FileVersion>2</FileVersion><Crane Unit=\"0\" Manufacturer=\"Quarnel\" Title=\"Third\""
                       " LoadCapacity=\"1\" MaxMainBoom=\"1\"/></CraneExportFile>", nullptr},
        {"newer.kran", "<CraneExportFile><FileVersion>4</FileVersion></CraneExportFile>", "msg.neednewerversion"},
        {"nonumber.kran", "<CraneExportFile><FileVersion>x</FileVersion></CraneExportFile>", "msg.neednewerversion"},
        {"version-last.kran", "<CraneExportFile><Crane Unit=\"0\" UUID=\"{LAST}\" Manufacturer=\"Quarnel\" Title=\"Version last\""
                              " LoadCapacity=\"1\" MaxMainBoom=\"1\"/><FileVersion>3</FileVersion></CraneExportFile>",
         nullptr},
    };
    // The database is not reset between the cases; the checks after the loop look for the stored
    // cranes side by side.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_recorder.errors.clear();
        EXPECT_EQ(Import(WriteFile(QString::fromLatin1(c.name), c.data)), c.error == nullptr);
        EXPECT_EQ(m_recorder.errors.size(), c.error ? 1 : 0);
        if (c.error) {
            // The start is compared because a message may go on with details after the key.
            EXPECT_TRUE(m_recorder.errors.value(0).startsWith(QLatin1String(c.error)))
                << m_recorder.errors.value(0).toStdString();
        }
    }
    EXPECT_GT(CraneIdOf(m_db, QStringLiteral("New one")), 0);
    EXPECT_GT(CraneIdOf(m_db, QStringLiteral("Third")), 0);
    EXPECT_GT(CraneIdOf(m_db, QStringLiteral("Version last")), 0);
    // No FileVersion: nothing, silently; a missing file is told.
    const QStringList before = AllRows(m_db);
    m_recorder.errors.clear();
    // This differs from a version that is no number, which is reported: without the element the
    // import returns false and says nothing.
    EXPECT_FALSE(Import(WriteFile(QStringLiteral("none.kran"), "<CraneExportFile><Crane Unit=\"0\"/></CraneExportFile>")));
    EXPECT_TRUE(m_recorder.errors.isEmpty());
    EXPECT_FALSE(Import(m_dir.filePath(QStringLiteral("missing.kran"))));
    EXPECT_EQ(m_recorder.errors.size(), 1);
    EXPECT_EQ(AllRows(m_db), before);
}

// Files of the shapes a crafted file takes, each past one limit of the
// reader: refused with the one message of that limit, before any question,
// the database as it was. The work stays bounded (status lines included).
TEST_F(CraneImportTest, FilesPastALimitAreRefusedWithTheMessageOfThatLimit)
{
    using namespace velmarond::exchange;
    // The room is reserved first, as up to a million copies are joined and the text would
    // otherwise be moved again and again while it grows.
    const auto repeated = [](const QByteArray& piece, qint64 count) {
        QByteArray text;
        text.reserve(piece.size() * count);
        for (qint64 i = 0; i < count; ++i)
            text += piece;
        return text;
    };
    // Version 1 holds the crane's values as elements directly under the root, where version 3 has
    // attributes on a Crane element, so the limits have to be met on this path too.
    const auto version1 = [](const QByteArray& children) {
        return QByteArray("<CraneExportFile><FileVersion>1</FileVersion><Unit>0</Unit><hersteller>Ombrelo</hersteller>"
                          "<bezeichnung>Old one</bezeichnung><tragfaehigkeit>1</tragfaehigkeit>"
                          "<auslegerlaenge>1</auslegerlaenge>")
            + children + "</CraneExportFile>";
    };
    // The tag is left open on purpose; the cases add their children and then the closing text in
    // `end`.
    const QByteArray crane = QByteArray("<Crane ") + kPlainCrane + ">";
    const QByteArray header = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<CraneExportFile><FileVersion>3</FileVersion>";
    const QByteArray end = "</Crane></CraneExportFile>";
    struct Case
    {
        const char* name;
        QByteArray file;
        const char* key;  // nullptr: stored
    };
    // The cell cases tell two limits apart. A million cells in one chart meet the limit per chart,
    // while 11 charts of 91,000 cells stay under that one and meet the limit for the whole file
    // with 1,001,000. The dimension text is 640,000 pieces of 5 characters, 3,200,000 in all. The
    // case with hooks exactly at their limit must be stored, which shows that the limit itself is
    // still allowed.
    const Case cases[] = {
        {"100,000 charts", header + crane + repeated("<Load BoomType=\"0\"/>", 100000) + end, kCharts.messageKey},
        {"2,000 file versions", "<CraneExportFile>" + repeated("<FileVersion>3</FileVersion>", 2000) + crane + end,
         kFileVersions.messageKey},
        {"a million cells in one chart",
         header + crane + "<Load>" + repeated("<LoadData CellX=\"1\"/>", 1000000) + "</Load>" + end,
         kCellsPerChart.messageKey},
        {"a million cells in eleven charts",
         header + crane + repeated("<Load>" + repeated("<LoadData CellX=\"1\"/>", 91000) + "</Load>", 11) + end,
         kCells.messageKey},
        {"1,001 telescopes in one chart",
         header + crane + "<Load>" + repeated("<Telescope CellX=\"1\"/>", 1001) + "</Load>" + end,
         kTelescopesPerChart.messageKey},
        {"a million hooks", header + crane + repeated("<Hook Title=\"h\"/>", 1000000) + end, kHooks.messageKey},
        {"3.2 MB of dimensions", header + "<Crane " + kPlainCrane + " Measurements=\"" + repeated("BM:0;", 640000)
                                     + "\">" + end,
         kTextLength.messageKey},
        {"hooks at the limit", header + crane + repeated("<Hook Title=\"h\" Rope=\"1\" Load=\"1\" Weight=\"1\" Height=\"1\"/>",
                                                         kHooks.value) + end,
         nullptr},
        {"version 1: 1,001 hooks", version1(repeated("<haken><geschirr>h</geschirr></haken>", 1001)), kHooks.messageKey},
        {"version 1: a million cells", version1("<kranlast>" + repeated("<kranlastdaten/>", 1000000) + "</kranlast>"),
         kCellsPerChart.messageKey},
        {"version 1: 3.2 MB of dimensions", version1("<abmessungen>" + repeated("BM:0;", 640000) + "</abmessungen>"),
         kTextLength.messageKey},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read anew in each round, because the cleanup after the stored case also removes the
        // hooks of the sample cranes.
        const QStringList before = AllRows(m_db);
        m_recorder = {};
        const bool stored = Import(WriteFile(QStringLiteral("shape.kran"), c.file));
        EXPECT_TRUE(m_recorder.questions.isEmpty()) << m_recorder.questions.size();
        // Progress must not send one line per element, or a file with a million cells would send a
        // million lines.
        EXPECT_LT(m_recorder.statuses.size(), 1000);
        if (c.key) {
            EXPECT_FALSE(stored);
            EXPECT_EQ(m_recorder.errors, QStringList{QString::fromLatin1(c.key)});
            EXPECT_EQ(AllRows(m_db), before);
        } else {
            EXPECT_TRUE(stored) << m_recorder.errors.join(QLatin1Char('|')).toStdString();
            EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT count(*) FROM kranhaken h JOIN kran k ON h.idkran=k.id"
                                                      " WHERE k.uuid='{NEW-1}';")),
                      QString::number(kHooks.value));
            // Without this a stored crane with the uuid {NEW-1} would remain, and the cases after
            // it could bring up the question about replacing it, while the test expects none.
            ASSERT_TRUE(m_db.Exec(QStringLiteral("DELETE FROM kranhaken; DELETE FROM kran WHERE uuid='{NEW-1}';")));
        }
    }

    // A file larger than the file limit is not read at all.
    QFile large(m_dir.filePath(QStringLiteral("large.kran")));
    ASSERT_TRUE(large.open(QIODevice::WriteOnly));
    // The size is set to one byte past the limit without writing any content. The error must
    // therefore come from the size and not from the XML, which would give another message.
    ASSERT_TRUE(large.resize(kFileMegabytes.value * 1024 * 1024 + 1));
    large.close();
    m_recorder = {};
    EXPECT_FALSE(Import(large.fileName()));
    EXPECT_EQ(m_recorder.errors, QStringList{QString::fromLatin1(kFileMegabytes.messageKey)});
}

// A file read whole, once: what is wrong with it after a crane's worth of
// charts and cells still refuses it, with its one message, nothing stored
// and no question asked.
TEST_F(CraneImportTest, AFaultLateInTheFileStillStoresNothing)
{
    using namespace velmarond::exchange;
    QByteArray charts;
    // 30 charts of 200 cells make 6000 cells, the number counted at the end of the test.
    for (int chart = 0; chart < 30; ++chart) {
        charts += "<Load BoomType=\"0\" CounterWeight=\"" + QByteArray::number(chart) + "\"><Telescope CellX=\"1\" BoomLength=\"10\"/>";
        for (int cell = 0; cell < 200; ++cell)
            charts += "<LoadData CellX=\"1\" CellY=\"" + QByteArray::number(cell) + "\" Load=\"5\" BoomLength=\"10\" Radius=\"3\"/>";
        charts += "</Load>";
    }
    QByteArray hooks;
    // The comparison with <= gives one hook more than the limit allows.
    for (qint64 i = 0; i <= kHooks.value; ++i)
        hooks += "<Hook Title=\"h\" Rope=\"1\" Load=\"1\" Weight=\"1\" Height=\"1\"/>";
    // The Crane element stays open here, so each case closes it itself and puts its fault before
    // or after that point.
    const QByteArray start = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<CraneExportFile>"
                                        "<FileVersion>3</FileVersion><Crane ") + kPlainCrane + ">" + charts;
    struct Case
    {
        const char* name;
        QByteArray file;
        QString error;  // the message, or its start
    };
    // Apart from the hooks, the faults lie behind the closed crane. A reader that stored the crane
    // at its end tag would already have written it by then.
    const Case cases[] = {
        {"hooks past their limit after the charts", start + hooks + "</Crane></CraneExportFile>",
         QString::fromLatin1(kHooks.messageKey)},
        {"a second version after the crane", start + "</Crane><FileVersion>3</FileVersion></CraneExportFile>",
         QString::fromLatin1(kFileVersions.messageKey)},
        {"a second crane after the first", start + "</Crane><Crane Unit=\"0\"/></CraneExportFile>",
         QStringLiteral("msg.import.twocranes")},
        {"broken XML after the crane", start + "</Crane><Other></CraneExportFile>", QStringLiteral("msg.import.unreadable")},
    };
    // One reading is enough for all cases, since none of them may change a row.
    const QStringList before = AllRows(m_db);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_recorder = {};
        EXPECT_FALSE(Import(WriteFile(QStringLiteral("late.kran"), c.file)));
        ASSERT_EQ(m_recorder.errors.size(), 1);
        // The message for broken XML may go on with details, so its start is compared.
        EXPECT_TRUE(m_recorder.errors.first().startsWith(c.error)) << m_recorder.errors.first().toStdString();
        // The crane in the file is complete, so a question at this point would mean that the
        // import had gone on before the file was read to its end.
        EXPECT_TRUE(m_recorder.questions.isEmpty());
        EXPECT_EQ(AllRows(m_db), before);
    }
    // The same charts without the fault are stored, all of them.
    m_recorder = {};
    // This shows that the refusals above come from the added faults and not from the charts they
    // share.
    ASSERT_TRUE(Import(WriteFile(QStringLiteral("whole.kran"), start + "</Crane></CraneExportFile>")));
    // Cells are counted through their chart and crane, so cells of the sample cranes are left out
    // and a cell without a matching chart would be missing from the sum.
    EXPECT_EQ(FirstValue(m_db, QStringLiteral("SELECT count(*) FROM kranlastdaten d JOIN kranlast l ON d.idkranlast=l.id"
                                              " JOIN kran k ON l.idkran=k.id WHERE k.uuid='{NEW-1}';")),
              QStringLiteral("6000"));
}

} // namespace
