/*
 * Builds a text browser on a ResourceFreeDocument whose link clicks do no more than emit
 * anchorClicked.
 */
#include "ui/welcome/TNewsBrowser.h"

#include "platform/widgets/ResourceFreeDocument.h"

TNewsBrowser::TNewsBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setDocument(new velmarond::ResourceFreeDocument(this));
    setOpenLinks(false);
    setOpenExternalLinks(false);
}
