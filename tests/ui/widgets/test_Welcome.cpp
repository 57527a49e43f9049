// The welcome page against a small HTTP server on 127.0.0.1: the news
// address and what it tells the server, when the strip hides, what its links
// may do, the update notice and the updater it starts, a page that goes
// before its update check answers, the recent plans (missing ones, search,
// sorting, column widths), its links, its place in the main window, and a
// picture of the page.
#include <gtest/gtest.h>

#include "app/NewsRequest.h"
#include "app/RecentFileOrder.h"
#include "app/cCheckUpdateThread.h"
#include "app/cLastOpenFiles.h"
#include "app/cNewsLoader.h"
#include "app/cOptions.h"
#include "app/widgets/WindowTestApp.h"
#include "core/cPropertyList.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "platform/OpenUrl.h"
#include "platform/widgets/SearchField.h"
#include "support/TestSupport.h"
#include "support/TinyHttpServer.h"
#include "ui/frmMain.h"
#include "ui/frmSplat.h"
#include "ui/welcome/ProjectFolderTab.h"
#include "ui/welcome/TNewsBrowser.h"
#include "ui/welcome/frmWelcome.h"
#include "ui/widgets/FileOpenWatch.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <utility>

namespace {

// Runs the welcome page against a local server, so that a test decides what the news and update
// addresses answer and can read back what was asked. The usual order is to route the answers, set
// the server addresses in the options, make the page, and then wait. The update check belongs to
// the page and starts with its first paint, while the news is fetched on a separate call. Web and
// folder addresses the page opens land in `opened` instead of a real browser. A second fixture
// puts the same page into a main window for tests of its menu, tabs and commands.
constexpr int kWaitMs = 15000;  // a guard, not a measurement

// Two tests look for the words "all-terrain cranes" in the shown page, so a change of this text
// has to keep them.
const QByteArray kNews = "<html><head><title>News</title></head><body style=\"background:#ffffff\">"
                         "<p><b>Velmarond news:</b> the crane database now holds the new all-terrain cranes. "
                         "<a href=\"https://www.velmarond.example/news\">Read more</a></p></body></html>";

// Without a beta version the element is left out altogether rather than written empty.
QByteArray Description(const char* app, const char* beta = nullptr)
{
    QByteArray text = "<Update><AppVersion>" + QByteArray(app) + "</AppVersion>";
    if (beta)
        text += "<BETAVersion>" + QByteArray(beta) + "</BETAVersion>";
    return text + "</Update>";
}

// Tells, at the first paint of the widget it watches, what the check did.
class PaintProbe : public QObject
{
public:
    // The parent owns the probe, but the caller still has to install it as an event filter on the
    // widget.
    PaintProbe(QObject* parent, std::function<void()> atPaint) : QObject(parent), m_atPaint(std::move(atPaint)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // An event filter sees the paint before the widget does. The callback is taken out of the
        // member before it is called, so later paints, even one it causes itself, do not run it
        // again.
        if (event->type() == QEvent::Paint && m_atPaint)
            std::exchange(m_atPaint, {})();
        // The event is passed on, so watching does not keep the widget from painting.
        return false;
    }

private:
    std::function<void()> m_atPaint;
};

// Folder "new" gives a path under /new/download/update/, which is what the program asks for when
// the update server is set to the server's base followed by "new". Each folder thus stands for a
// different answer.
QByteArray DescriptionPath(const char* folder)
{
    return "/" + QByteArray(folder) + "/download/update/Velmarond.xml";
}

class WelcomeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        // No update and no news unless a test routes them.
        test.app->Options->SetUpdateServer(server.Base() + QStringLiteral("none/"));
        // Tests that want news with this address route /site/getnews.php; others meet an
        // unanswered path.
        test.app->Options->SetWebServer(server.Base() + QStringLiteral("site/"));
        // The handler keeps a pointer to this fixture and is set for the whole program, so
        // TearDown has to take it away before the fixture goes. Returning true reports the address
        // as opened.
        velmarond::SetUrlOpenHandler([this](const QUrl& url) {
            opened << url.toString();
            return true;
        });
    }

    void TearDown() override { velmarond::SetUrlOpenHandler({}); }

    // The page is shown, not just made: the visibility checks need it, and the update check waits
    // for the first paint.
    std::unique_ptr<TFormWelcome> NewPage()
    {
        auto page = std::make_unique<TFormWelcome>();
        page->resize(1100, 620);
        page->show();
        return page;
    }

    // The pointer turns null when the thread object is deleted, so this waits for the end of the
    // check and its clean-up, whatever the answer was. Waiting keeps the event loop running, which
    // the check needs to report back.
    static void WaitForUpdateCheck(TFormWelcome& page)
    {
        EXPECT_TRUE(QTest::qWaitFor([&]() { return page.UpdateThread.isNull(); }, kWaitMs));
    }

    // Returns when the loader is idle, which is also the case after a failed load; callers have to
    // look at the strip to learn the outcome.
    static void LoadNews(TFormWelcome& page)
    {
        page.LoadNews();
        EXPECT_TRUE(QTest::qWaitFor([&]() { return !page.NewsLoader->Loading(); }, kWaitMs));
    }

    // The recent plans the list shows, without the samples after them.
    QStringList Rows(const TFormWelcome& page) const
    {
        // A sample is recognised by its path under the data folder. Plans of a test therefore
        // belong in `test.dir`, or they would be dropped here.
        QStringList paths;
        for (int i = 0; i < page.lvLastOpenFiles->topLevelItemCount(); ++i) {
            const QString path = page.lvLastOpenFiles->topLevelItem(i)->text(0);
            if (!path.startsWith(test.common))
                paths << path;
        }
        return paths;
    }

    // The server also records the requests of the update check, so these are filtered out. The
    // order is kept, and last() is the newest news request.
    QList<QByteArray> NewsRequests() const
    {
        QList<QByteArray> news;
        for (const QByteArray& target : server.Targets()) {
            if (target.contains("getnews.php"))
                news << target;
        }
        return news;
    }

    // Only path, number and country differ between the entries; the other fields are the same, so
    // they cannot decide a sort or a search. The file need not exist.
    void AddRecent(const QString& path, const QString& number, const QString& country = QString()) const
    {
        test.app->LastOpenFiles->Add(path, QStringLiteral("Yard"), QStringLiteral("Builder"), {}, {},
                                     QStringLiteral("Linz"), country, number, {});
    }

    QString WritePlan(const QString& name) const
    {
        return testsupport::WriteEmptyPlan(test.dir.filePath(name));
    }

    // A stand-in updater beside the program that writes its arguments down.
    QString InstallUpdaterStub() const
    {
        // The script writes "started" followed by its arguments. Without arguments that leaves a
        // space at the end, which ReadWhenThere trims, so the two outcomes read "started" and
        // "started -VLMBETA".
        const QString record = test.dir.filePath(QStringLiteral("updater-arguments.txt"));
        const QString program = test.bin + QStringLiteral("VLMUpdate");
        QFile stub(program);
        EXPECT_TRUE(stub.open(QIODevice::WriteOnly));
        stub.write("#!/bin/sh\necho \"started $*\" > '" + record.toUtf8() + "'\n");
        // Closed before it is run: the text has to be on disk, and Linux refuses to execute a file
        // that is still open for writing.
        stub.close();
        // Without the execute right the page could not start the script.
        stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return record;
    }

    static QString ReadWhenThere(const QString& path)
    {
        QFile file(path);
        // The shell creates the file before echo fills it, so waiting for its existence alone
        // could read an empty record.
        EXPECT_TRUE(QTest::qWaitFor([&]() { return file.exists() && file.size() > 0; }, kWaitMs)) << path.toStdString();
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        return QString::fromUtf8(file.readAll()).trimmed();
    }

    WindowTestApp test{false};
    TinyHttpServer server;
    QStringList opened;
};

