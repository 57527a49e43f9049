/*
 * Builds a window of fixed size that shows the progress of a longer job. The constructor creates
 * the widgets, then calls Translate() for the title and ApplyColors() for the background. It puts
 * no text into the labels and no value into the bar: the owner writes to these public members as
 * the work goes on, and must let events be processed or the window will not repaint.
 */
#include "ui/frmWait.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "core/cColor.h"
#include "language/cLanguage.h"
#include "platform/widgets/TBusyBand.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

constexpr QSize kClientSize(447, 148);

} // namespace

TFormWait::TFormWait(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("FormWait"));
    setFixedSize(kClientSize);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 8);
    layout->setSpacing(4);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(63);
    velmarond::SetBackgroundColor(Panel1, clWhite);
    auto* strip = new QGridLayout(Panel1);
    strip->setContentsMargins(8, 4, 8, 0);
    ImageLogo = new QLabel(Panel1);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setPixmap(velmarond::ProductLogo(QSize(180, 45)));
    Image2 = new QLabel(Panel1);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(velmarond::ProductSymbol(40));
    JvWaitingGradient1 = new TBusyBand(Panel1);
    JvWaitingGradient1->setObjectName(QStringLiteral("JvWaitingGradient1"));
    // The same white as the strip, so that the band blends into it.
    velmarond::SetBackgroundColor(JvWaitingGradient1, clWhite);
    strip->addWidget(ImageLogo, 0, 0, Qt::AlignLeft | Qt::AlignVCenter);
    strip->addWidget(Image2, 0, 1, Qt::AlignRight | Qt::AlignVCenter);
    // The band takes the whole second row, under logo and symbol. Column 0 gets the spare width,
    // which pushes the symbol to the right edge.
    strip->addWidget(JvWaitingGradient1, 1, 0, 1, 2);
    strip->setColumnStretch(0, 1);
    layout->addWidget(Panel1);

    auto* body = new QVBoxLayout;
    body->setContentsMargins(10, 0, 10, 0);
    auto* above = new QHBoxLayout;
    lblWas = new QLabel(this);
    lblWas->setObjectName(QStringLiteral("lblWas"));
    lblStatus = new QLabel(this);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    // Plain text: a status holding characters such as < or & is shown as written, not read as
    // markup.
    lblStatus->setTextFormat(Qt::PlainText);
    lblStatus->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    above->addWidget(lblWas, 1);
    above->addWidget(lblStatus);
    body->addLayout(above);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setTextVisible(false);
    body->addWidget(ProgressBar1);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    body->addWidget(Label1);
    layout->addLayout(body);
    layout->addStretch(1);

    Translate();
    ApplyColors();
}

// Sets only the title. Without a Language it stays as it was, so the window can be built before
// one is loaded.
void TFormWait::Translate()
{
    if (const cLanguage* language = cApp::GetInstance()->Language.get())
        setWindowTitle(language->GetText(QStringLiteral("word.pleasewait")));
}

void TFormWait::ApplyColors()
{
    // The skin may name a system colour: resolved, not taken as a value.
    if (const cSkin* skin = cApp::GetInstance()->Skin.get())
        velmarond::SetBackgroundColor(this, cColor::ResolveColor(skin->background));
}
