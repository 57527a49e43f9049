// Language tables: choosing the table, looking up texts with redirections,
// help contexts, the file encodings, and the shipped tables against the keys
// the code asks for.
#include <gtest/gtest.h>

#include "core/TextCodec.h"
#include "language/LanguageFileRead.h"
#include "language/cLanguage.h"
#include "core/cPropertyList.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

// Opening for writing truncates, so a second call replaces the file. The QFile closes on return,
// which puts the bytes on disk before a cLanguage reads them. A failed ASSERT leaves only this
// helper, not the test that called it.
void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The path is plain concatenation, so the folder must end in a slash. The position of an entry in
// the list becomes its line number, which the help context tests count on.
void WriteTable(const QString& folder, const QString& code, const QStringList& lines)
{
    WriteBytes(folder + code + QStringLiteral(".lang"), velmarond::EncodeUtf16LeLines(lines));
}

// Each test gets a fresh folder with an English and a German table and an empty configuration. The
// configuration is a fixture member because a cLanguage still writes to it while being destroyed:
// it has to outlive the objects that the test bodies create.
class LanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + QStringLiteral("/language/");
        ASSERT_TRUE(QDir().mkpath(folder));
        // Each line stands for one case of the parser or the lookup, and the order counts: the
        // blank line and the one without separator hold numbers 1 and 2, which puts "word.ok" at
        // 3. Add new lines at the end, or the help context test fails.
        WriteTable(folder, QStringLiteral("en"),
                   {QStringLiteral("_language=English"), QString(), QStringLiteral("a line without separator"),
                    QStringLiteral("word.ok=OK"), QStringLiteral("WORD.OK=second"),
                    QStringLiteral("form.ok=[=word.ok=]"), QStringLiteral("chain.one=[=form.ok=]"),
                    QStringLiteral("loop.a=[=loop.b=]"), QStringLiteral("loop.b=[=loop.a=]"),
                    QStringLiteral("loop.self=[=loop.self=]"), QStringLiteral("two=[=word.ok=][=word.ok=]"),
                    QStringLiteral("prefixed=x[=word.ok=]"), QStringLiteral("equals==starts with ="),
                    QStringLiteral(" spaced = kept ")});
        // German holds just its name and one text, so another key found while German is chosen
        // shows that the English fallback works.
        WriteTable(folder, QStringLiteral("de"), {QStringLiteral("_language=Deutsch"), QStringLiteral("word.ok=Gut")});
    }

    QTemporaryDir dir;
    QString folder;
    cPropertyList config;
};

// The system language is used when no code is configured or when the configured one has no table,
// as with "fr" here. In the "DE" case the system language is "en", so that a comparison ignoring
// case would show up as "de".
TEST_F(LanguageTest, ChoosesTheTableByConfigurationThenBySystemLanguage)
{
    struct Case
    {
        const char* configured;  // nullptr: no "app.language"
        const char* system;
        const char* expected;
    } cases[] = {
        {"de", "en", "de"},
        {nullptr, "de", "de"},
        {nullptr, "en", "en"},
        {"DE", "en", "en"},  // codes compare exactly
        {"fr", "de", "de"},
    };
    for (const Case& c : cases) {
        // A new list for each case: a cLanguage stores its code on destruction, and a shared list
        // would carry that code into the next case.
        cPropertyList list;
        // With nullptr the key stays absent altogether, which is a different state from an empty
        // value.
        if (c.configured)
            list.SetString(QStringLiteral("app.language"), QString::fromLatin1(c.configured));
        cLanguage language(&list, folder, QString::fromLatin1(c.system));
        EXPECT_TRUE(language.IsLoaded()) << c.expected;
        EXPECT_EQ(language.GetCurrentLanguage().Code, QString::fromLatin1(c.expected));
    }
}

