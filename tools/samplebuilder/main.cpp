// Builds the welcome page's sample plans:
//   velmarond_samplebuilder <output folder> <share folder>
// opens copies of the sample crane databases of the share folder and writes
// "N.plan" from the metric and "N_us.plan" from the imperial one into the
// output folder. A sample whose making asked for any message fails the run.
#include "SamplePlans.h"

#include "app/ErrorLog.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstdio>

namespace {

void Report(const QString& text) { std::fprintf(stderr, "velmarond_samplebuilder: %s\n", qPrintable(text)); }

} // namespace

int main(int argc, char** argv)
{
    // Pictures and texts are painted without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments().mid(1);
    if (args.size() != 2) {
        Report(QStringLiteral("usage: velmarond_samplebuilder <output folder> <share folder>"));
        return 2;
    }
    const QString output = QDir(args[0]).absolutePath() + QLatin1Char('/');
    const QString share = QDir(args[1]).absolutePath() + QLatin1Char('/');
    QTemporaryDir work;
    velmarond::SetErrorLogFolder(work.path());
    QDir().mkpath(output);
    bool ok = true;
    for (const auto& [file, unit] : {std::pair{"Velmarond.dat", 0}, std::pair{"Velmarond-us.dat", 1}}) {
        // A copy: the plans read the database, the build's own stays as built.
        const QString copy = work.filePath(QLatin1String(file));
        QFile::copy(share + QLatin1String(file), copy);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        cSqliteDB db;
        if (!db.Open(copy)) {
            Report(QStringLiteral("cannot open ") + copy);
            return 1;
        }
        QStringList errors;
        if (!samples::BuildAll(db, unit, output, share, work.path() + QStringLiteral("/user/"), errors)) {
            for (const QString& error : errors)
                Report(error);
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
