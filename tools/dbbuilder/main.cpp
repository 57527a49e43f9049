// Builds the sample crane databases from SQL sources:
//   velmarond_dbbuilder <output folder> <source.sql>...
// writes Velmarond.dat (metric, the sources as they stand) and
// Velmarond-us.dat (the same rows converted to imperial units). Each file is
// written under a temporary name and renamed when complete, so a failed run
// leaves no half database behind.
#include "ImperialConversion.h"

#include "app/ErrorLog.h"
#include "db/cSqliteDB.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <functional>

namespace {

void Report(const QString& text) { std::fprintf(stderr, "velmarond_dbbuilder: %s\n", qPrintable(text)); }

bool ReadSources(const QStringList& paths, QStringList& texts)
{
    for (const QString& path : paths) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            Report(QStringLiteral("cannot read ") + path);
            return false;
        }
        texts << QString::fromUtf8(file.readAll());
    }
    return true;
}

bool BuildFile(const QString& path, const QStringList& sources, const std::function<bool(cSqliteDB&)>& finish)
{
    const QString partial = path + QStringLiteral(".part");
    QFile::remove(partial);
    {
        cSqliteDB db;
        if (!db.Create(partial)) {
            Report(QStringLiteral("cannot create ") + partial + QStringLiteral(": ") + db.ErrorText());
            return false;
        }
        const bool built = db.Transaction([&] {
            for (const QString& source : sources) {
                if (!db.Exec(source))
                    return false;
            }
            return !finish || finish(db);
        });
        if (!built) {
            Report(path + QStringLiteral(": ") + db.ErrorText());
            db.Close();
            QFile::remove(partial);
            return false;
        }
    }
    QFile::remove(path);
    if (!QFile::rename(partial, path)) {
        Report(QStringLiteral("cannot rename ") + partial);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() < 2) {
        Report(QStringLiteral("usage: velmarond_dbbuilder <output folder> <source.sql>..."));
        return 2;
    }
    // Failed statements are logged beside the build, not in a user folder.
    velmarond::SetErrorLogFolder(QDir::currentPath());
    const QDir output(args.first());
    QStringList sources;
    if (!QDir().mkpath(output.path()) || !ReadSources(args.mid(1), sources))
        return 1;
    const bool ok = BuildFile(output.filePath(QStringLiteral("Velmarond.dat")), sources, {})
        && BuildFile(output.filePath(QStringLiteral("Velmarond-us.dat")), sources, velmarond::ConvertToImperial);
    return ok ? 0 : 1;
}
