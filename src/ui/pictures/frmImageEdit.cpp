/*
 * Adds a switchable dimensioning mode to the shared picture editor: the distance bar, a selectable
 * arrow colour and two magnified views of the arrow's ends. ShowDimensioning shows or hides these
 * parts together with the arrow, whether the toolbar or SetDimensioning asks for it. The magnified
 * views are cut from what the main view paints, so they include the overlay, and they are redrawn
 * on a refresh while the arrow is on and whenever the arrow moves.
 */
#include "ui/pictures/frmImageEdit.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "core/cColor.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/WidgetColor.h"
#include "ui/pictures/TPictureEditView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

cApp& App() { return *cApp::GetInstance(); }

constexpr int kHelpPanel = 109;
// Picture pixels shown along each side of a magnified view. Being odd, it leaves 16 pixels on
// either side of the arrow's end, and 33 pixels stretched to 100 enlarge about three times.
constexpr int kHelpSpan = 33;

// Gives back two widgets, the frame as the result and the label for the image through view. Qt's
// parent chain owns both, and the frame stays hidden until dimensioning is switched on.
QFrame* HelpPanel(QWidget* parent, QLabel*& view)
{
    auto* panel = new QFrame(parent);
    panel->setFixedSize(kHelpPanel, kHelpPanel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(4, 4, 4, 4);
    view = new QLabel(panel);
    view->setFixedSize(100, 100);
    layout->addWidget(view);
    panel->hide();
    return panel;
}

} // namespace

TFormImageEdit::TFormImageEdit(QWidget* parent)
    : TPictureEditForm(QStringLiteral("planner.imageedit"), 5, parent)
{
    ToolBarMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarMain->addSeparator();
    actDimensioningImage = ToolBarMain->addAction(QString());
    actDimensioningImage->setCheckable(true);
    connect(actDimensioningImage, &QAction::triggered, this, &TFormImageEdit::actDimensioningImageExecute);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(actSaveImage);
    ToolBarMain->addSeparator();
    ToolBarMain->addAction(actHelp);
    TimerMover.setInterval(50);

    // Relies on the base form having given this panel a QHBoxLayout, as the cast does not check
    // it. Positions 3 and 4 count from the items the base put there, so a change in their order
    // moves the colour controls.
    auto* bar = static_cast<QHBoxLayout*>(pnlDimensioning->layout());
    lblDimensionColor = new QLabel(pnlDimensioning);
    pnlDimensionPenColor = new QPushButton(pnlDimensioning);
    pnlDimensionPenColor->setFixedSize(41, 21);
    bar->insertWidget(3, lblDimensionColor);
    bar->insertWidget(4, pnlDimensionPenColor);
    connect(pnlDimensionPenColor, &QPushButton::clicked, this, &TFormImageEdit::pnlDimensionPenColorClick);
    pnlHelpView1 = HelpPanel(ScrollBox1, imgHelpView1);
    pnlHelpView2 = HelpPanel(ScrollBox1, imgHelpView2);
    // These two calls use the colour button and both help panels, so they must come after the
    // creation of those widgets.
    SetPenColor(clRed);
    ShowDimensioning(false);

    edtDistance->setText(Editor.DistanceText());
    Translate();
    actDimensioningImage->setText(Text("planner.imageedit.imagedimensioning"));
    actDimensioningImage->setToolTip(velmarond::PlainToolTip(Text("planner.imageedit.imagedimensioning.hint")));
    velmarond::SetPlainText(lblDimensionColor, Text("word.color") + ":");
    SetPanel(0, Text("planner.imageedit.picturesize"));
    SetPanel(1, Editor.SizeText());
    SetPanel(2, Text("word.factor"));
    ApplyColors();
    // Without a skin the help panels keep their default background.
    if (App().Skin) {
        const TColor panel = cColor::Darken(cColor::ResolveColor(App().Skin->background), 10);
        velmarond::SetBackgroundColor(pnlHelpView1, panel);
        velmarond::SetBackgroundColor(pnlHelpView2, panel);
    }
}

void TFormImageEdit::SetPenColor(TColor color)
{
    m_penColor = color;
    img->SetArrowColour(color);
    pnlDimensionPenColor->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid black; }")
                                            .arg(velmarond::ToQColor(color).name()));
}

TColor TFormImageEdit::GetPenColor() const
{
    return m_penColor;
}

void TFormImageEdit::SetDimensioning(bool on)
{
    // setChecked does not emit triggered, so the handler of the toolbar action will not run and
    // the parts have to be switched here.
    actDimensioningImage->setChecked(on);
    ShowDimensioning(on);
}

bool TFormImageEdit::IsDimensioning() const
{
    return actDimensioningImage->isChecked();
}

void TFormImageEdit::ShowDimensioning(bool on)
{
    pnlDimensioning->setVisible(on);
    pnlHelpView1->setVisible(on);
    pnlHelpView2->setVisible(on);
    SetArrowOn(on);
}

void TFormImageEdit::actDimensioningImageExecute()
{
    // By the time triggered arrives the action has already changed its check mark, so this reads
    // the new state.
    ShowDimensioning(actDimensioningImage->isChecked());
    RedrawPicture();
}

void TFormImageEdit::pnlDimensionPenColorClick()
{
    // The dialog works on a copy, so m_penColor is unchanged when the choice is cancelled.
    TColor colour = m_penColor;
    if (!velmarond::SelectColor(this, colour))
        return;
    SetPenColor(colour);
    RedrawPicture();
}

void TFormImageEdit::RefreshBesideView()
{
    TPictureEditForm::RefreshBesideView();
    // The help views are hidden while the arrow is off, so rendering them is skipped.
    if (ArrowOn())
        DrawHelpViews();
}

void TFormImageEdit::ArrowMoved()
{
    DrawHelpViews();
}

void TFormImageEdit::DrawHelpViews()
{
    DrawHelpView(Editor.ArrowStart, imgHelpView1);
    DrawHelpView(Editor.ArrowEnd, imgHelpView2);
}

void TFormImageEdit::DrawHelpView(QPoint point, QLabel* target) const
{
    const int half = kHelpSpan / 2;
    // Centres the cut on the point: for (50, 40) it starts at (34, 24) and spans x 34 to 66 and y
    // 24 to 56.
    const QImage part = img->Rendered(QRect(point.x() - half, point.y() - half, kHelpSpan, kHelpSpan));
    target->setPixmap(QPixmap::fromImage(part.scaled(target->size(), Qt::IgnoreAspectRatio,
                                                     Qt::SmoothTransformation)));
}

void TFormImageEdit::PrepareMiniView(cPictureEditor::MiniViewParts& parts) const
{
    // Black applies to the mini view only; the main view and the magnified views use the chosen
    // pen colour.
    parts.ArrowColour = clBlack;
}

void TFormImageEdit::PlaceOverlays()
{
    TPictureEditForm::PlaceOverlays();
    // The base call above must come first, since it positions the mini view from which this is
    // measured. Each step down is 109 + 4 = 113 pixels: with the mini view at y = 10, the help
    // panels go to 123 and 236.
    const QPoint below = pnlMiniView->pos() + QPoint(0, kHelpPanel + 4);
    pnlHelpView1->move(below);
    pnlHelpView2->move(below + QPoint(0, kHelpPanel + 4));
    pnlHelpView1->raise();
    pnlHelpView2->raise();
}

void TFormImageEdit::showEvent(QShowEvent* event)
{
    TPictureEditForm::showEvent(event);
    SetPanel(3, QString());
}

bool TFormImageEdit::ShowModal()
{
    exec();
    return Tag != 0;
}
