/*
 * Holds the state of a load chart editor: header fields, choices, page fields and the chart's
 * grids, filled from the SQLite database and checked as the user edits. LoadChart drives a load:
 * it empties the grids, then reads the header, the page fields of the boom type, the columns with
 * their telescoping and last the cells. That order matters, because the boom type decides which
 * page fields are read and the header decides whether cells carry counterweights of their own.
 * Edits set dataChanged, while KeepAsSaved takes a snapshot of the fields as the new saved state.
 * The remaining code serves the angle lists, free movements, the reach check and the cell colours.
 */
#include "editors/ChartEditorModel.h"

#include "app/ErrorLog.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "crane/boom/ConfigurationCodes.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKran.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "language/cLanguage.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace velmarond {

// LoadWorkingArea adds this to m_messages when the stored working area is not a whole number.
const QString ChartEditorModel::kWorkingAreaSyntaxError =
    QStringLiteral("WorkingAreaGetTextFromValue:: Wrong rear/front angle syntax!");

namespace {

// One decimal at least and three at most: 12 is shown as 12.0 and 12.125 in full.
// AddAngleListEntry also uses it to bring typed values into one form.
const QString kNumber = QStringLiteral("0.0##");
const QString kAngle = QStringLiteral("0.0#");

// Page edits that start with "0" and are reset by every load.
const char* const kZeroEdits[] = {
    "edtExtensionMainBoomLength", "edtExtensionDegree", "edtExtensionMainBoomAddOnLength", "edtHauptauslegerver2",
    "edtabgewinkelt2", "edtabgewinkeltbis2", "edtHauptauslegerverHyd2", "edtHauptauslegerver3",
    "edtHauptauslegerverlaenger3", "edtabgewinkelt3", "edtHauptauslegerver4", "edtHauptauslegerverlanger4",
    "edtabgewinkelt4", "edtSpitzenlaenge", "edtShortJibAddOn", "edtSpitzenwinkel",
};
// These edits feed the angle lists. A blank one means nothing was typed yet, which
// AddAngleListEntry relies on, so they are reset to empty and not to "0".
const char* const kEmptyEdits[] = {"EditStarrALaenge", "EditStarrWinkelAb", "EditWippeAuslaenge",
                                   "EditWippAbwinkelnNach"};
// Emptied by ResetPageEdits before a chart is read, since LoadPageValues skips a list whose column
// is empty.
const char* const kLists[] = {"ListBoxMontagespitzeWinkel", "ListBoxWinkelAbstand", "ListBoxWippeWinkelNach",
                              "ListBoxHydWinkel"};

// Ties one column of kranlast to the page control that shows it.
struct PageValue
{
    const char* column;
    const char* control;
    const QString* format;  // null: a pair or angle list
    const char* label;      // the field's label key
};

// The fields of one editor page with the boom types that share them.
struct PageValues
{
    // An initializer_list does not own its elements. It holds here because the table is a static
    // aggregate; a PageValues returned from a function would point at arrays already gone.
    std::initializer_list<int> boomTypes;
    std::initializer_list<PageValue> values;
};

// The same column lands in different controls depending on the boom type: hauptauslegerlaenge goes
// to edtExtensionMainBoomLength for type 10 but to edtHauptauslegerver2 for type 20. PageFields
// and LoadPageValues both read this table, so a new field needs only a row here. Types 0 and 100
// have no row and therefore no page fields.
const PageValues kPageValues[] = {
    {{10, 11, 12, 15, 21},
     {{"hauptauslegerlaenge", "edtExtensionMainBoomLength", &kNumber, "word.mainboomlength"},
      {"abgewinkelt", "edtExtensionDegree", &kAngle, "word.angled"},
      {"verlaengerung", "edtExtensionMainBoomAddOnLength", &kNumber, "word.boom.extension"}}},
    {{20},
     {{"hauptauslegerlaenge", "edtHauptauslegerver2", &kNumber, "word.mainboomlength"},
      {"abgewinkelt", "edtabgewinkelt2", &kAngle, "loaddata.hydangle"},
      {"abgewinkeltbis", "edtabgewinkeltbis2", &kAngle, "loaddata.hydangle"},
      {"verlaengerung", "edtHauptauslegerverHyd2", &kNumber, "word.boom.extension"},
      {"winkelabstand", "ListBoxHydWinkel", nullptr, "word.offsetto"}}},
    {{30, 31},
     {{"hauptauslegerlaenge", "edtHauptauslegerver3", &kNumber, "word.mainboomlength"},
      {"abgewinkelt", "edtabgewinkelt3", &kAngle, "word.angled"},
      {"verlaengerung", "edtHauptauslegerverlaenger3", &kNumber, "word.boom.extension"},
      {"winkelabstand", "ListBoxWinkelAbstand", nullptr, "word.offsetto"}}},
    {{40},
     {{"hauptauslegerlaenge", "edtHauptauslegerver4", &kNumber, "word.mainboomlength"},
      {"abgewinkelt", "edtabgewinkelt4", &kAngle, "word.mainboomangle"},
      {"verlaengerung", "edtHauptauslegerverlanger4", &kNumber, "word.mainboomextension"},
      {"winkelabstand", "ListBoxWippeWinkelNach", nullptr, "word.offsetto"},
      {"abgewinkeltbis", "EditStarrrAbwinkeln", &kAngle, "word.lufferangled"}}},
    {{50, 51},
     {{"hauptauslegerlaenge", "edtSpitzenlaenge", &kNumber, "word.jiblength"},
      {"verlaengerung", "edtShortJibAddOn", &kNumber, "word.boom.extension"},
      {"montagespitzenwinkel", "ListBoxMontagespitzeWinkel", nullptr, "word.angled"}}},
    {{60},
     {{"auslegerhoehe", "edtMobilbaukranUKAusleger", &kNumber, "loaddata.minukboom"},
      {"abgewinkelt", "edtMobilbaukranwinkel", &kNumber, "word.boom.angle"},
      {"minhaken", "edtMobilbaukranHakenmin", &kNumber, "loaddata.minhookdistance"}}},
};

// Pairs "length,distance;..." become lines "length;distance"; angle lists
// "a;b" become one angle a line.
QStringList ListLines(const QString& stored, bool pairs)
{
    // The order of the replacements matters. With a decimal comma, "10.5,20;12,30" first becomes
    // two lines, then "10.5;20" and "12;30", and only then "10,5;20". Changing the dots earlier
    // would turn decimal commas into separators, and changing the pair commas first would break
    // each pair over two lines.
    QString text = stored;
    text.replace(QLatin1Char(';'), QLatin1Char('\n'));
    if (pairs)
        text.replace(QLatin1Char(','), QLatin1Char(';'));
    text.replace(QLatin1Char('.'), DecimalSeparator());
    return text.split(QLatin1Char('\n'));
}

// Three digits after the code as a whole number in decimal; 0 for none.
QString AngleDigits(const QString& stored, int from)
{
    // For "-10045" and from = 3 the digits "045" become "45". When the text ends before from, mid
    // gives an empty string and the result is "0".
    return QString::number(StrToIntDef(stored.mid(from, 3), 0));
}

// A stored number in the display format, unless that would round it: then
// every digit it has, so that a save writes back the value stored and never
// a rounded (perhaps larger) load.
QString Shown(const QString& format, const QString& stored)
{
    // The exact comparison is meant: 12.3456 is shown as 12.346, which reads back as another
    // number, so the full 12.3456 is returned instead. A stored 12.5 survives the round trip and
    // keeps the display format.
    const double value = StrToFloatLocale(stored);
    const QString shown = FormatFloat(format, value);
    return StrToFloatLocale(shown) == value ? shown : FloatToStr(value);
}

// A cell's counterweight of that key shown; empty when it has none.
QString ShownCounterweight(const QString& stored, const QString& key)
{
    const QString value = GetOtherValue(stored, key, false);
    return GetOtherValue(stored, key, true).isEmpty() ? QString() : Shown(QStringLiteral("0.0##"), value);
}

// The "key=value;" pairs of a cell's text but the counterweights, which
// have grids of their own.
QString OtherKeys(const QString& stored)
{
    // "cw=10;wind=9;scw=5" gives "wind=9;". Keys are trimmed only for the comparison, so a kept
    // pair stays as stored, and each kept pair ends with a semicolon even if the last one had
    // none.
    QString kept;
    for (const QString& pair : stored.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = pair.section(QLatin1Char('='), 0, 0).trimmed();
        if (key != QLatin1String("cw") && key != QLatin1String("scw") && !pair.trimmed().isEmpty())
            kept += pair + QLatin1Char(';');
    }
    return kept;
}

// The page index for a boom type; several types share a page. -1 means an unknown type or no
// selection, and BoomTypeChange then leaves the page as it is.
int PageOf(int boomType)
{
    switch (boomType) {
    case 0: return 0;
    case 10: case 11: case 12: case 15: case 21: return 1;
    case 20: return 2;
    case 30: case 31: return 3;
    case 40: return 4;
    case 50: case 51: return 5;
    case 60: return 6;
    case 100: return 7;
    default: return -1;
    }
}

// Tip distance squared of a main boom m with an attachment L at angle a.
double AngledTipSquared(double m, double length, double angle)
{
    // The main boom lies along x and the attachment bends away from it by the angle. With m = 30
    // and length = 10, an angle of 0 gives 40 squared = 1600, and 90 degrees gives 900 + 100 =
    // 1000. The boom's own elevation plays no part, as it does not change the distance from foot
    // to tip.
    const double x = m + length * CosDeg(angle);
    const double y = length * SinDeg(angle);
    const double tip = SafeSqrt(x * x + y * y);
    return tip * tip;
}

// The rows of a chart's table one by one, without holding them all: a
// crafted database may give a chart any number of rows.
class ChartRows
{
public:
    // SQL cannot bind a table name, so it is put into the text and must be a literal from this
    // code, not data. The id is bound.
    ChartRows(cSqliteDB& db, const char* table, int id)
        : m_statement(db.Prepare(QStringLiteral("SELECT * FROM %1 WHERE idkranlast = ?;").arg(QLatin1String(table))))
    {
        m_statement.Bind({id});
    }

