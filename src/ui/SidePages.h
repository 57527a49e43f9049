#pragma once
// The side pages of the main window - the child windows other than plan
// windows, of which at most one each is open: each with its fixed negative
// page number (the Tag its tab shares), its tab picture, the language key
// of its caption, the target name its "action::" links use and the action
// that opens it. One row per page, made by MakeSidePage over the page's
// class, which must offer Translate, ApplyColors and ExecuteAction, and
// may offer MergedMenu, its menu in the main window's menu bar.
#include <QString>
#include <QWidget>

#include <functional>
#include <vector>

class QMenu;
class TVLMMain;

struct SidePage
{
    int tag;
    int image;
    const char* captionKey;
    const char* target;      // "language." ...
    const char* actionName;  // the main window's opener action
    std::function<QWidget*(TVLMMain& main)> create;
    std::function<bool(const QWidget* form)> is;
    std::function<void(QWidget* form)> translate;
    std::function<void(QWidget* form)> applyColors;
    std::function<void(QWidget* form, const QString& command)> executeAction;
    // The page's menu for the main window's menu bar; null for a page without one.
    std::function<QMenu*(QWidget* form)> mergedMenu;
};

template <class Form>
SidePage MakeSidePage(int tag, int image, const char* captionKey, const char* target, const char* actionName)
{
    return SidePage{tag,
                    image,
                    captionKey,
                    target,
                    actionName,
                    [](TVLMMain&) -> QWidget* { return new Form; },
                    [](const QWidget* form) { return qobject_cast<const Form*>(form) != nullptr; },
                    [](QWidget* form) { static_cast<Form*>(form)->Translate(); },
                    [](QWidget* form) { static_cast<Form*>(form)->ApplyColors(); },
                    [](QWidget* form, const QString& command) { static_cast<Form*>(form)->ExecuteAction(command); },
                    [](QWidget* form) -> QMenu* {
                        if constexpr (requires(const Form& page) { page.MergedMenu(); })
                            return static_cast<Form*>(form)->MergedMenu();
                        else
                            return nullptr;
                    }};
}

// Every side page of the program, in menu order.
const std::vector<SidePage>& SidePages();
// The row of a page's child window or of a link target; null when none.
const SidePage* SidePageOf(const QWidget* form);
const SidePage* SidePageByTarget(const QString& target);
