/*
 * Holds the images in one map ordered by picture number and slot, with a running total of their
 * bytes and a clock that ticks at each successful use and each insertion. Put and PutNow drop an
 * item under the same key, have MakeRoom evict by those clock stamps, then insert and count the
 * new item. Erase takes the bytes off again, so every removal has to go through it.
 */
#include "site/cPictureCache.h"

#include <limits>

cPictureCache::cPictureCache(qint64 budget) : m_budget(budget) {}

const QImage* cPictureCache::Use(std::uint64_t picture, int slot)
{
    const auto it = m_items.find({picture, slot});
    if (it == m_items.end())
        return nullptr;
    it->second.lastUse = ++m_clock;
    return &it->second.image;
}

bool cPictureCache::Holds(std::uint64_t picture, int slot) const
{
    return m_items.count({picture, slot}) != 0;
}

bool cPictureCache::Put(std::uint64_t picture, int slot, const QImage& image, std::uint64_t since)
{
    const Key key{picture, slot};
    if (const auto it = m_items.find(key); it != m_items.end())
        Erase(it);
    const qint64 bytes = image.sizeInBytes();
    // The former item under the key is gone by now, so a refusal leaves the slot empty. Small
    // items go in even without room, which can carry the total past the budget.
    if (!MakeRoom(bytes, since, key) && bytes > kAlwaysKeptBytes)
        return false;
    m_items[key] = Item{image, bytes, ++m_clock};
    m_bytes += bytes;
    return true;
}

void cPictureCache::PutNow(std::uint64_t picture, int slot, const QImage& image)
{
    const Key key{picture, slot};
    if (const auto it = m_items.find(key); it != m_items.end())
        Erase(it);
    const qint64 bytes = image.sizeInBytes();
    // The largest stamp makes every other item old enough to go. The answer is ignored: an image
    // larger than the whole budget is kept all the same.
    MakeRoom(bytes, std::numeric_limits<std::uint64_t>::max(), key);
    m_items[key] = Item{image, bytes, ++m_clock};
    m_bytes += bytes;
}

bool cPictureCache::MakeRoom(qint64 bytes, std::uint64_t since, const Key& keep)
{
    // With a budget of 100 and 90 held, 30 new bytes need evictions until 70 or less remain. What
    // went before a failure stays evicted.
    while (m_bytes + bytes > m_budget) {
        auto oldest = m_items.end();
        for (auto it = m_items.begin(); it != m_items.end(); ++it)
            if (it->first != keep && it->second.lastUse < since &&
                (oldest == m_items.end() || it->second.lastUse < oldest->second.lastUse))
                oldest = it;
        if (oldest == m_items.end())
            return false;
        Erase(oldest);
        // Room was made: a picture held to a coarser level may try again.
        m_ceilings.clear();
    }
    return true;
}

void cPictureCache::Erase(std::map<Key, Item>::iterator it)
{
    m_bytes -= it->second.bytes;
    m_items.erase(it);
}

std::optional<int> cPictureCache::Ceiling(std::uint64_t picture) const
{
    const auto it = m_ceilings.find(picture);
    return it == m_ceilings.end() ? std::nullopt : std::optional<int>(it->second);
}

void cPictureCache::SetCeiling(std::uint64_t picture, int level)
{
    m_ceilings[picture] = level;
}

void cPictureCache::Forget(std::uint64_t picture)
{
    // Slots sort within a picture, so the smallest int finds its first item, scaled parts
    // included. The iterator steps on before its node is erased.
    for (auto it = m_items.lower_bound({picture, std::numeric_limits<int>::min()});
         it != m_items.end() && it->first.first == picture;)
        Erase(it++);
    m_ceilings.erase(picture);
}

qint64 cPictureCache::BytesOf(std::uint64_t picture) const
{
    qint64 bytes = 0;
    for (auto it = m_items.lower_bound({picture, std::numeric_limits<int>::min()});
         it != m_items.end() && it->first.first == picture; ++it)
        bytes += it->second.bytes;
    return bytes;
}

void cPictureCache::ForgetParts(std::uint64_t picture)
{
    for (auto it = m_items.lower_bound({picture, std::numeric_limits<int>::min()});
         it != m_items.end() && it->first.first == picture && it->first.second < 0;)
        Erase(it++);
}
