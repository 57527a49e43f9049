// Crane exchange files written from copies of the sample databases: the
// golden file of sample crane 3, the element layout, the values written as
// the database holds them, and a failed write.
#include <gtest/gtest.h>

#include "files/ExchangeTestSupport.h"

#include "files/CraneExport.h"
#include "files/CraneImportXML.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

using testsupport::FirstValue;

namespace {

// A file that cannot be opened gives an empty array. Two missing files would therefore compare
// equal, which is why the golden test also checks how the text starts.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class CraneExportTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_db.Open(testsupport::CopySampleDatabase(m_dir))); }

    // A crane of its own: two charts (the first with three telescoping
    // states and forty cells, the second empty) and two hook blocks.
    int AddTwoChartCrane()
    {
        // Maker 99 is left without a row in the maker table, and the layout test relies on that
        // for its empty manufacturer name.
        EXPECT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO kran(id, uuid, idhersteller, bezeichnung, tragfaehigkeit)"
                                             " VALUES (50, '{U50}', 99, 'Two charts', 40);")));
        // Chart 500 has an empty counterweight and an empty boom height, chart 501 has 7.5 and 3.
        // The export treats the two empty values differently, as the layout test shows.
        EXPECT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO kranlast(id, idkran, auslegertyp, ballast, auslegerhoehe)"
                                             " VALUES (500, 50, 0, '', ''), (501, 50, 10, 7.5, 3);")));
        EXPECT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge)"
                                             " VALUES (500, 1, 10.5), (500, 2, 20), (500, 3, 30);")));
        // The query counts i from 1 to 40. For i = 1 the cell gets cellx 1 + 1 % 3 = 2, a load of
        // 100 and a radius of 0.5; for i = 40 it gets cellx 2, 2.5 and 20. Writing 100.0 keeps the
        // division from being cut to whole numbers.
        EXPECT_TRUE(m_db.Exec(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 40)"
                                             " INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, ausladung)"
                                             " SELECT 500, 1 + i % 3, i, 100.0 / i, i * 0.5 FROM n;")));
        EXPECT_TRUE(m_db.Exec(QStringLiteral("INSERT INTO kranhaken(idkran, geschirr, traglast)"
                                             " VALUES (50, 'Ball', 5), (50, 40, 40);")));
        return 50;
    }

    // The folder is declared before the database, so on teardown the database goes first and the
    // folder is removed with no connection still open on the copy.
    QTemporaryDir m_dir;
    testsupport::ScopedErrorLog m_log;
    testsupport::ExchangeRecorder m_recorder;
    cSqliteDB m_db;
};

TEST_F(CraneExportTest, SampleCraneThreeGivesTheGoldenFile)
{
    const QString path = m_dir.filePath(QStringLiteral("crane3.kran"));
    ASSERT_TRUE(CraneExport::WriteExportXML(testsupport::MakeContext(m_db, m_recorder), 3, path));
    const QByteArray written = ReadAll(path);
    // The result goes to the output folder before the comparison, so after a mismatch the written
    // file is there to be compared with the golden one. Failing to write this copy does not fail
    // the test.
    QFile out(QDir(testsupport::OutputDir()).filePath(QStringLiteral("crane3-v3.kran")));
    if (out.open(QIODevice::WriteOnly))
        out.write(written);
    EXPECT_EQ(written, ReadAll(QDir(testsupport::FixturesDir()).filePath(QStringLiteral("files/crane3-v3.kran"))));
    // Every line ends in CR LF, and no line end stands alone.
    EXPECT_EQ(written.count("\r\n"), written.count('\n'));
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
    EXPECT_TRUE(m_recorder.errors.isEmpty());
}

