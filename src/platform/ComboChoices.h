#pragma once
// The state of a choice list: its lines, the chosen line (-1 for none) and
// the chosen text; beside each line the stored value it shows (lines may
// round it), and the stored value of the choice. Only a choice changes the
// chosen line, text and value: emptying the lines keeps them.
#include <QString>
#include <QStringList>

namespace velmarond {

struct ComboChoices
{
    QStringList lines;
    int selected = -1;
    QString text;
    QStringList values;
    QString value;
};

// The stored value of the choice, in the storage form: the value it came
// from, else (a text set without one) its text with "." as separator.
QString ChoiceValue(const ComboChoices& item);

} // namespace velmarond
