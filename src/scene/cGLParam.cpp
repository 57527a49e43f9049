#include "scene/cGLParam.h"

namespace {

// How much a highlighted node's colours are lightened, in percent of the
// luminance range.
constexpr double kHighlightLighten = 20.0;

} // namespace

cGLParam::cGLParam() : cBase3DObject(nullptr) {}

void cGLParam::Draw() {}

QString cGLParam::GetClassName() const
{
    return QStringLiteral("cGLParam");
}

int cGLParam::GetDrawMode() const
{
    return m_drawMode;
}

void cGLParam::SetDrawMode(int mode)
{
    m_drawMode = mode;
}

cColor cGLParam::NextSelectionColor()
{
    if (++m_red == 0 && ++m_green == 0 && ++m_blue == 0)
        m_red = 1;  // black would mean "no node" when picking
    // Built from the bytes, not from float components, so the colour value
    // is exact for every counter state.
    return cColor(cColor::FromRGB(m_red, m_green, m_blue));
}

void cGLParam::GetSelectionCounter(int& red, int& green, int& blue) const
{
    red = m_red;
    green = m_green;
    blue = m_blue;
}

void cGLParam::SetSelectionCounter(int red, int green, int blue)
{
    m_red = static_cast<unsigned char>(red);
    m_green = static_cast<unsigned char>(green);
    m_blue = static_cast<unsigned char>(blue);
}

bool cGLParam::GetPicking() const { return m_picking; }
void cGLParam::SetPicking(bool picking) { m_picking = picking; }
bool cGLParam::GetHighlight() const { return m_highlight; }
void cGLParam::SetHighlight(bool highlight) { m_highlight = highlight; }

cColor cGLParam::PartColor(const cColor& color) const
{
    if (!m_highlight)
        return color;
    cColor lighter = color;
    lighter.Lighten(kHighlightLighten);
    return lighter;
}

cColor cGLParam::GetColor() const { return m_color; }
void cGLParam::SetColor(const cColor& color) { m_color = color; }
