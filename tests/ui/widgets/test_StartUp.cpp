// The start screen and the main window as the program starts: the unit
// choice opens its crane database, declining changes nothing, a missing
// database ends the program with its message, languages switch every open
// window, files handed over wait until the start screen was accepted, and
// the chart forms are made at their first use.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include <QThread>

#include "language/cLanguage.h"
#include "db/cSqliteDB.h"
#include "app/widgets/WindowTestApp.h"
#include "app/AppTestSetup.h"
#include "core/TextCodec.h"
#include "editors/frmLoadData.h"
#include "editors/frmLoadDataNew.h"
#include "editors/widgets/ObjectEditDialogs.h"
#include "ui/StartUp.h"
#include "ui/frmLanguage.h"
#include "ui/frmLanguageNew.h"
#include "ui/frmOptions.h"
#include "ui/frmMain.h"
#include "ui/welcome/frmWelcome.h"
#include "ui/frmSplat.h"
#include "planner/widgets/frmPlaner.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <functional>

// The shortcut stage of a key press, as the platform's key events go through
// it; Qt's own test library reaches it the same way.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k, Qt::KeyboardModifiers mods,
                                               const QString& text = QString(), bool autorep = false,
                                               ushort count = 1);

namespace {

// Sends one press with no auto-repeat and reports whether a shortcut took the key. No ordinary key
// press follows, so a false result means that nothing in the program was bound to the combination
// there; callers assert on it before they look at the effect.
bool PressShortcut(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    return qt_sendShortcutOverrideEvent(window, 0, key, modifiers, text);
}

// Holds the test program, the start screen and the main window for one test. Members are destroyed
// in reverse order of declaration: the main window goes before the start screen whose pointer it
// was given, and both go before the application data in test. Keep that order when adding members.
class StartUpTest : public ::testing::Test
{
protected:
    // The start screen as main builds it: the main window created behind it and shown.
    void Start()
    {
        splat = std::make_unique<TFormSplat>();
        // Takes the place of ending the process: the handler counts the call and keeps the code,
        // so the test runs on and can check both. It is set before the main window exists, so an
        // early termination is counted too.
        splat->SetTerminateHandler([this](int code) {
            ++terminations;
            exitCode = code;
        });
        splat->show();
        // The main window gets the start screen at construction, so the start screen must exist
        // first. Showing the main window is what enables the Accept button; a test that clicks
        // Accept without it would click a disabled button, which does nothing.
        main = std::make_unique<TVLMMain>(splat.get());
        main->show();
    }

    // A plan without cranes, as the program reads it whole.
    QString WritePlan(const QString& name) const
    {
        return testsupport::WriteEmptyPlan(test.dir.filePath(name));
    }

    // Captions of the language buttons in the order they were added. A QToolBar also owns a tool
    // button without text for entries that do not fit, so buttons without a caption are skipped.
    QStringList LanguageButtons() const
    {
        QStringList names;
        for (const QToolButton* button : splat->ToolBarMain->findChildren<QToolButton*>()) {
            if (!button->text().isEmpty())
                names << button->text();
        }
        return names;
    }

    // The languages offered: the entries above the separator before the
    // language editor.
    QStringList MenuEntries() const
    {
        QStringList entries;
        for (const QAction* action : main->mnuLanguage->actions()) {
            // Whatever follows the separator is left out; without a separator the whole menu would
            // be returned.
            if (action->isSeparator())
                break;
            entries << action->text();
        }
        return entries;
    }

