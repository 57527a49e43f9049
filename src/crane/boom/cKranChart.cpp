/*
 * Loads one load chart from the database and works out from it what the crane may lift at the
 * boom's present radius. Load reads the chart's points and telescoping columns, indexes the points
 * by column and, in automatic mode, selects the column nearest the boom's length. Update then
 * finds the chart points around the radius, interpolates between them and writes the outcome to
 * the property list, where the getters read it. The selected column is shared state: choosing it
 * sets the boom's length, the angle distance and the radius range that later look-ups and the
 * angle limits depend on. Look-ups hold pointers and indexes into the loaded vectors, so these
 * must stay unchanged until the next Load.
 */
#include "crane/boom/cKranChart.h"

#include "db/CraneQueries.h"
#include "core/DecimalRounding.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "core/cPropertyList.h"
#include "db/ChartPointRules.h"
#include "db/cSqliteDB.h"
#include "app/ErrorLog.h"
#include "app/cOptions.h"
#include "crane/boom/ChartBoomLimits.h"
#include "crane/boom/ChartDiagram.h"
#include "crane/boom/ChartHookPosition.h"
#include "crane/boom/ChartReadingRadius.h"
#include "crane/boom/ConfigurationMatch.h"
#include "crane/boom/ChartTable.h"
#include "crane/boom/ConfigurationNumbers.h"
#include "crane/boom/WorkingAreas.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKranLines.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "crane/undercarriage/cKranWheelChain.h"
#include "platform/Beep.h"
#include "platform/WaitCursor.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

using velmarond::StrToIntDef;

namespace {

// A stored radius of exactly this value marks the reach row. IndexColumns keeps it out of a
// column's radius range, and KeepUsableUpper replaces it by a radius worked out from the boom.
constexpr double kReachRow = 1000.0;
// With this value under "SourceType" the points also carry Gu, MGux, MKux, MGuy and MKuy; for
// other cranes those five stay -1.
constexpr int kMakerSourceType = 3;

// A number of a "key=value;" text, read and rounded as the chart table
// shows it; -1 when the key is missing or its value is no number.
double OtherNumber(const QString& other, const QString& key)
{
    // A blank text answers at once, without a search for the key.
    if (other.trimmed().isEmpty())
        return -1.0;
    double value = 0.0;
    if (!velmarond::ReadConfigurationNumber(GetOtherValue(other, key, false), value))
        return -1.0;
    // Formatting and reading back rounds to at most three decimals: 12.3456 becomes 12.346.
    // Comparisons thus work on the number the user sees.
    return StrToFloatLocale(FormatFloat(QStringLiteral("0.0##"), value));
}

// Two values that show alike with two decimals.
bool SameAsShown(double a, double b)
{
    double first = 0.0;
    double second = 0.0;
    // Both conversions must succeed before the numbers decide; if one fails, both values are
    // compared as text. Either way 12.341 and 12.344 count as the same, since both show 12.34.
    if (velmarond::TryShownWhole(a, 2, first) && velmarond::TryShownWhole(b, 2, second))
        return first == second;
    const QString pattern = QStringLiteral("0.00");
    return FormatFloat(pattern, a) == FormatFloat(pattern, b);
}

// The telescoping state for display: "0;46;46;92" gives "0-46-46-92 %".
QString StateText(QString state)
{
    // Turning the separators into line breaks lets trimmed() strip them at both ends together with
    // blanks, so "0;46;" gives "0-46 %" without a trailing dash. Separators inside the text
    // survive, and an empty state gives just " %".
    state.replace(QLatin1Char(';'), QLatin1Char('\n'));
    state = state.trimmed();
    state.replace(QLatin1Char('\n'), QLatin1Char('-'));
    return state + QStringLiteral(" %");
}

// The boom types whose columns are main boom lengths.
bool ColumnsAreMainLengths(int boomType)
{
    return boomType == 0 || boomType == 50 || boomType == 51;
}

// The boom types whose columns are jib lengths.
bool ColumnsAreJibLengths(int boomType)
{
    static const int types[] = {10, 11, 12, 15, 20, 21, 30, 31, 40, 60};
    return std::find(std::begin(types), std::end(types), boomType) != std::end(types);
}

} // namespace

// The chart record's values the points are computed with.
struct cKranChart::Header
{
    // A counterweight or suspended counterweight of -1 means that the weight varies within the
    // chart; ReadPoints then takes it from the text of the single points.
    int boomType = -1;
    double counterweight = 0.0;
    double suspendCounterweight = 0.0;
    double mainLength = 0.0;
    double height = 0.0;
    double minHook = 0.0;
    double angle = 0.0;
    double angleTo = 0.0;
    double addOnLength = 0.0;
};

// The chart points around the radius in one column.
struct cKranChart::Bracket
{
    // Both pointers lead into m_loads and are null when the column has no point on that side. At a
    // radius that hits a point exactly, both lead to that same point.
    const TLoad* lower = nullptr;
    const TLoad* upper = nullptr;
    double upperRadius = -1.0;  // the reach row's resolved
};

cKranChart::UpdateKeys::UpdateKeys()
    : load(QStringLiteral("Chart.Load")),
      chartLoad(QStringLiteral("Chart.ChartLoad")),
      chartRadius(QStringLiteral("Chart.ChartRadius")),
      outriggerLoad(QStringLiteral("Chart.ChartOutriggerLoad")),
      counterweight(QStringLiteral("Chart.VarCounterweight")),
      suspendCounterweight(QStringLiteral("Chart.VarSuspendCounterweight")),
      noChartData(QStringLiteral("Chart.NoChartData")),
      telescopeCellX(QStringLiteral("Chart.TelescopeCellX")),
      minRadius(QStringLiteral("Chart.MinRadius")),
      maxRadius(QStringLiteral("Chart.MaxRadius")),
      angleDistance(QStringLiteral("Chart.BoomLengthAngleDistance")),
      automaticTelescope(QStringLiteral("Chart.AutomaticTelescope")),
      sourceType(QStringLiteral("SourceType")),
      boomType(QStringLiteral("Boom.Type")),
      gu(QStringLiteral("Chart.MHK.Gu")),
      mgux(QStringLiteral("Chart.MHK.MGux")),
      mkux(QStringLiteral("Chart.MHK.MKux")),
      mguy(QStringLiteral("Chart.MHK.MGuy")),
      mkuy(QStringLiteral("Chart.MHK.MKuy"))
{
}

// Exchanges the keys made in the constructor for the ones the list hands back. A key added to the
// struct must be added to this list too, otherwise it stays as first constructed.
void cKranChart::UpdateKeys::KeepFrom(const cPropertyList& list)
{
    for (cPropertyList::Key* key : {&load, &chartLoad, &chartRadius, &outriggerLoad, &counterweight,
                                    &suspendCounterweight, &noChartData, &telescopeCellX, &minRadius, &maxRadius,
                                    &angleDistance, &automaticTelescope, &sourceType, &boomType, &gu, &mgux, &mkux,
                                    &mguy, &mkuy})
        *key = list.Kept(*key);
}

