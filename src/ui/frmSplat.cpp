/*
 * Builds the start dialog and carries the user's answer into the rest of the program. The
 * constructor lays out the widgets with both buttons disabled and leaves the texts to Translate().
 * ShowPainted() puts the dialog on screen before slower start-up work goes on. Accepting sets the
 * unit, opens the matching database through the application object, then refreshes and enables the
 * main window given by SetMainWindow(); declining triggers that window's close action.
 * RunWithProgress() uses none of the dialog's state and must be called on the GUI thread.
 */
#include "ui/frmSplat.h"

#include "app/cApp.h"
#include "core/cColor.h"
#include "language/cLanguage.h"
#include "app/cSkin.h"
#include "db/cSqliteDB.h"
#include "language/widgets/LanguageTranslator.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"
#include "platform/widgets/ResourceFreeDocument.h"
#include "ui/StartUp.h"
#include "db/widgets/frmObjectSelect.h"
#include "ui/frmMain.h"
#include "ui/welcome/frmWelcome.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

#include <memory>

TFormSplat* FormSplat = nullptr;

namespace {

// Looks the key up anew at each call, so a message follows the current language. The application's
// Language must be set before.
QString Text(const QString& key)
{
    return cApp::GetInstance()->Language->GetText(key);
}

} // namespace

// With CustomizeWindowHint and only the title hint the window has no close button, so the user
// leaves it through its buttons or Escape. The terminate handler starts as a plain request to the
// event loop; SetTerminateHandler() replaces it.
TFormSplat::TFormSplat(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint),
      m_terminate([](int exitCode) { QCoreApplication::exit(exitCode); })
{
    setObjectName(QStringLiteral("FormSplat"));
    // Hiding this screen must not count as closing the last window, or the event loop could end
    // while the program goes on.
    setAttribute(Qt::WA_QuitOnClose, false);
    setFixedSize(589, 439);
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(6);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setFixedHeight(57);
    velmarond::SetBackgroundColor(Panel2, 0xFFFFFF);
    auto* header = new QHBoxLayout(Panel2);
    header->setContentsMargins(8, 8, 8, 8);
    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(velmarond::ProductLogo(QSize(160, 40)));
    Image2 = new QLabel(Panel2);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(velmarond::ProductSymbol(32));
    header->addWidget(Image1);
    header->addStretch();
    header->addWidget(Image2);
    layout->addWidget(Panel2);

    ToolBarMain = new QToolBar(this);
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    ToolBarMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarMain->setIconSize(QSize(16, 16));
    layout->addWidget(ToolBarMain);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 0, 8, 0);
    lblEULAText = new QLabel(this);
    lblEULAText->setObjectName(QStringLiteral("lblEULAText"));
    QFont heading(QStringLiteral("Tahoma"));
    heading.setPointSize(10);
    heading.setBold(true);
    lblEULAText->setFont(heading);
    body->addWidget(lblEULAText);
    RichEULA = new QTextEdit(this);
    RichEULA->setObjectName(QStringLiteral("RichEULA"));
    // The agreement may come from the user's language folder: its markup
    // loads no picture or style sheet.
    RichEULA->setDocument(new velmarond::ResourceFreeDocument(RichEULA));
    RichEULA->setReadOnly(true);
    RichEULA->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    body->addWidget(RichEULA, 1);
    lblProgress = new QLabel(this);
    lblProgress->setObjectName(QStringLiteral("lblProgress"));
    lblProgress->setTextFormat(Qt::PlainText);
    lblProgress->setText(QString());
    body->addWidget(lblProgress);

    auto* bottom = new QHBoxLayout;
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* units = new QHBoxLayout(Panel1);
    units->setContentsMargins(8, 4, 8, 4);
    lblUnit = new QLabel(Panel1);
    lblUnit->setObjectName(QStringLiteral("lblUnit"));
    rbMetric = new QRadioButton(Panel1);
    rbMetric->setObjectName(QStringLiteral("rbMetric"));
    rbMetric->setChecked(true);
    rbImperial = new QRadioButton(Panel1);
    rbImperial->setObjectName(QStringLiteral("rbImperial"));
    units->addWidget(lblUnit);
    units->addWidget(rbMetric);
    units->addWidget(rbImperial);
    bottom->addWidget(Panel1);
    bottom->addStretch();
    btnAccept = new QPushButton(this);
    btnAccept->setObjectName(QStringLiteral("btnAccept"));
    btnAccept->setDefault(true);
    // Disabled until the main window is ready: btnAcceptClick() skips the hand-over while m_main
    // is null. reject() reads the decline button's state, so Escape is held back in the same way.
    btnAccept->setEnabled(false);
    btnDecline = new QPushButton(this);
    btnDecline->setObjectName(QStringLiteral("btnDecline"));
    btnDecline->setEnabled(false);
    bottom->addWidget(btnAccept);
    bottom->addWidget(btnDecline);
    body->addLayout(bottom);
    layout->addLayout(body, 1);

    velmarond::SetLanguageKey(lblEULAText, QStringLiteral("splat.eula"));
    velmarond::SetLanguageKey(btnAccept, QStringLiteral("word.accept"));
    velmarond::SetLanguageKey(btnDecline, QStringLiteral("word.disclaim"));
    velmarond::SetLanguageKey(lblUnit, QStringLiteral("word.unit"));
    velmarond::SetLanguageKey(rbMetric, QStringLiteral("word.metric"));
    velmarond::SetLanguageKey(rbImperial, QStringLiteral("word.imperial"));

    connect(btnAccept, &QPushButton::clicked, this, &TFormSplat::btnAcceptClick);
    connect(btnDecline, &QPushButton::clicked, this, &TFormSplat::btnDeclineClick);

    // The main window does not exist yet: its place is the screen's centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    ApplyColors();
}

