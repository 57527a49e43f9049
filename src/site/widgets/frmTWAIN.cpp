/*
 * Runs a scan dialog that reads one picture at a time on a worker thread. The device list is read
 * on the GUI thread; acquiring starts a worker that reports progress through a shared atomic,
 * which a timer polls, and that watches m_cancel for a stop. Its result comes back as a queued
 * call to Finished, which ends the thread, shows the picture or an error, and enables acquiring
 * again. m_worker is non-null from the start until Finished and marks a read in progress. Closing
 * by reject or destruction sets m_cancel and waits, because the worker uses members of the dialog.
 */
#include "site/widgets/frmTWAIN.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "core/cColor.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/cSanePictureSource.h"
#include "platform/widgets/WidgetColor.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

namespace {
cApp& App() { return *cApp::GetInstance(); }
} // namespace

TFormTWAIN::TFormTWAIN(std::unique_ptr<IPictureSource> source, QWidget* parent)
    : QDialog(parent), m_source(source ? std::move(source) : std::make_unique<cSanePictureSource>())
{
    resize(560, 460);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    sbSelectSource = new QPushButton(this);
    sbAcquire = new QPushButton(this);
    top->addWidget(sbSelectSource);
    top->addWidget(sbAcquire);
    top->addStretch(1);
    layout->addLayout(top);
    lstDevices = new QListWidget(this);
    lstDevices->setMaximumHeight(90);
    layout->addWidget(lstDevices);
    imgPicture = new QLabel(this);
    imgPicture->setAlignment(Qt::AlignCenter);
    imgPicture->setMinimumSize(200, 200);
    layout->addWidget(imgPicture, 1);
    auto* reading = new QHBoxLayout;
    pbRead = new QProgressBar(this);
    btnStop = new QPushButton(this);
    reading->addWidget(pbRead, 1);
    reading->addWidget(btnStop);
    layout->addLayout(reading);
    pbRead->hide();
    btnStop->hide();
    Panel2 = new QWidget(this);
    Panel2->setAutoFillBackground(true);
    auto* buttons = new QHBoxLayout(Panel2);
    btnHelp = new QPushButton(Panel2);
    bOK = new QPushButton(Panel2);
    bCancel = new QPushButton(Panel2);
    bOK->setDefault(true);
    buttons->addWidget(btnHelp);
    buttons->addStretch(1);
    buttons->addWidget(bOK);
    buttons->addWidget(bCancel);
    layout->addWidget(Panel2);

    connect(sbSelectSource, &QPushButton::clicked, this, &TFormTWAIN::sbSelectSourceClick);
    connect(sbAcquire, &QPushButton::clicked, this, &TFormTWAIN::sbAcquireClick);
    // Only raises the flag; the worker sees it at its next progress call, and the dialog stays
    // open.
    connect(btnStop, &QPushButton::clicked, this, [this] { m_cancel = true; });
    connect(bOK, &QPushButton::clicked, this, &TFormTWAIN::bOKClick);
    connect(bCancel, &QPushButton::clicked, this, &TFormTWAIN::bCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (cSupporter* supporter = App().Supporter)
            supporter->ToggleDocked(this);
    });
    ApplyColors();
    Translate();
    Tag = 0;
}

TFormTWAIN::~TFormTWAIN()
{
    // The worker holds this, m_source and the address of m_cancel, so it must have ended before
    // the members go.
    m_cancel = true;
    WaitForAcquisition();
    if (cSupporter* supporter = App().Supporter)
        supporter->Float();
}

QString TFormTWAIN::Text(const QString& key) const
{
    return App().Language ? App().Language->GetText(key) : key;
}

void TFormTWAIN::Translate()
{
    setWindowTitle(Text("planner.imagetwain"));
    btnHelp->setText(Text("word.help"));
    bOK->setText(Text("word.ok"));
    bCancel->setText(Text("word.cancel"));
    btnStop->setText(Text("word.cancel"));
    sbSelectSource->setText(Text("planner.imagetwain.selectsource"));
    sbSelectSource->setToolTip(velmarond::PlainToolTip(Text("planner.imagetwain.selectsource.hint")));
    sbAcquire->setText(Text("planner.imagetwain.acquire"));
    sbAcquire->setToolTip(velmarond::PlainToolTip(Text("planner.imagetwain.acquire.hint")));
}

void TFormTWAIN::ApplyColors()
{
    if (!App().Skin)
        return;
    const TColor background = cColor::ResolveColor(App().Skin->background);
    velmarond::SetBackgroundColor(this, background);
    velmarond::SetBackgroundColor(Panel2, cColor::Darken(background, 10));
}