    // Declared first, so it outlives both windows, which use its application object, folders and
    // message list.
    WindowTestApp test;
    std::unique_ptr<TFormSplat> splat;
    std::unique_ptr<TVLMMain> main;
    int terminations = 0;
    // Starts at 0, so a later check for a value other than 0 also proves that the handler was
    // called.
    int exitCode = 0;
};

TEST_F(StartUpTest, TheStartScreenShowsTheAgreementLanguagesAndUnitsAndWaitsForTheMainWindow)
{
    // Builds the two windows by hand instead of through Start(), because the states between the
    // steps are what is checked: Accept stays disabled after the start screen is built and after
    // the main window is built, and becomes enabled when the main window is shown.
    splat = std::make_unique<TFormSplat>();
    EXPECT_FALSE(splat->btnAccept->isEnabled());
    main = std::make_unique<TVLMMain>(splat.get());
    EXPECT_FALSE(main->isEnabled());
    EXPECT_FALSE(splat->btnAccept->isEnabled());
    main->show();
    EXPECT_TRUE(splat->btnAccept->isEnabled());
    EXPECT_TRUE(splat->btnDecline->isEnabled());
    EXPECT_EQ(splat->windowTitle(), QStringLiteral("Velmarond"));
    EXPECT_EQ(splat->btnAccept->text(), QStringLiteral("Accept"));
    EXPECT_EQ(splat->rbImperial->text(), QStringLiteral("Imperial"));
    EXPECT_TRUE(splat->RichEULA->toPlainText().contains(QStringLiteral("Licence Agreement")));
    EXPECT_TRUE(splat->rbMetric->isChecked());
    EXPECT_EQ(LanguageButtons(), (QStringList{"Deutsch", "English"}));
    EXPECT_EQ(splat->size(), QSize(589, 439));
}

// The main window is built only once the start screen stands painted.
TEST_F(StartUpTest, TheStartScreenIsPaintedBeforeTheMainWindowIsBuilt)
{
    splat = std::make_unique<TFormSplat>();
    EXPECT_FALSE(splat->Painted());
    // Returns with the painting done: the next line checks it without running the event loop in
    // between.
    splat->ShowPainted();
    EXPECT_TRUE(splat->Painted());
    EXPECT_TRUE(splat->isVisible());
}

// Long work runs away from the window, which keeps painting meanwhile.
TEST_F(StartUpTest, LongWorkRunsOnAWorkerWhileTheWindowsPaint)
{
    splat = std::make_unique<TFormSplat>();
    splat->ShowPainted();
    const Qt::HANDLE windowThread = QThread::currentThreadId();
    // Starts as the window's own thread, so the test fails as well if the work is not run at all.
    Qt::HANDLE workThread = windowThread;
    int updates = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&updates]() { ++updates; });
    // A tick every 10 ms during 300 ms of work gives up to about 30 updates. Asking for more than
    // 5 leaves room for a slow machine, while work done on the window's thread would block the
    // timer and leave the count at 0.
    ticker.start(10);
    // The work writes to a local by reference and the checks read it right afterwards, so the call
    // has to return after the work has finished.
    TFormSplat::RunWithProgress(QStringLiteral("checking"), [&workThread]() {
        workThread = QThread::currentThreadId();
        QThread::msleep(300);
    });
    EXPECT_NE(workThread, windowThread);
    EXPECT_GT(updates, 5);  // the event loop ran while the work did
}

TEST_F(StartUpTest, AcceptingOpensTheCraneDatabaseOfTheChosenUnit)
{
    // Unit 0 belongs to the metric choice and unit 1 to the imperial one; the file name is the one
    // the main window's database label must contain.
    struct Case { int unit; const char* file; };
    for (const Case c : {Case{0, "Velmarond.dat"}, Case{1, "Velmarond-us.dat"}}) {
        Start();
        (c.unit == 1 ? splat->rbImperial : splat->rbMetric)->setChecked(true);
        splat->btnAccept->click();
        EXPECT_EQ(test.app->GetUnit(), c.unit);
        ASSERT_TRUE(test.app->Database->IsOpen());
        EXPECT_EQ(test.app->GetDatabaseUnit(), c.unit) << c.file;
        EXPECT_TRUE(main->isEnabled());
        EXPECT_FALSE(splat->isVisible());
        // isVisibleTo asks whether the panel would show if the main window did, so the answer does
        // not depend on the state of the main window itself.
        EXPECT_FALSE(main->pnlDBReadOnly->isVisibleTo(main.get()));
        EXPECT_TRUE(main->lblDatabase->text().contains(QString::fromLatin1(c.file)));
        EXPECT_TRUE(test.messages.empty());
        // The application object stays the same for both passes, so the metric database is closed
        // before the second pass expects the imperial one.
        test.app->Database->Close();
    }
}

TEST_F(StartUpTest, TheStoredImperialUnitIsPreselected)
{
    // Stored before Start(), because the start screen picks its radio button from the stored unit.
    test.app->SetUnit(1);
    Start();
    EXPECT_TRUE(splat->rbImperial->isChecked());
    splat->btnAccept->click();
    EXPECT_EQ(test.app->GetDatabaseUnit(), 1);
}

TEST_F(StartUpTest, DecliningEndsWithoutDatabaseAndKeepsTheStoredUnit)
{
    test.app->SetUnit(1);
    Start();
    // The choice is changed from the stored imperial to metric first. The stored unit must still
    // be 1 afterwards, which shows that a click on the radio button alone does not store it.
    splat->rbMetric->setChecked(true);
    splat->btnDecline->click();
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(splat->isVisible());
    EXPECT_FALSE(test.app->Database->IsOpen());
    EXPECT_EQ(test.app->GetUnit(), 1);
}

