/*
 * Keeps a crane's hook block in the property list, draws its symbol and writes it to the plan. ID
 * 0 means the hook's own values count; with another ID the weight, height and style come from the
 * fields of the row text in CBOText. OfferedRows builds such rows from the database, and the
 * getters and SaveToPlan take them apart with the same helpers, so what is shown and what is saved
 * follow one rule. An empty weight means unknown, which is not the same as 0.
 */
#include "crane/load/cKranHook.h"

#include "app/ErrorLog.h"
#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "core/cPropertyList.h"
#include "crane/core/PartKeys.h"
#include "crane/load/LoadViewStyle.h"
#include "crane/load/LoadWeights.h"
#include "crane/load/PlanAttributes.h"
#include "db/cSqliteDB.h"
#include "platform/TCanvas.h"

#include <pugixml.hpp>

namespace {
// Positions in the row text, counted from 0; they must follow the order in which OfferedRow joins
// the fields.
constexpr int kRowFallsField = 3;
constexpr int kRowWeightField = 5;
constexpr int kRowHeightDField = 6;

constexpr int kMiniCrane = 3;
// Hook symbol sizes in metres: radius, then block heights of the
// rectangular and the tapered block.
constexpr double kSymbolScale = 0.2;
constexpr double kMiniSymbolScale = 0.05;
constexpr double kBlockHeight = 0.8;
constexpr double kTaperedBlockHeight = 1.0;
constexpr double kMiniBlockHeight = 0.25;
constexpr double kMiniTaperedBlockHeight = 0.3;
// The stem and hook pen is a fixed length, not scaled with the view: it
// stays the thinnest pen at every zoom.
constexpr double kStemPen = 0.2;
constexpr double kMiniStemPen = 0.04;

// The hook's values that its plan element writes, found together.
enum WrittenSlot { kIdSlot, kStyleSlot, kWeightSlot, kHeightDSlot, kTextSlot };

// The names stand in the order of WrittenSlot, because SaveToPlan picks the found values by those
// slots. A change to one needs the same change to the other.
const cPropertyList::KeyGroup& WrittenKeys()
{
    static const cPropertyList::KeyGroup keys(velmarond::PartKeys::Joined(
        QStringLiteral("Hook."), {QStringLiteral("ID"), QStringLiteral("Style"), QStringLiteral("Weight"),
                                  QStringLiteral("HeightD"), QStringLiteral("CBOText")}));
    return keys;
}

// A value in storage form: the row's field with "." for the user's
// separator, or the own hook's number.
void WriteValue(pugi::xml_node element, const char* name, const std::optional<QStringView>& rowValue,
                const cPropertyList::Found& own)
{
    // An unknown own value is written as empty text, since a 0 would come back as a known weight.
    const char* ownValue = own.TextIsEmpty() ? "" : FloatToUtf8Dot(own.Double());
    element.append_attribute(name).set_value(rowValue ? DecimalSeparatorToDotUtf8(*rowValue) : ownValue);
}

// One hook block record as a row text of the hook list.
QString OfferedRow(const sqlite_fields& row)
{
    const QString pattern = QStringLiteral("0.0##");
    // The order is part of the row format: falls at 3, weight at 5 and height at 6 are read back
    // by position.
    return QStringList{row.value(u"id"),
                       row.value(u"idhersteller"),
                       FormatFloatFromDB(pattern, row.value(u"geschirr")),
                       FormatFloatFromDB(QStringLiteral("0"), row.value(u"seilstraenge")),
                       FormatFloatFromDB(pattern, row.value(u"traglast")),
                       FormatFloatFromDB(pattern, row.value(u"gewicht")),
                       FormatFloatFromDB(pattern, row.value(u"hoehe"))}
        .join(QLatin1Char(';'));
}
} // namespace

