/*
 * Builds a fixed-size message dialog once and dresses it for one kind of message at a time. The
 * constructor creates the controls of every kind, and Prepare then shows the ones the kind needs
 * and fills in caption, icon and text. The Show methods go through ShowKind, which runs Prepare,
 * then the modal loop, then returns m_tag. The clicked button writes its number there, so the
 * answer travels through m_tag and not through the result of exec().
 */
#include "app/widgets/frmMessageBox.h"

#include "app/cApp.h"
#include "core/cColor.h"
#include "language/cLanguage.h"
#include "app/cSkin.h"

#include <QFont>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>

namespace {

// The box keeps its size on every screen: the text wraps inside it.
constexpr int kClientWidth = 423;
constexpr int kClientHeight = 183;
constexpr int kStripHeight = 38;
constexpr int kLineHeight = 2;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 25;
constexpr int kButtonTop = 6;
constexpr int kIconSize = 32;

// Channels are read only after ResolveColor, as a TColor need not be a plain RGB value.
QColor ToQColor(TColor color)
{
    const TColor rgb = cColor::ResolveColor(color);
    return QColor(cColor::Red(rgb), cColor::Green(rgb), cColor::Blue(rgb));
}

// A plain child widget does not paint its palette's Window colour by itself, so autoFillBackground
// has to be on as well. The palette is changed as a copy, which keeps its other roles.
void FillBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Both confirmation kinds fall to the default branch, and so would a kind added later: it gets the
// question icon until it has its own case. CaptionKeyOf falls back the same way; keep the two in
// step.
QStyle::StandardPixmap IconOf(TFormMessageBox::Kind kind)
{
    switch (kind) {
    case TFormMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case TFormMessageBox::Error:
        return QStyle::SP_MessageBoxCritical;
    case TFormMessageBox::Information:
    case TFormMessageBox::InformationMemo:
        return QStyle::SP_MessageBoxInformation;
    default:
        return QStyle::SP_MessageBoxQuestion;
    }
}

QString CaptionKeyOf(TFormMessageBox::Kind kind)
{
    switch (kind) {
    case TFormMessageBox::Warning:
        return QStringLiteral("word.warning");
    case TFormMessageBox::Error:
        return QStringLiteral("word.error");
    case TFormMessageBox::Information:
    case TFormMessageBox::InformationMemo:
        return QStringLiteral("word.information");
    default:
        return QStringLiteral("word.confirmation");
    }
}

} // namespace

// Creates all controls at fixed places, whatever kind is shown later. Panel1 must exist before the
// MakeButton calls, which parent the buttons to it, and before ApplyColors, which paints it.
TFormMessageBox::TFormMessageBox(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMessageBox"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(kClientWidth, kClientHeight);
    // Fonts are set in pixels, not points, so the text keeps its proportion to the fixed pixel
    // layout.
    QFont formFont(QStringLiteral("Tahoma"));
    formFont.setPixelSize(11);
    setFont(formFont);
    FillBackground(this, Qt::white);

    // 183 - 38 - 2 = 143: the text area ends there, the black line fills 143 to 145 and the button
    // strip the rest. The label is 143 - 20 = 123 high, the same as the memo that takes its place.
    const int textBottom = kClientHeight - kStripHeight - kLineHeight;
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setGeometry(60, 10, kClientWidth - 70, textBottom - 20);
    lblMessage->setWordWrap(true);
    // Without PlainText the label would guess the format, and a message that looks like HTML would
    // be rendered as markup.
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont textFont(QStringLiteral("Tahoma"));
    textFont.setPixelSize(13);
    lblMessage->setFont(textFont);

    MemoTXT = new QPlainTextEdit(this);
    MemoTXT->setObjectName(QStringLiteral("MemoTXT"));
    MemoTXT->setGeometry(60, 10, 351, 123);
    MemoTXT->setReadOnly(true);
    // Long lines stay whole and are reached by scrolling, unlike in the label, which wraps them.
    MemoTXT->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoTXT->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoTXT->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    MemoTXT->hide();

    imgActive = new QLabel(this);
    imgActive->setObjectName(QStringLiteral("imgActive"));
    imgActive->setGeometry(8, 8, 40, 41);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(0, textBottom, kClientWidth, kLineHeight);
    FillBackground(Panel2, Qt::black);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, kClientHeight - kStripHeight, kClientWidth, kStripHeight);

    // The last argument is the answer left in m_tag. Yes ends at 129 + 75 = 204 and No starts at
    // 214, so neither overlaps when both show; OK lies across them and is never shown with them.
    btnOK = MakeButton("btnOK", QStringLiteral("word.ok"), 186, 1);
    btnYes = MakeButton("btnYes", QStringLiteral("word.yes"), 129, 6);
    btnNo = MakeButton("btnNo", QStringLiteral("word.no"), 214, 7);
    btnCancel = MakeButton("btnCancel", QStringLiteral("word.cancel"), 297, 2);
    ApplyColors();
}

