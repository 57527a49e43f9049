/*
 * Switches the view's highlight on if asked; the end clears it without restoring an earlier value.
 */
#include "scene/cGLHighlightScope.h"

#include "scene/cGLParam.h"

cGLHighlightScope::cGLHighlightScope(cGLParam* view, bool highlight) : m_view(view)
{
    if (m_view != nullptr && highlight)
        m_view->SetHighlight(true);
}

cGLHighlightScope::~cGLHighlightScope()
{
    if (m_view != nullptr)
        m_view->SetHighlight(false);
}
