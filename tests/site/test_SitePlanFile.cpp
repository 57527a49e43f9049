// The drawing objects in the plan file: "Entities" written and read back
// through real files, the value forms, older "DrawItem" elements, and
// values that cannot be read.
#include "site/EveryKindSupport.h"
#include "site/SiteTestSupport.h"

#include "crane/load/PlanAttributes.h"
#include "site/ObjectKinds.h"
#include "site/cClosedPolygone.h"
#include "site/cCuboid.h"
#include "site/cImage.h"
#include "site/cImageStorage.h"
#include "site/cObjectList.h"
#include "site/cPentRoof.h"
#include "site/cPlanReadReport.h"
#include "site/cPolygone.h"
#include "site/cPyramid.h"
#include "site/cRectangle.h"
#include "site/cText.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>

namespace {

// Prints the node with everything below it, so that two trees can be compared as one string,
// including the order of elements and attributes.
std::string Text(const pugi::xml_node& node)
{
    std::ostringstream out;
    node.print(out, "  ");
    return out.str();
}

// The returned node is only a handle into the caller's document, which must outlive it. A file
// that fails to load gives a null node after the failed expectation; its loops run over nothing,
// so the callers' count checks then fail too.
pugi::xml_node LoadFixture(pugi::xml_document& doc, const char* name)
{
    const QString path = testsupport::FixturesDir() + QStringLiteral("/site/") + QLatin1String(name);
    const pugi::xml_parse_result result = doc.load_file(path.toUtf8().constData());
    EXPECT_TRUE(result) << result.description();
    return doc.child("Plan");
}

// The objects go to a file, come back into a second list and are written again. Equal text from
// both writings shows that no written value was lost or changed on the way.
TEST(SitePlanFile, EveryKindIsWrittenAndReadBackEqual)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("plan.xml"));
    // Declared outside the block because the comparison needs it after the first list and document
    // are gone. The block also limits the comma separator to the writing; reading inside it would
    // no longer mix the two settings.
    std::string written;
    {
        // Written with the user's "," and read back with ".".
        testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
        // The list is given a pointer to the store, so the store is declared first and destroyed
        // last.
        cImageStorage store;
        cObjectList list(&store);
        FillWithEveryKind(list);
        pugi::xml_document doc;
        pugi::xml_node entities = doc.append_child("Plan").append_child("Entities");
        list.SaveToXML(entities);
        written = Text(entities);
        ASSERT_TRUE(doc.save_file(path.toUtf8().constData()));
    }
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(path.toUtf8().constData()));
    cImageStorage store;
    cObjectList read(&store);
    cPlanReadReport report;
    read.LoadFromXML(doc.child("Plan").child("Entities"), report);
    EXPECT_TRUE(report.IsEmpty());
    // The fixed indices below follow the order in which FillWithEveryKind adds its objects, the
    // last being 18. The static_casts are unchecked, so a change to that order or number must be
    // carried over to these indices.
    ASSERT_EQ(read.Count(), 19);
    pugi::xml_document again;
    read.SaveToXML(again.append_child("Entities"));
    EXPECT_EQ(Text(again.child("Entities")), written);
    // A few values seen from the objects, not from the text.
    const auto* text = static_cast<const cText*>(read.GetObject(6));
    // The ampersand, angle brackets and quotes need escaping in XML and the umlaut needs UTF-8, so
    // this text tests both.
    EXPECT_EQ(text->GetText(), QStringLiteral("Zufahrt & <Lager> \"Süd\""));
    EXPECT_EQ(read.GetPointCount(7), 3);
    const auto* cuboid = static_cast<const cCuboid*>(read.GetObject(10));
    EXPECT_DOUBLE_EQ(cuboid->GetRotationY(), 30);
    EXPECT_TRUE(read.GetObject(9)->IsLocked());
    EXPECT_EQ(read.GetObject(4)->GetViewIn(), 0);
    const auto* image = static_cast<const cImage*>(read.GetObject(18));
    EXPECT_EQ(image->GetStorageName(), QStringLiteral("Image0"));
    EXPECT_FALSE(image->GetProportional());
}

