// The main window's frame and commands: tabs paired with their child windows
// by Tag, side pages opened once, skins, captions after a language switch,
// the recent-file menu and lists, the database information, "action::"
// links through the main window, the small dialogs, and pictures of the
// File menu, a plan tab and the about box.
#include <gtest/gtest.h>

#include "app/TVerInfo.h"

#include "app/cAction.h"
#include "app/cLastOpenFiles.h"
#include "app/cOptions.h"
#include "app/cSkin.h"
#include "app/widgets/WindowTestApp.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "language/cLanguage.h"
#include "planner/cPlaner.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/OpenUrl.h"
#include "support/TestSupport.h"
#include "platform/widgets/MainPictures.h"
#include "ui/RecentFileList.h"
#include "ui/SidePages.h"
#include "ui/frmDBInfo.h"
#include "ui/frmFileOperation.h"
#include "ui/frmInfo.h"
#include "ui/frmLanguage.h"
#include "ui/frmOptions.h"
#include "ui/frmMain.h"
#include "ui/frmWait.h"
#include "ui/widgets/MainWindowFixture.h"
#include "platform/widgets/TBusyBand.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTest>
#include <QRegularExpression>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <QTreeWidget>

namespace {

// The smallest document that opens as a plan; the tests here care about windows and tabs and not
// about its content.
const QByteArray kPlan = "<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit><FileVersion>3</FileVersion>"
                         "</Velmarond-Document>";

// Runs `inspect` on the modal dialog the next command opens, then closes it.
template <class Dialog>
void OnNextDialog(std::function<void(Dialog&)> inspect)
{
    // Has to be called before the command that opens the dialog. The timer fires in the dialog's
    // own event loop, while the command is still waiting inside it. The function is captured by
    // value because OnNextDialog has returned by then.
    QTimer::singleShot(0, [inspect]() {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // A fatal assertion inside a lambda leaves the lambda alone, so the test body goes on
        // after it. Tests therefore copy results into variables and check those after the command.
        ASSERT_NE(dialog, nullptr);
        inspect(*dialog);
        // Called through QDialog, so it does not matter how the dialog class itself declares
        // reject(). Without it the command under test would not return.
        static_cast<QDialog*>(dialog)->reject();
    });
}

// Adds file and list helpers to the shared fixture, from which the tests take the application, the
// window, the link dispatcher and the list of opened addresses.
class MainWindowTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        // Opened before the base set-up runs. On failure the assertion returns at once, the base
        // set-up is skipped and googletest does not run the body.
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        MainWindowFixture::SetUp();
        main->resize(1000, 640);
    }

    QString Write(const QString& name) const
    {
        const QString path = test.dir.filePath(name);
        // Lets a test name a file in a subfolder, as the two "yard.plan" files in "north" and
        // "south" need.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kPlan);
        return path;
    }

    QStringList TabTexts() const
    {
        QStringList texts;
        for (int i = 0; i < main->pcWindow->count(); ++i)
            texts << main->pcWindow->tabText(i);
        return texts;
    }

    QStringList RecentEntries() const
    {
        QStringList entries;
        for (QAction* item : main->mnuLastOpenFiles->actions())
            entries << item->text();
        return entries;
    }

    // Enters a path in the recent list without creating the file; "Yard" is the text the list
    // shows in its third column.
    void AddRecent(const QString& path) const
    {
        test.app->LastOpenFiles->Add(path, QStringLiteral("Yard"), {}, {}, {}, {}, {}, {}, {});
    }
};

