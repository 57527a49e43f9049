#include "crane/load/cKranHook.h"

#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "crane/core/PartKeys.h"
#include "crane/load/LoadViewStyle.h"
#include "platform/TCanvas.h"

namespace {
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
} // namespace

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

QStringList cKranHook::RowFields() const
{
    const QString text = GetCBOText();
    if (text.isEmpty())
        return {};
    QStringList fields = text.split(QLatin1Char(';'));
    if (text.endsWith(QLatin1Char(';')))
        fields.removeLast();
    return fields;
}

QString cKranHook::OwnOrRowText(const QString& name, int field) const
{
    if (GetID() == 0)
        return FloatToStr(m_keys.Double(name));
    const QStringList row = RowFields();
    return field < row.size() ? row.at(field) : QStringLiteral("0");
}

int cKranHook::GetStyle() const
{
    if (GetID() == 0)
        return m_keys.Integer(QStringLiteral("Style"));
    const QStringList row = RowFields();
    if (kRowFallsField >= row.size())
        return 0;
    // Text that is no rope count counts as one fall.
    return velmarond::StrToIntDef(row.at(kRowFallsField), 1) == 1 ? 0 : 1;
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

double cKranHook::GetWeight() const
{
    return StrToFloatLocale(GetWeightText());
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
    return m_keys.List()->GetInteger(craneType) == kMiniCrane;
}

double cKranHook::GetSymbolScale(int unit) const
{
    return velmarond::FixedLengthInUnit(IsMiniCrane() ? kMiniSymbolScale : kSymbolScale, unit);
}

double cKranHook::GetHeight(int unit) const
{
    const bool tapered = GetStyle() != 0;
    const double metres = IsMiniCrane() ? (tapered ? kMiniTaperedBlockHeight : kMiniBlockHeight)
                                        : (tapered ? kTaperedBlockHeight : kBlockHeight);
    return velmarond::FixedLengthInUnit(metres, unit);
}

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
        canvas->Polygon({QPoint(TruncToInt(x - 1.5 * k), blockTop), QPoint(TruncToInt(x - 2 * k / 3), stemTop),
                         QPoint(TruncToInt(x + 2 * k / 3), stemTop), QPoint(TruncToInt(x + 1.5 * k), blockTop)});
    }
    canvas->Pen().SetWidth(callersWidth);
}

void cKranHook::EditNew(int craneId, const velmarond::HookDialogFactory& makeDialog)
{
    const std::unique_ptr<velmarond::IHookDialog> dialog = makeDialog ? makeDialog() : nullptr;
    if (!dialog)
        return;
    dialog->SetCraneID(craneId);
    dialog->LoadHook(-1);
    dialog->ShowModal();
}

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
