/*
 * Builds the boom as solid bodies in a scene group. AddBoomParts comes first, and the parts it
 * returns are handed to the other entry points, which wrap them with the group and radii in a
 * Tuber. Points from the geometry functions then become vertices in the group's store, and round
 * lines in a part refer to those vertices. Colour follows from the part chosen and thickness from
 * the radius, so picking the part takes the place of picking a pen. Suspended counterweights are
 * the exception: their parts are created while they are drawn.
 */
#include "crane/boom/BoomTubes.h"

#include "crane/boom/LatticeGeometry.h"
#include "crane/boom/SelfErectingGeometry.h"
#include "crane/boom/cKranBoomLattice.h"
#include "crane/boom/cSuspendCounterweight.h"
#include "scene/cGroup.h"
#include "scene/cPart.h"
#include "scene/cVertex.h"

#include <optional>

namespace velmarond {

namespace {

constexpr int kTubeSides = 8;
// One wireframe colour key serves the four boom parts and the counterweight blocks alike.
const QString kWireframeKey = QStringLiteral("Color.Wireframe");

// Keeps references to the group, parts and radii, so it is meant to live no longer than the call
// that builds it.
struct Tuber
{
    cGroup& group;
    const TBoomParts& parts;
    const TTubeRadii& radii;

    void Tube(cPart* part, const std::optional<cVector3D>& from, const std::optional<cVector3D>& to,
              double radius) const
    {
        // All checks come before the first AddVertex, so a tube that is left out puts no unused
        // vertices into the store. A null part skips its tubes in the same way.
        if (part == nullptr || !from || !to || !IsFinite(*from) || !IsFinite(*to))
            return;
        cVertex& store = *group.GetVertexStore();
        // C++ does not fix which of the two AddVertex calls runs first. Each result still reaches
        // its own argument, but code must not count on the start vertex being stored before the
        // end vertex.
        part->AddRoundLine(cPart::BothListsCode, store.AddVertex(*from), store.AddVertex(*to), radius, true,
                           kTubeSides);
    }
    void Member(cPart* part, const cVector3D& from, const cVector3D& to) const
    {
        Tube(part, from, to, radii.member);
    }
    void Strut(cPart* part, const cVector3D& from, const cVector3D& to) const
    {
        Tube(part, from, to, radii.strut);
    }
    // Accepts optionals because self-erecting frame points can be missing; the test is left to
    // Tube.
    void Rope(const std::optional<cVector3D>& from, const std::optional<cVector3D>& to) const
    {
        Tube(parts.rope, from, to, radii.rope);
    }
};

cVector3D WithDepth(const cVector3D& p, double z) { return {p.x, p.y, z}; }

void LuffingJibStrutTubes(const Tuber& t, const TBoomValues& values, const TBoomHeads& heads)
{
    const TLuffingJibStruts s = LuffingJibStruts(values, heads);
    // The last rope ends at the guy point here, whereas the side-view lines lead it to
    // heads.jibPivot.
    const cVector3D guy = heads.JibGuyPoint();
    if (s.style == 1) {
        t.Strut(t.parts.jib, heads.addOnHead, s.strut1);
        t.Strut(t.parts.jib, heads.addOnHead, s.strut2);
        t.Rope(s.anchor, s.strut2);
        t.Rope(s.strut2, s.strut1);
        t.Rope(s.strut1, guy);
    } else if (s.style == 2) {
        t.Strut(t.parts.jib, heads.addOnHead, s.strut1);
        t.Rope(s.anchor, s.strut1);
        t.Rope(s.strut1, guy);
    }
}

// The frame and the stays of a self-erecting crane, all ropes. A stay whose
// end lies nowhere (a flat stay angle) is left out.
void SelfErectingRopes(const Tuber& t, const TBoomValues& values)
{
    const TSelfErectingFrame f = SelfErectingFrame(values);
    // These are references into f, so f must not become a temporary.
    const cVector3D& top = f.towerTop;
    const std::vector<cVector3D>& on = f.jibPoints;
    // The tower outline common to styles 1 and 2; style 3 lists its own shorter one.
    auto frame = [&] {
        t.Rope(f.foot, f.lowerBack);
        t.Rope(f.lowerBack, top);
        t.Rope(top, f.upperBack);
        t.Rope(f.lowerBack, f.upperBack);
        t.Rope(f.upperBack, f.apex);
    };
    // Style 2 reads jibPoints up to index 4 and styles 1 and 3 up to index 2, so the geometry has
    // to supply at least five or three points. The segments match those of SelfErectingFrameLines,
    // and a change to one belongs in the other too.
    switch (f.style) {
    case 1:
        frame();
        t.Rope(f.apex, top);
        t.Rope(f.apex, on[0]);
        t.Rope(f.apex, f.strutHead);
        t.Rope(f.strutHead, on[2]);
        t.Rope(f.strutHead, on[1]);
        break;
    case 2:
        frame();
        t.Rope(f.apex, f.strutHead);
        t.Rope(f.strutHead, on[4]);
        t.Rope(f.apex, top);
        t.Rope(f.apex, on[0]);
        t.Rope(f.strutHead, on[3]);
        t.Rope(f.innerStrutHead, on[1]);
        t.Rope(f.innerStrutHead, on[2]);
        break;
    case 3:
        t.Rope(f.foot, f.lowerBack);
        t.Rope(f.lowerBack, top);
        t.Rope(f.apex, top);
        t.Rope(f.apex, f.lowerBack);
        t.Rope(f.apex, on[0]);
        t.Rope(f.apex, f.strutHead);
        t.Rope(f.strutHead, on[2]);
        t.Rope(f.strutHead, on[1]);
        break;
    default:
        break;
    }
}

void MainMastTubes(const Tuber& t, const cKranBoomLattice& lattice, const TBoomHeads& heads,
                   const TLatticeMasts& m)
{
    switch (lattice.MainStyle) {
    case 1:
        t.Strut(t.parts.main, heads.pivot, m.mastHead);
        t.Rope(heads.mainHead, m.mastHead);
        t.Rope(m.mastHead, m.anchor);
        break;
    case 2:
    case 3:
        // Only the back mast gets the member radius; the other mast uses the strut radius, as in
        // style 1. The rope runs from the anchor over both mast heads to the main boom head.
        t.Member(t.parts.main, heads.pivot, m.backMast);
        t.Strut(t.parts.main, heads.pivot, m.mastHead);
        t.Rope(m.anchor, m.mastHead);
        t.Rope(m.mastHead, m.backMast);
        t.Rope(m.backMast, heads.mainHead);
        break;
    default:
        break;
    }
}

void CounterweightBodies(const Tuber& t, const TLatticeMasts& m,
                         const std::vector<cSuspendCounterweight>& counterweights, double hangingWeight)
{
    cVertex& store = *t.group.GetVertexStore();
    for (const cSuspendCounterweight& c : counterweights) {
        if (!HangsAtWeight(c, hangingWeight))
            continue;
        // Each hanging entry gets a part of its own, created before its box is checked, so the
        // number of added parts equals the number of hanging entries.
        cPart* block = t.group.AddPart(QStringLiteral("Boom.SuspendCounterweight"),
                                       QStringLiteral("Superstructure.Color.Fill"), kWireframeKey);
        const TCounterweightBox box = CounterweightBox(m.backMast, c.Length1, c.Length2, c.Length3);
        t.Rope(m.backMast, cVector3D(m.backMast.x, box.top, 0.0));
        // The two points are opposite corners on all three axes, but z runs the other way: low
        // carries zMax and high carries zMin.
        const cVector3D low(box.xMin, box.bottom, box.zMax);
        const cVector3D high(box.xMax, box.top, box.zMin);
        // The block does not go through Tube, so it needs its own finite test before any vertex is
        // stored.
        if (IsFinite(low) && IsFinite(high))
            block->AddCuboid(cPart::BothListsCode, store.AddVertex(low), store.AddVertex(high));
    }
}

void JibStrutTubes(const Tuber& t, const cKranBoomLattice& lattice, const TBoomHeads& heads,
                   const TLatticeMasts& m)
{
    const cVector3D& head = heads.mainHead;
    const cVector3D guy = heads.JibGuyPoint();
    switch (lattice.JibStyle) {
    case 1:
    case 2:
        t.Strut(t.parts.jib, m.jibStrut, head);
        t.Rope(m.jibStrut, guy);
        // Both styles lead one rope to the guy point; the second goes to the stay foot in style 1
        // and to the boom pivot in style 2.
        t.Rope(m.jibStrut, lattice.JibStyle == 1 ? m.stayFoot : heads.pivot);
        break;
    case 3:
    case 4:
        t.Strut(t.parts.jib, head, m.jibStrut);
        t.Strut(t.parts.jib, head, m.jibStrut2);
        // The only difference between styles 3 and 4 is where the rope starts before it passes
        // over both struts to the guy point.
        t.Rope(lattice.JibStyle == 3 ? heads.pivot : m.mastHead, m.jibStrut);
        t.Rope(m.jibStrut, m.jibStrut2);
        t.Rope(m.jibStrut2, guy);
        break;
    default:
        break;
    }
}

} // namespace

// Makes its four AddPart calls unconditionally, so it belongs once at the start of a build, with
// the result passed to the later calls. Nothing here deletes the parts.
TBoomParts AddBoomParts(cGroup& group)
{
    TBoomParts parts;
    parts.main = group.AddPart(QStringLiteral("Boom.MainBoom"), QStringLiteral("Boom.Color.MainBoom"), kWireframeKey);
    parts.addOn = group.AddPart(QStringLiteral("Boom.MainBoomAddOn"), QStringLiteral("Boom.Color.MainBoomAddOn"),
                                kWireframeKey);
    parts.jib = group.AddPart(QStringLiteral("Boom.Jib"), QStringLiteral("Boom.Color.Jib"), kWireframeKey);
    parts.rope = group.AddPart(QStringLiteral("Boom.Rope"), QStringLiteral("Boom.Color.Rope"), kWireframeKey);
    return parts;
}

void AddBoomTypeTubes(cGroup& group, const TBoomParts& parts, const TTubeRadii& radii,
                      const TBoomValues& values, const TBoomHeads& h)
{
    const Tuber t{group, parts, radii};
    ForEachBoomMember(h, [&](BoomMember member, const cVector3D& from, const cVector3D& to) {
        // Whatever is neither main boom nor add-on goes into the jib part, the same split the
        // side-view lines make by colour.
        t.Member(member == BoomMember::Main ? parts.main : member == BoomMember::AddOn ? parts.addOn : parts.jib, from, to);
    });
    if (h.shape == BoomShape::LuffingJib)
        LuffingJibStrutTubes(t, values, h);
    else if (h.shape == BoomShape::SelfErecting)
        SelfErectingRopes(t, values);
}

void AddAddOnMastTubes(cGroup& group, const TBoomParts& parts, const TTubeRadii& radii,
                       const TBoomValues& values, const TBoomHeads& heads)
{
    // An empty result means there is no mast to build, and the group is left untouched.
    const std::optional<TAddOnStruts> s = AddOnStruts(values);
    if (!s)
        return;
    const Tuber t{group, parts, radii};
    // Each side-view point becomes a pair at plus and minus its depth. That gives two masts, one
    // cross bar between their feet and four ropes, two from each mast head.
    const cVector3D nearBase = WithDepth(s->base, s->baseDepth);
    const cVector3D farBase = WithDepth(s->base, -s->baseDepth);
    const cVector3D nearHead = WithDepth(s->head, s->headDepth);
    const cVector3D farHead = WithDepth(s->head, -s->headDepth);
    t.Strut(parts.main, nearBase, nearHead);
    t.Strut(parts.main, farBase, farHead);
    t.Strut(parts.main, farBase, nearBase);
    t.Rope(heads.mainHead, nearHead);
    t.Rope(heads.mainHead, farHead);
    t.Rope(heads.pivot, nearHead);
    t.Rope(heads.pivot, farHead);
}

void AddLatticeTubes(cGroup& group, const TBoomParts& parts, const TTubeRadii& radii,
                     const TBoomValues& values, const TBoomHeads& heads, const cKranBoomLattice& lattice,
                     const std::vector<cSuspendCounterweight>& counterweights, double hangingWeight)
{
    const Tuber t{group, parts, radii};
    const TLatticeMasts masts = LatticeMasts(lattice, values, heads);
    MainMastTubes(t, lattice, heads, masts);
    // Only main style 3 hangs counterweights, and their position is taken from the back mast in
    // masts.
    if (lattice.MainStyle == 3)
        CounterweightBodies(t, masts, counterweights, hangingWeight);
    JibStrutTubes(t, lattice, heads, masts);
}

} // namespace velmarond
