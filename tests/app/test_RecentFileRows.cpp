// The rows of the recent-plan lists: entries then samples, the filter over
// all nine fields, short and long lines; and the subscribers that follow
// the list.
#include <gtest/gtest.h>

#include "app/RecentFileRows.h"
#include "app/cLastOpenFiles.h"

#include <QTemporaryDir>

namespace {

using velmarond::FillListView;
using velmarond::RecentFileRow;

// Checks the rows shown for recently used plans. FillListView splits the stored lines at "||",
// puts their fields into table columns, appends the built-in samples of the unit and keeps the
// rows that match the filter. The caption of a plan is made from its path alone. The last test
// turns to cLastOpenFiles and the order in which it reports a change. Most checks compare just the
// paths, which this helper collects in row order.
QStringList Paths(const std::vector<RecentFileRow>& rows)
{
    QStringList paths;
    for (const RecentFileRow& row : rows)
        paths << row.path;
    return paths;
}

// Ends with a slash because the sample's file name is simply appended, as in
// "/share/samples/1.plan".
const QString kSamples = QStringLiteral("/share/samples/");

// The list shows a plan by its file name, whole, and then its folder.
TEST(RecentFileRows, APlanIsShownByItsNameThenItsFolder)
{
    // The path is split at its last slash. A file at the root keeps "/" as its folder, and
    // brackets in the name are left as they are.
    const struct
    {
        const char* path;
        const char* caption;
    } cases[] = {
        {"/share/samples/8.plan", "8.plan (/share/samples)"},
        {"/home/ann/Site plans/North quay (tank).plan", "North quay (tank).plan (/home/ann/Site plans)"},
        {"/top.plan", "top.plan (/)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velmarond::RecentFileCaption(QString::fromUtf8(c.path)), QString::fromUtf8(c.caption)) << c.path;
}

TEST(RecentFileRows, EntriesComeFirstThenTheEightSamplesOfTheUnit)
{
    // A stored line runs path, name, customer, contact, street, town, country, number, service.
    // The second line ends after the name.
    const QStringList entries{QStringLiteral("/p/a.plan||Hall||Acme||Ann||Main St||Leeds||UK||0042||Lift"),
                              QStringLiteral("/p/short.plan||Shed")};
    const std::vector<RecentFileRow> rows = FillListView(entries, QString(), kSamples, 0);
    // Two entries and eight samples, so the samples take rows 2 to 9; a wrong count would make the
    // indexing below invalid.
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].path, QStringLiteral("/p/a.plan"));
    // The columns have an order of their own: the number, eighth in the line, comes first, and the
    // country has no column.
    EXPECT_EQ(rows[0].columns, (std::array<QString, RecentFileRow::ColumnCount>{
                                   "0042", "Hall", "Lift", "Acme", "Ann", "Main St", "Leeds"}));
    // Missing fields are empty cells.
    EXPECT_EQ(rows[1].columns[RecentFileRow::Name], QStringLiteral("Shed"));
    EXPECT_TRUE(rows[1].columns[RecentFileRow::Town].isEmpty());
    EXPECT_EQ(rows[2].path, kSamples + QStringLiteral("1.plan"));
    EXPECT_EQ(rows[2].columns[RecentFileRow::Number], QStringLiteral("00001"));
    EXPECT_EQ(rows[2].columns[RecentFileRow::Name], QStringLiteral("Kirche Weiden"));
    EXPECT_EQ(rows[9].path, kSamples + QStringLiteral("8.plan"));
    EXPECT_EQ(rows[9].columns[RecentFileRow::Town], QString::fromUtf8("Köln"));
    // Unit 1 brings its own set of samples, with "_us" in the file name.
    EXPECT_EQ(Paths(FillListView(QStringList(), QString(), kSamples, 1)).first(), kSamples + QStringLiteral("1_us.plan"));
}

TEST(RecentFileRows, TheFilterSearchesEveryFieldIgnoringCase)
{
    // In the second line three empty fields keep their places, so York is still the town. The
    // third has eleven fields, and its "wales" is the last, so the filter "WALES" finds the first
    // plan only.
    const QStringList entries{QStringLiteral("/p/a.plan||Hall||Acme||Ann||Main St||Leeds||Wales||0042||Lift"),
                              QStringLiteral("/p/b.plan||Barn||||||||York||England||0043||"),
                              QStringLiteral("/p/c.plan||Mill||x||y||z||Hull||England||0044||Rig||extra||wales")};
    // Fields are searched one at a time: "ds||wa" would match the raw line across "Leeds||Wales"
    // but fits no single field.
    const std::pair<const char*, QStringList> cases[] = {
        // The country is no column but is searched.
        {"WALES", {"/p/a.plan"}},
        {"england", {"/p/b.plan", "/p/c.plan"}},
        {"/P/B", {"/p/b.plan"}},
        {"lift", {"/p/a.plan"}},
        // Only the first nine fields count; a match across two fields is none.
        {"extra", {}},
        {"lift||", {}},
        {"ds||wa", {}},
        // The samples are filtered too.
        {"weiden", {"/share/samples/1.plan"}},
    };
    for (const auto& [filter, paths] : cases)
        EXPECT_EQ(Paths(FillListView(entries, QString::fromLatin1(filter), kSamples, 0)), paths) << filter;
    // Kept out of the loop, which reads its filters as Latin-1; this one is UTF-8. It matches the
    // town "Köln" of the eighth sample.
    EXPECT_EQ(Paths(FillListView(entries, QString::fromUtf8("KÖLN"), kSamples, 0)),
              QStringList{"/share/samples/8.plan"});

    // Lower case as the text library has it, beyond ASCII too.
    const QStringList foreign{QString::fromUtf8("/p/t.plan||İzmir Liman"), QString::fromUtf8("/p/g.plan||ΟΔΟΣ||x"),
                              QString::fromUtf8("/p/d.plan||\U0001D400||STRASSE")};
    // Lowering "İ" gives "i" plus a combining dot, so plain "izmir" finds nothing. The last "Σ"
    // becomes "σ" and not the form used at the end of a word.
    const std::pair<const char*, QStringList> lowered[] = {
        {"izmir", {}}, {"i\u0307zmir", {"/p/t.plan"}}, {"οδοσ", {"/p/g.plan"}},
        {"ΟΔΟΣ||X", {}}, {"strasse", {"/p/d.plan"}}, {"liman", {"/p/t.plan"}},
    };
    for (const auto& [filter, paths] : lowered)
        EXPECT_EQ(Paths(FillListView(foreign, QString::fromUtf8(filter), QStringLiteral("/none/"), 0)), paths) << filter;
}

TEST(RecentFileRows, SubscribersFollowEveryChangeUntilTheyLeave)
{
    QTemporaryDir dir;
    cLastOpenFiles list(dir.filePath(QStringLiteral("LastOpenFiles.txt")));
    QStringList calls;
    // OnChanged is a single slot beside the subscribers and is called before them.
    list.OnChanged = [&calls]() { calls << QStringLiteral("menu"); };
    // Reads the list from inside the callback: the "1" expected below shows that the entry is
    // already in when subscribers are told.
    const int first = list.Subscribe([&calls, &list]() { calls << QString::number(list.Count()); });
    list.Subscribe([&calls]() { calls << QStringLiteral("second"); });
    list.Add(QStringLiteral("/p/a.plan"), {}, {}, {}, {}, {}, {}, {}, {});
    // Only the id returned by Subscribe is needed to leave; the other subscriber keeps its place
    // and still hears of the removal.
    list.Unsubscribe(first);
    list.Remove(QStringLiteral("/p/a.plan"));
    EXPECT_EQ(calls, (QStringList{"menu", "1", "second", "menu", "second"}));
}

} // namespace
