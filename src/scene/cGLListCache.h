#pragma once
// A drawing compiled once into an OpenGL display list and called from it in
// later frames, one list per context (share group) it is drawn in.
//
// Only the immediate emitter draws from the list: with any other emitter
// installed (the recorder of the tests, a capture) the drawing runs as it
// is, so every primitive is still seen. Without a current context the
// drawing runs as it is too. Lists of a context that is not current when
// they fall out of use are deleted the next time a cache draws in it; a
// context that goes away takes its lists with it.
#include <GL/gl.h>
#include <QPointer>
#include <functional>
#include <vector>

class QOpenGLContext;

class cGLListCache
{
public:
    cGLListCache() = default;
    ~cGLListCache();
    cGLListCache(const cGLListCache&) = delete;
    cGLListCache& operator=(const cGLListCache&) = delete;

    // Runs `draw`, or calls the list compiled from it for the current
    // context; `draw` must give the same calls until Invalidate.
    void Draw(const std::function<void()>& draw);
    // The drawing has changed: every list is compiled again when next drawn.
    void Invalidate();

    // Whether the next Draw would use a display list.
    static bool Caching();

private:
    struct Entry
    {
        QPointer<QOpenGLContext> context;
        GLuint list = 0;
    };

    void Release(Entry& entry);

    std::vector<Entry> m_entries;
};