// Writes a default for the chart's entries: -1 for results that do not exist yet, 0 for the radius
// range and the angle distance. The setters called here must do without the parts, as the boom and
// the superstructure are not touched.
cKranChart::cKranChart(cPropertyList* properties, cKranBoom* boom, cKranLines* lines,
                       cKranSuperstructure* superstructure, cKranOutriggerbase* outriggerbase,
                       cKranWheelChain* wheelChain)
    : m_keys(properties, QStringLiteral("Chart.")),
      m_boomKeys(properties, QStringLiteral("Boom.")),
      m_boom(boom),
      m_lines(lines),
      m_superstructure(superstructure),
      m_outriggerbase(outriggerbase),
      m_wheelChain(wheelChain)
{
    m_keys.SetInteger(QStringLiteral("ID"), -1);
    // With -1 the method stores the number and returns before it reaches the boom.
    SetTelescopeCellX(-1);
    m_keys.SetDoubles({"ChartLoad", "ChartRadius", "Load", "ChartOutriggerLoad", "VarCounterweight",
                       "VarSuspendCounterweight"},
                      -1.0);
    SetNoChartData(true);
    ResetMakerValues();
    m_keys.SetDoubles({"MinRadius", "MaxRadius", "BoomLengthAngleDistance"}, 0.0);
    SetAutomaticTelescope(true);
    SetBoomType(-1);
    SetBoomAddOn(QString());
    SetBoomOperationMode(QString());
    // Straight into the list: a new crane has no parts to hand these to.
    m_keys.SetText(QStringLiteral("Counterweight"), QString());
    // This setter stores the text and tells no part, so unlike the counterweight above it can be
    // called here.
    SetCentralCounterweight(QString());
    m_keys.SetTexts({"SuspendCounterweight", "WorkingArea", "OutriggerBase"}, QString());
    SetTippingLoad(QString());
    // Comes last, so the defaults above are written with the keys as first made. Of the kept keys,
    // sourceType alone gets no default in this constructor.
    m_updateKeys.KeepFrom(List());
}

// --- loading ---------------------------------------------------------------

void cKranChart::SetID(cSqliteDB& db, int id)
{
    // The id is stored before reading, so GetID returns it even when the database holds no such
    // chart.
    m_keys.SetInteger(QStringLiteral("ID"), id);
    Load(db, id);
}

int cKranChart::GetID() const { return m_keys.Integer(QStringLiteral("ID")); }

// Replaces the loaded chart by the one with this id; -1 merely empties it. The order matters: the
// header brings the angle distances the hook positions need, and both points and telescoping
// columns must be present before a column is selected, because the selection reads its length from
// the one and its radius range from the other.
void cKranChart::Load(cSqliteDB& db, int id)
{
    velmarond::ScopedWaitCursor waitCursor;
    m_loads.clear();
    m_columns.clear();
    m_telescopes.clear();
    // Another chart's distances must not outlive it, even when this id
    // has no record.
    m_angleDistances.clear();
    m_shortestCellX = -1;
    m_longestCellX = -1;
    SetMaxLengthHeight(0.0);
    double boomLength = 0.0;
    if (id != -1) {
        Header header;
        // Without a header record no points are read, but the telescoping columns still are. The
        // length then stays 0.
        if (ReadHeader(db, id, header)) {
            // Must be read before SelectAutomaticColumn, which writes the chosen column's length
            // over the boom's own.
            boomLength = ComputedBoomLength(header.boomType);
            ReadPoints(db, id, header);
        }
        ReadTelescopes(db, id);
    }
    // In manual mode the stored column number and radius range stay as they were. A number the new
    // chart lacks yields the length 0 and no points in the look-ups.
    if (GetAutomaticTelescope())
        SelectAutomaticColumn(boomLength);
}

// Returns false when the statement fails or no record has the id; the angle distances then stay
// empty, as Load cleared them.
bool cKranChart::ReadHeader(cSqliteDB& db, int id, Header& header)
{
    cSqliteDB::Statement* rows = db.Cached(QStringLiteral("SELECT * FROM kranlast WHERE id=?;"));
    if (rows == nullptr || !rows->Bind({id}) || !rows->Step())
        return false;
    header.boomType = rows->Integer(rows->ColumnIndex(u"auslegertyp"), -1);
    header.counterweight = rows->Number(rows->ColumnIndex(u"ballast"));
    header.suspendCounterweight = rows->Number(rows->ColumnIndex(u"schwebeballast"));
    header.mainLength = rows->Number(rows->ColumnIndex(u"hauptauslegerlaenge"));
    header.height = rows->Number(rows->ColumnIndex(u"auslegerhoehe"));
    header.minHook = rows->Number(rows->ColumnIndex(u"minhaken"));
    header.angle = rows->Number(rows->ColumnIndex(u"abgewinkelt"));
    header.angleTo = rows->Number(rows->ColumnIndex(u"abgewinkeltbis"));
    header.addOnLength = rows->Number(rows->ColumnIndex(u"verlaengerung"));
    // Kept in the member rather than in the header, since selecting a column needs the distances
    // long after loading.
    m_angleDistances = velmarond::ParseAngleDistances(rows->Text(rows->ColumnIndex(u"winkelabstand")));
    // The id is the key: no second row. Stepping on frees the statement's read.
    rows->Step();
    return true;
}

double cKranChart::ComputedBoomLength(int boomType) const
{
    // The result is compared with the column lengths in SelectAutomaticColumn, so it has to be the
    // length the chart's columns stand for. A boom type in neither list gives 0.
    if (ColumnsAreMainLengths(boomType))
        return m_boom->GetMainLength();
    if (ColumnsAreJibLengths(boomType))
        return m_boom->GetJibLength();
    return 0.0;
}

