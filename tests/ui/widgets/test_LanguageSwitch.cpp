// A language switch reaches every open window: with a plan, the crane
// catalogue, the comparison, the translation editor, the welcome, extras and
// web pages and a crane record editor open, English to German leaves no
// text of the English table anywhere a window shows one.
#include <gtest/gtest.h>

#include "editors/widgets/frmObjectEdit.h"
#include "language/cLanguage.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/widgets/TOGLPanel.h"
#include "ui/catalogue/frmObjectSelect.h"
#include "ui/frmLanguage.h"
#include "ui/widgets/MainWindowFixture.h"
#include "ui/widgets/ShownTexts.h"

#include "db/widgets/CraneListViews.h"

#include <QAction>
#include <QApplication>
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
    QApplication::processEvents();

    const testsupport::TableTexts english = testsupport::TableTexts::Of(*test.app->Language);
    main->mnuLanguageDummyClick(QStringLiteral("Deutsch"));
    ASSERT_EQ(test.app->Language->GetCurrentLanguage().DisplayName, QStringLiteral("Deutsch"));
    const testsupport::TableTexts german = testsupport::TableTexts::Of(*test.app->Language, english.Keys());
    QApplication::processEvents();

    // User data: the tables the translation editor edits, and each
    // language's own name in the language menu.
    auto* translations = qobject_cast<TFormLanguage*>(main->ChildFormOf(-2));
    ASSERT_NE(translations, nullptr);
    QStringList languageNames;
    for (const TLanguage& language : test.app->Language->GetLanguages())
        languageNames << language.DisplayName;
    QStringList left;
    for (QWidget* window : {static_cast<QWidget*>(main.get()), static_cast<QWidget*>(editor.get())})
        for (const testsupport::ShownText& shown : testsupport::ShownTexts(window, {translations->NextGrid}))
            if (english.Holds(shown.text) && !german.Holds(shown.text) && !languageNames.contains(shown.text))
                left << shown.where + QStringLiteral(": ") + shown.text;
    left.removeDuplicates();
    EXPECT_TRUE(left.isEmpty()) << left.size() << " English texts left:\n"
                                << left.join(QLatin1Char('\n')).toStdString();
}

} // namespace
