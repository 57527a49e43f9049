// The plan window's file commands: what opening tells and when it closes
// the window, the save question's answers, the save dialog's proposals and
// the overwrite question, and a new plan saved and opened again.
#include "PlanerTestSupport.h"

#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "planner/PlanFileCommands.h"
#include "planner/cProject.h"
#include "platform/PlanWindowModel.h"

#include <QDir>
#include <QFileInfo>

namespace planertest {

namespace {

using velmarond::IPlanFileWindow;
using velmarond::PlanLoadResult;
using velmarond::SaveFileRequest;

// What the commands asked of the window, and its scripted answers.
class FileWindowRecorder : public IPlanFileWindow
{
public:
    QString FileCaption() const override { return caption; }
    void ShowFileError(const QString& key, const QString& argument, const QString& argument2) override
    {
        // The parts are joined with bars and an empty argument keeps its bar, so a failed save
        // reads "msg.file.notsaved|", the path and a closing "|".
        errors << key + u'|' + argument + u'|' + argument2;
    }
    int AskFileQuestion(const QString& key, const QString& argument, bool withCancel) override
    {
        // The "|cancel" ending is the only trace of withCancel: the save question is recorded with
        // it, the overwrite question without.
        questions << key + u'|' + argument + (withCancel ? QStringLiteral("|cancel") : QString());
        // Answers are used up in the order the questions come. Once the list is empty, a question
        // gets AnswerNone, as if its box had been closed, so a question a test did not script
        // turns into a refusal.
        return answers.isEmpty() ? AnswerNone : answers.takeFirst();
    }
    QString AskSaveFileName(const SaveFileRequest& request) override
    {
        requests.append(request);
        // An empty name stands for a cancelled dialog. The request is recorded either way, so the
        // proposal can be checked even when nothing is saved.
        return chosen;
    }
    void FileBeep() override { ++beeps; }
    void CloseLater() override { ++closes; }
    // Each switch is kept, not just the last state, so a test can see that the cursor was turned
    // on and then off again.
    void SetWaitCursor(bool waiting) override { cursor << waiting; }
    void SetCranePanelVisible(bool visible) override { cranePanel = visible; }

    QString caption = QStringLiteral("Planner3");
    QList<int> answers;
    QString chosen;
    QStringList errors;
    QStringList questions;
    QList<SaveFileRequest> requests;
    int beeps = 0;
    int closes = 0;
    QList<bool> cursor;
    // Starts visible, so a false seen later can only come from a call that hid the panel.
    bool cranePanel = true;
};

} // namespace

// Binds one set of commands to the fixture's plan and one recording window. Tests that need a
// fresh state for each row build their own plan, window and commands instead, because a refused
// file leaves its commands closing for good.
class PlanFileCommandsTest : public PlanerTest
{
protected:
    // The base set-up has to come first, as the lines after it use config and plan. The save path
    // is set to the test's own folder, which is where the dialog proposals are then expected to
    // start.
    void SetUp() override
    {
        PlanerTest::SetUp();
        config.SetString(QStringLiteral("app.savepath"), dir.path());
        commandsOfPlan = std::make_unique<velmarond::PlanFileCommands>(*plan, files);
    }

    // The default content "old" is what tests compare with later: a file that still reads "old"
    // was not written.
    QString Existing(const QString& name, const QByteArray& bytes = "old")
    {
        return WriteFile(name, bytes);
    }

