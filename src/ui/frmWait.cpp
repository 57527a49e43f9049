#include "ui/frmWait.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "core/cColor.h"
#include "platform/TColor.h"
#include "language/cLanguage.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

TFormWait::TFormWait(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("FormWait"));
    cApp* app = cApp::GetInstance();
    setWindowTitle(app->Language ? app->Language->GetText(QStringLiteral("word.pleasewait")) : QString());
    if (app->Skin) {
        QPalette palette = this->palette();
        // The skin may name a system colour: resolved, not taken as a value.
        palette.setColor(QPalette::Window, velmarond::ToQColor(cColor::ResolveColor(app->Skin->background)));
        setPalette(palette);
        setAutoFillBackground(true);
    }
    auto* layout = new QVBoxLayout(this);
    const auto label = [this, layout](const char* name) {
        auto* created = new QLabel(this);
        created->setObjectName(QString::fromLatin1(name));
        created->setMinimumWidth(360);
        layout->addWidget(created);
        return created;
    };
    lblWas = label("lblWas");
    Label1 = label("Label1");
    lblStatus = label("lblStatus");
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    layout->addWidget(ProgressBar1);
}