// French stands for the languages without a mapping of their own, which end at English.
TEST(LanguageCodes, SystemLanguageMapsToGermanSpanishOrEnglish)
{
    EXPECT_EQ(cLanguage::LanguageCodeFor(QLocale::German), QStringLiteral("de"));
    EXPECT_EQ(cLanguage::LanguageCodeFor(QLocale::Spanish), QStringLiteral("es"));
    EXPECT_EQ(cLanguage::LanguageCodeFor(QLocale::French), QStringLiteral("en"));
}

// The German table stays in the folder, yet loading fails: neither "fr" nor the English fallback
// has a file, and no other table is taken in their place. The second half tells a missing folder
// apart by its own error text.
TEST_F(LanguageTest, WithoutAFittingTableNothingIsLoaded)
{
    QFile::remove(folder + QStringLiteral("en.lang"));
    cLanguage language(&config, folder, QStringLiteral("fr"));
    EXPECT_FALSE(language.IsLoaded());
    EXPECT_EQ(language.GetErrorText(), QStringLiteral("Found no language files in folder ") + folder);

    const QString missing = dir.path() + QStringLiteral("/nothing/");
    cLanguage none(&config, missing, QStringLiteral("en"));
    EXPECT_FALSE(none.IsLoaded());
    EXPECT_EQ(none.GetErrorText(), QStringLiteral("Language path not exists! ") + missing);
}

// The two settings are written at different times: the folder as soon as the object exists, the
// language code when it is destroyed. The inner block forces that destruction, so the last check
// sits outside it.
TEST_F(LanguageTest, KeepsFolderAndCurrentCodeInTheConfiguration)
{
    {
        cLanguage language(&config, folder, QStringLiteral("en"));
        EXPECT_EQ(config.GetString(QStringLiteral("app.path.language")), folder);
        // SetLanguage takes the display name from the "_language" line, not the code; the
        // configuration later receives the code "de".
        ASSERT_TRUE(language.SetLanguage(QStringLiteral("Deutsch")));
        EXPECT_FALSE(config.Has(QStringLiteral("app.language")));
    }
    EXPECT_EQ(config.GetString(QStringLiteral("app.language")), QStringLiteral("de"));
}