    // Declared before the commands that are built on it. Members are destroyed in reverse order,
    // so the commands go before their window does.
    FileWindowRecorder files;
    std::unique_ptr<velmarond::PlanFileCommands> commandsOfPlan;
    velmarond::PlanFileCommands& commands() { return *commandsOfPlan; }
};

// Each row gets its own plan, window and commands and then one CloseQuery. The row passes when the
// result, the modified flag, the bytes on disk, the questions and the errors all agree with the
// table.
TEST_F(PlanFileCommandsTest, OnlyAWrittenPlanOrANoClosesAModifiedPlan)
{
    // Unsaved has no file name, so a save must go through the dialog. Saved names an existing file
    // and is written without one. Unwritable names a file in a folder that does not exist, so the
    // save fails.
    enum Name { Unsaved, Saved, Unwritable };
    struct Case
    {
        const char* what;
        bool modified;
        Name name;
        QList<int> answers;   // save question, then overwrite question
        const char* chosen;   // the save dialog's answer
        bool closes;
        bool written;
    };
    using W = IPlanFileWindow;
    // In "yes, then overwriting declined", the first answer agrees to save, the dialog gives
    // taken.plan, and because that file exists the second answer is spent on the overwrite
    // question. The "no" there means no save, and so the window stays open.
    const Case cases[] = {
        {"unchanged", false, Saved, {}, "", true, false},
        {"yes", true, Saved, {W::AnswerYes}, "", true, true},
        {"no", true, Saved, {W::AnswerNo}, "", true, false},
        {"cancel", true, Saved, {W::AnswerCancel}, "", false, false},
        {"box closed", true, Saved, {W::AnswerNone}, "", false, false},
        {"yes, then the dialog cancelled", true, Unsaved, {W::AnswerYes}, "", false, false},
        {"yes, then overwriting declined", true, Unsaved, {W::AnswerYes, W::AnswerNo}, "taken.plan", false, false},
        {"yes, then the box over overwriting closed", true, Unsaved, {W::AnswerYes, W::AnswerNone}, "taken.plan",
         false, false},
        {"yes, and overwriting accepted", true, Unsaved, {W::AnswerYes, W::AnswerYes}, "taken.plan", true, true},
        {"yes, the save fails", true, Unwritable, {W::AnswerYes}, "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlanerWindowRecorder shown;
        std::unique_ptr<cPlaner> opened = NewPlan(&shown);
        FileWindowRecorder window;
        velmarond::PlanFileCommands closing(*opened, window);
        // Both files are set back to "old" for each row, so a write made by an earlier row cannot
        // be taken for one of this row.
        const QString taken = Existing(QStringLiteral("taken.plan"));
        const QString saved = Existing(QStringLiteral("saved.plan"));
        // The file watched for a write: the dialog's choice for an unsaved plan, otherwise
        // saved.plan. In the unwritable row nothing names saved.plan, so it must still read "old".
        const QString target = c.name == Unsaved ? taken : saved;
        if (c.name == Saved)
            opened->SetFileName(saved);
        if (c.name == Unwritable)
            opened->SetFileName(PathOf(QStringLiteral("no/such/folder/a.plan")));
        window.answers = c.answers;
        window.chosen = *c.chosen ? PathOf(QString::fromLatin1(c.chosen)) : QString();
        // Set last, after the file name, so the row alone decides whether the plan counts as
        // modified.
        opened->Modified = c.modified;

        EXPECT_EQ(closing.CloseQuery(), c.closes);
        // A plan that may close is left unmodified, even after a "no" that wrote nothing. A
        // modified plan that stays open keeps its flag, so the next close asks again.
        EXPECT_EQ(opened->Modified, c.modified && !c.closes);
        EXPECT_EQ(ReadFile(target) != "old", c.written);
        // An unmodified plan closes without any question. For a modified one the first question
        // must be the save question, with the window's caption and a way to cancel.
        EXPECT_EQ(window.questions.isEmpty(), !c.modified);
        if (c.modified) {
            EXPECT_EQ(window.questions.first(), QStringLiteral("msg.plannerchangesave|Planner3|cancel"));
        }
        EXPECT_EQ(window.errors.isEmpty(), c.name != Unwritable) << window.errors.join(u',').toStdString();
    }
}

// Checks the proposal through SaveAsRequest, which only builds the request and does not reach the
// window. That is why a single recorded request is left to count at the end, the one from Save.
TEST_F(PlanFileCommandsTest, TheSaveDialogStartsInTheSaveFolderOrBesideThePlan)
{
    files.caption = QStringLiteral("Planner3");
    SaveFileRequest request = commands().SaveAsRequest();
    EXPECT_EQ(request.Folder, dir.path() + u'/');
    // With neither a file name nor a project name, the proposal falls back to the window's caption
    // plus the extension.
    EXPECT_EQ(request.FileName, QStringLiteral("Planner3.plan"));
    EXPECT_EQ(request.TitleKey, QStringLiteral("word.planner.saveas"));
    EXPECT_EQ(request.FilterKey, QStringLiteral("word.planner.file"));
    EXPECT_EQ(request.FilterPattern, QStringLiteral("*.plan"));

    // A new plan of a named project is proposed under the project's name.
    plan->Project->SetName(QStringLiteral("Roof lift"));
    EXPECT_EQ(commands().SaveAsRequest().FileName, QStringLiteral("Roof lift.plan"));

    // The folder has to exist, since a plan's own folder is proposed only while it is there.
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("yard/north"))));
    plan->SetFileName(PathOf(QStringLiteral("yard/north/lift 2.plan")));
    request = commands().SaveAsRequest();
    EXPECT_EQ(request.Folder, PathOf(QStringLiteral("yard/north/")));
    EXPECT_EQ(request.FileName, QStringLiteral("lift 2.plan"));
    // A folder that is gone would start the dialog in the working folder.
    plan->SetFileName(QStringLiteral("/yard/north/lift 2.plan"));
    // Only the folder falls back to the save folder here; the plan keeps its own file name as the
    // proposal.
    request = commands().SaveAsRequest();
    EXPECT_EQ(request.Folder, dir.path() + u'/');
    EXPECT_EQ(request.FileName, QStringLiteral("lift 2.plan"));

    // Save of a plan never saved asks through the same dialog.
    plan->SetFileName(QString());
    // Without this the project name set above would be proposed again instead of the caption.
    plan->Project->SetName(QString());
    // No file name was scripted, so the dialog counts as cancelled and Save reports false.
    EXPECT_FALSE(commands().Save());
    ASSERT_EQ(files.requests.size(), 1);
    EXPECT_EQ(files.requests[0].FileName, QStringLiteral("Planner3.plan"));
}

