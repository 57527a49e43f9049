// The boom's side-view line list: the members of each boom type with the
// hook point they store, the luffing jib's struts, the self-erecting crane's
// frame (and what is left out where its stays' ray runs flat), the add-on
// struts and the lattice drawing styles with their counterweight boxes.
#include <gtest/gtest.h>

#include "ChartTestSupport.h"
#include "LatticeTestSupport.h"

#include "crane/boom/BoomGeometry.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/cKranLines.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// The option colours of an empty configuration, the fixed rope grey, and
// the widths the fixture sets.
constexpr TColor CM = 0x0000FF;
constexpr TColor CA = 0xFF0000;
constexpr TColor CE = 0x808000;
constexpr TColor G = 0x808080;
constexpr double W = 1.0;
constexpr double r = 0.05;  // the metric rope width option's default
constexpr int kMember = TLines::KindMain;
constexpr int kBox = TLines::KindCounterweightBox;
constexpr int kAux = TLines::KindAuxiliary;

struct Line
{
    cVector3D from;
    cVector3D to;
    TColor color;
    double width;
    int kind;
};

std::string Text(const cVector3D& p)
{
    return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " + std::to_string(p.z) + ")";
}

bool Near(const cVector3D& a, const cVector3D& b)
{
    return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9 && std::abs(a.z - b.z) < 1e-9;
}

void ExpectLines(const cKranLines& lines, const std::vector<Line>& expected, int first = 0)
{
    ASSERT_EQ(lines.Count() - first, static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const TLines& got = *lines.GetLine(first + static_cast<int>(i));
        const Line& want = expected[i];
        EXPECT_TRUE(Near(got.From, want.from) && Near(got.To, want.to))
            << "line " << i << ": " << Text(got.From) << " -> " << Text(got.To) << ", expected "
            << Text(want.from) << " -> " << Text(want.to);
        EXPECT_EQ(got.Color, want.color) << "line " << i;
        EXPECT_DOUBLE_EQ(got.Width, want.width) << "line " << i;
        EXPECT_EQ(got.Kind, want.kind) << "line " << i;
    }
}

double Largest(const cKranLines& lines)
{
    double largest = 0.0;
    for (const TLines& l : lines.Lines()) {
        for (double v : {l.From.x, l.From.y, l.From.z, l.To.x, l.To.y, l.To.z})
            largest = std::isfinite(v) ? std::max(largest, std::abs(v)) : HUGE_VAL;
    }
    return largest;
}

class BoomLines : public ::testing::Test
{
protected:
    BoomLines()
    {
        boom.SetBoomWidth(W);
        boom.SetRotationPointX(1.0);
        boom.SetRotationPointY(2.0);
        boom.SetMainAngle(90.0);
        boom.SetMainLength(QStringLiteral("10"), false);
    }

    void Build() { boom.BuildLines(&lines); }

    void SelfErecting(int style, double jibAngle, double stayAngle, const std::vector<double>& lengths)
    {
        boom.SetType(60);
        boom.SetJibLength(QStringLiteral("9"), false);
        boom.SetJibAngle(jibAngle, false);
        boom.SEMCStyle = style;
        for (size_t i = 0; i < lengths.size(); ++i)
            boom.SEMCValues[i] = lengths[i];
        boom.SEMCValues[cKranBoom::SelfErectingAngle] = stayAngle;
    }

    cranetest::DefaultOptions defaults;
    cPropertyList properties;
    cKranBoom boom{nullptr, &properties, defaults.options};
    cKranLines lines;
};

struct TypeCase
{
    const char* what;
    int type;
    const char* addOnLength;
    const char* jibLength;
    const char* jibAngle;
    const char* jibAngle2;
    double lengthBetween;
    int luffingStyle;
    std::vector<Line> lines;
    double radius;
    double height;
};

