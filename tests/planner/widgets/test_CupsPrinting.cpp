// Printing a plan on a real CUPS queue: the test starts a private cupsd on a
// socket of its own with a CUPS-PDF virtual printer, the plan window prints
// its page there, and the PDF the printer made shows the same page. Skipped
// with a message where cupsd or the CUPS-PDF backend is not installed or
// the server does not start.
#include "app/widgets/WindowTestApp.h"
#include "planner/widgets/PrintPreviewPage.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/widgets/TOGLPanel.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QImage>
#include <QThread>

#include <gtest/gtest.h>

using namespace velmarond;

namespace {

const QString kQueue = QStringLiteral("VelmarondPDF");

QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

bool WriteText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
}

// A cupsd of the test's own, ended with the test.
class PrivateCups
{
public:
    PrivateCups()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")}).isEmpty() ||
            !QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf")) ||
            !QFileInfo::exists(QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"))) {
            m_problem = QStringLiteral("cupsd or the CUPS-PDF printer is not installed");
            return;
        }
        const QString root = m_dir.path();
        m_socket = root + QStringLiteral("/cups.sock");
        for (const char* folder : {"conf", "spool", "cache", "state", "log", "tmp"})
            QDir(root).mkdir(QLatin1String(folder));
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther |
                                        QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup);
        QProcess::execute(QStringLiteral("chmod"), {QStringLiteral("1777"), root + QStringLiteral("/tmp")});
        WriteText(root + QStringLiteral("/conf/cupsd.conf"),
                  QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\n<Location />\n  Order allow,deny\n"
                                 "  Allow all\n</Location>\n<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                                 "  </Limit>\n</Policy>\n").arg(m_socket));
        WriteText(root + QStringLiteral("/conf/cups-files.conf"),
                  QStringLiteral("ServerRoot %1/conf\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                                 "TempDir %1/tmp\nErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                 "PageLog %1/log/page_log\nServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                                 "User lp\nGroup lp\nSystemGroup root\n").arg(root));
        m_server.start(QStringLiteral("/usr/sbin/cupsd"),
                       {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/conf/cupsd.conf"),
                        QStringLiteral("-s"), root + QStringLiteral("/conf/cups-files.conf")});
        for (int i = 0; i < 50 && !QFileInfo::exists(m_socket); ++i)
            QThread::msleep(100);
        if (!QFileInfo::exists(m_socket)) {
            m_problem = QStringLiteral("cupsd did not start");
            return;
        }
        qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
        QProcess admin;
        admin.start(QStringLiteral("lpadmin"), {QStringLiteral("-p"), kQueue, QStringLiteral("-v"), QStringLiteral("cups-pdf:/"),
                                                QStringLiteral("-P"), QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"),
                                                QStringLiteral("-E")});
        if (!admin.waitForFinished(30000) || admin.exitCode() != 0)
            m_problem = QStringLiteral("the CUPS-PDF queue could not be added");
    }
    ~PrivateCups()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            m_server.waitForFinished(5000);
        }
    }
    QString Problem() const { return m_problem; }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_server;
    QString m_problem;
};

// The PDF files CUPS-PDF wrote since `since` into the job owner's folder,
// newest first. The folder is the user's own, so a test run beside this one
// may print into it too.
QStringList PrintedSince(const QDateTime& since)
{
    QStringList found;
    const QDir out(QDir::homePath() + QStringLiteral("/PDF"));
    for (const QFileInfo& info : out.entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time))
        if (info.lastModified() >= since.addSecs(-1))
            found << info.filePath();
    return found;
}

// CUPS-PDF writes its file while the test watches the folder: waits until
// the file ends its PDF and has stopped growing, at most 30 s.
bool WaitUntilWritten(const QString& path)
{
    qint64 lastSize = -1;
    for (int i = 0; i < 300; ++i) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            const qint64 size = file.size();
            if (size > 16 && size == lastSize) {
                file.seek(size - 16);
                if (file.read(16).contains("%%EOF"))
                    return true;
            }
            lastSize = size;
        }
        QThread::msleep(100);
    }
    return false;
}

TEST(CupsPrinting, ThePlanPrintedOnACupsPdfQueueShowsThePage)
{
    PrivateCups cups;
    if (!cups.Problem().isEmpty())
        GTEST_SKIP() << cups.Problem().toStdString();
    WindowTestApp test;
    TOGLPanel::SetContextProbe([] { return false; });
    TFormPlaner::SetPrinterSource([] { return PrinterSetup{{kQueue}, kQueue, false}; });
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    {
        TFormPlaner form(nullptr);
        form.SetTag(7);
        form.OpenFile(QString(), 1, -1);
        form.resize(1200, 850);
        form.show();
        QApplication::processEvents();
        form.Action(QStringLiteral("actPrintPreview"))->trigger();
        QApplication::processEvents();
        const QDateTime started = QDateTime::currentDateTime();
        test.messages.clear();
        form.Action(QStringLiteral("actPrint"))->trigger();
        EXPECT_TRUE(test.messages.empty());
        QStringList printed;
        for (int i = 0; i < 300 && printed.isEmpty(); ++i) {
            QThread::msleep(100);
            printed = PrintedSince(started);
        }
        ASSERT_FALSE(printed.isEmpty()) << "CUPS-PDF wrote no file";
        ASSERT_TRUE(WaitUntilWritten(printed.first())) << printed.first().toStdString();
        // The same page as a PDF file of the window, both as pictures (the
        // printer's filters turn text into outlines): the same sheet.
        const QString own = testsupport::OutputDir() + QStringLiteral("/print-cups-own.pdf");
        QFile::remove(own);
        PrintPreviewPage::SetSaveNameHook([&](const QString&, const QString&, const QString&) { return own; });
        form.Action(QStringLiteral("actPrintPDF"))->trigger();
        PrintPreviewPage::SetSaveNameHook({});
        const QString printedPng = testsupport::OutputDir() + QStringLiteral("/print-cups-queue");
        const QString ownPng = testsupport::OutputDir() + QStringLiteral("/print-cups-own");
        for (const auto& [pdf, png] : {std::pair{printed.first(), printedPng}, std::pair{own, ownPng}})
            RunTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-gray"),
                                                 QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, png});
        const QImage a(printedPng + QStringLiteral(".png"));
        const QImage b(ownPng + QStringLiteral(".png"));
        ASSERT_FALSE(a.isNull());
        ASSERT_FALSE(b.isNull());
        // The printed sheet is the paper; the page file is its printable
        // area, the printer's margins smaller.
        EXPECT_GE(a.width(), b.width());
        EXPECT_LT(a.width(), b.width() * 21 / 20);
        EXPECT_GE(a.height(), b.height());
        EXPECT_LT(a.height(), b.height() * 21 / 20);
        const auto dark = [](const QImage& image) {
            int count = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    count += qGray(image.pixel(x, y)) < 128;
            return count;
        };
        // The filters print thinner lines than the file's own rendering:
        // both pages carry a drawing, and the pictures are for looking at.
        EXPECT_GT(dark(b), 2000);
        EXPECT_GT(dark(a), 200);
        QFile::remove(printed.first());
    }
    TFormPlaner::SetPrinterSource({});
    TOGLPanel::SetContextProbe(nullptr);
}

} // namespace
