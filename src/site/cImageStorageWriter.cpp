#include "site/cImageStorageWriter.h"

#include <algorithm>

namespace {

// Room for everything but the pictures, so the bytes grow in one piece.
constexpr qsizetype kRoomForTheRest = 1 << 20;

const char kCdataOpen[] = "<![CDATA[";
const char kCdataClose[] = "]]>";

class ByteWriter : public pugi::xml_writer
{
public:
    explicit ByteWriter(qsizetype expected) { bytes.reserve(expected); }
    void write(const void* data, size_t size) override
    {
        bytes.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }
    QByteArray bytes;
};

// What pugixml writes into an element's text unchanged.
bool IsPlain(const QByteArray& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](char c) {
        return c >= 0x20 && c < 0x7F && c != '&' && c != '<' && c != '>';
    });
}

} // namespace

QByteArray cImageStorageWriter::StandIn(size_t index)
{
    return QByteArray("velmarond-picture-") + QByteArray::number(qulonglong(index));
}

QByteArray cImageStorageWriter::Token(size_t index)
{
    return kCdataOpen + StandIn(index) + kCdataClose;
}

void cImageStorageWriter::PutText(pugi::xml_node element, const QByteArray& text)
{
    if (text.isEmpty() || !IsPlain(text)) {
        element.text().set(text.constData());
        return;
    }
    element.append_child(pugi::node_cdata).set_value(StandIn(m_texts.size()).constData());
    m_texts.push_back(text);
}

QByteArray cImageStorageWriter::Save(const pugi::xml_document& document, const char* indent,
                                     unsigned int flags) const
{
    qsizetype textSize = 0;
    for (const QByteArray& text : m_texts)
        textSize += text.size();
    ByteWriter writer(kRoomForTheRest + textSize);
    document.save(writer, indent, flags, pugi::encoding_utf8);
    if (!Splice(writer.bytes))
        return QByteArray();
    return writer.bytes;
}

// Finds the stand-ins in their order; everything from the first on (the
// stand-ins and the tags between them, a few bytes each) is taken aside,
// and the texts and the pieces between them are appended in its place.
// The bytes before the first stand-in stay where they are.
bool cImageStorageWriter::Splice(QByteArray& bytes) const
{
    if (m_texts.empty())
        return true;
    struct Spot
    {
        qsizetype at;
        qsizetype end;
    };
    std::vector<Spot> spots;
    spots.reserve(m_texts.size());
    qsizetype size = bytes.size();
    for (size_t i = 0; i < m_texts.size(); ++i) {
        const QByteArray token = Token(i);
        const qsizetype at = bytes.indexOf(token, spots.empty() ? 0 : spots.back().end);
        if (at < 0)
            return false;
        spots.push_back({at, at + token.size()});
        size += m_texts[i].size() - token.size();
    }
    const qsizetype first = spots.front().at;
    const QByteArray rest = bytes.mid(first);
    bytes.truncate(first);
    bytes.reserve(size);
    for (size_t i = 0; i < spots.size(); ++i) {
        bytes.append(m_texts[i]);
        const qsizetype next = i + 1 < spots.size() ? spots[i + 1].at : first + rest.size();
        bytes.append(rest.constData() + (spots[i].end - first), next - spots[i].end);
    }
    return true;
}
