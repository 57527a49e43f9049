/*
 * Turns the texts of the editor's form into a scale, a slewing centre and an outrigger length,
 * then draws the crane into three canvases. DrawEditorViews runs the sequence: clear, place, set
 * the outriggers, remove the boom, draw. The placement is computed once from the front view's size
 * and reused by the other two, so all three share one scale. The crane object itself is modified
 * on the way and is not restored afterwards.
 */
#include "editors/EditorViews.h"

#include "core/DegreeMath.h"
#include "core/NumberText.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/IFormFields.h"
#include "crane/core/cKran.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "platform/TCanvas.h"

#include <QStringList>

#include <iterator>

namespace velmarond {

namespace {

// Must match the position of "edtChainLength" in ChassisLengthField; it also selects the field of
// the rotation centre.
constexpr int kCrawlerChassis = 3;
constexpr int kKeepOutriggers = 5;

double FieldNumber(const IFormFields& form, const QString& name)
{
    return StrToFloatLocale(form.FieldText(name));
}

void Clear(const EditorCanvas& view)
{
    view.Canvas->Brush().SetColor(clWhite);
    view.Canvas->Brush().SetStyle(TBrushStyle::Solid);
    view.Canvas->Rectangle(0, 0, view.Width, view.Height);
}

} // namespace

QString ChassisLengthField(int chassisType)
{
    // Indexed by the chassis type, so the order of the names matters.
    static const char* const kFields[] = {"edt0ChassisLength", "edt1ChassisLength", "edt2ChassisLength",
                                          "edtChainLength", "edt4ChassisLength"};
    if (chassisType < 0 || chassisType >= int(std::size(kFields)))
        return {};
    return QString::fromLatin1(kFields[chassisType]);
}

EditorViewPlacement PlaceEditorViews(const IFormFields& form, int frontWidth, int frontHeight, int viewMargin)
{
    EditorViewPlacement place;
    const int chassisType = form.FieldItemIndex(QStringLiteral("cboChassisType"));
    const QString lengthField = ChassisLengthField(chassisType);
    const double length = lengthField.isEmpty() ? 0 : FieldNumber(form, lengthField);
    // With a front width of 800, a margin of 100 and a length of 10 the scale is 70. The test also
    // keeps a zero length from being divided by.
    if (length > 0)
        place.Scale = TruncToInt((frontWidth - viewMargin) / length);
    const QString centreField =
        chassisType == kCrawlerChassis ? QStringLiteral("edtChainAxle") : QStringLiteral("edtRotationCenterFromBack");
    // Needs the final scale, so it follows the step above: a centre of 3.5 at scale 70 gives an
    // offset of 245, and FrontX becomes 800 - 30 - 245 = 525.
    if (!form.FieldText(centreField).isEmpty())
        place.Offset = TruncToInt(FieldNumber(form, centreField) * place.Scale);
    place.FrontX = frontWidth - 30 - place.Offset;
    place.GroundY = frontHeight - 50;
    return place;
}

void SetViewOutriggerLength(cKran& crane, const IFormFields& form, bool tracksUseOutriggerBase)
{
    const QStringList values = form.FieldText(QStringLiteral("edtOutriggerBase")).split(QLatin1Char(';'));
    // Splitting an empty text still yields one empty item, so first() has an element to return;
    // that blank item becomes -1.
    const double first = values.first().trimmed().isEmpty() ? -1 : StrToFloatLocale(values.first());
    const int type = form.FieldItemIndex(QStringLiteral("cboOutriggerBaseType"));
    cKranOutriggerbase* outriggers = crane.GetOutriggerbase();
    if ((type >= 1 && type <= 4) || (type == 0 && tracksUseOutriggerBase))
        outriggers->SetLength(first);
    else if (type != kKeepOutriggers)
        outriggers->SetLength(-1);
}

void DrawEditorViews(cKran& crane, const IFormFields& form, bool tracksUseOutriggerBase,
                     const EditorCanvas& front, const EditorCanvas& side, const EditorCanvas& top,
                     int viewMargin, int selector)
{
    for (const EditorCanvas* view : {&front, &side, &top})
        Clear(*view);
    const EditorViewPlacement place = PlaceEditorViews(form, front.Width, front.Height, viewMargin);
    SetViewOutriggerLength(crane, form, tracksUseOutriggerBase);
    // This and the outrigger length must be set before the draw calls, which take both from the
    // crane.
    crane.GetBoom()->SetType(-1);
    crane.DrawSide(front.Canvas, place.Scale, place.FrontX, place.GroundY, selector, 0);
    // The side view is centred on its own width but stands on the front view's ground line.
    crane.DrawSide(side.Canvas, place.Scale, side.Width / 2, place.GroundY, selector, 90);
    crane.DrawTop(top.Canvas, place.Scale, place.FrontX, front.Height / 2, selector, 0);
}

} // namespace velmarond
