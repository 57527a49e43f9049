#pragma once
// The first node of every scene: the plain colour behind each view and
// pane, cleared before the terrain, the site and the cranes are drawn.
#include "core/cColor.h"
#include "scene/cSceneNode.h"

class cBackground : public cSceneNode
{
public:
    // Style 0 (plain colour) and sky blue.
    explicit cBackground(cBase3DObject* parent);
    ~cBackground() override;

    // Clears the current scissor rectangle to the colour; in the wireframe
    // and point modes (lines or points as polygon mode) to white.
    void Draw() override;
    QString GetClassName() const override;  // "cBackground"
    void BuildGeometry() override;          // nothing: no geometry

    int GetStyle() const;
    void SetStyle(int style);
    cColor GetColor() const;
    // Also sets style 0 and makes the node visible.
    void SetColor(const cColor& color);

    static constexpr TColor DefaultColor = 0xF0CAA6;
};
