// Options: defaults per unit system without touching the list, the reading
// rules of stored values, and length pairs chosen by the open database.
#include <gtest/gtest.h>

#include "app/AppTestSetup.h"
#include "app/Folders.h"
#include "app/cApp.h"
#include "language/cLanguage.h"
#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "db/cSqliteDB.h"
#include "support/TestSupport.h"

#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <limits>

namespace {

// Checks how cOptions turns a cPropertyList into typed settings and back. A table pairs a key with
// the getter that reads it and the defaults for both unit systems; the table tests run those
// getters over a local list, first empty and then with a stored value. There the unit comes from a
// callback handed to the constructor. Setters, refused values and fall-backs are tested one by
// one. The fixture at the end works through the cApp singleton instead, where the open database
// decides which length value is read.
struct Getter
{
    const char* key;  // the key read for the unit system of the case
    std::function<double(const cOptions&)> get;
    // Expected result on an empty list when the unit callback returns 0; yes/no values stand as 1
    // or 0 and colours as their integer value.
    double metric;
    double imperial;
};

// Brings yes/no getters to the number type of the table, so that one comparison serves flags,
// colours and lengths alike.
double B(bool value) { return value ? 1 : 0; }

// Built on the first call and then shared by reference. The tests only read it, so they do not
// depend on the order they run in.
const std::vector<Getter>& Getters()
{
    // Length keys stand here without their unit suffix, and their two defaults differ, as 1.0 and
    // 3.0 for "font.size". Rows of other kinds carry the same number twice, as 5 and 5 for
    // "move.load.angle"; a later test demands the same of the declared keys.
    static const std::vector<Getter> getters = {
        {"crane.pressure.factor", [](const cOptions& o) { return o.GetCranePressureFactor(); }, 0.65, 0.65},
        {"app.update.includebeta", [](const cOptions& o) { return B(o.GetUpdateIncludeBeta()); }, 0, 0},
        {"color.default.favorite.chassis", [](const cOptions& o) { return o.GetDefaultFavoriteChassisColor(); }, 0xC0C0C0, 0xC0C0C0},
        {"color.default.favorite.superstructure", [](const cOptions& o) { return o.GetDefaultFavoriteSuperstructureColor(); }, 0x808080, 0x808080},
        {"font.size", [](const cOptions& o) { return o.GetFontSize(); }, 1.0, 3.0},
        {"mainboom.width", [](const cOptions& o) { return o.GetMainBoomWidth(); }, 0.8, 2.6},
        {"shortjib.width", [](const cOptions& o) { return o.GetShortJibWidth(); }, 0.6, 1.8},
        {"drawing.line.width", [](const cOptions& o) { return o.GetDrawingLineWidth(); }, 0.05, 0.15},
        {"rope.width", [](const cOptions& o) { return o.GetRopeWidth(); }, 0.05, 0.15},
        {"load.width", [](const cOptions& o) { return o.GetLoadWidth(); }, 0.05, 0.15},
        {"move.rope", [](const cOptions& o) { return o.GetMoveRope(); }, 0.5, 1.5},
        {"move.antitwoblockswitch", [](const cOptions& o) { return o.GetMoveAntiTwoBlockSwitch(); }, 1.0, 3.0},
        {"move.mainboom.angle", [](const cOptions& o) { return o.GetMoveMainBoomAngle(); }, 1, 1},
        {"move.luffingjib.angle", [](const cOptions& o) { return o.GetMoveLuffingJibAngle(); }, 1, 1},
        {"move.chassis.angle", [](const cOptions& o) { return o.GetMoveChassisAngle(); }, 5, 5},
        {"move.superstructure.angle", [](const cOptions& o) { return o.GetMoveSuperstructureAngle(); }, 2, 2},
        {"move.load.angle", [](const cOptions& o) { return o.GetMoveLoadAngle(); }, 5, 5},
        {"color.mainboom", [](const cOptions& o) { return o.GetMainBoomColor(); }, 0x0000FF, 0x0000FF},
        {"color.mainboom.addon", [](const cOptions& o) { return o.GetMainBoomAddOnColor(); }, 0xFF0000, 0xFF0000},
        {"color.extension", [](const cOptions& o) { return o.GetExtensionColor(); }, 0x808000, 0x808000},
        {"color.rope", [](const cOptions& o) { return o.GetRopeColor(); }, 0x008080, 0x008080},
        {"color.load.line", [](const cOptions& o) { return o.GetLoadLineColor(); }, 0x0000FF, 0x0000FF},
        {"color.drawing.line", [](const cOptions& o) { return o.GetDrawingLineColor(); }, 0, 0},
        {"color.terrain.line", [](const cOptions& o) { return o.GetTerrainLineColor(); }, 0x000080, 0x000080},
        {"color.terrain.fill", [](const cOptions& o) { return o.GetTerrainFillColor(); }, 0x93EEFF, 0x93EEFF},
        {"color.rigging", [](const cOptions& o) { return o.GetRiggingColor(); }, 0x808080, 0x808080},
        {"show.mouse.line", [](const cOptions& o) { return B(o.GetShowMouseLine()); }, 1, 1},
        {"show.panorama", [](const cOptions& o) { return B(o.GetShowPanorama()); }, 1, 1},
        {"show.superstructure.circle", [](const cOptions& o) { return B(o.GetShowSuperstructureCircle()); }, 1, 1},
        {"show.radius.circle", [](const cOptions& o) { return B(o.GetShowRadiusCircle()); }, 1, 1},
        {"show.coordarrow", [](const cOptions& o) { return B(o.GetShowCoordArrow()); }, 1, 1},
        {"print.showdatetime", [](const cOptions& o) { return B(o.GetPrintShowDateTime()); }, 1, 1},
        {"print.showdocumentname", [](const cOptions& o) { return B(o.GetPrintShowDocumentName()); }, 1, 1},
        {"print.showfooter", [](const cOptions& o) { return B(o.GetPrintShowFooter()); }, 1, 1},
        {"print.showlogo", [](const cOptions& o) { return B(o.GetPrintShowLogo()); }, 1, 1},
        {"print.showproject", [](const cOptions& o) { return B(o.GetPrintShowProject()); }, 1, 1},
    };
    return getters;
}

// A getter must answer with its default and not write it back. A default that got stored would
// from then on be read as a stored value.
TEST(Options, DefaultsInBothUnitSystemsLeaveTheListEmpty)
{
    for (int unit : {0, 1}) {
        cPropertyList config;
        // The unit is captured by value, and 1 selects the imperial column.
        const cOptions options(&config, nullptr, [unit]() { return unit; });
        for (const Getter& g : Getters())
            EXPECT_DOUBLE_EQ(g.get(options), unit == 1 ? g.imperial : g.metric) << g.key << " unit " << unit;
        // The update server is a text, so it cannot be a row of the number table and is checked
        // apart.
        EXPECT_EQ(options.GetUpdateServer(), cOptions::DefaultUpdateServer());
        // Counted after the getters have run on this fresh list, so a write by one of them would
        // show here.
        EXPECT_EQ(config.Count(), 0);
    }
}

TEST(Options, EveryGetterOfTheTableIsDeclaredOnce)
{
    QSet<QString> declared;
    for (const cOptions::Key& key : cOptions::Keys())
        EXPECT_FALSE(declared.contains(QLatin1String(key.name))) << key.name;
    for (const cOptions::Key& key : cOptions::Keys())
        declared.insert(QLatin1String(key.name));
    // A new table row needs its key in cOptions::Keys(), spelled exactly as in the row and without
    // ".m" or ".ft".
    for (const Getter& g : Getters())
        EXPECT_TRUE(declared.contains(QLatin1String(g.key))) << g.key;
    for (const cOptions::Key& key : cOptions::Keys()) {
        // Two different defaults make sense for lengths alone, where the unit picks one of them;
        // an angle or a colour must not change with the unit.
        if (key.kind != cOptions::Kind::Length) {
            EXPECT_EQ(key.metricDefault, key.imperialDefault) << key.name;
        }
    }
}

// A stored value that differs from every default must come back through the
// getter of its key, so each getter is shown to read its own key (and a
// length getter the variant of the open database's unit).
TEST(Options, EveryGetterReadsItsOwnKey)
{
    // The kind decides with which type a test value is stored below.
    QHash<QString, cOptions::Kind> kinds;
    for (const cOptions::Key& key : cOptions::Keys())
        kinds.insert(QLatin1String(key.name), key.kind);
    for (int unit : {0, 1}) {
        for (const Getter& g : Getters()) {
            // A fresh list for each getter: one that reads a wrong key finds nothing there and
            // returns its default, which differs from the stored value.
            cPropertyList config;
            const cOptions options(&config, nullptr, [unit]() { return unit; });
            const QString key = QLatin1String(g.key);
            // QHash::value gives a default-constructed Kind for an unknown name, which would pick
            // some branch below unnoticed, so the test stops here first.
            ASSERT_TRUE(kinds.contains(key)) << g.key;
            double stored = 0;
            switch (kinds.value(key)) {
            case cOptions::Kind::YesNo:
                // The opposite of the default: 1 for "app.update.includebeta", whose default is 0,
                // and 0 for the flags that default to 1. Flags have the same default in both
                // units, so looking at the metric one is enough.
                stored = g.metric == 0 ? 1 : 0;
                config.SetInteger(key, int(stored));
                break;
            case cOptions::Kind::Colour:
                // Equal to no colour default in the table, and its three bytes differ, so
                // exchanged colour channels would show as well.
                stored = 0x123456;
                config.SetColor(key, TColor(0x123456));
                break;
            case cOptions::Kind::Length:
                stored = 7.25;
                // With unit 1 "rope.width.ft" holds 7.25 and "rope.width.m" holds 99. A getter
                // that takes the other unit's value returns 99, and one that ignores the suffix
                // returns its default 0.15.
                config.SetDouble(key + (unit == 1 ? QStringLiteral(".ft") : QStringLiteral(".m")), stored);
                config.SetDouble(key + (unit == 1 ? QStringLiteral(".m") : QStringLiteral(".ft")), 99);
                break;
            // Plain numbers such as the angles and the pressure factor. 7.25 is beyond what
            // SetCranePressureFactor accepts, but it is written straight to the list here, and the
            // getter hands it back unchecked.
            default:
                stored = 7.25;
                config.SetDouble(key, stored);
                break;
            }
            EXPECT_DOUBLE_EQ(g.get(options), stored) << g.key << " unit " << unit;
        }
    }
    // Logo and footer are texts and so outside the table; their setters are checked against the
    // raw keys.
    cPropertyList config;
    cOptions options(&config);
    options.SetPrintLogo(QStringLiteral("/logo.png"));
    options.SetPrintFooter(QStringLiteral("footer"));
    EXPECT_EQ(config.GetString(QStringLiteral("print.logo")), QStringLiteral("/logo.png"));
    EXPECT_EQ(config.GetString(QStringLiteral("print.footer")), QStringLiteral("footer"));
    EXPECT_EQ(options.GetPrintFooter(), QStringLiteral("footer"));
}

// The same text goes under a yes/no key and a number key, to show that the kind of the key, not
// the text, decides how it is read.
TEST(Options, StoredTextsReadByTheirKind)
{
    cPropertyList config;
    cOptions options(&config);
    // A flag is read as a whole number, and anything but 0 means yes: "0.7" is no as a flag but
    // 0.7 as a number, and "-1" is yes. Text that is no number reads as 0 and does not bring back
    // the default, so "abc" gives a factor of 0, not 0.65.
    const struct
    {
        const char* text;
        bool yes;
        double number;
    } cases[] = {{"0.7", false, 0.7}, {"-1", true, -1}, {"2", true, 2}, {"abc", false, 0}, {"", false, 0}};
    // One options object serves all cases, since a getter looks into the list at the time of the
    // call.
    for (const auto& c : cases) {
        config.SetString(QStringLiteral("show.panorama"), QString::fromLatin1(c.text));
        config.SetString(QStringLiteral("crane.pressure.factor"), QString::fromLatin1(c.text));
        EXPECT_EQ(options.GetShowPanorama(), c.yes) << c.text;
        EXPECT_DOUBLE_EQ(options.GetCranePressureFactor(), c.number) << c.text;
    }
    options.SetShowCoordArrow(false);
    // Flags are stored with the integer type, not as a text or a type of their own.
    EXPECT_EQ(config.GetProperty(QStringLiteral("show.coordarrow")).type, int(cProperty::TypeInteger));
    options.SetRopeColor(0x123456);
    EXPECT_EQ(options.GetRopeColor(), 0x123456);
    options.SetCranePressureFactor(0.5);
    EXPECT_DOUBLE_EQ(options.GetCranePressureFactor(), 0.5);
}

// The outrigger-load estimate rests on the factor: only a number above 0
// and at most 1 is stored; any other keeps the stored one.
TEST(Options, OnlyAFactorInZeroToOneIsStoredAsThePressureFactor)
{
    cPropertyList config;
    cOptions options(&config);
    options.SetCranePressureFactor(0.5);
    // 0 is outside the range and 1.0000001 lies just above it. NaN compares false with everything,
    // so a check written as "refuse if <= 0 or > 1" would let it through.
    for (const double refused : {0.0, -0.65, 1.0000001, 6.5, std::nan(""), std::numeric_limits<double>::infinity()}) {
        options.SetCranePressureFactor(refused);
        EXPECT_DOUBLE_EQ(options.GetCranePressureFactor(), 0.5) << refused;
        // The static check must agree with the setter, so that a caller can test a number before
        // storing it.
        EXPECT_FALSE(cOptions::IsCranePressureFactor(refused)) << refused;
    }
    // 1.0 is the upper bound and belongs to the range.
    for (const double taken : {1.0, 0.001, 0.65}) {
        options.SetCranePressureFactor(taken);
        EXPECT_DOUBLE_EQ(options.GetCranePressureFactor(), taken);
        EXPECT_TRUE(cOptions::IsCranePressureFactor(taken));
    }
}

// The two folders fall back differently. A missing save path is answered with the documents folder
// and left unstored, while an empty document folder is filled in and written back to the list.
TEST(Options, SavePathAndDocumentFolderFallBacks)
{
    cPropertyList config;
    cOptions options(&config);
    QString documents;
    // The lookup can fail on a machine without such a folder; the expectations below allow for
    // both outcomes.
    const bool haveDocuments = GetSpecialFolderPath(documents, CSIDL_PERSONAL);
    if (haveDocuments) {
        EXPECT_EQ(options.GetSavePath(), documents);
    }
    EXPECT_FALSE(config.Has(QStringLiteral("app.savepath")));
    // A save path stored as empty counts as an answer and does not fall back again.
    options.SetSavePath(QString());
    EXPECT_EQ(options.GetSavePath(), QString());

    config.SetString(QStringLiteral("app.mydocumentfolder"), QString());
    const QString folder = options.GetDocumentFolder();
    EXPECT_EQ(folder, haveDocuments ? documents : QString());
    // Here the getter changes the list: the folder it found, or the empty text if there was none,
    // is now the stored value.
    EXPECT_EQ(config.GetString(QStringLiteral("app.mydocumentfolder")), folder);
    options.SetDocumentFolder(QStringLiteral("/plans"));
    EXPECT_EQ(options.GetDocumentFolder(), QStringLiteral("/plans"));
}

// Runs cOptions inside a full application with one metric and one imperial database in a temporary
// folder. TearDown frees the application before the members are destroyed, so the folder still
// exists while the application shuts down.
class OptionsWithDatabase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        const QString base = dir.path() + QLatin1Char('/');
        const cApp::Setup setup = AppTestSetup(dir.path());
        // The last argument is the unit the database reports: "0" for metric, "1" for imperial.
        // The tests open both files by their bare names.
        MakeUnitDatabase(base + QStringLiteral("bin/metric.dat"), {"0"});
        MakeUnitDatabase(base + QStringLiteral("bin/imperial.dat"), {"1"});
        app = cApp::CreateInstance(setup);
    }
    // The instance is shared by the whole process, so it has to go before the next test creates
    // one over its own folder.
    void TearDown() override { cApp::FreeInstance(); }

    QTemporaryDir dir;
    cApp* app = nullptr;
};

