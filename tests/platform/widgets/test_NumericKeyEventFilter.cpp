/*
 * Sends key presses straight to line edits and to a grid's cell editor with the numeric filter
 * installed, then checks the text left behind. Type sends characters and Chord sends Ctrl
 * combinations; sendEvent delivers them at once, so a result can be read on the next line. The
 * clipboard and the beep handler are shared by the whole process, so tests that paste or count
 * beeps set them first.
 */
#include <gtest/gtest.h>

#include "platform/Beep.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTableWidget>
#include <QTimer>

using testsupport::ScopedDecimalSeparator;

namespace {

void Type(QWidget* target, QChar c, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt numbers its keys for digits and ASCII punctuation by their character code, so '5' passes
    // through as it is; letters map by their distance from 'A', for either case.
    const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.unicode();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(c));
    QApplication::sendEvent(target, &press);
}

void Type(QWidget* target, const char* text)
{
    for (const char* p = text; *p; ++p)
        Type(target, QLatin1Char(*p));
}

TEST(NumericKeyEventFilter, EditKeepsItsTextNumeric)
{
    ScopedDecimalSeparator comma(u',');
    QLineEdit edit;
    velmarond::NumericKeyEventFilter::Install(&edit, false);
    // The a is dropped, the first dot becomes the comma, the second dot is refused because a
    // separator is there, and the minus is refused because negatives are off.
    Type(&edit, "1a2.3.4-");
    EXPECT_EQ(edit.text(), QStringLiteral("12,34"));
    edit.selectAll();
    // The old comma is inside the selection and about to be replaced, so a new separator is
    // allowed.
    Type(&edit, ".5");
    EXPECT_EQ(edit.text(), QStringLiteral(",5"));

    QChar key(u'.');
    NumericEditKeyPress(&edit, key, false);
    EXPECT_EQ(key, QChar());  // caret at the end of ",5"
    // The call above cleared the key through its reference, so it is set again; for a widget that
    // is no edit it must come back unchanged.
    key = u'.';
    QTableWidget notAnEdit;
    NumericEditKeyPress(&notAnEdit, key, false);
    EXPECT_EQ(key, QChar(u'.'));
}

TEST(NumericKeyEventFilter, EditLetsNegativeInAtTheStartOnly)
{
    ScopedDecimalSeparator dot(u'.');
    QLineEdit edit;
    velmarond::NumericKeyEventFilter::Install(&edit, true);
    Type(&edit, "5-");
    EXPECT_EQ(edit.text(), QStringLiteral("5"));
    edit.setCursorPosition(0);
    Type(&edit, "-");
    EXPECT_EQ(edit.text(), QStringLiteral("-5"));
    QGuiApplication::clipboard()->setText(QStringLiteral("abc"));
    edit.selectAll();
    Type(&edit, QChar(u'v'), Qt::ControlModifier);  // no letters by keyboard paste
    EXPECT_EQ(edit.text(), QStringLiteral("-5"));
}

// A chord as X11 delivers it: the letter's key with Ctrl, a control
// character as its text.
void Chord(QWidget* target, Qt::Key key)
{
    // Ctrl+A carries character 1, Ctrl+C 3 and Ctrl+Z 26.
    const QChar control(static_cast<char16_t>(key - Qt::Key_A + 1));
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier, QString(control));
    QApplication::sendEvent(target, &press);
}

