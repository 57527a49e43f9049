// The project data: keys, their order in the file, reading only "Project".
#include "planner/cProject.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <string_view>

namespace {

// Collects the "name" attributes in document order, so a comparison checks the order as well as
// the names. A null node has no children in pugixml and gives an empty list.
QStringList ItemNames(pugi::xml_node project)
{
    QStringList names;
    for (const pugi::xml_node item : project.children("item"))
        names << QString::fromUtf8(item.attribute("name").value());
    return names;
}

TEST(Project, ItemsComeInKeyOrderWhateverTheOrderOfEditing)
{
    cProject project;
    const QStringList keys = cProject::InspectorKeys();
    // Set from the last inspector key to the first, so items written in the order of setting would
    // not match the expected alphabetical list.
    for (auto key = keys.crbegin(); key != keys.crend(); ++key)
        project.Set(*key, *key + QStringLiteral(" value"));
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Velmarond-Document");
    project.WriteXml(root);
    const pugi::xml_node written = root.last_child();
    EXPECT_EQ(std::string_view(written.name()), "Project");
    EXPECT_EQ(ItemNames(written),
              (QStringList{"Contact", "Country", "Customer", "EMail", "Fax", "JobNumber", "Mobile", "Name",
                           "Number", "QuoteNumber", "Service", "Street", "Telephone", "Town"}));
    EXPECT_EQ(std::string_view(written.first_child().attribute("type").value()), "string");
}

TEST(Project, ANewProjectWritesNoItemsAndAGetterMakesItsKey)
{
    cProject project;
    pugi::xml_document document;
    project.WriteXml(document.append_child("Velmarond-Document"));
    // Written before the getter runs, as reading a field is enough to make its key.
    EXPECT_TRUE(ItemNames(document.document_element().child("Project")).isEmpty());
    EXPECT_EQ(project.GetFax(), QString());
    EXPECT_EQ(project.Keys(), QStringList{"Fax"});
}

TEST(Project, OnlyAnElementNamedExactlyProjectIsRead)
{
    // The lower-case element comes first, so a search that ignored case would find the wrong one.
    // The "number" item differs from the key "Number" in case alone.
    const char* text = "<r><project><item name=\"Name\" type=\"string\">lower</item></project>"
                       "<Project><item name=\"number\" type=\"string\">own key</item>"
                       "<item name=\"Name\" type=\"string\">Bridge &amp; Pier</item></Project></r>";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(text));
    cProject project;
    project.ReadXml(document.child("r").child("project"));
    EXPECT_TRUE(project.Keys().isEmpty());
    project.ReadXml(document.child("r").child("Project"));
    EXPECT_EQ(project.GetName(), QStringLiteral("Bridge & Pier"));
    EXPECT_EQ(project.Get(QStringLiteral("number")), QStringLiteral("own key"));
    // "number" was kept as a key of its own, so the field behind GetNumber stays empty.
    EXPECT_EQ(project.GetNumber(), QString());
}

} // namespace
