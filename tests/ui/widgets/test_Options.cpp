// The options dialog: filled from the options, stored all at once on OK to
// the keys of the open database's unit, empty fields and a pressure factor
// outside (0, 1] refused, unreadable numbers stored as their fallback, the
// default button, the pages and the docked help pane.
#include <gtest/gtest.h>

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "app/widgets/WindowTestApp.h"
#include "app/widgets/frmSupporter.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/TColorPanel.h"
#include "ui/frmOptions.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <functional>

namespace {

// Each test builds its own application and opens the metric sample database, so the options start
// from the same state every time. Tests either drive a dialog object directly through Fill,
// btnOKClick and Store, or run the whole modal cycle through Execute.
class OptionsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat"))); }

    // Opens a second database on top of the one from SetUp. From then on the same Options()
    // setters and getters work on the keys ending in ".ft" instead of ".m".
    void UseImperialDatabase() { ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond-us.dat"))); }

    // Runs Execute; `act` gets the showing dialog.
    bool Execute(int page, const std::function<void(TFormOptions&)>& act)
    {
        // TFormOptions::Execute blocks in a modal event loop, so the callback has to be queued
        // before the call and runs once that loop spins. `act` must end by closing the dialog,
        // otherwise Execute does not return. The assertion leaves only the lambda, not the test.
        QTimer::singleShot(0, [act]() {
            auto* dialog = qobject_cast<TFormOptions*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
        });
        return TFormOptions::Execute(*test.app->Options, page);
    }

    cOptions& Options() { return *test.app->Options; }
    cPropertyList& Config() { return *test.app->Config; }

    // Declared before `test` because members are constructed in order and destroyed in reverse:
    // the comma is in force before the application exists and until after it is gone. Every number
    // text in these tests depends on it.
    testsupport::ScopedDecimalSeparator comma{QLatin1Char(',')};
    WindowTestApp test;
};

TEST_F(OptionsDialogTest, FillShowsTheOptionsInTheirPatterns)
{
    // The values are picked to expose each field's pattern. 1.25 and 0.125 are exact in binary, so
    // they are true ties: one decimal gives "1,3" and two give "0,13", rounding away from zero.
    // 0.7 is padded to "0,70".
    Options().SetCranePressureFactor(0.7);
    Options().SetMainBoomWidthM(1.25);
    Options().SetDrawingLineWidthM(0.125);
    Options().SetMoveLoadAngle(7.5);
    Options().SetRopeColor(0x123456);
    Options().SetShowRadiusCircle(false);
    Options().SetPrintFooter(QStringLiteral("Our footer"));
    TFormOptions dialog;
    dialog.Fill(Options());
    EXPECT_EQ(dialog.edtCranePressureCalcFactor->text(), QStringLiteral("0,70"));
    EXPECT_EQ(dialog.edtBoomWidth->text(), QStringLiteral("1,3"));
    EXPECT_EQ(dialog.edtDrawWidth->text(), QStringLiteral("0,13"));
    EXPECT_EQ(dialog.edtMoveAngleLoad->text(), QStringLiteral("7,5"));
    EXPECT_EQ(dialog.edtPikeWidth->text(), QStringLiteral("0,6"));  // the getter's default
    EXPECT_EQ(dialog.pnlRopeColor->Color(), 0x123456);
    EXPECT_FALSE(dialog.chkShowRadiusCircle->isChecked());
    EXPECT_TRUE(dialog.CheckBoxMouseLine->isChecked());
    EXPECT_EQ(dialog.edtFootRow->text(), QStringLiteral("Our footer"));
    EXPECT_TRUE(dialog.edtLogoPath->text().isEmpty());
    // The saving path is not typed by hand; its text comes from the folder button. The logo check
    // box is disabled here while the logo path is empty.
    EXPECT_FALSE(dialog.edtSavingPath->isEnabled());
    EXPECT_FALSE(dialog.chkPrintShowLogo->isEnabled());
}

TEST_F(OptionsDialogTest, OkStoresEveryControlUnderTheKeysOfTheDatabaseUnit)
{
    struct Case { bool imperial; const char* key; };
    // The metric pass has to come first, since it uses the database opened by SetUp; the second
    // pass then switches the same application to the imperial one.
    for (const Case c : {Case{false, "mainboom.width.m"}, Case{true, "mainboom.width.ft"}}) {
        if (c.imperial)
            UseImperialDatabase();
        // These handlers answer in place of the colour and folder dialogs; returning true means
        // the user accepted. They are not tied to the dialog object, so they are removed again at
        // the end of the pass.
        velmarond::SetColorDialogHandler([](TColor& colour) { colour = 0x00AA11; return true; });
        velmarond::SetFolderDialogHandler([](QString& folder) { folder = QStringLiteral("/plans/here"); return true; });
        TFormOptions dialog;
        dialog.Fill(Options());
        dialog.edtBoomWidth->setText(QStringLiteral("1,5"));
        dialog.edtMoveAngleChassis->setText(QStringLiteral("12"));
        // The panels share this click handler, and the argument decides which one takes the
        // colour: here the rigging colour changes, not the main boom's.
        dialog.pnlMainBoomColorClick(dialog.pnlRiggingColor);
        dialog.chkPrintShowProject->setChecked(false);
        dialog.sbSelectSavingPathFolderClick();
        dialog.btnOKClick();
        // btnOKClick only checks the fields and records acceptance as Tag 1. Writing to the
        // options is the separate Store call.
        EXPECT_EQ(dialog.Tag(), 1);
        dialog.Store(Options());
        velmarond::SetColorDialogHandler({});
        velmarond::SetFolderDialogHandler({});
        EXPECT_DOUBLE_EQ(Config().GetDouble(QString::fromLatin1(c.key)), 1.5) << c.key;
        EXPECT_DOUBLE_EQ(Options().GetMainBoomWidth(), 1.5);
        EXPECT_DOUBLE_EQ(Options().GetMoveChassisAngle(), 12.0);
        EXPECT_EQ(Options().GetRiggingColor(), 0x00AA11);
        EXPECT_FALSE(Options().GetPrintShowProject());
        EXPECT_EQ(Options().GetSavePath(), QStringLiteral("/plans/here"));
        // An empty text is written too: the key exists afterwards and holds an empty string.
        EXPECT_TRUE(Config().Has(QStringLiteral("print.logo")));
        EXPECT_TRUE(Config().GetString(QStringLiteral("print.logo")).isEmpty());
    }
}

TEST_F(OptionsDialogTest, EmptyRequiredFieldsAreListedAndNothingIsStored)
{
    TFormOptions dialog;
    dialog.Fill(Options());
    dialog.edtBoomWidth->clear();
    dialog.edtMoveAngleLoad->clear();
    dialog.btnOKClick();
    EXPECT_EQ(dialog.Tag(), 0);
    ASSERT_EQ(test.messages.size(), 1u);
    EXPECT_EQ(test.messages[0].first, TFormMessageBox::Error);
    // Both empty fields are reported in a single message: the heading, then each field's name in
    // quotes on its own line, then a blank line.
    EXPECT_EQ(test.messages[0].second, test.Text("options.failmsg") + QStringLiteral("\n'") + test.Text("options.fail1")
                                           + QStringLiteral("'\n'") + test.Text("options.fail10")
                                           + QStringLiteral("'\n\n"));
}

TEST_F(OptionsDialogTest, TextThatIsNoNumberIsStoredAsTheFallback)
{
    // "1.5" belongs to the unreadable texts because the decimal separator is a comma here.
    for (const char* text : {"", "-", "1,2,3", "abc", "1.5"}) {
        TFormOptions dialog;
        dialog.Fill(Options());
        dialog.edtRopeWidth->setText(QString::fromLatin1(text));
        dialog.btnOKClick();
        ASSERT_EQ(dialog.Tag(), 1) << text;  // the rope width is not checked
        dialog.Store(Options());
        EXPECT_DOUBLE_EQ(Config().GetDouble(QStringLiteral("rope.width.m")), 0.1) << text;
    }
    EXPECT_TRUE(test.messages.empty());
}

// The outrigger-load estimate rests on the pressure factor: OK refuses text
// that is no number above 0 and at most 1 with a message naming the factor,
// shows the old value again and stores nothing; the next OK takes it.
TEST_F(OptionsDialogTest, APressureFactorOutsideZeroToOneIsRefusedAndTheOldOneKept)
{
    Options().SetCranePressureFactor(0.7);
    // The list covers both ends of the range: 0 itself is refused, and so is 1,01 just above the
    // limit. Empty text gets the factor's own message, not the list of empty fields.
    for (const char* text : {"0", "0,00", "-0,5", "1,01", "6,5", "abc", ""}) {
        SCOPED_TRACE(text);
        test.messages.clear();
        TFormOptions dialog;
        dialog.Fill(Options());
        dialog.edtCranePressureCalcFactor->setText(QString::fromLatin1(text));
        dialog.btnOKClick();
        EXPECT_EQ(dialog.Tag(), 0);
        ASSERT_EQ(test.messages.size(), 1u);
        EXPECT_EQ(test.messages[0].first, TFormMessageBox::Error);
        EXPECT_EQ(test.messages[0].second, test.Text("options.fail.pressurefactor"));
        EXPECT_EQ(dialog.edtCranePressureCalcFactor->text(), QStringLiteral("0,70"));
        // Stored as typed all the same, the factor keeps its value.
        dialog.edtCranePressureCalcFactor->setText(QString::fromLatin1(text));
        dialog.Store(Options());
        EXPECT_DOUBLE_EQ(Options().GetCranePressureFactor(), 0.7);
    }
    test.messages.clear();
    EXPECT_TRUE(Execute(0, [](TFormOptions& dialog) {
        dialog.edtCranePressureCalcFactor->setText(QStringLiteral("1,5"));
        // A refused OK leaves the modal loop running, so the same callback can correct the text
        // and press OK again. Only "1,5" raises a message; 1 is still inside the range.
        dialog.btnOK->click();  // refused: the dialog stays
        dialog.edtCranePressureCalcFactor->setText(QStringLiteral("1"));
        dialog.btnOK->click();
    }));
    EXPECT_EQ(test.messages.size(), 1u);
    EXPECT_DOUBLE_EQ(Options().GetCranePressureFactor(), 1.0);
}

TEST_F(OptionsDialogTest, DefaultOnAnImperialDatabasePutsTheImperialValuesIn)
{
    UseImperialDatabase();
    TFormOptions dialog;
    Options().SetShowRadiusCircle(false);
    Options().SetShowMouseLine(false);
    Options().SetSavePath(QStringLiteral("/kept"));
    dialog.Fill(Options());
    // The answer given to the confirmation question: 7 is No, 6 is Yes.
    test.answer = 7;
    dialog.btnDefaultClick();
    EXPECT_EQ(dialog.edtPikeWidth->text(), QStringLiteral("1,8"));  // "No" changes nothing
    test.answer = 6;
    dialog.btnDefaultClick();
    // The button's imperial value, 1,3, differs from the 1,8 that Fill showed for an option never
    // set, so the change proves the button acted.
    EXPECT_EQ(dialog.edtPikeWidth->text(), QStringLiteral("1,3"));
    // The text carries a trailing blank, yet it is stored as 1.5 below, so reading the number has
    // to tolerate it.
    EXPECT_EQ(dialog.edtMoveRopeUpDown->text(), QStringLiteral("1,5 "));
    EXPECT_EQ(dialog.edtMoveAngleLuffingJib->text(), QStringLiteral("1"));
    EXPECT_EQ(dialog.pnlTerrainFillColor->Color(), 0x93EEFF);
    // The button resets only some controls: the mouse line is switched on again, while the radius
    // circle and the saving path keep what Fill put in.
    EXPECT_TRUE(dialog.CheckBoxMouseLine->isChecked());
    EXPECT_FALSE(dialog.chkShowRadiusCircle->isChecked());
    EXPECT_EQ(dialog.edtSavingPath->text(), QStringLiteral("/kept"));
    dialog.btnOKClick();
    dialog.Store(Options());
    EXPECT_DOUBLE_EQ(Config().GetDouble(QStringLiteral("shortjib.width.ft")), 1.3);
    EXPECT_DOUBLE_EQ(Config().GetDouble(QStringLiteral("move.rope.ft")), 1.5);
}

TEST_F(OptionsDialogTest, ExecuteOpensThePageAndStoresOnlyWhenConfirmed)
{
    struct Case { int page; int shown; };
    // Page 7 does not exist and falls back to page 1.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{2, 2}, Case{7, 1}}) {
        int shown = -1;
        EXPECT_FALSE(Execute(c.page, [&shown](TFormOptions& dialog) {
            shown = dialog.NotebookMain->currentIndex();
            dialog.edtBoomWidth->setText(QStringLiteral("9"));
            dialog.btnCancel->click();
        }));
        EXPECT_EQ(shown, c.shown) << c.page;
    }
    // The key is still absent after four cancelled runs, so opening and cancelling does not even
    // write a default.
    EXPECT_FALSE(Config().Has(QStringLiteral("mainboom.width.m")));
    EXPECT_TRUE(Execute(0, [](TFormOptions& dialog) {
        dialog.edtBoomWidth->setText(QStringLiteral("9"));
        dialog.btnOK->click();
    }));
    EXPECT_DOUBLE_EQ(Options().GetMainBoomWidth(), 9.0);
}