// Pivot (-1, 2), main boom 10 long and upright: its head is (-1, 12).
const std::vector<TypeCase> kTypeCases = {
    {"main boom", 0, "", "", "", "", 0.0, 0,
     {{{-1, 2, 0}, {-1, 12, 0}, CM, W, kMember}},
     -1.0, 12.0},
    {"extension lowered to horizontal at the add-on head", 10, "2", "5", "90", "", 0.0, 0,
     {{{-1, 2, 0}, {-1, 12, 0}, CM, W, kMember},
      {{-1, 12, 0}, {-1, 14, 0}, CA, W, kMember},
      {{-1, 14, 0}, {4, 14, 0}, CE, W, kMember}},
     4.0, 14.0},
    {"jib turning off 1 beyond the add-on head", 20, "2", "5", "90", "", 1.0, 0,
     {{{-1, 2, 0}, {-1, 12, 0}, CM, W, kMember},
      {{-1, 12, 0}, {-1, 14, 0}, CA, W, kMember},
      {{-1, 14, 0}, {-1, 15, 0}, CE, W, kMember},
      {{-1, 15, 0}, {3, 15, 0}, CE, W, kMember}},
     3.0, 15.0},
    {"luffing jib bent 2 along, one strut", 40, "", "6", "0", "90", 2.0, 2,
     {{{-1, 2, 0}, {-1, 12, 0}, CM, W, kMember},
      {{-1, 12, 0}, {-1, 12, 0}, CA, W, kMember},
      {{-1, 12, 0}, {1, 12, 0}, CE, W, kMember},
      {{1, 12, 0}, {1, 8, 0}, CE, W, kMember},
      {{-1, 12, 0}, {-1, 15, 0}, CE, W / 2, kAux},
      {{-5, 2, 0}, {-1, 15, 0}, G, r, kAux},
      {{-1, 15, 0}, {1, 12, 0}, G, r, kAux}},
     1.0, 8.0},
    {"luffing jib 0.6 between: one piece, rope still to 0.6 along", 40, "", "6", "0", "90", 0.6, 2,
     {{{-1, 2, 0}, {-1, 12, 0}, CM, W, kMember},
      {{-1, 12, 0}, {-1, 12, 0}, CA, W, kMember},
      {{-1, 12, 0}, {5, 12, 0}, CE, W, kMember},
      {{-1, 12, 0}, {-1, 15, 0}, CE, W / 2, kAux},
      {{-5, 2, 0}, {-1, 15, 0}, G, r, kAux},
      {{-1, 15, 0}, {-0.4, 12, 0}, G, r, kAux}},
     5.0, 12.0},
    // The stored radius 5 is the trolley's; tower top (-1, 10), jib at 45°.
    {"self-erecting crane", 60, "", "9", "45", "", 0.0, 0,
     {{{-1, 2, 0}, {-1, 10, 0}, CM, W, kMember},
      {{-1, 10, 0}, {-1 + 10 * std::sqrt(0.5), 10 + 10 * std::sqrt(0.5), 0}, CE, W, kMember}},
     5.0, 16.0},
};

TEST_F(BoomLines, EachBoomTypeDrawsItsMembersAndStoresItsHookPoint)
{
    for (const TypeCase& c : kTypeCases) {
        SCOPED_TRACE(c.what);
        lines.Clear();
        boom.SetType(c.type);
        boom.SetMainAddOnLength(QString::fromLatin1(c.addOnLength), false);
        boom.SetJibLength(QString::fromLatin1(c.jibLength), false);
        boom.SetJibAngle(QString::fromLatin1(c.jibAngle), false);
        boom.SetJibAngle2(QString::fromLatin1(c.jibAngle2), false);
        boom.SetJibLengthBetween(c.lengthBetween);
        boom.LJibStyle = c.luffingStyle;
        boom.LJibValues = {3.0, 4.0, 0.0, 90.0, 0.0};
        boom.SetRadius(5.0);
        boom.SetRadiusHeight(-7.0);
        Build();
        ExpectLines(lines, c.lines);
        EXPECT_NEAR(boom.GetRadius(), c.radius, 1e-9);
        EXPECT_NEAR(boom.GetRadiusHeight(), c.height, 1e-9);
        // The 3D build takes its hook point from the same geometry.
        EXPECT_TRUE(Near(velmarond::BoomHeads(boom.GetGeometryValues()).hookPoint, boom.GetHookPoint()));
    }
}

