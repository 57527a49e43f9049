/*
 * Turns boom geometry into coloured segments appended to the caller's cKranLines list. Each entry
 * point wraps the list and pens in a Writer, asks the geometry functions for points and hands
 * these on by role, so every segment passes through Writer::Line, the one place where unusable
 * ends are dropped. The boom shape or the lattice style numbers decide which points are joined.
 * Nothing is cleared here, so successive calls add to the same list in call order.
 */
#include "crane/boom/BoomLines.h"

#include "crane/boom/LatticeGeometry.h"
#include "crane/boom/SelfErectingGeometry.h"
#include "crane/boom/cKranBoomLattice.h"
#include "crane/boom/cSuspendCounterweight.h"
#include "crane/core/cKranLines.h"

#include <cmath>
#include <optional>

namespace velmarond {

namespace {

// The kind is passed separately from colour and width, so a thin mast can still be tagged as a
// main line.
constexpr int kMember = TLines::KindMain;
constexpr int kBox = TLines::KindCounterweightBox;
constexpr int kAuxiliary = TLines::KindAuxiliary;

// Holds references only, so it must not outlive the list and pens it was built from. The methods
// are const yet still add lines, because constness does not reach through a reference member.
struct Writer
{
    cKranLines& lines;
    const TBoomPens& pens;