TEST(SitePlanFile, ARectangleWritesItsAttributesInOrder)
{
    cRectangle rectangle(1);
    rectangle.SetP1(1, 2.5);
    // Three decimals are written: 1.23456 is rounded to 1.235, and 2.5 is filled up to 2.500.
    rectangle.SetP2(1.23456, -0.5);
    rectangle.SetPenColor(255);
    rectangle.SetLineWidth(0.05);
    rectangle.SetFontSize(1);
    pugi::xml_document doc;
    rectangle.SaveToXML(doc.append_child("Entities"));
    const pugi::xml_node element = doc.child("Entities").first_child();
    EXPECT_STREQ(element.name(), "Rectangle");
    // Pairs in a vector keep the order of the file, so an attribute that moved, was added or went
    // missing fails the comparison. Looking each one up by name would not notice a changed order.
    std::vector<std::pair<std::string, std::string>> attributes;
    for (const pugi::xml_attribute& a : element.attributes())
        attributes.emplace_back(a.name(), a.value());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ViewIn", "1"}, {"PenColor", "255"}, {"LineWidth", "0.050"},
        {"FontSize", "1.000"}, {"Locked", "false"}};
    EXPECT_EQ(attributes, expected);
    const pugi::xml_node first = element.child("Points").first_child();
    EXPECT_STREQ(first.attribute("x").value(), "1.000");
    EXPECT_STREQ(first.attribute("y").value(), "2.500");
    const pugi::xml_node second = first.next_sibling();
    EXPECT_STREQ(second.attribute("x").value(), "1.235");
    EXPECT_STREQ(second.attribute("y").value(), "-0.500");
    // A rectangle stores exactly its two points and not the four corners.
    EXPECT_FALSE(second.next_sibling());
}

TEST(SitePlanFile, ASolidWritesItsRotationInTheGeneralForm)
{
    cCuboid cuboid;
    cuboid.SetRotationY(30);
    // In binary floating point 0.1 + 0.2 is slightly more than 0.3. The general form rounds that
    // away and writes no trailing zeros, so the angles read "0.3" and "30" and not "0.300" and
    // "30.000".
    cuboid.SetRotationZ(0.1 + 0.2);
    pugi::xml_document doc;
    cuboid.SaveToXML(doc.append_child("Entities"));
    const pugi::xml_node element = doc.child("Entities").first_child();
    // Nothing above sets the view, RotationX or the fill colour, so these checks also hold the
    // values a new cuboid starts with.
    EXPECT_STREQ(element.attribute("ViewIn").value(), "3");
    EXPECT_STREQ(element.attribute("RotationX").value(), "0");
    EXPECT_STREQ(element.attribute("RotationY").value(), "30");
    EXPECT_STREQ(element.attribute("RotationZ").value(), "0.3");
    EXPECT_STREQ(element.attribute("FillColor").value(), "12632256");
}

TEST(SitePlanFile, OlderDrawItemsAreReadOneByOne)
{
    pugi::xml_document doc;
    const pugi::xml_node plan = LoadFixture(doc, "old-drawitems.xml");
    // A list without an image storage is enough here, as no picture is among the objects.
    cObjectList list(nullptr);
    cPlanReadReport report;
    // Each item is handed to the list by itself, not through a parent element, and the objects add
    // up in the one list across the calls.
    for (pugi::xml_node item : plan.children("DrawItem"))
        list.LoadFromXML(item, report);
    EXPECT_TRUE(report.IsEmpty());
    // The two polylines without vertices are gone.
    ASSERT_EQ(list.Count(), 4);
    // The type is asserted before the points are read, because the point checks make sense for a
    // polyline only.
    ASSERT_EQ(list.GetObjectType(0), velmarond::otClosedPolygone);
    ASSERT_EQ(list.GetPointCount(0), 3);
    ExpectPoint(list.GetPoint(0, 0), {1.5, 2});
    ExpectPoint(list.GetPoint(0, 1), {3, 2});   // "y" missing: the one before
    ExpectPoint(list.GetPoint(0, 2), {4, 6.25});
    EXPECT_EQ(list.GetObject(0)->GetPenColor(), 255);

    const auto* cuboid = static_cast<const cCuboid*>(list.GetObject(1));
    EXPECT_DOUBLE_EQ(cuboid->GetRotationY(), 45);
    EXPECT_TRUE(cuboid->IsLocked());
    ExpectPoint(cuboid->GetP2(), {10, 5, 0});

    const auto* text = static_cast<const cText*>(list.GetObject(2));
    EXPECT_EQ(text->GetText(), QStringLiteral("Crane pad"));
    EXPECT_DOUBLE_EQ(text->GetFontSize(), 2.5);
    EXPECT_DOUBLE_EQ(text->GetX(), 3);

    const auto* rectangle = static_cast<const cRectangle*>(list.GetObject(3));
    EXPECT_EQ(rectangle->GetViewIn(), 2);
    EXPECT_TRUE(rectangle->IsLocked());
    ExpectPoint(rectangle->GetP2(), {2, 1});
}

