/*
 * Holds the rows of the drawing-object panel and the panel state beside them. The table kRows
 * drives both the constructor, which creates the rows, and Translate, which sets captions and
 * suffixes, so a row is described in one place. The setters store their value first and then
 * report its name through Changed, so an observer can read the new value back from the object.
 */
#include "planner/DrawObjectInspector.h"

#include <limits>
#include <utility>

namespace velmarond {

const QString DrawObjectInspector::kName = QStringLiteral("NextInspectorDrawObjects");
const QString DrawObjectInspector::kHeading = QStringLiteral("nxtbarDrawingType");
const QString DrawObjectInspector::kLength = QStringLiteral("nxcalcDrawingLength");
const QString DrawObjectInspector::kHeight = QStringLiteral("nxcalcDrawingHeight");
const QString DrawObjectInspector::kDepth = QStringLiteral("nxcalcDrawingDepth");
const QString DrawObjectInspector::kDiagonal = QStringLiteral("nxcalcDrawingDiagonal");
const QString DrawObjectInspector::kAngle = QStringLiteral("nxspinDrawingAngle");
const QString DrawObjectInspector::kProportional = QStringLiteral("nxchkDrawingProportional");
const QString DrawObjectInspector::kText = QStringLiteral("nxtxtDrawingText");
const QString DrawObjectInspector::kLineColor = QStringLiteral("nxcolorLine");
const QString DrawObjectInspector::kFillColor = QStringLiteral("nxcolorFill");
const QString DrawObjectInspector::kFontSize = QStringLiteral("nxspinFontSize");
const QString DrawObjectInspector::kLineWidth = QStringLiteral("nxspinLineWidth");
const QString DrawObjectInspector::kLocked = QStringLiteral("nxchkDrawingLocked");
const QString DrawObjectInspector::kPosition = QStringLiteral("nxtbarPosition");
const QString DrawObjectInspector::kStart = QStringLiteral("nxtbarStart");
const QString DrawObjectInspector::kStartX = QStringLiteral("nxcalcStartX");
const QString DrawObjectInspector::kStartY = QStringLiteral("nxcalcStartY");
const QString DrawObjectInspector::kStartZ = QStringLiteral("nxcalcStartZ");
const QString DrawObjectInspector::kEnd = QStringLiteral("nxtbarEnd");
const QString DrawObjectInspector::kEndX = QStringLiteral("nxcalcEndX");
const QString DrawObjectInspector::kEndY = QStringLiteral("nxcalcEndY");
const QString DrawObjectInspector::kEndZ = QStringLiteral("nxcalcEndZ");
const QString DrawObjectInspector::kImageEditAction = QStringLiteral("actDrawImageEdit");
const QString DrawObjectInspector::kPanelHeight = QStringLiteral("NxFlipPanelDrawingObject");
const QString DrawObjectInspector::kEditRow = QStringLiteral("editRow");

namespace {

using Kind = InspectorItemKind;

// Translate acts on Length and Degree; a row marked None never has its suffix set there.
enum class Suffix { None, Length, Degree };

struct RowEntry
{
    // Points at the name constant instead of copying it, so the table and the callers share one
    // string. The pointer is never null, as the loops dereference it unchecked.
    const QString* name;
    Kind kind;
    // Null for the heading alone, which the constructor turns into an empty parent name.
    const QString* parent;
    // Empty where the caption does not come from the language: the heading and the six point rows.
    const char* captionKey;
    Suffix suffix;
};

using I = DrawObjectInspector;

// The constructor adds rows in this order, and a parent stands before its children: kPosition
// comes before kStart, and kStart before kStartX. Keep that when inserting a row.
const RowEntry kRows[] = {
    {&I::kHeading, Kind::Toolbar, nullptr, "", Suffix::None},
    {&I::kLength, Kind::Calc, &I::kHeading, "word.length", Suffix::Length},
    {&I::kHeight, Kind::Calc, &I::kHeading, "word.height", Suffix::Length},
    {&I::kDepth, Kind::Calc, &I::kHeading, "word.depth", Suffix::Length},
    {&I::kDiagonal, Kind::Calc, &I::kHeading, "word.diagonal", Suffix::Length},
    {&I::kAngle, Kind::Spin, &I::kHeading, "word.angle", Suffix::Degree},
    {&I::kProportional, Kind::Check, &I::kHeading, "word.proportional", Suffix::None},
    {&I::kText, Kind::Text, &I::kHeading, "word.text", Suffix::None},
    {&I::kLineColor, Kind::Color, &I::kHeading, "word.color", Suffix::None},
    {&I::kFillColor, Kind::Color, &I::kHeading, "word.color.fill", Suffix::None},
    {&I::kFontSize, Kind::Spin, &I::kHeading, "word.fontsize", Suffix::Length},
    {&I::kLineWidth, Kind::Spin, &I::kHeading, "word.penwidth", Suffix::Length},
    {&I::kLocked, Kind::Check, &I::kHeading, "word.locked", Suffix::None},
    {&I::kPosition, Kind::Toolbar, &I::kHeading, "word.position", Suffix::None},
    {&I::kStart, Kind::Toolbar, &I::kPosition, "word.startposition", Suffix::None},
    {&I::kStartX, Kind::Calc, &I::kStart, "", Suffix::Length},
    {&I::kStartY, Kind::Calc, &I::kStart, "", Suffix::Length},
    {&I::kStartZ, Kind::Calc, &I::kStart, "", Suffix::Length},
    {&I::kEnd, Kind::Toolbar, &I::kPosition, "word.endposition", Suffix::None},
    {&I::kEndX, Kind::Calc, &I::kEnd, "", Suffix::Length},
    {&I::kEndY, Kind::Calc, &I::kEnd, "", Suffix::Length},
    {&I::kEndZ, Kind::Calc, &I::kEnd, "", Suffix::Length},
};

// The spin rows: the angle steps by whole degrees; font size and line width
// by their fine steps, up to 1000 and never below 0.
const std::pair<const QString*, InspectorModel::SpinRange> kSpinRanges[] = {
    {&I::kAngle, {1.0, -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity(),
                  QStringLiteral("0.0")}},
    {&I::kFontSize, {0.05, 0.0, 1000.0, QString()}},
    {&I::kLineWidth, {0.01, 0.0, 1000.0, QString()}},
};

const RowEntry* FindEntry(const QString& row)
{
    // Compares the text of the names, not their addresses, so a row name built elsewhere is found
    // too. An unknown name gives null.
    for (const RowEntry& entry : kRows) {
        if (*entry.name == row)
            return &entry;
    }
    return nullptr;
}

// The point rows are captioned by their axis.
QString AxisCaption(const QString& row)
{
    // The axis is the last letter of the row name: "nxcalcStartX" gives "X". A renamed point row
    // must still end in its axis.
    return row.right(1);
}

} // namespace

DrawObjectInspector::DrawObjectInspector() : m_rows(kName)
{
    for (const RowEntry& entry : kRows) {
        m_rows.AddRow(*entry.name, entry.kind, entry.parent ? *entry.parent : QString());
        // Toolbar rows only head a group and hold no value to type, so they are read-only from the
        // start.
        m_rows.SetReadOnly(*entry.name, entry.kind == Kind::Toolbar);
    }
    // Set once here, because these rows have no caption key and Translate leaves their captions
    // alone.
    for (const QString* point : {&kStartX, &kStartY, &kStartZ, &kEndX, &kEndY, &kEndZ})
        m_rows.SetCaption(*point, AxisCaption(*point));
    for (const auto& [row, range] : kSpinRanges)
        m_rows.SetRange(*row, range);
}

QString DrawObjectInspector::CaptionKey(const QString& row)
{
    const RowEntry* entry = FindEntry(row);
    // An unknown row and a row without a key both give an empty string.
    return entry ? QString::fromLatin1(entry->captionKey) : QString();
}

void DrawObjectInspector::Translate(const std::function<QString(const QString&)>& text, const QString& lengthUnit)
{
    for (const RowEntry& entry : kRows) {
        const QString key = QString::fromLatin1(entry.captionKey);
        // Looking up an empty key would overwrite the axis letters and the heading, whose caption
        // follows the selected object.
        if (!key.isEmpty())
            m_rows.SetCaption(*entry.name, text(key));
        if (entry.suffix == Suffix::Length)
            m_rows.SetSuffix(*entry.name, lengthUnit);
        else if (entry.suffix == Suffix::Degree)
            m_rows.SetSuffix(*entry.name, QStringLiteral("\u00B0"));
    }
}

void DrawObjectInspector::SetImageEditVisible(bool visible)
{
    // An unchanged value is not reported, so the observer hears only of real switches.
    if (m_imageEditVisible == visible)
        return;
    m_imageEditVisible = visible;
    Changed(kImageEditAction);
}

void DrawObjectInspector::RequestEdit(const QString& row)
{
    // There is no comparison with the old row here: this is a request, and asking for the same row
    // twice must reach the observer twice.
    m_editRow = row;
    Changed(kEditRow);
}

void DrawObjectInspector::SetPanelHeight(int height)
{
    // A repeated layout with the same result stops here and does not notify again.
    if (m_panelHeight == height)
        return;
    m_panelHeight = height;
    Changed(kPanelHeight);
}

int DrawObjectInspector::CountShownRows() const
{
    // The callback takes precedence because the model's own count does not leave out rows inside
    // collapsed groups.
    return ShownRowCount ? ShownRowCount() : m_rows.VisibleRowCount();
}

void DrawObjectInspector::Changed(const QString& what) const
{
    // The observer is optional; without one the state is stored all the same and can be read
    // through the getters.
    if (m_observer)
        m_observer(what);
}

} // namespace velmarond
