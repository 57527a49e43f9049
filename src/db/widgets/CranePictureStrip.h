#pragma once
// The picture strip under a crane list: one row of thumbnails of the JPEG and
// BMP pictures in a crane's picture folder, without captions. A thumbnail is
// read only once its place in the strip comes into view; a double click opens
// the picture in the desktop's viewer.
#include <QListWidget>
#include <QString>

namespace velmarond {

class CranePictureStrip : public QListWidget
{
public:
    static constexpr int kHeight = 85;

    explicit CranePictureStrip(QWidget* parent = nullptr);

    // Shows the pictures of that folder; the same folder again keeps what
    // was read of it.
    void ShowFolder(const QString& folder);
    QString Folder() const { return m_folder; }
    // The picture files shown, in order.
    QStringList Files() const;
    int LoadedThumbnails() const;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ScheduleLoad();
    void LoadVisible();
    void OpenPicture(const QListWidgetItem* item) const;

    QString m_folder;
    bool m_loadPending = false;
};

} // namespace velmarond
