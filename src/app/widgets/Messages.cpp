/*
 * Funnels the message functions into Show, which either asks the installed hook or opens a message
 * box over the active window. MsgBox maps its numeric type to a box kind, and the Fmt variants
 * fill in their placeholder first. The hook is one shared, unlocked object for the whole program.
 */
#include "app/widgets/Messages.h"

#include <QApplication>
#include <QWidget>

namespace velmarond {

namespace {

MessageHook& Hook()
{
    // Created on first use, so it exists even when called during static initialisation.
    static MessageHook hook;
    return hook;
}

int Show(TFormMessageBox::Kind kind, const QString& text)
{
    if (Hook())
        return Hook()(kind, text);
    TFormMessageBox box(QApplication::activeWindow());
    return box.ShowKind(kind, text);
}

} // namespace

QString ReplacePlaceholder(const QString& text, const QString& argument)
{
    // QString::replace changes the string in place, hence the copy.
    QString result = text;
    return result.replace(QStringLiteral("%%"), argument);
}

void SetMessageHook(MessageHook hook)
{
    // An empty hook brings the boxes back, as Show tests it on each call.
    Hook() = std::move(hook);
}

} // namespace velmarond

void MsgBox(const QString& text, int type)
{
    switch (type) {
    case 0:
        velmarond::Show(TFormMessageBox::Warning, text);
        break;
    case 1:
        velmarond::Show(TFormMessageBox::Error, text);
        break;
    case 2:
        velmarond::Show(TFormMessageBox::Information, text);
        break;
    default:
        break;
    }
}

void MsgError(const QString& text) { MsgBox(text, 1); }
void MsgInformation(const QString& text) { MsgBox(text, 2); }

void MsgErrorFmt(const QString& text, const QString& argument)
{
    MsgBox(velmarond::ReplacePlaceholder(text, argument), 1);
}

void MsgInformationMemo(const QString& text)
{
    velmarond::Show(TFormMessageBox::InformationMemo, text);
}

int MsgConfirm(const QString& text, bool withCancel)
{
    return velmarond::Show(withCancel ? TFormMessageBox::ConfirmationCancel : TFormMessageBox::Confirmation, text);
}

int MsgConfirmFmt(const QString& text, const QString& argument, bool withCancel)
{
    return MsgConfirm(velmarond::ReplacePlaceholder(text, argument), withCancel);
}
