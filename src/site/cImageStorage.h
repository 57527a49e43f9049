#pragma once
// The pictures of a plan under names: the background's "groundplan" and
// "panorama" and whatever picture objects show. Each entry keeps the picture
// and the file bytes it came from (its own PNG or JPEG bytes) in the Base64
// form the plan file holds, so a picture travels through save and load as
// it was and is never encoded again; only a picture handed over without
// bytes is encoded, once, as PNG.
//
// A plan's pictures are read as text only. Their size comes from the file's
// header at their first use; their pixels are decoded at the size the views
// draw them (a level of PicturePyramid.h, the whole picture only where a
// view or the print needs it) and kept in a cache of a fixed budget, the
// least recently drawn let go first. The stores of the program's plans share
// one cache, so the open plans together stay within one budget: a plan
// whose pictures find no room beside those drawn meanwhile draws them at a
// coarser level and says so once; its pictures' text stays whole. A picture
// that would take more than kMaxPictureBytes decoded is never decoded: it
// is reported once, drawn as its frame and written back as it was read. A
// picture whose text does not decode keeps its text, is written back as it
// was read, and is reported once, when it is first used.
//
// Drawing decodes at once by default. With decoding in the background (the
// plan window's views) a drawing into a picture in memory never waits: it
// takes the nearest level at hand, or draws the picture's frame, and the
// levels it wants are decoded on worker threads; when they arrive, the store
// asks for a repaint of the area the pictures cover, once for all that
// arrive within a frame. Printers, PDF writers and recordings always get
// their pictures at once.
//
// The store is used from the UI thread only.
//
// Names order by their UTF-16 code units (upper case before lower case).
// Contains and Get retry a missing name in lower case; Add and Remove take
// the name exactly as given.
#include "app/cAppMember.h"
#include "app/cApp.h"
#include "platform/TRect.h"
#include "site/PicturePyramid.h"
#include "site/cPictureDecoder.h"
#include "site/cPictureRepaint.h"

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <vector>

class QObject;
class QTimer;
class TCanvas;
class cImageStorageWriter;
class cPictureCache;

struct cStorage
{
    int Kind = 0;            // 0: a picture, the only kind there is
    QImage Picture;          // null when the entry holds none
    QByteArray Encoded;      // the picture's file bytes in Base64
};

class cImageStorage : public cAppMember
{
public:
    // The language key of the text that names the pictures that could not
    // be read ("%%" stands for their names).
    static constexpr const char* kSkippedPicturesKey = "msg.pictures.skipped";
    // The same for the pictures too large to decode.
    static constexpr const char* kTooLargePicturesKey = "msg.pictures.toolarge";
    // The same for the pictures drawn coarser for want of room.
    static constexpr const char* kCoarserPicturesKey = "msg.pictures.coarser";
    // Files larger than this are not read as pictures.
    static constexpr qint64 kMaxPictureFileBytes = 512LL * 1024 * 1024;
    // No picture that takes more than this once decoded whole is decoded.
    static constexpr qint64 kMaxPictureBytes = 128LL * 1024 * 1024;
    // How long after the last zoom step the views are drawn smoothly again.
    static constexpr int kZoomRestMs = 250;

    // Called with the names of the pictures found not to decode (or too
    // large to) at their first use, each name once; the call comes from the
    // event loop after the drawing or editing that used them has returned,
    // one call for all pictures found meanwhile.
    using BrokenPicturesReport = std::function<void(const QStringList& names)>;
    // Called from the event loop when pictures drawn before they were ready
    // have arrived, with the areas they cover on the devices they were drawn
    // on, or when the zoom has come to rest (everything): those should be
    // drawn again. Arrivals within one frame make one call.
    using Repaint = std::function<void(const cPictureRepaint& area)>;
    static constexpr int kFrameMs = 16;

    // Shares the program's cache: the decoded pictures of all its stores
    // take at most a quarter of the memory together.
    cImageStorage();
    // A cache of its own.
    explicit cImageStorage(qint64 budget);
    // Shares the cache given (null: the program's).
    explicit cImageStorage(std::shared_ptr<cPictureCache> cache);
    ~cImageStorage() override;
    cImageStorage(const cImageStorage&) = delete;
    cImageStorage& operator=(const cImageStorage&) = delete;

    // The application's own store, built at its place among the members.
    static cApp::MemberFactory Factory();

    // Stores the picture under exactly that name, replacing an entry of that
    // name; the picture is encoded as PNG for the plan file. False, and
    // nothing stored, for a null picture or one that cannot be encoded.
    bool Add(const QString& name, const QImage& picture);
    // The same with the file bytes the picture was read from, kept as they
    // are; without bytes as Add above.
    bool Add(const QString& name, const QImage& picture, const QByteArray& fileBytes);
    // Reads the file as a picture and stores it with the file's bytes. False
    // for a missing file (nothing is reported) and for one that is no
    // readable picture (written to the error log).
    bool AddFromFile(const QString& name, const QString& path);
    // Decodes the file bytes and stores the picture with them; false when
    // they are no readable picture.
    bool AddEncoded(const QString& name, const QByteArray& fileBytes);

