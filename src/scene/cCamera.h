#pragma once
// The eye of the perspective view: where it stands, what it looks at and
// which way is up; moved by the keyboard and mouse once per drawn frame and
// kept in the plan file as the element "Camera".
#include "core/cVector3D.h"

#include <pugixml.hpp>

class cKeyState;
class cMouse;

class cCamera
{
public:
    // keys: the held keys of the view (not owned); null means none held.
    explicit cCamera(const cKeyState* keys = nullptr);

    void Reset();
    // Navigation of this frame, then gluLookAt (needs a current context).
    void Apply(cMouse* mouse);
    // The navigation part of Apply: keyboard, then mouse.
    void Navigate(cMouse* mouse);

    void Zoom(double d);
    void Strafe(double d);
    void Lift(double d);
    // Turns the view vector by angle (radians) about the unit axis (x, y, z);
    // the eye stays.
    void Rotate(double angle, double x, double y, double z);
    void KeyboardMove(cMouse* mouse);
    void MouseMove(cMouse* mouse);

    void SaveToXML(pugi::xml_node parent) const;
    void LoadFromXML(pugi::xml_node node);

    cVector3D LookEye;
    cVector3D LookAt;
    cVector3D LookUp;
    double RotationAngle = 0.0;
    double step = 0.5;

private:
    bool NavigationActive(const cMouse* mouse) const;
    bool Held(int key, int alternative) const;
    bool Held(int key) const;
    void MoveBoth(const cVector3D& direction, double d);

    const cKeyState* m_keys;
};
