/*
 * Moves an eye and its target through the scene from held keys and mouse drags, then hands both to
 * gluLookAt. Apply handles the keys first, then the mouse, each only while the mouse has focus and
 * pane 3 is active. Moves shift LookEye and LookAt together, while turns swing LookAt about the
 * eye, so the distance between them stays the same. The three vectors and the pitch sum are saved
 * as XML text with three decimals.
 */
#include "scene/cCamera.h"

#include "core/NumberText.h"
#include "scene/cKeyState.h"
#include "scene/cMouse.h"

#include <GL/glu.h>
#include <QString>
#include <cmath>

namespace {

constexpr double kLookSpeed = 0.00125;   // radians per pixel
constexpr double kPanSpeed = 0.02;       // model units per pixel
constexpr double kKeyTurn = 0.05;        // radians per step

const char* const kVectorNames[] = {"LookEye", "LookAt", "LookUp"};

QString Fmt(double v)
{
    return FormatFloatDot(QStringLiteral("0.000"), v);
}

void SetAttribute(pugi::xml_node node, const char* name, double value)
{
    // The UTF-8 temporary lives to the end of the statement, which is enough because pugixml
    // copies the value.
    node.append_attribute(name).set_value(Fmt(value).toUtf8().constData());
}

void ReadAttribute(pugi::xml_node node, const char* name, double& value)
{
    const pugi::xml_attribute a = node.attribute(name);
    // A missing attribute keeps the value the caller already has, so a partial element changes
    // only what it names.
    if (a)
        value = StrToFloatLocale(QString::fromUtf8(a.value()));
}

} // namespace

cCamera::cCamera(const cKeyState* keys) : m_keys(keys)
{
    Reset();
    step = 0.5;
}

void cCamera::Reset()
{
    LookEye = cVector3D(0.0, 20.0, 40.0);
    LookAt = cVector3D(0.0, 0.0, 0.0);
    LookUp = cVector3D(0.0, 1.0, 0.0);
    RotationAngle = 0.0;
}

void cCamera::Apply(cMouse* mouse)
{
    Navigate(mouse);
    // gluLookAt multiplies the current matrix, so the matrix mode and base matrix must be set
    // before Apply.
    gluLookAt(LookEye.x, LookEye.y, LookEye.z, LookAt.x, LookAt.y, LookAt.z, LookUp.x, LookUp.y,
              LookUp.z);
}

void cCamera::Navigate(cMouse* mouse)
{
    KeyboardMove(mouse);
    MouseMove(mouse);
}

void cCamera::MoveBoth(const cVector3D& direction, double d)
{
    const cVector3D shift(direction.x * d, direction.y * d, direction.z * d);
    LookEye += shift;
    LookAt += shift;
}

void cCamera::Zoom(double d)
{
    if (m_keys && m_keys->IsCtrlDown())
        d *= 10.0;
    // Eye and target advance together, so zooming never reaches LookAt: the view distance stays,
    // and d is a distance in model units.
    MoveBoth((LookAt - LookEye).Normalize(), d);
}

void cCamera::Strafe(double d)
{
    // View cross up points right: after Reset, (0, -20, -40) x (0, 1, 0) is (40, 0, 0), so a
    // positive d moves right along x.
    MoveBoth(cVector3D::Cross(LookAt - LookEye, LookUp).Normalize(), d);
}

void cCamera::Lift(double d)
{
    LookEye.y += d;
    LookAt.y += d;
}

void cCamera::Rotate(double angle, double x, double y, double z)
{
    const cVector3D v = LookAt - LookEye;
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    const double t = 1.0 - c;
    // Axis-angle rotation matrix applied to the view vector; an axis that is not of unit length
    // would distort it. LookUp is not turned.
    const cVector3D turned((c + t * x * x) * v.x + (t * x * y - z * s) * v.y + (t * x * z + y * s) * v.z,
                           (t * x * y + z * s) * v.x + (c + t * y * y) * v.y + (t * y * z - x * s) * v.z,
                           (t * x * z - y * s) * v.x + (t * y * z + x * s) * v.y + (c + t * z * z) * v.z);
    LookAt = LookEye + turned;
}

