// The main window's rules for plan windows: the placeholder file, one
// window per file whatever the path's spelling, and a file window's caption.
#include "planner/OpenPlanRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace velmarond;

// Each test gets a temporary folder of its own, which QTemporaryDir removes with its files when
// the fixture goes.
class OpenPlanRulesTest : public ::testing::Test
{
protected:
    // Creates the missing folders of the path first, since QFile does not. The file is closed when
    // it goes out of scope, so its bytes are on disk before the caller uses the path.
    QString Write(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(OpenPlanRulesTest, OnlyAMissingOrDummyVersionedDummyPlanIsAPlaceholder)
{
    const QByteArray plan = "<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit>"
                            "<FileVersion>3</FileVersion></Velmarond-Document>";
    const QByteArray dummy = "<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit>"
                             "<FileVersion>Dummy</FileVersion></Velmarond-Document>";
    struct Case
    {
        const char* name;
        QByteArray text;  // null: no file
        bool placeholder;
    };
    // The name matches in any letter case. The version must be the element's own text: in case e
    // it sits in a child element and does not count. A folder per case keeps the equal names
    // apart.
    const Case cases[] = {
        {"a/dummy.plan", dummy, true},
        {"b/DUMMY.PLAN", dummy, true},
        {"c/dummy.plan", QByteArray(), true},
        {"d/dummy.plan", plan, false},
        {"e/dummy.plan", "<Velmarond-Document><FileVersion><b>dummy</b></FileVersion></Velmarond-Document>", false},
        {"f/dummy.plan", "not XML", false},
        {"g/site.plan", dummy, false},
        {"h/site.plan", QByteArray(), false},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // A null array means the file is never written, and here not even its folder exists.
        const QString path = c.text.isNull() ? dir.filePath(name) : Write(name, c.text);
        EXPECT_EQ(IsPlaceholderPlan(path), c.placeholder) << c.name;
    }
}

TEST_F(OpenPlanRulesTest, TwoSpellingsOfOnePathShareAWindow)
{
    const QString a = Write(QStringLiteral("a.plan"), "plan");
    Write(QStringLiteral("x/b.plan"), "plan");
    // Folder x exists since the write above, so "x/.." can be resolved on disk.
    const QString viaX = dir.path() + QStringLiteral("/x/../a.plan");
    ASSERT_TRUE(QFile::link(a, dir.filePath(QStringLiteral("link.plan"))));
    EXPECT_TRUE(SamePlanFile(a, viaX));
    EXPECT_TRUE(SamePlanFile(a, dir.filePath(QStringLiteral("link.plan"))));
    // Neither spelling names an existing file, for which Qt's canonical path is empty, so the
    // match has to come from the path itself.
    EXPECT_TRUE(SamePlanFile(dir.filePath(QStringLiteral("gone.plan")), dir.path() + QStringLiteral("/x/../gone.plan")));
    EXPECT_FALSE(SamePlanFile(a, dir.filePath(QStringLiteral("x/b.plan"))));
    EXPECT_FALSE(SamePlanFile(a, dir.filePath(QStringLiteral("A.plan"))));
    // Two windows without a file are not the same window, although their paths are equal.
    EXPECT_FALSE(SamePlanFile(QString(), QString()));

    const QStringList windows = {a, QString(), dir.filePath(QStringLiteral("x/b.plan")), viaX};
    // Windows 0 and 3 both hold this file and the last one is returned. An empty path finds
    // nothing, even though window 1 has an empty path too.
    EXPECT_EQ(FindPlanWindow(windows, a), 3);
    EXPECT_EQ(FindPlanWindow(windows, dir.filePath(QStringLiteral("x/./b.plan"))), 2);
    EXPECT_EQ(FindPlanWindow(windows, QString()), -1);
    EXPECT_EQ(FindPlanWindow(windows, dir.filePath(QStringLiteral("c.plan"))), -1);
}

TEST_F(OpenPlanRulesTest, AFilesWindowIsCaptionedWithItsName)
{
    // The caption keeps the blank and the extension and is taken from the path alone; the file
    // need not exist.
    EXPECT_EQ(PlanFileCaption(QStringLiteral("/yard/north/lift 2.plan")), QStringLiteral("lift 2.plan"));
}

} // namespace