TEST_F(MainWindowTest, PlansOfEqualNamesInTwoFoldersArePickedByTheirTab)
{
    const QString first = Write(QStringLiteral("north/yard.plan"));
    const QString second = Write(QStringLiteral("south/yard.plan"));
    main->OpenPlanFile(first);
    main->OpenPlanFile(second);
    ASSERT_EQ(TabTexts(), (QStringList{"yard.plan", "yard.plan"}));
    EXPECT_FALSE(main->pcWindow->tabsClosable());
    // The plan opened last is in front, so starting at 0 is a real change, and the order 0, 1, 0
    // switches in both directions.
    for (int index : {0, 1, 0}) {
        main->pcWindow->setCurrentIndex(index);
        ASSERT_NE(main->ActivePlanWindow(), nullptr);
        EXPECT_EQ(main->ActivePlanWindow()->GetFileName(), index == 0 ? first : second) << index;
        // The tab's data and the window's Tag hold the same number. This pairing is what finds the
        // right plan, since both tabs read "yard.plan".
        EXPECT_EQ(main->pcWindow->tabData(index).toInt(), main->ActivePlanWindow()->Tag());
    }
    // Activating a child window (as its own activation does) picks its tab.
    main->MDIArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(main->PlanWindows()[1]->parentWidget()));
    EXPECT_EQ(main->pcWindow->currentIndex(), 1);
    // A tab whose child has gone changes nothing.
    main->pcWindow->setTabData(0, 99);
    // No child has the Tag 99, so the tab bar moves to this tab but the second plan stays the
    // active one.
    main->pcWindow->setCurrentIndex(0);
    EXPECT_EQ(main->ActivePlanWindow()->GetFileName(), second);
    EXPECT_TRUE(main->pnlPlannerCoord->isVisibleTo(main.get()));

    // A closed plan takes its tab along.
    main->PlanWindows()[1]->GetPlaner()->Modified = false;
    main->PlanWindows()[1]->parentWidget()->close();
    // The closed window is deleted later, so the deletion is delivered here before the tabs are
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(TabTexts(), QStringList{"yard.plan"});
    QCoreApplication::processEvents();
    main->grab().save(testsupport::OutputDir() + QStringLiteral("/main-plan-tab.png"));
}

// Each page opener is offered exactly when the program has its page, with
// the page's caption.
TEST_F(MainWindowTest, PageOpenersFollowTheSidePages)
{
    // Each action is paired with the prefix its links use, with the dot: "language." belongs to
    // links such as "action::language.show()".
    const std::pair<QAction*, const char*> openers[] = {
        {main->actFileWelcome, "welcome."}, {main->actOptionsObjectOverview, "objectoverview."},
        {main->actExtras, "extras."},       {main->actCompareCranes, "compare."},
        {main->actWebbrowser, "webbrowser."}, {main->actLanguageEdit, "language."},
    };
    for (const auto& [action, target] : openers) {
        const SidePage* page = SidePageByTarget(QLatin1String(target));
        // Compares visibility with the existence of the page, so the test holds whichever pages
        // the program has. The caption is compared only for a page that exists, as there is no key
        // to read otherwise.
        EXPECT_EQ(action->isVisible(), page != nullptr) << target;
        if (page) {
            EXPECT_EQ(action->text(), test.Text(page->captionKey)) << target;
        }
    }
}

TEST_F(MainWindowTest, ASidePageOpenedTwiceStaysOneAndAnswersItsLinks)
{
    main->OpenPlanFile(Write(QStringLiteral("a.plan")));
    main->actLanguageEdit->trigger();
    // Goes back to the plan, so that the link has to bring the page to the front itself and not
    // merely find it there.
    main->pcWindow->setCurrentIndex(0);
    action.Execute(QStringLiteral("action::language.show()"));
    EXPECT_EQ(main->MDIArea->subWindowList().size(), 2);
    EXPECT_EQ(TabTexts(), (QStringList{"a.plan", test.Text("language")}));
    // The language page has the fixed Tag -2, while plans carry their positive page number, so the
    // two cannot be mixed up. ChildFormOf() finds the page by the same number.
    EXPECT_EQ(main->pcWindow->tabData(1).toInt(), -2);
    EXPECT_EQ(main->pcWindow->currentIndex(), 1);
    EXPECT_NE(qobject_cast<TFormLanguage*>(main->ChildFormOf(-2)), nullptr);
    // The coordinate panel belongs to plans and goes away while a side page is in front, even
    // though a plan is still open behind it.
    EXPECT_FALSE(main->pnlPlannerCoord->isVisibleTo(main.get()));
    EXPECT_TRUE(test.messages.empty());
    // The page is known but the method is not. The message quotes the method up to its opening
    // bracket, hence "rename(".
    action.Execute(QStringLiteral("action::language.rename()"));
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, QStringLiteral("action::language: Don't find method: rename("));
}

