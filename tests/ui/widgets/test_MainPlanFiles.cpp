// Plan windows of the main window: one window per file whatever the path's
// spelling, placeholder and missing files, new plans from the crane chooser
// with their numbers, and the file menu's open and save commands.
#include <gtest/gtest.h>

#include "app/cOptions.h"
#include "app/widgets/WindowTestApp.h"
#include "crane/core/cCranes.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CraneListViews.h"
#include "planner/cPlaner.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/widgets/CommonDialogs.h"
#include "db/widgets/frmObjectSelect.h"
#include "ui/frmMain.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTreeWidget>

namespace {

// The smallest plan these tests need: an XML document with a numeric FileVersion and no crane,
// which opens without a message.
const QByteArray kPlan = "<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit><FileVersion>3</FileVersion>"
                         "</Velmarond-Document>";
// Differs from kPlan in the text of FileVersion alone, so a test can tell whether the content or
// the file's name decides about opening.
const QByteArray kDummy = "<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit><FileVersion>Dummy</FileVersion>"
                          "</Velmarond-Document>";

// Fixture that holds a database-backed application and a shown main window. Messages the program
// raises collect in test.messages, and test.answer is the reply given to questions, so a test sets
// it before the command that asks.
class MainPlanFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The database is opened before the window is made. If that fails, the fatal assertion
        // leaves SetUp and googletest skips the test body, so a body can rely on main being set.
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        main = std::make_unique<TVLMMain>();
        main->show();
    }
    void TearDown() override
    {
        // The handlers are set through static or free functions and so outlast the test that set
        // them. Their lambdas refer to the fixture and to locals of the test body, so they have to
        // be cleared before a later test could call them.
        TFormObjectSelect::SetHandler({});
        velmarond::SetSaveFileDialogHandler({});
        velmarond::SetOpenFilesDialogHandler({});
    }

    QString Write(const QString& name, const QByteArray& bytes) const
    {
        const QString path = test.dir.filePath(name);
        // Creates the folders on the way, so that a test can pass a name such as "x/other.plan"
        // without preparing "x".
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        // The bytes are complete on disk once the function returns, because the QFile is closed by
        // its destructor.
        file.write(bytes);
        return path;
    }

    // Lists the captions in the order of PlanWindows(), so one comparison checks the number, the
    // names and the order of the windows.
    QStringList Captions() const
    {
        QStringList captions;
        for (const TFormPlaner* window : main->PlanWindows())
            captions << window->windowTitle();
        return captions;
    }

    // The chooser answers with that crane of the list, or is cancelled.
    void ChooseCrane(const QString& craneId)
    {
        // The crane id is captured by value because the handler runs later, when a command opens
        // the chooser. It stays in force for each following new plan until another one is set.
        TFormObjectSelect::SetHandler([craneId](TFormObjectSelect& dialog) {
            // The dialog opens on the fleet root: the crane is one of all cranes.
            dialog.tvOverview->setCurrentItem(dialog.tvOverview->topLevelItem(0));
            // An exact match on the id column, so "1" does not also find an id such as "10".
            const QList<QTreeWidgetItem*> rows =
                dialog.lvCranes->findItems(craneId, Qt::MatchExactly, velmarond::ColCraneId);
            // An id that is not in the list counts as a cancelled chooser; the test with "9999"
            // relies on this.
            if (rows.isEmpty())
                return false;
            dialog.lvCranes->setCurrentItem(rows.first());
            return true;
        });
    }

    // Declared before main, so it is destroyed after it: the window goes while the application it
    // uses still exists.
    WindowTestApp test{false};
    std::unique_ptr<TVLMMain> main;
};

