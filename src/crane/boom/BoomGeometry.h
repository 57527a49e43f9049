#pragma once
// Where the members of a boom lie, computed once from the boom's values for
// both its 2D lines and its 3D tubes. Coordinates are the boom plane of the
// crane: x horizontal from the slewing axis toward the boom head, y up, z
// across (0 in the boom plane); lengths in the crane database's unit, angles
// in degrees, 0 horizontal, counter-clockwise positive.
//
// The hook point comes out of the same computation as the heads, so every
// view that stores it gives the load chart the same radius.
#include "core/cVector3D.h"

#include <array>
#include <optional>

namespace velmarond {

// The "LJib" block: struts standing on the add-on head and their rope anchor.
struct TLuffingJibValues
{
    int style = 0;  // 0 none, 1 two struts, 2 one strut
    double length1 = 0.0;
    double length2 = 0.0;
    double length3 = 0.0;
    double angle1 = 0.0;
    double angle2 = 0.0;
    bool operator==(const TLuffingJibValues&) const = default;
};

// The "SEMC" block: lengths 1 to 13 and the angle of the jib stays.
struct TSelfErectingValues
{
    int style = 0;  // 0 none, 1, 2, 3
    std::array<double, 13> lengths{};
    double angle = 0.0;
    // Length n, counted from 1 as the data text counts them.
    double Length(int n) const { return lengths[static_cast<std::size_t>(n - 1)]; }
    bool operator==(const TSelfErectingValues&) const = default;
};

// Everything the boom's geometry depends on, as the boom's keys and its data
// text hold it.
struct TBoomValues
{
    int type = -1;
    double pivotX = 0.0;  // the pivot lies at (-pivotX, pivotY)
    double pivotY = 0.0;
    double mainAngle = 0.0;
    double mainLength = 0.0;  // the tower height of a self-erecting crane
    double addOnLength = 0.0;
    double jibLength = 0.0;
    // Lowered against the main boom; the jib's own angle above horizontal
    // for luffing jibs and self-erecting cranes.
    double jibAngle = 0.0;
    double jibAngle2 = 0.0;
    double jibLengthBetween = 0.0;
    // The stored hook point: an input for a self-erecting crane (its trolley
    // position) and what stays where the geometry fixes nothing.
    double radius = 0.0;
    double radiusHeight = 0.0;
    double addOnAngle = -1.0;  // spread of the add-on struts; -1 when there is no add-on
    double strutPosition = 0.0;
    double strutLength = 0.0;
    double strutOffset = 0.0;
    TLuffingJibValues luffingJib;
    TSelfErectingValues selfErecting;
    bool operator==(const TBoomValues&) const = default;
};

enum class BoomShape {
    None,          // no members of its own (-1, 100, unknown codes)
    MainBoom,      // 0
    Extension,     // 10, 11, 12, 15, 21, 50, 51: an extension at the add-on head
    Jib,           // 20, 30, 31: a jib with its own pivot further along the boom line
    LuffingJib,    // 40
    SelfErecting,  // 60: a tower with a jib at its top
};

BoomShape BoomShapeOf(int boomType);

struct TBoomHeads
{
    BoomShape shape = BoomShape::None;
    cVector3D pivot;      // the main boom's pivot
    // The main boom's head, the tower top of a self-erecting crane, the
    // origin for a boom without members: the struts and lattice masts hang
    // their ropes here.
    cVector3D mainHead;
    cVector3D addOnHead;  // head of the add-on piece
    // Where the jib turns off the boom line (jib types), or where the
    // luffing jib bends and its struts' rope ends. Equals addOnHead when the
    // jib has no pivot of its own.
    cVector3D jibPivot;
    bool jibBends = false;  // the jib's outer piece starts at jibPivot
    cVector3D head;         // the outermost tip: the hook's head or the tower jib's tip
    // Where the load hangs. Radius or height the geometry does not fix (or
    // cannot, where it would not be finite) are the stored ones.
    cVector3D hookPoint;
    bool fixesRadius = false;
    bool fixesHeight = false;

    // Where the guy ropes of lattice and luffing jibs end in the 3D build:
    // the pivot for booms without a jib, the bend of a bent luffing jib,
    // else the head.
    cVector3D JibGuyPoint() const;
};

// The pieces a boom is built of, by the colour and part they go into.
enum class BoomMember
{
    Main,
    AddOn,
    Jib  // extension, jib, luffing jib or the tower's jib
};

// Calls visit(member, from, to) for each straight piece of the boom, from
// the pivot out to the head, as the 2D lines and the 3D tubes both draw them.
template <typename Visit>
void ForEachBoomMember(const TBoomHeads& h, Visit&& visit)
{
    switch (h.shape) {
    case BoomShape::MainBoom:
        visit(BoomMember::Main, h.pivot, h.mainHead);
        break;
    case BoomShape::Extension:
    case BoomShape::Jib:
    case BoomShape::LuffingJib:
        visit(BoomMember::Main, h.pivot, h.mainHead);
        visit(BoomMember::AddOn, h.mainHead, h.addOnHead);
        if (h.jibBends) {
            visit(BoomMember::Jib, h.addOnHead, h.jibPivot);
            visit(BoomMember::Jib, h.jibPivot, h.head);
        } else {
            visit(BoomMember::Jib, h.addOnHead, h.head);
        }
        break;
    case BoomShape::SelfErecting:
        visit(BoomMember::Main, h.pivot, h.mainHead);
        visit(BoomMember::Jib, h.mainHead, h.head);
        break;
    case BoomShape::None:
        break;
    }
}

TBoomHeads BoomHeads(const TBoomValues& values);

// The struts of a luffing jib on the add-on head and the anchor of their
// rope behind the pivot; style 0 when the boom has none.
struct TLuffingJibStruts
{
    int style = 0;
    cVector3D strut1;  // head of strut 1
    cVector3D strut2;  // head of strut 2 (style 1)
    cVector3D anchor;
};

TLuffingJibStruts LuffingJibStruts(const TBoomValues& values, const TBoomHeads& heads);

// The pair of add-on struts standing square to the main boom on its upper
// side, spread sideways by the add-on angle: bases at z = ±baseDepth, heads
// at z = ±headDepth.
struct TAddOnStruts
{
    cVector3D base;
    cVector3D head;
    double baseDepth = 0.0;
    double headDepth = 0.0;
};

// None without an add-on angle, strut position or strut length.
std::optional<TAddOnStruts> AddOnStruts(const TBoomValues& values);

// Shared point arithmetic of the boom geometry, in the boom plane.
cVector3D Along(const cVector3D& from, double length, double angle);
// p turned counter-clockwise about centre by angle in the x-y plane; z 0.
cVector3D TurnAbout(const cVector3D& p, const cVector3D& centre, double angle);
bool IsFinite(const cVector3D& p);

} // namespace velmarond
