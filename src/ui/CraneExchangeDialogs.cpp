/*
 * Lets the user pick crane files and passes them to the exporter or importer. Both ways build a
 * CraneExchangeContext on a WindowReport, which turns errors, questions and status lines into
 * message boxes and label text. Import goes through its files in order behind a wait window, with
 * the main window disabled, and pumps events before each file so that the progress is painted. The
 * guards for the cursor and the main window undo themselves on leaving the function.
 */
#include "ui/CraneExchangeDialogs.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "files/CraneExchangeContext.h"
#include "files/CraneExport.h"
#include "files/CraneImportFile.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/CommonDialogs.h"
#include "ui/frmMain.h"
#include "ui/frmWait.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>

#include <memory>

namespace {

constexpr int kYes = 6;

QString Text(const QString& key)
{
    cApp* app = cApp::GetInstance();
    return app->Language ? app->Language->GetText(key) : QString();
}

QString KranFilter(const char* key)
{
    return Text(QString::fromLatin1(key)) + QStringLiteral(" (*.kran)");
}

// Message boxes for errors and questions, the wait window's status line
// for the progress.
class WindowReport : public ICraneExchangeReport
{
public:
    explicit WindowReport(QLabel* status = nullptr) : m_status(status) {}
    void Error(const QString& text) override { MsgError(text); }
    bool Confirm(const QString& text) override { return MsgConfirm(text) == kYes; }
    void Status(const QString& text) override
    {
        if (m_status)
            m_status->setText(text);
    }
    void Repaint() override { QCoreApplication::processEvents(); }

private:
    // Becomes null when the label is destroyed, so a late status text is dropped.
    QPointer<QLabel> m_status;
};

// The main window takes no commands while files are imported.
class MainWindowLock
{
public:
    // m_wasEnabled is computed from m_main, so m_main must stay declared first.
    MainWindowLock() : m_main(VLMMain), m_wasEnabled(m_main && m_main->isEnabled())
    {
        if (m_main)
            m_main->setEnabled(false);
    }
    ~MainWindowLock()
    {
        // Puts back the state found, so a window that was already disabled stays disabled.
        if (m_main)
            m_main->setEnabled(m_wasEnabled);
    }
    MainWindowLock(const MainWindowLock&) = delete;
    MainWindowLock& operator=(const MainWindowLock&) = delete;

private:
    QPointer<TVLMMain> m_main;
    bool m_wasEnabled;
};

void ShowProgress(TFormWait& wait, int index, int count, const QString& name)
{
    wait.ProgressBar1->setMaximum(count);
    // The index counts from 0: index 1 of 5 shows 2/5 and sets the bar to 2.
    wait.ProgressBar1->setValue(index + 1);
    velmarond::SetPlainText(wait.lblWas, Text(QStringLiteral("msg.import.data")) + QStringLiteral("  %1/%2").arg(index + 1).arg(count));
    velmarond::SetPlainText(wait.Label1, name);
    QCoreApplication::processEvents();
}

} // namespace

QString CraneExchangeDialogs::ExportToFile(int craneId, const QString& proposedName)
{
    QString path = proposedName.isEmpty() ? QStringLiteral("*.kran") : proposedName + QStringLiteral(".kran");
    if (!velmarond::SelectSaveFile(VLMMain, Text(QStringLiteral("word.export")), KranFilter("word.export.file"), path))
        return {};
    if (QFileInfo::exists(path) && MsgConfirmFmt(Text(QStringLiteral("msg.fileoverride")), path) != kYes)
        return {};
    WindowReport report;
    const CraneExchangeContext context = CraneExchangeContext::FromApp(report);
    return CraneExport::WriteExportXML(context, craneId, path) ? path : QString();
}

void CraneExchangeDialogs::ImportFromFile(const QString& fileName)
{
    QStringList files;
    if (!fileName.isEmpty()) {
        if (!QFileInfo(fileName).isFile()) {
            MsgErrorFmt(Text(QStringLiteral("msg.file.notfound")), fileName);
            return;
        }
        files << fileName;
    } else if (!velmarond::SelectOpenFiles(VLMMain, Text(QStringLiteral("word.import")), KranFilter("word.import.file"),
                                           files)) {
        return;
    }
    // Locals go in reverse order: the wait window first, then the main window is enabled again,
    // and last the cursor guard ends.
    const velmarond::ScopedWaitCursor hourglass;
    const MainWindowLock lock;
    auto wait = std::make_unique<TFormWait>();
    wait->adjustSize();
    if (VLMMain != nullptr)
        wait->move(VLMMain->geometry().center() - wait->rect().center());
    wait->show();
    WindowReport report(wait->lblStatus);
    const CraneExchangeContext context = CraneExchangeContext::FromApp(report);
    for (int i = 0; i < files.size(); ++i) {
        const QString& file = files[i];
        // A named file is shown just as it was passed in, chosen ones by file name only.
        ShowProgress(*wait, i, int(files.size()), fileName.isEmpty() ? QFileInfo(file).fileName() : file);
        // Checked for each file just before its import; one that is gone is reported and the loop
        // goes on with the next.
        if (QFileInfo(file).isFile())
            CraneImportFile::ImportFile(context, file);
        else
            MsgErrorFmt(Text(QStringLiteral("msg.file.notfound")), file);
    }
    wait->close();
}
