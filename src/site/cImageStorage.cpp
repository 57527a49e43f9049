#include "site/cImageStorage.h"

#include "app/ErrorLog.h"
#include "core/Base64.h"
#include "platform/PictureUtils.h"
#include "platform/TCanvas.h"
#include "platform/TCanvasStateGuard.h"
#include "site/cImageStorageWriter.h"
#include "site/cPictureCache.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>

namespace pyramid = velmarond::PicturePyramid;

namespace {

// Saving writes these two words and loading looks for them; with either one changed, LoadFromXML
// passes over the pictures of plans saved before.
const char* const kStorageElement = "Storage";
const char* const kImageType = "Image";

// The plan file's pictures are written by the PNG writer.
const QString kPngMimeType = QStringLiteral("image/png");

// Base64 characters read for a picture's header before the whole text is:
// enough for the headers of PNG files and of JPEG files with their usual
// metadata.
constexpr qsizetype kHeaderText = 96 * 1024;

// The frame drawn where a picture is not (yet) shown.
constexpr TColor kFrameColor = 0x808080;

bool DecodePicture(const QByteArray& encoded, QImage& picture)
{
    QBuffer buffer;
    // The data has to be set first: QBuffer ignores setData once it is open.
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    return velmarond::ReadPicture(&buffer, picture);
}

// pugixml's text as bytes, without a copy.
QByteArray ElementText(pugi::xml_node node)
{
    // The result points into the document's memory and must not outlive it; LoadFromXML therefore
    // copies the text unless it can share the source bytes.
    const pugi::xml_text text = node.text();
    const char* value = text.get();
    return QByteArray::fromRawData(value, static_cast<qsizetype>(std::strlen(value)));
}

// Compared as integers, because ordering pointers into different blocks with < has no specified
// result in C++.
std::uintptr_t Address(const QByteArray& bytes)
{
    return reinterpret_cast<std::uintptr_t>(bytes.constData());
}

// Whether the text lies in the bytes.
bool Within(const QByteArray& bytes, const QByteArray& text)
{
    // With bytes at 1000 to 1500, a text of 300 bytes at 1200 ends exactly at 1500 and lies
    // within; one of 301 does not. Empty bytes contain nothing, which is the case of a load
    // without a source.
    return !bytes.isEmpty() && Address(text) >= Address(bytes)
           && Address(text) + std::uintptr_t(text.size()) <= Address(bytes) + std::uintptr_t(bytes.size());
}

// The header of the picture in Base64 text: from its first part, else from
// the whole text; none when the text is no Base64 or shows no picture.
std::optional<velmarond::PictureHeader> HeaderOfText(const QByteArray& text)
{
    // The limit is 98304 characters, a multiple of four, so unbroken Base64 is cut between groups
    // and gives 73728 bytes.
    if (text.size() > kHeaderText) {
        bool ok = false;
        const QByteArray head = Base64Decode(text.left(kHeaderText), &ok);
        // A first part that is no Base64 settles the matter; the whole text is tried when the part
        // decodes but shows no header.
        if (!ok)
            return std::nullopt;
        if (std::optional<velmarond::PictureHeader> header = velmarond::ReadPictureHeader(head))
            return header;
    }
    // Short texts come straight here. A long one pays for decoding all of its text, though no
    // pixels are made yet.
    bool ok = false;
    const QByteArray bytes = Base64Decode(text, &ok);
    return ok ? velmarond::ReadPictureHeader(bytes) : std::nullopt;
}

// The device pixels the target takes.
QSize DeviceSize(const TRect& target, double pixelsPerUnit)
{
    // Normalizing makes the sides of a mirrored target positive. Rounding up keeps the level fine
    // enough: 101 units at 1.5 pixels are 151.5 and count as 152. An empty side counts as one
    // pixel, so a level can still be chosen.
    const TRect r = target.Normalized();
    return QSize(std::max(1, int(std::ceil(r.Width() * pixelsPerUnit))),
                 std::max(1, int(std::ceil(r.Height() * pixelsPerUnit))));
}

} // namespace

// Units compare as numbers, so "B" (66) comes before "a" (97), and a name comes before its own
// extensions. The same order decides the indexes of GetNameAt and the order of the saved elements.
bool cImageStorage::CodeUnitLess::operator()(const QString& a, const QString& b) const
{
    const ushort* pa = a.utf16();
    const ushort* pb = b.utf16();
    return std::lexicographical_compare(pa, pa + a.size(), pb, pb + b.size());
}

cImageStorage::cImageStorage() : cImageStorage(ProgramCache()) {}

cImageStorage::cImageStorage(qint64 budget) : cImageStorage(std::make_shared<cPictureCache>(budget)) {}

// The decoder's callback holds a bare pointer to this store, so the store has to stay where it was
// built; the deleted copy operations see to that. A null cache falls back to the program's.
cImageStorage::cImageStorage(std::shared_ptr<cPictureCache> cache)
    : m_cache(cache ? std::move(cache) : ProgramCache()),
      m_decoder(std::make_unique<cPictureDecoder>(
          [this](cPictureDecoder::Result result) { Arrived(std::move(result)); })),
      m_context(std::make_unique<QObject>())
{
}

