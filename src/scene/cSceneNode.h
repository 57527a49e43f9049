#pragma once
// A top-level object of the 3D view. Its whole state (placement, visibility,
// selection, selection colour and its subclass's keys) lives in the property
// list it owns and is read every frame.
#include "core/cColor.h"
#include "scene/cBase3DObject.h"

#include <QString>
#include <memory>

class cPropertyList;

class cSceneNode : public cBase3DObject
{
public:
    // Writes "Color.Selection" (only with drawing parameters up the parent
    // chain), "Visible" 1, "Selected" 0, "Position.*" 0, "Rotate.*" 0 and
    // "Scale.*" 1, in that order.
    explicit cSceneNode(cBase3DObject* parent);
    ~cSceneNode() override;

    // Rebuilds the node's GL geometry from its properties.
    virtual void BuildGeometry() = 0;

    cPropertyList* GetProperties() const;

    // Numbers are read from the property text; a missing key reads as 0,
    // a flag is the number truncated to an integer and tested for non-zero.
    bool GetVisible() const;
    void SetVisible(bool visible);
    bool GetSelected() const;
    void SetSelected(bool selected);

    double GetPositionX() const;
    double GetPositionY() const;
    double GetPositionZ() const;
    void SetPositionX(double value);
    void SetPositionY(double value);
    void SetPositionZ(double value);

    double GetRotateX() const;
    double GetRotateY() const;
    double GetRotateZ() const;
    void SetRotateX(double degrees);
    void SetRotateY(double degrees);
    void SetRotateZ(double degrees);

    double GetScaleX() const;
    double GetScaleY() const;
    double GetScaleZ() const;
    void SetScaleX(double value);
    void SetScaleY(double value);
    void SetScaleZ(double value);

    // The colour of "Color.Selection"; the default colour when missing.
    cColor GetSelectionColor() const;

private:
    double ReadNumber(const QString& key) const;
    bool ReadFlag(const QString& key) const;

    std::unique_ptr<cPropertyList> m_properties;
};
