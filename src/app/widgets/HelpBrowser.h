#pragma once
// The browser of the help: it shows pages of the help folder, and reads a
// page and everything a page names only through HelpPageDocument (regular
// files inside the help folder, within a bound; nothing else, no network).
#include <QTextBrowser>

namespace velmarond {

class HelpPageDocument;

class HelpBrowser : public QTextBrowser
{
    Q_OBJECT
public:
    HelpBrowser(const QString& helpFolder, QWidget* parent);

    HelpPageDocument* Page() const { return m_page; }

    QVariant loadResource(int type, const QUrl& name) override;

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;

private:
    HelpPageDocument* m_page;
};

} // namespace velmarond
