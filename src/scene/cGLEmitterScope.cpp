/*
 * Swaps emitters on construction and back on destruction, so nested scopes must end in reverse
 * order.
 */
#include "scene/cGLEmitterScope.h"

cGLEmitterScope::cGLEmitterScope(cGLEmitter& emitter) : m_previous(cGLEmitter::Install(&emitter)) {}

cGLEmitterScope::~cGLEmitterScope()
{
    cGLEmitter::Install(m_previous);
}
