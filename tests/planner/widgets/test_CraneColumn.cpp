// The crane column of the plan window with sample crane 1 configured: its
// labels follow the side-panel model, and its picture for a look.
#include "../PlanerTestSupport.h"
#include "support/HookAtRadius.h"
#include "support/TestSupport.h"

#include "core/cPropertyList.h"
#include "crane/boom/cKranBoom.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "language/cLanguage.h"
#include "planner/ComboValuePainter.h"
#include "planner/LoadInfoPanel.h"
#include "planner/PlanInspectorHandlers.h"
#include "platform/PlanWindowModel.h"
#include "platform/widgets/InspectorView.h"
#include "planner/widgets/TCraneColumn.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QToolButton>

namespace planertest {
namespace {

class CraneColumnTest : public PlanerTest
{
protected:
    void SetUp() override
    {
        PlanerTest::SetUp();
        // Set before NewPlan receives the window, so the plan finds the panel from its first call
        // on.
        window.panel = &panel;
        panel.TranslateRows([this](const QString& key) { return language.GetText(key); }, QStringLiteral("m"),
                            QStringLiteral("t"));
        painter.BindAll(panel);
        plan = NewPlan(&window);
        // The handlers take the plan by reference, so they can only be made once NewPlan has
        // returned it. Their callback refreshes the load information in the same panel the column
        // shows.
        handlers = std::make_unique<velmarond::PlanInspectorHandlers>(
            *plan, panel, velmarond::PlanInspectorHandlers::Window{{}, [this] { velmarond::UpdateLoadInfoPanel(panel); }});
        handlers->Bind();
        column = std::make_unique<velmarond::TCraneColumn>(
            panel, velmarond::TCraneColumn::Texts{[this](const QString& key) { return language.GetText(key); },
                                                  QStringLiteral("t"), QStringLiteral("m")});
        // As the window opens a plan: with its updates locked.
        plan->UpdatesLocked = true;
        // Loading comes last, with handlers and column in place, so the values of the configured
        // crane have to reach labels that already exist.
        ASSERT_EQ(plan->LoadFromFile(QString(), 1, -1).outcome, velmarond::PlanLoadResult::NewPlan);
    }
    QString Shown(const char* label) const
    {
        // The label is looked up by object name at any depth below the column, so the name must
        // belong to an existing QLabel.
        return column->findChild<QLabel*>(QLatin1String(label))->text();
    }