TEST(SitePlanFile, ABadLockIsSkippedAndTheReadingGoesOn)
{
    pugi::xml_document doc;
    const pugi::xml_node plan = LoadFixture(doc, "bad-locked.xml");
    cObjectList list(nullptr);
    cPlanReadReport report;
    list.LoadFromXML(plan.child("Entities"), report);
    ASSERT_EQ(list.Count(), 5);
    // Asserted, not just expected, because front() on an empty collection is undefined.
    ASSERT_EQ(report.Count(), 1);
    const cPlanReadReport::Item& item = report.Items().front();
    EXPECT_EQ(item.Element, QStringLiteral("Rectangle"));
    // The index counts from 0, so 1 is the second element, the same object that is looked up in
    // the list below.
    EXPECT_EQ(item.Index, 1);
    EXPECT_EQ(item.Attribute, QStringLiteral("Locked"));
    EXPECT_EQ(item.Text, QStringLiteral("maybe"));
    EXPECT_FALSE(item.ElementLeftOut);
    // The rectangle keeps its other values and the default lock.
    const auto* rectangle = static_cast<const cRectangle*>(list.GetObject(1));
    EXPECT_FALSE(rectangle->IsLocked());
    EXPECT_EQ(rectangle->GetPenColor(), 255);
    ExpectPoint(rectangle->GetP2(), {4, 6});
    // The objects before and after the bad one still get their locks, so one unreadable value does
    // not end the reading or affect its neighbours.
    EXPECT_TRUE(list.GetObject(0)->IsLocked());
    EXPECT_TRUE(list.GetObject(3)->IsLocked());
    EXPECT_EQ(list.GetObjectType(4), velmarond::otPolygone);
}

TEST(SitePlanFile, AnObjectThatCannotBePlacedIsLeftOutAlone)
{
    pugi::xml_document doc;
    // pugixml drops comments under parse_default. With parse_comments the comment becomes a node
    // among the objects, which the reader has to pass over without creating or reporting anything.
    ASSERT_TRUE(doc.load_string(R"(<Entities>
        <Rectangle ViewIn="top"><Points><Point x="1" y="1"/><Point x="2" y="2"/></Points></Rectangle>
        <Circle ViewIn="1"/>
        <!-- a comment is no object -->
        <Ellipse ViewIn="1"><Points><Point x="1" y="1"/><Point x="2" y="2"/></Points></Ellipse>
        </Entities>)", pugi::parse_default | pugi::parse_comments));
    cObjectList list(nullptr);
    cPlanReadReport report;
    list.LoadFromXML(doc.first_child(), report);
    // A view that cannot be read costs the object nothing: it goes to the
    // top view, as one without a view does.
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetObjectType(0), velmarond::otRectangle);
    EXPECT_EQ(list.GetObject(0)->GetViewIn(), 1);
    EXPECT_EQ(list.GetObjectType(1), velmarond::otEllipse);
    // The two entries differ in weight: the unreadable view costs only that attribute, while the
    // unknown Circle loses the whole element. ElementLeftOut tells them apart.
    ASSERT_EQ(report.Count(), 2);
    EXPECT_EQ(report.Items()[0].Attribute, QStringLiteral("ViewIn"));
    EXPECT_EQ(report.Items()[0].Text, QStringLiteral("top"));
    EXPECT_FALSE(report.Items()[0].ElementLeftOut);
    EXPECT_EQ(report.Items()[1].Element, QStringLiteral("Circle"));
    EXPECT_EQ(report.Items()[1].Index, 1);
    EXPECT_TRUE(report.Items()[1].ElementLeftOut);

    // The older form never held pictures: nothing empty is made of one.
    pugi::xml_document older;
    ASSERT_TRUE(older.load_string(R"(<DrawItem Type="23" ViewIn="1"/>)"));
    // This list does have a store, so the picture is not refused for want of one.
    cImageStorage store;
    cObjectList pictures(&store);
    pictures.LoadFromXML(older.first_child(), report);
    EXPECT_EQ(pictures.Count(), 0);
    // The report is the one used above and keeps its two entries, so the refused item makes the
    // third.
    EXPECT_EQ(report.Count(), 3);
}