TEST_F(MainWindowTest, LinksReachTheMainWindowsCommands)
{
    action.Execute(QStringLiteral("action::application.quit()"));
    action.Execute(QStringLiteral("action::planner.zoomall()"));
    action.Execute(QStringLiteral("action::nosuchpage.add()"));  // no such page in this program
    action.Execute(QStringLiteral("action::msgbox('Hello')"));
    // Four links but three messages: the zoom command finds no open plan and says nothing.
    ASSERT_EQ(test.messages.size(), 3u);
    EXPECT_EQ(test.messages[0].second, QStringLiteral("action::application: Don't find method: quit("));
    EXPECT_EQ(test.messages[1].second, QStringLiteral("action::execute: Don't find method: nosuchpage."));
    EXPECT_EQ(test.messages[2], std::make_pair(TFormMessageBox::Information, QStringLiteral("Hello")));
    EXPECT_EQ(test.beeps, 2);

    bool about = false;
    QString version;
    OnNextDialog<TFormInfo>([&about, &version](TFormInfo& dialog) {
        about = dialog.windowTitle() == QStringLiteral("Info Velmarond");
        // A hidden label yields an empty text, so a version that is set but not shown fails the
        // comparison below.
        version = dialog.lblVersion->isVisibleTo(&dialog) ? dialog.lblVersion->text() : QString();
        // The two clicks do not start a mail program or browser here; the addresses end up in the
        // opened list, which is compared after the dialog has closed.
        dialog.Label_EMailClick();
        dialog.Label_HomepageClick();
        dialog.grab().save(testsupport::OutputDir() + QStringLiteral("/main-about.png"));
    });
    action.Execute(QStringLiteral("action::application.info()"));
    EXPECT_TRUE(about);
    // The box names the program's version, as the build gives it.
    EXPECT_EQ(version, QStringLiteral("Version ") + test.app->VersionInfo->GetValue(TVerInfo::FileVersion));
    // The comparison before would also pass if both sides had an empty version; the pattern
    // demands three numbers.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Version \\d+\\.\\d+\\.\\d+")).match(version).hasMatch())
        << version.toStdString();
    EXPECT_EQ(opened, (QStringList{"mailto:info@velmarond.example", "https://www.velmarond.example/"}));

    int page = -1;
    OnNextDialog<TFormOptions>([&page](TFormOptions& dialog) { page = dialog.NotebookMain->currentIndex(); });
    action.Execute(QStringLiteral("action::options.showprint()"));
    EXPECT_EQ(page, 2);

    // Folders open only when they are there.
    opened.clear();
    test.app->Options->SetDocumentFolder(test.dir.filePath(QStringLiteral("missing")));
    action.Execute(QStringLiteral("action::application.documentfolder()"));
    test.app->Options->SetSavePath(test.dir.filePath(QStringLiteral("gone/")));
    main->actOpenProjectFolder->trigger();
    EXPECT_TRUE(opened.isEmpty());
    // The count was 2 before, so each of the two missing folders adds one beep and opens nothing.
    EXPECT_EQ(test.beeps, 4);
    test.app->Options->SetSavePath(test.dir.path() + QLatin1Char('/'));
    main->actOpenProjectFolder->trigger();
    EXPECT_EQ(opened, QStringList{QUrl::fromLocalFile(test.dir.path() + QLatin1Char('/')).toString()});
    // The plan folder is the one the welcome page lists: where plans were
    // last saved to or opened from, before the saving path.
    const QString lastPlans = test.dir.filePath(QStringLiteral("last plans/"));
    ASSERT_TRUE(QDir().mkpath(lastPlans));
    test.app->Options->SetLastPlanFolder(lastPlans);
    main->actOpenProjectFolder->trigger();
    EXPECT_EQ(opened.last(), QUrl::fromLocalFile(lastPlans).toString());
    opened.clear();
    // The language decides the "lang=de" at the end of the two addresses, while the user group's
    // address is taken from the options as it is.
    test.app->Language->SetLanguage(QStringLiteral("Deutsch"));
    action.Execute(QStringLiteral("action::application.version()"));
    main->actTutorials->trigger();
    main->actHelpUserGroup->trigger();
    EXPECT_EQ(opened, (QStringList{"https://www.velmarond.example/versionhistory.php?lang=de",
                                   "https://www.velmarond.example/tutorial.php?lang=de",
                                   test.app->Options->GetWebUserGroup()}));
}

