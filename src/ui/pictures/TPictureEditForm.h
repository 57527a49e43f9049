#pragma once
// What the two picture editors share: the picture view at 100 % in a scroll
// area with crop frame and distance arrow, the mini view, the automatic
// scrolling during drags, the distance field, the PNG export, the help
// toggle, OK and Cancel. `Tag` is 1 after OK and 0 otherwise.
#include "site/cPictureEditor.h"

#include <QDialog>
#include <QTimer>

class QAction;
class QFrame;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStatusBar;
class QToolBar;
class QVBoxLayout;
class TPictureEditView;
class TPictureMiniView;

class TPictureEditForm : public QDialog
{
    Q_OBJECT
public:
    ~TPictureEditForm() override;

    int Tag = 0;
    cPictureEditor Editor;

    void LoadImage(const QImage& picture);
    void SetDistance(double distance);
    // Repaints the whole view, then RefreshBesideView.
    void RedrawPicture();
    bool ArrowOn() const;
    QScrollArea* View() const { return ScrollBox1; }
    TPictureEditView* PictureView() const { return img; }
    QPoint ScrollPosition() const;
    QString PanelText(int index) const;
    void ScrollTo(QPoint position);

    // Exports the picture as PNG after asking for a file (and for the
    // overwrite); true when it was written.
    bool actSaveImageExecute();
    void actOKExecute();
    void actCancelExecute();

protected:
    TPictureEditForm(const QString& captionKey, int statusPanels, QWidget* parent);

    // The texts that differ: the key of the export dialog's title and the
    // status panel of the factor.
    virtual QString SaveTitleKey() const = 0;
    virtual int FactorPanel() const = 0;
    virtual void PictureLoaded() {}
    // What shows the overlay beside the view: the factor and its status
    // text, the mini view (and what a form adds).
    virtual void RefreshBesideView();
    virtual void PrepareMiniView(cPictureEditor::MiniViewParts&) const {}
    virtual void ArrowMoved() {}
    // Puts the mini view (and what a form adds below it) at the top right.
    virtual void PlaceOverlays();
    void SetArrowOn(bool on);
    void UpdateMiniView();
    void StartMoverWhenOutside(QPoint picturePoint);
    void Translate();
    void ApplyColors();
    QString Text(const QString& key) const;
    void SetPanel(int index, const QString& text);

    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    QToolBar* ToolBarMain = nullptr;
    QAction* actOK = nullptr;
    QAction* actCancel = nullptr;
    QAction* actSaveImage = nullptr;
    QAction* actHelp = nullptr;
    QWidget* pnlDimensioning = nullptr;
    QLabel* lblDistanceLength = nullptr;
    QLineEdit* edtDistance = nullptr;
    QLabel* lbl_m = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    TPictureEditView* img = nullptr;
    QFrame* pnlMiniView = nullptr;
    TPictureMiniView* imgSmall = nullptr;
    QStatusBar* sbar = nullptr;
    QList<QLabel*> m_panels;
    QTimer TimerMover;
    QPoint MoverPos;
    QString m_captionKey;
    QVBoxLayout* m_layout = nullptr;

private:
    void TimerMoverTimer();
    void edtDistanceKeyUp();
    void imgSmallScroll(QPoint point);
    void actHelpExecute();
};
