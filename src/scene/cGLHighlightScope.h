#pragma once
// Sets a view's highlight flag for the lifetime of the scope and clears it
// afterwards, however the scope is left. A null view is left alone.
class cGLParam;

class cGLHighlightScope
{
public:
    cGLHighlightScope(cGLParam* view, bool highlight);
    ~cGLHighlightScope();
    cGLHighlightScope(const cGLHighlightScope&) = delete;
    cGLHighlightScope& operator=(const cGLHighlightScope&) = delete;

private:
    cGLParam* m_view;
};
