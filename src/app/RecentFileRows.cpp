/*
 * Turns recent-file lines and the built-in samples into list rows, keeping those with a field that
 * holds the search text. The samples are first written as lines of the same "||" form, so both
 * kinds pass through AddRows. There each line is lowered into a reused buffer and tested, and only
 * a line that passes is split into a row.
 */
#include "app/RecentFileRows.h"

#include "app/cLastOpenFiles.h"

#include <QDir>
#include <QFileInfo>

namespace velmarond {

namespace {

// The texts are UTF-8 bytes, so they must go through QString::fromUtf8; a Latin-1 conversion would
// spoil the umlauts.
struct Sample
{
    const char* name;
    const char* customer;
    const char* contact;
    const char* street;
    const char* town;
};

// The project data the sample plan files carry.
constexpr std::array<Sample, 8> kSamples{{
    {"Kirche Weiden", "Pfarrgemeinde St. Josef", "Herr Albrecht", "Kirchplatz 1", "Weiden"},
    {"Industrie Gebäude", "Maschinenbau Roth GmbH", "Frau Lindner", "Gewerbering 12", "Bayreuth"},
    {"5 Krane", "Baugesellschaft Isar", "Herr Kranz", "Landsberger Straße 80", "München"},
    {"Hohes Gebäude", "Spree Hochbau AG", "Frau Weber", "Friedrichstraße 200", "Berlin"},
    {"Bierhaus", "Brauerei Augusttal", "Herr Hopf", "Brauhausgasse 3", "Augusttal"},
    {"Fertigteile", "Betonwerk Haussen", "Herr Stein", "Werkstraße 7", "Haussen"},
    {"Gelände", "Stadtwerke Bamberg", "Frau Auer", "Am Hafen 5", "Bamberg"},
    {"Brücke", "Rheinbrücken Bau KG", "Herr Brück", "Deutzer Ufer 9", "Köln"},
}};

// Matches steps over this with a fixed 2, so a separator of another length needs a change there
// too. SplitFields has to cut at the same text.
constexpr auto kSeparator = "||";

// text in lower case, as QString::toLower gives it, into buffer, which is
// kept from line to line. Every character but one lowers to one character:
// a text with that one (or with a surrogate pair) is lowered the usual way.
QStringView Lowered(const QString& text, QString& buffer)
{
    buffer.resize(text.size());
    // data() detaches: after the fallback below the buffer may share its characters with the text
    // of an entry, which must not be overwritten.
    QChar* out = buffer.data();
    const QChar* in = text.constData();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = in[i].unicode();
        // ASCII letters are lowered by arithmetic, "A" (65) to "a" (97), which spares the table
        // lookup for most plain text.
        if (c < 0x80) {
            out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c);
        } else if (c == 0x0130 || QChar::isSurrogate(c)) {
            // Starts over with the whole text, since the result may differ in length: U+0130
            // becomes an "i" and a combining dot. The returned view points into buffer and holds
            // only until the next call.
            buffer = text.toLower();
            return buffer;
        } else {
            out[i] = QChar(char16_t(QChar::toLower(char32_t(c))));
        }
    }
    return buffer;
}

// The first nine fields of the lowered line (lowering keeps the separators).
bool Matches(QStringView lowered, const QString& filter)
{
    qsizetype start = 0;
    // Testing field by field keeps a filter from matching across a separator, and text behind the
    // last counted field is not searched. In "ab||cd" the first field ends at 2 and the next
    // starts at 4; there no separator follows, so the length -1 takes the rest and the loop ends.
    for (int field = 0; field < cLastOpenFiles::FieldCount; ++field) {
        const qsizetype end = lowered.indexOf(QLatin1String(kSeparator), start);
        const QStringView text = lowered.mid(start, end < 0 ? -1 : end - start);
        if (text.contains(filter))
            return true;
        if (end < 0)
            break;
        start = end + 2;
    }
    return false;
}

// The columns are filled by position, so their order here must stay that of RecentFileRow::Column.
RecentFileRow RowOf(const cLastOpenFiles::Fields& fields)
{
    RecentFileRow row;
    row.path = fields[cLastOpenFiles::Path];
    row.columns = {fields[cLastOpenFiles::Number], fields[cLastOpenFiles::Name], fields[cLastOpenFiles::Service],
                   fields[cLastOpenFiles::Customer], fields[cLastOpenFiles::Contact],
                   fields[cLastOpenFiles::Street], fields[cLastOpenFiles::Town]};
    return row;
}

// The filter must arrive in lower case, as the lines are lowered before the test; an empty one
// keeps every line.
void AddRows(const QStringList& lines, const QString& filter, std::vector<RecentFileRow>& rows)
{
    QString buffer;
    for (const QString& line : lines) {
        if (!filter.isEmpty()) {
            const QStringView lowered = Lowered(line, buffer);
            // A line that does not hold the filter at all has no field that does.
            if (!lowered.contains(filter) || !Matches(lowered, filter))
                continue;
        }
        // Split from the line itself, not from its lowered form, so the row shows the text in its
        // own case.
        rows.push_back(RowOf(cLastOpenFiles::SplitFields(line)));
    }
}

} // namespace

QStringList SampleEntries(const QString& samplesFolder, int unit)
{
    QStringList entries;
    const QString ending = unit == 1 ? QStringLiteral("_us.plan") : QStringLiteral(".plan");
    for (size_t i = 0; i < kSamples.size(); ++i) {
        const Sample& sample = kSamples[i];
        const int number = static_cast<int>(i) + 1;
        // The order must be the one SplitFields expects of a stored entry. The folder is joined
        // without a slash, so it has to end with one; the number is padded to five digits, "00001"
        // for the first sample.
        const QStringList fields{samplesFolder + QString::number(number) + ending,
                                 QString::fromUtf8(sample.name),
                                 QString::fromUtf8(sample.customer),
                                 QString::fromUtf8(sample.contact),
                                 QString::fromUtf8(sample.street),
                                 QString::fromUtf8(sample.town),
                                 QStringLiteral("Deutschland"),
                                 QStringLiteral("%1").arg(number, 5, 10, QLatin1Char('0')),
                                 QString()};
        entries << fields.join(QLatin1String(kSeparator));
    }
    return entries;
}

std::vector<RecentFileRow> FillListView(const QStringList& entries, const QString& filter,
                                        const QString& samplesFolder, int unit)
{
    const QString lowerFilter = filter.toLower();
    std::vector<RecentFileRow> rows;
    // Room for the unfiltered case, the most rows there can be, so adding never moves them.
    rows.reserve(static_cast<size_t>(entries.size()) + kSamples.size());
    AddRows(entries, lowerFilter, rows);
    AddRows(SampleEntries(samplesFolder, unit), lowerFilter, rows);
    return rows;
}

std::vector<RecentFileRow> FillListView(const cLastOpenFiles& list, const QString& filter,
                                        const QString& samplesFolder, int unit)
{
    return FillListView(list.GetLines(), filter, samplesFolder, unit);
}

// "plans/a.plan" becomes "a.plan (plans)"; a bare file name gets "." as its folder.
QString RecentFileCaption(const QString& path)
{
    if (path.isEmpty())
        return {};
    const QFileInfo file(path);
    return file.fileName() + QStringLiteral(" (") + QDir::toNativeSeparators(file.path()) + QLatin1Char(')');
}

} // namespace velmarond
