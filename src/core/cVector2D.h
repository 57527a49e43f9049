#pragma once
// A point or vector in the plane: plan views, drawing objects, hit tests.

class cVector2D
{
public:
    double x = 0.0;
    double y = 0.0;

    cVector2D() = default;
    cVector2D(double ax, double ay) : x(ax), y(ay) {}

    cVector2D& Set(double ax, double ay);
    cVector2D operator+=(const cVector2D& other);
    bool operator==(const cVector2D& other) const;
    // Inclusive box test: within tolerance in x and in y.
    bool IsNear(const cVector2D& other, double tolerance) const;
    double Distance(const cVector2D& other) const;
};
