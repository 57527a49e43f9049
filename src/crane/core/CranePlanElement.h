#pragma once
// The crane's element of a plan file, "Crane": the crane's identity (so that
// its record is found again in another crane database), its place and
// display flags, the load-chart configuration, boom, telescoping, pads and
// feet and the two body colours, then the load's and the measurement
// sketch's own children. Every value is written in storage form ("."
// decimals); the configuration numbers that find the chart again keep every
// decimal they have, both ways.
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

class cKran;
class cSqliteDB;

namespace velmarond {

// What reading one crane element found, for the collection to pass on.
struct CranePlanReport
{
    // No crane record of the database is the plan's crane; `missingCrane`
    // names it as "msg.notfound" wants it: title, ", S/N:", serial.
    bool notFound = false;
    QString missingCrane;
    // One line per value that was no value of its kind and left the new
    // crane's default in place; each is in the error log as well.
    QStringList problems;
};

// Appends one "Crane" element to `parent` (the plan's root element).
void SaveCraneElement(const cKran& crane, pugi::xml_node parent);

// Reads a "Crane" element into a newly constructed crane, finds its crane
// record, loads it with the plan's colours, rebuilds it and loads the chart
// of the configuration read. Values apply in document order, so a later
// child sees the effect of an earlier one. False when the record is not
// found (`report.notFound`) or reading failed; the caller drops the crane.
// A `recordId` other than -1 names the record instead: the crane the plan
// holds read again after that record was written.
bool LoadCraneElement(cKran& crane, pugi::xml_node element, cSqliteDB& db, CranePlanReport& report,
                      int recordId = -1);

} // namespace velmarond