TEST_F(MainWindowTest, SkinsAreStoredAndThePlannerSwitchLeavesTheType)
{
    EXPECT_TRUE(main->actSkinDefault->isChecked());
    main->actSkinSilver->trigger();
    // Silver is type 0 and sky blue type 1. The colour is checked on the window and on a panel,
    // since both have to take it over.
    EXPECT_EQ(test.app->Skin->GetType(), 0);
    EXPECT_EQ(main->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(main->Panel1->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
    // The starting value is read and not assumed, so the test holds whatever the default is; the
    // checks below expect its opposite.
    const bool colored = main->actSkinPlannerColored->isChecked();
    main->actSkinPlannerColored->trigger();
    EXPECT_EQ(test.app->Skin->GetType(), 0);
    EXPECT_EQ(test.app->Skin->GetColored(), !colored);
    // The switch is also written to the configuration as 0 or 1, which is where a later start
    // finds it.
    EXPECT_EQ(test.app->Config->GetInteger(QStringLiteral("app.skin.colored")), colored ? 0 : 1);
    main->actSkinSkyBlue->trigger();
    EXPECT_FALSE(main->actSkinSilver->isChecked());
    EXPECT_EQ(test.app->Skin->GetType(), 1);

    main->actShowMainMenuToolbar->trigger();
    EXPECT_FALSE(main->ToolBarMain->isVisibleTo(main.get()));
    EXPECT_FALSE(test.app->Skin->GetShowMainToolbar());
    // The next main window starts with the stored choices.
    main = std::make_unique<TVLMMain>();
    // The new window was built before the old one was destroyed, so these states can come only
    // from the stored choices and not from clicks on this window's actions.
    EXPECT_TRUE(main->actSkinSkyBlue->isChecked());
    EXPECT_EQ(main->actSkinPlannerColored->isChecked(), !colored);
    EXPECT_FALSE(main->actShowMainMenuToolbar->isChecked());
}

TEST_F(MainWindowTest, ALanguageSwitchRenamesNewPlansTabsAndKeepsSavedOnes)
{
    main->OpenPlanFile(Write(QStringLiteral("yard.plan")));
    main->actLanguageEdit->trigger();
    // A plan added by hand and owned by the main window. Its caption, its Tag and the page counter
    // all have to say 7, because the new caption is put together from the word and that number.
    TFormPlaner* fresh = new TFormPlaner(main.get());
    main->PageCounter = 7;
    fresh->setWindowTitle(test.Text("planner") + QStringLiteral("7"));
    main->AddChildForm(fresh, 7);
    main->mnuLanguageDummyClick(QStringLiteral("Deutsch"));
    // The saved plan keeps its file name, while the page and the unsaved plan are renamed. The
    // expected words are looked up after the switch, so they are already German.
    EXPECT_EQ(TabTexts(), (QStringList{"yard.plan", test.Text("language"), test.Text("planner") + QStringLiteral("7")}));
    // Makes sure the language really changed; without this the comparisons with looked-up texts
    // would pass even if nothing had been translated.
    EXPECT_EQ(test.Text("planner"), QStringLiteral("Planer"));
    EXPECT_EQ(main->mnuOptions->title(), test.Text("main.options"));
    EXPECT_EQ(main->actFileNew->statusTip(), test.Text("main.file.new.hint"));
    // The child shown fills the frame, whose caption then names it after the product.
    EXPECT_TRUE(main->windowTitle().startsWith(QStringLiteral("Velmarond"))) << main->windowTitle().toStdString();
}

TEST_F(MainWindowTest, RecentPlansFillTheMenuAndEveryOpenListAtOnce)
{
    QTreeWidget list;
    QString filter;
    // The filter is asked for when the list is filled, so setting the variable later shows no
    // effect until the next change to the recent files.
    new RecentFileList(*test.app->LastOpenFiles, &list, [&filter]() { return filter; });
    EXPECT_TRUE(RecentEntries().isEmpty());
    EXPECT_FALSE(main->mnuLastOpenFiles->isEnabled());
    QStringList paths;
    for (int i = 1; i <= 7; ++i) {
        // Prepended, because the newest entry comes first: the list ends as p7, p6, p5, p4, p3,
        // p2, p1.
        paths.prepend(test.dir.filePath(QStringLiteral("p%1.plan").arg(i)));
        AddRecent(paths.first());
    }
    // The menu stops at six entries, p7 to p2, while the tree also holds the seventh.
    EXPECT_EQ(RecentEntries(), paths.mid(0, 6));
    ASSERT_EQ(list.topLevelItemCount(), 7 + 8);
    EXPECT_EQ(list.topLevelItem(0)->text(0), paths[0]);
    EXPECT_EQ(list.topLevelItem(0)->text(2), QStringLiteral("Yard"));
    // Matches "p3.plan" although the letter is a capital, so the filter ignores case.
    filter = QStringLiteral("P3.");
    // Removing p7 refills both views. The menu now shows p6 to p1, with p1 moving up into the free
    // place. The tree applies the filter and keeps only p3, which is paths[4].
    test.app->LastOpenFiles->Remove(paths[0]);
    EXPECT_EQ(RecentEntries(), paths.mid(1, 6));
    ASSERT_EQ(list.topLevelItemCount(), 1);
    EXPECT_EQ(list.topLevelItem(0)->text(0), paths[4]);

    // An entry opens its plan.
    const QString plan = Write(QStringLiteral("p6.plan"));
    // With p7 removed the first entry is p6, the file written just before. Until then the entries
    // named files that did not exist, and listing them did not mind.
    main->RecentFileItems[0]->trigger();
    ASSERT_EQ(main->PlanWindows().size(), 1);
    EXPECT_EQ(main->PlanWindows()[0]->GetFileName(), plan);

    // The File menu with its recent plans beside it, as the user opens them.
    emit main->mnuFile->aboutToShow();
    // The menus have not been shown, so they are given their size here before they are drawn into
    // pictures.
    main->mnuFile->adjustSize();
    main->mnuLastOpenFiles->adjustSize();
    const QPixmap file = main->mnuFile->grab();
    const QPixmap recent = main->mnuLastOpenFiles->grab();
    // The top edge of the submenu's row, so that the recent plans are drawn beside the entry that
    // opens them.
    const int recentTop = main->mnuFile->actionGeometry(main->mnuLastOpenFiles->menuAction()).top();
    // The submenu starts lower than the menu and may reach further down, so the larger of the two
    // heights is taken to keep its end in the picture.
    QImage picture(file.width() + recent.width(), std::max(file.height(), recentTop + recent.height()),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, file);
    painter.drawPixmap(file.width(), recentTop, recent);
    // Painting has to be finished before the image is saved, since the painter is still working on
    // it until then.
    painter.end();
    picture.save(testsupport::OutputDir() + QStringLiteral("/main-file-menu.png"));
}

TEST_F(MainWindowTest, RecentPlansShowTheRecentFilePicture)
{
    // Icons have no comparison of their own, so both sides are turned into 16 by 16 images and
    // compared by their pixels.
    const auto image = [](const QIcon& icon) { return icon.pixmap(16, 16).toImage(); };
    const QImage recent = main->ImageList16x16Main.Pixmap(3).toImage();  // the recent-file picture;
    // Guards the checks below: if the recent-file and folder pictures were equal, a menu showing
    // the wrong one would pass.
    ASSERT_NE(recent, main->ImageList16x16Main.Pixmap(velmarond::ImgFolderOpen).toImage());
    for (int i = 1; i <= 2; ++i)
        AddRecent(test.dir.filePath(QStringLiteral("p%1.plan").arg(i)));
    // Ensures that the loop really has entries to look at.
    ASSERT_EQ(RecentEntries().size(), 2);
    for (const QAction* item : main->mnuLastOpenFiles->actions())
        EXPECT_EQ(image(item->icon()), recent) << item->text().toStdString();
    EXPECT_EQ(image(main->mnuLastOpenFiles->icon()), recent);
}

TEST_F(MainWindowTest, TheDatabaseInformationListsTheTables)
{
    QStringList lines;
    OnNextDialog<TFormDBInfo>([&lines](TFormDBInfo& dialog) {
        lines = dialog.memoInfo->toPlainText().split(QLatin1Char('\n'));
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Database-Info"));
        EXPECT_TRUE(dialog.btnOK->isDefault());
    });
    main->actDatabaseInfo->trigger();
    // Asserted before lines are picked by index, because a shorter text would make those accesses
    // invalid.
    ASSERT_EQ(lines.size(), 11);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("DB-Version: 3.")));
    // The number is counted in the table at this moment, so the test does not depend on how many
    // cranes the database holds.
    EXPECT_EQ(lines[5], QString::number(test.app->Database->Count(QStringLiteral("kran"))) + QStringLiteral(" - ")
                            + test.Text("word.cranes"));
    main->actDatabaseCompact->trigger();
    EXPECT_TRUE(test.messages.empty());
}

