/*
 * Gives a choice's stored value, falling back on its text.
 */
#include "platform/ComboChoices.h"

#include "core/NumberText.h"

namespace velmarond {

QString ChoiceValue(const ComboChoices& item)
{
    return item.value.isEmpty() ? DecimalSeparatorToDot(item.text) : item.value;
}

} // namespace velmarond
