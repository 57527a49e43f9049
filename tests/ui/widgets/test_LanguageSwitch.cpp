// A language switch reaches every open window: with a plan, the crane
// catalogue, the comparison, the translation editor, the welcome, extras and
// web pages and a crane record editor open, English to German leaves no
// text of the English table anywhere a window shows one.
#include <gtest/gtest.h>

#include "editors/frmLoadData.h"
#include "editors/frmLoadDataNew.h"
#include "editors/widgets/frmObjectEdit.h"
#include "language/cLanguage.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/widgets/TOGLPanel.h"
#include "db/widgets/frmObjectSelect.h"
#include "ui/frmLanguage.h"
#include "ui/widgets/MainWindowFixture.h"
#include "ui/widgets/ShownTexts.h"
#include "support/TestSupport.h"

#include "db/widgets/CraneListViews.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableWidget>
#include <QTreeWidget>

#include <memory>

namespace {

class LanguageSwitchTest : public MainWindowFixture
{
protected:
    void SetUp() override
    {
        TOGLPanel::SetContextProbe([] { return false; });
        TFormPlaner::SetPrinterSource([] { return velmarond::PrinterSetup{}; });
        ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
        MainWindowFixture::SetUp();
    }
    void TearDown() override
    {
        FormLoadData = nullptr;
        FormLoadDataNew = nullptr;
        TFormObjectSelect::SetHandler({});
        MainWindowFixture::TearDown();
        TFormPlaner::SetPrinterSource({});
        TOGLPanel::SetContextProbe({});
    }

    void NewPlanWithCrane(const QString& craneId)
    {
        TFormObjectSelect::SetHandler([craneId](TFormObjectSelect& dialog) {
            dialog.tvOverview->setCurrentItem(dialog.tvOverview->topLevelItem(0));
            const QList<QTreeWidgetItem*> rows =
                dialog.lvCranes->findItems(craneId, Qt::MatchExactly, velmarond::ColCraneId);
            if (rows.isEmpty())
                return false;
            dialog.lvCranes->setCurrentItem(rows.first());
            return true;
        });
        main->actFileNew->trigger();
    }
};

TEST_F(LanguageSwitchTest, EnglishToGermanLeavesNoEnglishTextInAnyOpenWindow)
{
    NewPlanWithCrane(QStringLiteral("1"));
    ASSERT_EQ(main->PlanWindows().size(), 1);
    for (QAction* opener : {main->actOptionsObjectOverview, main->actCompareCranes, main->actLanguageEdit,
                            main->actFileWelcome, main->actExtras, main->actWebbrowser})
        opener->trigger();
    auto editor = std::make_unique<TFormObjectEdit>(main.get());
    ASSERT_TRUE(editor->LoadCrane(1));
    editor->show();
    // The dialogs that live as long as the main window, shown or not.
    FormLoadData = new TFormLoadData(main.get());
    FormLoadDataNew = new TFormLoadDataNew(main.get());
    TFormObjectSelect& select = TFormObjectSelect::Instance(main.get());
    QApplication::processEvents();

    // The record's choices survive the texts being set again.
    const int sourceType = editor->cboSourceType->currentIndex();
    ASSERT_GE(sourceType, 0);
    ASSERT_GT(editor->lvLoad->topLevelItemCount(), 0);
    editor->lvLoad->topLevelItem(0)->setSelected(true);
    const QString firstChart = editor->lvLoad->topLevelItem(0)->text(0);

    // User data: the tables the translation editor edits, and each
    // language's own name in the language menu.
    auto* translations = qobject_cast<TFormLanguage*>(main->ChildFormOf(-2));
    ASSERT_NE(translations, nullptr);
    QStringList languageNames;
    for (const TLanguage& language : test.app->Language->GetLanguages())
        languageNames << language.DisplayName;
    const QList<QWidget*> windows{main.get(), editor.get(), FormLoadData, FormLoadDataNew, &select};
    // The texts of the first table that the second does not hold as well.
    const auto leftOf = [&](const testsupport::TableTexts& first, const testsupport::TableTexts& second) {
        QStringList left;
        for (QWidget* window : windows)
            for (const testsupport::ShownText& shown : testsupport::ShownTexts(window, {translations->NextGrid}))
                if (first.Holds(shown.text) && !second.Holds(shown.text) && !languageNames.contains(shown.text))
                    left << shown.where + QStringLiteral(": ") + shown.text;
        left.removeDuplicates();
        return left;
    };

    const testsupport::TableTexts english = testsupport::TableTexts::Of(*test.app->Language);
    main->mnuLanguageDummyClick(QStringLiteral("Deutsch"));
    ASSERT_EQ(test.app->Language->GetCurrentLanguage().DisplayName, QStringLiteral("Deutsch"));
    const testsupport::TableTexts german = testsupport::TableTexts::Of(*test.app->Language, english.Keys());
    QApplication::processEvents();

    EXPECT_EQ(editor->cboSourceType->currentIndex(), sourceType);
    ASSERT_GT(editor->lvLoad->topLevelItemCount(), 0);
    EXPECT_EQ(editor->lvLoad->topLevelItem(0)->text(0), firstChart);
    EXPECT_TRUE(editor->lvLoad->topLevelItem(0)->isSelected());
    // The walk sees the windows' texts: German ones now, which English does not share.
    const QStringList shownGerman = leftOf(german, english);
    EXPECT_GT(shownGerman.size(), 500);
    const QString currentLoad = QStringLiteral("body/CraneColumn/pnlInfoLoad/QLabel: ") + test.Text("planner.info.currentload");
    EXPECT_TRUE(shownGerman.contains(currentLoad)) << "the crane column's rows are seen";
    // The user group's menu entry is in the language too.
    EXPECT_EQ(main->actHelpUserGroup->text(), QStringLiteral("Velmarond-Anwendergruppe"));
    const QStringList left = leftOf(english, german);
    EXPECT_TRUE(left.isEmpty()) << left.size() << " English texts left:\n"
                                << left.join(QLatin1Char('\n')).toStdString();

    // The plan window in German, for a look.
    main->resize(1600, 1000);
    TFormPlaner* plan = main->PlanWindows().first();
    main->MDIArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(plan->parentWidget()));
    main->ActivatePageOfForm(plan->Tag());
    QApplication::processEvents();
    EXPECT_TRUE(main->grab().save(testsupport::OutputDir() + QStringLiteral("/planwindow_german.png")));
    auto* column = plan->findChild<QWidget*>(QStringLiteral("CraneColumn"));
    ASSERT_NE(column, nullptr);
    EXPECT_TRUE(column->grab().save(testsupport::OutputDir() + QStringLiteral("/crane-column-german.png")));
}

} // namespace
