#pragma once
// The rows of a recent-plan list: the entries of the recent-file list and,
// after them, the sample plans shipped in the data folder, filtered by a
// search text. Windows put the rows into their list widgets.
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

class cLastOpenFiles;

namespace velmarond {

// One shown plan: the caption is the path, then the columns in list order.
struct RecentFileRow
{
    enum Column { Number, Name, Service, Customer, Contact, Street, Town, ColumnCount };
    QString path;
    std::array<QString, ColumnCount> columns;
};

// How the list shows a plan's path: the file name whole, then its folder
// in brackets, so that a narrow column still shows the name.
QString RecentFileCaption(const QString& path);

// The eight sample plans as entries: samplesFolder + "1.plan" ... "8.plan",
// "1_us.plan" ... for the imperial unit (unit 1).
QStringList SampleEntries(const QString& samplesFolder, int unit);

// The entries followed by the samples; with a filter only those whose nine
// fields hold the filter somewhere, case ignored (the country is searched
// though it is no column).
std::vector<RecentFileRow> FillListView(const QStringList& entries, const QString& filter,
                                        const QString& samplesFolder, int unit);
std::vector<RecentFileRow> FillListView(const cLastOpenFiles& list, const QString& filter,
                                        const QString& samplesFolder, int unit);

} // namespace velmarond
