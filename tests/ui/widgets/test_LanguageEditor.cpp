// The language editor over copies of the shipped tables: an edit saved
// into the user's language folder and read back in UTF-16LE, a new language
// through its dialog, the dialog's checks, asking before closing with
// changes, a user's table that cannot be written and the editor's link
// commands.
#include <gtest/gtest.h>

#include "core/TextCodec.h"
#include "language/cLanguage.h"
#include "app/widgets/WindowTestApp.h"
#include "ui/frmLanguage.h"
#include "ui/frmLanguageNew.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QKeyEvent>
#include <QTimer>

namespace {

// As the user types it, key by key.
void TypeText(QLineEdit* edit, const QString& text)
{
    for (const QChar c : text) {
        // The key code is 0 because the line edit inserts the text of the event. Sending key
        // presses instead of calling setText brings in whatever filtering the field applies to
        // typing.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(edit, &press);
    }
}

// Keeps apart the two folders that matter here: Folder() holds the shipped tables, UserFolder()
// receives what the editor saves. An editor reads the tables when it is constructed, so the tests
// create a second one to see what was really written.
class LanguageEditorTest : public ::testing::Test
{
protected:
    QString Folder() const { return test.common + QStringLiteral("language/"); }
    QString UserFolder() const { return test.app->UserLanguageFolder; }

    // A file that cannot be opened gives an empty array, the same as an empty file.
    static QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Looks the key up in column 0 and gives -1 when no row has it, which is also how a test shows
    // that a key was not added.
    int RowOf(const TFormLanguage& editor, const QString& key) const
    {
        for (int row = 0; row < editor.NextGrid->rowCount(); ++row) {
            if (editor.NextGrid->item(row, 0)->text() == key)
                return row;
        }
        return -1;
    }

    QStringList Headers(const TFormLanguage& editor) const
    {
        QStringList headers;
        for (int c = 0; c < editor.NextGrid->columnCount(); ++c)
            headers << editor.NextGrid->horizontalHeaderItem(c)->text();
        return headers;
    }

