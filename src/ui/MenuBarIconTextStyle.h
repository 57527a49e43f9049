#pragma once
// A menu bar entry that has an icon shows it beside its title, with the
// title's mnemonic; the platform styles show the icon alone, which leaves a
// menu known only by a flag and its keyboard letter hidden.
#include <QProxyStyle>

class QMenuBar;

class MenuBarIconTextStyle : public QProxyStyle
{
    Q_OBJECT
public:
    // Gives the bar this style over the application's; the bar owns it.
    static void Apply(QMenuBar* bar);

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;

private:
    int IconSize(const QStyleOption* option, const QWidget* widget) const;
};
