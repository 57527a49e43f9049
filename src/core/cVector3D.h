#pragma once
// A point or vector in space: the 3D scene, primitives, camera, part positions.

class cVector3D
{
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    cVector3D() = default;
    cVector3D(double ax, double ay, double az) : x(ax), y(ay), z(az) {}
    cVector3D(const cVector3D&) = default;
    cVector3D& operator=(const cVector3D&) = default;

    cVector3D operator+=(const cVector3D& other);
    bool operator!=(const cVector3D& other) const;
    bool operator==(const cVector3D& other) const { return !(*this != other); }

    // This vector divided by its length; the zero vector stays zero.
    cVector3D Normalize() const;
    double Length() const;

    static cVector3D Cross(const cVector3D& a, const cVector3D& b);
    // Component-wise; on a tie or an unordered comparison see the .cpp.
    static cVector3D Min(const cVector3D& a, const cVector3D& b);
    static cVector3D Max(const cVector3D& a, const cVector3D& b);
};

cVector3D operator+(const cVector3D& a, const cVector3D& b);
cVector3D operator-(const cVector3D& a, const cVector3D& b);
// A divisor of zero (either sign) gives the zero vector.
cVector3D operator/(const cVector3D& v, double divisor);