// Every element is offered to both readers. A DrawItem is recognised by its Type, so the one
// without a Type is taken by neither, while a named element goes to the reader of that name. A
// refused element leaves the rotation at 0.
TEST(SitePlanFile, ReadersAcceptTheirOwnElementsOnly)
{
    struct Case
    {
        const char* xml;
        bool cuboid;
        bool pyramid;
    } cases[] = {
        {R"(<DrawItem Type="10" Angle="45"/>)", true, false},
        {R"(<Cuboid Angle="45"/>)", true, false},
        {R"(<DrawItem Angle="45"/>)", false, false},
        {R"(<Pyramid Angle="45"/>)", false, true},
    };
    for (const Case& c : cases) {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(c.xml));
        cPlanReadReport report;
        // New objects in each round, so that 45 from an earlier case cannot pass for a value read
        // in this one.
        cCuboid cuboid;
        cuboid.LoadFromXML(doc.first_child(), report);
        EXPECT_EQ(cuboid.GetRotationY(), c.cuboid ? 45 : 0) << c.xml;
        cPyramid pyramid;
        pyramid.LoadFromXML(doc.first_child(), report);
        EXPECT_EQ(pyramid.GetRotationY(), c.pyramid ? 45 : 0) << c.xml;
    }
}

TEST(SitePlanFile, ValuesAreReadWhenPresentAndPointsRunOn)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(R"(<Entities>
        <Cuboid Angle="45" RotationY="10" Locked="1"><Points><Point x="1" y="2" z="3"/></Points></Cuboid>
        <Rectangle Locked="0" LineWidth="abc"><Points><Point x="1" y="2"/><Point x="5"/></Points></Rectangle>
        <Text><Text>T</Text><Points><Other x="5" y="5"/><Point x="7" y="7"/></Points></Text>
        </Entities>)"));
    cObjectList list(nullptr);
    cPlanReadReport report;
    list.LoadFromXML(doc.first_child(), report);
    ASSERT_EQ(list.Count(), 3);
    const auto* cuboid = static_cast<const cCuboid*>(list.GetObject(0));
    // "Angle" also sets the rotation about Y, but "RotationY" takes precedence when both are
    // present.
    EXPECT_DOUBLE_EQ(cuboid->GetRotationY(), 10);
    EXPECT_TRUE(cuboid->IsLocked());
    ExpectPoint(cuboid->GetP1(), {1, 2, 3});
    // Running values pass only to a point that exists. The cuboid has a single point, so P2 stays
    // at zero and does not become (1, 2, 3), whereas the rectangle's second point lacks just its y
    // and takes over the 2.
    ExpectPoint(cuboid->GetP2(), {0, 0, 0});
    const auto* rectangle = static_cast<const cRectangle*>(list.GetObject(1));
    EXPECT_FALSE(rectangle->IsLocked());
    EXPECT_EQ(rectangle->GetLineWidth(), 0);   // no number reads as 0
    ExpectPoint(rectangle->GetP2(), {5, 2});
    // Missing "ViewIn": the top view.
    EXPECT_EQ(rectangle->GetViewIn(), 1);
    // Only the first child of the text's "Points" counts.
    const auto* text = static_cast<const cText*>(list.GetObject(2));
    EXPECT_DOUBLE_EQ(text->GetX(), 0);
    EXPECT_DOUBLE_EQ(text->GetY(), 0);
    // The report stays empty although LineWidth="abc" was read as 0: unlike a bad "Locked", a
    // number that cannot be read is not reported.
    EXPECT_TRUE(report.IsEmpty());
}

// The objects of an "Entities" element, read into the list.
void ReadEntities(const char* xml, cObjectList& list, cPlanReadReport& report)
{
    pugi::xml_document doc;
    // A failed ASSERT leaves only this helper, not the calling test, so the callers assert the
    // object count before they fetch any object.
    ASSERT_TRUE(doc.load_string(xml));
    list.LoadFromXML(doc.first_child(), report);
}

