#pragma once
// The texts a window shows, gathered from its widgets: window titles,
// labels, buttons, group boxes, tabs, combo entries, menus and actions,
// the headers and items of lists, tables, trees and inspectors, spin box
// units and tool tips; and the texts of a language table, to tell which of
// them are texts of that table.
#include "language/cLanguage.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QWidget>

#include <vector>

namespace testsupport {

struct ShownText
{
    QString where;  // the widget's class and name path
    QString text;
};

namespace shown_detail {

inline QString Where(const QObject* object)
{
    QStringList path;
    for (const QObject* o = object; o != nullptr && path.size() < 4; o = o->parent())
        path.prepend(o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName());
    return path.join(QLatin1Char('/'));
}

inline void Add(std::vector<ShownText>& texts, const QObject* object, const QString& text)
{
    if (!text.trimmed().isEmpty())
        texts.push_back({Where(object), text});
}

inline void AddActions(std::vector<ShownText>& texts, const QObject* owner, const QList<QAction*>& actions,
                       QSet<const QObject*>& seen)
{
    for (const QAction* action : actions) {
        if (seen.contains(action))
            continue;
        seen.insert(action);
        Add(texts, action, action->text());
        Add(texts, action, action->toolTip() == action->text() ? QString() : action->toolTip());
        if (const QMenu* menu = action->menu()) {
            Add(texts, menu, menu->title());
            AddActions(texts, menu, menu->actions(), seen);
        }
    }
    (void)owner;
}

// The display texts of a model's items below parent, and of its headers.
inline void AddModel(std::vector<ShownText>& texts, const QObject* view, const QAbstractItemModel* model,
                     const QModelIndex& parent, int& budget)
{
    const int rows = model->rowCount(parent);
    const int columns = model->columnCount(parent);
    if (!parent.isValid()) {
        for (int c = 0; c < columns; ++c)
            Add(texts, view, model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
    }
    for (int r = 0; r < rows && budget > 0; ++r) {
        for (int c = 0; c < columns; ++c, --budget)
            Add(texts, view, model->index(r, c, parent).data(Qt::DisplayRole).toString());
        if (model->hasChildren(model->index(r, 0, parent)))
            AddModel(texts, view, model, model->index(r, 0, parent), budget);
    }
}

inline QString PlainText(const QLabel* label)
{
    const QString text = label->text();
    if (label->textFormat() == Qt::PlainText || !Qt::mightBeRichText(text))
        return text;
    return QTextDocumentFragment::fromHtml(text).toPlainText();
}

} // namespace shown_detail

// Every text below root (root included), shown or hidden: a hidden
// control shows its text as soon as it is shown. The widgets of userData,
// and what lies in them, show the user's data and are left out.
inline std::vector<ShownText> ShownTexts(QWidget* root, const QList<const QWidget*>& userData = {})
{
    using namespace shown_detail;
    std::vector<ShownText> texts;
    QSet<const QObject*> seen;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    const auto isUserData = [&userData](const QWidget* widget) {
        for (const QWidget* data : userData)
            if (data == widget || data->isAncestorOf(widget))
                return true;
        return false;
    };
    for (QWidget* widget : widgets) {
        if (isUserData(widget))
            continue;
        Add(texts, widget, widget->windowTitle());
        Add(texts, widget, widget->toolTip());
        if (const auto* label = qobject_cast<QLabel*>(widget))
            Add(texts, widget, PlainText(label));
        if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            Add(texts, widget, button->text());
        if (const auto* box = qobject_cast<QGroupBox*>(widget))
            Add(texts, widget, box->title());
        if (const auto* tabs = qobject_cast<QTabBar*>(widget))
            for (int i = 0; i < tabs->count(); ++i) {
                Add(texts, widget, tabs->tabText(i));
                Add(texts, widget, tabs->tabToolTip(i));
            }
        if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
            if (!combo->isEditable())
                for (int i = 0; i < combo->count(); ++i)
                    Add(texts, widget, combo->itemText(i));
        }
        if (const auto* spin = qobject_cast<QSpinBox*>(widget))
            Add(texts, widget, spin->suffix().trimmed());
        if (const auto* spin = qobject_cast<QDoubleSpinBox*>(widget))
            Add(texts, widget, spin->suffix().trimmed());
        if (const auto* view = qobject_cast<QAbstractItemView*>(widget);
            view && !qobject_cast<QHeaderView*>(widget) && view->model() && !seen.contains(view->model())) {
            seen.insert(view->model());
            int budget = 4000;
            AddModel(texts, widget, view->model(), view->rootIndex(), budget);
        }
        if (const auto* bar = qobject_cast<QMenuBar*>(widget))
            AddActions(texts, widget, bar->actions(), seen);
        if (const auto* menu = qobject_cast<QMenu*>(widget)) {
            Add(texts, widget, menu->title());
            AddActions(texts, widget, menu->actions(), seen);
        }
        AddActions(texts, widget, widget->actions(), seen);
    }
    return texts;
}

// The texts of a language table as it answers now, compared without
// mnemonics, outer blanks, a closing colon or dots, and up to a
// parenthesised unit after them ("Load chart (t)").
class TableTexts
{
public:
    // keys: the keys to ask for besides those of the table itself.
    static TableTexts Of(const cLanguage& language, const QStringList& keys = {})
    {
        TableTexts table;
        QStringList all = keys;
        for (int i = 0; i < language.LineCount(); ++i)
            all << language.GetKeyName(i);
        for (const QString& key : all) {
            if (key.isEmpty())
                continue;
            table.m_keys << key;
            const QString text = Normal(language.GetText(key));
            if (!text.isEmpty())
                table.m_texts.insert(text);
        }
        return table;
    }

    const QStringList& Keys() const { return m_keys; }

    bool Holds(const QString& shown) const
    {
        const QString text = Normal(shown);
        if (text.isEmpty())
            return false;
        if (m_texts.contains(text))
            return true;
        const qsizetype unit = text.lastIndexOf(QLatin1String(" ("));
        return unit > 0 && text.endsWith(QLatin1Char(')')) && m_texts.contains(Normal(text.left(unit)));
    }

    static QString Normal(QString text)
    {
        text.replace(QLatin1String("&&"), QLatin1String("\x01"));
        text.remove(QLatin1Char('&'));
        text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
        text = text.trimmed();
        while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.'))
               || text.endsWith(QChar(0x2026)))
            text.chop(1);
        return text.trimmed();
    }

private:
    QStringList m_keys;
    QSet<QString> m_texts;
};

} // namespace testsupport
