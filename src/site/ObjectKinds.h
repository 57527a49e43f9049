#pragma once
// The kinds of drawing objects: their type numbers (also the numbers of the
// plan window's drawing tools), their names in the plan file and their
// pictures in the plan window's image list. One row per kind; every object
// points at its row.
#include <array>

namespace velmarond {

// Type numbers. 0, 1 (the tape measure), 7, 16 and 21 name no object.
enum ObjectType : int {
    otLine2D = 2,
    otPolygone = 3,
    otClosedPolygone = 4,
    otRectangle = 5,
    otEllipse = 6,
    otTriangle = 8,
    otText = 9,
    otCuboid = 10,
    otPyramid = 11,
    otCylinder = 12,
    otSphere = 13,
    otLine3D = 14,
    otDimensioning = 15,
    otSaddleRoof = 17,
    otTank = 18,
    otArrow2D = 19,
    otCone = 20,
    otPentRoof = 22,
    otImage = 23,
};

struct ObjectKind
{
    int Type;
    const char* TypeName;   // element name in the plan file, key of the factory
    const char* WordKey;    // language key of the display name
    int ImageIndex;
    int StartImageIndex;    // -1 for flat kinds
    int EndImageIndex;      // -1 for flat kinds
};

inline constexpr std::array<ObjectKind, 19> kObjectKinds{{
    {otLine2D, "Line2D", "word.linie", 3, -1, -1},
    {otPolygone, "Polygone", "word.polygone", 4, -1, -1},
    {otClosedPolygone, "ClosedPolygone", "word.closepolygone", 5, -1, -1},
    {otRectangle, "Rectangle", "word.rectangle", 6, -1, -1},
    {otEllipse, "Ellipse", "word.ellipse", 7, -1, -1},
    {otTriangle, "Triangle", "word.triangle", 37, -1, -1},
    {otText, "Text", "word.text", 8, -1, -1},
    {otCuboid, "Cuboid", "word.cube", 35, 49, 50},
    {otPyramid, "Pyramid", "word.pyramid", 33, 47, 48},
    {otCylinder, "Cylinder", "word.cylinder", 34, 45, 46},
    {otSphere, "Sphere", "word.sphere", 41, 51, 52},
    {otLine3D, "Line3D", "word.3dlinie", 42, 53, 54},
    {otDimensioning, "Dimensioning", "word.dimensioning", 43, -1, -1},
    {otSaddleRoof, "SaddleRoof", "word.saddleroof", 72, 73, 74},
    {otTank, "Tank", "word.tank", 75, 76, 77},
    {otArrow2D, "Arrow2D", "word.arrow", 80, -1, -1},
    {otCone, "Cone", "word.cone", 91, 92, 93},
    {otPentRoof, "PentRoof", "word.pentroof", 129, 130, 131},
    {otImage, "Image", "word.image", 153, -1, -1},
}};

// The row of a type number; null for a number that names no kind.
constexpr const ObjectKind* FindKind(int type)
{
    for (const ObjectKind& kind : kObjectKinds)
        if (kind.Type == type)
            return &kind;
    return nullptr;
}

// The row of a kind's type number, checked when compiled.
template <int type>
constexpr const ObjectKind& Kind()
{
    static_assert(FindKind(type) != nullptr, "no such kind of drawing object");
    return *FindKind(type);
}

// The solids: the types that live in all views.
constexpr bool IsSolidType(int type)
{
    switch (type) {
    case otCuboid: case otPyramid: case otCylinder: case otSphere: case otLine3D:
    case otSaddleRoof: case otTank: case otCone: case otPentRoof:
        return true;
    default:
        return false;
    }
}

} // namespace velmarond
