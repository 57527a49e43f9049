// The help side pane: which page it shows for a page name or a control, the
// English fallback, loading a page once, docking into a dialog and floating
// again, closing it, and what the links of its pages may do.
#include <gtest/gtest.h>

#include "app/ICommandDispatcher.h"
#include "language/cLanguage.h"
#include "core/cPropertyList.h"
#include "language/widgets/LanguageTranslator.h"
#include "app/widgets/WindowTestApp.h"
#include "app/widgets/frmSupporter.h"
#include "platform/OpenUrl.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include <sys/stat.h>

namespace {

class Dispatcher : public velmarond::ICommandDispatcher
{
public:
    void Execute(const QString& command) override { commands << command; }
    QStringList commands;
};

class SupporterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        pane.SetCommandDispatcher(&dispatcher);
        velmarond::SetUrlOpenHandler([this](const QUrl& url) {
            opened << url;
            return true;
        });
        Write("en/only.english.htm", "<p>English only</p>");
        Write("en/links.htm", "<a href='default.htm'>x</a>");
    }
    void TearDown() override { velmarond::SetUrlOpenHandler({}); }

    void Write(const char* page, const char* html)
    {
        QFile file(Help() + QString::fromLatin1(page));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    QString Help() const { return test.common + QStringLiteral("help/"); }
    QString Shown() { return pane.Window()->Browser->source().toLocalFile(); }
    void German() { test.app->Language->SetLanguage(QStringLiteral("Deutsch")); }

    WindowTestApp test;
    cSupporter& pane = *test.app->Supporter;
    Dispatcher dispatcher;
    QList<QUrl> opened;
};

// The pane docked into `below` (400 x 300), then into `above` (300 x 200)
// opened over it.
void DockIntoOneOverAnother(cSupporter& pane, QDialog& below, QDialog& above)
{
    below.resize(400, 300);
    below.show();
    pane.Dock(&below);
    above.resize(300, 200);
    above.show();
    pane.Dock(&above);
}

int SupporterWindows()
{
    int count = 0;
    for (QWidget* widget : QApplication::allWidgets())
        count += qobject_cast<TFormSupporter*>(widget) != nullptr;
    return count;
}

// Most starts never show the pane: its window comes when it is first shown.
TEST_F(SupporterTest, TheWindowIsBuiltOnFirstUse)
{
    EXPECT_EQ(SupporterWindows(), 0);
    pane.ShowPage(QStringLiteral("only.english"));
    pane.SetVisible(false);
    pane.SavePosition();
    pane.Refresh();
    EXPECT_EQ(SupporterWindows(), 0);
    pane.SetVisible(true);
    EXPECT_EQ(SupporterWindows(), 1);
    EXPECT_EQ(Shown(), Help() + QStringLiteral("en/only.english.htm"));
}

TEST_F(SupporterTest, APageOfTheCurrentLanguageElseTheEnglishOne)
{
    German();
    pane.SetVisible(true);
    EXPECT_EQ(Shown(), Help() + QStringLiteral("de/default.htm"));
    pane.ShowPage(QStringLiteral("options.planner"));
    EXPECT_EQ(Shown(), Help() + QStringLiteral("de/options.planner.htm"));
    pane.ShowPage(QStringLiteral("only.english"));
    EXPECT_EQ(Shown(), Help() + QStringLiteral("en/only.english.htm"));
    pane.ShowPage(QStringLiteral("nowhere"));  // no page in either language
    EXPECT_EQ(Shown(), Help() + QStringLiteral("de/nohelp.htm"));
    EXPECT_EQ(pane.CurrentPage(), QStringLiteral("nowhere"));
    // Switching on follows the same rule.
    pane.SetVisible(false);
    pane.Reload = true;
    pane.ShowPage(QStringLiteral("only.english"));
    pane.SetVisible(true);
    EXPECT_EQ(Shown(), Help() + QStringLiteral("en/only.english.htm"));
    EXPECT_EQ(pane.GetPageFile(), Help() + QStringLiteral("de/only.english.htm"));
    EXPECT_EQ(pane.GetDefaultPageFile(), Help() + QStringLiteral("en/only.english.htm"));
}

