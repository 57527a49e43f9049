#include "site/cImageStorageWriter.h"

#include <cstdint>
#include <cstring>

namespace {

// Room for everything but the pictures.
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

constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;

// Whether any of the eight bytes is below n (n at most 128).
constexpr std::uint64_t AnyBelow(std::uint64_t x, std::uint64_t n)
{
    // A byte such as 0x1F minus 0x20 borrows and sets its high bit; ~x drops bytes from 0x80 up. A
    // borrow can falsely mark a higher byte, but not without a real hit below it, so test the
    // result just for zero.
    return (x - kOnes * n) & ~x & kHighBits;
}

constexpr std::uint64_t AnyEqual(std::uint64_t x, char c)
{
    return AnyBelow(x ^ (kOnes * static_cast<unsigned char>(c)), 1);
}

bool IsPlainByte(char c)
{
    return static_cast<unsigned char>(c) >= 0x20 && c != '&' && c != '<' && c != '>';
}

} // namespace

// Eight bytes at a time: the pictures' text is megabytes long.
bool cImageStorageWriter::IsPlain(const QByteArray& text)
{
    const char* p = text.constData();
    const qsizetype words = text.size() / 8;
    for (qsizetype i = 0; i < words; ++i) {
        std::uint64_t x;
        std::memcpy(&x, p + i * 8, 8);
        if (AnyBelow(x, 0x20) | AnyEqual(x, '&') | AnyEqual(x, '<') | AnyEqual(x, '>'))
            return false;
    }
    for (qsizetype i = words * 8; i < text.size(); ++i)
        if (!IsPlainByte(p[i]))
            return false;
    return true;
}

QByteArray cImageStorageWriter::StandIn(size_t index)
{
    return QByteArray("velmarond-picture-") + QByteArray::number(qulonglong(index));
}

QByteArray cImageStorageWriter::Token(size_t index)
{
    return kCdataOpen + StandIn(index) + kCdataClose;
}

void cImageStorageWriter::PutText(pugi::xml_node element, const QByteArray& text, bool plain)
{
    // The caller's plain has to agree with IsPlain, since Splice inserts the text unescaped.
    if (text.isEmpty() || !plain) {
        element.text().set(text.constData());
        return;
    }
    // The size before the push is the index the text gets, so this comes first.
    element.append_child(pugi::node_cdata).set_value(StandIn(m_texts.size()).constData());
    m_texts.push_back(text);
}

QByteArrayList cImageStorageWriter::Save(const pugi::xml_document& document, const char* indent,
                                         unsigned int flags) const
{
    ByteWriter writer(kRoomForTheRest);
    document.save(writer, indent, flags, pugi::encoding_utf8);
    return Splice(std::move(writer.bytes));
}

// Finds the stand-ins in their order and cuts the bytes around them; the
// bytes before the first stand-in stay where they are.
QByteArrayList cImageStorageWriter::Splice(QByteArray bytes) const
{
    if (m_texts.empty())
        return {bytes};
    std::vector<qsizetype> ends;
    QList<qsizetype> starts;
    for (size_t i = 0; i < m_texts.size(); ++i) {
        const QByteArray token = Token(i);
        const qsizetype at = bytes.indexOf(token, ends.empty() ? 0 : ends.back());
        if (at < 0)
            return {};
        starts << at;
        ends.push_back(at + token.size());
    }
    // The end of the bytes closes the last gap. With 31-byte tokens at 100 and 200, the first gap
    // is 131 to 199, 69 bytes.
    starts << bytes.size();
    QByteArrayList pieces;
    for (size_t i = 0; i < m_texts.size(); ++i)
        pieces << m_texts[i] << bytes.mid(ends[i], starts[qsizetype(i) + 1] - ends[i]);
    // Cut last, since the gaps above are copied from beyond this point.
    bytes.truncate(starts.front());
    pieces.prepend(bytes);
    return pieces;
}