TEST_F(WelcomeTest, NewsAddressTellsTheServerTheSixKeysInOrderEncoded)
{
    server.Route("/site/getnews.php", {200, kNews, {}});
    auto page = NewPage();
    LoadNews(*page);
    const QString dataVersion = GetDatabaseDataVersion(*test.app->Database);
    // An empty version would make the comparison below pass without showing that the value was
    // sent.
    ASSERT_FALSE(dataVersion.isEmpty());
    ASSERT_EQ(NewsRequests().size(), 1);
    EXPECT_EQ(NewsRequests().last().toStdString(),
              "/site/getnews.php?lang=en&id=velmarond&key=&version=" VELMAROND_VERSION "&type=linux&dbdataversion="
                  + QUrl::toPercentEncoding(dataVersion).toStdString());
    EXPECT_TRUE(page->pnlWebInfo->isVisible());
    EXPECT_TRUE(page->WebBrowserInfo->toPlainText().contains(QStringLiteral("all-terrain cranes")));

    // A space and an ampersand show the encoding: "2026 & b" has to arrive as 2026%20%26%20b, as a
    // bare ampersand would start another key. The changed value also shows that the version is
    // read anew for each load.
    test.app->Database->Exec(QStringLiteral("UPDATE programm SET wert='2026 & b' WHERE field='dbdataversion';"));
    LoadNews(*page);
    ASSERT_EQ(NewsRequests().size(), 2);
    EXPECT_TRUE(NewsRequests().last().endsWith("&dbdataversion=2026%20%26%20b")) << NewsRequests().last().data();
}

TEST_F(WelcomeTest, StripHidesForAnEmptyBodyAndWhenThePageFails)
{
    // A body holding nothing but line breaks counts as empty. The same page in capital tags does
    // not, and its strip stays.
    server.Route("/empty/getnews.php", {200, "<html>\r\n<body>\r\n</body>\n</html>", {}});
    server.Route("/capitals/getnews.php", {200, "<HTML><BODY></BODY></HTML>", {}});
    server.Route("/news/getnews.php", {200, kNews, {}});
    // The address redirects to itself, so the load ends only because the loader gives up; that
    // counts as a failure like the unrouted "missing".
    server.Route("/loop/getnews.php", {302, {}, "/loop/getnews.php"});
    const struct { const char* folder; bool shown; } cases[] = {
        {"news", true}, {"empty", false}, {"capitals", true}, {"missing", false}, {"loop", false},
    };
    auto page = NewPage();
    for (const auto& c : cases) {
        // Shown again before each load, so that a hidden strip is the work of this case. Otherwise
        // "loop" would pass on what "missing" left behind.
        page->pnlWebInfo->show();
        test.app->Options->SetWebServer(server.Base() + QLatin1String(c.folder) + QLatin1Char('/'));
        LoadNews(*page);
        EXPECT_EQ(page->pnlWebInfo->isVisible(), c.shown) << c.folder;
    }
}

