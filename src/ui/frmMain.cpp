#include "ui/frmMain.h"

#include <QLabel>

TVLMMain::TVLMMain(QWidget* parent)
    : QMainWindow(parent)
{
    setObjectName(QStringLiteral("VLMMain"));
    setWindowTitle(QStringLiteral("Velmarond"));
    auto* label = new QLabel(QStringLiteral("Velmarond"), this);
    label->setAlignment(Qt::AlignCenter);
    setCentralWidget(label);
    resize(1024, 700);
}
