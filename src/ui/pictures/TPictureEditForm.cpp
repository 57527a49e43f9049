/*
 * Provides the common frame of the picture editing dialogs: a scrollable picture, a small overview
 * of it, a distance field and a status bar. Editor holds the picture and the distance, and both
 * views are built on it. LoadImage() fills it and refreshes everything that depends on it. Later
 * changes, a drag in the picture or typing in the distance field, reach the factor panel and the
 * overview through RefreshBesideView(). The constructor sets no texts or skin colours; Translate()
 * and ApplyColors() do that.
 */
#include "ui/pictures/TPictureEditForm.h"

#include "app/cApp.h"
#include "app/cOptions.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "core/cColor.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "platform/widgets/WidgetColor.h"
#include "ui/pictures/TPictureEditView.h"
#include "ui/pictures/TPictureMiniView.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

cApp& App() { return *cApp::GetInstance(); }
// The answer of MsgConfirmFmt that lets a save replace an existing file.
constexpr int kYes = 6;
// Side of the square overview panel in pixels; PlaceOverlays() needs the same value to find the
// panel's left edge.
constexpr int kMiniPanel = 109;
} // namespace

TPictureEditForm::TPictureEditForm(const QString& captionKey, int statusPanels, QWidget* parent)
    : QDialog(parent), m_captionKey(captionKey)
{
    resize(845, 609);
    setMinimumSize(600, 500);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                   | Qt::WindowCloseButtonHint);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);

    ToolBarMain = new QToolBar(this);
    ToolBarMain->setObjectName("ToolBarMain");
    ToolBarMain->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    m_layout->addWidget(ToolBarMain);
    actOK = ToolBarMain->addAction(QString());
    actCancel = ToolBarMain->addAction(QString());
    // Saving and help are created without a place on the toolbar; only OK and Cancel are added to
    // it here.
    actSaveImage = new QAction(this);
    actSaveImage->setEnabled(false);
    actHelp = new QAction(this);
    connect(actOK, &QAction::triggered, this, &TPictureEditForm::actOKExecute);
    connect(actCancel, &QAction::triggered, this, &TPictureEditForm::actCancelExecute);
    connect(actSaveImage, &QAction::triggered, this, [this] { actSaveImageExecute(); });
    connect(actHelp, &QAction::triggered, this, &TPictureEditForm::actHelpExecute);

    pnlDimensioning = new QWidget(this);
    auto* bar = new QHBoxLayout(pnlDimensioning);
    bar->setContentsMargins(6, 3, 6, 3);
    lblDistanceLength = new QLabel(pnlDimensioning);
    edtDistance = new QLineEdit(pnlDimensioning);
    edtDistance->setFixedWidth(48);
    lbl_m = new QLabel(pnlDimensioning);
    bar->addWidget(lblDistanceLength);
    bar->addWidget(edtDistance);
    bar->addWidget(lbl_m);
    bar->addStretch(1);
    m_layout->addWidget(pnlDimensioning);
    velmarond::NumericKeyEventFilter::Install(edtDistance, false);
    // textEdited fires for the user's changes only, not for setText(), so SetDistance() can write
    // the field without coming back through edtDistanceKeyUp().
    connect(edtDistance, &QLineEdit::textEdited, this, &TPictureEditForm::edtDistanceKeyUp);

    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    ScrollBox1->setStyleSheet("QScrollArea { background: white; }");
    img = new TPictureEditView(Editor, nullptr);
    img->hide();
    // The scroll area takes ownership of the view, which is why it was created without a parent.
    // Not being resizable, the view keeps its own size and the scroll bars cover the rest.
    ScrollBox1->setWidget(img);
    ScrollBox1->setWidgetResizable(false);
    m_layout->addWidget(ScrollBox1, 1);
    connect(ScrollBox1->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TPictureEditForm::UpdateMiniView);
    connect(ScrollBox1->verticalScrollBar(), &QScrollBar::valueChanged, this, &TPictureEditForm::UpdateMiniView);
    connect(img, &TPictureEditView::Moved, this, [this](QPoint point, int result) {
        if (result == int(cPictureEditor::MoveResult::Arrow)) {
            StartMoverWhenOutside(point);
            ArrowMoved();
        } else {
            // The view repainted what the margins changed.
            RefreshBesideView();
        }
    });
    // Without the stop the timer could go on scrolling after the button is released.
    connect(img, &TPictureEditView::Released, this, [this] {
        TimerMover.stop();
        RedrawPicture();
    });
    connect(img, &TPictureEditView::DoubleClicked, this, [this] { edtDistance->setFocus(); });

    // A child of the scroll area, not of the picture view, so it stays in its corner while the
    // picture scrolls.
    pnlMiniView = new QFrame(ScrollBox1);
    pnlMiniView->setFixedSize(kMiniPanel, kMiniPanel);
    auto* mini = new QVBoxLayout(pnlMiniView);
    mini->setContentsMargins(4, 4, 4, 4);
    imgSmall = new TPictureMiniView(Editor, pnlMiniView);
    mini->addWidget(imgSmall);
    imgSmall->hide();
    connect(imgSmall, &TPictureMiniView::ScrollRequested, this, &TPictureEditForm::imgSmallScroll);

    sbar = new QStatusBar(this);
    sbar->setSizeGripEnabled(false);
    for (int i = 0; i < statusPanels; ++i) {
        auto* panel = new QLabel(sbar);
        // The last panel is narrower: three panels get minimum widths of 100, 100 and 50.
        panel->setMinimumWidth(i + 1 == statusPanels ? 50 : 100);
        sbar->addWidget(panel);
        m_panels.append(panel);
    }
    m_layout->addWidget(sbar);

    TimerMover.setInterval(100);
    connect(&TimerMover, &QTimer::timeout, this, &TPictureEditForm::TimerMoverTimer);
}

