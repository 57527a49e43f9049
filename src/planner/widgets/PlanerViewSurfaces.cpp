/*
 * Gives the central refresh access to the plan window's controls by Surface number, so that the
 * drawing code needs no widget types. A drawing pass takes a Canvas, paints within Client and
 * calls Show to bring the result to the screen. Chart tables go a similar way: the caller fills
 * the ChartCellTable from ChartTable, then ShowChartTable copies it into the grid. The other
 * methods report which pages, panels and buttons are active.
 */
#include "planner/widgets/PlanerViewSurfaces.h"

#include "app/cApp.h"
#include "planner/PlanWindowLayout.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/PlanWindowModel.h"
#include "scene/widgets/TKranView.h"

#include <QLabel>
#include <QSignalBlocker>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>

// Keeps just the reference; the window's control pointers are read anew at each call.
PlanerViewSurfaces::PlanerViewSurfaces(TFormPlaner& window) : m_window(window)
{
}

TKranView* PlanerViewSurfaces::View(Surface surface) const
{
    switch (surface) {
    case FrontView: return m_window.KranViewFront;
    case LeftView: return m_window.KranViewFromLeft;
    case TopView: return m_window.KranViewTop;
    case FourFront: return m_window.KranView3DFront;
    case FourLeft: return m_window.KranView3DFromLeft;
    case FourTop: return m_window.KranView3DTop;
    case FourRotate: return m_window.KranViewRotate;
    case RotationView: return m_window.KranViewRotationView;
    case Measurements: return m_window.kvMeasurements;
    case LoadDiagram: return m_window.imgKranLoadGrid;
    case OutriggerLoad: return m_window.KranViewOutriggerLoad;
    // SurfaceCount is the end mark of the enumeration, not a control, and yields null like an
    // unknown value.
    case SurfaceCount: break;
    }
    return nullptr;
}

std::vector<TKranView*> PlanerViewSurfaces::Views() const
{
    std::vector<TKranView*> views;
    // Relies on the Surface values running from 0 without gaps; the result is in that order.
    for (int surface = 0; surface < SurfaceCount; ++surface)
        views.push_back(View(static_cast<Surface>(surface)));
    return views;
}

TCanvas* PlanerViewSurfaces::Canvas(Surface surface)
{
    TKranView* view = View(surface);
    // A view without width or height gives null, so callers must check the canvas before they
    // paint.
    return view && view->width() > 0 && view->height() > 0 ? view->Canvas() : nullptr;
}

TRect PlanerViewSurfaces::Client(Surface surface) const
{
    const TKranView* view = View(surface);
    return view ? TRect(0, 0, view->width(), view->height()) : TRect();
}

void PlanerViewSurfaces::Show(Surface surface)
{
    if (TKranView* view = View(surface))
        view->Refresh();
}

int PlanerViewSurfaces::ViewPage() const
{
    return m_window.pgViews->currentIndex();
}

int PlanerViewSurfaces::HelpViewPage() const
{
    return m_window.pc3DHelpView->currentIndex();
}

bool PlanerViewSurfaces::PrintPreviewShows() const
{
    return m_window.NotebookMain->currentIndex() == 1;
}

bool PlanerViewSurfaces::MiniViewFolded() const
{
    return velmarond::IsFolded(m_window.pnlMiniView->height());
}

bool PlanerViewSurfaces::OutriggerLoadShown() const
{
    // Both tests are needed: a folded panel can still be visible, and an unfolded one can be
    // hidden itself or through a parent.
    return !velmarond::IsFolded(m_window.pnlOutriggerLoad->height()) && m_window.pnlOutriggerLoad->isVisible();
}

int PlanerViewSurfaces::ChartTableKind() const
{
    // The position in this array is the kind number, so the order must stay. With the second
    // button checked the result is 1, with none checked -1.
    const QToolButton* buttons[] = {m_window.ToolButtonViewTraglast, m_window.ToolButtonViewStuetzkraft,
                                    m_window.ToolButtonViewVariableCW, m_window.ToolButtonViewVariableSCW};
    for (int kind = 0; kind < 4; ++kind)
        if (buttons[kind]->isChecked())
            return kind;
    return -1;
}

velmarond::ChartCellTable* PlanerViewSurfaces::ChartTable(bool small)
{
    return small ? &m_smallTable : &m_table;
}

void PlanerViewSurfaces::ShowChartTable(bool small)
{
    const velmarond::ChartCellTable& table = small ? m_smallTable : m_table;
    QTableWidget* grid = small ? m_window.sgTableSmal : m_window.sgTable;
    // clear deletes the old items and headers but keeps the grid's dimensions, which is why both
    // counts are set afterwards.
    grid->clear();
    grid->setColumnCount(table.ColCount());
    grid->setRowCount(table.RowCount());
    for (int column = 0; column < table.ColCount(); ++column)
        for (int row = 0; row < table.RowCount(); ++row)
            if (const QString& text = table.Cell(column, row); !text.isEmpty())
                grid->setItem(row, column, new QTableWidgetItem(text));
    grid->viewport()->update();
}

const cLanguage* PlanerViewSurfaces::Language() const
{
    const cApp* app = cApp::GetInstance();
    return app ? app->Language.get() : nullptr;
}

bool PlanerViewSurfaces::RotateAutomatically() const
{
    return m_window.ToolButtonRotateAutmatically->isChecked();
}

QString PlanerViewSurfaces::SuperstructureAngleText() const
{
    return m_window.CranePanelModel()->Caption(QStringLiteral("lblSuperstructureAngle"));
}

QString PlanerViewSurfaces::ChassisAngleText() const
{
    return m_window.CranePanelModel()->Caption(QStringLiteral("lblChassisAngle"));
}

void PlanerViewSurfaces::FollowRotation(int position)
{
    m_window.SetRotationPosition(position);
    // setChecked emits toggled but not clicked, so handlers of a user's click do not run here.
    m_window.ToolButtonRotateAutmatically->setChecked(true);
}
