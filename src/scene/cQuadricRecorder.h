#pragma once
// A quadric that records every body instead of drawing it, with where it
// stands: the origin and the +z axis of the frame it is drawn in and the
// colour in force, both taken from the recording emitter the matrix and
// colour calls went to.
#include "core/cColor.h"
#include "core/cVector3D.h"
#include "scene/IQuadric.h"

#include <array>
#include <vector>

class cGLRecorder;

class cQuadricRecorder : public IQuadric
{
public:
    enum Kind { CallCylinder, CallDisk, CallSphere };

    struct Call
    {
        Kind kind = CallCylinder;
        // Cylinder: base radius, top radius, height; disc: inner and outer
        // radius; sphere: radius.
        std::array<double, 3> args{};
        int slices = 0;
        int stacks = 0;  // stacks or loops
        Facing facing = Facing::Outside;
        cVector3D origin;  // the frame's origin in scene coordinates
        cVector3D axis;    // where the frame takes the unit +z vector, in scene coordinates
        cColor color;
    };

    // frames: the emitter the drawing code's matrix and colour calls go to.
    explicit cQuadricRecorder(const cGLRecorder& frames);

    void Cylinder(double baseRadius, double topRadius, double height, int slices, int stacks,
                  Facing facing) override;
    void Disk(double innerRadius, double outerRadius, int slices, int loops, Facing facing) override;
    void Sphere(double radius, int slices, int stacks) override;

    const std::vector<Call>& Calls() const;
    int Count(Kind kind) const;
    void Reset();

private:
    void Record(Kind kind, std::array<double, 3> args, int slices, int stacks, Facing facing);

    const cGLRecorder& m_frames;
    std::vector<Call> m_calls;
};
