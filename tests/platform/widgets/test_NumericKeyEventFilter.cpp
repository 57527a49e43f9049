#include <gtest/gtest.h>

#include "platform/widgets/NumericKeyEventFilter.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

using testsupport::ScopedDecimalSeparator;

namespace {

void Type(QWidget* target, QChar c, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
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
    Type(&edit, "1a2.3.4-");
    EXPECT_EQ(edit.text(), QStringLiteral("12,34"));
    edit.selectAll();
    Type(&edit, ".5");
    EXPECT_EQ(edit.text(), QStringLiteral(",5"));

    QChar key(u'.');
    NumericEditKeyPress(&edit, key, false);
    EXPECT_EQ(key, QChar());  // caret at the end of ",5"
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
    edit.selectAll();
    Type(&edit, QChar(u'v'), Qt::ControlModifier);  // no paste by keyboard
    EXPECT_EQ(edit.text(), QStringLiteral("-5"));
}

TEST(NumericKeyEventFilter, DeleteStillDeletes)
{
    QLineEdit edit(QStringLiteral("12"));
    velmarond::NumericKeyEventFilter::Install(&edit, false);
    edit.setCursorPosition(0);
    // The key as X11 delivers it: with the DEL character as its text.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7F)));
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
    Type(editor, ".-7x");
    EXPECT_EQ(editor->text(), QStringLiteral("1,57x"));  // other keys reach the cell

    editor->setSelection(1, 2);
    EXPECT_EQ(GetGridCellSelText(&grid, 0, 0), QStringLiteral(",5"));
    Type(editor, ".");
    EXPECT_EQ(editor->text(), QStringLiteral("1,7x"));
}

} // namespace
