#pragma once
// The floor of the writer benchmarks: the tree a writer built, recorded once
// as plain strings, and built again with bare pugixml calls: append each
// node, set each attribute and text. What any writer of the same document
// must do, without finding or formatting a single value.
#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace bench {

class XmlTreeReplay
{
public:
    // The children of `from` and everything below them. A tree parsed from
    // `parsedText`: an element written as "<a></a>" was given an empty text,
    // which parsing does not keep; it is set again.
    explicit XmlTreeReplay(pugi::xml_node from, std::string_view parsedText = {})
    {
        for (const pugi::xml_node child : from.children())
            Record(child, parsedText);
    }

    // Appends the recorded nodes to `to`.
    void AppendTo(pugi::xml_node to) const
    {
        std::vector<pugi::xml_node> open{to};
        for (const Step& step : m_steps) {
            switch (step.kind) {
            case Step::Open:
                open.push_back(step.type == pugi::node_element ? open.back().append_child(step.name.c_str())
                                                               : open.back().append_child(step.type));
                break;
            case Step::Attribute:
                open.back().append_attribute(step.name.c_str()).set_value(step.value.c_str());
                break;
            case Step::Value:
                open.back().append_child(step.type).set_value(step.value.c_str());
                break;
            case Step::Close:
                open.pop_back();
                break;
            }
        }
    }

private:
    struct Step
    {
        enum Kind { Open, Attribute, Value, Close } kind;
        pugi::xml_node_type type;
        std::string name;
        std::string value;
    };

    void Record(pugi::xml_node node, std::string_view parsed)
    {
        const pugi::xml_node_type type = node.type();
        if (type == pugi::node_pcdata || type == pugi::node_cdata || type == pugi::node_comment) {
            m_steps.push_back({Step::Value, type, {}, node.value()});
            return;
        }
        m_steps.push_back({Step::Open, type, node.name(), {}});
        for (const pugi::xml_attribute attribute : node.attributes())
            m_steps.push_back({Step::Attribute, type, attribute.name(), attribute.value()});
        for (const pugi::xml_node child : node.children())
            Record(child, parsed);
        if (type == pugi::node_element && !node.first_child() && HasEndTag(node, parsed))
            m_steps.push_back({Step::Value, pugi::node_pcdata, {}, {}});
        m_steps.push_back({Step::Close, type, {}, {}});
    }

    // The element's start tag ends in ">", not "/>", in the parsed text.
    static bool HasEndTag(pugi::xml_node element, std::string_view parsed)
    {
        const ptrdiff_t offset = element.offset_debug();
        if (parsed.empty() || offset < 0)
            return false;
        const size_t close = parsed.find('>', size_t(offset));
        return close != std::string_view::npos && parsed[close - 1] != '/';
    }

    std::vector<Step> m_steps;
};

} // namespace bench
