// Quitting the program (File > Exit, Ctrl+Q) with plans open: every plan
// that holds something unsaved is asked for, a new plan from the project
// assistant and a new plan with its chosen crane among them; a plan saved
// or opened and left unchanged goes without a question; Cancel at any
// question calls the whole quit off and every plan stays open as it was.
#include <gtest/gtest.h>

#include "app/cOptions.h"
#include "app/widgets/Messages.h"
#include "planner/cPlaner.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/widgets/CommonDialogs.h"
#include "ui/assistant/frmAssistant.h"
#include "db/widgets/frmObjectSelect.h"
#include "ui/frmMain.h"
#include "ui/widgets/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QTreeWidget>

namespace {

constexpr int kYes = 6;
constexpr int kNo = 7;
constexpr int kCancel = 2;

class MainQuitTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        MainWindowFixture::SetUp();
        test.app->Options->SetSavePath(test.dir.path() + u'/');
        // Every question is written down and answered from the queue; one
        // more than the test expects is called off.
        velmarond::SetMessageHook([this](TFormMessageBox::Kind, const QString& text) {
            asked << text;
            return answers.isEmpty() ? kCancel : answers.takeFirst();
        });
        velmarond::SetSaveFileDialogHandler([this](QString& path) {
            path = test.dir.filePath(QStringLiteral("saved%1").arg(++saves));
            return true;
        });
        TFormObjectSelect::SetHandler([](TFormObjectSelect& dialog) {
            dialog.tvOverview->setCurrentItem(dialog.tvOverview->topLevelItem(0));
            dialog.lvCranes->setCurrentItem(dialog.lvCranes->topLevelItem(0));
            return dialog.lvCranes->currentItem() != nullptr;
        });
    }
    void TearDown() override
    {
        TFormObjectSelect::SetHandler({});
        velmarond::SetSaveFileDialogHandler({});
        MainWindowFixture::TearDown();
    }

    // The assistant's plan: sample crane 1 for the load and its radius arrow.
    TFormPlaner* AssistantPlan()
    {
        QTimer::singleShot(0, [] {
            auto* assistant = dynamic_cast<TFormAssistant*>(QApplication::activeModalWidget());
            ASSERT_NE(assistant, nullptr);
            assistant->lblTitleLoadClick(2);
            ASSERT_GT(assistant->lvCranes->topLevelItemCount(), 0);
            assistant->lvCranes->topLevelItem(0)->setSelected(true);
            assistant->btnNextClick();
            assistant->btnNextClick();
        });
        main->actFileAssistant->trigger();
        return main->ActivePlanWindow();
    }

    // A new plan with the first crane of the chooser.
    TFormPlaner* NewPlan()
    {
        main->actFileNew->trigger();
        return main->ActivePlanWindow();
    }

    // Ctrl+Q; whether the program ended.
    bool Quit()
    {
        asked.clear();
        main->actFileClose->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return !main->isVisible();
    }

    QString Question(const TFormPlaner* plan) const
    {
        return test.Text("msg.plannerchangesave").replace(QStringLiteral("%%"), plan->windowTitle());
    }

    QList<int> answers;
    QStringList asked;
    int saves = 0;
};

TEST_F(MainQuitTest, QuitAsksForTheAssistantsPlanAndTheNewPlanAndThenEnds)
{
    TFormPlaner* assistant = AssistantPlan();
    ASSERT_NE(assistant, nullptr);
    TFormPlaner* fresh = NewPlan();
    ASSERT_NE(fresh, assistant);
    QApplication::processEvents();
    EXPECT_TRUE(assistant->GetPlaner()->Modified);
    EXPECT_TRUE(fresh->GetPlaner()->Modified);

    // The newest plan first, as the windows close.
    const QStringList questions{Question(fresh), Question(assistant)};
    answers = {kNo, kNo};
    EXPECT_TRUE(Quit());
    EXPECT_EQ(asked, questions);
    EXPECT_TRUE(main->PlanWindows().isEmpty());
}

TEST_F(MainQuitTest, CancelAtEitherQuestionKeepsTheProgramAndEveryPlanOpen)
{
    TFormPlaner* assistant = AssistantPlan();
    TFormPlaner* fresh = NewPlan();
    ASSERT_NE(assistant, nullptr);
    ASSERT_NE(fresh, nullptr);
    struct Case
    {
        QList<int> answers;
        int questions;
        bool freshModified;  // after the quit was called off
    };
    // A "no" is taken back with the quit; a "yes" has saved its plan.
    const Case cases[] = {{{kCancel}, 1, true}, {{kNo, kCancel}, 2, true}, {{kYes, kCancel}, 2, false}};
    for (const Case& c : cases) {
        answers = c.answers;
        EXPECT_FALSE(Quit()) << c.questions;
        EXPECT_EQ(asked.size(), c.questions);
        EXPECT_EQ(main->PlanWindows(), (QList<TFormPlaner*>{assistant, fresh}));
        EXPECT_TRUE(assistant->GetPlaner()->Modified);
        EXPECT_EQ(fresh->GetPlaner()->Modified, c.freshModified) << c.questions;
    }
    EXPECT_EQ(fresh->GetFileName(), test.dir.filePath(QStringLiteral("saved1.plan")));

    // The saved plan, unchanged since, goes without a question.
    const QString question = Question(assistant);
    answers = {kNo};
    EXPECT_TRUE(Quit());
    EXPECT_EQ(asked, QStringList{question});
}

TEST_F(MainQuitTest, APlanOpenedAndLeftUnchangedGoesWithoutAQuestion)
{
    TFormPlaner* fresh = NewPlan();
    ASSERT_NE(fresh, nullptr);
    ASSERT_TRUE(fresh->Save());
    const QString file = fresh->GetFileName();
    fresh->parentWidget()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(main->PlanWindows().isEmpty());
    main->OpenPlanFile(file);
    ASSERT_EQ(main->PlanWindows().size(), 1);
    QApplication::processEvents();
    EXPECT_FALSE(main->PlanWindows()[0]->GetPlaner()->Modified);
    EXPECT_TRUE(Quit());
    EXPECT_TRUE(asked.isEmpty());
}

} // namespace
