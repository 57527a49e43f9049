#pragma once
// The plan window's tool and object commands without the window: the tool
// each draw action chooses, deleting and duplicating the selected drawing
// objects (or a crane's measurement entities on the dimension page), the
// view code a copied view is drawn with, the image pop-up's state, the crane
// copy with its colours, and the tables of the window's small handlers: the
// rotation up-downs' actions and the help pages of its panels and labels.
#include <QString>
#include <vector>

class cObjectList;
class cPlaner;

namespace velmarond {

class PlanToolCommands
{
public:
    // A draw action and the tool it chooses; -1 leaves the tool as it is.
    struct ToolRow
    {
        const char* action;
        int tool;
    };
    static const std::vector<ToolRow>& ToolTable();
    // The row of an action; null for one the table does not have.
    static const ToolRow* ToolOf(const QString& action);
    // The cursor the six crane views show with a tool.
    static int CursorOf(const QString& action);
    static bool StartsPolyline(const QString& action);
    // Whether choosing the action keeps the selection.
    static bool KeepsSelection(const QString& action);

    // The objects the delete and duplicate commands act on: the active
    // crane's measurement entities on the dimension page, else the plan's
    // drawing objects; null without them.
    static cObjectList* CommandObjects(cPlaner& plan, bool measurementsPage);
    static void DeleteSelected(cPlaner& plan, bool measurementsPage);
    static void DuplicateSelected(cPlaner& plan, bool measurementsPage);

    // The view code of a copied view by view page; on the four-view page by
    // the focused view (0 front, 1 left, 2 top, 3 rotation; -1 none: the
    // chart table).
    static int CopyViewCode(int page, int focusedFourView);

    // The image pop-up: delete enabled with a selection; picture editing
    // only for one selected picture.
    static bool PopupDeleteEnabled(const cPlaner& plan);
    static bool PopupImageEditVisible(const cPlaner& plan);

    // A copy of crane `index`, made active, with that crane's chassis and
    // superstructure colours; false, and nothing changed, without an active
    // crane or for an index that names no crane.
    static bool DuplicateCrane(cPlaner& plan, int index);

    // The up-down buttons: the action of the left (previous) and the right
    // (next) arrow.
    struct UpDownRow
    {
        const char* control;
        const char* previous;
        const char* next;
    };
    static const std::vector<UpDownRow>& UpDownTable();

    // The help pages of the window's panels and labels: control, event
    // ("click", "enter", "popup") and page key.
    struct HelpRow
    {
        const char* control;
        const char* event;
        const char* page;
    };
    static const std::vector<HelpRow>& HelpTable();
};

} // namespace velmarond
