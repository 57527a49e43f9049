/*
 * Checks how a scene draws, rebuilds and deletes its nodes, where node state is kept and how
 * selection colours are handed out. Probe nodes emit one vertex whose x is their id and write
 * events to a shared log, so drawing order is read from the recorder and lifetime from the log.
 * The scene takes ownership of appended nodes and draws each inside a transform built from the
 * node's property list. Setters write that list and each drawing reads it afresh, so a test may go
 * through either.
 */
#include "SceneRecording.h"

#include "core/cPropertyList.h"
#include "scene/cBackground.h"
#include "scene/cGLParam.h"
#include "scene/cScene.h"
#include "scene/cSceneNode.h"
#include "scene/cTerrain.h"
#include "scene/cVLMObjectList.h"

#include <QStringList>
#include <memory>

using scenetest::ExpectNear;

namespace {

// Draws one vertex at (id, 0, 0) so the recorder shows who was drawn, and
// logs its rebuilds and its destruction.
class cProbeNode : public cSceneNode
{
public:
    cProbeNode(cBase3DObject* parent, int id, QStringList* log = nullptr)
        : cSceneNode(parent), m_id(id), m_log(log)
    {
    }
    // Logging here means that the log has to outlive the node.
    ~cProbeNode() override { Log("deleted"); }
    void Draw() override
    {
        // Goes to whichever emitter is current, which under the fixture is the recorder. The id is
        // a small whole number, so the float holds it exactly.
        cGLEmitter::Current().Vertex(static_cast<float>(m_id), 0, 0);
        Log("drawn");
    }
    QString GetClassName() const override { return QStringLiteral("cProbeNode"); }
    void BuildGeometry() override { Log("built"); }

private:
    void Log(const char* what)
    {
        if (m_log)
            m_log->append(QString::number(m_id) + " " + what);
    }
    int m_id;
    // Not owned, and null for probes whose events do not matter.
    QStringList* m_log;
};

class SceneGraph : public scenetest::RecordingTest
{
protected:
    // A scene with the given probes only (background and terrain removed).
    cProbeNode* Add(int id)
    {
        auto node = std::make_unique<cProbeNode>(&param, id, &log);
        // Taken before the move, which leaves node empty. The pointer is good until the scene is
        // cleared or destroyed.
        cProbeNode* raw = node.get();
        scene.Append(std::move(node));
        return raw;
    }
    std::vector<int> DrawnIds()
    {
        // Without the Reset, vertices of an earlier drawing would be counted too. The ids come
        // from the raw vertices, so a node's transform does not alter them.
        gl.Reset();
        scene.Draw();
        std::vector<int> ids;
        for (const cVector3D& v : gl.Vertices())
            ids.push_back(static_cast<int>(v.x));
        return ids;
    }
    // The scene's constructor adds a background and a terrain; clearing them leaves the probes as
    // the only source of calls and log lines.
    void SetUp() override { scene.Clear(); }

