#pragma once
// The crane database information: a read-only text box that the caller
// fills (the SQLite version and the row counts of the tables) before it
// shows the dialog modally. Its caption is the same in every language.
#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TFormDBInfo : public QDialog
{
    Q_OBJECT
public:
    explicit TFormDBInfo(QWidget* parent = nullptr);

    void ApplyColors();
    void btnOKClick();

    QPlainTextEdit* memoInfo;
    QWidget* Panel5;
    QWidget* Panel17;
    QPushButton* btnOK;
};
