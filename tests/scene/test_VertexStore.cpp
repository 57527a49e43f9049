/*
 * Tests how drawable groups are built up from shared points. A vertex store hands out indices, a
 * part turns those indices into primitives sorted into a fill list and a wireframe list by a list
 * code, and a group holds the store, its parts and a list of extra objects. Drawing goes to a
 * recorder, whose calls the tests compare by primitive kind and colour. Points are added first,
 * because the builders take the indices the store returns, and clearing a group starts the
 * numbering again.
 */
#include "SceneRecording.h"

#include "core/cPropertyList.h"
#include "scene/cGLParam.h"
#include "scene/cGLPrimitives.h"
#include "scene/cGLRoundLine.h"
#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVLMObjectList.h"
#include "scene/cVertex.h"

#include <QStringList>
#include <functional>
#include <memory>

using scenetest::ExpectNear;

namespace {

TEST(VertexStore, IndicesStartAtOneAfterThePlaceholder)
{
    cVertex store;
    ASSERT_EQ(store.Count(), 1);
    ExpectNear(store.GetVertex(0), 0, 0, 0);
    EXPECT_EQ(store.AddVertex(1, 2, 3), 1);
    EXPECT_EQ(store.AddVertex(cVector3D(1, 2, 3)), 2);
    EXPECT_TRUE(store.GetVertex(1) == store.GetVertex(2));
    // Clear puts the placeholder back, so the count is 1, not 0, and the next point gets index 1
    // again. A rebuild therefore ends up with the same numbering as the first build.
    store.Clear();
    EXPECT_EQ(store.Count(), 1);
    EXPECT_EQ(store.AddVertex(4, 5, 6), 1);
    ExpectNear(store.GetVertex(1), 4, 5, 6);
}

TEST(VertexStore, AnIndexOutsideTheStoreGivesThePlaceholder)
{
    cVertex store;
    store.AddVertex(7, 7, 7);
    // Index 0 passes as valid although it is the placeholder. The indices 2 and -1 do not, yet
    // GetVertex still answers such indices with the zero point.
    EXPECT_TRUE(store.IsValid(0));
    EXPECT_TRUE(store.IsValid(1));
    EXPECT_FALSE(store.IsValid(2));
    EXPECT_FALSE(store.IsValid(-1));
    ExpectNear(store.GetVertex(2), 0, 0, 0);
    ExpectNear(store.GetVertex(-5), 0, 0, 0);
}

// A counting object for the group's extra-object list.
class cCountedObject : public cBase3DObject
{
public:
    cCountedObject(QStringList& log, QString name) : cBase3DObject(nullptr), m_log(log), m_name(name) {}
    ~cCountedObject() override { m_log.append(m_name + " deleted"); }
    void Draw() override { m_log.append(m_name + " drawn"); }
    QString GetClassName() const override { return m_name; }

private:
    QStringList& m_log;
    QString m_name;
};

class PartGroup : public scenetest::RecordingTest
{
protected:
    // The rebuild of a small two-part group, the way part groups do it.
    void Rebuild()
    {
        group.Clear();
        cPart* body = group.AddPart("Body", "Body.Color.Fill", "Color.Wireframe");
        cPart* mast = group.AddPart("Mast", "Mast.Color.Fill", "Color.Wireframe");
        cVertex* v = group.GetVertexStore();
        const int a = v->AddVertex(0, 0, 0);
        const int b = v->AddVertex(1, 0, 0);
        const int c = v->AddVertex(1, 1, 0);
        const int d = v->AddVertex(0, 1, 0);
        body->AddQuads(cPart::FillListCode, a, b, c, d);
        body->AddLineLoop(cPart::WireframeListCode, a, b, c, d);
        mast->AddCuboid(cPart::BothListsCode, a, c);
        group.Update();
    }

