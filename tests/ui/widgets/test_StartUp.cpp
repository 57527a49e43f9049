// The start screen and the main window as the program starts: the unit
// choice opens its crane database, declining changes nothing, a missing
// database ends the program with its message, languages switch every open
// window, and files handed over wait for their windows.
#include <gtest/gtest.h>

#include "language/cLanguage.h"
#include "db/cSqliteDB.h"
#include "app/widgets/WindowTestApp.h"
#include "ui/frmLanguage.h"
#include "ui/frmMain.h"
#include "ui/frmSplat.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace {

class StartUpTest : public ::testing::Test
{
protected:
    // The start screen as main builds it: the main window created behind it and shown.
    void Start()
    {
        splat = std::make_unique<TFormSplat>();
        splat->SetTerminateHandler([this]() { ++terminations; });
        splat->show();
        main = std::make_unique<TVLMMain>(splat.get());
        main->show();
    }

    QStringList LanguageButtons() const
    {
        QStringList names;
        for (const QToolButton* button : splat->ToolBarMain->findChildren<QToolButton*>()) {
            if (!button->text().isEmpty())
                names << button->text();
        }
        return names;
    }

    WindowTestApp test;
    std::unique_ptr<TFormSplat> splat;
    std::unique_ptr<TVLMMain> main;
    int terminations = 0;
};

TEST_F(StartUpTest, TheStartScreenShowsTheAgreementLanguagesAndUnitsAndWaitsForTheMainWindow)
{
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

TEST_F(StartUpTest, AcceptingOpensTheCraneDatabaseOfTheChosenUnit)
{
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
        EXPECT_FALSE(main->pnlDBReadOnly->isVisibleTo(main.get()));
        EXPECT_TRUE(main->lblDatabase->text().contains(QString::fromLatin1(c.file)));
        EXPECT_TRUE(test.messages.empty());
        test.app->Database->Close();
    }
}

TEST_F(StartUpTest, TheStoredImperialUnitIsPreselected)
{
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
    splat->rbMetric->setChecked(true);
    splat->btnDecline->click();
    EXPECT_FALSE(main->isVisible());
    EXPECT_FALSE(splat->isVisible());
    EXPECT_FALSE(test.app->Database->IsOpen());
    EXPECT_EQ(test.app->GetUnit(), 1);
}

TEST_F(StartUpTest, AMissingDatabaseIsReportedAndEndsTheProgram)
{
    QFile::remove(test.bin + QStringLiteral("Velmarond-us.dat"));
    Start();
    splat->rbImperial->setChecked(true);
    splat->btnAccept->click();
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].first, TFormMessageBox::Error);
    EXPECT_EQ(test.messages[0].second,
              test.Text("msg.databasenotfound").replace(QStringLiteral("%%"), QStringLiteral("Velmarond-us.dat")));
    EXPECT_EQ(terminations, 1);
    EXPECT_FALSE(test.app->Database->IsOpen());
}

TEST_F(StartUpTest, AReadOnlyDatabaseShowsTheNotice)
{
    QFile::setPermissions(test.bin + QStringLiteral("Velmarond.dat"), QFile::ReadOwner);
    Start();
    splat->btnAccept->click();
    EXPECT_TRUE(test.app->Database->ReadOnly());
    EXPECT_TRUE(main->pnlDBReadOnly->isVisibleTo(main.get()));
    EXPECT_EQ(main->lblDBReadOnly->text(), test.Text("main.dbreadonly"));
}

TEST_F(StartUpTest, OnlyExistingFilesOfTheCommandLineAreOpened)
{
    const QString plan = test.dir.filePath(QStringLiteral("north yard.plan"));
    QFile file(plan);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Start();
    splat->SetArguments({plan, test.dir.filePath(QStringLiteral("missing.plan"))});
    splat->btnAccept->click();
    EXPECT_EQ(main->PendingFiles(), QStringList{plan});
}

TEST_F(StartUpTest, ALanguageButtonTranslatesEveryOpenWindow)
{
    Start();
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
    EXPECT_EQ(main->mnuExtras->title(), test.Text("main.extras"));
    EXPECT_EQ(main->actFileClose->text(), test.Text("main.file.close"));
    EXPECT_EQ(editor->windowTitle(), QStringLiteral("Spracheditor"));
    EXPECT_EQ(editor->actSave->text(), QStringLiteral("Speichern"));
    EXPECT_TRUE(splat->RichEULA->toPlainText().contains(QStringLiteral("Lizenzvertrag")));
}

TEST_F(StartUpTest, ANewlyCreatedLanguageIsOfferedInTheLanguageMenu)
{
    Start();
    TLanguage french;
    french.Code = QStringLiteral("fr");
    french.FileName = QStringLiteral("fr.lang");
    french.DisplayName = QStringLiteral("Fran\u00E7ais");
    test.app->Language->AddLanguage(french);
    emit main->mnuLanguage->aboutToShow();
    QStringList entries;
    for (const QAction* action : main->mnuLanguage->actions())
        entries << action->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("Fran\u00E7ais"))) << entries.join(u',').toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("Deutsch")));
}

TEST_F(StartUpTest, HandedOverFilesWaitForTheirWindowsAndNothingElseIsTaken)
{
    Start();
    splat->btnAccept->click();
    const auto make = [this](const char* name) {
        const QString path = test.dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return path;
    };
    const QString plan = make("a.PLAN");
    const QString crane = make("QT 60-4.kran");
    const QString other = make("notes.txt");
    for (const QString& path : {plan, crane, other, test.dir.filePath(QStringLiteral("gone.plan")), QString()})
        main->WMCopyData(path);
    main->WMCopyData(plan);
    EXPECT_EQ(main->PendingFiles(), (QStringList{plan, crane}));
}

TEST_F(StartUpTest, BringingToFrontOpensNothing)
{
    Start();
    splat->btnAccept->click();
    main->showMinimized();
    main->BringToFront();
    EXPECT_FALSE(main->isMinimized());
    EXPECT_TRUE(main->PendingFiles().isEmpty());
}

TEST_F(StartUpTest, ChildWindowsShareTheirTagWithTheirTab)
{
    Start();
    auto* first = new TFormLanguage;
    const int tag = main->AddChildForm(first);
    EXPECT_EQ(main->ChildFormOf(tag), first);
    main->actLanguageEdit->trigger();  // at most one editor: the tab is brought forward
    EXPECT_EQ(main->MDIArea->subWindowList().size(), 1);
    main->ClosePageOfForm(tag);
    EXPECT_EQ(main->ChildFormOf(tag), nullptr);
    EXPECT_TRUE(main->MDIArea->subWindowList().isEmpty());
}

} // namespace
