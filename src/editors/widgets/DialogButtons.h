#pragma once
// The bottom of the crane database editors' dialogs: a 4-pixel black line
// and a button panel with Cancel and OK (OK the default button, Cancel
// answering Esc), and the dialogs' colours: the skin's background, the
// button panels darkened by 10.
#include <QFlags>
#include <Qt>

#include <functional>
#include <initializer_list>

class QBoxLayout;
class QGridLayout;
class QVBoxLayout;
class QPushButton;
class QWidget;

struct DialogButtons
{
    QWidget* panel = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// A window of fixed size with only the system menu and the close box.
Qt::WindowFlags FixedDialogFlags();

// The dialog's layout without margins, and a grid of its fields with the
// usual margins added to it.
QVBoxLayout* DialogFrame(QWidget* dialog);
QGridLayout* DialogGrid(QBoxLayout* frame, int stretch = 0);

// The black line, then an empty button panel of that name, at the bottom
// of `layout`.
QWidget* AddButtonPanel(QWidget* dialog, QBoxLayout* layout, const char* lineName, const char* panelName);
// The line and the panel ("Panel17") with Cancel and OK, which run the two
// handlers.
DialogButtons AddDialogButtons(QWidget* dialog, QBoxLayout* layout, std::function<void()> ok,
                               std::function<void()> cancel);

void ApplyDialogColors(QWidget* dialog, std::initializer_list<QWidget*> buttonPanels);
