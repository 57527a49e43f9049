#pragma once
// The wait window shown while crane exchange files are imported: a white
// strip with the product logo and a busy band that keeps moving, which file
// of how many, the file's name, the status line and the file count. It is
// modeless and stays on top; its creator shows, closes and frees it.
#include <QWidget>

class QLabel;
class QProgressBar;
class TBusyBand;

class TFormWait : public QWidget
{
    Q_OBJECT
public:
    explicit TFormWait(QWidget* parent = nullptr);

    void Translate();
    void ApplyColors();

    QWidget* Panel1;
    QLabel* ImageLogo;
    QLabel* Image2;
    TBusyBand* JvWaitingGradient1;
    QLabel* lblWas;
    QLabel* lblStatus;
    QProgressBar* ProgressBar1;
    QLabel* Label1;
};