// Sets the hook's values in the list to those of an own hook with weight 0, which is a known
// weight.
cKranHook::cKranHook(cPropertyList* properties)
    : m_keys(properties, QStringLiteral("Hook."))
{
    m_keys.SetInteger(QStringLiteral("ID"), 0);
    m_keys.SetDoubles({"Weight", "HeightD"}, 0.0);
    m_keys.SetText(QStringLiteral("CBOText"), QString());
    m_keys.SetInteger(QStringLiteral("Style"), 0);
}

int cKranHook::GetID() const
{
    return m_keys.Integer(QStringLiteral("ID"));
}

void cKranHook::SetID(int id)
{
    m_keys.SetInteger(QStringLiteral("ID"), id);
}

QString cKranHook::GetCBOText() const
{
    return m_keys.Text(QStringLiteral("CBOText"));
}

void cKranHook::SetCBOText(const QString& text)
{
    m_keys.SetText(QStringLiteral("CBOText"), text);
}

// The fields are views into the given text, which must live as long as they are used. The piece
// after a closing separator is dropped, so "1;2;" has two fields and not three.
cKranHook::RowFields cKranHook::SplitRow(QStringView text)
{
    if (text.isEmpty())
        return {};
    RowFields fields = text.split(QLatin1Char(';'));
    if (text.endsWith(QLatin1Char(';')))
        fields.removeLast();
    return fields;
}

// An own hook gets no fields, even if a row text is still stored.
cKranHook::RowFields cKranHook::RowOf(int id, QStringView text)
{
    return id == 0 ? RowFields() : SplitRow(text);
}

// Style 0 is the rectangular block and 1 the tapered one. A row with 1 fall gives 0, one with 2
// falls gives 1, and a row too short to hold the count gives 0.
int cKranHook::StyleOf(int id, int ownStyle, const RowFields& row)
{
    if (id == 0)
        return ownStyle;
    if (kRowFallsField >= row.size())
        return 0;
    // Text that is no rope count counts as one fall.
    return velmarond::StrToIntDef(row.at(kRowFallsField).toString(), 1) == 1 ? 0 : 1;
}

// No value means that the caller must use the hook's own one. A row too short for the field gives
// "0", so its weight is a known 0.
std::optional<QStringView> cKranHook::RowValue(int id, const RowFields& row, int field)
{
    if (id == 0)
        return std::nullopt;
    return field < row.size() ? row.at(field) : QStringView(u"0");
}

QString cKranHook::OwnOrRowText(const QString& name, int field) const
{
    const int id = GetID();
    // Held in a local variable because the fields only point into it until the value is copied
    // out.
    const QString text = id == 0 ? QString() : GetCBOText();
    const std::optional<QStringView> value = RowValue(id, RowOf(id, text), field);
    if (value)
        return value->toString();
    // An own value left unknown has no text.
    return m_keys.Text(name).isEmpty() ? QString() : FloatToStr(m_keys.Double(name));
}

int cKranHook::GetStyle() const
{
    const int id = GetID();
    const QString text = id == 0 ? QString() : GetCBOText();
    const int ownStyle = id == 0 ? m_keys.Integer(QStringLiteral("Style")) : 0;
    return StyleOf(id, ownStyle, RowOf(id, text));
}

void cKranHook::SetStyle(int style)
{
    m_keys.SetInteger(QStringLiteral("Style"), style);
}

void cKranHook::SetWeight(double weight)
{
    m_keys.SetDouble(QStringLiteral("Weight"), weight);
}

QString cKranHook::GetWeightText() const
{
    return OwnOrRowText(QStringLiteral("Weight"), kRowWeightField);
}

// Callers that must tell an unknown weight from a number need GetKnownWeight; this one falls back
// to converting the same text.
double cKranHook::GetWeight() const
{
    return GetKnownWeight().value_or(StrToFloatLocale(GetWeightText()));
}

std::optional<double> cKranHook::GetKnownWeight() const
{
    return GetID() == 0 ? velmarond::UsableWeight(GetWeightText()) : RowWeight(GetWeightText());
}

