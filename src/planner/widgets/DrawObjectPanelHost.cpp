#include "planner/widgets/DrawObjectPanelHost.h"

#include "planner/DrawObjectInspector.h"
#include "planner/widgets/DrawObjectPictures.h"
#include "planner/widgets/TFlipPanel.h"
#include "platform/widgets/InspectorItemModel.h"
#include "platform/widgets/InspectorView.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace velmarond {

DrawObjectPanelHost::DrawObjectPanelHost(DrawObjectInspector& panel, TFlipPanel& flipPanel, QAction* deleteAction,
                                         QAction* duplicateAction, QAction* imageEditAction,
                                         std::function<void()> layout)
    : m_panel(panel), m_flipPanel(flipPanel), m_imageEdit(imageEditAction)
{
    m_view = new InspectorView(panel.Rows(), flipPanel.Body());
    m_view->SetImages(&DrawObjectPictures());
    m_toolBar = new QToolBar(flipPanel.Body());
    m_toolBar->setObjectName(QStringLiteral("tbarDrawingObject"));
    m_toolBar->setIconSize(QSize(16, 16));
    for (QAction* action : {deleteAction, duplicateAction, imageEditAction})
        if (action)
            m_toolBar->addAction(action);
    // The inspector is as high as the rows it shows, the panel as its
    // header, the inspector and the tool bar.
    m_view->SetFitToRows(true);
    flipPanel.BodyLayout()->addWidget(m_view);
    flipPanel.BodyLayout()->addWidget(m_toolBar);
    if (auto* items = dynamic_cast<InspectorItemModel*>(m_view->model()))
        m_view->collapse(items->IndexOf(DrawObjectInspector::kPosition, 0));
    if (m_imageEdit)
        m_imageEdit->setVisible(panel.ImageEditVisible());
    panel.ShownRowCount = [this] { return ShownRows(); };
    panel.SetObserver([this](const QString& what) { Observe(what); });
    // A group opened or closed changes the rows shown: the plan lays the
    // panel out again.
    connect(m_view, &QTreeView::expanded, this, [layout] { layout(); });
    connect(m_view, &QTreeView::collapsed, this, [layout] { layout(); });
}

DrawObjectPanelHost::~DrawObjectPanelHost()
{
    m_panel.SetObserver({});
    m_panel.ShownRowCount = {};
    // The view watches the panel's rows: it goes before them.
    delete m_view;
}

int DrawObjectPanelHost::ShownRows()
{
    MeasureHeights();
    return m_view->ShownRowCount();
}

// The header takes in all the panel has around the rows and the tool bar:
// the header button, the body's margins and spacing, the view's frame.
void DrawObjectPanelHost::MeasureHeights()
{
    // The rows are as high as the view draws them, its value cells included.
    const auto* items = dynamic_cast<InspectorItemModel*>(m_view->model());
    int rowHeight = 0;
    for (int column = 0; items && column < 2; ++column) {
        const QModelIndex heading = items->IndexOf(DrawObjectInspector::kHeading, column);
        rowHeight = std::max({rowHeight, m_view->visualRect(heading).height(), m_view->sizeHintForIndex(heading).height()});
    }
    if (rowHeight > 0)
        m_panel.RowHeight = rowHeight;
    m_panel.ToolBarHeight = m_toolBar->sizeHint().height();
    const auto* header = m_flipPanel.findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    const QMargins margins = m_flipPanel.BodyLayout()->contentsMargins();
    m_panel.HeaderHeight = (header ? header->sizeHint().height() : 0) + margins.top() + margins.bottom()
                           + m_flipPanel.BodyLayout()->spacing() + 2 * m_view->frameWidth();
    // Once laid out, the panel tells exactly what it has beside the rows.
    if (m_view->isVisible() && m_view->viewport()->height() > 0)
        m_panel.HeaderHeight = m_flipPanel.height() - m_view->viewport()->height() - m_panel.ToolBarHeight;
}

void DrawObjectPanelHost::Observe(const QString& what)
{
    if (what == DrawObjectInspector::kImageEditAction) {
        if (m_imageEdit)
            m_imageEdit->setVisible(m_panel.ImageEditVisible());
    } else if (what == DrawObjectInspector::kEditRow) {
        auto* items = dynamic_cast<InspectorItemModel*>(m_view->model());
        const QModelIndex index = items ? items->IndexOf(m_panel.EditRow(), 1) : QModelIndex();
        if (!index.isValid())
            return;
        m_view->setCurrentIndex(index);
        // A row asked for again while its editor is open keeps that editor:
        // the view opens no second one.
        if (QWidget* editor = m_view->indexWidget(index))
            editor->setFocus();
        else
            m_view->edit(index);
    }
}

} // namespace velmarond