TEST_F(OptionsDialogTest, EveryCaptionFitsOnEveryPageInEveryLanguage)
{
    for (const TLanguage& language : test.app->Language->GetLanguages()) {
        ASSERT_TRUE(test.app->Language->SetLanguage(language.DisplayName));
        // Created after the language switch, so that its captions are in the language under test.
        TFormOptions dialog;
        dialog.Fill(Options());
        dialog.show();
        for (int page = 0; page < dialog.NotebookMain->count(); ++page) {
            dialog.SelectPage(page);
            QWidget* shown = dialog.NotebookMain->currentWidget();
            // A page that has just been selected may not be laid out yet. Activating its layout at
            // once gives the labels their final widths before they are measured.
            shown->layout()->activate();
            for (const QLabel* label : shown->findChildren<QLabel*>()) {
                // Hidden labels and labels that show a picture have no caption to measure.
                if (label->isVisible() && label->pixmap().isNull()) {
                    EXPECT_GE(label->width(), label->sizeHint().width())
                        << language.Code.toStdString() << ": " << label->text().toStdString();
                }
            }
            for (const QCheckBox* box : shown->findChildren<QCheckBox*>())
                EXPECT_GE(box->width(), box->sizeHint().width()) << box->text().toStdString();
        }
    }
}

TEST_F(OptionsDialogTest, AVisibleHelpPaneIsDockedWhileTheDialogShows)
{
    cSupporter& pane = *test.app->Supporter;
    pane.SetVisible(true);
    int width = 0;
    QWidget* parent = nullptr;
    QString page;
    Execute(1, [&](TFormOptions& dialog) {
        // Taken before the help button is clicked, since the clicks below change the docking.
        width = dialog.width();
        parent = pane.Window()->parentWidget();
        page = pane.CurrentPage();
        dialog.btnHelp->click();  // undocks: the pane goes off
        // 601 is the width of the dialog alone; the docked pane adds 250, giving 851.
        EXPECT_EQ(dialog.width(), 601);
        EXPECT_FALSE(pane.GetVisible());
        dialog.btnHelp->click();  // docks again
        EXPECT_EQ(dialog.width(), 601 + 250);
        dialog.btnCancel->click();
    });
    EXPECT_EQ(width, 601 + 250);
    EXPECT_NE(parent, nullptr);
    EXPECT_EQ(page, QStringLiteral("options.planner"));
    // Qt deletes child widgets together with their parent, so the pane must be detached before the
    // dialog is destroyed.
    EXPECT_EQ(pane.Window()->parentWidget(), nullptr);  // floats again
    EXPECT_TRUE(pane.GetVisible());
}

} // namespace