// Fills m_loads in stored order, drops the larger of competing loads, takes the largest hook
// coordinate and finally indexes what is left. On a failed query the chart keeps no points and an
// empty index.
void cKranChart::ReadPoints(cSqliteDB& db, int id, const Header& header)
{
    // Ordered by id: ties in every later search go to the point stored first.
    cSqliteDB::Statement* rows =
        db.Cached(QStringLiteral("SELECT DISTINCT cellx, celly, auslegerlaenge, ausladung, traglast, stuetzkraft,"
                                 " sonstiges FROM kranlastdaten WHERE idkranlast=? ORDER BY id;"));
    if (rows == nullptr || !rows->Bind({id}))
        return;
    // These inputs are the same for the whole chart and are set once; the loop changes just
    // radius, boom length and angle distance. Pivot and jib angle are those the boom has while the
    // chart is loaded.
    velmarond::ChartHookInput hook;
    hook.boomType = header.boomType;
    hook.angle = header.angle;
    hook.angleTo = header.angleTo;
    hook.mainLength = header.mainLength;
    hook.addOnLength = header.addOnLength;
    hook.height = header.height;
    hook.minHook = header.minHook;
    hook.pivotX = m_boom->GetRotationPointX();
    hook.pivotY = m_boom->GetRotationPointY();
    hook.jibAngle = m_boom->GetJibAngle();
    const bool maker = IsMakerCrane();
    // The text column is fetched when a value in it is needed: for a maker crane, or when one of
    // the two counterweights varies by point. A chart with fixed weights from another source skips
    // it.
    const bool readsOther = maker || header.counterweight == -1.0 || header.suspendCounterweight == -1.0;
    int skipped = 0;
    int noLoads = 0;
    // The numbers given to rows in this loop are positions in the SELECT above, from 0 for cellx
    // to 6 for sonstiges. Changing the order of the columns there means changing them here.
    while (rows->Step()) {
        // Column 0 holds the radii, 1 and up the telescoping columns; rows
        // count from 1. A cell elsewhere belongs to no column the chart
        // editor shows, so it never gives a load.
        // A radius below 0 is no radius of the chart.
        const int cellX = rows->Integer(0, -1);
        const int cellY = rows->Integer(1, -1);
        const double radius = rows->Number(3);
        if (cellX < 0 || cellY < 1 || !velmarond::IsChartRadius(radius)) {
            ++skipped;
            continue;
        }
        // The reference is good until the next emplace_back, which may move the vector's elements;
        // it is used within this pass alone.
        TLoad& point = m_loads.emplace_back();
        point.CellX = cellX;
        point.CellY = cellY;
        point.BoomLength = rows->Number(2);
        point.Radius = radius;
        const double load = rows->Number(4);
        point.Load = velmarond::ChartPointLoad(load);
        // A difference means the stored load was replaced by the rule above; it is counted here
        // and logged once after the loop instead of row by row.
        if (point.Load != load)
            ++noLoads;
        point.OutriggerForce = rows->Number(5);
        const QString other = readsOther ? rows->Text(6) : QString();
        // Points in the radius column or with practically no load get no hook position and keep
        // the default, which the search for the largest coordinate below tolerates.
        if (point.CellX > 0 && point.Load > 0.01) {
            hook.radius = point.Radius;
            hook.boomLength = point.BoomLength;
            hook.angleDistance = GetAngleDistance(point.BoomLength);
            point.Hook = velmarond::ChartHookPosition(hook);
        }
        // A missing or unreadable "cw" gives -1 here, which LookupWith passes on and
        // ApplyVariableCounterweights takes as "leave the weight alone".
        if (header.counterweight == -1.0)
            point.Counterweight = OtherNumber(other, QStringLiteral("cw"));
        if (header.suspendCounterweight == -1.0)
            point.SuspendCounterweight = OtherNumber(other, QStringLiteral("scw"));
        if (maker) {
            point.Gu = OtherNumber(other, QStringLiteral("Gu"));
            point.MGux = OtherNumber(other, QStringLiteral("MGux"));
            point.MKux = OtherNumber(other, QStringLiteral("MKux"));
            point.MGuy = OtherNumber(other, QStringLiteral("MGuy"));
            point.MKuy = OtherNumber(other, QStringLiteral("MKuy"));
        }
    }
    if (skipped > 0)
        WriteErrorLog(QStringLiteral("Load chart %1: %2 cells outside the chart's columns, rows and radii left out")
                          .arg(id)
                          .arg(skipped));
    if (noLoads > 0)
        WriteErrorLog(QStringLiteral("Load chart %1: %2 loads below 0 read as no load").arg(id).arg(noLoads));
    // Has to run before the loop over the hooks, so that dropped points do not count, and before
    // IndexColumns, which stores positions in m_loads that a later removal would shift.
    const int larger = DropLargerLoadsAtOneRadius();
    if (larger > 0)
        WriteErrorLog(QStringLiteral("Load chart %1: %2 larger loads at a radius of another left out").arg(id).arg(larger));
    // The hooks not computed, (-1, -1), raise nothing.
    double maxLengthHeight = 0.0;
    for (const TLoad& point : m_loads)
        maxLengthHeight = std::max({maxLengthHeight, point.Hook.x, point.Hook.y});
    SetMaxLengthHeight(maxLengthHeight);
    IndexColumns();
}

int cKranChart::DropLargerLoadsAtOneRadius()
{
    // Of the loads at one radius of a column the smaller is the chart's
    // (the earlier of equal loads); the radius column holds no loads.
    std::map<std::tuple<int, double, double>, size_t> kept;
    std::vector<bool> dropped(m_loads.size(), false);
    int count = 0;
    for (size_t i = 0; i < m_loads.size(); ++i) {
        const TLoad& point = m_loads[i];
        if (point.CellX < 1)
            continue;
        const auto [at, added] = kept.try_emplace({point.CellX, point.BoomLength, point.Radius}, i);
        if (added)
            continue;
        ++count;
        // With loads 12, 10 and 10 at one radius, the first is kept, then dropped for the smaller
        // 10; the third is not smaller and is dropped itself. The second point remains and the
        // count is 2.
        if (point.Load < m_loads[at->second].Load) {
            dropped[at->second] = true;
            at->second = i;
        } else {
            dropped[i] = true;
        }
    }
    // The survivors are copied in their old order, because later searches settle ties by the order
    // of storage. Each point counted above dropped exactly one entry, so the reserved size fits
    // exactly.
    std::vector<TLoad> points;
    points.reserve(m_loads.size() - size_t(count));
    for (size_t i = 0; i < m_loads.size(); ++i) {
        if (!dropped[i])
            points.push_back(m_loads[i]);
    }
    m_loads = std::move(points);
    return count;
}

// Expects m_columns to be empty, as Load leaves it, and m_loads to be final. The points of a
// column stay in stored order.
void cKranChart::IndexColumns()
{
    for (size_t i = 0; i < m_loads.size(); ++i) {
        const TLoad& point = m_loads[i];
        Column& column = m_columns[point.CellX];
        column.points.push_back({point.Radius, point.BoomLength, i});
        // The reach row has no radius of its own.
        if (point.Radius == kReachRow)
            continue;
        // The first point with a real radius sets both ends and later ones widen them: radii 3, 8
        // and the reach row give 3 to 8. A column holding just the reach row keeps hasRange false.
        column.minRadius = column.hasRange ? std::min(column.minRadius, point.Radius) : point.Radius;
        column.maxRadius = column.hasRange ? std::max(column.maxRadius, point.Radius) : point.Radius;
        column.hasRange = true;
    }
}

const cKranChart::Column* cKranChart::FindColumn(int cellX) const
{
    const auto found = m_columns.find(cellX);
    return found == m_columns.end() ? nullptr : &found->second;
}

