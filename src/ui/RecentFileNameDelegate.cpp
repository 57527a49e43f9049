#include "ui/RecentFileNameDelegate.h"

#include "app/RecentFileRows.h"

QString RecentFileNameDelegate::displayText(const QVariant& value, const QLocale&) const
{
    return velmarond::RecentFileCaption(value.toString());
}
