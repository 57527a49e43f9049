// Writing a chart back from the editor's grids: what the rows hold, the
// header codes with their angles, the refusals before anything is written
// and a failed write that leaves the chart as it was.
#include "ChartEditorTestSupport.h"

#include "db/CraneQueries.h"
#include "editors/ChartGridCommands.h"
#include "editors/ChartSaver.h"

#include <functional>
#include <map>

namespace {

using charttest::ChartEditorModelTest;
using velmarond::ChartEditorModel;
using velmarond::ChartSaver;

// Two stored values are the same when their texts are, or both read as the
// same number; "k=v;" texts compare key by key, state lists without their
// empty tail.
bool SameNumberOrText(const QString& a, const QString& b)
{
    bool okA = false, okB = false;
    const double x = a.toDouble(&okA), y = b.toDouble(&okB);
    return a == b || (okA && okB && x == y);
}

// Only the tail is trimmed: "0;0;0;0;;;" splits into seven parts and keeps the first four, while
// an empty part between two filled ones stays and holds its position. An empty text gives an empty
// list.
QStringList Parts(QString text)
{
    QStringList parts = text.split(QLatin1Char(';'));
    while (!parts.isEmpty() && parts.last().isEmpty())
        parts.removeLast();
    return parts;
}

// Parts are compared by position, so the same keys in another order count as different. What
// stands before the "=" must match as text, and only what follows it may match as a number. A part
// without "=" has an empty second half and is therefore compared wholly as text.
bool SameStored(const QString& a, const QString& b)
{
    const QStringList x = Parts(a), y = Parts(b);
    if (x.size() != y.size())
        return false;
    for (int i = 0; i < x.size(); ++i) {
        const QStringList kx = x[i].split(QLatin1Char('=')), ky = y[i].split(QLatin1Char('='));
        if (kx.value(0) != ky.value(0) || !SameNumberOrText(kx.value(1), ky.value(1)))
            return false;
    }
    return true;
}

using Fields = std::map<QString, QString>;

// A row's columns but the id.
Fields FieldsOf(const sqlite_fields& row)
{
    // Leaving out the id lets a row that was deleted and inserted again compare equal to the
    // earlier one by its content.
    Fields fields;
    for (int i = 0; i < row.count(); ++i) {
        if (row.name(i) != QLatin1String("id"))
            fields[row.name(i)] = row.value(row.name(i));
    }
    return fields;
}

// Fixture for saving the sample charts. A test usually takes the stored rows with Rows or Header,
// loads the chart into the inherited editor, changes the model, saves, and reads the tables again
// to compare.
class ChartSaverTest : public ChartEditorModelTest
{
protected:
    // The chart's rows of a table keyed by their cells, columns but the id.
    std::map<QString, Fields> Rows(const char* table, int id)
    {
        // The key is "cellx/celly", for example "2/3", so rows are matched by cell and not by the
        // order the query returns them. The table name is put into the text because SQL cannot
        // bind a name as a parameter; the id is bound.
        std::map<QString, Fields> rows;
        for (const sqlite_fields& row :
             db.Query(QStringLiteral("SELECT * FROM %1 WHERE idkranlast = ?;").arg(QLatin1String(table)), {id}))
            rows[row.value(u"cellx") + QLatin1Char('/') + row.value(u"celly")] = FieldsOf(row);
        return rows;
    }
    Fields Header(int id)
    {
        // front() needs a row, so the id must be that of a stored chart.
        return FieldsOf(db.Query(QStringLiteral("SELECT * FROM kranlast WHERE id = ?;"), {id}).front());
    }
    void ExpectSameRows(const std::map<QString, Fields>& before, const std::map<QString, Fields>& after, int id)
    {
        // Equal sizes together with every earlier key being found again mean that no cell was lost
        // and none was added. A failed ASSERT leaves only this helper, and the calling test goes
        // on.
        ASSERT_EQ(before.size(), after.size()) << "chart " << id;
        for (const auto& [key, row] : before) {
            ASSERT_TRUE(after.count(key)) << key.toStdString();
            for (const auto& [column, value] : row)
                EXPECT_TRUE(SameStored(value, after.at(key).at(column)))
                    << "chart " << id << " " << key.toStdString() << " " << column.toStdString() << ": "
                    << value.toStdString() << " / " << after.at(key).at(column).toStdString();
        }
    }
    // Loads a chart with its stored outrigger base offered as the opener does.
    void Load(int id)
    {
        // The list gets the chart's own base as its single item before LoadChart runs, so the load
        // has an entry to choose; a chart without a chosen base is refused by Save. Negative
        // values are formatted without decimals.
        const double base = StrToFloatLocale(Header(id).at(QStringLiteral("abstuetzbasis")));
        editor.outriggerBase.items = QStringList{FormatFloat(base < 0 ? QStringLiteral("0") : QStringLiteral("0.00#"), base)};
        ASSERT_TRUE(editor.LoadChart(id));
    }
    // A load in the first column at the first radius of chart 1.
    void SetFirstLoad(const QString& load, const QString& force)
    {
        editor.loads.SetText(1, 1, load);
        editor.pressures.SetText(1, 1, force);
    }
    QString CellLoad(int id, int c, int r)
    {
        return testsupport::FirstValue(db, QStringLiteral("SELECT traglast FROM kranlastdaten WHERE idkranlast = ?"
                                                          " AND cellx = ? AND celly = ?;"), {id, c, r});
    }

