// The extras page: the index of the current language's folder, links to the
// folder's pages shown, web links handed to the user's browser, no program
// commands from its pages, its "extras." links, names outside the folder
// refused, and a picture of the index.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/extras/TPageBrowser.h"
#include "ui/extras/frmExtras.h"
#include "ui/widgets/MainWindowFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QTextDocument>

namespace {

class ExtrasTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main->actExtras->trigger();
        extras = qobject_cast<TFormExtras*>(main->ChildFormOf(-1));
        ASSERT_NE(extras, nullptr);
    }

    QString Page(const char* name) const { return test.common + QStringLiteral("extras/en/") + QLatin1String(name); }

    TFormExtras* extras = nullptr;
};

TEST_F(ExtrasTest, OpensOnTheIndexOfTheCurrentLanguage)
{
    EXPECT_EQ(extras->PageFolder(), test.common + QStringLiteral("extras/en/"));
    EXPECT_EQ(extras->WebBrowser->ShownFile(), Page("index.htm"));
    EXPECT_TRUE(extras->WebBrowser->toPlainText().contains(QStringLiteral("Planning checklists")));
    const int tab = main->pcWindow->currentIndex();
    EXPECT_EQ(main->pcWindow->tabData(tab).toInt(), -1);
    EXPECT_EQ(main->pcWindow->tabText(tab), test.Text("extras"));
    EXPECT_EQ(extras->actClose->text(), test.Text("extras.close"));
    EXPECT_EQ(extras->mnuExtras->title(), test.Text("extras"));
    QCoreApplication::processEvents();
    const QString picture = testsupport::OutputDir() + QStringLiteral("/extras-index.png");
    ASSERT_TRUE(main->grab().save(picture));
}

TEST_F(ExtrasTest, LinksShowPagesOfTheFolderAndHandWebAddressesOn)
{
    extras->FollowLink(QUrl(QStringLiteral("tools.htm")));
    EXPECT_EQ(extras->WebBrowser->ShownFile(), Page("tools.htm"));
    extras->FollowLink(QUrl(QStringLiteral("https://www.velmarond.example/")));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.velmarond.example/")});
    EXPECT_EQ(extras->WebBrowser->ShownFile(), Page("tools.htm"));
    // Its pages run no commands, and a page outside the folder is not shown.
    extras->FollowLink(QUrl(QStringLiteral("action::msgbox('Hello')")));
    extras->FollowLink(QUrl(QStringLiteral("../../help/en/default.htm")));
    EXPECT_TRUE(test.messages.empty());
    EXPECT_EQ(extras->WebBrowser->ShownFile(), Page("tools.htm"));
}

TEST_F(ExtrasTest, LinkCommandsOpenOnlyFileNamesOfThePageFolder)
{
    // A page the folder does hold beside a name that would leave it.
    QFile outside(test.common + QStringLiteral("extras/x.htm"));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.write("<p>outside</p>");
    outside.close();
    action.Execute(QStringLiteral("action::extras.open('signals.htm')"));
    EXPECT_EQ(extras->WebBrowser->ShownFile(), Page("signals.htm"));
    for (const char* refused : {"../x.htm", "sub/x.htm", "/etc/hostname", ".."}) {
        test.beeps = 0;
        action.Execute(QStringLiteral("action::extras.open('") + QLatin1String(refused) + QStringLiteral("')"));
        EXPECT_EQ(test.beeps, 1) << refused;
        EXPECT_EQ(extras->WebBrowser->ShownFile(), Page("signals.htm")) << refused;
    }
    // A plain name the folder lacks is reported in the page itself.
    action.Execute(QStringLiteral("action::extras.open('missing.htm')"));
    EXPECT_TRUE(extras->WebBrowser->ShownFile().isEmpty());
    EXPECT_TRUE(extras->WebBrowser->toPlainText().contains(QStringLiteral("missing.htm")));
    EXPECT_TRUE(test.messages.empty());
    action.Execute(QStringLiteral("action::extras.zoom()"));
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, QStringLiteral("action::extras: Don't find method: zoom("));
    action.Execute(QStringLiteral("action::extras.close()"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->ChildFormOf(-1), nullptr);
    EXPECT_EQ(main->pcWindow->count(), 0);
}

TEST_F(ExtrasTest, ALanguageSwitchTranslatesThePageAndLeavesItsPage)
{
    extras->FollowLink(QUrl(QStringLiteral("tools.htm")));
    main->mnuLanguageDummyClick(QStringLiteral("Deutsch"));
    EXPECT_EQ(main->pcWindow->tabText(main->pcWindow->currentIndex()), test.Text("extras"));
    EXPECT_EQ(extras->actClose->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(extras->WebBrowser->ShownFile(), Page("tools.htm"));
    // The next page opened comes from the new language's folder.
    action.Execute(QStringLiteral("action::extras.open('index.htm')"));
    EXPECT_EQ(extras->WebBrowser->ShownFile(), test.common + QStringLiteral("extras/de/index.htm"));
}

} // namespace