    void SetBrokenPicturesReport(BrokenPicturesReport report);
    void SetTooLargePicturesReport(BrokenPicturesReport report);
    // Called, once in the store's life, with the pictures first drawn at a
    // coarser level than wanted because the shared budget had no room.
    void SetCoarserPicturesReport(BrokenPicturesReport report);
    void SetRepaint(Repaint repaint);

    // Drawing decodes in the background (see above) or at once.
    void SetDecodingInBackground(bool on);
    bool DecodesInBackground() const { return m_background; }
    // While one lives, drawing decodes at once (printing: every picture
    // drawn as it is, at the resolution the device needs).
    class Foreground
    {
    public:
        explicit Foreground(const cImageStorage& storage);
        ~Foreground();
        Foreground(const Foreground&) = delete;
        Foreground& operator=(const Foreground&) = delete;

    private:
        const cImageStorage& m_storage;
    };
    // A step of a wheel zoom: until the zoom rests, pictures are scaled with
    // the quick transform; then the views are repainted smoothly.
    void ZoomStep();
    bool ScalesQuickly() const { return m_quick; }
    // Whether decodes asked for in the background are still on their way.
    bool Decoding() const;
    // The bytes this store's decoded pictures take now; those of every
    // store sharing the cache; what these may take.
    qint64 DecodedBytes() const;
    qint64 SharedDecodedBytes() const;
    qint64 Budget() const;
    // The program's cache of decoded pictures, of a quarter of the memory.
    static std::shared_ptr<cPictureCache> ProgramCache();

    bool Contains(const QString& name) const;
    // A copy of the entry, its picture decoded whole (at once, whatever the
    // drawing does); an entry without picture when the name is unknown or
    // its picture does not decode or is too large.
    cStorage Get(const QString& name) const;
    // The picture decoded at least at that size, the whole picture when
    // that is not smaller: decoded at once from the stored bytes, through
    // the cache. Null as Get.
    QImage PictureAtLeast(const QString& name, QSize size) const;
    // The picture's size in pixels, from its file's header; none for an
    // unknown name or a picture that cannot be read.
    std::optional<QSize> PictureSize(const QString& name) const;
    // The key Contains and Get find for the name, empty when none.
    QString FindName(const QString& name) const;

    // The whole picture stretched into (left, top)-(right, bottom).
    void Draw(const QString& name, TCanvas* canvas, int left, int top, int right, int bottom) const;
    // The source part (picture pixels) stretched into the target, the
    // canvas sampling the level at hand.
    void DrawStretched(const QString& name, TCanvas* canvas, const TRect& target, const TRect& source) const;
    // The same, the part the canvas shows scaled first (smoothly, but for a
    // zoom in progress) and kept for the next drawing at that scale; made
    // larger than the picture, it is stretched.
    void DrawScaled(const QString& name, TCanvas* canvas, const TRect& target, const TRect& source) const;

    int Count() const;
    // Empty text for an index outside 0..Count()-1.
    QString GetNameAt(int index) const;
    void Remove(const QString& name);
    // Removes every entry that none of the names finds by the lookup rule
    // of Contains, so a picture still shown is never dropped.
    void RemoveAllExcept(const QStringList& names);

    // One "Storage" child per entry, in the order of the names, with the
    // picture's text as it is stored; no picture is decoded.
    void SaveToXML(pugi::xml_node element) const;
    // The same, each picture's text handed to the writer, which puts it
    // into the saved bytes.
    void SaveToXML(pugi::xml_node element, cImageStorageWriter& writer) const;
    // Reads the "Storage" children, keeping each picture's text to be
    // decoded at its first use. "Storage" pictures without text are left
    // out (one error-log line names them); their names are returned, for the
    // one message the plan's reader shows. When the element's document was
    // parsed in place in `source`, a picture's text is not copied: the entry
    // shares the source.
    QStringList LoadFromXML(pugi::xml_node element, const QByteArray& source = QByteArray());

private:
    struct CodeUnitLess
    {
        bool operator()(const QString& a, const QString& b) const;
    };
    enum class State { Unread, Ready, Broken, TooLarge };
    enum class Text { Plain, Escaped, Unknown };
    // A part scaled for a view, kept in the cache under a negative slot.
    struct PartKey
    {
        int level = -1;
        QRect cut;
        QRect place;
        QRect shown;
        bool smooth = true;
        bool operator==(const PartKey&) const = default;
    };
    // A part a view wanted of a level on its way: the picture's part, its
    // box and what the view showed of it.
    struct PendingPart
    {
        int level = 0;
        QRect part;
        QRect box;
        QRect visible;
    };
    // Reading the header changes no value the store shows, so it happens
    // behind the const look-ups.
    struct Entry
    {
        std::uint64_t id = 0;
        int kind = 0;
        mutable State state = State::Unread;
        mutable QSize size;
        // Whether the text has a character the XML writer escapes; our own
        // Base64 has none, nor has text that decoded.
        mutable Text text = Text::Plain;
        // The text, the entry's own or a view into the plan file's bytes it
        // was read from (shared): `length` bytes from `offset`.
        QByteArray source;
        qsizetype offset = 0;
        qsizetype length = 0;
        // Room for the parts of a few views showing the picture at once.
        mutable std::array<PartKey, 4> parts;
        mutable int nextPart = 0;
        // Where the picture was drawn waiting for what is on its way.
        mutable cPictureRepaint waiting;
        mutable std::optional<PendingPart> scaleOnArrival;