TEST_F(StartUpTest, AMissingDatabaseIsReportedAndEndsTheProgram)
{
    Start();
    // Gone while the start screen waits.
    QFile::remove(test.bin + QStringLiteral("Velmarond-us.dat"));
    // The imperial choice asks for the file just removed; the metric database is still in place
    // and would open.
    splat->rbImperial->setChecked(true);
    splat->btnAccept->click();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].first, TFormMessageBox::Error);
    // The folder that was searched stands in the message.
    EXPECT_EQ(test.messages[0].second,
              test.Text("msg.databasenotfound").replace(QStringLiteral("%%"), test.bin + QStringLiteral("Velmarond-us.dat")));
    // Exactly one call of the handler installed in Start(): the failure must not ask twice for the
    // end of the program.
    EXPECT_EQ(terminations, 1);
    EXPECT_NE(exitCode, 0);
    EXPECT_FALSE(test.app->Database->IsOpen());
}

// The notice is for a database the user cannot write: a write-protected
// copy, or the shipped file when no copy can be made. A write-protected
// shipped file is only the source of a copy the user may change.
TEST_F(StartUpTest, ADatabaseTheUserCannotWriteShowsTheNotice)
{
    // The shipped file lies in the program folder and the user's copy in the database folder under
    // the same name. The cases differ in which of the two is blocked.
    const QString shipped = test.bin + QStringLiteral("Velmarond.dat");
    const QString copy = test.app->DatabaseFolder + QStringLiteral("Velmarond.dat");
    const struct
    {
        const char* name;
        // Run after the clean-up at the top of the loop and before Start(), so it prepares the
        // files that this start finds.
        std::function<void()> arrange;
        bool readOnly;
    } cases[] = {
        {"shipped file write-protected", [&] { QFile::setPermissions(shipped, QFile::ReadOwner); }, false},
        {"user's copy write-protected",
         [&] {
             // Opening the database once creates the user's copy. It is closed again before the
             // write permission is taken away, so the start has to open it anew. The ASSERT leaves
             // the lambda, not the test.
             ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
             test.app->Database->Close();
             QFile::setPermissions(copy, QFile::ReadOwner);
         },
         true},
        {"no copy can be made", [&] { ASSERT_TRUE(QDir().mkpath(copy)); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the case before: the first case leaves the shipped file write-protected, and the
        // second leaves a protected copy, which some platforms refuse to delete until it is
        // writable again.
        QFile::setPermissions(shipped, QFile::ReadOwner | QFile::WriteOwner);
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(copy);
        c.arrange();
        Start();
        splat->btnAccept->click();
        EXPECT_TRUE(test.app->Database->IsOpen());
        EXPECT_EQ(test.app->Database->ReadOnly(), c.readOnly);
        // The panel must follow the database's own read-only state. The text of the notice is
        // checked in the first case too, where the panel stays hidden.
        EXPECT_EQ(main->pnlDBReadOnly->isVisibleTo(main.get()), c.readOnly);
        EXPECT_EQ(main->lblDBReadOnly->text(), test.Text("msg.database.readonly"));
        test.app->Database->Close();
        // The main window goes first, as it was built with a pointer to the start screen.
        main.reset();
        splat.reset();
        // The last case puts a folder where the copy belongs, and QFile::remove does not delete
        // folders. For a plain file this call does nothing; such a copy goes at the top of the
        // next pass.
        QDir(copy).removeRecursively();
    }
    EXPECT_TRUE(test.messages.empty());
}

// A newer shipped file does not replace a copy holding the user's edits;
// the next start says so once.
TEST_F(StartUpTest, ANewerShippedDatabaseBesideAnEditedCopyIsNamedOnce)
{
    const QString shipped = test.bin + QStringLiteral("Velmarond.dat");
    // The first opening makes the copy, and the edit to row 1 then goes into the copy. The shipped
    // file gets a different edit, to row 2, so the two files differ in content as well as in time.
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    ASSERT_TRUE(test.app->Database->Exec(QStringLiteral("UPDATE kran SET bezeichnung='Own name' WHERE id=1;")));
    const QString copy = test.app->Database->FileName();
    test.app->Database->Close();
    {
        // The block ends this connection before the file's time is set below, so that no later
        // write through it can change the time again.
        cSqliteDB newer;
        ASSERT_TRUE(newer.Open(shipped));
        ASSERT_TRUE(newer.Exec(QStringLiteral("UPDATE kran SET bezeichnung='Shipped name' WHERE id=2;")));
    }
    QFile touch(shipped);
    ASSERT_TRUE(touch.open(QIODevice::ReadWrite));
    // Two minutes ahead is clearly newer than the copy even on a file system with coarse time
    // stamps. setFileTime needs an open file, hence the open before it.
    ASSERT_TRUE(touch.setFileTime(QFileInfo(shipped).lastModified().addSecs(120), QFileDevice::FileModificationTime));
    touch.close();
    Start();
    splat->btnAccept->click();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].first, TFormMessageBox::Information);
    // %%2 has to be replaced before %%. The other way round, the %% inside %%2 would match first
    // and leave the shipped path followed by a stray 2.
    EXPECT_EQ(test.messages[0].second, test.Text("msg.database.newerkept")
                                           .replace(QStringLiteral("%%2"), copy)
                                           .replace(QStringLiteral("%%"), shipped));
    EXPECT_EQ(test.app->Database->FileName(), copy);
    // Row 1 still carries the user's text, so the copy was opened and not overwritten.
    EXPECT_EQ(test.app->Database->Query(QStringLiteral("SELECT bezeichnung FROM kran WHERE id=1;")).front().value(0),
              QStringLiteral("Own name"));
    EXPECT_EQ(terminations, 0);

    // Second start with the same files. The message list is not cleared, so a size that stays at 1
    // means that nothing was said this time.
    test.app->Database->Close();
    main.reset();
    splat.reset();
    Start();
    splat->btnAccept->click();
    EXPECT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.app->Database->FileName(), copy);
}

