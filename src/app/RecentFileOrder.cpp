/*
 * Orders two rows of the recent-plan list by one column and shares the list's width among its
 * columns.
 */
#include "app/RecentFileOrder.h"

namespace velmarond {

namespace {

// localeAwareCompare promises only a sign, so its result is brought to -1, 0 or 1 before it may be
// negated.
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

int ProjectNumber(const QString& text)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : 0;
}

} // namespace

int CompareRecentRows(const QStringList& a, const QStringList& b, int column, bool ascending)
{
    int result = 0;
    if (column == 1) {
        const int left = ProjectNumber(a.value(1));
        const int right = ProjectNumber(b.value(1));
        result = (left > right) - (left < right);
    } else {
        result = Sign(QString::localeAwareCompare(a.value(column), b.value(column)));
    }
    return ascending ? result : -result;
}

std::array<int, kRecentListColumns> AutomaticColumnWidths(int clientWidth)
{
    // The shares add up to 100, but cutting can leave pixels over: a width of 333 gives 66, 26,
    // 46, 46, 33, 33, 46 and 33, together 329.
    static constexpr std::array<int, kRecentListColumns> percent = {20, 8, 14, 14, 10, 10, 14, 10};
    const double unit = clientWidth * 0.01;
    std::array<int, kRecentListColumns> widths{};
    for (size_t i = 0; i < widths.size(); ++i)
        widths[i] = static_cast<int>(unit * percent[i]);
    return widths;
}

} // namespace velmarond
