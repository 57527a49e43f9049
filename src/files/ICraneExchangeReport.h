#pragma once
// How the crane export and import talk to the user: the window layer shows
// errors and questions in message boxes and the progress in the wait
// window; tests record what was said and answer the questions.
#include <QString>

class ICraneExchangeReport
{
public:
    virtual ~ICraneExchangeReport() = default;
    virtual void Error(const QString& text) = 0;
    // A yes/no question; true for yes.
    virtual bool Confirm(const QString& text) = 0;
    // The status line of the wait window.
    virtual void Status(const QString& text) = 0;
    // Lets the windows repaint (pending window messages handled).
    virtual void Repaint() = 0;
};
