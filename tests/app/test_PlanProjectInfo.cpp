// The project data of a plan file for the project folder's info panel:
// current plans with their items, older plans with their text fields, and
// the files that give nothing.
#include <gtest/gtest.h>

#include "app/PlanProjectInfo.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Checks how a plan file is reduced to seven text fields. Current plans keep them as named items
// under "Project", older ones as separate elements beside it, and both must end in the same
// PlanProjectInfo. Short cases go from a string through FromDocument, while those that depend on
// file handling or parse settings go through Read. An empty optional means the file could not be
// used, whereas a plan without project data still gives a result with empty fields. In this sample
// the stray "ProjectNumber" must lose against the item "Number".
const char kCurrent[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Velmarond-Document><FileVersion>3</FileVersion>
  <Project>
    <item name="Number" type="string">2024-17</item>
    <item name="Name" type="string">Hall Süd</item>
    <item name="Service" type="string">Roof beams</item>
    <item name="Customer" type="string">Acme &amp; Sons</item>
    <item name="Contact" type="string">Ann Lee</item>
    <item name="Street" type="string">Main St 4</item>
    <item name="Town" type="string">Leeds</item>
    <item name="Telephone" type="string">0113 555</item>
    <item name="Country" type="string">UK</item>
  </Project>
  <ProjectNumber>old</ProjectNumber>
</Velmarond-Document>)";

// An older plan: the name is the text of "Project", the rest beside it.
const char kOlder[] = R"(<?xml version="1.0"?>
<Velmarond-Document><FileVersion>2</FileVersion>
  <ProjectNumber>0815</ProjectNumber><Project>Bridge</Project><Orderer>City Works</Orderer>
  <ContactPerson>Bo</ContactPerson><Telefon>030 1</Telefon><Street>Quay 1</Street><City>Hull</City>
</Velmarond-Document>)";

// The order is number, name, customer, contact, street, town, telephone and has to match the
// members of PlanProjectInfo, which is filled by position. Swapped arguments would still compile,
// since they are all texts.
PlanProjectInfo Info(const char* n, const char* p, const char* c, const char* k, const char* s, const char* t,
                     const char* tel)
{
    return {QString::fromUtf8(n), QString::fromUtf8(p), QString::fromUtf8(c), QString::fromUtf8(k),
            QString::fromUtf8(s), QString::fromUtf8(t), QString::fromUtf8(tel)};
}

// Gives nothing both for text that does not parse and for a document FromDocument refuses, so a
// test that expects nothing needs well-formed XML to mean the latter.
std::optional<PlanProjectInfo> FromText(const char* xml)
{
    // Lives only for this call; the nodes are handles into it, so the result must not keep any of
    // them.
    pugi::xml_document document;
    if (!document.load_string(xml))
        return std::nullopt;
    return PlanProjectInfo::FromDocument(document.document_element());
}

// A missing field is an empty text and not a failure: "<D><Unit>0</Unit></D>" gives seven empty
// fields. With an empty "Project" the number 9 beside it is still read.
TEST(PlanProjectInfo, CurrentAndOlderPlansGiveTheirSevenFields)
{
    const struct
    {
        const char* name;
        const char* xml;
        PlanProjectInfo info;
    } cases[] = {
        {"current", kCurrent, Info("2024-17", "Hall Süd", "Acme & Sons", "Ann Lee", "Main St 4", "Leeds", "0113 555")},
        {"older", kOlder, Info("0815", "Bridge", "City Works", "Bo", "Quay 1", "Hull", "030 1")},
        // A field the older plan lacks is empty, never another plan's value.
        {"older, fields missing", "<D><Project>Shed</Project><City>York</City><Orderer/></D>",
         Info("", "Shed", "", "", "", "York", "")},
        {"empty project element", "<D><Project/><ProjectNumber>9</ProjectNumber></D>", Info("9", "", "", "", "", "", "")},
        {"no project data", "<D><Unit>0</Unit></D>", PlanProjectInfo{}},
        {"items missing", "<D><Project><item name=\"Name\" type=\"string\">Pier</item></Project></D>",
         Info("", "Pier", "", "", "", "", "")},
    };
    for (const auto& c : cases) {
        const std::optional<PlanProjectInfo> info = FromText(c.xml);
        // Stops before the optional is dereferenced below, which would be undefined if it were
        // empty.
        ASSERT_TRUE(info.has_value()) << c.name;
        EXPECT_EQ(*info, c.info) << c.name << ": " << info->Name.toStdString();
    }
}

