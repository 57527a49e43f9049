#include "planner/widgets/DrawObjectPanelHost.h"

#include "planner/DrawObjectInspector.h"
#include "planner/widgets/TFlipPanel.h"
#include "platform/widgets/InspectorItemModel.h"
#include "platform/widgets/InspectorView.h"

#include <QAction>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmarond {

namespace {

// Rows shown under `parent`: not hidden, inside expanded groups only.
int CountShown(const QTreeView& view, const QModelIndex& parent)
{
    int count = 0;
    const QAbstractItemModel* model = view.model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        if (view.isRowHidden(row, parent))
            continue;
        ++count;
        const QModelIndex index = model->index(row, 0, parent);
        if (view.isExpanded(index))
            count += CountShown(view, index);
    }
    return count;
}

} // namespace

DrawObjectPanelHost::DrawObjectPanelHost(DrawObjectInspector& panel, TFlipPanel& flipPanel, QAction* deleteAction,
                                         QAction* duplicateAction, QAction* imageEditAction,
                                         std::function<void()> layout)
    : m_panel(panel), m_flipPanel(flipPanel), m_imageEdit(imageEditAction)
{
    m_view = new InspectorView(panel.Rows(), flipPanel.Body());
    m_toolBar = new QToolBar(flipPanel.Body());
    m_toolBar->setObjectName(QStringLiteral("tbarDrawingObject"));
    m_toolBar->setIconSize(QSize(16, 16));
    for (QAction* action : {deleteAction, duplicateAction, imageEditAction})
        if (action)
            m_toolBar->addAction(action);
    flipPanel.BodyLayout()->addWidget(m_view, 1);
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
    MeasureHeights();
}

DrawObjectPanelHost::~DrawObjectPanelHost()
{
    m_panel.SetObserver({});
    m_panel.ShownRowCount = {};
    // The view watches the panel's rows: it goes before them.
    delete m_view;
}

int DrawObjectPanelHost::ShownRows() const
{
    return CountShown(*m_view, QModelIndex());
}

void DrawObjectPanelHost::MeasureHeights()
{
    m_panel.RowHeight = m_view->sizeHintForRow(0) > 0 ? m_view->sizeHintForRow(0) : m_panel.RowHeight;
    m_panel.ToolBarHeight = m_toolBar->sizeHint().height();
    const auto* header = m_flipPanel.findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    m_panel.HeaderHeight = header ? header->sizeHint().height() : 0;
}

void DrawObjectPanelHost::Observe(const QString& what)
{
    if (what == DrawObjectInspector::kImageEditAction) {
        if (m_imageEdit)
            m_imageEdit->setVisible(m_panel.ImageEditVisible());
    } else if (what == DrawObjectInspector::kPanelHeight) {
        m_flipPanel.setFixedHeight(m_panel.PanelHeight());
    } else if (what == DrawObjectInspector::kEditRow) {
        auto* items = dynamic_cast<InspectorItemModel*>(m_view->model());
        const QModelIndex index = items ? items->IndexOf(m_panel.EditRow(), 1) : QModelIndex();
        if (index.isValid()) {
            m_view->setCurrentIndex(index);
            m_view->edit(index);
        }
    }
}

} // namespace velmarond
