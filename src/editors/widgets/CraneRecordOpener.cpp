/*
 * Runs the two modal crane dialogs: a new crane is created first and its record then opened in the
 * editor by the id the dialog reports.
 */
#include "editors/widgets/CraneRecordOpener.h"

#include "editors/widgets/frmObjectEdit.h"
#include "editors/widgets/frmObjectNew.h"
#include "platform/WaitCursor.h"

#include <QComboBox>

#include <limits>
#include <memory>
#include <optional>

int TCraneRecordOpener::NewCrane(const QString& manufacturer)
{
    const auto dialog = std::make_unique<TFormObjectNew>(m_owner);
    if (!manufacturer.isEmpty()) {
        // The match is exact and case-sensitive; a manufacturer missing from the list leaves the
        // dialog's own choice in place.
        const int index = dialog->cboManufacturer->findText(manufacturer, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (index >= 0)
            dialog->cboManufacturer->setCurrentIndex(index);
    }
    dialog->exec();
    // The row the dialog wrote, not the highest id of the table.
    if (dialog->Tag != 0 || dialog->NewCraneId() < 0)
        return -1;
    // The dialog's id type is wider than int, so the range is checked before the cast below.
    if (dialog->NewCraneId() > std::numeric_limits<int>::max())
        return -1;
    const int craneId = static_cast<int>(dialog->NewCraneId());
    EditCrane(craneId);
    return craneId;
}

bool TCraneRecordOpener::EditCrane(int craneId)
{
    std::optional<velmarond::ScopedWaitCursor> wait(std::in_place);
    const auto editor = std::make_unique<TFormObjectEdit>(m_owner);
    if (!editor->LoadCrane(craneId))
        return false;
    // The wait cursor covers loading alone; without this reset it would stay on while the user
    // works in the modal editor.
    wait.reset();
    editor->exec();
    return true;
}
