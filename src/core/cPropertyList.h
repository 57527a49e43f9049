#pragma once
// Ordered typed key/value store: the configuration file, every scene node's
// state under dotted keys ("Boom.Radius"), the plan's project section.
// Keys are ordered by UTF-16 code units; files list items in that order.
#include "core/cColor.h"
#include "core/cProperty.h"

#include <QHash>
#include <QString>
#include <QStringList>
#include <pugixml.hpp>

#include <utility>
#include <vector>

class cPropertyList
{
public:
    // A key with its hash worked out once, for callers that use the same
    // key on every redraw (PartKeys keeps one per value name). The typed
    // getters and setters take it as they take the text.
    class Key
    {
    public:
        Key() = default;
        explicit Key(const QString& text);
        const QString& Text() const { return m_text; }

        // The same characters: the same block of text (a kept key), or equal.
        friend bool operator==(const Key& a, const Key& b)
        {
            return a.m_hash == b.m_hash
                && (a.m_data == b.m_data ? a.m_size == b.m_size
                                         : QStringView(a.m_data, a.m_size) == QStringView(b.m_data, b.m_size));
        }
        friend size_t qHash(const Key& key, size_t seed) { return key.m_hash ^ seed; }

    private:
        friend class cPropertyList;
        // For one look-up: refers to the text and holds no share of it, so
        // it must never be stored.
        static Key Borrowed(const QString& text);

        QString m_text;  // empty in a borrowed key
        const QChar* m_data = nullptr;
        qsizetype m_size = 0;
        size_t m_hash = 0;
    };

    // Keys that one caller reads together, over and over, such as a file
    // writer's table of values. Made once and kept for the program's life.
    class KeyGroup
    {
    public:
        explicit KeyGroup(std::vector<Key> keys);
        KeyGroup(const KeyGroup&) = delete;
        KeyGroup& operator=(const KeyGroup&) = delete;
        const std::vector<Key>& Keys() const { return m_keys; }

    private:
        friend class cPropertyList;
        std::vector<Key> m_keys;
        quint64 m_id;  // never shared by two groups, also when one took another's memory
    };

    // An entry found through a key group (or none): the typed reads of the
    // getters below, with their defaults for a key without entry.
    class Found
    {
    public:
        Found() = default;
        bool Exists() const { return m_entry != nullptr; }
        // Whether Text() would be empty, without making the text.
        bool TextIsEmpty() const;
        QString Text(const QString& defaultValue = QString()) const;
        double Double(double defaultValue = 0.0) const;
        int Integer(int defaultValue = 0) const;
        bool Bool(bool defaultValue = false) const;
        cColor Color(const cColor& defaultValue = cColor()) const;
        // Text() straight in UTF-8, "" for no entry; the second with the
        // display separator as "." (DecimalSeparatorToDot). In a buffer of
        // the thread until its next use: hand it on at once.
        const char* Utf8Text() const;
        const char* Utf8DotText() const;

    private:
        friend class cPropertyList;
        explicit Found(const cProperty* entry) : m_entry(entry) {}
        void Prefetch() const;
        const cProperty* m_entry = nullptr;
    };

    cPropertyList();
    ~cPropertyList();
    cPropertyList(const cPropertyList&) = default;
    cPropertyList& operator=(const cPropertyList&) = default;

    bool Has(const QString& key) const;
    // A copy of the entry; a missing key gets an empty string entry first,
    // so Has(key) is true afterwards and the entry is saved with the list.
    cProperty GetProperty(const QString& key);
    // Stores the entry as it is (any type tag).
    void SetProperty(const QString& key, const cProperty& property);

    void SetString(const QString& key, const QString& text);
    void SetDouble(const QString& key, double value);
    void SetInteger(const QString& key, int value);
    void SetColor(const QString& key, TColor color);
    void SetColor(const QString& key, const cColor& color);

    // Typed reads with a default for a missing key; they never insert.
    QString GetString(const QString& key, const QString& defaultValue = QString()) const;
    double GetDouble(const QString& key, double defaultValue = 0.0) const;
    int GetInteger(const QString& key, int defaultValue = 0) const;
    bool GetBool(const QString& key, bool defaultValue = false) const;
    cColor GetColor(const QString& key, const cColor& defaultValue = cColor()) const;

