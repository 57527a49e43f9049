#pragma once
// One crane of a version-1 plan file: the crane at the document's root,
// whose elements lie among the plan's own, or the crane of a
// "craneposition" element. Its elements act on the crane at once, in
// document order, before the crane is looked up in the crane database;
// the look-up keeps every value read but the two colours.
//
// The two forms differ in a few conversions: a whole number that is none
// gives -1 at the root but fails the element inside "craneposition"
// (where the crane is then dropped), "auslegertyp" gives -1 or 0, and
// "wippegewinkelt" keeps one decimal or up to three.
#include "files/TCheckCrane.h"

#include <QString>
#include <memory>
#include <pugixml.hpp>
#include <vector>

class cKran;
class cSqliteDB;

class cVersion1Crane
{
public:
    enum class Form { Root, Position };

    cVersion1Crane(std::unique_ptr<cKran> crane, Form form);
    ~cVersion1Crane();
    cVersion1Crane(const cVersion1Crane&) = delete;
    cVersion1Crane& operator=(const cVersion1Crane&) = delete;

    // Applies the element when its name is one of the crane's and it is a
    // text element; true when the name is the crane's. `failed` is set
    // when a strict whole number was none.
    bool ReadElement(pugi::xml_node element, bool& failed);
    // Whether the element's name is one of the crane's in this form.
    bool IsCraneElement(const char* name) const;
    // Whether any element of the crane was read.
    bool HasValues() const { return m_hasValues; }
    const TCheckCrane& Check() const { return m_check; }
    // Whether the crane's element gave it a load angle of its own.
    bool HasOwnLoadAngle() const { return m_ownLoadAngle; }

    // Looks the crane up by its identity and loads its record; false when
    // it is not in the database (or its record cannot be read).
    bool Identify(cSqliteDB& db);
    // The telescope columns the file chose, each by boom length and state
    // text, selected in turn in the crane's chart; its chart is loaded
    // first when it has no columns yet.
    void SelectTelescopes(cSqliteDB& db);
    // What the not-found message names: designation, ", S/N:", serial.
    QString NotFoundArgument() const;

    // The crane, also after it was handed on.
    cKran& Crane() const { return *m_view; }
    std::unique_ptr<cKran> TakeCrane();

private:
    struct Telescope
    {
        double length;
        QString state;
    };
    // Applies the element's text when the name is one of its kind; false
    // when the name is none of them. `failed` as for ReadElement.
    static bool ApplyBoomText(cKran& crane, const char* name, const QString& text);
    static bool ApplyChartText(cKran& crane, const char* name, const QString& text);
    bool ApplyNumber(const char* name, const QString& text);
    bool ApplyOther(const char* name, const QString& text, bool& failed);
    // An identity integer: lenient (-1) at the root, strict inside
    // "craneposition"; false when a strict one is none.
    bool ReadIdentityInt(const QString& text, int& value) const;

    std::unique_ptr<cKran> m_crane;
    cKran* m_view;
    Form m_form;
    TCheckCrane m_check;
    bool m_hasValues = false;
    bool m_ownLoadAngle = false;
    double m_telescopeLength = 0.0;
    std::vector<Telescope> m_telescopes;
};
