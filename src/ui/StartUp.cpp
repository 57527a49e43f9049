#include "ui/StartUp.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "language/cLanguage.h"
#include "platform/widgets/AfterFirstPaint.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <cstdlib>

namespace velmarond {

void ShowStartMessage(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, cApp::Title(), text, QMessageBox::Ok);
    box.exec();
}

bool CheckStart(const cApp& app)
{
    if (!app.Language->IsLoaded()) {
        ShowStartMessage(app.Language->GetErrorText());
        return false;
    }
    if (!app.UserDataFolderWritable()) {
        MsgBox(ReplacePlaceholder(app.Language->GetText(QStringLiteral("msg.userfolder.notwritable")),
                                  QDir::toNativeSeparators(app.UserDataFolder)),
               0);
    }
    return true;
}

void UseStyleIconsOnly()
{
    // An empty list would stand for the system's folders; the one folder
    // named here is none.
    QIcon::setThemeSearchPaths({QStringLiteral(":/velmarond/no-icon-theme")});
}

void EndOnceShown(QWidget* window)
{
    AfterFirstPaint(window, [] {
        std::fflush(nullptr);
        std::_Exit(0);
    });
}

} // namespace velmarond
