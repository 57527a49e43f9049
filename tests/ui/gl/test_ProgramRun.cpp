// The program itself, run as the user starts it, on the X display of the
// test run: a start that cannot go on ends with a non-zero exit code once
// its message has been read.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

constexpr int kWaitMs = 60000;

QString RunTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    process.waitForFinished(kWaitMs);
    return QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
}

TEST(ProgramRun, AStartWithoutLanguageTablesShowsWhyAndEndsWithANonZeroExitCode)
{
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    ASSERT_FALSE(xdotool.isEmpty()) << "tools/install-deps installs xdotool";
    ASSERT_FALSE(qEnvironmentVariableIsEmpty("DISPLAY")) << "make test runs the tests under xvfb-run";

    // An installation of its own: the program, and a data folder without
    // language tables; runtime and user data folders of its own too.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("bin/velmarond"));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("bin"))));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("share/velmarond"))));
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("runtime"))));
    ASSERT_TRUE(QFile::setPermissions(dir.filePath(QStringLiteral("runtime")),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(QFile::copy(testsupport::BinDir() + QStringLiteral("/velmarond"), program));

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dir.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    QProcess velmarond;
    velmarond.setProcessEnvironment(environment);
    velmarond.start(program, {});
    ASSERT_TRUE(velmarond.waitForStarted(kWaitMs));

    // Its only window is the message box; Enter presses its OK button. The
    // search waits for the window, but gives up when a window of another
    // test vanishes under it: then it is asked again.
    const QStringList search = {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--all"),
                                QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                                QString::number(velmarond.processId()), QStringLiteral("--name"),
                                QStringLiteral("^Velmarond$")};
    QString box;
    for (int attempt = 0; attempt < 50 && box.isEmpty() && !velmarond.waitForFinished(100); ++attempt)
        box = RunTool(xdotool, search).section(QLatin1Char('\n'), 0, 0);
    ASSERT_FALSE(box.isEmpty()) << "the program ended without its message: " << velmarond.exitCode();
    EXPECT_EQ(velmarond.state(), QProcess::Running);  // waits for the user
    RunTool(xdotool, {QStringLiteral("key"), QStringLiteral("--window"), box, QStringLiteral("Return")});
    ASSERT_TRUE(velmarond.waitForFinished(kWaitMs));
    EXPECT_EQ(velmarond.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(velmarond.exitCode(), 1) << velmarond.readAllStandardError().toStdString();
}

} // namespace