// The folder of every plan read or written goes to the application, which
// starts the next dialog there.
TEST_F(PlanFileCommandsTest, EveryPlanReadOrWrittenIsToldForTheNextDialog)
{
    QStringList used;
    cPlanerServices services = PlanServices();
    // The callback writes into used by reference, so used is declared before the plan that holds
    // the services.
    services.PlanFileUsed = [&used](const QString& file) { used << file; };
    PlanerWindowRecorder shown;
    cPlaner opened(&shown, services);
    FileWindowRecorder window;
    velmarond::PlanFileCommands open(opened, window);
    const QByteArray plan = "<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit><FileVersion>3</FileVersion>"
                            "</Velmarond-Document>";
    const QString read = WriteFile(QStringLiteral("read.plan"), plan);
    open.OpenFile(read);
    // A file that cannot be read is not told to the application: the list afterwards still holds
    // read.plan alone.
    open.OpenFile(WriteFile(QStringLiteral("broken.plan"), "no XML"));
    EXPECT_EQ(used, QStringList{read});

    // The refused file has left the first commands closing, and closing commands no longer save. A
    // second set on the same plan starts without that state.
    velmarond::PlanFileCommands save(opened, window);
    window.chosen = PathOf(QStringLiteral("written"));
    ASSERT_TRUE(save.SaveAs());
    // The path told is the one really written: "written" was chosen, "written.plan" is reported.
    EXPECT_EQ(used, (QStringList{read, PathOf(QStringLiteral("written.plan"))}));
}

// A sample plan of the program's data folder is the user's to save, but
// elsewhere: Save asks for a name in the user's folder, the sample's project
// name where it has one, and leaves the sample alone.
TEST_F(PlanFileCommandsTest, APlanOfTheProgramsOwnDataIsSavedUnderANewName)
{
    struct Case
    {
        const char* project;
        const char* proposed;
    };
    // Without a project name the sample's own file name is proposed. With one, characters unfit
    // for a file name are dropped: "North quay: tank lift" loses its colon.
    const Case cases[] = {{"", "two cranes.plan"}, {"North quay: tank lift", "North quay tank lift.plan"}};
    ASSERT_TRUE(QDir().mkpath(PathOf(QStringLiteral("common/samples"))));
    const QString sample = WriteFile(QStringLiteral("common/samples/two cranes.plan"),
                                     "<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit>"
                                     "<FileVersion>3</FileVersion></Velmarond-Document>");
    const QByteArray before = ReadFile(sample);
    for (const Case& c : cases) {
        files.requests.clear();
        ASSERT_EQ(commands().OpenFile(sample).outcome, PlanLoadResult::Read);
        plan->Project->Set(QStringLiteral("Name"), QString::fromUtf8(c.project));
        // The plan is unmodified and has a file name, yet Save must still open the dialog, because
        // the name belongs to a sample.
        plan->Modified = false;
        files.chosen = PathOf(QStringLiteral("mine.plan"));
        files.answers = {IPlanFileWindow::AnswerYes};  // over the file of the earlier row
        EXPECT_TRUE(commands().Save());
        ASSERT_EQ(files.requests.size(), 1);
        // The sample's folder exists, but the dialog starts in the save folder all the same,
        // unlike for a plan of the user's own.
        EXPECT_EQ(files.requests[0].Folder, dir.path() + u'/');
        EXPECT_EQ(files.requests[0].FileName, QString::fromUtf8(c.proposed));
        EXPECT_EQ(plan->FileName, PathOf(QStringLiteral("mine.plan")));
        EXPECT_EQ(ReadFile(sample), before);
    }
}

