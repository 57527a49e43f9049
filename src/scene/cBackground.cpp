/*
 * Clears the view behind the scene to the colour kept in the node's property list. The constructor
 * goes through SetColor, so a new node starts with both things Draw checks for: a stored colour
 * and style 0.
 */
#include "scene/cBackground.h"

#include "core/cPropertyList.h"
#include "scene/cGLEmitter.h"

namespace {
const QString kStyle = QStringLiteral("style");
const QString kColor = QStringLiteral("color");
} // namespace

cBackground::cBackground(cBase3DObject* parent) : cSceneNode(parent)
{
    SetColor(cColor(DefaultColor));
}

cBackground::~cBackground() = default;

QString cBackground::GetClassName() const
{
    return QStringLiteral("cBackground");
}

void cBackground::BuildGeometry()
{
}

void cBackground::Draw()
{
    // Any other style or a missing colour leaves the buffers, depth included, as they are.
    if (GetStyle() != 0 || !GetProperties()->Has(kColor))
        return;
    cGLEmitter& gl = cGLEmitter::Current();
    // Lines and points (wireframe and point modes) show better on white.
    if (gl.FrontPolygonMode() == GL_FILL)
        gl.ClearBuffers(GetColor());
    else
        gl.ClearBuffers(cColor(0xFFFFFF));
}

int cBackground::GetStyle() const
{
    return GetProperties()->GetInteger(kStyle);
}

void cBackground::SetStyle(int style)
{
    GetProperties()->SetInteger(kStyle, style);
}

cColor cBackground::GetColor() const
{
    return GetProperties()->GetColor(kColor);
}

void cBackground::SetColor(const cColor& color)
{
    GetProperties()->SetColor(kColor, color);
    SetStyle(0);
    SetVisible(true);
}
