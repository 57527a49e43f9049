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

    // The thumbnail and parts to show after the picture, its overlay or the
    // scrolling changed; repainted only when what it shows differs.
    void Show(const QImage& thumbnail, const cPictureEditor::MiniViewParts& parts);

signals:
    void ScrollRequested(QPoint miniViewPoint);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Everything the mini view paints from.
    struct Shown
    {
        QImage Thumbnail;
        cPictureEditor::MiniViewParts Parts;
        QSize Picture;
        QPoint Center;
        QPoint ArrowStart;
        QPoint ArrowEnd;
        bool operator==(const Shown& other) const;
    };

    const cPictureEditor& m_editor;
    Shown m_shown;
};