// The help pane may be docked to this dialog, by showEvent() or the help action; it is let go
// before the dialog is gone.
TPictureEditForm::~TPictureEditForm()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->Float();
}

// Falls back to the key itself while no Language is set.
QString TPictureEditForm::Text(const QString& key) const
{
    return App().Language ? App().Language->GetText(key) : key;
}

// An index without a panel is ignored, so LoadImage() can write panel 1 even in a dialog created
// with a single panel.
void TPictureEditForm::SetPanel(int index, const QString& text)
{
    if (index >= 0 && index < m_panels.size())
        m_panels[index]->setText(text);
}

QString TPictureEditForm::PanelText(int index) const
{
    return index >= 0 && index < m_panels.size() ? m_panels[index]->text() : QString();
}

void TPictureEditForm::Translate()
{
    setWindowTitle(Text(m_captionKey));
    actOK->setText(Text("word.ok"));
    actCancel->setText(Text("word.cancel"));
    actHelp->setText(Text("word.help"));
    velmarond::SetPlainText(lbl_m, App().GetLengthUnitText());
    velmarond::SetPlainText(lblDistanceLength, Text(m_captionKey + ".distancelength"));
    actSaveImage->setText(Text(SaveTitleKey()));
    actSaveImage->setToolTip(velmarond::PlainToolTip(Text(SaveTitleKey() + ".hint")));
}

void TPictureEditForm::ApplyColors()
{
    if (!App().Skin)
        return;
    const TColor background = cColor::ResolveColor(App().Skin->background);
    velmarond::SetBackgroundColor(this, background);
    velmarond::SetBackgroundColor(ToolBarMain, background);
    velmarond::SetTextColor(ToolBarMain, cColor::ResolveColor(App().Skin->font));
    velmarond::SetBackgroundColor(pnlMiniView, cColor::Darken(background, 10));
}

// Editor takes the picture first, and the rest asks Editor, not the argument, whether there is
// one. Without a picture, saving is disabled and the overview hidden. PictureLoaded() runs before
// the redraw, so what it changes is already shown by it.
void TPictureEditForm::LoadImage(const QImage& picture)
{
    Editor.LoadImage(picture);
    const bool has = Editor.HasPicture();
    actSaveImage->setEnabled(has);
    imgSmall->setVisible(has);
    img->PictureChanged();
    SetPanel(1, Editor.SizeText());
    PictureLoaded();
    if (has)
        RedrawPicture();
}

// The field shows the distance as Editor formats it. The factor panel is not refreshed here; that
// takes a RedrawPicture().
void TPictureEditForm::SetDistance(double distance)
{
    Editor.SetDistance(distance);
    edtDistance->setText(Editor.DistanceText());
}

bool TPictureEditForm::ArrowOn() const
{
    return img->ArrowOn();
}

void TPictureEditForm::SetArrowOn(bool on)
{
    img->SetArrowOn(on);
}

void TPictureEditForm::RedrawPicture()
{
    img->update();
    RefreshBesideView();
}

// Updates what lies outside the picture view without repainting the view. The factor is
// recalculated only while the arrow is on; otherwise its panel keeps the last text.
void TPictureEditForm::RefreshBesideView()
{
    if (ArrowOn()) {
        Editor.UpdateFactor();
        SetPanel(FactorPanel(), Editor.FactorText(App().GetLengthUnitText()));
    }
    UpdateMiniView();
}

QPoint TPictureEditForm::ScrollPosition() const
{
    return {ScrollBox1->horizontalScrollBar()->value(), ScrollBox1->verticalScrollBar()->value()};
}

// Each bar limits the value to its range. A bar whose value really changes calls UpdateMiniView()
// through its signal.
void TPictureEditForm::ScrollTo(QPoint position)
{
    ScrollBox1->horizontalScrollBar()->setValue(position.x());
    ScrollBox1->verticalScrollBar()->setValue(position.y());
}

