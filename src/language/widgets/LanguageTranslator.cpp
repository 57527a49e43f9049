/*
 * Puts the texts of the current language table into widgets, menus and actions. SetLanguageKey()
 * leaves a key on an object as a property; TranslateTree() later collects the keys below a root
 * and passes each object to the Translate() overload for its kind. The keys stay on the objects,
 * so the same tree can be translated again after a change of language. The language menu and the
 * agreement view are filled here too, both from the same cLanguage.
 */
#include "language/widgets/LanguageTranslator.h"

#include "language/cLanguage.h"
#include "platform/widgets/ResourceFreeDocument.h"

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <vector>

namespace velmarond {

namespace {

// Marks the actions FillLanguageMenu() has made, so that a refill deletes those and leaves the
// menu's other actions alone.
constexpr char kLanguageEntryProperty[] = "languageEntry";
constexpr int kFlagSize = 16;

QString Hint(const cLanguage& language, const QString& key)
{
    // The hint has a key of its own: for "file.open" it is the text of "file.open.hint".
    return language.GetText(key + QStringLiteral(".hint"));
}

QString ToolTip(const cLanguage& language, const QString& key)
{
    return PlainToolTip(Hint(language, key));
}

void SetHelpContext(QObject* object, const cLanguage& language, const QString& key)
{
    // The value is a line number of the current table, so it has to be set anew once another table
    // is loaded.
    object->setProperty(kHelpContextProperty, language.GetHelpContext(key));
}

// The tab widget that shows page as one of its tabs, or null.
QTabWidget* TabWidgetOf(QWidget* page)
{
    // QTabWidget keeps its pages in an inner QStackedWidget, so the tab widget is the grandparent
    // of a page, not its parent.
    auto* stack = qobject_cast<QStackedWidget*>(page->parentWidget());
    return stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
}

bool TranslateTabPage(const cLanguage& language, QWidget* page, const QString& key)
{
    QTabWidget* tabs = TabWidgetOf(page);
    const int index = tabs ? tabs->indexOf(page) : -1;
    if (index < 0)
        return false;
    tabs->setTabText(index, language.GetText(key));
    return true;
}

void TranslateButton(const cLanguage& language, QAbstractButton* button, const QString& key)
{
    button->setText(language.GetText(key));
    button->setToolTip(ToolTip(language, key));
    // Other buttons, such as check boxes and radio buttons, get text and tool tip but no help
    // context.
    if (qobject_cast<QPushButton*>(button) || qobject_cast<QToolButton*>(button))
        SetHelpContext(button, language, key);
}

// Flags are scaled once per run and language.
QIcon FlagIcon(const cLanguage& language, const TLanguage& entry)
{
    // Keyed by path, so a user's flag and the program's have separate entries. Returning the same
    // icon each time also keeps its cacheKey() stable, which FillLanguageMenu() compares.
    static QHash<QString, QIcon> cache;
    const QString file = language.GetFlagFile(entry);
    if (file.isEmpty())
        return QIcon();
    auto it = cache.find(file);
    if (it == cache.end()) {
        const QPixmap flag = QPixmap(file).scaled(kFlagSize, kFlagSize, Qt::IgnoreAspectRatio,
                                                  Qt::SmoothTransformation);
        it = cache.insert(file, flag.isNull() ? QIcon() : QIcon(flag));
    }
    return it.value();
}

} // namespace

QString PlainToolTip(const QString& text)
{
    // Qt renders a tool tip that looks like markup as rich text. The conversion escapes it, so
    // "<b>x</b>" appears with its tags; other text is returned unchanged.
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}

void SetPlainText(QLabel* label, const QString& text)
{
    // A label guesses the format of its text by default, so the format is fixed before the text
    // arrives.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
}

void KeepTextToolTipPlain(QAction* action)
{
    // The tool tip an action without one of its own shows: its text without
    // "..." and mnemonics.
    QString text = action->text();
    text.remove(QStringLiteral("..."));
    text.remove(QLatin1Char('&'));
    const QString tip = action->toolTip();
    // "&Open..." gives "Open". A tool tip that differs from this was set on purpose and is left
    // alone.
    if (tip == text.trimmed() && Qt::mightBeRichText(tip))
        action->setToolTip(PlainToolTip(tip));
}

void KeepTextToolTipsPlain(QWidget* root)
{
    const QList<QAction*> actions = root->findChildren<QAction*>();
    for (QAction* action : actions)
        KeepTextToolTipPlain(action);
}

void SetLanguageKey(QObject* object, const QString& key)
{
    object->setProperty(kLanguageKeyProperty, key);
}

QString LanguageKeyOf(const QObject* object)
{
    return object->property(kLanguageKeyProperty).toString();
}

int HelpContextOf(const QObject* object)
{
    // Without this test a missing property would read as 0, which is a valid line number.
    const QVariant value = object->property(kHelpContextProperty);
    return value.isValid() ? value.toInt() : -1;
}

void Translate(const cLanguage& language, QAction* action, const QString& key)
{
    // The order matters: with an empty hint the action shows a tool tip derived from its text, so
    // KeepTextToolTipPlain() has to run after both are set.
    action->setText(language.GetText(key));
    action->setToolTip(ToolTip(language, key));
    KeepTextToolTipPlain(action);
    // The status bar of a main window shows the hint while the pointer is on the action.
    action->setStatusTip(Hint(language, key));
    SetHelpContext(action, language, key);
}

void Translate(const cLanguage& language, QMenu* menu, const QString& key)
{
    menu->setTitle(language.GetText(key));
    menu->setToolTip(ToolTip(language, key));
    // The title of a menu is the text of its action, so the derived tool tip has to be handled
    // there.
    KeepTextToolTipPlain(menu->menuAction());
    SetHelpContext(menu, language, key);
    SetHelpContext(menu->menuAction(), language, key);
}

void Translate(const cLanguage& language, QWidget* widget, const QString& key)
{
    // Menus are tested first because a QMenu is a window too and would otherwise get a window
    // title. Tab pages come before the concrete kinds, since a page can be any widget, even a
    // label. A widget of no kind listed here stays unchanged.
    if (auto* menu = qobject_cast<QMenu*>(widget)) {
        Translate(language, menu, key);
    } else if (widget->isWindow()) {
        widget->setWindowTitle(language.GetText(key));
        SetHelpContext(widget, language, key);
    } else if (TranslateTabPage(language, widget, key)) {
        return;
    } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        TranslateButton(language, button, key);
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        SetPlainText(label, language.GetText(key));
        label->setToolTip(ToolTip(language, key));
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
        group->setTitle(language.GetText(key));
        group->setToolTip(ToolTip(language, key));
    }
}

