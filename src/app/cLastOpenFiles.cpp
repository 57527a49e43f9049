/*
 * Holds the list as the raw text lines of its file and takes a line apart only when a field is
 * needed. Add, Remove and DeleteNotExistsFiles edit m_lines and end in Changed, which lifts the
 * write block left by a failed read and then calls the listeners. A change does not reach the disk
 * by itself: SaveToFile writes the whole list, and SaveAtExit or the destructor calls it at the
 * end.
 */
#include "app/cLastOpenFiles.h"

#include "core/TextCodec.h"
#include "platform/SafeSave.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

const QString kSeparator = QStringLiteral("||");

} // namespace

cLastOpenFiles::cLastOpenFiles(const QString& fileName)
    : m_fileName(fileName)
{
    if (!QFileInfo::exists(fileName))
        return;
    QString text;
    if (velmarond::ReadTextFile(fileName, text))
        m_lines = velmarond::SplitTextLines(text);
    else
        m_keepUnreadableFile = true;
}

cLastOpenFiles::~cLastOpenFiles()
{
    // After SaveAtExit there is no second attempt, even if that save failed or the list has
    // changed since.
    if (!m_savedAtExit)
        SaveToFile();
}

bool cLastOpenFiles::SaveAtExit()
{
    m_savedAtExit = true;
    // A kept file counts as success here, although SaveToFile answers false for the same case.
    return m_keepUnreadableFile || SaveToFile();
}

bool cLastOpenFiles::SaveToFile()
{
    if (m_keepUnreadableFile)
        return false;
    return velmarond::SafeSaveFile(m_fileName, velmarond::EncodeUtf16LeLines(m_lines));
}

QString cLastOpenFiles::CleanField(const QString& value)
{
    // A "|" next to the separator would shift the split as much as "||" inside.
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n]"));
    static const QRegularExpression bars(QStringLiteral("\\|{2,}"));
    static const QRegularExpression edgeBars(QStringLiteral("^\\||\\|$"));
    QString clean = value;
    // Breaks go first: "|", a line break and "|" would otherwise close up to "||" after the bars
    // were already reduced.
    clean.remove(breaks);
    clean.replace(bars, QStringLiteral("|"));
    // After the step above at most one bar is left at each end, so "|a||b|" becomes "|a|b|" and
    // then "a|b".
    clean.remove(edgeBars);
    return clean;
}

void cLastOpenFiles::Add(const QString& path, const QString& name, const QString& customer,
                         const QString& contact, const QString& street, const QString& town,
                         const QString& country, const QString& number, const QString& service)
{
    QStringList fields;
    for (const QString* value : {&path, &name, &customer, &contact, &street, &town, &country, &number, &service})
        fields << CleanField(*value);
    // Compares the cleaned path, since that is the form the stored lines hold.
    const int old = IndexOfPath(fields.first());
    if (old >= 0)
        m_lines.removeAt(old);
    m_lines.prepend(fields.join(kSeparator));
    Changed();
}

void cLastOpenFiles::Remove(const QString& path)
{
    // The path as Add stored it.
    const int index = IndexOfPath(CleanField(path));
    if (index >= 0)
        m_lines.removeAt(index);
    // The listeners are called even when no entry matched.
    Changed();
}

void cLastOpenFiles::DeleteNotExistsFiles()
{
    QStringList kept;
    for (const QString& line : std::as_const(m_lines)) {
        // A folder, or a line with an empty path, is dropped too.
        if (QFileInfo(SplitFields(line)[Path]).isFile())
            kept << line;
    }
    m_lines = kept;
    Changed();
}

int cLastOpenFiles::IndexOfPath(const QString& path) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        if (SplitFields(m_lines.at(i))[Path] == path)
            return i;
    }
    return -1;
}

void cLastOpenFiles::Changed()
{
    // Cleared before the calls below, so a listener that saves is not refused.
    m_keepUnreadableFile = false;
    if (OnChanged)
        OnChanged();
    // A consumer may end its own subscription while it is called.
    const auto subscribers = m_subscribers;
    for (const auto& subscriber : subscribers)
        subscriber.second();
}

int cLastOpenFiles::Subscribe(std::function<void()> consumer)
{
    // Numbers only rise, so an old one cannot end a newer subscription.
    const int id = m_nextSubscriber++;
    m_subscribers.emplace_back(id, std::move(consumer));
    return id;
}

void cLastOpenFiles::Unsubscribe(int id)
{
    std::erase_if(m_subscribers, [id](const auto& subscriber) { return subscriber.first == id; });
}

cLastOpenFiles::Fields cLastOpenFiles::SplitFields(const QString& line)
{
    Fields fields;
    const QStringList parts = line.split(kSeparator);
    // A short line leaves its last fields empty, and parts beyond the ninth are ignored.
    for (int i = 0; i < FieldCount && i < parts.size(); ++i)
        fields[static_cast<size_t>(i)] = parts.at(i);
    return fields;
}

void cLastOpenFiles::SplitLine(const QString& line, QString& path, QString& name, QString& customer,
                               QString& contact, QString& street, QString& town, QString& country,
                               QString& number, QString& service)
{
    const Fields f = SplitFields(line);
    path = f[Path];
    name = f[Name];
    customer = f[Customer];
    contact = f[Contact];
    street = f[Street];
    town = f[Town];
    country = f[Country];
    number = f[Number];
    service = f[Service];
}
