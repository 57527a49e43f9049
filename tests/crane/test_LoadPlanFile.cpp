// The load's children of a crane's element in a plan file: what is written,
// in which order and form, and what reading a real file back restores.
#include <gtest/gtest.h>

#include "LoadTestSupport.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>

#include <string>
#include <utility>
#include <vector>

namespace {

using cranetest::LoadOnList;
using testsupport::ScopedDecimalSeparator;

using Attributes = std::vector<std::pair<std::string, std::string>>;

// Copies names and values in document order, so one EXPECT_EQ also catches a missing, extra or
// moved attribute. Values stay text: "0.50" and "0.5" count as different.
Attributes AttributesOf(pugi::xml_node element)
{
    Attributes attributes;
    for (const pugi::xml_attribute a : element.attributes())
        attributes.emplace_back(a.name(), a.value());
    return attributes;
}

// Takes child nodes of any kind, not just elements; stray text between them would show up as an
// empty name and fail the comparison.
std::vector<std::string> ChildNames(pugi::xml_node element)
{
    std::vector<std::string> names;
    for (const pugi::xml_node child : element.children())
        names.emplace_back(child.name());
    return names;
}

// Both helpers load into the one member document and return a handle into it. A second call
// replaces the content, so a node from an earlier call must not be used afterwards. Tests that
// loop finish with each node before they fetch the next.
class LoadPlanFile : public ::testing::Test
{
protected:
    // Writes the load into a crane element of a plan file and reads the
    // file back: the crane element as stored.
    pugi::xml_node SaveAndReopen(const cKranLoad& load)
    {
        // Local on purpose: the returned node comes from the file just read, never from this
        // document, which is gone when the helper returns.
        pugi::xml_document written;
        pugi::xml_node crane = written.append_child("Plan").append_child("Crane");
        load.SaveToPlan(crane);
        const QString path = dir.filePath("load.plan");
        // EXPECT rather than ASSERT, because the fatal macros only work in functions returning
        // void. After a failure the test goes on with an empty node, and its later comparisons may
        // fail as well.
        EXPECT_TRUE(written.save_file(QFile::encodeName(path).constData()));
        EXPECT_TRUE(reopened.load_file(QFile::encodeName(path).constData()));
        return reopened.child("Plan").child("Crane");
    }

    // A crane element from plan text, as another program or a hand may
    // have written it.
    pugi::xml_node Parse(const char* craneXml)
    {
        EXPECT_TRUE(reopened.load_string(craneXml));
        // Hands back the root itself. A text such as <Load .../> therefore gives the single child
        // that LoadFromPlan takes, while LoadFromCraneElement needs a text whose root is the
        // crane.
        return reopened.document_element();
    }