    // The key as the list holds it when it has an entry under it, so that a
    // caller keeping it compares by its block of text; else `key` itself.
    Key Kept(const Key& key) const;

    // The same through a kept key.
    QString GetString(const Key& key, const QString& defaultValue = QString()) const;
    double GetDouble(const Key& key, double defaultValue = 0.0) const;
    int GetInteger(const Key& key, int defaultValue = 0) const;
    bool GetBool(const Key& key, bool defaultValue = false) const;
    cColor GetColor(const Key& key, const cColor& defaultValue = cColor()) const;
    void SetString(const Key& key, const QString& text);
    void SetDouble(const Key& key, double value);
    void SetInteger(const Key& key, int value);
    void SetColor(const Key& key, TColor color);

    // The entries of the group's keys, in its order. The list keeps where
    // they are until an entry is added or removed or the table is copied,
    // so a caller that reads the same keys again finds them without looking
    // each up. Valid until the next change of the list; a list read so must
    // not be read by two threads at once. Unless `ahead` is false, their
    // memory is asked for at once: the caller is about to read them all.
    const Found* Locate(const KeyGroup& group, bool ahead = true) const;

    void Remove(const QString& key);
    void Clear();
    int Count() const;
    QStringList Keys() const;  // in key order

    // Changes with every change of the entries (one added or removed, a
    // value stored that differs from the one held): what was made from the
    // list under one revision holds as long as the list keeps it. No two
    // lists share a revision unless one is a copy of the other, unchanged.
    quint64 Revision() const { return m_revision; }

    // One "item" child per entry, in key order.
    void WriteItems(pugi::xml_node parent) const;
    // Stores every "item" child. A bad value (a colour that is not "#RRGGBB")
    // skips that item only; returns the number of items skipped so.
    int ReadItems(pugi::xml_node parent);

    // Writes the configuration document through the safe-save helper; false
    // (and the old file kept) on any failure.
    bool SaveToFile(const QString& fileName, QString* errorText = nullptr) const;
    // Adds the items of a configuration document. True when the file is
    // missing (nothing to read) or was parsed; false when it exists but
    // could not be read or parsed; then LoadFailed() is true and the owner
    // must not overwrite the file with this list.
    bool LoadFromFile(const QString& fileName);
    bool LoadFailed() const;
    // Items skipped as bad by the last LoadFromFile.
    int BadItemCount() const;

    // Copies all entries of source through the item format: booleans arrive
    // as integers, colours with alpha 1, double texts normalised; entries
    // whose keys are not in source stay.
    void Assign(const cPropertyList& source);

private:
    const cProperty* Find(const Key& key) const;
    // The entry under the key, made (empty) when missing.
    cProperty& Entry(const QString& key);
    cProperty& Entry(const Key& key);
    // The entry, when it can be written where it is.
    cProperty* InPlace(const Key& key);
    void Changed();
    void ChangedIf(bool changed);
    void SetText(cProperty& entry, const QString& text);

    // Where the entries of key groups are. Emptied whenever entries may
    // move (added, removed, the table copied before a change); a copy of
    // the list starts empty.
    class Located
    {
    public:
        Located() = default;
        Located(const Located&) {}
        Located& operator=(const Located&)
        {
            Forget();
            return *this;
        }
        const Found* Of(quint64 group) const;
        void Keep(quint64 group, std::vector<Found> entries);
        void Forget() { m_groups.clear(); }

    private:
        std::vector<std::pair<quint64, std::vector<Found>>> m_groups;
    };
    // The entries in key order. QString's operator< compares UTF-16 code
    // units: the plain ordinal order.
    std::vector<std::pair<const QString*, const cProperty*>> Sorted() const;
    static QString ItemText(const cProperty& p);

    // Hashed: the crane model reads and writes its keys on every redraw,
    // and only the files want them in order.
    QHash<Key, cProperty> m_items;
    mutable Located m_located;
    quint64 m_revision;
    bool m_loadFailed = false;
    int m_badItems = 0;
};