TEST_F(WelcomeTest, NewsLinksRunNoCommandAndOnlyWebLinksReachTheBrowser)
{
    auto page = NewPage();
    // The signal is emitted directly, as a click on the link would. The first link would close the
    // page if it ran, which the visibility check below would notice.
    for (const char* link : {"action::welcome.close()", "file:///tmp", "mailto:news@velmarond.example",
                             "https://www.velmarond.example/news"})
        emit page->WebBrowserInfo->anchorClicked(QUrl(QString::fromLatin1(link)));
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://www.velmarond.example/news")});
    EXPECT_TRUE(page->isVisible());
    EXPECT_TRUE(test.messages.empty());

    // A picture on this computer named by the news is not read.
    const QString picture = test.dir.filePath(QStringLiteral("local.png"));
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::red);
    // A real picture has to be there; a missing file would give an invalid resource as well and
    // prove nothing.
    ASSERT_TRUE(image.save(picture));
    const QUrl url = QUrl::fromLocalFile(picture);
    page->WebBrowserInfo->setHtml(QStringLiteral("<p>News <img src=\"%1\"></p>").arg(url.toString()));
    // Asking the document for the resource goes through the browser's own loading, and an invalid
    // value means that nothing was handed out.
    EXPECT_FALSE(page->WebBrowserInfo->document()->resource(QTextDocument::ImageResource, url).isValid());
}

// Pictures, backgrounds and style sheets a news page names, on this computer
// by any name or in the program, are neither read nor shown: the page shows
// as its text alone.
TEST_F(WelcomeTest, ANewsPageShowsItsTextAloneAndOpensNoFileItNames)
{
    const QString outside = test.dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    const QString picture = QDir(outside).filePath(QStringLiteral("local.png"));
    QImage red(64, 64, QImage::Format_RGB32);
    // Red stands out from the text and background, so a picture that did get shown would change
    // the grabbed image.
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));
    const QString style = QDir(outside).filePath(QStringLiteral("local.css"));
    {
        QFile css(style);
        ASSERT_TRUE(css.open(QIODevice::WriteOnly));
        // Colour and size are both changed, so an applied sheet cannot look like the plain page.
        css.write("p { color: #ff0000; background-color: #ff0000; font-size: 40pt }");
    }
    const QString resource = QStringLiteral(":/qt-project.org/styles/commonstyle/images/standardbutton-apply-32.png");
    // The picture comes with Qt itself. If it were missing, the cases that name it would pass for
    // the wrong reason.
    ASSERT_TRUE(QFile::exists(resource));
    // The same file as a plain path, as a file address and relative to the working folder, plus a
    // device that never runs out of data and would keep a reader busy without end.
    const auto names = [](const QString& file) {
        return QStringList{file, QUrl::fromLocalFile(file).toString(), QDir::current().relativeFilePath(file),
                           QStringLiteral("/dev/zero")};
    };
    // The names are tried per way of naming a file: six for the image tag, five for the background
    // style, four each for the background attribute and the style sheet, so nineteen pages in all.
    const struct { const char* head; const char* paragraph; const char* inside; QStringList names; } cases[] = {
        {"", "", "<img src=\"%1\">", names(picture) << resource << QStringLiteral("qrc") + resource},
        {"", " style=\"background-image: url('%1')\"", "", names(picture) << resource},
        {"", " background=\"%1\"", "", names(picture)},
        {"<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">", "", "", names(style)},
    };
    // The three parts go in with a single arg() call, which does not search the inserted text for
    // further place markers; a percent sign in a path does no harm.
    const auto page = [](const QString& head, const QString& paragraph, const QString& inside) {
        return QStringLiteral("<html><head>%1</head><body><p%2>Velmarond news%3</p></body></html>")
            .arg(head, paragraph, inside)
            .toUtf8();
    };
    auto welcome = NewPage();
    int pages = 0;
    // Every page gets a folder of its own, /news1/, /news2/ and so on, so an answer cannot be
    // mistaken for the one before. The leading slash is cut off because the server's base already
    // ends with one.
    const auto shown = [&](const QByteArray& html) {
        const QByteArray path = "/news" + QByteArray::number(++pages) + "/";
        server.Route(path + "getnews.php", {200, html, {}});
        test.app->Options->SetWebServer(server.Base() + QString::fromLatin1(path.mid(1)));
        LoadNews(*welcome);
        EXPECT_TRUE(welcome->pnlWebInfo->isVisible());
        return welcome->WebBrowserInfo->viewport()->grab().toImage();
    };
    // The reference picture: the same paragraph with nothing added. The pages below must match it
    // pixel by pixel.
    const QImage text = shown(page({}, {}, {}));
    ASSERT_FALSE(text.isNull());
    // Started after the files were written, so the test's own access to the folder is not counted.
    FileOpenWatch watch(outside);
    ASSERT_TRUE(watch.Watching());
    for (const auto& c : cases) {
        for (const QString& name : c.names) {
            // The name is escaped because it ends up inside an attribute, where a quote or an
            // ampersand would break the markup.
            const auto fill = [&](const char* part) {
                return QString::fromLatin1(part).replace(QStringLiteral("%1"), name.toHtmlEscaped());
            };
            const QByteArray html = page(fill(c.head), fill(c.paragraph), fill(c.inside));
            EXPECT_TRUE(shown(html) == text) << html.constData();
            EXPECT_EQ(watch.Opened().join(QLatin1Char(' ')).toStdString(), "") << html.constData();
        }
    }
}

