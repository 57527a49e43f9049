/*
 * Stores a node's placement, visibility and selection as entries of a property list instead of
 * fields, so an edit made through GetProperties counts as much as one made through a setter. The
 * constructor seeds the keys with defaults, and the number and flag getters all go through
 * ReadNumber. None of these values is cached, so a changed position or selection shows at the next
 * Draw of the scene without a BuildGeometry.
 */
#include "scene/cSceneNode.h"

#include "core/cProperty.h"
#include "core/cPropertyList.h"
#include "scene/cGLParam.h"

namespace {
// The constructor, the setters and the getters meet only through these texts, and other holders of
// the list can use them too, so a renamed key must change everywhere at once.
const QString kSelectionColor = QStringLiteral("Color.Selection");
const QString kVisible = QStringLiteral("Visible");
const QString kSelected = QStringLiteral("Selected");
const QString kPositionX = QStringLiteral("Position.X");
const QString kPositionY = QStringLiteral("Position.Y");
const QString kPositionZ = QStringLiteral("Position.Z");
const QString kRotateX = QStringLiteral("Rotate.X");
const QString kRotateY = QStringLiteral("Rotate.Y");
const QString kRotateZ = QStringLiteral("Rotate.Z");
const QString kScaleX = QStringLiteral("Scale.X");
const QString kScaleY = QStringLiteral("Scale.Y");
const QString kScaleZ = QStringLiteral("Scale.Z");
} // namespace

cSceneNode::cSceneNode(cBase3DObject* parent)
    : cBase3DObject(parent), m_properties(std::make_unique<cPropertyList>())
{
    // Without drawing parameters the key is not written, and GetSelectionColor falls back to a
    // default cColor.
    if (cGLParam* param = GetGLParam())
        m_properties->SetColor(kSelectionColor, param->NextSelectionColor());
    SetVisible(true);
    SetSelected(false);
    for (const QString* key : {&kPositionX, &kPositionY, &kPositionZ, &kRotateX, &kRotateY, &kRotateZ})
        m_properties->SetDouble(*key, 0.0);
    // Scale starts at 1 because a factor of 0 would collapse the node.
    for (const QString* key : {&kScaleX, &kScaleY, &kScaleZ})
        m_properties->SetDouble(*key, 1.0);
}

// Defined here, where cPropertyList is a complete type; the header only declares it, which is not
// enough for the unique_ptr to delete it.
cSceneNode::~cSceneNode() = default;

cPropertyList* cSceneNode::GetProperties() const
{
    return m_properties.get();
}

// The fallback of 0 holds for the scale keys too: a node whose "Scale.X" was removed is drawn
// flat, not at its natural size.
double cSceneNode::ReadNumber(const QString& key) const
{
    // Read without inserting: the scene reads every node every frame.
    return m_properties->GetDouble(key, 0.0);
}

bool cSceneNode::ReadFlag(const QString& key) const
{
    // The fraction is cut off before the test, so 0.9 reads as false and 1.5 as true.
    return velmarond::TruncToInt(ReadNumber(key)) != 0;
}

bool cSceneNode::GetVisible() const { return ReadFlag(kVisible); }
void cSceneNode::SetVisible(bool visible) { m_properties->SetInteger(kVisible, visible ? 1 : 0); }
bool cSceneNode::GetSelected() const { return ReadFlag(kSelected); }
void cSceneNode::SetSelected(bool selected) { m_properties->SetInteger(kSelected, selected ? 1 : 0); }

double cSceneNode::GetPositionX() const { return ReadNumber(kPositionX); }
double cSceneNode::GetPositionY() const { return ReadNumber(kPositionY); }
double cSceneNode::GetPositionZ() const { return ReadNumber(kPositionZ); }
void cSceneNode::SetPositionX(double value) { m_properties->SetDouble(kPositionX, value); }
void cSceneNode::SetPositionY(double value) { m_properties->SetDouble(kPositionY, value); }
void cSceneNode::SetPositionZ(double value) { m_properties->SetDouble(kPositionZ, value); }

double cSceneNode::GetRotateX() const { return ReadNumber(kRotateX); }
double cSceneNode::GetRotateY() const { return ReadNumber(kRotateY); }
double cSceneNode::GetRotateZ() const { return ReadNumber(kRotateZ); }
void cSceneNode::SetRotateX(double degrees) { m_properties->SetDouble(kRotateX, degrees); }
void cSceneNode::SetRotateY(double degrees) { m_properties->SetDouble(kRotateY, degrees); }
void cSceneNode::SetRotateZ(double degrees) { m_properties->SetDouble(kRotateZ, degrees); }

double cSceneNode::GetScaleX() const { return ReadNumber(kScaleX); }
double cSceneNode::GetScaleY() const { return ReadNumber(kScaleY); }
double cSceneNode::GetScaleZ() const { return ReadNumber(kScaleZ); }
void cSceneNode::SetScaleX(double value) { m_properties->SetDouble(kScaleX, value); }
void cSceneNode::SetScaleY(double value) { m_properties->SetDouble(kScaleY, value); }
void cSceneNode::SetScaleZ(double value) { m_properties->SetDouble(kScaleZ, value); }

cColor cSceneNode::GetSelectionColor() const
{
    return m_properties->GetColor(kSelectionColor, cColor());
}