// A page the help folder lacks shows the "nohelp" page of the language,
// else the English one, else a notice: never an empty pane, nor the page
// of what the user did before.
TEST_F(SupporterTest, APageTheFolderLacksShowsTheNoHelpPage)
{
    German();
    pane.SetVisible(true);
    pane.ShowPage(QStringLiteral("options.planner"));
    pane.ShowPage(QStringLiteral("nowhere"));
    EXPECT_EQ(Shown(), Help() + QStringLiteral("de/nohelp.htm"));
    // Its link leads to the contents.
    QTextBrowser* browser = pane.Window()->Browser;
    EXPECT_TRUE(browser->toHtml().contains(QStringLiteral("href=\"content.htm\"")));
    emit browser->anchorClicked(browser->source().resolved(QUrl(QStringLiteral("content.htm"))));
    EXPECT_EQ(Shown(), Help() + QStringLiteral("de/content.htm"));

    ASSERT_TRUE(QFile::remove(Help() + QStringLiteral("de/nohelp.htm")));
    pane.ShowPage(QStringLiteral("nowhere.either"));
    EXPECT_EQ(Shown(), Help() + QStringLiteral("en/nohelp.htm"));

    ASSERT_TRUE(QFile::remove(Help() + QStringLiteral("en/nohelp.htm")));
    pane.ShowPage(QStringLiteral("nowhere.at.all"));
    EXPECT_EQ(browser->toPlainText(), test.Text("msg.help.nopage"));
}

// A page that is a FIFO or a link to an endless stream counts as missing:
// the pane shows the next page in line and a link to it does nothing, and
// neither blocks nor reads the stream.
TEST_F(SupporterTest, APageThatIsNoBoundedRegularFileIsPassedOver)
{
    const struct
    {
        const char* what;
        const char* target;  // the page becomes a link to it; null: a FIFO in place
    } cases[] = {{"a FIFO", nullptr}, {"a link to an endless stream", "/dev/zero"}};
    German();
    pane.SetVisible(true);
    for (const auto& c : cases) {
        for (const char* page : {"de/only.english.htm", "en/default.htm"}) {
            const QString path = Help() + QLatin1String(page);
            QFile::remove(path);
            if (c.target)
                ASSERT_TRUE(QFile::link(QString::fromLatin1(c.target), path)) << c.what;
            else
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0) << c.what;
        }
        pane.ShowPage(QStringLiteral("only.english"));
        EXPECT_EQ(Shown(), Help() + QStringLiteral("en/only.english.htm")) << c.what;
        pane.ShowPage(QStringLiteral("links"));
        ASSERT_EQ(Shown(), Help() + QStringLiteral("en/links.htm")) << c.what;
        QTextBrowser* browser = pane.Window()->Browser;
        emit browser->anchorClicked(browser->source().resolved(QUrl(QStringLiteral("default.htm"))));
        EXPECT_EQ(Shown(), Help() + QStringLiteral("en/links.htm")) << c.what;
    }
}

TEST_F(SupporterTest, APageIsLoadedOnceUnlessReloadIsSet)
{
    pane.SetVisible(true);
    int loads = 0;
    QObject::connect(pane.Window()->Browser, &QTextBrowser::sourceChanged, [&loads]() { ++loads; });
    pane.ShowPage(QStringLiteral("language"));
    pane.ShowPage(QStringLiteral("language"));
    EXPECT_EQ(loads, 1);
    pane.Reload = true;
    pane.ShowPage(QStringLiteral("language"));
    EXPECT_EQ(loads, 2);
    EXPECT_FALSE(pane.Reload);
}

TEST_F(SupporterTest, AControlsHelpContextNamesItsPage)
{
    pane.SetVisible(true);
    QAction action;
    velmarond::Translate(*test.app->Language, &action, QStringLiteral("options.planner"));
    pane.ShowByComponent(&action);
    EXPECT_EQ(pane.CurrentPage(), QStringLiteral("options.planner"));
    QDialog form;
    velmarond::Translate(*test.app->Language, &form, QStringLiteral("_language"));  // line 0: no page
    pane.ShowByComponent(&form);
    EXPECT_EQ(pane.CurrentPage(), QStringLiteral("options.planner"));
    QWidget window;
    QLabel label(&window);
    pane.ShowByComponent(&label);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, QStringLiteral("cSupporter::ShowByComponent  NOT SUPPORTED OBJECT"));
}