    // Has to return true before Value is read; each call moves Value on to the next row.
    bool Next() { return m_statement.Step(); }
    // The places of the named columns, found once for the whole statement.
    template <size_t N>
    std::array<int, N> Columns(const char* const (&names)[N]) const
    {
        // The places come back in the order of the names, so callers can unpack them with a
        // structured binding. Names and bindings must be reordered together, or columns are
        // silently swapped.
        std::array<int, N> places{};
        for (size_t i = 0; i < N; ++i)
            places[i] = m_statement.ColumnIndex(QLatin1String(names[i]));
        return places;
    }
    QString Value(int column) const { return m_statement.Text(column); }

private:
    cSqliteDB::Statement m_statement;
};

} // namespace

// Picks the first item equal to the text, ignoring case. Without a match selected stays -1, which
// LoadHeader uses to notice an unknown unit. The text member is not touched.
void EditorChoice::Select(const QString& item)
{
    selected = -1;
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].compare(item, Qt::CaseInsensitive) == 0) {
            selected = i;
            return;
        }
    }
}

// Gives the choices their fixed items and the page fields a first text, so the model can be used
// before a chart is loaded.
ChartEditorModel::ChartEditorModel(cSqliteDB& db, const cLanguage& language) : m_db(db), m_language(language)
{
    FillBoomTypeList(boomType.items);
    FillAddOnList(addOn.items);
    FillWorkingAreaList(workingArea.items);
    FillStandardList(tippingLoad.items);
    outriggerLoadUnit.items = QStringList{QStringLiteral("kN"), QStringLiteral("daN*1000"),
                                          QStringLiteral("10\u00B3 lbf"), QStringLiteral("10\u00B3 lbs"),
                                          QStringLiteral("ton (US)")};
    SetCellRules();
    for (const char* name : kZeroEdits)
        pageEdits[QLatin1String(name)] = QStringLiteral("0");
    for (const char* name : kEmptyEdits)
        pageEdits[QLatin1String(name)] = QString();
    for (const char* name : {"EditHydAusleger", "EditHydAbwinkelnNach"})
        pageEdits[QLatin1String(name)] = QString();
    for (const char* name : {"EditStarrrAbwinkeln", "edtMobilbaukranwinkel", "edtMobilbaukranUKAusleger",
                             "edtMobilbaukranHakenmin"})
        pageEdits[QLatin1String(name)] = QStringLiteral("0");
}

