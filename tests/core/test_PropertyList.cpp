/*
 * Checks the property list, which maps text keys to typed values and is read from and written to
 * XML items and configuration files. Values go in through typed setters or as whole entries, come
 * out through typed getters, and are compared after a trip through the item format, which
 * normalises types and number texts. Many tests run under a comma separator to show that stored
 * numbers keep their point. The last ones cover key groups, whose located entries have to follow
 * changes of the list, and the revision, which tells whether a list has changed.
 */
#include <gtest/gtest.h>

#include "core/NumberText.h"
#include "core/cPropertyList.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <pugixml.hpp>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <vector>

using testsupport::ScopedDecimalSeparator;

namespace {

QString Key(const char* key) { return QString::fromUtf8(key); }

// A file that cannot be opened gives an empty array, which then fails the caller's checks on the
// content.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Fixture(const char* name)
{
    return testsupport::FixturesDir() + QStringLiteral("/app/") + QString::fromLatin1(name);
}

// The items of an XML parent as "name|type|text" lines, in document order.
QStringList ItemLines(const pugi::xml_node& parent)
{
    QStringList lines;
    // A missing attribute reads as an empty string in pugixml, so an item without type and text
    // appears as "name||".
    for (const pugi::xml_node& item : parent.children("item"))
        lines << QString::fromUtf8(item.attribute("name").value()) + QLatin1Char('|')
                     + QString::fromUtf8(item.attribute("type").value()) + QLatin1Char('|')
                     + QString::fromUtf8(item.text().get());
    return lines;
}

TEST(PropertyList, SettersStoreTextColourAndType)
{
    ScopedDecimalSeparator comma(u',');
    cPropertyList list;
    cColor translucent(0x00FF8000);
    translucent.SetAlpha(0.5f);
    list.SetString(Key("s"), QStringLiteral(" text "));
    list.SetDouble(Key("d"), 0.65);
    list.SetInteger(Key("i"), -42);
    list.SetColor(Key("c"), 0x123456);
    list.SetColor(Key("a"), translucent);

    struct Case
    {
        const char* key;
        const char* text;
        int type;
    };
    // Doubles are held in the storage form, whatever the display separator.
    const Case cases[] = {{"s", " text ", 0}, {"d", "0.65", 1}, {"i", "-42", 2}, {"c", "", 4}, {"a", "", 4}};
    // The numbers in the table are the stored type codes: 0 for text, 1 for a double, 2 for an
    // integer and 4 for a colour. A colour entry has an empty text; its value is read through
    // GetColor.
    for (const Case& c : cases) {
        const cProperty p = list.GetProperty(Key(c.key));
        EXPECT_EQ(p.text, QString::fromUtf8(c.text)) << c.key;
        EXPECT_EQ(p.type, c.type) << c.key;
    }
    EXPECT_EQ(list.GetProperty(Key("s")).GetColor().GetColor(), cColor().GetColor());
    EXPECT_EQ(list.GetProperty(Key("c")).GetColor().GetColor(), 0x123456);
    EXPECT_FLOAT_EQ(list.GetProperty(Key("c")).GetColor().GetAlpha(), 1.0f);
    EXPECT_FLOAT_EQ(list.GetProperty(Key("a")).GetColor().GetAlpha(), 0.5f);

    // A setter replaces the whole entry.
    list.SetInteger(Key("c"), 3);
    EXPECT_EQ(list.GetProperty(Key("c")).type, cProperty::TypeInteger);
    // The default colour is back, so nothing of the former colour remains behind the integer.
    EXPECT_EQ(list.GetProperty(Key("c")).GetColor().GetColor(), cColor().GetColor());
}

TEST(PropertyList, TypedReadsAndMissingKeys)
{
    cPropertyList list;
    list.SetDouble(Key("Boom.Radius"), 12.5);
    list.SetString(Key("Boom.Angle"), QStringLiteral("-7.9"));
    list.SetString(Key("Bad"), QStringLiteral("abc"));
    {
        // The same number has to come back under both separators, because the held value does not
        // depend on the display setting at the time of setting or reading.
        ScopedDecimalSeparator comma(u',');
        EXPECT_EQ(list.GetDouble(Key("Boom.Radius")), 12.5);
    }
    EXPECT_EQ(list.GetDouble(Key("Boom.Radius")), 12.5);
    EXPECT_EQ(list.GetInteger(Key("Boom.Angle")), -7);  // toward zero
    EXPECT_TRUE(list.GetBool(Key("Boom.Angle")));
    // A default stands in only for a missing key. An entry that is present but unreadable gives 0,
    // not the 5.0 passed here.
    EXPECT_EQ(list.GetDouble(Key("Bad"), 5.0), 0.0);  // present but not a number
    EXPECT_EQ(list.GetDouble(Key("none"), 5.0), 5.0);
    EXPECT_TRUE(list.GetBool(Key("none"), true));
    EXPECT_EQ(list.GetString(Key("none"), QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_FALSE(list.Has(Key("none")));  // typed reads never insert

    // Unlike the typed getters, GetProperty adds an empty entry for a key it does not find. Code
    // that only wants to look has to use Has or a typed getter, or the list grows.
    const cProperty missing = list.GetProperty(Key("Hook.Height"));
    EXPECT_TRUE(missing.text.isEmpty());
    EXPECT_EQ(missing.AsDouble(), 0.0);
    EXPECT_TRUE(list.Has(Key("Hook.Height")));
    EXPECT_FALSE(list.Has(Key("hook.height")));  // case-sensitive
}

TEST(PropertyList, WriteItemsOfEveryTypeInKeyOrder)
{
    ScopedDecimalSeparator comma(u',');
    cPropertyList list;
    list.SetString(Key("z.string"), QStringLiteral("a < b & c"));
    list.SetDouble(Key("b.double"), 0.65);
    list.SetInteger(Key("c.integer"), -3);
    // The integer holds blue in the high byte and red in the low one: 0x00FF8000 is blue FF, green
    // 80, red 00, and is written in the order red, green, blue as "#0080FF".
    list.SetColor(Key("Color"), 0x00FF8000);
    // SetProperty stores the entry as it is given, type code included, which lets the test build
    // entries that the typed setters used here do not make.
    cProperty boolean;
    boolean.text = QStringLiteral("1");
    boolean.type = cProperty::TypeBool;
    list.SetProperty(Key("bool"), boolean);
    cProperty notANumber;
    notANumber.text = QStringLiteral("abc");
    notANumber.type = cProperty::TypeInteger;
    list.SetProperty(Key("d.abc"), notANumber);
    cProperty commaDouble;  // a double as older code held it: display form
    commaDouble.text = QStringLiteral("2,5");
    commaDouble.type = cProperty::TypeDouble;
    list.SetProperty(Key("e.comma"), commaDouble);
    cProperty unknown;
    unknown.text = QStringLiteral("lost");
    unknown.type = 9;
    list.SetProperty(Key("u.unknown"), unknown);
    list.SetString(Key("\xC3\xA4"), QString());  // 0xE4 sorts after ASCII

    pugi::xml_document doc;
    pugi::xml_node parent = doc.append_child("p");
    list.WriteItems(parent);
    // Order is by character code, so the capital in "Color" comes before all the lower-case keys.
    // Text that does not fit its type is normalised on writing: "abc" as integer gives 0, and
    // "2,5" as double gives "2.5". The unknown type keeps its name but loses both type and text.
    const QStringList expected = {
        Key("Color|color|#0080FF"), Key("b.double|double|0.65"), Key("bool|bool|1"),
        Key("c.integer|integer|-3"), Key("d.abc|integer|0"),     Key("e.comma|double|2.5"),
        Key("u.unknown||"),           Key("z.string|string|a < b & c"), Key("\xC3\xA4|string|")};
    EXPECT_EQ(ItemLines(parent), expected);
    // The line form above cannot tell an empty type attribute from a missing one, so its absence
    // is checked here.
    EXPECT_FALSE(parent.find_child_by_attribute("item", "name", "u.unknown").attribute("type"));
    EXPECT_STREQ(parent.first_child().first_attribute().name(), "name");  // name before type
    EXPECT_EQ(list.Keys().first(), Key("Color"));
}

TEST(PropertyList, ReadItemsOfEveryType)
{
    // The items mix readable values with unreadable numbers, a missing name, a missing type, an
    // unknown type and an element name in the wrong case. The last three of these are ignored; an
    // item without a name is stored under the empty key.
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<p>
        text between items
        <item name="s" type="string"> spaced </item>
        <item name="d" type="double">0.65</item>
        <item name="dbad" type="double">1,2.3</item>
        <item name="i" type="integer">-12</item>
        <item name="ibad" type="integer">1.5</item>
        <item name="b" type="bool">1</item>
        <item name="c" type="color">#0080ff</item>
        <item type="string">no name</item>
        <item name="notype">x</item>
        <item name="other" type="float">1</item>
        <Item name="case" type="string">x</Item>
        <item name="keep" type="string">new</item>
    </p>)"));
    cPropertyList list;
    // Filled beforehand to show that reading merges into the list: an item with the same key
    // replaces the entry, and other entries stay.
    list.SetString(Key("keep"), QStringLiteral("old"));
    list.SetString(Key("untouched"), QStringLiteral("stays"));
    {
        ScopedDecimalSeparator comma(u',');
        // The result counts the items skipped as bad. Unreadable numbers are not among them, as
        // "dbad" and "ibad" are stored as 0.
        EXPECT_EQ(list.ReadItems(doc.child("p")), 0);
    }
    struct Case
    {
        const char* key;
        const char* text;
        int type;
    };
    // An item of type bool comes back with type code 2, the one of an integer, so the distinction
    // is lost on reading.
    const Case cases[] = {
        {"s", " spaced ", 0}, {"d", "0.65", 1}, {"dbad", "0", 1},  {"i", "-12", 2},   {"ibad", "0", 2},
        {"b", "1", 2},        {"c", "", 4},     {"", "no name", 0}, {"keep", "new", 0}, {"untouched", "stays", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(list.Has(Key(c.key))) << c.key;
        const cProperty p = list.GetProperty(Key(c.key));
        EXPECT_EQ(p.text, QString::fromUtf8(c.text)) << c.key;
        EXPECT_EQ(p.type, c.type) << c.key;
    }
    EXPECT_EQ(list.GetColor(Key("c")).GetColor(), 0x00FF8000);
    EXPECT_FLOAT_EQ(list.GetColor(Key("c")).GetAlpha(), 1.0f);
    EXPECT_EQ(list.Count(), static_cast<int>(std::size(cases)));  // the rest were ignored
}

TEST(PropertyList, BadColourSkipsThatItemOnly)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<p>
        <item name="a" type="string">1</item>
        <item name="bad" type="color">#ZZ0000</item>
        <item name="empty" type="color"></item>
        <item name="z" type="string">2</item>
    </p>)"));
    cPropertyList list;
    list.SetColor(Key("bad"), 0x112233);
    EXPECT_EQ(list.ReadItems(doc.child("p")), 2);
    EXPECT_EQ(list.GetString(Key("a")), QStringLiteral("1"));
    EXPECT_EQ(list.GetString(Key("z")), QStringLiteral("2"));
    EXPECT_EQ(list.GetColor(Key("bad")).GetColor(), 0x112233);  // the old value stays
    EXPECT_FALSE(list.Has(Key("empty")));
}

TEST(PropertyList, ConfigurationFileRoundTrip)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmarond.cnf"));
    cPropertyList list;
    list.SetInteger(Key("app.unit"), 0);
    // One third does not fit into 15 digits, so the file holds 0.333333333333333, and that shorter
    // number is what loading gives below, not the original double.
    list.SetDouble(Key("Boom.Radius"), 1.0 / 3.0);
    // Quotes and a letter outside ASCII put escaping and encoding to the test.
    list.SetString(Key("app.lastfile"), QString::fromUtf8("/home/jörg/Plan \"1\".vpl"));
    list.SetColor(Key("app.color"), 0x00FF8000);
    ASSERT_TRUE(list.SaveToFile(path));

