#pragma once
// An exchange file read as a stream of elements, so that nothing of it is
// held but the records it becomes: every value is checked against the text
// limit as it comes, every kind of record is counted against its limit,
// and the first limit passed (or a fault of the XML) stops the reading with
// one message to the user.
#include "files/CraneExchangeContext.h"
#include "files/CraneImportLimits.h"

#include <QHash>
#include <QString>
#include <QXmlStreamReader>

#include <optional>

class QIODevice;

class CraneImportStream
{
public:
    // `fileName` names the file in the message on a fault of its XML.
    CraneImportStream(const CraneExchangeContext& context, QIODevice& device, const QString& fileName = {});

    const CraneExchangeContext& context;

    // Moves to the document element; false (told) when there is none.
    bool EnterRoot();
    // Moves to the next child element of the element last entered; false
    // at its end, when the reading stopped, or on a fault (told).
    bool NextChild();
    // The name of the element the stream stands at.
    QStringView Name() const { return m_xml.name(); }
    bool Named(const char* name) const { return m_xml.name() == QLatin1String(name); }
    // Reads past the rest of the element the stream stands at.
    void Skip();

    // The text of the element the stream stands at when its whole content is
    // one text (blanks between child elements do not count); reads to the
    // element's end. None for anything else, and when it is too long (told).
    std::optional<QString> TextOnly();
    // The value of the named attribute of the element the stream stands at;
    // none when it is absent, or too long (told).
    std::optional<QString> Attribute(QLatin1StringView name);
    // Each attribute of the element in turn, with its value.
    template <typename Visit>
    bool ForEachAttribute(Visit visit)
    {
        for (const QXmlStreamAttribute& attribute : m_xml.attributes()) {
            if (!CheckLength(attribute.value()))
                return false;
            visit(attribute.name(), attribute.value());
        }
        return true;
    }

    // The same text as one shared string: a chart repeats the same few
    // texts (column numbers, boom lengths, radii) thousands of times.
    QString Shared(QStringView text);

    // One more of what `limit` bounds; false (told, the reading stops)
    // when the count passes it.
    bool Count(qint64& counter, const velmarond::exchange::ImportLimit& limit);
    // The FileVersion element the stream stands at, counted against its
    // limit over the whole file and read to its end: its text, empty when
    // it holds no text alone; none when the reading stopped (told).
    std::optional<QString> FileVersion();
    // Stops the reading with that message (told).
    void Refuse(const QString& message);
    // The XML's own description of its fault, with line and column; empty
    // while the stream has none.
    QString FaultText() const;
    // The reading stopped: a limit passed, a fault of the XML, or a
    // refusal; the user was told.
    bool Stopped() const { return m_stopped; }

private:
    bool CheckLength(QStringView text);
    void Fault();

    QXmlStreamReader m_xml;
    QString m_fileName;
    // Each text once, found by its characters: the key views the text it
    // finds, whose characters stay where they are while the text is held.
    QHash<QStringView, QString> m_shared;
    qint64 m_fileVersions = 0;
    bool m_stopped = false;
};
