#pragma once
// Decodes pictures of the image store on worker threads: a picture's text
// (Base64 of its file bytes) at one level of its pyramid, with the halvings
// below it, or a finer level halved down to it. The levels come back to the thread that made the decoder,
// through its event loop, one call for each request; a decoder that goes
// drops what is still to come, and a running decode finishes unseen.
//
// At most a few decodes run at once, whatever the number of plans, so the
// memory that decoding takes stays bounded too.
#include <QByteArray>
#include <QImage>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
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
    };
    struct Result
    {
        std::uint64_t picture = 0;
        int level = 0;
        // Levels from `level` on; empty when the text did not decode.
        std::vector<QImage> levels;
    };
    using Arrived = std::function<void(Result)>;

    explicit cPictureDecoder(Arrived arrived);
    ~cPictureDecoder();
    cPictureDecoder(const cPictureDecoder&) = delete;
    cPictureDecoder& operator=(const cPictureDecoder&) = delete;

    // Queued unless the same level of the picture is on its way already.
    void Ask(Request request);
    bool Asked(std::uint64_t picture, int level) const;
    // Whether anything is on its way.
    bool Busy() const { return !m_asked.empty(); }
    // Results still to come for the picture are dropped.
    void Forget(std::uint64_t picture);

    // The decoding itself, the same on any thread.
    static Result Decode(const Request& request);

private:
    struct Shared;

    void Receive(Result result);

    Arrived m_arrived;
    std::shared_ptr<Shared> m_shared;
    std::unique_ptr<QObject> m_receiver;
    std::set<std::pair<std::uint64_t, int>> m_asked;
};
