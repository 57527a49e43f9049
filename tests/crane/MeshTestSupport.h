#pragma once
// What a recorded drawing makes of its surfaces: the triangles in the
// winding they are drawn in, and whether they close a body and face out.
#include "core/cVector3D.h"
#include "scene/cGLRecorder.h"

#include <GL/gl.h>
#include <cmath>
#include <vector>

namespace meshtest {

struct Triangle
{
    cVector3D a, b, c;
};

inline cVector3D Sub(const cVector3D& p, const cVector3D& q) { return {p.x - q.x, p.y - q.y, p.z - q.z}; }
inline cVector3D Cross(const cVector3D& p, const cVector3D& q)
{
    return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}
inline double Dot(const cVector3D& p, const cVector3D& q) { return p.x * q.x + p.y * q.y + p.z * q.z; }
inline double Length(const cVector3D& p) { return std::sqrt(Dot(p, p)); }

// Twice the area, along the face's normal (counter-clockwise seen from its
// front).
inline cVector3D AreaNormal(const Triangle& t) { return Cross(Sub(t.b, t.a), Sub(t.c, t.a)); }

// The filled primitives' triangles in scene coordinates; lines and points
// are left out, and so are triangles without area.
inline std::vector<Triangle> Triangles(const cGLRecorder& gl)
{
    std::vector<Triangle> result;
    GLenum mode = 0;
    std::vector<cVector3D> v;
    const auto add = [&](size_t i, size_t j, size_t k) {
        const Triangle t{v[i], v[j], v[k]};
        if (Length(AreaNormal(t)) > 1e-12)
            result.push_back(t);
    };
    for (const cGLRecorder::Call& call : gl.Calls()) {
        if (call.kind == cGLRecorder::CallBegin) {
            mode = call.mode;
            v.clear();
        } else if (call.kind == cGLRecorder::CallVertex) {
            v.push_back(call.world);
        } else if (call.kind == cGLRecorder::CallEnd) {
            const size_t n = v.size();
            if (mode == GL_TRIANGLES)
                for (size_t i = 0; i + 2 < n; i += 3)
                    add(i, i + 1, i + 2);
            if (mode == GL_QUADS)
                for (size_t i = 0; i + 3 < n; i += 4) {
                    add(i, i + 1, i + 2);
                    add(i, i + 2, i + 3);
                }
            if (mode == GL_TRIANGLE_FAN || mode == GL_POLYGON)
                for (size_t i = 1; i + 1 < n; ++i)
                    add(0, i, i + 1);
            if (mode == GL_TRIANGLE_STRIP)
                for (size_t i = 0; i + 2 < n; ++i) {
                    if (i % 2 == 0)
                        add(i, i + 1, i + 2);
                    else
                        add(i + 1, i, i + 2);
                }
            if (mode == GL_QUAD_STRIP)
                for (size_t i = 0; i + 3 < n; i += 2) {
                    add(i, i + 1, i + 3);
                    add(i, i + 3, i + 2);
                }
        }
    }
    return result;
}

// The sum of the faces' area vectors: zero for a closed surface.
inline cVector3D TotalArea(const std::vector<Triangle>& triangles)
{
    cVector3D sum(0.0, 0.0, 0.0);
    for (const Triangle& t : triangles) {
        const cVector3D n = AreaNormal(t);
        sum = cVector3D(sum.x + n.x / 2, sum.y + n.y / 2, sum.z + n.z / 2);
    }
    return sum;
}

// Whether the ray from p along d passes through the triangle.
inline bool RayHits(const cVector3D& p, const cVector3D& d, const Triangle& t)
{
    const cVector3D e1 = Sub(t.b, t.a);
    const cVector3D e2 = Sub(t.c, t.a);
    const cVector3D h = Cross(d, e2);
    const double det = Dot(e1, h);
    if (std::fabs(det) < 1e-14)
        return false;
    const cVector3D s = Sub(p, t.a);
    const double u = Dot(s, h) / det;
    if (u < 0.0 || u > 1.0)
        return false;
    const cVector3D q = Cross(s, e1);
    const double w = Dot(d, q) / det;
    if (w < 0.0 || u + w > 1.0)
        return false;
    return Dot(e2, q) / det > 0.0;
}

inline bool Inside(const cVector3D& p, const std::vector<Triangle>& triangles)
{
    // A direction no face or edge of these bodies runs along.
    const cVector3D d(0.5377, 0.6011, 0.5913);
    int crossings = 0;
    for (const Triangle& t : triangles)
        crossings += RayHits(p, d, t) ? 1 : 0;
    return crossings % 2 == 1;
}

// The triangles whose front side looks into the body: a point just in
// front of the middle of each must lie outside and one just behind it
// inside.
inline std::vector<int> InwardFacing(const std::vector<Triangle>& triangles, double offset = 1e-4)
{
    std::vector<int> inward;
    for (size_t i = 0; i < triangles.size(); ++i) {
        const Triangle& t = triangles[i];
        const cVector3D n = AreaNormal(t);
        const double l = Length(n);
        const cVector3D g((t.a.x + t.b.x + t.c.x) / 3, (t.a.y + t.b.y + t.c.y) / 3, (t.a.z + t.b.z + t.c.z) / 3);
        const cVector3D front(g.x + n.x / l * offset, g.y + n.y / l * offset, g.z + n.z / l * offset);
        const cVector3D back(g.x - n.x / l * offset, g.y - n.y / l * offset, g.z - n.z / l * offset);
        if (Inside(front, triangles) || !Inside(back, triangles))
            inward.push_back(static_cast<int>(i));
    }
    return inward;
}

} // namespace meshtest
