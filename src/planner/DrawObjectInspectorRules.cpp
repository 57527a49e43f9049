/*
 * Carries values between the selected drawing objects and the panel rows, in both directions. Fill
 * chooses the rows for the selection, lets Layout set the panel height and has Apply write the
 * object's values. Change takes an edited row, hands it to ChangeStyle or ChangeGeometry, marks
 * the plan modified and calls Apply to refresh the other rows. Both directions ask ObjectsInUse
 * for the object list. Rows are written under a cUpdatesLock on the plan's UpdatesLocked, and
 * Change refuses to work while that is set, so values written here are not taken for user edits.
 */
#include "planner/DrawObjectInspectorRules.h"

#include "core/ColorText.h"
#include "core/NumberText.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "crane/core/cKranMeasurementsView.h"
#include "planner/DrawObjectInspector.h"
#include "planner/IPlanerWindow.h"
#include "planner/PlanViewPages.h"
#include "planner/cPlaner.h"
#include "planner/cUpdatesLock.h"
#include "site/cBaseObject.h"
#include "site/cDraw.h"
#include "site/cImage.h"
#include "site/cMeasurementEntities.h"
#include "site/cObject2D_TwoPoint.h"
#include "site/cObject3D.h"
#include "site/cObject3D_TwoPoint.h"
#include "site/cObjectList.h"
#include "site/cPolygone.h"
#include "site/cText.h"

#include <cmath>

