/*
 * Holds named rows with their values, choices and flags, and reports what happens to them through
 * callbacks. Rows sit in a map, with the order of adding kept beside it; a getter given an unknown
 * name returns a neutral value. The calls for user input check what the view sends and then use
 * the same setters as the program. A setter that changes a value stores it first, then tells the
 * view, then the change handler. A Silence object mutes the change handler alone, so the view
 * stays current.
 */
#include "platform/InspectorModel.h"

#include "core/NumberText.h"
#include "platform/Beep.h"

#include <algorithm>
#include <utility>

namespace velmarond {

// These two go to the view callback in the place of a row name, to say that a row was added or
// that editing is to end.
const QString InspectorModel::kStructure = QStringLiteral("<structure>");
const QString InspectorModel::kEndEditing = QStringLiteral("<end editing>");

namespace {

// Choices returns a reference, so an unknown row needs an object that outlives the call.
const ComboChoices kNoChoices;

// Only the chosen line and text count. Choices that differ just in their lines or stored values
// are stored and shown, but not reported as a change.
bool SameChoice(const ComboChoices& a, const ComboChoices& b)
{
    return a.selected == b.selected && a.text == b.text;
}

// Rows whose value is a number: a word typed there must never read as 0.
bool IsNumberKind(InspectorItemKind kind)
{
    return kind == InspectorItemKind::Spin || kind == InspectorItemKind::Calc;
}

} // namespace

InspectorModel::Silence::Silence(InspectorModel& model) : m_model(model)
{
    // A counter instead of a flag lets silences nest: with two alive, the end of the inner one
    // leaves the count at 1 and changes stay muted.
    ++m_model.m_silence;
}

InspectorModel::Silence::~Silence()
{
    --m_model.m_silence;
}

InspectorModel::InspectorModel(QString name) : m_name(std::move(name)) {}

void InspectorModel::AddRow(const QString& name, InspectorItemKind kind, const QString& parent)
{
    // A parent must be added before its children, so a named row can never become its own ancestor
    // and the walks up and down the tree end. A repeated name leaves the first row as it was.
    if (m_rows.contains(name) || (!parent.isEmpty() && !m_rows.contains(parent)))
        return;
    Row row;
    row.kind = kind;
    row.parent = parent;
    m_rows.insert(name, row);
    m_order.push_back(name);
    Updated(kStructure);
}

bool InspectorModel::HasRow(const QString& name) const
{
    return m_rows.contains(name);
}

InspectorItemKind InspectorModel::Kind(const QString& row) const
{
    const Row* found = Find(row);
    return found ? found->kind : InspectorItemKind::Text;
}

QString InspectorModel::Parent(const QString& row) const
{
    const Row* found = Find(row);
    return found ? found->parent : QString();
}

QStringList InspectorModel::Children(const QString& parent) const
{
    QStringList children;
    // Walks the order list, not the map, so that siblings come out in the order they were added.
    // An empty parent name gives the top-level rows.
    for (const QString& name : m_order) {
        if (m_rows.value(name).parent == parent)
            children << name;
    }
    return children;
}

// Goes depth first: a child is followed by its whole subtree before its next sibling. Rows added
// as A, B and then C under A come out as A, C, B.
void InspectorModel::AppendTree(const QString& parent, QStringList& rows) const
{
    for (const QString& child : Children(parent)) {
        rows << child;
        AppendTree(child, rows);
    }
}

QStringList InspectorModel::Rows() const
{
    QStringList rows;
    AppendTree(QString(), rows);
    return rows;
}

// Counts the steps up to the top: 0 for a top-level row, 2 for a grandchild. An unknown row also
// gives 0.
int InspectorModel::Level(const QString& row) const
{
    int level = 0;
    for (QString parent = Parent(row); !parent.isEmpty(); parent = Parent(parent))
        ++level;
    return level;
}

int InspectorModel::VisibleRowCount() const
{
    int count = 0;
    // Each row counts by its own flag alone, so a visible row under a hidden parent is included.
    for (const Row& row : m_rows)
        count += row.visible ? 1 : 0;
    return count;
}

QString InspectorModel::Caption(const QString& row) const
{
    const Row* found = Find(row);
    return found ? found->caption : QString();
}

void InspectorModel::SetCaption(const QString& row, const QString& caption)
{
    if (Row* found = Find(row)) {
        found->caption = caption;
        Updated(row);
    }
}

QString InspectorModel::Hint(const QString& row) const
{
    const Row* found = Find(row);
    return found ? found->hint : QString();
}

void InspectorModel::SetHint(const QString& row, const QString& hint)
{
    // Unlike a new caption, a new hint is not announced to the view.
    if (Row* found = Find(row))
        found->hint = hint;
}

QString InspectorModel::Value(const QString& row) const
{
    const Row* found = Find(row);
    if (!found)
        return {};
    // A combo row keeps its text with its choices; the plain value is not used for it.
    return found->kind == InspectorItemKind::Combo ? found->choices.text : found->value;
}

double InspectorModel::Number(const QString& row) const
{
    return StrToFloatLocale(Value(row));
}

void InspectorModel::SetValue(const QString& row, const QString& text)
{
    Row* found = Find(row);
    if (!found)
        return;
    // A combo also takes text that matches none of its lines exactly: the selection becomes -1,
    // the text is kept and the stored value is emptied. The second bound is needed because the row
    // may have lines without stored values.
    if (found->kind == InspectorItemKind::Combo) {
        ComboChoices choices = found->choices;
        choices.selected = int(choices.lines.indexOf(text));
        choices.text = text;
        choices.value = choices.selected >= 0 && choices.selected < choices.values.size()
            ? choices.values.at(choices.selected)
            : QString();
        SetChoices(row, choices);
        return;
    }
    // Stopping at equal text also keeps a change handler that writes the same value back from
    // calling itself without end.
    if (found->value == text)
        return;
    found->value = text;
    Updated(row);
    Changed(row, text);
}

const ComboChoices& InspectorModel::Choices(const QString& row) const
{
    const Row* found = Find(row);
    return found ? found->choices : kNoChoices;
}

QStringList InspectorModel::Lines(const QString& row) const
{
    return Choices(row).lines;
}

int InspectorModel::ItemIndex(const QString& row) const
{
    return Choices(row).selected;
}

void InspectorModel::SetItemIndex(const QString& row, int index)
{
    const Row* found = Find(row);
    // An index of -1 is allowed and clears the choice. Other indexes outside the lines are ignored
    // and the old choice stays.
    if (!found || index < -1 || index >= found->choices.lines.size())
        return;
    ComboChoices choices = found->choices;
    choices.selected = index;
    choices.text = index >= 0 ? choices.lines.at(index) : QString();
    choices.value = index >= 0 && index < choices.values.size() ? choices.values.at(index) : QString();
    SetChoices(row, choices);
}

void InspectorModel::SetLines(const QString& row, const QStringList& lines, const QStringList& values)
{
    if (Row* found = Find(row)) {
        found->choices.lines = lines;
        // Values belong to lines by position, so a list of another length is dropped whole. The
        // current choice is not touched, even when the new list is shorter than its index.
        found->choices.values = values.size() == lines.size() ? values : QStringList();
        Updated(row);
    }
}

void InspectorModel::ClearLines(const QString& row)
{
    SetLines(row, {});
}

void InspectorModel::SetChoices(const QString& row, const ComboChoices& choices)
{
    Row* found = Find(row);
    if (!found)
        return;
    // Compared before the old choices are overwritten. The view is told every time, the change
    // handler only when the line or text differs.
    const bool changed = !SameChoice(found->choices, choices);
    found->choices = choices;
    Updated(row);
    if (changed)
        Changed(row, choices.text);
}

void InspectorModel::SelectText(const QString& row, const QString& text)
{
    const Row* found = Find(row);
    if (!found)
        return;
    const QStringList& lines = found->choices.lines;
    int index = -1;
    for (int i = 0; i < lines.size() && index < 0; ++i) {
        // Case is ignored, and SetItemIndex then takes the line's own spelling: "abc" selects the
        // line "ABC" and the row's text becomes "ABC".
        if (lines.at(i).compare(text, Qt::CaseInsensitive) == 0)
            index = i;
    }
    // A crane's stored text ("5") names the line that shows it formatted
    // ("5.00") when that line stores exactly this text.
    const QStringList& stored = found->choices.values;
    if (index < 0 && stored.size() == lines.size())
        index = int(stored.indexOf(DecimalSeparatorToDot(text)));
    // Text found nowhere is added as a new last line. Its stored value is added only if values and
    // lines are paired, as a lone value would break the match by position; two empty lists count
    // as paired.
    if (index < 0) {
        QStringList values = found->choices.values;
        if (values.size() == lines.size())
            values << DecimalSeparatorToDot(text);
        SetLines(row, QStringList(lines) << text, values);
        // The reference still names the row's own list, which SetLines has just replaced, so its
        // size includes the new line: 3 lines have become 4 and the index is 3. With a copy taken
        // earlier this would select the line before it.
        index = int(lines.size()) - 1;
    }
    SetItemIndex(row, index);
}

bool InspectorModel::Checked(const QString& row) const
{
    const Row* found = Find(row);
    return found && found->checked;
}

void InspectorModel::SetChecked(const QString& row, bool checked)
{
    Row* found = Find(row);
    if (!found || found->checked == checked)
        return;
    found->checked = checked;
    Updated(row);
    // The change handler takes text only, so a check mark is sent as one of these words. The row's
    // own value stays as it is.
    Changed(row, checked ? QStringLiteral("True") : QStringLiteral("False"));
}

bool InspectorModel::Visible(const QString& row) const
{
    const Row* found = Find(row);
    return found && found->visible;
}

void InspectorModel::SetVisible(const QString& row, bool visible)
{
    Row* found = Find(row);
    if (!found || found->visible == visible)
        return;
    found->visible = visible;
    Updated(row);
}

bool InspectorModel::ReadOnly(const QString& row) const
{
    const Row* found = Find(row);
    return found && found->readOnly;
}

void InspectorModel::SetReadOnly(const QString& row, bool readOnly)
{
    if (Row* found = Find(row)) {
        found->readOnly = readOnly;
        Updated(row);
    }
}

QString InspectorModel::Suffix(const QString& row) const
{
    const Row* found = Find(row);
    return found ? found->suffix : QString();
}

void InspectorModel::SetSuffix(const QString& row, const QString& suffix)
{
    Row* found = Find(row);
    if (!found || found->suffix == suffix)
        return;
    found->suffix = suffix;
    Updated(row);
}

bool InspectorModel::CustomDraw(const QString& row) const
{
    const Row* found = Find(row);
    return found && found->customDraw;
}

void InspectorModel::SetCustomDraw(const QString& row, bool custom)
{
    if (Row* found = Find(row)) {
        found->customDraw = custom;
        Updated(row);
    }
}

bool InspectorModel::IsCategory(const QString& row) const
{
    const Row* found = Find(row);
    if (!found)
        return false;
    // A toolbar row is a category only while it has no buttons. A text row must be read-only and
    // have at least one child.
    if (found->kind == InspectorItemKind::Toolbar)
        return found->buttonsDown.empty();
    return found->kind == InspectorItemKind::Text && found->readOnly && !Children(row).isEmpty();
}

int InspectorModel::ImageIndex(const QString& row) const
{
    const Row* found = Find(row);
    return found ? found->imageIndex : -1;
}

void InspectorModel::SetImageIndex(const QString& row, int index)
{
    Row* found = Find(row);
    if (!found || found->imageIndex == index)
        return;
    found->imageIndex = index;
    Updated(row);
}

InspectorModel::SpinRange InspectorModel::Range(const QString& row) const
{
    const Row* found = Find(row);
    return found ? found->range : SpinRange();
}

void InspectorModel::SetRange(const QString& row, const SpinRange& range)
{
    // The value already held is not checked against the new range; only later typing and stepping
    // are.
    if (Row* found = Find(row))
        found->range = range;
}

bool InspectorModel::Accepts(const QString& row, const QString& text) const
{
    const Row* found = Find(row);
    // Rows that hold no number take any text, unknown rows none. For numbers both limits belong to
    // the range: with 0 to 10, "10" passes and "11" is refused. SetValue does not ask here, so the
    // program itself can store any text.
    if (!found || !IsNumberKind(found->kind))
        return found != nullptr;
    double value = 0.0;
    return TryStrToFloatLocale(text, value) && value >= found->range.minimum && value <= found->range.maximum;
}

QString InspectorModel::Stepped(const QString& row, int steps) const
{
    const SpinRange range = Range(row);
    // Negative steps go down. With a value of 9, a step of 2 and a maximum of 10, one step up
    // gives 10, not 11. The minimum must not exceed the maximum, as std::clamp requires.
    const double value = std::clamp(Number(row) + steps * range.step, range.minimum, range.maximum);
    return range.pattern.isEmpty() ? FloatToStr(value) : FormatFloat(range.pattern, value);
}

int InspectorModel::ButtonCount(const QString& row) const
{
    const Row* found = Find(row);
    return found ? int(found->buttonsDown.size()) : 0;
}

void InspectorModel::SetButtonCount(const QString& row, int count)
{
    if (Row* found = Find(row); found && count >= 0) {
        // Added buttons start not pressed and a smaller count drops the last ones; the others keep
        // their state. A negative count must not get here, since the cast would make it huge.
        found->buttonsDown.resize(size_t(count), false);
        Updated(row);
    }
}

bool InspectorModel::ButtonDown(const QString& row, int button) const
{
    const Row* found = Find(row);
    return found && button >= 0 && button < int(found->buttonsDown.size()) && found->buttonsDown[size_t(button)];
}

void InspectorModel::SetButtonDown(const QString& row, int button, bool down)
{
    Row* found = Find(row);
    if (!found || button < 0 || button >= int(found->buttonsDown.size()))
        return;
    found->buttonsDown[size_t(button)] = down;
    Updated(row);
}

void InspectorModel::UserEdited(const QString& row, const QString& text)
{
    if (!HasRow(row) || ReadOnly(row))
        return;
    if (!Accepts(row, text)) {
        // Refused with a beep, and told where no beep is heard; the view
        // shows the value kept.
        Beep();
        if (m_refusal)
            m_refusal(row, text);
        Updated(row);
        return;
    }
    SetValue(row, text);
    // The value is read back because a change handler run by SetValue may have altered the row.
    // This callback and the next also run when the text equals the old value or a Silence is
    // alive, unlike the change handler.
    if (m_edit)
        m_edit(row, Value(row));
    if (m_afterEdit)
        m_afterEdit(row);
}

void InspectorModel::UserStepped(const QString& row, int steps)
{
    if (Kind(row) != InspectorItemKind::Spin)
        return;
    const QString stepped = Stepped(row, steps);
    // At a limit the step can give the text already shown, and then no handler is called.
    if (stepped != Value(row))
        UserEdited(row, stepped);
}

void InspectorModel::UserChose(const QString& row, int index)
{
    // An index of -1 is refused here, although SetItemIndex takes it: a user can pick a line but
    // not clear the choice.
    if (!HasRow(row) || ReadOnly(row) || index < 0 || index >= Lines(row).size())
        return;
    SetItemIndex(row, index);
    if (m_edit)
        m_edit(row, Value(row));
    if (m_afterEdit)
        m_afterEdit(row);
}

void InspectorModel::UserChecked(const QString& row, bool checked)
{
    if (HasRow(row) && !ReadOnly(row))
        SetChecked(row, checked);
}

void InspectorModel::UserKeyPress(const QString& row, QChar key)
{
    if (m_keyPress)
        m_keyPress(row, key);
}

void InspectorModel::UserToolbarClick(const QString& row, int button)
{
    // An unknown row has 0 buttons, so this test refuses it too. The click does not change the
    // button's pressed state; that takes a call to SetButtonDown.
    if (button < 0 || button >= ButtonCount(row))
        return;
    if (m_toolbar)
        m_toolbar(row, button);
}

void InspectorModel::EndEditing()
{
    Updated(kEndEditing);
}

bool InspectorModel::DrawRow(const QString& row, TCanvas& canvas, const TRect& rect) const
{
    if (!CustomDraw(row) || !m_draw)
        return false;
    // One handler serves all three draw calls and can tell them apart by the last two arguments: 1
    // and false for a row, 0 and false for a line of the list, 0 and true for the editor. A result
    // of false means that nothing was drawn.
    m_draw(row, canvas, false, rect, ItemIndex(row), 1, false);
    return true;
}

bool InspectorModel::DrawLine(const QString& row, TCanvas& canvas, bool selected, const TRect& rect, int index) const
{
    if (!CustomDraw(row) || !m_draw)
        return false;
    m_draw(row, canvas, selected, rect, index, 0, false);
    return true;
}

bool InspectorModel::DrawEditor(const QString& row, TCanvas& canvas, const TRect& rect) const
{
    if (!CustomDraw(row) || !m_draw)
        return false;
    m_draw(row, canvas, false, rect, ItemIndex(row), 0, true);
    return true;
}

InspectorModel::Row* InspectorModel::Find(const QString& name)
{
    const auto it = m_rows.find(name);
    // Points into the map itself, so writing through it changes the row. Callers must test for
    // null, the answer to an unknown name.
    return it == m_rows.end() ? nullptr : &it.value();
}

const InspectorModel::Row* InspectorModel::Find(const QString& name) const
{
    const auto it = m_rows.constFind(name);
    return it == m_rows.constEnd() ? nullptr : &it.value();
}

void InspectorModel::Changed(const QString& row, const QString& value) const
{
    // A change made during a silence is not kept for later: the handler never hears of it.
    if (m_silence == 0 && m_change)
        m_change(row, value);
}

void InspectorModel::Updated(const QString& row) const
{
    if (m_view)
        m_view(row);
}

} // namespace velmarond
