#pragma once
// The plan window's drawing-object side panel as the model sees it: the
// inspector NextInspectorDrawObjects (its rows in the window's tree order,
// under the heading row nxtbarDrawingType) and the state around it that the
// plan document sets when it fills the panel: the pictures of the heading
// and of the start and end groups, whether the image-edit action shows, and
// the panel's height. The window shows what this holds; tests read it.
//
// Row captions come from their language keys (Translate); every number row
// has the length unit behind its value, the angle row "°".
#include "platform/InspectorModel.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace velmarond {

class DrawObjectInspector
{
public:
    static const QString kName;  // "NextInspectorDrawObjects"

    // Rows, in tree order.
    static const QString kHeading;       // nxtbarDrawingType
    static const QString kLength;        // nxcalcDrawingLength
    static const QString kHeight;        // nxcalcDrawingHeight
    static const QString kDepth;         // nxcalcDrawingDepth
    static const QString kDiagonal;      // nxcalcDrawingDiagonal
    static const QString kAngle;         // nxspinDrawingAngle
    static const QString kProportional;  // nxchkDrawingProportional
    static const QString kText;          // nxtxtDrawingText
    static const QString kLineColor;     // nxcolorLine
    static const QString kFillColor;     // nxcolorFill
    static const QString kFontSize;      // nxspinFontSize
    static const QString kLineWidth;     // nxspinLineWidth
    static const QString kLocked;        // nxchkDrawingLocked
    static const QString kPosition;      // nxtbarPosition, collapsed at start
    static const QString kStart;         // nxtbarStart
    static const QString kStartX;
    static const QString kStartY;
    static const QString kStartZ;
    static const QString kEnd;           // nxtbarEnd
    static const QString kEndX;
    static const QString kEndY;
    static const QString kEndZ;
    // The window's image-edit action, shown only for one selected picture.
    static const QString kImageEditAction;  // actDrawImageEdit

    // Told the name of what changed: the action, the panel height, or
    // kEditRow when a row is to be opened for editing.
    using Observer = std::function<void(const QString& what)>;
    static const QString kPanelHeight;
    static const QString kEditRow;

    DrawObjectInspector();
    DrawObjectInspector(const DrawObjectInspector&) = delete;
    DrawObjectInspector& operator=(const DrawObjectInspector&) = delete;

    InspectorModel& Rows() { return m_rows; }
    const InspectorModel& Rows() const { return m_rows; }

    // Captions from the language (`text` gives a key's text) and the
    // suffixes: the length unit behind every number row, "°" behind the
    // angle.
    void Translate(const std::function<QString(const QString&)>& text, const QString& lengthUnit);
    static QString CaptionKey(const QString& row);

    // The picture of a toolbar row (heading, start, end) in the plan
    // window's image list, kept by the row; -1 none.
    int ImageIndex(const QString& row) const { return m_rows.ImageIndex(row); }
    void SetImageIndex(const QString& row, int index) { m_rows.SetImageIndex(row, index); }

    bool ImageEditVisible() const { return m_imageEditVisible; }
    void SetImageEditVisible(bool visible);

    // The row the plan asked to be selected and opened for editing (kept
    // until the next request).
    QString EditRow() const { return m_editRow; }
    void RequestEdit(const QString& row);

    // What the height of the panel is made of, as the window measures it,
    // and the height the plan set.
    int RowHeight = 18;
    int ToolBarHeight = 0;
    int HeaderHeight = 0;
    int PanelHeight() const { return m_panelHeight; }
    void SetPanelHeight(int height);
    // The rows the inspector shows (visible and not inside a collapsed
    // group); without a view counting them, every visible row.
    std::function<int()> ShownRowCount;
    int CountShownRows() const;

    // The help pane, for the help page of the object kind; none: nothing.
    std::function<void(const QString& page)> ShowHelpPage;

    void SetObserver(Observer observer) { m_observer = std::move(observer); }

private:
    void Changed(const QString& what) const;

    InspectorModel m_rows;
    bool m_imageEditVisible = false;
    QString m_editRow;
    int m_panelHeight = 0;
    Observer m_observer;
};

} // namespace velmarond
