// What the welcome page decides without its window: the news address and
// its query, the empty news page, which news links may leave the strip, the
// "welcome." link methods, the recent list's order and column widths, and
// the news download against a small server on 127.0.0.1, also while the
// thread that takes the news is busy.
#include <gtest/gtest.h>

#include "app/NewsRequest.h"
#include "app/RecentFileOrder.h"
#include "app/WelcomeLinks.h"
#include "app/cNewsLoader.h"
#include "support/SilentNameServer.h"
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "support/TinyHttpServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <memory>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <QUrlQuery>

namespace {

TEST(NewsRequest, AddressHasTheSixKeysInOrderWithEncodedValues)
{
    // The values go in the order id, key, version, type. The empty key must still appear in the
    // address as "key=", so the server finds all six names.
    const velmarond::NewsEdition edition{QStringLiteral("id&x"), QString(), QStringLiteral("1.2.3"),
                                         QStringLiteral("a b")};
    // The data version holds = and + on purpose. It must arrive as 2024%3D1%2B2, because a bare +
    // in a query is widely read as a space.
    const QUrl url = velmarond::NewsPageUrl(QStringLiteral("https://news.example/base"), QStringLiteral("de"),
                                            edition, QStringLiteral("2024=1+2"));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded).toStdString(),
              "https://news.example/base/getnews.php?lang=de&id=id%26x&key=&version=1.2.3"
              "&type=a%20b&dbdataversion=2024%3D1%2B2");
    // Read back the way a receiver would: had the & in id&x stayed bare, the id would end at "id"
    // and a stray key "x" would follow.
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("id"), QUrl::FullyDecoded), QStringLiteral("id&x"));
    EXPECT_EQ(query.queryItemValue(QStringLiteral("type"), QUrl::FullyDecoded), QStringLiteral("a b"));
}

TEST(NewsRequest, TheShippedEditionSendsNoKeyAndTheServerIsHttps)
{
    const velmarond::NewsEdition edition = velmarond::ProgramEdition();
    EXPECT_TRUE(edition.key.isEmpty());
    EXPECT_EQ(edition.version, QStringLiteral(VELMAROND_VERSION));
    // With nothing set, the getter gives its default, so it is the default server whose scheme is
    // checked here.
    cPropertyList config;
    const cOptions options(&config);
    EXPECT_EQ(QUrl(options.GetWebServer()).scheme(), QStringLiteral("https"));
}

