#include "files/CraneImportOld.h"

#include "core/NumberText.h"
#include "files/CraneExchangeFormat.h"
#include "files/CraneImportStore.h"

#include <pugixml.hpp>

#include <cstring>

namespace {

using namespace velmarond::exchange;

bool Named(const pugi::xml_node& node, const char* name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

// A key gives a value only when its whole content is one text node.
bool IsTextElement(const pugi::xml_node& node)
{
    const pugi::xml_node first = node.first_child();
    return first && first.type() == pugi::node_pcdata && !first.next_sibling();
}

QString TextOf(const pugi::xml_node& node)
{
    return QString::fromUtf8(node.first_child().value());
}

// Sets the field named by the element when it is a text element; false
// when the name is none of the table's.
template <typename Record, size_t N>
bool ReadKey(const pugi::xml_node& element, Record& record, const std::array<AttributeColumn<Record>, N>& table)
{
    for (const auto& entry : table) {
        if (!Named(element, entry.column))
            continue;
        if (IsTextElement(element))
            record.*entry.field = TextOf(element);
        return true;
    }
    return false;
}

template <typename Record, size_t N>
Record ReadRecord(const pugi::xml_node& element, const std::array<AttributeColumn<Record>, N>& table)
{
    Record record;
    for (const pugi::xml_node& child : element.children())
        ReadKey(child, record, table);
    return record;
}

TDBLoad ReadLoad(const pugi::xml_node& element)
{
    TDBLoad load;
    for (const pugi::xml_node& child : element.children()) {
        if (Named(child, "teleskopzustand"))
            load.teleskopzustand.push_back(ReadRecord(child, kTelescopeAttributes));
        else if (Named(child, "kranlastdaten"))
            load.kranlastdaten.push_back(ReadRecord(child, kLoadDataAttributes));
        else
            ReadKey(child, load, kLoadAttributes);
    }
    return load;
}

void ReadCraneKey(const pugi::xml_node& child, TDBCraneImport& crane)
{
    if (ReadKey(child, crane, kCraneAttributes) || !IsTextElement(child))
        return;
    if (Named(child, "uuid"))
        crane.uuid = TextOf(child);
    else if (Named(child, "version"))
        crane.version = velmarond::StrToIntDef(TextOf(child), -1);
    else if (Named(child, "hersteller"))
        crane.hersteller = TextOf(child);
}

} // namespace

std::optional<TDBCraneImport> CraneImportOld::Read(const CraneExchangeContext& context, const pugi::xml_document& doc)
{
    TDBCraneImport crane;
    for (const pugi::xml_node& child : doc.document_element().children()) {
        context.report.Repaint();
        if (Named(child, "Unit")) {
            if (!IsTextElement(child))
                continue;
            int unit = 0;
            if (!context.ReadUnit(TextOf(child), unit) || !context.AcceptUnit(unit))
                return std::nullopt;
            crane.unitGiven = true;
        } else if (Named(child, "kranlast")) {
            crane.loads.push_back(ReadLoad(child));
        } else if (Named(child, "haken")) {
            crane.hooks.push_back(ReadRecord(child, kHookAttributes));
        } else {
            ReadCraneKey(child, crane);
        }
    }
    return context.AcceptUnitOf(crane) ? std::optional(std::move(crane)) : std::nullopt;
}

bool CraneImportOld::ParseImportOld(const CraneExchangeContext& context, const pugi::xml_document& doc)
{
    std::optional<TDBCraneImport> crane = Read(context, doc);
    return crane && CraneImportStore::InsertImportIntoDB(context, *crane);
}
