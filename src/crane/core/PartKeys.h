#pragma once
// Typed access to one part's keys in the crane's property list: the part's
// prefix ("Chassis.") joined with the value name ("Angle"). Numbers are read
// from the stored text; an absent key reads as empty, 0 or false. Booleans
// are stored as the integers 0 and 1.
//
// The getters and setters run on every redraw: the whole key of a value
// name written in the code (QStringLiteral) is made once and kept.
#include "core/cColor.h"
#include "core/cPropertyList.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

namespace velmarond {

class PartKeys
{
public:
    PartKeys(cPropertyList* properties, const QString& prefix);

    // The whole keys of a part's value names, for a key group that a writer
    // reads together (cPropertyList::Locate).
    static std::vector<cPropertyList::Key> Joined(const QString& prefix, const std::vector<QString>& names);

    cPropertyList* List() const { return m_properties; }
    QString Key(const QString& name) const { return FullKey(name).Text(); }

    QString Text(const QString& name) const;
    double Double(const QString& name) const;
    int Integer(const QString& name) const;
    bool Bool(const QString& name) const;
    TColor Color(const QString& name) const;

    void SetText(const QString& name, const QString& value) const;
    void SetDouble(const QString& name, double value) const;
    void SetInteger(const QString& name, int value) const;
    void SetBool(const QString& name, bool value) const;
    void SetColor(const QString& name, TColor value) const;

    // The value of name + index ("Length3") for an index from 1 to count;
    // outside that it reads as 0 and is not stored.
    double NumberedDouble(const QString& name, int index, int count) const;
    void SetNumberedDouble(const QString& name, int index, int count, double value) const;

    // One value for many keys, in the order given (the resets); the names
    // are literals written in the code.
    void SetDoubles(std::initializer_list<const char*> names, double value) const;
    void SetTexts(std::initializer_list<const char*> names, const QString& value) const;

private:
    // The prefix joined with name (and the index, when above 0); valid
    // until the next call.
    const cPropertyList::Key& FullKey(const QString& name, int index = 0) const;
    // The same for a name in Latin-1; a literal's key is made once.
    const cPropertyList::Key& FullKey(const char* name) const;
    QString MadeText(const QString& name, int index) const;

    struct KnownKey
    {
        const QChar* name = nullptr;  // the name's characters, which never move
        qsizetype size = 0;
        int index = 0;
        // In the program's read-only data: the characters cannot change, so
        // the same address is the same name.
        bool literal = false;
        cPropertyList::Key key;
    };
    bool Matches(const KnownKey& known, const QString& name, int index) const;
    const cPropertyList::Key& Remember(KnownKey known) const;

    cPropertyList* m_properties;
    QString m_prefix;
    mutable std::vector<KnownKey> m_known;  // open addressing by `name`, a power of two long
    mutable qsizetype m_knownCount = 0;
    mutable cPropertyList::Key m_madeKey;
    // The keys of the Latin-1 literals named so far, by their address.
    mutable std::vector<std::pair<const char*, cPropertyList::Key>> m_literalKeys;
};

} // namespace velmarond