TEST_F(BoomLines, LuffingJibWithTwoStrutsRopesFromTheAnchorOverBothHeads)
{
    boom.SetType(40);
    boom.SetJibLength(QStringLiteral("6"), false);
    boom.SetJibAngle(QStringLiteral("0"), false);
    boom.LJibStyle = 1;
    boom.LJibValues = {3.0, 4.0, 2.0, 90.0, 90.0};  // strut 1 up, strut 2 turned back to horizontal
    Build();
    // A = (-1, 12): strut 1 to (-1, 15), strut 2 to (-5, 12); anchor (-3, 2); K = A.
    ExpectLines(lines,
                {{{-1, 12, 0}, {-1, 15, 0}, CE, W / 2, kAux},
                 {{-1, 12, 0}, {-5, 12, 0}, CE, W / 2, kAux},
                 {{-3, 2, 0}, {-5, 12, 0}, G, r, kAux},
                 {{-5, 12, 0}, {-1, 15, 0}, G, r, kAux},
                 {{-1, 15, 0}, {-1, 12, 0}, G, r, kAux}},
                3);
}

TEST_F(BoomLines, BoomWithoutMembersOnlyAppendsItsStrutsAndKeepsTheHookPoint)
{
    boom.SetType(100);
    boom.SetRadius(7.5);
    boom.SetRadiusHeight(3.0);
    boom.SetAddOn(QStringLiteral("1"));  // an add-on at angle 0
    boom.SetSLPosition(4.0);
    boom.SetSLLength(2.0);
    lines.AddLine({9, 9, 9}, {8, 8, 8}, 0, 1.0, kMember);  // the caller's, left alone
    Build();
    ASSERT_EQ(lines.Count(), 8);
    EXPECT_TRUE(Near(lines.GetLine(0)->From, {9, 9, 9}));
    // The struts' ropes run to the main head, which for such a boom is the origin.
    EXPECT_TRUE(Near(lines.GetLine(4)->From, {0, 0, 0}));
    EXPECT_DOUBLE_EQ(boom.GetRadius(), 7.5);
    EXPECT_DOUBLE_EQ(boom.GetRadiusHeight(), 3.0);
}

TEST_F(BoomLines, SelfErectingFrameOfStyle1)
{
    // Jib flat, so the turned points lie where they were laid out; stays at 45°.
    SelfErecting(1, 0.0, 45.0, {1, 0.5, 2, 3, 4, 1, 5, 2, 3, 1});
    Build();
    const double w = 2 * r;
    const cVector3D top{-1, 10, 0}, c1{-2, 7, 0}, c2{-1.5, 11, 0}, apex{1, 12, 0}, v{4, 11, 0};
    ExpectLines(lines,
                {{{-2, 2, 0}, c1, CM, w, kAux},
                 {c1, top, CM, w, kAux},
                 {top, c2, CM, w, kAux},
                 {c1, c2, CM, w, kAux},
                 {c2, apex, G, w, kAux},
                 {apex, top, CE, w, kAux},
                 {apex, {1, 10, 0}, CE, w, kAux},
                 {apex, v, CE, w, kAux},
                 {v, {8, 10, 0}, CE, w, kAux},
                 {v, {4, 10, 0}, CE, w, kAux}},
                2);
}

TEST_F(BoomLines, SelfErectingPointsTurnWithTheJib)
{
    // Style 3 with the jib upright: a point laid out d along the jib and h
    // above it lies at (-1 - h, 10 + d).
    // The apex is not turned: it lies on the ray at 90° - 45°.
    SelfErecting(3, 90.0, -45.0, {1, 2, 3, 4, 1, 2, 4, 1});
    Build();
    const double w = 2 * r;
    const cVector3D top{-1, 10, 0}, back{-2, 9, 0}, apex{1, 12, 0}, u{-2, 12, 0};
    ExpectLines(lines,
                {{{-2, 2, 0}, back, G, w, kAux},
                 {back, top, CE, w, kAux},
                 {apex, top, CE, w, kAux},
                 {apex, back, CE, w, kAux},
                 {apex, {-1, 12, 0}, CE, w, kAux},
                 {apex, u, CE, w, kAux},
                 {u, {-1, 19, 0}, CE, w, kAux},
                 {u, {-1, 15, 0}, CE, w, kAux}},
                2);
}

struct FlatCase
{
    const char* what;
    int style;
    double jibAngle;
    double stayAngle;
    std::vector<double> lengths;
    int lineCount;  // members and frame lines that stay
};

