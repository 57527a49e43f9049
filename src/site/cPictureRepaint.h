#pragma once
// What is to be drawn again now that pictures drawn before they were ready
// have arrived: on each device they were drawn on, the area they cover; or
// everything (the zoom came to rest and every picture is to be drawn
// smoothly again).
#include <QRect>
#include <QRegion>

#include <map>
#include <vector>

class cPictureRepaint
{
public:
    void Add(const void* device, const QRect& area);
    void Add(const cPictureRepaint& other);
    void AddEverything() { m_everything = true; }
    bool Everything() const { return m_everything; }
    bool IsEmpty() const { return !m_everything && m_areas.empty(); }
    // The part of the device to draw again; empty when none.
    QRegion On(const void* device) const;
    // The devices with a part to draw again.
    std::vector<const void*> Devices() const;

private:
    std::map<const void*, QRegion> m_areas;
    bool m_everything = false;
};
