#pragma once
// Translating windows through the language table. A control carries its
// language key in the "languageKey" property (SetLanguageKey); TranslateTree
// gives every keyed object below a window its caption, its hint (the key
// with ".hint" appended) as tool tip, and, for windows, actions, menus and
// push and tool buttons, its help context (the key's line in the table) in
// the "helpContext" property.
#include <QString>
#include <functional>

class cLanguage;
class QAction;
class QLabel;
class QMenu;
class QObject;
class QTextEdit;
class QWidget;

namespace velmarond {

inline constexpr char kLanguageKeyProperty[] = "languageKey";
inline constexpr char kHelpContextProperty[] = "helpContext";

// The texts of the language tables are text, never markup: a table of the
// user's folder is outside input, and a label or tool tip shown as rich text
// would read the pictures and style sheets its markup names. No shipped
// text holds markup.
// A tool tip that shows text as it is written, also one that looks like
// markup.
QString PlainToolTip(const QString& text);
// The label shows the text as plain text.
void SetPlainText(QLabel* label, const QString& text);
// An action without a tool tip of its own shows its text as one (and so do
// the tool buttons that show the action): when that text looks like markup,
// it becomes the action's tool tip as written. For actions whose text is set
// outside Translate, after it is set; KeepTextToolTipsPlain does so for
// every action below a window.
void KeepTextToolTipPlain(QAction* action);
void KeepTextToolTipsPlain(QWidget* root);

void SetLanguageKey(QObject* object, const QString& key);
QString LanguageKeyOf(const QObject* object);
// -1 when the object has none.
int HelpContextOf(const QObject* object);

void Translate(const cLanguage& language, QAction* action, const QString& key);
void Translate(const cLanguage& language, QMenu* menu, const QString& key);
// By the widget's kind: a window its title; a button, label or radio button
// its text; a group box its title; a tab page its tab's text.
void Translate(const cLanguage& language, QWidget* widget, const QString& key);
// root itself and every widget and action below it that has a key.
void TranslateTree(const cLanguage& language, QWidget* root);

// Gives a menu one entry per language that has a display name and a table
// file, with its flag, in list order above the menu's other entries (which
// stay); the menu shows the current language's flag. The entries are
// rebuilt only when the languages offered changed. A click calls chosen with
// the display name.
void FillLanguageMenu(const cLanguage& language, QMenu* menu,
                      const std::function<void(const QString& displayName)>& chosen);

// The current language's agreement text, or "EULA file not found!". The
// target's document becomes one that loads no resource
// (platform/widgets/ResourceFreeDocument.h).
void LoadEula(const cLanguage& language, QTextEdit* target);

} // namespace velmarond
