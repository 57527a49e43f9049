#pragma once
// What every fuzz target shares: the Qt application and the private folder
// set up once per process (in memory where the system offers a memory file
// system), the input bytes as a file of that folder, and the scratch crane
// database: one connection for the whole process, reset to the sample for
// every input.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

class cSqliteDB;

namespace fuzzinput {

// The input as bytes (copied: Qt and pugixml want their own).
QByteArray Bytes(const uint8_t* data, size_t size);

// The process's private folder, ending with "/"; the error log and the
// standard paths of the program point into it.
QString Folder();

// Writes the bytes into the private folder under that name and returns the
// file's path.
QString WriteFile(const QString& name, const QByteArray& bytes);

// The process's scratch database, reset for this input: the metric sample
// crane database as it was built, so one input never sees what an earlier
// one stored. The same connection object serves every input (a plan
// document may keep it until the next reset); the sample's structure is
// checked once per process, not at every reset, and the copy is written
// without waiting for the disk. Null when the sample is missing or broken.
cSqliteDB* ScratchDatabase();
// The same for a target whose readers write nothing themselves: the
// connection stays open on its copy and each input runs in a transaction
// of its own that the next reset rolls back, so the file is copied, opened
// and its schema read again only when an input ended that transaction or
// committed. A save under test would run inside that transaction, without
// its own rollback on failure: such targets take ScratchDatabase.
cSqliteDB* RolledBackScratchDatabase();

// A broken promise of a reader (a round trip that changed a value): the
// text goes to standard error and the process aborts, which libFuzzer and
// the replay test both take for a fault of that input.
void Require(bool holds, const char* what);

// Ends what LLVMFuzzerInitialize set up, as the program ends: the
// application goes (and with it what the font and platform libraries keep)
// and the private folder with it. The replay driver calls it after its last
// input; libFuzzer ends the process itself.
void EndProcess();

} // namespace fuzzinput

// Called once by libFuzzer (and by the replay driver) before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