    const QByteArray bytes = ReadAll(path);
    EXPECT_TRUE(bytes.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?>)")) << bytes.constData();
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_buffer(bytes.constData(), static_cast<size_t>(bytes.size())));
    const pugi::xml_node property = doc.child("VelmarondSetup").child("property");
    EXPECT_EQ(ItemLines(property),
              (QStringList{Key("Boom.Radius|double|0.333333333333333"), Key("app.color|color|#0080FF"),
                           Key("app.lastfile|string|/home/jörg/Plan \"1\".vpl"), Key("app.unit|integer|0")}));

    // Saved without this separator and loaded with it: the file's numbers have a point and have to
    // be read the same way.
    ScopedDecimalSeparator comma(u',');
    cPropertyList loaded;
    EXPECT_TRUE(loaded.LoadFromFile(path));
    EXPECT_FALSE(loaded.LoadFailed());
    EXPECT_EQ(loaded.Keys(), list.Keys());
    EXPECT_EQ(loaded.GetString(Key("app.lastfile")), list.GetString(Key("app.lastfile")));
    EXPECT_EQ(loaded.GetDouble(Key("Boom.Radius")), 0.333333333333333);
    EXPECT_EQ(loaded.GetColor(Key("app.color")).GetColor(), 0x00FF8000);
    // The default 9 would show a missing key; with the usual default 0 a lost entry could not be
    // told from the stored 0.
    EXPECT_EQ(loaded.GetInteger(Key("app.unit"), 9), 0);
}

