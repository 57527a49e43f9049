/*
 * Decides whether the preview page must be drawn again by comparing a key of everything that lays
 * it out with the key of the page last drawn. PlanChanged forces a redraw and drops the view
 * measures, which otherwise carry over from one job to the next.
 */
#include "planner/PrintPreviewModel.h"

#include "planner/PrintJob.h"
#include "planner/PrintTarget.h"
#include "planner/cPlaner.h"
#include "planner/cPrintPage.h"

#include <pugixml.hpp>

#include <sstream>

namespace velmarond {

namespace {

// The text is only compared, so it is written without indentation. The margins are added as
// attributes to make a change of margin alone alter the key.
QByteArray SettingsText(const cPrintPage& page)
{
    pugi::xml_document document;
    pugi::xml_node pages = document.append_child("Pages");
    page.WriteXml(pages);
    for (const auto& [name, value] : {std::pair{"MarginLeft", page.MarginLeft}, std::pair{"MarginRight", page.MarginRight},
                                      std::pair{"MarginTop", page.MarginTop}, std::pair{"MarginBottom", page.MarginBottom}})
        pages.append_attribute(name).set_value(value);
    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    return QByteArray::fromStdString(text.str());
}

} // namespace

// A control not copied here does not cause a redraw when it changes, so a new one that affects the
// page must be added to the key.
PreviewPageKey PreviewPageKeyFor(const PrintControls& controls, const cPrintPage& page)
{
    PreviewPageKey key;
    key.Paper = controls.Paper;
    key.Preview = controls.Preview;
    key.Content = controls.Content;
    key.Quarter = controls.Quarter;
    key.LoadCapacity = controls.LoadCapacity;
    key.Portrait = controls.Portrait;
    key.TextPanelShown = controls.TextPanelShown;
    key.DocumentName = controls.DocumentName;
    key.TableWarning = controls.TableWarning;
    key.DimensionWarning = controls.DimensionWarning;
    key.Settings = SettingsText(page);
    return key;
}

void PrintPreviewModel::PlanChanged()
{
    m_stale = true;
    m_measures.Forget();
}

bool PrintPreviewModel::Rebuild(const PrintControls& controls)
{
    if (!m_plan.PrintPage)
        return false;
    // The controls serve only for this key; the job is not handed them.
    PreviewPageKey key = PreviewPageKeyFor(controls, *m_plan.PrintPage);
    if (!m_stale && m_shown == key)
        return false;
    ++m_rebuilds;
    PrintJob job(m_plan);
    job.UseMeasures(m_measures);
    if (job.Run(PrintToPreview, *m_plan.PrintPage, QString()) != PrintJobResult::Done) {
        // Without a stored key and still stale, the next call tries again even with equal
        // controls. The result is true because the job did run.
        m_shown.reset();
        m_stale = true;
        return true;
    }
    m_shown = std::move(key);
    m_stale = false;
    return true;
}

} // namespace velmarond
