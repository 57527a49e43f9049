#pragma once
// Drawing parameters of one view: the draw mode and the counter that hands
// every scene node of the view its own selection colour. Scene objects reach
// it as (the root of) their parent.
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

private:
    unsigned char m_red = 0;
    unsigned char m_green = 0;
    unsigned char m_blue = 0;
    int m_drawMode = ModeSolidAndWireframe;
};