// Derives page, content visibility and title keys from the selected boom type. LoadHeader calls it
// straight after selecting the type; the dataChanged it sets is cleared again at the end of
// LoadChart.
void ChartEditorModel::BoomTypeChange()
{
    const int type = StrToIntDef(boomType.SelectedItem(), -1);
    const int newPage = PageOf(type);
    // An unknown type keeps the last page and visibility. Page 7, the page of type 100, hides the
    // chart content.
    if (newPage >= 0) {
        page = newPage;
        chartContentVisible = newPage != 7;
    }
    extensionTitleKey = type == 21 ? QStringLiteral("word.hydraulicboomextension") : QStringLiteral("word.boom.extension");
    jibTitleKey = type == 31 ? QStringLiteral("word.jibhydraulic") : QStringLiteral("word.jib");
    dataChanged = true;
}

// A counterweight of -1 in the header means that each cell has its own. The number is compared,
// not the text, so "-1" and the displayed "-1.0" both count; blank or unreadable text does not.
bool ChartEditorModel::IsVariableCounterweight(const QString& text)
{
    double value = 0;
    return !text.trimmed().isEmpty() && TryStrToFloatLocale(text, value) && value == -1.0;
}

// Lists the page fields of a boom type in table order. The last member is true for a pair or angle
// list, which kPageValues marks with a null format. A type without a table row gives an empty
// list.
QList<ChartEditorModel::PageField> ChartEditorModel::PageFields(int type)
{
    QList<PageField> fields;
    for (const PageValues& values : kPageValues) {
        if (std::find(values.boomTypes.begin(), values.boomTypes.end(), type) == values.boomTypes.end())
            continue;
        for (const PageValue& value : values.values)
            fields << PageField{QLatin1String(value.column), QLatin1String(value.control), QLatin1String(value.label),
                                value.format == nullptr};
    }
    return fields;
}

// Works out which dependent fields are visible from the field that changed, so the new value has
// to be stored before the call. The loading methods use it too, so loaded and typed values follow
// the same rules.
void ChartEditorModel::HeaderChange(Sender sender)
{
    switch (sender) {
    case Sender::Counterweight:
    case Sender::SuspendCounterweight:
        variableCounterweightVisible = IsVariableCounterweight(counterweight);
        variableSuspendCounterweightVisible = IsVariableCounterweight(suspendCounterweight);
        break;
    // -10 takes a rear angle, -20 a front angle and -30 both.
    case Sender::WorkingArea: {
        const QString item = workingArea.SelectedItem();
        const bool all = item.startsWith(QStringLiteral("-30"));
        workingAngleRearVisible = all || item.startsWith(QStringLiteral("-10"));
        workingAngleFrontVisible = all || item.startsWith(QStringLiteral("-20"));
        break;
    }
    case Sender::AddOn:
        // Codes below -1 carry an angle. With nothing selected the code counts as 0 and the angle
        // stays hidden.
        addOnAngleVisible = StrToIntDef(addOn.SelectedItem(), 0) < -1;
        break;
    case Sender::Other:
        break;
    }
    dataChanged = true;
}

bool ChartEditorModel::IsNumberOrBlank(const QString& text)
{
    double value = 0;
    return text.trimmed().isEmpty() || TryStrToFloatLocale(text, value);
}

