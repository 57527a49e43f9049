#pragma once
// The news strip's browser: it shows the page the welcome page hands it and
// nothing else. It follows no link itself (the page decides what a click
// does) and its document loads no picture, style sheet or other resource,
// from disk, from the program or from the network: its pictures take no room.
#include <QTextBrowser>

class TNewsBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    explicit TNewsBrowser(QWidget* parent = nullptr);
};