TEST(PropertyList, LoadKeepsTheGoodItemsOfAFileWithABadColour)
{
    cPropertyList list;
    // A bad item does not make the load fail. It is reported through BadItemCount alone, so a
    // caller that wants to mention skipped items has to ask for it.
    EXPECT_TRUE(list.LoadFromFile(Fixture("bad-colour.cnf")));
    EXPECT_FALSE(list.LoadFailed());
    EXPECT_EQ(list.BadItemCount(), 1);
    EXPECT_EQ(list.Keys(), (QStringList{Key("app.color.back"), Key("app.lastfile"), Key("app.unit")}));
    EXPECT_EQ(list.GetColor(Key("app.color.back")).GetColor(), 0x00FF00);
    EXPECT_EQ(list.GetInteger(Key("app.unit")), 1);
}

TEST(PropertyList, UnparsableFileIsAFailedLoadAndReadsNothing)
{
    cPropertyList list;
    list.SetInteger(Key("app.unit"), 7);
    EXPECT_FALSE(list.LoadFromFile(Fixture("truncated.cnf")));
    EXPECT_TRUE(list.LoadFailed());
    // The list is as it was before the call, without even the items that precede the break in the
    // file.
    EXPECT_EQ(list.Keys(), QStringList{Key("app.unit")});
    EXPECT_EQ(list.GetInteger(Key("app.unit")), 7);

    // A later good load clears the flag; a missing or empty file is no failure.
    QTemporaryDir dir;
    EXPECT_TRUE(list.LoadFromFile(dir.filePath(QStringLiteral("missing.cnf"))));
    EXPECT_FALSE(list.LoadFailed());
    const QString empty = dir.filePath(QStringLiteral("empty.cnf"));
    // Opening for writing creates the file with no content, and the temporary object closes it at
    // the end of the statement.
    QFile(empty).open(QIODevice::WriteOnly);
    EXPECT_TRUE(list.LoadFromFile(empty));
    EXPECT_FALSE(list.LoadFailed());
}

