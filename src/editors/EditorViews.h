#pragma once
// The three views of the crane record editor (front, side, top) drawn from
// the editor's fields: the scale follows the chassis length typed on the
// chosen chassis page, the slewing centre the typed rotation centre, and
// the outriggers the first value of the record's outrigger base list. The
// views never show a boom.
#include <QString>

class TCanvas;
class cKran;

namespace velmarond {

class IFormFields;

struct EditorViewPlacement
{
    int Scale = 40;    // pixels per length unit
    int Offset = 80;   // pixels from the view's rear reserve to the slewing centre
    int FrontX = 0;    // slewing centre of the front and top views
    int GroundY = 0;   // ground line of the front and side views
};

// The length edit of a chassis type (index of "cboChassisType"); empty for
// an index without one.
QString ChassisLengthField(int chassisType);

// From the front view's size and the pixels of its width the chassis
// length leaves free. A length or rotation centre that is no number counts
// as 0; a length of 0 keeps the scale 40, an empty rotation centre the
// offset 80.
EditorViewPlacement PlaceEditorViews(const IFormFields& form, int frontWidth, int frontHeight, int viewMargin);

// The outrigger base value the views draw: the first value of
// "edtOutriggerBase" (-1 without one) for outrigger types 1 to 4 and for
// type 0 with the tracks using the outrigger base; type 5 keeps the
// crane's value; every other type draws no outriggers.
void SetViewOutriggerLength(cKran& crane, const IFormFields& form, bool tracksUseOutriggerBase);

struct EditorCanvas
{
    TCanvas* Canvas = nullptr;
    int Width = 0;
    int Height = 0;
};

// Clears the three canvases white and draws the crane into them with the
// dimension selector (-1 none, 0 no field stressed, else a field's Tag).
void DrawEditorViews(cKran& crane, const IFormFields& form, bool tracksUseOutriggerBase,
                     const EditorCanvas& front, const EditorCanvas& side, const EditorCanvas& top,
                     int viewMargin, int selector);

} // namespace velmarond
