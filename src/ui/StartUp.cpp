#include "ui/StartUp.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "language/cLanguage.h"

#include <QDir>
#include <QMessageBox>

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

} // namespace velmarond