TEST_F(MainWindowTest, AMissingCraneDatabaseFileIsReportedAndEndsTheProgram)
{
    int ended = 0;
    // Replaces the end of the program with a counter that adds up the exit codes; a total of 1
    // fits a single call with code 1.
    const auto previous = TVLMMain::SetTerminateHandler([&ended](int code) { ended += code; });
    // Removed before the second window is made, because it is the window's constructor that
    // notices the missing file.
    QFile::remove(test.bin + QStringLiteral("Velmarond-us.dat"));
    main = std::make_unique<TVLMMain>();
    // Put back before the first assertion, so that a failing check cannot leave a handler behind
    // that refers to a local variable.
    TVLMMain::SetTerminateHandler(previous);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.Text("msg.databasenotfound")
                                           .replace(QStringLiteral("%%"), test.bin + QStringLiteral("Velmarond-us.dat")));
    EXPECT_EQ(ended, 1);
    // The missing file is also named in the error log, which remains after the program has ended.
    QFile log(test.app->UserDataFolder + QStringLiteral("error.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(QStringLiteral("Velmarond-us.dat")));
}

TEST_F(MainWindowTest, TheDeleteQuestionKeepsTheFileUnlessYesIsPressed)
{
    // One way of answering the dialog with the Tag it has to leave: 1 for yes, 2 for cancel and 0
    // when the window is just closed. Code that deletes on 1 therefore keeps the file in the other
    // cases. Enter gives 2 because the cancel button has the focus.
    struct Case { const char* name; std::function<void(TFormFileOperation&)> answer; int tag; };
    const Case cases[] = {
        {"escape", [](TFormFileOperation& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); }, 2},
        {"enter", [](TFormFileOperation& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Return); }, 2},
        {"close box", [](TFormFileOperation& d) { d.close(); }, 0},
        {"yes", [](TFormFileOperation& d) { d.btnOK->click(); }, 1},
    };
    // Sixty letters in the middle make the path too long for its label, so it has to be shortened
    // there.
    const QString folder = QStringLiteral("/plans/") + QString(60, QLatin1Char('f')) + QStringLiteral("/yard/");
    for (const Case& c : cases) {
        TFormFileOperation dialog;
        // Runs inside the modal loop of ShowPlannerDelete(), which does not return before the
        // answer is given. Capturing the dialog and the case by reference is therefore enough.
        QTimer::singleShot(0, [&dialog, &c]() {
            EXPECT_EQ(dialog.focusWidget(), dialog.btnCancel) << c.name;
            c.answer(dialog);
        });
        dialog.ShowPlannerDelete(folder + QStringLiteral("north.plan"));
        EXPECT_EQ(dialog.Tag, c.tag) << c.name;
        EXPECT_EQ(dialog.lblPlannerFilename->text(), QStringLiteral("north.plan"));
        // The long folder keeps its beginning and its end.
        const QString shown = dialog.lblPlannerFilePath->text();
        EXPECT_TRUE(shown.startsWith(QStringLiteral("/plans/f"))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral("f/yard/"))) << shown.toStdString();
        // The character is the ellipsis that replaces the left-out middle; the full folder stays
        // readable in the tool tip.
        EXPECT_TRUE(shown.contains(QChar(0x2026))) << shown.toStdString();
        EXPECT_EQ(dialog.lblPlannerFilePath->toolTip(), folder);
        EXPECT_EQ(dialog.windowTitle(), test.Text("fileoperation.plannerdelete"));
    }
}

