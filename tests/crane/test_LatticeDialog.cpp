// A lattice drawing style and its dialog: filling the dialog, reading it
// back into the record text, and what the record cannot hold.
#include <gtest/gtest.h>

#include "CraneTestSupport.h"
#include "support/TestSupport.h"

#include "crane/boom/cKranBoomLattice.h"
#include "crane/core/IEditableFormFields.h"

namespace {

using Role = velmarond::IFormFields::Role;

// The lattice dialog's controls.
struct LatticeFields : cranetest::FormFields
{
    // The role tells a lattice style which form it faces; a test passes another one to see the
    // form refused.
    explicit LatticeFields(Role role = Role::LatticeDialog) : cranetest::FormFields(role) {}
};

struct DialogCase
{
    int jibStyle;
    std::vector<std::pair<const char*, const char*>> jibTexts;
    const char* record;
};

TEST(LatticeDialog, TheDialogsStylesAndValuesMakeTheRecord)
{
    // Values are written with two or three decimals, so 1.2346 becomes 1.235, and text that is no
    // number becomes 0.00. Jib styles 0 and 2 leave a comma before the semicolon, style 3 does
    // not.
    const DialogCase cases[] = {
        {0, {}, "LatticeCrane:3,1#12.00#5.00#30.00,0,;"},
        {3,
         {{"edtJib3_Length1", "8"}, {"edtJib3_Length2", "4"}, {"edtJib3_Angle1", "15"}, {"edtJib3_Angle2", "20"}},
         "LatticeCrane:3,1#12.00#5.00#30.00,3#8.00#4.00#15.00#20.00;"},
        {2, {{"edtJib2_Length1", "1.2346"}, {"edtJib2_Angle1", "x"}}, "LatticeCrane:3,1#12.00#5.00#30.00,2#1.235#0.00,;"},
    };
    for (const DialogCase& c : cases) {
        SCOPED_TRACE(c.record);
        LatticeFields form;
        // Main style 1 is chosen below, so the 99 in a field of style 2 must not reach the record.
        form.texts = {{"edtOperationMode", "3"},
                      {"edtMain1_Length1", "12"},
                      {"edtMain1_Length2", "5"},
                      {"edtMain1_Angle1", "30"},
                      {"edtMain2_Length1", "99"}};
        // Added after the assignment above, which replaces the whole map.
        for (const auto& [name, text] : c.jibTexts)
            form.texts[QString::fromLatin1(name)] = QString::fromLatin1(text);
        form.indices = {{"cbbMainBoomStyle", 1}, {"cbbJibStyle", c.jibStyle}};
        cKranBoomLattice lattice;
        ASSERT_TRUE(lattice.FromForm(&form));
        EXPECT_EQ(lattice.WriteData(), QString::fromLatin1(c.record));
    }
}

TEST(LatticeDialog, ANameTheRecordCannotHoldOrAnotherFormIsRefused)
{
    cKranBoomLattice lattice;
    lattice.SetName(QStringLiteral("A"));
    lattice.MainStyle = 2;
    // The record uses these three characters as its own separators, so a name containing one could
    // not be read back.
    for (const char* name : {"3;x", "3:x", "3,x"}) {
        LatticeFields form;
        form.texts = {{"edtOperationMode", QString::fromLatin1(name)}};
        // Differs from the style 2 set before, so a refused form that was applied in part would
        // show in MainStyle.
        form.indices = {{"cbbMainBoomStyle", 1}};
        EXPECT_FALSE(lattice.FromForm(&form)) << name;
    }
    LatticeFields other(Role::CraneRecordEditor);
    other.texts = {{"edtOperationMode", "B"}};
    EXPECT_FALSE(lattice.FromForm(&other));
    // Writing is refused as well: the foreign form keeps its B and does not receive the name A.
    lattice.ToForm(&other);
    EXPECT_EQ(other.texts.value(QStringLiteral("edtOperationMode")), QStringLiteral("B"));
    EXPECT_EQ(lattice.GetName(), QStringLiteral("A"));
    EXPECT_EQ(lattice.MainStyle, 2);
}

TEST(LatticeDialog, AStyleNotChosenReadsAsNoneSoTheRecordKeepsItsGroups)
{
    LatticeFields form;
    form.texts = {{"edtOperationMode", "5"}};
    // Index 7 is no jib style and the main style has no index at all; both are written as 0.
    form.indices = {{"cbbJibStyle", 7}};
    cKranBoomLattice lattice;
    ASSERT_TRUE(lattice.FromForm(&form));
    EXPECT_EQ(lattice.WriteData(), QStringLiteral("LatticeCrane:5,0,0,;"));
}

TEST(LatticeDialog, TheDialogShowsTheChosenStylesInTheUsersFormatAndReadsBackTheSame)
{
    testsupport::ScopedDecimalSeparator comma(QLatin1Char(','));
    cKranBoomLattice lattice;
    lattice.SetName(QStringLiteral("SC"));
    lattice.MainStyle = 3;
    lattice.MainValues = {1.5, 2, 3, 4, 5.125, 60};
    lattice.JibStyle = 1;
    // Style 1 shows only the first three; the fourth gets no field, as the check for
    // edtJib1_Angle2 confirms.
    lattice.JibValues = {7, 8, 9.5, 10};
    LatticeFields form;
    // A field of a main style that is not chosen has to keep its text.
    form.texts = {{"edtMain1_Length1", "untouched"}};
    lattice.ToForm(&form);
    EXPECT_EQ(form.texts.value(QStringLiteral("edtOperationMode")), QStringLiteral("SC"));
    EXPECT_EQ(form.indices.value(QStringLiteral("cbbMainBoomStyle")), 3);
    EXPECT_EQ(form.indices.value(QStringLiteral("cbbJibStyle")), 1);
    // Each style's handler runs once, the main boom's before the jib's.
    EXPECT_EQ(form.handlers, QStringList({"cbbMainBoomStyle", "cbbJibStyle"}));
    EXPECT_EQ(form.texts.value(QStringLiteral("edtMain3_Length1")), QStringLiteral("1,50"));
    EXPECT_EQ(form.texts.value(QStringLiteral("edtMain3_Length5")), QStringLiteral("5,125"));
    EXPECT_EQ(form.texts.value(QStringLiteral("edtJib1_Angle1")), QStringLiteral("9,50"));
    EXPECT_EQ(form.texts.value(QStringLiteral("edtMain1_Length1")), QStringLiteral("untouched"));
    EXPECT_FALSE(form.texts.contains(QStringLiteral("edtJib1_Angle2")));

    cKranBoomLattice back;
    ASSERT_TRUE(back.FromForm(&form));
    // Comparing records covers the name, styles and values at once. No value has more than three
    // decimals, so showing them loses nothing.
    EXPECT_EQ(back.WriteData(), lattice.WriteData());
}

} // namespace
