#include "app/NumberText.h"
#include "ui/frmMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velmarond"));
    QApplication::setOrganizationName(QStringLiteral("Velmarond"));
    InitDecimalSeparatorFromLocale();

    TVLMMain mainWindow;
    mainWindow.show();
    return QApplication::exec();
}
