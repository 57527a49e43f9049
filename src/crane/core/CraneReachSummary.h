#pragma once
// What the load charts of every crane can lift at a radius or beyond, read
// from the whole crane database at once on a worker thread while the
// project assistant is open: its crane list then drops the cranes that
// cannot lift without searching their charts one by one. A summary once
// read is kept for the state of the database as the program's connection
// reads it (DatabaseFileState: the file it has open and every commit of any
// connection) and serves every later opening of the assistant while that
// state lasts; it is read again in another. It only answers while the
// state is the one it was read in; the caller asks the database itself
// otherwise, and always while the file at the database's name is not the
// one the connection has open.
#include "db/DatabaseFileState.h"

#include <QString>
#include <QtGlobal>

#include <atomic>
#include <memory>
#include <optional>
#include <stop_token>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

class cSqliteDB;

namespace velmarond {

class CraneReachSummary
{
public:
    // Takes the summary kept for the present state of the database `db`
    // reads, or starts reading one on a connection of its own. Reads
    // nothing for a database in memory, while a transaction of `db` is
    // open (its changes are not in the file yet) and while the file at its
    // name is another than the one `db` has open.
    explicit CraneReachSummary(const cSqliteDB& db);
    // Stops the reading and waits for it.
    ~CraneReachSummary();
    CraneReachSummary(const CraneReachSummary&) = delete;
    CraneReachSummary& operator=(const CraneReachSummary&) = delete;

    // Whether a chart of the crane holds a point of at least `load` at the
    // radius the chart is read at for `radius` or beyond, counted as
    // CranesThatCanLift counts them (the reach row, cells that are no chart
    // points and the larger of two loads at one radius never count); none
    // while the summary is being read, when it could not be read and once
    // anybody committed to the database.
    std::optional<bool> CanLift(int craneId, double load, double radius) const;
    // The same for each crane of `craneIds` with one look at the database:
    // the cranes that can, none while CanLift has none.
    std::optional<std::unordered_set<int>> CranesThatCanLift(const std::vector<int>& craneIds, double load,
                                                             double radius) const;
    // Read and still current.
    bool Current() const;
    // Waits until the reading has ended; true when it succeeded.
    bool Wait();
    // True when the summary was kept from an earlier reading of the
    // database in the same state, so that nothing was read for this one.
    bool Kept() const { return m_kept; }

private:
    // One crane's radii ascending, the greatest load a column of its charts
    // permits at each (as CranesThatCanLift counts it), and the greatest it
    // permits between each and the one before (before the first: nearer
    // the crane than it); none beyond the last.
    struct Reach
    {
        std::vector<double> Radii;
        std::vector<double> AtRadius;
        std::vector<double> Before;
    };
    // The answer of the summary as read, whether or not it is current.
    bool Lifts(int craneId, double load, double radius) const;
    using Reaches = std::unordered_map<int, Reach>;
    using SharedReaches = std::shared_ptr<const Reaches>;

    void Read(const QString& fileName, const std::stop_token& stop);
    static bool ReadCells(cSqliteDB& reader, const std::stop_token& stop, Reaches& reaches);
    // The summaries read before, one for each of the last few files.
    // Newest first; guarded by a lock, for the workers keep what they read.
    using KeptList = std::vector<std::pair<DatabaseFileState, SharedReaches>>;
    static KeptList& KeptSummaries();
    static SharedReaches KeptFor(const DatabaseFileState& state);
    static void Keep(const DatabaseFileState& state, const SharedReaches& reaches);

    const cSqliteDB& m_db;
    DatabaseFileState m_state;
    SharedReaches m_reaches;
    bool m_kept = false;
    std::atomic<bool> m_read{false};
    std::jthread m_worker;
};

} // namespace velmarond
