#pragma once
// The list of recently saved plans, newest first, kept in a file of the user
// data folder. One entry is the plan's path and eight project fields joined
// by "||". The recent-file menu and the welcome page's lists show it; they
// follow changes: the menu through OnChanged, every open list as a
// subscriber.
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <utility>
#include <vector>

class cLastOpenFiles
{
public:
    enum Field { Path, Name, Customer, Contact, Street, Town, Country, Number, Service, FieldCount };
    using Fields = std::array<QString, FieldCount>;

    // Loads the file when it exists.
    explicit cLastOpenFiles(const QString& fileName);
    // Saves the list unless SaveAtExit already did.
    ~cLastOpenFiles();
    cLastOpenFiles(const cLastOpenFiles&) = delete;
    cLastOpenFiles& operator=(const cLastOpenFiles&) = delete;

    QString GetFileName() const { return m_fileName; }
    // UTF-16 little-endian with its mark, one entry per line, each ended by
    // CR LF. False (the old file kept) when it cannot be written. A file that
    // could not be read at start is not replaced until the list changes.
    bool SaveToFile();
    // The save at the end of a run, which the owner reports when it fails:
    // false only when the file could not be written (a file kept because it
    // could not be read is no failure).
    bool SaveAtExit();

    // Puts the plan at the top, replacing its earlier entry. "||" and line
    // breaks cannot stand inside a field: they are taken out first.
    void Add(const QString& path, const QString& name, const QString& customer, const QString& contact,
             const QString& street, const QString& town, const QString& country, const QString& number,
             const QString& service);
    void Remove(const QString& path);
    void DeleteNotExistsFiles();

    int Count() const { return static_cast<int>(m_lines.size()); }
    QString GetLine(int index) const { return m_lines.value(index); }
    QStringList GetLines() const { return m_lines; }

    static void SplitLine(const QString& line, QString& path, QString& name, QString& customer,
                          QString& contact, QString& street, QString& town, QString& country,
                          QString& number, QString& service);
    static Fields SplitFields(const QString& line);
    // A field as it may stand in an entry.
    static QString CleanField(const QString& value);

    // Called after every change of the list, before the subscribers.
    std::function<void()> OnChanged;
    // Further consumers of a change, called in the order they subscribed;
    // the returned number ends the subscription.
    int Subscribe(std::function<void()> consumer);
    void Unsubscribe(int id);

private:
    int IndexOfPath(const QString& path) const;
    void Changed();

    QString m_fileName;
    QStringList m_lines;
    bool m_keepUnreadableFile = false;
    bool m_savedAtExit = false;
    std::vector<std::pair<int, std::function<void()>>> m_subscribers;
    int m_nextSubscriber = 1;
};
