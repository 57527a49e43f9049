#pragma once
// The system's own message box: white, a translated caption, a 32x32 icon,
// the text and a button strip in the skin's colour. The answer is kept in
// Tag(): 1 OK, 6 Yes, 7 No, 2 Cancel, 0 closed without a button.
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TFormMessageBox : public QDialog
{
    Q_OBJECT
public:
    enum Kind { Warning, Error, Information, InformationMemo, Confirmation, ConfirmationCancel };

    explicit TFormMessageBox(QWidget* parent = nullptr);

    // Each prepares the box for its kind, shows it modally and returns Tag().
    int ShowWarning(const QString& text);
    int ShowError(const QString& text);
    int ShowInformation(const QString& text);
    int ShowInformationMemo(const QString& text);
    int ShowConfirmation(const QString& text);
    int ShowConfirmationCancel(const QString& text);
    int ShowKind(Kind kind, const QString& text);
    // As ShowKind without the modal loop, for callers that run their own.
    void Prepare(Kind kind, const QString& text);

    void ApplyColors();
    int Tag() const { return m_tag; }

private:
    QPushButton* MakeButton(const char* name, const QString& key, int left, int result);
    QString Text(const QString& key) const;

    int m_tag = 0;
    QLabel* lblMessage;
    QWidget* Panel1;
    QWidget* Panel2;
    QPushButton* btnOK;
    QPushButton* btnYes;
    QPushButton* btnNo;
    QPushButton* btnCancel;
    QLabel* imgActive;
    QPlainTextEdit* MemoTXT;
};
