/*
 * Turns each cylinder, disc and sphere call into a stored entry instead of drawing it. The three
 * shape methods pad their sizes to three numbers and pass them to Record, which adds the frame and
 * colour in force at that moment. The emitter is held by reference and must outlive the recorder.
 */
#include "scene/cQuadricRecorder.h"

#include "scene/cGLRecorder.h"

#include <algorithm>

cQuadricRecorder::cQuadricRecorder(const cGLRecorder& frames) : m_frames(frames) {}

void cQuadricRecorder::Cylinder(double baseRadius, double topRadius, double height, int slices, int stacks,
                                Facing facing)
{
    Record(CallCylinder, {baseRadius, topRadius, height}, slices, stacks, facing);
}

void cQuadricRecorder::Disk(double innerRadius, double outerRadius, int slices, int loops, Facing facing)
{
    Record(CallDisk, {innerRadius, outerRadius, 0.0}, slices, loops, facing);
}

void cQuadricRecorder::Sphere(double radius, int slices, int stacks)
{
    Record(CallSphere, {radius, 0.0, 0.0}, slices, stacks, Facing::Outside);
}

const std::vector<cQuadricRecorder::Call>& cQuadricRecorder::Calls() const
{
    return m_calls;
}

int cQuadricRecorder::Count(Kind kind) const
{
    return static_cast<int>(std::count_if(m_calls.begin(), m_calls.end(),
                                          [kind](const Call& call) { return call.kind == kind; }));
}

// Forgets the calls only; the emitter's matrix and colour stay as they are.
void cQuadricRecorder::Reset()
{
    m_calls.clear();
}

void cQuadricRecorder::Record(Kind kind, std::array<double, 3> args, int slices, int stacks, Facing facing)
{
    Call call;
    call.kind = kind;
    call.args = args;
    call.slices = slices;
    call.stacks = stacks;
    call.facing = facing;
    call.origin = m_frames.ToWorld(cVector3D(0.0, 0.0, 0.0));
    const cVector3D tip = m_frames.ToWorld(cVector3D(0.0, 0.0, 1.0));
    // Subtracting the origin removes the translation. In a frame moved by (5, 0, 2) the tip is (5,
    // 0, 3) and the axis (0, 0, 1). It is not normalised, so scaling shows in its length.
    call.axis = cVector3D(tip.x - call.origin.x, tip.y - call.origin.y, tip.z - call.origin.z);
    call.color = m_frames.CurrentColor();
    m_calls.push_back(call);
}
