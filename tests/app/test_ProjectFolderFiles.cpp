// The project folder's plan files: which entries of the folder count, their
// change text, the name order of the list and the filter over the names.
#include <gtest/gtest.h>

#include "app/ProjectFolderFiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Checks the list of plan files built from one folder on disk. Scan reads the folder and replaces
// the earlier result, Files returns what it found in name order, and Shown returns the part that
// matches a filter without changing the list. The tests create real entries in a temporary folder,
// links and a pipe among them, and compare by name through this helper.
QStringList Names(const std::vector<ProjectFolderFiles::mTFiles>& files)
{
    QStringList names;
    for (const ProjectFolderFiles::mTFiles& file : files)
        names << file.FileName;
    return names;
}

// The parent folder must exist already. A failed ASSERT leaves only this helper, not the calling
// test, which then goes on with the file missing.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("<Velmarond-Document/>");
}

class ProjectFolderFilesTest : public ::testing::Test
{
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }
    QTemporaryDir dir;
};

// The ending is matched without regard to case and needs its dot: "upper.PLAN" counts, "plan" does
// not. Subfolders are not searched, so "sub/deep.plan" stays out.
TEST_F(ProjectFolderFilesTest, RegularAndHiddenPlansInNameOrderNothingElse)
{
    for (const char* name : {"B.plan", ".c.plan", "a.plan", "notes.txt", "plan", "upper.PLAN"})
        Touch(Path(name));
    ASSERT_TRUE(QDir().mkpath(Path("x.plan")));
    ASSERT_TRUE(QDir().mkpath(Path("sub")));
    Touch(Path("sub/deep.plan"));
    // A link is judged by its target: the one to a regular file counts, those to a folder or to
    // nothing do not.
    ASSERT_TRUE(QFile::link(Path("sub"), Path("folder-link.plan")));
    ASSERT_TRUE(QFile::link(Path("a.plan"), Path("alias.plan")));
    ASSERT_TRUE(QFile::link(Path("gone"), Path("broken.plan")));
    // A pipe has a fitting name but is no regular file; opening one for reading could block until
    // somebody writes to it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Path("pipe.plan")).constData(), 0600), 0);

    ProjectFolderFiles files;
    files.Scan(dir.path());
    // The locale's text order, case ignored: "B" after "a", whatever the
    // folder's own order.
    EXPECT_EQ(Names(files.Files()), (QStringList{".c.plan", "a.plan", "alias.plan", "B.plan", "upper.PLAN"}));
}

TEST_F(ProjectFolderFilesTest, ChangeTextIsTheLocalLastWriteTime)
{
    Touch(Path("a.plan"));
    QFile file(Path("a.plan"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Qt changes the time only on an open file. The QDateTime is in local time, and its 58 seconds
    // are cut off, not rounded up: the text says 07:09.
    ASSERT_TRUE(file.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(7, 9, 58)), QFileDevice::FileModificationTime));
    file.close();
    ProjectFolderFiles files;
    files.Scan(dir.path());
    ASSERT_EQ(files.Files().size(), 1u);
    EXPECT_EQ(files.Files()[0].Changed, QStringLiteral("2024.03.05  07:09"));

    const struct
    {
        QDateTime time;
        const char* text;
    } cases[] = {{QDateTime(QDate(2023, 12, 31), QTime(23, 59, 59)), "2023.12.31  23:59"},
                 {QDateTime(QDate(2026, 1, 2), QTime(0, 0)), "2026.01.02  00:00"},
                 {QDateTime(QDate(2025, 7, 14), QTime(13, 5)), "2025.07.14  13:05"}};
    for (const auto& c : cases)
        EXPECT_EQ(ProjectFolderFiles::ChangedText(c.time), QString::fromLatin1(c.text));
}

TEST_F(ProjectFolderFilesTest, AFolderThatIsNotThereGivesNoFiles)
{
    Touch(Path("a.plan"));
    ProjectFolderFiles files;
    files.Scan(dir.path());
    // Proves the list is filled first, so the empty results below show that Scan also drops the
    // earlier files when it fails.
    ASSERT_EQ(files.Files().size(), 1u);
    for (const QString& folder : {Path("missing"), Path("a.plan"), QString()}) {
        files.Scan(folder);
        EXPECT_TRUE(files.Files().empty()) << folder.toStdString();
    }
}

TEST_F(ProjectFolderFilesTest, TheFilterPicksByLowerCaseNameOnlyInNameOrder)
{
    for (const char* name : {"Hall North.plan", "hall south.plan", "Bridge.plan", "Ärger.plan"})
        Touch(Path(name));
    // A German user: "Ä" sorts with "A".
    const QLocale before;
    // The default locale is global to the process, so it is set for Scan alone and restored at
    // once. Shown runs after that, so the expected order has to be fixed during Scan.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ProjectFolderFiles files;
    files.Scan(dir.path());
    QLocale::setDefault(before);
    const struct
    {
        const char* filter;
        QStringList shown;
    } cases[] = {{"", {"Ärger.plan", "Bridge.plan", "Hall North.plan", "hall south.plan"}},
                 {"HALL", {"Hall North.plan", "hall south.plan"}},
                 {"l s", {"hall south.plan"}},
                 {"äR", {"Ärger.plan"}},
                 {"2024", {}},
                 {".PLAN", {"Ärger.plan", "Bridge.plan", "Hall North.plan", "hall south.plan"}}};
    // The filter may match anywhere in the name, blanks and ending included: "l s" hits "hall
    // south.plan" but not "Hall North.plan", and ".PLAN" hits all four.
    for (const auto& c : cases)
        EXPECT_EQ(Names(files.Shown(QString::fromUtf8(c.filter))), c.shown) << c.filter;
    // Filtering keeps every scanned file for the next filter.
    EXPECT_EQ(files.Files().size(), 4u);
}

} // namespace