// A link in place of the user's copy is left as it is and named at every
// start; the shipped database opens read-only.
TEST_F(StartUpTest, ALinkInPlaceOfTheDatabaseCopyIsNamedAndLeftAlone)
{
    const QString copy = test.app->DatabaseFolder + QStringLiteral("Velmarond.dat");
    const QString gone = test.dir.filePath(QStringLiteral("gone.dat"));
    // No database has been opened in this test, so the folder is created here to have a place for
    // the link.
    ASSERT_TRUE(QDir().mkpath(test.app->DatabaseFolder));
    // The link points to a file that does not exist. A program that wrote through it would create
    // gone.dat, which the check in the loop would notice.
    ASSERT_TRUE(QFile::link(gone, copy));
    for (int start = 0; start < 2; ++start) {
        Start();
        splat->btnAccept->click();
        ASSERT_EQ(test.messages.size(), 1u);
        EXPECT_EQ(test.messages[0].first, TFormMessageBox::Error);
        EXPECT_EQ(test.messages[0].second, test.Text("msg.file.notplain").replace(QStringLiteral("%%"), copy));
        EXPECT_EQ(test.app->Database->FileName(), test.bin + QStringLiteral("Velmarond.dat"));
        EXPECT_TRUE(test.app->Database->ReadOnly());
        EXPECT_TRUE(QFileInfo(copy).isSymLink());
        EXPECT_FALSE(QFileInfo::exists(gone));
        // Emptied after each start, so the expected size of 1 in the second pass proves that the
        // message is repeated, unlike the notice about a newer shipped file.
        test.messages.clear();
        test.app->Database->Close();
        main.reset();
        splat.reset();
    }
    EXPECT_EQ(terminations, 0);
}

// Files wait while the start screen shows and open once it was accepted.
TEST_F(StartUpTest, OnlyExistingFilesOfTheCommandLineAreOpened)
{
    const QString plan = WritePlan(QStringLiteral("north yard.plan"));
    Start();
    // The same plan arrives twice, as an argument and as a handed-over path, next to one that does
    // not exist. Before Accept the pending list holds the plan once and no plan window is open;
    // afterwards the list is empty and there is a single window.
    splat->SetArguments({plan, test.dir.filePath(QStringLiteral("missing.plan"))});
    main->WMCopyData(plan);
    EXPECT_EQ(main->PendingFiles(), QStringList{plan});
    EXPECT_TRUE(main->PlanWindows().isEmpty());
    splat->btnAccept->click();
    EXPECT_TRUE(main->PendingFiles().isEmpty());
    ASSERT_EQ(main->PlanWindows().size(), 1);
    EXPECT_EQ(main->PlanWindows()[0]->GetFileName(), plan);
    EXPECT_EQ(main->PlanWindows()[0]->windowTitle(), QStringLiteral("north yard.plan"));
    EXPECT_TRUE(test.messages.empty());
}

