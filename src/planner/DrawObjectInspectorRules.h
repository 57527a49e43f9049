#pragma once
// What the plan does with its drawing-object inspector: which rows show
// for the selected objects, the heading, its pictures and the kind's help
// page (Fill); the objects' values written into the rows, the edited row
// left out (Apply); the panel height (Layout); and a row the user changed
// written into the objects (Change): geometry rows into the first selected
// object, style rows into every selected one.
//
// The objects are those of the drawing layer, or, while the window shows
// its dimension page, the active crane's measurement sketch. While a fill
// runs the plan's updates are locked, so the inspector's own change events
// are ignored; each fill clears the lock at its end.
#include <QString>

class cBaseObject;
class cObjectList;
class cPlaner;

namespace velmarond {
class DrawObjectInspector;

class DrawObjectInspectorRules
{
public:
    explicit DrawObjectInspectorRules(cPlaner& plan);

    void Fill();
    // `changedRow` empty: every row.
    void Apply(const QString& changedRow);
    void Layout();
    // True when the change went through and the window is to refresh.
    bool Change(const QString& row, const QString& value);

    // The object list the inspector works on; null on the dimension page
    // without an active crane, and without a window.
    static cObjectList* ObjectsInUse(const cPlaner& plan);

private:
    void ShowRows(const cBaseObject& object);
    void ShowSeveral();
    void ShowOnly(std::initializer_list<const QString*> rows);
    bool ChangeGeometry(cBaseObject& object, const QString& row, const QString& value);
    bool ChangeStyle(cObjectList& list, const QString& row, const QString& value);
    void ChangePoints(cBaseObject& object);
    double RowNumber(const QString& row) const;
    void SetNumber(const QString& row, const QString& skipped, const QString& pattern, double value);

    cPlaner& m_plan;
    DrawObjectInspector* m_panel;
};

} // namespace velmarond