TEST_F(BoomLines, FlatStayRayDropsOnlyTheLinesThatNeedItsApex)
{
    const std::vector<double> style1 = {1, 0.5, 2, 3, 4, 1, 5, 2, 3, 1};
    const std::vector<double> style2 = {1, 0.5, 2, 1, 1, 1, 1, 3, 1, 2, 1, 1, 1};
    const std::vector<FlatCase> cases = {
        // 2 members, the 4 frame lines and the strut head's 2 stays.
        {"style 1, tan(β + γ) = 0", 1, 0.0, 0.0, style1, 8},
        {"style 1, β + γ = 180", 1, 10.0, 170.0, style1, 8},
        // Apex and outer strut head go (6 lines); the inner head keeps its 2.
        {"style 2, β + γ = 0", 2, 10.0, -10.0, style2, 8},
        // Both ray and stay angle flat: the inner strut head goes too.
        {"style 2, β and γ 0", 2, 0.0, 0.0, style2, 6},
        {"style 3, β + γ = 0", 3, 20.0, -20.0, {1, 2, 3, 4, 1, 2, 4, 1}, 6},
    };
    for (const FlatCase& c : cases) {
        SCOPED_TRACE(c.what);
        lines.Clear();
        SelfErecting(c.style, c.jibAngle, c.stayAngle, c.lengths);
        Build();
        EXPECT_EQ(lines.Count(), c.lineCount);
        EXPECT_LT(Largest(lines), 100.0);
    }
}

TEST_F(BoomLines, StyleTwoStrutsOfNoLengthDropOnlyTheInnerStrutHead)
{
    SelfErecting(2, 0.0, 45.0, {1, 0.5, 2, 1, 1, 1, 1, 3, 1, 2, 1, -1, 1});
    Build();
    EXPECT_EQ(lines.Count(), 2 + 10);
    EXPECT_LT(Largest(lines), 100.0);
}

TEST_F(BoomLines, UprightTrolleyJibStoresNoHookHeight)
{
    SelfErecting(0, 90.0, 0.0, {});
    boom.SetRadius(5.0);
    boom.SetRadiusHeight(-7.0);
    Build();
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_DOUBLE_EQ(boom.GetRadius(), 5.0);
    EXPECT_DOUBLE_EQ(boom.GetRadiusHeight(), -7.0);
    EXPECT_LT(Largest(lines), 100.0);
}

// A self-erecting chart leaves the main length at 0 and gives the jib's
// root height as the boom height: the tower stands that high, and without a
// boom height it stands on the main length.
TEST_F(BoomLines, SelfErectingTowerStandsOnTheBoomHeight)
{
    struct Case
    {
        const char* mainLength;
        const char* height;
        double tower;
    };
    for (const Case& c : {Case{"0", "20.5", 20.5}, Case{"", "16", 16.0}, Case{"10", "", 10.0},
                          Case{"10", "abc", 10.0}}) {
        lines.Clear();
        SelfErecting(0, 0.0, 0.0, {});
        boom.SetMainLength(QString::fromLatin1(c.mainLength), false);
        boom.SetHeight(QString::fromLatin1(c.height), false);
        boom.SetRadius(5.0);
        Build();
        ASSERT_EQ(lines.Count(), 2) << c.height;
        EXPECT_TRUE(Near(lines.GetLine(0)->To, {-1.0, c.tower, 0.0})) << c.height << " " << Text(lines.GetLine(0)->To);
        EXPECT_DOUBLE_EQ(boom.GetRadiusHeight(), c.tower) << c.height;
    }
}

struct StrutCase
{
    const char* addOn;
    double length;
    double reach;
    double depth;
};

TEST_F(BoomLines, AddOnStrutsStandSquareOnTheBoomSpreadByTheAddOnAngle)
{
    // Main boom upright from (-1, 2): struts 4 up the boom, offset 0.5.
    const std::vector<StrutCase> cases = {
        {"0", 2.0, 0.0, 0.0},      // no add-on
        {"1", 0.0, 0.0, 0.0},      // no strut length
        {"1", 2.0, 2.0, 0.5},      // angle 0: reach s, depth o
        {"-10030", 2.0, 2.0 * std::sqrt(0.75), 1.5},  // 30°: s cos θ, s sin θ + o
    };
    boom.SetType(0);
    boom.SetSLPosition(4.0);
    boom.SetSLOfset(0.5);
    for (const StrutCase& c : cases) {
        SCOPED_TRACE(c.addOn);
        lines.Clear();
        boom.SetAddOn(QString::fromLatin1(c.addOn));
        boom.SetSLLength(c.length);
        Build();
        if (c.reach == 0.0) {
            EXPECT_EQ(lines.Count(), 1);
            continue;
        }
        const double ex = -1 - c.reach;
        ExpectLines(lines,
                    {{{-1, 6, 0.5}, {ex, 6, c.depth}, CM, W / 2, kAux},
                     {{-1, 6, -0.5}, {ex, 6, -c.depth}, CM, W / 2, kAux},
                     {{-1, 6, 0.5}, {-1, 6, -0.5}, CM, W / 2, kAux},
                     {{-1, 12, 0}, {ex, 6, c.depth}, G, r, kAux},
                     {{-1, 12, 0}, {ex, 6, -c.depth}, G, r, kAux},
                     {{-1, 2, 0}, {ex, 6, c.depth}, G, r, kAux},
                     {{-1, 2, 0}, {ex, 6, -c.depth}, G, r, kAux}},
                    1);
    }
}

