#include "site/cImageStorage.h"

#include "app/ErrorLog.h"
#include "core/Base64.h"
#include "platform/PictureUtils.h"
#include "platform/TCanvas.h"
#include "site/cImageStorageWriter.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>

namespace {

const char* const kStorageElement = "Storage";
const char* const kImageType = "Image";

// The plan file's pictures are written by the PNG writer.
const QString kPngMimeType = QStringLiteral("image/png");

bool DecodePicture(const QByteArray& encoded, QImage& picture)
{
    QBuffer buffer;
    buffer.setData(encoded);
    buffer.open(QIODevice::ReadOnly);
    return velmarond::ReadPicture(&buffer, picture);
}

// pugixml's text as bytes, without a copy.
QByteArray ElementText(pugi::xml_node node)
{
    const pugi::xml_text text = node.text();
    const char* value = text.get();
    return QByteArray::fromRawData(value, static_cast<qsizetype>(std::strlen(value)));
}

std::uintptr_t Address(const QByteArray& bytes)
{
    return reinterpret_cast<std::uintptr_t>(bytes.constData());
}

// Whether the text lies in the bytes.
bool Within(const QByteArray& bytes, const QByteArray& text)
{
    return !bytes.isEmpty() && Address(text) >= Address(bytes)
           && Address(text) + std::uintptr_t(text.size()) <= Address(bytes) + std::uintptr_t(bytes.size());
}

} // namespace

bool cImageStorage::CodeUnitLess::operator()(const QString& a, const QString& b) const
{
    const ushort* pa = a.utf16();
    const ushort* pb = b.utf16();
    return std::lexicographical_compare(pa, pa + a.size(), pb, pb + b.size());
}

cImageStorage::cImageStorage() = default;

cImageStorage::~cImageStorage() = default;

cApp::MemberFactory cImageStorage::Factory()
{
    return [](cApp& app) -> std::unique_ptr<cAppMember> {
        auto storage = std::make_unique<cImageStorage>();
        app.ImageStorage = storage.get();
        return storage;
    };
}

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

bool cImageStorage::Store(const QString& name, const QImage& picture, const QByteArray& base64)
{
    if (picture.isNull() || base64.isEmpty())
        return false;
    Entry entry;
    entry.storage.Picture = picture;
    entry.storage.Encoded = base64;
    m_entries[name] = std::move(entry);
    return true;
}

bool cImageStorage::AddFromFile(const QString& name, const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    QFile file(path);
    QByteArray bytes;
    if (info.size() <= kMaxPictureFileBytes && file.open(QIODevice::ReadOnly))
        bytes = file.readAll();
    if (AddEncoded(name, bytes))
        return true;
    WriteErrorLog(QStringLiteral("cImageStorage: no readable picture in ") + path);
    return false;
}

bool cImageStorage::AddEncoded(const QString& name, const QByteArray& fileBytes)
{
    QImage picture;
    if (fileBytes.isEmpty() || !DecodePicture(fileBytes, picture))
        return false;
    return Add(name, picture, fileBytes);
}

const cImageStorage::Entries::value_type* cImageStorage::Find(const QString& name) const
{
    auto it = m_entries.find(name);
    if (it == m_entries.end())
        it = m_entries.find(name.toLower());
    return it == m_entries.end() ? nullptr : &*it;
}

QByteArray cImageStorage::Entry::EncodedText() const
{
    return source.isNull() ? storage.Encoded : QByteArray::fromRawData(source.constData() + offset, length);
}

// At its first use a picture read as text is decoded, and its text becomes
// the entry's own.
const cStorage& cImageStorage::Use(const Entries::value_type& entry) const
{
    const Entry& value = entry.second;
    if (value.decoding == Decoding::Pending) {
        const bool read = velmarond::Base64ToImage(value.EncodedText(), value.storage.Picture);
        if (!value.source.isNull()) {
            value.storage.Encoded = QByteArray(value.source.constData() + value.offset, value.length);
            value.source = QByteArray();
        }
        value.decoding = read ? Decoding::Done : Decoding::Failed;
        if (read)
            value.text = Text::Plain;
        else
            NoteBroken(entry.first);
    }
    return value.storage;
}

