// The plan window's file commands over real boxes and dialogs: a refused
// file closes the window only after the opening returned, messages with
// both their arguments, and the save dialog's start.
#include <gtest/gtest.h>

#include "app/widgets/WindowTestApp.h"
#include "planner/PlanFileCommands.h"
#include "planner/PlanerTestSupport.h"
#include "planner/widgets/PlanFileDialogs.h"
#include "platform/widgets/CommonDialogs.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

using velmarond::PlanFileCommands;
using velmarond::PlanFileDialogs;

// A window that asks its file commands before it closes.
class ClosingWindow : public QWidget
{
public:
    // While this stays null, the window closes without a query.
    PlanFileCommands* commands = nullptr;
    int closeQueries = 0;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        // Counted before the query, so a refused attempt counts too. The tests read it to tell
        // whether a close has been tried yet.
        ++closeQueries;
        if (commands && !commands->CloseQuery())
            event->ignore();
    }
};

class PlanFileDialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        plan = std::make_unique<cPlaner>(&shown, cPlanerServices::FromApp());
        window = new ClosingWindow;
        window->setWindowTitle(QStringLiteral("Planner1"));
        frame = area.addSubWindow(window);
        // A frame made by addSubWindow deletes itself on close by default. The tests still read
        // frame and window after the close, so the frame has to outlive it.
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        area.show();
        frame->show();
    }
    // The handler is set through a free function and outlives a single test, while its lambda
    // refers to locals of the test body.
    void TearDown() override { velmarond::SetSaveFileDialogHandler({}); }

    QString Write(const char* name, const QByteArray& bytes)
    {
        const QString path = test.dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Declared first and so destroyed last: the area with its windows and then the plan go before
    // the application they were built on.
    WindowTestApp test{false};
    planertest::PlanerWindowRecorder shown;
    std::unique_ptr<cPlaner> plan;
    QMdiArea area;
    ClosingWindow* window = nullptr;
    QMdiSubWindow* frame = nullptr;
    // Starts true, so that a false seen later must have come through the callback.
    bool cranePanel = true;
};

TEST_F(PlanFileDialogsTest, ARefusedFileClosesTheWindowAfterOpeningReturnedAskingNothing)
{
    PlanFileDialogs own(window, [this](bool visible) { cranePanel = visible; });
    PlanFileCommands opening(*plan, own);
    window->commands = &opening;
    // With unsaved changes a close could ask about saving; the test shows that a refused file
    // skips that question.
    plan->Modified = true;
    const QString path = Write("broken.plan", "no XML");
    opening.OpenFile(path);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(window->closeQueries, 0);
    EXPECT_FALSE(cranePanel);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].second, test.Text("msg.filewrong").replace(QStringLiteral("%%"), path));

    // The close waits in the event queue until here. It then passes CloseQuery once, and the
    // message count stays at 1 although the plan is still marked as modified.
    QCoreApplication::processEvents();
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(window->closeQueries, 1);
    EXPECT_EQ(test.messages.size(), 1u);
}

TEST_F(PlanFileDialogsTest, AnErrorShowsBothArgumentsInTheirPlaces)
{
    PlanFileDialogs own(window, {});
    own.ShowFileError(QStringLiteral("msg.wrong.unit.planeropen"), QStringLiteral("Imperial"), QStringLiteral("Metric"));
    ASSERT_EQ(test.messages.size(), 1u);
    const QString text = test.messages[0].second;
    EXPECT_LT(text.indexOf(QStringLiteral("Imperial")), text.indexOf(QStringLiteral("Metric")));
    EXPECT_FALSE(text.contains(QStringLiteral("%%")));
}

TEST_F(PlanFileDialogsTest, TheSaveDialogProposesTheCaptionInTheSaveFolder)
{
    test.app->Options->SetSavePath(test.dir.path() + u'/');
    PlanFileDialogs own(window, {});
    PlanFileCommands saving(*plan, own);
    QString proposed;
    // Takes the place of the dialog: path comes in as the proposal and goes out as the user's
    // choice, and true stands for accepting it. The choice "yard" has no extension, so the file
    // found below as yard.plan shows that saving adds it.
    velmarond::SetSaveFileDialogHandler([&](QString& path) {
        proposed = path;
        path = test.dir.filePath(QStringLiteral("yard"));
        return true;
    });
    EXPECT_TRUE(saving.Save());
    EXPECT_EQ(proposed, test.dir.filePath(QStringLiteral("Planner1.plan")));
    EXPECT_TRUE(QFileInfo(test.dir.filePath(QStringLiteral("yard.plan"))).isFile());
    EXPECT_TRUE(test.messages.empty());
}

} // namespace
