#pragma once
// What the terrain's plan-view drawing and the cranes' 2D drawing read of the
// plan's site drawing layer: the scale, the world-to-pixel conversions and the
// label strips. The drawing layer implements it.
class TCanvas;

class IDrawLayer
{
public:
    virtual ~IDrawLayer() = default;

    // Pixels per length unit.
    virtual double GetZoom() const = 0;
    // A length times the zoom, truncated toward zero; no offset.
    virtual int WorldToPixelX(double length) const = 0;
    virtual int WorldToPixelZ(double length) const = 0;
    // Heights go up the screen: minus the length times the zoom, truncated
    // toward zero; no offset.
    virtual int WorldToPixelY(double length) const = 0;
    // Sets the label font on the canvas and returns the height of the label
    // strips in pixels; 0 when labels are off.
    virtual int PrepareLabelFont(TCanvas* canvas) = 0;
};