    // The editor and language come from the base class and so exist before the saver is built on
    // them. The saver is made before any chart is loaded, so each Save works on what the editor
    // holds at that moment.
    ChartSaver saver{editor, language};
};

// Load and save without an edit must be neutral. The comma separator makes the test strict: a
// number written in the locale's form, such as "12,5", would not parse in SameNumberOrText and
// would show up as a difference.
TEST_F(ChartSaverTest, SampleChartsSavedUnderACommaReloadWithTheSameRows)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    for (int id : {1, 9, 12}) {
        const Fields header = Header(id);
        const auto cells = Rows("kranlastdaten", id);
        const auto columns = Rows("teleskopzustand", id);
        Load(id);
        // Set by hand so that the check after the save has something to prove: a successful save
        // clears the flag.
        editor.dataChanged = true;
        ASSERT_EQ(saver.Save(db), ChartSaver::Result::Saved) << saver.Problems().join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(editor.dataChanged);
        ExpectSameRows(cells, Rows("kranlastdaten", id), id);
        ExpectSameRows(columns, Rows("teleskopzustand", id), id);
        const Fields saved = Header(id);
        for (const auto& [column, value] : header)
            EXPECT_TRUE(SameStored(value, saved.at(column)))
                << "chart " << id << " " << column.toStdString() << ": " << value.toStdString() << " / "
                << saved.at(column).toStdString();
    }
}

// The angle is padded to three digits and appended to the code: "-10" with 45 becomes "-10045",
// and "-30" with 90 and 270 becomes "-30090270". The fixed width is what lets the second load cut
// the code apart again, giving "90" without its leading zero.
TEST_F(ChartSaverTest, CodesTakeTheirAnglesInThreeDigits)
{
    Load(1);
    editor.addOn.Select(QStringLiteral("-10"));
    editor.addOnAngle = QStringLiteral("45");
    editor.HeaderChange(ChartEditorModel::Sender::AddOn);
    editor.workingArea.Select(QStringLiteral("-30"));
    editor.workingAngleRear = QStringLiteral("90");
    editor.workingAngleFront = QStringLiteral("270");
    ASSERT_EQ(saver.Save(db), ChartSaver::Result::Saved);
    EXPECT_EQ(Header(1).at(QStringLiteral("auslegerzusatz")), QStringLiteral("-10045"));
    EXPECT_EQ(Header(1).at(QStringLiteral("arbeitsbereich")), QStringLiteral("-30090270"));
    Load(1);
    EXPECT_EQ(editor.workingAngleRear, QStringLiteral("90"));
    EXPECT_EQ(editor.workingAngleFront, QStringLiteral("270"));
    EXPECT_EQ(editor.addOnAngle, QStringLiteral("45"));
}

