// The project folder tab of the welcome page on its own: the plans listed in
// name order on first showing, the search field, the view styles, the info
// panel of current, older and unreadable plans, opening, deleting after the
// question, the folder line and setting the folder in the options.
#include <gtest/gtest.h>

#include "app/cOptions.h"
#include "app/widgets/WindowTestApp.h"
#include "language/cLanguage.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/OpenUrl.h"
#include "platform/widgets/SearchField.h"
#include "ui/frmFileOperation.h"
#include "ui/frmMain.h"
#include "ui/frmOptions.h"
#include "ui/welcome/ProjectFolderListView.h"
#include "ui/welcome/ProjectFolderTab.h"
#include "ui/widgets/FileOpenWatch.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>

#include <functional>

namespace {

// The newer form keeps the project data as named items inside Project. Its seven values each occur
// once in the text, because a test below swaps them by plain search and replace; a repeated value
// would change other places as well. The XML declaration must stay the very first characters.
const QByteArray kCurrentPlan = R"(<?xml version="1.0" encoding="UTF-8"?>
<Velmarond-Document><Unit>0</Unit><FileVersion>3</FileVersion><Project>
<item name="Number" type="string">2024-17</item><item name="Name" type="string">Hall South</item>
<item name="Customer" type="string">Acme Ltd</item><item name="Contact" type="string">Ann Lee</item>
<item name="Street" type="string">Main St 4</item><item name="Town" type="string">Leeds</item>
<item name="Telephone" type="string">0113 555</item></Project></Velmarond-Document>)";

// The older form has one element per value directly under the root, and Project is the name itself
// instead of a container. Orderer, City and Telefon land in the same labels as Customer, Town and
// Telephone of the newer form.
const QByteArray kOlderPlan = R"(<?xml version="1.0"?>
<Velmarond-Document><Unit>0</Unit><FileVersion>2</FileVersion><ProjectNumber>0815</ProjectNumber>
<Project>Bridge</Project><Orderer>City Works</Orderer><ContactPerson>Bo</ContactPerson>
<Telefon>030 1</Telefon><Street>Quay 1</Street><City>Hull</City></Velmarond-Document>)";

class ProjectFolderTabTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder = test.dir.filePath(QStringLiteral("plans"));
        // Makes the plans folder and in it a folder that is named like a plan. It must not be
        // listed, and a later test uses it as an existing folder without plans.
        ASSERT_TRUE(QDir().mkpath(folder + QStringLiteral("/x.plan")));
        Write(QStringLiteral("B.plan"), kCurrentPlan);
        Write(QStringLiteral("a.plan"), kOlderPlan);
        // A leading dot and unreadable content do not keep a file off the list; only its project
        // data stays unread. The text file after it holds a complete plan but is left out because
        // of its ending.
        Write(QStringLiteral(".c.plan"), "no xml at all");
        Write(QStringLiteral("notes.txt"), kCurrentPlan);
        // The saving path is set before the tab is built, since the tab shows its folder line from
        // the start.
        test.app->Options->SetSavePath(folder);
        tab = std::make_unique<ProjectFolderTab>(nullptr);
        tab->resize(900, 500);
    }
    // One test installs a handler that writes to a local list, so it must not stay set after that
    // test.
    void TearDown() override { velmarond::SetUrlOpenHandler({}); }

    // The name is taken relative to the plans folder, so "../gone/crane.plan" reaches a folder
    // beside it. A failed assertion leaves only this function; the calling test goes on.
    void Write(const QString& name, const QByteArray& bytes) const
    {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The captions in the order of the rows, so comparing them checks the sorting as well as the
    // filter.
    QStringList Captions() const
    {
        QStringList captions;
        for (int row = 0; row < tab->lvProjectFolder->Count(); ++row)
            captions << tab->lvProjectFolder->Caption(row);
        return captions;
    }

    void Select(const QString& name) const
    {
        // A name that is not listed gives index -1, which clears the selection instead of failing
        // here. The checks that follow then see an empty panel.
        tab->lvProjectFolder->SelectRow(static_cast<int>(Captions().indexOf(name)));
    }

    // The order is that of the expected lists in the tests: number, project, customer, contact,
    // street, town, telephone.
    QStringList Values() const
    {
        return {tab->lblProjectNumber->text(), tab->lblProject->text(),   tab->lblOrderer->text(),
                tab->lblContactPerson->text(), tab->lblStreet->text(),    tab->lblTown->text(),
                tab->lblTelephone->text()};
    }

    // The delete question is answered by `answer` as soon as it shows.
    void DeleteSelected(const std::function<void(TFormFileOperation&)>& answer)
    {
        // The timer must be set before the trigger, because the trigger does not return until the
        // question is closed. The timer fires inside the dialog's own event loop. The answer is
        // captured by copy, so it does not depend on this call still running.
        QTimer::singleShot(0, [answer]() {
            auto* dialog = qobject_cast<TFormFileOperation*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            answer(*dialog);
        });
        tab->tbDeletePlannerFile->trigger();
    }

    // The options dialog gets the folder and is confirmed or cancelled as
    // soon as it shows.
    static void AnswerOptions(const QString& path, bool confirm)
    {
        // Call this before the action that opens the options: the timer then fires while the
        // dialog is running and blocks the caller. An assertion that fails in here ends only the
        // timer's function, not the test.
        QTimer::singleShot(0, [path, confirm]() {
            auto* dialog = qobject_cast<TFormOptions*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            // The path is entered before cancelling too, so a cancelled dialog shows that typed
            // text is dropped.
            dialog->edtSavingPath->setText(path);
            if (confirm)
                dialog->btnOKClick();
            else
                dialog->btnCancel->click();
        });
    }

    QString OtherFolder() const
    {
        const QString other = test.dir.filePath(QStringLiteral("other"));
        QDir().mkpath(other);
        QFile plan(QDir(other).filePath(QStringLiteral("yard.plan")));
        // The plan stays empty, which is enough to be listed, as the list goes by name. EXPECT is
        // used because ASSERT cannot return from a function that has a result.
        EXPECT_TRUE(plan.open(QIODevice::WriteOnly));
        return other;
    }

    WindowTestApp test{false};
    QString folder;
    // Declared after the application, so it is destroyed before it.
    std::unique_ptr<ProjectFolderTab> tab;
};

