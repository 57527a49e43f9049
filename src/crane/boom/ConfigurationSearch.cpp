#include "crane/boom/ConfigurationSearch.h"

#include "crane/boom/BoomFitTests.h"
#include "crane/boom/ConfigurationNumbers.h"
#include "crane/boom/CraneSearchInputs.h"
#include "crane/core/CraneLookups.h"
#include "db/cSqliteDB.h"

#include <optional>

namespace velmarond {

namespace {

// A chart point that carries the load at the radius the chart is read at
// or beyond, counted as the crane-wide lift check counts it.
QString Carries()
{
    return QLatin1Char(' ') + LiftingCellCondition();
}

// Boom types order as numbers whatever the file stores them as (as text,
// 100 would come between 10 and 11). The chart-cell index on (chart, load,
// radius) answers the EXISTS.
const QString kCandidates =
    QStringLiteral("SELECT DISTINCT kranlast.id, kranlast.auslegertyp FROM kranlast WHERE kranlast.idkran = ?"
                   " AND EXISTS (SELECT 1 FROM kranlastdaten WHERE kranlastdaten.idkranlast = kranlast.id AND")
    + Carries() + QStringLiteral(") ORDER BY CAST(kranlast.auslegertyp AS INTEGER), kranlast.id;");

// Of several rows of one id, the one with the largest angle: a luffing
// jib's steepest main boom.
const QString kConfiguration = QStringLiteral(
    "SELECT hauptauslegerlaenge, verlaengerung, abgewinkelt, abgewinkeltbis, auslegerhoehe, minhaken,"
    " winkelabstand, montagespitzenwinkel FROM kranlast WHERE id = ? ORDER BY abgewinkelt DESC LIMIT 1;");

const QString kChartPoints =
    QStringLiteral("SELECT auslegerlaenge, ausladung FROM kranlastdaten WHERE kranlastdaten.idkranlast = ? AND")
    + Carries() + QStringLiteral(" ORDER BY id;");

// A boom length stored as text would pass every length it is compared with.
const QString kMainBoomLength =
    QStringLiteral("SELECT auslegerlaenge FROM kranlastdaten WHERE kranlastdaten.idkranlast = ?"
                   " AND auslegerlaenge >= ? AND typeof(auslegerlaenge) IN ('integer', 'real') AND")
    + Carries() + QStringLiteral(" ORDER BY id LIMIT 1;");

const QString kShortestBoom =
    QStringLiteral("SELECT auslegerlaenge FROM kranlastdaten WHERE kranlastdaten.idkranlast = ? AND")
    + Carries() + QStringLiteral(" ORDER BY auslegerlaenge LIMIT 1;");

struct Candidate
{
    int id = -1;
    int boomType = -1;
};

// The prepared statements of the connection, bound again for every crane
// and candidate.
class SearchQueries
{
public:
    SearchQueries(cSqliteDB& db, double load, double radius)
        : m_db(db), m_load(NumberValue(load)), m_radius(LiftingCellRadius(radius))
    {
    }

    // None when the statement failed.
    std::optional<std::vector<Candidate>> Candidates(int craneId)
    {
        cSqliteDB::Statement* rows = Bound(kCandidates, {craneId, m_load, m_radius});
        if (rows == nullptr)
            return std::nullopt;
        std::vector<Candidate> candidates;
        while (rows->Step())
            candidates.push_back({rows->Integer(0, -1), rows->Integer(1, -1)});
        if (rows->Failed())
            return std::nullopt;
        return candidates;
    }

    std::optional<FitConfiguration> Configuration(int chartId)
    {
        cSqliteDB::Statement* row = Bound(kConfiguration, {chartId});
        if (row == nullptr || !row->Step())
            return std::nullopt;
        FitConfiguration configuration;
        configuration.mainLength = row->Number(0);
        configuration.addOnLength = row->Number(1);
        configuration.angle = row->Number(2);
        configuration.angleTo = row->Number(3);
        configuration.height = row->Number(4);
        configuration.minHook = row->Number(5);
        configuration.angleDistances = row->Text(6);
        configuration.mountingAngles = row->Text(7);
        row->Reset();
        return configuration;
    }

    std::vector<FitPoint> Points(int chartId)
    {
        std::vector<FitPoint> points;
        cSqliteDB::Statement* rows = Bound(kChartPoints, {chartId, m_load, m_radius});
        while (rows != nullptr && rows->Step())
            points.push_back({rows->Number(0), rows->Number(1)});
        return points;
    }

    std::optional<double> MainBoomLength(int chartId, double neededLength)
    {
        return FirstLength(Bound(kMainBoomLength, {chartId, neededLength, m_load, m_radius}));
    }

    std::optional<double> ShortestBoom(int chartId)
    {
        return FirstLength(Bound(kShortestBoom, {chartId, m_load, m_radius}));
    }

private:
    cSqliteDB::Statement* Bound(const QString& sql, const cSqliteDB::Values& values)
    {
        cSqliteDB::Statement* statement = m_db.Cached(sql);
        if (statement == nullptr || !statement->Bind(values))
            return nullptr;
        return statement;
    }

    static std::optional<double> FirstLength(cSqliteDB::Statement* rows)
    {
        if (rows == nullptr || !rows->Step())
            return std::nullopt;
        const double length = rows->Number(0);
        rows->Reset();
        return length;
    }