// Installs the checks for typed cell texts in the telescope grid and the two counterweight grids.
void ChartEditorModel::SetCellRules()
{
    telescopes.SetCellRule([](int column, int row, const QString& text) {
        // Rows 8 and 9 hold the code and the chart number, which may be any text, so only the
        // section rows and the wind row are restricted to numbers.
        const bool joined = column >= 1 && ((row >= 1 && row <= kTelescopeSections) || row == kWindRow);
        return !joined || IsNumberOrBlank(text);
    });
    for (ChartGridModel* grid : {&counterweights, &suspendCounterweights}) {
        grid->SetCellRule([](int column, int row, const QString& text) {
            // Column 0 and row 0 hold the radii and boom lengths and are not restricted here.
            return column < 1 || row < 1 || IsNumberOrBlank(text);
        });
    }
}

// Names a cell by its headings, as in "12.0 (boom length 30.0)": the radius from column 0 and the
// boom length from row 0.
QString ChartEditorModel::CellName(const ChartGridModel& grid, int column, int row) const
{
    return grid.Text(0, row) + QStringLiteral(" (") + m_language.GetText(QStringLiteral("word.boomlength"))
           + QLatin1Char(' ') + grid.Text(column, 0) + QLatin1Char(')');
}

void ChartEditorModel::ClearGrids()
{
    for (ChartGridModel* grid :
         {&boomLengths, &loads, &pressures, &counterweights, &suspendCounterweights, &telescopes, &cellKeys})
        grid->Clear();
}

double ChartEditorModel::Edit(const char* name) const
{
    // A missing, blank or unreadable field counts as 0. Reading through value() adds no entry to
    // pageEdits, unlike operator[].
    return StrToFloatDef(pageEdits.value(QLatin1String(name)), 0.0);
}

// Tells whether the boom system can span the radius at all, from its geometry alone. PaintOf greys
// the cells for which this is false.
bool ChartEditorModel::IsRadiusReachable(int type, double radius, double length) const
{
    // For these types a radius from 1000 to below 1001 passes without any geometry, because trunc
    // drops the decimals.
    if ((type == 0 || type == 50 || type == 51) && std::trunc(radius) == 1000.0)
        return true;
    // The offset is added so that the reach counts from the boom's slewing point. With an offset
    // of 2 and a length of 30, a radius of 27.9 gives 29.9 and passes, while 28 gives exactly 30
    // and fails, as the tests are strict.
    const double reach = radius + rotationCenterToBoomSlewingPoint;
    const double reachSquared = reach * reach;
    switch (type) {
    case 0:
        return length * length > reachSquared;
    case 10: case 11: case 12: case 15: case 21:
        return AngledTipSquared(Edit("edtExtensionMainBoomLength") + Edit("edtExtensionMainBoomAddOnLength"), length,
                                Edit("edtExtensionDegree")) > reachSquared;
    // Of the two angles on this page the upper one, edtabgewinkeltbis2, is used.
    case 20:
        return AngledTipSquared(Edit("edtHauptauslegerver2") + Edit("edtHauptauslegerverHyd2"), length,
                                Edit("edtabgewinkeltbis2")) > reachSquared;
    case 30: case 31:
        return AngledTipSquared(Edit("edtHauptauslegerver3") + Edit("edtHauptauslegerverlaenger3"), length,
                                Edit("edtabgewinkelt3")) > reachSquared;
    // The main boom stands at a fixed angle, so its horizontal part is taken off the reach and the
    // column's length must span the rest. With m = 40 at 60 degrees and a reach of 45, the rest is
    // 45 - 20 = 25, so the length has to exceed 25.
    case 40: {
        const double m = Edit("edtHauptauslegerver4") + Edit("edtHauptauslegerverlanger4");
        const double rest = reach - m * CosDeg(Edit("edtabgewinkelt4"));
        return length * length > rest * rest;
    }
    // The roles are swapped here: the column's length is the main boom, and the attachment comes
    // from the page fields.
    case 50: case 51:
        return AngledTipSquared(length, Edit("edtSpitzenlaenge") + Edit("edtShortJibAddOn"), Edit("edtSpitzenwinkel"))
            > reachSquared;
    // Types without a formula, and -1 for no type, count as reachable, so their cells are not
    // greyed.
    default:
        return true;
    }
}

// LoadPageValues writes only the fields of the chart's own boom type, so without this the values
// of the chart loaded before would remain. Indexing pageLists also creates the entries, which
// gives Snapshot the same list keys after each load.
void ChartEditorModel::ResetPageEdits()
{
    for (const char* name : kZeroEdits)
        pageEdits[QLatin1String(name)] = QStringLiteral("0");
    for (const char* name : kEmptyEdits)
        pageEdits[QLatin1String(name)] = QString();
    for (const char* name : kLists)
        pageLists[QLatin1String(name)].clear();
}

// Writes the row headings in column 0 of the telescope grid, which LoadChart has just cleared. The
// rows must agree with those LoadTelescopes fills: 1 to 7 for the sections, 8 code, 9 chart
// number, 10 wind.
void ChartEditorModel::SetTelescopeLabels()
{
    const char* const sections[kTelescopeSections] = {"I", "II", "III", "IV", "V", "VI", "VII"};
    for (int row = 0; row < kTelescopeSections; ++row)
        telescopes.SetText(0, row + 1, QLatin1String(sections[row]));
    telescopes.SetText(0, 8, m_language.GetText(QStringLiteral("word.code")));
    telescopes.SetText(0, 9, m_language.GetText(QStringLiteral("word.chartnumber")));
    telescopes.SetText(0, 10, m_language.GetText(QStringLiteral("word.wind")) + QStringLiteral(" ")
                                  + m_language.GetText(QStringLiteral("_ms")));
}

