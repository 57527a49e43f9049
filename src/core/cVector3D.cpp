/*
 * Supplies the arithmetic of a space vector, with Normalize built on Length and division, and with
 * component-wise extremes that can fold points into a bounding box.
 */
#include "core/cVector3D.h"

#include <cmath>

cVector3D cVector3D::operator+=(const cVector3D& other)
{
    x += other.x;
    y += other.y;
    z += other.z;
    return *this;
}

bool cVector3D::operator!=(const cVector3D& other) const
{
    // The comparison is exact; a NaN component makes a vector differ even from itself, and
    // operator== follows as the negation.
    return x != other.x || y != other.y || z != other.z;
}

double cVector3D::Length() const
{
    return std::sqrt(x * x + y * y + z * z);
}

cVector3D cVector3D::Normalize() const
{
    // (3, 0, 4) has length 5 and gives (0.6, 0, 0.8). The zero vector relies on operator/
    // answering a zero divisor with zero.
    return *this / Length();
}

cVector3D cVector3D::Cross(const cVector3D& a, const cVector3D& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

namespace {
// A tie keeps the first argument's component; a NaN makes the comparison
// false and so takes the second's, as the bounding-box folds expect.
double MinComponent(double a, double b) { return a <= b ? a : b; }
// The order of arguments matters with NaN: (NaN, 2) gives 2, while (2, NaN) gives NaN.
double MaxComponent(double a, double b) { return a >= b ? a : b; }
} // namespace

cVector3D cVector3D::Min(const cVector3D& a, const cVector3D& b)
{
    return {MinComponent(a.x, b.x), MinComponent(a.y, b.y), MinComponent(a.z, b.z)};
}

cVector3D cVector3D::Max(const cVector3D& a, const cVector3D& b)
{
    return {MaxComponent(a.x, b.x), MaxComponent(a.y, b.y), MaxComponent(a.z, b.z)};
}

cVector3D operator+(const cVector3D& a, const cVector3D& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

cVector3D operator-(const cVector3D& a, const cVector3D& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}

cVector3D operator/(const cVector3D& v, double divisor)
{
    if (divisor == 0.0)
        return {};
    return {v.x / divisor, v.y / divisor, v.z / divisor};
}
