/*
 * Listens to a line edit through an event filter and colours it by its content. WatchSearchField
 * attaches the filter, which handles Escape and reports key releases; ColorSearchField is a
 * separate call, since the filter does not recolour the field.
 */
#include "platform/widgets/SearchField.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace velmarond {

namespace {

class SearchKeys : public QObject
{
public:
    SearchKeys(QLineEdit* field, std::function<void(int key)> keyUp)
        : QObject(field), m_field(field), m_keyUp(std::move(keyUp))
    {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_field)
            return false;
        const bool escape = (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
                            && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        if (event->type() == QEvent::KeyRelease) {
            // Cleared before the callback, so keyUp already reads an empty text.
            if (escape)
                m_field->clear();
            if (m_keyUp)
                m_keyUp(static_cast<QKeyEvent*>(event)->key());
        }
        // Both press and release are swallowed; a press let through could close a dialog around
        // the field.
        if (escape) {
            event->accept();
            return true;
        }
        return false;
    }

private:
    QLineEdit* m_field;
    std::function<void(int key)> m_keyUp;
};

} // namespace

void WatchSearchField(QLineEdit* field, std::function<void(int key)> keyUp)
{
    // The field owns the filter as its child and deletes it.
    new SearchKeys(field, std::move(keyUp));
}

void ColorSearchField(QLineEdit* field)
{
    QPalette palette = field->palette();
    // Empty text takes the application's base colour, because the field's own palette may still
    // hold the search colour.
    palette.setColor(QPalette::Base, field->text().isEmpty() ? QApplication::palette().color(QPalette::Base)
                                                             : ToQColor(kSearchFieldColor));
    field->setPalette(palette);
}

} // namespace velmarond
