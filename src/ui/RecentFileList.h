#pragma once
// A list widget that shows the recent plans (the rows of FillListView:
// the path, then project number, name, service, customer, contact, street
// and town) and follows the recent-file list: every change refills it at
// once, with the filter its owner gives at that moment.
#include "app/RecentFileRows.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QTreeWidget;
class cLastOpenFiles;

class RecentFileList : public QObject
{
    Q_OBJECT
public:
    static constexpr int kColumnCount = 1 + velmarond::RecentFileRow::ColumnCount;

    // Neither is owned; the binding ends with the list widget or with this
    // object, whichever goes first. filter: the search text (none: all).
    RecentFileList(cLastOpenFiles& files, QTreeWidget* list, std::function<QString()> filter = {});
    ~RecentFileList() override;
    RecentFileList(const RecentFileList&) = delete;
    RecentFileList& operator=(const RecentFileList&) = delete;

    // Fills again from the list, the samples of the data folder and the unit.
    void Refill();
    // Replaces the list widget's items by the rows, with its drawing held
    // back meanwhile and the wait cursor shown.
    static void Fill(QTreeWidget* list, const std::vector<velmarond::RecentFileRow>& rows);

private:
    cLastOpenFiles& m_files;
    QPointer<QTreeWidget> m_list;
    std::function<QString()> m_filter;
    int m_subscription;
};
