/*
 * Brings a ground-plan picture in from a file, the clipboard or a scanner and lets the user turn
 * it, delete it and drag a cross over it to set the centre point. All sources end in LoadImage,
 * and Editor holds the state that the Get methods hand out after ShowModal. Editor.Center is the
 * one record of the centre: the cross label and status panel 3 are derived from it by
 * PlaceCenterPoint. Only a picture read from a file keeps its original bytes in m_fileBytes.
 */
#include "ui/pictures/frmGroundPlanPicture.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/widgets/CommonDialogs.h"
#include "ui/pictures/TPictureEditView.h"
#include "site/widgets/frmTWAIN.h"

#include <QAction>
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QToolBar>

namespace {

constexpr int kYes = 6;
// The pixel of the 32 x 32 label where the two lines meet. The label's corner therefore lies 15
// left of and above the centre: a centre of (100, 80) puts the label at (85, 65).
constexpr int kCrossHalf = 15;

QPixmap CrossPixmap()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(Qt::red, 1));
    painter.drawLine(kCrossHalf, 0, kCrossHalf, 31);
    painter.drawLine(0, kCrossHalf, 31, kCrossHalf);
    painter.drawEllipse(QPoint(kCrossHalf, kCrossHalf), 8, 8);
    return pixmap;
}

} // namespace

TFormGroundPlanPicture::TFormGroundPlanPicture(QWidget* parent)
    : TPictureEditForm(QStringLiteral("planner.groundplan.edit"), 7, parent)
{
    // Starts the cross in the view's top-left corner, fully inside it: 15 - 15 = 0 on both axes.
    Editor.Center = {kCrossHalf, kCrossHalf};
    ToolBarMain->addSeparator();
    actRotatePicture = ToolBarMain->addAction(QString(), this, &TFormGroundPlanPicture::actRotatePictureExecute);
    ToolBarMain->addSeparator();
    actInsertFromClipboard = ToolBarMain->addAction(QString(), this, &TFormGroundPlanPicture::InsertFromClipboard);
    actInsertFromFile = ToolBarMain->addAction(QString(), this, &TFormGroundPlanPicture::InsertFromFile);
    actInsertFromTwain = ToolBarMain->addAction(QString(), this, &TFormGroundPlanPicture::InsertFromTwain);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(actSaveImage);
    ToolBarMain->addSeparator();
    actDeletePicture = ToolBarMain->addAction(QString(), this, &TFormGroundPlanPicture::actDeletePictureExecute);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(actHelp);

    // As a child of img the label scrolls along with the picture, and its position is in picture
    // pixels. Its mouse events reach this form through the event filter.
    imgCenterPoint = new QLabel(img);
    imgCenterPoint->setPixmap(CrossPixmap());
    imgCenterPoint->setFixedSize(32, 32);
    imgCenterPoint->setCursor(Qt::SizeAllCursor);
    imgCenterPoint->installEventFilter(this);
    PlaceCenterPoint();

    edtDistance->setText(Editor.DistanceText());
    // Needs the actions and the cross label to exist already, since it sets texts on all of them.
    TranslateOwn();
    ApplyColors();
    // dataChanged reports later changes only, so the state at opening is set here.
    UpdateClipboardAction();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
            &TFormGroundPlanPicture::UpdateClipboardAction);
}

void TFormGroundPlanPicture::TranslateOwn()
{
    Translate();
    const auto set = [this](QAction* action, const QString& key) {
        action->setText(Text(key));
        action->setToolTip(velmarond::PlainToolTip(Text(key + ".hint")));
    };
    set(actInsertFromFile, "planner.groundplan.edit.insertfromfile");
    set(actInsertFromClipboard, "planner.groundplan.edit.insertfromclipboard");
    set(actInsertFromTwain, "planner.groundplan.edit.insertfromscanner");
    set(actDeletePicture, "planner.groundplan.edit.deletepicture");
    set(actRotatePicture, "planner.groundplan.edit.rotatebitmap");
    imgCenterPoint->setToolTip(velmarond::PlainToolTip(Text("planner.groundplan.edit.centerpoint.hint")));
    // Captions take panels 0, 2 and 4, each with its value to the right: size in 1, centre in 3
    // and factor in 5, the panel named by FactorPanel.
    SetPanel(0, Text("planner.groundplan.edit.picturesize"));
    SetPanel(1, Editor.SizeText());
    SetPanel(2, Text("planner.groundplan.edit.centerpoint"));
    SetPanel(4, Text("word.factor"));
    UpdateCenterPanel();
}

void TFormGroundPlanPicture::SetCenterX(int x)
{
    Editor.Center.setX(x);
    PlaceCenterPoint();
}

void TFormGroundPlanPicture::SetCenterY(int y)
{
    Editor.Center.setY(y);
    PlaceCenterPoint();
}

void TFormGroundPlanPicture::SetMargins(int left, int top, int right, int bottom)
{
    Editor.Margins = {left, top, right, bottom};
}

void TFormGroundPlanPicture::PlaceCenterPoint()
{
    imgCenterPoint->move(Editor.Center - QPoint(kCrossHalf, kCrossHalf));
    imgCenterPoint->raise();
    UpdateCenterPanel();
}