        QByteArray EncodedText() const;
    };
    using Entries = std::map<QString, Entry, CodeUnitLess>;
    // A level found for a drawing: the level wanted, or the nearest at hand.
    struct Level
    {
        const QImage* image = nullptr;
        int level = 0;
    };

    const Entries::value_type* Find(const QString& name) const;
    const Entries::value_type* FindId(std::uint64_t id) const;
    // The entry with its header read; null for an unknown name or a picture
    // that cannot be read.
    const Entry* Readable(const QString& name) const;
    void ReadHeader(const Entries::value_type& entry) const;
    bool DecodesAtOnce(const TCanvas& canvas) const;
    Level FindLevel(const Entry& entry, int level, const TCanvas& canvas, const TRect& target) const;
    void NoteWaiting(const Entry& entry, const TCanvas& canvas, const TRect& target) const;
    void NoteArrived(const Entry& entry);
    bool ScaleOnArrival(const Entry& entry) const;
    Level DecodeNow(const Entry& entry, int level, bool halvings) const;
    void Ask(const Entry& entry, int level) const;
    void Arrived(cPictureDecoder::Result result);
    void KeepLevels(const Entry& entry, const std::vector<QImage>& levels, int level, std::uint64_t since) const;
    // Drawn on a canvas that may wait, a smooth part not scaled yet is
    // scaled on a worker and the quick one drawn meanwhile into the target.
    QImage ScaledPart(const Entry& entry, const Level& level, const velmarond::PicturePyramid::Part& part,
                      const TCanvas& canvas, const TRect& target) const;
    const QImage* KeptPart(const Entry& entry, const PartKey& key) const;
    void AskPart(const Entry& entry, const Level& level, const velmarond::PicturePyramid::Part& part) const;
    void KeepPart(const Entry& entry, const PartKey& key, const QImage& scaled, std::uint64_t since) const;
    void PartArrived(const Entry& entry, int level, const velmarond::PicturePyramid::Part& part, const QImage& scaled);
    // The frame of a picture not shown (yet); nothing for one that turned
    // out broken.
    void DrawMissing(TCanvas* canvas, const Entry& entry, const TRect& target) const;
    std::uint64_t PassStart() const;
    void ScheduleRepaint() const;
    void ZoomRested();
    void NoteBroken(const QString& name) const;
    void NoteTooLarge(const QString& name) const;
    void NoteCoarser(std::uint64_t id) const;
    void ScheduleReport() const;
    void ReportBroken() const;
    bool Store(const QString& name, const QImage& picture, const QByteArray& base64);
    void Forget(const Entry& entry);
    void WriteEntries(pugi::xml_node element, cImageStorageWriter* writer) const;
    QObject* Context() const;

    Entries m_entries;
    BrokenPicturesReport m_report;
    BrokenPicturesReport m_tooLargeReport;
    BrokenPicturesReport m_coarserReport;
    Repaint m_repaint;
    bool m_background = false;
    mutable int m_foreground = 0;
    bool m_quick = false;
    mutable bool m_drewQuickly = false;
    mutable bool m_passOpen = false;
    mutable std::uint64_t m_passStart = 0;
    mutable bool m_repaintPending = false;
    mutable cPictureRepaint m_repaintArea;
    // When each level on its way was asked for (for the cache's rule).
    mutable std::map<std::pair<std::uint64_t, int>, std::uint64_t> m_askedAt;
    std::shared_ptr<cPictureCache> m_cache;
    mutable std::unique_ptr<cPictureDecoder> m_decoder;
    std::unique_ptr<QTimer> m_zoomRest;
    // The pictures found broken or too large and not reported yet; the
    // report waits in the event loop on the context, which goes with the
    // store.
    mutable QStringList m_broken;
    mutable QStringList m_tooLarge;
    mutable QStringList m_coarser;
    mutable bool m_toldCoarser = false;
    mutable bool m_reportPending = false;
    std::unique_ptr<QObject> m_context;
};