// The limit itself is excluded: 0.001 writes no cell and 0.0011 does. A force of 12 without a load
// writes none either, and the save then leaves "0" in the empty load's grid cell, which is why the
// grid is checked after saving.
TEST_F(ChartSaverTest, OnlyLoadsAboveOneThousandthWriteACell)
{
    const struct { const char* load; const char* force; const char* shown; bool written; } cases[] = {
        {"0.001", "", "0.001", false},
        {"0.0011", "", "0.0011", true},
        {"", "12", "0", false},
    };
    for (const auto& c : cases) {
        Load(1);
        SetFirstLoad(QLatin1String(c.load), QLatin1String(c.force));
        ASSERT_EQ(saver.Save(db), ChartSaver::Result::Saved);
        EXPECT_EQ(editor.loads.Text(1, 1), QLatin1String(c.shown));
        // An empty result stands for a cell that has no row. In the third round this also shows
        // that the row stored by the second round is removed again.
        EXPECT_EQ(CellLoad(1, 1, 1).isEmpty(), !c.written) << c.load;
    }
}

// A header value of exactly -1 means that the weight varies by cell, and the cell's own value then
// goes into its "k=v;" text under cw or scw.
TEST_F(ChartSaverTest, VariableCounterweightsGoIntoEveryCell)
{
    Load(1);
    editor.counterweight = QStringLiteral("-1");
    editor.suspendCounterweight = QStringLiteral("-1");
    editor.counterweights.SetText(1, 1, QStringLiteral("12.5"));
    editor.suspendCounterweights.SetText(1, 1, QStringLiteral("4"));
    ASSERT_EQ(saver.Save(db), ChartSaver::Result::Saved);
    EXPECT_EQ(testsupport::FirstValue(db, QStringLiteral("SELECT sonstiges FROM kranlastdaten WHERE idkranlast = 1"
                                                         " AND cellx = 1 AND celly = 1;")),
              QStringLiteral("cw=12.5;scw=4;"));
    // There is no load in between, so the grids still hold 12.5 and 4. Since -1.5 and 0 are not
    // -1, the second save drops both keys.
    editor.counterweight = QStringLiteral("-1.5");
    editor.suspendCounterweight = QStringLiteral("0");
    ASSERT_EQ(saver.Save(db), ChartSaver::Result::Saved);
    EXPECT_EQ(testsupport::FirstValue(db, QStringLiteral("SELECT sonstiges FROM kranlastdaten WHERE idkranlast = 1"
                                                         " AND cellx = 1 AND celly = 1;")),
              QString());
}

// Problems can be asked without saving and lists the header fields first, then the cells, with
// column before row in the message. A refused save keeps the changed flag, so the edits still
// count as unsaved.
TEST_F(ChartSaverTest, AnIncompleteChartIsListedAndNotWritten)
{
    Load(1);
    const Fields before = Header(1);
    editor.outriggerBase.selected = -1;
    editor.counterweight = QStringLiteral("x");
    editor.loads.SetText(2, 18, QStringLiteral("5"));  // a load in the entry row has no radius
    editor.dataChanged = true;
    const QStringList problems = saver.Problems();
    EXPECT_EQ(problems, (QStringList{language.GetText(QStringLiteral("word.outrigger.base")),
                                     language.GetText(QStringLiteral("word.counterweight")),
                                     language.GetText(QStringLiteral("loaddata.msg.loadwithoutradius")).arg(2).arg(18)}));
    EXPECT_EQ(saver.Save(db), ChartSaver::Result::Refused);
    EXPECT_TRUE(editor.dataChanged);
    EXPECT_EQ(Header(1).at(QStringLiteral("ballast")), before.at(QStringLiteral("ballast")));
}

