#pragma once
// The scan dialog: choose a scanner or camera from the list, acquire one
// picture (read on a worker thread, with progress and Cancel), look at it,
// accept or cancel. `Tag` is 1 only when it is accepted with a picture.
#include "platform/IPictureSource.h"

#include <QDialog>
#include <QImage>

#include <atomic>
#include <memory>

class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;
class QThread;
class QWidget;

class TFormTWAIN : public QDialog
{
    Q_OBJECT
public:
    // Without a source the dialog reads through SANE.
    explicit TFormTWAIN(std::unique_ptr<IPictureSource> source = nullptr, QWidget* parent = nullptr);
    ~TFormTWAIN() override;

    int Tag = 0;
    const QImage& Picture() const { return m_picture; }
    bool IsAcquiring() const { return m_worker != nullptr; }

    void sbSelectSourceClick();
    void sbAcquireClick();
    void bOKClick();
    void bCancelClick();
    // Waits for a running acquisition to end (tests and closing).
    void WaitForAcquisition();

signals:
    void AcquisitionEnded();

private:
    void Translate();
    void ApplyColors();
    void Finished(const PictureAcquisition& result);
    QString Text(const QString& key) const;
    void showEvent(QShowEvent* event) override;
    void reject() override;

    std::unique_ptr<IPictureSource> m_source;
    QList<PictureDevice> m_devices;
    QImage m_picture;
    QThread* m_worker = nullptr;
    std::atomic<bool> m_cancel{false};
    std::shared_ptr<std::atomic<int>> m_progress = std::make_shared<std::atomic<int>>(0);

    QListWidget* lstDevices = nullptr;
    QPushButton* sbSelectSource = nullptr;
    QPushButton* sbAcquire = nullptr;
    QLabel* imgPicture = nullptr;
    QProgressBar* pbRead = nullptr;
    QPushButton* btnStop = nullptr;
    QWidget* Panel2 = nullptr;
    QPushButton* bOK = nullptr;
    QPushButton* bCancel = nullptr;
    QPushButton* btnHelp = nullptr;
};
