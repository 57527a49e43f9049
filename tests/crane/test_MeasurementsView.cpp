// A crane's measurement sketch: which drawing types it makes and from which
// points, dragging only what is not locked, its element in the plan, and a
// sketch that survives opening and saving a plan byte for byte.
#include "PlanTestSupport.h"

#include "crane/core/cKranMeasurementsView.h"

#include <QDir>

#include <vector>

namespace {

using velmarond::IMeasurementEntities;

// An object list that records what the sketch asks of it.
class EntitiesRecorder : public IMeasurementEntities
{
public:
    // The arguments of one CreateEntity call, copied so that a test can compare them after the
    // call has returned.
    struct Made
    {
        int type;
        int view;
        cVector2D p1;
        cVector2D p2;
        QString text;
    };

    bool CreateEntity(int type, int view, const cVector2D& p1, const cVector2D& p2, const QString& text) override
    {
        made.push_back({type, view, p1, p2, text});
        return true;
    }
    // Set by hand and independent of what CreateEntity recorded, so a drag can be tested without
    // making objects first.
    int Count() const override { return objects; }
    int SelectAt(const cVector2D&, int, bool) override { return -1; }
    int GetSelectedCount() const override { return static_cast<int>(selection.size()); }
    int GetSelectedIndex(int i) const override { return selection.at(i); }
    void UnselectAll() override { selection.clear(); }
    // An index past the end of the list counts as unlocked, so a test need only give flags up to
    // its last locked object.
    bool IsLocked(int index) const override { return index < static_cast<int>(locked.size()) && locked[index]; }
    void DragObject(int index, const cVector2D&, const cVector2D&, int view) override
    {
        dragged.push_back(index);
        dragView = view;
    }
    void SaveToXML(pugi::xml_node) const override {}
    void LoadFromXML(pugi::xml_node) override {}

