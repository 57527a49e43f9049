// The own message box: its answers when a button is pressed or the box is
// closed, its buttons, captions and colours, and the hook that answers the
// message functions headless.
#include <gtest/gtest.h>

#include "app/AppTestSetup.h"
#include "app/cApp.h"
#include "core/cColor.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

namespace {

// Each test gets its own application singleton, built on a fresh temporary folder, so settings and
// skin changes do not leak from one test into the next.
class MessageBoxTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        cApp::CreateInstance(AppTestSetup(dir.path()));
    }
    void TearDown() override
    {
        // The hook outlives a single test, so an empty function is set here. Otherwise a later
        // test that waits for a real box would still be answered by the old hook.
        velmarond::SetMessageHook({});
        cApp::FreeInstance();
    }

    // As a member it is destroyed after TearDown, so the folder still exists while the application
    // instance is being freed.
    QTemporaryDir dir;
};

// Acts on the box as soon as its modal loop runs.
void WhenShown(const std::function<void(TFormMessageBox*)>& act)
{
    // The zero timer fires only once an event loop runs, which here is the loop of the modal box.
    // WhenShown must therefore be called before the call that blocks. The function is captured by
    // copy because the reference may be gone by the time the timer fires.
    QTimer::singleShot(0, [act]() {
        auto* box = qobject_cast<TFormMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        act(box);
    });
}

void Press(const char* button)
{
    WhenShown([button](TFormMessageBox* box) { box->findChild<QPushButton*>(QLatin1String(button))->click(); });
}

TEST_F(MessageBoxTest, ConfirmationsAnswerByTheButtonPressed)
{
    // Closing the box without a button gives 0, with or without a Cancel button, and so stays
    // distinct from No (7) and Cancel (2).
    const struct
    {
        bool withCancel;
        const char* button;  // nullptr: closed by the title bar
        int answer;
    } cases[] = {
        {false, "btnYes", 6}, {false, "btnNo", 7}, {true, "btnCancel", 2}, {true, "btnYes", 6}, {false, nullptr, 0},
        {true, nullptr, 0},
    };
    for (const auto& c : cases) {
        if (c.button)
            Press(c.button);
        else
            WhenShown([](TFormMessageBox* box) { box->close(); });
        // This call blocks until the box is gone; the timer armed just above fires inside it and
        // ends it.
        EXPECT_EQ(MsgConfirm(QStringLiteral("Go on?"), c.withCancel), c.answer) << (c.button ? c.button : "closed");
    }
}

TEST_F(MessageBoxTest, ConfirmationButtonsKeepTheirPlaces)
{
    TFormMessageBox box;
    box.Prepare(TFormMessageBox::Confirmation, QStringLiteral("Sure?"));
    auto* yes = box.findChild<QPushButton*>(QStringLiteral("btnYes"));
    auto* no = box.findChild<QPushButton*>(QStringLiteral("btnNo"));
    // The box is never shown here, so isVisible would be false for every child. isVisibleTo tells
    // whether the button would appear along with the box.
    EXPECT_FALSE(box.findChild<QPushButton*>(QStringLiteral("btnCancel"))->isVisibleTo(&box));
    EXPECT_FALSE(box.findChild<QPushButton*>(QStringLiteral("btnOK"))->isVisibleTo(&box));
    // Yes ends at 129 + 75 = 204 and No starts at 214, which leaves a gap of 10 pixels.
    EXPECT_EQ(yes->geometry(), QRect(129, 6, 75, 25));
    EXPECT_EQ(no->geometry(), QRect(214, 6, 75, 25));
    EXPECT_EQ(yes->text(), QStringLiteral("Yes"));
    EXPECT_EQ(box.windowTitle(), QStringLiteral("Confirmation"));
    EXPECT_EQ(box.size(), QSize(423, 183));
}

TEST_F(MessageBoxTest, KindsChooseCaptionTextPlaceAndOk)
{
    const struct
    {
        TFormMessageBox::Kind kind;
        const char* caption;
        bool memo;
    } cases[] = {
        {TFormMessageBox::Warning, "Warning", false},
        {TFormMessageBox::Error, "Error", false},
        {TFormMessageBox::Information, "Information", false},
        {TFormMessageBox::InformationMemo, "Information", true},
    };
    for (const auto& c : cases) {
        TFormMessageBox box;
        // Capturing by reference is sound because ShowKind returns only after this lambda has run,
        // while c is still alive.
        WhenShown([&](TFormMessageBox* shown) {
            EXPECT_EQ(shown->windowTitle(), QLatin1String(c.caption));
            EXPECT_EQ(shown->findChild<QPlainTextEdit*>(QStringLiteral("MemoTXT"))->isVisible(), c.memo);
            EXPECT_EQ(shown->findChild<QLabel*>(QStringLiteral("lblMessage"))->isVisible(), !c.memo);
            const QString text = c.memo ? shown->findChild<QPlainTextEdit*>(QStringLiteral("MemoTXT"))->toPlainText()
                                        : shown->findChild<QLabel*>(QStringLiteral("lblMessage"))->text();
            EXPECT_EQ(text, QStringLiteral("line one\nline two"));
            shown->findChild<QPushButton*>(QStringLiteral("btnOK"))->click();
        });
        EXPECT_EQ(box.ShowKind(c.kind, QStringLiteral("line one\nline two")), 1) << c.caption;
    }
}

TEST_F(MessageBoxTest, ButtonStripFollowsTheSkin)
{
    // Set before the box is built, as nothing later in the test asks the box to take its colours
    // again.
    cApp::GetInstance()->Skin->background = cColor::FromRGB(200, 220, 240);
    TFormMessageBox box;
    const TColor expected = cColor::Darken(cColor::FromRGB(200, 220, 240), 10);
    const QColor strip = box.findChild<QWidget*>(QStringLiteral("Panel1"))->palette().color(QPalette::Window);
    // TColor holds its channels in another order than QColor, so they are taken out one by one.
    EXPECT_EQ(strip, QColor(cColor::Red(expected), cColor::Green(expected), cColor::Blue(expected)));
}

TEST_F(MessageBoxTest, HookAnswersAndRecordsWhatWasAsked)
{
    std::vector<std::pair<TFormMessageBox::Kind, QString>> asked;
    velmarond::SetMessageHook([&asked](TFormMessageBox::Kind kind, const QString& text) {
        asked.emplace_back(kind, text);
        return 7;
    });
    // Both placeholders take the same argument, and the %% inside the inserted text is not
    // replaced again. The flag selects ConfirmationCancel, and the hook's 7 comes back as the
    // answer.
    EXPECT_EQ(MsgConfirmFmt(QStringLiteral("Delete %% and %%?"), QStringLiteral("a%%b"), true), 7);
    MsgErrorFmt(QStringLiteral("No placeholder"), QStringLiteral("x"));
    MsgInformationMemo(QStringLiteral("memo"));
    // Type 3 never reaches the hook while type 0 arrives as a Warning, so five calls leave four
    // records.
    MsgBox(QStringLiteral("shown nowhere"), 3);
    MsgBox(QStringLiteral("careful"), 0);
    const std::vector<std::pair<TFormMessageBox::Kind, QString>> expected = {
        {TFormMessageBox::ConfirmationCancel, QStringLiteral("Delete a%%b and a%%b?")},
        {TFormMessageBox::Error, QStringLiteral("No placeholder")},
        {TFormMessageBox::InformationMemo, QStringLiteral("memo")},
        {TFormMessageBox::Warning, QStringLiteral("careful")},
    };
    EXPECT_EQ(asked, expected);
}

} // namespace
