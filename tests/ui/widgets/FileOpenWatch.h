#pragma once
// Watches a folder for files opened in it, by this program or any other,
// from its making on: what a widget reads of a folder shows here even when
// it reads nothing useful.
#include <QString>
#include <QStringList>

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

class FileOpenWatch
{
public:
    explicit FileOpenWatch(const QString& folder)
        : m_fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        if (m_fd >= 0)
            m_watch = inotify_add_watch(m_fd, folder.toLocal8Bit().constData(), IN_OPEN | IN_ACCESS);
    }
    ~FileOpenWatch()
    {
        if (m_fd >= 0)
            close(m_fd);
    }
    FileOpenWatch(const FileOpenWatch&) = delete;
    FileOpenWatch& operator=(const FileOpenWatch&) = delete;

    bool Watching() const { return m_fd >= 0 && m_watch >= 0; }

    // The names of the files opened or read since the last call.
    QStringList Opened()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t length = read(m_fd, buffer, sizeof buffer);
            if (length <= 0)
                return names;
            for (ssize_t at = 0; at < length;) {
                inotify_event event;
                std::memcpy(&event, buffer + at, sizeof event);
                const QString name = event.len ? QString::fromLocal8Bit(buffer + at + sizeof event) : QString();
                if (!names.contains(name))
                    names << name;
                at += ssize_t(sizeof event + event.len);
            }
        }
    }

private:
    int m_fd;
    int m_watch = -1;
};
