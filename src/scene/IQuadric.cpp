/*
 * Current returns the quadric set by Install, or a GLU one built on first need while none is
 * installed.
 */
#include "scene/IQuadric.h"

#include "scene/cGLUQuadric.h"

namespace {
IQuadric* g_installed = nullptr;
}

IQuadric::~IQuadric() = default;

IQuadric& IQuadric::Current()
{
    if (g_installed != nullptr)
        return *g_installed;
    static cGLUQuadric glu;
    return glu;
}

IQuadric* IQuadric::Install(IQuadric* quadric)
{
    IQuadric* previous = g_installed;
    g_installed = quadric;
    return previous;
}