TEST_F(MainPlanFilesTest, TwoSpellingsOfOnePlanShareOneWindow)
{
    const QString plan = Write(QStringLiteral("a.plan"), kPlan);
    // Besides giving a second plan, this creates the folder "x", without which the spelling
    // "/x/../a.plan" could not be resolved on disk.
    Write(QStringLiteral("x/other.plan"), kPlan);
    main->OpenPlanFile(plan);
    main->OpenPlanFile(test.dir.path() + QStringLiteral("/x/../a.plan"));
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("a.plan")});
    main->OpenPlanFile(test.dir.filePath(QStringLiteral("x/other.plan")));
    EXPECT_EQ(main->ActivePlanWindow()->windowTitle(), QStringLiteral("other.plan"));
    // Opening a plan that already has a window brings that window to the front: the list stays at
    // two entries and the active window is the first one again.
    main->OpenPlanFile(plan);
    EXPECT_EQ(Captions(), (QStringList{QStringLiteral("a.plan"), QStringLiteral("other.plan")}));
    EXPECT_EQ(main->ActivePlanWindow(), main->PlanWindows()[0]);
    EXPECT_TRUE(main->pnlPlannerCoord->isVisibleTo(main.get()));
    EXPECT_TRUE(test.messages.empty());
}

TEST_F(MainPlanFilesTest, APathNamingNoFileOpensNoWindowAndSaysSo)
{
    const QString gone = test.dir.filePath(QStringLiteral("gone.plan"));
    main->OpenPlanFile(gone);
    // A bare action is enough to play a recent entry, because the handler takes the path from the
    // action's text. Changing the text further down makes the same action open another file.
    QAction recent(gone);
    main->mnuLastFileOpenDummyClick(&recent);
    EXPECT_TRUE(main->PlanWindows().isEmpty());
    // One message from each of the two ways in. The size is asserted first, so the loop cannot
    // pass on an empty list.
    ASSERT_EQ(test.messages.size(), 2u);
    for (const auto& message : test.messages)
        EXPECT_EQ(message.second, test.Text("msg.file.notfound").replace(QStringLiteral("%%"), gone));
    EXPECT_FALSE(main->pnlPlannerCoord->isVisibleTo(main.get()));

    // A recent entry of a file that exists opens it.
    recent.setText(Write(QStringLiteral("here.plan"), kPlan));
    main->mnuLastFileOpenDummyClick(&recent);
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("here.plan")});
}

TEST_F(MainPlanFilesTest, ADummyVersionedDummyPlanOpensNothingARealOneOpens)
{
    // The first file exists with the version "Dummy"; the second path was not written at all.
    // Neither gives a window, and unlike other missing files the second gives no message either.
    main->OpenPlanFile(Write(QStringLiteral("a/dummy.plan"), kDummy));
    main->OpenPlanFile(test.dir.filePath(QStringLiteral("b/Dummy.plan")));
    EXPECT_TRUE(main->PlanWindows().isEmpty());
    // The same name in capitals but with a numeric version opens, so the name alone does not keep
    // a plan out.
    main->OpenPlanFile(Write(QStringLiteral("c/DUMMY.plan"), kPlan));
    EXPECT_EQ(Captions(), QStringList{QStringLiteral("DUMMY.plan")});
    EXPECT_TRUE(test.messages.empty());
}

TEST_F(MainPlanFilesTest, ARefusedFileClosesItsWindowOnceOpeningReturned)
{
    const QString broken = Write(QStringLiteral("broken.plan"), "no XML");
    main->OpenPlanFile(broken);
    // The window of the refused file is still listed here, since its closing is left to the event
    // loop and has not run yet.
    EXPECT_EQ(main->PlanWindows().size(), 1);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_TRUE(test.messages[0].second.contains(broken));
    // Two steps are needed: processEvents() runs the pending close, and the deferred deletion is
    // then delivered explicitly, because processEvents() does not deliver it at this level.
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->PlanWindows().isEmpty());
    // Closed without the save question.
    EXPECT_EQ(test.messages.size(), 1u);
}

