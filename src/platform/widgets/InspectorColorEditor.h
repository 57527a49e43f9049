#pragma once
// The in-place editor of an inspector's colour row: a list of colours,
// each with its swatch and its name in the user's language, the row's own
// colour among them, and a last entry that opens the colour dialog. Only a
// colour the user chooses goes to the inspector, as the colour's text.
#include "platform/TColor.h"

#include <QComboBox>
#include <QString>

#include <functional>

namespace velmarond {
class InspectorModel;

class InspectorColorEditor : public QComboBox
{
    Q_OBJECT
public:
    // `text` gives a language key's text; none: colours show as "#RRGGBB".
    InspectorColorEditor(InspectorModel& model, const QString& row, std::function<QString(const QString& key)> text,
                         QWidget* parent);

    // The row's colour chosen, without telling the inspector.
    void FollowModel();
    // The colour of entry `index`; -1 for the dialog's entry.
    TColor ColorAt(int index) const;

    // A swatch of the colour for a row or a list entry.
    static QIcon Swatch(TColor color, int size);

private:
    void Fill(TColor current);
    void Chosen(int index);

    InspectorModel& m_model;
    QString m_row;
    std::function<QString(const QString& key)> m_text;
};

} // namespace velmarond