TEST_F(PlanFileCommandsTest, ANameWithoutThePlanExtensionGetsIt)
{
    struct Case
    {
        const char* typed;
        const char* saved;
    };
    // The extension is compared without regard to case, so SITE.PLAN stays as typed. Another
    // ending is not replaced but added to: "site.top" becomes "site.top.plan".
    const Case cases[] = {
        {"site", "site.plan"},
        {"site.plan", "site.plan"},
        {"SITE.PLAN", "SITE.PLAN"},
        {"site.top", "site.top.plan"},
    };
    for (const Case& c : cases) {
        files.chosen = PathOf(QString::fromLatin1(c.typed));
        files.answers = {IPlanFileWindow::AnswerYes};  // over the file of an earlier row
        ASSERT_TRUE(commands().SaveAs()) << c.typed;
        EXPECT_EQ(plan->FileName, PathOf(QString::fromLatin1(c.saved)));
        EXPECT_TRUE(QFileInfo(plan->FileName).isFile()) << c.saved;
    }
}

// The new name may be taken over only after the file is written; both a declined overwrite and a
// cancelled dialog must leave the plan under its old name.
TEST_F(PlanFileCommandsTest, ADeclinedOverwriteKeepsTheNameAndTheFile)
{
    const QString before = PathOf(QStringLiteral("before.plan"));
    plan->SetFileName(before);
    const QString taken = Existing(QStringLiteral("taken.plan"));
    files.chosen = taken;
    files.answers = {IPlanFileWindow::AnswerNo};
    EXPECT_FALSE(commands().SaveAs());
    EXPECT_EQ(plan->FileName, before);
    EXPECT_EQ(ReadFile(taken), "old");
    ASSERT_EQ(files.questions.size(), 1);
    EXPECT_EQ(files.questions[0], QStringLiteral("msg.fileoverride|") + taken);

    files.chosen.clear();
    EXPECT_FALSE(commands().SaveAs());
    EXPECT_EQ(plan->FileName, before);
}

TEST_F(PlanFileCommandsTest, AFailedSaveAsKeepsTheOldNameAndTellsWhy)
{
    const QString before = PathOf(QStringLiteral("before.plan"));
    plan->SetFileName(before);
    const QString nowhere = PathOf(QStringLiteral("no/such/folder/a.plan"));
    files.chosen = nowhere;
    plan->Modified = true;
    EXPECT_FALSE(commands().SaveAs());
    EXPECT_EQ(plan->FileName, before);
    // Still modified, so closing the window after the failed save asks again.
    EXPECT_TRUE(plan->Modified);
    EXPECT_EQ(files.errors, QStringList{QStringLiteral("msg.file.notsaved|") + nowhere + u'|'});
}