TEST_F(OptionsWithDatabase, LengthPairFollowsTheOpenDatabaseNotTheUnitChoice)
{
    cOptions& options = *app->Options;
    // Stored while no database is open; the metric value must still be there when the metric
    // database is opened at the end.
    options.SetRopeWidthM(0.07);
    // The user's choice is set to metric on purpose, against the imperial database opened next;
    // had it decided, the width would be 0.07.
    app->SetUnit(0);
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("imperial.dat")));
    EXPECT_DOUBLE_EQ(options.GetRopeWidth(), 0.15);  // ".ft" absent: its default
    options.SetRopeWidthFt(0.2);
    EXPECT_DOUBLE_EQ(options.GetRopeWidth(), 0.2);
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("metric.dat")));
    // Writing 0.2 for feet has left the metric value alone: the two are separate entries.
    EXPECT_DOUBLE_EQ(options.GetRopeWidth(), 0.07);
}

TEST_F(OptionsWithDatabase, TheUnitChoiceAndTheDatabasesUnitAreReadApart)
{
    const cOptions& options = *app->Options;
    // Without a database the unit counts as metric.
    EXPECT_EQ(options.GetDatabaseUnit(), 0) << "no database open";
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("imperial.dat")));
    // Changing the choice moves GetUnit only; the database keeps reporting 1 on both passes.
    for (int unit : {0, 1}) {
        app->SetUnit(unit);
        EXPECT_EQ(options.GetUnit(), unit);
        EXPECT_EQ(options.GetDatabaseUnit(), 1);
    }
    // The loop left the choice at 1, so the 0 expected next can come only from the metric
    // database.
    ASSERT_TRUE(app->OpenDatabase(QStringLiteral("metric.dat")));
    EXPECT_EQ(options.GetDatabaseUnit(), 0);

    cPropertyList config;
    // On a bare list an unset choice reads as metric, and asking for it stores nothing.
    EXPECT_EQ(cOptions(&config).GetUnit(), 0) << "never chosen";
    EXPECT_EQ(config.Count(), 0);
}

TEST_F(OptionsWithDatabase, FooterFollowsTheLanguageUntilStored)
{
    cOptions& options = *app->Options;
    EXPECT_EQ(options.GetPrintFooter(), QStringLiteral("Created with Velmarond"));
    ASSERT_TRUE(app->Language->SetLanguage(QStringLiteral("Deutsch")));
    EXPECT_EQ(options.GetPrintFooter(), QStringLiteral("Erstellt mit Velmarond"));
    // Looks like a no-op but stores the German default as a fixed text, so the switch back to
    // English no longer changes it.
    options.SetPrintFooter(options.GetPrintFooter());
    ASSERT_TRUE(app->Language->SetLanguage(QStringLiteral("English")));
    EXPECT_EQ(options.GetPrintFooter(), QStringLiteral("Erstellt mit Velmarond"));
}

} // namespace