TEST_F(MainWindowTest, TheWaitWindowStaysOnTopWithAMovingBand)
{
    TFormWait wait;
    EXPECT_TRUE(wait.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(wait.size(), QSize(447, 148));
    EXPECT_EQ(wait.windowTitle(), test.Text("word.pleasewait"));
    // The band's movement follows the window: it stands still until the window is shown and stops
    // when it is hidden.
    EXPECT_FALSE(wait.JvWaitingGradient1->IsRunning());
    wait.lblWas->setText(test.Text("msg.import.data") + QStringLiteral("  2/5"));
    wait.Label1->setText(QStringLiteral("OB 28.kran"));
    wait.ProgressBar1->setMaximum(5);
    wait.ProgressBar1->setValue(2);
    wait.show();
    EXPECT_TRUE(wait.JvWaitingGradient1->IsRunning());
    // The gradient crosses the band and comes in again from the left.
    TBusyBand& band = *wait.JvWaitingGradient1;
    int previous = band.Offset();
    bool wrapped = false;
    // The band is moved by hand and not by waiting for its timer. An offset smaller than the one
    // before means it has come round, and the limit of 200 steps ends the loop if that never
    // happens.
    for (int step = 0; step < 200 && !wrapped; ++step) {
        band.Step();
        wrapped = band.Offset() < previous;
        // The offset stays below the band's width plus the gradient's, so the gradient can leave
        // the band completely before it starts again.
        EXPECT_LT(band.Offset(), band.width() + TBusyBand::kGradientWidth);
        previous = band.Offset();
    }
    EXPECT_TRUE(wrapped);
    // After coming round, the gradient is back near its start; these steps move it on before the
    // picture is taken.
    for (int step = 0; step < 60; ++step)
        band.Step();
    wait.grab().save(testsupport::OutputDir() + QStringLiteral("/main-wait.png"));
    wait.hide();
    EXPECT_FALSE(band.IsRunning());
}

} // namespace

