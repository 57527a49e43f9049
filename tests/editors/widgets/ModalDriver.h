#pragma once
// Plays the user in a modal dialog the code under test opens: once the
// dialog is the active modal window, `act` runs on it (typing, clicking
// OK or Cancel). Message boxes are answered by the test application's hook,
// so the first modal window is the dialog.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace editortest {

inline void WhenModal(std::function<void(QWidget*)> act, int attempts = 200)
{
    QTimer::singleShot(10, [act = std::move(act), attempts]() {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog && attempts > 0) {
            WhenModal(act, attempts - 1);
            return;
        }
        if (dialog)
            act(dialog);
    });
}

// Types into the named edit of the dialog, replacing its text.
inline void Type(QWidget* dialog, const char* edit, const QString& text)
{
    auto* field = dialog->findChild<QLineEdit*>(QString::fromLatin1(edit));
    if (!field)
        return;
    field->clear();
    QTest::keyClicks(field, text);
}

inline void Click(QWidget* dialog, const char* button)
{
    if (auto* b = dialog->findChild<QAbstractButton*>(QString::fromLatin1(button)))
        b->click();
}

} // namespace editortest
