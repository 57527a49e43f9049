#pragma once
// The declared set of keys a newly constructed crane holds in its property
// list: every key with its type and its value after construction. Keys whose
// default is a user option name the option's getter. The part constructors
// write these keys themselves; this table is the one place that states the
// whole set, and the tests hold the constructors to it.
#include <QString>
#include <QStringList>
#include <vector>

class cOptions;

namespace velmarond {

enum class CraneKeyType { Text, Integer, Boolean, Double, Colour };

struct CraneKeyDefault
{
    QString key;
    CraneKeyType type = CraneKeyType::Double;
    double number = 0.0;  // integer, boolean (0/1), double and colour keys
    QString text;         // text keys
    // The default of a key that follows a user option; null for fixed ones.
    double (*fromOptions)(const cOptions&) = nullptr;

    // The value for these options: `number`, or the option's value.
    double Number(const cOptions& options) const;
};

// Every key of a crane constructed without a parent word (with one,
// "Color.Selection" comes on top).
const std::vector<CraneKeyDefault>& CraneDefaultKeys();
// Keys that construction leaves unset: they read as empty, 0 or false.
const QStringList& CraneKeysNotSet();

} // namespace velmarond
