#pragma once
// The picture at 100 % inside the editor's scroll area: the picture is
// painted from a cache made per load or turn, the crop frame, grips and
// arrow are an overlay over it; a move repaints only the pixels it changed.
#include "platform/TColor.h"
#include "site/cPictureEditor.h"

#include <QImage>
#include <QWidget>

class TPictureEditView : public QWidget
{
    Q_OBJECT
public:
    TPictureEditView(cPictureEditor& editor, QWidget* parent);

    // After a load or turn: caches the picture and resizes to it.
    void PictureChanged();
    void SetArrowOn(bool on) { m_arrowOn = on; }
    bool ArrowOn() const { return m_arrowOn; }
    void SetArrowColour(TColor colour) { m_arrowColour = colour; }
    TColor ArrowColour() const { return m_arrowColour; }
    // The picture with the overlay, as the view shows it, of that part.
    QImage Rendered(const QRect& part) const;
    // The whole view at the mini view's size, from the cache's small pictures.
    QImage Thumbnail() const;

signals:
    void Pressed();
    void Moved(QPoint picturePoint, int moveResult);
    void Released();
    void DoubleClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void Paint(QPainter& painter, const QRegion& part) const;

    cPictureEditor& m_editor;
    cPictureEditor::ViewImages m_cache;
    bool m_arrowOn = true;
    TColor m_arrowColour = clRed;
};