QPushButton* TFormMessageBox::MakeButton(const char* name, const QString& key, int left, int result)
{
    auto* button = new QPushButton(Text(key), Panel1);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(left, kButtonTop, kButtonWidth, kButtonHeight);
    // With autoDefault on, a focused button would become the default one; off, the Enter key's
    // button is decided by Prepare alone.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, result]() {
        // The answer is stored before accept() ends the modal loop. Every button accepts, No and
        // Cancel too, so exec() cannot tell them apart.
        m_tag = result;
        accept();
    });
    return button;
}

// Gives an empty text when there is no application object, so the box can be built without one,
// with blank captions.
QString TFormMessageBox::Text(const QString& key) const
{
    return cApp::HasInstance() ? cApp::GetInstance()->Language->GetText(key) : QString();
}

// Paints the strip a little darker than the skin's background. Without an application object the
// strip keeps its default look. Can be called again after the skin has changed.
void TFormMessageBox::ApplyColors()
{
    if (!cApp::HasInstance())
        return;
    FillBackground(Panel1, ToQColor(cColor::Darken(cApp::GetInstance()->Skin->background, 10)));
}

// Sets every visibility on each call, on or off, so nothing of the kind shown before remains when
// a box is used again.
void TFormMessageBox::Prepare(Kind kind, const QString& text)
{
    const bool confirmation = kind == Confirmation || kind == ConfirmationCancel;
    btnOK->setVisible(!confirmation);
    btnYes->setVisible(confirmation);
    btnNo->setVisible(confirmation);
    btnCancel->setVisible(kind == ConfirmationCancel);
    // A confirmation gets no default button, so Enter does not answer a question by accident; the
    // other kinds can be closed with it.
    btnOK->setDefault(!confirmation);
    setWindowTitle(Text(CaptionKeyOf(kind)));
    imgActive->setPixmap(style()->standardIcon(IconOf(kind)).pixmap(kIconSize, kIconSize));
    const bool memo = kind == InformationMemo;
    lblMessage->setVisible(!memo);
    MemoTXT->setVisible(memo);
    if (memo)
        MemoTXT->setPlainText(text);
    else
        lblMessage->setText(text);
    // OK takes the focus even when the memo is showing, so the keyboard closes the box at once.
    if (!confirmation)
        btnOK->setFocus();
}

int TFormMessageBox::ShowKind(Kind kind, const QString& text)
{
    Prepare(kind, text);
    exec();
    return m_tag;
}

int TFormMessageBox::ShowWarning(const QString& text) { return ShowKind(Warning, text); }
int TFormMessageBox::ShowError(const QString& text) { return ShowKind(Error, text); }
int TFormMessageBox::ShowInformation(const QString& text) { return ShowKind(Information, text); }
int TFormMessageBox::ShowInformationMemo(const QString& text) { return ShowKind(InformationMemo, text); }
int TFormMessageBox::ShowConfirmation(const QString& text) { return ShowKind(Confirmation, text); }
int TFormMessageBox::ShowConfirmationCancel(const QString& text) { return ShowKind(ConfirmationCancel, text); }
