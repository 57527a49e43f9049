#pragma once
// Pictures scaled down for the boxes they are printed into, kept between
// print jobs: the preview draws the same pictures into the same boxes on
// every rebuild, and a page printed again needs them once more. An entry
// is found by its picture (the picture's cache key, which changes with its
// pixels), the source area and the box; past a total size the entries used
// longest ago go. UI thread only.
#include "platform/TRect.h"

#include <QImage>
#include <QSize>

#include <cstdint>
#include <list>

namespace velmarond {

class ScaledPictureCache
{
public:
    explicit ScaledPictureCache(std::int64_t maxBytes) : m_maxBytes(maxBytes) {}

    // The print code's cache.
    static ScaledPictureCache& Shared();

    // PictureForBox of the picture, made once for each picture, area and
    // box; a picture that needs no scaling is handed back as it is and not
    // kept.
    QImage ForBox(const QImage& picture, const TRect& source, QSize box);

    int Count() const { return int(m_entries.size()); }
    std::int64_t Bytes() const { return m_bytes; }
    // How many pictures were scaled (not found) so far.
    int Scalings() const { return m_scalings; }
    void Clear();

private:
    struct Entry
    {
        qint64 key;
        TRect source;
        QSize box;
        QImage scaled;
    };
    void Trim();

    std::int64_t m_maxBytes;
    std::int64_t m_bytes = 0;
    int m_scalings = 0;
    std::list<Entry> m_entries;  // the most recently used first
};

} // namespace velmarond
