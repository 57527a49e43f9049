#pragma once
// A rich-text document that names resources but never fetches one: no file,
// no network. The text document's own loading reads a local file by itself
// for a picture or a style sheet the text names, and its layout draws a
// picture it does not have from the file or device the name gives; here
// both are refused, and pictures take no room and draw nothing. For texts
// from outside (a news page, the user's language folder) shown as rich text.
#include <QTextDocument>

namespace velmarond {

class ResourceFreeDocument : public QTextDocument
{
public:
    explicit ResourceFreeDocument(QObject* parent = nullptr);

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};

} // namespace velmarond
