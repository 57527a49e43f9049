#pragma once
// Shows the drawing-object side panel on screen: the inspector view of
// NextInspectorDrawObjects with the kind pictures of its heading and point
// groups and its position group collapsed at start, the
// tool bar tbarDrawingObject (delete, duplicate, image edit) below it, the
// image-edit action shown as the panel model says, a row opened for
// editing on the model's request, and the flip panel's height open as the
// plan sets it.
#include <QObject>

#include <functional>

class QAction;
class QToolBar;
class TFlipPanel;

namespace velmarond {
class DrawObjectInspector;
class InspectorView;

class DrawObjectPanelHost : public QObject
{
    Q_OBJECT
public:
    // The panel model and the actions outlive the host; `layout` runs when
    // a group of rows opens or closes.
    DrawObjectPanelHost(DrawObjectInspector& panel, TFlipPanel& flipPanel, QAction* deleteAction,
                        QAction* duplicateAction, QAction* imageEditAction, std::function<void()> layout);
    ~DrawObjectPanelHost() override;

    InspectorView* View() const { return m_view; }
    QToolBar* ToolBar() const { return m_toolBar; }

private:
    void Observe(const QString& what);
    void MeasureHeights();
    // Measures the heights too: rows are as high as the view draws them.
    int ShownRows();

    DrawObjectInspector& m_panel;
    TFlipPanel& m_flipPanel;
    QAction* m_imageEdit;
    InspectorView* m_view;
    QToolBar* m_toolBar;
};

} // namespace velmarond
