// The one-line item delegate draws a list exactly as the style's own item
// drawing does: short and cut-off texts, a picture, a selected row, the
// focus frame, left to right and right to left, enabled and disabled; and
// the recent-plan list's name column shows its caption the same way.
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/RecentFileNameDelegate.h"
#include "ui/SingleLineItemDelegate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTreeWidget>

#include <memory>

namespace {

QIcon Picture()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(Qt::darkCyan);
    painter.drawEllipse(1, 2, 13, 11);
    return QIcon(pixmap);
}

struct ListLook
{
    const char* name;
    Qt::LayoutDirection direction;
    bool enabled;
    bool focused;
};

// A list like the recent plans: whole rows selected, one row height, a
// picture in the first column and columns too narrow for some texts.
std::unique_ptr<QTreeWidget> MakeList(const ListLook& look, QAbstractItemDelegate* delegate,
                                      QAbstractItemDelegate* firstColumn)
{
    auto list = std::make_unique<QTreeWidget>();
    list->setLayoutDirection(look.direction);
    list->setEnabled(look.enabled);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setColumnCount(3);
    list->setHeaderLabels({QStringLiteral("File"), QStringLiteral("No."), QStringLiteral("Project")});
    if (delegate) {
        delegate->setParent(list.get());
        list->setItemDelegate(delegate);
    }
    if (firstColumn) {
        firstColumn->setParent(list.get());
        list->setItemDelegateForColumn(0, firstColumn);
    }
    const QStringList rows[] = {
        {QStringLiteral("/yard/north/a.plan"), QStringLiteral("7"), QStringLiteral("Tower")},
        {QStringLiteral("/yard/a very long folder name that is cut off/b.plan"), QStringLiteral("12345678901234"),
         QStringLiteral("Bridge span lifted in two halves over the river")},
        {QStringLiteral("/c.plan"), QString(), QStringLiteral("Wärmepumpe · Ölraffinerie")},
    };
    for (const QStringList& texts : rows) {
        auto* item = new QTreeWidgetItem(list.get(), texts);
        item->setIcon(0, Picture());
    }
    list->topLevelItem(1)->setSelected(true);
    list->resize(420, 120);
    list->setColumnWidth(0, 150);
    list->setColumnWidth(1, 60);
    list->show();
    if (look.focused) {
        // The current row of the list that has the keyboard focus carries the focus frame.
        QApplication::setActiveWindow(list.get());
        list->setFocus();
        list->setCurrentItem(list->topLevelItem(1), 0, QItemSelectionModel::NoUpdate);
    }
    return list;
}

class RecentCaption : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override
    {
        return probe.displayText(value, locale);
    }
    RecentFileNameDelegate probe;
};

class SingleLineItemDelegateTest : public ::testing::TestWithParam<ListLook>
{
protected:
    // Each list is drawn while it is the only one, so that a focused list keeps its focus.
    static QImage Drawn(const ListLook& look, QAbstractItemDelegate* delegate, QAbstractItemDelegate* firstColumn)
    {
        return MakeList(look, delegate, firstColumn)->grab().toImage();
    }
};

TEST_P(SingleLineItemDelegateTest, DrawsTheSamePixelsAsTheStyle)
{
    const ListLook look = GetParam();
    const QImage expected = Drawn(look, nullptr, nullptr);
    const QImage actual = Drawn(look, new SingleLineItemDelegate, nullptr);
    expected.save(testsupport::OutputDir() + QStringLiteral("/single-line-%1-style.png").arg(look.name));
    actual.save(testsupport::OutputDir() + QStringLiteral("/single-line-%1.png").arg(look.name));
    EXPECT_EQ(actual, expected);
}

TEST_P(SingleLineItemDelegateTest, TheRecentPlanCaptionLooksAsTheStyleDrawsIt)
{
    const ListLook look = GetParam();
    EXPECT_EQ(Drawn(look, new SingleLineItemDelegate, new RecentFileNameDelegate),
              Drawn(look, nullptr, new RecentCaption));
}

INSTANTIATE_TEST_SUITE_P(Looks, SingleLineItemDelegateTest,
                         ::testing::Values(ListLook{"ltr", Qt::LeftToRight, true, false},
                                           ListLook{"focused", Qt::LeftToRight, true, true},
                                           ListLook{"rtl", Qt::RightToLeft, true, false},
                                           ListLook{"disabled", Qt::LeftToRight, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