// The order ignores case: by character code "B.plan" would come before "a.plan". The dot sorts
// ahead of the letters.
const QStringList kAll{".c.plan", "a.plan", "B.plan"};

TEST_F(ProjectFolderTabTest, TheFirstShowingListsThePlansInTextOrder)
{
    // Nothing is scanned before the tab is shown.
    EXPECT_EQ(tab->lvProjectFolder->Count(), 0);
    // The folder line is filled when the tab is built, although the folder has not been read yet.
    EXPECT_EQ(tab->lblFolder->text(), QDir::toNativeSeparators(folder));
    tab->ShownAsTab();
    EXPECT_EQ(Captions(), kAll);
    tab->lvProjectFolder->SetViewStyle(ProjectFolderListView::Report);
    EXPECT_EQ(tab->lvProjectFolder->ReportView()->model()->headerData(1, Qt::Horizontal).toString(),
              test.Text("welcome.lastchange"));
    // The time of change differs on every run, so only the length of its form is compared, 17
    // characters with two blanks between date and time.
    EXPECT_EQ(tab->lvProjectFolder->Changed(0).size(), QStringLiteral("2026.12.17  13:21").size());

    // Shown again while it holds plans: no new scan; a refresh scans.
    Write(QStringLiteral("A2.plan"), kCurrentPlan);
    tab->ShownAsTab();
    EXPECT_EQ(Captions(), kAll);
    tab->popRefreshlist->trigger();
    // "A2.plan" follows "a.plan" because the first letters count as equal and the dot sorts before
    // the digit.
    EXPECT_EQ(Captions(), (QStringList{".c.plan", "a.plan", "A2.plan", "B.plan"}));
}

