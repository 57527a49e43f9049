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

    void Remove(const QString& key);
    void Clear();
    int Count() const;
    QStringList Keys() const;  // in key order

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
    // The entries in key order. QString's operator< compares UTF-16 code
    // units: the plain ordinal order.
    std::vector<std::pair<const QString*, const cProperty*>> Sorted() const;
    static QString ItemText(const cProperty& p);

    // Hashed: the crane model reads and writes its keys on every redraw,
    // and only the files want them in order.
    QHash<Key, cProperty> m_items;
    bool m_loadFailed = false;
    int m_badItems = 0;
};