void TFormGroundPlanPicture::UpdateCenterPanel()
{
    SetPanel(3, Editor.CenterText());
}

void TFormGroundPlanPicture::PictureLoaded()
{
    PlaceCenterPoint();
}

void TFormGroundPlanPicture::PrepareMiniView(cPictureEditor::MiniViewParts& parts) const
{
    parts.CenterPoint = true;
}

bool TFormGroundPlanPicture::InsertFile(const QString& path)
{
    QImage picture;
    QByteArray bytes;
    const auto result = cPictureEditor::ReadPictureFile(path, picture, bytes);
    if (result == cPictureEditor::ReadResult::Metafile)
        MsgError(Text("planner.groundplan.edit.msg.nometafile"));
    // Anything but a full read leaves the present picture and its bytes as they were. The metafile
    // case alone gets its own message here.
    if (result != cPictureEditor::ReadResult::Read)
        return false;
    LoadImage(picture);
    // Kept so that GetPictureBytes can return the file's content rather than a new encoding of the
    // picture. Each path that replaces or turns the picture must set or clear these bytes, or they
    // would describe another picture.
    m_fileBytes = bytes;
    return true;
}

void TFormGroundPlanPicture::InsertFromFile()
{
    QStringList paths;
    const QString filter = QStringLiteral(
        "All (*.jpeg *.jpg *.bmp *.gif *.png);;JPEG images (*.jpeg);;JPG images (*.jpg);;"
        "Windows bitmaps (*.bmp);;GIF images (*.gif);;Portable Network Graphics (*.png)");
    if (!velmarond::SelectOpenFiles(this, Text("planner.groundplan.edit.insertfromfile"), filter, paths)
        || paths.isEmpty())
        return;
    InsertFile(paths.first());
}

void TFormGroundPlanPicture::InsertFromClipboard()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data || !data->hasImage()) {
        velmarond::Beep();
        return;
    }
    const QImage picture = qvariant_cast<QImage>(data->imageData());
    // The clipboard can announce an image and still yield none when converted, hence the second
    // test. Both failures beep and keep the current picture.
    if (picture.isNull()) {
        velmarond::Beep();
        return;
    }
    LoadImage(picture);
    m_fileBytes.clear();
}

void TFormGroundPlanPicture::InsertFromTwain()
{
    TFormTWAIN twain;
    twain.exec();
    if (twain.Tag != 1)
        return;
    LoadImage(twain.Picture());
    m_fileBytes.clear();
}

void TFormGroundPlanPicture::UpdateClipboardAction()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    actInsertFromClipboard->setEnabled(data && data->hasImage());
}

void TFormGroundPlanPicture::actRotatePictureExecute()
{
    if (!Editor.HasPicture())
        return;
    Editor.RotatePicture();
    // The file's bytes still hold the unturned picture, so they no longer match. The view then has
    // to renew its cache before RedrawPicture, or the old orientation would be painted.
    m_fileBytes.clear();
    img->PictureChanged();
    SetPanel(1, Editor.SizeText());
    RedrawPicture();
}

void TFormGroundPlanPicture::actDeletePictureExecute()
{
    if (MsgConfirm(Text("planner.groundplan.edit.msg.deletepicture")) != kYes)
        return;
    // A null image stands for no picture, so deleting takes the same path as loading.
    LoadImage(QImage());
    m_fileBytes.clear();
}

bool TFormGroundPlanPicture::ShowModal()
{
    exec();
    return Tag != 0;
}

// Handles the dragging of the cross. Returning true ends an event here, so the label does not see
// it; other objects and other event types go to the base form.
bool TFormGroundPlanPicture::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != imgCenterPoint)
        return TPictureEditForm::eventFilter(watched, event);
    // A mouse event only once its type says so.
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            m_downPos = mouse->position().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<const QMouseEvent*>(event);
        if (!(mouse->buttons() & Qt::LeftButton))
            return true;
        // The cross in view coordinates, without the scroll offset.
        const QPoint scroll = ScrollPosition();
        // With the label at (200, 150) and the view scrolled by (120, 100), the cross stands at
        // (80, 50) in the visible area. DragCross works on that position, and CrossCenter turns
        // its result back into a picture point.
        const QPoint viewTopLeft = imgCenterPoint->pos() - scroll;
        const QPoint next = velmarond::DragCross(viewTopLeft, mouse->position().toPoint() - m_downPos, scroll);
        Editor.Center = velmarond::CrossCenter(next, scroll);
        PlaceCenterPoint();
        // Both calls follow the new Editor.Center: the first starts scrolling when the point has
        // left the visible area, the second redraws the overview with the cross in its new place.
        StartMoverWhenOutside(Editor.Center);
        UpdateMiniView();
        return true;
    }
    case QEvent::MouseButtonRelease:
        // Ends the automatic scrolling that the drag may have started; otherwise it could run on
        // with no button held.
        TimerMover.stop();
        return true;
    default:
        return TPictureEditForm::eventFilter(watched, event);
    }
}