TEST_F(WelcomeTest, NewerVersionShowsTheNoticeAndTheButtonStartsTheUpdater)
{
    server.Route(DescriptionPath("new"), {200, Description("99.0.0.0"), {}});
    server.Route(DescriptionPath("beta"), {200, Description("0.0.0.1", "99.1.0.0"), {}});
    server.Route(DescriptionPath("old"), {200, Description("0.0.0.1"), {}});
    const struct { const char* folder; bool includeBeta; bool shown; bool beta; const char* arguments; } cases[] = {
        {"new", false, true, false, "started"},
        {"beta", true, true, true, "started -VLMBETA"},
        {"beta", false, false, false, nullptr},
        {"old", true, false, false, nullptr},
    };
    for (const auto& c : cases) {
        test.app->Options->SetUpdateServer(server.Base() + QLatin1String(c.folder));
        test.app->Options->SetUpdateIncludeBeta(c.includeBeta);
        auto page = NewPage();
        WaitForUpdateCheck(*page);
        EXPECT_EQ(page->pnlUpdate->isVisible(), c.shown) << c.folder;
        EXPECT_EQ(page->lblBeta->isVisibleTo(page.get()), c.beta) << c.folder;
        if (!c.arguments)
            continue;
        EXPECT_EQ(page->lblVersion->text(), c.beta ? QStringLiteral("99.1.0.0") : QStringLiteral("99.0.0.0"));
        const QString record = InstallUpdaterStub();
        // The record of the case before would otherwise be read at once, before the updater has
        // written its own.
        QFile::remove(record);
        page->btnStartUpdate->click();
        EXPECT_EQ(ReadWhenThere(record), QLatin1String(c.arguments)) << c.folder;
    }
}

TEST_F(WelcomeTest, APageClosedBeforeTheCheckAnswersIsLeftAlone)
{
    server.Route(DescriptionPath("new"), {200, Description("99.0.0.0"), {}});
    // The request is taken but not answered, so the page goes while its check is still waiting.
    server.Stall(DescriptionPath("stalled"));
    for (const char* folder : {"new", "stalled"}) {
        test.app->Options->SetUpdateServer(server.Base() + QLatin1String(folder));
        auto page = NewPage();
        // A guarded pointer of our own: it outlives the page and turns null when the thread object
        // is deleted.
        QPointer<cCheckUpdateThread> thread = page->UpdateThread;
        ASSERT_FALSE(thread.isNull());
        // The check has to be under way before the page goes; an unstarted one is the subject of
        // the next test.
        ASSERT_TRUE(QTest::qWaitFor([&]() { return thread->isRunning() || thread->isFinished(); }, kWaitMs));
        page.reset();
        // No page is left to take the answer, so the thread has to end and be deleted on its own
        // within the time limit, even when the server keeps silent.
        EXPECT_TRUE(QTest::qWaitFor([&]() { return thread.isNull(); }, kWaitMs)) << folder;
    }
}

// The download has no part in the page's first picture: the check is made
// with the page and set going once the page has been painted; a page that
// goes unpainted leaves no check behind and asks the server nothing.
TEST_F(WelcomeTest, TheUpdateCheckStartsOnceThePageHasBeenPainted)
{
    server.Route(DescriptionPath("new"), {200, Description("99.0.0.0"), {}});
    test.app->Options->SetUpdateServer(server.Base() + QStringLiteral("new"));
    const auto started = [](const cCheckUpdateThread* thread) { return thread->isRunning() || thread->isFinished(); };

    auto unpainted = std::make_unique<TFormWelcome>();
    QPointer<cCheckUpdateThread> dropped = unpainted->UpdateThread;
    ASSERT_FALSE(dropped.isNull());
    // Running the event loop must not be enough to start the check, as this page was never shown.
    QCoreApplication::processEvents();
    EXPECT_FALSE(started(dropped));
    unpainted.reset();
    // Checked without running events again: an unstarted check is deleted together with its page.
    EXPECT_TRUE(dropped.isNull());

    // Made by hand instead of with NewPage(), because the probe has to be in place before the page
    // is shown.
    auto page = std::make_unique<TFormWelcome>();
    QPointer<cCheckUpdateThread> thread = page->UpdateThread;
    ASSERT_FALSE(thread.isNull());
    EXPECT_FALSE(started(thread));
    // Starts as true, so the check below also fails if the probe never saw a paint.
    bool startedAtPaint = true;
    page->installEventFilter(new PaintProbe(page.get(), [&]() { startedAtPaint = started(thread); }));
    page->resize(1100, 620);
    page->show();
    WaitForUpdateCheck(*page);
    EXPECT_FALSE(startedAtPaint) << "the check ran before the page was painted";
    EXPECT_TRUE(page->pnlUpdate->isVisible());
    // The server has recorded both pages of this test, so a request from the unpainted one would
    // make this two.
    int asked = 0;
    for (const QByteArray& target : server.Targets())
        asked += target.contains("Velmarond.xml") ? 1 : 0;
    EXPECT_EQ(asked, 1) << "only the painted page asks";
}

