#pragma once
// The load on the hook and the hook block of a version-1 plan file: kept
// once for the whole plan while the root's elements are read, and given to
// every crane found, with the values read up to its completion.
#include <QString>
#include <pugixml.hpp>

class cKran;

class cVersion1LoadValues
{
public:
    // Takes the element when its name is one of the load's or the hook's
    // and it is a text element; true when the name is one of them.
    // `failed` is set when the hook block's id is no whole number (the
    // id keeps its value).
    bool ReadElement(pugi::xml_node element, bool& failed);

    // Writes every value, read or not, to the crane's load and hook, in
    // their order; a crane with a load angle of its own keeps it.
    void ApplyTo(cKran& crane, bool keepLoadAngle) const;

private:
    int m_type = 0;
    double m_weight = 0.0;
    double m_length = 0.0;
    double m_width = 0.0;
    double m_height = 0.0;
    double m_weightTraverse = 0.0;
    double m_weightShackle = 0.0;
    double m_weightOther = 0.0;
    double m_angle = 0.0;
    int m_hookID = 0;
    double m_hookWeight = 0.0;
    double m_hookHeightD = 0.0;
    QString m_hookText;
};
