#pragma once
// The decoded pixels of a plan's pictures within a total budget of bytes:
// each picture's levels (PicturePyramid.h) and the parts last scaled for a
// view, under the picture's number and a slot (a level, or a negative slot
// for a scaled part). Over the budget the least recently drawn go first.
//
// An item that arrives for a request gives way to what was drawn after the
// request was made: it never pushes out what the views draw now. When it
// finds no room it is kept halved until it fits, and the picture is held to
// that level (its ceiling) until the cache lets something go; so views that
// want more than the budget settle on coarser levels instead of decoding
// again and again. The smallest levels are always kept.
//
// One cache may serve several image stores (the program's open plans share
// one budget): each store numbers its pictures by NewPicture, so that no two
// stores' pictures meet under one number.
//
// Used from one thread only.
#include <QImage>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

class cPictureCache
{
public:
    // Items at most this large are kept whatever the budget.
    static constexpr qint64 kAlwaysKeptBytes = 256 * 1024;

    explicit cPictureCache(qint64 budget);

    qint64 Budget() const { return m_budget; }
    qint64 Bytes() const { return m_bytes; }
    // The bytes the items of one picture take.
    qint64 BytesOf(std::uint64_t picture) const;

    // A number no picture of this cache has had.
    std::uint64_t NewPicture() { return ++m_lastPicture; }

    // The item, marked as drawn now; null when the cache does not hold it.
    const QImage* Use(std::uint64_t picture, int slot);
    bool Holds(std::uint64_t picture, int slot) const;

    // A stamp of the present, for Put.
    std::uint64_t Now() const { return m_clock; }
    // Keeps the item, letting go of the least recently drawn items that were
    // last drawn before `since` as long as the budget asks it. False when it
    // found no room: nothing was kept.
    bool Put(std::uint64_t picture, int slot, const QImage& image, std::uint64_t since);
    // Put with room made from anything but the item itself.
    void PutNow(std::uint64_t picture, int slot, const QImage& image);

    // The coarsest level the picture is held to; none when it may have any.
    std::optional<int> Ceiling(std::uint64_t picture) const;
    void SetCeiling(std::uint64_t picture, int level);

    void Forget(std::uint64_t picture);
    // Every item of the picture with a negative slot (its scaled parts).
    void ForgetParts(std::uint64_t picture);

private:
    struct Item
    {
        QImage image;
        qint64 bytes = 0;
        std::uint64_t lastUse = 0;
    };
    using Key = std::pair<std::uint64_t, int>;

    bool MakeRoom(qint64 bytes, std::uint64_t since, const Key& keep);
    void Erase(std::map<Key, Item>::iterator it);

    qint64 m_budget;
    qint64 m_bytes = 0;
    std::uint64_t m_clock = 0;
    std::uint64_t m_lastPicture = 0;
    std::map<Key, Item> m_items;
    std::map<std::uint64_t, int> m_ceilings;
};
