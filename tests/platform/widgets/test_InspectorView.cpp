// The inspector on screen: hidden rows, an open editor that follows what
// the code writes and hands on only what the user does.
#include <gtest/gtest.h>

#include "platform/InspectorModel.h"
#include "platform/widgets/InspectorComboEditor.h"
#include "platform/widgets/InspectorItemModel.h"
#include "platform/widgets/InspectorView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace {

using velmarond::InspectorItemKind;
using velmarond::InspectorModel;
using velmarond::InspectorView;

class InspectorViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        model.AddRow("head", InspectorItemKind::Toolbar);
        model.AddRow("combo", InspectorItemKind::Combo, "head");
        model.AddRow("calc", InspectorItemKind::Calc, "head");
        model.AddRow("check", InspectorItemKind::Check, "head");
        model.SetLines("combo", {"a", "b", "c"});
        model.SetChangeHandler([this](const QString& row, const QString& value) { events << "change " + row + "=" + value; });
        model.SetEditHandler([this](const QString& row, const QString& value) { events << "edit " + row + "=" + value; });
        view.resize(300, 200);
        view.show();
    }
    QModelIndex Cell(const char* row) const
    {
        return static_cast<velmarond::InspectorItemModel*>(view.model())->IndexOf(QLatin1String(row), 1);
    }
    template <typename Editor>
    Editor* OpenEditor(const char* row)
    {
        view.setCurrentIndex(Cell(row));
        view.edit(Cell(row));
        QApplication::processEvents();
        return view.findChild<Editor*>();
    }

    InspectorModel model{QStringLiteral("nxInspectorTest")};
    InspectorView view{model};
    QStringList events;
};

TEST_F(InspectorViewTest, AnOpenEditorFollowsTheCodeAndNeverWritesBack)
{
    auto* edit = OpenEditor<QLineEdit>("calc");
    ASSERT_NE(edit, nullptr);
    model.SetValue("calc", "12,5");
    EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
    QTest::keyClick(edit, Qt::Key_Tab);  // leaving without typing
    EXPECT_EQ(events, QStringList{"change calc=12,5"});

    auto* combo = OpenEditor<velmarond::InspectorComboEditor>("combo");
    ASSERT_NE(combo, nullptr);
    model.SetItemIndex("combo", 2);
    EXPECT_EQ(combo->currentIndex(), 2);
    model.SetLines("combo", {"x", "y", "z", "w"});
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(events.last(), QStringLiteral("change combo=c"));
    emit combo->activated(1);  // the user's choice
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"change combo=y", "edit combo=y"}));
}

TEST_F(InspectorViewTest, TypedTextReachesTheModelWhenTheEditEnds)
{
    auto* edit = OpenEditor<QLineEdit>("calc");
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "7");
    EXPECT_TRUE(events.isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(events, (QStringList{"change calc=7", "edit calc=7"}));
}

TEST_F(InspectorViewTest, HiddenRowsAreLeftOut)
{
    const QModelIndex caption = Cell("calc").siblingAtColumn(0);
    EXPECT_FALSE(view.isRowHidden(caption.row(), caption.parent()));
    model.SetVisible("calc", false);
    EXPECT_TRUE(view.isRowHidden(caption.row(), caption.parent()));
}

} // namespace
