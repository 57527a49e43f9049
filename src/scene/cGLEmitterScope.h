#pragma once
// Installs an emitter for the lifetime of the scope and puts the previous
// one back afterwards.
#include "scene/cGLEmitter.h"

class cGLEmitterScope
{
public:
    explicit cGLEmitterScope(cGLEmitter& emitter);
    ~cGLEmitterScope();
    cGLEmitterScope(const cGLEmitterScope&) = delete;
    cGLEmitterScope& operator=(const cGLEmitterScope&) = delete;

private:
    cGLEmitter* m_previous;
};
