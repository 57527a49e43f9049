#include "ui/RecentFileList.h"

#include "app/cApp.h"
#include "app/cLastOpenFiles.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/RecentFileNameDelegate.h"
#include "ui/SingleLineItemDelegate.h"

#include <QDir>

#include <QTreeWidget>

RecentFileList::RecentFileList(cLastOpenFiles& files, QTreeWidget* list, std::function<QString()> filter)
    : QObject(list), m_files(files), m_list(list), m_filter(std::move(filter)),
      m_subscription(files.Subscribe([this]() { Refill(); }))
{
}

RecentFileList::~RecentFileList()
{
    m_files.Unsubscribe(m_subscription);
}

void RecentFileList::Refill()
{
    if (!m_list)
        return;
    cApp& app = *cApp::GetInstance();
    const QString filter = m_filter ? m_filter() : QString();
    Fill(m_list, velmarond::FillListView(m_files, filter, app.CommonDataFolder + QStringLiteral("samples/"),
                                         app.GetUnit()));
}

void RecentFileList::Fill(QTreeWidget* list, const std::vector<velmarond::RecentFileRow>& rows)
{
    const velmarond::ScopedWaitCursor wait;
    list->setUpdatesEnabled(false);
    list->clear();
    list->setColumnCount(kColumnCount);
    if (!qobject_cast<SingleLineItemDelegate*>(list->itemDelegate()))
        list->setItemDelegate(new SingleLineItemDelegate(list));
    if (!qobject_cast<RecentFileNameDelegate*>(list->itemDelegateForColumn(0)))
        list->setItemDelegateForColumn(0, new RecentFileNameDelegate(list));
    const QIcon icon = velmarond::MainIcon(velmarond::ImgNew);
    QList<QTreeWidgetItem*> items;
    items.reserve(static_cast<qsizetype>(rows.size()));
    for (const velmarond::RecentFileRow& row : rows) {
        QStringList texts{row.path};
        for (const QString& column : row.columns)
            texts << column;
        auto* item = new QTreeWidgetItem(texts);
        item->setIcon(0, icon);
        item->setToolTip(0, velmarond::PlainToolTip(QDir::toNativeSeparators(row.path)));
        items << item;
    }
    list->addTopLevelItems(items);
    list->setUpdatesEnabled(true);
}
