/*
 * Builds the dialog for a new language, which is accepted only once a two-letter code and a name
 * have passed its checks. The constructor creates the widgets, gives them their language keys and
 * ends with Translate and ApplyColors. Create runs the checks in btnCreateClick; the ways of
 * cancelling meet in reject. Both paths set m_tag before the dialog closes, so a caller can read
 * the result after exec. While the dialog is shown, the help pane is tied to it if there is one,
 * and the destructor releases it.
 */
#include "ui/frmLanguageNew.h"

#include "app/cApp.h"
#include "core/cColor.h"
#include "language/cLanguage.h"
#include "app/cSkin.h"
#include "language/widgets/LanguageTranslator.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "platform/Beep.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

cApp& App() { return *cApp::GetInstance(); }

} // namespace

// m_folders starts with the application's own language folders. A caller that wants others must
// call SetLanguageFolders before Create is pressed, because the folders are only looked at there.
TFormLanguageNew::TFormLanguageNew(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_folders(App().Language->Folders())
{
    setObjectName(QStringLiteral("FormLanguageNew"));
    setFixedSize(318, 259);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    velmarond::SetBackgroundColor(Panel1, clWhite);
    auto* fields = new QGridLayout(Panel1);
    fields->setContentsMargins(16, 16, 16, 16);
    const auto label = [&](const char* name) {
        auto* l = new QLabel(Panel1);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    lblShortName = label("lblShortName");
    lbl2char = label("lbl2char");
    lblName = label("lblName");
    edtShortName = new QLineEdit(Panel1);
    edtShortName->setObjectName(QStringLiteral("edtShortName"));
    edtShortName->setMaxLength(2);
    edtShortName->setFixedWidth(40);
    // The pattern has to allow zero and one letter too, or nothing could be typed or deleted. So
    // "d" passes here, and btnCreateClick must still check the length.
    edtShortName->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[A-Za-z]{0,2}")), edtShortName));
    edtName = new QLineEdit(Panel1);
    edtName->setObjectName(QStringLiteral("edtName"));
    fields->addWidget(lblShortName, 0, 0, 1, 2);
    fields->addWidget(edtShortName, 1, 0);
    fields->addWidget(lbl2char, 1, 1);
    fields->addWidget(lblName, 2, 0, 1, 2);
    fields->addWidget(edtName, 3, 0, 1, 2);
    fields->setRowStretch(4, 1);
    fields->setColumnStretch(1, 1);
    layout->addWidget(Panel1, 1);

    auto* line = new QWidget(this);
    line->setObjectName(QStringLiteral("Panel5"));
    line->setFixedHeight(4);
    velmarond::SetBackgroundColor(line, clBlack);
    layout->addWidget(line);
    pnl1 = new QWidget(this);
    pnl1->setObjectName(QStringLiteral("pnl1"));
    pnl1->setFixedHeight(38);
    auto* buttons = new QHBoxLayout(pnl1);
    buttons->setContentsMargins(6, 4, 6, 4);
    const auto button = [&](const char* name, const char* key, int image) {
        auto* b = new QPushButton(pnl1);
        b->setObjectName(QString::fromLatin1(name));
        // Push buttons in a QDialog are auto-default unless told otherwise, and the focused one
        // would then take Enter. With this off, Enter goes to btnCreate, the default button set
        // below.
        b->setAutoDefault(false);
        b->setIcon(velmarond::MainIcon(image));
        velmarond::SetLanguageKey(b, QString::fromLatin1(key));
        return b;
    };
    btnHelp = button("btnHelp", "word.help", velmarond::ImgHelp);
    btnCancel = button("btnCancel", "languagenew.cancel", velmarond::ImgCancel);
    btnCreate = button("btnCreate", "languagenew.create", velmarond::ImgOK);
    btnCreate->setDefault(true);
    buttons->addWidget(btnHelp);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnCreate);
    layout->addWidget(pnl1);

    // The labels and buttons were created without text. Their keys must be in place before the
    // Translate call at the end of the constructor.
    velmarond::SetLanguageKey(this, QStringLiteral("language.new"));
    velmarond::SetLanguageKey(lbl2char, QStringLiteral("languagenew.only2chars"));
    velmarond::SetLanguageKey(lblShortName, QStringLiteral("languagenew.shortname"));
    velmarond::SetLanguageKey(lblName, QStringLiteral("languagenew.name"));

    // Letters turn lower case while typing.
    connect(edtShortName, &QLineEdit::textEdited, this, [this](const QString& text) {
        // setText moves the cursor to the end, so its position is saved and put back. setText does
        // not emit textEdited, so this slot does not call itself.
        const int cursor = edtShortName->cursorPosition();
        edtShortName->setText(text.toLower());
        edtShortName->setCursorPosition(cursor);
    });
    connect(btnCreate, &QPushButton::clicked, this, &TFormLanguageNew::btnCreateClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFormLanguageNew::btnCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, &TFormLanguageNew::btnHelpClick);
    Translate();
    ApplyColors();
}

TFormLanguageNew::~TFormLanguageNew()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->Float();
}

void TFormLanguageNew::Translate()
{
    velmarond::TranslateTree(*App().Language, this);
}

void TFormLanguageNew::ApplyColors()
{
    const TColor background = cColor::ResolveColor(App().Skin->background);
    velmarond::SetBackgroundColor(this, background);
    velmarond::SetBackgroundColor(pnl1, cColor::Darken(background, 10));
}

void TFormLanguageNew::changeEvent(QEvent* event)
{
    // The main window sends this event to the top-level windows when the user picks another
    // language, so an open dialog changes its texts at once.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QDialog::changeEvent(event);
}

void TFormLanguageNew::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    cSupporter* supporter = App().Supporter;
    if (!supporter)
        return;
    // A visible pane is docked to this dialog. A hidden one is not opened here, but it is still
    // told which component is in front.
    if (supporter->GetVisible())
        supporter->Dock(this);
    supporter->ShowByComponent(this);
}

void TFormLanguageNew::btnHelpClick()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ToggleDocked(this);
}

void TFormLanguageNew::btnCreateClick()
{
    // The trimmed texts are written back, so the fields hold exactly what was checked. A name made
    // of blanks becomes empty and is refused below.
    edtShortName->setText(edtShortName->text().trimmed());
    edtName->setText(edtName->text().trimmed());
    const QString code = edtShortName->text();
    if (code.size() != 2) {
        velmarond::Beep();
        return;
    }
    const QString file = code + QStringLiteral(".lang");
    // The code "de" is looked up as "de.lang". Only this refusal shows a message; a wrong length
    // or an empty name just beeps and leaves the dialog open.
    if (m_folders.Exists(file)) {
        MsgErrorFmt(App().Language->GetText(QStringLiteral("msg.fileexists")), file);
        velmarond::Beep();
        return;
    }
    if (edtName->text().isEmpty()) {
        velmarond::Beep();
        return;
    }
    // Set before accept, because accept ends exec and the caller may read Tag right after it.
    m_tag = 1;
    accept();
}

void TFormLanguageNew::btnCancelClick()
{
    reject();
}

// QDialog also calls this for Escape and the window's close button, so those leave the same result
// as btnCancel.
void TFormLanguageNew::reject()
{
    m_tag = 0;
    QDialog::reject();
}
