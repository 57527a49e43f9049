// Translating a small window tree from the shipped tables, switching to
// German, the language menu and the agreement text.
#include <gtest/gtest.h>

#include "language/cLanguage.h"
#include "core/cPropertyList.h"
#include "language/widgets/LanguageTranslator.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QWidget>

namespace {

using velmarond::SetLanguageKey;

// The shipped tables are read in place; the trailing slash is part of the folder name handed to
// cLanguage.
QString Folder() { return testsupport::ShareDir() + QStringLiteral("/language/"); }

// A small tree with one control of each kind the translator has to tell apart. Everything hangs
// below root, which is held by value and deletes its children, so the plain pointers own nothing.
struct Window
{
    Window()
    {
        SetLanguageKey(&root, QStringLiteral("splat.eula"));
        accept = new QPushButton(&root);
        SetLanguageKey(accept, QStringLiteral("splat.accept"));
        label = new QLabel(&root);
        SetLanguageKey(label, QStringLiteral("word.unit"));
        metric = new QRadioButton(&root);
        SetLanguageKey(metric, QStringLiteral("word.metric"));
        group = new QGroupBox(&root);
        SetLanguageKey(group, QStringLiteral("word.unit"));
        tabs = new QTabWidget(&root);
        // Created without a parent, since addTab hands the page over to the tab widget.
        page = new QWidget;
        tabs->addTab(page, QStringLiteral("untranslated"));
        // The key sits on the page, yet the text belongs to the tab, so the translator has to find
        // the page's index in its tab widget.
        SetLanguageKey(page, QStringLiteral("word.information"));
        tool = new QToolButton(&root);
        SetLanguageKey(tool, QStringLiteral("word.close"));
        // An action is a QObject but no widget, so a walk over child widgets alone would miss it.
        action = new QAction(&root);
        SetLanguageKey(action, QStringLiteral("word.cancel"));
        menu = new QMenu(&root);
        SetLanguageKey(menu, QStringLiteral("word.confirmation"));
        // Has no key, and so shows that the translator leaves such controls alone.
        untouched = new QLabel(QStringLiteral("as it was"), &root);
    }

    QWidget root;
    QPushButton* accept;
    QLabel* label;
    QRadioButton* metric;
    QGroupBox* group;
    QTabWidget* tabs;
    QWidget* page;
    QToolButton* tool;
    QAction* action;
    QMenu* menu;
    QLabel* untouched;
};

TEST(Translate, GivesEveryKeyedControlItsTextHintAndHelpContext)
{
    // Declared before the language, which keeps a pointer to it, so that it is destroyed after it.
    cPropertyList config;
    cLanguage language(&config, Folder(), QStringLiteral("en"));
    ASSERT_TRUE(language.IsLoaded());
    Window w;
    velmarond::TranslateTree(language, &w.root);

    EXPECT_EQ(w.root.windowTitle(), QStringLiteral("End-user licence agreement"));
    EXPECT_EQ(w.accept->text(), QStringLiteral("Accept"));  // through a redirection
    EXPECT_EQ(w.accept->toolTip(), QStringLiteral("Accept the agreement and start working"));
    EXPECT_EQ(w.label->text(), QStringLiteral("Unit system"));
    EXPECT_EQ(w.metric->text(), QStringLiteral("Metric"));
    EXPECT_EQ(w.group->title(), QStringLiteral("Unit system"));
    EXPECT_EQ(w.tabs->tabText(0), QStringLiteral("Information"));
    EXPECT_EQ(w.tool->text(), QStringLiteral("Close"));
    EXPECT_EQ(w.action->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(w.menu->title(), QStringLiteral("Confirmation"));
    EXPECT_EQ(w.untouched->text(), QStringLiteral("as it was"));

    // The expected number is asked from the language instead of written out, so the test does not
    // depend on where the key stands in the tables.
    EXPECT_EQ(velmarond::HelpContextOf(&w.root), language.GetHelpContext(QStringLiteral("splat.eula")));
    EXPECT_EQ(velmarond::HelpContextOf(w.accept), language.GetHelpContext(QStringLiteral("splat.accept")));
    EXPECT_EQ(velmarond::HelpContextOf(w.action), language.GetHelpContext(QStringLiteral("word.cancel")));
    // The comparison above would also hold if both sides reported a missing entry with the same
    // value; this rules that out.
    EXPECT_GT(velmarond::HelpContextOf(w.action), 0);
    EXPECT_EQ(velmarond::HelpContextOf(w.label), -1);  // labels carry none
    // The way back: the number stored on the window leads to the key it was given.
    EXPECT_EQ(language.GetKeyName(velmarond::HelpContextOf(&w.root)), QStringLiteral("splat.eula"));
}

TEST(Translate, SwitchingToGermanChangesTheCaptions)
{
    cPropertyList config;
    cLanguage language(&config, Folder(), QStringLiteral("en"));
    Window w;
    velmarond::TranslateTree(language, &w.root);
    // SetLanguage takes the language's own name, while the constructor takes the short code.
    ASSERT_TRUE(language.SetLanguage(QStringLiteral("Deutsch")));
    // The same tree is translated a second time, which works only if the keys survive the first
    // pass and are not replaced by the captions.
    velmarond::TranslateTree(language, &w.root);
    EXPECT_EQ(w.accept->text(), QStringLiteral("Annehmen"));
    EXPECT_EQ(w.tool->text(), QStringLiteral("Schließen"));
    EXPECT_EQ(w.action->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(w.tabs->tabText(0), QStringLiteral("Information"));
    EXPECT_EQ(w.menu->title(), QStringLiteral("Bestätigung"));
    EXPECT_EQ(w.root.windowTitle(), QStringLiteral("Endbenutzer-Lizenzvertrag"));
}

TEST(Translate, LanguageMenuListsEachLanguageOnceAboveTheKeptEntries)
{
    cPropertyList config;
    cLanguage language(&config, Folder(), QStringLiteral("de"));
    QMenu menu;
    // Added before the languages, yet expected below them at the end.
    QAction* editor = menu.addAction(QStringLiteral("Edit tables"));
    QString chosen;
    // Filled twice on purpose: if the entries of the first pass stayed, the menu would hold 2 + 2
    // + 1 = 5 actions instead of 3.
    for (int i = 0; i < 2; ++i)
        velmarond::FillLanguageMenu(language, &menu, [&chosen](const QString& name) { chosen = name; });
    const QList<QAction*> actions = menu.actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(actions[1]->text(), QStringLiteral("English"));
    // Compares the pointer, so the entry must be the same object and not a copy with equal text.
    EXPECT_EQ(actions[2], editor);
    EXPECT_FALSE(actions[0]->icon().isNull());
    // Copies of one QIcon share a cache key, so the menu itself must carry the icon of the current
    // language, here German.
    EXPECT_EQ(menu.icon().cacheKey(), actions[0]->icon().cacheKey());
    actions[1]->trigger();
    EXPECT_EQ(chosen, QStringLiteral("English"));
}

TEST(Translate, AgreementTextFillsARichTextControl)
{
    cPropertyList config;
    cLanguage language(&config, Folder(), QStringLiteral("en"));
    QTextEdit edit;
    // Gives the control some content first, to show that loading replaces it and does not append.
    edit.setPlainText(QStringLiteral("old"));
    velmarond::LoadEula(language, &edit);
    EXPECT_TRUE(edit.toPlainText().startsWith(QStringLiteral("Velmarond End-User Licence Agreement")));
    EXPECT_FALSE(edit.toPlainText().contains(QStringLiteral("old")));
}

} // namespace
