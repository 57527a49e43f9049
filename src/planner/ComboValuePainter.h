#pragma once
// The one painter of the plan window's combo rows: the crane inspector's
// configuration choices and the load inspector's load shape and hook block.
// Their lines hold raw crane-database values; the painter turns line
// `index` of a row into what the user sees (a word, a number with its unit,
// a degree value, a picture) and paints it into a cell, in the row's value
// cell as in the open drop-down list. A row with two or more lines to
// choose from stands out in pale yellow.
//
// A row is found by its key: its name without "nxcbo" ("MainBoomLength").
#include "platform/TRect.h"

#include <QString>

#include <functional>

class TCanvas;
class TImageList;
class cKranChart;
class cLanguage;

namespace velmarond {
class InspectorModel;
class PlanWindowModel;

class ComboValuePainter
{
public:
    struct Context
    {
        const PlanWindowModel* panel = nullptr;
        const cLanguage* language = nullptr;
        QString lengthUnit;
        QString weightUnit;
        // The active crane's load chart; null without an active crane.
        std::function<const cKranChart*()> activeChart;
        // Pictures by pad type and by load shape; null: none drawn.
        const TImageList* padPictures = nullptr;
        const TImageList* loadPictures = nullptr;
        // The caption of a drawing action ("actDrawCube").
        std::function<QString(const QString& action)> actionCaption;
    };

    explicit ComboValuePainter(Context context);

    // The keys of the bound combo rows, in the order they are bound.
    static const QStringList& Keys();
    static QString RowOfKey(const QString& key);
    static QString KeyOfRow(const QString& row);

    // Custom drawing of the value cell of the key's row.
    static void BindComboItem(InspectorModel& inspector, const QString& key);
    // Every combo row of both inspectors bound: their value cells and open
    // lists painted here. The painter outlives the panel's inspectors or
    // is unbound before it goes.
    void BindAll(PlanWindowModel& panel) const;

    // The text of line `index` of the key's row; empty for -1, a line
    // outside the list, and the rows that paint pictures.
    QString DisplayText(const QString& key, int index) const;
    // Paints line `index` of the key's row into `rect`; `inset` pixels
    // from its left and top edges. `valueAlone` (a closed editor) leaves out
    // what a cell shows beside the value (a hook block's capacity), which
    // is also left out where it would not stay clear of the value.
    void DrawComboValue(const QString& key, TCanvas& canvas, bool selected, const TRect& rect, int index,
                        int inset, bool valueAlone = false) const;

private:
    QString Word(const char* key) const;
    QString Entry(const QString& key, int index) const;
    int Count(const QString& key) const;
    void DrawPicture(TCanvas& canvas, const TImageList* pictures, int index, int x, int y) const;
    void DrawLoadType(TCanvas& canvas, const TRect& rect, int index, int inset) const;
    void DrawHookType(TCanvas& canvas, const TRect& rect, int index, int inset, bool valueAlone) const;

    Context m_context;
};

} // namespace velmarond