TEST(PropertyList, AnyDocumentElementWithPropertyChildrenIsRead)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("other.cnf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The name of the root element is not checked. Its children named "property" are read one
    // after the other into the same list, and the "skip" element between them is passed over.
    f.write(R"(<Other><property><item name="a" type="integer">1</item></property>)"
            R"(<skip><item name="b" type="integer">2</item></skip>)"
            R"(<property><item name="c" type="integer">3</item></property></Other>)");
    // Flushes the buffered text to disk before the list opens the same path.
    f.close();
    cPropertyList list;
    EXPECT_TRUE(list.LoadFromFile(path));
    EXPECT_EQ(list.Keys(), (QStringList{Key("a"), Key("c")}));
}

TEST(PropertyList, SaveFailureReturnsFalse)
{
    QTemporaryDir dir;
    cPropertyList list;
    list.SetInteger(Key("app.unit"), 1);
    QString error;
    // The parent directories do not exist, so the file cannot be created; the optional second
    // argument receives the reason.
    EXPECT_FALSE(list.SaveToFile(dir.filePath(QStringLiteral("no/such/dir/Velmarond.cnf")), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(PropertyList, AssignCopiesThroughTheItemFormat)
{
    ScopedDecimalSeparator comma(u',');
    cPropertyList source;
    cProperty boolean;
    boolean.text = QStringLiteral("1");
    boolean.type = cProperty::TypeBool;
    source.SetProperty(Key("flag"), boolean);
    cColor translucent(0x0000FF);
    translucent.SetAlpha(0.2f);
    source.SetColor(Key("colour"), translucent);
    cProperty commaDouble;
    commaDouble.text = QStringLiteral("2,50");
    commaDouble.type = cProperty::TypeDouble;
    source.SetProperty(Key("radius"), commaDouble);
    source.SetString(Key("shared"), QStringLiteral("from source"));

    cPropertyList target;
    target.SetString(Key("shared"), QStringLiteral("old"));
    target.SetString(Key("own"), QStringLiteral("stays"));
    // Copying has the effects of writing items and reading them back: bool becomes integer, the
    // alpha of 0.2 returns to 1, and "2,50" becomes "2.5". Keys of the target that the source
    // lacks stay, so this is a merge, unlike the = operator, which replaces the whole list.
    target.Assign(source);

    EXPECT_EQ(target.GetProperty(Key("flag")).type, cProperty::TypeInteger);
    EXPECT_EQ(target.GetProperty(Key("flag")).text, QStringLiteral("1"));
    EXPECT_EQ(target.GetColor(Key("colour")).GetColor(), 0x0000FF);
    EXPECT_FLOAT_EQ(target.GetColor(Key("colour")).GetAlpha(), 1.0f);
    EXPECT_EQ(target.GetProperty(Key("radius")).text, QStringLiteral("2.5"));
    EXPECT_EQ(target.GetString(Key("shared")), QStringLiteral("from source"));
    EXPECT_EQ(target.GetString(Key("own")), QStringLiteral("stays"));
    EXPECT_EQ(source.GetProperty(Key("flag")).type, cProperty::TypeBool);  // the source is left alone
}

// Numbers are held as numbers; what they read as is what their storage text
// reads as, for every kind of double: ties of the 15th digit, powers of ten
// on both sides of the range the text writes without exponent, and the
// values the text cannot hold.
std::vector<double> NumbersOfEveryKind()
{
    // 999999999999999.5 lies exactly between 999999999999999 and 1e15, the point where the text
    // changes to an exponent, and 9.99999999999999e-5 lies just below 1e-4, where it does so at
    // the lower end.
    std::vector<double> values = {0.0, -0.0, 1.0 / 3.0, 2.0 / 3.0, 0.1 + 0.2, 0.65, 2.675, 1e-4, 9.99999999999999e-5,
                                  1e-8, 1e14, 1e15, 999999999999999.4, 999999999999999.5, 123456789012345.5,
                                  12345678901234.25, 0.30000000000000004, -7.9, 1e300, 5e-324,
                                  // the product with 10^k rounds onto a tie, the exact value lies beside it
                                  -43.93714285714285, 681.0451515151515, 2511.879615384615,
                                  std::numeric_limits<double>::max(), std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
    // The neighbours on both sides of each power of ten show whether a number is put into the
    // right decade before its digits are rounded.
    for (int e = -12; e <= 18; ++e) {
        const double p = std::pow(10.0, e);
        values.insert(values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e308), -p});
    }
    std::mt19937_64 random(15);
    std::uniform_real_distribution<double> exponent(-10.0, 16.0);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    // Signs alternate, and floor turns the exponent into whole numbers from -10 to 15.
    for (int i = 0; i < 20000; ++i)
        values.push_back((i % 2 ? -1 : 1) * mantissa(random) * std::pow(10.0, std::floor(exponent(random))));
    return values;
}

TEST(PropertyList, NumbersReadAsTheirStorageTextWould)
{
    for (const QChar separator : {QChar(u'.'), QChar(u',')}) {
        ScopedDecimalSeparator scoped(separator);
        cPropertyList list;
        for (const double value : NumbersOfEveryKind()) {
            list.SetDouble(Key("v"), value);
            const QString text = FloatToStrDot(value);
            // The expectation takes the long way through the text, so a number with more than 15
            // digits is expected in its rounded form and not as it was set.
            const double expected = StrToFloatLocale(text);
            const double read = list.GetDouble(Key("v"));
            // signbit is needed because == treats 0.0 and -0.0 as equal. NaN causes no trouble for
            // the comparison, since its text "NAN" is read as 0.
            ASSERT_TRUE(read == expected && std::signbit(read) == std::signbit(expected))
                << text.toStdString() << " read as " << read;
            ASSERT_EQ(list.GetString(Key("v")), text);
            ASSERT_EQ(list.GetProperty(Key("v")).text, text);
            ASSERT_EQ(list.GetInteger(Key("v")), velmarond::TruncToInt(expected)) << text.toStdString();
        }
    }
}

// Set, written to a file, read back: the same number and the same text as
// when every value was held as its text.
TEST(PropertyList, TypedValuesRoundTripThroughTheFileAsTheirText)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Velmarond.cnf"));
    ScopedDecimalSeparator comma(u',');
    cPropertyList list;
    const std::vector<double> values = NumbersOfEveryKind();
    // Steps of 37 spread 500 keys over the whole collection: indices 0, 37, 74, 111 and 148 fall
    // among the fixed values and powers of ten, the later ones among the random numbers. The
    // reading loop below has to use the same formula.
    for (size_t i = 0; i < 500; ++i)
        list.SetDouble(QStringLiteral("d%1").arg(i), values[i * 37 % values.size()]);
    list.SetInteger(Key("i"), -42);
    list.SetInteger(Key("b"), 1);
    ASSERT_TRUE(list.SaveToFile(path));

    cPropertyList loaded;
    ASSERT_TRUE(loaded.LoadFromFile(path));
    ASSERT_EQ(loaded.Keys(), list.Keys());
    for (size_t i = 0; i < 500; ++i) {
        const QString key = QStringLiteral("d%1").arg(i);
        const QString text = FloatToStrDot(values[i * 37 % values.size()]);
        const double number = StrToFloatLocale(text);
        EXPECT_EQ(loaded.GetString(key), text) << key.toStdString();
        EXPECT_EQ(loaded.GetProperty(key).text, text);
        EXPECT_EQ(loaded.GetProperty(key).type, cProperty::TypeDouble);
        // Both lists are held to the number their text reads as, so a freshly set list may not
        // show more digits than one loaded from a file.
        EXPECT_TRUE(loaded.GetDouble(key) == number && list.GetDouble(key) == number) << text.toStdString();
    }
    EXPECT_EQ(loaded.GetProperty(Key("i")).text, QStringLiteral("-42"));
    EXPECT_EQ(loaded.GetProperty(Key("i")).type, cProperty::TypeInteger);
    EXPECT_TRUE(loaded.GetBool(Key("b")));

    // The same document as the items of the text-held entries give.
    cPropertyList asText;
    // GetProperty hands out entries with their text filled in, so this list is built from entries
    // passed through SetProperty, and the two documents are then compared item by item.
    for (const QString& key : list.Keys())
        asText.SetProperty(key, list.GetProperty(key));
    pugi::xml_document typed;
    pugi::xml_document texts;
    list.WriteItems(typed.append_child("p"));
    asText.WriteItems(texts.append_child("p"));
    EXPECT_EQ(ItemLines(typed.child("p")), ItemLines(texts.child("p")));
}

TEST(PropertyList, AnEntryHandedOutCarriesItsTextAndStaysTheCallers)
{
    cPropertyList list;
    list.SetDouble(Key("Boom.Radius"), 12.5);
    cProperty copy = list.GetProperty(Key("Boom.Radius"));
    EXPECT_EQ(copy.text, QStringLiteral("12.5"));
    EXPECT_EQ(copy.AsDouble(), 12.5);
    copy.text = QStringLiteral("7");  // what the caller writes is the value
    // The changed text wins over the number that SetDouble had put into the entry; otherwise 12.5
    // would still come back.
    EXPECT_EQ(copy.AsDouble(), 7.0);
    list.SetProperty(Key("Boom.Radius"), copy);
    EXPECT_EQ(list.GetDouble(Key("Boom.Radius")), 7.0);
    cPropertyList copied = list;  // a copy of the list is its own
    copied.SetDouble(Key("Boom.Radius"), 1.5);
    EXPECT_EQ(list.GetDouble(Key("Boom.Radius")), 7.0);
    EXPECT_EQ(copied.GetString(Key("Boom.Radius")), QStringLiteral("1.5"));
}

} // namespace

