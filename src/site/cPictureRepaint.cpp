/*
 * Merges the areas to redraw into one region per device; a device's address serves only as a map
 * key and is not dereferenced.
 */
#include "site/cPictureRepaint.h"

void cPictureRepaint::Add(const void* device, const QRect& area)
{
    // Without this check an empty area would still create a map entry, and IsEmpty would report
    // work to do.
    if (device && !area.isEmpty())
        m_areas[device] += area;
}

void cPictureRepaint::Add(const cPictureRepaint& other)
{
    m_everything = m_everything || other.m_everything;
    for (const auto& [device, area] : other.m_areas)
        m_areas[device] += area;
}

QRegion cPictureRepaint::On(const void* device) const
{
    const auto it = m_areas.find(device);
    return it == m_areas.end() ? QRegion() : it->second;
}

std::vector<const void*> cPictureRepaint::Devices() const
{
    std::vector<const void*> devices;
    for (const auto& area : m_areas)
        devices.push_back(area.first);
    return devices;
}
