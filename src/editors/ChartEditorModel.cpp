#include "editors/ChartEditorModel.h"

#include "app/ErrorLog.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "crane/boom/ConfigurationCodes.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "language/cLanguage.h"

#include <cmath>

namespace velmarond {

const QString ChartEditorModel::kWorkingAreaSyntaxError =
    QStringLiteral("WorkingAreaGetTextFromValue:: Wrong rear/front angle syntax!");

namespace {

const QString kNumber = QStringLiteral("0.0##");
const QString kAngle = QStringLiteral("0.0#");

// Page edits that start with "0" and are reset by every load.
const char* const kZeroEdits[] = {
    "edtExtensionMainBoomLength", "edtExtensionDegree", "edtExtensionMainBoomAddOnLength", "edtHauptauslegerver2",
    "edtabgewinkelt2", "edtabgewinkeltbis2", "edtHauptauslegerverHyd2", "edtHauptauslegerver3",
    "edtHauptauslegerverlaenger3", "edtabgewinkelt3", "edtHauptauslegerver4", "edtHauptauslegerverlanger4",
    "edtabgewinkelt4", "edtSpitzenlaenge", "edtShortJibAddOn", "edtSpitzenwinkel",
};
const char* const kEmptyEdits[] = {"EditStarrALaenge", "EditStarrWinkelAb", "EditWippeAuslaenge",
                                   "EditWippAbwinkelnNach"};
const char* const kLists[] = {"ListBoxMontagespitzeWinkel", "ListBoxWinkelAbstand", "ListBoxWippeWinkelNach",
                              "ListBoxHydWinkel"};

struct PageValue
{
    const char* column;
    const char* control;
    const QString* format;  // null: a pair or angle list
};

struct PageValues
{
    std::initializer_list<int> boomTypes;
    std::initializer_list<PageValue> values;
};

const PageValues kPageValues[] = {
    {{10, 11, 12, 15, 21},
     {{"hauptauslegerlaenge", "edtExtensionMainBoomLength", &kNumber},
      {"abgewinkelt", "edtExtensionDegree", &kAngle},
      {"verlaengerung", "edtExtensionMainBoomAddOnLength", &kNumber}}},
    {{20},
     {{"hauptauslegerlaenge", "edtHauptauslegerver2", &kNumber},
      {"abgewinkelt", "edtabgewinkelt2", &kAngle},
      {"abgewinkeltbis", "edtabgewinkeltbis2", &kAngle},
      {"verlaengerung", "edtHauptauslegerverHyd2", &kNumber},
      {"winkelabstand", "ListBoxHydWinkel", nullptr}}},
    {{30, 31},
     {{"hauptauslegerlaenge", "edtHauptauslegerver3", &kNumber},
      {"abgewinkelt", "edtabgewinkelt3", &kAngle},
      {"verlaengerung", "edtHauptauslegerverlaenger3", &kNumber},
      {"winkelabstand", "ListBoxWinkelAbstand", nullptr}}},
    {{40},
     {{"hauptauslegerlaenge", "edtHauptauslegerver4", &kNumber},
      {"abgewinkelt", "edtabgewinkelt4", &kAngle},
      {"verlaengerung", "edtHauptauslegerverlanger4", &kNumber},
      {"winkelabstand", "ListBoxWippeWinkelNach", nullptr},
      {"abgewinkeltbis", "EditStarrrAbwinkeln", &kAngle}}},
    {{50, 51},
     {{"hauptauslegerlaenge", "edtSpitzenlaenge", &kNumber},
      {"verlaengerung", "edtShortJibAddOn", &kNumber},
      {"montagespitzenwinkel", "ListBoxMontagespitzeWinkel", nullptr}}},
    {{60},
     {{"auslegerhoehe", "edtMobilbaukranUKAusleger", &kNumber},
      {"abgewinkelt", "edtMobilbaukranwinkel", &kNumber},
      {"minhaken", "edtMobilbaukranHakenmin", &kNumber}}},
};

// Pairs "length,distance;..." become lines "length;distance"; angle lists
// "a;b" become one angle a line.
QStringList ListLines(const QString& stored, bool pairs)
{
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
    return QString::number(StrToIntDef(stored.mid(from, 3), 0));
}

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
    const double x = m + length * CosDeg(angle);
    const double y = length * SinDeg(angle);
    const double tip = SafeSqrt(x * x + y * y);
    return tip * tip;
}

} // namespace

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

