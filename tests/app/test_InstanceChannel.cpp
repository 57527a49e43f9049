// One instance per user: a later program instance hands its arguments to the
// first one through the lock file and the local socket. Each test runs two
// real processes: this test program and the probe program beside it.
#include <gtest/gtest.h>

#include "app/cInstanceChannel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// The probe is looked for in the folder of this test program, so both have to be built into the
// same place.
QString ProbeProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/velmarond_instance_probe");
}

// Starts the probe and keeps this process's event loop running until it ends,
// so a channel of this process can answer it meanwhile.
struct Probe
{
    // Returns without waiting for the probe. The tests pass the channel's folder first, so that
    // both processes meet there, and then the texts to hand over.
    explicit Probe(const QStringList& arguments)
    {
        process.setProgram(ProbeProgram());
        process.setArguments(arguments);
        process.start();
    }

    // True means that the probe ended without crashing or timing out. A nonzero exit code still
    // gives true, so tests check the code separately.
    bool Finish()
    {
        // A probe already seen to have ended sends no second finished signal; without this check
        // the loop would run until the timer fires.
        if (process.state() != QProcess::NotRunning) {
            QEventLoop loop;
            QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
            QTimer::singleShot(30000, &loop, &QEventLoop::quit);  // a hung probe fails the test
            loop.exec();
        }
        // Appends only what ReadLine has not taken yet: after "first" was read there, the output
        // starts with the line that follows it.
        output += QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        return process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit;
    }

    // Blocks without running this process's event loop, so it suits only lines the probe prints
    // without needing an answer from here. It gives an empty text if no line comes in time.
    QString ReadLine()
    {
        while (!process.canReadLine() && process.waitForReadyRead(30000)) {
        }
        return QString::fromUtf8(process.readLine()).trimmed();
    }

    QProcess process;
    QStringList output;
};

class InstanceChannelTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    // This process as the running instance; it records what it is handed.
    void BecomeFirst()
    {
        // The lock comes before the socket. The state between the two calls is a case of its own,
        // tested below with a first instance that is locked but not yet listening.
        ASSERT_TRUE(first.TryBecomeFirst());
        ASSERT_TRUE(first.Listen());
        QObject::connect(&first, &cInstanceChannel::Received, [this](const QString& t) { received << t; });
        QObject::connect(&first, &cInstanceChannel::ActivateRequested, [this]() { ++activations; });
    }

    QTemporaryDir dir;
    // Must stay below dir: its initialiser reads the folder's path, and members are destroyed in
    // reverse order, so the channel goes before its folder is deleted.
    cInstanceChannel first{dir.path()};
    QStringList received;
    int activations = 0;
};

TEST_F(InstanceChannelTest, ASecondInstanceHandsItsArgumentsOverTrimmed)
{
    BecomeFirst();
    // Blanks, tabs and line breaks go at both ends, while the blank inside "north yard" stays. The
    // third argument becomes empty but is still delivered, so three texts arrive.
    Probe second({dir.path(), QStringLiteral("  /site/north yard.plan \t"), QStringLiteral("\nQT 60-4.kran"),
                  QStringLiteral("   ")});
    ASSERT_TRUE(second.Finish());
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_EQ(second.output, QStringList{QStringLiteral("handed over")});
    // An argument of blanks only arrives as the empty text.
    EXPECT_EQ(received, (QStringList{QStringLiteral("/site/north yard.plan"), QStringLiteral("QT 60-4.kran"),
                                     QString()}));
    // One activation for the whole hand-over, not one per argument.
    EXPECT_EQ(activations, 1);
}

TEST_F(InstanceChannelTest, OnlyTheSameUserCanReachTheSocket)
{
    BecomeFirst();
    // The owner's own bits are left out, as the test makes no demand on them.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // A missing file reports no permissions at all and would pass the next check, so its existence
    // is tested first.
    EXPECT_TRUE(QFileInfo(first.SocketPath()).exists());
    EXPECT_EQ(QFileInfo(first.SocketPath()).permissions() & others, QFile::Permissions());
}

