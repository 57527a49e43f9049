// Saves that are cut short: a save killed at any moment and a save onto a
// full file system leave the old plan file byte for byte as it was (or, a
// kill after the commit, the whole new one).
#include "PlanerTestSupport.h"

#include "platform/SafeSave.h"
#include "site/cImageStorage.h"

#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QRandomGenerator>

#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace planertest {

namespace {

// A ground plan of noise: several megabytes in the file, so that a save
// takes long enough to be cut.
QImage NoisePicture(int size)
{
    QImage image(size, size, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < size; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < size; ++x)
            line[x] = random.generate() | 0xFF000000u;
    }
    return image;
}

bool WriteProcFile(const char* path, const QByteArray& text)
{
    const int fd = ::open(path, O_WRONLY);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), size_t(text.size())) == text.size();
    ::close(fd);
    return written;
}

// In a child process of its own: a mount namespace whose folder is a small
// tmpfs. False when the system does not allow it.
bool MountSmallTmpfs(const QByteArray& folder, int kilobytes)
{
    const QByteArray uid = QByteArray::number(getuid());
    const QByteArray gid = QByteArray::number(getgid());
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
        return false;
    WriteProcFile("/proc/self/setgroups", "deny");
    if (!WriteProcFile("/proc/self/uid_map", "0 " + uid + " 1") || !WriteProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
        return false;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
    return mount("tmpfs", folder.constData(), "tmpfs", 0, options.constData()) == 0;
}

// Fills the file system that holds `path` up to a few kilobytes.
void FillUp(const QString& path)
{
    QFile filler(path);
    if (!filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

enum ChildResult { OldFileKept = 0, OldFileChanged = 1, SaveClaimedSuccess = 2, NoTmpfs = 3 };

} // namespace

class PlanSaveFaults : public PlanerTest
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        oldPath = PathOf(QStringLiteral("site.plan"));
        ASSERT_EQ(plan->SaveToFile(oldPath), velmarond::PlanSaveResult::Saved);
        oldBytes = ReadFile(oldPath);
        ASSERT_TRUE(plan->ImageStorage->Add(QStringLiteral("groundplan"), NoisePicture(900)));
        newBytes = plan->SaveToBytes();
        ASSERT_GT(newBytes.size(), 2 * 1024 * 1024);
    }

    // Runs the save in a child process; its exit code tells what became of
    // the old file.
    int SaveInChild(const std::function<bool()>& prepare)
    {
        const pid_t pid = fork();
        if (pid == 0) {
            alarm(20);
            if (!prepare())
                _exit(NoTmpfs);
            const QByteArray before = ReadFile(oldPath);
            const bool saved = plan->SaveToFile(oldPath) == velmarond::PlanSaveResult::Saved;
            _exit(saved ? SaveClaimedSuccess : ReadFile(oldPath) == before ? OldFileKept : OldFileChanged);
        }
        int status = 0;
        waitpid(pid, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    QString oldPath;
    QByteArray oldBytes;
    QByteArray newBytes;
};

TEST_F(PlanSaveFaults, FiftyKillsDuringASaveLeaveTheOldFileOrTheWholeNewOne)
{
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(plan->SaveToFile(PathOf(QStringLiteral("timing.plan"))), velmarond::PlanSaveResult::Saved);
    const qint64 saveMicroseconds = std::max<qint64>(timer.nsecsElapsed() / 1000, 1000);
    QRandomGenerator random(11);
    int oldKept = 0;
    for (int kill = 0; kill < 50; ++kill) {
        const pid_t pid = fork();
        if (pid == 0) {
            plan->SaveToFile(oldPath);
            _exit(0);
        }
        usleep(useconds_t(random.bounded(saveMicroseconds)));
        ::kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        const QByteArray now = ReadFile(oldPath);
        ASSERT_TRUE(now == oldBytes || now == newBytes) << "kill " << kill << ": " << now.size() << " bytes";
        if (now == oldBytes)
            ++oldKept;
        else
            ASSERT_TRUE(velmarond::SafeSaveFile(oldPath, oldBytes));
    }
    EXPECT_GT(oldKept, 0);
}

TEST_F(PlanSaveFaults, ASaveOntoAFullFileSystemKeepsTheOldFile)
{
    const QString small = PathOf(QStringLiteral("small"));
    ASSERT_TRUE(QDir().mkpath(small));
    const QString smallPlan = small + QStringLiteral("/site.plan");
    const int onTmpfs = SaveInChild([&] {
        if (!MountSmallTmpfs(QFile::encodeName(small), 512))
            return false;
        oldPath = smallPlan;
        if (!velmarond::SafeSaveFile(oldPath, oldBytes))
            return false;
        FillUp(small + QStringLiteral("/filler"));
        return true;
    });
    if (onTmpfs != NoTmpfs) {
        RecordProperty("filesystem", "tmpfs of 512 KiB");
        EXPECT_EQ(onTmpfs, OldFileKept) << "512 KiB tmpfs";
        return;
    }
    // No mount namespace here: a file-size limit stands in for the full disc.
    const int limited = SaveInChild([] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{256 * 1024, 256 * 1024};
        return setrlimit(RLIMIT_FSIZE, &limit) == 0;
    });
    RecordProperty("filesystem", "file-size limit of 256 KiB");
    EXPECT_EQ(limited, OldFileKept) << "file-size limit";
}

} // namespace planertest
