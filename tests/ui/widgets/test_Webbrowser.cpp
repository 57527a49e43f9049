// The web browser page: its home page and address list, web addresses
// handed to the user's browser, "action::" links only from pages of the
// data folder, the history of typed and followed pages, its "webbrowser."
// links, the screenshot, the printout and the logo.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/extras/TPageBrowser.h"
#include "ui/extras/frmWebbrowser.h"
#include "ui/widgets/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QTabBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

namespace {

// Drives the browser page inside a real main window and checks where an address ends up: a local
// page is shown in the widget, a web address goes to the recorder behind `opened`, and a command
// link runs or is refused depending on the page shown. The fixture's set-up has to come first,
// because the page is opened through the main window's action and then looked up by its tag. Tests
// read the outcome from `opened`, `test.messages` and `test.beeps`; these add up during a test, so
// a step that counts them afresh clears them first.
class WebbrowserTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        main->actWebbrowser->trigger();
        browser = qobject_cast<TFormWebbrowser*>(main->ChildFormOf(-6));
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // `browser` without a null check.
        ASSERT_NE(browser, nullptr);
    }

    QString Extras(const char* name) const { return test.common + QStringLiteral("extras/en/") + QLatin1String(name); }

    // A page of our own outside the data folder.
    QString OutsidePage() const
    {
        const QString path = test.dir.filePath(QStringLiteral("elsewhere.htm"));
        QFile file(path);
        // The file object goes out of scope on return, which flushes and closes it, so the caller
        // gets the path of a complete page.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<p><a href=\"action::msgbox('hi')\">hi</a></p>");
        return path;
    }

    TFormWebbrowser* browser = nullptr;
};

TEST_F(WebbrowserTest, StartsAtItsHomePageWithAddressesOfNoRealService)
{
    EXPECT_EQ(browser->WebBrowser1->ShownFile(), Extras("browser.htm"));
    EXPECT_EQ(browser->cboWeb->currentText(), Extras("browser.htm"));
    // Fatal on purpose: with an empty list the loop below would check nothing and still pass.
    ASSERT_EQ(browser->cboWeb->count(), 3);
    for (int i = 0; i < browser->cboWeb->count(); ++i)
        EXPECT_TRUE(QUrl(browser->cboWeb->itemText(i)).host().endsWith(QLatin1String(".example")));
    for (QAction* off : {browser->actBack, browser->actForward, browser->actStop})
        EXPECT_FALSE(off->isEnabled()) << off->objectName().toStdString();
    EXPECT_TRUE(browser->LogoRising());
    EXPECT_EQ(main->pcWindow->tabText(main->pcWindow->currentIndex()), test.Text("webbrowser"));
    EXPECT_EQ(browser->tbAniLogo->toolTip(), browser->actVelmarond->toolTip());
    QCoreApplication::processEvents();
    ASSERT_TRUE(main->grab().save(testsupport::OutputDir() + QStringLiteral("/webbrowser-home.png")));
}

TEST_F(WebbrowserTest, WebAddressesGoToTheUsersBrowserAndStayInTheList)
{
    browser->cboWeb->setEditText(QStringLiteral("https://maps.velmarond.example/?q=yard"));
    // Setting the text alone is not the user's act; the Return key in the edit field is what sends
    // the address off.
    QTest::keyClick(browser->cboWeb->lineEdit(), Qt::Key_Return);
    EXPECT_EQ(opened, QStringList{QStringLiteral("https://maps.velmarond.example/?q=yard")});
    EXPECT_EQ(browser->cboWeb->currentText(), QStringLiteral("https://maps.velmarond.example/?q=yard"));
    EXPECT_EQ(browser->WebBrowser1->ShownFile(), Extras("browser.htm"));
    // Chosen from the list, once.
    opened.clear();
    // Emits the signal a choice from the list emits. One entry in `opened` shows that the change
    // of text and the choice do not both open the address.
    browser->cboWeb->textActivated(browser->cboWeb->itemText(0));
    EXPECT_EQ(opened.size(), 1);
    // The maker's site in the current language, from a link and from the logo.
    opened.clear();
    action.Execute(QStringLiteral("action::webbrowser.velmarond()"));
    browser->tbAniLogo->click();
    // Two equal entries are expected: one from the command link, one from the click on the logo.
    EXPECT_EQ(opened, QStringList(2, QStringLiteral("https://www.velmarond.example/?lang=en")));
    // Nothing else leaves the program.
    opened.clear();
    test.beeps = 0;
    browser->Navigate(QStringLiteral("ftp://files.velmarond.example/x"));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_EQ(test.beeps, 1);
}

