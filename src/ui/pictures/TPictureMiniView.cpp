#include "ui/pictures/TPictureMiniView.h"

#include "platform/TCanvas.h"

#include <QMouseEvent>
#include <QPainter>

#include <cstring>
#include <utility>

TPictureMiniView::TPictureMiniView(const cPictureEditor& editor, QWidget* parent)
    : QWidget(parent), m_editor(editor)
{
    setFixedSize(velmarond::kMiniViewSize, velmarond::kMiniViewSize);
    // It fills all of itself: what lies beneath is not painted again.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool TPictureMiniView::Shown::operator==(const Shown& other) const
{
    // The thumbnails byte by byte: a far quicker test than the pixel by
    // pixel one of QImage, and equal bytes are equal pixels.
    const QImage& a = Thumbnail;
    const QImage& b = other.Thumbnail;
    const bool sameThumbnail = a.size() == b.size() && a.format() == b.format()
        && (a.isNull() || std::memcmp(a.constBits(), b.constBits(), size_t(a.sizeInBytes())) == 0);
    return sameThumbnail && Parts == other.Parts && Picture == other.Picture && Center == other.Center
        && ArrowStart == other.ArrowStart && ArrowEnd == other.ArrowEnd;
}

void TPictureMiniView::Show(const QImage& thumbnail, const cPictureEditor::MiniViewParts& parts)
{
    Shown shown{thumbnail, parts, m_editor.PictureSize(), m_editor.Center, m_editor.ArrowStart, m_editor.ArrowEnd};
    if (shown == m_shown)
        return;
    m_shown = std::move(shown);
    update();
}

void TPictureMiniView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    TCanvas canvas(&painter);
    m_editor.DrawMiniView(canvas, m_shown.Thumbnail, m_shown.Parts);
}

void TPictureMiniView::mousePressEvent(QMouseEvent* event)
{
    mouseMoveEvent(event);
}

void TPictureMiniView::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        emit ScrollRequested(event->position().toPoint());
}