TEST_F(WelcomeTest, TheStartScreensAcceptLoadsTheNewsOfTheOpenPage)
{
    server.Route("/site/getnews.php", {200, kNews, {}});
    const QString plan = WritePlan(QStringLiteral("start.plan"));
    AddRecent(plan, QStringLiteral("5"));
    auto splat = std::make_unique<TFormSplat>();
    splat->show();
    auto main = std::make_unique<TVLMMain>(splat.get());
    main->show();
    // The page is already open behind the start screen, with its recent plans filled in; just the
    // news waits for the button.
    auto* page = qobject_cast<TFormWelcome*>(main->ChildFormOf(TFormWelcome::kTag));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Rows(*page), QStringList{plan});
    EXPECT_TRUE(NewsRequests().isEmpty()) << "no news before the user accepted";
    splat->btnAccept->click();
    EXPECT_TRUE(QTest::qWaitFor([&]() { return !page->NewsLoader->Loading(); }, kWaitMs));
    EXPECT_EQ(NewsRequests().size(), 1);
    EXPECT_TRUE(page->WebBrowserInfo->toPlainText().contains(QStringLiteral("all-terrain cranes")));
    // Accepting must not fill the list a second time.
    EXPECT_EQ(Rows(*page), QStringList{plan});
    main.reset();
}

// Adds a main window, which opens the welcome page by itself, and finds that page by its tag. The
// page belongs to the window: after a test closes it, `page` must be fetched again before it is
// used.
class WelcomeInMainWindowTest : public WelcomeTest
{
protected:
    void SetUp() override
    {
        WelcomeTest::SetUp();
        main = std::make_unique<TVLMMain>();
        main->resize(1100, 700);
        main->show();
        page = qobject_cast<TFormWelcome*>(main->ChildFormOf(TFormWelcome::kTag));
        ASSERT_NE(page, nullptr);
    }

    void TearDown() override
    {
        // The window goes first, so an address opened while it closes still reaches the recorder
        // and not a real browser.
        main.reset();
        WelcomeTest::TearDown();
    }

    QStringList MenuEntries() const
    {
        QStringList entries;
        // Slots of the menu without an entry are null and are skipped.
        for (const QAction* item : main->RecentFileItems) {
            if (item)
                entries << item->text();
        }
        return entries;
    }

    std::unique_ptr<TVLMMain> main;
    TFormWelcome* page = nullptr;
};

TEST_F(WelcomeInMainWindowTest, OpensWithTheMainWindowAndMergesItsMenu)
{
    EXPECT_EQ(main->pcWindow->count(), 1);
    EXPECT_EQ(main->pcWindow->tabData(0).toInt(), -4);
    EXPECT_EQ(main->pcWindow->tabText(0), test.Text("welcome"));
    EXPECT_TRUE(main->menuBar()->actions().contains(page->mnuWelcome->menuAction()));
    EXPECT_EQ(page->mnuWelcome->title(), test.Text("welcome"));
    // The page's menu sits in the menu bar only while its tab is in front: a plan opened over it
    // takes the menu out, and going back to the first tab returns it.
    main->OpenPlanFile(WritePlan(QStringLiteral("a.plan")));
    EXPECT_FALSE(main->menuBar()->actions().contains(page->mnuWelcome->menuAction()));
    main->pcWindow->setCurrentIndex(0);
    EXPECT_TRUE(main->menuBar()->actions().contains(page->mnuWelcome->menuAction()));

    EXPECT_EQ(page->popOpenFileExplorer->text(), test.Text("welcome.openfileexplorer"));
    main->mnuLanguageDummyClick(QStringLiteral("Deutsch"));
    for (const auto& [shown, key] : {std::pair{page->lblWelcome->text(), "welcome.welcometo"},
                                     std::pair{page->popOpenFileExplorer->text(), "welcome.openfileexplorer"},
                                     std::pair{page->pcWelcome->tabText(1), "welcome.projectfolder"},
                                     std::pair{page->lvLastOpenFiles->headerItem()->text(7), "word.town"}})
        EXPECT_EQ(shown, test.Text(key)) << key;
    // Compares with a fixed German text. Had the language not changed, the loop above would have
    // compared English with English and passed.
    EXPECT_EQ(test.Text("welcome.welcometo"), QStringLiteral("Willkommen bei Velmarond"));
}

