#pragma once
// Plays a drag onto a fleet tree as the user would: the left button held
// and moved over the dragged item starts it, and in place of the system's
// drag loop the enter, move and drop events reach the tree at the target
// item.
#include "db/widgets/CraneListViews.h"
#include "ui/catalogue/FleetFolderTree.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

namespace fleettest {

// The drag runner for the length of the object.
class ScopedDropOn
{
public:
    ScopedDropOn(QTreeWidget* tree, QTreeWidgetItem* target)
    {
        velmarond::FleetFolderTree::SetDragRunner([this, tree, target](QDrag& drag) {
            const QPoint at = tree->visualItemRect(target).center();
            QDragEnterEvent enter(at, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &enter);
            QDragMoveEvent move(at, Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &move);
            moveAccepted = move.isAccepted();
            QDropEvent drop(QPointF(at), Qt::MoveAction, drag.mimeData(), Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(tree->viewport(), &drop);
            ++drags;
        });
    }
    ~ScopedDropOn() { velmarond::FleetFolderTree::SetDragRunner({}); }
    ScopedDropOn(const ScopedDropOn&) = delete;
    ScopedDropOn& operator=(const ScopedDropOn&) = delete;

    int drags = 0;
    bool moveAccepted = false;
};

// The left button held and moved over the item of a tree or list.
inline void DragItem(QTreeWidget* view, QTreeWidgetItem* item)
{
    const QPoint at = view->visualItemRect(item).center();
    QMouseEvent moved(QEvent::MouseMove, QPointF(at), view->viewport()->mapToGlobal(QPointF(at)), Qt::NoButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &moved);
}

inline QTreeWidgetItem* NodeOf(QTreeWidget* tree, int kind, int id)
{
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        if (velmarond::NodeDataOf(*it) == velmarond::CraneNodeData{kind, id})
            return *it;
    }
    return nullptr;
}

} // namespace fleettest