TEST_F(StartUpTest, ALanguageButtonTranslatesEveryOpenWindow)
{
    Start();
    // A child window opened before the switch. It shows that the change of language reaches
    // windows inside the main window and not just the start screen that owns the button.
    auto* editor = new TFormLanguage;
    main->AddChildForm(editor);
    QToolButton* german = nullptr;
    for (QToolButton* button : splat->ToolBarMain->findChildren<QToolButton*>()) {
        if (button->text() == QLatin1String("Deutsch"))
            german = button;
    }
    ASSERT_NE(german, nullptr);
    german->click();
    EXPECT_EQ(test.app->Language->GetCurrentLanguage().Code, QStringLiteral("de"));
    EXPECT_EQ(splat->btnAccept->text(), QStringLiteral("Annehmen"));
    EXPECT_EQ(splat->rbMetric->text(), QStringLiteral("Metrisch"));
    EXPECT_EQ(main->mnuOptions->title(), test.Text("main.options"));
    EXPECT_EQ(main->actFileClose->text(), test.Text("main.file.exit"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Spracheditor"));
    EXPECT_EQ(editor->actSave->text(), QStringLiteral("Speichern"));
    EXPECT_TRUE(splat->RichEULA->toPlainText().contains(QStringLiteral("Lizenzvertrag")));
}

// The main window translates the start screen more than once while it is
// built; the agreement is laid out again only when its text changes.
TEST_F(StartUpTest, TheAgreementIsLaidOutAgainOnlyForAnotherText)
{
    Start();
    QTextDocument* eula = splat->RichEULA->document();
    // Comparing texts cannot tell whether the same text was set a second time, but setting it
    // would change the document's revision. An equal revision therefore means that the document
    // was left alone.
    const int revision = eula->revision();
    const QString english = splat->RichEULA->toPlainText();
    ASSERT_FALSE(english.isEmpty());
    splat->Translate();
    EXPECT_EQ(eula->revision(), revision);
    EXPECT_EQ(splat->RichEULA->toPlainText(), english);
    // Changes the language table without a click on a button, so the explicit Translate() is what
    // brings the new text into the agreement. Going back to English must then give the first text
    // again.
    ASSERT_TRUE(test.app->Language->SetLanguage(QStringLiteral("Deutsch")));
    splat->Translate();
    EXPECT_TRUE(splat->RichEULA->toPlainText().contains(QStringLiteral("Lizenzvertrag")));
    ASSERT_TRUE(test.app->Language->SetLanguage(QStringLiteral("English")));
    splat->Translate();
    EXPECT_EQ(splat->RichEULA->toPlainText(), english);
}

TEST_F(StartUpTest, ALanguageIsOfferedInTheLanguageMenuOnceItsTableIsSaved)
{
    Start();
    TLanguage french;
    french.Code = QStringLiteral("fr");
    french.FileName = QStringLiteral("fr.lang");
    french.DisplayName = QStringLiteral("Fran\u00E7ais");
    // Known to the language list from here on, but without a file in the language folder, so the
    // menu must not offer it yet.
    test.app->Language->AddLanguage(french);
    // Emitting the signal by hand runs the refill of the menu without opening a popup.
    emit main->mnuLanguage->aboutToShow();
    EXPECT_EQ(MenuEntries(), (QStringList{"Deutsch", "English"}));
    // The content does not matter here, so the German table serves. The entry still reads as the
    // DisplayName given above, not as the name of the language the table came from.
    QFile::copy(test.common + QStringLiteral("language/de.lang"), test.common + QStringLiteral("language/fr.lang"));
    emit main->mnuLanguage->aboutToShow();
    EXPECT_EQ(MenuEntries(), (QStringList{"Deutsch", "English", "Fran\u00E7ais"}));
}

// A language saved in the editor right after it was made has no texts but
// its name; chosen, it must not leave the user with blank menus.
TEST_F(StartUpTest, ANewLanguageWithEmptyTextsKeepsEveryCaptionWhenChosen)
{
    Start();
    splat->btnAccept->click();
    main->actLanguageEdit->trigger();
    auto* editor = qobject_cast<TFormLanguage*>(main->ChildFormOf(-2));
    ASSERT_NE(editor, nullptr);
    // Queued before the action is triggered, because the dialog is modal and trigger() does not
    // return until it closes. The timer fires inside the dialog's own event loop, fills in the
    // fields and closes it through its button.
    QTimer::singleShot(0, []() {
        auto* dialog = qobject_cast<TFormLanguageNew*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->edtShortName->setText(QStringLiteral("fr"));
        dialog->edtName->setText(QStringLiteral("Fran\u00E7ais"));
        dialog->btnCreate->click();
    });
    editor->actNewLanguage->trigger();
    // Saves the table without a single text typed in, which is the state this test is about. The
    // file must appear in the user's language folder, not among the shared ones.
    editor->actSave->trigger();
    ASSERT_TRUE(QFile::exists(test.app->UserLanguageFolder + QStringLiteral("fr.lang")));

    // Refills the menu so that the new language has an entry that can be triggered.
    emit main->mnuLanguage->aboutToShow();
    QAction* french = nullptr;
    for (QAction* action : main->mnuLanguage->actions()) {
        if (action->text() == QStringLiteral("Fran\u00E7ais"))
            french = action;
    }
    ASSERT_NE(french, nullptr);
    french->trigger();
    ASSERT_EQ(test.app->Language->GetCurrentLanguage().Code, QStringLiteral("fr"));
    // The new table has no text for this title, so the English one stands in for it.
    EXPECT_EQ(main->mnuLanguage->title(), QStringLiteral("&Language"));
    // Walks the menu bar and one level below it. Separators have no text by nature and are let
    // through; the object name in the output tells which action was blank. The loop relies on each
    // entry of the bar having a menu.
    for (QAction* entry : main->menuBar()->actions()) {
        EXPECT_FALSE(entry->text().isEmpty()) << entry->objectName().toStdString();
        for (QAction* action : entry->menu()->actions())
            EXPECT_TRUE(action->isSeparator() || !action->text().isEmpty()) << action->objectName().toStdString();
    }
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Language editor"));
    EXPECT_EQ(editor->actSave->text(), QStringLiteral("Save"));
}

TEST_F(StartUpTest, TheLanguageMenuShowsItsTitleBesideTheFlagAndTheKeyboardOpensAndWalksIt)
{
    Start();
    splat->btnAccept->click();
    // Qt matches a shortcut against the active window, so Alt+L reaches the menu bar once the main
    // window is active. Activation takes effect through events, hence the processing before the
    // check.
    main->activateWindow();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), main.get());
    QMenuBar* bar = main->menuBar();
    const QRect item = bar->actionGeometry(main->mnuLanguage->menuAction());
    // Width of an entry that shows just its flag, with 16 pixels for margins. With a 16-pixel icon
    // and a word 60 pixels wide, the entry must be wider than 16 + 16 + 30 = 62 pixels. Half the
    // word is enough to prove that the title is there, whatever margins the style uses.
    const int flagOnly = bar->style()->pixelMetric(QStyle::PM_SmallIconSize) + 16;
    EXPECT_GT(item.width(), flagOnly + bar->fontMetrics().horizontalAdvance(QStringLiteral("Language")) / 2);
    bar->grab().save(testsupport::OutputDir() + QStringLiteral("/language-menu-bar.png"));

    // Alt+L, then the arrows; opening the menu must leave its entries be.
    ASSERT_TRUE(PressShortcut(main.get(), Qt::Key_L, Qt::AltModifier, QStringLiteral("l")));
    ASSERT_TRUE(main->mnuLanguage->isVisible());
    QStringList visited;
    for (int i = 0; i < 3; ++i) {
        // Read before the arrow is sent, so the first name is the entry that opening by keyboard
        // has already selected. The third is the one behind the separator, which the arrow key
        // steps over. A dash stands for no selection.
        QAction* active = main->mnuLanguage->activeAction();
        visited << (active ? active->text() : QStringLiteral("-"));
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(main->mnuLanguage, &down);
    }
    EXPECT_EQ(visited, (QStringList{"Deutsch", "English", test.Text("language")}));
    main->mnuLanguage->grab().save(testsupport::OutputDir() + QStringLiteral("/language-menu-open.png"));
    // Closed so that the second Alt+L has to open it again and pass through the refill.
    main->mnuLanguage->hide();

    // A language that has just got its table is offered the next time, and
    // the keyboard still opens the menu that takes it in.
    TLanguage french;
    french.Code = QStringLiteral("fr");
    french.FileName = QStringLiteral("fr.lang");
    french.DisplayName = QStringLiteral("Fran\u00E7ais");
    test.app->Language->AddLanguage(french);
    QFile table(test.common + QStringLiteral("language/fr.lang"));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    // A table with nothing but its name line is enough for the language to be offered.
    table.write(velmarond::EncodeUtf16LeLines({QStringLiteral("_language=Fran\u00E7ais")}));
    table.close();
    ASSERT_TRUE(PressShortcut(main.get(), Qt::Key_L, Qt::AltModifier, QStringLiteral("l")));
    EXPECT_TRUE(main->mnuLanguage->isVisible());
    EXPECT_EQ(MenuEntries(), (QStringList{"Deutsch", "English", "Fran\u00E7ais"}));
    main->mnuLanguage->hide();
}

