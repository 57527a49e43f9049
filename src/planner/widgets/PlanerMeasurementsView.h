#pragma once
// The dimension view kvMeasurements of the plan window wired to its mouse
// input: the view's events go to MeasurementsViewInput, which draws on the
// view's bitmap, writes the coordinate panels and the measure labels (moved
// into this view while it shows them) and switches the side panels as the
// crane views do.
#include "planner/IViewInputWindow.h"
#include "planner/MeasurementsViewInput.h"

#include <QObject>

class QLabel;
class TFormPlaner;

class PlanerMeasurementsView : public QObject, public velmarond::IMeasurementsViewWindow
{
public:
    // A child of the window's dimension view, gone with it.
    explicit PlanerMeasurementsView(TFormPlaner& window);

    velmarond::MeasurementsViewInput& Input() { return m_input; }

    TCanvas* ViewCanvas() override;
    TCanvas* FourViewCanvas(int index) override;
    void RefreshView() override;
    void SetContextMenu(bool selectMenu) override;
    bool HandDown() const override;
    void SetCoordinateTexts(const QString& x, const QString& y) override;
    void ShowLabel(Label label, bool shown) override;
    QSize LabelSize(Label label) const override;
    void MoveLabel(Label label, QPoint topLeft) override;
    void SetLabelText(Label label, const QString& text) override;
    void ShowSelectionPanels(bool anySelected, bool editText) override;
    void SelectTool() override;
    void RefreshAll() override;

private:
    static velmarond::IViewInputWindow::Label CraneViewLabel(Label label);

    TFormPlaner& m_window;
    velmarond::MeasurementsViewInput m_input;
};