using cranetest::Lattice;

TEST_F(BoomLines, LatticeStylesDrawOnlyUnderTheirOperationModeEachOneThatMatches)
{
    boom.SetType(0);
    const cKranBoomLattice mast = Lattice("3", 1, {6, 2.5, 0, 0, 0, 90}, 0, {});
    boom.Lattices = {mast, Lattice("30", 1, {6, 2.5, 0, 0, 0, 90}, 0, {}), mast};
    for (const auto& [mode, count] : std::vector<std::pair<const char*, int>>{{"3", 1 + 6}, {"3 ", 1}, {"", 1}}) {
        SCOPED_TRACE(mode);
        lines.Clear();
        boom.SetOperationMode(QString::fromLatin1(mode));
        Build();
        EXPECT_EQ(lines.Count(), count);
    }
    // The mast stands 90° back from the upright boom: head (-7, 2).
    boom.Lattices = {mast};
    boom.SetOperationMode(QStringLiteral("3"));
    lines.Clear();
    Build();
    ExpectLines(lines,
                {{{-1, 2, 0}, {-7, 2, 0}, CM, W / 2, kMember},
                 {{-1, 12, 0}, {-7, 2, 0}, G, r, kAux},
                 {{-7, 2, 0}, {-3.5, 2, 0}, G, r, kAux}},
                1);
}

TEST_F(BoomLines, MainStyle3HangsABoxUnderTheBackMastForEachCounterweightOfTheWeight)
{
    boom.SetType(0);
    boom.SetOperationMode(QStringLiteral("SC"));
    // Back mast 5 long leaning back 3: tip (-4, 6); second mast 5 long with
    // its tip 3 up: (-5, 5); anchor 8 behind the pivot.
    boom.Lattices = {Lattice("SC", 3, {3, 5, 5, 3, 8, 0}, 0, {})};
    cSuspendCounterweight box;
    box.Type = cSuspendCounterweight::TypeWithBox;
    box.Weight = 25.0;
    box.Length1 = 2.0;
    box.Length2 = 3.0;
    box.Length3 = 1.0;
    cSuspendCounterweight other = box;
    other.Weight = 20.0;
    boom.SuspendCounterweights = {other, box, box};
    boom.SetSuspendCounterweight(25.00001);
    Build();
    const double w = 2 * r;
    const cVector3D tip{-4, 6, 0};
    std::vector<Line> expected = {
        {{-1, 2, 0}, tip, CM, W, kMember},
        {{-1, 2, 0}, {-5, 5, 0}, CM, W / 2, kMember},
        {{-9, 2, 0}, {-5, 5, 0}, G, r, kAux},
        {{-5, 5, 0}, tip, G, r, kAux},
        {tip, {-1, 12, 0}, G, r, kAux},
    };
    for (int n = 0; n < 2; ++n) {
        expected.push_back({tip, {-4, 2.2, 0}, G, r, kAux});
        for (double y : {2.2, 0.2}) {
            expected.push_back({{-5.5, y, -0.5}, {-5.5, y, 0.5}, CM, w, kBox});
            expected.push_back({{-5.5, y, 0.5}, {-2.5, y, 0.5}, CM, w, kBox});
            expected.push_back({{-2.5, y, 0.5}, {-2.5, y, -0.5}, CM, w, kBox});
            expected.push_back({{-2.5, y, -0.5}, {-5.5, y, -0.5}, CM, w, kBox});
        }
        expected.push_back({{-5.5, 0.2, -0.5}, {-5.5, 2.2, -0.5}, CM, w, kBox});
        expected.push_back({{-5.5, 0.2, 0.5}, {-5.5, 2.2, 0.5}, CM, w, kBox});
        expected.push_back({{-2.5, 0.2, 0.5}, {-2.5, 2.2, 0.5}, CM, w, kBox});
        expected.push_back({{-2.5, 0.2, -0.5}, {-2.5, 2.2, -0.5}, CM, w, kBox});
    }
    ExpectLines(lines, expected, 1);
}

