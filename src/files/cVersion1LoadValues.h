#pragma once
// The load on the hook and the hook block of a version-1 plan file: kept
// once for the whole plan while the root's elements are read, and given to
// every crane found, with the values read up to its completion.
#include <QString>
#include <QStringList>
#include <optional>
#include <pugixml.hpp>

class cKran;

class cVersion1LoadValues
{
public:
    // Takes the element when its name is one of the load's or the hook's
    // and it is a text element; true when the name is one of them.
    // `failed` is set when the hook block's id is no whole number (the
    // id keeps its value). A weight below 0 or no number (of the load, its
    // gear or the hook, or in the hook's row text) is not taken: it is
    // unknown until a later element gives one, and a line names it.
    bool ReadElement(pugi::xml_node element, bool& failed);
    // The lines of the weights refused since the last call.
    QStringList TakeRefused();

    // Writes every value, read or not, to the crane's load and hook, in
    // their order; a crane with a load angle of its own keeps it.
    void ApplyTo(cKran& crane, bool keepLoadAngle) const;

private:
    using Weight = std::optional<double>;
    // The weight the element of that name holds; null for another name.
    static Weight cVersion1LoadValues::*WeightOf(const char* name);
    void ReadWeight(Weight cVersion1LoadValues::*weight, const char* name, const QString& text);
    void ReadHookText(const QString& text);

    int m_type = 0;
    Weight m_weight = 0.0;
    double m_length = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    Weight m_weightTraverse = 0.0;
    Weight m_weightShackle = 0.0;
    Weight m_weightOther = 0.0;
    double m_angle = 0.0;
    int m_hookID = 0;
    Weight m_hookWeight = 0.0;
    double m_hookHeightD = 0.0;
    QString m_hookText;
    bool m_hookTextRefused = false;
    QStringList m_refused;
};