// Skin must exist before the constructor runs, as it is read here without a check.
void TFormSplat::ApplyColors()
{
    const cSkin& skin = *cApp::GetInstance()->Skin;
    const TColor background = cColor::ResolveColor(skin.background);
    velmarond::SetBackgroundColor(this, background);
    velmarond::SetBackgroundColor(Panel1, cColor::Darken(background, 10));
    velmarond::SetBackgroundColor(ToolBarMain, background);
    velmarond::SetTextColor(ToolBarMain, skin.font);
}

void TFormSplat::Translate()
{
    const cLanguage& language = *cApp::GetInstance()->Language;
    velmarond::TranslateTree(language, this);
    setWindowTitle(cApp::Title());
    // The main window translates the start screen more than once as it is
    // built: the same agreement is not laid out again.
    const QString eula = language.GetEulaHtml();
    // The source text is compared, not the document's own HTML, because Qt rewrites markup on
    // loading and toHtml() would not match it. The isEmpty() test makes an empty box load even
    // when the strings are equal.
    if (eula == m_eulaHtml && !RichEULA->document()->isEmpty())
        return;
    m_eulaHtml = eula;
    RichEULA->clear();
    RichEULA->setHtml(eula);
}

// Any unit other than 1 gives the metric file.
QString TFormSplat::DatabaseFileFor(int unit)
{
    return unit == 1 ? QStringLiteral("Velmarond-us.dat") : QStringLiteral("Velmarond.dat");
}

void TFormSplat::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ToolBarMain->update();
}

// The first paint is the signal ShowPainted() waits for. m_painted is not reset, so it means
// painted at least once.
void TFormSplat::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    m_painted = true;
    // The children paint in the same pass, before the loop looks again.
    if (m_paintWait)
        m_paintWait->quit();
}

// Runs a local event loop until paintEvent() or the timer ends it, so a screen that gets no paint
// event delays the start but does not block it. Once painted, later calls only show the window.
void TFormSplat::ShowPainted(int timeoutMs)
{
    show();
    if (m_painted)
        return;
    QEventLoop wait;
    m_paintWait = &wait;
    // The loop is the timer's context object: if a paint ends the wait first, the pending shot is
    // dropped when the loop is destroyed.
    QTimer::singleShot(timeoutMs, &wait, &QEventLoop::quit);
    // User input stays queued meanwhile, so no click or key is handled in the middle of start-up.
    wait.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop lives on the stack; a later paint must not call quit() on it.
    m_paintWait = nullptr;
}

