#pragma once
// The window of the help side pane: a browser over the pages of the help
// folder. Closing it switches the pane off and only hides it. Which links
// of a page may do what is decided by ClassifyLink (app/CommandLinks.h).
// Built above a window (a modal one, which blocks every other window), it
// is that window's own help window: opaque, closing only hides it, and its
// command links do nothing while that window blocks the main window they
// would command.
#include <QWidget>

class cSupporter;
class QTextBrowser;
class QToolBar;
class QToolButton;
class QUrl;

class TFormSupporter : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kInactiveOpacity = 200.0 / 255.0;

    // above: the window it stays above and goes with; null for the pane.
    explicit TFormSupporter(cSupporter* supporter, QWidget* above = nullptr);

    void TranslateCaption();
    // Shows a page of the pane's own choosing: it does not enter the back
    // and forward history, the links followed inside it do.
    void Navigate(const QUrl& url);
    // What a click on the link does (also for tests).
    void FollowLink(const QUrl& link);

    QTextBrowser* Browser;
    QToolBar* ToolBar1;
    QToolButton* tbBack;
    QToolButton* tbForward;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void tbBackClick();
    void tbForwardClick();

    cSupporter* m_supporter;
    bool m_above;
};