// A row text keeps the decimal separator of the system that made it: a
// plan made with the other one still gives its weight.
std::optional<double> cKranHook::RowWeight(QStringView field)
{
    // "0,45" becomes "0.45", a form that is read under either separator.
    return velmarond::UsableWeight(field.toString().replace(QLatin1Char(','), QLatin1Char('.')));
}

// The ID goes to 0 so that the own weight counts and no longer the row's; the empty text then
// makes it unknown. The height comes from the own value from here on as well.
void cKranHook::SetWeightUnknown()
{
    SetID(0);
    SetCBOText(QString());
    m_keys.SetText(QStringLiteral("Weight"), QString());
}

// A row that ends before the weight is not refused, in keeping with RowValue, which reads such a
// weight as 0.
bool cKranHook::RowWeightRefused(const QString& rowText)
{
    const RowFields row = SplitRow(rowText);
    return kRowWeightField < row.size() && !RowWeight(row.at(kRowWeightField));
}

// Rows come in rising order of traglast. A record without a usable weight is logged and left out,
// and the others are still offered.
QStringList cKranHook::OfferedRows(cSqliteDB& db, int craneId)
{
    QStringList rows;
    const sqlite_result records =
        db.Query(QStringLiteral("SELECT * FROM kranhaken WHERE idkran=? ORDER BY traglast;"), {craneId});
    for (const sqlite_fields& record : records) {
        const QString weight = record.value(u"gewicht");
        if (velmarond::UsableWeight(weight)) {
            rows << OfferedRow(record);
            continue;
        }
        WriteErrorLog(QStringLiteral("Crane database: the hook block %1 of crane %2 weighs \"%3\", no weight; "
                                     "it is not offered")
                          .arg(record.value(u"id"), QString::number(craneId), weight));
    }
    return rows;
}

void cKranHook::SetHeightD(double height)
{
    m_keys.SetDouble(QStringLiteral("HeightD"), height);
}

QString cKranHook::GetHeightD() const
{
    return OwnOrRowText(QStringLiteral("HeightD"), kRowHeightDField);
}

double cKranHook::GetHeightDValue() const
{
    return StrToFloatLocale(GetHeightD());
}

bool cKranHook::IsMiniCrane() const
{
    // The crane's own key, outside the hook's part.
    static const cPropertyList::Key craneType(QStringLiteral("CraneType"));
    // Read from the list at each call, so a change of crane type takes effect at once.
    return m_keys.List()->GetInteger(craneType) == kMiniCrane;
}

double cKranHook::GetSymbolScale(int unit) const
{
    return velmarond::FixedLengthInUnit(IsMiniCrane() ? kMiniSymbolScale : kSymbolScale, unit);
}

// Depends on the style, and so on the chosen row: a tapered block is higher than a rectangular
// one.
double cKranHook::GetHeight(int unit) const
{
    const bool tapered = GetStyle() != 0;
    const double metres = IsMiniCrane() ? (tapered ? kMiniTaperedBlockHeight : kMiniBlockHeight)
                                        : (tapered ? kTaperedBlockHeight : kBlockHeight);
    return velmarond::FixedLengthInUnit(metres, unit);
}