    WindowTestApp test{false};
};

TEST_F(LanguageEditorTest, TheGridShowsEveryKeyWithOneColumnPerLanguage)
{
    TFormLanguage editor;
    // The other tests count on this order: column 1 is German, column 2 English, and an added
    // language becomes column 3.
    EXPECT_EQ(Headers(editor), (QStringList{"KEY NAME", "Deutsch", "English"}));
    const int row = RowOf(editor, QStringLiteral("word.metric"));
    ASSERT_GE(row, 0);
    EXPECT_EQ(editor.NextGrid->item(row, 1)->text(), QStringLiteral("Metrisch"));
    EXPECT_EQ(editor.NextGrid->item(row, 2)->text(), QStringLiteral("Metric"));
    EXPECT_FALSE(editor.NextGrid->item(row, 0)->flags() & Qt::ItemIsEditable);
    EXPECT_TRUE(editor.NextGrid->item(row, 1)->flags() & Qt::ItemIsEditable);
    // The editor is never shown here, so isVisible would be false in any case; isVisibleTo tells
    // whether the panel would appear along with the editor.
    EXPECT_FALSE(editor.pnlReadOnly->isVisibleTo(&editor));
    EXPECT_FALSE(editor.Modified());
    EXPECT_EQ(editor.windowTitle(), test.Text("language"));
}

TEST_F(LanguageEditorTest, AnEditIsSavedInUtf16AndReadBack)
{
    const QByteArray shipped = Bytes(Folder() + QStringLiteral("en.lang"));
    // The lambda ends the first editor's life before the second is created and passes on only the
    // row number, so the text found later can come only from the files.
    const int row = [&] {
        TFormLanguage editor;
        const int r = RowOf(editor, QStringLiteral("word.metric"));
        editor.NextGrid->item(r, 2)->setText(QStringLiteral("Metric \u2013 SI"));
        EXPECT_TRUE(editor.Modified());
        editor.actSave->trigger();
        EXPECT_FALSE(editor.Modified());
        return r;
    }();
    // Saving leaves the shipped table as it was, byte for byte; the edited text goes into a table
    // of the same name in the user's folder.
    EXPECT_EQ(Bytes(Folder() + QStringLiteral("en.lang")), shipped);
    EXPECT_FALSE(QFile::exists(UserFolder() + QStringLiteral("de.lang")));  // not edited
    const QByteArray bytes = Bytes(UserFolder() + QStringLiteral("en.lang"));
    // FF FE is the byte order mark of UTF-16 in little-endian order.
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    QString text;
    ASSERT_TRUE(velmarond::DecodeTextBytes(bytes, text));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nword.metric=Metric \u2013 SI\r\n")));
    TFormLanguage again;
    EXPECT_EQ(again.NextGrid->item(row, 2)->text(), QStringLiteral("Metric \u2013 SI"));
    // There is no German table in the user's folder, so this text still comes from the shipped
    // one.
    EXPECT_EQ(again.NextGrid->item(row, 1)->text(), QStringLiteral("Metrisch"));
}

// Pasted from another program, a text may bring its line end along.
TEST_F(LanguageEditorTest, ALineBreakInACellBecomesABlankAndWritesNoNewKey)
{
    const int row = [&] {
        TFormLanguage editor;
        const int r = RowOf(editor, QStringLiteral("word.metric"));
        // A table holds one key=value pair per line, so a line end written as it stands would make
        // "evil.key" a key of its own. The two characters CR and LF become a single blank.
        editor.NextGrid->item(r, 2)->setText(QStringLiteral("Metric\r\nevil.key=injected"));
        EXPECT_EQ(editor.NextGrid->item(r, 2)->text(), QStringLiteral("Metric evil.key=injected"));
        editor.actSave->trigger();
        return r;
    }();
    TFormLanguage again;
    EXPECT_EQ(again.NextGrid->item(row, 2)->text(), QStringLiteral("Metric evil.key=injected"));
    EXPECT_EQ(RowOf(again, QStringLiteral("evil.key")), -1);
}

TEST_F(LanguageEditorTest, ANewLanguageComesThroughItsDialogAndMarksTheEditorModified)
{
    TFormLanguage editor;
    // Triggering the action blocks in the dialog's own event loop. The timer is therefore set
    // first and fires inside that loop, when the dialog is the active modal widget.
    QTimer::singleShot(0, []() {
        auto* dialog = qobject_cast<TFormLanguageNew*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        TypeText(dialog->edtShortName, QStringLiteral("FR"));
        dialog->edtName->setText(QStringLiteral("  Fran\u00E7ais "));
        dialog->btnCreate->click();
    });
    editor.actNewLanguage->trigger();
    EXPECT_EQ(Headers(editor).last(), QStringLiteral("Fran\u00E7ais"));
    EXPECT_TRUE(editor.Modified());
    EXPECT_EQ(editor.NextGrid->item(RowOf(editor, QStringLiteral("_language")), 3)->text(), QStringLiteral("Fran\u00E7ais"));
    // The new column holds the reference to word.accept as written, not the text it stands for.
    EXPECT_EQ(editor.NextGrid->item(RowOf(editor, QStringLiteral("splat.accept")), 3)->text(),
              QStringLiteral("[=word.accept=]"));
    // Until the save the language exists only in memory: it is already in the language list below,
    // but has no file.
    EXPECT_FALSE(QFile::exists(UserFolder() + QStringLiteral("fr.lang")));
    const std::vector<TLanguage>& languages = cApp::GetInstance()->Language->GetLanguages();
    ASSERT_FALSE(languages.empty());
    EXPECT_EQ(languages.back().Code, QStringLiteral("fr"));
    EXPECT_EQ(languages.back().FileName, QStringLiteral("fr.lang"));
    editor.actSave->trigger();
    EXPECT_TRUE(QFile::exists(UserFolder() + QStringLiteral("fr.lang")));
    EXPECT_FALSE(QFile::exists(Folder() + QStringLiteral("fr.lang")));
}

TEST_F(LanguageEditorTest, TheNewLanguageDialogWantsTwoLettersANameAndANewFile)
{
    TFormLanguageNew dialog;
    TypeText(dialog.edtShortName, QStringLiteral("Ab1c"));
    EXPECT_EQ(dialog.edtShortName->text(), QStringLiteral("ab"));  // letters only, two, lower case
    // Each refusal beeps once, and only an existing table also brings a message: "a" is too short,
    // "de" is taken, and the name " " is blank. Tag staying 0 shows that nothing was created.
    struct Case { const char* code; const char* name; int beeps; size_t messages; };
    const std::vector<Case> cases = {
        {"a", "Name", 1, 0},
        {"de", "Deutsch 2", 1, 1},  // the table exists
        {"xx", " ", 1, 0},
    };
    for (const Case& c : cases) {
        test.beeps = 0;
        test.messages.clear();
        dialog.edtShortName->setText(QString::fromLatin1(c.code));
        dialog.edtName->setText(QString::fromLatin1(c.name));
        dialog.btnCreate->click();
        EXPECT_EQ(dialog.Tag(), 0) << c.code;
        EXPECT_EQ(test.beeps, c.beeps) << c.code;
        ASSERT_EQ(test.messages.size(), c.messages) << c.code;
    }
    // The name is still the blank one of the last case, so the existing file is reported even when
    // the name is missing too.
    dialog.edtShortName->setText(QStringLiteral("de"));
    dialog.btnCreate->click();
    ASSERT_FALSE(test.messages.empty());
    EXPECT_EQ(test.messages.back().second,
              test.Text("msg.fileexists").replace(QStringLiteral("%%"), QStringLiteral("de.lang")));
}

TEST_F(LanguageEditorTest, ClosingWithChangesAsksFirst)
{
    struct Case { int answer; bool closes; bool saved; };
    // Answer 2 keeps the editor open, 7 closes without saving, 6 saves and closes, and 0 closes
    // like 7.
    for (const Case c : {Case{2, false, false}, Case{7, true, false}, Case{6, true, true}, Case{0, true, false}}) {
        TFormLanguage editor;
        editor.show();
        const int row = RowOf(editor, QStringLiteral("word.imperial"));
        // The answer is part of the text, so each pass recognises its own save. The pass with 0
        // finds "Imperial 6" from the one before and rightly counts as not saved.
        editor.NextGrid->item(row, 2)->setText(QStringLiteral("Imperial %1").arg(c.answer));
        test.answer = c.answer;
        test.messages.clear();
        EXPECT_EQ(editor.close(), c.closes) << c.answer;
        ASSERT_EQ(test.messages.size(), 1u);
        EXPECT_EQ(test.messages[0].first, TFormMessageBox::ConfirmationCancel);
        EXPECT_EQ(test.messages[0].second,
                  test.Text("language.msg.changed").replace(QStringLiteral("%%"), editor.windowTitle()));
        TFormLanguage reread;
        EXPECT_EQ(reread.NextGrid->item(row, 2)->text() == QStringLiteral("Imperial %1").arg(c.answer), c.saved);
    }
}

// Tables are saved into the user's folder: a read-only table of the
// program's is no hindrance, the user's own copy that cannot be written is.
TEST_F(LanguageEditorTest, AUsersTableThatCannotBeWrittenMakesTheEditorReadOnly)
{
    QFile::setPermissions(Folder() + QStringLiteral("de.lang"), QFile::ReadOwner);
    {
        TFormLanguage editor;
        EXPECT_FALSE(editor.pnlReadOnly->isVisibleTo(&editor));
        EXPECT_TRUE(editor.actSave->isEnabled());
    }
    // The user's folder may not exist before a first save, and QFile::copy does not create it.
    ASSERT_TRUE(QDir().mkpath(UserFolder()));
    ASSERT_TRUE(QFile::copy(Folder() + QStringLiteral("de.lang"), UserFolder() + QStringLiteral("de.lang")));
    QFile::setPermissions(UserFolder() + QStringLiteral("de.lang"), QFile::ReadOwner);
    TFormLanguage editor;
    EXPECT_TRUE(editor.pnlReadOnly->isVisibleTo(&editor));
    EXPECT_EQ(editor.pnlReadOnly->text(), test.Text("language.filesreadonly"));
    EXPECT_FALSE(editor.actSave->isEnabled());
    EXPECT_FALSE(editor.actNewLanguage->isEnabled());
    // One locked table locks the whole editor: only de.lang is read-only, yet the English cell in
    // column 2 cannot be edited either.
    EXPECT_FALSE(editor.NextGrid->item(1, 2)->flags() & Qt::ItemIsEditable);
}

TEST_F(LanguageEditorTest, LinkCommandsOfTheEditor)
{
    TFormLanguage editor;
    editor.NextGrid->item(1, 2)->setText(QStringLiteral("changed"));
    editor.ExecuteAction(QStringLiteral("language.show()"));
    editor.ExecuteAction(QStringLiteral("planner.save()"));  // not the editor's
    // Neither command touched the unsaved change or raised a message; only language.save() below
    // clears it.
    EXPECT_TRUE(editor.Modified());
    EXPECT_TRUE(test.messages.empty());
    editor.ExecuteAction(QStringLiteral("language.save()"));
    EXPECT_FALSE(editor.Modified());
    editor.ExecuteAction(QStringLiteral("language.rename(x)"));
    ASSERT_EQ(test.messages.size(), 1u);
    // The message quotes the method up to and including its opening bracket, so the argument x
    // does not appear.
    EXPECT_EQ(test.messages[0].second, QStringLiteral("action::language: Don't find method: rename("));
}

} // namespace