namespace {

// The help pane's "action::" links go to the application's dispatcher,
// which reaches the windows through the main window.
TEST(MainWindowLinks, TheHelpPaneHandsItsLinksToTheDispatcher)
{
    WindowTestApp test;
    // Created after the application and so destroyed before it, which is why the application's
    // pointers to it have to be cleared at the end.
    cAction action(test.bin, test.common, test.bin);
    // Set before the window is made, because the window enters itself as the dispatcher's host and
    // hands the dispatcher to the help pane while it is being built.
    test.app->Action = &action;
    {
        // The inner block ends the window's life early, so that the host can be checked
        // afterwards.
        TVLMMain main;
        ASSERT_NE(test.app->Supporter, nullptr);
        ASSERT_EQ(test.app->Supporter->CommandDispatcher(), &action);
        EXPECT_EQ(action.Host(), &main);
        test.app->Supporter->CommandDispatcher()->Execute(QStringLiteral("action::language.show()"));
        EXPECT_NE(qobject_cast<TFormLanguage*>(main.ChildFormOf(-2)), nullptr);
    }
    // The window withdraws as host when it is destroyed; otherwise the dispatcher would go on
    // pointing to a window that is gone.
    EXPECT_EQ(action.Host(), nullptr);
    test.app->Supporter->SetCommandDispatcher(nullptr);
    test.app->Action = nullptr;
}

} // namespace
