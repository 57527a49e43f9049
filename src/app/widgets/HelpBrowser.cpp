/*
 * Routes page and resource loading of a text browser through one help document, which it owns as
 * parent.
 */
#include "app/widgets/HelpBrowser.h"

#include "app/HelpPageDocument.h"

namespace velmarond {

HelpBrowser::HelpBrowser(const QString& helpFolder, QWidget* parent)
    : QTextBrowser(parent), m_page(new HelpPageDocument(helpFolder, this))
{
    setDocument(m_page);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    return m_page->Resource(type, source().resolved(name));
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    // What the new page names is taken relative to it.
    m_page->setBaseUrl(source().resolved(name).adjusted(QUrl::RemoveFragment));
    // source() is still the previous page until this call, so the base address above resolves
    // relative links against it.
    QTextBrowser::doSetSource(name, type);
    m_page->LimitPictures();
}

} // namespace velmarond