// A code of -1 or above is selected as stored. Below that, the first three characters are the code
// and three more may give an angle: "-20045" selects "-20" with angle 45.
void ChartEditorModel::LoadAddOn(const QString& stored)
{
    if (StrToIntDef(stored, 0) >= -1) {
        addOn.Select(stored);
    } else {
        addOnAngle = stored.size() == 6 ? AngleDigits(stored, 3) : QString();
        addOn.Select(QString::number(StrToIntDef(stored.left(3), 0)));
    }
    HeaderChange(Sender::AddOn);
}

void ChartEditorModel::LoadWorkingArea(const QString& stored)
{
    bool isInteger = false;
    // The number itself is not used; the conversion only checks the syntax. The code is then told
    // by its first three characters, as angle digits may follow it.
    stored.trimmed().toInt(&isInteger);
    if (!isInteger) {
        m_messages << kWorkingAreaSyntaxError;
        return;
    }
    if (stored.startsWith(QStringLiteral("-10"))) {
        workingArea.Select(QStringLiteral("-10"));
        workingAngleRear = stored.size() == 6 ? AngleDigits(stored, 3) : QString();
    } else if (stored.startsWith(QStringLiteral("-20"))) {
        workingArea.Select(QStringLiteral("-20"));
        workingAngleFront = stored.size() == 6 ? AngleDigits(stored, 3) : QString();
    } else if (stored.startsWith(QStringLiteral("-30"))) {
        workingArea.Select(QStringLiteral("-30"));
        // Three characters are the bare code without angles. Nine hold both: "-30045090" gives 45
        // for the rear and 90 for the front.
        if (stored.size() == 3) {
            workingAngleRear.clear();
            workingAngleFront.clear();
        } else if (stored.size() == 9) {
            workingAngleRear = AngleDigits(stored, 3);
            workingAngleFront = AngleDigits(stored, 6);
        }
    } else {
        workingArea.Select(stored);
    }
}

void ChartEditorModel::LoadOutriggerBase(const QString& stored)
{
    if (stored.isEmpty()) {
        outriggerBase.selected = -1;
        return;
    }
    const double value = StrToFloatLocale(stored);
    // The text must match an item letter for letter, so the format has to follow that of the
    // items: 7.5 becomes "7.50", while a negative code such as -1 stays without decimals. Without
    // a match nothing is selected.
    outriggerBase.Select(FormatFloat(value < 0 ? QStringLiteral("0") : QStringLiteral("0.00#"), value));
}

// Fills the header from the kranlast row. The boom type comes first because LoadPageValues reads
// the selection, and each HeaderChange follows the field it depends on.
void ChartEditorModel::LoadHeader(const sqlite_fields& row)
{
    boomType.Select(row.value(u"auslegertyp"));
    BoomTypeChange();
    LoadAddOn(row.value(u"auslegerzusatz"));
    operationMode.text = OperationModeGetTextFromValue(row.value(u"betriebsart"), m_language);
    counterweight = Shown(kNumber, row.value(u"ballast"));
    HeaderChange(Sender::Counterweight);
    centralCounterweight = Shown(kNumber, row.value(u"zentralballast"));
    suspendCounterweight = Shown(kNumber, row.value(u"schwebeballast"));
    HeaderChange(Sender::SuspendCounterweight);
    LoadWorkingArea(row.value(u"arbeitsbereich"));
    HeaderChange(Sender::WorkingArea);
    const QString unit = GetOtherValue(row.value(u"sonstiges"), QStringLiteral("otlu"), false);
    // Charts without a stored unit get the first item, kN.
    if (unit.isEmpty()) {
        outriggerLoadUnit.selected = 0;
    } else {
        outriggerLoadUnit.Select(unit);
        // An unknown unit is added to the items and selected, so the chart keeps showing what was
        // stored.
        if (outriggerLoadUnit.selected < 0) {
            outriggerLoadUnit.items << unit;
            outriggerLoadUnit.selected = int(outriggerLoadUnit.items.size()) - 1;
        }
    }
    LoadOutriggerBase(row.value(u"abstuetzbasis"));
    tippingLoad.text = row.value(u"kipplast");
}

void ChartEditorModel::LoadPageValues(const sqlite_fields& row)
{
    // Reads the selection made by LoadHeader. Without one the type is 0, which has no row in
    // kPageValues, so nothing is written.
    const int type = StrToIntDef(boomType.SelectedItem(), 0);
    for (const PageValues& values : kPageValues) {
        if (std::find(values.boomTypes.begin(), values.boomTypes.end(), type) == values.boomTypes.end())
            continue;
        for (const PageValue& value : values.values) {
            const QString stored = row.value(QLatin1String(value.column));
            // An edit is overwritten even by an empty column. An empty list column is skipped,
            // because splitting an empty text would give a list with one blank line.
            if (value.format)
                pageEdits[QLatin1String(value.control)] = Shown(*value.format, stored);
            else if (!stored.isEmpty())
                pageLists[QLatin1String(value.control)] =
                    ListLines(stored, QLatin1String(value.column) == QLatin1String("winkelabstand"));
        }
    }
}

