#pragma once
// The message functions every window reports through. They take the final
// text (a language text or one built from it) and show TFormMessageBox.
// Confirmations return 6 Yes, 7 No, 2 Cancel or 0 when the box was closed
// without a button.
#include "app/widgets/frmMessageBox.h"

#include <QString>
#include <functional>

// type 0 warning, 1 error, 2 information; any other type shows nothing.
void MsgBox(const QString& text, int type);
void MsgError(const QString& text);
void MsgInformation(const QString& text);
// Every "%%" in text replaced by argument.
void MsgErrorFmt(const QString& text, const QString& argument);
void MsgInformationMemo(const QString& text);
int MsgConfirm(const QString& text, bool withCancel = false);
int MsgConfirmFmt(const QString& text, const QString& argument, bool withCancel = false);

namespace velmarond {

// "%%" replaced by argument everywhere; the inserted text is not searched again.
QString ReplacePlaceholder(const QString& text, const QString& argument);

// While set, the functions show no box: the hook gets the kind and text and
// its return value is the answer (confirmations). For tests and scripted runs.
using MessageHook = std::function<int(TFormMessageBox::Kind kind, const QString& text)>;
void SetMessageHook(MessageHook hook);

} // namespace velmarond