TEST(NewsRequest, EmptyPageIsTheLowerCaseEmptyBodyWithoutLineBreaks)
{
    // Only line breaks between the tags are overlooked. A single space already counts as content,
    // upper-case tags do not match, and an answer of no bytes is not an empty page either.
    const struct { const char* html; bool empty; } cases[] = {
        {"<html><body></body></html>", true},
        {"<html><body>\r\n</body></html>", true},
        {"<html><body>\n\n</body></html>", true},
        {"<html><BODY></BODY></html>", false},
        {"<html><body> </body></html>", false},
        {"<html><body><p>News</p></body></html>", false},
        {"", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velmarond::IsEmptyNewsPage(QByteArray(c.html)), c.empty) << c.html;
}

TEST(NewsRequest, OnlyWebLinksLeaveTheStrip)
{
    const struct { const char* link; bool open; } cases[] = {
        {"https://www.velmarond.example/news", true},
        {"http://www.velmarond.example/", true},
        {"action::welcome.close()", false},
        {"action::application.executeupdate()", false},
        {"file:///tmp", false},
        {"mailto:news@velmarond.example", false},
        {"javascript:alert(1)", false},
        {"https:///nohost", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velmarond::IsNewsLinkToOpen(QUrl(QString::fromLatin1(c.link))), c.open) << c.link;
}

TEST(WelcomeLinks, MethodsByTheirExactNames)
{
    using velmarond::WelcomeMethod;
    // The name read from a link keeps its opening parenthesis and its case, so "welcome.Close()"
    // gives "Close(" and is Unknown. A link with another prefix, such as "language.", is
    // NotForPage, which is a different answer from an unknown method of this page.
    const struct { const char* command; WelcomeMethod method; const char* name; } cases[] = {
        {"welcome.show()", WelcomeMethod::Show, "show("},
        {"welcome.close()", WelcomeMethod::Close, "close("},
        {"welcome.newplanner()", WelcomeMethod::NewPlanner, "newplanner("},
        {"welcome.openplanner()", WelcomeMethod::OpenPlanner, "openplanner("},
        {"welcome.assistant()", WelcomeMethod::Assistant, "assistant("},
        {"welcome.openprojectfolder()", WelcomeMethod::OpenProjectFolder, "openprojectfolder("},
        {"welcome.setupprojectfolder()", WelcomeMethod::SetupProjectFolder, "setupprojectfolder("},
        {"welcome.Close()", WelcomeMethod::Unknown, "Close("},
        {"welcome.reload()", WelcomeMethod::Unknown, "reload("},
        {"language.close()", WelcomeMethod::NotForPage, ""},
    };
    for (const auto& c : cases) {
        const velmarond::WelcomeLink link = velmarond::ReadWelcomeLink(QString::fromLatin1(c.command));
        EXPECT_EQ(link.method, c.method) << c.command;
        // For NotForPage the name is left open; the empty text in that row is only a filler.
        if (c.method != WelcomeMethod::NotForPage)
            EXPECT_EQ(link.name, QLatin1String(c.name)) << c.command;
    }
    EXPECT_EQ(velmarond::UnknownWelcomeMethodText(QStringLiteral("reload(")),
              QStringLiteral("action::welcome: Don't find method: reload("));
}

// The position in the list is the column the comparison is asked for: 0 the path, 1 the project
// number, 2 the name.
QStringList Row(const char* path, const char* number, const char* name = "")
{
    return {QString::fromLatin1(path), QString::fromLatin1(number), QString::fromLatin1(name)};
}

TEST(RecentFileOrder, ProjectNumbersCompareAsIntegersAndOtherColumnsAsText)
{
    // As text "9" would sort after "10"; as integers it comes first. Leading zeros do not count,
    // so "010" equals "10", and "abc" ranks with "0". Descending order turns the sign round, and
    // rows equal in the asked column give 0 even if their other columns differ.
    const struct { QStringList a; QStringList b; int column; bool ascending; int result; } cases[] = {
        {Row("/a", "9"), Row("/b", "10"), 1, true, -1},
        {Row("/a", "009"), Row("/b", "10"), 1, true, -1},
        {Row("/a", "010"), Row("/b", "10"), 1, true, 0},
        {Row("/a", "abc"), Row("/b", "0"), 1, true, 0},
        {Row("/a", ""), Row("/b", "1"), 1, true, -1},
        {Row("/a", "9"), Row("/b", "10"), 1, false, 1},
        {Row("/b", "1"), Row("/a", "1"), 0, true, 1},
        {Row("/a", "1", "Zeta"), Row("/b", "1", "Alpha"), 2, true, 1},
        {Row("/a", "1", "Zeta"), Row("/b", "1", "Alpha"), 2, false, -1},
        {Row("/a", "1", "Same"), Row("/b", "2", "Same"), 2, true, 0},
    };
    for (const auto& c : cases) {
        const int result = velmarond::CompareRecentRows(c.a, c.b, c.column, c.ascending);
        // Reduced to its sign, since a comparison may return any positive or negative number: 5
        // becomes 1 and -3 becomes -1.
        EXPECT_EQ((result > 0) - (result < 0), c.result) << c.a.join(',').toStdString() << " / "
                                                         << c.b.join(',').toStdString() << " column " << c.column;
    }
}

TEST(RecentFileOrder, AutomaticWidthsAreCutPercentagesOfTheWidth)
{
    using Widths = std::array<int, velmarond::kRecentListColumns>;
    EXPECT_EQ(velmarond::AutomaticColumnWidths(1000), (Widths{200, 80, 140, 140, 100, 100, 140, 100}));
    // Each width is cut by itself, not rounded: 20 percent of 333 is 66.6 and gives 66, 8 percent
    // is 26.64 and gives 26. The eight widths add up to 329, so 4 pixels stay unused.
    EXPECT_EQ(velmarond::AutomaticColumnWidths(333), (Widths{66, 26, 46, 46, 33, 33, 46, 33}));
    EXPECT_EQ(velmarond::AutomaticColumnWidths(0), Widths{});
}

// Two flags instead of one, so that a load which sent neither signal before the guard time shows
// up as both false.
struct LoadOutcome
{
    bool loaded = false;
    bool failed = false;
    QByteArray html;
};

LoadOutcome RunLoad(const QString& url, const velmarond::DownloadLimits& limits)
{
    LoadOutcome outcome;
    // Owns the loader, which goes with it on return. The loop is declared later and so destroyed
    // first, taking its connections along before the loader is deleted.
    QObject owner;
    auto* loader = new cNewsLoader(&owner, limits);
    QEventLoop loop;
    QObject::connect(loader, &cNewsLoader::Loaded, &loop, [&](const QByteArray& html) {
        outcome.loaded = true;
        outcome.html = html;
        loop.quit();
    });
    QObject::connect(loader, &cNewsLoader::Failed, &loop, [&]() {
        outcome.failed = true;
        loop.quit();
    });
    loader->Load(QUrl(url));
    // A load can be over when Load returns. The quit() from its signal then came before exec() and
    // has no effect, so entering the loop would only sit out the guard time.
    if (loader->Loading()) {
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);  // a guard, not a measurement
        loop.exec();
    }
    return outcome;
}

TEST(NewsLoader, OnlyAWholeOkAnswerWithinTheLimitsIsLoaded)
{
    TinyHttpServer server;
    server.Route("/news", {200, "<html><body>News</body></html>", {}});
    server.Route("/moved", {302, {}, "/news"});
    server.Route("/loop", {302, {}, "/loop"});
    server.Route("/error", {500, "<html><body>Error</body></html>", {}});
    // The same body as /news under another success code: only the status 200 counts as an answer.
    server.Route("/created", {201, "<html><body>News</body></html>", {}});
    server.Route("/big", {200, QByteArray(5000, 'x'), {}});
    server.Stall("/stall");
    velmarond::DownloadLimits limits = velmarond::NewsLimits();
    // Keeps the /stall row short. The cap below lies between the small news page and the 5000
    // bytes of /big, so that row fails for its size alone.
    limits.transferTimeoutMs = 300;
    limits.maxBytes = 4096;
    const struct { const char* path; bool loaded; } cases[] = {
        {"news", true}, {"moved", true}, {"missing", false}, {"loop", false},
        {"error", false}, {"created", false}, {"big", false}, {"stall", false},
    };
    for (const auto& c : cases) {
        // The server lives in this thread and answers while RunLoad runs its loop.
        const LoadOutcome o = RunLoad(server.Base() + QLatin1String(c.path), limits);
        EXPECT_EQ(o.loaded, c.loaded) << c.path;
        // Together with the line above: a load ends in exactly one of the two signals.
        EXPECT_EQ(o.failed, !c.loaded) << c.path;
        if (c.loaded)
            EXPECT_EQ(o.html, QByteArray("<html><body>News</body></html>"));
    }
    // An address that is not on the web must also end in Failed, not in silence, or the caller
    // would wait for nothing.
    EXPECT_TRUE(RunLoad(QStringLiteral("file:///etc/hostname"), limits).failed);
}

// Without a name server that answers: a look-up not done within the
// transfer time fails the news, and an owner that goes meanwhile hears
// nothing and leaves the look-up behind instead of waiting for it.
TEST(NewsLoader, ALookUpThatNeverAnswersFailsInTimeOrGoesWithTheOwner)
{
    TinyHttpServer server;
    server.Route("/news", {200, "<html><body>News</body></html>", {}});
    const QString named = QStringLiteral("http://news.velmarond.test:%1/news").arg(QUrl(server.Base()).port());
    const SilentNameServer names;
    velmarond::DownloadLimits limits = velmarond::NewsLimits();
    limits.transferTimeoutMs = 300;
    const LoadOutcome late = RunLoad(named, limits);
    EXPECT_TRUE(late.failed);
    EXPECT_FALSE(late.loaded);

    auto owner = std::make_unique<QObject>();
    // Without the 300 ms of the first half, which could end the look-up before the owner goes.
    auto* loader = new cNewsLoader(owner.get(), velmarond::NewsLimits());
    // Connected without a receiver, so nothing but the end of the loader itself cuts these off,
    // and a late signal would be noticed.
    QObject::connect(loader, &cNewsLoader::Loaded, [] { ADD_FAILURE() << "loaded after the owner went"; });
    QObject::connect(loader, &cNewsLoader::Failed, [] { ADD_FAILURE() << "failed after the owner went"; });
    loader->Load(QUrl(named));
    EXPECT_TRUE(loader->Loading());
    // Only from here on is there an open look-up to leave behind; letting the owner go earlier
    // would not test that.
    ASSERT_TRUE(names.WaitUntilAsked(10000));  // a guard
    // Deletes the loader as its child, so the loader pointer must not be used after this.
    owner.reset();
    // Gives anything still queued for this thread the chance to show up as a late signal.
    QCoreApplication::processEvents();
    // At least one, not exactly one: the look-up given up in the first half may still be held too.
    EXPECT_GE(names.Holding(), 1);
    EXPECT_EQ(server.Requests(), 0);
}

// Handles this thread's events until done() or the guard time passes.
bool WaitFor(const std::function<bool()>& done, int guardMs)
{
    const QDeadlineTimer guard(guardMs);
    // Looks again after at most about 10 ms of events, so done() may also watch values that
    // another thread changes.
    while (!done() && !guard.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // Asked once more, so a condition met by the last events before the guard ran out still
    // counts.
    return done();
}

// An endless answer while the thread that takes the news does something
// else: the transfer waits for it instead of piling the answer up, and once
// the thread is back the answer ends at the cap.
TEST(NewsLoader, AnEndlessAnswerWaitsWhileTheTakingThreadIsBusy)
{
    constexpr qint64 kMostSent = 20 * 1024 * 1024;
    constexpr int kBusyMs = 2000;
    // The server runs in a thread of its own. In this one it would stand still during the sleep,
    // and the low byte count would prove nothing.
    TinyHttpServerThread serving([](TinyHttpServer& server) { server.Endless("/endless"); });
    const velmarond::DownloadLimits limits = velmarond::NewsLimits();
    QObject owner;
    auto* loader = new cNewsLoader(&owner, limits);
    bool failed = false;
    QObject::connect(loader, &cNewsLoader::Failed, &owner, [&]() { failed = true; });
    QObject::connect(loader, &cNewsLoader::Loaded, &owner, [&]() { ADD_FAILURE() << "an endless answer loaded"; });
    loader->Load(QUrl(serving.Base() + QStringLiteral("endless")));
    // The sleep must start with the transfer already flowing, else few bytes sent would only mean
    // a slow start.
    ASSERT_TRUE(WaitFor([&]() { return serving.BytesSent() > 0; }, 10000));  // a guard
    // Busy: no event of this thread is handled meanwhile.
    QThread::msleep(kBusyMs);
    const qint64 sent = serving.BytesSent();
    // The bound of 20 MiB leaves room for what the buffers between the two ends hold, while an
    // unchecked local transfer of 10 MiB a second would already reach it in the 2000 ms.
    EXPECT_LT(sent, kMostSent) << sent << " bytes sent in " << kBusyMs << " ms";
    // The signal is handled only now that this thread takes events again. An answer without an end
    // can never load, so Failed is the one way out.
    EXPECT_TRUE(WaitFor([&]() { return failed; }, 30000));  // a guard, not a measurement
    EXPECT_FALSE(loader->Loading());
}

} // namespace
