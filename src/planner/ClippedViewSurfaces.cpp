#include "planner/ClippedViewSurfaces.h"

#include "platform/TCanvas.h"
#include "site/cPictureRepaint.h"

namespace velmarond {

ClippedViewSurfaces::ClippedViewSurfaces(IPlanViewSurfaces& surfaces, const cPictureRepaint& area)
    : m_surfaces(surfaces), m_area(area)
{
}

ClippedViewSurfaces::~ClippedViewSurfaces()
{
    for (Surface surface : m_clipped)
        if (TCanvas* canvas = m_surfaces.Canvas(surface))
            canvas->SetDeviceClip(QRegion());
}

bool ClippedViewSurfaces::DrewEveryDevice() const
{
    for (const void* device : m_area.Devices())
        if (!m_drawn.count(device))
            return false;
    return true;
}

TCanvas* ClippedViewSurfaces::Canvas(Surface surface)
{
    TCanvas* canvas = m_surfaces.Canvas(surface);
    const QRegion part = canvas ? m_area.On(canvas->DeviceKey()) : QRegion();
    if (part.isEmpty())
        return nullptr;
    // One rectangle round the part keeps the painter on its quick path; a
    // region of several would slow every line and text drawn under it.
    canvas->SetDeviceClip(QRegion(part.boundingRect()));
    m_drawn.insert(canvas->DeviceKey());
    m_clipped.insert(surface);
    return canvas;
}

void ClippedViewSurfaces::Show(Surface surface)
{
    if (m_clipped.erase(surface) != 0)
        if (TCanvas* canvas = m_surfaces.Canvas(surface))
            canvas->SetDeviceClip(QRegion());
    m_surfaces.Show(surface);
}

} // namespace velmarond
