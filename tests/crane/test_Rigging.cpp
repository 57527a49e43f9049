// The rigging's keys: each accessor on its own key, the defaults, the fit to
// the load's width, values kept across type changes, and the dialog labels
// of each type's dimensions.
#include <gtest/gtest.h>

#include "LoadTestSupport.h"

#include "crane/load/RiggingDimensions.h"

#include <vector>

namespace {

// Pairs a property key with the getter and setter meant to use it, so that one loop can run over
// the dimensions instead of a test for each.
struct Accessor
{
    const char* key;
    double (cKranLoadRigging::*get)() const;
    void (cKranLoadRigging::*set)(double);
};

// The tests derive the value of a dimension from its position here. A dimension without a row is
// not covered by any of the loops.
const std::vector<Accessor> kAccessors = {
    {"Rigging.X1", &cKranLoadRigging::GetX1, &cKranLoadRigging::SetX1},
    {"Rigging.X2", &cKranLoadRigging::GetX2, &cKranLoadRigging::SetX2},
    {"Rigging.X3", &cKranLoadRigging::GetX3, &cKranLoadRigging::SetX3},
    {"Rigging.X4", &cKranLoadRigging::GetX4, &cKranLoadRigging::SetX4},
    {"Rigging.Z1", &cKranLoadRigging::GetZ1, &cKranLoadRigging::SetZ1},
    {"Rigging.Z2", &cKranLoadRigging::GetZ2, &cKranLoadRigging::SetZ2},
    {"Rigging.Z3", &cKranLoadRigging::GetZ3, &cKranLoadRigging::SetZ3},
    {"Rigging.Z4", &cKranLoadRigging::GetZ4, &cKranLoadRigging::SetZ4},
    {"Rigging.Y1", &cKranLoadRigging::GetY1, &cKranLoadRigging::SetY1},
    {"Rigging.Y2", &cKranLoadRigging::GetY2, &cKranLoadRigging::SetY2},
    {"Rigging.L1", &cKranLoadRigging::GetL1, &cKranLoadRigging::SetL1},
    {"Rigging.L2", &cKranLoadRigging::GetL2, &cKranLoadRigging::SetL2},
};

class Rigging : public ::testing::Test
{
protected:
    // Declared before the rigging, which is given its address and keeps the values in it.
    cPropertyList list;
    cKranLoadRigging rigging{&list};
};

TEST_F(Rigging, EveryAccessorOnItsOwnKey)
{
    // All values are written before any is read. They run from 0.5 for X1 to 11.5 for L2, so two
    // accessors sharing a key would show up as the later value overwriting the earlier one.
    for (size_t i = 0; i < kAccessors.size(); ++i)
        (rigging.*kAccessors[i].set)(double(i) + 0.5);
    for (size_t i = 0; i < kAccessors.size(); ++i) {
        EXPECT_EQ(list.GetDouble(kAccessors[i].key), double(i) + 0.5) << kAccessors[i].key;
        EXPECT_EQ((rigging.*kAccessors[i].get)(), double(i) + 0.5) << kAccessors[i].key;
    }
}

TEST_F(Rigging, ListWithoutRiggingKeysReadsNone)
{
    rigging.SetX1(3);
    rigging.SetType(2);
    // Emptied behind the rigging's back: the getters must look into the list each time and fall
    // back to zero, not return what was set before.
    list.Clear();
    EXPECT_EQ(rigging.GetType(), 0);
    for (const Accessor& a : kAccessors)
        EXPECT_EQ((rigging.*a.get)(), 0.0) << a.key;
}

TEST_F(Rigging, TypeIsStoredWithoutRangeCheck)
{
    rigging.SetType(-1);
    EXPECT_EQ(rigging.GetType(), -1);
    EXPECT_EQ(list.GetProperty("Rigging.Type").type, cProperty::TypeInteger);
}

TEST_F(Rigging, FitToLoadWidth)
{
    struct Case
    {
        int type;
        double width;
        double z;  // Z1, Z2 and Z3 afterwards
    };
    // Types 1 and 2 take half the width, with a negative width halved like any other (-3 gives
    // -1.5). The other types listed keep their 0.3. Halves are exact in binary, so plain equality
    // is enough.
    for (const Case& c : std::vector<Case>{{1, 4.0, 2.0}, {2, 4.0, 2.0}, {2, -3.0, -1.5}, {2, 0.0, 0.0},
                                            {0, 4.0, 0.3}, {3, 4.0, 0.3}, {6, 4.0, 0.3}}) {
        rigging.SetType(c.type);
        // Set again for every case, because the previous fit may have changed them. Z4 is set too,
        // to show that no type's fit touches it.
        rigging.SetZ1(0.3);
        rigging.SetZ2(0.3);
        rigging.SetZ3(0.3);
        rigging.SetZ4(0.3);
        rigging.FitToLoadWidth(c.width);
        EXPECT_EQ(rigging.GetZ1(), c.z) << c.type;
        EXPECT_EQ(rigging.GetZ2(), c.z) << c.type;
        EXPECT_EQ(rigging.GetZ3(), c.z) << c.type;
        EXPECT_EQ(rigging.GetZ4(), 0.3) << c.type;
    }
}

TEST_F(Rigging, TypeChangeKeepsTheOtherDimensions)
{
    rigging.SetType(6);
    // Values start at 1, so none of them can be confused with the 0 that a missing key reads as.
    for (size_t i = 0; i < kAccessors.size(); ++i)
        (rigging.*kAccessors[i].set)(double(i) + 1);
    // Type 1 uses fewer dimensions than type 6; the detour shows that the unused ones are neither
    // cleared nor refitted.
    rigging.SetType(1);
    rigging.SetType(6);
    for (size_t i = 0; i < kAccessors.size(); ++i)
        EXPECT_EQ((rigging.*kAccessors[i].get)(), double(i) + 1) << kAccessors[i].key;
}

TEST(RiggingDimensions, NamesAndLabelsPerType)
{
    struct Case
    {
        int type;
        QStringList labels;
    };
    // The order within a row counts, as the lists are compared element by element. Types 1 to 4
    // have a single height labelled "y", types 5 and 6 have two. Types outside 1 to 6 yield no
    // names at all.
    const std::vector<Case> cases = {
        {0, {}},
        {1, {"lbl1_x1", "lbl1_x2", "lbl1_z1", "lbl1_z2", "lbl1_y"}},
        {2, {"lbl2_x1", "lbl2_x2", "lbl2_x3", "lbl2_z1", "lbl2_z2", "lbl2_z3", "lbl2_y"}},
        {3, {"lbl3_x1", "lbl3_x2", "lbl3_x3", "lbl3_x4", "lbl3_z1", "lbl3_z2", "lbl3_z3", "lbl3_z4", "lbl3_y"}},
        {4, {"lbl4_y", "lbl4_l1", "lbl4_l2"}},
        {5, {"lbl5_y1", "lbl5_y2", "lbl5_l1", "lbl5_l2"}},
        {6, {"lbl6_x1", "lbl6_x2", "lbl6_x3", "lbl6_x4", "lbl6_z1", "lbl6_z2", "lbl6_z3", "lbl6_z4",
             "lbl6_y1", "lbl6_y2", "lbl6_l1", "lbl6_l2"}},
        {7, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        QStringList labels;
        for (const QString& name : velmarond::RiggingDimensionNames(c.type))
            labels << velmarond::RiggingDimensionLabel(c.type, name);
        EXPECT_EQ(labels, c.labels) << c.type;
    }
}

} // namespace