// "chain.one" leads to "form.ok", that to "word.ok", and so to "OK"; a circle ends as an empty
// text. A value counts as a redirection only when it is exactly one, so "two" and "prefixed" come
// back as written. A line splits at its first "=", which leaves "=starts with =" for "equals", and
// blanks around key and value are kept.
TEST_F(LanguageTest, TextsResolveRedirectionsAndEndCircles)
{
    cLanguage language(&config, folder, QStringLiteral("en"));
    const struct
    {
        const char* key;
        const char* text;
    } cases[] = {
        {"word.ok", "OK"},            {"Word.OK", "OK"},  // first line wins, any case
        {"form.ok", "OK"},            {"chain.one", "OK"},
        {"loop.a", ""},               {"loop.self", ""},
        {"two", "[=word.ok=][=word.ok=]"}, {"prefixed", "x[=word.ok=]"},
        {"equals", "=starts with ="}, {" spaced ", " kept "},
        {"spaced", ""},               {"missing.key", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language.GetText(QString::fromLatin1(c.key)), QString::fromLatin1(c.text)) << c.key;
}

TEST_F(LanguageTest, HelpContextIsTheLineOfTheKey)
{
    cLanguage language(&config, folder, QStringLiteral("en"));
    EXPECT_EQ(language.GetHelpContext(QStringLiteral("_language")), 0);
    EXPECT_EQ(language.GetHelpContext(QStringLiteral("word.ok")), 3);  // blank and separator-less lines count
    EXPECT_EQ(language.GetHelpContext(QStringLiteral("nothing")), -1);
    EXPECT_EQ(language.GetKeyName(3), QStringLiteral("word.ok"));
    EXPECT_EQ(language.GetKeyName(2), QString());
    EXPECT_EQ(language.GetKeyName(-1), QString());
    EXPECT_EQ(language.GetKeyName(language.LineCount()), QString());
}

// A failed switch drops the loaded texts but keeps the list of languages, so a later switch to a
// known name works without a new object.
TEST_F(LanguageTest, SwitchingToAnUnknownNameEmptiesTheTable)
{
    cLanguage language(&config, folder, QStringLiteral("en"));
    EXPECT_FALSE(language.SetLanguage(QStringLiteral("Klingon")));
    EXPECT_EQ(language.GetErrorText(), QStringLiteral("Language 'Klingon' not found!"));
    EXPECT_EQ(language.GetText(QStringLiteral("word.ok")), QString());
    EXPECT_TRUE(language.SetLanguage(QStringLiteral("Deutsch")));
    EXPECT_EQ(language.GetText(QStringLiteral("word.ok")), QStringLiteral("Gut"));
}

// Both "de" and "zz" call themselves "Deutsch". Although "de" is asked for, the later entry of
// that name ends up on top, and the current code follows it to "zz".
TEST_F(LanguageTest, TablesWithTheSameNameLoadInListOrder)
{
    WriteTable(folder, QStringLiteral("zz"), {QStringLiteral("_language=Deutsch"), QStringLiteral("word.ok=Später")});
    cLanguage language(&config, folder, QStringLiteral("de"));
    EXPECT_EQ(language.GetText(QStringLiteral("word.ok")), QStringLiteral("Später"));
    EXPECT_EQ(language.GetCurrentLanguage().Code, QStringLiteral("zz"));
}

// A language just begun in the editor holds little more than its name: the
// captions it leaves empty come from the English table.
TEST_F(LanguageTest, TextsEmptyInTheChosenTableComeFromTheEnglishOne)
{
    // "loop.b" is left out, so the circle runs through both tables: "loop.a" from here, "loop.b"
    // from English, and back. "only.fr" must stay the fifth line, because its help context is
    // checked as 4 below.
    WriteTable(folder, QStringLiteral("fr"),
               {QStringLiteral("_language=Fran\u00E7ais"), QStringLiteral("word.ok="), QStringLiteral("form.ok=[=word.ok=]"),
                QStringLiteral("loop.a=[=loop.b=]"), QStringLiteral("only.fr=Seul")});
    cLanguage language(&config, folder, QStringLiteral("fr"));
    ASSERT_EQ(language.GetCurrentLanguage().Code, QStringLiteral("fr"));
    const struct
    {
        const char* key;
        const char* text;
    } cases[] = {
        {"word.ok", "OK"},              // empty here
        {"form.ok", "OK"},              // a redirection to an empty text
        {"chain.one", "OK"},            // missing here, resolved in English
        {"loop.a", ""},                 // a circle in both
        {"only.fr", "Seul"},
        {"equals", "=starts with ="},
        {"missing.key", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(language.GetText(QString::fromLatin1(c.key)), QString::fromUtf8(c.text)) << c.key;
    EXPECT_EQ(language.GetHelpContext(QStringLiteral("only.fr")), 4);  // still the chosen table's lines

    // The switch has to drop the French texts while English stays as the fallback. "form.ok" is
    // missing in German, so its redirection comes from English, but the target "word.ok" is again
    // looked up in German first: "Gut", not "OK".
    ASSERT_TRUE(language.SetLanguage(QStringLiteral("Deutsch")));
    EXPECT_EQ(language.GetText(QStringLiteral("word.ok")), QStringLiteral("Gut"));
    EXPECT_EQ(language.GetText(QStringLiteral("only.fr")), QString());
    EXPECT_EQ(language.GetText(QStringLiteral("form.ok")), QStringLiteral("Gut"));  // each key of a chain here first
    // The fallback goes as well: English still has "word.ok" on disk, yet the lookup gives an
    // empty text.
    EXPECT_FALSE(language.SetLanguage(QStringLiteral("Klingon")));
    EXPECT_EQ(language.GetText(QStringLiteral("word.ok")), QString());  // a failed switch leaves nothing
}

// AddLanguage puts an entry in the list without creating a file. HasTable looks at the disk on
// each call, so the same entry changes from false to true once the table is written.
TEST_F(LanguageTest, ALanguageHasATableOnlyOnceItsFileExists)
{
    cLanguage language(&config, folder, QStringLiteral("en"));
    TLanguage french;
    french.Code = QStringLiteral("fr");
    french.FileName = QStringLiteral("fr.lang");
    french.DisplayName = QStringLiteral("Fran\u00E7ais");
    language.AddLanguage(french);
    EXPECT_FALSE(language.HasTable(french));
    EXPECT_TRUE(language.HasTable(language.GetLanguages().front()));
    WriteTable(folder, QStringLiteral("fr"), {QStringLiteral("_language=Fran\u00E7ais")});
    EXPECT_TRUE(language.HasTable(french));
}

TEST_F(LanguageTest, ReadsEveryEncodingAndRefusesBrokenUtf16)
{
    const QString text = QStringLiteral("_language=Deutsch\r\nword.ok=Grüße\r\n");
    // The byte order mark is given with its length, and the loop puts the high byte first: "ü",
    // U+00FC, becomes 00 FC.
    QByteArray be("\xFE\xFF", 2);
    for (QChar c : text)
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    // The ANSI literal is split before the "e" because a hex escape would otherwise take it in as
    // a further digit; its lines also end once in LF and once in CR. The odd case appends a single
    // zero byte, so the last UTF-16 unit is incomplete. In the surrogate case 00 D8 is U+D800, the
    // first half of a pair without its second.
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* expected;
    } cases[] = {
        {"utf-16le", velmarond::EncodeUtf16LeLines(text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)), "Grüße"},
        {"utf-16be", be, "Grüße"},
        {"utf-8 with mark", QByteArray("\xEF\xBB\xBF") + text.toUtf8(), "Grüße"},
        {"ansi", QByteArray("_language=Deutsch\nword.ok=Gr\xFC\xDF" "e\r"), "Grüße"},
        {"odd byte count", velmarond::EncodeUtf16LeLines({QStringLiteral("_language=Deutsch"),
                                                         QStringLiteral("word.ok=x")}) + QByteArray("\0", 1), ""},
        {"lone surrogate", QByteArray("\xFF\xFE", 2) + QByteArray("w\0=\0\x00\xD8", 6), ""},
    };
    for (const auto& c : cases) {
        // The file is replaced before the object is built, since the constructor already reads the
        // folder.
        WriteBytes(folder + QStringLiteral("de.lang"), c.bytes);
        cLanguage language(&config, folder, QStringLiteral("en"));
        // The result is not asserted because the outcome differs by case. An empty text below
        // means that nothing is loaded: had English remained, "word.ok" would give "OK".
        language.SetLanguage(QStringLiteral("Deutsch"));
        EXPECT_EQ(language.GetText(QStringLiteral("word.ok")), QString::fromUtf8(c.expected)) << c.name;
    }
}

// The files appear from the least preferred to the most preferred, so each new answer can come
// only from the file just written. One object serves all three steps, which shows that the
// agreement is looked up at each call.
TEST_F(LanguageTest, AgreementFallsBackToEnglishThenToANotice)
{
    cLanguage language(&config, folder, QStringLiteral("de"));
    EXPECT_TRUE(language.GetEulaHtml().contains(QStringLiteral("EULA file not found!")));
    WriteBytes(folder + QStringLiteral("en.rtf"), "{\\rtf1 English terms\\par}");
    EXPECT_TRUE(language.GetEulaHtml().contains(QStringLiteral("English terms")));
    WriteBytes(folder + QStringLiteral("de.rtf"), "{\\rtf1 Deutsche Bedingungen\\par}");
    EXPECT_TRUE(language.GetEulaHtml().contains(QStringLiteral("Deutsche Bedingungen")));
}

// The language editor saves into the user's folder: there a table stands
// in for the program's of the same name, keys it lacks still come from the
// program's, and a language of the user's own joins the list, with its
// flag and agreement found there too.
TEST_F(LanguageTest, TheUsersTablesStandInForTheProgramsAndAddTheirOwn)
{
    // The user's English table holds one text besides its name, so the other English keys have to
    // come from the program's table. "fr" exists only here, and "de" only in the program's folder.
    const QString user = dir.path() + QStringLiteral("/user/language/");
    ASSERT_TRUE(QDir().mkpath(user));
    WriteTable(user, QStringLiteral("en"), {QStringLiteral("_language=English"), QStringLiteral("word.ok=Okay")});
    WriteTable(user, QStringLiteral("fr"), {QStringLiteral("_language=Fran\u00E7ais"), QStringLiteral("word.ok=D'accord")});
    WriteBytes(folder + QStringLiteral("en.rtf"), "{\\rtf1 Program terms\\par}");
    WriteBytes(user + QStringLiteral("en.rtf"), "{\\rtf1 User terms\\par}");
    WriteBytes(user + QStringLiteral("fr.png"), "picture");

    cLanguage language(&config, folder, QStringLiteral("en"), user);
    ASSERT_TRUE(language.IsLoaded());
    // "en" is listed once although both folders have a table for it.
    QStringList listed;
    for (const TLanguage& entry : language.GetLanguages())
        listed << entry.Code + QLatin1Char('=') + entry.DisplayName;
    EXPECT_EQ(listed, (QStringList{"de=Deutsch", "en=English", "fr=Fran\u00E7ais"}));
    // "form.ok" crosses the folders: the program's table supplies the redirection to "word.ok",
    // and the user's table supplies "Okay" for it.
    const struct
    {
        const char* key;
        const char* text;
    } english[] = {
        {"word.ok", "Okay"},           // the user's text wins
        {"form.ok", "Okay"},           // a key only the program's table has, redirected to the user's text
        {"equals", "=starts with ="},  // the program's
    };
    for (const auto& c : english)
        EXPECT_EQ(language.GetText(QString::fromLatin1(c.key)), QString::fromLatin1(c.text)) << c.key;
    // With two tables merged, a line number need not match either file. The check is therefore
    // that both calls agree, not that a certain number comes out.
    EXPECT_EQ(language.GetKeyName(language.GetHelpContext(QStringLiteral("form.ok"))), QStringLiteral("form.ok"));
    EXPECT_TRUE(language.GetEulaHtml().contains(QStringLiteral("User terms")));

    // The entry is copied, so it stays usable after the switch below. It is the last one in the
    // order checked above.
    const TLanguage french = language.GetLanguages().back();
    EXPECT_TRUE(language.HasTable(french));
    // The flag file holds no picture data, yet its path is returned: the content is not judged
    // here.
    EXPECT_EQ(language.GetFlagFile(french), user + QStringLiteral("fr.png"));
    ASSERT_TRUE(language.SetLanguage(QStringLiteral("Fran\u00E7ais")));
    EXPECT_EQ(language.GetText(QStringLiteral("word.ok")), QStringLiteral("D'accord"));
    // A key French lacks comes from the English tables, the user's merged
    // over the program's; the chain ends in the French text.
    EXPECT_EQ(language.GetText(QStringLiteral("chain.one")), QStringLiteral("D'accord"));
    EXPECT_EQ(language.GetText(QStringLiteral("equals")), QStringLiteral("=starts with ="));
    EXPECT_TRUE(language.GetEulaHtml().contains(QStringLiteral("User terms")));   // French has none
    // The user's folder has no German table, so this also shows that the French texts from there
    // are gone.
    ASSERT_TRUE(language.SetLanguage(QStringLiteral("Deutsch")));
    EXPECT_EQ(language.GetText(QStringLiteral("word.ok")), QStringLiteral("Gut"));  // the program's alone
}

// Another program, a sync tool or a broken disk may put anything in the
// user's folder: a table or agreement that is no regular file of a bounded
// size is passed over (a FIFO does not block, an endless stream is not
// read), and the program's own stands; a language whose only table is such
// a file is not offered.
TEST_F(LanguageTest, AUsersTableOrAgreementThatIsNoBoundedRegularFileLeavesTheProgramsStanding)
{
    const QString user = dir.path() + QStringLiteral("/user/language/");
    ASSERT_TRUE(QDir().mkpath(user));
    WriteBytes(folder + QStringLiteral("en.rtf"), "{\\rtf1 Program terms\\par}");
    const QString fifo = dir.path() + QStringLiteral("/fifo");
    // Opening a FIFO for reading normally waits for a writer, and none ever comes here: code that
    // opened it that way would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString huge = dir.path() + QStringLiteral("/huge");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The size is one byte past the bound, the smallest that must be refused. Resizing sets it
        // without the test having to write the content.
        ASSERT_TRUE(file.resize(velmarond::kLanguageFileMaxBytes + 1));
    }
    // The links make sure that the target is judged, not the link: "/dev/zero" is a device that
    // never reaches an end.
    const struct
    {
        const char* what;
        QString target;  // the user's files become links to it; empty: a FIFO in place
    } cases[] = {
        {"a link to an endless stream", QStringLiteral("/dev/zero")},
        {"a link to a FIFO", fifo},
        {"a FIFO", QString()},
        {"a link to a file past the bound", huge},
    };
    for (const auto& c : cases) {
        // The program's folder is read under the same rule.
        for (const QString& path : {user + QStringLiteral("en.lang"), user + QStringLiteral("en.rtf"),
                                    user + QStringLiteral("fr.lang"), folder + QStringLiteral("es.lang")}) {
            // Removing a link leaves its target alone, so the FIFO and the large file remain for
            // the later cases. In the first round there is nothing to remove.
            QFile::remove(path);
            if (c.target.isEmpty())
                ASSERT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
            else
                ASSERT_TRUE(QFile::link(c.target, path));
        }
        // This hides the fixture's configuration on purpose of isolation: each round starts
        // without the language code stored by the one before.
        cPropertyList config;
        cLanguage language(&config, folder, QStringLiteral("en"), user);
        ASSERT_TRUE(language.IsLoaded()) << c.what;
        EXPECT_EQ(language.GetText(QStringLiteral("word.ok")), QStringLiteral("OK")) << c.what;
        EXPECT_TRUE(language.GetEulaHtml().contains(QStringLiteral("Program terms"))) << c.what;
        // "fr" and "es" have no usable table in either folder and must be absent, while "en"
        // survives through the program's file.
        QStringList codes;
        for (const TLanguage& entry : language.GetLanguages()) {
            if (language.HasTable(entry))
                codes << entry.Code;
        }
        EXPECT_EQ(codes, (QStringList{"de", "en"})) << c.what;
        // A switch reads the tables again.
        ASSERT_TRUE(language.SetLanguage(QStringLiteral("English"))) << c.what;
        EXPECT_EQ(language.GetText(QStringLiteral("form.ok")), QStringLiteral("OK")) << c.what;
    }
}

