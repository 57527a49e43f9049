/*
 * Holds what the small part dialogs share: making named controls, reading and writing them by
 * name, and reporting how the dialog was closed. A derived dialog builds its controls with the
 * helpers here, and TranslateDialog comes after them because it fills captions and buttons that
 * already exist. Object names tie the parts together: field access, the handler map and the sketch
 * panels find their controls by them.
 */
#include "editors/widgets/TPartDialog.h"

#include "app/cApp.h"
#include "editors/widgets/DialogButtons.h"
#include "editors/widgets/ObjectEditSketches.h"
#include "editors/widgets/WidgetFields.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/NumericKeyEventFilter.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QComboBox>
#include <QPushButton>
#include <QStackedWidget>

namespace {

cApp& App()
{
    return *cApp::GetInstance();
}

} // namespace

// Tag starts as the cancelled value, so closing the window without a button click counts as a
// cancel.
TPartDialog::TPartDialog(Role role, const char* objectName, QWidget* owner, int confirmed, int cancelled)
    : QDialog(owner, FixedDialogFlags()),
      Tag(cancelled), m_role(role), m_confirmed(confirmed), m_cancelled(cancelled)
{
    setObjectName(QString::fromLatin1(objectName));
}

void TPartDialog::AddButtonPanel(QBoxLayout* layout)
{
    // The lambdas call the virtual click methods, so an override in a derived dialog is the one
    // that runs.
    const DialogButtons buttons =
        AddDialogButtons(this, layout, [this]() { btnOKClick(); }, [this]() { btnCancelClick(); });
    Panel17 = buttons.panel;
    btnOK = buttons.ok;
    btnCancel = buttons.cancel;
}

void TPartDialog::ApplyColors()
{
    ApplyDialogColors(this, {Panel17});
}

void TPartDialog::TranslateDialog(const char* formKey, const char* captionKey)
{
    const cLanguage& language = *App().Language;
    velmarond::Translate(language, this, QString::fromLatin1(formKey));
    setWindowTitle(language.GetText(QString::fromLatin1(captionKey)));
    // These texts are set after the form-wide Translate, so they have the last word on the keyed
    // labels. The text "Length" with colon set shows as "Length:".
    for (const Keyed& k : m_keyed)
        velmarond::SetPlainText(k.label, language.GetText(k.key) + (k.colon ? QStringLiteral(":") : QString()));
    if (btnOK) {
        btnOK->setText(language.GetText(QStringLiteral("word.ok")));
        btnCancel->setText(language.GetText(QStringLiteral("word.cancel")));
    }
}

void TPartDialog::btnOKClick()
{
    // Tag must be set before accept(), which ends the exec() in ShowModal.
    Tag = m_confirmed;
    accept();
}

void TPartDialog::btnCancelClick()
{
    Tag = m_cancelled;
    reject();
}

// Stores the handler without connecting a signal; BindChoice adds the connection for a combo box.
// A second handler for the same name replaces the first.
void TPartDialog::OnChange(const QString& name, std::function<void()> handler)
{
    m_handlers[name] = std::move(handler);
}

QLineEdit* TPartDialog::NumberEdit(const char* name, bool allowMinus, QWidget* parent)
{
    auto* edit = new QLineEdit(parent ? parent : this);
    edit->setObjectName(QString::fromLatin1(name));
    velmarond::NumericKeyEventFilter::Install(edit, allowMinus);
    return edit;
}

QWidget* TPartDialog::SketchPage(const char* picture, bool allowMinus)
{
    auto* panel = new TSketchPanel(ObjectEditSketch(QString::fromLatin1(picture)));
    panel->setObjectName(QString::fromLatin1(picture));
    // The edits take their names from the measures, which is how the panel's paintEvent finds them
    // again. A picture without a sketch gives a page with no edits.
    const QList<SketchMeasure>& measures = panel->Sketch().measures;
    for (int i = 0; i < measures.size(); ++i)
        panel->Place(NumberEdit(measures[i].edit, allowMinus, panel), i);
    return panel;
}

QStackedWidget* TPartDialog::Notebook(const char* name, const std::vector<const char*>& pictures, bool allowMinus)
{
    auto* book = new QStackedWidget(this);
    book->setObjectName(QString::fromLatin1(name));
    // The empty page shifts the sketches by one: pictures[0] is page 1, pictures[2] is page 3, and
    // index 0 shows no sketch.
    book->addWidget(new QWidget);
    for (const char* picture : pictures)
        book->addWidget(SketchPage(picture, allowMinus));
    return book;
}

void TPartDialog::BindChoice(QComboBox* choice, std::function<void()> handler)
{
    OnChange(choice->objectName(), handler);
    // Qt emits activated for a user's pick only, so code that sets the index must call
    // RunChangeHandler itself. The name is copied here, so the choice needs its object name before
    // this call.
    connect(choice, &QComboBox::activated, this, [this, name = choice->objectName()]() { RunChangeHandler(name); });
}

QComboBox* TPartDialog::CodeChoice(const char* name, int items)
{
    auto* choice = new QComboBox(this);
    choice->setObjectName(QString::fromLatin1(name));
    for (int i = 0; i < items; ++i)
        choice->addItem(QString::number(i));
    return choice;
}

QLabel* TPartDialog::Caption(const char* name, const char* key, bool colon, QWidget* parent)
{
    auto* label = new QLabel(parent ? parent : this);
    label->setObjectName(QString::fromLatin1(name));
    // The label stays empty until TranslateDialog runs, and must still exist at each such run.
    m_keyed.push_back({label, QString::fromLatin1(key), colon});
    return label;
}

QString TPartDialog::FieldText(const QString& name) const { return velmarond::WidgetFieldText(this, name); }
int TPartDialog::FieldItemIndex(const QString& name) const { return velmarond::WidgetFieldItemIndex(this, name); }
QStringList TPartDialog::FieldItems(const QString& name) const { return velmarond::WidgetFieldItems(this, name); }
TColor TPartDialog::FieldColor(const QString& name) const { return velmarond::WidgetFieldColor(this, name); }
bool TPartDialog::FieldChecked(const QString& name) const { return velmarond::WidgetFieldChecked(this, name); }
QList<QStringList> TPartDialog::FieldRows(const QString& name) const { return velmarond::WidgetFieldRows(this, name); }
QList<int> TPartDialog::FieldSelectedRows(const QString& name) const
{
    return velmarond::WidgetFieldSelectedRows(this, name);
}
void TPartDialog::SetFieldText(const QString& name, const QString& text)
{
    velmarond::SetWidgetFieldText(this, name, text);
}
void TPartDialog::SetFieldItemIndex(const QString& name, int index)
{
    velmarond::SetWidgetFieldItemIndex(this, name, index);
}
void TPartDialog::SetFieldItems(const QString& name, const QStringList& items)
{
    velmarond::SetWidgetFieldItems(this, name, items);
}
void TPartDialog::SetFieldColor(const QString& name, TColor color)
{
    velmarond::SetWidgetFieldColor(this, name, color);
}
void TPartDialog::SetFieldChecked(const QString& name, bool checked)
{
    velmarond::SetWidgetFieldChecked(this, name, checked);
}
void TPartDialog::SetFieldRows(const QString& name, const QList<QStringList>& rows)
{
    velmarond::SetWidgetFieldRows(this, name, rows);
}

void TPartDialog::RunChangeHandler(const QString& name)
{
    const auto it = m_handlers.find(name);
    if (it != m_handlers.end())
        it->second();
}

int TPartDialog::ShowModal()
{
    exec();
    // The result of exec() is dropped because Tag carries the dialog's own two values.
    return Tag;
}