// Reads the boom length columns, one row of teleskopzustand for each. It also widens all the
// grids, so it runs before LoadCells, which adds rows but no columns.
void ChartEditorModel::LoadTelescopes(int id)
{
    ChartRows rows(m_db, "teleskopzustand", id);
    const auto [cellX, boomLength, telescopeNumber, tableNumber, other, state] =
        rows.Columns({"cellx", "auslegerlaenge", "teleskopnr", "tabellennr", "sonstiges", "zustand"});
    int skipped = 0;
    while (rows.Next()) {
        const int c = StrToIntDef(rows.Value(cellX), 0);
        // The limit keeps a damaged or crafted cellx from blowing up the grids. Unreadable text
        // counts as 0 and is skipped too. Skipped rows are counted and logged once at the end, not
        // one by one.
        if (c < 1 || c > kMaxChartColumns) {
            ++skipped;
            continue;
        }
        // boomLengths keeps one spare column beyond the last used one, and the other grids are one
        // narrower. For c = 4 it gets 6 columns and the others 5. Rows may come in any order, as
        // the width only grows.
        if (c >= boomLengths.columnCount() - 1)
            boomLengths.SetColumnCount(c + 2);
        for (ChartGridModel* grid : {&loads, &pressures, &counterweights, &suspendCounterweights, &telescopes, &cellKeys})
            grid->SetColumnCount(boomLengths.columnCount() - 1);
        const QString length = Shown(kNumber, rows.Value(boomLength));
        for (ChartGridModel* grid : {&boomLengths, &loads, &pressures, &counterweights, &suspendCounterweights, &telescopes})
            grid->SetText(c, 0, length);
        telescopes.SetText(c, 8, rows.Value(telescopeNumber));
        telescopes.SetText(c, 9, rows.Value(tableNumber));
        telescopes.SetText(c, 10, GetOtherValue(rows.Value(other), QStringLiteral("wind"), false)
                                      .replace(QLatin1Char('.'), DecimalSeparator()));
        const QStringList states = rows.Value(state).split(QLatin1Char(';'));
        // Logged only if the surplus holds some text, so trailing semicolons cause no entry.
        if (states.size() > kTelescopeSections && !states.mid(kTelescopeSections).join(QString()).isEmpty())
            WriteErrorLog(QStringLiteral("Load chart %1, column %2: telescoping states beyond section %3 left out")
                              .arg(id).arg(c).arg(kTelescopeSections));
        for (int i = 0; i < std::min<int>(int(states.size()), kTelescopeSections); ++i)
            telescopes.SetText(c, i + 1, states[i]);
    }
    if (skipped > 0)
        WriteErrorLog(QStringLiteral("Load chart %1: %2 boom length columns outside 1 to %3 left out")
                          .arg(id).arg(skipped).arg(kMaxChartColumns));
}

// Reads the radii, loads, support forces and counterweights of the cells. It depends on LoadHeader
// for the counterweight kind and on LoadTelescopes for the columns.
void ChartEditorModel::LoadCells(int id)
{
    ChartRows rows(m_db, "kranlastdaten", id);
    const auto [cellX, cellY, radiusColumn, load, force, otherColumn] =
        rows.Columns({"cellx", "celly", "ausladung", "traglast", "stuetzkraft", "sonstiges"});
    const bool variable = IsVariableCounterweight(counterweight);
    const bool suspendVariable = IsVariableCounterweight(suspendCounterweight);
    int skipped = 0;
    while (rows.Next()) {
        // Column 0 is valid and holds the radii, so unreadable text must become -1 to be skipped.
        // For the row, 0 is already outside the range.
        const int c = StrToIntDef(rows.Value(cellX), -1);
        const int y = StrToIntDef(rows.Value(cellY), 0);
        if (c < 0 || c > kMaxChartColumns || y < 1 || y > kMaxChartRows) {
            ++skipped;
            continue;
        }
        // The load grid keeps one spare row at the end, like boomLengths does with columns: y = 5
        // gives it 7 rows and the others 6.
        if (y >= loads.rowCount() - 1) {
            loads.SetRowCount(y + 2);
            for (ChartGridModel* grid : {&pressures, &counterweights, &suspendCounterweights, &cellKeys})
                grid->SetRowCount(loads.rowCount() - 1);
        }
        // A row with cellx 0 carries the radius of the whole chart row, which is written as
        // heading to the grids that show it.
        if (c == 0) {
            const QString radius = Shown(kNumber, rows.Value(radiusColumn));
            for (ChartGridModel* grid : {&loads, &pressures, &counterweights, &suspendCounterweights})
                grid->SetText(0, y, radius);
            continue;
        }
        loads.SetText(c, y, Shown(kNumber, rows.Value(load)));
        pressures.SetText(c, y, Shown(kNumber, rows.Value(force)));
        const QString other = rows.Value(otherColumn);
        // Cell counterweights are shown only if the header marks them as variable with -1.
        if (variable)
            counterweights.SetText(c, y, ShownCounterweight(other, QStringLiteral("cw")));
        if (suspendVariable)
            suspendCounterweights.SetText(c, y, ShownCounterweight(other, QStringLiteral("scw")));
        // The other pairs are kept beside the cell, in the grid cellKeys, so that they are not
        // lost from the model.
        cellKeys.SetText(c, y, OtherKeys(other));
    }
    if (skipped > 0)
        WriteErrorLog(QStringLiteral("Load chart %1: %2 cells outside the chart's %3 columns and %4 rows left out")
                          .arg(id).arg(skipped).arg(kMaxChartColumns).arg(kMaxChartRows));
}