    QStringList log;  // before the group: its objects log their deletion
    cGLParam param;
    cPropertyList properties;
    // Takes the addresses of param and properties, so it is declared after them and destroyed
    // before them.
    cGroup group{&param, &properties};
};

TEST_F(PartGroup, ANewGroupIsEmptyAndDrawsNothing)
{
    EXPECT_EQ(group.PartCount(), 0);
    EXPECT_EQ(group.GetVertexStore()->Count(), 1);
    EXPECT_EQ(group.GetObjects()->Count(), 0);
    EXPECT_EQ(group.GetProperties(), &properties);
    EXPECT_EQ(group.GetClassName(), "cGroup");
    group.Render();
    group.Draw();
    EXPECT_TRUE(gl.Calls().empty());
}

TEST_F(PartGroup, PartsShareTheStoreAndTheOwnersProperties)
{
    Rebuild();
    ASSERT_EQ(group.PartCount(), 2);
    cPart* body = group.GetPart(0);
    EXPECT_EQ(body->GetName(), "Body");
    EXPECT_EQ(body->GetFillColorKey(), "Body.Color.Fill");
    EXPECT_EQ(body->GetWireframeColorKey(), "Color.Wireframe");
    EXPECT_EQ(body->GetVertexStore(), group.GetVertexStore());
    EXPECT_EQ(body->GetProperties(), &properties);
    EXPECT_EQ(body->GetGLParam(), &param);
    EXPECT_EQ(group.GetPart(1)->GetName(), "Mast");
    EXPECT_EQ(group.GetPart(2), nullptr);
    EXPECT_EQ(group.GetPart(0)->GetFillList().at(0)->GetVertexStore(), group.GetVertexStore());
}

TEST_F(PartGroup, ClearAndRebuildStartsFromScratch)
{
    Rebuild();
    group.GetObjects()->Append(std::make_unique<cCountedObject>(log, "axle"));
    EXPECT_EQ(group.GetVertexStore()->Count(), 5);

    // Clearing deletes the appended object at once: the log has its entry while the group still
    // lives. The rebuild then gives 5 points again (placeholder plus four) and quads on 1 to 4, so
    // nothing was added behind old data.
    group.Clear();
    EXPECT_EQ(group.PartCount(), 0);
    EXPECT_EQ(group.GetVertexStore()->Count(), 1);
    EXPECT_EQ(group.GetObjects()->Count(), 0);
    EXPECT_EQ(log, QStringList{"axle deleted"});
    EXPECT_EQ(properties.Count(), 0);  // Clear leaves the owner's list alone

    Rebuild();
    EXPECT_EQ(group.PartCount(), 2);
    EXPECT_EQ(group.GetPart(0)->GetName(), "Body");
    EXPECT_EQ(group.GetVertexStore()->Count(), 5);
    EXPECT_EQ(group.GetPart(0)->GetFillList().at(0)->GetIndices(), (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(PartGroup, RenderDrawsTheObjectsThenThePartsInAddOrder)
{
    Rebuild();
    group.GetObjects()->Append(std::make_unique<cCountedObject>(log, "axle"));
    // Solid mode leaves out the wireframe lists, so the body's line loop is missing from the
    // record. The mast's cuboid sits in both lists but appears once.
    param.SetDrawMode(cGLParam::ModeSolid);
    group.Render();
    EXPECT_EQ(log, QStringList{"axle drawn"});
    EXPECT_EQ(gl.Primitives(), (std::vector<GLenum>{GL_QUADS, GL_QUADS}));  // body, then mast
    EXPECT_TRUE(gl.Balanced());
}

TEST_F(PartGroup, DestructionReleasesEverything)
{
    {
        // The inner block ends the group's life before the check. Index 0, the placeholder, serves
        // for both corners of the cuboid, since nothing is drawn here.
        cGroup own(&param, &properties);
        own.AddPart("A", "", "")->AddCuboid(cPart::BothListsCode, 0, 0);
        own.GetObjects()->Append(std::make_unique<cCountedObject>(log, "wheel"));
    }
    EXPECT_EQ(log, QStringList{"wheel deleted"});
}

// What the builders put into the indices and into which list.
TEST(PartBuilders, IndicesAndClassOfEveryBuilder)
{
    cVertex store;
    cPart part(nullptr, &store, nullptr);
    // The reversed fan keeps its first index and turns the rest around: 4, 5, 6, 7 becomes 4, 7,
    // 6, 5. With two indices or fewer there is nothing to turn.
    const std::vector<int> four{4, 5, 6, 7};
    // The part is reused from row to row, so each build appends to the fill list and back() picks
    // the primitive just made. The store holds just its placeholder: building records the indices
    // as given, without needing the points to exist.
    const struct {
        std::function<void()> build;
        const char* className;
        std::vector<int> indices;
    } cases[] = {
        {[&] { part.AddTriangles(1, 1, 2, 3); }, "cGLTriangles", {1, 2, 3}},
        {[&] { part.AddQuads(1, 1, 2, 3, 4); }, "cGLQuads", {1, 2, 3, 4}},
        {[&] { part.AddTriangleFan(1, four); }, "cGLTriangleFan", {4, 5, 6, 7}},
        {[&] { part.AddTriangleFanReversed(1, four); }, "cGLTriangleFan", {4, 7, 6, 5}},
        {[&] { part.AddTriangleFanReversed(1, {8}); }, "cGLTriangleFan", {8}},
        {[&] { part.AddTriangleFanReversed(1, {8, 9}); }, "cGLTriangleFan", {8, 9}},
        {[&] { part.AddTriangleFanReversed(1, {}); }, "cGLTriangleFan", {}},
        {[&] { part.AddTriangleStrip(1, four); }, "cGLTriangleStrip", {4, 5, 6, 7}},
        {[&] { part.AddLines(1, 2, 3); }, "cGLLines", {2, 3}},
        {[&] { part.AddLines(1, four); }, "cGLLines", {4, 5, 6, 7}},
        {[&] { part.AddLineStrip(1, four); }, "cGLLineStrip", {4, 5, 6, 7}},
        {[&] { part.AddLineLoop(1, 1, 2, 3, 4); }, "cGLLineLoop", {1, 2, 3, 4}},
        {[&] { part.AddLineLoop(1, four); }, "cGLLineLoop", {4, 5, 6, 7}},
        {[&] { part.AddRoundLine(1, 1, 2, 0.5, true, 8); }, "cGLRoundLine", {1, 2}},
        {[&] { part.AddCuboid(1, 1, 2); }, "cGLCuboid", {1, 2}},
        {[&] { part.AddCylinder(1, 1, 2); }, "cGLCylinder", {1, 2}},
        {[&] { part.AddTank(1, 1, 2); }, "cGLTank", {1, 2}},
        {[&] { part.AddPyramid(1, 1, 2); }, "cGLPyramid", {1, 2}},
        {[&] { part.AddSaddleRoof(1, 1, 2); }, "cGLSaddleRoof", {1, 2}},
        {[&] { part.AddCone(1, 1, 2); }, "cGLCone", {1, 2}},
    };
    for (const auto& c : cases) {
        c.build();
        const cGLPrimitives* p = part.GetFillList().back();
        EXPECT_EQ(p->GetClassName(), c.className);
        EXPECT_EQ(p->GetIndices(), c.indices) << c.className;
        EXPECT_EQ(p->GetVertexStore(), &store);
    }
    EXPECT_EQ(part.GetFillList().size(), std::size(cases));
    // Position 13 counts the rows from 0, so the round line is the fourteenth. A row inserted
    // above it shifts this number.
    const auto* tube = dynamic_cast<const cGLRoundLine*>(part.GetFillList()[13]);
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->GetRadius(), 0.5);
    EXPECT_TRUE(tube->GetRoundEnds());
    EXPECT_EQ(tube->GetSegments(), 8);
}

TEST(PartBuilders, ListCodeChoosesTheLists)
{
    cVertex store;
    cPart part(nullptr, &store, nullptr);
    part.AddQuads(1, 1, 2, 3, 4);
    part.AddLines(0, 1, 2);
    // Code 2, code 3 and the -1 below add one entry between them to each list: the sizes of 2
    // leave room for a single one, and the last check shows the same object in both. The other two
    // calls add nothing to either list.
    part.AddCuboid(2, 1, 2);
    part.AddCuboid(3, 1, 2);
    part.AddTriangles(-1, 1, 2, 3);
    ASSERT_EQ(part.GetFillList().size(), 2u);
    ASSERT_EQ(part.GetWireframeList().size(), 2u);
    EXPECT_EQ(part.GetFillList()[0]->GetClassName(), "cGLQuads");
    EXPECT_EQ(part.GetWireframeList()[0]->GetClassName(), "cGLLines");
    EXPECT_EQ(part.GetFillList()[1], part.GetWireframeList()[1]);  // one object in both
}

// The primitives built after a count go from both lists, those before stay
// where they were; the store keeps its points below the count, the
// placeholder always.
TEST(PartBuilders, DroppingTheLastBuiltKeepsTheFirst)
{
    cVertex store;
    cPart part(nullptr, &store, nullptr);
    part.AddQuads(cPart::FillListCode, 1, 2, 3, 4);
    part.AddLines(cPart::WireframeListCode, 1, 2);
    part.AddCuboid(cPart::BothListsCode, 1, 2);
    const cGLPrimitives* quads = part.GetFillList()[0];
    const cGLPrimitives* lines = part.GetWireframeList()[0];
    part.AddLines(cPart::WireframeListCode, 2, 3);
    part.AddRoundLine(cPart::BothListsCode, 1, 3, 0.5, true, 8);
    // The cuboid and the round line count once each although they stand in two lists: quads,
    // lines, cuboid, lines and round line make 5. Dropping from 3 keeps the first three, which
    // leaves two entries in each list.
    ASSERT_EQ(part.PrimitiveCount(), 5u);
    part.DropPrimitivesFrom(3);
    EXPECT_EQ(part.PrimitiveCount(), 3u);
    ASSERT_EQ(part.GetFillList().size(), 2u);
    ASSERT_EQ(part.GetWireframeList().size(), 2u);
    EXPECT_EQ(part.GetFillList()[0], quads);
    EXPECT_EQ(part.GetWireframeList()[0], lines);
    EXPECT_EQ(part.GetFillList()[1]->GetClassName(), "cGLCuboid");
    part.DropPrimitivesFrom(7);
    EXPECT_EQ(part.PrimitiveCount(), 3u);

    for (int i = 0; i < 4; ++i)
        store.AddVertex(i, i, i);
    // Placeholder and four points make 5. Keeping 3 leaves indices 0 to 2, and index 2 is the
    // point from i = 1. DropFrom(0) then changes nothing, while DropFrom(1) leaves the placeholder
    // alone.
    store.DropFrom(3);
    EXPECT_EQ(store.Count(), 3);
    ExpectNear(store.GetVertex(2), 1, 1, 1);
    store.DropFrom(0);
    EXPECT_EQ(store.Count(), 3);
    store.DropFrom(1);
    EXPECT_EQ(store.Count(), 1);
}

class PartDrawing : public scenetest::RecordingTest
{
protected:
    PartDrawing()
    {
        const int a = store.AddVertex(0, 0, 0);
        const int b = store.AddVertex(1, 0, 0);
        const int c = store.AddVertex(0, 1, 0);
        part.SetFillColorKey("Part.Color.Fill");
        part.SetWireframeColorKey("Color.Wireframe");
        part.AddTriangles(cPart::FillListCode, a, b, c);      // fill only
        part.AddLines(cPart::WireframeListCode, a, b);        // wireframe only
        part.AddTriangleFan(cPart::BothListsCode, {a, b, c}); // both
        part.AddTriangles(cPart::WireframeListCode, a, c, b); // a solid in the wireframe list
    }
    // The primitives drawn, each with the colour it was drawn in.
    std::vector<std::pair<GLenum, TColor>> Drawn(int mode)
    {
        param.SetDrawMode(mode);
        // Without the reset, a second call would also return the primitives of the first.
        gl.Reset();
        part.Draw();
        std::vector<std::pair<GLenum, TColor>> drawn;
        for (const auto& call : gl.Calls())
            if (call.kind == cGLRecorder::CallBegin)
                drawn.emplace_back(call.mode, call.color.GetColor());
        return drawn;
    }

    cGLParam param;
    cVertex store;
    cPropertyList properties;
    cPart part{&param, &store, &properties};
};

TEST_F(PartDrawing, WireframeListOnlyInDrawModeTwo)
{
    using List = std::vector<std::pair<GLenum, TColor>>;
    const List fillOnly{{GL_TRIANGLES, 0xC0C0C0}, {GL_TRIANGLE_FAN, 0xC0C0C0}};
    for (int mode : {0, 1, 3, 7})
        EXPECT_EQ(Drawn(mode), fillOnly) << mode;
    // In mode 2 the fill list is drawn first, then the wireframe list. The fan sits in both, so it
    // comes twice, once in each colour; the last triangles keep their solid kind and just take the
    // wireframe colour. Without stored keys the defaults are 0xC0C0C0 for fill and 0 for
    // wireframe.
    const List both{{GL_TRIANGLES, 0xC0C0C0}, {GL_TRIANGLE_FAN, 0xC0C0C0},
                     {GL_LINES, 0}, {GL_TRIANGLE_FAN, 0}, {GL_TRIANGLES, 0}};
    EXPECT_EQ(Drawn(2), both);
    EXPECT_EQ(gl.Count(cGLRecorder::CallColor), 5);  // before every primitive
    EXPECT_TRUE(gl.Balanced());
}

TEST_F(PartDrawing, ColoursComeFromTheOwnersListAndReadingAddsNoKey)
{
    EXPECT_EQ(Drawn(2).front().second, 0xC0C0C0);
    EXPECT_EQ(properties.Count(), 0);

    properties.SetColor("Part.Color.Fill", 0x0000FF);
    // The part was built before the key was set, so the colour has to be looked up while drawing,
    // not when a primitive is added. Removing the key later brings the default back.
    auto drawn = Drawn(2);
    EXPECT_EQ(drawn.front().second, 0x0000FF);
    EXPECT_EQ(drawn.back().second, 0);  // wireframe keeps its default

    properties.Remove("Part.Color.Fill");
    properties.SetColor("Color.Wireframe", 0x00FF00);
    drawn = Drawn(2);
    EXPECT_EQ(drawn.front().second, 0xC0C0C0);
    EXPECT_EQ(drawn.back().second, 0x00FF00);
    EXPECT_EQ(properties.Keys(), QStringList{"Color.Wireframe"});
}

TEST_F(PartDrawing, EmptyKeysAndNoParametersDrawTheFillListInDefaults)
{
    // With no parameters there is no draw mode to read, and the triangles, though in both lists,
    // are drawn once, as in the modes other than 2. Indices 1 to 3 are the points the fixture put
    // into its store.
    cPart bare(nullptr, &store, nullptr);
    bare.AddTriangles(cPart::BothListsCode, 1, 2, 3);
    bare.Draw();
    EXPECT_EQ(gl.Primitives(), std::vector<GLenum>{GL_TRIANGLES});
    EXPECT_EQ(gl.Calls().front().color.GetColor(), 0xC0C0C0);
    EXPECT_EQ(bare.GetClassName(), "cPart");
}

} // namespace
