#include "ui/welcome/TNewsBrowser.h"

#include <QTextDocument>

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

} // namespace

TNewsBrowser::TNewsBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setDocument(new ResourceFreeDocument(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
}
