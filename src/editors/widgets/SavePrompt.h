#pragma once
// The question an editor asks before its unsaved changes would be lost.
#include <QString>

#include <functional>

namespace velmarond {

// Asks `question` with Yes, No and Cancel. Yes runs `save`, which tells
// whether the changes are saved now. True when the editor may go on
// (close, or show another record): after Yes with the changes saved, or
// after No, which drops them. Cancel, a box closed without an answer and a
// save that did not take keep the editor as it is.
bool AskToSaveChanges(const QString& question, const std::function<bool()>& save);

} // namespace velmarond
