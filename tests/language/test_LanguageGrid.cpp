// The language tables side by side as the language editor edits them:
// rows from the first table plus the keys only later tables have, texts
// looked up by key, saving every table with every key in UTF-16LE, new
// languages, and read-only tables.
#include <gtest/gtest.h>

#include "language/LanguageGrid.h"
#include "core/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

using velmarond::LanguageGrid;

// The file name follows from the code, so "fr" gives "fr.lang", which the tests later look for in
// the language folders.
TLanguage Entry(const QString& code, const QString& name)
{
    TLanguage language;
    language.FileName = code + QStringLiteral(".lang");
    language.Code = code;
    language.DisplayName = name;
    return language;
}

class LanguageGridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The closing slash matters, because file paths here are made by putting the name straight
        // after the folder.
        folder = dir.path() + QLatin1Char('/');
        // The tests count on this order: these lines become rows 0 to 7. They hold a key given
        // twice, a redirection to another key, a line without "=" and blanks around a key and its
        // text.
        Write("en", {"_language=English", "word.ok=OK", "dup=first", "dup=second", "word.cancel=[=word.no=]",
                     "a line without", " spaced = text ", "word.no=No"});
        // Against the English table this one spells a key in capitals, lacks "word.cancel" and "
        // spaced ", and brings "only.german", which lands behind the English lines as row 8.
        Write("de", {"_language=Deutsch", "WORD.OK=Gut", "dup=erste", "dup=zweite", "word.no=Nein",
                     "only.german=Nur hier"});
        // The order here sets the column numbers: English is column 0 and supplies the first rows,
        // German is column 1.
        languages = {Entry("en", "English"), Entry("de", "Deutsch")};
    }

    // A failed assertion only leaves this helper; the calling SetUp goes on with its next line.
    void Write(const char* code, const QStringList& lines)
    {
        QFile file(folder + QString::fromUtf8(code) + QStringLiteral(".lang"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(velmarond::EncodeUtf16LeLines(lines));
    }

    // A file that can't be opened gives the same empty array as an empty file, so a comparison
    // alone doesn't tell a missing table from an empty one.
    QByteArray Bytes(const char* code) const
    {
        QFile file(folder + QString::fromUtf8(code) + QStringLiteral(".lang"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString folder;
    std::vector<TLanguage> languages;
};

TEST_F(LanguageGridTest, RowsAreTheFirstTablesLinesThenKeysOnlyLaterTablesHave)
{
    LanguageGrid grid;
    grid.Load(folder, languages);
    ASSERT_EQ(grid.ColumnCount(), 2);
    QStringList keys;
    for (int row = 0; row < grid.RowCount(); ++row)
        keys << grid.Key(row);
    // The line without "=" keeps a row of its own with an empty key, both "dup" lines stay, and
    // the blanks around "spaced" belong to the key.
    EXPECT_EQ(keys, (QStringList{"_language", "word.ok", "dup", "dup", "word.cancel", "", " spaced ", "word.no",
                                 "only.german"}));
    EXPECT_EQ(grid.Text(1, 1), QStringLiteral("Gut"));       // found without regard to case
    EXPECT_EQ(grid.Text(2, 0), QStringLiteral("first"));
    EXPECT_EQ(grid.Text(3, 0), QStringLiteral("second"));
    EXPECT_EQ(grid.Text(3, 1), QStringLiteral("erste"));     // the first occurrence in both rows
    EXPECT_EQ(grid.Text(4, 1), QString());                   // missing in German
    EXPECT_EQ(grid.Text(6, 0), QStringLiteral(" text "));
    EXPECT_EQ(grid.Text(8, 0), QString());
    EXPECT_EQ(grid.Text(8, 1), QStringLiteral("Nur hier"));
    EXPECT_FALSE(grid.Modified());
    EXPECT_FALSE(grid.ReadOnly());
}

TEST_F(LanguageGridTest, SavingWritesEveryKeyToEachColumnsOwnFileInUtf16)
{
    // Two languages with one display name: the columns still go to their own files.
    languages[1].DisplayName = QStringLiteral("English");
    LanguageGrid grid;
    grid.Load(folder, languages);
    // The check mark is outside Latin-1, so it comes back intact only if the file really holds
    // Unicode text.
    ASSERT_TRUE(grid.SetText(1, 1, QStringLiteral("Jawohl \u2713")));
    EXPECT_TRUE(grid.Modified());
    ASSERT_TRUE(grid.Save());
    EXPECT_FALSE(grid.Modified());

    const QByteArray german = Bytes("de");
    ASSERT_TRUE(german.startsWith("\xFF\xFE"));
    QString text;
    ASSERT_TRUE(velmarond::DecodeTextBytes(german, text));
    // Keys are written as the first table spells them, hence "word.ok" for the German "WORD.OK".
    // Both "dup" rows showed "erste", so it is written twice and "zweite" is lost. Keys German
    // lacked are written with an empty text.
    EXPECT_EQ(text, QStringLiteral("_language=Deutsch\r\nWORD.OK=Jawohl \u2713\r\n").replace("WORD.OK", "word.ok")
                        + QStringLiteral("dup=erste\r\ndup=erste\r\nword.cancel=\r\n spaced =\r\nword.no=Nein\r\n"
                                         "only.german=Nur hier\r\n"));
    ASSERT_TRUE(velmarond::DecodeTextBytes(Bytes("en"), text));
    // The first column also gains the key that only German had, with an empty text, while the line
    // without "=" isn't written. Blanks around key and text survive.
    EXPECT_EQ(text, QStringLiteral("_language=English\r\nword.ok=OK\r\ndup=first\r\ndup=second\r\n"
                                   "word.cancel=[=word.no=]\r\n spaced = text \r\nword.no=No\r\nonly.german=\r\n"));

    // Read back, the grid is the same.
    LanguageGrid again;
    again.Load(folder, languages);
    EXPECT_EQ(again.RowCount(), grid.RowCount() - 1);  // the line without "=" is gone
    EXPECT_EQ(again.Text(1, 1), QStringLiteral("Jawohl \u2713"));
    // With row 5 gone, "only.german" has moved up from row 8 to row 7.
    EXPECT_EQ(again.Text(7, 1), QStringLiteral("Nur hier"));
}

TEST_F(LanguageGridTest, ANewLanguageGetsItsNameAndTheRedirectionsAndMarksTheGridModified)
{
    LanguageGrid grid;
    grid.Load(folder, languages);
    // The result is the index of the new column: columns 0 and 1 are taken, so French gets 2.
    const int column = grid.AddLanguage(Entry("fr", "Fran\u00E7ais"));
    ASSERT_EQ(column, 2);
    EXPECT_TRUE(grid.Modified());
    EXPECT_EQ(grid.Text(0, column), QStringLiteral("Fran\u00E7ais"));
    // A redirection names another key rather than a wording, so it is taken over from the existing
    // table, while an ordinary text such as "word.ok" starts empty.
    EXPECT_EQ(grid.Text(4, column), QStringLiteral("[=word.no=]"));
    EXPECT_EQ(grid.Text(1, column), QString());
    EXPECT_FALSE(QFile::exists(folder + QStringLiteral("fr.lang")));  // written by the next save
    ASSERT_TRUE(grid.Save());
    QString text;
    ASSERT_TRUE(velmarond::ReadTextFile(folder + QStringLiteral("fr.lang"), text));
    EXPECT_TRUE(text.startsWith(QStringLiteral("_language=Fran\u00E7ais\r\nword.ok=\r\n")));
}

// A line break inside a text would end the line and start a new key.
TEST_F(LanguageGridTest, LineBreaksInATextBecomeBlanksOnEntryAndOnSave)
{
    LanguageGrid grid;
    grid.Load(folder, languages);
    // This is 9: eight English lines and the one key only German has.
    const int rows = grid.RowCount();
    const struct
    {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"first\r\nevil.key=injected", "first evil.key=injected"},
        {"a\nb\rc", "a b c"},
        {"\r\n", " "},
        {"plain", "plain"},
    };
    // A CR LF pair turns into one blank, and a lone CR or LF into one blank each, so "a\nb\rc" is
    // stored as "a b c".
    for (const auto& c : cases) {
        ASSERT_TRUE(grid.SetText(1, 0, QString::fromLatin1(c.typed)));
        EXPECT_EQ(grid.Text(1, 0), QString::fromLatin1(c.stored)) << c.typed;
    }
    // A new language's name comes from a dialog, not from a cell.
    const int column = grid.AddLanguage(Entry("fr", QStringLiteral("Fran\u00E7ais\r\nword.ok=Oui")));
    // A line break left in the name would give this column one line more than the first.
    EXPECT_EQ(grid.LinesOf(column).size(), grid.LinesOf(0).size());
    // The loop ended with "plain" in this cell, so a text with a line break is entered again for
    // the save to write.
    ASSERT_TRUE(grid.SetText(1, 0, QStringLiteral("OK\r\nevil.key=injected")));
    ASSERT_TRUE(grid.Save());

    LanguageGrid again;
    // German isn't loaded here, yet its extra key still has a row, because the save wrote that key
    // into the English file too. That leaves 9 - 1 = 8 rows.
    again.Load(folder, {Entry("en", "English"), Entry("fr", "Fran\u00E7ais word.ok=Oui")});
    EXPECT_EQ(again.RowCount(), rows - 1);  // only the line without "=" is gone
    EXPECT_EQ(again.Text(1, 0), QStringLiteral("OK evil.key=injected"));
    EXPECT_EQ(again.Text(0, 1), QStringLiteral("Fran\u00E7ais word.ok=Oui"));
    for (int row = 0; row < again.RowCount(); ++row)
        EXPECT_NE(again.Key(row), QStringLiteral("evil.key"));
}

TEST_F(LanguageGridTest, AReadOnlyOrUnreadableTableLeavesEveryTableAsItIs)
{
    // Only the second table loses its write permission; the checks below show that this also
    // blocks edits to the first column and new languages.
    QFile::setPermissions(folder + QStringLiteral("de.lang"), QFile::ReadOwner | QFile::ReadGroup);
    LanguageGrid grid;
    grid.Load(folder, languages);
    EXPECT_TRUE(grid.ReadOnly());
    EXPECT_TRUE(grid.GetColumn(1).readOnly);
    EXPECT_FALSE(grid.SetText(1, 0, QStringLiteral("changed")));
    EXPECT_EQ(grid.AddLanguage(Entry("fr", "Fran\u00E7ais")), -1);
    const QByteArray before = Bytes("en");
    EXPECT_FALSE(grid.Save());
    EXPECT_EQ(Bytes("en"), before);

    // The permission comes back so the file can be overwritten, and so that the second read-only
    // result stems from the content alone.
    QFile::setPermissions(folder + QStringLiteral("de.lang"), QFile::ReadOwner | QFile::WriteOwner);
    QFile broken(folder + QStringLiteral("de.lang"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The length is passed because the third byte is zero and would end a C string. After the byte
    // order mark, 00 D8 is the unit D800, the first half of a pair with no second half.
    broken.write("\xFF\xFE\x00\xD8", 4);  // a lone surrogate
    broken.close();
    grid.Load(folder, languages);
    EXPECT_TRUE(grid.ReadOnly());
}

// The program's tables as an installation ships them: no write permission
// anywhere, which the program judges read-only even for root. The user's
// folder does not exist before the first save.
class UserLanguageGridTest : public LanguageGridTest
{
protected:
    static constexpr QFile::Permissions kReadable =
        QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
    // The execute bits let the folder be entered and its files opened; without a write bit no file
    // can be created in it or removed from it.
    static constexpr QFile::Permissions kOpen = kReadable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;

    // The base class writes its tables first, while the folder still accepts new files. The
    // permissions are cut afterwards, and the bytes kept in "shipped" are what later checks
    // compare with.
    void SetUp() override
    {
        LanguageGridTest::SetUp();
        ASSERT_TRUE(home.isValid());
        user = home.path() + QStringLiteral("/user/language/");
        for (const char* code : {"en", "de"})
            QFile::setPermissions(folder + QString::fromUtf8(code) + QStringLiteral(".lang"), kReadable);
        QFile::setPermissions(folder, kOpen);
        shipped = {Bytes("en"), Bytes("de")};
    }
    // Removing the files needs write permission on their folder, so it is given back before the
    // temporary folder is deleted.
    void TearDown() override { QFile::setPermissions(folder, kOpen | QFile::WriteOwner); }

    QByteArray UserBytes(const char* code) const
    {
        QFile file(user + QString::fromUtf8(code) + QStringLiteral(".lang"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    velmarond::LanguageFolders Folders() const { return velmarond::LanguageFolders(folder, user); }

    QTemporaryDir home;
    QString user;
    QList<QByteArray> shipped;
};

TEST_F(UserLanguageGridTest, ATableTheUserChangedIsSavedIntoTheUsersFolderAndReadFromThere)
{
    LanguageGrid grid;
    grid.Load(Folders(), languages);
    EXPECT_FALSE(grid.ReadOnly());
    // Only English is edited and only French added. German stays untouched, so the save should
    // make two files in the user's folder, not three.
    ASSERT_TRUE(grid.SetText(1, 0, QStringLiteral("Okay")));
    const int french = grid.AddLanguage(Entry("fr", "Fran\u00E7ais"));
    ASSERT_TRUE(grid.Save());
    EXPECT_FALSE(grid.Modified());
    EXPECT_EQ((QList<QByteArray>{Bytes("en"), Bytes("de")}), shipped);
    EXPECT_TRUE(UserBytes("en").startsWith("\xFF\xFE"));
    EXPECT_TRUE(QFile::exists(user + QStringLiteral("fr.lang")));
    EXPECT_FALSE(QFile::exists(user + QStringLiteral("de.lang"))) << "a table the user left alone stays the program's";

    LanguageGrid again;
    // English and French now come from the user's folder and German from the program's. French is
    // listed third, so the index kept in "french" still fits.
    again.Load(Folders(), {Entry("en", "English"), Entry("de", "Deutsch"), Entry("fr", "Fran\u00E7ais")});
    EXPECT_FALSE(again.ReadOnly());
    EXPECT_EQ(again.Text(1, 0), QStringLiteral("Okay"));
    EXPECT_EQ(again.Text(1, 1), QStringLiteral("Gut"));
    EXPECT_EQ(again.Text(0, french), QStringLiteral("Fran\u00E7ais"));
    // Once the user has a copy it is saved with the others, and takes in
    // the keys they bring.
    ASSERT_TRUE(again.SetText(1, 1, QStringLiteral("Jawohl")));
    ASSERT_TRUE(again.Save());
    QString text;
    ASSERT_TRUE(velmarond::DecodeTextBytes(UserBytes("de"), text));
    // The line breaks on both sides make this match a whole line, not the tail of a longer key or
    // the start of a longer text.
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nword.ok=Jawohl\r\n")));
    ASSERT_TRUE(velmarond::DecodeTextBytes(UserBytes("en"), text));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nword.ok=Okay\r\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\r\nonly.german=\r\n")));
    EXPECT_EQ((QList<QByteArray>{Bytes("en"), Bytes("de")}), shipped);
}

// A key the program's table gained after the user saved a copy shows in
// the user's column, and the next save keeps it.
TEST_F(UserLanguageGridTest, AUsersCopyTakesInTheKeysOfANewerProgramTable)
{
    QDir().mkpath(user);
    QFile copy(user + QStringLiteral("en.lang"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(velmarond::EncodeUtf16LeLines({QStringLiteral("_language=English"), QStringLiteral("word.ok=Okay")}));
    // Closing writes out what the file object still buffers; the grid opens the file by itself and
    // could otherwise find it incomplete.
    copy.close();
    LanguageGrid grid;
    grid.Load(Folders(), languages);
    // The user's "Okay" wins over the program's "OK". The program's keys follow in its own order,
    // with "word.cancel" directly after the first "dup".
    QStringList rows;
    for (int row = 0; row < grid.RowCount(); ++row)
        rows << grid.Key(row) + QLatin1Char('=') + grid.Text(row, 0);
    // The user's lines, then the program's that name other keys.
    EXPECT_EQ(rows.mid(0, 4),
              (QStringList{"_language=English", "word.ok=Okay", "dup=first", "word.cancel=[=word.no=]"}));
    EXPECT_TRUE(rows.contains(QStringLiteral("word.no=No")));
}

TEST_F(UserLanguageGridTest, WhereTheUserCannotSaveTheGridIsReadOnlyAndNothingIsWritten)
{
    const QString blocked = home.path() + QStringLiteral("/blocked/");
    QDir().mkpath(blocked);
    // Taking away the write permission means the missing "user/language" folders can't be created
    // below this one.
    QFile::setPermissions(blocked, kOpen);
    QDir().mkpath(user);
    QFile copy(user + QStringLiteral("de.lang"));
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(velmarond::EncodeUtf16LeLines({QStringLiteral("_language=Deutsch")}));
    copy.close();
    QFile::setPermissions(user + QStringLiteral("de.lang"), kReadable);
    // Each case closes the way to saving at another point: at one existing copy, at the creation
    // of the folder, and by having no folder at all.
    const struct
    {
        const char* name;
        velmarond::LanguageFolders folders;
    } cases[] = {
        {"the user's copy is read-only", Folders()},
        {"the user's folder lies in a read-only one", velmarond::LanguageFolders(folder, blocked + "user/language/")},
        {"no user folder", velmarond::LanguageFolders(folder, QString())},
    };
    for (const auto& c : cases) {
        LanguageGrid grid;
        grid.Load(c.folders, languages);
        EXPECT_TRUE(grid.ReadOnly()) << c.name;
        EXPECT_FALSE(grid.SetText(1, 0, QStringLiteral("changed"))) << c.name;
        EXPECT_FALSE(grid.Save()) << c.name;
    }
    // Neither loading nor the refused save may leave traces, not even an empty folder.
    EXPECT_FALSE(QFile::exists(blocked + QStringLiteral("user")));
    EXPECT_FALSE(QFile::exists(user + QStringLiteral("en.lang")));
    EXPECT_EQ((QList<QByteArray>{Bytes("en"), Bytes("de")}), shipped);
    QFile::setPermissions(blocked, kOpen | QFile::WriteOwner);
}

} // namespace
