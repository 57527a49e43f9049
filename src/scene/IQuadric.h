#pragma once
// The cylinders, discs and spheres of the bodies that draw themselves
// (wheels and axles), in the current model-view frame as GLU draws them: a
// cylinder along +z from z = 0 to its height, a disc in the plane z = 0, a
// sphere about the origin. The current one is the program's one GLU
// quadric unless another is installed (a recorder in tests).
class IQuadric
{
public:
    // Where the normals point: a disc's to +z (Outside) or to -z (Inside),
    // a cylinder's away from its axis (Outside) or towards it (Inside).
    enum class Facing { Outside, Inside };

    virtual ~IQuadric();

    virtual void Cylinder(double baseRadius, double topRadius, double height, int slices, int stacks,
                          Facing facing) = 0;
    virtual void Disk(double innerRadius, double outerRadius, int slices, int loops, Facing facing) = 0;
    virtual void Sphere(double radius, int slices, int stacks) = 0;

    // The installed quadric, else the GLU one, made on the first call and
    // kept for the program's run.
    static IQuadric& Current();
    // Makes quadric the current one (null: the GLU one) and returns the one
    // it replaces. The caller keeps ownership.
    static IQuadric* Install(IQuadric* quadric);
};