// Replaces the model's content by the chart with this id. For an unknown id the grids and reset
// page fields stay empty and the result is false.
bool ChartEditorModel::LoadChart(int id)
{
    m_messages.clear();
    ClearGrids();
    // Back to the smallest size, one heading and one data column, because the loading methods only
    // ever enlarge the grids.
    for (ChartGridModel* grid :
         {&boomLengths, &loads, &pressures, &counterweights, &suspendCounterweights, &telescopes, &cellKeys})
        grid->SetColumnCount(2);
    for (ChartGridModel* grid : {&loads, &pressures, &counterweights, &suspendCounterweights, &cellKeys})
        grid->SetRowCount(2);
    SetTelescopeLabels();
    ResetPageEdits();
    const sqlite_result rows = m_db.Query(QStringLiteral("SELECT * FROM kranlast WHERE id = ?;"), {id});
    const bool found = !rows.empty();
    if (found) {
        chartId = QString::number(id);
        LoadHeader(rows.front());
        LoadPageValues(rows.front());
        LoadTelescopes(id);
        LoadCells(id);
    }
    for (ChartGridModel* grid : {&boomLengths, &loads, &pressures, &counterweights, &suspendCounterweights, &telescopes})
        grid->Invalidate();
    // Must come last: the loading steps above set dataChanged through BoomTypeChange and
    // HeaderChange, and this clears it.
    KeepAsSaved();
    return found;
}

void ChartEditorModel::KeepAsSaved()
{
    m_saved = Snapshot();
    dataChanged = false;
}

// Joins the fields, choices and grids into one text, so that two states can be compared as
// strings. Free movements of the edited crane are not part of it.
QString ChartEditorModel::Snapshot() const
{
    QStringList parts{chartId, counterweight, centralCounterweight, suspendCounterweight, addOnAngle,
                      workingAngleRear, workingAngleFront};
    for (const EditorChoice* choice :
         {&boomType, &addOn, &operationMode, &workingArea, &outriggerBase, &tippingLoad, &outriggerLoadUnit})
        parts << QString::number(choice->selected) << choice->text << choice->items.join(QChar(0x1e));
    for (auto it = pageEdits.cbegin(); it != pageEdits.cend(); ++it)
        parts << it.key() << it.value();
    for (auto it = pageLists.cbegin(); it != pageLists.cend(); ++it)
        parts << it.key() << it.value().join(QChar(0x1e));
    for (const ChartGridModel* grid :
         {&boomLengths, &loads, &pressures, &counterweights, &suspendCounterweights, &telescopes, &cellKeys}) {
        // The sizes go in as well, so that adding an empty row or column counts as a difference.
        parts << QString::number(grid->columnCount()) << QString::number(grid->rowCount());
        for (int row = 0; row < grid->rowCount(); ++row) {
            for (int column = 0; column < grid->columnCount(); ++column)
                parts << grid->Text(column, row);
        }
    }
    // Parts are separated by 0x1f and list items by 0x1e, control characters not expected in typed
    // text. Without them "1", "23" and "12", "3" would give the same string.
    return parts.join(QChar(0x1f));
}

} // namespace velmarond

