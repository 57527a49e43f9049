// The one rule for a weight the program is given: a number not below 0 in
// either decimal form, anything else none.
#include <gtest/gtest.h>

#include "crane/load/LoadWeights.h"
#include "support/TestSupport.h"

#include <optional>

namespace {

TEST(LoadWeights, AWeightIsANumberNotBelowZero)
{
    // The table runs with the comma as decimal separator, so "4.5" is the form that goes against
    // the setting; it and "4,5" must both give 4.5.
    const testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    const struct
    {
        const char* text;
        std::optional<double> weight;
    } cases[] = {
        {"0", 0.0},     {"4.5", 4.5},          {"4,5", 4.5},          {" 12 ", 12.0},
        {"1e-400", 0.0}, {"-4.5", std::nullopt}, {"-0.001", std::nullopt}, {"abc", std::nullopt},
        {"", std::nullopt}, {"x", std::nullopt}, {"1e400", std::nullopt}, {"nan", std::nullopt},
        {"inf", std::nullopt}, {"4.5 t", std::nullopt},
    };
    // Comparing optionals keeps a weight of 0 apart from no weight: "1e-400" underflows to 0.0 and
    // is accepted, while "1e400" overflows and is refused.
    for (const auto& c : cases)
        EXPECT_EQ(velmarond::UsableWeight(QString::fromLatin1(c.text)), c.weight) << c.text;
}

TEST(LoadWeights, AnAttributeIsAbsentUsableOrRefusedWithItsText)
{
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(R"(<Weight Traverse="0.25" Shackle="-1"/>)"));
    const pugi::xml_node element = document.document_element();
    // No attribute holds 7.0, so finding it unchanged after the absent and the refused read shows
    // that neither writes the weight. Only the usable read replaces it, with 0.25.
    double weight = 7.0;
    QString text;
    EXPECT_EQ(velmarond::ReadWeightAttribute(element, "Other", weight, text), velmarond::WeightRead::Absent);
    EXPECT_EQ(velmarond::ReadWeightAttribute(element, "Shackle", weight, text), velmarond::WeightRead::Refused);
    EXPECT_EQ(weight, 7.0);
    EXPECT_EQ(text, QStringLiteral("-1"));
    EXPECT_EQ(velmarond::ReadWeightAttribute(element, "Traverse", weight, text), velmarond::WeightRead::Usable);
    EXPECT_EQ(weight, 0.25);
}

} // namespace
