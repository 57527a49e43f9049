/*
 * Holds the one emitter that scene code draws through, falling back to a shared immediate one.
 */
#include "scene/cGLEmitter.h"

#include "scene/cGLImmediateEmitter.h"

namespace {

cGLImmediateEmitter& Immediate()
{
    static cGLImmediateEmitter immediate;
    return immediate;
}

cGLEmitter* g_current = nullptr;

} // namespace

cGLEmitter::~cGLEmitter() = default;

cGLEmitter& cGLEmitter::Current()
{
    return g_current != nullptr ? *g_current : Immediate();
}

bool cGLEmitter::IsImmediate()
{
    // Both forms occur: Install returns the immediate emitter's address, never null, so restoring
    // it stores that address.
    return g_current == nullptr || g_current == &Immediate();
}

cGLEmitter* cGLEmitter::Install(cGLEmitter* emitter)
{
    cGLEmitter* previous = &Current();
    g_current = emitter;
    return previous;
}