// Reads the telescoping columns in id order and notes the shortest and the longest for the later
// selection. SetTelescopeCellX finds nothing to apply until this has run.
void cKranChart::ReadTelescopes(cSqliteDB& db, int id)
{
    cSqliteDB::Statement* rows =
        db.Cached(QStringLiteral("SELECT * FROM teleskopzustand WHERE idkranlast=? ORDER BY id;"));
    if (rows == nullptr || !rows->Bind({id}))
        return;
    // The positions are looked up by name once, before the loop, so the order of the table's
    // columns does not matter.
    const int cellX = rows->ColumnIndex(u"cellx");
    const int length = rows->ColumnIndex(u"auslegerlaenge");
    const int telescopeNumber = rows->ColumnIndex(u"teleskopnr");
    const int tableNumber = rows->ColumnIndex(u"tabellennr");
    const int state = rows->ColumnIndex(u"zustand");
    const int other = rows->ColumnIndex(u"sonstiges");
    int skipped = 0;
    while (rows->Step()) {
        // Telescoping columns count from 1; column 0 is the radius column.
        // A column without a boom length above 0 is no boom the crane can
        // be given: it is never chosen.
        const int x = rows->Integer(cellX, 0);
        const double boomLength = rows->Number(length);
        // The negated comparison also turns away a length that is not a number, which "boomLength
        // <= 0.0" would let through.
        if (x < 1 || !(boomLength > 0.0)) {
            ++skipped;
            continue;
        }
        TTelescope& column = m_telescopes.emplace_back();
        column.CellX = x;
        column.BoomLength = boomLength;
        column.TelescopeNumber = rows->Text(telescopeNumber);
        column.TableNumber = rows->Text(tableNumber);
        column.State = rows->Text(state);
        column.StateText = StateText(column.State);
        column.Wind = GetOtherValue(rows->Text(other), QStringLiteral("wind"), false);
        // The first of equal lengths stays the shortest or longest.
        if (m_shortestCellX == -1 || column.BoomLength < FindTelescope(m_shortestCellX)->BoomLength)
            m_shortestCellX = column.CellX;
        if (m_longestCellX == -1 || column.BoomLength > FindTelescope(m_longestCellX)->BoomLength)
            m_longestCellX = column.CellX;
    }
    if (skipped > 0)
        WriteErrorLog(QStringLiteral("Load chart %1: %2 telescoping columns before column 1 or without a boom length"
                                     " left out")
                          .arg(id)
                          .arg(skipped));
}

void cKranChart::SelectAutomaticColumn(double boomLength)
{
    // The boom length is a display text a plan file may have written back
    // rounded.
    const std::vector<const TTelescope*> columns = ColumnsOfLength(boomLength);
    // When no column matches the length, the shortest boom is chosen. In a chart without columns
    // that number is -1, which clears the selection and leaves the boom's length alone.
    SetTelescopeCellX(columns.empty() ? m_shortestCellX : columns.front()->CellX);
}

// Finds the columns whose stored length is nearest to the given one within the tolerance; a null
// state accepts any telescoping state. The pointers lead into m_telescopes and end with the next
// Load.
std::vector<const cKranChart::TTelescope*> cKranChart::ColumnsOfLength(double length, const QString* state) const
{
    std::vector<const TTelescope*> candidates;
    std::vector<velmarond::StoredNearness> nearness;
    for (const TTelescope& column : m_telescopes) {
        if (state != nullptr && column.State != *state)
            continue;
        // Both vectors grow together, because the positions BindNearest returns from nearness are
        // used below to pick from candidates.
        candidates.push_back(&column);
        nearness.push_back(velmarond::NearnessOfNumber(column.BoomLength, length));
    }
    std::vector<const TTelescope*> bound;
    for (const std::size_t i : velmarond::BindNearest(nearness, velmarond::kThreeDecimalTolerance))
        bound.push_back(candidates[i]);
    return bound;
}

double cKranChart::GetAngleDistance(double length) const
{
    return velmarond::FindAngleDistance(m_angleDistances, length);
}

// --- look-up ---------------------------------------------------------------

double cKranChart::Interpolate(double y1, double x1, double y2, double x2, double x)
{
    // Two loads that show alike are not interpolated: the smaller of them
    // is taken, never a load above what the chart gives at x.
    if (SameAsShown(y1, y2))
        return std::min(y1, y2);
    // Keeps the division below from a zero divisor; of two different values at the same x the
    // first is taken.
    if (x2 == x1)
        return y1;
    // For 20 at radius 10 and 16 at radius 12, radius 11 gives 20 + (16 - 20) * 1 / 2 = 18.
    const double y = y1 + (y2 - y1) * (x - x1) / (x2 - x1);
    // Holds the result between the two given values, against rounding and against an x outside
    // their span: in the example above x = 13 would give 14 and is held at 16.
    return std::clamp(y, std::min(y1, y2), std::max(y1, y2));
}

// Finds the nearest points at or below and at or above r among a column's points of the given
// length. For radii 3, 5 and 8, r = 6 gives 5 and 8, r = 5 gives the same point twice, and r = 9
// gives 8 with no upper one. A reach row would serve as the upper one at r = 9, to be resolved
// later by KeepUsableUpper.
cKranChart::Bracket cKranChart::FindBracket(int cellX, double length, double r) const
{
    Bracket bracket;
    const Column* column = FindColumn(cellX);
    if (column == nullptr)
        return bracket;
    const ColumnPoint* lower = nullptr;
    const ColumnPoint* upper = nullptr;
    for (const ColumnPoint& point : column->points) {
        // The length has to agree exactly, without the tolerance ColumnsOfLength allows.
        if (point.boomLength != length)
            continue;
        // The strict comparisons keep the earlier of two points at one radius.
        if (point.radius <= r && (lower == nullptr || point.radius > lower->radius))
            lower = &point;
        if (point.radius >= r && (upper == nullptr || point.radius < upper->radius))
            upper = &point;
    }
    bracket.lower = lower ? &m_loads[lower->index] : nullptr;
    bracket.upper = upper ? &m_loads[upper->index] : nullptr;
    return bracket;
}

bool cKranChart::IsMakerCrane() const
{
    return List().GetInteger(m_updateKeys.sourceType) == kMakerSourceType;
}

double cKranChart::LookupRadius(double boomRadius) const
{
    // Never closer than the selected column's first point.
    return std::max(velmarond::ChartReadingRadius(boomRadius), GetMinRadius());
}

// Settles the upper point's true radius and removes the point when it cannot serve. Has to run
// between FindBracket and the first use of the bracket, since upperRadius is set here.
void cKranChart::KeepUsableUpper(Bracket& bracket, const LookupContext& context) const
{
    if (bracket.upper == nullptr)
        return;
    bracket.upperRadius = bracket.upper->Radius;
    double needed = context.radius;
    // Only a main boom's reach is known; other reach rows give no radius.
    // The reach is the boom's own, no tenth of a chart: it holds up to the
    // boom's radius itself, though that rounded up may lie beyond it.
    if (bracket.upperRadius == kReachRow) {
        // With a main length of 30 and the pivot at 2.02 the reach is 27.98. For types other than
        // 0 the -1 makes the check below remove the point.
        bracket.upperRadius =
            context.boomType == 0 ? m_boom->GetMainLength() - m_boom->GetRotationPointX() : -1.0;
        // A boom radius of 27.96 that is read as 28.0 would miss a reach of 27.98; measured
        // against the unrounded radius the reach row still counts.
        needed = std::min(needed, context.boomRadius - velmarond::kChartRadiusNoise);
    }
    // A line through a point the chart does not give could permit more
    // than the chart does.
    const bool beyondLower = bracket.lower == nullptr || bracket.upper == bracket.lower
        || bracket.upperRadius > bracket.lower->Radius;
    // The point goes when its radius is unknown, falls short of the needed radius or does not lie
    // beyond the lower point. An exact hit, where both are the same point, is allowed, as is a
    // missing lower point.
    if (bracket.upperRadius < 0.0 || bracket.upperRadius < needed || !beyondLower) {
        bracket.upper = nullptr;
        bracket.upperRadius = -1.0;
    }
}

