/*
 * Keeps scaled pictures in a list ordered by last use. ForBox moves a match to the front or adds a
 * new entry there, and Trim then drops entries from the back. m_bytes must change with every
 * insertion and removal, since Trim relies on it.
 */
#include "platform/ScaledPictureCache.h"

#include "platform/PictureUtils.h"

namespace velmarond {

namespace {

// Enough for the preview's pictures and a page printed at 600 dpi.
constexpr std::int64_t kSharedBytes = 96LL * 1024 * 1024;

} // namespace

ScaledPictureCache& ScaledPictureCache::Shared()
{
    static ScaledPictureCache cache(kSharedBytes);
    return cache;
}

QImage ScaledPictureCache::ForBox(const QImage& picture, const TRect& source, QSize box)
{
    const qint64 key = picture.cacheKey();
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (entry->key == key && entry->source == source && entry->box == box) {
            // Relinks the node without copying the entry.
            m_entries.splice(m_entries.begin(), m_entries, entry);
            return m_entries.front().scaled;
        }
    }
    const QImage scaled = PictureForBox(picture, source, box);
    // A null result is not kept either, so the next call tries again.
    if (scaled.isNull() || scaled.cacheKey() == key)
        return scaled;
    ++m_scalings;
    m_entries.push_front(Entry{key, source, box, scaled});
    m_bytes += scaled.sizeInBytes();
    Trim();
    return scaled;
}

void ScaledPictureCache::Trim()
{
    // The entry just made stays, however large.
    while (m_bytes > m_maxBytes && m_entries.size() > 1) {
        m_bytes -= m_entries.back().scaled.sizeInBytes();
        m_entries.pop_back();
    }
}

void ScaledPictureCache::Clear()
{
    // The count of scalings runs on.
    m_entries.clear();
    m_bytes = 0;
}

} // namespace velmarond