// The trigger refuses only the cell 2/3, so other writes of the same save may already have gone
// through when it fails. ABORT undoes just the failing statement, so the old ballast and the old
// load in 1/1 can only be there if the save rolls back its whole transaction.
TEST_F(ChartSaverTest, AFailedCellInsertLeavesTheChartAsItWas)
{
    Load(1);
    const Fields header = Header(1);
    const auto cells = Rows("kranlastdaten", 1);
    ASSERT_TRUE(db.Exec(QStringLiteral("CREATE TEMP TRIGGER refuse BEFORE INSERT ON kranlastdaten"
                                       " WHEN NEW.cellx = 2 AND NEW.celly = 3 BEGIN SELECT RAISE(ABORT, 'refused'); END;")));
    editor.counterweight = QStringLiteral("15");
    editor.loads.SetText(1, 1, QStringLiteral("99"));
    editor.dataChanged = true;
    EXPECT_EQ(saver.Save(db), ChartSaver::Result::Failed);
    EXPECT_TRUE(editor.dataChanged);
    EXPECT_EQ(Header(1).at(QStringLiteral("ballast")), header.at(QStringLiteral("ballast")));
    ExpectSameRows(cells, Rows("kranlastdaten", 1), 1);
}

} // namespace

namespace {

// Gu and MGux are keys the editor does not show, yet they must move with their cell from row 1 to
// row 2. The cw key is not carried along, because the save writes that one itself from the header
// and the grid.
TEST_F(ChartSaverTest, ACellsFurtherKeysStayWithItThroughARowInsert)
{
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranlastdaten SET sonstiges = 'Gu=1.5;cw=3;MGux=2;' WHERE idkranlast = 1"
                                       " AND cellx = 1 AND celly = 1;")));
    Load(1);
    velmarond::ChartGridCommands commands(editor);
    ASSERT_TRUE(commands.InsertRow(1));
    // Column 0 holds the radius. The new row needs one, as a load without a radius is refused, and
    // its cell starts without any further keys.
    editor.loads.SetText(0, 1, QStringLiteral("2.5"));
    editor.loads.SetText(1, 1, QStringLiteral("70"));
    ASSERT_EQ(saver.Save(db), ChartSaver::Result::Saved);
    const auto other = [&](int row) {
        return testsupport::FirstValue(db, QStringLiteral("SELECT sonstiges FROM kranlastdaten WHERE idkranlast = 1"
                                                          " AND cellx = 1 AND celly = ?;"), {row});
    };
    EXPECT_EQ(other(2), QStringLiteral("Gu=1.5;MGux=2;"));
    EXPECT_EQ(other(1), QString());
}

} // namespace

namespace {

// The stored value goes through the grid as text, so any rounding for display would be saved as
// well. "12,3456" must therefore keep all four decimals and return to the table with a dot.
TEST_F(ChartSaverTest, AValueWithMoreDecimalsIsShownWholeAndSavedUnrounded)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    ASSERT_TRUE(db.Exec(QStringLiteral("UPDATE kranlastdaten SET traglast = 12.3456 WHERE idkranlast = 1"
                                       " AND cellx = 1 AND celly = 1;")));
    Load(1);
    EXPECT_EQ(editor.loads.Text(1, 1), QStringLiteral("12,3456"));
    EXPECT_EQ(editor.loads.Text(2, 1).contains(QLatin1Char(',')), true);
    ASSERT_EQ(saver.Save(db), ChartSaver::Result::Saved);
    EXPECT_EQ(CellLoad(1, 1, 1), QStringLiteral("12.3456"));
}

} // namespace

namespace {

QString TelescopeStates(cSqliteDB& db, int id, int cellx)
{
    // Returns the raw text, so a comparison also covers the empty tail that SameStored ignores.
    return testsupport::FirstValue(db, QStringLiteral("SELECT zustand FROM teleskopzustand WHERE idkranlast = ?"
                                                      " AND cellx = ?;"), {id, cellx});
}

// Spreadsheet text from a German CSV keeps its ";": pasted into section I
// of boom length 10.5 it is refused with the cell named, and the column's
// sections read back as they were after a save, a second load and a save.
TEST_F(ChartSaverTest, ASectionPastedWithTheSeparatorIsRefusedAndTheSectionsStay)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    velmarond::ChartGridCommands commands(editor);
    Load(1);
    ASSERT_EQ(editor.telescopes.Text(1, 0), QStringLiteral("10,5"));
    // Four sections at 0 and three empty ones. With "7;99" in the first, the text would have eight
    // parts instead of seven and each later section would move one place.
    const QString states = TelescopeStates(db, 1, 1);
    ASSERT_EQ(states, QStringLiteral("0;0;0;0;;;"));
    EXPECT_FALSE(commands.PasteTelescopes(1, 1, QStringLiteral("7;99")));
    EXPECT_EQ(commands.RefusalKey(), QString::fromLatin1(velmarond::ChartGridCommands::kPasteCellKey));
    EXPECT_EQ(commands.RefusalArgument(), QStringLiteral("I (Boom length 10,5)"));
    EXPECT_EQ(editor.telescopes.Text(1, 1), QStringLiteral("0"));
    EXPECT_FALSE(editor.dataChanged);
    // The second round saves what the first one stored and the load read back, so a shift that
    // appears only on rereading is caught too.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        editor.dataChanged = true;
        ASSERT_EQ(saver.Save(db), ChartSaver::Result::Saved) << saver.Problems().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(TelescopeStates(db, 1, 1), states);
        Load(1);
    }
}