void cKranChart::Lookup(double& load, double& outriggerLoad, double& varCounterweight,
                        double& varSuspendCounterweight, double& chartLoad, double& chartRadius, int cellX,
                        bool& noChartData)
{
    // The caller's values go in first because LookupWith does not write each field in each case:
    // chart load and chart radius, for instance, keep them when there is no usable upper point.
    // The braces follow the order of Result's fields, not that of the parameters.
    Result result{load, chartLoad, chartRadius, outriggerLoad, varCounterweight, varSuspendCounterweight, noChartData};
    LookupWith(CurrentLookup(), result, cellX);
    load = result.load;
    chartLoad = result.chartLoad;
    chartRadius = result.chartRadius;
    outriggerLoad = result.outriggerLoad;
    varCounterweight = result.counterweight;
    varSuspendCounterweight = result.suspendCounterweight;
    noChartData = result.noChartData;
}

// Takes one snapshot of radius, length, boom type and source, so several columns can be read under
// equal conditions. The radius depends on the selected column through GetMinRadius, so a change of
// column calls for a new snapshot.
cKranChart::LookupContext cKranChart::CurrentLookup() const
{
    const double boomRadius = m_boom->GetRadius();
    return {LookupRadius(boomRadius), boomRadius, GetTelescopeBoomLength(), GetBoomType(), IsMakerCrane()};
}

// Reads one column into the result and ends in one of four ways: no usable lower point gives -1, a
// radius beyond the column gives 0, a lone point at the radius gives its own values, and two
// points are interpolated. Maker values go straight to the property list, not into the result.
void cKranChart::LookupWith(const LookupContext& context, Result& result, int cellX)
{
    const double r = context.radius;
    // Only a telescoping column of the chart is read: the points of a
    // column without one belong to no boom the crane has.
    Bracket bracket = FindTelescope(cellX) != nullptr ? FindBracket(cellX, context.length, r) : Bracket{};
    KeepUsableUpper(bracket, context);
    // Chart load and chart radius are those of the next chart point at or beyond the radius, not
    // interpolated. They are set before the early returns, so they can stand beside a result
    // without a load.
    if (bracket.upper != nullptr) {
        result.chartRadius = bracket.upperRadius;
        result.chartLoad = bracket.upper->Load;
    }
    // A load of -1 stands for none.
    const TLoad* lower = bracket.lower != nullptr && bracket.lower->Load != -1.0 ? bracket.lower : nullptr;
    const TLoad* upper = bracket.upper != nullptr && bracket.upper->Load != -1.0 ? bracket.upper : nullptr;
    // With a last point at radius 8, a look-up at 10 has that point as lower and no upper one: the
    // load becomes 0 and noChartData is set. If the lower point holds -1, the load is -1 and
    // noChartData stays as it came in.
    if (lower == nullptr || (upper == nullptr && r > lower->Radius)) {
        // No point at or below the radius (-1), or the radius beyond the column (0).
        result.load = lower == nullptr ? -1.0 : 0.0;
        result.outriggerLoad = -1.0;
        result.counterweight = -1.0;
        result.suspendCounterweight = -1.0;
        if (lower != nullptr)
            result.noChartData = true;
        return;
    }
    // Here r equals the lower point's radius: FindBracket gives no lower point beyond r, and a
    // greater r has returned above. The point's values therefore hold without interpolation.
    if (upper == nullptr) {
        result.load = lower->Load;
        result.outriggerLoad = lower->OutriggerForce;
        result.counterweight = lower->Counterweight;
        result.suspendCounterweight = lower->SuspendCounterweight;
        SetMakerValues(*lower, nullptr, -1.0, r, context.maker);
        result.noChartData = false;
        return;
    }
    // On an exact hit both points are one, and Interpolate returns its load through the check for
    // equal values. The upper radius comes from the bracket because the point itself may hold the
    // reach row's marker.
    result.load = Interpolate(lower->Load, lower->Radius, upper->Load, bracket.upperRadius, r);
    SetMakerValues(*lower, upper, bracket.upperRadius, r, context.maker);
    // Outrigger force and counterweights are not interpolated; the larger neighbour counts. A
    // missing value of -1 thereby gives way to a given one.
    result.outriggerLoad = std::max(lower->OutriggerForce, upper->OutriggerForce);
    result.counterweight = std::max(lower->Counterweight, upper->Counterweight);
    result.suspendCounterweight = std::max(lower->SuspendCounterweight, upper->SuspendCounterweight);
}

void cKranChart::ResetMakerValues()
{
    SetGu(-1.0);
    SetMGux(-1.0);
    SetMKux(-1.0);
    SetMGuy(-1.0);
    SetMKuy(-1.0);
}

// Writes the five values to the property list at once, with no way to take them back except
// ResetMakerValues. That is why UpdateAutomatic reads its chosen column a second time.
void cKranChart::SetMakerValues(const TLoad& lower, const TLoad* upper, double upperRadius, double r, bool maker)
{
    if (!maker)
        return;
    // The pointer to member lets one rule serve the five fields. They are interpolated over the
    // same radii as the load, or copied from the lower point when there is no upper one.
    const auto value = [&](double TLoad::*field) {
        return upper == nullptr ? lower.*field
                                : Interpolate(lower.*field, lower.Radius, upper->*field, upperRadius, r);
    };
    SetGu(value(&TLoad::Gu));
    SetMGux(value(&TLoad::MGux));
    SetMKux(value(&TLoad::MKux));
    SetMGuy(value(&TLoad::MGuy));
    SetMKuy(value(&TLoad::MKuy));
}

// Recomputes the results for the boom's present radius. The selection in UpdateAutomatic may
// change the boom's length and a varying weight may change the counterweights, so the boom's 3D
// model is marked as outdated at the very end.
void cKranChart::Update()
{
    // Cleared first, since a look-up that finds no load writes no maker values and those of the
    // previous radius would remain.
    ResetMakerValues();
    Result result;
    if (GetAutomaticTelescope())
        UpdateAutomatic(result);
    else
        UpdateManual(result);
    WriteResult(result);
    ApplyVariableCounterweights(result);
    // Built when next drawn or asked, from the geometry the radius was
    // read from.
    m_boom->Invalidate3D();
}

// Writes an empty result without a look-up. Unlike Update it leaves the column, the boom and the
// counterweights untouched.
void cKranChart::ClearResults()
{
    ResetMakerValues();
    Result none;
    none.outriggerLoad = 0.0;
    none.noChartData = true;
    WriteResult(none);
}

