#include "platform/TImageList.h"

TImageList::TImageList(QSize size)
    : m_size(size)
{
}

QPixmap TImageList::Fitted(const QPixmap& pixmap) const
{
    if (pixmap.isNull() || pixmap.size() == m_size)
        return pixmap;
    return pixmap.scaled(m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int TImageList::Add(const QPixmap& pixmap)
{
    m_pixmaps.append(Fitted(pixmap));
    return Count() - 1;
}

void TImageList::Set(int index, const QPixmap& pixmap)
{
    if (index < 0)
        return;
    if (index >= Count())
        m_pixmaps.resize(index + 1);
    m_pixmaps[index] = Fitted(pixmap);
}

QPixmap TImageList::Pixmap(int index) const
{
    return index >= 0 && index < Count() ? m_pixmaps.at(index) : QPixmap();
}

QIcon TImageList::Icon(int index) const
{
    const QPixmap pixmap = Pixmap(index);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
