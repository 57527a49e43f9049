// Files in the user's folders read as outside input: only a plain file
// within the bound is read; a link, a pipe, a device or a large file is not.
#include <gtest/gtest.h>

#include "platform/PlainFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <sys/stat.h>

namespace {

using velmarond::FileKind;

TEST(PlainFile, OnlyAPlainFileWithinTheBoundIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    const QString target = dir.filePath(QStringLiteral("target"));
    {
        // The block closes the file, so its text is on disk before a case copies it or links to
        // it.
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("text");
    }
    const struct
    {
        const char* name;
        // Builds the case at the shared path. An ASSERT that fails in here leaves only this
        // function, and the checks in the loop still run.
        std::function<void()> make;
        FileKind kind;
        // No value means the file was refused; an empty array means it was read and has no
        // content.
        std::optional<QByteArray> read;
    } cases[] = {
        {"nothing", [] {}, FileKind::Missing, std::nullopt},
        {"a plain file", [&] { ASSERT_TRUE(QFile::copy(target, path)); }, FileKind::Plain, QByteArray("text")},
        {"an empty file", [&] { QFile f(path); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }, FileKind::Plain,
         QByteArray()},
        {"a file past the bound", [&] {
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             // Eleven bytes against the bound of 10 used below. The kind stays Plain, because size
             // matters only to the reading.
             f.write("12345678901");
         }, FileKind::Plain, std::nullopt},
        {"a link to a plain file", [&] { ASSERT_TRUE(QFile::link(target, path)); }, FileKind::Link, std::nullopt},
        {"a dangling link", [&] { ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), path)); },
         FileKind::Link, std::nullopt},
        {"a link to an endless stream", [&] { ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path)); },
         FileKind::Link, std::nullopt},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); }, FileKind::Special,
         std::nullopt},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(path)); }, FileKind::Folder, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the last case left, since copying, linking and making a pipe fail on an
        // existing name. Removing a link leaves its target alone, so later cases can still use it.
        // The folder needs rmdir.
        QFile::remove(path);
        QDir().rmdir(path);
        c.make();
        EXPECT_EQ(velmarond::KindOf(path), c.kind);
        EXPECT_EQ(velmarond::IsPlainOrMissing(path), c.kind == FileKind::Plain || c.kind == FileKind::Missing);
        // This also has to return at all: opening a pipe that has no writer would wait, and
        // /dev/zero has no end.
        EXPECT_EQ(velmarond::ReadPlainFile(path, 10), c.read);
    }
    // The device by its own name, so that it is refused for what it is and not for being behind a
    // link.
    EXPECT_EQ(velmarond::KindOf(QStringLiteral("/dev/zero")), FileKind::Special);
    EXPECT_EQ(velmarond::ReadPlainFile(QStringLiteral("/dev/zero"), 10), std::nullopt);
}

} // namespace