TEST_F(StartUpTest, TheHelpPaneShowsThePageOfTheWindowInFront)
{
    Start();
    splat->btnAccept->click();
    const cSupporter& pane = *test.app->Supporter;
    main->actLanguageEdit->trigger();
    EXPECT_EQ(pane.CurrentPage(), QStringLiteral("language"));

    // Has the main window as parent but lives on the stack: it is destroyed at the end of the test
    // body, before the fixture deletes the main window, so it is not deleted twice.
    TFormLanguageNew dialog(main.get());
    dialog.show();
    // Activation is only complete once its events have been handled. The result tells whether the
    // window really came to the front, so a failed activation is not mistaken for a wrong help
    // page.
    const auto bringToFront = [](QWidget* window) {
        window->activateWindow();
        QCoreApplication::processEvents();
        return QApplication::activeWindow() == window;
    };
    ASSERT_TRUE(bringToFront(&dialog));
    EXPECT_EQ(pane.CurrentPage(), QStringLiteral("language.new"));
    ASSERT_TRUE(bringToFront(main.get()));
    EXPECT_EQ(pane.CurrentPage(), QStringLiteral("language"));  // the main window stands for its child
    ASSERT_TRUE(bringToFront(&dialog));
    EXPECT_EQ(pane.CurrentPage(), QStringLiteral("language.new"));
    dialog.hide();

    // A window of several pages comes back with the one it shows.
    TFormOptions options(main.get());
    options.Fill(*test.app->Options);
    options.show();
    // Switches the options to their planner page before the window is left. Coming back must bring
    // up that page's help and not that of a first page.
    options.spPlanerClick();
    ASSERT_TRUE(bringToFront(main.get()));
    EXPECT_EQ(pane.CurrentPage(), QStringLiteral("language"));
    ASSERT_TRUE(bringToFront(&options));
    EXPECT_EQ(pane.CurrentPage(), QStringLiteral("options.planner"));
}