TEST_F(PlanFileCommandsTest, WhatOpeningTellsAndWhetherTheWindowCloses)
{
    const QByteArray head = "<?xml version=\"1.0\"?><Velmarond-Document><Unit>";
    struct Case
    {
        const char* name;
        QByteArray text;  // null: no file
        const char* error;
        bool closes;
    };
    // A version of 3 with unit 0 is read and the window stays. Version 4, unit 1, broken text and
    // a missing file each give an error and close the window. The version "Dummy" closes it too,
    // but without any error.
    const Case cases[] = {
        {"dummy.plan", head + "0</Unit><FileVersion>Dummy</FileVersion></Velmarond-Document>", "", true},
        {"newer.plan", head + "0</Unit><FileVersion>4</FileVersion></Velmarond-Document>", "msg.neednewerversion",
         true},
        {"broken.plan", "no XML", "msg.filewrong", true},
        {"imperial.plan", head + "1</Unit><FileVersion>3</FileVersion></Velmarond-Document>",
         "msg.wrong.unit.planeropen", true},
        {"gone.plan", QByteArray(), "msg.file.notfound", true},
        {"empty site.plan", head + "0</Unit><FileVersion>3</FileVersion></Velmarond-Document>", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlanerWindowRecorder shown;
        std::unique_ptr<cPlaner> opened = NewPlan(&shown);
        FileWindowRecorder window;
        velmarond::PlanFileCommands open(*opened, window);
        // isNull, not isEmpty, marks the row without a file; its path is passed on although
        // nothing is there.
        const QString path =
            c.text.isNull() ? PathOf(QString::fromLatin1(c.name)) : WriteFile(QString::fromLatin1(c.name), c.text);
        open.OpenFile(path);
        EXPECT_FALSE(opened->UpdatesLocked);
        // The wait cursor has to be taken back on every way out, also when the file is refused or
        // missing. The same holds for the update lock above.
        EXPECT_EQ(window.cursor, (QList<bool>{true, false}));
        EXPECT_EQ(window.closes, c.closes ? 1 : 0);
        EXPECT_EQ(open.Closing(), c.closes);
        // No crane was read: the crane panel is hidden.
        EXPECT_FALSE(window.cranePanel);
        if (*c.error) {
            ASSERT_EQ(window.errors.size(), 1);
            // The bar after the key keeps a longer key with the same beginning from matching. The
            // arguments are left open.
            EXPECT_TRUE(window.errors[0].startsWith(QString::fromLatin1(c.error) + u'|')) << window.errors[0].toStdString();
        } else {
            EXPECT_TRUE(window.errors.isEmpty());
        }
    }
}

// Once a refused file has asked for the close, the later commands must neither ask, write nor
// load, even with a modified plan.
TEST_F(PlanFileCommandsTest, AWindowClosingOverARefusedFileIsLeftAlone)
{
    commands().OpenFile(WriteFile(QStringLiteral("broken.plan"), "no XML"));
    ASSERT_TRUE(commands().Closing());
    plan->Modified = true;
    files.chosen = PathOf(QStringLiteral("elsewhere.plan"));
    EXPECT_TRUE(commands().CloseQuery());
    EXPECT_FALSE(commands().Save());
    EXPECT_FALSE(commands().SaveAs());
    // An empty path with these numbers would make a new plan with a crane, as other tests here
    // show. While closing it does nothing: the crane count stays 0 and no second close is asked
    // for.
    commands().OpenFile(QString(), 1, -1);
    EXPECT_EQ(files.closes, 1);
    EXPECT_EQ(files.beeps, 2);
    EXPECT_TRUE(files.questions.isEmpty());
    EXPECT_TRUE(files.requests.isEmpty());
    EXPECT_EQ(plan->Cranes->Count(), 0);
}

// Quitting asks every plan before any closes: a "no" is only agreed to,
// the plan stays modified until its window closes, and a quit called off
// takes the "no" back.
TEST_F(PlanFileCommandsTest, ANoGivenToTheQuitIsKeptUntilTheCloseOrTakenBack)
{
    using W = IPlanFileWindow;
    ASSERT_EQ(commands().OpenFile(QString(), 1, -1).outcome, PlanLoadResult::NewPlan);
    plan->Modified = true;
    files.answers = {W::AnswerNo};
    EXPECT_TRUE(commands().AgreeToClose());
    EXPECT_TRUE(plan->Modified);
    // The second call must remember the "no". The scripted answers are used up, so a new question
    // would get AnswerNone and the call would fail.
    EXPECT_TRUE(commands().AgreeToClose());
    EXPECT_EQ(files.questions.size(), 1);

    // After this the earlier "no" no longer counts: the next call asks again, and a cancel there
    // refuses the close.
    commands().WithdrawCloseAgreement();
    files.answers = {W::AnswerCancel};
    EXPECT_FALSE(commands().AgreeToClose());
    EXPECT_TRUE(plan->Modified);
    EXPECT_EQ(files.questions.size(), 2);

    // Agreed, the window then closes without a second question.
    files.answers = {W::AnswerNo};
    EXPECT_TRUE(commands().AgreeToClose());
    // Here the agreement is carried out: CloseQuery clears the modified flag, which AgreeToClose
    // had left set.
    EXPECT_TRUE(commands().CloseQuery());
    EXPECT_FALSE(plan->Modified);
    EXPECT_EQ(files.questions.size(), 3);
}

TEST_F(PlanFileCommandsTest, APlanReadInPartIsSavedUnderANewNameOnly)
{
    // The grid dimension "x" is not a number, so the rest is read and the result is Partial. One
    // error is shown, but the window stays open and the plan counts as modified.
    const QString original = WriteFile(
        QStringLiteral("partial.plan"),
        "<?xml version=\"1.0\"?><Velmarond-Document><Unit>0</Unit><FileVersion>3</FileVersion>"
        "<GridDimension>x</GridDimension></Velmarond-Document>");
    const QByteArray before = ReadFile(original);
    ASSERT_EQ(commands().OpenFile(original).outcome, PlanLoadResult::Partial);
    ASSERT_EQ(files.errors.size(), 1);
    EXPECT_FALSE(commands().Closing());
    EXPECT_TRUE(plan->Modified);

    // Save asks for a name, starting at the original; choosing it again
    // writes nothing over it.
    files.chosen = original;
    files.answers = {IPlanFileWindow::AnswerYes};
    // The overwrite question is answered with yes and the save is refused all the same: the
    // original holds what the reader could not take over.
    EXPECT_FALSE(commands().Save());
    ASSERT_EQ(files.requests.size(), 1);
    EXPECT_EQ(files.requests[0].FileName, QStringLiteral("partial.plan"));
    EXPECT_EQ(ReadFile(original), before);
    EXPECT_EQ(files.errors.last(), QStringLiteral("msg.plan.keeporiginal|") + original + u'|');

    const QString copy = PathOf(QStringLiteral("copy.plan"));
    files.chosen = copy;
    EXPECT_TRUE(commands().Save());
    EXPECT_EQ(plan->FileName, copy);
    EXPECT_FALSE(plan->Modified);
    // The plan now has a complete file of its own, so this save goes straight to copy.plan and the
    // dialog count stays at 2.
    EXPECT_TRUE(commands().Save());
    EXPECT_EQ(files.requests.size(), 2);
}

// Every value the new crane has comes back; the reader may add defaults.
TEST_F(PlanFileCommandsTest, ANewPlanWithSampleCrane1SavedAndOpenedKeepsItsConfiguration)
{
    // The panel stands before the recorder that points to it, and each Window is declared before
    // its plan, so nothing is destroyed while still in use.
    struct Window
    {
        velmarond::PlanWindowModel panel;
        PlanerWindowRecorder shown;
        FileWindowRecorder files;
    };
    const auto windowed = [this](Window& window) {
        window.shown.panel = &window.panel;
        return NewPlan(&window.shown);
    };
    Window first;
    std::unique_ptr<cPlaner> created = windowed(first);
    velmarond::PlanFileCommands create(*created, first.files);
    ASSERT_EQ(create.OpenFile(QString(), 1, -1).outcome, PlanLoadResult::NewPlan);
    EXPECT_TRUE(first.files.cranePanel);
    first.files.chosen = PathOf(QStringLiteral("crane one"));
    ASSERT_TRUE(create.Save());
    const QString saved = PathOf(QStringLiteral("crane one.plan"));
    EXPECT_EQ(created->FileName, saved);

    Window second;
    std::unique_ptr<cPlaner> opened = windowed(second);
    velmarond::PlanFileCommands open(*opened, second.files);
    ASSERT_EQ(open.OpenFile(saved).outcome, PlanLoadResult::Read) << second.files.errors.join(u',').toStdString();
    EXPECT_TRUE(second.files.errors.isEmpty());
    ASSERT_EQ(opened->Cranes->Count(), 1);
    const cPropertyList& before = *created->Cranes->GetActiveCrane()->GetProperties();
    const cPropertyList& after = *opened->Cranes->GetActiveCrane()->GetProperties();
    // Guards the comparison below: two cranes without a configuration would also come out equal.
    ASSERT_NE(before.GetString(QStringLiteral("Boom.MainLength")), QString());
    ASSERT_NE(before.GetString(QStringLiteral("Chart.ID")), QStringLiteral("-1"));
    // Walks the keys of the first crane for both lists. A key lost in the file shows as "(none)",
    // while keys only the second crane has are not looked at.
    const auto text = [&before](const cPropertyList& list) {
        QStringList lines;
        for (const QString& key : before.Keys())
            lines << key + u'=' + list.GetString(key, QStringLiteral("(none)"));
        return lines.join(u'\n').toStdString();
    };
    EXPECT_EQ(text(after), text(before));
}

} // namespace planertest
