#pragma once
// What a picture object asks of the image editor: the calibration line and
// its length, the margins and whether the picture is drawn at its true size.
// The window layer implements it; tests use a fake. An editor is made for
// one use and destroyed after it.
#include "platform/TColor.h"
#include "site/PictureMargins.h"

#include <QImage>
#include <QPoint>
#include <functional>
#include <memory>

class IImageEditor
{
public:
    virtual ~IImageEditor() = default;

    // The colour of the calibration line.
    virtual void SetPenColor(TColor color) = 0;
    virtual TColor GetPenColor() const = 0;
    virtual void SetStart(QPoint point) = 0;
    virtual void SetEnd(QPoint point) = 0;
    virtual QPoint GetStart() const = 0;
    virtual QPoint GetEnd() const = 0;
    virtual void SetDistanceLength(double length) = 0;
    virtual double GetDistanceLength() const = 0;
    // Picture pixels per world unit: the pixel distance from start to end
    // over the length.
    virtual double GetFactor() const = 0;
    virtual void SetMargins(const PictureMargins& margins) = 0;
    virtual PictureMargins GetMargins() const = 0;
    // Switches the dimensioning action and shows its panel.
    virtual void SetDimensioning(bool on) = 0;
    virtual bool IsDimensioning() const = 0;
    // The editor keeps its own copy.
    virtual void LoadImage(const QImage& picture) = 0;

    // Shows the editor modally; true when the user accepted.
    virtual bool ShowModal() = 0;
};

using ImageEditorFactory = std::function<std::unique_ptr<IImageEditor>()>;