// A key group's entries found once stay the list's own values whatever
// happens to the list afterwards: changed in place, added, removed, cleared,
// or the table shared with a copy and changed on either side.
TEST(PropertyList, LocatedEntriesFollowEveryChangeOfTheList)
{
    // The order here fixes the indices of the array that Locate returns: 0 is the radius, 1 the
    // type, 2 the tipping load. The third key is absent from the list at first, so a key added
    // after the first Locate is covered too.
    static const cPropertyList::KeyGroup group({cPropertyList::Key(Key("Boom.Radius")),
                                                cPropertyList::Key(Key("Boom.Type")),
                                                cPropertyList::Key(Key("Chart.TippingLoad"))});
    struct Case
    {
        const char* change;
        // Takes both lists so that a case can change either side of the copy. A plain function
        // pointer is enough because none of these lambdas captures anything.
        void (*apply)(cPropertyList& list, cPropertyList& copy);
        double radius;  // of the list afterwards
        int type;
        const char* tipping;
        double copyRadius;  // of its copy afterwards
    };
    const Case cases[] = {
        {"a value changed in place", [](cPropertyList& l, cPropertyList&) { l.SetDouble(Key("Boom.Radius"), 12.5); },
         12.5, 3, "", 10.0},
        {"a value through a kept key",
         [](cPropertyList& l, cPropertyList&) { l.SetInteger(cPropertyList::Key(Key("Boom.Type")), 7); }, 10.0, 7,
         "", 10.0},
        {"a missing key added",
         [](cPropertyList& l, cPropertyList&) { l.SetString(Key("Chart.TippingLoad"), Key("75%")); }, 10.0, 3,
         "75%", 10.0},
        {"many keys added, the table grows",
         [](cPropertyList& l, cPropertyList&) {
             for (int i = 0; i < 500; ++i)
                 l.SetInteger(QStringLiteral("Filler.%1").arg(i), i);
             // Set after the 500 additions, so that a place remembered from before the table grew
             // would still show the old radius.
             l.SetDouble(Key("Boom.Radius"), 4.25);
         },
         4.25, 3, "", 10.0},
        {"a key removed", [](cPropertyList& l, cPropertyList&) { l.Remove(Key("Boom.Type")); }, 10.0, 0, "", 10.0},
        {"the list cleared", [](cPropertyList& l, cPropertyList&) { l.Clear(); }, 0.0, 0, "", 10.0},
        {"the copy changed", [](cPropertyList&, cPropertyList& c) { c.SetDouble(Key("Boom.Radius"), 99.0); }, 10.0,
         3, "", 99.0},
        {"the list changed while shared",
         [](cPropertyList& l, cPropertyList&) { l.SetDouble(Key("Boom.Radius"), 20.0); }, 20.0, 3, "", 10.0},
        {"the list assigned another",
         [](cPropertyList& l, cPropertyList&) {
             // The assigned list has no radius and no type, so both have to read as 0 afterwards,
             // although they were found earlier.
             cPropertyList other;
             other.SetString(Key("Chart.TippingLoad"), Key("85%"));
             l = other;
         },
         0.0, 0, "85%", 10.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        cPropertyList list;
        list.SetDouble(Key("Boom.Radius"), 10.0);
        list.SetInteger(Key("Boom.Type"), 3);
        list.Locate(group);  // found before the change
        // Copied after the first Locate, so the copy starts from a list whose entries have already
        // been found and must not go on reading from it.
        cPropertyList copy = list;
        copy.Locate(group);
        c.apply(list, copy);
        // Locate is asked again after the change, and the fresh pointer is used; the test does not
        // rely on one obtained before.
        const cPropertyList::Found* found = list.Locate(group);
        EXPECT_EQ(found[0].Double(), c.radius);
        EXPECT_EQ(found[1].Integer(), c.type);
        EXPECT_STREQ(found[2].Utf8Text(), c.tipping);
        // The text alone is empty both for an absent key and for an empty value, so existence is
        // compared separately with Has.
        EXPECT_EQ(found[2].Exists(), list.Has(Key("Chart.TippingLoad")));
        EXPECT_EQ(copy.Locate(group)[0].Double(), c.copyRadius);
    }
}

// Found entries read as the getters do, their text straight in UTF-8 with
// the display separator as "." where asked, whether the list holds a value
// as text or as a number.
TEST(PropertyList, FoundEntriesReadAsTheGetters)
{
    // The order has to match the names array in the loop, as both are addressed by the same index.
    static const cPropertyList::KeyGroup group(
        {cPropertyList::Key(Key("Length")), cPropertyList::Key(Key("Mass")), cPropertyList::Key(Key("Count")),
         cPropertyList::Key(Key("Title")), cPropertyList::Key(Key("Absent")), cPropertyList::Key(Key("Tiny")),
         cPropertyList::Key(Key("Lowest")), cPropertyList::Key(Key("Empty"))});
    for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        const ScopedDecimalSeparator scoped(separator);
        cPropertyList list;
        // Stored as display text, so reading it as a number or with a point depends on the
        // separator in force, unlike the two numbers that follow.
        list.SetString(Key("Length"), separator == QLatin1Char(',') ? Key("35,25") : Key("35.25"));
        list.SetDouble(Key("Mass"), 1234.5);
        list.SetInteger(Key("Count"), -4);
        // Under a comma the dotted form changes the comma inside this title as well, giving "3.5",
        // just as DecimalSeparatorToDot does. The last word checks the conversion of letters
        // outside ASCII.
        list.SetString(Key("Title"), QStringLiteral("Kran 3,5 t \u00d6l"));
        list.SetDouble(Key("Tiny"), -1.25e-7);
        // The smallest int has no positive counterpart, so writing its digits after a plain
        // negation would overflow.
        list.SetInteger(Key("Lowest"), std::numeric_limits<int>::min());
        list.SetString(Key("Empty"), QString());
        const cPropertyList::Found* found = list.Locate(group);
        const char* names[] = {"Length", "Mass", "Count", "Title", "Absent", "Tiny", "Lowest", "Empty"};
        for (int i = 0; i < 8; ++i) {
            SCOPED_TRACE(names[i]);
            const QString key = Key(names[i]);
            // GetString adds no entry for the absent key, so the pointer from Locate stays in step
            // with the list throughout the loop.
            EXPECT_EQ(found[i].Text(), list.GetString(key));
            EXPECT_EQ(found[i].TextIsEmpty(), list.GetString(key).isEmpty());
            EXPECT_EQ(found[i].Double(), list.GetDouble(key));
            EXPECT_EQ(found[i].Integer(), list.GetInteger(key));
            EXPECT_EQ(found[i].Bool(), list.GetBool(key));
            EXPECT_EQ(QString::fromUtf8(found[i].Utf8Text()), list.GetString(key));
            EXPECT_EQ(QString::fromUtf8(found[i].Utf8DotText()), DecimalSeparatorToDot(list.GetString(key)));
        }
        // These texts have to come out the same in both rounds, although "Length" is stored with a
        // comma in the first one.
        EXPECT_STREQ(found[0].Utf8DotText(), "35.25");
        EXPECT_STREQ(found[1].Utf8Text(), "1234.5");
        EXPECT_STREQ(found[2].Utf8DotText(), "-4");
        EXPECT_STREQ(found[6].Utf8Text(), "-2147483648");
        // "Absent" and "Empty" both have an empty text; Exists is what separates them.
        EXPECT_FALSE(found[4].Exists());
        EXPECT_TRUE(found[4].TextIsEmpty());
        EXPECT_TRUE(found[7].TextIsEmpty());
    }
}

