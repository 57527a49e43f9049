// The print page settings: defaults from the options, the "Page" element
// written and read back, and what reading leaves alone.
#include "planner/cPrintPage.h"

#include "app/cOptions.h"
#include "core/cPropertyList.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>
#include <sstream>
#include <string>

namespace {

// Writes the page below a scratch "Pages" node and returns the text of the element it added. The
// raw format has no indents or line breaks, so results can be compared as plain strings.
std::string Written(const cPrintPage& page)
{
    pugi::xml_document document;
    page.WriteXml(document.append_child("Pages"));
    std::ostringstream out;
    document.child("Pages").first_child().print(out, "", pugi::format_raw);
    return out.str();
}

// The returned node is a handle into the document, so the caller owns the document and must keep
// it alive while the node is used. A text that does not parse is recorded as a failure, but the
// test goes on.
pugi::xml_node Parse(pugi::xml_document& document, const char* text)
{
    EXPECT_TRUE(document.load_string(text)) << text;
    return document.document_element();
}

TEST(PrintPage, TheOptionsGiveTheFlagsAndTheFooter)
{
    cPropertyList config;
    cOptions options(&config);
    // The logo is the one flag switched off; the others must come through from the options as
    // true.
    options.SetPrintShowLogo(false);
    options.SetPrintFooter(QStringLiteral("Crane hire & sons"));
    const cPrintPage page(&options);
    EXPECT_TRUE(page.DateTime && page.DocumentName && page.Project && page.Footer && page.Details);
    EXPECT_FALSE(page.Logo);
    EXPECT_EQ(page.FooterText, QStringLiteral("Crane hire & sons"));
    EXPECT_TRUE(page.ScaleToPage);
    // The sum of the four margins is checked, not each one.
    EXPECT_EQ(page.MarginLeft + page.MarginRight + page.MarginTop + page.MarginBottom, 40.0);
}

TEST(PrintPage, TheDefaultsAreWrittenInOrder)
{
    // Null options are accepted: the page then starts from its built-in values, with the logo on
    // and an empty footer text.
    const cPrintPage page(nullptr);
    EXPECT_EQ(Written(page),
              "<Page DateTime=\"true\" DocumentName=\"true\" Logo=\"true\" Project=\"true\" Details=\"true\""
              " Footer=\"true\" FooterText=\"\" UseObjManufacturer=\"true\" ObjManufacturer=\"\""
              " UseObjTitle=\"true\" ObjTitle=\"\" ChartMarkCurrentPosition=\"true\" ScaleToPage=\"true\""
              " CustomChartFontSize=\"3\"><Text Visible=\"true\" FontSize=\"3\" Color=\"#000000\"/></Page>");
}

TEST(PrintPage, EverySettingAndTheRowsComeBack)
{
    cPrintPage page(nullptr);
    page.DateTime = false;
    page.Footer = false;
    // The angle brackets have to be escaped on writing and restored on reading.
    page.SetFooterText(QStringLiteral("Footer <1>"));
    page.UseObjTitle = false;
    page.SetObjTitle(QStringLiteral("AC 100"));
    page.SetObjManufacturer(QStringLiteral("Maker"));
    page.ScaleToPage = false;
    page.CustomChartFontSize = 2.5;
    // The empty middle row must survive as a row; dropping it would move "third" up.
    page.Text->Rows = QStringList{QStringLiteral("first"), QString(), QStringLiteral("third")};
    page.Text->FontSize = 4.25;
    // The lowest byte is red, so 0x0000FF is written as "#FF0000".
    page.Text->Color = 0x0000FF;
    page.Text->Visible = false;
    const std::string text = Written(page);
    EXPECT_NE(text.find("CustomChartFontSize=\"2.5\""), std::string::npos);
    EXPECT_NE(text.find("Color=\"#FF0000\""), std::string::npos);

    pugi::xml_document document;
    // A fresh page still has the defaults, so the changed values can only reach it through the
    // text.
    cPrintPage read(nullptr);
    ASSERT_TRUE(read.ReadXml(Parse(document, text.c_str())));
    // Writing the page again compares all the written attributes at once, including those without
    // an assertion of their own.
    EXPECT_EQ(Written(read), text);
    EXPECT_EQ(read.Text->Rows, page.Text->Rows);
}

TEST(PrintPage, ReadingClearsTheRowsAndKeepsWhatIsNotThere)
{
    struct Case
    {
        const char* text;
        QStringList rows;
        bool logo;
    };
    // An element of another name sets nothing, yet the rows are cleared and the call succeeds. In
    // the last case "0" is read as false, and the rows of both Text elements are joined in their
    // order.
    const Case cases[] = {
        {"<Page/>", {}, true},
        {"<Other Logo=\"false\"><Text><Row>x</Row></Text></Other>", {}, true},
        {"<Page Logo=\"0\"><Text><Row>a</Row></Text><Text><Row>b</Row></Text></Page>", {"a", "b"}, false},
    };
    for (const Case& c : cases) {
        cPrintPage page(nullptr);
        // The row put in beforehand shows that reading clears the rows even when the element
        // brings none.
        page.Text->Rows = QStringList{QStringLiteral("old")};
        pugi::xml_document document;
        EXPECT_TRUE(page.ReadXml(Parse(document, c.text)));
        EXPECT_EQ(page.Text->Rows, c.rows) << c.text;
        EXPECT_EQ(page.Logo, c.logo) << c.text;
        EXPECT_EQ(page.Text->FontSize, 3.0) << c.text;
    }
}

TEST(PrintPage, TwoPagesLeaveTheSecondRowsAndTheLastValueOfEachAttribute)
{
    pugi::xml_document document;
    // The second page has no Logo, so the false of the first one stays, while its Footer replaces
    // the earlier value. Rows are cleared at each reading, which leaves "2" alone.
    const pugi::xml_node pages = Parse(document, "<Pages><Page Logo=\"false\" Footer=\"false\"><Text><Row>1</Row></Text></Page>"
                                                 "<Page Footer=\"true\"><Text><Row>2</Row></Text></Page></Pages>");
    cPrintPage page(nullptr);
    for (const pugi::xml_node one : pages.children("Page"))
        ASSERT_TRUE(page.ReadXml(one));
    EXPECT_EQ(page.Text->Rows, QStringList{QStringLiteral("2")});
    EXPECT_FALSE(page.Logo);
    EXPECT_TRUE(page.Footer);
}

TEST(PrintPage, FontSizesReadWithAPointAnywhereAndLettersAsZero)
{
    // With a comma as decimal separator, "2.75" must still be read with its point.
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    pugi::xml_document document;
    cPrintPage page(nullptr);
    ASSERT_TRUE(page.ReadXml(Parse(document, "<Page CustomChartFontSize=\"2.75\"><Text FontSize=\"abc\"/></Page>")));
    EXPECT_EQ(page.CustomChartFontSize, 2.75);
    // Letters do not keep the default of 3, nor do they make the reading fail.
    EXPECT_EQ(page.Text->FontSize, 0.0);
}

TEST(PrintPage, AFlagOrColourThatIsNoValueEndsTheReading)
{
    // Reading stops at the bad value without undoing what came before it: Logo is already false,
    // while ScaleToPage and the row of the later Text element are not reached.
    for (const char* text : {"<Page Logo=\"false\" Footer=\"maybe\" ScaleToPage=\"false\"/>",
                             "<Page Logo=\"false\"><Text Color=\"#GG0000\"/><Text><Row>x</Row></Text></Page>"}) {
        pugi::xml_document document;
        cPrintPage page(nullptr);
        EXPECT_FALSE(page.ReadXml(Parse(document, text))) << text;
        EXPECT_FALSE(page.Logo);
        EXPECT_TRUE(page.ScaleToPage);
        EXPECT_TRUE(page.Text->Rows.isEmpty());
    }
}

} // namespace
