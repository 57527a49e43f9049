/*
 * Builds the about box and gives two plain labels the behaviour of links. The dialog installs
 * itself as event filter on both; eventFilter underlines the label under the mouse and passes a
 * left click to the method that opens the address. Those methods read the address from the label's
 * own text, so what is shown is also what is opened. The constructor leaves the language-dependent
 * texts empty, and Translate fills them in and can run again later.
 */
#include "ui/frmInfo.h"

#include "app/cApp.h"
#include "app/TVerInfo.h"
#include "app/cOptions.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/OpenUrl.h"
#include "platform/TColor.h"
#include "platform/TImageList.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

// The constructor reads these with fromLatin1, which takes each byte as one character. In a UTF-8
// source file they must therefore stay plain ASCII: an umlaut would show as two characters.
const char* const TFormInfo::kMakerEMail = "info@velmarond.example";
const char* const TFormInfo::kMakerName = "Velmarond Software GmbH";
const char* const TFormInfo::kMakerStreet = "Kranweg 12";
const char* const TFormInfo::kMakerTown = "D-92637 Weiden i. d. OPf.";

namespace {

QLabel* NewLabel(QWidget* parent, const char* name, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QFrame* Bevel(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Starts from the label's own font, so its size and weight stay as they are and only the underline
// changes.
void SetUnderline(QLabel* label, bool underline)
{
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}

} // namespace

TFormInfo::TFormInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormInfo"));
    // CustomizeWindowHint switches off the default title bar controls and WindowTitleHint asks for
    // the caption alone. With no close button requested, OK and Escape are the ways out.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::CustomizeWindowHint);
    velmarond::SetBackgroundColor(this, clWhite);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 12);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    auto* top = new QHBoxLayout;
    ImageLogo = NewLabel(this, "ImageLogo");
    ImageLogo->setPixmap(velmarond::ProductLogo(QSize(260, 64)));
    Image2 = NewLabel(this, "Image2");
    // A telescopic crane, twice its list size.
    TImageList cranes{QSize(32, 16)};
    // The list has to be filled before picture 0 is taken from it. It can end with the
    // constructor, since the label keeps a pixmap of its own.
    velmarond::FillCraneTypeImages(cranes);
    // A 32 x 16 picture has the same 2:1 shape as the 96 x 48 box, so it fills the box although
    // the aspect ratio is kept.
    Image2->setPixmap(cranes.Pixmap(0).scaled(QSize(96, 48), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    top->addWidget(ImageLogo);
    top->addStretch(1);
    top->addWidget(Image2);
    layout->addLayout(top);
    lblVersion = NewLabel(this, "lblVersion");
    layout->addWidget(lblVersion);
    layout->addWidget(Bevel(this, "Bevel1"));

    auto* links = new QGridLayout;
    links->setHorizontalSpacing(12);
    lblHomepage = NewLabel(this, "lblHomepage");
    Label_Homepage = NewLabel(this, "Label_Homepage", cApp::GetInstance()->Options->GetWebServer());
    lblEMail = NewLabel(this, "lblEMail");
    Label_EMail = NewLabel(this, "Label_EMail", QString::fromLatin1(kMakerEMail));
    // WindowText is the palette role a QLabel draws its text with. Both labels exist before the
    // first filter is installed, so eventFilter can compare against either of them.
    for (QLabel* link : {Label_Homepage, Label_EMail}) {
        QPalette blue = link->palette();
        blue.setColor(QPalette::WindowText, Qt::blue);
        link->setPalette(blue);
        link->setCursor(Qt::PointingHandCursor);
        link->installEventFilter(this);
    }
    links->addWidget(lblHomepage, 0, 0);
    links->addWidget(Label_Homepage, 0, 1);
    links->addWidget(lblEMail, 1, 0);
    links->addWidget(Label_EMail, 1, 1);
    links->setColumnStretch(1, 1);
    layout->addLayout(links);
    layout->addSpacing(8);

    lblCopyright = NewLabel(this, "lblCopyright");
    Label2 = NewLabel(this, "Label2", QString::fromLatin1(kMakerName));
    QFont bold = Label2->font();
    bold.setBold(true);
    Label2->setFont(bold);
    Label3 = NewLabel(this, "Label3", QString::fromLatin1(kMakerStreet));
    Label4 = NewLabel(this, "Label4", QString::fromLatin1(kMakerTown));
    for (QLabel* label : {lblCopyright, Label2, Label3, Label4})
        layout->addWidget(label);
    layout->addWidget(Bevel(this, "Bevel2"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    bOK = new QPushButton(velmarond::MainIcon(velmarond::ImgOK), QString(), this);
    bOK->setObjectName(QStringLiteral("bOK"));
    bOK->setDefault(true);
    buttons->addWidget(bOK);
    layout->addLayout(buttons);
    connect(bOK, &QPushButton::clicked, this, &TFormInfo::bOKClick);

    // Translate writes to labels and the button made above, so it can't run earlier.
    Translate();
    ApplyColors();
}

void TFormInfo::Translate()
{
    const cLanguage& language = *cApp::GetInstance()->Language;
    setWindowTitle(language.GetText(QStringLiteral("word.info")) + QLatin1Char(' ') + cApp::Title());
    // Version information may be absent; the label then shows the word for version with no number
    // after it.
    const TVerInfo* version = cApp::GetInstance()->VersionInfo.get();
    velmarond::SetPlainText(lblVersion, language.GetText(QStringLiteral("word.version")) + QLatin1Char(' ')
                        + (version ? version->GetValue(TVerInfo::FileVersion) : QString()));
    velmarond::SetPlainText(lblCopyright, language.GetText(QStringLiteral("word.copyright")));
    velmarond::SetPlainText(lblEMail, language.GetText(QStringLiteral("word.email")));
    velmarond::SetPlainText(lblHomepage, language.GetText(QStringLiteral("word.homepage")));
    velmarond::Translate(language, bOK, QStringLiteral("word.ok"));
}

void TFormInfo::Label_HomepageClick()
{
    // QUrl adds no scheme of its own, so a web address without one would become a relative URL.
    velmarond::OpenUrl(QUrl(Label_Homepage->text()));
}

void TFormInfo::Label_EMailClick()
{
    // The scheme is added here so that the label can show the bare address.
    velmarond::OpenUrl(QUrl(QStringLiteral("mailto:") + Label_EMail->text()));
}

void TFormInfo::bOKClick()
{
    accept();
}

// Sees the events of the two link labels before the labels do. An object that isn't a QLabel casts
// to null, which matches neither link, and goes straight to the base class.
bool TFormInfo::eventFilter(QObject* watched, QEvent* event)
{
    auto* link = qobject_cast<QLabel*>(watched);
    if (link == Label_Homepage || link == Label_EMail) {
        // Enter and Leave only change the underline and then go on to the base class, so the label
        // still receives them.
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave)
            SetUnderline(link, event->type() == QEvent::Enter);
        else if (event->type() == QEvent::MouseButtonRelease
                 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (link == Label_Homepage)
                Label_HomepageClick();
            else
                Label_EMailClick();
            // Returning true ends the handling of this release, so the label doesn't get it.
            // Releases of other buttons pass through.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