    QStringList log;  // before the scene: the nodes log their deletion
    // Nodes and scene are built with its address. Members die in reverse order of declaration, so
    // the scene goes first.
    cGLParam param;
    cScene scene{&param};
};

TEST(SceneNode, ConstructorWritesTheDefaults)
{
    cGLParam param;
    cProbeNode node(&param, 1);
    cPropertyList* p = node.GetProperties();
    // Two flags, six position and rotation values, three scales and the selection colour make 12.
    EXPECT_EQ(p->Count(), 12);
    EXPECT_EQ(p->GetInteger("Visible"), 1);
    EXPECT_EQ(p->GetInteger("Selected"), 0);
    // The fallback of -1 would show up if a key were missing, since 0 is expected; the scales
    // below use the same trick.
    for (const char* key : {"Position.X", "Position.Y", "Position.Z", "Rotate.X", "Rotate.Y", "Rotate.Z"})
        EXPECT_EQ(p->GetDouble(key, -1), 0.0) << key;
    for (const char* key : {"Scale.X", "Scale.Y", "Scale.Z"})
        EXPECT_EQ(p->GetDouble(key, -1), 1.0) << key;
    EXPECT_TRUE(node.GetVisible());
    EXPECT_FALSE(node.GetSelected());
    EXPECT_EQ(node.GetSelectionColor().GetColor(), 1);
}

TEST(SceneNode, WithoutParentThereIsNoSelectionColour)
{
    cProbeNode node(nullptr, 1);
    // The colour is drawn from the parameter object at the top of the parent chain. With no parent
    // the key is not written, which leaves 11 entries, and the getter answers with a default
    // colour.
    EXPECT_FALSE(node.GetProperties()->Has("Color.Selection"));
    EXPECT_EQ(node.GetSelectionColor().GetColor(), cColor().GetColor());
    EXPECT_EQ(node.GetProperties()->Count(), 11);
}

TEST(SceneNode, SettersWriteTheKeysGettersReadThem)
{
    cProbeNode node(nullptr, 1);
    node.SetPositionX(1.5);
    node.SetPositionY(-2);
    node.SetPositionZ(3);
    node.SetRotateX(10);
    node.SetRotateY(20);
    node.SetRotateZ(30);
    node.SetScaleX(2);
    node.SetScaleY(3);
    node.SetScaleZ(4);
    node.SetSelected(true);
    node.SetVisible(false);
    // Some values are read by key and some by getter, so a setter and its getter that agreed on a
    // wrong key would be noticed.
    cPropertyList* p = node.GetProperties();
    EXPECT_EQ(p->GetDouble("Position.X"), 1.5);
    EXPECT_EQ(p->GetDouble("Rotate.Z"), 30);
    EXPECT_EQ(p->GetDouble("Scale.Z"), 4);
    EXPECT_EQ(p->GetInteger("Selected"), 1);
    EXPECT_EQ(p->GetInteger("Visible"), 0);
    EXPECT_EQ(node.GetPositionY(), -2);
    EXPECT_EQ(node.GetRotateY(), 20);
    EXPECT_EQ(node.GetScaleY(), 3);
    EXPECT_TRUE(node.GetSelected());
    EXPECT_FALSE(node.GetVisible());
}

TEST(SceneNode, FlagsAreTheNumberTruncated)
{
    // 0.9 truncates to 0 and hides the node, 1.5 truncates to 1 and shows it, and -1 shows it
    // because any non-zero number does. Text that is not a number counts as 0.
    const struct { const char* text; bool visible; } cases[] = {
        {"0.9", false}, {"1.5", true}, {"-1", true}, {"", false}, {"abc", false},
    };
    cProbeNode node(nullptr, 1);
    for (const auto& c : cases) {
        node.GetProperties()->SetString("Visible", c.text);
        EXPECT_EQ(node.GetVisible(), c.visible) << c.text;
    }
    // The default of 1 is written only by the constructor; once the key is gone the node counts as
    // hidden.
    node.GetProperties()->Remove("Visible");
    EXPECT_FALSE(node.GetVisible());
    EXPECT_FALSE(node.GetProperties()->Has("Visible"));  // reading inserts nothing
}

TEST(SelectionColors, EveryNodeOfAViewGetsTheNextValue)
{
    cGLParam param;
    std::vector<std::unique_ptr<cProbeNode>> nodes;
    // Node i - 1 takes colour i, so 256 nodes go just one step past what the red byte can hold.
    for (int i = 1; i <= 256; ++i)
        nodes.push_back(std::make_unique<cProbeNode>(&param, i));
    EXPECT_EQ(nodes[0]->GetSelectionColor().GetColor(), 1);
    EXPECT_EQ(nodes[254]->GetSelectionColor().GetColor(), 255);
    const cColor c256 = nodes[255]->GetSelectionColor();
    EXPECT_EQ(c256.GetColor(), 256);  // green 1, red 0
    EXPECT_EQ(cColor::Red(c256.GetColor()), 0);
    EXPECT_EQ(cColor::Green(c256.GetColor()), 1);
    EXPECT_FLOAT_EQ(c256.GetAlpha(), 1.0f);
    // Another view counts on its own.
    cGLParam other;
    EXPECT_EQ(cProbeNode(&other, 1).GetSelectionColor().GetColor(), 1);
}

TEST(SelectionColors, CounterValuesAreExactAcrossAllThreeBytes)
{
    cGLParam param;
    // 65836 is 1 * 65536 + 1 * 256 + 44, which gives blue 1, green 1 and red 44 below. ASSERT
    // stops at the first wrong value instead of reporting thousands.
    for (int i = 1; i <= 65536 + 300; ++i)
        ASSERT_EQ(param.NextSelectionColor().GetColor(), i);
    int r, g, b;
    param.GetSelectionCounter(r, g, b);
    EXPECT_EQ(r, 44);
    EXPECT_EQ(g, 1);
    EXPECT_EQ(b, 1);
}

TEST(SelectionColors, AWrappedCounterNeverGivesBlack)
{
    cGLParam param;
    // All three bytes are full, so one more step would wrap to 0, which is black; that value is
    // skipped and counting resumes at 1.
    param.SetSelectionCounter(255, 255, 255);
    EXPECT_EQ(param.NextSelectionColor().GetColor(), 1);
}

TEST(Scene, CreatesBackgroundThenTerrain)
{
    cGLParam param;
    cScene scene(&param);
    ASSERT_EQ(scene.Count(), 2);
    EXPECT_EQ(scene.GetNode(0)->GetClassName(), "cBackground");
    EXPECT_EQ(scene.GetNode(1)->GetClassName(), "cTerrain");
    // The casts bring the typed pointers to the common base, so that both sides can be compared as
    // node addresses.
    EXPECT_EQ(static_cast<cSceneNode*>(scene.GetBackground()), scene.GetNode(0));
    EXPECT_EQ(static_cast<cSceneNode*>(scene.GetTerrain()), scene.GetNode(1));
    // The colours 1 and 2 confirm that the background was also constructed first, not merely
    // listed first.
    EXPECT_EQ(scene.GetNode(0)->GetSelectionColor().GetColor(), 1);
    EXPECT_EQ(scene.GetNode(1)->GetSelectionColor().GetColor(), 2);
    // An index past the end or below zero gives null.
    EXPECT_EQ(scene.GetNode(2), nullptr);
    EXPECT_EQ(scene.GetNode(-1), nullptr);
    EXPECT_EQ(scene.GetClassName(), "cScene");
}

TEST_F(SceneGraph, SelectedNodesAreDrawnAfterAllOthers)
{
    Add(1)->SetSelected(true);
    Add(2)->SetSelected(true);
    Add(3);
    Add(4);
    // The selected nodes come first in the list yet are drawn last; within each group the list
    // order holds.
    EXPECT_EQ(DrawnIds(), (std::vector<int>{3, 4, 1, 2}));
}

TEST_F(SceneGraph, InvisibleNodesAreDrawnInNeitherPass)
{
    Add(1)->SetVisible(false);
    cProbeNode* hidden = Add(2);
    hidden->SetVisible(false);
    // Selected and hidden, this node would turn up in the second pass if visibility were checked
    // only in the first.
    hidden->SetSelected(true);
    Add(3);
    EXPECT_EQ(DrawnIds(), std::vector<int>{3});
}

TEST_F(SceneGraph, EachNodeIsDrawnInsideItsOwnTransform)
{
    cProbeNode* node = Add(1);
    node->SetPositionX(4);
    node->SetPositionY(5);
    node->SetPositionZ(6);
    node->SetRotateX(10);
    node->SetRotateY(20);
    node->SetRotateZ(30);
    node->SetScaleX(2);
    node->SetScaleY(3);
    node->SetScaleZ(4);
    scene.Draw();
    const auto& calls = gl.Calls();
    // Push, translate, three rotations, scale, the probe's vertex and pop.
    ASSERT_EQ(calls.size(), 8u);
    using K = cGLRecorder;
    EXPECT_EQ(calls[0].kind, K::CallPushMatrix);
    EXPECT_EQ(calls[1].kind, K::CallTranslate);
    EXPECT_EQ(calls[1].args, (std::array<double, 4>{4, 5, 6, 0}));
    // The turns are issued as y, x, z, each as an angle followed by its axis. The last one issued
    // acts first on a point, so the node turns about z, then x, then y.
    EXPECT_EQ(calls[2].args, (std::array<double, 4>{20, 0, 1, 0}));
    EXPECT_EQ(calls[3].args, (std::array<double, 4>{10, 1, 0, 0}));
    EXPECT_EQ(calls[4].args, (std::array<double, 4>{30, 0, 0, 1}));
    EXPECT_EQ(calls[5].kind, K::CallScale);
    EXPECT_EQ(calls[5].args, (std::array<double, 4>{2, 3, 4, 0}));
    EXPECT_EQ(calls[6].kind, K::CallVertex);
    EXPECT_EQ(calls[7].kind, K::CallPopMatrix);
    EXPECT_TRUE(gl.Balanced());
}

TEST_F(SceneGraph, ScalingAppliesBeforeTranslation)
{
    cProbeNode* node = Add(1);  // draws its vertex at x = 1
    node->SetScaleX(2);
    node->SetPositionX(1);
    scene.Draw();
    // 1 * 2 + 1 = 3; moving before scaling would give (1 + 1) * 2 = 4.
    ExpectNear(gl.WorldVertices().at(0), 3, 0, 0);
}

TEST_F(SceneGraph, TurnsAboutXFirstThenAboutY)
{
    // The probe at (1, 0, 0) turned about z, x, y in turn: (0, 1, 0),
    // (0, 0, 1), (1, 0, 0). With y before x it would end at (0, 0, 1).
    cProbeNode* node = Add(1);
    node->SetRotateZ(90);
    node->SetRotateX(90);
    node->SetRotateY(90);
    scene.Draw();
    ExpectNear(gl.WorldVertices().at(0), 1, 0, 0);

    // Without z: x leaves it, y takes it to (0, 0, -1); y before x: (0, 1, 0).
    node->SetRotateZ(0);
    // The first drawing's vertex would otherwise still be at position 0.
    gl.Reset();
    scene.Draw();
    ExpectNear(gl.WorldVertices().at(0), 0, 0, -1);
}

TEST_F(SceneGraph, StateIsReadEveryFrame)
{
    cProbeNode* node = Add(1);
    scene.Draw();
    // Written past the setter, straight into the list; the next drawing must pick it up without
    // any notice.
    node->GetProperties()->SetDouble("Position.Y", 7);
    gl.Reset();
    scene.Draw();
    ExpectNear(gl.WorldVertices().at(0), 1, 7, 0);
}

TEST_F(SceneGraph, BuildGeometryRunsInListOrder)
{
    Add(1);
    Add(2)->SetVisible(false);  // rebuilt all the same
    Add(3);
    scene.BuildGeometry();
    EXPECT_EQ(log, (QStringList{"1 built", "2 built", "3 built"}));
}

TEST_F(SceneGraph, EmptySceneDoesNothingAndClearTwiceIsHarmless)
{
    scene.Draw();
    scene.BuildGeometry();
    EXPECT_TRUE(gl.Calls().empty());
    // SetUp has cleared the scene already, so this is the second Clear.
    scene.Clear();
    EXPECT_EQ(scene.Count(), 0);
    // The typed pointers are reset together with the nodes they pointed to; kept, they would
    // dangle.
    EXPECT_EQ(scene.GetBackground(), nullptr);
    EXPECT_EQ(scene.GetTerrain(), nullptr);
    EXPECT_EQ(scene.Append(nullptr), nullptr);
    EXPECT_EQ(scene.Count(), 0);
}

TEST_F(SceneGraph, ClearAndDestructionDeleteEveryNode)
{
    Add(1);
    Add(2);
    scene.Clear();
    EXPECT_EQ(log, (QStringList{"1 deleted", "2 deleted"}));
    log.clear();
    {
        // This scene also makes its own background and terrain, but they do not write to the log,
        // so a single line is expected.
        cScene own(&param);
        own.Append(std::make_unique<cProbeNode>(&param, 5, &log));
    }
    EXPECT_EQ(log, QStringList{"5 deleted"});
}

TEST(VLMObjectList, DrawsItemsInOrderWithoutTransformAndClearsThem)
{
    cGLRecorder gl;
    // Makes gl the current emitter, which is where the probes send their vertices.
    cGLEmitterScope scope(gl);
    QStringList log;
    cPropertyList properties;
    cVLMObjectList list(nullptr, &properties);
    list.Append(std::make_unique<cProbeNode>(nullptr, 1, &log));
    list.Append(std::make_unique<cProbeNode>(nullptr, 2, &log));
    EXPECT_EQ(list.Append(nullptr), nullptr);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(list.GetProperties(), &properties);
    list.Draw();
    // The list calls its items' Draw directly, so even scene nodes appear without the matrix push
    // a scene would put around them.
    EXPECT_EQ(gl.Count(cGLRecorder::CallPushMatrix), 0);
    EXPECT_EQ(log, (QStringList{"1 drawn", "2 drawn"}));
    log.clear();
    // The second Clear finds nothing left; a second round of deletions would double the log lines.
    list.Clear();
    list.Clear();
    EXPECT_EQ(log, (QStringList{"1 deleted", "2 deleted"}));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.GetClassName(), "cVLMObjectList");
}

TEST(Base3DObject, DrawingParametersAreFoundUpTheParentChain)
{
    cGLParam param;
    cProbeNode child(&param, 1);
    cProbeNode grandChild(&child, 2);
    EXPECT_EQ(child.GetGLParam(), &param);
    // The grandchild was given only the child as parent, so the search has to climb two levels. A
    // chain that ends in null yields null.
    EXPECT_EQ(grandChild.GetGLParam(), &param);
    EXPECT_EQ(grandChild.GetParent(), &child);
    EXPECT_EQ(cProbeNode(nullptr, 3).GetGLParam(), nullptr);
    EXPECT_EQ(param.GetDrawMode(), cGLParam::ModeSolidAndWireframe);
}

} // namespace