// The shipped tables.

QString ShippedFolder() { return testsupport::ShareDir() + QStringLiteral("/language/"); }

// The keys keep the order of the file, with repeated ones included, and a line without "=" enters
// whole. That lets two tables be compared line by line. EXPECT is used because ASSERT cannot stand
// in a function that returns a value.
QStringList KeysOf(const QString& file)
{
    QString text;
    EXPECT_TRUE(velmarond::ReadTextFile(file, text)) << file.toStdString();
    QStringList keys;
    for (const QString& line : velmarond::SplitTextLines(text))
        keys << line.section(QLatin1Char('='), 0, 0);
    return keys;
}

// The ways code names a language key: GetText("key"), SetLanguageKey(x,
// "key"), and every literal of the shared "word." and "msg." keys (a literal
// ending in "." is a prefix, no key).
QSet<QString> KeysUsedInSources()
{
    // GetText(QStringLiteral("form.ok")) yields "form.ok"; the wrapper around the literal is
    // optional. The raw string needs its own delimiter because the pattern itself contains a
    // bracket followed by a quote.
    const QRegularExpression getText(QStringLiteral(
        R"re(GetText\(\s*(?:QStringLiteral\(|QLatin1String\(|QString\(|u)?"([^"\\]+)")re"));
    // The first argument may not contain a comma or a semicolon, which keeps the match inside one
    // call. It may span a line break.
    const QRegularExpression setKey(QStringLiteral(
        R"re(SetLanguageKey\([^,;]+,\s*(?:QStringLiteral\(|QLatin1String\(|u)?"([^"\\]+)")re"));
    // The quotes belong to the pattern, so the key must fill the whole literal: "msg.saved" would
    // count, "msg.save." would not.
    const QRegularExpression shared(QStringLiteral(R"re("((?:word|msg)\.[A-Za-z0-9_.]*[A-Za-z0-9_])")re"));
    QSet<QString> keys;
    QDirIterator it(testsupport::SourceDir() + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                    QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Each file is searched as one string, so that a call broken over several lines is still
        // found.
        const QString source = QString::fromUtf8(file.readAll());
        // The loop reads group 1 from each pattern, so a pattern added here must capture the key
        // there. The set drops repeated uses.
        for (const QRegularExpression* re : {&getText, &setKey, &shared}) {
            auto matches = re->globalMatch(source);
            while (matches.hasNext())
                keys.insert(matches.next().captured(1));
        }
    }
    return keys;
}

TEST(ShippedLanguages, EveryKeyTheCodeUsesIsInTheEnglishTable)
{
    const QStringList english = KeysOf(ShippedFolder() + QStringLiteral("en.lang"));
    const QSet<QString> used = KeysUsedInSources();
    // Without this check a scan that found nothing would pass, since no key would be missing.
    EXPECT_TRUE(used.contains(QStringLiteral("word.ok")));  // the scan sees the message box
    QStringList missing;
    for (const QString& key : used) {
        // Case is ignored here because the lookup in cLanguage ignores it too.
        if (!english.contains(key, Qt::CaseInsensitive))
            missing << key;
    }
    // The order of a QSet is not fixed, so sorting keeps the failure message the same from run to
    // run.
    missing.sort();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(QLatin1Char(' ')).toStdString();
}

TEST(ShippedLanguages, GermanHasEveryEnglishKeyAndBothHaveAgreementAndFlag)
{
    const QStringList english = KeysOf(ShippedFolder() + QStringLiteral("en.lang"));
    const QStringList german = KeysOf(ShippedFolder() + QStringLiteral("de.lang"));
    // The lists are compared in order, not as sets: a key added to one table must be added to the
    // other at the same place.
    EXPECT_EQ(german, english);
    cPropertyList config;
    cLanguage language(&config, ShippedFolder(), QStringLiteral("de"));
    ASSERT_TRUE(language.IsLoaded());
    EXPECT_EQ(language.GetCurrentLanguage().DisplayName, QStringLiteral("Deutsch"));
    // The German word shows that the agreement is neither the English fallback nor the notice for
    // a missing file.
    EXPECT_TRUE(language.GetEulaHtml().contains(QStringLiteral("Lizenzvertrag")));
    // This covers each language the shipped folder offers, not just the two compared above, so a
    // new table needs a flag as well.
    for (const TLanguage& entry : language.GetLanguages())
        EXPECT_FALSE(language.GetFlagFile(entry).isEmpty()) << entry.Code.toStdString();
}

} // namespace
