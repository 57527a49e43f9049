#pragma once
// A numbered list of pictures of one size, as windows and lists refer to
// their icons by index. An index without a picture gives an empty one.
#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QVector>

class TImageList
{
public:
    explicit TImageList(QSize size = QSize(16, 16));

    QSize Size() const { return m_size; }
    int Count() const { return static_cast<int>(m_pixmaps.size()); }
    // Appends and returns the new index.
    int Add(const QPixmap& pixmap);
    // Puts the picture at the index, growing the list when needed.
    void Set(int index, const QPixmap& pixmap);
    // Puts an icon there instead, handed out as it is; its picture at the
    // list's size is asked for only when wanted, so an icon that makes its
    // pictures at their first use stays unmade until then.
    void SetIcon(int index, const QIcon& icon);
    QPixmap Pixmap(int index) const;
    QIcon Icon(int index) const;

private:
    QPixmap Fitted(const QPixmap& pixmap) const;

    void Grow(int index);

    QSize m_size;
    QVector<QPixmap> m_pixmaps;
    QVector<QIcon> m_icons;  // an icon in place of the picture, or none
};