// The decoder goes first: nothing arrives into a store half gone. The
// cache may serve other stores: this one's pictures leave it.
cImageStorage::~cImageStorage()
{
    m_decoder.reset();
    for (const auto& entry : m_entries)
        m_cache->Forget(entry.second.id);
}

std::shared_ptr<cPictureCache> cImageStorage::ProgramCache()
{
    // Built at the first call. The static is one share among those the stores hold, so a store
    // that outlives it at program exit still has its cache.
    static const std::shared_ptr<cPictureCache> cache =
        std::make_shared<cPictureCache>(velmarond::PictureMemoryBudget());
    return cache;
}

cApp::MemberFactory cImageStorage::Factory()
{
    // The application gets a plain pointer to the store, while ownership goes to the caller with
    // the returned member.
    return [](cApp& app) -> std::unique_ptr<cAppMember> {
        auto storage = std::make_unique<cImageStorage>();
        app.ImageStorage = storage.get();
        return storage;
    };
}

// Timers started with this object as their context do not fire once it is destroyed, so their
// lambdas may capture the store.
QObject* cImageStorage::Context() const
{
    return m_context.get();
}

// --- Filling the store ---

bool cImageStorage::Add(const QString& name, const QImage& picture)
{
    return !picture.isNull() && Store(name, picture, ImageToBase64(picture, kPngMimeType));
}

bool cImageStorage::Add(const QString& name, const QImage& picture, const QByteArray& fileBytes)
{
    if (fileBytes.isEmpty())
        return Add(name, picture);
    return Store(name, picture, Base64Encode(fileBytes));
}

// Nothing here compares the picture with the text, so callers must pass text that decodes to this
// very picture: once the cache lets the pixels go, later drawings are decoded from the text.
bool cImageStorage::Store(const QString& name, const QImage& picture, const QByteArray& base64)
{
    if (picture.isNull() || base64.isEmpty())
        return false;
    // The new content gets a new id below. A result still on its way for the replaced picture
    // carries the old id, finds no entry and is dropped.
    if (const auto it = m_entries.find(name); it != m_entries.end())
        Forget(it->second);
    Entry entry;
    entry.id = m_cache->NewPicture();
    // Size and pixels are known already, so ReadHeader has nothing to do for this entry.
    entry.state = State::Ready;
    entry.size = picture.size();
    entry.source = base64;
    entry.length = base64.size();
    // Slot 0 holds the whole picture; higher numbers are coarser levels.
    m_cache->PutNow(entry.id, 0, picture);
    m_entries[name] = std::move(entry);
    return true;
}

