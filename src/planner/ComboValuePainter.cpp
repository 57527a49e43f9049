/*
 * Turns the raw line chosen in a combo row into words, a number with its unit, or a picture, and
 * paints it into a cell. BindAll marks the rows as custom drawn and gives both inspectors one
 * handler, which strips the row name down to its key and passes it to DrawComboValue. That method
 * fills the cell, then sends the pad, load and hook rows down their own branches and the other
 * keys through DisplayText. The lines are read from the panel's choices at each paint, so a
 * changed list needs no notice here.
 */
#include "planner/ComboValuePainter.h"

#include "core/NumberText.h"
#include "crane/boom/ConfigurationCodes.h"
#include "crane/boom/cKranChart.h"
#include "crane/undercarriage/OutriggerBaseText.h"
#include "language/cLanguage.h"
#include "platform/ListControls.h"
#include "platform/PlanWindowModel.h"
#include "platform/TCanvas.h"
#include "platform/TImageList.h"

#include <utility>

namespace velmarond {

namespace {

// RowOfKey puts this in front of a key and KeyOfRow takes it off again, so the two stay each
// other's inverse only while both use it.
const QString kRowPrefix = QStringLiteral("nxcbo");
// A row's words begin this far right of its picture's left edge.
constexpr int kTextAfterPicture = 22;

// The pad types' words, by pad type.
const char* const kPadTypeWords[] = {"word.outrigger.pads.rectangular", "word.outrigger.pads.round"};

// The load shapes' drawing actions, by load type.
const char* const kShapeActions[] = {"actDrawCube",       "actDrawZylinder",   "actDrawTank",
                                     "actDrawPyramide",   "actDrawSaddleroof", "actDrawCone"};

// Each key needs a branch in DisplayText or DrawComboValue; one without either paints an empty
// cell.
QStringList KeyList()
{
    QStringList keys;
    for (const char* key : {"BoomType", "AddOn", "OperationMode", "Counterweight", "CentralCounterweight",
                            "SuspendCounterweight", "OutriggerBase", "TippingLoad", "WorkingArea", "Telescope",
                            "MainBoomLength", "MainboomAddOnLength", "MainboomAngle", "JibAngle", "JibLength",
                            "JibAngleAfter", "HydraulicAngle", "MinUK", "OutriggerPadsTypes", "LoadType",
                            "HookType"})
        keys << QLatin1String(key);
    return keys;
}

} // namespace

ComboValuePainter::ComboValuePainter(Context context) : m_context(std::move(context)) {}

const QStringList& ComboValuePainter::Keys()
{
    // Built on the first call and kept, so the returned reference stays valid for callers.
    static const QStringList keys = KeyList();
    return keys;
}

QString ComboValuePainter::RowOfKey(const QString& key)
{
    return kRowPrefix + key;
}

// "nxcboJibAngle" gives "JibAngle"; a name without the prefix gives an empty string, which the
// draw handler takes as a row that is not its own.
QString ComboValuePainter::KeyOfRow(const QString& row)
{
    return row.startsWith(kRowPrefix) ? row.mid(kRowPrefix.size()) : QString();
}

void ComboValuePainter::BindComboItem(InspectorModel& inspector, const QString& key)
{
    inspector.SetCustomDraw(RowOfKey(key), true);
}

void ComboValuePainter::BindAll(PlanWindowModel& panel) const
{
    for (const QString& key : Keys()) {
        // A key whose row neither inspector has is passed over, so a panel may carry fewer rows
        // than there are keys.
        if (InspectorModel* inspector = panel.InspectorOf(RowOfKey(key)))
            BindComboItem(*inspector, key);
    }
    // The handler keeps a pointer to this painter, not a copy, so it follows the one BindAll was
    // called on.
    const auto draw = [this](const QString& row, TCanvas& canvas, bool selected, const TRect& rect, int index,
                             int inset, bool valueAlone) {
        const QString key = KeyOfRow(row);
        if (!key.isEmpty())
            DrawComboValue(key, canvas, selected, rect, index, inset, valueAlone);
    };
    panel.CraneInspector().SetDrawHandler(draw);
    panel.LoadInspector().SetDrawHandler(draw);
}

QString ComboValuePainter::Word(const char* key) const
{
    return m_context.language ? m_context.language->GetText(QLatin1String(key)) : QString();
}

// Without a panel the count is 0, which makes Entry and DisplayText return empty texts.
int ComboValuePainter::Count(const QString& key) const
{
    return m_context.panel ? int(m_context.panel->Choices(RowOfKey(key)).lines.size()) : 0;
}

QString ComboValuePainter::Entry(const QString& key, int index) const
{
    // The bounds are checked here because QStringList::at must not be called with an index outside
    // the list.
    if (m_context.panel == nullptr || index < 0 || index >= Count(key))
        return {};
    return m_context.panel->Choices(RowOfKey(key)).lines.at(index);
}

QString ComboValuePainter::DisplayText(const QString& key, int index) const
{
    if (index == -1 || index >= Count(key) || m_context.language == nullptr)
        return {};
    const QString entry = Entry(key, index);
    const cLanguage& language = *m_context.language;
    const QString length = entry + QLatin1Char(' ') + m_context.lengthUnit;
    const QString weight = entry + QLatin1Char(' ') + m_context.weightUnit;
    const QString degrees = entry + QStringLiteral("°");
    // A value of -1 stands for a variable counterweight and shows a word in place of a number with
    // its unit. The exact comparison holds because -1 has an exact floating-point form.
    const bool variable = StrToFloatLocale(entry) == -1.0;
    if (key == QLatin1String("BoomType"))
        return BoomTypeGetTextFromValue(StrToIntDef(entry, -1), language);
    if (key == QLatin1String("AddOn"))
        return AddOnGetTextFromValue(StrToIntDef(entry, -1), language);
    if (key == QLatin1String("OperationMode"))
        return OperationModeGetTextFromValue(entry, language);
    if (key == QLatin1String("Counterweight") || key == QLatin1String("SuspendCounterweight"))
        return variable ? Word("word.variabel") : weight;
    if (key == QLatin1String("CentralCounterweight"))
        return weight;
    if (key == QLatin1String("OutriggerBase")) {
        const QString text = OutriggerBaseText(entry, language);
        // The unit follows only a real width: an entry of 6.5 gets it after the text, an entry of
        // 0 shows the text alone.
        return StrToFloatLocale(entry) > 0.01 ? text + QLatin1Char(' ') + m_context.lengthUnit : text;
    }
    if (key == QLatin1String("TippingLoad"))
        return entry;
    if (key == QLatin1String("WorkingArea"))
        return WorkingAreaGetTextFromValue(StrToIntDef(entry, -1), language);
    if (key == QLatin1String("Telescope")) {
        // The chart is asked for at each call because the active crane can change between paints;
        // without a chart the text is empty.
        const cKranChart* chart = m_context.activeChart ? m_context.activeChart() : nullptr;
        return chart ? chart->GetTelescopeStateText(StrToIntDef(entry, -1)) : QString();
    }
    for (const char* lengthKey : {"MainBoomLength", "MainboomAddOnLength", "JibLength", "MinUK"})
        if (key == QLatin1String(lengthKey))
            return length;
    for (const char* angleKey : {"MainboomAngle", "JibAngle", "JibAngleAfter", "HydraulicAngle"})
        if (key == QLatin1String(angleKey))
            return degrees;
    return {};
}

void ComboValuePainter::DrawComboValue(const QString& key, TCanvas& canvas, bool selected, const TRect& rect,
                                       int index, int inset, bool valueAlone) const
{
    // An empty choice paints an empty cell whatever the key.
    const QString painted = index == -1 ? QString() : key;
    // The colours come before the fill, which paints with the canvas brush. The number of choices
    // goes along because it decides whether the row stands out.
    SetGridCellColors(canvas, selected, Count(painted));
    canvas.FillRect(rect);
    const int x = rect.Left + inset;
    const int y = rect.Top + inset;
    // For pads the line's index is itself the pad type; it picks both picture and word, and the
    // entry's text is not read.
    if (painted == QLatin1String("OutriggerPadsTypes")) {
        DrawPicture(canvas, m_context.padPictures, index, x, y);
        if (index >= 0 && index < int(std::size(kPadTypeWords)))
            canvas.TextOut(x + kTextAfterPicture, y, Word(kPadTypeWords[index]));
    } else if (painted == QLatin1String("LoadType")) {
        DrawLoadType(canvas, rect, index, inset);
    } else if (painted == QLatin1String("HookType")) {
        DrawHookType(canvas, rect, index, inset, valueAlone);
    } else {
        // An empty choice also ends here, and its text is empty, so only the filled background
        // remains.
        canvas.TextOut(x, y, DisplayText(painted, index));
    }
}

// A missing list or an index past its end draws no picture, while the caller still writes the
// words beside the gap.
void ComboValuePainter::DrawPicture(TCanvas& canvas, const TImageList* pictures, int index, int x, int y) const
{
    if (pictures != nullptr && index >= 0 && index < pictures->Count())
        canvas.Draw(x, y, pictures->Pixmap(index).toImage());
}

void ComboValuePainter::DrawLoadType(TCanvas& canvas, const TRect& rect, int index, int inset) const
{
    const int x = rect.Left + inset;
    const int y = rect.Top + inset;
    DrawPicture(canvas, m_context.loadPictures, index, x, y);
    // The index picks picture and caption alike: 0 gives the caption of actDrawCube, 5 that of
    // actDrawCone, and from 6 on no caption is written.
    if (index >= 0 && index < int(std::size(kShapeActions)) && m_context.actionCaption)
        canvas.TextOut(x + kTextAfterPicture, y, m_context.actionCaption(QLatin1String(kShapeActions[index])));
}

// A hook block's size, and its capacity at the right where it stays clear
// of the size.
void ComboValuePainter::DrawHookType(TCanvas& canvas, const TRect& rect, int index, int inset, bool valueAlone) const
{
    const int x = rect.Left + inset;
    const int y = rect.Top + inset;
    if (index == 0) {
        canvas.TextOut(x, y, Word("planner.freeinsert"));
        return;
    }
    const QString entry = Entry(QStringLiteral("HookType"), index);
    if (entry.isEmpty())
        return;
    // The entry is a list parted by semicolons, counted from 0: field 2 is the size, field 4 the
    // capacity. "a;b;30;c;12" shows 30 at the left and 12 in the capacity text.
    const QStringList fields = entry.split(QLatin1Char(';'));
    // An entry with too few fields gives empty texts instead of reading past the end of the list.
    const auto field = [&](int i) { return i < fields.size() ? fields.at(i) : QString(); };
    canvas.TextOut(x, y, field(2));
    if (valueAlone)
        return;
    const QString capacity =
        Word("word.max") + QStringLiteral(": ") + field(4) + QLatin1Char(' ') + m_context.weightUnit;
    // With a right edge of 200, an inset of 2 and a capacity text 60 wide, left is 200 - 2 - 60 =
    // 138; the text is drawn only if the size and one space after it end at 138 or before.
    const int left = rect.Right - inset - canvas.TextWidth(capacity);
    if (left >= x + canvas.TextWidth(field(2) + QLatin1Char(' ')))
        canvas.TextOut(left, y, capacity);
}

} // namespace velmarond