TEST(NumericKeyEventFilter, EditCommandsReachTheEdit)
{
    ScopedDecimalSeparator comma(u',');
    QLineEdit edit(QStringLiteral("12,5"));
    velmarond::NumericKeyEventFilter::Install(&edit, false);
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    edit.setCursorPosition(0);
    Chord(&edit, Qt::Key_A);
    EXPECT_EQ(edit.selectedText(), QStringLiteral("12,5"));
    Chord(&edit, Qt::Key_C);
    EXPECT_EQ(clipboard->text(), QStringLiteral("12,5"));
    Chord(&edit, Qt::Key_X);
    EXPECT_EQ(edit.text(), QString());
    Chord(&edit, Qt::Key_Z);
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));
    edit.setCursorPosition(4);
    Chord(&edit, Qt::Key_V);  // the copied number once more: a second separator
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));
    // With everything selected the same paste replaces the text instead of making "12,512,5", so
    // it goes through.
    edit.selectAll();
    Chord(&edit, Qt::Key_V);
    EXPECT_EQ(edit.text(), QStringLiteral("12,5"));
    clipboard->setText(QStringLiteral(" 7.25\n"));
    edit.selectAll();
    Chord(&edit, Qt::Key_V);
    EXPECT_EQ(edit.text(), QStringLiteral("7,25"));
    Type(&edit, "x");  // typed keys are judged as before
    EXPECT_EQ(edit.text(), QStringLiteral("7,25"));
}

TEST(NumericKeyEventFilter, APasteThatIsNoNumberIsRefusedWithABeep)
{
    int beeps = 0;
    const velmarond::BeepHandler previous = velmarond::SetBeepHandler([&beeps]() { ++beeps; });
    QLineEdit edit(QStringLiteral("40"));
    velmarond::NumericKeyEventFilter::Install(&edit, false);
    QGuiApplication::clipboard()->setText(QStringLiteral("12 t"));
    edit.selectAll();
    QKeyEvent shiftInsert(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
    QApplication::sendEvent(&edit, &shiftInsert);
    EXPECT_EQ(edit.text(), QStringLiteral("40"));
    EXPECT_EQ(beeps, 1);

    // The edit's own menu pastes through the same judgement.
    edit.show();
    // The timer is armed before the menu event because the checks follow sendEvent directly: the
    // lambda has to run while the menu is open inside that call, and closing the menu lets it
    // return.
    QTimer::singleShot(0, []() {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction* action : menu->actions()) {
            if (action->text().startsWith(QLineEdit::tr("&Paste")))
                action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(2, 2), edit.mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(&edit, &menuEvent);
    EXPECT_EQ(edit.text(), QStringLiteral("40"));
    EXPECT_EQ(beeps, 2);
    EXPECT_FALSE(edit.acceptDrops());
    // The handler captures the local counter by reference, so it must be replaced before the test
    // ends.
    velmarond::SetBeepHandler(previous);
}

TEST(NumericKeyEventFilter, DeleteStillDeletes)
{
    QLineEdit edit(QStringLiteral("12"));
    velmarond::NumericKeyEventFilter::Install(&edit, false);
    edit.setCursorPosition(0);
    // The key as X11 delivers it: with the DEL character as its text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
    // A filter that judged by the text alone would take DEL for a character that is no digit and
    // swallow the key.
    QApplication::sendEvent(&edit, &press);
    EXPECT_EQ(edit.text(), QStringLiteral("2"));
}

TEST(NumericKeyEventFilter, GridEditorFollowsTheGridFilter)
{
    ScopedDecimalSeparator comma(u',');
    QTableWidget grid(1, 1);
    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1,5")));
    velmarond::NumericKeyEventFilter::Install(&grid, false, false);
    grid.show();
    grid.setCurrentCell(0, 0);
    grid.editItem(grid.item(0, 0));
    auto* editor = qobject_cast<QLineEdit*>(grid.indexWidget(grid.model()->index(0, 0)));
    ASSERT_NE(editor, nullptr);
    editor->setCursorPosition(3);
    // At the end of "1,5" the dot is a second separator and the minus is not allowed, so both
    // vanish; 7 and x are added.
    Type(editor, ".-7x");
    EXPECT_EQ(editor->text(), QStringLiteral("1,57x"));  // other keys reach the cell

    editor->setSelection(1, 2);
    EXPECT_EQ(GetGridCellSelText(&grid, 0, 0), QStringLiteral(",5"));
    Type(editor, ".");
    EXPECT_EQ(editor->text(), QStringLiteral("1,7x"));
}

} // namespace
