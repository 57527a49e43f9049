/*
 * Checks the chart shown in the editor and, when it finds no problem, replaces the chart's stored
 * form in the database. Save runs Problems, which goes through page values and grids without
 * writing, then has ComposeHeader fill the Header that Write stores. Write updates the chart's row
 * in kranlast, then deletes and inserts its rows in teleskopzustand and kranlastdaten, all in one
 * transaction. Several number conversions in the write methods go unchecked, so they depend on the
 * checks having passed on the same model just before. The model is marked as saved and the readers
 * are told only after the transaction has succeeded.
 */
#include "editors/ChartSaver.h"

#include "core/NumberText.h"
#include "crane/boom/ConfigurationCodes.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "editors/ChartEditorModel.h"
#include "language/cLanguage.h"

#include <functional>
#include <vector>

namespace velmarond {

namespace {

// A number text of a grid or an edit: trimmed, display separators as ".".
QString Stored(const QString& shown)
{
    return DecimalSeparatorToDot(shown.trimmed());
}

bool IsBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

bool ReadNumber(const QString& shown, double& value)
{
    return TryStrToFloatLocale(shown.trimmed(), value);
}

// A stored code: the code's digits and, for a code that carries angles,
// each angle in at least three digits.
bool ComposeCode(const QString& code, const QStringList& angles, qlonglong& value)
{
    // The parts are joined as digits, not added: "-10" with the angle "45" becomes "-10045" and is
    // stored as -10045, "-30" with "90" and "120" becomes -30090120. The padding to three digits
    // keeps the border between two angles recognisable.
    QString text = code.trimmed();
    for (const QString& angle : angles)
        text += FormatFloat(QStringLiteral("000"), StrToIntDef(angle, 0));
    // An empty code without angles does not parse as an integer, so a choice without text ends as
    // a problem in ComposeHeader.
    bool ok = false;
    value = text.toLongLong(&ok);
    return ok;
}

// The page's list as its column holds it: a pair list "12.5,30;15,45",
// an angle list "0;15;30".
QString ListText(const QStringList& items, bool pairs)
{
    // The order of the replacements matters. With a comma as display separator, "12,5;30" and
    // "15;45" first become "12.5;30" and "15;45"; if the pair commas were put in before this step,
    // they would be turned into dots as well.
    QString text = DecimalSeparatorToDot(items.join(QLatin1Char('\n')).trimmed());
    // Frees the ";" inside the pairs before the line breaks turn into ";": the example goes on to
    // "12.5,30" and "15,45", and then to "12.5,30;15,45".
    if (pairs)
        text.replace(QLatin1Char(';'), QLatin1Char(','));
    text = text.trimmed().replace(QLatin1Char('\n'), QLatin1Char(';'));
    return text.trimmed().remove(QLatin1Char('\r'));
}

// Whether every item of a page's list is what its column joins: a pair of
// numbers "12,5;30" or one angle "15" (a blank item writes nothing).
bool ListItemsAreNumbers(const QStringList& items, bool pairs)
{
    for (const QString& item : items) {
        if (item.trimmed().isEmpty())
            continue;
        const QStringList values = item.split(QLatin1Char(';'));
        // A pair must split into exactly two values and an angle into one, so "12,5" is refused in
        // a pair list and "15;20" in an angle list.
        if (values.size() != (pairs ? 2 : 1))
            return false;
        for (const QString& value : values) {
            // IsNumberOrBlank lets a blank pass, so the blank half of a pair such as "12,5;" needs
            // its own test.
            if (IsBlank(value) || !ChartEditorModel::IsNumberOrBlank(value))
                return false;
        }
    }
    return true;
}

// The chart's rows of `table` deleted, and the insert of their new rows
// prepared; an invalid statement when either fails.
cSqliteDB::Statement ClearRows(cSqliteDB& db, const QString& table, const QString& insert, int chartId)
{
    // The table name is put in as text because SQL takes no parameter for a name; the id is bound.
    // The delete runs inside Save's transaction, so a later failure brings the old rows back.
    if (!db.Exec(QStringLiteral("DELETE FROM %1 WHERE idkranlast = ?;").arg(table), {chartId}))
        return {};
    return db.Prepare(insert);
}

// Runs the prepared statement for one row; the callers keep the statement and pass new values each
// time, in the order of its question marks. A false result goes up through Write and makes the
// transaction fail.
bool Insert(cSqliteDB::Statement& insert, const cSqliteDB::Values& values)
{
    if (!insert.Bind(values))
        return false;
    insert.Step();
    return !insert.Failed();
}

} // namespace

// The page's values converted to what the UPDATE in Write binds. ComposeHeader may leave it half
// filled when it returns false, so it is only to be used after a true result.
struct ChartSaver::Header
{
    qlonglong boomType = 0, addOn = 0, workingArea = 0;
    double counterweight = 0, central = 0, suspend = 0;
    // A column for which the boom type's page has no field keeps "0", so saving after a change of
    // boom type overwrites the former type's value.
    QString numbers[6] = {QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0"),
                          QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")};
    QString shortJibAngles, angleDistances;
};

namespace {

// The page columns in the order of the header's number texts.
const char* const kPageNumberColumns[] = {"hauptauslegerlaenge", "abgewinkelt", "abgewinkeltbis",
                                          "verlaengerung",       "auslegerhoehe", "minhaken"};

} // namespace

ChartSaver::ChartSaver(ChartEditorModel& model, const cLanguage& language) : m(model), m_language(language) {}

// Goes on after a problem, so that one call lists them all. Problems passes a list and drops the
// header; Save passes nullptr and keeps the header.
bool ChartSaver::ComposeHeader(Header& h, QStringList* problems) const
{
    bool ok = true;
    const auto fail = [&](const QString& key) {
        ok = false;
        if (problems)
            *problems << m_language.GetText(key);
    };
    if (m.outriggerBase.selected < 0 || m.outriggerBase.selected >= m.outriggerBase.items.size())
        fail(QStringLiteral("word.outrigger.base"));
    if (!ComposeCode(m.boomType.SelectedItem(), {}, h.boomType))
        fail(QStringLiteral("word.boom.type"));
    const QString addOn = m.addOn.SelectedItem();
    // The angle is joined only to add-on codes below -1 and only while its field is visible;
    // otherwise the code is stored alone.
    const bool addOnAngle = StrToIntDef(addOn, 0) < -1 && m.addOnAngleVisible;
    if (!ComposeCode(addOn, addOnAngle ? QStringList{m.addOnAngle} : QStringList(), h.addOn))
        fail(QStringLiteral("word.additonal"));
    if (!ReadNumber(m.counterweight, h.counterweight))
        fail(QStringLiteral("word.counterweight"));
    if (!ReadNumber(m.centralCounterweight, h.central))
        fail(QStringLiteral("word.centralcounterweight"));
    if (!ReadNumber(m.suspendCounterweight, h.suspend))
        fail(QStringLiteral("word.suspendcounterweight"));
    const QString area = m.workingArea.SelectedItem();
    // The start of the area code decides which angles follow it. For "-30" the rear angle comes
    // before the front one, and this order fixes their places in the stored digits.
    QStringList angles;
    if (area.startsWith(QStringLiteral("-10")))
        angles << m.workingAngleRear;
    else if (area.startsWith(QStringLiteral("-20")))
        angles << m.workingAngleFront;
    else if (area.startsWith(QStringLiteral("-30")))
        angles << m.workingAngleRear << m.workingAngleFront;
    if (!ComposeCode(area, angles, h.workingArea))
        fail(QStringLiteral("word.workingarea"));
    // The boom type decides which fields the page has, so only those are checked. A boom type that
    // is no integer is looked up as -1.
    for (const ChartEditorModel::PageField& field : ChartEditorModel::PageFields(StrToIntDef(m.boomType.SelectedItem(), -1))) {
        if (field.list) {
            const QStringList items = m.pageLists.value(field.control);
            const bool pairs = field.column == QLatin1String("winkelabstand");
            // The list is converted even when an item is wrong; this does no harm, since the
            // failed result keeps Save from using the header.
            if (!ListItemsAreNumbers(items, pairs))
                fail(field.label);
            (pairs ? h.angleDistances : h.shortJibAngles) = ListText(items, pairs);
            continue;
        }
        const QString text = m.pageEdits.value(field.control);
        double value = 0;
        if (!ReadNumber(text, value)) {
            fail(field.label);
            continue;
        }
        // The position found in kPageNumberColumns is also the position in Header::numbers, and
        // Write binds the six texts in that order. A change to the order must be made in both
        // places.
        for (int i = 0; i < 6; ++i) {
            if (field.column == QLatin1String(kPageNumberColumns[i]))
                h.numbers[i] = Stored(text);
        }
    }
    return ok;
}

// The two arg calls fill the lowest place mark of the translated text with the column and the next
// one with the row.
QString ChartSaver::CellMessage(const char* key, int column, int row) const
{
    return m_language.GetText(QLatin1String(key)).arg(column).arg(row);
}

void ChartSaver::CellProblems(QStringList& problems) const
{
    int listed = 0;
    bool more = false;
    // Counts every problem but writes out only the first kMaxListedCells; with 23 of them the list
    // gets 20 lines and one "..." at the end. TelescopeProblems reports through the same function
    // and so shares the limit.
    const auto add = [&](const char* key, int column, int row) {
        if (listed < kMaxListedCells)
            problems << CellMessage(key, column, row);
        else
            more = true;
        ++listed;
    };
    double value = 0;
    for (int c = 1; c < m.boomLengths.columnCount(); ++c) {
        const QString length = m.boomLengths.Text(c, 0);
        if (!IsBlank(length) && !ReadNumber(length, value))
            add("loaddata.msg.cellnonumber", c, 0);
    }
    TelescopeProblems(add);
    // The counterweight grids are checked only when the page's counterweight is variable, the same
    // condition under which WriteCells stores their texts.
    const bool cw = ChartEditorModel::IsVariableCounterweight(m.counterweight);
    const bool scw = ChartEditorModel::IsVariableCounterweight(m.suspendCounterweight);
    for (int r = 1; r < m.loads.rowCount(); ++r) {
        const QString radius = m.loads.Text(0, r);
        for (int c = 1; c < m.loads.columnCount(); ++c) {
            const QString load = m.loads.Text(c, r);
            const QString force = m.pressures.Text(c, r);
            // WriteCells skips the same cells. If only one of the two is blank the cell counts as
            // filled, and the blank one is stored as 0.
            if (IsBlank(load) && IsBlank(force))
                continue;
            const QString length = m.loads.Text(c, 0);
            if (IsBlank(radius) || IsBlank(length)) {
                add("loaddata.msg.loadwithoutradius", c, r);
                continue;
            }
            QStringList values{load, force, radius, length};
            if (cw)
                values << m.counterweights.Text(c, r);
            if (scw)
                values << m.suspendCounterweights.Text(c, r);
            // The first bad text ends the loop, so a cell is reported once. A wrong radius is
            // reported at each filled cell of its row that has a boom length, not at the header.
            for (const QString& text : std::as_const(values)) {
                if (!IsBlank(text) && !ReadNumber(text, value)) {
                    add("loaddata.msg.cellnonumber", c, r);
                    break;
                }
            }
        }
    }
    if (more)
        problems << QStringLiteral("...");
}

void ChartSaver::TelescopeProblems(const std::function<void(const char*, int, int)>& add) const
{
    // A section's text goes into one stored text with the others, the wind
    // into one with its key: a ";" in either would move the sections after
    // it, or add a key, in what the next load reads.
    const ChartGridModel& t = m.telescopes;
    // WriteTelescopes skips columns without a boom length, so their texts cannot reach the
    // database and are not checked.
    for (int c = 1; c < t.columnCount(); ++c) {
        if (IsBlank(m.boomLengths.Text(c, 0)))
            continue;
        for (int row = 1; row <= ChartEditorModel::kWindRow; ++row) {
            // The rows between the sections and the wind go into columns of their own, where a ";"
            // separates nothing.
            const bool joined = row <= ChartEditorModel::kTelescopeSections || row == ChartEditorModel::kWindRow;
            if (joined && t.Text(c, row).contains(QLatin1Char(';')))
                add("loaddata.msg.cellseparator", c, row);
        }
    }
}

QStringList ChartSaver::Problems() const
{
    QStringList problems;
    Header header;
    ComposeHeader(header, &problems);
    CellProblems(problems);
    return problems;
}

ChartSaver::Result ChartSaver::Save(cSqliteDB& db)
{
    Header header;
    bool idOk = false;
    const int chartId = m.chartId.toInt(&idOk);
    // Problems must come first: it also checks the cells, which ComposeHeader does not look at.
    // The second ComposeHeader call is there to fill the header.
    if (!idOk || !Problems().isEmpty() || !ComposeHeader(header, nullptr))
        return Result::Refused;
    // A false result from Write makes the transaction fail, so the deletes and the UPDATE never
    // stay without the new rows.
    if (!db.Transaction([&] { return Write(db, chartId, header); }))
        return Result::Failed;
    // Comes after the transaction, so a failed save leaves the chart marked as changed.
    m.KeepAsSaved();
    db.CraneChanges().Changed(GetCraneIdOfChart(db, chartId));
    return Result::Saved;
}

bool ChartSaver::Write(cSqliteDB& db, int chartId, const Header& h)
{
    // The values follow the question marks one by one, the chart id last. Four columns the page
    // does not supply are reset: two to 0, zusatz to an empty text, and sonstiges to the outrigger
    // load unit alone.
    const bool updated = db.Exec(
        QStringLiteral("UPDATE kranlast SET auslegertyp = ?, auslegerzusatz = ?, betriebsart = ?, ballast = ?,"
                       " zentralballast = ?, schwebeballast = ?, arbeitsbereich = ?, abstuetzbasis = ?, kipplast = ?,"
                       " hauptauslegerlaenge = ?, abgewinkelt = ?, abgewinkeltbis = ?, verlaengerung = ?,"
                       " auslegerhoehe = ?, minhaken = ?, zusatzspitzenlaenge = 0, zusatzspitzenwinkel = 0,"
                       " montagespitzenwinkel = ?, winkelabstand = ?, zusatz = '', sonstiges = ? WHERE id = ?;"),
        {h.boomType, h.addOn, OperationModeGetValueFromText(m.operationMode.text, m_language), h.counterweight,
         h.central, h.suspend, h.workingArea, Stored(m.outriggerBase.SelectedItem()), m.tippingLoad.text,
         h.numbers[0], h.numbers[1], h.numbers[2], h.numbers[3], h.numbers[4], h.numbers[5], h.shortJibAngles,
         h.angleDistances, QStringLiteral("otlu=") + m.outriggerLoadUnit.SelectedItem() + QLatin1Char(';'), chartId});
    // The first failing step stops the rest.
    return updated && WriteTelescopes(db, chartId) && WriteCells(db, chartId);
}

bool ChartSaver::WriteTelescopes(cSqliteDB& db, int chartId)
{
    cSqliteDB::Statement insert = ClearRows(
        db, QStringLiteral("teleskopzustand"),
        QStringLiteral("INSERT INTO teleskopzustand(idkranlast, cellx, auslegerlaenge, tabellennr, teleskopnr,"
                       " zustand, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?);"),
        chartId);
    if (!insert.IsValid())
        return false;
    const ChartGridModel& t = m.telescopes;
    for (int c = 1; c < t.columnCount(); ++c) {
        const QString length = m.boomLengths.Text(c, 0);
        if (IsBlank(length))
            continue;
        // Blank sections are kept as empty parts so that the later ones hold their places: "100",
        // "" and "50" begin the text as "100;;50".
        QStringList states;
        for (int s = 1; s <= ChartEditorModel::kTelescopeSections; ++s)
            states << t.Text(c, s);
        double value = 0;
        // The result needs no test: CellProblems has already refused a boom length that is filled
        // but no number.
        ReadNumber(length, value);
        if (!Insert(insert, {chartId, c, value, t.Text(c, 9), t.Text(c, 8), states.join(QLatin1Char(';')),
                             QStringLiteral("wind=") + Stored(t.Text(c, 10)) + QLatin1Char(';')}))
            return false;
    }
    return true;
}

bool ChartSaver::WriteCells(cSqliteDB& db, int chartId)
{
    cSqliteDB::Statement insert = ClearRows(
        db, QStringLiteral("kranlastdaten"),
        QStringLiteral("INSERT INTO kranlastdaten(idkranlast, cellx, celly, traglast, stuetzkraft, auslegerlaenge,"
                       " ausladung, sonstiges) VALUES (?, ?, ?, ?, ?, ?, ?, ?);"),
        chartId);
    if (!insert.IsValid())
        return false;
    const auto run = [&](const cSqliteDB::Values& values) { return Insert(insert, values); };
    ChartGridModel& loads = m.loads;
    for (int r = 1; r < loads.rowCount() - 1; ++r) {
        double radius = 0;
        // A row with cellx 0 carries a radius alone, with load and force 0, so that a radius no
        // load uses is stored too.
        if (!IsBlank(loads.Text(0, r)) && ReadNumber(loads.Text(0, r), radius)
            && !run({chartId, 0, r, 0, 0, 0, radius, QStringLiteral(" ")}))
            return false;
    }
    const bool cw = ChartEditorModel::IsVariableCounterweight(m.counterweight);
    const bool scw = ChartEditorModel::IsVariableCounterweight(m.suspendCounterweight);
    for (int c = 1; c < loads.columnCount(); ++c) {
        // A blank length leaves 0 here, but such a column has no filled cells, because
        // CellProblems refuses them.
        double length = 0;
        ReadNumber(loads.Text(c, 0), length);
        for (int r = 1; r < loads.rowCount(); ++r) {
            if (IsBlank(loads.Text(c, r)) && IsBlank(m.pressures.Text(c, r)))
                continue;
            // Changes the editor's own grids, so that they show the 0 that is stored for the blank
            // partner.
            for (ChartGridModel* grid : {&loads, &m.pressures}) {
                if (IsBlank(grid->Text(c, r)))
                    grid->SetText(c, r, QStringLiteral("0"));
            }
            double load = 0, force = 0, radius = 0;
            ReadNumber(loads.Text(c, r), load);
            ReadNumber(m.pressures.Text(c, r), force);
            ReadNumber(loads.Text(0, r), radius);
            // No row is written for a load up to 0.001, whatever the force: 0.001 is skipped, 0.01
            // is stored.
            if (load <= 0.001)
                continue;
            // Each entry ends with ";", so the cell's own keys can be appended directly, as in
            // "cw=12.5;scw=3;" followed by the text of cellKeys.
            QString other;
            if (cw)
                other += QStringLiteral("cw=") + Stored(m.counterweights.Text(c, r)) + QLatin1Char(';');
            if (scw)
                other += QStringLiteral("scw=") + Stored(m.suspendCounterweights.Text(c, r)) + QLatin1Char(';');
            other += m.cellKeys.Text(c, r);
            if (!run({chartId, c, r, load, force, length, radius, other}))
                return false;
        }
    }
    // The zeros filled in above become visible with this repaint.
    loads.Invalidate();
    m.pressures.Invalidate();
    return true;
}

} // namespace velmarond
