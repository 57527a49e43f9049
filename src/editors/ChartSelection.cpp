/*
 * Lists the load charts of one crane and narrows them by filter choices whose values are gathered
 * from the charts themselves. RefreshLoadList turns the selected choices into SQL conditions,
 * queries kranlast, makes a row of description texts from each record and adds the record's values
 * to the choices. An item is kept as stored text, several columns joined by ";", and is taken
 * apart again for the query and for display. Selecting a filter only stores the index, so
 * RefreshLoadList has to follow before the rows match it.
 */
#include "editors/ChartSelection.h"

#include "core/FigureText.h"
#include "core/NumberText.h"
#include "crane/boom/BoomTypeFamilies.h"
#include "crane/boom/ConfigurationCodes.h"
#include "db/cSqliteDB.h"
#include "language/cLanguage.h"

#include <algorithm>

namespace velmarond {

const QString ChartSelection::kAny = QStringLiteral("*");

namespace {

const QString kDegree = QStringLiteral("\u00B0");
// Must stay the character with which AddFilterValues joins the parts of an item.
const QChar kPartSeparator = QLatin1Char(';');

// As numbers, "12.5" and "12.50" are the same value; as text they differ.
enum class Compare { AsText, AsNumber };

// An initializer_list does not own its elements. The table below is initialised directly with
// braces at namespace scope, which keeps the arrays behind the lists alive as long as the table.
struct FilterColumns
{
    std::initializer_list<const char*> columns;
    Compare compare;
};

// The columns each choice narrows, in the order of its item's parts.
const FilterColumns kFilterColumns[ChartSelection::FilterCount] = {
    {{"auslegertyp"}, Compare::AsText},
    {{"betriebsart"}, Compare::AsText},
    {{"auslegerzusatz"}, Compare::AsText},
    {{"hauptauslegerlaenge", "verlaengerung"}, Compare::AsNumber},
    {{"abgewinkelt"}, Compare::AsNumber},
    {{"ballast", "zentralballast", "schwebeballast"}, Compare::AsNumber},
    {{"abstuetzbasis"}, Compare::AsNumber},
    {{"kipplast"}, Compare::AsText},
    {{"arbeitsbereich"}, Compare::AsNumber},
};

// Conditions of one chosen item. A part missing from the item (an empty
// extension length) sets no condition on its column.
void AddConditions(const FilterColumns& filter, const QString& item, QStringList& where, cSqliteDB::Values& values)
{
    // The length item "12.5;3" gives hauptauslegerlaenge = 12.5 and verlaengerung = 3; "12.5;" and
    // "12.5" give the first condition only.
    const QStringList parts = item.split(kPartSeparator);
    int index = 0;
    for (const char* column : filter.columns) {
        const QString part = parts.value(index++);
        // A text filter has a single column and compares the whole item, so a ";" within a stored
        // text does not cut it.
        if (filter.compare == Compare::AsText) {
            where << QStringLiteral("CAST(%1 AS TEXT) = ?").arg(QLatin1String(column));
            values.push_back(item);
            return;
        }
        if (part.trimmed().isEmpty())
            continue;
        where << QStringLiteral("CAST(%1 AS REAL) = ?").arg(QLatin1String(column));
        values.push_back(StrToFloatLocale(part));
    }
}

QString JoinedNumbers(const QString& item, const char* pattern, const QString& unit, const QString& separator)
{
    QStringList texts;
    for (const QString& part : item.split(kPartSeparator))
        texts << WithUnit(FormatFloatFromDB(QString::fromLatin1(pattern), part), unit);
    return texts.join(separator);
}

// Only a numeric item is a code that `text` can translate; any other stored text is shown
// unchanged.
QString CodeText(const QString& item, QString (*text)(int, const cLanguage&), const cLanguage& language)
{
    return IsNumeric(item) ? text(StrToIntDef(item, -1), language) : item;
}

} // namespace

ChartSelection::ChartSelection(cSqliteDB& db, const cLanguage& language, ChartTexts texts)
    : m_db(db), m_language(language), m_texts(std::move(texts))
{
    // Needed before any use: a new Choice has no items, while the rest of the class counts on "*"
    // at index 0.
    ResetFilters();
}

// The gathered values are dropped as well and come back with the next RefreshLoadList.
void ChartSelection::ResetFilters()
{
    for (Choice& choice : m_filters)
        choice = Choice{{kAny}, 0};
}

void ChartSelection::SelectFilter(Filter filter, int index)
{
    if (index >= 0 && index < m_filters[filter].items.size())
        m_filters[filter].selected = index;
}

// Empty for "*", so callers that need a condition test the index first, as RefreshLoadList does.
QString ChartSelection::SelectedValue(Filter filter) const
{
    const Choice& choice = m_filters[filter];
    return choice.selected > 0 ? choice.items.value(choice.selected) : QString();
}

QString ChartSelection::ItemText(Filter filter, const QString& item) const
{
    if (item == kAny)
        return item;
    switch (filter) {
    case BoomType:
        return CodeText(item, BoomTypeGetTextFromValue, m_language);
    case AddOn:
        return CodeText(item, AddOnGetTextFromValue, m_language);
    case WorkingArea:
        return CodeText(item, WorkingAreaGetTextFromValue, m_language);
    case OperationMode:
        return OperationModeGetTextFromValue(item, m_language);
    case OutriggerBase: {
        const QString shown = FormatFloatFromDB(QStringLiteral("0.00#"), item);
        // The caption function is optional; without it the plain number is shown.
        return m_texts.outriggerBase ? m_texts.outriggerBase(shown) : shown;
    }
    case Length:
        return JoinedNumbers(item, "0.00#", m_texts.length, QStringLiteral(" + "));
    case Angle:
        return FormatFloatFromDB(QStringLiteral("0.0#"), item) + kDegree;
    case Counterweight:
        return JoinedNumbers(item, "0.0#", m_texts.weight, QStringLiteral("-"));
    case TippingLoad:
    case FilterCount:
        break;
    }
    return item;
}

// The filters are kept, so a choice made for the former crane narrows the new one too unless
// ResetFilters is called before.
void ChartSelection::SetCraneId(int craneId)
{
    m_craneId = craneId;
    RefreshLoadList();
}

// New values go to the end and none is removed, so the selected index keeps pointing at the same
// item during a refill.
void ChartSelection::AddItem(Filter filter, const QString& value)
{
    if (!m_filters[filter].items.contains(value))
        m_filters[filter].items << value;
}

namespace {

// The columns the filter values come from, found once per query: every row
// of a result shares its column names.
enum Column { BoomTypeColumn, AddOnColumn, ModeColumn, BallastColumn, CentralColumn, SuspendedColumn, BaseColumn,
              TippingColumn, AreaColumn, LengthColumn, ExtensionColumn, AngleColumn, MountingColumn, ColumnCount };
// The names stand in the order of Column, which indexes this array; a new column needs its entry
// at the same place in both.
const char* const kColumnNames[ColumnCount] = {
    "auslegertyp", "auslegerzusatz", "betriebsart", "ballast", "zentralballast", "schwebeballast", "abstuetzbasis",
    "kipplast", "arbeitsbereich", "hauptauslegerlaenge", "verlaengerung", "abgewinkelt", "montagespitzenwinkel"};

// Saves a search by name for each value of each record. A column missing from the result keeps -1;
// if a name occurs twice, the last one counts, as the search runs from the end.
struct ColumnIndexes
{
    explicit ColumnIndexes(const sqlite_fields& row)
    {
        for (int column = 0; column < ColumnCount; ++column) {
            index[column] = -1;
            for (int i = row.count() - 1; i >= 0 && index[column] < 0; --i) {
                if (row.name(i) == QLatin1String(kColumnNames[column]))
                    index[column] = i;
            }
        }
    }
    int index[ColumnCount];
};

} // namespace

void ChartSelection::AddFilterValues(const sqlite_fields& row, const int* columns)
{
    const auto value = [&row, columns](int column) { return row.value(columns[column]); };
    const auto sep = QStringLiteral(";");
    AddItem(BoomType, value(BoomTypeColumn));
    AddItem(AddOn, value(AddOnColumn));
    // Records without an operation mode add no blank item to that choice.
    if (!row.view(columns[ModeColumn]).isEmpty())
        AddItem(OperationMode, value(ModeColumn));
    AddItem(Counterweight, value(BallastColumn) + sep + value(CentralColumn) + sep + value(SuspendedColumn));
    AddItem(OutriggerBase, value(BaseColumn));
    AddItem(TippingLoad, value(TippingColumn));
    AddItem(WorkingArea, value(AreaColumn));
    // The boom family decides which lengths and angles are offered. A main boom or unknown type
    // adds neither, a self-erecting crane only an angle; a short jib's length has no extension
    // part, so AddConditions sets no condition on the extension.
    switch (ChartBoomFamilyOf(StrToIntDef(value(BoomTypeColumn), -1))) {
    case ChartBoomFamily::Extension:
    case ChartBoomFamily::JibRange:
    case ChartBoomFamily::LuffingJib:
        AddItem(Length, value(LengthColumn) + sep + value(ExtensionColumn));
        AddItem(Angle, value(AngleColumn));
        break;
    case ChartBoomFamily::ShortJib:
        AddItem(Length, value(LengthColumn));
        AddItem(Angle, value(MountingColumn));
        break;
    case ChartBoomFamily::SelfErecting:
        AddItem(Angle, value(AngleColumn));
        break;
    case ChartBoomFamily::MainBoom:
    case ChartBoomFamily::Other:
        break;
    }
}

void ChartSelection::RefreshLoadList()
{
    // Returns before the clearing, so the rows and the current row of an earlier fill stay.
    if (m_craneId == -1)
        return;
    m_rows.clear();
    m_currentRow = -1;
    // Conditions and values grow side by side, because the question marks are bound by position.
    // The crane condition is always added, so the WHERE clause is never empty.
    QStringList where;
    cSqliteDB::Values values;
    for (int filter = 0; filter < FilterCount; ++filter) {
        if (m_filters[filter].selected > 0)
            AddConditions(kFilterColumns[filter], SelectedValue(Filter(filter)), where, values);
    }
    where << QStringLiteral("idkran = ?");
    values.push_back(m_craneId);
    const sqlite_result rows = m_db.Query(
        QStringLiteral("SELECT * FROM kranlast WHERE %1 ORDER BY auslegertyp, ballast, hauptauslegerlaenge,"
                       " abstuetzbasis, abgewinkelt;")
            .arg(where.join(QStringLiteral(" AND "))),
        values);
    m_rows.reserve(rows.size());
    if (!rows.empty()) {
        // The indexes are taken from the first record, which exists only in a result that is not
        // empty.
        const ColumnIndexes columns(rows.front());
        for (const sqlite_fields& row : rows) {
            m_rows.push_back(ChartDescription(row, m_language, m_texts));
            AddFilterValues(row, columns.index);
        }
    }
    // The wanted chart is forgotten only once it is found; if the filters hide it, the id waits
    // for a later fill.
    if (m_preselectId == -1)
        return;
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (StrToIntDef(m_rows[i].value(0), -1) == m_preselectId) {
            m_currentRow = i;
            m_preselectId = -1;
            return;
        }
    }
}

