#pragma once
// The recent-plan list's first column: its text stays the plan's path (the
// list sorts and opens by it), and the cell shows the file name first with
// the folder after it.
#include <QStyledItemDelegate>

class RecentFileNameDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
