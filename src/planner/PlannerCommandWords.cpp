/*
 * Translates the text of a planner command into the name of the action or handler that carries it
 * out, or into an error text; it runs nothing itself. The words form a tree of constant tables,
 * one Level for a dotted word, with kPlannerLevel at the root. PlannerCommandOf checks the root
 * word and Resolve then walks down, stripping one level's word at a time until it meets a word
 * without a next level. A lower table is defined before the one that points to it. A new command
 * needs just a new row in its level.
 */
#include "planner/PlannerCommandWords.h"

#include "app/CommandLinks.h"

#include <vector>

namespace velmarond {

namespace {

using Kind = PlannerCommand::Kind;

// Declared ahead because the two types refer to each other: a Word points to a Level, and a Level
// holds Words.
struct Level;

// One word of a level: an action, a handler, or the next level.
struct Word
{
    // Includes the character that ends the word: "(" for a command, "." for a further level. It is
    // compared as a whole and case-sensitively, so "solid(" does not match "solidwireframe(".
    const char* name;
    Kind kind;
    // The name of the action or handler, by kind; null in the rows that lead to a next level,
    // where it is not read.
    const char* target;
    // When set, it decides the row: Resolve goes on there and ignores kind and target.
    const Level* next = nullptr;
};

struct Level
{
    // The level's own word with its dot, stripped from the text before the next word is read.
    const char* prefix;
    // The start of the error text; the word that was not found is appended, so it ends in a space.
    const char* error;
    std::vector<Word> words;
};

// The deepest level, reached through draw: "planner.draw.image.edit(" loses "planner.", "draw."
// and "image." in turn, and "edit(" then gives actDrawImageEdit.
const Level kImageLevel{"image.", "action::planner:draw:image: Don't find method: ",
                        {{"edit(", Kind::Action, "actDrawImageEdit"}}};

// Mostly actions; rigging, runnerleft and runnerright name handlers instead, so kind has to be
// changed together with target. Left and right of the load map to the angle actions up and down.
const Level kObjectLevel{"object.",
                         "action::planner:object: Don't find method: ",
                         {
                             {"select(", Kind::Action, "actSelectCrane"},
                             {"add(", Kind::Action, "actObjectAdd"},
                             {"activate(", Kind::Action, "actObjectActivate"},
                             {"remove(", Kind::Action, "actObjectRemove"},
                             {"duplicate(", Kind::Action, "actObjectDuplicate"},
                             {"numbers(", Kind::Action, "actObjectNumbers"},
                             {"loadchart(", Kind::Action, "actLoadChartTable"},
                             {"rigging(", Kind::Handler, "tbRigging"},
                             {"move(", Kind::Action, "actObjectMove"},
                             {"chassisup(", Kind::Action, "actChassisAngleUp"},
                             {"chassisdown(", Kind::Action, "actChassisAngleDown"},
                             {"superstructureup(", Kind::Action, "actSuperstructureAngleUp"},
                             {"superstructuredown(", Kind::Action, "actSuperstructureAngleDown"},
                             {"mainboomlengthup(", Kind::Action, "actMainBoomUp"},
                             {"mainboomlengthdown(", Kind::Action, "actMainBoomDown"},
                             {"mainboomangleup(", Kind::Action, "actMainBoomAngleUp"},
                             {"mainboomangledown(", Kind::Action, "actMainBoomAngleDown"},
                             {"jiblengthup(", Kind::Action, "actJibLengthUp"},
                             {"jiblengthdown(", Kind::Action, "actJibLengthDown"},
                             {"jibangleup(", Kind::Action, "actJibAngleUp"},
                             {"jibangledown(", Kind::Action, "actJibAngleDown"},
                             {"dropload(", Kind::Action, "actDropDownLoad"},
                             {"loadup(", Kind::Action, "actLoadUp"},
                             {"loaddown(", Kind::Action, "actLoadDown"},
                             {"loadleft(", Kind::Action, "actLoadAngleUp"},
                             {"loadright(", Kind::Action, "actLoadAngleDown"},
                             {"runnerleft(", Kind::Handler, "btPrev"},
                             {"runnerright(", Kind::Handler, "btNext"},
                         }};

// "image(" and "image." are two different words here: the first is a command of its own, the
// second leads to kImageLevel. Targets are names to be matched, so a spelling such as
// actDrawZylinder has to be kept.
const Level kDrawLevel{"draw.",
                       "action::planner:draw: Don't find method: ",
                       {
                           {"select(", Kind::Action, "actDrawSelect"},
                           {"delete(", Kind::Action, "actDrawDelete"},
                           {"duplicate(", Kind::Action, "actDrawDuplicate"},
                           {"tapemeasure(", Kind::Action, "actDrawTapeMeasure"},
                           {"image(", Kind::Action, "actDrawImage"},
                           {"line(", Kind::Action, "actDrawLine"},
                           {"polygon(", Kind::Action, "actDrawPolygon"},
                           {"closedpolygone(", Kind::Action, "actDrawClosedPolygone"},
                           {"rectangle(", Kind::Action, "actDrawRectangle"},
                           {"ellipse(", Kind::Action, "actDrawEllipse"},
                           {"triangle(", Kind::Action, "actDrawTriangle"},
                           {"arrow(", Kind::Action, "actDrawArrow"},
                           {"text(", Kind::Action, "actDrawText"},
                           {"dimensioning(", Kind::Action, "actDrawDimensioning"},
                           {"cube(", Kind::Action, "actDrawCube"},
                           {"cylinder(", Kind::Action, "actDrawZylinder"},
                           {"tank(", Kind::Action, "actDrawTank"},
                           {"pyramide(", Kind::Action, "actDrawPyramide"},
                           {"saddleroof(", Kind::Action, "actDrawSaddleroof"},
                           {"pentroof(", Kind::Action, "actDrawPentRoof"},
                           {"cone(", Kind::Action, "actDrawCone"},
                           {"ball(", Kind::Action, "actDrawBall"},
                           {"line3d(", Kind::Action, "actDraw3DLine"},
                           {"image.", Kind::None, nullptr, &kImageLevel},
                       }};

const Level kViewLevel{"view.",
                       "action::planner:view: Don't find method: ",
                       {
                           {"zoomin(", Kind::Handler, "tbZoomIn"},
                           {"zoomout(", Kind::Handler, "tbZoomOut"},
                           {"grid(", Kind::Handler, "tbGrid"},
                           {"ruler(", Kind::Action, "actShowRuler"},
                           {"center(", Kind::Handler, "tbZoomAll"},
                           {"mouse(", Kind::Handler, "tbMouseType"},
                           {"panorama(", Kind::Handler, "mnuBackgroundPic"},
                       }};

// Its word does not contain "view." because "3d" stands before the dot, so the two view levels
// stay distinct.
const Level kView3DLevel{"view3d.",
                         "action::planner:view: Don't find method: ",
                         {
                             {"wireframe(", Kind::Action, "actViewStyleWireframe"},
                             {"solid(", Kind::Action, "actViewStyleSolid"},
                             {"solidwireframe(", Kind::Action, "actViewStyleSolidAndWireframe"},
                         }};

// The root. Its prefix is also the test by which PlannerCommandOf accepts a text.
const Level kPlannerLevel{"planner.",
                          "action::planner: Don't find method: ",
                          {
                              {"close(", Kind::Action, "actClose"},
                              {"save(", Kind::Action, "actSave"},
                              {"printpreview(", Kind::Action, "actPrintPreview"},
                              {"object.", Kind::None, nullptr, &kObjectLevel},
                              {"draw.", Kind::None, nullptr, &kDrawLevel},
                              {"view.", Kind::None, nullptr, &kViewLevel},
                              {"view3d.", Kind::None, nullptr, &kView3DLevel},
                          }};

// Removes every occurrence of the level's word, then looks the command
// name of what is left up among the level's words.
PlannerCommand Resolve(const Level& level, QString text)
{
    // Works on this call's own copy, since text is passed by value; afterwards the word to look up
    // stands in front.
    text.remove(QLatin1String(level.prefix));
    const QString name = GetCommandName(text);
    for (const Word& word : level.words) {
        if (name != QLatin1String(word.name))
            continue;
        // The next level's word is still in the text and is stripped by the call itself. The
        // tables hold no cycle, so this ends after three levels at most.
        if (word.next != nullptr)
            return Resolve(*word.next, text);
        return {word.kind, QLatin1String(word.target), QString()};
    }
    // Reached when no row of this level matches. An unknown word foo( under draw gives
    // "action::planner:draw: Don't find method: foo(", so the message shows how far the walk came.
    return {Kind::Error, QString(), QLatin1String(level.error) + name};
}

} // namespace

PlannerCommand PlannerCommandOf(const QString& text)
{
    // A text that does not begin with "planner." gives a default-made command and not Resolve's
    // error, which is kept for planner commands with an unknown word. The test is case-sensitive:
    // "Planner.save(" is not taken.
    if (!text.startsWith(QLatin1String(kPlannerLevel.prefix)))
        return {};
    return Resolve(kPlannerLevel, text);
}

} // namespace velmarond