// Each text the save joins with others, crafted to hold its separator, is
// refused by the save's check with its cell or field named, and nothing
// of the chart is written.
TEST_F(ChartSaverTest, AValueThatWouldSplitItsStoredTextIsRefusedBySaving)
{
    using velmarond::ChartEditorModel;
    const auto cell = [&](int column, int row) {
        return language.GetText(QStringLiteral("loaddata.msg.cellseparator")).arg(column).arg(row);
    };
    // craft writes straight into the model, past the paste command that would refuse the text, so
    // the save's own check is what gets tested. problem is the exact message expected for it.
    struct Case
    {
        const char* name;
        std::function<void(ChartEditorModel&)> craft;
        QString problem;
    };
    const Case cases[] = {
        {"a section that would add one", [](ChartEditorModel& e) { e.telescopes.SetText(1, 1, QStringLiteral("7;99")); },
         cell(1, 1)},
        {"the last section", [](ChartEditorModel& e) { e.telescopes.SetText(2, 7, QStringLiteral(";")); }, cell(2, 7)},
        {"a wind that would add a key",
         [](ChartEditorModel& e) { e.telescopes.SetText(1, ChartEditorModel::kWindRow, QStringLiteral("9;wind=40")); },
         cell(1, ChartEditorModel::kWindRow)},
        {"a variable counterweight that would add a key",
         [](ChartEditorModel& e) {
             // The grid value goes into the cell's text only for a variable counterweight, hence
             // the -1. Unchecked, "3;scw=9" would be stored as "cw=3;scw=9;" and read back as two
             // keys.
             e.counterweight = QStringLiteral("-1");
             e.counterweights.SetText(1, 1, QStringLiteral("3;scw=9"));
         },
         language.GetText(QStringLiteral("loaddata.msg.cellnonumber")).arg(1).arg(1)},
        {"a short-jib angle that would be two",
         [](ChartEditorModel& e) {
             e.boomType.Select(QStringLiteral("50"));
             e.pageLists[QStringLiteral("ListBoxMontagespitzeWinkel")] = QStringList{QStringLiteral("15;30")};
         },
         language.GetText(QStringLiteral("word.angled"))},
        {"an angle pair that would be three",
         [](ChartEditorModel& e) {
             // The pair is itself stored with one ";" between its values, so one separator is
             // allowed here and only the third value makes the text wrong.
             e.boomType.Select(QStringLiteral("30"));
             e.pageLists[QStringLiteral("ListBoxWinkelAbstand")] = QStringList{QStringLiteral("12;1,5;3")};
         },
         language.GetText(QStringLiteral("word.offsetto"))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Fields header = Header(1);
        const auto columns = Rows("teleskopzustand", 1);
        const auto cells = Rows("kranlastdaten", 1);
        Load(1);
        c.craft(editor);
        editor.dataChanged = true;
        // The crafted value may raise other problems as well, so the list only has to contain the
        // expected one.
        EXPECT_TRUE(saver.Problems().contains(c.problem)) << saver.Problems().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(saver.Save(db), ChartSaver::Result::Refused);
        EXPECT_EQ(Header(1), header);
        ExpectSameRows(columns, Rows("teleskopzustand", 1), 1);
        ExpectSameRows(cells, Rows("kranlastdaten", 1), 1);
    }
}

} // namespace
