/*
 * Shows a folder's pictures as a single row of thumbnails that are read when needed. ShowFolder
 * creates items with a blank icon, and scrolling, resizing and showing then request a load.
 * ScheduleLoad merges such requests into one pass of the event loop, where LoadVisible reads the
 * pictures now in view. Each item keeps its path and a loaded flag in its item data.
 */
#include "db/widgets/CranePictureStrip.h"

#include "db/CraneCatalogue.h"
#include "platform/OpenUrl.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>

namespace velmarond {

namespace {

constexpr int kPathRole = Qt::UserRole;
constexpr int kLoadedRole = Qt::UserRole + 1;
const QSize kThumbnail(96, 64);

QPixmap Thumbnail(const QString& file)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    // Decoding at the thumbnail's size spares reading the whole picture.
    if (size.isValid())
        reader.setScaledSize(size.scaled(kThumbnail, Qt::KeepAspectRatio));
    // The orientation stored in the file is applied after the scaled decoding. A 4000 x 3000
    // picture is decoded at 85 x 64; turned by 90 degrees it becomes 64 x 85, so the last scaling
    // is still needed to bring it to 48 x 64.
    const QImage image = reader.read();
    if (image.isNull())
        return {};
    return QPixmap::fromImage(image.scaled(kThumbnail, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

QPixmap Blank()
{
    // A full-size placeholder gives an item its place in the row before its picture is read.
    QPixmap blank(kThumbnail);
    blank.fill(Qt::transparent);
    return blank;
}

} // namespace

CranePictureStrip::CranePictureStrip(QWidget* parent)
    : QListWidget(parent)
{
    setViewMode(QListView::IconMode);
    setFlow(QListView::LeftToRight);
    setWrapping(false);
    setMovement(QListView::Static);
    setResizeMode(QListView::Adjust);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIconSize(kThumbnail);
    setUniformItemSizes(true);
    setFixedHeight(kHeight);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, [this] { ScheduleLoad(); });
    connect(this, &QListWidget::itemDoubleClicked, this, [this](const QListWidgetItem* item) { OpenPicture(item); });
}

void CranePictureStrip::ShowFolder(const QString& folder)
{
    const QStringList files = CranePictureFiles(folder);
    // The file list is compared too, so a picture added to or removed from the same folder
    // rebuilds the strip.
    if (folder == m_folder && files == Files())
        return;
    m_folder = folder;
    clear();
    const QIcon blank(Blank());
    for (const QString& file : files) {
        auto* item = new QListWidgetItem(blank, QString(), this);
        item->setData(kPathRole, file);
        item->setData(kLoadedRole, false);
        // A tip that looks like rich text would be shown as such.
        const QString name = QFileInfo(file).fileName();
        item->setToolTip(Qt::mightBeRichText(name) ? Qt::convertFromPlainText(name) : name);
    }
    ScheduleLoad();
}

QStringList CranePictureStrip::Files() const
{
    QStringList files;
    for (int i = 0; i < count(); ++i)
        files << item(i)->data(kPathRole).toString();
    return files;
}

int CranePictureStrip::LoadedThumbnails() const
{
    int loaded = 0;
    // Counts attempts: a file that could not be decoded is included.
    for (int i = 0; i < count(); ++i)
        loaded += item(i)->data(kLoadedRole).toBool() ? 1 : 0;
    return loaded;
}

void CranePictureStrip::showEvent(QShowEvent* event)
{
    QListWidget::showEvent(event);
    ScheduleLoad();
}

void CranePictureStrip::resizeEvent(QResizeEvent* event)
{
    QListWidget::resizeEvent(event);
    ScheduleLoad();
}

void CranePictureStrip::ScheduleLoad()
{
    if (m_loadPending)
        return;
    m_loadPending = true;
    QTimer::singleShot(0, this, [this] {
        // Reset before loading, so that a request made during the load gets a pass of its own.
        m_loadPending = false;
        LoadVisible();
    });
}

void CranePictureStrip::LoadVisible()
{
    // A hidden strip reads nothing; showEvent asks again.
    if (!isVisible())
        return;
    const QRect view = viewport()->rect();
    for (int i = 0; i < count(); ++i) {
        QListWidgetItem* entry = item(i);
        if (entry->data(kLoadedRole).toBool() || !visualItemRect(entry).intersects(view))
            continue;
        // Set before reading, so an undecodable file keeps its blank icon and is not tried again
        // at each scroll.
        entry->setData(kLoadedRole, true);
        const QPixmap thumbnail = Thumbnail(entry->data(kPathRole).toString());
        if (!thumbnail.isNull())
            entry->setIcon(QIcon(thumbnail));
    }
}

void CranePictureStrip::OpenPicture(const QListWidgetItem* item) const
{
    if (item)
        OpenPictureFile(item->data(kPathRole).toString());
}

} // namespace velmarond
