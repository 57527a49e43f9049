#include "app/RecentFileRows.h"

#include "app/cLastOpenFiles.h"

namespace velmarond {

namespace {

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

constexpr auto kSeparator = "||";

bool Matches(const cLastOpenFiles::Fields& fields, const QString& filter)
{
    for (const QString& field : fields) {
        if (field.toLower().contains(filter))
            return true;
    }
    return false;
}

RecentFileRow RowOf(const cLastOpenFiles::Fields& fields)
{
    RecentFileRow row;
    row.path = fields[cLastOpenFiles::Path];
    row.columns = {fields[cLastOpenFiles::Number], fields[cLastOpenFiles::Name], fields[cLastOpenFiles::Service],
                   fields[cLastOpenFiles::Customer], fields[cLastOpenFiles::Contact],
                   fields[cLastOpenFiles::Street], fields[cLastOpenFiles::Town]};
    return row;
}

void AddRows(const QStringList& lines, const QString& filter, std::vector<RecentFileRow>& rows)
{
    for (const QString& line : lines) {
        // A line that does not hold the filter at all has no field that does.
        if (!filter.isEmpty() && !line.toLower().contains(filter))
            continue;
        const cLastOpenFiles::Fields fields = cLastOpenFiles::SplitFields(line);
        if (filter.isEmpty() || Matches(fields, filter))
            rows.push_back(RowOf(fields));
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

} // namespace velmarond