ChartEditorModel::ChartEditorModel(cSqliteDB& db, const cLanguage& language) : m_db(db), m_language(language)
{
    FillBoomTypeList(boomType.items);
    FillAddOnList(addOn.items);
    FillWorkingAreaList(workingArea.items);
    FillStandardList(tippingLoad.items);
    outriggerLoadUnit.items = QStringList{QStringLiteral("kN"), QStringLiteral("daN*1000"),
                                          QStringLiteral("10\u00B3 lbf"), QStringLiteral("10\u00B3 lbs"),
                                          QStringLiteral("ton (US)")};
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

void ChartEditorModel::BoomTypeChange()
{
    const int type = StrToIntDef(boomType.SelectedItem(), -1);
    const int newPage = PageOf(type);
    if (newPage >= 0) {
        page = newPage;
        chartContentVisible = newPage != 7;
    }
    extensionTitleKey = type == 21 ? QStringLiteral("word.hydraulicboomextension") : QStringLiteral("word.boom.extension");
    jibTitleKey = type == 31 ? QStringLiteral("word.jibhydraulic") : QStringLiteral("word.jib");
    dataChanged = true;
}

bool ChartEditorModel::IsVariable(const QString& counterweightText) const
{
    double value = 0;
    return !counterweightText.trimmed().isEmpty() && TryStrToFloatLocale(counterweightText, value) && value == -1.0;
}

void ChartEditorModel::HeaderChange(Sender sender)
{
    switch (sender) {
    case Sender::Counterweight:
    case Sender::SuspendCounterweight:
        variableCounterweightsVisible = IsVariable(counterweight) || IsVariable(suspendCounterweight);
        break;
    case Sender::WorkingArea: {
        const QString item = workingArea.SelectedItem();
        const bool all = item.startsWith(QStringLiteral("-30"));
        workingAngleRearVisible = all || item.startsWith(QStringLiteral("-10"));
        workingAngleFrontVisible = all || item.startsWith(QStringLiteral("-20"));
        break;
    }
    case Sender::AddOn:
        addOnAngleVisible = StrToIntDef(addOn.SelectedItem(), 0) < -1;
        break;
    case Sender::Other:
        break;
    }
    dataChanged = true;
}

void ChartEditorModel::ClearGrids()
{
    for (ChartGridModel* grid : {&boomLengths, &loads, &pressures, &counterweights, &suspendCounterweights, &telescopes})
        grid->Clear();
}

double ChartEditorModel::Edit(const char* name) const
{
    return StrToFloatDef(pageEdits.value(QLatin1String(name)), 0.0);
}

bool ChartEditorModel::IsRadiusReachable(int type, double radius, double length) const
{
    if ((type == 0 || type == 50 || type == 51) && std::trunc(radius) == 1000.0)
        return true;
    const double reach = radius + rotationCenterToBoomSlewingPoint;
    const double reachSquared = reach * reach;
    switch (type) {
    case 0:
        return length * length > reachSquared;
    case 10: case 11: case 12: case 15: case 21:
        return AngledTipSquared(Edit("edtExtensionMainBoomLength") + Edit("edtExtensionMainBoomAddOnLength"), length,
                                Edit("edtExtensionDegree")) > reachSquared;
    case 20:
        return AngledTipSquared(Edit("edtHauptauslegerver2") + Edit("edtHauptauslegerverHyd2"), length,
                                Edit("edtabgewinkeltbis2")) > reachSquared;
    case 30: case 31:
        return AngledTipSquared(Edit("edtHauptauslegerver3") + Edit("edtHauptauslegerverlaenger3"), length,
                                Edit("edtabgewinkelt3")) > reachSquared;
    case 40: {
        const double m = Edit("edtHauptauslegerver4") + Edit("edtHauptauslegerverlanger4");
        const double rest = reach - m * CosDeg(Edit("edtabgewinkelt4"));
        return length * length > rest * rest;
    }
    case 50: case 51:
        return AngledTipSquared(length, Edit("edtSpitzenlaenge") + Edit("edtShortJibAddOn"), Edit("edtSpitzenwinkel"))
            > reachSquared;
    default:
        return true;
    }
}

void ChartEditorModel::ResetPageEdits()
{
    for (const char* name : kZeroEdits)
        pageEdits[QLatin1String(name)] = QStringLiteral("0");
    for (const char* name : kEmptyEdits)
        pageEdits[QLatin1String(name)] = QString();
    for (const char* name : kLists)
        pageLists[QLatin1String(name)].clear();
}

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
    outriggerBase.Select(FormatFloat(value < 0 ? QStringLiteral("0") : QStringLiteral("0.00#"), value));
}