    std::vector<Made> made;
    int objects = 0;
    std::vector<int> selection;
    std::vector<bool> locked;
    std::vector<int> dragged;
    // Stays -1 until the first drag, which tells a view that was passed on from one that was not.
    int dragView = -1;
};

struct Sketch
{
    // The view takes ownership of the recorder, and the raw pointer only gives tests access to it,
    // so it must not be deleted here. The recorder has to be declared before the view: members are
    // initialised in order of declaration, and the view's constructor needs the finished pointer.
    Sketch() : view(std::unique_ptr<IMeasurementEntities>(recorder)) {}
    EntitiesRecorder* recorder = new EntitiesRecorder;
    cKranMeasurementsView view;
};

TEST(MeasurementsView, MakesTheTwoDimensionalTypesFromTheirPoints)
{
    struct Case
    {
        int type;
        bool made;
        bool secondPoint;  // false: the object starts or is anchored at p1 alone
    };
    const Case cases[] = {
        {2, true, true},   {3, true, false}, {4, true, false},  {5, true, true},   {6, true, true},
        {8, true, true},   {9, true, false}, {15, true, true},  {19, true, true},  {0, false, false},
        {7, false, false}, {10, false, false}, {20, false, false}, {-1, false, false},
    };
    // Both points have a z of 9.0, which the recorded 2D points cannot hold: in view 1 the sketch
    // is expected to pass on x and y alone.
    const cVector3D p1(1.5, -2.0, 9.0);
    const cVector3D p2(4.0, 3.25, 9.0);
    for (const Case& c : cases) {
        Sketch sketch;
        EXPECT_EQ(sketch.view.AddEntity(c.type, 1, p1, p2, QStringLiteral("2.5 m")), c.made) << c.type;
        // This has to be an ASSERT, because front() below is undefined on an empty list. A refused
        // type must also leave nothing recorded, not just return false.
        ASSERT_EQ(sketch.recorder->made.size(), c.made ? 1u : 0u) << c.type;
        if (!c.made)
            continue;
        const EntitiesRecorder::Made& made = sketch.recorder->made.front();
        EXPECT_EQ(made.view, 1);
        EXPECT_EQ(made.p1, cVector2D(1.5, -2.0));
        // Where only p1 counts, as for types 3, 4 and 9, the second point is expected to repeat
        // the first, (1.5, -2.0), and not to be left at zero.
        EXPECT_EQ(made.p2, c.secondPoint ? cVector2D(4.0, 3.25) : cVector2D(1.5, -2.0)) << c.type;
        // The same text is passed for each type, but only type 9 may hand it on; the others must
        // drop it.
        EXPECT_EQ(made.text, c.type == 9 ? QStringLiteral("2.5 m") : QString()) << c.type;
    }
}

TEST(MeasurementsView, DragsTheSelectedObjectsThatAreNotLocked)
{
    Sketch sketch;
    sketch.recorder->objects = 4;
    // Deliberately unsorted: object 2 is locked, so 3 and 0 remain, and the expected {3, 0} also
    // fixes that objects are dragged in the order of selection.
    sketch.recorder->selection = {3, 0, 2};
    sketch.recorder->locked = {false, false, true, false};
    sketch.view.DragSelected(cVector2D(0, 0), cVector2D(1, 1), 1);
    EXPECT_EQ(sketch.recorder->dragged, (std::vector<int>{3, 0}));
    EXPECT_EQ(sketch.recorder->dragView, 1);

    Sketch onlyLocked;
    onlyLocked.recorder->objects = 1;
    onlyLocked.recorder->selection = {0};
    onlyLocked.recorder->locked = {true};
    onlyLocked.view.DragSelected(cVector2D(0, 0), cVector2D(1, 1), 1);
    EXPECT_TRUE(onlyLocked.recorder->dragged.empty());
}

TEST(MeasurementsView, ANewSketchWritesItsZoomAndNoObjects)
{
    const cKranMeasurementsView view;
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("MeasurementsView");
    view.SaveToPlan(element);
    EXPECT_STREQ(element.attribute("Zoom").value(), "0");
    // The Entities element is written even when it has no children, so an empty sketch still has
    // its place in the plan.
    EXPECT_TRUE(element.child("Entities"));
    EXPECT_FALSE(element.child("Entities").first_child());
    EXPECT_EQ(view.GetEntities().Count(), 0);
}

TEST(MeasurementsView, ReadsEveryEntitiesChildOfItsOwnElementOnly)
{
    pugi::xml_document document;
    // Two Entities elements stand on either side of an Other element. The count must be 1 + 2 = 3,
    // so reading may neither stop after the first Entities nor take the Rectangle from Other.
    ASSERT_TRUE(document.load_string("<MeasurementsView Zoom='1.5'>"
                                     "<Entities><Line2D ViewIn='1'><Points><Point x='0' y='0'/><Point x='1' y='0'/>"
                                     "</Points></Line2D></Entities>"
                                     "<Other><Rectangle ViewIn='1'/></Other>"
                                     "<Entities><Ellipse ViewIn='1'/><Text ViewIn='1'><Text>a</Text></Text></Entities>"
                                     "</MeasurementsView>"));
    cKranMeasurementsView view;
    view.LoadFromPlan(document.first_child());
    EXPECT_EQ(view.Zoom, 1.5);
    EXPECT_EQ(view.GetEntities().Count(), 3);
    pugi::xml_document written;
    view.SaveToPlan(written.append_child("MeasurementsView"));
    std::vector<std::string> kinds;
    for (const pugi::xml_node item : written.first_child().child("Entities").children())
        kinds.emplace_back(item.name());
    // Only the first Entities element is looked at here, so finding all three kinds shows that
    // saving merges the two into one and keeps the order of reading.
    EXPECT_EQ(kinds, (std::vector<std::string>{"Line2D", "Ellipse", "Text"}));

    cKranMeasurementsView other;
    // This element does hold a Line2D, but its name is not the sketch's own, so nothing is read
    // and the zoom keeps its initial 0.
    other.LoadFromPlan(document.first_child().child("Entities"));  // not its element
    EXPECT_EQ(other.Zoom, 0.0);
    EXPECT_EQ(other.GetEntities().Count(), 0);
}

TEST(MeasurementsView, ASketchMakesRealObjectsThatItsLastDrawingLetsThePointerPick)
{
    cKranMeasurementsView view;
    EXPECT_TRUE(view.AddEntity(2, 1, cVector3D(0, 0, 0), cVector3D(4, 0, 0), QString()));
    EXPECT_EQ(view.GetEntities().Count(), 1);
    // Until the page has been drawn there is no pixel mapping: nothing is hit.
    EXPECT_EQ(view.GetEntities().SelectAt(cVector2D(2, 0), 1, false), -1);
    view.Scale = 20.0;
    // The point (2, 0) is the middle of the line from (0, 0) to (4, 0). The same call that missed
    // above now hits index 0, with only Scale changed, and it also selects the object.
    EXPECT_EQ(view.GetEntities().SelectAt(cVector2D(2, 0), 1, false), 0);
    EXPECT_EQ(view.GetEntities().GetSelectedCount(), 1);
}

class SketchInPlan : public cranetest::PlanCranesTest
{
};

// The text between "<Entities>" and "</Entities>".
std::string EntitiesText(const std::string& plan)
{
    // The result starts with the opening tag itself and covers the first such element only. It is
    // empty only if one of the two tags is missing.
    const size_t begin = plan.find("<Entities>");
    const size_t end = plan.find("</Entities>");
    if (begin == std::string::npos || end == std::string::npos)
        return {};
    return plan.substr(begin, end - begin);
}

TEST_F(SketchInPlan, ASketchIsByteIdenticalAfterOpenAndSave)
{
    const std::string original =
        ReadFile(QDir(testsupport::FixturesDir()).filePath(QStringLiteral("crane/sketch-plan.xml")));
    // Without this check a fixture lacking the element would let the comparison below pass on two
    // empty strings.
    ASSERT_FALSE(EntitiesText(original).empty());
    OpenPlan(cranes, original);
    ASSERT_EQ(cranes.Count(), 1);
    const cKranMeasurementsView& sketch = *cranes.GetCrane(0)->GetMeasurementsView();
    EXPECT_EQ(sketch.Zoom, 2.5);
    EXPECT_EQ(sketch.GetEntities().Count(), 3);
    const std::string saved = SavedPlan(cranes);
    EXPECT_EQ(EntitiesText(saved), EntitiesText(original));
    // The zoom is an attribute of the enclosing element and so lies outside the compared text,
    // which is why it is checked separately.
    EXPECT_NE(saved.find("<MeasurementsView Zoom=\"2.5\">"), std::string::npos);
}

} // namespace