TEST_F(ProjectFolderTabTest, TheSearchFieldPicksAmongTheScannedPlans)
{
    tab->ShownAsTab();
    tab->show();
    Write(QStringLiteral("bridge.plan"), kCurrentPlan);  // after the scan: never listed here
    // Of the three scanned names only "B.plan" holds this text. ".c.plan" and "a.plan" have other
    // letters before their dots.
    QTest::keyClicks(tab->edtSearch2, QStringLiteral("B."));
    EXPECT_EQ(Captions(), QStringList{"B.plan"});
    // The field takes a colour of its own while it filters, and goes back to the application's
    // base colour once it is emptied.
    EXPECT_EQ(tab->edtSearch2->palette().color(QPalette::Base), velmarond::ToQColor(velmarond::kSearchFieldColor));
    QTest::keyClick(tab->edtSearch2, Qt::Key_Escape);
    EXPECT_TRUE(tab->edtSearch2->text().isEmpty());
    // The full list comes back from the earlier scan. A new scan would have brought in
    // "bridge.plan" here.
    EXPECT_EQ(Captions(), kAll);
    EXPECT_EQ(tab->edtSearch2->palette().color(QPalette::Base), QApplication::palette().color(QPalette::Base));

    QTest::keyClicks(tab->edtSearch2, QStringLiteral("A"));
    EXPECT_EQ(Captions(), (QStringList{".c.plan", "a.plan", "B.plan"}));  // "plan" holds an "a"
    QTest::keyClicks(tab->edtSearch2, QStringLiteral(".p"));
    // The field now holds "A.p", since the keys add to the "A" before. Case is ignored, so
    // "a.plan" matches, while ".c.plan" has a "c" before ".p".
    EXPECT_EQ(Captions(), QStringList{"a.plan"});
    tab->sbCancelSearch2->click();
    EXPECT_TRUE(tab->edtSearch2->text().isEmpty());
    EXPECT_EQ(Captions(), kAll);
}

TEST_F(ProjectFolderTabTest, TheInfoPanelShowsTheSelectedPlansProjectData)
{
    tab->ShownAsTab();
    Select(QStringLiteral("B.plan"));
    EXPECT_EQ(tab->pnlFileInfo->text(), QStringLiteral("  B.plan"));
    const QStringList current{"2024-17", "Hall South", "Acme Ltd", "Ann Lee", "Main St 4", "Leeds", "0113 555"};
    EXPECT_EQ(Values(), current);

    Select(QStringLiteral("a.plan"));
    EXPECT_EQ(tab->pnlFileInfo->text(), QStringLiteral("  a.plan"));
    // The same seven labels are filled from the older form, with nothing left over from the plan
    // selected before.
    EXPECT_EQ(Values(), (QStringList{"0815", "Bridge", "City Works", "Bo", "Quay 1", "Hull", "030 1"}));

    // A file that is no XML changes the title only.
    Select(QStringLiteral(".c.plan"));
    EXPECT_EQ(tab->pnlFileInfo->text(), QStringLiteral("  .c.plan"));
    EXPECT_EQ(Values(), (QStringList{"0815", "Bridge", "City Works", "Bo", "Quay 1", "Hull", "030 1"}));

    // Row -1 clears the selection. Title and values are then emptied, including those that the
    // unreadable file had left standing.
    tab->lvProjectFolder->SelectRow(-1);
    EXPECT_TRUE(tab->pnlFileInfo->text().isEmpty());
    EXPECT_EQ(Values(), QStringList(7));
    // The captions come from the language table.
    EXPECT_EQ(tab->lblInfoTelephone->text(), test.Text("word.telephone"));
}