TEST_F(CraneExportTest, ChartsThenHooksEachWithTheirRows)
{
    const QByteArray data = CraneExport::BuildExportXML(m_db, 0, AddTwoChartCrane());
    pugi::xml_document doc;
    // pugixml drops comments by default, and the check on the node before the root needs one, so
    // parse_comments is added.
    ASSERT_TRUE(doc.load_buffer(data.constData(), size_t(data.size()), pugi::parse_default | pugi::parse_comments));
    const pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "CraneExportFile");
    EXPECT_STREQ(root.previous_sibling().value(), "This is a automate created XML File. Please change nothing!");
    // Each element with its children's names, runs of one name counted.
    const auto layoutOf = [](const pugi::xml_node& node) {
        QStringList runs;
        QString last;
        int count = 0;
        for (const pugi::xml_node& child : node.children()) {
            const QString name = QString::fromUtf8(child.name());
            if (name != last && count > 0)
                runs << QStringLiteral("%1x%2").arg(count).arg(last);
            count = name == last ? count + 1 : 1;
            last = name;
        }
        // The last run has no following name to close it, so it is added here. A node without
        // children adds nothing and gives "Load()".
        if (count > 0)
            runs << QStringLiteral("%1x%2").arg(count).arg(last);
        return QString::fromUtf8(node.name()) + QLatin1Char('(') + runs.join(QLatin1Char(' ')) + QLatin1Char(')');
    };
    // The root comes first, then the crane's children in file order, so the comparison covers the
    // order of charts and hooks as well as their content.
    QStringList layout{layoutOf(root)};
    for (const pugi::xml_node& child : root.child("Crane").children())
        layout << layoutOf(child);
    EXPECT_EQ(layout, (QStringList{QStringLiteral("CraneExportFile(1xFileVersion 1xCrane)"),
                                   QStringLiteral("Load(3xTelescope 40xLoadData)"), QStringLiteral("Load()"),
                                   QStringLiteral("Hook()"), QStringLiteral("Hook()")}));
    EXPECT_STREQ(root.child_value("FileVersion"), "3");
    const pugi::xml_node crane = root.child("Crane");
    // A manufacturer id that names no maker gives an empty name.
    EXPECT_STREQ(crane.attribute("Manufacturer").value(), "");
    // A missing attribute also reads as an empty text in pugixml. This check tells an attribute
    // written empty from one not written.
    EXPECT_TRUE(crane.attribute("Manufacturer"));
    const pugi::xml_node first = crane.child("Load");
    // The empty boom height of chart 500 is written as 0, while its empty counterweight below
    // stays empty.
    EXPECT_STREQ(first.attribute("BoomHeight").value(), "0");
    EXPECT_STREQ(first.attribute("MinHook").value(), "0");
    EXPECT_TRUE(first.attribute("CounterWeight"));
    EXPECT_STREQ(first.attribute("CounterWeight").value(), "");
    EXPECT_STREQ(first.next_sibling("Load").attribute("CounterWeight").value(), "7.5");
    EXPECT_STREQ(first.child("Telescope").attribute("BoomLength").value(), "10.5");
    // Attributes in the order of writing.
    QStringList names;
    for (const pugi::xml_attribute& attribute : crane.attributes())
        names << QString::fromUtf8(attribute.name());
    EXPECT_EQ(names.join(QLatin1Char(',')),
              QStringLiteral("Unit,UUID,Version,Manufacturer,SerialNumber,SourceType,Source,Type,Title,LoadCapacity,"
                             "MaxMainBoom,Colors,Measurements,Other"));
}

TEST_F(CraneExportTest, MarkupCharactersAndLineBreaksSurviveARoundTrip)
{
    // The text has the characters XML reserves plus a line break and a tab. A parser turns raw
    // line breaks and tabs in an attribute into blanks, so they come back unchanged only if
    // written as character references.
    const QString title = QStringLiteral("A & B <C> \"D\"\r\nE\tF");
    ASSERT_TRUE(m_db.Exec(QStringLiteral("UPDATE kran SET bezeichnung=?, sonstiges=? WHERE id=3;"), {title, title}));
    const QByteArray data = CraneExport::BuildExportXML(m_db, 0, 3);
    // The file's own line breaks are the only raw ones.
    EXPECT_EQ(data.count("\r\n"), data.count('\n'));
    QBuffer file;
    file.setData(data);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The reader takes any open device, so a buffer serves in place of a file. Nothing is stored
    // here; the check is on the record that was read.
    const std::optional<TDBCraneImport> crane = CraneImportXML::Read(testsupport::MakeContext(m_db, m_recorder), file);
    ASSERT_TRUE(crane);
    EXPECT_EQ(crane->bezeichnung, title);
    EXPECT_EQ(crane->sonstiges, title);
}

TEST_F(CraneExportTest, NumbersKeepTheirPointWhateverTheDisplaySeparator)
{
    // The separator object lives to the end of the test, so the export below runs with a comma as
    // the display separator.
    const testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    const QByteArray data = CraneExport::BuildExportXML(m_db, 0, 3);
    EXPECT_TRUE(data.contains("BoomHeight=\"20.5\""));
    EXPECT_FALSE(data.contains("20,5"));
}

TEST_F(CraneExportTest, AnUnknownCraneWritesNoFile)
{
    const QString path = m_dir.filePath(QStringLiteral("none.kran"));
    // An id with no crane makes the call return false before a file exists, and no error is
    // reported. The caller has the return value alone to go by.
    EXPECT_FALSE(CraneExport::WriteExportXML(testsupport::MakeContext(m_db, m_recorder), 777, path));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(m_recorder.errors.isEmpty());
}

TEST_F(CraneExportTest, AFailedWriteIsToldAndLeavesWhatStoodThere)
{
    // A folder of that name cannot be replaced by a file.
    const QString path = m_dir.filePath(QStringLiteral("taken.kran"));
    ASSERT_TRUE(QDir().mkpath(path));
    EXPECT_FALSE(CraneExport::WriteExportXML(testsupport::MakeContext(m_db, m_recorder), 3, path));
    EXPECT_EQ(m_recorder.errors.size(), 1);
    // The folder is still there, so the failed write did not remove what held the name.
    EXPECT_TRUE(QFileInfo(path).isDir());
}

} // namespace
