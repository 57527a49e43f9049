#pragma once
// Scene tests record what would be drawn instead of drawing it.
#include "core/cVector3D.h"
#include "scene/cGLEmitterScope.h"
#include "scene/cGLRecorder.h"

#include <gtest/gtest.h>

#include <vector>

namespace scenetest {

class RecordingTest : public ::testing::Test
{
protected:
    cGLRecorder gl;

private:
    cGLEmitterScope m_scope{gl};
};

inline void ExpectNear(const cVector3D& v, double x, double y, double z, double tolerance = 1e-5)
{
    EXPECT_NEAR(v.x, x, tolerance);
    EXPECT_NEAR(v.y, y, tolerance);
    EXPECT_NEAR(v.z, z, tolerance);
}

inline double Dot(const cVector3D& a, const cVector3D& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

// The calls of one kind, in order.
inline std::vector<cGLRecorder::Call> CallsOf(const cGLRecorder& gl, cGLRecorder::Kind kind)
{
    std::vector<cGLRecorder::Call> calls;
    for (const auto& call : gl.Calls())
        if (call.kind == kind)
            calls.push_back(call);
    return calls;
}

} // namespace scenetest
