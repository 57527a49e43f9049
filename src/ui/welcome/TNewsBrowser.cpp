#include "ui/welcome/TNewsBrowser.h"

#include <QAbstractTextDocumentLayout>
#include <QTextDocument>
#include <QTextObjectInterface>

namespace {

// A document that names resources but never fetches one: the text
// document's own loading would read local files by itself.
class ResourceFreeDocument : public QTextDocument
{
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};

// Pictures of the page take no room and draw nothing. The layout's own
// picture handler reads a picture the document does not have from the
// file or device its name gives.
class NoPicture : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override { return QSizeF(0, 0); }
    void drawObject(QPainter*, const QRectF&, QTextDocument*, int, const QTextFormat&) override {}
};

} // namespace

TNewsBrowser::TNewsBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    auto* document = new ResourceFreeDocument(this);
    document->documentLayout()->registerHandler(QTextFormat::ImageObject, new NoPicture(document));
    setDocument(document);
    setOpenLinks(false);
    setOpenExternalLinks(false);
}

#include "TNewsBrowser.moc"