// Logged at once; told to the user after the drawing that found it.
void cImageStorage::NoteBroken(const QString& name) const
{
    WriteErrorLog(QStringLiteral("cImageStorage: the picture \"%1\" of the plan could not be read").arg(name));
    if (!m_report)
        return;
    m_broken << name;
    if (m_broken.size() > 1)
        return;
    if (!m_reportContext)
        m_reportContext = std::make_unique<QObject>();
    QTimer::singleShot(0, m_reportContext.get(), [this] { ReportBroken(); });
}

void cImageStorage::ReportBroken() const
{
    const QStringList names = std::exchange(m_broken, {});
    if (m_report && !names.isEmpty())
        m_report(names);
}

void cImageStorage::SetBrokenPicturesReport(BrokenPicturesReport report)
{
    m_report = std::move(report);
}

bool cImageStorage::Contains(const QString& name) const
{
    return Find(name) != nullptr;
}

cStorage cImageStorage::Get(const QString& name) const
{
    const Entries::value_type* entry = Find(name);
    return entry ? Use(*entry) : cStorage();
}

QString cImageStorage::FindName(const QString& name) const
{
    if (m_entries.count(name))
        return name;
    const QString lower = name.toLower();
    return m_entries.count(lower) ? lower : QString();
}

void cImageStorage::Draw(const QString& name, TCanvas* canvas, int left, int top, int right, int bottom) const
{
    const Entries::value_type* entry = Find(name);
    if (!canvas || !entry)
        return;
    const QImage& picture = Use(*entry).Picture;
    if (!picture.isNull())
        canvas->StretchDraw(TRect(left, top, right, bottom), picture);
}

int cImageStorage::Count() const
{
    return static_cast<int>(m_entries.size());
}

QString cImageStorage::GetNameAt(int index) const
{
    if (index < 0 || index >= Count())
        return {};
    return std::next(m_entries.begin(), index)->first;
}

void cImageStorage::Remove(const QString& name)
{
    m_entries.erase(name);
}

void cImageStorage::RemoveAllExcept(const QStringList& names)
{
    QStringList kept;
    for (const QString& name : names)
        kept << FindName(name);
    std::erase_if(m_entries, [&kept](const auto& entry) { return !kept.contains(entry.first); });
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
        if (entry.storage.Kind != 0)
            continue;
        child.append_attribute("Type").set_value(kImageType);
        const QByteArray text = entry.EncodedText();
        if (writer) {
            if (entry.text == Text::Unknown)
                entry.text = cImageStorageWriter::IsPlain(text) ? Text::Plain : Text::Escaped;
            writer->PutText(child, text, entry.text == Text::Plain);
        } else
            child.text().set(text.constData(), size_t(text.size()));
    }
}

QStringList cImageStorage::LoadFromXML(pugi::xml_node element, const QByteArray& source)
{
    QStringList skipped;
    for (pugi::xml_node child = element.child(kStorageElement); child; child = child.next_sibling(kStorageElement)) {
        const QString name = QString::fromUtf8(child.attribute("Name").value());
        const pugi::xml_attribute type = child.attribute("Type");
        if (!type || std::strcmp(type.value(), kImageType) != 0)
            continue;
        // The text stays as the file has it; the picture is read from it at
        // its first use.
        const QByteArray text = ElementText(child).trimmed();
        if (text.isEmpty()) {
            skipped << name;
            continue;
        }
        Entry entry;
        if (Within(source, text)) {
            entry.source = source;
            entry.offset = static_cast<qsizetype>(Address(text) - Address(source));
            entry.length = text.size();
        } else
            entry.storage.Encoded = QByteArray(text.constData(), text.size());
        entry.decoding = Decoding::Pending;
        entry.text = Text::Unknown;
        m_entries[name] = std::move(entry);
    }
    if (!skipped.isEmpty())
        WriteErrorLog(QStringLiteral("cImageStorage: pictures left out of the plan: ") + skipped.join(QStringLiteral(", ")));
    return skipped;
}