// A plan's project data, its file name and its folder show as their text:
// the panel reads no file they name, by any name, and no device.
TEST_F(ProjectFolderTabTest, ProjectDataFileNamesAndTheFolderOpenNoFileTheyName)
{
    const QString outside = test.dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside));
    // A real picture, so a label that took the text for markup would have something to load, and
    // the watch on its folder would record the opening.
    const QString picture = QDir(outside).filePath(QStringLiteral("local.png"));
    QImage red(64, 64, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(picture));
    // Names without a folder are found beside the program's working folder.
    const QString workingFolder = QDir::currentPath();
    // With this as the working folder the bare name "local.png" leads to the picture too.
    ASSERT_TRUE(QDir::setCurrent(outside));
    // Puts the working folder back when the test ends, also when an assertion returns early.
    // Otherwise later tests would run in a temporary folder.
    struct Back
    {
        QString folder;
        ~Back() { QDir::setCurrent(folder); }
    } restore{workingFolder};

    // The folder and the file names carry the tag as well, so the folder line and the panel's
    // title are tested along with the values.
    const QString naming = QStringLiteral("<img src=\"local.png\">");
    const QString plans = test.dir.filePath(naming);
    ASSERT_TRUE(QDir().mkpath(plans));
    // The device comes last: the others show first whether anything is read.
    const QStringList names{picture, QUrl::fromLocalFile(picture).toString(),
                            QDir(workingFolder).relativeFilePath(picture), QStringLiteral("local.png"),
                            QStringLiteral("/dev/zero")};
    QStringList files;
    for (int i = 0; i < names.size(); ++i) {
        const QString text = QStringLiteral("<img src=\"%1\">").arg(names[i]);
        QByteArray plan = kCurrentPlan;
        // The tag is escaped to keep the XML well formed; the parser turns it back, so the panel
        // receives the literal tag text.
        for (const char* value : {"2024-17", "Hall South", "Acme Ltd", "Ann Lee", "Main St 4", "Leeds", "0113 555"})
            plan.replace(value, text.toHtmlEscaped().toUtf8());
        // The leading number keeps the names distinct, as the rest is the same for each file.
        files << QStringLiteral("%1 %2.plan").arg(i).arg(naming);
        QFile file(QDir(plans).filePath(files.last()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(plan);
    }
    test.app->Options->SetSavePath(plans);
    // The watch starts before the tab is built, so files opened during construction and the first
    // scan count as well.
    FileOpenWatch watch(outside);
    ASSERT_TRUE(watch.Watching());
    tab = std::make_unique<ProjectFolderTab>(nullptr);
    tab->resize(900, 500);
    tab->show();
    tab->ShownAsTab();
    ASSERT_EQ(Captions().size(), names.size());
    QTest::qWait(1);
    // Grabbing paints the tab, so whatever a label loads only when it is drawn has been loaded
    // before the check.
    tab->grab();
    ASSERT_EQ(watch.Opened().join(QLatin1Char(' ')).toStdString(), "");
    EXPECT_EQ(tab->lblFolder->text(), QDir::toNativeSeparators(plans));
    // With Qt's automatic format a text holding such a tag would be taken for rich text, so the
    // format must be fixed to plain.
    EXPECT_EQ(tab->lblFolder->textFormat(), Qt::PlainText);
    for (int i = 0; i < names.size(); ++i) {
        Select(files[i]);
        tab->grab();
        // This must stop the test at the first file opened. Going on would reach "/dev/zero",
        // which has no end to read to.
        ASSERT_EQ(watch.Opened().join(QLatin1Char(' ')).toStdString(), "") << names[i].toStdString();
        EXPECT_EQ(tab->pnlFileInfo->text(), QStringLiteral("  ") + files[i]);
        // All seven labels show the tag letter for letter, neither interpreted nor still escaped.
        EXPECT_EQ(Values(), QStringList(7, QStringLiteral("<img src=\"%1\">").arg(names[i])));
        for (const QLabel* label : {tab->pnlFileInfo, tab->lblProjectNumber, tab->lblProject, tab->lblOrderer,
                                    tab->lblContactPerson, tab->lblStreet, tab->lblTown, tab->lblTelephone})
            EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    }
}

TEST_F(ProjectFolderTabTest, DeletingAsksAndKeepsTheFileUnlessYes)
{
    tab->ShownAsTab();
    Select(QStringLiteral("a.plan"));
    DeleteSelected([](TFormFileOperation& dialog) {
        EXPECT_EQ(dialog.lblPlannerFilename->text(), QStringLiteral("a.plan"));
        // Cancelling keeps the file and the row.
        dialog.btnCancel->click();
    });
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("a.plan"))));
    EXPECT_EQ(Captions(), kAll);

    // The Delete key of the list asks too.
    tab->show();
    // The key is sent to the report table below, so that view has to be the current one.
    tab->lvProjectFolder->SetViewStyle(ProjectFolderListView::Report);
    // Set before the key press, which does not return until the question is answered.
    QTimer::singleShot(0, []() {
        auto* dialog = qobject_cast<TFormFileOperation*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        dialog->btnOK->click();
    });
    QTest::keyClick(tab->lvProjectFolder->ReportView(), Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(QStringLiteral("a.plan"))));
    EXPECT_EQ(Captions(), (QStringList{".c.plan", "B.plan"}));
    EXPECT_TRUE(test.messages.empty());

    // A file gone behind the list's back cannot be deleted: said, list kept.
    Select(QStringLiteral("B.plan"));
    ASSERT_TRUE(QFile::remove(QDir(folder).filePath(QStringLiteral("B.plan"))));
    DeleteSelected([](TFormFileOperation& dialog) { dialog.btnOK->click(); });
    ASSERT_EQ(test.messages.size(), 1u);
    // The message names the file without its folder; "%%" in the language text is the place for
    // it.
    EXPECT_EQ(test.messages[0].second, test.Text("msg.file.delete.error").replace(QStringLiteral("%%"), "B.plan"));
    // The row stays although the file is gone, since a failed deletion does not scan the folder
    // again.
    EXPECT_EQ(Captions(), (QStringList{".c.plan", "B.plan"}));

    // Nothing selected: no question at all.
    tab->lvProjectFolder->SelectRow(-1);
    // No timer is set to answer here, so a question that did appear would hold up the test. The
    // count stays at the one message from before.
    tab->tbDeletePlannerFileClick();
    EXPECT_EQ(test.messages.size(), 1u);
}