void TranslateTree(const cLanguage& language, QWidget* root)
{
    // findChildren() does not return the root itself.
    const QString rootKey = LanguageKeyOf(root);
    if (!rootKey.isEmpty())
        Translate(language, root, rootKey);
    const QList<QWidget*> widgets = root->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        const QString key = LanguageKeyOf(widget);
        if (!key.isEmpty())
            Translate(language, widget, key);
    }
    // Actions are not widgets, so the search above does not find them.
    const QList<QAction*> actions = root->findChildren<QAction*>();
    for (QAction* action : actions) {
        const QString key = LanguageKeyOf(action);
        if (!key.isEmpty())
            Translate(language, action, key);
    }
}

void FillLanguageMenu(const cLanguage& language, QMenu* menu,
                      const std::function<void(const QString& displayName)>& chosen)
{
    // The pointers lead into the list owned by language and are good only while it does not
    // change, so they are not kept beyond this call.
    std::vector<const TLanguage*> offered;
    for (const TLanguage& entry : language.GetLanguages()) {
        if (!entry.DisplayName.isEmpty() && language.HasTable(entry))
            offered.push_back(&entry);
    }
    QList<QAction*> entries;
    for (QAction* action : menu->actions()) {
        if (action->property(kLanguageEntryProperty).toBool())
            entries << action;
    }
    // The menu is filled as it opens: a change to its entries or its icon
    // then makes the menu bar lay out anew, which closes a menu the keyboard
    // opened. Only what differs is touched.
    const QString currentCode = language.GetCurrentLanguage().Code;
    QIcon flag;
    // Taken from the offered entries, so the menu has no icon when the current language is not
    // among them.
    for (const TLanguage* entry : offered) {
        if (entry->Code == currentCode)
            flag = FlagIcon(language, *entry);
    }
    if (menu->icon().cacheKey() != flag.cacheKey())
        menu->setIcon(flag);
    // Length and order count as well as the names, so an added, removed or moved language leads to
    // a refill.
    const bool unchanged = std::equal(entries.cbegin(), entries.cend(), offered.cbegin(), offered.cend(),
                                      [](const QAction* action, const TLanguage* entry) {
                                          return action->data().toString() == entry->DisplayName;
                                      });
    if (unchanged)
        return;
    qDeleteAll(entries);
    // Read after the deletion, which also takes the old entries out of the menu. This is the first
    // foreign action, or null in a menu without any, and then insertAction() appends. Inserting
    // each entry before this same action keeps the order of the list.
    QAction* before = menu->actions().value(0);
    for (const TLanguage* entry : offered) {
        auto* action = new QAction(FlagIcon(language, *entry), entry->DisplayName, menu);
        action->setProperty(kLanguageEntryProperty, true);
        action->setData(entry->DisplayName);
        // The handler runs long after this call, so it captures a copy of the name and not the
        // entry pointer.
        const QString name = entry->DisplayName;
        QObject::connect(action, &QAction::triggered, menu, [chosen, name]() {
            if (chosen)
                chosen(name);
        });
        menu->insertAction(before, action);
    }
}

void LoadEula(const cLanguage& language, QTextEdit* target)
{
    // The document is exchanged before any HTML is loaded, so that the agreement is parsed by the
    // new one. The text view becomes its parent and deletes it; a later call finds it in place and
    // keeps it.
    if (!dynamic_cast<ResourceFreeDocument*>(target->document()))
        target->setDocument(new ResourceFreeDocument(target));
    target->clear();
    target->setHtml(language.GetEulaHtml());
}

} // namespace velmarond
