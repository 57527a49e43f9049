#pragma once
// The start screen: the end-user agreement of the current language, one
// button per language, and the choice of metric or imperial units, which
// picks the crane database. Accepting opens the database and hands the
// program to the main window; declining ends the program. The main window
// fills the language buttons, translates the screen and enables its buttons
// once it is shown.
#include <QDialog>
#include <QStringList>

#include <functional>

class QEventLoop;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QToolBar;
class QWidget;
class TVLMMain;

class TFormSplat : public QDialog
{
    Q_OBJECT
public:
    explicit TFormSplat(QWidget* owner = nullptr);

    void ApplyColors();
    // The texts of the screen from the current language.
    void Translate();

    // The main window whose start the screen completes.
    void SetMainWindow(TVLMMain* main) { m_main = main; }
    // The program's command-line arguments, without the program itself.
    void SetArguments(const QStringList& arguments) { m_arguments = arguments; }
    // Asks the program to end with an exit code (by default the
    // application's event loop).
    void SetTerminateHandler(std::function<void(int exitCode)> handler) { m_terminate = std::move(handler); }

    // "Velmarond.dat" for unit 0, "Velmarond-us.dat" for unit 1.
    static QString DatabaseFileFor(int unit);

    void btnAcceptClick();
    void btnDeclineClick();

    // Shows the screen and returns once it has been painted (or after
    // timeoutMs), so that it stands before the main window is built.
    void ShowPainted(int timeoutMs = 3000);
    bool Painted() const { return m_painted; }

    // The application object's runner of long work (cApp::LongWorkRunner):
    // a progress window with `message` while `work` runs on a worker
    // thread; the windows keep painting, input waits.
    static void RunWithProgress(const QString& message, const std::function<void()>& work);

    QWidget* Panel2;
    QLabel* Image1;
    QLabel* Image2;
    QToolBar* ToolBarMain;
    QLabel* lblEULAText;
    QTextEdit* RichEULA;
    QLabel* lblProgress;
    QWidget* Panel1;
    QLabel* lblUnit;
    QRadioButton* rbMetric;
    QRadioButton* rbImperial;
    QPushButton* btnAccept;
    QPushButton* btnDecline;

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    bool OpenChosenDatabase();

    TVLMMain* m_main = nullptr;
    QStringList m_arguments;
    std::function<void(int exitCode)> m_terminate;
    bool m_painted = false;
    QString m_eulaHtml;  // the agreement the text box shows
    QEventLoop* m_paintWait = nullptr;
};

// The start screen while it exists (main keeps it until the end).
extern TFormSplat* FormSplat;
