// The parts' pages of the crane record editor: filling them in the user's
// number format and reading them back as typed, and the display texts of
// outrigger base values.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"
#include "support/TestSupport.h"

#include "core/cPropertyList.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "language/cLanguage.h"

namespace {

using Role = velmarond::IFormFields::Role;
using testsupport::ScopedDecimalSeparator;

// Chassis and outrigger base share one property list, declared first so that it outlives both.
class PartEditForms : public ::testing::Test
{
protected:
    cPropertyList properties;
    cKranChassis chassis{nullptr, &properties};
    cKranOutriggerbase outriggerbase{nullptr, &properties};
    cranetest::FormFields form;
};

TEST_F(PartEditForms, TheChassisPageShowsThreeDecimalsAndIsSavedAsShown)
{
    struct Case
    {
        QChar separator;
        double length;
        const char* shownLength;
        // The record has a decimal point whatever the user's separator is: "12,50" on the page is
        // saved as 12.50. It also takes the shown digits, so 1.23456 is shown and saved as 1.235.
        const char* record;
    };
    const Case cases[] = {
        {QLatin1Char('.'), 12.5, "12.50", "UW:1,12.50,2.55,3.10,0.35;"},
        {QLatin1Char(','), 12.5, "12,50", "UW:1,12.50,2.55,3.10,0.35;"},
        {QLatin1Char('.'), 1.23456, "1.235", "UW:1,1.235,2.55,3.10,0.35;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // Must live until the page is read back, since both filling and reading use the separator;
        // it is restored at the end of each round.
        ScopedDecimalSeparator separator(c.separator);
        // QString::number writes a point under any separator, so the loaded record is the same
        // kind of text in each case.
        const QStringList record{"UW", "1", QString::number(c.length), "2.55", "3.1", "0.35"};
        chassis.LoadFromDBSection(&record);
        chassis.SetRotationCenter(3.2);
        // A new form for each case, or the handlers of earlier rounds would still be listed.
        form = cranetest::FormFields();
        // Belongs to chassis type 0. The record has type 1, so filling the page must leave this
        // field alone.
        form.texts["edt0ChassisLength"] = "kept";
        chassis.ToEditForm(&form);
        EXPECT_EQ(form.indices.value("cboChassisType"), 1);
        EXPECT_EQ(form.handlers, QStringList{"cboChassisType"});
        EXPECT_EQ(form.texts.value("edt1ChassisLength"), QLatin1String(c.shownLength));
        EXPECT_EQ(form.texts.value("edt1GroundClearance"), QString("0") + c.separator + "35");
        EXPECT_EQ(form.texts.value("edt0ChassisLength"), "kept");
        EXPECT_EQ(form.texts.value("edtRotationCenterFromBack"), QString("3") + c.separator + "20");
        EXPECT_EQ(form.colors.value("pnlChassisColor"), chassis.GetColorFill());
        EXPECT_EQ(chassis.FromEditForm(&form), QLatin1String(c.record));
    }
}

TEST_F(PartEditForms, TheChassisWritesNothingWithoutTypeOrForAnotherForm)
{
    form.indices["cboChassisType"] = -1;
    EXPECT_EQ(chassis.FromEditForm(&form), "");
    cranetest::FormFields other(Role::OutriggerDialog);
    // A type is chosen, so the form's role is the only reason left for getting nothing.
    other.indices["cboChassisType"] = 1;
    chassis.ToEditForm(&other);
    EXPECT_EQ(chassis.FromEditForm(&other), "");
    EXPECT_TRUE(other.texts.isEmpty());
    // Starts as true, so that false below can only have been set by the call.
    bool ok = true;
    form.indices["cboChassisType"] = 2;
    // The semicolon would end the record in the middle, so the whole page is refused.
    form.texts["edt2ChassisLength"] = "1;2";
    EXPECT_EQ(chassis.FromEditForm(&form, &ok), "");
    EXPECT_FALSE(ok);
}

TEST_F(PartEditForms, ASwingOutFrontBaseShowsItsBeamsAndReadsBack)
{
    QStringList record{"AS", "3", "45", "1.5", "2.25", "3.125"};
    outriggerbase.LoadFromDBSection(&record);
    outriggerbase.ToEditForm(&form);
    EXPECT_EQ(form.texts.value("edtOutrigger3Angle"), "45.0");
    EXPECT_EQ(form.texts.value("edtOutrigger3_1"), "1.50");
    EXPECT_EQ(form.texts.value("edtOutrigger3_2"), "2.25");
    // The third decimal appears only where it is needed: 1.5 is shown as 1.50, but 3.125 keeps all
    // three.
    EXPECT_EQ(form.texts.value("edtOutrigger3_3"), "3.125");
    EXPECT_EQ(form.handlers, QStringList{"cboOutriggerBaseType"});
    // The record is built from the shown texts, so the angle loaded as 45 comes back as 45.0.
    EXPECT_EQ(outriggerbase.FromEditForm(&form), "AS:3,45.0,1.50,2.25,3.125;");
    form.indices["cboOutriggerBaseType"] = -1;
    EXPECT_EQ(outriggerbase.FromEditForm(&form), "");
}

TEST_F(PartEditForms, ABuildingSetListsItsRecordsByPosition)
{
    for (const char* base : {"7.2", "5", "7.125"}) {
        // Each such record adds one outrigger to the list, while the "AS" record below sets the
        // type and leaves them in place.
        QStringList record{"OTG", base, "0", "0", "0.2"};
        outriggerbase.LoadFromDBSection(&record);
    }
    QStringList type{"AS", "5"};
    outriggerbase.LoadFromDBSection(&type);
    outriggerbase.ToEditForm(&form);
    // The rows keep the order of loading and are not sorted by length. They have two decimals at
    // most, so 7.125 reads 7.13 here.
    EXPECT_EQ(form.rows.value("lvOutrigger"),
              QList<QStringList>({{"0", "7.20"}, {"1", "5.00"}, {"2", "7.13"}}));
}

TEST(OutriggerBaseTexts, SpecialValuesNameRunningWithoutOutriggersOrCreeping)
{
    cPropertyList config;
    cLanguage language{&config, testsupport::ShareDir() + QStringLiteral("/language/"), QStringLiteral("en")};
    const QString none = language.GetText("word.none");
    const QString creep = language.GetText("word.creep");
    // If the language files were not found, empty texts could match each other below and prove
    // little.
    ASSERT_FALSE(none.isEmpty());
    // Values are cut toward zero, not rounded: -1.9 counts as -1 and not as -2. Negative values
    // outside the special ones, such as -7, -10, -16 and -0.5, give an empty text.
    const std::pair<double, QString> cases[] = {
        {12.5, "12.50"},   {-1, none},  {-13, none + " 18.00 R 25"}, {-7, ""},  {-1.9, none},
        {-2, creep},       {-25, creep + " 26.50 R 25"}, {-16, ""},  {-10, ""}, {-0.5, ""},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(cKranOutriggerbase::OutriggerBaseValueText(value, language), text) << value;
    EXPECT_EQ(cKranOutriggerbase::OutriggerBaseText("-21", language), creep + " 14.00 R 25");
    // Text that is no number counts as 0, which is shown as an ordinary length.
    EXPECT_EQ(cKranOutriggerbase::OutriggerBaseText("abc", language), "0.00");
}

TEST(OutriggerBaseTexts, TheChoiceOffersTheCranesValuesThenTheSpecialOnes)
{
    const QStringList special = {"-1", "-11", "-12", "-13", "-14", "-15", "-2", "-21", "-22", "-23", "-24", "-25"};
    cranetest::FormFields form(Role::ChartEditor);
    // An item from before, which filling must remove.
    form.items["cbOutriggerbase"] = QStringList{"old"};
    // The values are split at semicolons only, so the decimal commas stay as they are.
    cKranOutriggerbase::FillOutriggerBaseCombo(form, "cbOutriggerbase", "7,20;5,00");
    EXPECT_EQ(form.items.value("cbOutriggerbase"), QStringList({"7,20", "5,00"}) + special);
    // An empty list of values must not leave a blank item ahead of the special ones.
    cKranOutriggerbase::FillOutriggerBaseCombo(form, "cbOutriggerbase", "");
    EXPECT_EQ(form.items.value("cbOutriggerbase"), special);
}

} // namespace