TEST_F(MainPlanFilesTest, ANewPlanIsSavedFromTheFileMenuAndAsksBeforeClosingWhenChanged)
{
    ChooseCrane(QStringLiteral("1"));
    main->actFileNew->trigger();
    test.app->Options->SetSavePath(test.dir.path() + u'/');
    QStringList proposed;
    // The path comes in as the proposal and goes out as the choice. The answer "yard" has no
    // extension, so the expected "yard.plan" shows that saving adds it.
    velmarond::SetSaveFileDialogHandler([&](QString& path) {
        proposed << path;
        path = test.dir.filePath(QStringLiteral("yard"));
        return true;
    });
    // The new plan has no file yet, so Save asks for a name as Save As does; that is why two
    // proposals are recorded below.
    main->actFileSave->trigger();
    const QString saved = test.dir.filePath(QStringLiteral("yard.plan"));
    TFormPlaner* window = main->ActivePlanWindow();
    EXPECT_EQ(window->GetFileName(), saved);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("yard.plan"));
    test.answer = 6;  // the file exists now: replace it
    main->actFileSaveAs->trigger();
    // The first proposal is the plan's caption in the save folder, for example "Planer1.plan" in
    // German; the second is the file the plan has by then.
    EXPECT_EQ(proposed, (QStringList{test.dir.filePath(test.Text("planner") + QStringLiteral("1.plan")), saved}));

    // Saving has left the plan unchanged, and an unchanged plan closes without a question, so the
    // change is set by hand.
    window->GetPlaner()->Modified = true;
    // Earlier commands may have left messages of their own, so the closing questions are counted
    // from here: one for cancel and one for no.
    const size_t asked = test.messages.size();
    test.answer = 2;  // cancel
    // The plan form sits inside its MDI child window, so it is the parent that has to be closed.
    // Cancel refuses the close and the plan stays listed.
    window->parentWidget()->close();
    EXPECT_EQ(main->PlanWindows().size(), 1);
    test.answer = 7;  // no
    window->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(main->PlanWindows().isEmpty());
    EXPECT_EQ(test.messages.size(), asked + 2);
}

TEST_F(MainPlanFilesTest, NewPlansTakeTheChosenCraneAndTheNextNumber)
{
    // No crane has this id, so the chooser is cancelled. The page counter must stay at 0, or the
    // first real plan would not be number 1.
    ChooseCrane(QStringLiteral("9999"));
    main->actFileNew->trigger();
    EXPECT_TRUE(main->PlanWindows().isEmpty());
    EXPECT_EQ(main->PageCounter, 0);

    ChooseCrane(QStringLiteral("1"));
    main->actFileNew->trigger();
    main->actFileNew->trigger();
    const QString planner = test.Text("planner");
    EXPECT_EQ(Captions(), (QStringList{planner + u'1', planner + u'2'}));
    // A new plan holds the crane the user chose: closing it asks first.
    test.answer = 7;  // no
    main->PlanWindows()[0]->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.Text("msg.plannerchangesave").replace(QStringLiteral("%%"), planner + u'1'));
    // Numbers are not given out again: plan 1 is closed, yet the next one becomes 3 and not 1.
    main->actFileNew->trigger();
    EXPECT_EQ(Captions(), (QStringList{planner + u'2', planner + u'3'}));
    cPlaner* plan = main->ActivePlanWindow()->GetPlaner();
    ASSERT_NE(plan, nullptr);
    EXPECT_EQ(plan->Cranes->Count(), 1);
    EXPECT_TRUE(main->pnlPlannerCoord->isVisibleTo(main.get()));
    main->grab().save(testsupport::OutputDir() + QStringLiteral("/main-new-plans.png"));
}

