/*
 * Turns requests into jobs on a shared thread pool and brings each result back to the decoder's
 * own thread. Ask notes a key in m_asked and starts a job; the job decodes and queues a call of
 * Receive, which strikes the key and hands the result to the callback. m_asked has no lock and
 * belongs to that one thread, while the state the workers check lies in Shared under its mutex.
 */
#include "site/cPictureDecoder.h"

#include "core/Base64.h"
#include "platform/PictureUtils.h"
#include "site/PicturePyramid.h"

#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QObject>
#include <QThread>
#include <QThreadPool>

#include <algorithm>

namespace {

// One pool for every store: two decodes at a time, three on larger machines.
QThreadPool& DecodePool()
{
    static QThreadPool* pool = [] {
        auto* made = new QThreadPool;
        // 8 logical cores give 2 threads, 12 or more give 3. The pool is never deleted, so no
        // destructor waits for its jobs at program exit.
        made->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 4, 2, 3));
        return made;
    }();
    return *pool;
}

} // namespace

// What the workers share with the decoder: whether it is still there to
// take the result, and the pictures it no longer wants.
struct cPictureDecoder::Shared
{
    QMutex mutex;
    QObject* receiver = nullptr;
    std::set<std::uint64_t> forgotten;
};

cPictureDecoder::cPictureDecoder(Arrived arrived)
    : m_arrived(std::move(arrived)), m_shared(std::make_shared<Shared>()), m_receiver(std::make_unique<QObject>())
{
    m_shared->receiver = m_receiver.get();
}

cPictureDecoder::~cPictureDecoder()
{
    // The lock waits out a worker that is just posting its result; later ones find no receiver.
    // Calls already queued go with m_receiver, as Qt drops the events of a destroyed object.
    QMutexLocker lock(&m_shared->mutex);
    m_shared->receiver = nullptr;
}

std::pair<std::uint64_t, int> cPictureDecoder::Key(std::uint64_t picture, int level, bool part)
{
    // All parts of a picture share slot -1, so at most one part of each picture is on its way,
    // whatever its level.
    return {picture, part ? -1 : level};
}

void cPictureDecoder::Ask(Request request)
{
    const std::pair<std::uint64_t, int> key = Key(request.picture, request.level, request.part.has_value());
    if (!m_asked.insert(key).second)
        return;
    {
        // Asking again lifts an earlier Forget; otherwise the worker would skip this job and its
        // key would stay in m_asked.
        QMutexLocker lock(&m_shared->mutex);
        m_shared->forgotten.erase(request.picture);
    }
    std::shared_ptr<Shared> shared = m_shared;
    DecodePool().start([shared, request = std::move(request), this]() {
        auto wanted = [&] {
            QMutexLocker lock(&shared->mutex);
            return shared->receiver && !shared->forgotten.count(request.picture);
        };
        if (!wanted())
            return;
        Result result = Decode(request);
        // Held from the check to the posting, so that the receiver cannot go in between.
        QMutexLocker lock(&shared->mutex);
        if (shared->receiver)
            QMetaObject::invokeMethod(
                shared->receiver, [this, result = std::move(result)]() mutable { Receive(std::move(result)); },
                Qt::QueuedConnection);
    });
}

void cPictureDecoder::WaitForWorkers()
{
    DecodePool().waitForDone();
}

bool cPictureDecoder::Asked(std::uint64_t picture, int level) const
{
    return m_asked.count(Key(picture, level, false)) != 0;
}

bool cPictureDecoder::AskedPart(std::uint64_t picture) const
{
    return m_asked.count(Key(picture, 0, true)) != 0;
}

void cPictureDecoder::Forget(std::uint64_t picture)
{
    std::erase_if(m_asked, [picture](const auto& key) { return key.first == picture; });
    QMutexLocker lock(&m_shared->mutex);
    m_shared->forgotten.insert(picture);
}

void cPictureDecoder::Receive(Result result)
{
    // The key is struck before the callback runs, so the callback may ask for the same level
    // again.
    if (!m_asked.erase(Key(result.picture, result.level, result.part.has_value())))
        return;  // forgotten meanwhile
    m_arrived(std::move(result));
}

cPictureDecoder::Result cPictureDecoder::Decode(const Request& request)
{
    Result result;
    result.picture = request.picture;
    result.level = request.level;
    if (request.part) {
        result.part = request.part;
        result.levels.push_back(velmarond::PicturePyramid::ScalePart(request.finer, *request.part, true));
        return result;
    }
    if (!request.finer.isNull()) {
        QImage image = request.finer;
        // From finer level 1 to level 3 this halves twice.
        for (int level = request.finerLevel; level < request.level; ++level)
            image = velmarond::PicturePyramid::Halve(image);
        result.levels = request.halvings ? velmarond::PicturePyramid::Halvings(image, request.natural, request.level)
                                         : std::vector<QImage>{image};
        return result;
    }
    bool ok = false;
    // The slice of text is not copied here: the request has to keep its text alive until
    // Base64Decode is done.
    const QByteArray bytes =
        Base64Decode(QByteArray::fromRawData(request.text.constData() + request.offset, request.length), &ok);
    QImage image;
    const QSize size = velmarond::PicturePyramid::LevelSize(request.natural, request.level);
    if (!ok || !velmarond::ReadPictureAt(bytes, request.level == 0 ? QSize() : size, image))
        return result;
    // A reader that gives another size than its header said is not trusted.
    if (image.size() != size)
        return result;
    result.levels = request.halvings ? velmarond::PicturePyramid::Halvings(image, request.natural, request.level)
                                     : std::vector<QImage>{image};
    return result;
}
