#include "platform/widgets/SearchField.h"

#include "platform/TColor.h"

#include <QApplication>
#include <QLineEdit>

namespace velmarond {

void ColorSearchField(QLineEdit* field)
{
    QPalette palette = field->palette();
    const QColor window = QApplication::palette(field).color(QPalette::Base);
    palette.setColor(QPalette::Base, field->text().isEmpty() ? window : ToQColor(kSearchFieldColor));
    field->setPalette(palette);
}

} // namespace velmarond