void TPictureEditForm::UpdateMiniView()
{
    if (!Editor.HasPicture()) {
        imgSmall->update();
        return;
    }
    const QImage thumbnail = img->Thumbnail();
    cPictureEditor::MiniViewParts parts;
    parts.Arrow = ArrowOn();
    parts.Visible = QRect(ScrollPosition(), ScrollBox1->size());
    // PrepareMiniView() gets the parts after the common values are set, so it can add to them or
    // change them before they are shown.
    PrepareMiniView(parts);
    imgSmall->Show(thumbnail, parts);
}

void TPictureEditForm::StartMoverWhenOutside(QPoint picturePoint)
{
    // Remembered on each arrow move, also inside the view: a running timer then works with the
    // newest point. The timer repeats the scrolling while the mouse is held still outside.
    MoverPos = picturePoint;
    if (velmarond::IsOutsideView(ScrollPosition(), ScrollBox1->viewport()->size(), MoverPos))
        TimerMover.start();
}

void TPictureEditForm::TimerMoverTimer()
{
    const auto next = velmarond::AutoScrollStep(ScrollPosition(), ScrollBox1->viewport()->size(), MoverPos);
    // No further step means the scrolling is finished; the next arrow move outside the view starts
    // the timer again.
    if (!next) {
        TimerMover.stop();
        return;
    }
    ScrollTo(*next);
}

// Runs on each edit by the user, pasting included, not only on keys. Editor takes the text first,
// as the redraw recalculates the factor from it.
void TPictureEditForm::edtDistanceKeyUp()
{
    Editor.SetDistanceText(edtDistance->text());
    RedrawPicture();
}

void TPictureEditForm::imgSmallScroll(QPoint point)
{
    if (const auto position = velmarond::MiniViewScroll(Editor.PictureSize(), point,
                                                         ScrollBox1->viewport()->size()))
        ScrollTo(*position);
    // Needed even after ScrollTo(): a bar that keeps its value sends no signal, and the overview
    // would not be refreshed.
    UpdateMiniView();
}

// Returns false without a picture, when the file dialog is cancelled or when overwriting is
// refused; otherwise the result of writing the file.
bool TPictureEditForm::actSaveImageExecute()
{
    if (!Editor.HasPicture())
        return false;
    const QString image = Text("word.image");
    QString path = QDir(App().Options ? App().Options->GetSavePath() : QString()).filePath(image + ".png");
    if (!velmarond::SelectSaveFile(this, Text(SaveTitleKey()), image + " (*.png)", path))
        return false;
    // A name typed as "crane" becomes "crane.png". This comes before the exists() test, so that
    // the question concerns the file that is really written.
    if (QFileInfo(path).suffix().isEmpty())
        path += ".png";
    if (QFileInfo::exists(path) && MsgConfirmFmt(Text("msg.fileoverride"), path) != kYes)
        return false;
    return Editor.SavePng(path);
}

void TPictureEditForm::actOKExecute()
{
    // Set before accept(), so that code running when the dialog finishes already reads the right
    // value.
    Tag = 1;
    accept();
}

void TPictureEditForm::actCancelExecute()
{
    Tag = 0;
    reject();
}

void TPictureEditForm::actHelpExecute()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ToggleDocked(this);
}

void TPictureEditForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    PlaceOverlays();
    // Placed again on the next pass of the event loop, because the viewport may not have its final
    // size during the show event. With the dialog as context, the call is dropped if the dialog is
    // destroyed first.
    QTimer::singleShot(0, this, [this] { PlaceOverlays(); });
    if (Editor.HasPicture()) {
        SetPanel(1, Editor.SizeText());
        UpdateMiniView();
    }
    if (cSupporter* supporter = App().Supporter) {
        if (supporter->GetVisible())
            supporter->Dock(this);
        supporter->ShowByComponent(this);
    }
}

void TPictureEditForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    PlaceOverlays();
    // The visible part of the picture has changed size, and the overview marks it.
    UpdateMiniView();
}

// The viewport's geometry is in the coordinates of the scroll area, the panel's parent, and leaves
// out the scroll bars. For a viewport at (0, 0) and 800 wide, right() is 799, so the panel goes to
// x = 799 - 109 - 4 = 686 and y = 4.
void TPictureEditForm::PlaceOverlays()
{
    const QRect visible = ScrollBox1->viewport()->geometry();
    pnlMiniView->move(visible.right() - kMiniPanel - 4, visible.top() + 4);
    pnlMiniView->raise();
}

void TPictureEditForm::closeEvent(QCloseEvent* event)
{
    // The dialog object can outlive its closing, and the timer would go on scrolling a hidden
    // picture.
    TimerMover.stop();
    QDialog::closeEvent(event);
}
