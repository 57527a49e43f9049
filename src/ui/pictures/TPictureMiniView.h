#pragma once
// The editor's 100 x 100 overview of the whole picture with the visible part
// framed; a press or a drag with the left button scrolls the view there.
#include "site/cPictureEditor.h"

#include <QImage>
#include <QWidget>

class TPictureMiniView : public QWidget
{
    Q_OBJECT
public:
    TPictureMiniView(const cPictureEditor& editor, QWidget* parent);

    // A new thumbnail after the picture or its overlay changed.
    void SetThumbnail(const QImage& thumbnail);
    void SetParts(const cPictureEditor::MiniViewParts& parts);

signals:
    void ScrollRequested(QPoint miniViewPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    const cPictureEditor& m_editor;
    QImage m_thumbnail;
    cPictureEditor::MiniViewParts m_parts;
};
