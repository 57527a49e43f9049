#pragma once
// A value field of the crane-move panel: it shows where a part stands and
// takes a value typed into it. Enter hands the typed text on; the field
// then shows the part's value again, whatever became of the text. The
// arrow keys up and down step as the field's arrows do, Escape and leaving
// the field drop what was typed. Only a number can be typed.
#include <QLineEdit>
#include <QString>

namespace velmarond {

class TMoveValueEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TMoveValueEdit(QWidget* parent = nullptr);

    // The value the part stands at; what is being typed stays until the
    // typing ends.
    void ShowValue(const QString& value);
    QString ShownValue() const { return m_shown; }

signals:
    void ValueEntered(const QString& text);
    void StepRequested(bool up);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Restore();

    QString m_shown;
};

} // namespace velmarond
