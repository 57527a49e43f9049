#pragma once
// The pictures of a plan under names: the background's "groundplan" and
// "panorama" and whatever picture objects show. Each entry keeps the picture
// and the file bytes it came from (its own PNG or JPEG bytes) in the Base64
// form the plan file holds, so a picture travels through save and load as
// it was and is never encoded again; only a picture handed over without
// bytes is encoded, once, as PNG.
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
#include <map>
#include <pugixml.hpp>

class TCanvas;

struct cStorage
{
    int Kind = 0;            // 0: a picture, the only kind there is
    QImage Picture;          // null when the entry holds none
    QByteArray Encoded;      // the picture's file bytes in Base64
};

class cImageStorage : public cAppMember
{
public:
    // The language key of the text that names the pictures a plan read left
    // out ("%%" stands for their names).
    static constexpr const char* kSkippedPicturesKey = "msg.pictures.skipped";
    // Files larger than this are not read as pictures.
    static constexpr qint64 kMaxPictureFileBytes = 512LL * 1024 * 1024;

    cImageStorage() = default;
    ~cImageStorage() override = default;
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

    bool Contains(const QString& name) const;
    // A copy of the entry (pictures are shared, not copied); an entry without
    // picture when the name is unknown.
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

    // One "Storage" child per entry, in the order of the names.
    void SaveToXML(pugi::xml_node element) const;
    // Reads the "Storage" children. Pictures that do not decode are left out
    // (one error-log line names them all); their names are returned, for the
    // one message the plan's reader shows.
    QStringList LoadFromXML(pugi::xml_node element);

private:
    struct CodeUnitLess
    {
        bool operator()(const QString& a, const QString& b) const;
    };
    const cStorage* Find(const QString& name) const;
    bool Store(const QString& name, const QImage& picture, const QByteArray& base64);

    std::map<QString, cStorage, CodeUnitLess> m_entries;
};