// The active plan window's menu stands between Options and Language while
// that window is active, the other plan's when it is, and none once no plan
// is open.
TEST_F(MainPlanFilesTest, TheActivePlanWindowsMenuStandsInTheMenuBar)
{
    // Searches the menu bar afresh at each call and returns all matches, so a menu left behind by
    // another plan shows up as a second entry.
    const auto planMenus = [&] {
        QList<QAction*> found;
        for (QAction* action : main->menuBar()->actions()) {
            if (action->menu() && action->menu()->objectName() == QStringLiteral("mnuPlanerMain"))
                found << action;
        }
        return found;
    };
    EXPECT_TRUE(planMenus().isEmpty());
    ChooseCrane(QStringLiteral("1"));
    main->actFileNew->trigger();
    main->actFileNew->trigger();
    // A copy of the list, so that the loop that closes the windows does not walk a list that
    // changes under it.
    const QList<TFormPlaner*> windows = main->PlanWindows();
    ASSERT_EQ(windows.size(), 2);
    for (TFormPlaner* form : {windows[0], windows[1]}) {
        main->MDIArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(form->parentWidget()));
        ASSERT_EQ(planMenus().size(), 1);
        // The menus of both plans carry the same object name, so only comparing the action itself
        // tells whose menu stands in the bar.
        EXPECT_EQ(planMenus().first(), form->mnuPlanerMain->menuAction());
        EXPECT_EQ(main->menuBar()->actions().indexOf(planMenus().first()),
                  main->menuBar()->actions().indexOf(main->mnuLanguage->menuAction()) - 1);
        EXPECT_EQ(main->menuBar()->actions().indexOf(planMenus().first()), 2);
    }
    for (TFormPlaner* form : windows) {
        // A new plan counts as changed because of its chosen crane; clearing the flag lets the
        // window close without a question.
        form->GetPlaner()->Modified = false;
        form->parentWidget()->close();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(planMenus().isEmpty());
}

TEST_F(MainPlanFilesTest, SavingIsOfferedOverAPlanWindowOnlyAndWritesIt)
{
    // The commands are enabled or disabled when the menu is about to show. Emitting the signal
    // brings them up to date without a popup on the screen, and it has to be repeated after each
    // change.
    emit main->mnuFile->aboutToShow();
    EXPECT_FALSE(main->actFileSave->isEnabled());
    EXPECT_FALSE(main->actFileSaveAs->isEnabled());
    EXPECT_TRUE(main->actFileCraneImport->isEnabled());

    const QString saved = Write(QStringLiteral("yard.plan"), kPlan);
    main->OpenPlanFile(saved);
    emit main->mnuFile->aboutToShow();
    EXPECT_TRUE(main->actFileSave->isEnabled());
    EXPECT_TRUE(main->actFileSaveAs->isEnabled());

    // Save writes the active plan over its file, whole.
    main->actFileSave->trigger();
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    // The file held the minimal plan, so any difference shows that Save really wrote; the root
    // element shows that it is still a plan document.
    EXPECT_NE(written, kPlan);
    EXPECT_TRUE(written.contains("<Velmarond-Document"));

    // The open dialog starts in the save folder; the saved plan, opened
    // again, is its window, and a chosen file that is gone is passed over.
    test.app->Options->SetSavePath(test.dir.path() + u'/');
    // The list works both ways: it arrives with the folder to start in and leaves with the chosen
    // files.
    velmarond::SetOpenFilesDialogHandler([&](QStringList& paths) {
        EXPECT_EQ(paths, QStringList{test.dir.path() + u'/'});
        paths = {saved, test.dir.filePath(QStringLiteral("gone.plan"))};
        return true;
    });
    main->actFileOpen->trigger();
    EXPECT_EQ(main->PlanWindows().size(), 1);
    EXPECT_TRUE(test.messages.empty());
}

