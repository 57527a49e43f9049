#pragma once
// The wait window shown while crane exchange files are imported: which file
// of how many, the file's name, the status line and the file count. It is
// modeless; its creator shows, closes and frees it.
#include <QWidget>

class QLabel;
class QProgressBar;

class TFormWait : public QWidget
{
    Q_OBJECT
public:
    explicit TFormWait(QWidget* parent = nullptr);

    QLabel* lblWas;
    QLabel* Label1;
    QLabel* lblStatus;
    QProgressBar* ProgressBar1;
};
