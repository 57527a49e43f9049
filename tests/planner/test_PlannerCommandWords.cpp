// The command words of help-page links for the plan window: each level's
// words, the level errors in fixed English, and texts of other targets.
#include "planner/PlannerCommandWords.h"

#include <gtest/gtest.h>

using velmarond::PlannerCommand;
using velmarond::PlannerCommandOf;
using Kind = PlannerCommand::Kind;

namespace {

// One accepted text with the kind and target it has to yield. An Action row carries the name of an
// action and a Handler row the name of a control or menu entry, so kind and target have to match
// as a pair.
struct WordCase
{
    const char* text;
    Kind kind;
    const char* target;
};

TEST(PlannerCommandWordsTest, EachLevelNamesItsActionOrHandler)
{
    const WordCase cases[] = {
        {"planner.close()", Kind::Action, "actClose"},
        {"planner.printpreview()", Kind::Action, "actPrintPreview"},
        {"planner.object.select()", Kind::Action, "actSelectCrane"},
        {"planner.object.remove()", Kind::Action, "actObjectRemove"},
        {"planner.object.rigging()", Kind::Handler, "tbRigging"},
        {"planner.object.runnerleft()", Kind::Handler, "btPrev"},
        {"planner.object.runnerright()", Kind::Handler, "btNext"},
        {"planner.object.loadleft()", Kind::Action, "actLoadAngleUp"},
        // Each jib-length word runs the step of its own direction.
        {"planner.object.jiblengthup()", Kind::Action, "actJibLengthUp"},
        {"planner.object.jiblengthdown()", Kind::Action, "actJibLengthDown"},
        {"planner.draw.image()", Kind::Action, "actDrawImage"},
        {"planner.draw.image.edit()", Kind::Action, "actDrawImageEdit"},
        {"planner.draw.cylinder()", Kind::Action, "actDrawZylinder"},
        {"planner.view.zoomin()", Kind::Handler, "tbZoomIn"},
        {"planner.view.ruler()", Kind::Action, "actShowRuler"},
        {"planner.view.panorama()", Kind::Handler, "mnuBackgroundPic"},
        // "view3d." is a first-level word of its own, not "view." again.
        {"planner.view3d.solid()", Kind::Action, "actViewStyleSolid"},
        {"planner.view3d.solidwireframe()", Kind::Action, "actViewStyleSolidAndWireframe"},
    };
    // The same assertions serve all rows, so the text is streamed into them; without it a failure
    // would not tell which word broke.
    for (const WordCase& c : cases) {
        const PlannerCommand command = PlannerCommandOf(QLatin1String(c.text));
        EXPECT_EQ(command.kind, c.kind) << c.text;
        EXPECT_EQ(command.target, QLatin1String(c.target)) << c.text;
    }
}

TEST(PlannerCommandWordsTest, AnUnknownWordTellsItsLevelsErrorWithTheName)
{
    // The matching is case-sensitive, and the name in the error is what remains after the matched
    // levels, up to and including the "(". For "planner.object.LOADUP()" the levels "planner." and
    // "object." are taken off, which leaves "LOADUP(". An unknown "view3d." word is reported under
    // "planner:view", the same prefix as an unknown "view." word.
    const std::pair<const char*, const char*> cases[] = {
        // No "(" or "." after the target: an empty name.
        {"planner.close", "action::planner: Don't find method: "},
        {"planner.CLOSE()", "action::planner: Don't find method: CLOSE("},
        {"planner.object.LOADUP()", "action::planner:object: Don't find method: LOADUP("},
        {"planner.draw.Line()", "action::planner:draw: Don't find method: Line("},
        {"planner.draw.image.Edit()", "action::planner:draw:image: Don't find method: Edit("},
        {"planner.view.Grid()", "action::planner:view: Don't find method: Grid("},
        {"planner.view3d.Solid()", "action::planner:view: Don't find method: Solid("},
    };
    for (const auto& [text, error] : cases) {
        const PlannerCommand command = PlannerCommandOf(QLatin1String(text));
        EXPECT_EQ(command.kind, Kind::Error) << text;
        EXPECT_EQ(command.error, QLatin1String(error)) << text;
        // An error leaves the target empty, so a caller has no action or handler name to run by
        // mistake.
        EXPECT_TRUE(command.target.isEmpty()) << text;
    }
}

TEST(PlannerCommandWordsTest, TextsOfOtherTargetsAreIgnored)
{
    // "Planner.close()" differs from an accepted text by its capital alone and still gives None,
    // not Error: level errors start after a matching "planner." prefix. An empty text is ignored
    // in the same way.
    for (const char* text : {"language.close()", "Planner.close()", "", "compare.add()"})
        EXPECT_EQ(PlannerCommandOf(QLatin1String(text)).kind, Kind::None) << text;
}

} // namespace
