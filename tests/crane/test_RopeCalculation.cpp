// The rope table of the load and rigging dialog, driven through the dialog's
// fields: rope lengths and angles per rigging type, the zero rows, and the
// height derived from an edited rope.
#include <gtest/gtest.h>

#include "support/TestSupport.h"

#include "crane/load/IRiggingFields.h"
#include "crane/load/cRopeCalculation.h"

#include <QMap>

#include <utility>
#include <vector>

namespace {

using testsupport::ScopedDecimalSeparator;

// Stands in for the dialog with two maps that the tests fill and read directly. An unset text
// reads as empty and an unset selection as -1.
class RiggingFields : public velmarond::IRiggingFields
{
public:
    QString FieldText(const QString& name) const override { return texts.value(name); }
    void SetFieldText(const QString& name, const QString& text) override { texts[name] = text; }
    int FieldItemIndex(const QString& name) const override { return indices.value(name, -1); }

    QMap<QString, QString> texts;
    QMap<QString, int> indices;
};

using Texts = std::vector<std::pair<const char*, const char*>>;

// One table row as displayed text, so that rounding and the number of decimals are checked along
// with the value.
struct RopeRow
{
    int rope;
    const char* length;
    const char* angle;
};

struct RopeCase
{
    const char* name;
    int loadType;
    int riggingType;
    Texts texts;
    // Only the ropes listed are compared; a case may leave out rows it has no interest in.
    std::vector<RopeRow> rows;
};

// The load and hook of the first examples: 10 x 2, hook in the middle.
const Texts kLoad10x2 = {{"edtLoadLength", "10"}, {"edtLoadWidth", "2"}, {"edtPosX", "5"}, {"edtPosZ", "1"}};

// Appends b behind a. Since Fill writes the pairs in order, a label present in both ends up with
// b's text, as with the "1E39" that replaces the "1" of lbl1_x1.
Texts Join(Texts a, const Texts& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class RopeCalculation : public ::testing::Test
{
protected:
    // Adds to what is already there and clears nothing, so loops over several cases empty the
    // texts first.
    void Fill(int loadType, int riggingType, const Texts& texts)
    {
        fields.indices["cboLoadType"] = loadType;
        fields.indices["cboRiggingType"] = riggingType;
        for (const auto& [name, text] : texts)
            fields.texts[name] = text;
    }

    void ExpectRow(const RopeRow& row, const char* name) const
    {
        EXPECT_EQ(fields.texts.value(cRopeCalculation::RopeLengthLabel(row.rope)), row.length)
            << name << " rope " << row.rope;
        EXPECT_EQ(fields.texts.value(cRopeCalculation::RopeAngleLabel(row.rope)), row.angle)
            << name << " rope " << row.rope;
    }

    RiggingFields fields;
    // Built on the fields above, which must therefore be declared first.
    cRopeCalculation calculation{fields};
};

TEST_F(RopeCalculation, RowsPerRiggingType)
{
    // Both legs sit 4 along the load from the hook (5 - 1, and 10 - 1 - 5) and level with it
    // across. With height 3 that makes a rope of 5 and an angle from the vertical of atan(4 / 3) =
    // 53.1 degrees.
    const Texts type1 = Join(kLoad10x2, {{"lbl1_x1", "1"}, {"lbl1_x2", "1"}, {"lbl1_z1", "1"}, {"lbl1_z2", "1"}});
    // Ropes 1 to 4 hang below the traverse and use y1, ropes 5 and 6 run above it and use y2. Rope
    // 1 ends 0.5 away in both directions, so with y1 = 2 it is the root of 4.5, 2.12. Points 3 and
    // 4 have no distances entered, count as 0 and lie 1 away each way, which gives 2.45.
    const Texts type6 = {{"edtLoadLength", "6"}, {"edtLoadWidth", "2"}, {"edtPosX", "3"}, {"edtPosZ", "1"},
                         {"lbl6_l1", "4"}, {"lbl6_l2", "2"}, {"lbl6_x1", "0.5"}, {"lbl6_x2", "0.5"},
                         {"lbl6_z1", "0.5"}, {"lbl6_z2", "0.5"}, {"lbl6_y2", "1.5"}};
    // Point 3 straight under the hook across the load's width: on the
    // reference side for type 2, counted from the far side for type 3.
    const Texts point3 = {{"edtLoadLength", "4"}, {"edtLoadWidth", "4"}, {"edtPosX", "2"}, {"edtPosZ", "1"}};
    // The traverse hook beyond its end makes a horizontal distance of 4 - 5 = -1 for rope 2: its
    // length stays positive while the angle turns negative. On load type 1 the width 2 serves as
    // length, so rope 2 spans 2 - 0.5 - 1 = 0.5, not the 6.5 that the length 8 would give.
    const std::vector<RopeCase> cases = {
        {"two legs", 0, 1, Join(type1, {{"lbl1_y", "3"}}), {{1, "5.00", "53.1"}, {2, "5.00", "53.1"}}},
        {"two legs on a cylinder take the width as length", 1, 1,
         {{"edtLoadLength", "8"}, {"edtLoadWidth", "2"}, {"edtPosX", "1"}, {"edtPosZ", "1"},
          {"lbl1_x1", "0.5"}, {"lbl1_x2", "0.5"}, {"lbl1_z1", "1"}, {"lbl1_z2", "1"}, {"lbl1_y", "1"}},
         {{1, "1.12", "26.6"}, {2, "1.12", "26.6"}}},
        {"three legs, point 3 on the reference side", 0, 2,
         Join(point3, {{"lbl2_x3", "2"}, {"lbl2_z3", "1"}, {"lbl2_y", "2"}}), {{3, "2.00", "0.0"}}},
        {"four legs, point 3 from the far side", 0, 3,
         Join(point3, {{"lbl3_x3", "2"}, {"lbl3_z3", "1"}, {"lbl3_y", "2"}}), {{3, "2.83", "45.0"}}},
        {"traverse legs", 0, 5, {{"lbl5_l1", "4"}, {"lbl5_l2", "1"}, {"lbl5_y2", "2"}},
         {{1, "2.24", "26.6"}, {2, "3.61", "56.3"}}},
        {"traverse hook right of its end", 0, 5, {{"lbl5_l1", "4"}, {"lbl5_l2", "5"}, {"lbl5_y2", "2"}},
         {{1, "5.39", "68.2"}, {2, "2.24", "-26.6"}}},
        {"traverse to four points", 0, 6, Join(type6, {{"lbl6_y1", "2"}}),
         {{1, "2.12", "19.5"}, {2, "2.12", "19.5"}, {3, "2.45", "35.3"}, {4, "2.45", "35.3"},
          {5, "2.50", "53.1"}, {6, "2.50", "53.1"}}},
        {"traverse to four points without its lower height", 0, 6, Join(type6, {{"lbl6_y1", "0"}}),
         {{1, "0.00", "0.0"}, {4, "0.00", "0.0"}, {5, "2.50", "53.1"}, {6, "2.50", "53.1"}}},
        {"no height: every row zero, hidden ones too", 0, 1, Join(type1, {{"lbl1_y", "0"}}),
         {{1, "0.00", "0.0"}, {2, "0.00", "0.0"}, {3, "0.00", "0.0"}, {6, "0.00", "0.0"}}},
        // 1.005 is 1.00499999... in single precision.
        {"single precision", 0, 1, Join(kLoad10x2, {{"lbl1_x1", "5"}, {"lbl1_z1", "1"}, {"lbl1_y", "1.005"}}),
         {{1, "1.00", "0.0"}}},
        {"sizes beyond single precision leave no rope", 0, 1,
         Join(type1, {{"lbl1_x1", "1E39"}, {"lbl1_y", "3"}}), {{1, "0.00", "0.0"}, {2, "5.00", "53.1"}}},
    };
    for (const RopeCase& c : cases) {
        // Results of the previous case would otherwise remain in rows that the next one does not
        // write.
        fields.texts.clear();
        Fill(c.loadType, c.riggingType, c.texts);
        calculation.CalculateRopes();
        for (const RopeRow& row : c.rows)
            ExpectRow(row, c.name);
    }
}

TEST_F(RopeCalculation, TypesWithoutRopesLeaveTheRows)
{
    // Type 4 has a height and traverse lengths but no entry in the rope table; the others have no
    // dimensions. The preset 9.99 must survive, and no angle may appear beside it.
    for (int type : {0, 4, 7, -1}) {
        fields.texts.clear();
        Fill(0, type, Join(kLoad10x2, {{"lbl4_y", "2"}, {"lbl4_l1", "4"}, {"lblRope1Length", "9.99"}}));
        calculation.CalculateRopes();
        EXPECT_EQ(fields.texts.value("lblRope1Length"), "9.99") << type;
        EXPECT_FALSE(fields.texts.contains("lblRope1Angle")) << type;
    }
}

TEST_F(RopeCalculation, ResetOnlyForZeroHeight)
{
    // Any height other than zero must return false and write nothing, so that the caller goes on
    // to calculate the ropes.
    EXPECT_FALSE(calculation.ResetRopesIfZero(0.5f));
    EXPECT_TRUE(fields.texts.isEmpty());
    const ScopedDecimalSeparator comma(QLatin1Char(','));
    EXPECT_TRUE(calculation.ResetRopesIfZero(0.0f));
    // Ropes are numbered from 1, and the reset covers all of them whatever the rigging type.
    for (int rope = 1; rope <= cRopeCalculation::kRopeCount; ++rope) {
        EXPECT_EQ(fields.texts.value(cRopeCalculation::RopeLengthLabel(rope)), "0,00");
        EXPECT_EQ(fields.texts.value(cRopeCalculation::RopeAngleLabel(rope)), "0,0");
    }
}

TEST_F(RopeCalculation, DisplaySeparatorInAndOut)
{
    const ScopedDecimalSeparator comma(QLatin1Char(','));
    // The comma in "2,0" shows that input is read with the display separator; the expected row
    // shows the same for output.
    Fill(0, 5, {{"lbl5_l1", "4"}, {"lbl5_l2", "1"}, {"lbl5_y2", "2,0"}});
    calculation.CalculateRopes();
    ExpectRow({1, "2,24", "26,6"}, "comma");
}

// One edit: the label typed into, the text entered, whether it is accepted, and the height field
// that should or should not follow.
struct EditCase
{
    const char* name;
    int riggingType;
    const char* label;
    const char* entered;
    bool applied;
    const char* heightLabel;
    const char* height;  // after the edit
};

TEST_F(RopeCalculation, HeightFromAnEditedRope)
{
    // The 7.77 is a height that no case computes, so a refused edit shows by leaving it in place.
    // Rope 1 spans 4 horizontally here: a length of 5 gives height 3, an angle of 45 degrees gives
    // 4.
    const Texts type1 = Join(kLoad10x2, {{"lbl1_x1", "1"}, {"lbl1_x2", "1"}, {"lbl1_z1", "1"},
                                         {"lbl1_z2", "1"}, {"lbl1_y", "7.77"}});
    const Texts type5 = {{"lbl5_l1", "4"}, {"lbl5_l2", "1"}, {"lbl5_y1", "1"}, {"lbl5_y2", "7.77"}};
    const Texts type6 = {{"edtLoadLength", "6"}, {"edtLoadWidth", "2"}, {"edtPosX", "3"}, {"edtPosZ", "1"},
                         {"lbl6_l1", "4"}, {"lbl6_l2", "2"}, {"lbl6_x1", "0.5"}, {"lbl6_z1", "0.5"},
                         {"lbl6_y1", "7.77"}, {"lbl6_y2", "7.77"}};
    // A rope shorter than its horizontal distance is accepted and gives height 0, whereas 0 and 90
    // degrees are refused, since no usable height follows from them. In type 6 the rope decides
    // the field: rope 1 spans 0.71 and sets y1, rope 6 spans 4 - 2 = 2 and sets y2 to 1.5.
    const std::vector<std::pair<EditCase, Texts>> cases = {
        {{"length", 1, "lblRope1Length", "5", true, "lbl1_y", "3.00"}, type1},
        {{"length shorter than the distance", 1, "lblRope1Length", "3", true, "lbl1_y", "0.00"}, type1},
        {{"angle", 1, "lblRope1Angle", "45", true, "lbl1_y", "4.00"}, type1},
        {{"upright angle", 1, "lblRope1Angle", "0", false, "lbl1_y", "7.77"}, type1},
        {{"flat angle", 1, "lblRope2Angle", "90", false, "lbl1_y", "7.77"}, type1},
        {{"rope the type lacks", 1, "lblRope3Length", "5", false, "lbl1_y", "7.77"}, type1},
        {{"traverse leg", 5, "lblRope2Length", "5", true, "lbl5_y2", "4.00"}, type5},
        {{"leg under the traverse", 6, "lblRope1Angle", "45", true, "lbl6_y1", "0.71"}, type6},
        {{"leg over the traverse", 6, "lblRope6Length", "2.5", true, "lbl6_y2", "1.50"}, type6},
        {{"no ropes", 4, "lblRope1Length", "5", false, "lbl4_y", "7.77"}, {{"lbl4_y", "7.77"}}},
        {{"not a rope label", 1, "lbl1_x1", "5", false, "lbl1_y", "7.77"}, type1},
    };
    for (const auto& [c, texts] : cases) {
        fields.texts.clear();
        Fill(0, c.riggingType, texts);
        // The entry goes into the field first, because the edit is passed by label only and its
        // text is read from there.
        fields.texts[c.label] = c.entered;
        EXPECT_EQ(calculation.ApplyRopeEdit(c.label), c.applied) << c.name;
        EXPECT_EQ(fields.texts.value(c.heightLabel), c.height) << c.name;
    }
}

TEST_F(RopeCalculation, EditToZeroHeightClearsEveryRow)
{
    Fill(0, 1, Join(kLoad10x2, {{"lbl1_x1", "1"}, {"lbl1_x2", "1"}, {"lbl1_z1", "1"},
                                {"lbl1_z2", "1"}, {"lbl1_y", "3"}}));
    // Length 3 is below the distance of 4, so the height becomes 0. The recalculation then zeroes
    // every row, replacing even the 3 just typed.
    fields.texts["lblRope1Length"] = "3";
    ASSERT_TRUE(calculation.ApplyRopeEdit("lblRope1Length"));
    calculation.CalculateRopes();
    ExpectRow({1, "0.00", "0.0"}, "edited rope");
    ExpectRow({2, "0.00", "0.0"}, "other rope");
}

TEST_F(RopeCalculation, RefusedEditIsRecalculatedBack)
{
    Fill(0, 1, Join(kLoad10x2, {{"lbl1_x1", "1"}, {"lbl1_x2", "1"}, {"lbl1_z1", "1"},
                                {"lbl1_z2", "1"}, {"lbl1_y", "3"}}));
    fields.texts["lblRope1Angle"] = "0";
    // The height stays at 3 after the refusal, so the recalculation restores the angle from it and
    // overwrites the "0" entered.
    EXPECT_FALSE(calculation.ApplyRopeEdit("lblRope1Angle"));
    calculation.CalculateRopes();
    ExpectRow({1, "5.00", "53.1"}, "refused edit");
}

} // namespace