    cSqliteDB& m_db;
    SqlValue m_load;
    SqlValue m_radius;
};

// Families whose test reads the configuration row and the chart points.
std::optional<BoomOutline> FitWithPoints(FitFamily family, const FitScene& scene,
                                         const FitConfiguration& configuration, const std::vector<FitPoint>& points,
                                         double& length)
{
    switch (family) {
    case FitFamily::Extension:
        return ExtensionFit(scene, configuration, points, &length);
    case FitFamily::JibRange:
        return JibRangeFit(scene, configuration, points, &length);
    case FitFamily::Jib:
        return JibFit(scene, configuration, points, &length);
    case FitFamily::ShortJib:
        return ShortJibFit(scene, configuration, points, &length);
    case FitFamily::LuffingJib:
        return LuffingJibFit(scene, configuration, points, &length);
    default:
        return std::nullopt;
    }
}

std::optional<BoomOutline> FitMainBoom(SearchQueries& queries, const FitScene& scene, int chartId, double& length)
{
    const std::optional<double> needed = MainBoomNeededLength(scene);
    if (!needed)
        return std::nullopt;
    const std::optional<double> found = queries.MainBoomLength(chartId, *needed);
    if (!found)
        return std::nullopt;
    length = *found;
    return MainBoomOutline(scene, *found);
}

std::optional<BoomOutline> FitSelfErecting(SearchQueries& queries, const FitScene& scene,
                                           const FitConfiguration& configuration, int chartId, double& length)
{
    const std::optional<bool> clears = SelfErectingClears(scene, configuration);
    if (!clears || !*clears)
        return std::nullopt;
    const std::optional<double> shortest = queries.ShortestBoom(chartId);
    length = shortest.value_or(-1.0);
    return SelfErectingOutline(scene, configuration, shortest);
}

// The test of the candidate's boom type; none when it does not pass. The
// chart column length it passed with goes to `length`.
std::optional<BoomOutline> Fit(SearchQueries& queries, const FitScene& scene, const Candidate& candidate,
                               double& length)
{
    const FitFamily family = FitFamilyOf(candidate.boomType);
    if (family == FitFamily::None)
        return std::nullopt;
    if (family == FitFamily::MainBoom)
        return FitMainBoom(queries, scene, candidate.id, length);
    const std::optional<FitConfiguration> configuration = queries.Configuration(candidate.id);
    if (!configuration)
        return std::nullopt;
    if (family == FitFamily::SelfErecting)
        return FitSelfErecting(queries, scene, *configuration, candidate.id, length);
    // Held at its fixed angle below the edge, a luffing jib's main boom
    // fails without any chart point.
    if (family == FitFamily::LuffingJib && !LuffingJibRises(scene, *configuration))
        return std::nullopt;
    return FitWithPoints(family, scene, *configuration, queries.Points(candidate.id), length);
}

} // namespace

QString ConfigurationCandidatesStatement()
{
    return kCandidates;
}

bool SearchConfiguration(cSqliteDB& db, int craneId, const AssistantLift& lift, int& boomType, int& chartId,
                         std::vector<cVector2D>& outline, double* boomLength)
{
    const std::optional<BoomPivot> pivot = CraneSearchInputs::Kept().Of(db, craneId);
    if (!pivot) {
        if (boomLength)
            *boomLength = -1.0;
        boomType = -1;
        chartId = -1;
        return false;
    }
    return SearchConfigurationWithPivot(db, *pivot, craneId, lift, boomType, chartId, outline, boomLength);
}

bool SearchConfigurationWithPivot(cSqliteDB& db, const BoomPivot& pivot, int craneId, const AssistantLift& lift,
                                  int& boomType, int& chartId, std::vector<cVector2D>& outline, double* boomLength)
{
    if (boomLength)
        *boomLength = -1.0;
    FitScene scene;
    double load = 0.0;
    if (!ReadLoadSearch(lift.load, lift.radius, load, scene.radius))
        return false;
    scene.pivotX = pivot.distance;
    scene.pivotY = pivot.height;
    scene.obstacleX = lift.obstacleX;
    scene.obstacleY = lift.obstacleY;
    const bool obstacle = lift.HasObstacle();
    // An edge whose elevation cannot be computed lets no boom pass over it.
    const std::optional<double> angle =
        obstacle ? ObstacleAngle(scene.pivotX, scene.pivotY, scene.obstacleX, scene.obstacleY) : 0.0;
    scene.obstacleAngle = angle.value_or(0.0);

    SearchQueries queries(db, load, scene.radius);
    const std::optional<std::vector<Candidate>> candidates = queries.Candidates(craneId);
    // No candidate is no chart cell of the crane that carries the load at
    // the radius: the crane cannot do the lift at all.
    if (candidates && candidates->empty())
        return false;
    for (const Candidate& candidate : candidates.value_or(std::vector<Candidate>{})) {
        boomType = candidate.boomType;
        if (!obstacle) {
            chartId = candidate.id;
            if (boomLength)
                *boomLength = queries.ShortestBoom(candidate.id).value_or(-1.0);
            return true;
        }
        if (!angle)
            continue;
        double length = -1.0;
        if (const std::optional<BoomOutline> fit = Fit(queries, scene, candidate, length)) {
            outline.insert(outline.end(), fit->begin(), fit->end());
            chartId = candidate.id;
            if (boomLength)
                *boomLength = length;
            return true;
        }
    }
    boomType = -1;
    chartId = -1;
    return false;
}

} // namespace velmarond
