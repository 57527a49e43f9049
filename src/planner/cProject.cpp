/*
 * Keeps the project texts by passing each call on to one property list, which also writes and
 * reads itself under the "Project" element. A further key therefore needs no storage code here.
 */
#include "planner/cProject.h"

#include "core/cProperty.h"
#include "core/cPropertyList.h"

#include <string_view>

const QStringList& cProject::InspectorKeys()
{
    // Built at the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const QStringList keys = {
        QStringLiteral("Number"),    QStringLiteral("JobNumber"), QStringLiteral("QuoteNumber"),
        QStringLiteral("Name"),      QStringLiteral("Service"),   QStringLiteral("Customer"),
        QStringLiteral("Contact"),   QStringLiteral("Telephone"), QStringLiteral("Fax"),
        QStringLiteral("Mobile"),    QStringLiteral("EMail"),     QStringLiteral("Street"),
        QStringLiteral("Town"),      QStringLiteral("Country")};
    return keys;
}

cProject::cProject() : m_items(std::make_unique<cPropertyList>()) {}

cProject::~cProject() = default;

QString cProject::Get(const QString& key)
{
    return m_items->GetProperty(key).text;
}

void cProject::Set(const QString& key, const QString& value)
{
    m_items->SetString(key, value);
}

QStringList cProject::Keys() const
{
    return m_items->Keys();
}

void cProject::WriteXml(pugi::xml_node documentElement) const
{
    m_items->WriteItems(documentElement.append_child("Project"));
}

int cProject::ReadXml(pugi::xml_node element)
{
    // Zero here means the same to the caller as a "Project" read without any item left out.
    if (std::string_view(element.name()) != "Project")
        return 0;
    return m_items->ReadItems(element);
}