int ChartSelection::CurrentChartId() const
{
    return m_currentRow < 0 ? -1 : StrToIntDef(m_rows[m_currentRow].value(0), -1);
}

QString ChartSelection::CountText() const
{
    return m_language.GetText(QStringLiteral("word.count")) + QStringLiteral(": ") + QString::number(m_rows.size());
}

void ChartSelection::SortByColumn(int column)
{
    m_sortColumn = column;
    m_sortAscending = !m_sortAscending;
    // A copy of the row's texts, since sorting moves the rows and the old index would then point
    // at another chart. The chart id in the first text tells rows with equal descriptions apart.
    const QStringList current = m_currentRow < 0 ? QStringList() : m_rows[m_currentRow];
    const bool ascending = m_sortAscending;
    // Rows with equal texts keep their order, so sorting by one column and then another leaves the
    // first order within equal groups. Numbers are compared as text too: ascending, "10" comes
    // before "9".
    std::stable_sort(m_rows.begin(), m_rows.end(), [column, ascending](const QStringList& a, const QStringList& b) {
        const int order = QString::localeAwareCompare(a.value(column), b.value(column));
        return ascending ? order < 0 : order > 0;
    });
    if (m_currentRow >= 0)
        m_currentRow = int(std::find(m_rows.begin(), m_rows.end(), current) - m_rows.begin());
}

} // namespace velmarond
