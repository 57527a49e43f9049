/*
 * Edits a spin row as text while the inspector model holds the value. Typing only sets m_typed;
 * the text is handed over once, when editing finishes or a step comes first. FollowModel then
 * shows what the model kept.
 */
#include "platform/widgets/InspectorSpinEditor.h"

#include "platform/InspectorModel.h"

#include <QLineEdit>
#include <QSignalBlocker>

namespace velmarond {

InspectorSpinEditor::InspectorSpinEditor(InspectorModel& model, const QString& row, QWidget* parent)
    : QAbstractSpinBox(parent), m_model(model), m_row(row)
{
    setFrame(false);
    FollowModel();
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] { m_typed = true; });
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (!m_typed)
            return;
        m_typed = false;
        m_model.UserEdited(m_row, text());
        // A value the row does not take leaves the row's own on show.
        FollowModel();
    });
}

void InspectorSpinEditor::FollowModel()
{
    // Keeps the text set here from being signalled as a change.
    const QSignalBlocker blocker(lineEdit());
    const QString value = m_model.Value(m_row);
    if (lineEdit()->text() != value)
        lineEdit()->setText(value);
    // Repaints even when the text is the same, since the range may have changed which buttons are
    // enabled.
    update();
}

void InspectorSpinEditor::stepBy(int steps)
{
    if (m_model.ReadOnly(m_row))
        return;
    // Text typed before a step counts first, as when the edit had ended.
    if (m_typed) {
        m_typed = false;
        m_model.UserEdited(m_row, text());
    }
    m_model.UserStepped(m_row, steps);
    FollowModel();
}

QAbstractSpinBox::StepEnabled InspectorSpinEditor::stepEnabled() const
{
    if (m_model.ReadOnly(m_row))
        return StepNone;
    const InspectorModel::SpinRange range = m_model.Range(m_row);
    const double value = m_model.Number(m_row);
    // In a range of 0 to 10, value 10 allows only down.
    StepEnabled enabled = StepNone;
    if (value < range.maximum)
        enabled |= StepUpEnabled;
    if (value > range.minimum)
        enabled |= StepDownEnabled;
    return enabled;
}

} // namespace velmarond
