#pragma once
// The common frame of the crane record editor's small dialogs: a fixed
// window with a black line and a button panel ("Panel17") holding Cancel
// and OK, its Tag as the result, and its fields by control name for the
// part that fills and reads it. OK sets the confirmed Tag, Cancel (and the
// window's close box) the cancelled one; both values are the dialog's.
#include "crane/core/IFormDialog.h"

#include <QDialog>

#include <functional>
#include <map>
#include <vector>

class QBoxLayout;
class QComboBox;
class QStackedWidget;
class QLabel;
class QLineEdit;
class QPushButton;

class TPartDialog : public QDialog, public velmarond::IFormDialog
{
    Q_OBJECT
public:
    TPartDialog(Role role, const char* objectName, QWidget* owner = nullptr, int confirmed = 1, int cancelled = 0);

    int Tag = 0;

    // The skin's background, the button panel darkened by 10.
    void ApplyColors();

    virtual void btnOKClick();
    virtual void btnCancelClick();

    Role FormRole() const override { return m_role; }
    QString FieldText(const QString& name) const override;
    int FieldItemIndex(const QString& name) const override;
    QStringList FieldItems(const QString& name) const override;
    TColor FieldColor(const QString& name) const override;
    bool FieldChecked(const QString& name) const override;
    QList<QStringList> FieldRows(const QString& name) const override;
    QList<int> FieldSelectedRows(const QString& name) const override;
    void SetFieldText(const QString& name, const QString& text) override;
    void SetFieldItemIndex(const QString& name, int index) override;
    void SetFieldItems(const QString& name, const QStringList& items) override;
    void SetFieldColor(const QString& name, TColor color) override;
    void SetFieldChecked(const QString& name, bool checked) override;
    void SetFieldRows(const QString& name, const QList<QStringList>& rows) override;
    void RunChangeHandler(const QString& name) override;
    int ShowModal() override;

    QWidget* Panel17 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    // The line and the button panel at the bottom of `layout`; OK is the
    // default button, Cancel answers Esc.
    void AddButtonPanel(QBoxLayout* layout);
    // The handler a change of the named control runs, by the user or
    // through RunChangeHandler.
    void OnChange(const QString& name, std::function<void()> handler);
    // A named number edit with the number key filter.
    QLineEdit* NumberEdit(const char* name, bool allowMinus, QWidget* parent = nullptr);
    // The sketch of a picture name with a number edit on each of its
    // measures.
    QWidget* SketchPage(const char* picture, bool allowMinus);
    // A notebook: an empty page 0, then the sketches.
    QStackedWidget* Notebook(const char* name, const std::vector<const char*>& pictures, bool allowMinus);
    // Binds the choice's change, by the user or through RunChangeHandler.
    void BindChoice(QComboBox* choice, std::function<void()> handler);
    // A choice of the codes 0 to items - 1 shown as their own texts.
    QComboBox* CodeChoice(const char* name, int items);
    // A label keyed for Translate: the key's text, with ":" when `colon`.
    QLabel* Caption(const char* name, const char* key, bool colon, QWidget* parent = nullptr);
    // Caption and window title from the form key, then the title from the
    // caption key; the keyed labels and the two buttons.
    void TranslateDialog(const char* formKey, const char* captionKey);

private:
    struct Keyed
    {
        QLabel* label;
        QString key;
        bool colon;
    };

    Role m_role;
    int m_confirmed;
    int m_cancelled;
    std::map<QString, std::function<void()>> m_handlers;
    std::vector<Keyed> m_keyed;
};
