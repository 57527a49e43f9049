#pragma once
// Our property inspector on screen: a tree of the inspector model's rows,
// caption beside value, headings across both columns, hidden rows left
// out, values edited in place. The model keeps the state; the view shows
// it and hands on what the user does (edits, choices, checks, toolbar
// clicks, key presses).
#include <QTreeView>

#include <memory>

namespace velmarond {
class InspectorItemModel;
class InspectorModel;

class InspectorView : public QTreeView
{
    Q_OBJECT
public:
    // The model outlives the view.
    explicit InspectorView(InspectorModel& model, QWidget* parent = nullptr);
    ~InspectorView() override;

    InspectorModel& Inspector() const { return m_model; }
    // Every visible row's height together.
    int ContentHeight() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Observe(const QString& row);
    void ShowRows();
    void ShowRow(const QString& row);

    InspectorModel& m_model;
    InspectorItemModel* m_items;
};

} // namespace velmarond