// Chooses, among the columns of the selected length, the one with the greatest load at the present
// radius. With loads 12, 15 and 15 in columns 4, 5 and 6, column 5 is chosen.
void cKranChart::UpdateAutomatic(Result& result)
{
    // All columns of the length are compared at one radius: the selection,
    // which changes the radius range, waits until the last is read.
    const LookupContext context = CurrentLookup();
    int chosen = -1;
    for (const TTelescope& column : m_telescopes) {
        // An exact comparison suffices because the length was read from one of these columns.
        // Without a selected column it is 0, which matches none, as ReadTelescopes keeps lengths
        // above 0.
        if (column.BoomLength != context.length)
            continue;
        Result candidate;
        LookupWith(context, candidate, column.CellX);
        // An equal load keeps the earlier column.
        if (candidate.load <= result.load)
            continue;
        chosen = column.CellX;
        result = candidate;
    }
    // No column improved on the initial result, so the selection stays and Update writes that
    // initial result.
    if (chosen == -1)
        return;
    // The maker values are those of the chosen column, not of the last read;
    // a column beyond its chart gives none.
    if (context.maker) {
        ResetMakerValues();
        // This result is thrown away; the look-up is repeated for the maker values it writes on
        // the side.
        Result again;
        LookupWith(context, again, chosen);
    }
    SetTelescopeCellX(chosen);
}

void cKranChart::UpdateManual(Result& result)
{
    LookupWith(CurrentLookup(), result, GetTelescopeCellX());
}

void cKranChart::WriteResult(const Result& result)
{
    SetNoChartData(result.noChartData);
    SetLoad(result.load);
    SetChartLoad(result.chartLoad);
    SetChartRadius(result.chartRadius);
    SetChartOutriggerLoad(result.outriggerLoad);
    SetVarCounterweight(result.counterweight);
    SetVarSuspendCounterweight(result.suspendCounterweight);
}

// A weight of -1 means the chart point sets none, and the weight given before stays in force. The
// superstructure is rebuilt here, while the boom is left to Update, which invalidates it right
// afterwards.
void cKranChart::ApplyVariableCounterweights(const Result& result)
{
    if (result.counterweight != -1.0) {
        m_superstructure->SetCounterweight(result.counterweight);
        m_superstructure->Build3D();
    }
    if (result.suspendCounterweight != -1.0)
        m_boom->SetSuspendCounterweight(result.suspendCounterweight);
}

// --- columns ---------------------------------------------------------------

const cKranChart::TTelescope* cKranChart::FindTelescope(int cellX) const
{
    // The first column with the number wins. The pointer returned leads into m_telescopes and is
    // good until the next Load; null means the chart has no such column.
    for (const TTelescope& column : m_telescopes) {
        if (column.CellX == cellX)
            return &column;
    }
    return nullptr;
}

const cKranChart::TTelescope* cKranChart::SelectedTelescope() const
{
    return FindTelescope(GetTelescopeCellX());
}

// Selects a column and passes its length and angle distance on to the boom. The number is stored
// even when the chart lacks it, but then the boom and the radius range stay as they are.
void cKranChart::SetTelescopeCellX(int cellX)
{
    List().SetInteger(m_updateKeys.telescopeCellX, cellX);
    if (cellX == -1)
        return;
    const TTelescope* column = FindTelescope(cellX);
    if (column == nullptr)
        return;
    const double length = column->BoomLength;
    m_selectedBoomLength = length;
    const double distance = GetAngleDistance(length);
    SetBoomLengthAngleDistance(distance);
    m_boom->SetJibLengthBetween(distance);
    // The next update rebuilds the boom.
    const QString& text = LengthText(length);
    if (ColumnsAreMainLengths(GetBoomType()))
        m_boom->SetMainLength(text, false);
    else
        m_boom->SetJibLength(text, false);
    // The range is replaced together with the column, since LookupRadius, the clamps and the
    // limits read it from the property list.
    UpdateRadiusRange(cellX);
}

// Keeps the last formatted length and builds it again when the length or the decimal separator has
// changed. With a point as separator 12 gives "12.0" and 30.5 gives "30.5". The reference is to
// the member, so the next call may change the text behind it.
const QString& cKranChart::LengthText(double length)
{
    // Every automatic update selects its column again.
    if (m_lengthText.isEmpty() || m_lengthTextOf != length || m_lengthTextSeparator != DecimalSeparator()) {
        m_lengthText = FormatFloat(QStringLiteral("0.0##"), length);
        m_lengthTextOf = length;
        m_lengthTextSeparator = DecimalSeparator();
    }
    return m_lengthText;
}

int cKranChart::GetTelescopeCellX() const { return List().GetInteger(m_updateKeys.telescopeCellX); }

void cKranChart::UpdateRadiusRange(int cellX)
{
    // Without a column, or with one that has no radius but the reach row, both limits become 0.
    const Column* column = cellX == -1 ? nullptr : FindColumn(cellX);
    const bool hasRange = column != nullptr && column->hasRange;
    SetMinRadius(hasRange ? column->minRadius : 0.0);
    SetMaxRadius(hasRange ? column->maxRadius : 0.0);
}

// Goes to the next longer or shorter length, not to the next column number: from 20 among 10, 20,
// 20 and 30 it reaches 30 or 10. The strict comparisons pick the first of several columns of that
// length.
void cKranChart::SelectNeighbourLength(bool longer)
{
    const double length = GetTelescopeBoomLength();
    const TTelescope* next = nullptr;
    for (const TTelescope& column : m_telescopes) {
        const bool beyond = longer ? column.BoomLength > length : column.BoomLength < length;
        const bool closer = next == nullptr
            || (longer ? column.BoomLength < next->BoomLength : column.BoomLength > next->BoomLength);
        if (beyond && closer)
            next = &column;
    }
    if (next != nullptr) {
        SetTelescopeCellX(next->CellX);
        return;
    }
    // At the end of the row the signal sounds and the outermost column is selected again, which
    // also gives the boom that length anew. In a chart without columns this stores -1.
    velmarond::Beep();
    SetTelescopeCellX(longer ? m_longestCellX : m_shortestCellX);
}

void cKranChart::NextTelescope() { SelectNeighbourLength(true); }
void cKranChart::PrevTelescope() { SelectNeighbourLength(false); }

void cKranChart::SelectTelescopeByLength(double length)
{
    const std::vector<const TTelescope*> columns = ColumnsOfLength(length);
    // A length the chart does not have leaves the selection alone and is answered with the signal.
    if (columns.empty()) {
        velmarond::Beep();
        return;
    }
    SetTelescopeCellX(columns.front()->CellX);
}

void cKranChart::SelectTelescopeByText(double length, const QString& state)
{
    // The state text is compared as it stands; of several matches the last
    // stays selected.
    const std::vector<const TTelescope*> columns = ColumnsOfLength(length, &state);
    // Without a match the selection stays as it is, and unlike SelectTelescopeByLength no signal
    // sounds.
    if (!columns.empty())
        SetTelescopeCellX(columns.back()->CellX);
}

double cKranChart::GetTelescopeBoomLength() const
{
    return GetTelescopeBoomLength(GetTelescopeCellX());
}

QString cKranChart::GetTelescopeState() const
{
    return GetTelescopeState(GetTelescopeCellX());
}

