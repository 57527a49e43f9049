#pragma once
// What every fuzz target shares: the Qt application and the private folders
// set up once per process, the input bytes as a file of a private folder,
// and a fresh copy of the sample crane database for readers that store.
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

// A copy of the metric sample crane database, written anew for each call, so
// one input never sees what an earlier one stored; empty when the sample is
// missing.
QString FreshSampleDatabase();

// Opens a fresh copy of the sample database for a target that stores into
// it; the copy is thrown away after the input, so it is written without
// waiting for the disk.
bool OpenScratchDatabase(cSqliteDB& db);

// A broken promise of a reader (a round trip that changed a value): the
// text goes to standard error and the process aborts, which libFuzzer and
// the replay test both take for a fault of that input.
void Require(bool holds, const char* what);

} // namespace fuzzinput

// Called once by libFuzzer (and by the replay driver) before the first input.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