TEST_F(InstanceChannelTest, WithoutArgumentsTheSecondOnlyBringsTheFirstForward)
{
    BecomeFirst();
    Probe second({dir.path()});
    ASSERT_TRUE(second.Finish());
    EXPECT_EQ(second.process.exitCode(), 0);
    EXPECT_TRUE(received.isEmpty());
    EXPECT_EQ(activations, 1);
}

TEST_F(InstanceChannelTest, WhileTheFirstIsStillStartingNothingIsSent)
{
    ASSERT_TRUE(first.TryBecomeFirst());  // locked, but not listening yet
    Probe second({dir.path(), QStringLiteral("a.plan")});
    ASSERT_TRUE(second.Finish());
    // The probe can neither take the held lock nor reach a listener, so it has to report this
    // instead of claiming success.
    EXPECT_EQ(second.output, QStringList{QStringLiteral("no first instance")});
    EXPECT_EQ(second.process.exitCode(), 3);
}

TEST_F(InstanceChannelTest, WithNoneRunningTheStartedInstanceBecomesTheFirst)
{
    Probe probe({dir.path()});
    // The roles are swapped here: the probe is the first instance. Waiting for its line makes sure
    // that it holds the lock before this process tries for it.
    ASSERT_EQ(probe.ReadLine(), QStringLiteral("first"));
    cInstanceChannel second(dir.path());
    EXPECT_FALSE(second.TryBecomeFirst());
    EXPECT_TRUE(second.HandOver({QStringLiteral(" later.plan ")}));
    ASSERT_TRUE(probe.Finish());
    // The text arrives trimmed and before the activation. "first" is absent because ReadLine has
    // already taken it.
    EXPECT_EQ(probe.output, (QStringList{QStringLiteral("received later.plan"), QStringLiteral("activate")}));
    // The probe has ended: its lock is free for the next instance.
    EXPECT_TRUE(second.TryBecomeFirst());
}

TEST_F(InstanceChannelTest, AFirstInstanceThatWasKilledLeavesNothingInTheWay)
{
    Probe probe({dir.path()});
    ASSERT_EQ(probe.ReadLine(), QStringLiteral("first"));
    probe.process.kill();  // no chance to release its lock or remove its socket
    // The killed process must be gone before the lock is tried again, or it could still count as
    // the holder.
    ASSERT_TRUE(probe.process.waitForFinished(30000));
    // Proves that a stale lock file really is there; otherwise the next step would show nothing
    // about getting past one.
    ASSERT_TRUE(QFileInfo::exists(first.LockFile()));
    BecomeFirst();
    Probe second({dir.path(), QStringLiteral("after.plan")});
    ASSERT_TRUE(second.Finish());
    EXPECT_EQ(second.output, QStringList{QStringLiteral("handed over")});
    EXPECT_EQ(received, QStringList{QStringLiteral("after.plan")});
}

TEST_F(InstanceChannelTest, ReleasingTheLockLetsTheNextInstanceBecomeFirst)
{
    BecomeFirst();
    // Both channels live in one process, so the lock has to tell channels apart and not just
    // processes.
    cInstanceChannel other(dir.path());
    EXPECT_FALSE(other.TryBecomeFirst());
    first.Release();
    EXPECT_TRUE(other.TryBecomeFirst());
}

TEST(InstanceMessages, ARelativeFileNameIsSentAsItsAbsolutePath)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile plan(folder.filePath(QStringLiteral("site plan.plan")));
    ASSERT_TRUE(plan.open(QIODevice::WriteOnly));
    plan.close();
    const QString base = folder.path();
    // The receiving instance may run in another working folder, so a relative name is resolved
    // against the sender's base before it is sent.
    EXPECT_EQ(cInstanceChannel::ResolveArgument(QStringLiteral("site plan.plan"), base), plan.fileName());
    EXPECT_EQ(cInstanceChannel::ResolveArgument(plan.fileName(), QStringLiteral("/")), plan.fileName());
    // A name that matches no file in the base folder goes through unchanged, so text that is no
    // file name is not turned into a path.
    EXPECT_EQ(cInstanceChannel::ResolveArgument(QStringLiteral("missing.plan"), base), QStringLiteral("missing.plan"));
    EXPECT_EQ(cInstanceChannel::ResolveArgument(QStringLiteral("/s"), base), QStringLiteral("/s"));
    EXPECT_EQ(cInstanceChannel::ResolveArgument(QString(), base), QString());
}