namespace velmarond {

namespace {

using I = DrawObjectInspector;

// The fill colour that objects get when the fill colour row is emptied; an emptied line colour
// becomes clBlack instead.
constexpr TColor kEmptyFillColor = 0xC0C0C0;
// Sizes and coordinates show three decimals, so 2.5 reads 2.500. ChangeGeometry also uses this
// format to decide whether a diagonal counts as zero.
const QString kSizeFormat = QStringLiteral("0.000");

struct KindPage
{
    // The number that GetType returns. The two tables are kept apart, and ShowRows picks one by
    // the object's class.
    int type;
    const char* page;
};

const KindPage k2DPages[] = {
    {2, "planner.property.line"},         {5, "planner.property.rectangle"}, {6, "planner.property.ellipse"},
    {7, "planner.property.circle"},       {8, "planner.property.triangle"},  {15, "planner.property.dimensioning"},
    {19, "planner.property.arrow"},       {23, "planner.property.image"},
};

const KindPage k3DPages[] = {
    {10, "planner.property.cuboid"},    {11, "planner.property.pyramid"}, {12, "planner.property.cylinder"},
    {14, "planner.property.3dline"},    {17, "planner.property.saddleroof"}, {18, "planner.property.tank"},
    {20, "planner.property.cone"},      {22, "planner.property.pentroof"},
};

template <size_t N>
QString PageOf(const KindPage (&pages)[N], int type)
{
    for (const KindPage& entry : pages) {
        if (entry.type == type)
            return QString::fromLatin1(entry.page);
    }
    // A type without an entry gives an empty page, and ShowRows then leaves the help pane as it
    // is.
    return {};
}

// Kinds of 2D two-point objects whose diagonal the inspector offers.
bool HasDiagonal(int type)
{
    // The list names the exceptions, so a new type gets the diagonal row unless it is added here.
    // Type 2, the line, has it; type 5, the rectangle, does not.
    return type != 5 && type != 6 && type != 7 && type != 8 && type != 23;
}

// Solids that stand round about their axis, or a line: no turn about y.
bool HasAngle(int type)
{
    return type != 12 && type != 14 && type != 20;
}

bool IsEmpty(const QString& value)
{
    // A text of blanks alone counts as empty too.
    return value.trimmed().isEmpty();
}

} // namespace

// The panel is looked up once, here. For a plan without a window it stays null, and Fill, Apply,
// Layout and Change then return without doing anything.
DrawObjectInspectorRules::DrawObjectInspectorRules(cPlaner& plan)
    : m_plan(plan), m_panel(plan.OwnerForm ? plan.OwnerForm->DrawObjectPanel() : nullptr)
{
}

cObjectList* DrawObjectInspectorRules::ObjectsInUse(const cPlaner& plan)
{
    if (!plan.OwnerForm)
        return nullptr;
    // On the measurements page the objects belong to the active crane's sketch, on the other pages
    // to the plan's draw layer. A missing link in either chain gives null, which the callers treat
    // like an empty selection.
    if (plan.OwnerForm->ViewPageIndex() != PageMeasurements)
        return plan.DrawLayer ? plan.DrawLayer->GetObjectList() : nullptr;
    const cKran* crane = plan.Cranes ? plan.Cranes->GetActiveCrane() : nullptr;
    cKranMeasurementsView* sketch = crane ? crane->GetMeasurementsView() : nullptr;
    // Casting the address gives null when the sketch holds another kind of entities; casting the
    // reference would throw.
    auto* entities = sketch ? dynamic_cast<cMeasurementEntities*>(&sketch->GetEntities()) : nullptr;
    return entities ? &entities->GetObjectList() : nullptr;
}

void DrawObjectInspectorRules::Fill()
{
    cObjectList* list = ObjectsInUse(m_plan);
    // Without a selection the panel keeps what it last showed.
    if (!m_panel || !list || list->GetSelectedCount() == 0)
        return;
    const cBaseObject* first = list->GetObject(list->GetSelectedIndex(0));
    if (!first)
        return;
    // Hidden first for every selection; only ShowRows turns it on again, for a single image.
    m_panel->SetImageEditVisible(false);
    {
        // The inner block ends this lock before Layout and Apply; Apply takes its own.
        const cUpdatesLock lock(m_plan.UpdatesLocked);
        // Closed under the lock and before the rows switch, so a Change call set off by the
        // closing editor is refused and cannot write the old text to the newly selected object.
        m_panel->Rows().EndEditing();
        if (list->GetSelectedCount() == 1)
            ShowRows(*first);
        else
            ShowSeveral();
    }
    // Must follow the choice of rows, because the height is computed from the number of rows
    // shown.
    Layout();
    // The empty name matches no row, so none is skipped and all values are written.
    Apply(QString());
}

void DrawObjectInspectorRules::ShowRows(const cBaseObject& object)
{
    InspectorModel& rows = m_panel->Rows();
    QString caption = object.GetDisplayName();
    m_panel->SetImageIndex(I::kHeading, object.GetImageIndex());
    m_panel->SetImageIndex(I::kStart, object.GetStartImageIndex());
    m_panel->SetImageIndex(I::kEnd, object.GetEndImageIndex());
    const int type = object.GetType();
    QString page;
    // The class picks the set of rows and the first match wins; the type number only separates
    // kinds within the two-point classes.
    if (dynamic_cast<const cText*>(&object)) {
        page = QStringLiteral("planner.property.text");
        caption += QStringLiteral(" (2D)");
        ShowOnly({&I::kText, &I::kLineColor, &I::kFontSize, &I::kLocked, &I::kPosition, &I::kStart, &I::kStartX,
                  &I::kStartY});
    } else if (dynamic_cast<const cPolygone*>(&object)) {
        page = QStringLiteral("planner.property.polygone");
        caption += QStringLiteral(" (2D)");
        ShowOnly({&I::kLineColor, &I::kLineWidth, &I::kLocked});
    } else if (dynamic_cast<const cObject2D_TwoPoint*>(&object)) {
        page = PageOf(k2DPages, type);
        caption += QStringLiteral(" (2D)");
        const bool image = dynamic_cast<const cImage*>(&object) != nullptr;
        // ShowOnly hides every row it is not given, so it has to run before the SetVisible calls
        // below, which switch single rows back on.
        ShowOnly({&I::kLength, &I::kHeight, &I::kLocked});
        rows.SetVisible(I::kDiagonal, HasDiagonal(type));
        rows.SetVisible(I::kProportional, image);
        // Of the flat two-point kinds only type 15, the one with the dimensioning page, offers a
        // font size.
        rows.SetVisible(I::kFontSize, type == 15);
        // An image has no line to style, and its position rows stay hidden as well; it is left
        // with length, height, proportional and locked.
        for (const QString* row : {&I::kLineColor, &I::kLineWidth, &I::kPosition, &I::kStart, &I::kStartX,
                                   &I::kStartY, &I::kEnd, &I::kEndX, &I::kEndY})
            rows.SetVisible(*row, !image);
        m_panel->SetImageEditVisible(image);
    } else if (dynamic_cast<const cObject3D_TwoPoint*>(&object)) {
        page = PageOf(k3DPages, type);
        caption += QStringLiteral(" (3D)");
        ShowOnly({&I::kLength, &I::kHeight, &I::kDepth, &I::kLineColor, &I::kFillColor, &I::kLineWidth, &I::kLocked,
                  &I::kPosition, &I::kStart, &I::kStartX, &I::kStartY, &I::kStartZ, &I::kEnd, &I::kEndX, &I::kEndY,
                  &I::kEndZ});
        rows.SetVisible(I::kAngle, HasAngle(type));
    }
    rows.SetCaption(I::kHeading, caption);
    if (!page.isEmpty() && m_panel->ShowHelpPage)
        m_panel->ShowHelpPage(page);
}

void DrawObjectInspectorRules::ShowSeveral()
{
    // Several objects share no name or picture, so the heading is cleared.
    m_panel->Rows().SetCaption(I::kHeading, QString());
    m_panel->SetImageIndex(I::kHeading, -1);
    // These are exactly the rows that Change sends to ChangeStyle, the path that reaches the whole
    // selection. A geometry row shown here would alter the first object only.
    ShowOnly({&I::kLineColor, &I::kFillColor, &I::kFontSize, &I::kLineWidth, &I::kLocked});
}

// The heading and the rows named show; every other row is hidden.
void DrawObjectInspectorRules::ShowOnly(std::initializer_list<const QString*> shown)
{
    InspectorModel& rows = m_panel->Rows();
    // Goes through all rows of the model, not just the named ones, so rows left from the previous
    // selection disappear.
    for (const QString& row : rows.Rows()) {
        bool visible = row == I::kHeading;
        for (const QString* name : shown)
            visible = visible || *name == row;
        rows.SetVisible(row, visible);
    }
}

void DrawObjectInspectorRules::SetNumber(const QString& row, const QString& skipped, const QString& pattern,
                                         double value)
{
    // The row being edited keeps the user's text. Without this, typing 2.5 as a length would be
    // rewritten to 2.500 by the Apply that follows.
    if (row == skipped)
        return;
    m_panel->Rows().SetValue(row, pattern.isEmpty() ? FloatToStr(value) : FormatFloat(pattern, value));
}

void DrawObjectInspectorRules::Apply(const QString& changedRow)
{
    cObjectList* list = ObjectsInUse(m_plan);
    if (!m_panel || !list || list->GetSelectedCount() == 0)
        return;
    // The first selected object stands for the whole selection, so with several selected the style
    // rows show its values.
    const cBaseObject* object = list->GetObject(list->GetSelectedIndex(0));
    if (!object)
        return;
    // Writing a row must not come back as a user edit; Change returns false while this lock is
    // held.
    const cUpdatesLock lock(m_plan.UpdatesLocked);
    InspectorModel& rows = m_panel->Rows();
    const auto text = [&](const QString& row, const QString& value) {
        // The same exception for the edited row as in SetNumber, for values that are already text.
        if (row != changedRow)
            rows.SetValue(row, value);
    };
    const auto size = [&](const QString& row, double value) { SetNumber(row, changedRow, kSizeFormat, value); };
    text(I::kLineColor, ColorToString(object->GetPenColor()));
    text(I::kFillColor, ColorToString(object->GetFillColor()));
    SetNumber(I::kLineWidth, changedRow, QString(), object->GetLineWidth());
    SetNumber(I::kFontSize, changedRow, QString(), object->GetFontSize());
    if (changedRow != I::kLocked)
        rows.SetChecked(I::kLocked, object->IsLocked());
    // The rest describes one object's shape and place, whose rows are hidden for a multiple
    // selection.
    if (list->GetSelectedCount() != 1)
        return;
    if (const auto* textObject = dynamic_cast<const cText*>(object)) {
        // Only Fill passes an empty row name. If the text row were also refreshed after an edit,
        // changing a text's colour would open the text for editing again.
        if (changedRow.isEmpty()) {
            // A text longer than the views show is shown as they show it and
            // not edited here, so an edit can never cut it short.
            const bool whole = textObject->GetText().size() <= cText::kShownLength;
            rows.SetValue(I::kText, textObject->ShownText());
            rows.SetReadOnly(I::kText, !whole);
            if (whole)
                m_panel->RequestEdit(I::kText);
        }
        size(I::kStartX, textObject->GetX());
        size(I::kStartY, textObject->GetY());
    }
    // These checks are not exclusive: an image is a flat two-point object, so it gets its sizes
    // here and its check box below.
    if (const auto* flat = dynamic_cast<const cObject2D_TwoPoint*>(object)) {
        size(I::kStartX, flat->GetP1X());
        size(I::kStartY, flat->GetP1Y());
        size(I::kEndX, flat->GetP2X());
        size(I::kEndY, flat->GetP2Y());
        // Sizes are read back from the object, so after an edit of the end point the length,
        // height and diagonal rows follow.
        size(I::kLength, flat->GetWidth());
        size(I::kHeight, flat->GetHeight());
        size(I::kDiagonal, flat->GetDiagonal());
    }
    if (const auto* image = dynamic_cast<const cImage*>(object); image && changedRow != I::kProportional)
        rows.SetChecked(I::kProportional, image->GetProportional());
    if (const auto* solid = dynamic_cast<const cObject3D_TwoPoint*>(object)) {
        size(I::kStartX, solid->GetP1X());
        size(I::kStartY, solid->GetP1Y());
        size(I::kStartZ, solid->GetP1Z());
        size(I::kEndX, solid->GetP2X());
        size(I::kEndY, solid->GetP2Y());
        size(I::kEndZ, solid->GetP2Z());
        size(I::kLength, solid->GetSizeX());
        size(I::kHeight, solid->GetSizeY());
        size(I::kDepth, solid->GetSizeZ());
        // The angle uses the pattern stored with its spin range, "0.0", so 45 shows as 45.0.
        SetNumber(I::kAngle, changedRow, rows.Range(I::kAngle).pattern, solid->GetRotationY());
    }
}

void DrawObjectInspectorRules::Layout()
{
    if (!m_panel)
        return;
    // Each shown row takes RowHeight plus 1. With 11 rows, RowHeight 18, ToolBarHeight 30 and
    // HeaderHeight 20 this gives 11 * 19 + 30 + 20 + 2 = 261.
    m_panel->SetPanelHeight(m_panel->CountShownRows() * (m_panel->RowHeight + 1) + m_panel->ToolBarHeight
                            + m_panel->HeaderHeight + 2);
}

bool DrawObjectInspectorRules::Change(const QString& row, const QString& value)
{
    // The lock test keeps rows written by Fill and Apply from being applied to the object as
    // edits.
    if (!m_panel || m_plan.UpdatesLocked)
        return false;
    cObjectList* list = ObjectsInUse(m_plan);
    if (!list || list->GetSelectedCount() == 0)
        return false;
    cBaseObject* first = list->GetObject(list->GetSelectedIndex(0));
    if (!first)
        return false;
    // Style rows go to the selected objects together, all others to the first one only. A new
    // style row must be added here and handled in ChangeStyle.
    const bool style = row == I::kLocked || row == I::kLineColor || row == I::kFillColor || row == I::kFontSize
                       || row == I::kLineWidth;
    // A refused value leaves the plan unmodified and the rows as they are, including the text just
    // typed.
    if (!(style ? ChangeStyle(*list, row, value) : ChangeGeometry(*first, row, value)))
        return false;
    // An edited object is a change to the plan: closing asks to save it.
    m_plan.Modified = true;
    // Naming the row leaves its text alone while the rows that depend on it are updated.
    Apply(row);
    return true;
}

double DrawObjectInspectorRules::RowNumber(const QString& row) const
{
    // Reads the text held by the model, not the object, so the model must already contain the new
    // text when Change is called for a point row.
    return StrToFloatLocale(m_panel->Rows().Value(row));
}

// False when the row's value is refused and nothing is to follow.
bool DrawObjectInspectorRules::ChangeGeometry(cBaseObject& object, const QString& row, const QString& value)
{
    auto* flat = dynamic_cast<cObject2D_TwoPoint*>(&object);
    auto* solid = dynamic_cast<cObject3D_TwoPoint*>(&object);
    const double number = StrToFloatLocale(value);
    if (row == I::kLength || row == I::kHeight || row == I::kDepth) {
        // An emptied size is refused before the parsed number is used, so the object keeps its
        // size.
        if (IsEmpty(value))
            return false;
        // A flat object takes length as its width and has no depth. For a solid the member pointer
        // maps length to x, height to y and depth to z, the same pairing that Apply reads back.
        if (row == I::kLength && flat)
            flat->SetWidth(number);
        else if (row == I::kHeight && flat)
            flat->SetHeight(number);
        else if (solid)
            (solid->*(row == I::kLength ? &cObject3D_TwoPoint::SetSizeX
                      : row == I::kHeight ? &cObject3D_TwoPoint::SetSizeY
                                          : &cObject3D_TwoPoint::SetSizeZ))(number);
    } else if (row == I::kDiagonal) {
        // Zero is judged as displayed: 0.0004 formats to 0.000 and is refused, while 0.0006
        // becomes 0.001 and is accepted. Taking the absolute value first treats small negative
        // numbers the same way.
        if (IsEmpty(value) || FormatFloat(kSizeFormat, std::fabs(number)) == FormatFloat(kSizeFormat, 0.0))
            return false;
        if (flat)
            flat->SetDiagonal(number);
    } else if (row == I::kAngle) {
        // Goes through cObject3D, so turning is not limited to the two-point solids.
        if (auto* turned = dynamic_cast<cObject3D*>(&object))
            turned->SetRotationY(number);
    } else if (row == I::kProportional) {
        // The check box state comes from the model; the text passed in plays no part.
        if (auto* image = dynamic_cast<cImage*>(&object))
            image->SetProportional(m_panel->Rows().Checked(I::kProportional));
    } else if (row == I::kText) {
        if (auto* text = dynamic_cast<cText*>(&object))
            text->SetText(value);
    } else if (row == I::kStartX || row == I::kStartY || row == I::kStartZ || row == I::kEndX || row == I::kEndY
               || row == I::kEndZ) {
        ChangePoints(object);
    }
    return true;
}

// Every point row is read, whichever changed.
void DrawObjectInspectorRules::ChangePoints(cBaseObject& object)
{
    // Rows hidden for the object's kind are read as well, but their numbers are dropped below:
    // flat objects and texts take only x and y.
    const cVector3D start(RowNumber(I::kStartX), RowNumber(I::kStartY), RowNumber(I::kStartZ));
    const cVector3D end(RowNumber(I::kEndX), RowNumber(I::kEndY), RowNumber(I::kEndZ));
    // A text has a single position, so the end rows do not matter for it.
    if (auto* text = dynamic_cast<cText*>(&object)) {
        text->SetPosition(start.x, start.y);
    } else if (auto* flat = dynamic_cast<cObject2D_TwoPoint*>(&object)) {
        // Both points are set even if one coordinate changed; the unedited rows still hold what
        // Apply last wrote from the object.
        flat->SetP1(start.x, start.y);
        flat->SetP2(end.x, end.y);
    } else if (auto* solid = dynamic_cast<cObject3D_TwoPoint*>(&object)) {
        solid->SetP1(start);
        solid->SetP2(end);
    }
}

// The lock reaches every selected object; colours, font size and line
// width reach one selected object even when it is locked, of several only
// the unlocked ones. A colour text that names no colour, and an emptied
// size, change nothing.
bool DrawObjectInspectorRules::ChangeStyle(cObjectList& list, const QString& row, const QString& value)
{
    const int count = list.GetSelectedCount();
    // Runs `apply` on each selected object, leaving out missing ones and, if asked, locked ones.
    const auto each = [&](auto apply, bool skipLocked) {
        for (int k = 0; k < count; ++k) {
            cBaseObject* object = list.GetObject(list.GetSelectedIndex(k));
            if (object && !(skipLocked && object->IsLocked()))
                apply(*object);
        }
    };
    const bool skipLocked = count > 1;
    if (row == I::kLocked) {
        const bool locked = m_panel->Rows().Checked(I::kLocked);
        // Locked objects are not skipped here, otherwise a multiple selection could be locked but
        // never unlocked again.
        each([locked](cBaseObject& object) { object.SetLocked(locked); }, false);
    } else if (row == I::kLineColor || row == I::kFillColor) {
        const bool line = row == I::kLineColor;
        // The default stays in place when the row was emptied, so clearing a colour row resets the
        // colour instead of being ignored. Only a text that is present has to name a colour.
        TColor color = line ? clBlack : kEmptyFillColor;
        if (!IsEmpty(value) && !TryStringToColor(value, color))
            return true;
        each([line, color](cBaseObject& object) { line ? object.SetPenColor(color) : object.SetFillColor(color); },
             skipLocked);
    } else if (!IsEmpty(value)) {
        const double number = StrToFloatLocale(value);
        // Change sends only the five style rows here, so after the lock and the colours just font
        // size and line width remain. A further style row would land in this branch and set the
        // line width.
        const bool font = row == I::kFontSize;
        each([font, number](cBaseObject& object) { font ? object.SetFontSize(number) : object.SetLineWidth(number); },
             skipLocked);
    }
    return true;
}

} // namespace velmarond
