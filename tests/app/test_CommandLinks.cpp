// Links of the program's own pages: which may run a command, which open in
// the browser, which are pages of the help folder, and which do nothing;
// command names; and the page files of the help folder.
#include <gtest/gtest.h>

#include "app/CommandLinks.h"
#include "app/HelpPages.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using namespace velmarond;

// Each test gets a fresh temporary tree with one page inside the help folder and one beside it, so
// the same link can be classified from either side of the boundary.
class CommandLinksTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The trailing slash matters: the paths below are made by plain concatenation.
        help = dir.filePath(QStringLiteral("help/"));
        QDir().mkpath(help + QStringLiteral("en"));
        ownPage = help + QStringLiteral("en/default.htm");
        outside = dir.filePath(QStringLiteral("elsewhere.htm"));
        for (const QString& file : {ownPage, outside}) {
            QFile f(file);
            // Opening for writing creates an empty file, so both pages really exist on disk while
            // links are classified.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
    }

    QTemporaryDir dir;
    QString help;
    QString ownPage;
    QString outside;
};

TEST_F(CommandLinksTest, CommandsRunOnlyFromTheProgramsOwnPages)
{
    // The escaped spaces are decoded and trimmed from both ends of the command, while the action::
    // prefix stays part of it.
    const LinkTarget own = ClassifyLink(QStringLiteral("action::%20options.show(0)%20"), ownPage, help);
    EXPECT_EQ(own.kind, LinkKind::Command);
    EXPECT_EQ(own.command, QStringLiteral("action::options.show(0)"));
    EXPECT_EQ(ClassifyLink(QStringLiteral("action::options.show(0)"), outside, help).kind, LinkKind::Ignored);
    // An empty page address gives no right to run commands either.
    EXPECT_EQ(ClassifyLink(QStringLiteral("action::options.show(0)"), QString(), help).kind, LinkKind::Ignored);
    // A page reached through ".." is judged by where it really is.
    EXPECT_EQ(ClassifyLink(QStringLiteral("action::x"), help + QStringLiteral("en/../../elsewhere.htm"), help).kind,
              LinkKind::Ignored);
}

TEST_F(CommandLinksTest, WebLinksOpenOutsidePagesInsideOthersNot)
{
    struct Case { const char* link; LinkKind kind; };
    // Relative links resolve against help/en, the folder of ownPage. Thus ../en/default.htm stays
    // inside the help folder, while ../../elsewhere.htm climbs to the existing page beside it and
    // is ignored. The scheme is matched without regard to case, and options.common.htm counts as a
    // page although the fixture never creates it.
    const std::vector<Case> cases = {
        {"https://example.org/a?b=1", LinkKind::External},
        {"HTTP://example.org/", LinkKind::External},
        {"options.common.htm", LinkKind::Page},
        {"#top", LinkKind::Page},
        {"../en/default.htm", LinkKind::Page},
        {"../../elsewhere.htm", LinkKind::Ignored},
        {"file:///etc/passwd", LinkKind::Ignored},
        {"mailto:someone@example.org", LinkKind::Ignored},
        {"javascript:alert(1)", LinkKind::Ignored},
        {"ftp://example.org/", LinkKind::Ignored},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClassifyLink(QString::fromUtf8(c.link), ownPage, help).kind, c.kind) << c.link;
    EXPECT_EQ(ClassifyLink(QStringLiteral("options.common.htm"), ownPage, help).url,
              QUrl::fromLocalFile(help + QStringLiteral("en/options.common.htm")));
}

TEST(CommandNames, UpToTheFirstBracketOrPointBeforeTheLastCharacter)
{
    // The result keeps the delimiter: in save() the bracket at index 4 comes before the last
    // character at index 5, giving "save(".
    EXPECT_EQ(GetCommandName(QStringLiteral("save()")), QStringLiteral("save("));
    EXPECT_EQ(GetCommandName(QStringLiteral("planner.zoom(2)")), QStringLiteral("planner."));
    EXPECT_EQ(GetCommandName(QStringLiteral("close")), QString());
    // Here the bracket is itself the last character, so it does not count and the name is empty,
    // as for text with no delimiter.
    EXPECT_EQ(GetCommandName(QStringLiteral("close(")), QString());
    EXPECT_EQ(GetCommandName(QString()), QString());
}

TEST(HelpPageFiles, PagesOfALanguageFolderAndNamesThatWouldLeaveIt)
{
    // The point inside the page name is kept and .htm is added after it. Names with a slash, and
    // an empty language, give an empty path instead.
    EXPECT_EQ(HelpPageFile(QStringLiteral("/share/help/"), QStringLiteral("de"), QStringLiteral("options.common")),
              QStringLiteral("/share/help/de/options.common.htm"));
    EXPECT_TRUE(HelpPageFile(QStringLiteral("/h/"), QStringLiteral("de"), QStringLiteral("../secret")).isEmpty());
    EXPECT_TRUE(HelpPageFile(QStringLiteral("/h/"), QStringLiteral("de"), QStringLiteral("a/b")).isEmpty());
    EXPECT_TRUE(HelpPageFile(QStringLiteral("/h/"), QString(), QStringLiteral("default")).isEmpty());
}

} // namespace
