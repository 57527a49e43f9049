#pragma once
// What the load charts of every crane can lift at a radius or beyond, read
// from the whole crane database at once on a worker thread while the
// project assistant is open: its crane list then drops the cranes that
// cannot lift without searching their charts one by one. The summary only
// answers while this program's connection has written nothing since it was
// read (like every cache of the database, it does not watch other programs);
// the caller asks the database itself otherwise.
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <optional>
#include <stop_token>
#include <thread>
#include <unordered_map>
#include <vector>

class cSqliteDB;

namespace velmarond {

class CraneReachSummary
{
public:
    // Starts reading the file `db` has open, on a connection of its own.
    // Reads nothing for a database in memory or while a transaction of
    // `db` is open (its changes are not in the file yet).
    explicit CraneReachSummary(const cSqliteDB& db);
    // Stops the reading and waits for it.
    ~CraneReachSummary();
    CraneReachSummary(const CraneReachSummary&) = delete;
    CraneReachSummary& operator=(const CraneReachSummary&) = delete;

    // Whether a chart of the crane holds a cell of at least `load` at a
    // radius of at least `radius`, counted as CranesThatCanLift counts them
    // (the reach row and cells stored as text never count); none while the
    // summary is being read, when it could not be read and once the
    // database changed.
    std::optional<bool> CanLift(int craneId, double load, double radius) const;
    // Read and still current.
    bool Current() const;
    // Waits until the reading has ended; true when it succeeded.
    bool Wait();

private:
    // One crane's radii ascending, and for each the greatest load at that
    // radius or any larger one.
    struct Reach
    {
        std::vector<double> Radii;
        std::vector<double> LoadFrom;
    };
    using Reaches = std::unordered_map<int, Reach>;

    void Read(const QString& fileName, const std::stop_token& stop);
    static bool ReadCells(cSqliteDB& reader, const std::stop_token& stop, Reaches& reaches);

    const cSqliteDB& m_db;
    quint64 m_stamp = 0;
    Reaches m_reaches;
    std::atomic<bool> m_read{false};
    std::jthread m_worker;
};

} // namespace velmarond
