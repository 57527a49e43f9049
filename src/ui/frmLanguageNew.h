#pragma once
// Asks for the code (two lower-case letters) and the display name of a new
// language. Tag() is 1 when the user created one, 0 when cancelled.
#include "language/LanguageFolders.h"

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
    // The language folders in neither of which the new table may exist yet.
    void SetLanguageFolders(const velmarond::LanguageFolders& folders) { m_folders = folders; }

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
    velmarond::LanguageFolders m_folders;
};
