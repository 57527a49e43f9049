/*
 * Keeps the scene's nodes in one owning list and draws it through the current GL emitter, each
 * node inside its own pushed matrix. The background and the terrain are ordinary list entries, at
 * index 0 and 1 after construction, and are also held as raw pointers for direct access. Those
 * pointers live only as long as the list entries, so Clear drops both together.
 */
#include "scene/cScene.h"

#include "scene/OwnedLists.h"
#include "scene/cBackground.h"
#include "scene/cGLEmitter.h"
#include "scene/cTerrain.h"

cScene::cScene(cBase3DObject* parent) : cBase3DObject(parent)
{
    auto background = std::make_unique<cBackground>(parent);
    // Taken before the move, because the unique_ptr is empty afterwards.
    m_background = background.get();
    Append(std::move(background));
    auto terrain = std::make_unique<cTerrain>(parent);
    m_terrain = terrain.get();
    Append(std::move(terrain));
}

cScene::~cScene()
{
    Clear();
}

QString cScene::GetClassName() const
{
    return QStringLiteral("cScene");
}

void cScene::DrawNode(cSceneNode& node)
{
    cGLEmitter& gl = cGLEmitter::Current();
    gl.PushMatrix();
    gl.Translate(node.GetPositionX(), node.GetPositionY(), node.GetPositionZ());
    // GL applies the call nearest to Draw first: the node is scaled, turned about z, x and y, and
    // moved last.
    gl.Rotate(node.GetRotateY(), 0, 1, 0);
    gl.Rotate(node.GetRotateX(), 1, 0, 0);
    gl.Rotate(node.GetRotateZ(), 0, 0, 1);
    gl.Scale(node.GetScaleX(), node.GetScaleY(), node.GetScaleZ());
    node.Draw();
    gl.PopMatrix();
}

void cScene::Draw()
{
    // Selected nodes go last so they are drawn over everything else.
    for (const bool selectedPass : {false, true}) {
        for (const auto& node : m_nodes) {
            if (node->GetSelected() == selectedPass && node->GetVisible())
                DrawNode(*node);
        }
    }
}

void cScene::BuildGeometry()
{
    for (const auto& node : m_nodes)
        node->BuildGeometry();
}

void cScene::Clear()
{
    m_background = nullptr;
    m_terrain = nullptr;
    // Moved out first so a node's destructor never sees a half-empty list.
    const auto nodes = std::move(m_nodes);
    // The old nodes die when the local goes out of scope, after m_nodes is empty.
    m_nodes.clear();
}

cSceneNode* cScene::Append(std::unique_ptr<cSceneNode> node)
{
    return velmarond::AppendOwned(m_nodes, std::move(node));
}

int cScene::Count() const
{
    return velmarond::CountOf(m_nodes);
}

cSceneNode* cScene::GetNode(int index) const
{
    return velmarond::ItemAt(m_nodes, index);
}

cBackground* cScene::GetBackground() const
{
    return m_background;
}

cTerrain* cScene::GetTerrain() const
{
    return m_terrain;
}
