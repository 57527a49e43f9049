#pragma once
// The GLU quadric the wheels and axles are drawn with: smooth normals and
// texture coordinates. A GLU quadric holds only drawing settings, no GL
// objects, so one serves every context and every frame. Each shape of its
// own measures is tessellated once into a display list and called from it
// in later frames (cGLListCache).
#include "scene/IQuadric.h"

#include <functional>
#include <map>
#include <memory>
#include <tuple>

class cGLListCache;
struct GLUquadric;

class cGLUQuadric : public IQuadric
{
public:
    cGLUQuadric();
    ~cGLUQuadric() override;
    cGLUQuadric(const cGLUQuadric&) = delete;
    cGLUQuadric& operator=(const cGLUQuadric&) = delete;

    // Nothing is drawn when GLU could not make the quadric.
    void Cylinder(double baseRadius, double topRadius, double height, int slices, int stacks,
                  Facing facing) override;
    void Disk(double innerRadius, double outerRadius, int slices, int loops, Facing facing) override;
    void Sphere(double radius, int slices, int stacks) override;

    // How many GLU quadrics the program has made so far.
    static int CreatedCount();

private:
    // Shape kind, its measures and its facing.
    using ShapeKey = std::tuple<int, double, double, double, int, int, int>;

    bool Orient(Facing facing);
    void DrawShape(const ShapeKey& key, const std::function<void()>& draw);

    GLUquadric* m_quadric;
    std::map<ShapeKey, std::unique_ptr<cGLListCache>> m_shapes;
};