// What stops the start before the start screen is said in the platform's
// box: no language table means no caption for the program's own buttons.
TEST_F(StartUpTest, WithoutALanguageTableThePlainBoxSaysWhyAndTheStartEnds)
{
    // The folder does not exist yet. The first case needs it missing and the second needs it
    // present but empty; as it is not removed in between, the cases have to run in this order.
    const QString bare = test.dir.filePath(QStringLiteral("bare/"));
    struct Case { bool languageFolder; const char* text; };
    for (const Case c : {Case{false, "Language path not exists! "}, Case{true, "Found no language files in folder "}}) {
        if (c.languageFolder)
            ASSERT_TRUE(QDir().mkpath(bare + QStringLiteral("language")));
        cApp::Setup setup = AppTestSetup(test.dir.path());
        setup.commonDataFolder = bare;
        // The new instance also replaces the one in test, so the helpers that go through test.app
        // see the same application as the check.
        cApp* app = test.app = cApp::CreateInstance(setup);
        QString text;
        QString title;
        QStringList buttons;
        // CheckStart does not return while its box is open, so the timer reads and closes the box
        // from within the box's event loop. The texts are kept in locals because the box is gone
        // by the time they are checked.
        QTimer::singleShot(0, [&]() {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            text = box->text();
            title = box->windowTitle();
            for (const QAbstractButton* button : box->buttons())
                buttons << button->text();
            box->grab().save(testsupport::OutputDir() + QStringLiteral("/start-error-box.png"));
            box->button(QMessageBox::Ok)->click();
        });
        EXPECT_FALSE(velmarond::CheckStart(*app));
        EXPECT_EQ(text, QString::fromLatin1(c.text) + bare + QStringLiteral("language/"));
        EXPECT_EQ(title, QStringLiteral("Velmarond"));
        ASSERT_EQ(buttons.size(), 1);
        // The mark of the shortcut key and blanks are taken off first: a caption of "&OK" counts
        // as "OK", while a lone "&" counts as empty.
        EXPECT_FALSE(QString(buttons[0]).remove(u'&').trimmed().isEmpty());
        // The program's own message window was not used; the box came from Qt.
        EXPECT_TRUE(test.messages.empty());
    }
}

TEST_F(StartUpTest, AUserDataFolderThatCannotBeWrittenIsReportedByNameAtStart)
{
    // A plain file where a parent folder is expected: no folder can be created below it, whatever
    // rights the test runs with. Taking away permissions would not stop an administrator account.
    QFile blocker(test.dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    cApp::Setup setup = AppTestSetup(test.dir.path());
    setup.commonDataFolder = test.common;
    // The same start with a usable folder comes first and must stay silent, so the warning further
    // down can be put down to the changed folder alone.
    EXPECT_TRUE(velmarond::CheckStart(*(test.app = cApp::CreateInstance(setup))));
    EXPECT_TRUE(test.messages.empty());

    setup.userDataFolder = blocker.fileName() + QStringLiteral("/Velmarond/");
    cApp* app = test.app = cApp::CreateInstance(setup);
    EXPECT_TRUE(velmarond::CheckStart(*app));  // the program goes on without its settings
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].first, TFormMessageBox::Warning);
    EXPECT_EQ(test.messages[0].second,
              test.Text("msg.userfolder.notwritable").replace(QStringLiteral("%%"), setup.userDataFolder));
}