// `work` runs outside the GUI thread, so it must not touch widgets. The call returns only after
// the work has ended, so what it captured by reference from the caller stays alive.
void TFormSplat::RunWithProgress(const QString& message, const std::function<void()>& work)
{
    // The range 0 to 0 turns the bar into a busy indicator without a percentage.
    QProgressDialog progress(message, QString(), 0, 0, QApplication::activeWindow());
    progress.setWindowTitle(cApp::Title());
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setCancelButton(nullptr);
    // A check of a small file is over before anyone would see the window.
    progress.setMinimumDuration(400);
    QEventLoop wait;
    std::unique_ptr<QThread> worker(QThread::create(work));
    // finished is emitted on the worker thread, so quit() is queued to this one. A worker that
    // ends between the isFinished() test and exec() still stops the loop, because the queued call
    // is handled inside it; a direct quit() before exec() would be lost.
    QObject::connect(worker.get(), &QThread::finished, &wait, &QEventLoop::quit);
    worker->start();
    if (!worker->isFinished())
        wait.exec();
    // finished comes shortly before the thread has really ended, and destroying a running QThread
    // aborts the program: join it before the unique_ptr deletes it.
    worker->wait();
}

void TFormSplat::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QDialog::changeEvent(event);
}

void TFormSplat::reject()
{
    // Escape declines, as the decline button does, once it may be pressed.
    if (btnDecline->isEnabled())
        btnDeclineClick();
}

// Sets the unit first, then opens the file that belongs to it: with rbImperial checked, unit is 1
// and Velmarond-us.dat is opened. The previous database is closed before. Returns whether the new
// one opened; a failure also asks the program to end with kExitStartFailed.
bool TFormSplat::OpenChosenDatabase()
{
    cApp& app = *cApp::GetInstance();
    const int unit = rbImperial->isChecked() ? 1 : 0;
    app.SetUnit(unit);
    app.Database->Close();
    const QString file = DatabaseFileFor(unit);
    const bool opened = app.OpenDatabase(file);
    if (m_main)
        m_main->pnlDBReadOnly->setVisible(opened && app.Database->ReadOnly());
    if (opened && !app.NewerShippedDatabase().isEmpty()) {
        // "%%2" first: it begins with "%%".
        MsgInformation(Text(QStringLiteral("msg.database.newerkept"))
                           .replace(QStringLiteral("%%2"), QDir::toNativeSeparators(app.DatabaseFilePath(file)))
                           .replace(QStringLiteral("%%"), QDir::toNativeSeparators(app.NewerShippedDatabase())));
    }
    // Tested apart from `opened`: a refused copy is reported whether or not a database could be
    // opened.
    if (!app.RefusedDatabaseCopy().isEmpty())
        MsgErrorFmt(Text(QStringLiteral("msg.file.notplain")), QDir::toNativeSeparators(app.RefusedDatabaseCopy()));
    if (!opened) {
        // The whole path: the user must see which folder was searched.
        MsgErrorFmt(Text(QStringLiteral("msg.databasenotfound")),
                    QDir::toNativeSeparators(app.DatabaseFilePath(file)));
        if (m_terminate)
            m_terminate(velmarond::kExitStartFailed);
    }
    return opened;
}

// The database is opened before the object selection and the main window are refreshed, and the
// plan files follow once that window is enabled. accept() comes last, so the dialog stays up until
// the hand-over is done.
void TFormSplat::btnAcceptClick()
{
    OpenChosenDatabase();
    if (TFormObjectSelect* select = TFormObjectSelect::Current())
        select->Initialize();
    if (m_main) {
        m_main->ShowDatabase();
        m_main->setEnabled(true);
        // An argument that names no existing file, such as a switch, is passed over.
        for (const QString& argument : m_arguments) {
            if (QFileInfo(argument).isFile())
                m_main->OpenPlanFile(argument);
        }
        // The cast gives null when there is no welcome form, and the step is skipped.
        if (auto* welcome = qobject_cast<TFormWelcome*>(m_main->ChildFormOf(TFormWelcome::kTag))) {
            welcome->FillRecentList();
            welcome->LoadNews();
        }
        m_main->ShowWindowTitle();
    }
    if (cSupporter* supporter = cApp::GetInstance()->Supporter)
        supporter->ApplyVisible();
    accept();
}

void TFormSplat::btnDeclineClick()
{
    // Called on the base class: this class's own reject() would come back here and recurse without
    // end.
    QDialog::reject();
    if (m_main)
        m_main->actFileClose->trigger();
}
