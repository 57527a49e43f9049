#pragma once
// What the background picture asks of the ground-plan dialog: where the
// user places the plan's origin on the picture, cuts its margins and
// measures a known distance. The window layer implements it; tests use a
// fake. A dialog is made for one use and destroyed after it.
#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <functional>
#include <memory>

class IGroundPlanDialog
{
public:
    virtual ~IGroundPlanDialog() = default;

    virtual void SetCenterX(int x) = 0;
    virtual void SetCenterY(int y) = 0;
    virtual void SetDistanceArrowStart(QPoint point) = 0;
    virtual void SetDistanceArrowEnd(QPoint point) = 0;
    virtual void SetDistanceLength(double length) = 0;
    virtual void SetMargins(int left, int top, int right, int bottom) = 0;
    // The dialog keeps a copy.
    virtual void LoadImage(const QImage& picture) = 0;

    // Each puts a picture from its source into the dialog, or leaves it
    // without one when the source delivers none.
    virtual void InsertFromFile() = 0;
    virtual void InsertFromClipboard() = 0;
    virtual void InsertFromTwain() = 0;

    // Shows the dialog modally; true when the user closed it with OK.
    virtual bool ShowModal() = 0;

    virtual QPoint GetCenter() const = 0;
    virtual QPoint GetDistanceArrowStart() const = 0;
    virtual QPoint GetDistanceArrowEnd() const = 0;
    virtual double GetDistanceLength() const = 0;
    // Picture pixels per world unit, from the arrow and its length.
    virtual double GetDistanceFactor() const = 0;
    virtual int GetMarginLeft() const = 0;
    virtual int GetMarginTop() const = 0;
    virtual int GetMarginRight() const = 0;
    virtual int GetMarginBottom() const = 0;
    // Null when the dialog holds no picture.
    virtual QImage GetPicture() const = 0;
    // The file bytes of the picture when it is as a file delivered it, so
    // the plan keeps them; empty when the picture came from elsewhere or was
    // changed.
    virtual QByteArray GetPictureBytes() const = 0;
};

using GroundPlanDialogFactory = std::function<std::unique_ptr<IGroundPlanDialog>()>;