TEST_F(WebbrowserTest, CommandLinksRunOnlyOnPagesOfTheDataFolder)
{
    const QUrl hello(QStringLiteral("action::msgbox('hi')"));
    browser->Navigate(OutsidePage());
    // Without a shown page, the missing message further down would say nothing about the outside
    // page's rights.
    ASSERT_FALSE(browser->WebBrowser1->ShownFile().isEmpty());
    browser->FollowLink(hello);
    browser->Navigate(QStringLiteral("action::msgbox('typed')"));
    EXPECT_TRUE(test.messages.empty());

    // The same link runs once the home page is shown, so the page it is followed from makes the
    // difference, not the link.
    browser->actHome->trigger();
    browser->FollowLink(hello);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, QStringLiteral("hi"));
    // A link to another page opens it (or brings it forward).
    browser->FollowLink(QUrl(QStringLiteral("action::extras.show()")));
    EXPECT_NE(main->ChildFormOf(-1), nullptr);
}

TEST_F(WebbrowserTest, TypedAddressesReplaceThePageFollowedLinksAddToTheHistory)
{
    browser->FollowLink(QUrl(QStringLiteral("index.htm")));
    EXPECT_EQ(browser->WebBrowser1->ShownFile(), Extras("index.htm"));
    EXPECT_TRUE(browser->actBack->isEnabled());
    // Following index.htm made the history browser.htm, index.htm. The typed address takes the
    // place of index.htm, so one step back lands on browser.htm and there is nothing before it.
    browser->Navigate(Extras("tools.htm"));
    EXPECT_EQ(browser->WebBrowser1->ShownFile(), Extras("tools.htm"));
    action.Execute(QStringLiteral("action::webbrowser.back()"));
    EXPECT_EQ(browser->WebBrowser1->ShownFile(), Extras("browser.htm"));
    EXPECT_FALSE(browser->actBack->isEnabled());
    EXPECT_TRUE(browser->actForward->isEnabled());
    test.beeps = 0;
    // Calls the handler itself, since a disabled action does not trigger; with no page to go back
    // to it beeps.
    browser->actBackExecute();
    EXPECT_EQ(test.beeps, 1);
    action.Execute(QStringLiteral("action::webbrowser.forward()"));
    EXPECT_EQ(browser->WebBrowser1->ShownFile(), Extras("tools.htm"));
    EXPECT_EQ(browser->cboWeb->currentText(), Extras("tools.htm"));

    action.Execute(QStringLiteral("action::webbrowser.zoom()"));
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, QStringLiteral("action::webbrowser: Don't find method: zoom("));
}

TEST_F(WebbrowserTest, ScreenshotOfTheShownPageOrTheErrorWithoutOne)
{
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->setText(QStringLiteral("before"));
    // An empty address leaves no page to take a picture of, which leads to the error below. The
    // text put on the clipboard before must survive the failure.
    browser->Navigate(QString());
    action.Execute(QStringLiteral("action::webbrowser.screenshot()"));
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, QStringLiteral("Failed to copy image to clipboard!"));
    EXPECT_EQ(clipboard->text(), QStringLiteral("before"));
    EXPECT_FALSE(clipboard->mimeData()->hasImage());

    browser->actHome->trigger();
    browser->actScreenshot->trigger();
    // Still the one message from before: the second screenshot reported no error.
    EXPECT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(clipboard->image().size(), browser->WebBrowser1->size());
}

TEST_F(WebbrowserTest, ThePrintoutHoldsTheShownPage)
{
    const QString pdf = testsupport::OutputDir() + QStringLiteral("/webbrowser-print.pdf");
    // A printout left by an earlier run must not satisfy the check.
    QFile::remove(pdf);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    browser->PrintPage(&printer);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    // Also fails when pdftotext is not installed, as the process then never starts.
    ASSERT_TRUE(text.waitForFinished());
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Web browser")));
}

TEST_F(WebbrowserTest, TheLogoRunsUpAndDown)
{
    // The strip has 14 pictures, numbered 0 to 13. Thirteen ticks bring it to the last one while
    // it still counts as rising; the turn comes with the fourteenth tick, not on arrival.
    for (int tick = 0; tick < 13; ++tick)
        browser->Timer1Timer();
    EXPECT_EQ(browser->LogoFrame(), 13);
    EXPECT_TRUE(browser->LogoRising());
    browser->Timer1Timer();
    EXPECT_FALSE(browser->LogoRising());
    EXPECT_EQ(browser->ImageList70x20.Count(), 14);
}

} // namespace
