#pragma once
// What a reader of the plan's drawing sections passed over. A bad value
// never ends the reading: the attribute keeps the object's value, or the one
// object is left out, and the reading goes on. Each item is written to the
// error log as it is found; the plan loader tells the user once, after
// opening, when the report is not empty.
#include <QString>
#include <vector>

class cPlanReadReport
{
public:
    struct Item
    {
        QString Element;     // element name of the object
        int Index = -1;      // its place among the container's elements, from 0
        QString Attribute;   // empty when the whole element was left out
        QString Text;        // the text that could not be read
        bool ElementLeftOut = false;
    };

    // The element the following items belong to.
    void BeginElement(const QString& element, int index);
    // The attribute kept the object's value.
    void SkipAttribute(const char* attribute, const QString& text);
    // The element was not read; attribute names the value that decided it,
    // or is empty when the element names no kind.
    void SkipElement(const char* attribute, const QString& text);

    bool IsEmpty() const { return m_items.empty(); }
    int Count() const { return static_cast<int>(m_items.size()); }
    const std::vector<Item>& Items() const { return m_items; }

private:
    void Add(const char* attribute, const QString& text, bool elementLeftOut);

    QString m_element;
    int m_index = -1;
    std::vector<Item> m_items;
};
