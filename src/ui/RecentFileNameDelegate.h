#pragma once
// The recent-plan list's first column: its text stays the plan's path (the
// list sorts and opens by it), and the cell shows the file name first with
// the folder after it.
#include "ui/SingleLineItemDelegate.h"

class RecentFileNameDelegate : public SingleLineItemDelegate
{
    Q_OBJECT
public:
    using SingleLineItemDelegate::SingleLineItemDelegate;

    QString displayText(const QVariant& value, const QLocale& locale) const override;
};