void ChartEditorModel::LoadHeader(const sqlite_fields& row)
{
    boomType.Select(row.value(u"auslegertyp"));
    BoomTypeChange();
    LoadAddOn(row.value(u"auslegerzusatz"));
    operationMode.text = OperationModeGetTextFromValue(row.value(u"betriebsart"), m_language);
    counterweight = FormatFloatFromDB(kNumber, row.value(u"ballast"));
    HeaderChange(Sender::Counterweight);
    centralCounterweight = FormatFloatFromDB(kNumber, row.value(u"zentralballast"));
    suspendCounterweight = FormatFloatFromDB(kNumber, row.value(u"schwebeballast"));
    HeaderChange(Sender::SuspendCounterweight);
    LoadWorkingArea(row.value(u"arbeitsbereich"));
    HeaderChange(Sender::WorkingArea);
    const QString unit = GetOtherValue(row.value(u"sonstiges"), QStringLiteral("otlu"), false);
    if (unit.isEmpty()) {
        outriggerLoadUnit.selected = 0;
    } else {
        outriggerLoadUnit.Select(unit);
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
    const int type = StrToIntDef(boomType.SelectedItem(), 0);
    for (const PageValues& values : kPageValues) {
        if (std::find(values.boomTypes.begin(), values.boomTypes.end(), type) == values.boomTypes.end())
            continue;
        for (const PageValue& value : values.values) {
            const QString stored = row.value(QLatin1String(value.column));
            if (value.format)
                pageEdits[QLatin1String(value.control)] = FormatFloatFromDB(*value.format, stored);
            else
                pageLists[QLatin1String(value.control)] =
                    ListLines(stored, QLatin1String(value.column) == QLatin1String("winkelabstand"));
        }
    }
}

void ChartEditorModel::LoadTelescopes(int id)
{
    const sqlite_result rows = m_db.Query(QStringLiteral("SELECT * FROM teleskopzustand WHERE idkranlast = ?;"), {id});
    int skipped = 0;
    for (const sqlite_fields& row : rows) {
        const int c = StrToIntDef(row.value(u"cellx"), 0);
        if (c < 1 || c > kMaxChartColumns) {
            ++skipped;
            continue;
        }
        if (c >= boomLengths.columnCount() - 1)
            boomLengths.SetColumnCount(c + 2);
        for (ChartGridModel* grid : {&loads, &pressures, &counterweights, &suspendCounterweights, &telescopes})
            grid->SetColumnCount(boomLengths.columnCount() - 1);
        const QString length = FormatFloatFromDB(kNumber, row.value(u"auslegerlaenge"));
        for (ChartGridModel* grid : {&boomLengths, &loads, &pressures, &counterweights, &suspendCounterweights, &telescopes})
            grid->SetText(c, 0, length);
        telescopes.SetText(c, 8, row.value(u"teleskopnr"));
        telescopes.SetText(c, 9, row.value(u"tabellennr"));
        telescopes.SetText(c, 10, GetOtherValue(row.value(u"sonstiges"), QStringLiteral("wind"), false)
                                      .replace(QLatin1Char('.'), DecimalSeparator()));
        const QStringList states = row.value(u"zustand").split(QLatin1Char(';'));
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

void ChartEditorModel::LoadCells(int id)
{
    const sqlite_result rows = m_db.Query(QStringLiteral("SELECT * FROM kranlastdaten WHERE idkranlast = ?;"), {id});
    const bool variable = IsVariable(counterweight);
    const bool suspendVariable = IsVariable(suspendCounterweight);
    int skipped = 0;
    for (const sqlite_fields& row : rows) {
        const int c = StrToIntDef(row.value(u"cellx"), -1);
        const int y = StrToIntDef(row.value(u"celly"), 0);
        if (c < 0 || c > kMaxChartColumns || y < 1 || y > kMaxChartRows) {
            ++skipped;
            continue;
        }
        if (y >= loads.rowCount() - 1) {
            loads.SetRowCount(y + 2);
            for (ChartGridModel* grid : {&pressures, &counterweights, &suspendCounterweights})
                grid->SetRowCount(loads.rowCount() - 1);
        }
        if (c == 0) {
            const QString radius = FormatFloatFromDB(kNumber, row.value(u"ausladung"));
            for (ChartGridModel* grid : {&loads, &pressures, &counterweights, &suspendCounterweights})
                grid->SetText(0, y, radius);
            continue;
        }
        loads.SetText(c, y, FormatFloatFromDB(kNumber, row.value(u"traglast")));
        pressures.SetText(c, y, FormatFloatFromDB(kNumber, row.value(u"stuetzkraft")));
        const QString other = row.value(u"sonstiges");
        if (variable)
            counterweights.SetText(c, y, GetOtherValue(other, QStringLiteral("cw"), true));
        if (suspendVariable)
            suspendCounterweights.SetText(c, y, GetOtherValue(other, QStringLiteral("scw"), true));
    }
    if (skipped > 0)
        WriteErrorLog(QStringLiteral("Load chart %1: %2 cells outside the chart's %3 columns and %4 rows left out")
                          .arg(id).arg(skipped).arg(kMaxChartColumns).arg(kMaxChartRows));
}

bool ChartEditorModel::LoadChart(int id)
{
    m_messages.clear();
    ClearGrids();
    for (ChartGridModel* grid : {&boomLengths, &loads, &pressures, &counterweights, &suspendCounterweights, &telescopes})
        grid->SetColumnCount(2);
    for (ChartGridModel* grid : {&loads, &pressures, &counterweights, &suspendCounterweights})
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
    dataChanged = false;
    return found;
}

} // namespace velmarond
