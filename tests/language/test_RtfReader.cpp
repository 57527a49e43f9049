// The reader of the agreement texts: what it keeps, what it passes over, and
// how it survives broken input.
#include <gtest/gtest.h>

#include "language/cRtfReader.h"
#include "support/TestSupport.h"

#include <QFile>

namespace {

// The bytes are taken up to the first zero, so a sample can't contain one.
QString Plain(const char* rtf) { return cRtfReader::ToPlainText(QByteArray(rtf)); }

TEST(RtfReader, KeepsTextAndPassesOverControlGroups)
{
    const struct
    {
        const char* rtf;
        const char* text;
    } cases[] = {
        {R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\colortbl;\red0\green0\blue0;}\f0 Hello\par World\par})", "Hello\nWorld"},
        {R"({\rtf1 {\*\generator Writer 1.0;}Visible})", "Visible"},
        {R"({\rtf1 Gr\'fc\'dfe})", "Grüße"},
        {R"({\rtf1\uc1 \u8364?5 \u-3972?})", "€5 \uF07C"},
        {R"({\rtf1\uc2 A\u252\'75\'65B})", "AüB"},  // two fallback characters dropped
        {R"({\rtf1 a\{b\}c\\d})", "a{b}c\\d"},
        {R"({\rtf1 tab\tab end\line next})", "tab\tend\nnext"},
        {R"({\rtf1 \ldblquote q\rdblquote  \endash })", "\u201Cq\u201D \u2013"},
        {"{\\rtf1 one\r\ntwo}", "onetwo"},  // source line breaks are no text
    };
    for (const auto& c : cases)
        EXPECT_EQ(Plain(c.rtf), QString::fromUtf8(c.text)) << c.rtf;
}

TEST(RtfReader, MarksBoldAndItalicRunsInHtml)
{
    // One blank after a control word only ends it, so of the two blanks after \b0 the second is
    // text. The group's closing brace ends the first bold run.
    const QByteArray rtf = R"({\rtf1 plain {\b bold} \b on\b0  off {\i <i>}\par second})";
    const auto paragraphs = cRtfReader::Parse(rtf);
    ASSERT_EQ(paragraphs.size(), 2u);
    // The runs are indexed below, so too few of them must stop the test here.
    ASSERT_GE(paragraphs[0].size(), 4u);
    EXPECT_FALSE(paragraphs[0][0].bold);
    EXPECT_TRUE(paragraphs[0][1].bold);
    EXPECT_EQ(paragraphs[0][1].text, QStringLiteral("bold"));
    EXPECT_EQ(cRtfReader::ToHtml(rtf),
              QStringLiteral("<p>plain <b>bold</b> <b>on</b> off <i>&lt;i&gt;</i></p>\n<p>second</p>\n"));
}

TEST(RtfReader, BrokenInputReadsAsFarAsItGoes)
{
    EXPECT_EQ(Plain("{\\rtf1 open {\\b group"), QStringLiteral("open group"));
    // Closing braces with no open group are passed over, and a hex escape cut off after one digit
    // yields no character.
    EXPECT_EQ(Plain("}}} text \\'4"), QStringLiteral(" text "));
    EXPECT_EQ(Plain("{\\rtf1 end\\"), QStringLiteral("end"));
    // Five thousand groups are opened and not one closed, so deep nesting must neither exhaust the
    // reader nor lose the text.
    EXPECT_EQ(Plain(QByteArray(5000, '{').append("deep").constData()), QStringLiteral("deep"));
}

TEST(RtfReader, ReadsTheShippedGermanAgreement)
{
    QFile file(testsupport::ShareDir() + QStringLiteral("/language/de.rtf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = cRtfReader::ToPlainText(file.readAll());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Velmarond Endbenutzer-Lizenzvertrag\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("sorgfältig")));
    EXPECT_TRUE(text.contains(QStringLiteral("übernommen")));
    EXPECT_FALSE(text.contains(QStringLiteral("Arial")));
}

} // namespace
