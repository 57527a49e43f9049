#pragma once
// The bottom of the crane database editors' dialogs: a 4-pixel black line
// and a button panel with Cancel and OK (OK the default button, Cancel
// answering Esc), and the dialogs' colours: the skin's background, the
// button panels darkened by 10.
#include <initializer_list>

class QBoxLayout;
class QPushButton;
class QWidget;

struct DialogButtons
{
    QWidget* panel = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

// The line and the panel ("Panel17" unless named otherwise) at the bottom
// of `layout`.
DialogButtons AddDialogButtons(QWidget* dialog, QBoxLayout* layout, const char* panelName = "Panel17");

void ApplyDialogColors(QWidget* dialog, std::initializer_list<QWidget*> buttonPanels);
