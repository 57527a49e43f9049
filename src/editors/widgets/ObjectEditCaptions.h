#pragma once
// What the crane record editor's translation puts on one control.
#include <QString>

class QWidget;

enum class CaptionStyle {
    Colon,        // the key's text and ":"
    Plain,        // the key's text alone (tab pages, boxes, check boxes)
    Blank,        // a blank, then the key's text (grey position headers)
    LengthUnit,   // the length unit of the crane database
    Hint,         // only the tool tip: the key's text
    ToolButton,   // caption, hint from key.hint and help context
};

struct ObjectEditCaption
{
    QWidget* widget;
    QString key;
    CaptionStyle style;
};