// The open dialog is given a folder that exists, so it shows that folder
// with no file name: the folder of the plan opened last, else the save
// folder, else the home folder when neither exists.
TEST_F(MainPlanFilesTest, TheOpenDialogStartsInTheLastPlanFolderWithNoFileName)
{
    QStringList asked;
    // Records where the dialog would start and then cancels, so each trigger adds one entry and
    // opens nothing.
    velmarond::SetOpenFilesDialogHandler([&](QStringList& paths) {
        asked << paths;
        return false;
    });
    // "Documents" is never created in the test folder, so the first dialog has to fall back to the
    // home folder.
    test.app->Options->SetSavePath(test.dir.filePath(QStringLiteral("Documents")));
    main->actFileOpen->trigger();
    test.app->Options->SetSavePath(test.dir.path());
    main->actFileOpen->trigger();
    main->OpenPlanFile(Write(QStringLiteral("north/yard.plan"), kPlan));
    main->actFileOpen->trigger();
    EXPECT_EQ(asked, (QStringList{QDir::homePath() + u'/', test.dir.path() + u'/',
                                  test.dir.filePath(QStringLiteral("north/"))}));
    // The folder is kept without a trailing slash, while the dialog receives it with one.
    EXPECT_EQ(test.app->Options->GetLastPlanFolder(), test.dir.filePath(QStringLiteral("north")));
}

// The title names the plan in front, whichever way it came there: opened,
// opened again after closing, saved under another name, or brought back by
// closing another plan; no plan in front, no caption.
TEST_F(MainPlanFilesTest, TheTitleNamesThePlanInFrontAlsoAfterItIsOpenedAgain)
{
    // Lets pending events and deferred deletions run before reading, so that a plan just closed
    // has really gone and cannot still count as the one in front.
    const auto title = [&] {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return main->windowTitle();
    };
    // Clears the change flag first; otherwise the close would ask and the final check for no
    // messages would fail.
    const auto closeFront = [&] {
        main->ActivePlanWindow()->GetPlaner()->Modified = false;
        main->ActivePlanWindow()->parentWidget()->close();
    };
    const QString roof = Write(QStringLiteral("roof-lift.plan"), kPlan);
    main->OpenPlanFile(roof);
    EXPECT_EQ(title(), QStringLiteral("Velmarond - [roof-lift.plan]"));
    main->OpenPlanFile(Write(QStringLiteral("quay.plan"), kPlan));
    EXPECT_EQ(title(), QStringLiteral("Velmarond - [quay.plan]"));
    closeFront();
    EXPECT_EQ(title(), QStringLiteral("Velmarond - [roof-lift.plan]"));
    closeFront();
    EXPECT_EQ(title(), QStringLiteral("Velmarond"));
    main->OpenPlanFile(roof);
    EXPECT_EQ(title(), QStringLiteral("Velmarond - [roof-lift.plan]"));

    velmarond::SetSaveFileDialogHandler([&](QString& path) {
        path = test.dir.filePath(QStringLiteral("yard"));
        return true;
    });
    main->actFileSaveAs->trigger();
    EXPECT_EQ(title(), QStringLiteral("Velmarond - [yard.plan]"));
    // Translating sets the window's texts anew, and the plan's name in the title has to survive
    // that.
    main->Translate();
    EXPECT_EQ(title(), QStringLiteral("Velmarond - [yard.plan]"));
    // With the welcome page in front the title falls back to the bare product name, and opening
    // the plan again has to bring its caption back.
    main->actFileWelcome->trigger();
    EXPECT_EQ(title(), QStringLiteral("Velmarond"));
    main->OpenPlanFile(test.dir.filePath(QStringLiteral("yard.plan")));
    EXPECT_EQ(title(), QStringLiteral("Velmarond - [yard.plan]"));
    EXPECT_TRUE(test.messages.empty());
}

TEST_F(MainPlanFilesTest, AReadOnlyCraneDatabaseOffersNoCraneImport)
{
    // The connection is closed before the file is write-protected, so that the next opening is the
    // one that meets the protection.
    test.app->Database->Close();
    // The user's copy, write-protected: the shipped file is never what opens.
    QFile::setPermissions(test.app->DatabaseFolder + QStringLiteral("Velmarond.dat"), QFile::ReadOwner);
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    // Checks the precondition: where the account may write despite the file's permissions, the
    // test stops here and not at the menu entry.
    ASSERT_TRUE(test.app->Database->ReadOnly());
    emit main->mnuFile->aboutToShow();
    EXPECT_FALSE(main->actFileCraneImport->isEnabled());
}

} // namespace