TEST_F(WelcomeInMainWindowTest, AMissingPlanIsReportedAndLeavesListAndMenu)
{
    const QString there = WritePlan(QStringLiteral("there.plan"));
    const QString gone = test.dir.filePath(QStringLiteral("gone.plan"));
    AddRecent(there, QStringLiteral("1"));
    // Added last, so it comes first: the newest entry is on top in the list and in the menu.
    AddRecent(gone, QStringLiteral("2"));
    ASSERT_EQ(Rows(*page), (QStringList{gone, there}));
    ASSERT_EQ(MenuEntries(), (QStringList{gone, there}));
    page->lvLastOpenFiles->setCurrentItem(page->lvLastOpenFiles->topLevelItem(0));
    page->lvLastOpenFilesDblClick();
    ASSERT_EQ(test.messages.size(), 1u);
    // The message text holds %% where the path goes.
    EXPECT_EQ(test.messages[0].second, test.Text("msg.file.notfound").replace(QStringLiteral("%%"), gone));
    EXPECT_EQ(Rows(*page), QStringList{there});
    EXPECT_EQ(MenuEntries(), QStringList{there});

    // With the missing entry gone, the first row is now the existing plan. It opens a plan window
    // and the message count stays at one.
    page->lvLastOpenFiles->setCurrentItem(page->lvLastOpenFiles->topLevelItem(0));
    page->lvLastOpenFilesDblClick();
    EXPECT_EQ(main->PlanWindows().size(), 1);
    EXPECT_EQ(test.messages.size(), 1u);
}

TEST_F(WelcomeInMainWindowTest, TheFolderOfAnEntryOpensOnlyWhenItIsThere)
{
    const QString there = WritePlan(QStringLiteral("there.plan"));
    AddRecent(test.dir.filePath(QStringLiteral("nowhere/gone.plan")), QStringLiteral("2"));
    AddRecent(there, QStringLiteral("1"));
    // With no row chosen there is nothing to open, so both menu entries have to be off.
    page->lvLastOpenFiles->clearSelection();
    page->PopupMenuLastOpenFilesPopup();
    EXPECT_FALSE(page->popOpenLast->isEnabled());
    EXPECT_FALSE(page->popOpenFileExplorer->isEnabled());
    // Row 0 is the existing plan, row 1 the one in a folder that is not there. The menu entry is
    // enabled for both, as the folder is looked for only when the entry is used; hence one opened
    // address from two triggers.
    for (int row : {0, 1}) {
        page->lvLastOpenFiles->setCurrentItem(page->lvLastOpenFiles->topLevelItem(row));
        page->PopupMenuLastOpenFilesPopup();
        EXPECT_TRUE(page->popOpenFileExplorer->isEnabled());
        page->popOpenFileExplorer->trigger();
    }
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(QFileInfo(there).absolutePath()).toString()});
}

TEST_F(WelcomeInMainWindowTest, SearchFindsTheCountryAndEscapeShowsAllAgain)
{
    const QString north = test.dir.filePath(QStringLiteral("north.plan"));
    const QString south = test.dir.filePath(QStringLiteral("south.plan"));
    AddRecent(north, QStringLiteral("1"), QStringLiteral("Narnia"));
    AddRecent(south, QStringLiteral("2"), QStringLiteral("Austria"));
    page->edtSearch->setFocus();
    // Typed in lower case against "Narnia", so case does not matter and part of the word is
    // enough.
    QTest::keyClicks(page->edtSearch, QStringLiteral("narn"));
    EXPECT_EQ(Rows(*page), QStringList{north});
    const QColor window = page->edtSearch->palette().color(QPalette::Base);
    EXPECT_EQ(window, velmarond::ToQColor(velmarond::kSearchFieldColor));
    // The list follows a change of the recent files with the search text.
    AddRecent(test.dir.filePath(QStringLiteral("west.plan")), QStringLiteral("3"), QStringLiteral("Narnia"));
    // The new entry matches the search and goes on top as the newest; the Austrian plan stays
    // filtered out.
    EXPECT_EQ(Rows(*page), (QStringList{test.dir.filePath(QStringLiteral("west.plan")), north}));
    // Escape empties the field and gives it back its usual colour. It must not travel on and close
    // the page.
    QTest::keyClick(page->edtSearch, Qt::Key_Escape);
    EXPECT_TRUE(page->edtSearch->text().isEmpty());
    EXPECT_EQ(Rows(*page).size(), 3);
    EXPECT_GT(page->lvLastOpenFiles->topLevelItemCount(), 3) << "the samples follow";
    EXPECT_NE(page->edtSearch->palette().color(QPalette::Base), velmarond::ToQColor(velmarond::kSearchFieldColor));
    EXPECT_NE(main->ChildFormOf(TFormWelcome::kTag), nullptr) << "Escape stays in the field";
}