    cPropertyList languageConfig;
    // Keeps a pointer to languageConfig, which is therefore declared first and outlives it.
    cLanguage language{&languageConfig, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    velmarond::PlanWindowModel panel;
    // The painter is constructed before SetUp has made a plan. It therefore gets a function that
    // looks the chart up at each call and yields null while there is no plan, no crane list or no
    // active crane.
    velmarond::ComboValuePainter painter{velmarond::ComboValuePainter::Context{
        &panel, &language, QStringLiteral("m"), QStringLiteral("t"),
        [this]() -> const cKranChart* {
            const cKran* crane = plan && plan->Cranes ? plan->Cranes->GetActiveCrane() : nullptr;
            return crane ? crane->GetChart() : nullptr;
        },
        nullptr, nullptr, [](const QString& action) { return action; }}};
    // Handlers and column are declared after panel, so they are destroyed before the model they
    // were constructed with.
    std::unique_ptr<velmarond::PlanInspectorHandlers> handlers;
    std::unique_ptr<velmarond::TCraneColumn> column;
};

TEST_F(CraneColumnTest, TheColumnShowsTheConfiguredCrane)
{
    EXPECT_EQ(Shown("lblInfoLoadMax"), panel.Caption(QStringLiteral("lblInfoLoadMax")));
    // Label and model would also agree if neither had been filled, so the placeholder is ruled out
    // separately.
    EXPECT_NE(Shown("lblInfoLoadMax"), QStringLiteral("-.-"));
    // A direct write to the model shows that the label follows later changes too, and the decimal
    // comma that the text arrives unaltered.
    panel.SetCaption(QStringLiteral("lblInfoRadius"), QStringLiteral("7,5"));
    EXPECT_EQ(Shown("lblInfoRadius"), QStringLiteral("7,5"));

    column->resize(330, 900);
    column->show();
    // Runs the pending show and layout events, so that the picture is taken of the laid-out
    // column.
    QApplication::processEvents();
    const QPixmap picture = column->grab();
    EXPECT_TRUE(picture.save(testsupport::OutputDir() + QStringLiteral("/crane-column.png")));
}

// The load information shows the radius the permitted load belongs to: at
// 3.004 m the chart (60 t at 3 m, 50 t at 4 m) is read at 3.1 m, so the
// panel says 3.01 m beside 59.00 t, never 3.0 m.
TEST_F(CraneColumnTest, TheLoadInformationShowsTheRadiusThePermittedLoadBelongsTo)
{
    cKran& crane = *plan->Cranes->GetActiveCrane();
    // With the automatic choice off and the cell fixed, the expected load depends on the radius
    // alone.
    crane.GetChart()->SetAutomaticTelescope(false);
    crane.GetChart()->SetTelescopeCellX(1);
    ASSERT_TRUE(testsupport::PutHookAt(*crane.GetBoom(), 3.004, crane.GetBoom()->GetRotationPointX()));
    // The hook was placed directly on the boom, so the panel is brought up to date here before the
    // labels are read.
    plan->Cranes->UpdateChartInspector();
    // Rounding to the nearest centimetre would turn 3.004 into 3.00, less than the real radius;
    // 3.01 is the next centimetre up.
    EXPECT_EQ(Shown("lblInfoRadius"), QStringLiteral("3.01"));
    // Between 60 t at 3 m and 50 t at 4 m the load falls 1 t per 0.1 m, so 3.1 m gives 59.00,
    // while 3.004 m itself would give 59.96.
    EXPECT_EQ(Shown("lblInfoLoadMax"), QStringLiteral("59.00"));

    column->resize(330, 900);
    column->show();
    QApplication::processEvents();
    QWidget* info = column->findChild<QWidget*>(QStringLiteral("pnlInfoLoad"));
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->grab().save(testsupport::OutputDir() + QStringLiteral("/load-information-radius.png")));
}

// In German the column names the crane's radius with one word: every
// caption and hint says Ausladung, none Radius.
TEST_F(CraneColumnTest, TheGermanColumnNamesTheRadiusWithOneWord)
{
    ASSERT_TRUE(language.SetLanguage(QStringLiteral("Deutsch")));
    // The column got its texts when it was constructed in English, so after the language change
    // they are handed over again, units included.
    column->Translate(velmarond::TCraneColumn::Texts{[this](const QString& key) { return language.GetText(key); },
                                                     QStringLiteral("t"), QStringLiteral("m")});
    QStringList radius;
    QStringList mixed;
    for (const QWidget* widget : column->findChildren<QWidget*>()) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        // Widgets that are not labels contribute an empty text, which matches neither word, and
        // their tooltip.
        for (const QString& text : {label ? label->text() : QString(), widget->toolTip()}) {
            if (text.contains(QStringLiteral("Ausladung")))
                radius << text;
            if (text.contains(QStringLiteral("Radius")))
                mixed << text;
        }
    }
    // Without this lower bound the test would also pass if the column had stayed untranslated and
    // no German text was found at all.
    EXPECT_GE(radius.size(), 2) << radius.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(mixed.isEmpty()) << mixed.join(QLatin1Char('|')).toStdString();
}

TEST_F(CraneColumnTest, ASpinArrowNamesItsMoveAction)
{
    QStringList actions;
    QObject::connect(column.get(), &velmarond::TCraneColumn::ActionRequested,
                     [&](const QString& action) { actions << action; });
    const auto buttons = column->findChild<QWidget*>(QStringLiteral("JvSpinButtonMainBoomLength"))
                             ->findChildren<QToolButton*>();
    // Must be fatal, because the calls to at() below need both indexes to exist.
    ASSERT_EQ(buttons.size(), 2);
    buttons.at(0)->click();
    buttons.at(1)->click();
    // Comparing the whole list checks the order as well: the first button is up, the second down,
    // and each click requests exactly one action.
    EXPECT_EQ(actions, (QStringList{"actMainBoomUp", "actMainBoomDown"}));
}

} // namespace
} // namespace planertest