TEST_F(BoomLines, JibStylesStandTheirStrutsAtTheMainHead)
{
    boom.SetType(0);
    boom.SetOperationMode(QStringLiteral("J"));
    // Main head (-1, 12). Strut 1 leans back 4, turned 90° off the boom:
    // (-5, 12); strut 2 of style 4 another 90° on: (-1, 16). Main style 0
    // leaves the mast head at the origin.
    boom.Lattices = {Lattice("J", 0, {}, 4, {4, 4, 90, 90})};
    Build();
    ExpectLines(lines,
                {{{-1, 12, 0}, {-5, 12, 0}, CE, W / 2, kAux},
                 {{-1, 12, 0}, {-1, 16, 0}, CE, W / 2, kAux},
                 {{0, 0, 0}, {-5, 12, 0}, G, r, kAux},
                 {{-5, 12, 0}, {-1, 16, 0}, G, r, kAux},
                 {{-1, 16, 0}, {-1, 2, 0}, G, r, kAux}},
                1);
    // Style 1: the strut's back stay runs to 3 down the boom.
    boom.Lattices = {Lattice("J", 0, {}, 1, {4, 3, 90, 0})};
    lines.Clear();
    Build();
    ExpectLines(lines,
                {{{-1, 12, 0}, {-5, 12, 0}, CE, W / 2, kMember},
                 {{-5, 12, 0}, {-1, 2, 0}, G, r, kAux},
                 {{-5, 12, 0}, {-1, 9, 0}, G, r, kAux}},
                1);
}

TEST_F(BoomLines, JibStyle3FollowsTheLuffingJibsOwnAngle)
{
    boom.SetOperationMode(QStringLiteral("J"));
    boom.SetJibLength(QStringLiteral("6"), false);
    boom.SetJibAngle(QStringLiteral("0"), false);
    // The second strut at 0° past the jib: level with a level luffing jib,
    // upright along an unbent main boom.
    boom.Lattices = {Lattice("J", 0, {}, 3, {4, 2, 90, 0})};
    for (const auto& [type, strut2] :
         std::vector<std::pair<int, cVector3D>>{{40, {1, 12, 0}}, {0, {-1, 14, 0}}}) {
        SCOPED_TRACE(type);
        lines.Clear();
        boom.SetType(type);
        Build();
        ASSERT_GE(lines.Count(), 5);
        const TLines& second = *lines.GetLine(lines.Count() - 4);
        EXPECT_TRUE(Near(second.To, strut2)) << Text(second.To);
    }
}

class SampleBoomLines : public cranetest::SampleCraneTest
{
};

TEST_F(SampleBoomLines, SampleCranesDrawTheStrutsFramesAndLatticesOfTheirData)
{
    struct Case
    {
        int id;
        int type;
        const char* mode;
        const char* jibAngle;
        int lineCount;
    };
    const Case cases[] = {
        // Three members, two luffing struts with three ropes, the lattice
        // "Lattice luffer": a mast with two ropes, a jib style 3 with five lines.
        {2, 40, "Lattice luffer", "40", 3 + 5 + 3 + 5},
        // Tower and jib, the frame of style 1 with its stays.
        {3, 60, "", "10", 2 + 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(crane.LoadFromDB(db, c.id));
        cKranBoom& boom = Boom();
        boom.SetType(c.type);
        boom.SetMainAngle(75.0);
        boom.SetMainLength(QStringLiteral("20"), false);
        boom.SetJibLength(QStringLiteral("16"), false);
        boom.SetJibAngle(QString::fromLatin1(c.jibAngle), false);
        boom.SetOperationMode(QString::fromLatin1(c.mode));
        boom.SetRadius(8.0);
        cKranLines lines;
        boom.BuildLines(&lines);
        EXPECT_EQ(lines.Count(), c.lineCount);
        EXPECT_LT(Largest(lines), 100.0);
    }
}

} // namespace
