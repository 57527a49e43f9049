#pragma once
// The pictures of a plan under names: the background's "groundplan" and
// "panorama" and whatever picture objects show. Each entry keeps the picture
// and the file bytes it came from (its own PNG or JPEG bytes) in the Base64
// form the plan file holds, so a picture travels through save and load as
// it was and is never encoded again; only a picture handed over without
// bytes is encoded, once, as PNG.
//
// A plan's pictures are read as text only and decoded when they are first
// used (Get, Draw). A picture whose text does not decode keeps its text, is
// written back as it was read, and is reported once, when it is first used.
// The store is used from the UI thread only.
//
// Names order by their UTF-16 code units (upper case before lower case).
// Contains and Get retry a missing name in lower case; Add and Remove take
// the name exactly as given.
#include "app/cAppMember.h"
#include "app/cApp.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <pugixml.hpp>

class QObject;
class TCanvas;
class cImageStorageWriter;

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
    // Files larger than this are not read as pictures.
    static constexpr qint64 kMaxPictureFileBytes = 512LL * 1024 * 1024;

    // Called with the names of the pictures found not to decode at their
    // first use, each name once; the call comes from the event loop after
    // the drawing or editing that used them has returned, one call for all
    // pictures found meanwhile.
    using BrokenPicturesReport = std::function<void(const QStringList& names)>;

    cImageStorage();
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

    bool Contains(const QString& name) const;
    // A copy of the entry (pictures are shared, not copied), its picture
    // decoded at the first Get; an entry without picture when the name is
    // unknown or its picture does not decode.
    cStorage Get(const QString& name) const;
    // The key Contains and Get find for the name, empty when none.
    QString FindName(const QString& name) const;

    // The whole picture stretched into (left, top)-(right, bottom).
    void Draw(const QString& name, TCanvas* canvas, int left, int top, int right, int bottom) const;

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
    // shares the source until the picture is first used.
    QStringList LoadFromXML(pugi::xml_node element, const QByteArray& source = QByteArray());

private:
    struct CodeUnitLess
    {
        bool operator()(const QString& a, const QString& b) const;
    };
    enum class Decoding { Done, Pending, Failed };
    enum class Text { Plain, Escaped, Unknown };
    // The decoding of a picture read as text changes no value the store
    // shows, so it happens behind the const look-ups.
    struct Entry
    {
        mutable cStorage storage;
        mutable Decoding decoding = Decoding::Done;
        // Whether the text has a character the XML writer escapes; our own
        // Base64 has none, nor has text that decoded.
        mutable Text text = Text::Plain;
        // Text still in the plan file's bytes it was read from: the file's
        // bytes (shared) and where the text lies in them.
        mutable QByteArray source;
        qsizetype offset = 0;
        qsizetype length = 0;

        // The text, a view into the source while the entry has one.
        QByteArray EncodedText() const;
    };
    using Entries = std::map<QString, Entry, CodeUnitLess>;

    const Entries::value_type* Find(const QString& name) const;
    // The entry's storage with its picture decoded, when it is still text.
    const cStorage& Use(const Entries::value_type& entry) const;
    void NoteBroken(const QString& name) const;
    void ReportBroken() const;
    bool Store(const QString& name, const QImage& picture, const QByteArray& base64);
    void WriteEntries(pugi::xml_node element, cImageStorageWriter* writer) const;

    Entries m_entries;
    BrokenPicturesReport m_report;
    // The pictures found broken and not reported yet; the report waits in
    // the event loop on the context, which goes with the store.
    mutable QStringList m_broken;
    mutable std::unique_ptr<QObject> m_reportContext;
};
