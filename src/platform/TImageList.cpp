/*
 * Holds pixmaps and icons in two vectors that must stay equally long, since Count looks at the
 * pixmaps alone. A non-null icon wins over the pixmap at its index, and setting either kind
 * empties the other. Reads out of range give null objects; writes at negative indexes are ignored.
 */
#include "platform/TImageList.h"

TImageList::TImageList(QSize size)
    : m_size(size)
{
}

QPixmap TImageList::Fitted(const QPixmap& pixmap) const
{
    if (pixmap.isNull() || pixmap.size() == m_size)
        return pixmap;
    // The result may be smaller than the list's size: 32x16 in a 16x16 list becomes 16x8.
    return pixmap.scaled(m_size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

int TImageList::Add(const QPixmap& pixmap)
{
    m_pixmaps.append(Fitted(pixmap));
    m_icons.append(QIcon());
    return Count() - 1;
}

void TImageList::Grow(int index)
{
    if (index >= Count()) {
        m_pixmaps.resize(index + 1);
        m_icons.resize(index + 1);
    }
}

void TImageList::Set(int index, const QPixmap& pixmap)
{
    if (index < 0)
        return;
    Grow(index);
    m_pixmaps[index] = Fitted(pixmap);
    m_icons[index] = QIcon();
}

void TImageList::SetIcon(int index, const QIcon& icon)
{
    if (index < 0)
        return;
    Grow(index);
    m_pixmaps[index] = QPixmap();
    m_icons[index] = icon;
}

QPixmap TImageList::Pixmap(int index) const
{
    if (index < 0 || index >= Count())
        return QPixmap();
    if (!m_icons.at(index).isNull())
        return Fitted(m_icons.at(index).pixmap(m_size));
    return m_pixmaps.at(index);
}

QIcon TImageList::Icon(int index) const
{
    if (index >= 0 && index < Count() && !m_icons.at(index).isNull())
        return m_icons.at(index);
    const QPixmap pixmap = Pixmap(index);
    return pixmap.isNull() ? QIcon() : QIcon(pixmap);
}