bool cCamera::NavigationActive(const cMouse* mouse) const
{
    return mouse && mouse->Focused && mouse->IsActivePane(3);
}

bool cCamera::Held(int key, int alternative) const
{
    return m_keys && m_keys->IsDown(key, alternative);
}

bool cCamera::Held(int key) const
{
    return m_keys && m_keys->IsDown(key);
}

void cCamera::KeyboardMove(cMouse* mouse)
{
    if (!NavigationActive(mouse))
        return;
    if (Held(Qt::Key_Up, Qt::Key_W))
        Zoom(step);
    if (Held(Qt::Key_Down, Qt::Key_S))
        Zoom(-step);
    if (Held(Qt::Key_Q))
        Strafe(-step);
    if (Held(Qt::Key_E))
        Strafe(step);
    // At the default step of 0.5 each frame turns 0.05 * 0.5 = 0.025 radians.
    if (Held(Qt::Key_Left, Qt::Key_A))
        Rotate(kKeyTurn * step, 0.0, 1.0, 0.0);
    if (Held(Qt::Key_Right, Qt::Key_D))
        Rotate(-kKeyTurn * step, 0.0, 1.0, 0.0);
    if (Held(Qt::Key_PageUp, Qt::Key_X))
        Lift(step);
    if (Held(Qt::Key_PageDown, Qt::Key_C))
        Lift(-step);
}

void cCamera::MouseMove(cMouse* mouse)
{
    if (!NavigationActive(mouse))
        return;
    cVector2D delta;
    if (mouse->Left) {
        if (!mouse->TakeDragStep(delta))
            return;
        const double yaw = delta.x * kLookSpeed;
        const double pitch = delta.y * kLookSpeed;
        // 80 pixels of drag change the pitch sum by 0.1 radian; beyond 1 radian either way the sum
        // is pinned and the step turns nothing.
        RotationAngle -= pitch;
        if (RotationAngle > 1.0) {
            RotationAngle = 1.0;
            return;
        }
        if (RotationAngle < -1.0) {
            RotationAngle = -1.0;
            return;
        }
        // The right axis belongs to the view before the turn, so pitch comes first; after a yaw
        // this axis would be out of date.
        const cVector3D right = cVector3D::Cross(LookAt - LookEye, LookUp).Normalize();
        Rotate(pitch, right.x, right.y, right.z);
        Rotate(yaw, 0.0, 1.0, 0.0);
    } else if (mouse->Middle) {
        if (!mouse->TakeDragStep(delta))
            return;
        Strafe(-delta.x * kPanSpeed);
        Lift(delta.y * kPanSpeed);
    }
}

void cCamera::SaveToXML(pugi::xml_node parent) const
{
    pugi::xml_node camera = parent.append_child("Camera");
    SetAttribute(camera, "RotationAngle", RotationAngle);
    const cVector3D* vectors[] = {&LookEye, &LookAt, &LookUp};
    for (int i = 0; i < 3; ++i) {
        pugi::xml_node child = camera.append_child(kVectorNames[i]);
        SetAttribute(child, "x", vectors[i]->x);
        SetAttribute(child, "y", vectors[i]->y);
        SetAttribute(child, "z", vectors[i]->z);
    }
}

void cCamera::LoadFromXML(pugi::xml_node node)
{
    if (QString::fromUtf8(node.name()) != QLatin1String("Camera"))
        return;
    ReadAttribute(node, "RotationAngle", RotationAngle);
    cVector3D* vectors[] = {&LookEye, &LookAt, &LookUp};
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        for (int i = 0; i < 3; ++i) {
            if (QString::fromUtf8(child.name()) != QLatin1String(kVectorNames[i]))
                continue;
            ReadAttribute(child, "x", vectors[i]->x);
            ReadAttribute(child, "y", vectors[i]->y);
            ReadAttribute(child, "z", vectors[i]->z);
        }
    }
}
