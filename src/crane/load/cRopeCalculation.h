#pragma once
// The rope table of the load and rigging dialog: length and angle to the
// vertical of every leg of the current rigging, computed from the dialog's
// texts, and the height that gives an edited rope the length or angle typed
// for it. Only the dialog's texts change; the model waits for OK.
//
// Every value is held in single precision, as the table has always shown it.
#include <QString>

namespace velmarond {
class IRiggingFields;
}

class cRopeCalculation
{
public:
    static constexpr int kRopeCount = 6;

    explicit cRopeCalculation(velmarond::IRiggingFields& fields);

    // Rewrites the rope rows of the current rigging type; types 0 and 4 have
    // no ropes and leave the rows as they are.
    void CalculateRopes();
    // A height of 0 leaves no rope: every row (hidden ones too) reads zero,
    // and the result is true.
    bool ResetRopesIfZero(float height);
    // After a rope's length or angle label was edited: writes the height
    // that gives that rope the value into the type's height label. False,
    // and nothing written, when the label is no rope of the current type or
    // no height gives the value (a vertical or horizontal angle).
    bool ApplyRopeEdit(const QString& currentLabel);

    // "lblRope<n>Length" and "lblRope<n>Angle", n from 1 to 6.
    static QString RopeLengthLabel(int rope);
    static QString RopeAngleLabel(int rope);

private:
    struct Inputs
    {
        int riggingType = 0;
        float length = 0.0f;
        float width = 0.0f;
        float hookX = 0.0f;
        float hookZ = 0.0f;
        float x[4] = {};
        float z[4] = {};
        float y1 = 0.0f;
        float y2 = 0.0f;
        float l1 = 0.0f;
        float l2 = 0.0f;
    };

    Inputs ReadInputs() const;
    float FieldValue(const QString& name) const;
    // The rope's horizontal distance; false when the type has no such rope.
    static bool HorizontalDistance(const Inputs& in, int rope, float& r);
    static float RopeHeight(const Inputs& in, int rope);
    static QString HeightLabel(int riggingType, int rope);
    void WriteRope(int rope, float r, float v);
    void WriteZeroRow(int rope);

    velmarond::IRiggingFields& m_fields;
};
