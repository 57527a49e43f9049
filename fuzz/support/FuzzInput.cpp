#include "FuzzInput.h"

#include "app/ErrorLog.h"
#include "db/cSqliteDB.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

namespace fuzzinput {

namespace {

struct Process
{
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QTemporaryDir> folder;
    QByteArray sampleDatabase;
    bool sampleChecked = false;
    std::unique_ptr<cSqliteDB> scratch;
    // The scratch connection's own commits when the input's transaction
    // began.
    quint64 scratchCommits = 0;
};

// Never destroyed: the application object must outlive every static of Qt
// and of the program, and libFuzzer ends the process with exit().
Process& TheProcess()
{
    static Process* const process = new Process;
    return *process;
}

QByteArray ReadSample()
{
    QFile file(QDir(QStringLiteral(VELMAROND_FUZZ_SHARE_DIR)).filePath(QStringLiteral("Velmarond.dat")));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every input is written into this folder, and the scratch database with
// it: in memory when the system has a memory file system, else in the
// temporary folder.
std::unique_ptr<QTemporaryDir> NewFolder()
{
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    if (memory.isDir() && memory.isWritable()) {
        auto folder = std::make_unique<QTemporaryDir>(QStringLiteral("/dev/shm/velmarond-fuzz-XXXXXX"));
        if (folder->isValid())
            return folder;
    }
    return std::make_unique<QTemporaryDir>();
}

} // namespace

QByteArray Bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

QString Folder()
{
    return TheProcess().folder->path() + QLatin1Char('/');
}

QString WriteFile(const QString& name, const QByteArray& bytes)
{
    const QString path = Folder() + name;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
    return path;
}

namespace {

// The last input's writes undone: its transaction rolled back and the next
// one begun. False when the input ended that transaction or committed
// anything: then only a fresh copy is the sample again.
bool RollBack(cSqliteDB& db, quint64 commits)
{
    const std::optional<cSqliteDB::Commits> seen = db.CommitsSeen();
    return db.IsOpen() && db.InTransaction() && seen && seen->own == commits
        && db.Exec(QStringLiteral("ROLLBACK;")) && db.Exec(QStringLiteral("BEGIN;"));
}

bool FreshCopy(Process& process)
{
    cSqliteDB& db = *process.scratch;
    db.Close();
    // The journal of the last input's connection must not be taken for this
    // copy's.
    QFile::remove(Folder() + QStringLiteral("crane.dat-journal"));
    const QString path = WriteFile(QStringLiteral("crane.dat"), process.sampleDatabase);
    const auto check = process.sampleChecked ? cSqliteDB::StructureCheck::Skip : cSqliteDB::StructureCheck::Run;
    if (!db.Open(path, {}, check) || db.IntegrityFailed() || !db.Exec(QStringLiteral("PRAGMA synchronous = OFF")))
        return false;
    process.sampleChecked = true;
    return true;
}

cSqliteDB* Scratch(Process& process)
{
    if (process.sampleDatabase.isEmpty())
        return nullptr;
    if (!process.scratch)
        process.scratch = std::make_unique<cSqliteDB>();
    return process.scratch.get();
}

} // namespace

cSqliteDB* ScratchDatabase()
{
    Process& process = TheProcess();
    cSqliteDB* db = Scratch(process);
    return db && FreshCopy(process) ? db : nullptr;
}

cSqliteDB* RolledBackScratchDatabase()
{
    Process& process = TheProcess();
    cSqliteDB* db = Scratch(process);
    if (!db || (!RollBack(*db, process.scratchCommits) && !(FreshCopy(process) && db->Exec(QStringLiteral("BEGIN;")))))
        return nullptr;
    const std::optional<cSqliteDB::Commits> seen = db->CommitsSeen();
    process.scratchCommits = seen ? seen->own : 0;
    return db;
}

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

void EndProcess()
{
    Process& process = TheProcess();
    process.scratch.reset();
    process.app.reset();
    process.folder.reset();
}

} // namespace fuzzinput

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzzinput::Process& process = fuzzinput::TheProcess();
    if (process.app)
        return 0;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QStandardPaths::setTestModeEnabled(true);
    process.app = std::make_unique<QGuiApplication>(*argc, *argv);
    QGuiApplication::setOrganizationName(QStringLiteral("VelmarondFuzz"));
    QGuiApplication::setApplicationName(QStringLiteral("Velmarond"));
    process.folder = fuzzinput::NewFolder();
    // libFuzzer ends the process with exit(): the folder goes then, as it
    // holds memory when it lies in a memory file system.
    std::atexit([] { fuzzinput::TheProcess().folder.reset(); });
    velmarond::SetErrorLogFolder(process.folder->path());
    process.sampleDatabase = fuzzinput::ReadSample();
    return 0;
}
