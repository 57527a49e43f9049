// The recent-plan list: its file, and the add, remove and move-to-top rules.
#include <gtest/gtest.h>

#include "core/TextCodec.h"
#include "app/cLastOpenFiles.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Each test works on a list file in a fresh temporary folder. No file exists at first, so a list
// starts empty unless the test writes one.
class LastOpenFilesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        fileName = dir.path() + QStringLiteral("/LastOpenFiles.txt");
    }

    // A file that is missing or cannot be opened gives empty bytes, just like an empty file.
    QByteArray FileBytes() const
    {
        QFile file(fileName);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Replaces the whole content. The file is closed on return, so a list created next reads all
    // the bytes.
    void WriteFile(const QByteArray& bytes) const
    {
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static void AddPlan(cLastOpenFiles& list, const QString& path, const QString& name = QString())
    {
        list.Add(path, name, QStringLiteral("Customer"), QStringLiteral("Contact"), QStringLiteral("Street"),
                 QStringLiteral("Town"), QStringLiteral("Land"), QStringLiteral("0001"), QStringLiteral("Service"));
    }

    QTemporaryDir dir;
    QString fileName;
};

TEST_F(LastOpenFilesTest, FileIsUtf16WithMarkNewestFirstEveryLineEnded)
{
    {
        // The list's life ends with this block, and SaveToFile is not called: the entries must
        // have reached the file by then without it.
        cLastOpenFiles list(fileName);
        list.Add(QStringLiteral("/p/a.plan"), QStringLiteral("Brücke"), {}, {}, {}, {}, {}, {}, {});
        list.Add(QStringLiteral("/p/b.plan"), QStringLiteral("B"), QStringLiteral("C"), {}, {}, {}, {}, {},
                 QStringLiteral("S"));
    }
    const QString b = QStringList{"/p/b.plan", "B", "C", "", "", "", "", "", "S"}.join(QStringLiteral("||"));
    // Nine fields need eight separators: one stands between path and name, and seven more follow
    // for the empty fields.
    const QString a = QStringLiteral("/p/a.plan||Brücke") + QStringLiteral("||").repeated(7);
    const QString expected = b + QStringLiteral("\r\n") + a + QStringLiteral("\r\n");
    // The byte order mark comes first, then each unit with its low byte first: U+00FC is written
    // as FC 00.
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : expected)
        bytes.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    EXPECT_EQ(FileBytes(), bytes);

    cLastOpenFiles again(fileName);
    ASSERT_EQ(again.Count(), 2);
    EXPECT_EQ(cLastOpenFiles::SplitFields(again.GetLine(1))[cLastOpenFiles::Name], QStringLiteral("Brücke"));
}

TEST_F(LastOpenFilesTest, AddingAgainMovesThePlanToTheTopWithItsNewFields)
{
    cLastOpenFiles list(fileName);
    int changes = 0;
    list.OnChanged = [&changes]() { ++changes; };
    AddPlan(list, QStringLiteral("/p/a.plan"), QStringLiteral("first"));
    AddPlan(list, QStringLiteral("/p/b.plan"));
    AddPlan(list, QStringLiteral("/p/A.plan"));  // another path: letter case counts
    AddPlan(list, QStringLiteral("/p/a.plan"), QStringLiteral("second"));
    // Four calls leave three entries, because the last one replaces the first. The order is now
    // "a", "A", "b".
    ASSERT_EQ(list.Count(), 3);
    const auto top = cLastOpenFiles::SplitFields(list.GetLine(0));
    EXPECT_EQ(top[cLastOpenFiles::Path], QStringLiteral("/p/a.plan"));
    EXPECT_EQ(top[cLastOpenFiles::Name], QStringLiteral("second"));
    EXPECT_EQ(cLastOpenFiles::SplitFields(list.GetLine(1))[cLastOpenFiles::Path], QStringLiteral("/p/A.plan"));
    list.Remove(QStringLiteral("/p/b.plan"));
    list.Remove(QStringLiteral("/p/none.plan"));
    EXPECT_EQ(list.Count(), 2);
    // Four additions and two removals. Removing a path that is not in the list reports a change
    // too.
    EXPECT_EQ(changes, 6);
}

