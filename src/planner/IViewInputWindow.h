#pragma once
// What the mouse input of the crane views asks of the plan window: the
// views' bitmaps, cursors and screen refresh, the coordinate panels, the
// three measure labels, the pop-up menus, the side panels that follow the
// selection, the select tool, the picture waiting to be placed and the
// terrain edit a crane move changes. The window implements it over its
// controls; tests implement it with a recorder.
#include "site/IEditCaptions.h"

#include <QPoint>
#include <QSize>
#include <QString>

namespace velmarond {

class IPlanViewSurfaces;

class IViewInputWindow : public IEditCaptions
{
public:
    // The labels: lblL, lblH, lblV.
    enum Label { LengthLabel, HorizontalLabel, VerticalLabel };

    // The six crane views are the first six surfaces.
    virtual IPlanViewSurfaces& Surfaces() = 0;
    virtual int Cursor(int view) const = 0;
    virtual void SetCursor(int view, int cursor) = 0;
    // The view's bitmap onto the screen, without drawing it anew.
    virtual void RefreshView(int view) = 0;
    // The hand tool's button is down.
    virtual bool HandDown() const = 0;

    // The pointer's world coordinates in the main window's panels.
    virtual void SetCoordinateTexts(const QString& x, const QString& y) = 0;

    virtual void ShowLabel(Label label, bool shown) = 0;
    virtual bool LabelShown(Label label) const = 0;
    virtual QSize LabelSize(Label label) const = 0;
    virtual void MoveLabel(Label label, QPoint topLeft) = 0;
    virtual void SetLabelText(Label label, const QString& text) = 0;
    // The three labels into the view (they follow the pointer there).
    virtual void SetLabelsParent(int view) = 0;

    // The views' pop-up menu: the select tool's, or none.
    virtual void SetViewPopups(bool selectMenu) = 0;
    // The side panels after a press or a release: the drawing-object
    // inspector with the selection, else the crane panel; editText: a text
    // was just placed and its text is typed at once.
    virtual void ShowSelectionPanels(bool anySelected, bool editText) = 0;
    // Back to the select tool (the select action).
    virtual void SelectTool() = 0;
    // The waiting picture centred in a view, then back to select.
    virtual void OpenPictureFile(int view) = 0;
    // The terrain's first length after a crane move shifted its edge.
    virtual void ShowTerrainLength1(const QString& text) = 0;
    virtual void RefreshAll() = 0;

    // IEditCaptions: the labels' texts.
    void SetHorizontal(const QString& text) override { SetLabelText(HorizontalLabel, text); }
    void SetVertical(const QString& text) override { SetLabelText(VerticalLabel, text); }
    void SetLength(const QString& text) override { SetLabelText(LengthLabel, text); }
};

} // namespace velmarond