// One bad field discards the whole result: in the first case the name "Shed" is readable, yet
// nothing is returned. A CDATA section between two pieces of text counts as more than a text as
// well.
TEST(PlanProjectInfo, AFieldHoldingMoreThanATextGivesNothing)
{
    for (const char* xml : {"<D><Project>Shed</Project><Orderer><b>x</b></Orderer></D>",
                            "<D><Project>Shed<![CDATA[x]]>more</Project></D>"})
        EXPECT_FALSE(FromText(xml).has_value()) << xml;
}

// A field of blanks is shown as the plan holds it, in a current and in an
// older plan file.
TEST(PlanProjectInfo, AFieldOfBlanksIsReadAsItStands)
{
    // This has to go through Read: pugixml by default drops text made of blanks alone, so FromText
    // would lose the three blanks.
    QTemporaryDir dir;
    const struct
    {
        const char* name;
        // The line breaks and indentation between the elements are blank text too and must not end
        // up in a field.
        const char* xml;
    } cases[] = {
        {"current", "<D>\n  <Project>\n    <item name=\"Name\" type=\"string\">   </item>\n"
                    "    <item name=\"Town\" type=\"string\">   </item>\n  </Project>\n</D>"},
        {"older", "<D>\n  <Project>   </Project>\n  <City>   </City>\n</D>"},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QLatin1String(c.name) + QStringLiteral(".plan"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.xml);
        // Closing flushes the buffer; Read opens the same path on its own and would otherwise find
        // an empty file.
        file.close();
        const std::optional<PlanProjectInfo> info = PlanProjectInfo::Read(path);
        ASSERT_TRUE(info.has_value()) << c.name;
        // Name and town keep exactly three blanks, while the fields the plan lacks stay empty.
        EXPECT_EQ(*info, Info("", "   ", "", "", "", "   ", "")) << c.name;
    }
}

TEST(PlanProjectInfo, FilesThatAreNoXmlOrMissingGiveNothing)
{
    QTemporaryDir dir;
    const QString plan = dir.filePath(QStringLiteral("a.plan"));
    const QString junk = dir.filePath(QStringLiteral("junk.plan"));
    const QString cut = dir.filePath(QStringLiteral("cut.plan"));
    // The first file is a good plan, to show that Read works at all. The second starts like a zip
    // archive, and the third is the first 200 bytes of the current sample, which leaves its root
    // element unclosed.
    for (const auto& [path, bytes] : {std::pair{plan, QByteArray(kOlder)}, std::pair{junk, QByteArray("PK\x03\x04 zip")},
                                      std::pair{cut, QByteArray(kCurrent).left(200)}}) {
        // Closed by its destructor at the end of each pass, so the bytes are on disk before the
        // first Read.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    ASSERT_TRUE(PlanProjectInfo::Read(plan).has_value());
    EXPECT_EQ(PlanProjectInfo::Read(plan)->Town, QStringLiteral("Hull"));
    // Besides the two bad files, a path that does not exist and a folder in place of a file must
    // give nothing.
    for (const QString& path : {junk, cut, dir.filePath(QStringLiteral("gone.plan")), dir.path()})
        EXPECT_FALSE(PlanProjectInfo::Read(path).has_value()) << path.toStdString();
}

} // namespace
