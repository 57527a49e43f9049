/*
 * Pulls an XML exchange file one element at a time and hands out names, texts and attribute values
 * checked for length. A caller enters the root, then loops over NextChild, and has to read or skip
 * each child to its end before asking for the next. Limits passed and XML faults both end in
 * Refuse, which sets m_stopped. From then on NextChild yields nothing, so after such a loop the
 * caller must ask Stopped to tell a finished element from a broken one.
 */
#include "files/CraneImportStream.h"

#include <QIODevice>

namespace {

using velmarond::exchange::ImportLimit;
using velmarond::exchange::kTextLength;

// The blanks an XML text may hold around its elements.
bool IsBlank(const QString& text)
{
    for (QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            return false;
    }
    return true;
}

} // namespace

CraneImportStream::CraneImportStream(const CraneExchangeContext& context, QIODevice& device, const QString& fileName)
    : context(context), m_xml(&device), m_fileName(fileName)
{
}

bool CraneImportStream::EnterRoot()
{
    if (m_xml.readNextStartElement())
        return true;
    Fault();
    return false;
}

bool CraneImportStream::NextChild()
{
    if (m_stopped)
        return false;
    if (m_xml.readNextStartElement())
        return true;
    Fault();
    return false;
}

void CraneImportStream::Skip()
{
    m_xml.skipCurrentElement();
}

std::optional<QString> CraneImportStream::TextOnly()
{
    QString run;
    QString text;
    int texts = 0;
    bool other = false;
    // A run is the character data between two other tokens. "3" followed by a comment is one text
    // and gives "3"; "3", a comment and "4" are two texts and give none.
    const auto endRun = [&]() {
        if (!run.isEmpty() && !IsBlank(run)) {
            ++texts;
            text = run;
        }
        run.clear();
    };
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::EndElement)
            break;
        if (token == QXmlStreamReader::Characters && !m_xml.isCDATA()) {
            // The reader may hand over one text in several pieces, so the limit is checked on the
            // growing run and not on the piece.
            run += m_xml.text();
            if (!CheckLength(run))
                return std::nullopt;
            continue;
        }
        endRun();
        if (token == QXmlStreamReader::StartElement) {
            other = true;
            // The child is passed whole; otherwise its end tag would end this loop in place of the
            // element's own.
            m_xml.skipCurrentElement();
        } else if (token == QXmlStreamReader::Characters) {
            other = true;  // a CDATA section is no plain text
        }
    }
    endRun();
    // The loop also ends when the XML breaks off, which only the reader's error state tells from a
    // proper end.
    Fault();
    if (m_stopped || other || texts != 1)
        return std::nullopt;
    return text;
}

std::optional<QString> CraneImportStream::Attribute(QLatin1StringView name)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    if (!attributes.hasAttribute(name))
        return std::nullopt;
    const QStringView value = attributes.value(name);
    if (!CheckLength(value))
        return std::nullopt;
    return value.toString();
}

QString CraneImportStream::Shared(QStringView text)
{
    const auto found = m_shared.constFind(text);
    if (found != m_shared.cend())
        return *found;
    QString kept = text.toString();
    // The stored string shares its characters with the returned one, so the key's view stays valid
    // after this method returns. A caller that changes its copy detaches it and leaves the stored
    // text alone.
    m_shared.insert(QStringView(kept), kept);
    return kept;
}

bool CraneImportStream::Count(qint64& counter, const ImportLimit& limit)
{
    // The counter is raised before the comparison: with a limit of 3 the third item passes and the
    // fourth is refused.
    if (++counter <= limit.value)
        return true;
    Refuse(context.TextWith(QString::fromLatin1(limit.messageKey), QString::number(limit.value)));
    return false;
}

std::optional<QString> CraneImportStream::FileVersion()
{
    if (!Count(m_fileVersions, velmarond::exchange::kFileVersions))
        return std::nullopt;
    // Content that is not one plain text becomes an empty version here; only a stopped reading
    // gives none.
    QString text = TextOnly().value_or(QString());
    if (m_stopped)
        return std::nullopt;
    return text;
}

void CraneImportStream::Refuse(const QString& message)
{
    // The first message wins: a fault found after a limit was passed adds no second one.
    if (m_stopped)
        return;
    m_stopped = true;
    context.report.Error(message);
}

QString CraneImportStream::FaultText() const
{
    if (!m_xml.hasError())
        return QString();
    return QStringLiteral("%1 (line %2, column %3)").arg(m_xml.errorString()).arg(m_xml.lineNumber()).arg(m_xml.columnNumber());
}

bool CraneImportStream::CheckLength(QStringView text)
{
    if (text.size() <= kTextLength.value)
        return true;
    Refuse(context.TextWith(QString::fromLatin1(kTextLength.messageKey), QString::number(kTextLength.value)));
    return false;
}

void CraneImportStream::Fault()
{
    if (m_xml.hasError())
        Refuse(context.TextWith(QStringLiteral("msg.import.unreadable"), m_fileName) + QLatin1Char('\n') + FaultText());
}