bool cImageStorage::AddFromFile(const QString& name, const QString& path)
{
    // A directory is turned away here as well, without a line in the log.
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    QByteArray bytes;
    // A file that is too large or cannot be opened leaves the bytes empty. AddEncoded refuses
    // those, so both cases end in the log line below.
    if (info.size() <= kMaxPictureFileBytes && file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (AddEncoded(name, bytes))
        return true;
    WriteErrorLog(QStringLiteral("cImageStorage: no readable picture in ") + path);
    return false;
}

bool cImageStorage::AddEncoded(const QString& name, const QByteArray& fileBytes)
{
    // The header is judged before any pixels are made, so an oversized picture is refused without
    // allocating its memory: at four bytes a pixel, 8000 x 6000 would take 192,000,000 bytes
    // against a limit of 134,217,728. On failure an existing entry of that name stays untouched.
    const std::optional<velmarond::PictureHeader> header = velmarond::ReadPictureHeader(fileBytes);
    QImage picture;
    if (fileBytes.isEmpty() || !header || header->DecodedBytes() > kMaxPictureBytes ||
        !DecodePicture(fileBytes, picture))
        return false;
    return Add(name, picture, fileBytes);
}

// Clears what cache, decoder and request times hold under the entry's id. The entry itself stays
// in the map; the caller overwrites or erases it afterwards.
void cImageStorage::Forget(const Entry& entry)
{
    m_cache->Forget(entry.id);
    m_decoder->Forget(entry.id);
    std::erase_if(m_askedAt, [&entry](const auto& asked) { return asked.first.first == entry.id; });
}

// --- Looking up ---

const cImageStorage::Entries::value_type* cImageStorage::Find(const QString& name) const
{
    // The exact name wins, then its lower-case form. "Logo" can find an entry "logo", but "logo"
    // does not find an entry "Logo".
    auto it = m_entries.find(name);
    if (it == m_entries.end())
        it = m_entries.find(name.toLower());
    return it == m_entries.end() ? nullptr : &*it;
}

// Decoder results carry an id rather than an entry, since the entry may be removed while a worker
// is busy. The map is ordered by name, so this walks through it.
const cImageStorage::Entries::value_type* cImageStorage::FindId(std::uint64_t id) const
{
    for (const auto& entry : m_entries)
        if (entry.second.id == id)
            return &entry;
    return nullptr;
}

QByteArray cImageStorage::Entry::EncodedText() const
{
    // A view without a copy, valid as long as the entry keeps its source. Whoever hands the text
    // out of the store has to copy it, as Get does.
    return QByteArray::fromRawData(source.constData() + offset, length);
}

// At its first use a picture read as text has its header read: its size,
// and whether it can be decoded at all.
void cImageStorage::ReadHeader(const Entries::value_type& entry) const
{
    const Entry& value = entry.second;
    // The header is judged once. Later calls return here, which also keeps a broken or too large
    // picture from being reported at every drawing.
    if (value.state != State::Unread)
        return;
    const std::optional<velmarond::PictureHeader> header = HeaderOfText(value.EncodedText());
    if (!header) {
        value.state = State::Broken;
        NoteBroken(entry.first);
        return;
    }
    // Set before the limit is checked, so PictureSize can still answer for a picture too large to
    // decode.
    value.size = header->size;
    if (header->DecodedBytes() > kMaxPictureBytes) {
        value.state = State::TooLarge;
        NoteTooLarge(entry.first);
        return;
    }
    // Ready vouches for the header alone. Pixels that fail later turn the entry to Broken in
    // DecodeNow or Arrived.
    value.state = State::Ready;
}

const cImageStorage::Entry* cImageStorage::Readable(const QString& name) const
{
    const Entries::value_type* entry = Find(name);
    if (!entry)
        return nullptr;
    ReadHeader(*entry);
    // A TooLarge entry is returned too, because its size and frame are still wanted. Callers have
    // to check for Ready before they ask for pixels.
    return entry->second.state == State::Broken ? nullptr : &entry->second;
}

bool cImageStorage::Contains(const QString& name) const
{
    return Find(name) != nullptr;
}

cStorage cImageStorage::Get(const QString& name) const
{
    const Entries::value_type* found = Find(name);
    if (!found)
        return {};
    cStorage storage;
    storage.Kind = found->second.kind;
    const QByteArray text = found->second.EncodedText();
    // Built from pointer and length to force a real copy; the view would dangle once the entry is
    // gone.
    storage.Encoded = QByteArray(text.constData(), text.size());
    storage.Picture = PictureAtLeast(name, QSize());
    return storage;
}

QImage cImageStorage::PictureAtLeast(const QString& name, QSize size) const
{
    const Entry* entry = Readable(name);
    if (!entry || entry->state != State::Ready)
        return {};
    const QSize natural = entry->size;
    // An empty size stands for the whole picture, level 0; Get relies on this.
    const int level = size.isEmpty() ? 0 : pyramid::LevelFor(natural, natural, size);
    if (const QImage* kept = m_cache->Use(entry->id, level))
        return *kept;
    const Level found = DecodeNow(*entry, level, false);
    return found.image ? *found.image : QImage();
}

std::optional<QSize> cImageStorage::PictureSize(const QString& name) const
{
    const Entry* entry = Readable(name);
    return entry ? std::optional<QSize>(entry->size) : std::nullopt;
}

QString cImageStorage::FindName(const QString& name) const
{
    if (m_entries.count(name))
        return name;
    const QString lower = name.toLower();
    return m_entries.count(lower) ? lower : QString();
}

// --- Levels ---

// Only the views' pictures in memory are drawn again when a picture
// arrives; a printer, a PDF writer or a recording gets every picture at once.
bool cImageStorage::DecodesAtOnce(const TCanvas& canvas) const
{
    // The three conditions are independent: decoding in the background switched off, a Foreground
    // guard alive, or a canvas that does not paint on an image.
    return !m_background || m_foreground > 0 || !canvas.PaintsOnImage();
}

cImageStorage::Foreground::Foreground(const cImageStorage& storage) : m_storage(storage)
{
    // A count rather than a flag, so guards may nest: with two alive, decoding at once ends when
    // the second one goes. The store must outlive its guards.
    ++m_storage.m_foreground;
}

cImageStorage::Foreground::~Foreground()
{
    --m_storage.m_foreground;
}

void cImageStorage::SetDecodingInBackground(bool on)
{
    // Takes effect with the next drawing. Requests already handed to the decoder are not withdrawn
    // and still arrive.
    m_background = on;
}

bool cImageStorage::Decoding() const
{
    return m_decoder->Busy();
}

qint64 cImageStorage::DecodedBytes() const
{
    qint64 bytes = 0;
    // Other stores may have pictures in the same cache, so this store's share is added up by id.
    for (const auto& entry : m_entries)
        bytes += m_cache->BytesOf(entry.second.id);
    return bytes;
}

qint64 cImageStorage::SharedDecodedBytes() const
{
    return m_cache->Bytes();
}

qint64 cImageStorage::Budget() const
{
    return m_cache->Budget();
}

// The level wanted, decoded at once or asked for; in the background the
// nearest level at hand meanwhile, coarser ones first.
cImageStorage::Level cImageStorage::FindLevel(const Entry& entry, int level, const TCanvas& canvas,
                                              const TRect& target) const
{
    // The image belongs to the cache; callers use the pointer within the same drawing and do not
    // keep it.
    if (const QImage* image = m_cache->Use(entry.id, level))
        return {image, level};
    if (DecodesAtOnce(canvas))
        return DecodeNow(entry, level, true);
    // Views wanting more than the budget holds settle on coarser levels.
    if (const std::optional<int> ceiling = m_cache->Ceiling(entry.id); ceiling && level < *ceiling) {
        // With a ceiling of 2, a view wanting level 0 is given level 2. Asking for level 0 again
        // would decode it at every drawing just to find no room for it.
        level = *ceiling;
        if (const QImage* image = m_cache->Use(entry.id, level))
            return {image, level};
    }
    Ask(entry, level);
    NoteWaiting(entry, canvas, target);
    // With level 2 wanted and 5 the coarsest, the search goes 3, 4, 5, then 1, 0. If nothing is
    // held, the empty result makes the caller draw the frame.
    const int coarsest = pyramid::CoarsestLevel(entry.size);
    for (int other = level + 1; other <= coarsest; ++other)
        if (const QImage* image = m_cache->Use(entry.id, other))
            return {image, other};
    for (int other = level - 1; other >= 0; --other)
        if (const QImage* image = m_cache->Use(entry.id, other))
            return {image, other};
    return {};
}

namespace {

// A request for the level, from a finer level held when there is one.
cPictureDecoder::Request MakeRequest(std::uint64_t id, int level, QSize natural, const QByteArray& text,
                                     qsizetype offset, qsizetype length, cPictureCache& cache)
{
    cPictureDecoder::Request request;
    request.picture = id;
    request.level = level;
    request.natural = natural;
    // The request takes the source with offset and length instead of the view from EncodedText,
    // which would not keep the bytes alive if the entry were removed while a worker reads them.
    request.text = text;
    request.offset = offset;
    request.length = length;
    // The nearest finer level comes first, as it has the fewest pixels to scale down: for level 3
    // the order is 2, 1, 0.
    for (int finer = level - 1; finer >= 0; --finer)
        if (cache.Holds(id, finer)) {
            request.finer = *cache.Use(id, finer);
            request.finerLevel = finer;
            break;
        }
    return request;
}

} // namespace

cImageStorage::Level cImageStorage::DecodeNow(const Entry& entry, int level, bool halvings) const
{
    cPictureDecoder::Request request =
        MakeRequest(entry.id, level, entry.size, entry.source, entry.offset, entry.length, *m_cache);
    request.halvings = halvings;
    const cPictureDecoder::Result result = cPictureDecoder::Decode(request);
    // No levels means the decoding failed. The entry turns Broken, so it is not tried again; the
    // search by id supplies the name for the report.
    if (result.levels.empty()) {
        if (const Entries::value_type* found = FindId(entry.id)) {
            entry.state = State::Broken;
            NoteBroken(found->first);
        }
        return {};
    }
    // The first image is the level asked for and the following ones are each a level coarser:
    // three images for level 1 fill the slots 1, 2 and 3.
    for (size_t i = 0; i < result.levels.size(); ++i)
        m_cache->PutNow(entry.id, level + int(i), result.levels[i]);
    return {m_cache->Use(entry.id, level), level};
}

void cImageStorage::Ask(const Entry& entry, int level) const
{
    // A level already on its way is neither queued twice nor stamped anew. The stamp stays that of
    // the first request, so what has been drawn since then keeps its place in the cache when the
    // level arrives.
    if (m_decoder->Asked(entry.id, level))
        return;
    m_askedAt[{entry.id, level}] = PassStart();
    m_decoder->Ask(MakeRequest(entry.id, level, entry.size, entry.source, entry.offset, entry.length, *m_cache));
}

void cImageStorage::Arrived(cPictureDecoder::Result result)
{
    const std::uint64_t id = result.picture;
    const int level = result.level;
    std::vector<QImage>& levels = result.levels;
    // Results of two kinds come through here: parts scaled for a view, and decoded levels. A part
    // has no entry in m_askedAt, so it is dealt with before the stamps.
    if (result.part) {
        // A part that could not be scaled is scaled by the next drawing.
        if (const Entries::value_type* found = FindId(id); found && !levels.empty())
            PartArrived(found->second, level, *result.part, levels.front());
        else if (found)
            NoteArrived(found->second);
        return;
    }
    const auto asked = m_askedAt.find({id, level});
    // Without a stamp the present moment stands in for the time of the request.
    const std::uint64_t since = asked == m_askedAt.end() ? m_cache->Now() : asked->second;
    if (asked != m_askedAt.end())
        m_askedAt.erase(asked);
    // The picture may have been removed or replaced in the meantime; its levels are then dropped.
    const Entries::value_type* found = FindId(id);
    if (!found)
        return;
    if (levels.empty()) {
        // Levels decoded earlier go too, since a Broken entry is no longer drawn.
        found->second.state = State::Broken;
        m_cache->Forget(id);
        NoteBroken(found->first);
    } else {
        KeepLevels(found->second, levels, level, since);
    }
    // When a part has gone to a worker, PartArrived asks for the repaint later. Otherwise it is
    // due now, also for a broken picture, so that the frame drawn while waiting disappears.
    if (!ScaleOnArrival(found->second))
        NoteArrived(found->second);
}

// A level wanted for a part arrived: the part is scaled smoothly on a
// worker at once, and the views are drawn again only when it arrives, not
// once for the level with a quick stand-in and again for the part.
bool cImageStorage::ScaleOnArrival(const Entry& entry) const
{
    // Taking the wish out makes it good for one arrival. It lapses during a zoom, which wants no
    // smooth scaling, and while another part of the picture is being scaled.
    const std::optional<PendingPart> pending = std::exchange(entry.scaleOnArrival, std::nullopt);
    if (!pending || m_quick || m_decoder->AskedPart(entry.id))
        return false;
    const QImage* image = m_cache->Use(entry.id, pending->level);
    if (!image)
        return false;
    // The cut is worked out from the size of the level that arrived, since the earlier drawing had
    // at best another level to measure.
    const std::optional<pyramid::Part> shown =
        pyramid::VisiblePart(entry.size, image->size(), pending->part, pending->box, pending->visible);
    if (!shown)
        return false;
    AskPart(entry, {image, pending->level}, *shown);
    return true;
}

void cImageStorage::NoteWaiting(const Entry& entry, const TCanvas& canvas, const TRect& target) const
{
    // Kept per device, so each view showing the picture gets its own area repainted. A canvas that
    // gives no area leaves no note and causes no repaint.
    if (const std::optional<QRect> area = canvas.DeviceArea(target))
        entry.waiting.Add(canvas.DeviceKey(), *area);
}

// Where the picture waited is drawn again.
void cImageStorage::NoteArrived(const Entry& entry)
{
    // The entry's areas move into the store's and are cleared, so later drawings start a fresh
    // list. This comes before scheduling, which does nothing while the area is empty.
    m_repaintArea.Add(std::exchange(entry.waiting, cPictureRepaint()));
    ScheduleRepaint();
}

// Coarsest first, as long as they find room among what was not drawn
// since they were asked for; the picture is held to the finest kept.
void cImageStorage::KeepLevels(const Entry& entry, const std::vector<QImage>& levels, int level,
                               std::uint64_t since) const
{
    // Starts one past the coarsest level, meaning none kept. For levels 1 to 3 that is 4; if 3 and
    // 2 find room and 1 does not, finest ends at 2 and becomes the ceiling that FindLevel obeys.
    int finest = level + int(levels.size());
    for (size_t i = levels.size(); i-- > 0;) {
        if (!m_cache->Put(entry.id, level + int(i), levels[i], since))
            break;
        finest = level + int(i);
    }
    // The keys in entry.parts stay behind, so a matching key alone does not prove that its image
    // is still held; KeptPart asks the cache as well.
    m_cache->ForgetParts(entry.id);
    if (finest > level) {
        m_cache->SetCeiling(entry.id, finest);
        NoteCoarser(entry.id);
    }
}

// The stamp of the cache when the present drawing began: a refresh draws
// its pictures without the event loop running in between.
std::uint64_t cImageStorage::PassStart() const
{
    // Calls before the event loop runs again share one stamp. Pictures of the same refresh thus
    // count as drawn since the request, and one arriving later does not push them out. The zero
    // timer ends the pass.
    if (!m_passOpen) {
        m_passOpen = true;
        m_passStart = m_cache->Now();
        QTimer::singleShot(0, Context(), [this] { m_passOpen = false; });
    }
    return m_passStart;
}

void cImageStorage::SetRepaint(Repaint repaint)
{
    m_repaint = std::move(repaint);
}

// What arrives within a frame is drawn again at once.
void cImageStorage::ScheduleRepaint() const
{
    // The first arrival starts the timer and later ones just add their areas: arrivals at 0, 5 and
    // 12 ms lead to one call at about 16 ms.
    if (m_repaintPending || m_repaintArea.IsEmpty())
        return;
    m_repaintPending = true;
    QTimer::singleShot(kFrameMs, Context(), [this] {
        // Flag and area are reset before the callback, so anything that arrives while it runs
        // starts a new round instead of being lost.
        m_repaintPending = false;
        const cPictureRepaint area = std::exchange(m_repaintArea, cPictureRepaint());
        if (m_repaint)
            m_repaint(area);
    });
}

void cImageStorage::ZoomStep()
{
    m_quick = true;
    if (!m_zoomRest) {
        m_zoomRest = std::make_unique<QTimer>();
        m_zoomRest->setSingleShot(true);
        m_zoomRest->setInterval(kZoomRestMs);
        QObject::connect(m_zoomRest.get(), &QTimer::timeout, Context(), [this] { ZoomRested(); });
    }
    // Starting a running timer restarts it: with steps at 0, 100 and 200 ms the zoom rests at
    // about 450 ms.
    m_zoomRest->start();
}

void cImageStorage::ZoomRested()
{
    // Cleared before the repaint is scheduled; otherwise the views would be drawn with the quick
    // transform again.
    m_quick = false;
    // A zoom that drew nothing quickly needs no repaint. Where quick pictures were drawn was not
    // recorded, hence everything.
    if (std::exchange(m_drewQuickly, false)) {
        m_repaintArea.AddEverything();
        ScheduleRepaint();
    }
}

// --- Drawing ---

void cImageStorage::DrawMissing(TCanvas* canvas, const Entry& entry, const TRect& target) const
{
    // The state is read again here because the decoding tried just before may have turned the
    // entry Broken.
    if (entry.state == State::Broken)
        return;
    const TCanvasStateGuard keep(canvas);
    canvas->Pen().SetColor(kFrameColor);
    canvas->Pen().SetWidth(1);
    canvas->Pen().SetStyle(TPenStyle::Solid);
    canvas->Pen().SetMode(TPenMode::Copy);
    canvas->Brush().SetStyle(TBrushStyle::Clear);
    canvas->Rectangle(target.Normalized());
}

void cImageStorage::Draw(const QString& name, TCanvas* canvas, int left, int top, int right, int bottom) const
{
    const Entry* entry = canvas ? Readable(name) : nullptr;
    if (!entry)
        return;
    const TRect target(left, top, right, bottom);
    const std::optional<TCanvas::PaintArea> area = canvas->PaintedArea();
    // A canvas without a painted area gives no resolution to measure by, so the whole picture is
    // used.
    const int level = entry->state == State::Ready && area
                          ? pyramid::LevelFor(entry->size, entry->size, DeviceSize(target, area->pixelsPerUnit))
                          : 0;
    // A picture too large to decode skips the search, and its empty level leads to the frame.
    const Level found = entry->state == State::Ready ? FindLevel(*entry, level, *canvas, target) : Level();
    if (found.image)
        canvas->StretchDraw(target, *found.image);
    else
        DrawMissing(canvas, *entry, target);
}

void cImageStorage::DrawStretched(const QString& name, TCanvas* canvas, const TRect& target,
                                  const TRect& source) const
{
    const Entry* entry = canvas ? Readable(name) : nullptr;
    if (!entry)
        return;
    const std::optional<TCanvas::PaintArea> area = canvas->PaintedArea();
    const QRect part = pyramid::ToQRect(source.Normalized());
    // The part is set against the target, not the whole picture: a small cut drawn large needs a
    // fine level even when the picture itself is huge.
    const int level = entry->state == State::Ready && area
                          ? pyramid::LevelFor(entry->size, part.size(), DeviceSize(target, area->pixelsPerUnit))
                          : 0;
    const Level found = entry->state == State::Ready ? FindLevel(*entry, level, *canvas, target) : Level();
    if (!found.image) {
        DrawMissing(canvas, *entry, target);
        return;
    }
    // The source counts pixels of the whole picture and has to be converted for a coarser level:
    // if the picture is 4000 wide and the level 1000, x = 400 becomes about 100.
    const TRect cut = found.level == 0 ? source
                                       : pyramid::ToTRect(pyramid::ToLevel(part, entry->size, found.image->size()));
    canvas->StretchDraw(target, *found.image, cut);
}

void cImageStorage::DrawScaled(const QString& name, TCanvas* canvas, const TRect& target, const TRect& source) const
{
    const Entry* entry = canvas ? Readable(name) : nullptr;
    if (!entry)
        return;
    const std::optional<TCanvas::PaintArea> area = canvas->PaintedArea();
    const QRect part = pyramid::ToQRect(source.Normalized());
    const QRect box = pyramid::ToQRect(target.Normalized());
    // Made larger, or drawn on a device finer than the canvas's units, the
    // canvas samples the picture itself.
    const bool smaller = qint64(box.width()) * box.height() < qint64(part.width()) * part.height();
    // Equal areas count as not smaller and are stretched too. The areas are compared in 64 bits
    // because 50000 x 50000 is 2,500,000,000, more than an int holds.
    if (entry->state != State::Ready || !smaller || (area && area->pixelsPerUnit != 1.0)) {
        DrawStretched(name, canvas, target, source);
        return;
    }
    const int wanted = pyramid::LevelFor(entry->size, part.size(), box.size());
    const Level found = FindLevel(*entry, wanted, *canvas, target);
    // Where the canvas names no visible area, the whole box counts as visible.
    const QRect visible = area && area->visible ? pyramid::ToQRect(*area->visible) : box;
    // The wish is left only when the wanted level really is on its way. If a ceiling made
    // FindLevel ask for a coarser one instead, this level would not arrive and the wish would have
    // nothing to wait for.
    if ((!found.image || found.level != wanted) && m_decoder->Asked(entry->id, wanted))
        entry->scaleOnArrival = PendingPart{wanted, part, box, visible};
    if (!found.image) {
        DrawMissing(canvas, *entry, target);
        return;
    }
    const std::optional<pyramid::Part> shown = pyramid::VisiblePart(entry->size, found.image->size(), part, box, visible);
    // No part means that nothing of the box shows, so there is nothing to scale or draw.
    if (shown)
        canvas->Draw(shown->shown.left(), shown->shown.top(),
                     ScaledPart(*entry, found, *shown, *canvas, target));
}

// A part scaled before at the same level, cut and scale is taken as it is.
QImage cImageStorage::ScaledPart(const Entry& entry, const Level& level, const pyramid::Part& part,
                                 const TCanvas& canvas, const TRect& target) const
{
    const bool mayWait = !DecodesAtOnce(canvas);
    const bool smooth = !m_quick;
    // Quick and smooth results have different keys, so a quick one is not mistaken for the smooth
    // one after a zoom.
    const PartKey key{level.level, part.cut, part.place, part.shown, smooth};
    if (const QImage* kept = KeptPart(entry, key))
        return *kept;
    if (smooth && mayWait) {
        // The smooth part comes from a worker; the quick one shows meanwhile.
        AskPart(entry, level, part);
        // Even when AskPart turns the request down because another part is under way, this note
        // brings a repaint when that one arrives, and the repaint asks again.
        NoteWaiting(entry, canvas, target);
        const PartKey quick{level.level, part.cut, part.place, part.shown, false};
        if (const QImage* kept = KeptPart(entry, quick))
            return *kept;
        QImage scaled = pyramid::ScalePart(*level.image, part, false);
        // Kept so that further drawings before the smooth part arrives need not scale again.
        KeepPart(entry, quick, scaled, PassStart());
        return scaled;
    }
    m_drewQuickly = m_drewQuickly || !smooth;
    QImage scaled = pyramid::ScalePart(*level.image, part, smooth);
    KeepPart(entry, key, scaled, PassStart());
    return scaled;
}

const QImage* cImageStorage::KeptPart(const Entry& entry, const PartKey& key) const
{
    // Part i lies in cache slot -1 - i, so parts 0 to 3 use -1 to -4 and stay clear of the levels
    // from 0 up. The result is null when the cache has let the image go.
    for (int i = 0; i < int(entry.parts.size()); ++i)
        if (entry.parts[i] == key)
            return m_cache->Use(entry.id, -1 - i);
    return nullptr;
}

void cImageStorage::AskPart(const Entry& entry, const Level& level, const pyramid::Part& part) const
{
    // One part per picture is scaled at a time, which keeps a scrolling view from queueing parts
    // it has already left.
    if (m_decoder->AskedPart(entry.id))
        return;
    cPictureDecoder::Request request;
    request.picture = entry.id;
    request.level = level.level;
    request.natural = entry.size;
    // The request takes the image itself, so the worker scales from decoded pixels and needs no
    // text.
    request.finer = *level.image;
    request.part = part;
    m_decoder->Ask(std::move(request));
}

void cImageStorage::KeepPart(const Entry& entry, const PartKey& key, const QImage& scaled, std::uint64_t since) const
{
    // A part with the same key is overwritten in its slot. Otherwise the slots are used in turn:
    // with nextPart at 3, slot 3 is filled and nextPart goes back to 0.
    int slot = entry.nextPart;
    for (int i = 0; i < int(entry.parts.size()); ++i)
        if (entry.parts[i] == key)
            slot = i;
    if (slot == entry.nextPart)
        entry.nextPart = (slot + 1) % int(entry.parts.size());
    // When the cache has no room, the slot gets an empty key. Its level of -1 matches no drawing,
    // since real levels start at 0.
    entry.parts[slot] = m_cache->Put(entry.id, -1 - slot, scaled, since) ? key : PartKey();
}

void cImageStorage::PartArrived(const Entry& entry, int level, const pyramid::Part& part, const QImage& scaled)
{
    // Its quick stand-in is replaced.
    const PartKey quick{level, part.cut, part.place, part.shown, false};
    for (int i = 0; i < int(entry.parts.size()); ++i)
        if (entry.parts[i] == quick) {
            entry.parts[i] = PartKey();
            entry.nextPart = i;
        }
    KeepPart(entry, {level, part.cut, part.place, part.shown, true}, scaled, m_cache->Now());
    NoteArrived(entry);
}

// --- Reports ---

// Logged at once; told to the user after the drawing that found it.
void cImageStorage::NoteBroken(const QString& name) const
{
    WriteErrorLog(QStringLiteral("cImageStorage: the picture \"%1\" of the plan could not be read").arg(name));
    // Without a receiver the name is not collected, so a report set later does not hear of
    // pictures found before.
    if (!m_report)
        return;
    m_broken << name;
    ScheduleReport();
}

void cImageStorage::NoteTooLarge(const QString& name) const
{
    WriteErrorLog(QStringLiteral("cImageStorage: the picture \"%1\" of the plan is too large to decode").arg(name));
    if (!m_tooLargeReport)
        return;
    m_tooLarge << name;
    ScheduleReport();
}

void cImageStorage::NoteCoarser(std::uint64_t id) const
{
    const Entries::value_type* found = FindId(id);
    // A picture can be held back at several arrivals before the report goes out, so a name already
    // waiting is not added again. Once the report has been made, nothing more is collected.
    if (m_toldCoarser || !m_coarserReport || !found || m_coarser.contains(found->first))
        return;
    m_coarser << found->first;
    ScheduleReport();
}

void cImageStorage::ScheduleReport() const
{
    // One timer serves all three lists; whatever is found before it fires goes out together.
    if (m_reportPending)
        return;
    m_reportPending = true;
    QTimer::singleShot(0, Context(), [this] { ReportBroken(); });
}

void cImageStorage::ReportBroken() const
{
    // Flag and lists are emptied before any callback runs. A callback that shows a message may let
    // the event loop draw, and what is found then needs a report of its own.
    m_reportPending = false;
    const QStringList broken = std::exchange(m_broken, {});
    const QStringList tooLarge = std::exchange(m_tooLarge, {});
    const QStringList coarser = std::exchange(m_coarser, {});
    if (m_report && !broken.isEmpty())
        m_report(broken);
    if (m_tooLargeReport && !tooLarge.isEmpty())
        m_tooLargeReport(tooLarge);
    // The flag is exchanged last in the condition, so the one report is used up only when it is
    // really made.
    if (m_coarserReport && !coarser.isEmpty() && !std::exchange(m_toldCoarser, true))
        m_coarserReport(coarser);
}

void cImageStorage::SetBrokenPicturesReport(BrokenPicturesReport report)
{
    m_report = std::move(report);
}

void cImageStorage::SetTooLargePicturesReport(BrokenPicturesReport report)
{
    m_tooLargeReport = std::move(report);
}

void cImageStorage::SetCoarserPicturesReport(BrokenPicturesReport report)
{
    m_coarserReport = std::move(report);
}

// --- Entries and the plan file ---

int cImageStorage::Count() const
{
    return static_cast<int>(m_entries.size());
}

QString cImageStorage::GetNameAt(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    // Walks the map from its start, and an index holds only until the next entry is added or
    // removed.
    return std::next(m_entries.begin(), index)->first;
}

void cImageStorage::Remove(const QString& name)
{
    const auto it = m_entries.find(name);
    if (it == m_entries.end())
        return;
    // Comes before the erase, which destroys the entry and the id needed here.
    Forget(it->second);
    m_entries.erase(it);
}

void cImageStorage::RemoveAllExcept(const QStringList& names)
{
    // Names are turned into the keys they find: with entries "logo" and "map", keeping "Logo"
    // keeps "logo" and removes "map".
    QStringList kept;
    for (const QString& name : names)
        kept << FindName(name);
    // Collected first, since removing an entry while the loop stands on it would invalidate the
    // iterator.
    QStringList gone;
    for (const auto& entry : m_entries)
        if (!kept.contains(entry.first))
            gone << entry.first;
    for (const QString& name : gone)
        Remove(name);
}

void cImageStorage::SaveToXML(pugi::xml_node element) const
{
    WriteEntries(element, nullptr);
}

void cImageStorage::SaveToXML(pugi::xml_node element, cImageStorageWriter& writer) const
{
    WriteEntries(element, &writer);
}

void cImageStorage::WriteEntries(pugi::xml_node element, cImageStorageWriter* writer) const
{
    for (const auto& [name, entry] : m_entries) {
        pugi::xml_node child = element.append_child(kStorageElement);
        child.append_attribute("Name").set_value(name.toUtf8().constData());
        // An entry of another kind is written with its name alone; LoadFromXML passes over an
        // element without a Type.
        if (entry.kind != 0)
            continue;
        child.append_attribute("Type").set_value(kImageType);
        const QByteArray text = entry.EncodedText();
        if (writer) {
            // The text is scanned at the first save through a writer and the answer kept in the
            // entry, so later saves skip the scan. Pictures stored by Add are Plain from the
            // start.
            if (entry.text == Text::Unknown)
                entry.text = cImageStorageWriter::IsPlain(text) ? Text::Plain : Text::Escaped;
            writer->PutText(child, text, entry.text == Text::Plain);
        } else
            child.text().set(text.constData(), size_t(text.size()));
    }
}

QStringList cImageStorage::LoadFromXML(pugi::xml_node element, const QByteArray& source)
{
    // Entries already in the store stay unless a loaded picture has the same name.
    QStringList skipped;
    for (pugi::xml_node child = element.child(kStorageElement); child; child = child.next_sibling(kStorageElement)) {
        const QString name = QString::fromUtf8(child.attribute("Name").value());
        const pugi::xml_attribute type = child.attribute("Type");
        // Elements of another type are passed over without being listed as skipped.
        if (!type || std::strcmp(type.value(), kImageType) != 0)
            continue;
        // The text stays as the file has it; the picture is read from it at
        // its first use.
        const QByteArray text = ElementText(child).trimmed();
        // Checked before anything is replaced, so an empty element leaves an earlier entry of the
        // same name in place.
        if (text.isEmpty()) {
            skipped << name;
            continue;
        }
        // Also the case of a name that occurs twice in the plan: the later element wins.
        if (const auto it = m_entries.find(name); it != m_entries.end())
            Forget(it->second);
        Entry entry;
        entry.id = m_cache->NewPicture();
        // A text starting 1200 bytes into the source gets offset 1200 and no copy. In return, one
        // such entry is enough to keep the whole source in memory.
        if (Within(source, text)) {
            entry.source = source;
            entry.offset = static_cast<qsizetype>(Address(text) - Address(source));
        } else {
            // The text still points into the document's memory or belongs to this pass of the
            // loop, so the entry takes a copy of its own.
            entry.source = QByteArray(text.constData(), text.size());
        }
        entry.length = text.size();
        // Text from a file may hold characters that need escaping, unlike the Base64 made here, so
        // the first save has to look.
        entry.text = Text::Unknown;
        m_entries[name] = std::move(entry);
    }
    if (!skipped.isEmpty())
        WriteErrorLog(QStringLiteral("cImageStorage: pictures left out of the plan: ") + skipped.join(QStringLiteral(", ")));
    return skipped;
}