TEST_F(WelcomeInMainWindowTest, HeaderClicksSortAndARefillShowsTheFillOrder)
{
    const QString a = test.dir.filePath(QStringLiteral("a.plan"));
    const QString b = test.dir.filePath(QStringLiteral("b.plan"));
    const QString c = test.dir.filePath(QStringLiteral("c.plan"));
    // The numbers 10, 9 and x tell sorting by value from sorting as text. Descending by value
    // gives 10, 9, x, so a, b, c; as text it would be x, 9, 10. An entry that is no number ranks
    // lowest.
    AddRecent(a, QStringLiteral("10"));
    AddRecent(b, QStringLiteral("9"));
    AddRecent(c, QStringLiteral("x"));
    const QStringList filled{c, b, a};
    ASSERT_EQ(Rows(*page), filled);
    // A click on a new column starts descending and the next click on it turns the order round.
    // That is why column 0 begins with c, b, a although column 1 was just sorted ascending.
    const struct { int column; QStringList order; bool ascending; } clicks[] = {
        {1, {a, b, c}, false},  // the first click sorts descending
        {1, {c, b, a}, true},
        {0, {c, b, a}, false},
        {0, {a, b, c}, true},
    };
    for (const auto& click : clicks) {
        page->lvLastOpenFiles->header()->sectionClicked(click.column);
        EXPECT_EQ(Rows(*page), click.order) << click.column;
        EXPECT_EQ(page->SortAscending, click.ascending);
    }
    // Filling drops the user's sorting: the rows come newest first again, and the sort state
    // returns to column 0, ascending, without the rows being sorted by it.
    page->FillRecentList();
    EXPECT_EQ(Rows(*page), filled);
    EXPECT_EQ(page->SortColumn, 0);
    EXPECT_TRUE(page->SortAscending);
}

TEST_F(WelcomeInMainWindowTest, LinksCallTheMethodsByName)
{
    page->ExecuteAction(QStringLiteral("welcome.show()"));
    // A command for another target is passed over without a message; an unknown method of the
    // page's own target is reported.
    page->ExecuteAction(QStringLiteral("language.close()"));
    EXPECT_TRUE(test.messages.empty());
    page->ExecuteAction(QStringLiteral("welcome.reload()"));
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, QStringLiteral("action::welcome: Don't find method: reload("));
    page->ExecuteAction(QStringLiteral("welcome.close()"));
    // Closing only schedules the deletion, and ordinary event processing here would not carry it
    // out. After this line `page` points to nothing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(main->ChildFormOf(TFormWelcome::kTag), nullptr);
    EXPECT_EQ(main->pcWindow->count(), 0);
}

TEST_F(WelcomeTest, TheFolderViewStyleIsReadOnCreationAndWrittenOnDestruction)
{
    cPropertyList& config = *test.app->Config;
    const QString key = QStringLiteral("welcome.project.view.style");
    ASSERT_FALSE(config.Has(key));
    // With no stored value the style is 2. The temporary page is gone at the end of the statement
    // and writes its style back, so the value for the next step is set after it.
    EXPECT_EQ(NewPage()->tsProjectFolder->ViewStyle(), 2);
    config.SetInteger(key, 3);
    {
        auto page = NewPage();
        EXPECT_EQ(page->tsProjectFolder->ViewStyle(), 3);
        page->tsProjectFolder->SetViewStyle(0);
    }
    // The page wrote the 0 when its block ended. The default of -1 tells a stored 0 from a missing
    // key.
    EXPECT_EQ(config.GetInteger(key, -1), 0);
}

// The file-name column shows each plan's name whole, its folder after it;
// the row keeps the path it opens and sorts by.
TEST_F(WelcomeTest, TheFileNameColumnShowsTheNameWholeAndTheFolderAfterIt)
{
    // Neither folder nor file is created: the list shows an entry without looking for its file.
    const QString plan = test.dir.filePath(QStringLiteral("Site plans/North quay tank lift.plan"));
    AddRecent(plan, QStringLiteral("1"));
    auto page = NewPage();
    QCoreApplication::processEvents();
    QTreeWidget& list = *page->lvLastOpenFiles;
    ASSERT_GT(list.topLevelItemCount(), 0);
    QTreeWidgetItem& row = *list.topLevelItem(0);
    EXPECT_EQ(row.text(0), plan);
    // The delegate changes what is painted and leaves the row's text alone, so opening and sorting
    // go on using the full path.
    const auto* names = qobject_cast<QStyledItemDelegate*>(list.itemDelegateForColumn(0));
    ASSERT_NE(names, nullptr);
    const QString shown = names->displayText(row.text(0), QLocale());
    EXPECT_EQ(shown, QStringLiteral("North quay tank lift.plan (")
                         + QDir::toNativeSeparators(test.dir.filePath(QStringLiteral("Site plans"))) + u')');
    // The column has to hold the icon and 8 pixels of margin besides the name; the folder after it
    // may be cut off.
    const int nameWidth = list.fontMetrics().horizontalAdvance(QStringLiteral("North quay tank lift.plan"));
    EXPECT_GT(list.columnWidth(0), nameWidth + list.iconSize().width() + 8) << list.columnWidth(0);
    EXPECT_TRUE(list.grab().save(testsupport::OutputDir() + QStringLiteral("/welcome-recent-names.png")));
}

