#pragma once
// Decodes pictures of the image store on worker threads: a picture's text
// (Base64 of its file bytes) at one level of its pyramid, with the halvings
// below it, or a finer level halved down to it; or scales the part of a
// level a view shows, smoothly. The levels come back to the thread that made the decoder,
// through its event loop, one call for each request; a decoder that goes
// drops what is still to come, and a running decode finishes unseen.
//
// At most a few decodes run at once, whatever the number of plans, so the
// memory that decoding takes stays bounded too.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include "site/PicturePyramid.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QObject;

class cPictureDecoder
{
public:
    struct Request
    {
        std::uint64_t picture = 0;
        int level = 0;
        QSize natural;
        // The Base64 text: `length` bytes from `offset` of `text`.
        QByteArray text;
        qsizetype offset = 0;
        qsizetype length = 0;
        // A finer level held already: halved instead of decoding the text.
        QImage finer;
        int finerLevel = 0;
        // The halvings below the level too.
        bool halvings = true;
        // The part of `finer` (the level itself) to scale smoothly, in place
        // of a decoding.
        std::optional<velmarond::PicturePyramid::Part> part;
    };
    struct Result
    {
        std::uint64_t picture = 0;
        int level = 0;
        // Levels from `level` on; empty when the text did not decode. For
        // a part, the part scaled.
        std::vector<QImage> levels;
        std::optional<velmarond::PicturePyramid::Part> part;
    };
    using Arrived = std::function<void(Result)>;

    explicit cPictureDecoder(Arrived arrived);
    ~cPictureDecoder();
    cPictureDecoder(const cPictureDecoder&) = delete;
    cPictureDecoder& operator=(const cPictureDecoder&) = delete;

    // Queued unless the same level of the picture (or a part of it) is on
    // its way already.
    void Ask(Request request);
    bool Asked(std::uint64_t picture, int level) const;
    bool AskedPart(std::uint64_t picture) const;
    // Whether anything is on its way.
    bool Busy() const { return !m_asked.empty(); }
    // Results still to come for the picture are dropped.
    void Forget(std::uint64_t picture);

    // Blocks until the workers have done every decode asked of them, of
    // any decoder: their results are then on their way through the event
    // loop, to arrive in one turn of it.
    static void WaitForWorkers();

    // The decoding itself, the same on any thread.
    static Result Decode(const Request& request);

private:
    struct Shared;

    void Receive(Result result);
    // Parts wait under a slot of their own beside the levels.
    static std::pair<std::uint64_t, int> Key(std::uint64_t picture, int level, bool part);

    Arrived m_arrived;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QObject> m_receiver;
    std::set<std::pair<std::uint64_t, int>> m_asked;
};
