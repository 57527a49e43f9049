#pragma once
// Asks for the code (two lower-case letters) and the display name of a new
// language. Tag() is 1 when the user created one, 0 when cancelled.
#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

class TFormLanguageNew : public QDialog
{
    Q_OBJECT
public:
    explicit TFormLanguageNew(QWidget* owner = nullptr);
    // Lets the help pane float again.
    ~TFormLanguageNew() override;

    void Translate();
    void ApplyColors();
    int Tag() const { return m_tag; }
    // The language folder in which the new table must not exist yet.
    void SetLanguageFolder(const QString& folder) { m_folder = folder; }

    void btnCreateClick();
    void btnCancelClick();
    void btnHelpClick();

    QWidget* Panel1;
    QWidget* pnl1;
    QPushButton* btnCancel;
    QPushButton* btnCreate;
    QPushButton* btnHelp;
    QLabel* lblShortName;
    QLabel* lbl2char;
    QLabel* lblName;
    QLineEdit* edtShortName;
    QLineEdit* edtName;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    int m_tag = 0;
    QString m_folder;
};
