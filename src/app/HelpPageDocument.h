#pragma once
// A page of the help folder as a rich-text document. The help folder lies in
// the program's data, where another program, a sync tool or a broken disk
// may have put anything: a page and whatever it names (a picture, a style
// sheet) is read only when it is a regular file inside the help folder and
// no larger than a bound, and never from anywhere else: no other file, no
// network. A picture of the folder shows when it decodes within a size
// bound; any other picture draws nothing.
#include <QByteArray>
#include <QString>
#include <QTextDocument>
#include <QUrl>

#include <optional>

namespace velmarond {

class HelpPageDocument : public QTextDocument
{
public:
    // The largest page, picture or style sheet read.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
    // The widest and highest picture shown.
    static constexpr int kMaxPicturePixels = 4096;

    // helpFolder: the program's help folder.
    explicit HelpPageDocument(const QString& helpFolder, QObject* parent = nullptr);

    // Whether url names a file the help may read: a local file inside the
    // help folder, regular, within the bound. Nothing is opened.
    static bool IsReadable(const QString& helpFolder, const QUrl& url);
    // Its bytes, read once (what was opened is judged, not the name); nothing
    // for anything IsReadable refuses.
    static std::optional<QByteArray> Read(const QString& helpFolder, const QUrl& url);

    // Shows the page, its links and pictures taken relative to it; false,
    // with the document left as it was, when the page cannot be read.
    bool Open(const QUrl& page);

    // Gives every picture of the page its size within kMaxPicturePixels
    // each way: a page may ask a picture to be any size, and the layout
    // of a huge one in a narrow table cell takes for ever. Called once the
    // page's text is set.
    void LimitPictures();

    // What a resource name of the shown page gives: the bytes of a page or a
    // style sheet (empty when refused), the decoded picture (one clear pixel
    // when refused).
    QVariant Resource(int type, const QUrl& name) const;

    QString HelpFolder() const { return m_helpFolder; }

protected:
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QString m_helpFolder;
};

} // namespace velmarond