TEST_F(StartUpTest, HandedOverPlansOpenOnceCraneFilesAreImported)
{
    Start();
    splat->btnAccept->click();
    // Creates an empty file and returns its path. EXPECT is used because ASSERT returns without a
    // value, which a lambda with a result does not allow.
    const auto make = [this](const char* name) {
        const QString path = test.dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    };
    // The capital letters check that the extension is recognised regardless of case.
    const QString plan = WritePlan(QStringLiteral("a.PLAN"));
    const QString crane = make("QT 60-4.kran");
    const QString other = make("notes.txt");
    // One path of each kind: a plan, a crane file, a foreign type, a missing file and an empty
    // text. The plan opens a window and the crane file gives a message; the other three pass
    // without either. The plan is then sent once more and must not open a second window.
    for (const QString& path : {plan, crane, other, test.dir.filePath(QStringLiteral("gone.plan")), QString()})
        main->WMCopyData(path);
    main->WMCopyData(plan);
    EXPECT_TRUE(main->PendingFiles().isEmpty());
    ASSERT_EQ(main->PlanWindows().size(), 1);
    EXPECT_EQ(main->PlanWindows()[0]->GetFileName(), plan);
    // The crane file was read at once: being empty, it is refused.
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_TRUE(test.messages[0].second.contains(crane));

    // One text of several lines: each path in its turn.
    const QString second = WritePlan(QStringLiteral("b.plan"));
    const QString older = make("OB 28.velmo");
    // Uses the three line endings \r\n, \r and \n in one text. The two crane files add two
    // messages, from 1 to 3, in the order of their lines; the plan adds one window, from 1 to 2;
    // the text file adds nothing.
    main->WMCopyData(older + QStringLiteral("\r\n") + other + u'\r' + second + u'\n' + crane);
    ASSERT_EQ(main->PlanWindows().size(), 2);
    EXPECT_EQ(main->PlanWindows()[1]->GetFileName(), second);
    ASSERT_EQ(test.messages.size(), 3u);
    EXPECT_TRUE(test.messages[1].second.contains(older));
    EXPECT_TRUE(test.messages[2].second.contains(crane));
}

TEST_F(StartUpTest, BringingToFrontOpensNothing)
{
    Start();
    splat->btnAccept->click();
    // Minimised first, so that the call has something to undo. It must restore the window without
    // treating the request as a file to open.
    main->showMinimized();
    main->BringToFront();
    EXPECT_FALSE(main->isMinimized());
    EXPECT_TRUE(main->PendingFiles().isEmpty());
    EXPECT_TRUE(main->PlanWindows().isEmpty());
}

// The chart editor and the new-chart dialog are not built with the main
// window: each is made over it when the crane editor first wants it, and
// is the one form of the run from then on.
TEST_F(StartUpTest, TheChartFormsAreMadeOverTheMainWindowAtTheirFirstUse)
{
    Start();
    // Names the window over which the chart forms will be built. Both global pointers must still
    // be null after Accept, which shows that the forms wait for their first request.
    TObjectEditDialogs::SetChartFormsOwner(main.get());
    // Clears the owner and the global form pointers when the test body ends, also when an ASSERT
    // leaves it early. The forms are children of the main window and are deleted with it, so the
    // pointers would otherwise dangle in later tests. Nothing is deleted here.
    struct Reset
    {
        ~Reset()
        {
            TObjectEditDialogs::SetChartFormsOwner(nullptr);
            FormLoadData = nullptr;
            FormLoadDataNew = nullptr;
        }
    } reset;
    splat->btnAccept->click();
    EXPECT_EQ(FormLoadData, nullptr);
    EXPECT_EQ(FormLoadDataNew, nullptr);
    TObjectEditDialogs dialogs;
    velmarond::IChartEditor* editor = dialogs.ChartEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor, FormLoadData);
    EXPECT_EQ(FormLoadData->parentWidget(), main.get());
    // A second, temporary TObjectEditDialogs hands out the same form, so the form does not belong
    // to the object that first asked for it.
    EXPECT_EQ(TObjectEditDialogs().ChartEditor(), editor);
    velmarond::INewChartDialog* newChart = dialogs.NewChartDialog();
    ASSERT_NE(newChart, nullptr);
    EXPECT_EQ(newChart, FormLoadDataNew);
    EXPECT_EQ(FormLoadDataNew->parentWidget(), main.get());
    EXPECT_EQ(TObjectEditDialogs().NewChartDialog(), newChart);
    // Without the main window no chart form is made.
    TObjectEditDialogs::SetChartFormsOwner(nullptr);
    // Forgets the form without deleting it, as the main window still owns it. With the pointer
    // null, the next request would have to build one, and without an owner it returns null
    // instead.
    FormLoadData = nullptr;
    EXPECT_EQ(TObjectEditDialogs().ChartEditor(), nullptr);
}

TEST_F(StartUpTest, ChildWindowsShareTheirTagWithTheirTab)
{
    Start();
    main->ClosePageOfForm(TFormWelcome::kTag);  // the page that opens with the window
    // A widget released with deleteLater goes away when the event loop handles its deletion.
    // Sending those events now removes the closed page, so that the count of child windows below
    // starts from none.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* first = new TFormLanguage;
    // The returned tag is the key for both sides: ChildFormOf finds the form by it, and
    // ClosePageOfForm closes the tab together with the form.
    const int tag = main->AddChildForm(first);
    EXPECT_EQ(main->ChildFormOf(tag), first);
    main->actLanguageEdit->trigger();  // at most one editor: the tab is brought forward
    EXPECT_EQ(main->MDIArea->subWindowList().size(), 1);
    main->ClosePageOfForm(tag);
    EXPECT_EQ(main->ChildFormOf(tag), nullptr);
    EXPECT_TRUE(main->MDIArea->subWindowList().isEmpty());
}

} // namespace
