/*
 * Reads a plan's project fields from its XML, in either of two layouts. Read loads and parses the
 * file and hands the root element to FromDocument, which picks FromItems or FromOlderFields by
 * what "Project" holds. No result means unreadable input, while a plan without "Project" gives a
 * result whose fields are all empty.
 */
#include "app/PlanProjectInfo.h"

#include "crane/load/PlanAttributes.h"
#include "files/PlanFileParsing.h"
#include "planner/cProject.h"

#include <QFile>

namespace {

// Texts and comments are child nodes in pugixml too, so the node type has to be tested:
// "<Project>Bridge</Project>" has a child but no element.
bool HasElementChild(pugi::xml_node node)
{
    for (const pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element)
            return true;
    }
    return false;
}

// An empty element is an empty text; false for an element holding more than
// one text.
bool ReadText(pugi::xml_node element, QString& text)
{
    if (!element.first_child()) {
        text.clear();
        return true;
    }
    if (!velmarond::IsTextElement(element))
        return false;
    text = QString::fromUtf8(element.first_child().value());
    return true;
}

PlanProjectInfo FromItems(pugi::xml_node project)
{
    cProject data;
    data.ReadXml(project);
    // Filled by position: the getters must stay in the order of the struct's members, since a swap
    // of two texts would still compile.
    return {data.GetNumber(), data.GetName(),   data.GetCustomer(), data.GetContact(),
            data.GetStreet(), data.GetTown(),   data.GetTelephone()};
}

std::optional<PlanProjectInfo> FromOlderFields(pugi::xml_node root, pugi::xml_node project)
{
    PlanProjectInfo info;
    if (!ReadText(project, info.Name))
        return std::nullopt;
    const struct
    {
        const char* element;
        QString PlanProjectInfo::*field;
    } fields[] = {{"ProjectNumber", &PlanProjectInfo::Number},   {"Orderer", &PlanProjectInfo::Customer},
                  {"ContactPerson", &PlanProjectInfo::Contact}, {"Street", &PlanProjectInfo::Street},
                  {"City", &PlanProjectInfo::Town},             {"Telefon", &PlanProjectInfo::Telephone}};
    for (const auto& field : fields) {
        // An absent element leaves its field empty; one that is present but no plain text discards
        // the whole result.
        const pugi::xml_node element = root.child(field.element);
        if (element && !ReadText(element, info.*field.field))
            return std::nullopt;
    }
    return info;
}

} // namespace

std::optional<PlanProjectInfo> PlanProjectInfo::Read(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Declared before the document and so destroyed after it, because nodes parsed in place point
    // into this buffer.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    // Parsed in place: a plan with many pictures is not held twice.
    pugi::xml_document document;
    if (!velmarond::ParsePlanBytes(document, bytes))
        return std::nullopt;
    return FromDocument(document.document_element());
}

std::optional<PlanProjectInfo> PlanProjectInfo::FromDocument(pugi::xml_node documentElement)
{
    if (!documentElement)
        return std::nullopt;
    const pugi::xml_node project = documentElement.child("Project");
    if (!project)
        return PlanProjectInfo{};
    if (HasElementChild(project))
        return FromItems(project);
    return FromOlderFields(documentElement, project);
}
