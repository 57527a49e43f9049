#pragma once
// The items of the crane record editor's type and style choices: each code
// drawn as a small sketch (crane types as a picture and a text) on the
// choice-list colours, so a record's types are picked by their look.
#include "platform/TRect.h"

#include <QString>

class QImage;
class TCanvas;
class cLanguage;

namespace velmarond {

enum class TypeChoice {
    CraneType,
    ChassisType,
    SuperstructureType,
    OutriggerBaseType,
    BaseStyle,
    CabStyle,
    SuspensionStyle,
    CounterweightStyle,  // the style's picture 20 pixels from the left
};

// The fixed item height of the choice.
int TypeChoiceItemHeight(TypeChoice choice);

// Fills `rect` in the choice-list colours of the item's state and draws the
// code's shapes, their coordinates taken from the rectangle's top-left and,
// below the middle, from its bottom. A code outside the choice's table
// draws only the background. `picture` is the item's picture (crane types
// and counterweight styles; none draws no picture).
void DrawTypeChoiceItem(TCanvas& canvas, TypeChoice choice, int code, const TRect& rect, bool selected,
                        int itemCount, const cLanguage& language, const QImage* picture = nullptr);

// The language key of the rotation-centre caption for a chassis type: the
// distance from the back for chassis 2, from the front for the others.
QString RotationCenterCaptionKey(int chassisType);

} // namespace velmarond
