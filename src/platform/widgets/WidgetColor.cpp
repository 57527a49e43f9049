/*
 * Colours widgets by changing a copy of their palette and setting it back. Both functions resolve
 * system colour codes first, since ToQColor comes after ResolveColor.
 */
#include "platform/widgets/WidgetColor.h"

#include "core/cColor.h"

#include <QWidget>

namespace velmarond {

void SetBackgroundColor(QWidget* widget, TColor colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, ToQColor(cColor::ResolveColor(colour)));
    widget->setPalette(palette);
    // A child widget does not paint its Window colour by itself.
    widget->setAutoFillBackground(true);
}

void SetTextColor(QWidget* widget, TColor colour)
{
    QPalette palette = widget->palette();
    const QColor text = ToQColor(cColor::ResolveColor(colour));
    // A control that is off keeps the look of one that is off.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        // WindowText serves labels, ButtonText buttons; the Disabled group is left out.
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::ButtonText, text);
    }
    widget->setPalette(palette);
}

} // namespace velmarond