TEST_F(LastOpenFilesTest, SeparatorsAndLineBreaksInsideFieldsAreTakenOut)
{
    cLastOpenFiles list(fileName);
    list.Add(QStringLiteral("/p/x.plan"), QStringLiteral("a||b"), QStringLiteral("line\r\nbreak"),
             QStringLiteral("ends|"), QStringLiteral("|starts"), QStringLiteral("one|bar"), QStringLiteral("|||"),
             QStringLiteral("7"), QStringLiteral("last\n"));
    // Saved explicitly, because the first list is still alive when the second one reads the file.
    ASSERT_TRUE(list.SaveToFile());
    cLastOpenFiles again(fileName);
    ASSERT_EQ(again.Count(), 1);
    const auto f = cLastOpenFiles::SplitFields(again.GetLine(0));
    // A doubled bar shrinks to one, and a bar at either end of a field goes, since it would run
    // into the separator beside it. A single bar inside stays, and "|||" leaves nothing.
    const QStringList expected = {QStringLiteral("/p/x.plan"), QStringLiteral("a|b"), QStringLiteral("linebreak"),
                                  QStringLiteral("ends"), QStringLiteral("starts"), QStringLiteral("one|bar"),
                                  QString(), QStringLiteral("7"), QStringLiteral("last")};
    for (int i = 0; i < cLastOpenFiles::FieldCount; ++i)
        EXPECT_EQ(f[size_t(i)], expected.at(i)) << i;

    // The same plan path, cleaned alike, finds its entry again.
    AddPlan(list, QStringLiteral("/p/odd||name.plan"));
    // The path is stored as "/p/odd|name.plan". If the second call compared the raw text, it would
    // add another entry and the count would be 3; Remove below needs the same cleaning.
    AddPlan(list, QStringLiteral("/p/odd||name.plan"));
    EXPECT_EQ(list.Count(), 2);
    list.Remove(QStringLiteral("/p/odd||name.plan"));
    EXPECT_EQ(list.Count(), 1);
}

TEST_F(LastOpenFilesTest, DeleteNotExistsFilesKeepsExistingPlansInOrder)
{
    const QString kept1 = dir.path() + QStringLiteral("/one.plan");
    const QString kept2 = dir.path() + QStringLiteral("/two.plan");
    // Empty files are enough here, as the clean-up asks only whether the plan file exists.
    for (const QString& path : {kept1, kept2}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    cLastOpenFiles list(fileName);
    AddPlan(list, kept1);
    AddPlan(list, dir.path() + QStringLiteral("/gone.plan"));
    AddPlan(list, kept2);
    AddPlan(list, dir.path());  // a folder is no plan
    list.DeleteNotExistsFiles();
    ASSERT_EQ(list.Count(), 2);
    // The later addition comes first. The "||" in the comparison makes sure that the whole path
    // matches and not just the start of a longer one.
    EXPECT_TRUE(list.GetLine(0).startsWith(kept2 + QStringLiteral("||")));
    EXPECT_TRUE(list.GetLine(1).startsWith(kept1 + QStringLiteral("||")));
}

TEST_F(LastOpenFilesTest, SplitLineFillsMissingFieldsAndIgnoresExtraOnes)
{
    QString f[9];
    cLastOpenFiles::SplitLine(QStringLiteral("/p.plan||name"), f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8]);
    EXPECT_EQ(f[1], QStringLiteral("name"));
    EXPECT_EQ(f[8], QString());
    // The array still holds the earlier results, so this also shows that they are overwritten. The
    // tenth part is dropped, not joined to the ninth.
    cLastOpenFiles::SplitLine(QStringLiteral("0||1||2||3||4||5||6||7||8||9"), f[0], f[1], f[2], f[3], f[4], f[5],
                              f[6], f[7], f[8]);
    EXPECT_EQ(f[8], QStringLiteral("8"));
}

TEST_F(LastOpenFilesTest, ReadsOtherEncodingsAndKeepsAnUnreadableFile)
{
    // UTF-8 without a mark, with one line ended by a line feed and the other by a carriage return
    // and line feed; both must be read.
    WriteFile("/p/utf8.plan||Gel\xC3\xA4nde\n/p/second.plan\r\n");
    {
        cLastOpenFiles list(fileName);
        ASSERT_EQ(list.Count(), 2);
        EXPECT_EQ(cLastOpenFiles::SplitFields(list.GetLine(0))[cLastOpenFiles::Name], QStringLiteral("Gelände"));
    }
    // A UTF-16 mark and two whole units, then a single byte that cannot form a unit, so the text
    // cannot be decoded.
    const QByteArray broken = QByteArray("\xFF\xFE/\0p\0", 6) + QByteArray(1, 'x');
    WriteFile(broken);
    {
        cLastOpenFiles list(fileName);
        EXPECT_EQ(list.Count(), 0);
    }
    // A list that could not read its file and was not changed must leave the bytes as they were
    // when it is destroyed.
    EXPECT_EQ(FileBytes(), broken);
    {
        cLastOpenFiles list(fileName);
        // Once a plan is added there is something new to keep, and the unreadable file is
        // replaced.
        AddPlan(list, QStringLiteral("/p/new.plan"));
    }
    QString text;
    ASSERT_TRUE(velmarond::ReadTextFile(fileName, text));
    EXPECT_TRUE(text.startsWith(QStringLiteral("/p/new.plan||")));
}

TEST_F(LastOpenFilesTest, AFailedSaveReportsIt)
{
    // The parent folders do not exist. Adding a plan still works in memory, and the result of
    // SaveToFile tells the caller that nothing was stored.
    cLastOpenFiles list(dir.path() + QStringLiteral("/missing/folder/LastOpenFiles.txt"));
    AddPlan(list, QStringLiteral("/p/a.plan"));
    EXPECT_FALSE(list.SaveToFile());
}

} // namespace
