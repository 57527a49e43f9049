/*
 * Cuts a QTextDocument off from outside resources in two places: loadResource answers each request
 * with an invalid QVariant, and the layout's image handler is replaced by one of zero size that
 * paints nothing.
 */
#include "platform/widgets/ResourceFreeDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QTextObjectInterface>

namespace velmarond {

namespace {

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

ResourceFreeDocument::ResourceFreeDocument(QObject* parent) : QTextDocument(parent)
{
    // The handler is registered in this layout alone; another layout would need it again. The
    // document owns it as its child.
    documentLayout()->registerHandler(QTextFormat::ImageObject, new NoPicture(this));
}

QVariant ResourceFreeDocument::loadResource(int, const QUrl&)
{
    return QVariant();
}

} // namespace velmarond

#include "ResourceFreeDocument.moc"
