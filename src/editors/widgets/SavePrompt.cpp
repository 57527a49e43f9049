/*
 * Reduces a three-way answer to one boolean, where the save's own result decides after Yes and an
 * unknown answer counts as Cancel.
 */
#include "editors/widgets/SavePrompt.h"

#include "app/widgets/Messages.h"

namespace velmarond {

namespace {

constexpr int kYes = 6;
constexpr int kNo = 7;

} // namespace

bool AskToSaveChanges(const QString& question, const std::function<bool()>& save)
{
    switch (MsgConfirm(question, true)) {
    case kYes:
        return save();
    case kNo:
        return true;
    default:
        return false;
    }
}

} // namespace velmarond
