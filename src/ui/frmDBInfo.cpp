/*
 * Builds a small box around a read-only text field with one OK button and tints it from the
 * current skin. The constructor calls ApplyColors last, because that method colours Panel17, which
 * exists only once the button panel has been added.
 */
#include "ui/frmDBInfo.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "core/cColor.h"
#include "platform/widgets/DialogButtonPanel.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormDBInfo::TFormDBInfo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormDBInfo"));
    setWindowTitle(QStringLiteral("Database-Info"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    resize(420, 360);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    memoInfo = new QPlainTextEdit(this);
    memoInfo->setObjectName(QStringLiteral("memoInfo"));
    memoInfo->setReadOnly(true);
    // Without wrapping, a line of text stays one line on screen, so columns lined up with spaces
    // keep their shape.
    memoInfo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memoInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memoInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont courier(QStringLiteral("Courier New"));
    // The hint lets Qt choose another fixed-pitch font where Courier New isn't installed.
    courier.setStyleHint(QFont::Monospace);
    memoInfo->setFont(courier);
    // The outer layout has no margins, so the foot panel can reach the window's edges; the text
    // box gets its 8 pixels from this layout instead.
    auto* memoFrame = new QVBoxLayout;
    memoFrame->setContentsMargins(8, 8, 8, 8);
    memoFrame->addWidget(memoInfo);
    layout->addLayout(memoFrame, 1);
    const velmarond::DialogButtonPanel foot =
        velmarond::AddDialogButtonPanel(this, layout, 41, QStringLiteral("Panel5"), QStringLiteral("Panel17"));
    Panel5 = foot.line;
    Panel17 = foot.panel;
    btnOK = new QPushButton(velmarond::MainIcon(velmarond::ImgOK), QStringLiteral("OK"), Panel17);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setDefault(true);
    foot.buttons->addWidget(btnOK);
    connect(btnOK, &QPushButton::clicked, this, &TFormDBInfo::btnOKClick);
    ApplyColors();
}

void TFormDBInfo::ApplyColors()
{
    const TColor background = cColor::ResolveColor(cApp::GetInstance()->Skin->background);
    velmarond::SetBackgroundColor(this, background);
    velmarond::SetBackgroundColor(Panel17, cColor::Darken(background, 10));
}

void TFormDBInfo::btnOKClick()
{
    accept();
}
