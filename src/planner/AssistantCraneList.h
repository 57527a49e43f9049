#pragma once
// The crane step of the project assistant: the cranes of the user's fleet,
// or of the whole crane database, for which the configuration search finds
// a load chart that lifts the load at the radius and clears the critical
// borderline. Cranes that no chart cell allows at all are dropped first
// and never searched. The rows keep the order they were
// collected in (fleet entries by capacity; all cranes by manufacturer name,
// then crane type, capacity and boom length) until a header sorts them.
#include "core/cVector2D.h"
#include "crane/core/CraneReachSummary.h"
#include "planner/AssistantGeometry.h"

#include <QString>

#include <functional>
#include <memory>
#include <vector>

class cLanguage;
class cSqliteDB;

namespace velmarond {

class AssistantCraneList
{
public:
    // One row: the crane, its fleet entry (-1 for a row of all cranes), the
    // chart the search found with its boom type (-1 when not set) and the
    // chart column length it was found with (-1 when none), and, with a
    // borderline, the found boom's outline (x from the slewing axis towards
    // the load, y above ground; the last point is the boom head).
    struct TListViewData
    {
        int CraneId = -1;
        int FleetId = -1;
        int ChartId = -1;
        QString ManufacturerName;
        QString Title;
        QString CapacityText;      // "0.0##", display form
        QString RegistrationText;  // the fleet entry's plate, else the crane's source
        int BoomType = -1;
        double BoomLength = -1.0;
        std::vector<cVector2D> BoomPoints;
    };

    enum class Source { Fleet, All };
    enum Column { ColManufacturer, ColTitle, ColCapacity, ColRegistration, ColumnCount };

    // Told before each search with the candidate's index and their number.
    using Progress = std::function<void(int index, int count)>;

    explicit AssistantCraneList(cSqliteDB& db);

    // Every crane of the source in collection order, before any search.
    std::vector<TListViewData> Candidates(Source source) const;
    // The rows anew: the candidates that can lift the load (texts as typed)
    // at the radius, each searched once with the critical borderline (none:
    // -1, -1). A load or radius that is no number lists none.
    void Fill(Source source, const QString& load, const QString& radius,
              const std::vector<AssistantBorderline>& borderlines, const Progress& progress = {});
    void Clear() { m_rows.clear(); }
    // Takes the summary of what every crane can lift that an earlier
    // opening read from the file in its present state, or starts reading
    // it on a worker (when the assistant opens): once it is there, filling
    // drops the cranes that cannot lift without a query. Waiting is for
    // tests and measurements; true when the summary was read.
    void StartReachSummary();
    bool WaitForReachSummary();
    // Whether the summary was kept from an earlier opening on the file in
    // the same state (nothing read for this one).
    bool ReachSummaryKept() const { return m_reach && m_reach->Kept(); }

    const std::vector<TListViewData>& Rows() const { return m_rows; }
    // The text of a row's cell.
    static QString Cell(const TListViewData& row, int column);

    // A header click: the column remembered, the direction turned, the rows
    // sorted (the first click sorts descending).
    void SortBy(int column);
    int SortColumn() const { return m_sortColumn; }
    bool SortAscending() const { return m_sortAscending; }
    // Three-way order of two rows by a column: texts by the locale's
    // case-sensitive order, the capacity by number; negated descending.
    static int Compare(const TListViewData& a, const TListViewData& b, int column, bool ascending);

    // The label over the sketch: manufacturer, ", ", title, " - ", capacity.
    static QString CraneLabel(const TListViewData& row);
    // The boom type's name; empty for -1.
    static QString BoomTypeLabel(int boomType, const cLanguage& language);

private:
    std::vector<TListViewData> FleetCandidates() const;
    std::vector<TListViewData> AllCandidates() const;
    // Removes the candidates whose crane has no chart cell of at least the
    // load at a radius not below the given one (the reach row excluded).
    void DropCranesThatCannotLift(std::vector<TListViewData>& candidates, double load, double radius) const;
    // Searches each candidate with the critical borderline; those found
    // become the rows.
    void SearchEach(std::vector<TListViewData>& candidates, const QString& load, const QString& radius,
                    const std::vector<AssistantBorderline>& borderlines, const Progress& progress);

    cSqliteDB& m_db;
    std::vector<TListViewData> m_rows;
    std::unique_ptr<CraneReachSummary> m_reach;
    int m_sortColumn = 1;
    bool m_sortAscending = true;
};

} // namespace velmarond
