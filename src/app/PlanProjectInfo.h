#pragma once
// The project data of a plan file that the project folder's info panel
// shows: project number, name, customer, contact, street, town, telephone.
// A current plan keeps them as items under its "Project" element; an older
// plan keeps the project name as the text of "Project" and the other fields
// as text elements beside it ("ProjectNumber", "Orderer", "ContactPerson",
// "Street", "City", "Telefon"). "Project" counts as current only when it
// holds elements: the name of an older plan is a text, and taking any child
// for an item would never read an older plan's fields.
#include <QString>
#include <optional>
#include <pugixml.hpp>

struct PlanProjectInfo
{
    QString Number;
    QString Name;
    QString Customer;
    QString Contact;
    QString Street;
    QString Town;
    QString Telephone;

    // The data of the plan file; a field the file lacks is empty. None when
    // the file cannot be read (missing, locked, no XML) or one of its
    // older-plan fields holds more than a text.
    static std::optional<PlanProjectInfo> Read(const QString& fileName);
    // The same for a parsed document's element.
    static std::optional<PlanProjectInfo> FromDocument(pugi::xml_node documentElement);

    bool operator==(const PlanProjectInfo&) const = default;
};