TEST_F(SupporterTest, DockingWidensTheDialogByTheFixedWidthAndFloatingRestoresThePosition)
{
    pane.Window()->setGeometry(40, 30, 410, 200);  // the pane's own width does not matter
    QDialog host;
    host.resize(400, 300);
    host.show();
    pane.Dock(&host);
    EXPECT_EQ(host.width(), 650);
    EXPECT_EQ(pane.Window()->parentWidget(), &host);
    EXPECT_EQ(pane.Window()->geometry(), QRect(400, 0, 250, 300));
    EXPECT_TRUE(pane.GetVisible());
    EXPECT_EQ(test.app->Config->GetInteger(QStringLiteral("Supporter.Position.Width")), 410);
    // Stored as text by hand: read without regard to the locale, truncated.
    test.app->Config->SetString(QStringLiteral("Supporter.Position.Width"), QStringLiteral("300.7"));
    pane.Undock(&host);
    EXPECT_EQ(host.width(), 400);
    EXPECT_FALSE(pane.GetVisible());
    EXPECT_EQ(pane.Window()->parentWidget(), nullptr);
    EXPECT_EQ(pane.Window()->geometry(), QRect(40, 30, 300, 200));
}

TEST_F(SupporterTest, ADialogOpenedOverTheHolderBorrowsThePaneAndGivesItBack)
{
    pane.Window()->setGeometry(40, 30, 410, 200);
    QDialog below;
    QDialog above;
    DockIntoOneOverAnother(pane, below, above);
    EXPECT_EQ(pane.Window()->parentWidget(), &above);
    EXPECT_EQ(above.width(), 550);
    EXPECT_EQ(below.width(), 400);  // nothing left in the room it had made
    // What the upper dialog's destructor does: the pane goes back below.
    pane.Float();
    EXPECT_EQ(pane.Window()->parentWidget(), &below);
    EXPECT_EQ(below.width(), 650);
    EXPECT_EQ(above.width(), 300);
    EXPECT_TRUE(pane.GetVisible());
    // Docked twice, the floating place is still the one on the screen.
    pane.Float();
    EXPECT_EQ(pane.Window()->parentWidget(), nullptr);
    EXPECT_EQ(below.width(), 400);
    EXPECT_EQ(pane.Window()->geometry(), QRect(40, 30, 410, 200));
}

TEST_F(SupporterTest, SwitchedOffInTheUpperDialogThePaneStaysOff)
{
    QDialog below;
    QDialog above;
    DockIntoOneOverAnother(pane, below, above);
    pane.ToggleDocked(&above);
    EXPECT_FALSE(pane.GetVisible());
    EXPECT_EQ(above.width(), 300);
    pane.Float();
    EXPECT_EQ(pane.Window()->parentWidget(), nullptr);
    EXPECT_FALSE(pane.Window()->isVisible());
    EXPECT_EQ(below.width(), 400);
    // Switching it off in a dialog that does not hold it narrows nothing.
    pane.SetVisible(true);
    pane.ToggleDocked(&below);
    EXPECT_FALSE(pane.GetVisible());
    EXPECT_EQ(below.width(), 400);
}

// In its home the pane is docked at the main window's right edge, beside
// the central area and below the menu and tool bars; a dialog borrows it
// and gives it back; closing the dock switches the pane off.
TEST_F(SupporterTest, InTheMainWindowThePaneIsDockedBesideTheWorkNotOverTheMenus)
{
    QMainWindow main;
    main.menuBar()->addMenu(QStringLiteral("File"));
    main.addToolBar(QStringLiteral("Tools"))->addAction(QStringLiteral("New"));
    main.setCentralWidget(new QWidget);
    main.resize(1000, 700);
    main.show();
    pane.SetHome(&main);
    pane.SetVisible(true);
    QApplication::processEvents();
    QDockWidget* dock = pane.HomeDock();
    ASSERT_NE(dock, nullptr);
    EXPECT_EQ(pane.Window()->parentWidget(), dock);
    EXPECT_EQ(main.dockWidgetArea(dock), Qt::RightDockWidgetArea);
    EXPECT_TRUE(pane.Window()->isVisible());
    const QRect paneRect(pane.Window()->mapTo(&main, QPoint(0, 0)), pane.Window()->size());
    const QRect central = main.centralWidget()->geometry();
    EXPECT_GE(paneRect.top(), main.menuBar()->geometry().bottom());
    EXPECT_GE(paneRect.top(), central.top());
    EXPECT_GE(paneRect.left(), central.right());
    EXPECT_GT(paneRect.right(), main.width() - 15);  // at the right edge
    EXPECT_GE(dock->width(), cSupporter::kDockWidth);

    QDialog dialog;
    dialog.resize(400, 300);
    dialog.show();
    pane.Dock(&dialog);
    EXPECT_EQ(pane.Window()->parentWidget(), &dialog);
    EXPECT_FALSE(dock->isVisible());
    pane.Float();
    EXPECT_EQ(pane.Window()->parentWidget(), dock);
    EXPECT_TRUE(dock->isVisible());
    EXPECT_EQ(dialog.width(), 400);

    dock->close();
    EXPECT_FALSE(pane.GetVisible());
    EXPECT_FALSE(dock->isVisible());
    pane.SetVisible(true);
    EXPECT_TRUE(dock->isVisible());
}