void TFormTWAIN::sbSelectSourceClick()
{
    m_devices = m_source->Devices();
    lstDevices->clear();
    for (const PictureDevice& device : m_devices)
        lstDevices->addItem(device.Label.trimmed().isEmpty() ? device.Name : device.Label);
    // Preselects the first device, so that acquiring works without a click in the list.
    if (!m_devices.isEmpty())
        lstDevices->setCurrentRow(0);
}

void TFormTWAIN::sbAcquireClick()
{
    if (m_worker)
        return;
    // An empty list is filled now, so the first acquisition needs no earlier device search.
    if (m_devices.isEmpty())
        sbSelectSourceClick();
    const int row = lstDevices->currentRow();
    if (row < 0 || row >= m_devices.size()) {
        // No device to read from: the dialog closes without a picture.
        Tag = 0;
        QDialog::reject();
        return;
    }
    const QString device = m_devices[row].Name;
    m_cancel = false;
    m_progress->store(0);
    pbRead->setRange(0, 100);
    pbRead->setValue(0);
    pbRead->show();
    btnStop->show();
    sbAcquire->setEnabled(false);
    // The lambdas share ownership of the counter but only borrow m_cancel, which lives as long as
    // the dialog.
    auto progress = m_progress;
    auto* cancel = &m_cancel;
    m_worker = QThread::create([this, device, progress, cancel] {
        const PictureAcquisition result = m_source->Acquire(device, [progress, cancel](double part) {
            // A fraction of 0.42 is stored as 42, a negative one as -1, which the timer shows as a
            // busy bar. Returning false asks the source to stop.
            progress->store(part < 0 ? -1 : int(part * 100));
            return !cancel->load();
        });
        // Queued, so Finished runs on the GUI thread, where widgets may be touched.
        QMetaObject::invokeMethod(this, [this, result] { Finished(result); }, Qt::QueuedConnection);
    });
    // As a child of m_worker the timer dies with it, so polling ends when Finished deletes the
    // thread.
    auto* ticker = new QTimer(m_worker);
    connect(ticker, &QTimer::timeout, pbRead, [this, progress] {
        const int value = progress->load();
        if (value < 0)
            pbRead->setRange(0, 0);
        else
            pbRead->setValue(value);
    });
    ticker->start(100);
    m_worker->start();
}

void TFormTWAIN::Finished(const PictureAcquisition& result)
{
    if (m_worker) {
        // The queued call can arrive while the thread is still returning; deleting a running
        // QThread aborts the program, so it waits first.
        m_worker->wait();
        delete m_worker;
        m_worker = nullptr;
    }
    pbRead->hide();
    btnStop->hide();
    sbAcquire->setEnabled(true);
    if (result.Result == PictureAcquisition::Status::Read) {
        // Replaced only on success: after a failed read the earlier picture stays and can still be
        // accepted.
        m_picture = result.Picture.convertToFormat(QImage::Format_RGB888);
        imgPicture->setPixmap(QPixmap::fromImage(m_picture).scaled(imgPicture->size(), Qt::KeepAspectRatio,
                                                                 Qt::SmoothTransformation));
    } else if (result.Result == PictureAcquisition::Status::TooLarge) {
        MsgError(Text("planner.imagetwain.msg.toolarge"));
    } else if (result.Result == PictureAcquisition::Status::Failed) {
        MsgErrorFmt(result.MessageKey.isEmpty() ? Text("planner.imagetwain.msg.failed") : Text(result.MessageKey),
                    result.Message);
    }
    emit AcquisitionEnded();
}

void TFormTWAIN::WaitForAcquisition()
{
    // Once the thread has ended, its queued Finished may still be undelivered, because wait runs
    // no event loop. Delivering it here deletes the worker and clears m_worker; the branch below
    // does so when no such call was pending.
    while (m_worker) {
        m_worker->wait();
        QCoreApplication::sendPostedEvents(this);
        if (m_worker) {
            delete m_worker;
            m_worker = nullptr;
        }
    }
}

void TFormTWAIN::bOKClick()
{
    if (m_picture.isNull() || IsAcquiring()) {
        velmarond::Beep();
        return;
    }
    Tag = 1;
    accept();
}

void TFormTWAIN::bCancelClick()
{
    Tag = 0;
    reject();
}

void TFormTWAIN::reject()
{
    // Esc and closing the window come here too, so they end a running read as Cancel does.
    m_cancel = true;
    WaitForAcquisition();
    Tag = 0;
    QDialog::reject();
}

void TFormTWAIN::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (cSupporter* supporter = App().Supporter) {
        if (supporter->GetVisible())
            supporter->Dock(this);
        supporter->ShowByComponent(this);
    }
}
