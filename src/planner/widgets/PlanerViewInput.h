#pragma once
// The plan window's six crane views wired to the view input: their mouse
// events go to ViewInput, which works through this class on the views'
// bitmaps and cursors, the measure labels, the main window's coordinate
// panels and the side panels.
#include "planner/IViewInputWindow.h"
#include "planner/ViewInput.h"

#include <QMetaObject>
#include <QString>
#include <array>
#include <vector>

class QLabel;
class QObject;
class TFormPlaner;
class TKranView;

class PlanerViewInput : public velmarond::IViewInputWindow
{
public:
    explicit PlanerViewInput(TFormPlaner& window);
    // The views' events stop reaching the input (a window being destroyed
    // still sends focus and leave events).
    ~PlanerViewInput() override;

    velmarond::ViewInput& Input() { return m_input; }
    // The index of a crane view in the view table, -1 for any other control.
    int IndexOf(const QObject* control) const;
    TKranView* View(int index) const;
    // What the coordinate panels were given last.
    const QString& CoordinateX() const { return m_x; }
    const QString& CoordinateY() const { return m_y; }

    velmarond::IPlanViewSurfaces& Surfaces() override;
    int Cursor(int view) const override;
    void SetCursor(int view, int cursor) override;
    void RefreshView(int view) override;
    bool HandDown() const override;
    void SetCoordinateTexts(const QString& x, const QString& y) override;
    void ShowLabel(Label label, bool shown) override;
    bool LabelShown(Label label) const override;
    QSize LabelSize(Label label) const override;
    void MoveLabel(Label label, QPoint topLeft) override;
    void SetLabelText(Label label, const QString& text) override;
    void SetLabelsParent(int view) override;
    void SetViewPopups(bool selectMenu) override;
    void ShowSelectionPanels(bool anySelected, bool editText) override;
    void SelectTool() override;
    void OpenPictureFile(int view) override;
    void ShowTerrainLength1(const QString& text) override;
    void RefreshAll() override;

    // The cursor of a view by its number.
    static void ApplyCursor(TKranView* view, int cursor);

private:
    void Connect(int index);
    QLabel* LabelOf(Label label) const;

    TFormPlaner& m_window;
    velmarond::ViewInput m_input;
    std::array<TKranView*, velmarond::ViewInput::kViewCount> m_views{};
    std::vector<QMetaObject::Connection> m_connections;
    QString m_x;
    QString m_y;
};
