#pragma once
// The main window of the planner. For now it only frames the program; the
// plan windows, menus and side pages are added to this class as they come.
#include <QMainWindow>

class TVLMMain : public QMainWindow
{
    Q_OBJECT
public:
    explicit TVLMMain(QWidget* parent = nullptr);
};