TEST_F(WelcomeTest, ColumnWidthsAreRestoredStoredAndFollowTheListWhenAutomatic)
{
    cPropertyList& config = *test.app->Config;
    // A stored width is used only while automatic sizing is off, so both settings are made before
    // the page.
    config.SetInteger(QStringLiteral("welcome.lastfiles.automaticcolumnsize"), 0);
    config.SetInteger(QStringLiteral("welcome.lastfiles.column.2.width"), 77);
    {
        auto page = NewPage();
        EXPECT_FALSE(page->popLastFilesAutomaticColumnSize->isChecked());
        EXPECT_EQ(page->lvLastOpenFiles->columnWidth(2), 77);
        page->resize(700, 500);
        EXPECT_EQ(page->lvLastOpenFiles->columnWidth(2), 77);
        page->lvLastOpenFiles->setColumnWidth(5, 55);
        // Turning automatic sizing on recalculates the columns at once and overrides the stored 77
        // and the 55 set by hand.
        page->popLastFilesAutomaticColumnSize->trigger();
        EXPECT_TRUE(page->popLastFilesAutomaticColumnSize->isChecked());
        const auto widths = velmarond::AutomaticColumnWidths(page->lvLastOpenFiles->viewport()->width());
        EXPECT_EQ(page->lvLastOpenFiles->columnWidth(2), widths[2]);
        page->resize(1300, 500);
        // Lets the pending layout run, so that the list has its new width before the widths are
        // compared.
        QCoreApplication::processEvents();
        const auto wider = velmarond::AutomaticColumnWidths(page->lvLastOpenFiles->viewport()->width());
        EXPECT_GT(wider[2], widths[2]);
        for (int column = 0; column < velmarond::kRecentListColumns; ++column)
            EXPECT_EQ(page->lvLastOpenFiles->columnWidth(column), wider[static_cast<size_t>(column)]) << column;
        // Off again, so the 55 set next stays and is what the page stores when it goes at the end
        // of the block.
        page->popLastFilesAutomaticColumnSize->trigger();
        page->lvLastOpenFiles->setColumnWidth(5, 55);
    }
    EXPECT_EQ(config.GetInteger(QStringLiteral("welcome.lastfiles.automaticcolumnsize"), -1), 0);
    EXPECT_EQ(config.GetInteger(QStringLiteral("welcome.lastfiles.column.5.width")), 55);
    // Column 7 was never set by hand, yet its width is stored too.
    EXPECT_TRUE(config.Has(QStringLiteral("welcome.lastfiles.column.7.width")));
}

TEST_F(WelcomeInMainWindowTest, PictureOfThePageWithNewsAndUpdateNotice)
{
    server.Route("/site/getnews.php", {200, kNews, {}});
    server.Route(DescriptionPath("new"), {200, Description("99.0.0.0"), {}});
    AddRecent(WritePlan(QStringLiteral("harbour crane lift.plan")), QStringLiteral("1024"), QStringLiteral("Austria"));
    test.app->LastOpenFiles->Add(test.dir.filePath(QStringLiteral("bridge girders.plan")), QStringLiteral("Bridge"),
                                 QStringLiteral("City works"), QStringLiteral("M. Berger"),
                                 QStringLiteral("Main street 4"), QStringLiteral("Graz"), QString(),
                                 QStringLiteral("1025"), QStringLiteral("Girder lift"));
    test.app->Options->SetUpdateServer(server.Base() + QStringLiteral("new"));
    // The page from SetUp was made while the update server had no answer. It is closed, deleted
    // and opened again, so that a new page with a new check asks the address just set.
    main->actFileWelcome->trigger();
    page->actClose->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    main->actFileWelcome->trigger();
    // The old pointer went with the closed page, and the waits below need the new one.
    page = qobject_cast<TFormWelcome*>(main->ChildFormOf(TFormWelcome::kTag));
    ASSERT_NE(page, nullptr);
    WaitForUpdateCheck(*page);
    LoadNews(*page);
    ASSERT_TRUE(page->pnlUpdate->isVisible());
    ASSERT_TRUE(page->pnlWebInfo->isVisible());
    ASSERT_TRUE(main->grab().toImage().save(testsupport::OutputDir() + QStringLiteral("/welcome_page.png")));
    // The second tab reads the plan folder when it is first shown.
    test.app->Options->SetSavePath(test.dir.path());
    page->pcWelcome->setCurrentWidget(page->tsProjectFolder);
    QCoreApplication::processEvents();
    // Of the two recent plans only the first was written to disk; the other is just an entry in
    // the list, so the folder holds one file.
    EXPECT_EQ(page->tsProjectFolder->ProjectFiles().Files().size(), 1u);
    ASSERT_TRUE(main->grab().toImage().save(testsupport::OutputDir() + QStringLiteral("/welcome_page_folder.png")));
}

} // namespace