// A point's attributes in another order, twice or missing: of two of one
// name the first counts, a missing one leaves the running value.
TEST(SitePlanFile, PointAttributesReadInAnyOrderTheFirstOfANameCounting)
{
    cObjectList list(nullptr);
    cPlanReadReport report;
    ReadEntities(R"(<Entities>
        <Cuboid><Points><Point z="3" y="2" x="1"/><Point y="6" y="9" X="8" xx="8"/></Points></Cuboid>
        <Rectangle><Points><Point y="2" x="1" x="4" z="5"/><Point x="" y="7"/></Points></Rectangle>
        </Entities>)", list, report);
    ASSERT_EQ(list.Count(), 2);
    const auto* cuboid = static_cast<const cCuboid*>(list.GetObject(0));
    ExpectPoint(cuboid->GetP1(), {1, 2, 3});
    // Names are matched exactly: "X" and "xx" are not x, so x stays 1 and z stays 3 from the first
    // point, while the first y, 6, counts.
    ExpectPoint(cuboid->GetP2(), {1, 6, 3});
    const auto* rectangle = static_cast<const cRectangle*>(list.GetObject(1));
    ExpectPoint(rectangle->GetP1(), {1, 2});
    // An empty x is present and reads as 0; only a missing one would have kept the 1 from the
    // point before.
    ExpectPoint(rectangle->GetP2(), {0, 7});
}

// A solid's attributes in another order, twice or missing read as a
// look-up by name reads them: the first of a name counts, "RotationY" wins
// over "Angle" wherever it stands, a missing one leaves the new object's
// value.
TEST(SitePlanFile, SolidAttributesReadInAnyOrderTheFirstOfANameCounting)
{
    cObjectList list(nullptr);
    cPlanReadReport report;
    ReadEntities(R"(<Entities>
        <Cuboid FontSize="9" RotationY="10" Angle="45" Locked="true" RotationY="20" PenColor="x" Locked="no"
                RotationX="1" FontSize="3"/>
        <Cuboid Angle="30" FillColor="255" FillColor="7" Locked="maybe" Locked="true"/>
        </Entities>)", list, report);
    ASSERT_EQ(list.Count(), 2);
    // A new cuboid from the same list serves as the reference, so the checks for missing
    // attributes need no default values written out here.
    const std::unique_ptr<cBaseObject> fresh = list.CreateObject(QStringLiteral("Cuboid"), 0, 3);
    const auto* first = static_cast<const cCuboid*>(list.GetObject(0));
    EXPECT_DOUBLE_EQ(first->GetRotationY(), 10);
    EXPECT_DOUBLE_EQ(first->GetRotationX(), 1);
    EXPECT_DOUBLE_EQ(first->GetFontSize(), 9);
    EXPECT_TRUE(first->IsLocked());
    // An attribute without a number still overwrites the value with 0, while the missing
    // "FillColor" below leaves the default untouched.
    EXPECT_EQ(first->GetPenColor(), 0); // no number
    EXPECT_EQ(first->GetFillColor(), fresh->GetFillColor());
    EXPECT_DOUBLE_EQ(first->GetLineWidth(), fresh->GetLineWidth());
    const auto* second = static_cast<const cCuboid*>(list.GetObject(1));
    EXPECT_DOUBLE_EQ(second->GetRotationY(), 30);
    EXPECT_EQ(second->GetFillColor(), 255);
    // The later "true" does not step in for the unreadable first one, so the lock stays as in a
    // new object.
    EXPECT_EQ(second->IsLocked(), fresh->IsLocked()); // the first "Locked" is no boolean: skipped and told
    EXPECT_FALSE(report.IsEmpty());
}

// A boolean attribute's UTF-8 text reads as its QString does.
TEST(SitePlanFile, BooleanTextsReadAsTheirQString)
{
    // The literal before "1" is split because a hex escape takes every hex digit that follows it.
    // C2 A0 is a no-break space, one character in a QString but two bytes in UTF-8, and 2147483648
    // is one more than a 32-bit int holds.
    const char* const texts[] = {"true", "FALSE", " True\t", "1", "0", "-3", "yes", "", " ", "tru", "truee",
                                 "\xC2\xA0true", "\xC2\xA0" "1", "\x1ftrue", "2147483648", "+0", "t\xC3\xA4"};
    for (const char* text : texts) {
        bool fromUtf8 = true;
        bool fromText = true;
        // Only agreement between the two readers is checked, not which texts count as true.
        EXPECT_EQ(velmarond::ReadBoolUtf8(text, fromUtf8), velmarond::ReadBoolText(QString::fromUtf8(text), fromText))
            << '"' << text << '"';
        EXPECT_EQ(fromUtf8, fromText) << '"' << text << '"';
        // The second round starts from false. A reader that leaves its output alone on bad text
        // and one that writes true would look the same after the first round, and this start tells
        // them apart.
        fromUtf8 = fromText = false;
        velmarond::ReadBoolUtf8(text, fromUtf8);
        velmarond::ReadBoolText(QString::fromUtf8(text), fromText);
        EXPECT_EQ(fromUtf8, fromText) << '"' << text << '"';
    }
}

} // namespace