TEST_F(SupporterTest, ADialogShownAgainOrMovedKeepsThePaneAtItsRightEdge)
{
    QDialog host;
    host.resize(400, 300);
    host.show();
    pane.Dock(&host);
    host.hide();
    host.show();
    pane.Dock(&host);
    EXPECT_EQ(host.width(), 650);
    host.move(host.pos() + QPoint(70, 40));
    QApplication::processEvents();
    EXPECT_EQ(pane.Window()->geometry(), QRect(400, 0, 250, 300));
    EXPECT_EQ(pane.Window()->mapTo(&host, QPoint(0, 0)), QPoint(400, 0));
}

TEST_F(SupporterTest, AHandEditedPositionOutOfAnyRangeStaysOnTheScreensSide)
{
    // Numbers beyond the int range must not wrap round (or be undefined).
    test.app->Config->SetString(QStringLiteral("Supporter.Position.Left"), QStringLiteral("1e300"));
    test.app->Config->SetString(QStringLiteral("Supporter.Position.Top"), QStringLiteral("-1e300"));
    test.app->Config->SetString(QStringLiteral("Supporter.Position.Width"), QStringLiteral("3e9"));
    pane.Float();
    const QRect frame = pane.Window()->geometry();
    EXPECT_GT(frame.left(), 0);
    EXPECT_LT(frame.top(), 0);
    EXPECT_GT(frame.width(), 0);
}

TEST_F(SupporterTest, ADialogDeletedWithThePaneDockedLeavesAWorkingPane)
{
    {
        QDialog host;
        pane.Dock(&host);
    }
    pane.SetVisible(true);
    pane.ShowPage(QStringLiteral("language"));
    EXPECT_EQ(Shown(), Help() + QStringLiteral("en/language.htm"));
}

TEST_F(SupporterTest, ClosingTheWindowSwitchesThePaneOff)
{
    pane.SetVisible(true);
    TFormSupporter* window = pane.Window();
    EXPECT_FALSE(window->close());
    EXPECT_FALSE(pane.GetVisible());
    EXPECT_EQ(test.app->Config->GetInteger(QStringLiteral("Supporter.Visible"), -1), 0);
    EXPECT_EQ(pane.Window(), window);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(SupporterTest, CommandLinksRunOnlyOnTheProgramsOwnPages)
{
    pane.SetVisible(true);
    QTextBrowser* browser = pane.Window()->Browser;
    emit browser->anchorClicked(QUrl(QStringLiteral("action::%20language.save()%20")));
    EXPECT_EQ(dispatcher.commands, QStringList{QStringLiteral("action::language.save()")});

    // A page from outside the help folder runs nothing.
    const QString outside = test.dir.filePath(QStringLiteral("outside.htm"));
    QFile file(outside);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<a href='action::options.show(0)'>x</a>");
    file.close();
    pane.Window()->Navigate(QUrl::fromLocalFile(outside));
    emit browser->anchorClicked(QUrl(QStringLiteral("action::options.show(0)")));
    EXPECT_EQ(dispatcher.commands.size(), 1);
}

TEST_F(SupporterTest, WebLinksOpenInTheBrowserPagesInThePaneOthersNowhere)
{
    pane.SetVisible(true);
    pane.ShowPage(QStringLiteral("links"));
    QTextBrowser* browser = pane.Window()->Browser;
    emit browser->anchorClicked(QUrl(QStringLiteral("https://example.org/velmarond")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/velmarond"))});
    for (const char* ignored : {"mailto:someone@example.org", "file:///etc/passwd", "ftp://example.org/"})
        emit browser->anchorClicked(QUrl(QString::fromLatin1(ignored)));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(Shown(), Help() + QStringLiteral("en/links.htm"));
    emit browser->anchorClicked(browser->source().resolved(QUrl(QStringLiteral("default.htm"))));
    EXPECT_EQ(Shown(), Help() + QStringLiteral("en/default.htm"));
    EXPECT_TRUE(pane.Window()->tbBack->isEnabled());  // a followed link enters the history
    pane.Window()->tbBack->click();
    EXPECT_EQ(Shown(), Help() + QStringLiteral("en/links.htm"));
}

} // namespace