namespace {

// What is made from a list holds while its revision stays: a value stored
// again unchanged keeps it; any other change moves it, and no other list
// takes it on but a copy.
TEST(PropertyList, TheRevisionMovesWithEveryChangeOnly)
{
    cPropertyList list;
    list.SetDouble(QStringLiteral("Boom.Radius"), 12.5);
    list.SetInteger(QStringLiteral("Boom.Type"), 3);
    list.SetString(QStringLiteral("Title"), QStringLiteral("OB 28"));
    const cPropertyList::Key radius(QStringLiteral("Boom.Radius"));
    struct Case
    {
        const char* name;
        // std::function and not a function pointer, because some of the changes capture the
        // prepared key.
        std::function<void(cPropertyList&)> change;
        bool moves;
    };
    // The changes build on each other, as they all run on the same list in this order. After
    // "another integer" the type is 4, so storing the text "4" leaves the written form alone and
    // changes just the kind of value, which still counts as a change. Reading a missing key moves
    // the revision because GetProperty inserts it.
    const Case cases[] = {
        {"the same number", [&](cPropertyList& l) { l.SetDouble(radius, 12.5); }, false},
        {"the same integer", [](cPropertyList& l) { l.SetInteger(QStringLiteral("Boom.Type"), 3); }, false},
        {"the same text", [](cPropertyList& l) { l.SetString(QStringLiteral("Title"), QStringLiteral("OB 28")); }, false},
        {"a key read that is there", [](cPropertyList& l) { l.GetProperty(QStringLiteral("Title")); }, false},
        {"another number", [&](cPropertyList& l) { l.SetDouble(radius, 12.75); }, true},
        {"another integer", [](cPropertyList& l) { l.SetInteger(QStringLiteral("Boom.Type"), 4); }, true},
        {"another text", [](cPropertyList& l) { l.SetString(QStringLiteral("Title"), QStringLiteral("OB 30")); }, true},
        {"a number stored as text", [](cPropertyList& l) { l.SetString(QStringLiteral("Boom.Type"), QStringLiteral("4")); }, true},
        {"a colour", [](cPropertyList& l) { l.SetColor(QStringLiteral("Color"), TColor(0x00FF00)); }, true},
        {"a key read that was missing", [](cPropertyList& l) { l.GetProperty(QStringLiteral("New")); }, true},
        {"a key removed", [](cPropertyList& l) { l.Remove(QStringLiteral("Title")); }, true},
        {"all cleared", [](cPropertyList& l) { l.Clear(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const quint64 before = list.Revision();
        c.change(list);
        // Compares for difference alone; the test asks for no order between revisions.
        EXPECT_EQ(list.Revision() != before, c.moves);
    }
    cPropertyList other;
    // Both lists are empty at this point, the first one cleared by the last case, and still their
    // revisions differ, so equal content is no reason to expect equal revisions.
    EXPECT_NE(other.Revision(), list.Revision());
    other = list;
    EXPECT_EQ(other.Revision(), list.Revision());
    // The copy shares the revision until one side changes; the change then moves the revision of
    // that side away from the other.
    other.SetDouble(radius, 1.0);
    EXPECT_NE(other.Revision(), list.Revision());
}

} // namespace
