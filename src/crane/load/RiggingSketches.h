#pragma once
// The front and top sketches of the load and rigging dialog, drawn from the
// dialog's texts alone: a preview load on a property list of its own takes
// the sizes, hook position and rigging, draws itself, and the dimension of
// the focused hook edit or of the label in the value editor is drawn over
// it in blue. Nothing of the preview outlives a drawing.
#include "crane/load/LoadViewStyle.h"

#include <QString>

class TCanvas;
class cKranLoad;
class cOptions;

namespace velmarond {

class IRiggingFields;

class RiggingSketches
{
public:
    RiggingSketches(const IRiggingFields& fields, const cOptions& options, const LoadViewStyle& style);

    // The edit with the keyboard focus and the label the value editor
    // edits, by name; empty for none.
    void SetFocus(const QString& focusedEdit, const QString& currentLabel);

    // Both views on canvases of width x height pixels.
    void Draw(TCanvas& topView, TCanvas& frontView, int width, int height) const;
    void DrawTopView(TCanvas& canvas, cKranLoad& load, int width, int height) const;
    void DrawFrontView(TCanvas& canvas, cKranLoad& load, int width, int height) const;

    // direction "h": at row `at` from column `from` to `to`; "v": in column
    // `at` from row `from` to `to`, the text reading upwards left of it.
    // Other directions draw nothing.
    static void DrawDimensionLine(TCanvas& canvas, const QString& direction, const QString& text, int from,
                                  int to, int at);

private:
    struct Dimension
    {
        QString label; // "x1" ... "l2", "y"
        const char* direction;
        int from;
        int to;
        int at;
    };

    double Value(const QString& name) const;
    // Blue pen and font when the edit has the focus or the label is the
    // current one, else black; true in the first case.
    bool HighlightFocusedEdit(const QString& edit, TCanvas& canvas) const;
    bool HighlightCurrentLabel(const QString& label, TCanvas& canvas) const;
    void DrawLabelDimensions(TCanvas& canvas, int type, const QList<Dimension>& rows) const;
    static void ClearView(TCanvas& canvas, int width, int height);

    const IRiggingFields& m_fields;
    const cOptions& m_options;
    LoadViewStyle m_style;
    QString m_focusedEdit;
    QString m_currentLabel;
};

} // namespace velmarond
