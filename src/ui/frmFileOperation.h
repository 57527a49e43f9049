#pragma once
// The question before an operation on a plan file - the program asks it
// before a plan file is deleted: the operation's picture and title, the
// file's name and folder (shortened in the middle when too long), Yes and
// No. The answer is Tag: 1 yes, 2 no, 0 when the window was closed
// otherwise. No has the focus and answers Enter, so a hasty key keeps the
// file.
#include <QDialog>

class QLabel;
class QPushButton;

class TFormFileOperation : public QDialog
{
    Q_OBJECT
public:
    static constexpr int kValueWidth = 320;

    explicit TFormFileOperation(QWidget* parent = nullptr);

    void Translate();
    void ApplyColors();
    // Sets the dialog up for deleting the plan file and shows it modally.
    void ShowPlannerDelete(const QString& path);
    // The set-up alone.
    void PreparePlannerDelete(const QString& path);

    void btnOKClick();
    void btnCancelClick();

    int Tag = 0;
    QWidget* PanelTitle;
    QLabel* imgType;
    QLabel* lblAction;
    QLabel* lblInfoPlannerFilename;
    QLabel* lblPlannerFilename;
    QLabel* lblInfoPlannerFilePath;
    QLabel* lblPlannerFilePath;
    QWidget* Panel2;
    QWidget* Panel1;
    QPushButton* btnCancel;
    QPushButton* btnOK;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    static void SetElided(QLabel* label, const QString& text);
};
