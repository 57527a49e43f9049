#include "files/CraneImportXML.h"

#include "core/NumberText.h"
#include "files/CraneExchangeFormat.h"
#include "files/CraneImportStore.h"

#include <pugixml.hpp>

#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

using namespace velmarond::exchange;

bool Named(const pugi::xml_node& node, const char* name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// The attribute texts of one file as strings. A chart repeats the same few
// texts thousands of times (column numbers, boom lengths, radii); each is
// converted once and then shared.
class TextCache
{
public:
    QString Text(const char* value)
    {
        const std::string_view key(value);
        auto found = m_texts.find(key);
        if (found == m_texts.end())
            found = m_texts.emplace(key, QString::fromUtf8(value, qsizetype(key.size()))).first;
        return found->second;
    }

private:
    // The keys point into the document, which outlives the cache.
    std::unordered_map<std::string_view, QString> m_texts;
};

// Sets the fields whose attributes the element has. Attributes usually
// stand in the table's order, so the entry at the same place is tried
// first.
template <typename Record, size_t N>
void ReadAttributes(const pugi::xml_node& element, Record& record, const std::array<AttributeColumn<Record>, N>& table,
                    TextCache& texts)
{
    size_t expected = 0;
    for (const pugi::xml_attribute& attribute : element.attributes()) {
        const char* name = attribute.name();
        size_t at = expected < N && std::strcmp(table[expected].attribute, name) == 0 ? expected : N;
        for (size_t i = 0; at == N && i < N; ++i) {
            if (std::strcmp(table[i].attribute, name) == 0)
                at = i;
        }
        if (at == N)
            continue;
        record.*table[at].field = texts.Text(attribute.value());
        expected = at + 1;
    }
}

template <typename Record, size_t N>
Record ReadRecord(const pugi::xml_node& element, const std::array<AttributeColumn<Record>, N>& table, TextCache& texts)
{
    Record record;
    ReadAttributes(element, record, table, texts);
    return record;
}

TDBLoad ReadLoad(const pugi::xml_node& element, TextCache& texts)
{
    TDBLoad load = ReadRecord(element, kLoadAttributes, texts);
    size_t cells = 0;
    for (const pugi::xml_node& child : element.children("LoadData")) {
        (void)child;
        ++cells;
    }
    load.kranlastdaten.reserve(cells);
    for (const pugi::xml_node& child : element.children()) {
        if (Named(child, "Telescope"))
            load.teleskopzustand.push_back(ReadRecord(child, kTelescopeAttributes, texts));
        else if (Named(child, "LoadData"))
            load.kranlastdaten.push_back(ReadRecord(child, kLoadDataAttributes, texts));
    }
    return load;
}

void ReadCraneValues(const pugi::xml_node& element, TDBCraneImport& crane, TextCache& texts)
{
    if (const pugi::xml_attribute uuid = element.attribute("UUID"))
        crane.uuid = QString::fromUtf8(uuid.value());
    if (const pugi::xml_attribute version = element.attribute("Version"))
        crane.version = velmarond::StrToIntDef(QString::fromUtf8(version.value()), -1);
    if (const pugi::xml_attribute manufacturer = element.attribute("Manufacturer"))
        crane.hersteller = QString::fromUtf8(manufacturer.value());
    ReadAttributes(element, crane, kCraneAttributes, texts);
}

void ReadChildren(const CraneExchangeContext& context, const pugi::xml_node& element, TDBCraneImport& crane,
                  TextCache& texts)
{
    const auto children = element.children();
    const int count = int(std::distance(children.begin(), children.end()));
    const QString read = context.text(QStringLiteral("msg.import.read")) + QStringLiteral("  ");
    int index = 0;
    for (const pugi::xml_node& child : children) {
        context.report.Status(read + QString::number(index++) + QLatin1Char('/') + QString::number(count - 1));
        context.report.Repaint();
        if (Named(child, "Load"))
            crane.loads.push_back(ReadLoad(child, texts));
        else if (Named(child, "Hook"))
            crane.hooks.push_back(ReadRecord(child, kHookAttributes, texts));
    }
}

} // namespace

std::optional<TDBCraneImport> CraneImportXML::Read(const CraneExchangeContext& context, const pugi::xml_document& doc)
{
    TDBCraneImport crane;
    TextCache texts;
    bool craneSeen = false;
    for (const pugi::xml_node& child : doc.document_element().children()) {
        context.report.Status(QString());
        context.report.Repaint();
        if (!Named(child, "Crane"))
            continue;
        // One file carries one crane: a second would mix two cranes' values.
        if (craneSeen) {
            context.report.Error(context.text(QStringLiteral("msg.import.twocranes")));
            return std::nullopt;
        }
        craneSeen = true;
        if (const pugi::xml_attribute unitAttribute = child.attribute("Unit")) {
            int unit = 0;
            if (!context.ReadUnit(QString::fromUtf8(unitAttribute.value()), unit) || !context.AcceptUnit(unit))
                return std::nullopt;
            crane.unitGiven = true;
        }
        ReadCraneValues(child, crane, texts);
        ReadChildren(context, child, crane, texts);
    }
    return context.AcceptUnitOf(crane) ? std::optional(std::move(crane)) : std::nullopt;
}

bool CraneImportXML::ParseImportXML(const CraneExchangeContext& context, const pugi::xml_document& doc)
{
    std::optional<TDBCraneImport> crane = Read(context, doc);
    return crane && CraneImportStore::InsertImportIntoDB(context, *crane);
}
