#pragma once
// The list of the project folder's plans in the welcome page's three styles:
// large icons (0), list (2: small icons in columns 300 pixels wide, filled
// top to bottom) and report (3: file name and last change as columns of 400
// and 150 pixels). One item model under an icon view and a report view that
// share one selection, so a style change keeps the selected plan. The rows
// are shown in the order given; column headers do not sort, and names are not
// edited in place. Double clicks (on an item or on the empty area), key
// releases and context-menu requests of either view are handed on.
#include "app/ProjectFolderFiles.h"

#include <QStackedWidget>

#include <vector>

class QListView;
class QTreeView;
class ProjectFolderIconView;
class ProjectFolderRows;

class ProjectFolderListView : public QStackedWidget
{
    Q_OBJECT
public:
    enum Style { BigIcons = 0, List = 2, Report = 3 };
    static constexpr int kListColumnWidth = 300;
    static constexpr int kNameColumnWidth = 400;
    static constexpr int kChangedColumnWidth = 150;

    explicit ProjectFolderListView(QWidget* parent = nullptr);

    // Replaces the rows; nothing is selected afterwards.
    void SetRows(std::vector<ProjectFolderFiles::mTFiles> rows);
    int Count() const;
    QString Caption(int row) const;
    QString Changed(int row) const;
    // -1 when none is selected.
    int SelectedRow() const;
    void SelectRow(int row);

    int ViewStyle() const { return m_style; }
    // Any other value gives the list style.
    void SetViewStyle(int style);
    void SetColumnCaptions(const QString& name, const QString& changed);
    // The picture of every plan: small for list and report, large for icons.
    void SetIcons(const QPixmap& small, const QPixmap& large);

    QListView* IconView() const;
    QTreeView* ReportView() const { return m_report; }
    // The view of the current style.
    QWidget* CurrentView() const;

signals:
    void SelectionChanged();
    void DoubleClicked();
    void KeyReleased(int key);
    void PopupRequested(const QPoint& globalPosition);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Watch(QWidget* view);

    ProjectFolderRows* m_rows;
    ProjectFolderIconView* m_icons;
    QTreeView* m_report;
    int m_style = List;
};
