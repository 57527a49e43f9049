// A program instance for the hand-over tests: run as
//   velmarond_instance_probe <runtime folder> [arguments...]
// As the first instance it prints "first", then one line "received <text>"
// per handed-over argument and "activate" when asked to the front, and ends
// after that. As a later instance it hands its arguments over and prints
// "handed over", or "no first instance" when none listens.
#include "app/cInstanceChannel.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

namespace {

void Print(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return 64;
    cInstanceChannel channel(arguments.takeFirst());
    if (!channel.TryBecomeFirst()) {
        const bool sent = channel.HandOver(arguments);
        Print(sent ? QStringLiteral("handed over") : QStringLiteral("no first instance"));
        return sent ? 0 : 3;
    }
    if (!channel.Listen())
        return 4;
    QObject::connect(&channel, &cInstanceChannel::Received,
                     [](const QString& text) { Print(QStringLiteral("received ") + text); });
    QObject::connect(&channel, &cInstanceChannel::ActivateRequested, &app, [&app]() {
        Print(QStringLiteral("activate"));
        app.quit();
    });
    // A test that never hands over must not leave the probe behind.
    QTimer::singleShot(60000, &app, [&app]() { app.exit(5); });
    Print(QStringLiteral("first"));
    return app.exec();
}
