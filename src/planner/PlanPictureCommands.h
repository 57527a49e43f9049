#pragma once
// The plan window's commands around pictures in the plan: where an add
// command takes its picture from and what the page shown makes of it, the
// clipboard command offered only while the clipboard holds a picture, and
// the selected picture opened in the image editor (by the command or a
// double click).
#include "site/IImageEditor.h"

class QMimeData;
class cPlaner;

namespace velmarond {

class PlanPictureCommands
{
public:
    // Where the next added picture comes from.
    enum Source { NoSource = 0, FromFile = 1, FromClipboard = 2, FromScanner = 3 };
    // The tool that places an added picture with a click into a view of the
    // four-view page.
    static constexpr int kPlacePictureTool = 23;

    // What an add command does on a page: open the picture in that page's
    // view at once, wait for a click into one of the four views (the plan's
    // tool is set to place it), or nothing (the source is cleared).
    enum class AddStep { Nothing, OpenInView, PlaceInFourViews };
    struct Add
    {
        Source source = NoSource;
        AddStep step = AddStep::Nothing;
        int page = -1;  // the view page whose view takes the picture
        int view = -1;  // that view's plan view number
    };
    static Add AddPicture(cPlaner& plan, Source source, int page);

    // The clipboard command is offered for pictures only.
    static bool ClipboardOffersPicture(const QMimeData* data);

    enum class EditResult { Nothing, NotAPicture, Edited };
    // The one selected drawing object, when it is a picture, in the image
    // editor; then the plan is modified. Another kind of object: a beep is
    // due. No object or several selected: nothing.
    static EditResult EditSelectedPicture(cPlaner& plan, const ImageEditorFactory& editor);
    // A double click edits when exactly one object is selected and the edit
    // action shows.
    static bool DoubleClickEdits(const cPlaner& plan, bool editActionVisible);
};

} // namespace velmarond
