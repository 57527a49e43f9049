/*
 * Keeps a tube's end points as indices and its radius, end style and segment count as fields, then
 * hands all of them to DrawTubeBody. Set has to come first, as DrawImpl returns unless two valid
 * indices are there.
 */
#include "scene/cGLRoundLine.h"

#include "scene/Glfunctions.h"
#include "scene/cVertex.h"

QString cGLRoundLine::GetClassName() const
{
    return QStringLiteral("cGLRoundLine");
}

void cGLRoundLine::Set(int a, int b, double radius, bool roundEnds, int segments)
{
    AppendIndex(a);
    AppendIndex(b);
    m_radius = radius;
    m_roundEnds = roundEnds;
    m_segments = segments;
}

double cGLRoundLine::GetRadius() const { return m_radius; }
bool cGLRoundLine::GetRoundEnds() const { return m_roundEnds; }
int cGLRoundLine::GetSegments() const { return m_segments; }

void cGLRoundLine::DrawImpl(bool solid) const
{
    if (GetIndices().size() < 2 || !IndicesValid())
        return;
    velmarond::DrawTubeBody(solid, Point(0), Point(1), m_radius, m_roundEnds, m_segments);
}