TEST_F(ProjectFolderTabTest, OpeningGoesThroughTheMainWindow)
{
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    TVLMMain main;
    main.show();
    tab->ShownAsTab();
    tab->show();

    // A double click on the empty area only beeps.
    tab->lvProjectFolder->SetViewStyle(ProjectFolderListView::Report);
    QWidget* area = tab->lvProjectFolder->ReportView()->viewport();
    // Five pixels above the lower edge, well below the three rows, so the click meets no plan.
    QTest::mouseDClick(area, Qt::LeftButton, {}, QPoint(area->width() / 2, area->height() - 5));
    EXPECT_EQ(test.beeps, 1);
    EXPECT_TRUE(main.PlanWindows().isEmpty());

    Select(QStringLiteral("B.plan"));
    tab->popOpen->trigger();
    // Exactly one window opens for the selected plan, titled with the file name alone.
    ASSERT_EQ(main.PlanWindows().size(), 1);
    EXPECT_EQ(main.PlanWindows()[0]->windowTitle(), QStringLiteral("B.plan"));

    // A plan gone since the scan is reported with its path.
    Select(QStringLiteral("a.plan"));
    const QString gone = QDir(folder).filePath(QStringLiteral("a.plan"));
    // The row from the earlier scan is still there, so opening is tried on a path that no longer
    // exists.
    ASSERT_TRUE(QFile::remove(gone));
    tab->tbOpenPlanner->trigger();
    ASSERT_EQ(test.messages.size(), 1u);
    // Unlike the message about deleting, this one gives the full path in the platform's spelling.
    EXPECT_EQ(test.messages[0].second,
              test.Text("msg.file.notfound").replace(QStringLiteral("%%"), QDir::toNativeSeparators(gone)));
    EXPECT_EQ(main.PlanWindows().size(), 1);
}

TEST_F(ProjectFolderTabTest, ViewStylesAndTheirButtonsGoTogether)
{
    EXPECT_EQ(tab->ViewStyle(), ProjectFolderListView::List);
    EXPECT_TRUE(tab->tbList->isChecked());
    // The buttons are held as pointers to members, so one loop can press each of them on the tab
    // of this test. The list comes last because the tab starts with it; its button would otherwise
    // change nothing.
    const struct
    {
        QAction* ProjectFolderTab::*button;
        int style;
        QListView::ViewMode mode;
    } cases[] = {{&ProjectFolderTab::tbReport, 3, QListView::ListMode},
                 {&ProjectFolderTab::tbBigIcons, 0, QListView::IconMode},
                 {&ProjectFolderTab::tbList, 2, QListView::ListMode}};
    for (const auto& c : cases) {
        (tab.get()->*c.button)->trigger();
        EXPECT_EQ(tab->ViewStyle(), c.style);
        EXPECT_TRUE((tab.get()->*c.button)->isChecked()) << c.style;
        if (c.style == 3) {
            // The report has a view of its own, while icons and list share one and differ only in
            // its mode.
            EXPECT_EQ(tab->lvProjectFolder->CurrentView(), tab->lvProjectFolder->ReportView());
        } else {
            EXPECT_EQ(tab->lvProjectFolder->CurrentView(), tab->lvProjectFolder->IconView());
            EXPECT_EQ(tab->lvProjectFolder->IconView()->viewMode(), c.mode);
        }
    }
    // As the welcome page restores it from its setting.
    tab->SetViewStyle(3);
    EXPECT_TRUE(tab->tbReport->isChecked());
    // 7 is not one of the styles, so the tab falls back to the list, style 2, and its button
    // follows.
    tab->SetViewStyle(7);
    EXPECT_EQ(tab->ViewStyle(), 2);
    EXPECT_TRUE(tab->tbList->isChecked());

    // The selection stays over a change of style; the popup follows it.
    tab->ShownAsTab();
    Select(QStringLiteral("B.plan"));
    tab->SetViewStyle(0);
    // Row 2 is "B.plan" in the sorted list. The selection has to be carried over because the
    // report and the icons are separate views.
    EXPECT_EQ(tab->lvProjectFolder->SelectedRow(), 2);
    // The preparation of the popup is called directly, without opening the menu. Opening and
    // deleting need a selected plan, refreshing does not.
    tab->PopupMenuProjectFolderPopup();
    EXPECT_TRUE(tab->popOpen->isEnabled() && tab->popDelete->isEnabled());
    tab->lvProjectFolder->SelectRow(-1);
    tab->PopupMenuProjectFolderPopup();
    EXPECT_FALSE(tab->popOpen->isEnabled() || tab->popDelete->isEnabled());
    EXPECT_TRUE(tab->popRefreshlist->isEnabled());
    EXPECT_EQ(tab->popRefreshlist->shortcut(), QKeySequence(Qt::Key_F5));
}

