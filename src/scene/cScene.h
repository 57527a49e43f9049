#pragma once
// The ordered list of top-level nodes the 3D view draws every frame. The
// scene owns its nodes; it creates the background and the terrain itself,
// and its owner appends the rest (drawing layer, crane collection).
#include "scene/cBase3DObject.h"
#include "scene/cSceneNode.h"

#include <memory>
#include <vector>

class cBackground;
class cTerrain;

class cScene : public cBase3DObject
{
public:
    // Creates and appends the background, then the terrain, both with the
    // scene's parent.
    explicit cScene(cBase3DObject* parent);
    ~cScene() override;

    // Two passes over the list: unselected visible nodes, then selected
    // visible ones, each inside its own transform (translate, rotate about
    // y, x, z, scale).
    void Draw() override;
    QString GetClassName() const override;  // "cScene"

    // BuildGeometry of every node, in list order.
    void BuildGeometry();
    // Deletes every node and forgets the background and terrain.
    void Clear();

    // Takes ownership and appends; returns the node (null is ignored).
    cSceneNode* Append(std::unique_ptr<cSceneNode> node);
    int Count() const;
    // Null outside the list.
    cSceneNode* GetNode(int index) const;

    cBackground* GetBackground() const;
    cTerrain* GetTerrain() const;

private:
    static void DrawNode(cSceneNode& node);

    std::vector<std::unique_ptr<cSceneNode>> m_nodes;
    cBackground* m_background = nullptr;
    cTerrain* m_terrain = nullptr;
};
