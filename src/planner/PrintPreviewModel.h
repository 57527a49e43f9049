#pragma once
// When the print preview's page picture is drawn anew. The picture stays
// while nothing it shows has changed: the plan (every change after which
// the plan window refreshes, its print page settings among them) and the
// print controls that lay the page out (the paper, the picture's size, the
// content and quarter, the chart kind, the orientation, the text panel,
// the captions printed). A control that changes none of them, such as
// another printer with the same paper or the number of copies, draws
// nothing. The time printed on the page is the time it was drawn.
#include "planner/PrintControls.h"
#include "planner/PrintViewMeasures.h"

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

class cPlaner;
class cPrintPage;

namespace velmarond {

// What a preview page is drawn from besides the plan's drawing.
struct PreviewPageKey
{
    PrintPaper Paper;
    QSize Preview;
    PrintContent Content = PrintContent::None;
    PrintQuarter Quarter = PrintQuarter::None;
    bool LoadCapacity = true;
    bool Portrait = true;
    bool TextPanelShown = true;
    QString DocumentName;
    QString TableWarning;
    QString DimensionWarning;
    // The print page settings as the plan file keeps them, and the margins.
    QByteArray Settings;

    bool operator==(const PreviewPageKey&) const = default;
};

PreviewPageKey PreviewPageKeyFor(const PrintControls& controls, const cPrintPage& page);

class PrintPreviewModel
{
public:
    explicit PrintPreviewModel(cPlaner& plan) : m_plan(plan) {}

    // The plan changed (or anything the page shows that the controls do
    // not hold): the next rebuild measures the views again and draws the
    // page.
    void PlanChanged();
    // Only the page changed (its settings, texts or view offset), not what
    // the plan's views show: the next rebuild draws the page with the
    // views as they were measured.
    void PageChanged() { m_stale = true; }
    bool Stale() const { return m_stale; }
    // Runs the print job for the preview page when the plan changed since
    // the page shown was drawn, or the controls lay it out otherwise; true
    // when it ran. A page that could not be drawn leaves the model stale.
    bool Rebuild(const PrintControls& controls);
    // How many times the job ran for the preview.
    int Rebuilds() const { return m_rebuilds; }

private:
    cPlaner& m_plan;
    std::optional<PreviewPageKey> m_shown;
    bool m_stale = true;
    int m_rebuilds = 0;
    PrintViewMeasures m_measures;
};

} // namespace velmarond