TEST_F(ProjectFolderTabTest, TheFolderLineOpensOnlyAnExistingFolder)
{
    QList<QUrl> opened;
    velmarond::SetUrlOpenHandler([&opened](const QUrl& url) {
        opened << url;
        return true;
    });
    tab->show();
    // The events are sent straight to the label, so the underline does not depend on where the
    // real mouse pointer is.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(tab->lblFolder, &enter);
    EXPECT_TRUE(tab->lblFolder->font().underline());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tab->lblFolder, &leave);
    EXPECT_FALSE(tab->lblFolder->font().underline());
    QTest::mouseClick(tab->lblFolder, Qt::LeftButton);
    // The folder is handed over as a local file URL, and one click opens it once.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(folder)});

    // A folder that is not there (or a file) opens nothing.
    for (const QString& other : {test.dir.filePath(QStringLiteral("none")), QDir(folder).filePath("B.plan")}) {
        test.app->Options->SetSavePath(other);
        tab->tbRefreshProjectListClick();
        EXPECT_EQ(tab->lvProjectFolder->Count(), 0);
        // Both the missing folder and the plain file end in a beep, which makes two in all. The
        // one opened URL is from the click before.
        tab->actOpenProjectFolderExecute();
    }
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(test.beeps, 2);
    EXPECT_TRUE(test.messages.empty());
}

TEST_F(ProjectFolderTabTest, SettingTheFolderInTheOptionsListsTheNewFolder)
{
    const QString other = OtherFolder();
    tab->ShownAsTab();
    // The path entered here is dropped by the cancel, so the folder and the list stay as they
    // were.
    AnswerOptions(test.dir.filePath(QStringLiteral("ignored")), false);
    tab->tbSetProjectFolder->trigger();
    EXPECT_EQ(tab->Folder(), folder);
    EXPECT_EQ(Captions(), kAll);

    AnswerOptions(other, true);
    // The action is called directly this time, where the cancelled round went through the toolbar
    // button; both open the options. After the confirmation the new folder is scanned without a
    // separate refresh.
    tab->actSetupProjectFolderExecute();
    EXPECT_EQ(tab->lblFolder->text(), QDir::toNativeSeparators(other));
    EXPECT_EQ(Captions(), QStringList{"yard.plan"});
}

