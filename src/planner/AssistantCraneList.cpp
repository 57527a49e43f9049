/*
 * Gathers cranes from the database, drops those that no chart cell lets lift the load, runs the
 * boom search on the others and keeps the hits as rows of a sortable list. Fill drives this path
 * inside one transaction; the record made from a query row is the same one the search completes
 * and that ends in m_rows. The reach summary is optional and only replaces a query in the
 * dropping. Sorting reorders m_rows in place and works from the cell texts.
 */
#include "planner/AssistantCraneList.h"

#include "core/NumberText.h"
#include "crane/boom/ConfigurationCodes.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/CraneLookups.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"

#include <algorithm>
#include <unordered_set>

namespace velmarond {

namespace {

// One to three decimals, so 50 shows as 50.0. Compare reads this text back as a number, so it has
// to stay readable for StrToFloatLocale.
const QString kCapacityPattern = QStringLiteral("0.0##");

int Sign(int value)
{
    // localeAwareCompare promises only the sign of its result; reduced to -1, 0 or 1 it can be
    // negated without overflow.
    return (value > 0) - (value < 0);
}

} // namespace

AssistantCraneList::AssistantCraneList(cSqliteDB& db) : m_db(db) {}

std::vector<AssistantCraneList::TListViewData> AssistantCraneList::Candidates(Source source) const
{
    return source == Source::Fleet ? FleetCandidates() : AllCandidates();
}

std::vector<AssistantCraneList::TListViewData> AssistantCraneList::FleetCandidates() const
{
    std::vector<TListViewData> candidates;
    // The inner join leaves out fleet entries whose crane record does not exist. A crane entered
    // twice in the fleet gives two rows with one CraneId and different FleetIds.
    const sqlite_result rows = m_db.Query(QStringLiteral(
        "SELECT fuhrpark.id,fuhrpark.kennzeichen,fuhrpark.idkran,kran.idhersteller,kran.seriennr,kran.quelltyp,"
        "kran.quelle,kran.krantyp,kran.bezeichnung,kran.tragfaehigkeit,kran.auslegerlaenge FROM fuhrpark"
        " INNER JOIN kran ON fuhrpark.idkran=kran.id  ORDER BY kran.tragfaehigkeit;"));
    for (const sqlite_fields& row : rows) {
        TListViewData data;
        data.CraneId = StrToIntDef(row.value(u"idkran"), -1);
        data.FleetId = StrToIntDef(row.value(u"id"), -1);
        data.ManufacturerName = GetManufacturerName(m_db, StrToIntDef(row.value(u"idhersteller"), -1));
        data.Title = row.value(u"bezeichnung");
        data.CapacityText = FormatFloatFromDB(kCapacityPattern, row.value(u"tragfaehigkeit"));
        data.RegistrationText = row.value(u"kennzeichen");
        candidates.push_back(std::move(data));
    }
    return candidates;
}

std::vector<AssistantCraneList::TListViewData> AssistantCraneList::AllCandidates() const
{
    std::vector<TListViewData> candidates;
    // Cranes are reached through their manufacturer, so one whose idhersteller matches no
    // hersteller row is not listed. The outer query sets the order by name, the inner one the
    // order within a manufacturer.
    for (const sqlite_fields& maker : m_db.Query(QStringLiteral("SELECT id, name FROM hersteller ORDER BY name;"))) {
        const sqlite_result cranes = m_db.Query(
            QStringLiteral("SELECT id,idhersteller,bezeichnung,tragfaehigkeit,quelle FROM kran WHERE idhersteller=?"
                           " ORDER BY krantyp, tragfaehigkeit, auslegerlaenge;"),
            {StrToIntDef(maker.value(u"id"), -1)});
        for (const sqlite_fields& row : cranes) {
            TListViewData data;
            data.CraneId = StrToIntDef(row.value(u"id"), -1);
            data.ManufacturerName = maker.value(u"name");
            data.Title = row.value(u"bezeichnung");
            data.CapacityText = FormatFloatFromDB(kCapacityPattern, row.value(u"tragfaehigkeit"));
            data.RegistrationText = row.value(u"quelle");
            candidates.push_back(std::move(data));
        }
    }
    return candidates;
}

void AssistantCraneList::StartReachSummary()
{
    // Until this has run, m_reach is null and DropCranesThatCannotLift goes by query.
    m_reach = std::make_unique<CraneReachSummary>(m_db);
}

bool AssistantCraneList::WaitForReachSummary()
{
    return m_reach && m_reach->Wait();
}

void AssistantCraneList::DropCranesThatCannotLift(std::vector<TListViewData>& candidates, double load,
                                                  double radius) const
{
    std::vector<int> ids;
    ids.reserve(candidates.size());
    for (const TListViewData& c : candidates)
        ids.push_back(c.CraneId);
    // The summary while it answers for the database as it is; else only the
    // candidates are asked: a small fleet in a large database costs little.
    std::optional<std::unordered_set<int>> kept;
    // A set that is there but empty means that no candidate can lift, and drops them all; only a
    // missing set leads to the query below.
    if (m_reach)
        kept = m_reach->CranesThatCanLift(ids, load, radius);
    const std::unordered_set<int> lifting = kept ? std::move(*kept) : CranesThatCanLift(m_db, ids, load, radius);
    std::erase_if(candidates, [&](const TListViewData& c) { return !lifting.contains(c.CraneId); });
}

void AssistantCraneList::Fill(Source source, const QString& load, const QString& radius,
                              const std::vector<AssistantBorderline>& borderlines, const Progress& progress)
{
    // Cleared before the texts are read, so unreadable input leaves an empty list rather than the
    // former rows.
    m_rows.clear();
    double loadValue = 0.0;
    double radiusValue = 0.0;
    if (!ReadLoadSearch(load, radius, loadValue, radiusValue))
        return;
    // The whole list from one read of the file: each look-up would take and
    // drop its lock on the file again.
    m_db.Transaction([&] {
        // The parsed numbers serve only the dropping; the search gets the texts as typed. The
        // progress callback runs while the transaction is open.
        std::vector<TListViewData> candidates = Candidates(source);
        DropCranesThatCannotLift(candidates, loadValue, radiusValue);
        SearchEach(candidates, load, radius, borderlines, progress);
        return true;
    });
}

void AssistantCraneList::SearchEach(std::vector<TListViewData>& candidates, const QString& load,
                                    const QString& radius, const std::vector<AssistantBorderline>& borderlines,
                                    const Progress& progress)
{
    const int critical = CriticalBorderline(borderlines, StrToFloatLocale(radius));
    const double obstacleX = critical < 0 ? -1.0 : borderlines[size_t(critical)].distance;
    const double obstacleY = critical < 0 ? -1.0 : borderlines[size_t(critical)].height;
    for (int i = 0; i < int(candidates.size()); ++i) {
        // The count is the one after the dropping, and the last index told is count - 1, before
        // the last search starts.
        if (progress)
            progress(i, int(candidates.size()));
        TListViewData& c = candidates[size_t(i)];
        // The search writes its findings into the candidate itself, which moves to the rows only
        // on success. The emptied entry stays in the vector, so index and count hold to the end.
        if (cKranBoom::AssistantSearch(m_db, c.CraneId, load, radius, obstacleX, obstacleY, c.BoomType,
                                       c.ChartId, c.BoomPoints, &c.BoomLength))
            m_rows.push_back(std::move(c));
    }
}

QString AssistantCraneList::Cell(const TListViewData& row, int column)
{
    switch (column) {
    case ColManufacturer:
        return row.ManufacturerName;
    case ColTitle:
        return row.Title;
    case ColCapacity:
        return row.CapacityText;
    case ColRegistration:
        return row.RegistrationText;
    default:
        return {};
    }
}

int AssistantCraneList::Compare(const TListViewData& a, const TListViewData& b, int column, bool ascending)
{
    int order = 0;
    if (column == ColCapacity) {
        // As texts 50.0 would come before 9.5; as numbers 9.5 comes first.
        const double x = StrToFloatLocale(a.CapacityText);
        const double y = StrToFloatLocale(b.CapacityText);
        order = (x > y) - (x < y);
    } else {
        order = Sign(QString::localeAwareCompare(Cell(a, column), Cell(b, column)));
    }
    // Equal rows give 0 in both directions, which lets the stable sort keep their order.
    return ascending ? order : -order;
}

void AssistantCraneList::SortBy(int column)
{
    m_sortColumn = column;
    // The direction turns on each click, also when the column changes: after a first, descending
    // click on capacity, a click on title sorts ascending.
    m_sortAscending = !m_sortAscending;
    std::stable_sort(m_rows.begin(), m_rows.end(), [this](const TListViewData& a, const TListViewData& b) {
        return Compare(a, b, m_sortColumn, m_sortAscending) < 0;
    });
}

QString AssistantCraneList::CraneLabel(const TListViewData& row)
{
    return row.ManufacturerName + QStringLiteral(", ") + row.Title + QStringLiteral(" - ") + row.CapacityText;
}

QString AssistantCraneList::BoomTypeLabel(int boomType, const cLanguage& language)
{
    return boomType == -1 ? QString() : BoomTypeGetTextFromValue(boomType, language);
}

} // namespace velmarond