double cKranChart::GetTelescopeBoomLength(int cellX) const
{
    const TTelescope* column = FindTelescope(cellX);
    // A length of 0 can stand for "no such column" because ReadTelescopes accepts just lengths
    // above 0.
    return column ? column->BoomLength : 0.0;
}

QString cKranChart::GetTelescopeState(int cellX) const
{
    const TTelescope* column = FindTelescope(cellX);
    return column ? column->State : QString();
}

QString cKranChart::GetTelescopeTable() const
{
    const TTelescope* column = SelectedTelescope();
    return column ? column->TableNumber : QString();
}

QString cKranChart::GetTelescopeNumber() const
{
    const TTelescope* column = SelectedTelescope();
    return column ? column->TelescopeNumber : QString();
}

QString cKranChart::GetTelescopeWind() const
{
    const TTelescope* column = SelectedTelescope();
    return column ? column->Wind : QString();
}

QString cKranChart::GetTelescopeStateText(int cellX) const
{
    const TTelescope* column = FindTelescope(cellX);
    return column ? column->StateText : QString();
}

// Lists the numbers of the columns that share the selected column's length, itself included, and
// so the ones UpdateAutomatic compares. With no column selected the list is empty.
void cKranChart::FillTelescopeList(QStringList& items) const
{
    items.clear();
    const double length = GetTelescopeBoomLength();
    for (const TTelescope& column : m_telescopes) {
        if (column.BoomLength == length)
            items << QString::number(column.CellX);
    }
}

void cKranChart::GetBoomLengths(QStringList& list) const
{
    list.clear();
    // The set removes repeated lengths and sorts them: columns of 20, 10 and 20 give 10 and 20.
    std::set<double> lengths;
    for (const TTelescope& column : m_telescopes)
        lengths.insert(column.BoomLength);
    for (const double length : lengths)
        list << FloatToStr(length);
}

// --- boom limits -----------------------------------------------------------

void cKranChart::ClampBoomAngle()
{
    const int boomType = GetBoomType();
    // The boom type decides what is held within the chart: the jib angle, the radius itself, or
    // else the main boom's angle. The limits rest on the selected column's radius range, so the
    // column must be chosen first.
    switch (boomType) {
    case 40:
        ClampJibAngle();
        break;
    case 60:
        ClampRadius();
        break;
    default:
        ClampMainAngle(boomType);
        break;
    }
}

namespace {

// Gathers the boom's present geometry and the chart's radius range as plain numbers. It has to be
// built anew after a change of boom or column, since nothing in it follows later changes.
velmarond::BoomLimitInput LimitInput(const cKranBoom& boom, const cKranChart& chart)
{
    velmarond::BoomLimitInput in;
    in.minRadius = chart.GetMinRadius();
    in.maxRadius = chart.GetMaxRadius();
    in.mainLength = boom.GetMainLength();
    in.addOnLength = StrToFloatLocale(boom.GetMainAddOnLengthText());
    in.jibLength = boom.GetJibLength();
    in.jibAngle = boom.GetJibAngle();
    in.jibAngle2 = StrToFloatLocale(boom.GetJibAngle2Text());
    in.mainAngle = boom.GetMainAngle();
    in.angleDistance = chart.GetBoomLengthAngleDistance();
    in.pivotX = boom.GetRotationPointX();
    return in;
}

} // namespace

void cKranChart::ClampMainAngle(int boomType)
{
    double maxAngle = 0.0;
    // When no limit can be given, the angle stays as it is, even below 0.
    if (!velmarond::MaxMainAngle(boomType, LimitInput(*m_boom, *this), maxAngle))
        return;
    if (m_boom->GetMainAngle() > maxAngle)
        m_boom->SetMainAngle(maxAngle);
    // Tested after the upper limit, so 0 wins over a negative maximum: with a maximum of -2 an
    // angle of 30 goes to -2 and then to 0.
    if (m_boom->GetMainAngle() < 0.0)
        m_boom->SetMainAngle(0.0);
}

void cKranChart::ClampJibAngle()
{
    velmarond::AngleRange range;
    if (!velmarond::LuffingJibAngleRange(LimitInput(*m_boom, *this), range))
        return;
    if (m_boom->GetJibAngle() > range.upper)
        m_boom->SetJibAngle(range.upper, true);
    // The angle is read again after the first correction, so the lower limit has the last word.
    if (m_boom->GetJibAngle() < range.lower)
        m_boom->SetJibAngle(range.lower, true);
}

void cKranChart::ClampRadius()
{
    if (m_boom->GetRadius() < GetMinRadius())
        m_boom->SetRadius(GetMinRadius());
    // The maximum is applied after the minimum and against the radius as corrected by it.
    if (m_boom->GetRadius() > GetMaxRadius())
        m_boom->SetRadius(GetMaxRadius());
}

// --- settings --------------------------------------------------------------

void cKranChart::DrawDiagram(TCanvas* canvas, TRect rect, TColor groundLineColor, TColor groundFillColor,
                             const cOptions& options) const
{
    if (!canvas)
        return;
    // The boom is drawn as it stands: its lines are built for the drawing.
    if (m_lines != nullptr && m_boom != nullptr) {
        // The method is const, yet it refills the line object it was given by pointer; lines
        // placed there before are gone afterwards.
        m_lines->Clear();
        m_boom->BuildLines(m_lines);
    }
    velmarond::DrawChartDiagram(*canvas, rect, groundLineColor, groundFillColor,
                                velmarond::ChartDiagramInputOf(*this, options.GetRopeColor()));
}

void cKranChart::FillGrid(velmarond::ChartCellTable& table, int mode, const cLanguage& language) const
{
    // The table shows the points as Load left them: cells outside the chart and the larger of
    // competing loads are missing, while the radius column is included.
    velmarond::FillChartTable(table, m_loads, m_telescopes, mode, language);
}

void cKranChart::SetOutriggerBase(const QString& base)
{
    m_keys.SetText(QStringLiteral("OutriggerBase"), base);
    const double length = StrToFloatLocale(base);
    // The text is stored as given, but a negative number reaches the outrigger base as -1,
    // whatever its size: -5 becomes -1 and 6.5 stays 6.5. The length must be set before the
    // geometry is built from it.
    m_outriggerbase->SetLength(length < 0.0 ? -1.0 : length);
    m_outriggerbase->BuildGeometry();
    m_wheelChain->Build3D();
}

void cKranChart::SetWorkingArea(const QString& code)
{
    m_keys.SetText(QStringLiteral("WorkingArea"), code);
    // The present slewing angle goes in and the answer is written back, so setting a working area
    // can turn the superstructure.
    m_superstructure->SetAngle(velmarond::SlewIntoWorkingArea(code, m_superstructure->GetAngle()));
}

// Returns an empty text when no chart is set, and "kN" when the chart's record is missing or names
// no unit under "otlu".
QString cKranChart::GetOtlu(cSqliteDB& db) const
{
    const int id = GetID();
    if (id == -1)
        return QString();
    const sqlite_result rows = db.Query(QStringLiteral("SELECT sonstiges FROM kranlast WHERE id=?;"), {id});
    for (const sqlite_fields& row : rows) {
        const QString unit = GetOtherValue(row.value(u"sonstiges"), QStringLiteral("otlu"), false);
        if (!unit.isEmpty())
            return unit;
    }
    return QStringLiteral("kN");
}

