#include "FuzzInput.h"

#include "app/ErrorLog.h"
#include "db/cSqliteDB.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzzinput {

namespace {

struct Process
{
    std::unique_ptr<QGuiApplication> app;
    std::unique_ptr<QTemporaryDir> folder;
    QByteArray sampleDatabase;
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

QString FreshSampleDatabase()
{
    const QByteArray& sample = TheProcess().sampleDatabase;
    if (sample.isEmpty())
        return QString();
    // The journal of a database the last input left open must not be taken
    // for this copy's.
    QFile::remove(Folder() + QStringLiteral("crane.dat-journal"));
    return WriteFile(QStringLiteral("crane.dat"), sample);
}

bool OpenScratchDatabase(cSqliteDB& db)
{
    return db.Open(FreshSampleDatabase()) && db.Exec(QStringLiteral("PRAGMA synchronous = OFF"));
}

void Require(bool holds, const char* what)
{
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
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
    process.folder = std::make_unique<QTemporaryDir>();
    velmarond::SetErrorLogFolder(process.folder->path());
    process.sampleDatabase = fuzzinput::ReadSample();
    return 0;
}