namespace velmarond {

namespace {

// Ties an angle list to the edits that feed it and to the message key for a duplicate.
struct AngleList
{
    const char* list;
    const char* first;
    const char* second;  // null: a list of single angles
    const char* duplicateKey;
};

const AngleList kAngleLists[] = {
    {"ListBoxHydWinkel", "EditHydAusleger", "EditHydAbwinkelnNach", "loaddata.msg.angleexist"},
    {"ListBoxWinkelAbstand", "EditStarrALaenge", "EditStarrWinkelAb", "loaddata.msg.angleexist"},
    {"ListBoxWippeWinkelNach", "EditWippeAuslaenge", "EditWippAbwinkelnNach", "loaddata.msg.angleexist"},
    {"ListBoxMontagespitzeWinkel", "edtSpitzenwinkel", nullptr, "loaddata.msg.shortjibangleexist"},
};

// Returns null for a name that is not an angle list; both callers test for it.
const AngleList* FindAngleList(const QString& list)
{
    for (const AngleList& entry : kAngleLists) {
        if (list == QLatin1String(entry.list))
            return &entry;
    }
    return nullptr;
}

} // namespace

QString ChartEditorModel::DuplicateAngleKey(const QString& list)
{
    const AngleList* entry = FindAngleList(list);
    return entry ? QLatin1String(entry->duplicateKey) : QString();
}

// Moves the typed values into the list. The result tells the caller which message to show, and
// entry receives the line that was built, also when it is a duplicate.
ChartEditorModel::ListEntry ChartEditorModel::AddAngleListEntry(const QString& list, QString& entry)
{
    const AngleList* lists = FindAngleList(list);
    if (!lists)
        return ListEntry::Empty;
    QStringList edits{QLatin1String(lists->first)};
    if (lists->second)
        edits << QLatin1String(lists->second);
    // Both edits are checked before anything is changed, so a half-filled pair leaves the model as
    // it was.
    for (const QString& edit : std::as_const(edits)) {
        if (pageEdits.value(edit).isEmpty())
            return ListEntry::Empty;
    }
    QStringList values;
    for (const QString& edit : std::as_const(edits)) {
        // Brought into one form before the comparison, so that typing 10 and later 10.0 gives the
        // same entry. Text that is no number becomes 0.
        pageEdits[edit] = FormatFloat(kNumber, StrToFloatDef(pageEdits.value(edit), 0.0));
        values << pageEdits[edit];
    }
    entry = values.join(QLatin1Char(';'));
    QStringList& items = pageLists[list];
    // The edits keep their values here so the user can correct them; they are cleared only after
    // an entry was added.
    if (items.contains(entry))
        return ListEntry::Duplicate;
    items << entry;
    for (const QString& edit : std::as_const(edits))
        pageEdits[edit].clear();
    dataChanged = true;
    return ListEntry::Added;
}

void ChartEditorModel::DeleteAnglePair(const QString& list, int index)
{
    QStringList& items = pageLists[list];
    if (index >= 0 && index < items.size())
        items.removeAt(index);
    dataChanged = true;
}

void ChartEditorModel::DeleteShortJibAngle(int selected)
{
    const QString list = QStringLiteral("ListBoxMontagespitzeWinkel");
    QStringList& items = pageLists[list];
    if (selected < 0 || selected >= items.size())
        return;
    // A blank line is removed by its place. Any other is found by the text in edtSpitzenwinkel, so
    // that field has to hold the selected angle before the call.
    if (items[selected].isEmpty()) {
        items.removeAt(selected);
    } else {
        QString& edit = pageEdits[QStringLiteral("edtSpitzenwinkel")];
        items.removeOne(edit);
        edit.clear();
    }
    dataChanged = true;
}

// The first field of the type's page, for setting the focus. Pages 0 and 7 and unknown types give
// an empty name.
QString ChartEditorModel::FocusFieldOf(int type)
{
    switch (PageOf(type)) {
    case 1: return QStringLiteral("edtExtensionMainBoomLength");
    case 2: return QStringLiteral("edtHauptauslegerver2");
    case 3: return QStringLiteral("edtHauptauslegerver3");
    case 4: return QStringLiteral("edtHauptauslegerver4");
    case 5: return QStringLiteral("edtSpitzenlaenge");
    case 6: return QStringLiteral("edtMobilbaukranUKAusleger");
    default: return {};
    }
}

// Steps through positions counted from 1 and stops at both ends: "10" with step 1 of 10 stays 10.
// Blank text counts as -1, so a step forward leads to 1. The early return is also needed because
// clamp is undefined when its upper bound lies below the lower.
int ChartEditorModel::StepPosition(const QString& position, int step, int count)
{
    if (count < 1)
        return -1;
    return std::clamp(StrToIntDef(position, -1) + step, 1, count);
}

// Passes the command to the boom of the edited crane. The result is false without a crane or boom
// or for a bad index; true means that the command ran, not that a dialog was confirmed.
bool ChartEditorModel::RunFreeMovement(FreeMovementCommand command, int index, const FormDialogFactory& dialogs)
{
    if (!editedCrane || !editedCrane->GetBoom())
        return false;
    cKranBoom& boom = *editedCrane->GetBoom();
    // New needs no index. For the others a negative index must be caught here, before the cast to
    // unsigned turns it into a huge one.
    if (command != FreeMovementCommand::New && (index < 0 || index >= int(boom.FreeMovements.size())))
        return false;
    switch (command) {
    case FreeMovementCommand::New: boom.NewFreeMovement(dialogs); break;
    case FreeMovementCommand::Edit: boom.EditFreeMovement(unsigned(index), dialogs); break;
    case FreeMovementCommand::Copy: boom.CopyFreeMovement(unsigned(index)); break;
    case FreeMovementCommand::Delete: boom.DeleteFreeMovement(unsigned(index)); break;
    }
    dataChanged = true;
    return true;
}

} // namespace velmarond

namespace velmarond {

// Grids are told apart by address, so the caller has to pass the model's own grids and not copies.
ChartEditorModel::CellPaint ChartEditorModel::PaintOf(const ChartGridModel& grid, int column, int row) const
{
    if (&grid == &boomLengths)
        return column >= 1 ? CellPaint::Yellow : CellPaint::Plain;
    if (&grid == &telescopes || row < 1)
        return CellPaint::Plain;
    if (&grid == &loads && column == 0)
        return CellPaint::Yellow;
    const QString radius = grid.Text(0, row), length = grid.Text(column, 0);
    // Without both headings there is no radius or length to check.
    if (column < 1 || radius.isEmpty() || length.isEmpty())
        return CellPaint::Plain;
    // Without a boom type the load grid still applies the main-boom rule.
    const int type = StrToIntDef(boomType.SelectedItem(), &grid == &loads ? 0 : -1);
    const bool reachable =
        IsRadiusReachable(type, StrToFloatDef(radius, 0.0), StrToFloatDef(length, 0.0));
    // Tested before the reach, so a counterweight cell whose load cell is filled turns light blue
    // even where the radius is out of reach.
    if ((&grid == &counterweights || &grid == &suspendCounterweights) && !loads.Text(column, row).isEmpty())
        return CellPaint::LightBlue;
    return reachable ? CellPaint::Plain : CellPaint::ButtonFace;
}

} // namespace velmarond
