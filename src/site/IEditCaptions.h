#pragma once
// The three captions the plan window shows while selected drawing objects
// are dragged: the horizontal and the vertical extent and the diagonal of
// the object as the drag would leave it, or a turned solid's new angle.
// The window implements it over its labels; tests record the texts.
#include <QString>

class IEditCaptions
{
public:
    virtual ~IEditCaptions() = default;

    virtual void SetHorizontal(const QString& text) = 0;
    virtual void SetVertical(const QString& text) = 0;
    virtual void SetLength(const QString& text) = 0;
};