TEST(InstanceMessages, AFramedTextCarriesItsTerminatingZeroUnit)
{
    // 15 characters: 16 UTF-16 units with the terminator, 32 bytes.
    const QByteArray frame = cInstanceChannel::EncodeMessage(10999, QStringLiteral("C:\\plans\\a.plan"));
    ASSERT_EQ(frame.size(), 8 + 32);
    // The header is two 32-bit numbers, low byte first: 10999 is 0x2AF7, giving F7 2A 00 00, and
    // 32 bytes is 0x20. The explicit length 8 is needed because the literal contains zero bytes.
    EXPECT_EQ(frame.left(8), QByteArray("\xF7\x2A\x00\x00\x20\x00\x00\x00", 8));
    EXPECT_EQ(frame.right(2), QByteArray(2, '\0'));
    // Even an empty text carries its terminator: a length of 2, then one zero unit.
    EXPECT_EQ(cInstanceChannel::EncodeMessage(10999, QString()).mid(4), QByteArray("\x02\x00\x00\x00\x00\x00", 6));
}

TEST(InstanceMessages, SeveralFramesFollowEachOtherAndAPartOneWaits)
{
    // The last frame is cut after 5 bytes, in the middle of its length field, so its size cannot
    // be known yet.
    QByteArray buffer = cInstanceChannel::EncodeMessage(10999, QStringLiteral("a.plan"))
        + cInstanceChannel::EncodeMessage(10999, QStringLiteral("Kr\u00E4ne.kran"))
        + cInstanceChannel::EncodeMessage(10998, QString()).left(5);
    QList<cInstanceChannel::Message> messages;
    ASSERT_TRUE(cInstanceChannel::DecodeMessages(buffer, messages));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[0].text, QStringLiteral("a.plan"));
    EXPECT_EQ(messages[1].text, QStringLiteral("Kr\u00E4ne.kran"));
    // Whole frames are taken out of the buffer, and the 5 bytes of the cut one stay for later data
    // to complete. A part frame is no error, so the call still returns true.
    EXPECT_EQ(buffer.size(), 5);
}

TEST(InstanceMessages, UntrustworthyFramesAreRefused)
{
    // Takes the frame by value because DecodeMessages changes the buffer it is given.
    const auto refused = [](QByteArray frame) {
        QList<cInstanceChannel::Message> messages;
        return !cInstanceChannel::DecodeMessages(frame, messages);
    };
    QByteArray odd = cInstanceChannel::EncodeMessage(10999, QStringLiteral("ab"));
    // "ab" with its terminator is 6 bytes. Byte 4 is the low byte of the length; setting it to 5
    // and dropping one byte keeps header and data in agreement, so the odd length is the only
    // thing wrong.
    odd[4] = 5;
    odd.chop(1);
    EXPECT_TRUE(refused(odd));
    QByteArray unterminated = cInstanceChannel::EncodeMessage(10999, QStringLiteral("ab"));
    // Past the 8 header bytes and the 4 bytes of "ab" lies the terminator, which is no longer
    // zero.
    unterminated[8 + 4] = 'x';
    EXPECT_TRUE(refused(unterminated));
    // Half of a surrogate pair on its own is not valid UTF-16.
    EXPECT_TRUE(refused(cInstanceChannel::EncodeMessage(10999, QString(QChar(0xD800)))));
    // Announces 0x7FFFFFFF bytes and brings none. It must be refused from the header alone, not
    // kept waiting like a part frame.
    EXPECT_TRUE(refused(QByteArray("\xF7\x2A\x00\x00\xFF\xFF\xFF\x7F", 8)));
}

} // namespace