    // An end that could not be had (none) leaves the segment out, as does
    // one that is not finite.
    void Line(const std::optional<cVector3D>& from, const std::optional<cVector3D>& to, TColor color,
              double width, int kind) const
    {
        // Presence is tested before the values are read, since dereferencing an empty optional is
        // undefined. A plain cVector3D converts to a filled optional, so for such callers only the
        // finite test can drop the segment.
        if (from && to && IsFinite(*from) && IsFinite(*to))
            lines.AddLine(*from, *to, color, width, kind);
    }
    void Member(const cVector3D& from, const cVector3D& to, TColor color) const
    {
        Line(from, to, color, pens.memberWidth, kMember);
    }
    // Half the member width: a memberWidth of 0.8 gives 0.4. The lattice masts override the
    // default kind with kMember, which changes their tag but not their width.
    void Strut(const cVector3D& from, const cVector3D& to, TColor color, int kind = kAuxiliary) const
    {
        Line(from, to, color, pens.memberWidth / 2.0, kind);
    }
    void Rope(const cVector3D& from, const cVector3D& to) const
    {
        Line(from, to, pens.rope, pens.ropeWidth, kAuxiliary);
    }
};

cVector3D WithDepth(const cVector3D& p, double z) { return {p.x, p.y, z}; }

// Style 1 stands two struts on the add-on head and leads the rope from the anchor over strut2,
// then strut1, to the jib pivot. Style 2 does the same with strut1 alone, and other styles add
// nothing.
void LuffingJibStrutLines(const Writer& w, const TBoomValues& values, const TBoomHeads& heads)
{
    const TLuffingJibStruts s = LuffingJibStruts(values, heads);
    const TColor jib = w.pens.extension;
    if (s.style == 1) {
        w.Strut(heads.addOnHead, s.strut1, jib);
        w.Strut(heads.addOnHead, s.strut2, jib);
        w.Rope(s.anchor, s.strut2);
        w.Rope(s.strut2, s.strut1);
        w.Rope(s.strut1, heads.jibPivot);
    } else if (s.style == 2) {
        w.Strut(heads.addOnHead, s.strut1, jib);
        w.Rope(s.anchor, s.strut1);
        w.Rope(s.strut1, heads.jibPivot);
    }
}

// The frame and stays are drawn thin whatever their part: twice the rope width.
void SelfErectingFrameLines(const Writer& w, const TBoomValues& values)
{
    const TSelfErectingFrame f = SelfErectingFrame(values);
    const TColor main = w.pens.main;
    const TColor jib = w.pens.extension;
    const TColor rope = w.pens.rope;
    // Both references point into the local f, which therefore has to stay alive until the switch
    // is done.
    const cVector3D& top = f.towerTop;
    const std::vector<cVector3D>& on = f.jibPoints;
    // Takes optionals so that a missing frame point drops just the segments that touch it and the
    // rest of the frame is still drawn.
    auto line = [&w](const std::optional<cVector3D>& from, const std::optional<cVector3D>& to, TColor color) {
        w.Line(from, to, color, 2.0 * w.pens.ropeWidth, kAuxiliary);
    };
    // Shared by styles 1 and 2. Style 3 has no upper back point and joins its tower points itself.
    auto frame = [&] {
        line(f.foot, f.lowerBack, main);
        line(f.lowerBack, top, main);
        line(top, f.upperBack, main);
        line(f.lowerBack, f.upperBack, main);
        line(f.upperBack, f.apex, rope);
    };
    // The subscripts rely on SelfErectingFrame filling jibPoints for the style: styles 1 and 3
    // read up to on[2] and need three points, style 2 reads up to on[4] and needs five.
    switch (f.style) {
    case 1:
        frame();
        line(f.apex, top, jib);
        line(f.apex, on[0], jib);
        line(f.apex, f.strutHead, jib);
        line(f.strutHead, on[2], jib);
        line(f.strutHead, on[1], jib);
        break;
    case 2:
        frame();
        line(f.apex, f.strutHead, jib);
        line(f.strutHead, on[4], jib);
        line(f.apex, top, jib);
        line(f.apex, on[0], jib);
        line(f.strutHead, on[3], jib);
        line(f.innerStrutHead, on[1], jib);
        line(f.innerStrutHead, on[2], jib);
        break;
    case 3:
        line(f.foot, f.lowerBack, rope);
        line(f.lowerBack, top, jib);
        line(f.apex, top, jib);
        line(f.apex, f.lowerBack, jib);
        line(f.apex, on[0], jib);
        line(f.apex, f.strutHead, jib);
        line(f.strutHead, on[2], jib);
        line(f.strutHead, on[1], jib);
        break;
    default:
        break;
    }
}

void MainPartLines(const Writer& w, const cKranBoomLattice& lattice, const TBoomHeads& heads,
                   const TLatticeMasts& m)
{
    switch (lattice.MainStyle) {
    case 1:
        w.Strut(heads.pivot, m.mastHead, w.pens.main, kMember);
        w.Rope(heads.mainHead, m.mastHead);
        w.Rope(m.mastHead, m.anchor);
        break;
    case 2:
    case 3:
        // The back mast gets the full member width and the other mast half of it, both tagged as
        // main lines. Style 3 differs from 2 only in the counterweight boxes that
        // AppendLatticeLines adds.
        w.Member(heads.pivot, m.backMast, w.pens.main);
        w.Strut(heads.pivot, m.mastHead, w.pens.main, kMember);
        w.Rope(m.anchor, m.mastHead);
        w.Rope(m.mastHead, m.backMast);
        w.Rope(m.backMast, heads.mainHead);
        break;
    default:
        break;
    }
}

// Top rectangle, bottom rectangle in the same corner order, then the four
// verticals.
void BoxLines(const Writer& w, const TCounterweightBox& b)
{
    const double width = 2.0 * w.pens.ropeWidth;
    const double xs[4] = {b.xMin, b.xMin, b.xMax, b.xMax};
    const double zs[4] = {b.zMin, b.zMax, b.zMax, b.zMin};
    // The index wraps, so corner 4 is corner 0 again and closes the rectangle. Neighbouring
    // corners differ in x or in z but not both, which makes each segment a side and not a
    // diagonal.
    auto corner = [&](int i, double y) { return cVector3D(xs[i % 4], y, zs[i % 4]); };
    for (double y : {b.top, b.bottom}) {
        for (int i = 0; i < 4; ++i)
            w.Line(corner(i, y), corner(i + 1, y), w.pens.main, width, kBox);
    }
    for (int i = 0; i < 4; ++i)
        w.Line(corner(i, b.bottom), corner(i, b.top), w.pens.main, width, kBox);
}

void CounterweightLines(const Writer& w, const TLatticeMasts& m,
                        const std::vector<cSuspendCounterweight>& counterweights, double hangingWeight)
{
    for (const cSuspendCounterweight& c : counterweights) {
        if (!HangsAtWeight(c, hangingWeight))
            continue;
        const TCounterweightBox box = CounterweightBox(m.backMast, c.Length1, c.Length2, c.Length3);
        // The rope keeps the back mast's x and so hangs straight down to the middle depth of the
        // box top.
        w.Rope(m.backMast, {m.backMast.x, box.top, 0.0});
        BoxLines(w, box);
    }
}

void JibPartLines(const Writer& w, const cKranBoomLattice& lattice, const TBoomHeads& heads,
                  const TLatticeMasts& m)
{
    const TColor jib = w.pens.extension;
    switch (lattice.JibStyle) {
    case 1:
    case 2:
        // Styles 1 and 2 tag their single strut as a main line, while the paired struts of styles
        // 3 and 4 keep the auxiliary kind.
        w.Strut(heads.mainHead, m.jibStrut, jib, kMember);
        w.Rope(m.jibStrut, heads.pivot);
        if (lattice.JibStyle == 1)
            w.Rope(m.jibStrut, m.stayFoot);
        break;
    case 3:
        w.Strut(heads.mainHead, m.jibStrut, jib);
        w.Strut(heads.mainHead, m.jibStrut2, jib);
        w.Rope(heads.pivot, m.jibStrut);
        w.Rope(m.jibStrut, m.jibStrut2);
        w.Rope(m.jibStrut2, heads.pivot);
        break;
    case 4:
        w.Strut(heads.mainHead, m.jibStrut, jib);
        w.Strut(heads.mainHead, m.jibStrut2, jib);
        // Style 4 differs from style 3 only here: the rope starts at the lattice mast head instead
        // of the boom pivot.
        w.Rope(m.mastHead, m.jibStrut);
        w.Rope(m.jibStrut, m.jibStrut2);
        w.Rope(m.jibStrut2, heads.pivot);
        break;
    default:
        break;
    }
}

} // namespace

void AppendBoomTypeLines(cKranLines& lines, const TBoomPens& pens, const TBoomValues& values,
                         const TBoomHeads& h)
{
    const Writer w{lines, pens};
    ForEachBoomMember(h, [&](BoomMember member, const cVector3D& from, const cVector3D& to) {
        // Pieces that are neither main boom nor add-on take the extension colour.
        w.Member(from, to, member == BoomMember::Main ? pens.main : member == BoomMember::AddOn ? pens.addOn : pens.extension);
    });
    if (h.shape == BoomShape::LuffingJib)
        LuffingJibStrutLines(w, values, h);
    else if (h.shape == BoomShape::SelfErecting)
        SelfErectingFrameLines(w, values);
}

void AppendAddOnStrutLines(cKranLines& lines, const TBoomPens& pens, const TBoomValues& values,
                           const TBoomHeads& heads)
{
    const std::optional<TAddOnStruts> s = AddOnStruts(values);
    if (!s)
        return;
    const Writer w{lines, pens};
    // The side-view points are mirrored about z = 0: a baseDepth of 0.5 puts the two feet at 0.5
    // and -0.5.
    const cVector3D nearBase = WithDepth(s->base, s->baseDepth);
    const cVector3D farBase = WithDepth(s->base, -s->baseDepth);
    const cVector3D nearHead = WithDepth(s->head, s->headDepth);
    const cVector3D farHead = WithDepth(s->head, -s->headDepth);
    w.Strut(nearBase, nearHead, pens.main);
    w.Strut(farBase, farHead, pens.main);
    w.Strut(nearBase, farBase, pens.main);
    w.Rope(heads.mainHead, nearHead);
    w.Rope(heads.mainHead, farHead);
    w.Rope(heads.pivot, nearHead);
    w.Rope(heads.pivot, farHead);
}

void AppendLatticeLines(cKranLines& lines, const TBoomPens& pens, const TBoomValues& values,
                        const TBoomHeads& heads, const cKranBoomLattice& lattice,
                        const std::vector<cSuspendCounterweight>& counterweights, double hangingWeight)
{
    const Writer w{lines, pens};
    // Computed once, so that the main part, the boxes and the jib part join up at the same points.
    const TLatticeMasts masts = LatticeMasts(lattice, values, heads);
    MainPartLines(w, lattice, heads, masts);
    if (lattice.MainStyle == 3)
        CounterweightLines(w, masts, counterweights, hangingWeight);
    JibPartLines(w, lattice, heads, masts);
}

} // namespace velmarond