// --- keys ------------------------------------------------------------------

int cKranChart::GetBoomType() const { return List().GetInteger(m_updateKeys.boomType); }
// Writes the same entry, "Boom.Type", that GetBoomType reads through its kept key; the two names
// have to stay in step.
void cKranChart::SetBoomType(int type) { m_boomKeys.SetInteger(QStringLiteral("Type"), type); }
QString cKranChart::GetBoomAddOn() const { return m_boomKeys.Text(QStringLiteral("AddOn")); }
void cKranChart::SetBoomAddOn(const QString& code) { m_boomKeys.SetText(QStringLiteral("AddOn"), code); }

QString cKranChart::GetBoomOperationMode() const
{
    return m_boomKeys.Text(QStringLiteral("OperationMode"));
}

void cKranChart::SetBoomOperationMode(const QString& mode)
{
    m_boomKeys.SetText(QStringLiteral("OperationMode"), mode);
}

QString cKranChart::GetCounterweight() const { return m_keys.Text(QStringLiteral("Counterweight")); }

void cKranChart::SetCounterweight(const QString& text)
{
    m_keys.SetText(QStringLiteral("Counterweight"), text);
    if (m_superstructure == nullptr)
        return;
    // This number holds until Update meets a chart point with a weight of its own; the text stored
    // above is not changed by that.
    m_superstructure->SetCounterweight(StrToFloatLocale(text));
    m_superstructure->Build3D();
}

QString cKranChart::GetCentralCounterweight() const
{
    return m_keys.Text(QStringLiteral("CentralCounterweight"));
}

void cKranChart::SetCentralCounterweight(const QString& text)
{
    m_keys.SetText(QStringLiteral("CentralCounterweight"), text);
}

QString cKranChart::GetSuspendCounterweight() const
{
    return m_keys.Text(QStringLiteral("SuspendCounterweight"));
}

void cKranChart::SetSuspendCounterweight(const QString& text)
{
    m_keys.SetText(QStringLiteral("SuspendCounterweight"), text);
    // The boom just receives the number; no 3D model is built here, unlike for the counterweight
    // on the superstructure.
    if (m_boom != nullptr)
        m_boom->SetSuspendCounterweight(StrToFloatLocale(text));
}

QString cKranChart::GetWorkingArea() const { return m_keys.Text(QStringLiteral("WorkingArea")); }
QString cKranChart::GetOutriggerBase() const { return m_keys.Text(QStringLiteral("OutriggerBase")); }
QString cKranChart::GetTippingLoad() const { return m_keys.Text(QStringLiteral("TippingLoad")); }
void cKranChart::SetTippingLoad(const QString& text) { m_keys.SetText(QStringLiteral("TippingLoad"), text); }

bool cKranChart::GetAutomaticTelescope() const
{
    return List().GetBool(m_updateKeys.automaticTelescope);
}

void cKranChart::SetAutomaticTelescope(bool automatic)
{
    List().SetInteger(m_updateKeys.automaticTelescope, automatic ? 1 : 0);
}

bool cKranChart::GetNoChartData() const { return List().GetBool(m_updateKeys.noChartData); }
void cKranChart::SetNoChartData(bool none) { List().SetInteger(m_updateKeys.noChartData, none ? 1 : 0); }
// After a look-up, -1 means no usable chart point at or below the radius, and 0 can mean a radius
// beyond the column; in the latter case GetNoChartData is true.
double cKranChart::GetLoad() const { return List().GetDouble(m_updateKeys.load); }
void cKranChart::SetLoad(double load) { List().SetDouble(m_updateKeys.load, load); }
// The load of the next chart point at or beyond the radius, as the chart gives it; the
// interpolated value is in GetLoad.
double cKranChart::GetChartLoad() const { return List().GetDouble(m_updateKeys.chartLoad); }
void cKranChart::SetChartLoad(double load) { List().SetDouble(m_updateKeys.chartLoad, load); }
double cKranChart::GetChartRadius() const { return List().GetDouble(m_updateKeys.chartRadius); }
void cKranChart::SetChartRadius(double radius) { List().SetDouble(m_updateKeys.chartRadius, radius); }

double cKranChart::GetChartOutriggerLoad() const
{
    // Holds -1 when the look-up found no load, but 0 after ClearResults.
    return List().GetDouble(m_updateKeys.outriggerLoad);
}

void cKranChart::SetChartOutriggerLoad(double load)
{
    List().SetDouble(m_updateKeys.outriggerLoad, load);
}

double cKranChart::GetVarCounterweight() const
{
    // Holds -1 unless the chart point brings a counterweight of its own.
    return List().GetDouble(m_updateKeys.counterweight);
}

void cKranChart::SetVarCounterweight(double weight)
{
    List().SetDouble(m_updateKeys.counterweight, weight);
}

double cKranChart::GetVarSuspendCounterweight() const
{
    return List().GetDouble(m_updateKeys.suspendCounterweight);
}

void cKranChart::SetVarSuspendCounterweight(double weight)
{
    List().SetDouble(m_updateKeys.suspendCounterweight, weight);
}

void cKranChart::SetGu(double value) { List().SetDouble(m_updateKeys.gu, value); }
void cKranChart::SetMGux(double value) { List().SetDouble(m_updateKeys.mgux, value); }
void cKranChart::SetMKux(double value) { List().SetDouble(m_updateKeys.mkux, value); }
void cKranChart::SetMGuy(double value) { List().SetDouble(m_updateKeys.mguy, value); }
void cKranChart::SetMKuy(double value) { List().SetDouble(m_updateKeys.mkuy, value); }

// Besides being shown, this value is the lower bound LookupRadius puts on the radius, so writing
// it changes the next look-up.
double cKranChart::GetMinRadius() const { return List().GetDouble(m_updateKeys.minRadius); }
void cKranChart::SetMinRadius(double radius) { List().SetDouble(m_updateKeys.minRadius, radius); }
double cKranChart::GetMaxRadius() const { return List().GetDouble(m_updateKeys.maxRadius); }
void cKranChart::SetMaxRadius(double radius) { List().SetDouble(m_updateKeys.maxRadius, radius); }

double cKranChart::GetBoomLengthAngleDistance() const
{
    return List().GetDouble(m_updateKeys.angleDistance);
}

void cKranChart::SetBoomLengthAngleDistance(double distance)
{
    List().SetDouble(m_updateKeys.angleDistance, distance);
}

double cKranChart::GetMaxLengthHeight() const { return m_keys.Double(QStringLiteral("MaxLengthHeight")); }

void cKranChart::SetMaxLengthHeight(double value)
{
    // Holds the largest x or y of the computed hook positions of the loaded chart, and 0 when none
    // is above 0.
    m_keys.SetDouble(QStringLiteral("MaxLengthHeight"), value);
}