// The folder plans were last saved to or opened from stands before the
// saving path; one that is gone is said so, not shown as an empty list.
TEST_F(ProjectFolderTabTest, TheListShowsTheLastPlanFolderAndSaysWhenAFolderIsGone)
{
    const QString other = OtherFolder();
    // The saving path still points to the plans folder, so the list can show "yard.plan" only if
    // the last plan folder goes first.
    test.app->Options->SetLastPlanFolder(other);
    tab->show();
    tab->ShownAsTab();
    EXPECT_EQ(tab->Folder(), other);
    EXPECT_EQ(tab->lblFolder->text(), QDir::toNativeSeparators(other));
    EXPECT_EQ(Captions(), QStringList{"yard.plan"});
    EXPECT_TRUE(tab->lblFolderMissing->isHidden());

    const QString gone = test.dir.filePath(QStringLiteral("gone"));
    test.app->Options->SetLastPlanFolder(gone);
    tab->tbRefreshProjectList->trigger();
    // The missing folder stays the current one; the tab does not fall back to the saving path. The
    // list gives way to the message.
    EXPECT_EQ(tab->Folder(), gone);
    EXPECT_TRUE(tab->lvProjectFolder->isHidden());
    EXPECT_TRUE(tab->lblFolderMissing->isVisible());
    const QString said = tab->lblFolderMissing->text();
    EXPECT_EQ(said, test.Text("welcome.projectfolder.missing").replace(QStringLiteral("%%"), QDir::toNativeSeparators(gone)));
    EXPECT_TRUE(said.contains(QDir::toNativeSeparators(gone)));
    // Together with the check before, this shows that there is wording around the path and not the
    // path alone.
    EXPECT_NE(said, QDir::toNativeSeparators(gone));
    // The message follows the language.
    ASSERT_TRUE(test.app->Language->SetLanguage(QStringLiteral("Deutsch")));
    // The message is built again with the same folder, so the path must survive the change of
    // language.
    tab->Translate();
    EXPECT_EQ(tab->lblFolderMissing->text(),
              test.Text("welcome.projectfolder.missing").replace(QStringLiteral("%%"), QDir::toNativeSeparators(gone)));
    EXPECT_NE(tab->lblFolderMissing->text(), said);

    // The folder made again, a refresh lists it.
    ASSERT_TRUE(QDir().mkpath(gone));
    // The step up leaves the plans folder and writes into the one made again beside it.
    Write(QStringLiteral("../gone/crane.plan"), kCurrentPlan);
    tab->tbRefreshProjectList->trigger();
    EXPECT_TRUE(tab->lblFolderMissing->isHidden());
    EXPECT_TRUE(tab->lvProjectFolder->isVisible());
    EXPECT_EQ(Captions(), QStringList{"crane.plan"});

    // A plan folder set here takes over from the last plan's.
    AnswerOptions(folder + QStringLiteral("/x.plan"), true);
    tab->tbSetProjectFolder->trigger();
    EXPECT_EQ(tab->Folder(), folder + QStringLiteral("/x.plan"));
    // The last plan folder must be emptied when the saving path is set, because it would otherwise
    // still come first and hide the new choice.
    EXPECT_TRUE(test.app->Options->GetLastPlanFolder().isEmpty());
}

TEST_F(ProjectFolderTabTest, OptionsConfirmedInTheMainWindowRefreshTheTab)
{
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    TVLMMain main;
    main.show();
    auto* page = new QWidget;
    // The page is the tab's parent, so the tab goes with it. The tab of the fixture plays no part
    // in this test.
    auto* hosted = new ProjectFolderTab(page);
    main.AddChildForm(page, 99);
    hosted->ShownAsTab();
    EXPECT_EQ(hosted->lvProjectFolder->Count(), 3);
    // The answer is prepared before the options open, as opening them blocks until they are
    // closed. The count then drops from three plans to the single one in the other folder, with no
    // refresh called on the tab.
    AnswerOptions(OtherFolder(), true);
    main.ShowOptions(0);
    EXPECT_EQ(hosted->lvProjectFolder->Count(), 1);
    EXPECT_EQ(hosted->lvProjectFolder->Caption(0), QStringLiteral("yard.plan"));
}

TEST_F(ProjectFolderTabTest, PicturesOfTheThreeStyles)
{
    // The numbers are padded to two digits, "Site 01" to "Site 24", so text order is also number
    // order. With the three plans of the fixture the views show 27.
    for (int i = 1; i <= 24; ++i)
        Write(QStringLiteral("Site %1.plan").arg(i, 2, 10, QLatin1Char('0')), kCurrentPlan);
    tab->show();
    tab->ShownAsTab();
    Select(QStringLiteral("B.plan"));
    for (const auto& [style, name] : {std::pair{3, "report"}, std::pair{0, "icons"}, std::pair{2, "list"}}) {
        tab->SetViewStyle(style);
        // Lets the layout of the new style settle before the picture is taken.
        QApplication::processEvents();
        const QImage picture = tab->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        EXPECT_TRUE(picture.save(testsupport::OutputDir() + QStringLiteral("/projectfolder_%1.png").arg(name)));
    }
    // The selected plan's data outlasts the three changes of style.
    EXPECT_EQ(tab->lblProject->text(), QStringLiteral("Hall South"));
}

} // namespace
