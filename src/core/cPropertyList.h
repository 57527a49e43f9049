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
    const cProperty* Find(const QString& key) const;
    // The entries in key order. QString's operator< compares UTF-16 code
    // units: the plain ordinal order.
    std::vector<std::pair<const QString*, const cProperty*>> Sorted() const;
    static QString ItemText(const cProperty& p);

    // Hashed: the crane model reads and writes its keys on every redraw,
    // and only the files want them in order.
    QHash<QString, cProperty> m_items;
    bool m_loadFailed = false;
    int m_badItems = 0;
};
