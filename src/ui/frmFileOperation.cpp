/*
 * Asks for a yes or no before a plan file is deleted and leaves the answer in Tag; the file itself
 * isn't touched here. PreparePlannerDelete fills in the picture, heading, button captions and
 * shortened path, and ShowPlannerDelete then runs the dialog modally. Both buttons and a plain
 * Escape set Tag before they close the dialog, so the caller reads it once the dialog has
 * returned. Translate sets a general window title, so it belongs before the set-up, which replaces
 * that title.
 */
#include "ui/frmFileOperation.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "core/cColor.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/DialogButtonPanel.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"

#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

QString Text(const char* key)
{
    return cApp::GetInstance()->Language->GetText(QString::fromLatin1(key));
}

// The picture of deleting: a sheet of paper with a red cross.
QPixmap DeletePicture()
{
    QPixmap picture(48, 48);
    // A new pixmap starts with undefined content, so it is cleared before anything is painted.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::darkGray, 2));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(9, 4, 26, 34));
    painter.setPen(QPen(QColor(0xCC, 0x10, 0x10), 5, Qt::SolidLine, Qt::RoundCap));
    // The sheet's lower right corner lies at (35, 38), so a cross from (24, 26) to (42, 44) covers
    // that corner. With half the pen width of 5 added it reaches 46.5 and still fits the 48-pixel
    // picture.
    painter.drawLine(QPointF(24, 26), QPointF(42, 44));
    painter.drawLine(QPointF(42, 26), QPointF(24, 44));
    return picture;
}

QLabel* ValueLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    // The fixed width gives SetElided a width to measure against before the dialog has been laid
    // out or shown.
    label->setFixedWidth(TFormFileOperation::kValueWidth);
    return label;
}

} // namespace

TFormFileOperation::TFormFileOperation(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormFileOperation"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The window takes its size from the layout and can't be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    PanelTitle = new QWidget(this);
    PanelTitle->setObjectName(QStringLiteral("PanelTitle"));
    PanelTitle->setFixedHeight(65);
    auto* title = new QHBoxLayout(PanelTitle);
    title->setContentsMargins(10, 8, 10, 8);
    imgType = new QLabel(PanelTitle);
    imgType->setObjectName(QStringLiteral("imgType"));
    imgType->setFixedSize(48, 48);
    lblAction = new QLabel(PanelTitle);
    lblAction->setObjectName(QStringLiteral("lblAction"));
    QFont large(QStringLiteral("Tahoma"));
    large.setBold(true);
    large.setPointSize(14);
    lblAction->setFont(large);
    title->addWidget(imgType);
    title->addSpacing(10);
    title->addWidget(lblAction, 1);
    layout->addWidget(PanelTitle);

    auto* values = new QGridLayout;
    values->setContentsMargins(16, 14, 16, 14);
    values->setHorizontalSpacing(10);
    lblInfoPlannerFilename = new QLabel(this);
    lblInfoPlannerFilename->setObjectName(QStringLiteral("lblInfoPlannerFilename"));
    lblPlannerFilename = ValueLabel(this, "lblPlannerFilename");
    lblInfoPlannerFilePath = new QLabel(this);
    lblInfoPlannerFilePath->setObjectName(QStringLiteral("lblInfoPlannerFilePath"));
    lblPlannerFilePath = ValueLabel(this, "lblPlannerFilePath");
    values->addWidget(lblInfoPlannerFilename, 0, 0);
    values->addWidget(lblPlannerFilename, 0, 1);
    values->addWidget(lblInfoPlannerFilePath, 1, 0);
    values->addWidget(lblPlannerFilePath, 1, 1);
    layout->addLayout(values);

    const velmarond::DialogButtonPanel foot =
        velmarond::AddDialogButtonPanel(this, layout, 38, QStringLiteral("Panel2"), QStringLiteral("Panel1"));
    Panel2 = foot.line;
    Panel1 = foot.panel;
    btnCancel = new QPushButton(velmarond::MainIcon(velmarond::ImgCancel), QString(), Panel1);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    btnOK = new QPushButton(velmarond::MainIcon(velmarond::ImgOK), QString(), Panel1);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    foot.buttons->addWidget(btnCancel);
    foot.buttons->addWidget(btnOK);
    // No comes first and answers Enter: deleting needs the Yes button itself.
    btnCancel->setDefault(true);
    // Push buttons in a dialog are auto-default, so Yes would become the default button when it
    // gets the focus. Switching that off leaves the role with No.
    btnOK->setAutoDefault(false);
    setTabOrder(btnCancel, btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TFormFileOperation::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFormFileOperation::btnCancelClick);

    Tag = 0;
    Translate();
    ApplyColors();
}

void TFormFileOperation::Translate()
{
    setWindowTitle(Text("fileoperation"));
    velmarond::SetPlainText(lblInfoPlannerFilename, Text("word.filename") + QLatin1Char(':'));
    velmarond::SetPlainText(lblInfoPlannerFilePath, Text("word.path") + QLatin1Char(':'));
}

void TFormFileOperation::ApplyColors()
{
    const TColor background = cColor::ResolveColor(cApp::GetInstance()->Skin->background);
    velmarond::SetBackgroundColor(this, background);
    velmarond::SetBackgroundColor(PanelTitle, cColor::Darken(background, 10));
    velmarond::SetBackgroundColor(Panel1, cColor::Darken(background, 10));
}

void TFormFileOperation::PreparePlannerDelete(const QString& path)
{
    imgType->setPixmap(DeletePicture());
    setWindowTitle(Text("fileoperation.plannerdelete"));
    btnOK->setText(Text("word.yes"));
    btnCancel->setText(Text("word.no"));
    // The heading copies the window title, so the title has to be set before this line.
    velmarond::SetPlainText(lblAction, windowTitle());
    const QFileInfo info(path);
    SetElided(lblPlannerFilename, info.fileName());
    // For "C:/plans/a.dat" path() gives "C:/plans" without a closing slash. One is added before
    // the conversion, so on Windows the label shows "C:\plans\" when it fits.
    SetElided(lblPlannerFilePath, QDir::toNativeSeparators(info.path() + QLatin1Char('/')));
}

void TFormFileOperation::ShowPlannerDelete(const QString& path)
{
    PreparePlannerDelete(path);
    exec();
}

// The text is cut to the label's present width in the label's own font, so both must be set before
// the call. Plain text format keeps a file name with angle brackets from being read as markup, and
// the tip carries the uncut text.
void TFormFileOperation::SetElided(QLabel* label, const QString& text)
{
    label->setTextFormat(Qt::PlainText);
    label->setText(label->fontMetrics().elidedText(text, Qt::ElideMiddle, label->width()));
    // A tip that looks like rich text would be shown as such.
    label->setToolTip(Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text) : text);
}

void TFormFileOperation::btnOKClick()
{
    // Tag is set before accept ends the dialog. The dialog's own result can't replace it, because
    // No and the close box both count as rejected there.
    Tag = 1;
    accept();
}

void TFormFileOperation::btnCancelClick()
{
    Tag = 2;
    reject();
}

void TFormFileOperation::keyPressEvent(QKeyEvent* event)
{
    // Escape answers No; the close box answers nothing (Tag stays 0).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // QDialog would answer Escape with a bare reject and leave Tag as it was; this way 2 is
        // recorded first.
        btnCancelClick();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TFormFileOperation::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // The focus is put on No at each show, so a focus left on Yes by an earlier showing doesn't
    // carry over.
    btnCancel->setFocus(Qt::OtherFocusReason);
}
