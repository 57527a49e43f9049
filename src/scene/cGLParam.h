#pragma once
// Drawing parameters of one view: the draw mode, the counter that hands
// every scene node of the view its own selection colour, and the flags of
// the picking pass and of a highlighted node. Scene objects reach it as (the
// root of) their parent.
#include "core/cColor.h"
#include "scene/cBase3DObject.h"

class cGLParam : public cBase3DObject
{
public:
    enum DrawMode { ModeWireframe = 0, ModeSolid = 1, ModeSolidAndWireframe = 2, ModePoints = 3 };

    cGLParam();

    void Draw() override;  // nothing: parameters are not drawn
    QString GetClassName() const override;

    int GetDrawMode() const;
    void SetDrawMode(int mode);

    // Steps the counter (red first, carrying into green, then blue) and
    // returns it as a colour of alpha 1 whose colour value is exactly
    // red + 256 green + 65536 blue. Never black: a counter that wraps
    // round starts again at red 1.
    cColor NextSelectionColor();

    void GetSelectionCounter(int& red, int& green, int& blue) const;
    void SetSelectionCounter(int red, int green, int blue);

    // Set while the view draws every node in its own selection colour:
    // parts then set no colours of their own.
    bool GetPicking() const;
    void SetPicking(bool picking);
    // Set while a highlighted node draws: parts lighten their colours.
    bool GetHighlight() const;
    void SetHighlight(bool highlight);
    // The colour a part draws in: unchanged, or lightened while highlighting.
    cColor PartColor(const cColor& color) const;
    // The selection colour of the node to highlight.
    cColor GetColor() const;
    void SetColor(const cColor& color);

private:
    unsigned char m_red = 0;
    unsigned char m_green = 0;
    unsigned char m_blue = 0;
    int m_drawMode = ModeSolidAndWireframe;
    bool m_picking = false;
    bool m_highlight = false;
    cColor m_color;
};