// The hook's lowest point is at (x, y) and everything else is built upwards from it. At 100 pixels
// per metre and y = 300, an ordinary crane with a rectangular block has k = 20 and h = 80: the
// circle spans rows 260 to 300, the stem 250 to 260 and the block 220 to 250. The pen follows
// craneType while the sizes follow the list's crane type, so the caller must pass the same one.
void cKranHook::Draw(TCanvas* canvas, double scale, double x, double y, int craneType, int unit) const
{
    using velmarond::TruncToInt;
    const int callersWidth = canvas->Pen().Width();
    const double k = GetSymbolScale(unit) * scale;
    const double h = GetHeight(unit) * scale;
    const int cx = TruncToInt(x);
    const int stemBottom = TruncToInt(y - 2 * k);
    const int stemTop = TruncToInt(y - 2.5 * k);
    canvas->Pen().SetColor(clBlack);
    canvas->Brush().SetColor(clBlack);
    // The fixed length is cut to whole pixels: 0.2 becomes 0, the thinnest pen.
    canvas->Pen().SetWidth(
        TruncToInt(velmarond::FixedLengthInUnit(craneType == kMiniCrane ? kMiniStemPen : kStemPen, unit)));
    canvas->MoveTo(cx, stemBottom);
    canvas->LineTo(cx, stemTop);
    // Three quarters of the circle, from its top round the left to three
    // o'clock: the hook's mouth opens to the upper right.
    canvas->Arc(TruncToInt(x - k), stemBottom, TruncToInt(x + k), TruncToInt(y), cx, stemBottom, TruncToInt(x + k),
                TruncToInt(y - k));
    canvas->Pen().SetWidth(1);
    const int blockTop = TruncToInt(y - h);
    if (GetStyle() == 0) {
        canvas->Polygon({QPoint(TruncToInt(x - k), blockTop), QPoint(TruncToInt(x + k), blockTop),
                         QPoint(TruncToInt(x + k), stemTop), QPoint(TruncToInt(x - k), stemTop)});
    } else {
        // The tapered block narrows downwards: with k = 20 it reaches 30 pixels to each side at
        // its top and about 13 at the stem.
        canvas->Polygon({QPoint(TruncToInt(x - 1.5 * k), blockTop), QPoint(TruncToInt(x - 2 * k / 3), stemTop),
                         QPoint(TruncToInt(x + 2 * k / 3), stemTop), QPoint(TruncToInt(x + 1.5 * k), blockTop)});
    }
    // The width goes back to the caller's; the pen and brush colours stay black.
    canvas->Pen().SetWidth(callersWidth);
}

// Looks the values up once as a group and derives style, weight and height as the getters do. For
// a chosen row these are the row's values, and the own ones left in the list are not written.
void cKranHook::SaveToPlan(pugi::xml_node craneElement) const
{
    const cPropertyList::Found* values = m_keys.List()->Locate(WrittenKeys());
    const int id = values[kIdSlot].Integer();
    const QString text = values[kTextSlot].Text();
    const RowFields row = RowOf(id, text);
    pugi::xml_node element = craneElement.append_child("Hook");
    velmarond::WriteAttribute(element, "id", id);
    velmarond::WriteAttribute(element, "Style", StyleOf(id, values[kStyleSlot].Integer(), row));
    WriteValue(element, "Weight", RowValue(id, row, kRowWeightField), values[kWeightSlot]);
    WriteValue(element, "HeightD", RowValue(id, row, kRowHeightDField), values[kHeightDSlot]);
    // The row's fields are the hook record's own texts, names as well as
    // numbers: any separator change would alter them on the way back.
    element.append_attribute("Text").set_value(TextToUtf8(text));
}

// An empty factory, or one that returns no dialog, makes this do nothing. The crane is set before
// loading, with -1 in place of a hook's ID.
void cKranHook::EditNew(int craneId, const velmarond::HookDialogFactory& makeDialog)
{
    const std::unique_ptr<velmarond::IHookDialog> dialog = makeDialog ? makeDialog() : nullptr;
    if (!dialog)
        return;
    dialog->SetCraneID(craneId);
    dialog->LoadHook(-1);
    dialog->ShowModal();
}

// Passes no crane, only the hook's ID. The dialog is destroyed on return, once ShowModal has
// ended.
void cKranHook::Edit(int hookId, const velmarond::HookDialogFactory& makeDialog)
{
    const std::unique_ptr<velmarond::IHookDialog> dialog = makeDialog ? makeDialog() : nullptr;
    if (!dialog)
        return;
    dialog->LoadHook(hookId);
    dialog->ShowModal();
}

cPropertyList* cKranHook::GetProperties() const
{
    return m_keys.List();
}