    // Removed with its contents when the fixture goes. Each save overwrites the same load.plan in
    // it.
    QTemporaryDir dir;
    // A member so that the nodes handed out stay valid after the helper returns.
    pugi::xml_document reopened;
    LoadOnList source;
    LoadOnList target;
};

// The example of a box on a two-leg sling.
void FillExample(LoadOnList& l)
{
    // Type, length, width and height, in that order. The centre set below, 3 and 1.25, is half of
    // the length 6 and half of the width 2.5.
    l.SetBody(0, 6, 2.5, 1.2);
    l.load.SetWeight(12.5);
    l.load.SetCenterX(3);
    l.load.SetCenterZ(1.25);
    l.load.SetRopeToLoad(8.5);
    l.load.SetWeightShackle(0.1);
    l.Hook().SetWeight(0.75);
    l.Hook().SetHeightD(1.2);
    l.Hook().SetStyle(1);
    l.Rigging().SetType(1);
    l.Rigging().SetX1(0.5);
    l.Rigging().SetX2(0.5);
    l.Rigging().SetZ1(1.25);
    l.Rigging().SetZ2(1.25);
    l.Rigging().SetY1(3);
    l.Rigging().SetX3(7);  // not used by two legs: not written
}

TEST_F(LoadPlanFile, ExampleIsWrittenInOrder)
{
    FillExample(source);
    const pugi::xml_node crane = SaveAndReopen(source.load);
    EXPECT_EQ(ChildNames(crane), (std::vector<std::string>{"Load", "RopeLength", "Weight", "Hook", "Rigging"}));
    EXPECT_EQ(AttributesOf(crane.child("Load")),
              (Attributes{{"Type", "0"}, {"Visible", "1"}, {"Weight", "12.5"}, {"Length", "6"}, {"Width", "2.5"},
                          {"Height", "1.2"}, {"Angle", "0"}, {"CenterX", "3"}, {"CenterZ", "1.25"}}));
    // The rope length is the element's own text, unlike the other values, which are attributes.
    EXPECT_STREQ(crane.child_value("RopeLength"), "8.5");
    EXPECT_EQ(AttributesOf(crane.child("Weight")), (Attributes{{"Traverse", "0"}, {"Shackle", "0.1"}, {"Other", "0"}}));
    EXPECT_EQ(AttributesOf(crane.child("Hook")),
              (Attributes{{"id", "0"}, {"Style", "1"}, {"Weight", "0.75"}, {"HeightD", "1.2"}, {"Text", ""}}));
    // Rigging dimensions are padded to two decimals, 3 becoming "3.00", whereas the load and hook
    // values above keep their short form, such as "12.5".
    EXPECT_EQ(AttributesOf(crane.child("Rigging")),
              (Attributes{{"type", "1"}, {"x1", "0.50"}, {"x2", "0.50"}, {"z1", "1.25"}, {"z2", "1.25"}, {"y1", "3.00"}}));
}

TEST_F(LoadPlanFile, ExampleReadsBackWhole)
{
    for (QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        // Lives to the end of the loop body, so writing, reading and comparing all happen under
        // the same separator.
        const ScopedDecimalSeparator scoped(separator);
        LoadOnList from;
        LoadOnList to;
        FillExample(from);
        from.Rigging().SetX3(0);  // unwritten values read as the defaults they are
        to.load.LoadFromCraneElement(SaveAndReopen(from.load));
        // Compares the stored text key by key, which also covers values the file leaves out, such
        // as the third leg's.
        for (const QString& key : from.list.Keys())
            EXPECT_EQ(to.list.GetString(key), from.list.GetString(key)) << key.toStdString();
    }
}

TEST_F(LoadPlanFile, RiggingAttributesPerType)
{
    // Attributes come in the order x, z, y, l, whichever of them a type uses. Type 0 and the types
    // outside the known range, -1 and 9, write nothing but the type.
    const std::vector<std::pair<int, std::vector<std::string>>> cases = {
        {0, {}},
        {1, {"x1", "x2", "z1", "z2", "y1"}},
        {2, {"x1", "x2", "x3", "z1", "z2", "z3", "y1"}},
        {3, {"x1", "x2", "x3", "x4", "z1", "z2", "z3", "z4", "y1"}},
        {4, {"y1", "l1", "l2"}},
        {5, {"y1", "y2", "l1", "l2"}},
        {6, {"x1", "x2", "x3", "x4", "z1", "z2", "z3", "z4", "y1", "y2", "l1", "l2"}},
        {-1, {}},
        {9, {}},
    };
    for (const auto& [type, names] : cases) {
        LoadOnList l;
        l.Rigging().SetType(type);
        std::vector<std::string> expected{"type"};
        expected.insert(expected.end(), names.begin(), names.end());
        std::vector<std::string> written;
        // The names and values are copied out of the document first, so the loop doesn't depend on
        // the node.
        for (const auto& [name, value] : AttributesOf(SaveAndReopen(l.load).child("Rigging")))
            written.push_back(name);
        EXPECT_EQ(written, expected) << type;
    }
}

TEST_F(LoadPlanFile, RiggingDimensionsWithTwoOrThreeDecimals)
{
    // With a comma in force, the points expected below show that the file's form doesn't follow
    // the display separator.
    const ScopedDecimalSeparator comma(QLatin1Char(','));
    // Type 6 is one of the types that write all four x values, so each rounding case gets its own
    // attribute.
    source.Rigging().SetType(6);
    source.Rigging().SetX1(0.5);
    source.Rigging().SetX2(1.125);
    source.Rigging().SetX3(2);
    source.Rigging().SetX4(1.23456);
    const pugi::xml_node rigging = SaveAndReopen(source.load).child("Rigging");
    EXPECT_STREQ(rigging.attribute("x1").value(), "0.50");
    EXPECT_STREQ(rigging.attribute("x2").value(), "1.125");
    EXPECT_STREQ(rigging.attribute("x3").value(), "2.00");
    EXPECT_STREQ(rigging.attribute("x4").value(), "1.235");
}

TEST_F(LoadPlanFile, AbsentAttributesKeepTheirValues)
{
    FillExample(target);
    // The state before reading, then changed only by the two values the element carries. Comparing
    // every key against it shows that nothing else moved.
    cPropertyList before = target.list;
    target.load.LoadFromPlan(Parse(R"(<Load Type="3" Weight="4.5"/>)"));
    before.SetInteger("Load.Type", 3);
    before.SetDouble("Load.Weight", 4.5);
    for (const QString& key : before.Keys())
        EXPECT_EQ(target.list.GetString(key), before.GetString(key)) << key.toStdString();
    // A missing Visible must not be read as false.
    EXPECT_TRUE(target.load.GetVisible());
}

TEST_F(LoadPlanFile, ValuesAsReadFromText)
{
    struct Case
    {
        const char* xml;
        const char* key;
        const char* stored;
    };
    // Unreadable text doesn't have one common result: a load type becomes -1, a dimension 0, a
    // hook id 0, while the rigging type stays at the 2 set beforehand. "1,5" counts as unreadable,
    // since the file form uses a point. The rigging's x1 is taken even for type 4, which wouldn't
    // write it.
    const std::vector<Case> cases = {
        {R"(<Load Visible="0"/>)", "Load.Visible", "0"},
        {R"(<Load Visible="true"/>)", "Load.Visible", "1"},
        {R"(<Load Visible="maybe"/>)", "Load.Visible", "0"},
        {R"(<Load Type="box"/>)", "Load.Type", "-1"},
        {R"(<Load Width="wide"/>)", "Load.Width", "0"},
        {R"(<Load CenterX="1,5"/>)", "Load.CenterX", "0"},
        {R"(<Weight Other="0.25"/>)", "Load.WeightOther", "0.25"},
        {R"(<RopeLength>6.5</RopeLength>)", "Load.RopeToLoad", "6.5"},
        {R"(<RopeLength><Value>6.5</Value></RopeLength>)", "Load.RopeToLoad", "3"},
        {R"(<RopeLength/>)", "Load.RopeToLoad", "3"},
        {R"(<Rigging type="4" x1="0.7"/>)", "Rigging.X1", "0.7"},
        {R"(<Rigging type="4" x1="0.7"/>)", "Rigging.Type", "4"},
        {R"(<Rigging type="four"/>)", "Rigging.Type", "2"},
        {R"(<Hook id="17" Style="1" Weight="0.8" HeightD="1.5"/>)", "Hook.ID", "17"},
        {R"(<Hook id="17" Style="1" Weight="0.8" HeightD="1.5"/>)", "Hook.HeightD", "1.5"},
        {R"(<Hook id="x"/>)", "Hook.ID", "0"},
        {R"(<Chassis Type="3" Weight="9"/>)", "Load.Weight", "0"},
    };
    for (const Case& c : cases) {
        LoadOnList l;
        // Starting values that mostly differ from the expected ones, so that a kept value can be
        // told from a read one: a RopeLength without text of its own leaves 3, and id "x" turns 5
        // into 0.
        l.load.SetVisible(false);
        l.load.SetRopeToLoad(3);
        l.Rigging().SetType(2);
        l.Hook().SetID(5);
        l.load.LoadFromPlan(Parse(c.xml));
        EXPECT_EQ(l.list.GetString(c.key), c.stored) << c.xml;
    }
}

TEST_F(LoadPlanFile, HookRowTextIsStoredAndReadBackVerbatim)
{
    const ScopedDecimalSeparator comma(QLatin1Char(','));
    // Display commas, a stored-form number and a name with a point and a
    // comma of its own: none of them may change on the way through the file.
    const QString row = QStringLiteral("7;2;12,5;4;80;1,25;1,8;2.5;Typ A.2, kurz");
    source.Hook().SetID(7);
    // Counted from 0, field 3 holds the falls (4), field 5 the weight (1,25) and field 6 the
    // height (1,8). The Style, Weight and HeightD attributes checked below come from these, as no
    // setter is called for them.
    source.Hook().SetCBOText(row);
    const pugi::xml_node crane = SaveAndReopen(source.load);
    const pugi::xml_node hook = crane.child("Hook");
    EXPECT_EQ(QString::fromUtf8(hook.attribute("Text").value()), row);
    EXPECT_STREQ(hook.attribute("Style").value(), "1");  // four falls
    EXPECT_STREQ(hook.attribute("Weight").value(), "1.25");
    EXPECT_STREQ(hook.attribute("HeightD").value(), "1.8");
    target.load.LoadFromCraneElement(crane);
    EXPECT_EQ(target.Hook().GetCBOText(), row);
    EXPECT_EQ(target.Hook().GetWeightText(), "1,25");
    // Declared inside the comma's scope, so it applies from here on. The same node is then read
    // again under the other separator.
    const ScopedDecimalSeparator point(QLatin1Char('.'));
    LoadOnList elsewhere;
    elsewhere.load.LoadFromCraneElement(crane);
    EXPECT_EQ(elsewhere.Hook().GetCBOText(), row);
    // The row's weight is still the hook's, in the other separator too.
    EXPECT_EQ(elsewhere.Hook().GetWeight(), 1.25);
    EXPECT_EQ(elsewhere.Hook().GetKnownWeight(), 1.25);
}

TEST_F(LoadPlanFile, OwnHookWeightInStorageForm)
{
    const ScopedDecimalSeparator comma(QLatin1Char(','));
    // No id and no row text are set, so the weight comes from the setter and not from a row.
    source.Hook().SetWeight(1.25);
    source.Hook().SetHeightD(0.5);
    const pugi::xml_node hook = SaveAndReopen(source.load).child("Hook");
    EXPECT_STREQ(hook.attribute("Weight").value(), "1.25");
    EXPECT_STREQ(hook.attribute("HeightD").value(), "0.5");
}

TEST_F(LoadPlanFile, UncentredHookIsCentredAfterReading)
{
    struct Case
    {
        const char* centre;
        double centerX;
        double centerZ;
        double z1;
    };
    // A centre that is absent or 0 in both directions counts as not set: the hook goes to 6 / 2 =
    // 3 and 2.5 / 2 = 1.25, and z1 follows to 1.25 although the file says 0.4. One value other
    // than 0 is enough to keep the centre and z1 as read.
    const std::vector<Case> cases = {
        {R"(CenterX="0" CenterZ="0")", 3, 1.25, 1.25},
        {"", 3, 1.25, 1.25},
        {R"(CenterX="0" CenterZ="1")", 0, 1, 0.4},
    };
    for (const Case& c : cases) {
        const std::string xml = std::string(R"(<Crane><Load Type="0" Length="6" Width="2.5" Height="1" )")
                                + c.centre + R"(/><Rigging type="1" z1="0.4"/></Crane>)";
        LoadOnList l;
        // Reads the whole crane element, because the centring needs the load's size and also
        // overrides the z1 of the rigging beside it.
        l.load.LoadFromCraneElement(Parse(xml.c_str()));
        EXPECT_EQ(l.load.GetCenterX(), c.centerX) << c.centre;
        EXPECT_EQ(l.load.GetCenterZ(), c.centerZ) << c.centre;
        EXPECT_EQ(l.Rigging().GetZ1(), c.z1) << c.centre;
    }
}

// A weight that is none is not taken and is named; it makes the hook's
// weight unknown only where the hook goes by it: its own weight for the own
// hook, its row's for a database hook.
TEST_F(LoadPlanFile, AHookGoesUnknownOnlyByTheWeightItGoesBy)
{
    // Field 5, counted from 0, is the row's weight, 0.4 here. The cases below put -3 or x in its
    // place.
    const QString row = QStringLiteral("2;;32;5;32;0.4;1.4");
    // The attribute the message must name, the known weight afterwards (nullopt when unknown) and
    // the row text the hook ends up with, empty when the row was refused.
    struct Case
    {
        const char* xml;
        const char* named;
        std::optional<double> weight;
        QString text;
    } cases[] = {
        {R"(<Hook id="0" Weight="0.5" Text="2;;32;5;32;-3;1.4"/>)", "Text", 0.5, QString()},
        {R"(<Hook id="2" Weight="-3" Text="2;;32;5;32;-3;1.4"/>)", "Text", std::nullopt, QString()},
        {R"(<Hook id="2" Text="2;;32;5;32;x;1.4"/>)", "Text", std::nullopt, QString()},
        {R"(<Hook id="2" Weight="x" Text="2;;32;5;32;0.4;1.4"/>)", "Weight", 0.4, row},
        {R"(<Hook id="0" Weight="-0.5"/>)", "Weight", std::nullopt, QString()},
    };
    for (const Case& c : cases) {
        LoadOnList l;
        // LoadFromPlan returns its messages as a list; joined, they can be searched at once and
        // printed on failure.
        const QString refused = l.load.LoadFromPlan(Parse(c.xml)).join(QLatin1Char('|'));
        EXPECT_TRUE(refused.contains(QStringLiteral("attribute \"%1\" of \"Hook\"").arg(QLatin1String(c.named))))
            << c.xml << " " << refused.toStdString();
        EXPECT_EQ(l.Hook().GetCBOText(), c.text) << c.xml;
        // With id 2 and Weight "x", the attribute is named yet the weight is 0.4 from the row.
        // With id 0 and a bad row, the hook's own 0.5 stands.
        EXPECT_EQ(l.Hook().GetKnownWeight(), c.weight) << c.xml;
    }
}

} // namespace
