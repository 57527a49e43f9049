/*
 * Gives plan drawing code in-memory images to paint on instead of window controls. Canvas creates
 * the image through Picture on first use and keeps a TCanvas over it; Show drops that canvas but
 * leaves the image.
 */
#include "planner/PictureViewSurfaces.h"

#include "planner/PlanViewPages.h"
#include "platform/TCanvas.h"

namespace velmarond {

PictureViewSurfaces::PictureViewSurfaces(QSize size, int page) : m_size(size), m_page(page) {}

// The canvases end before their pictures.
PictureViewSurfaces::~PictureViewSurfaces()
{
    // Each canvas holds a pointer to an image in m_pictures, so it must not outlive it.
    for (std::unique_ptr<TCanvas>& canvas : m_canvases)
        canvas.reset();
}

QImage& PictureViewSurfaces::Picture(Surface surface)
{
    // Indexes without a range check: the surface must lie in 0 to SurfaceCount - 1.
    QImage& picture = m_pictures[surface];
    if (picture.isNull()) {
        picture = QImage(m_size, QImage::Format_RGB32);
        picture.fill(Qt::white);
    }
    return picture;
}

TCanvas* PictureViewSurfaces::Canvas(Surface surface)
{
    if (surface < 0 || surface >= SurfaceCount)
        return nullptr;
    std::unique_ptr<TCanvas>& canvas = m_canvases[surface];
    if (!canvas)
        canvas = std::make_unique<TCanvas>(&Picture(surface));
    return canvas.get();
}

TRect PictureViewSurfaces::Client(Surface) const
{
    return TRect(0, 0, m_size.width(), m_size.height());
}

void PictureViewSurfaces::Show(Surface surface)
{
    // The picture keeps its content, and the next Canvas call makes a new canvas over it.
    if (surface >= 0 && surface < SurfaceCount)
        m_canvases[surface].reset();
}

int PictureViewSurfaces::HelpViewPage() const
{
    return HelpPage3D;
}

} // namespace velmarond
