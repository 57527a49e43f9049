/*
 * Compiles a drawing into a display list on first use and replays it for contexts that share
 * lists. Draw first clears out lists whose context is gone, then looks for one the current context
 * can call, and compiles only if there is none. Invalidate deletes the lists it can reach and
 * parks the rest in a program-wide orphan list, which a later Draw of any cache cleans up once a
 * sharing context is current.
 */
#include "scene/cGLListCache.h"

#include "scene/cGLEmitter.h"

#include <QOpenGLContext>
#include <algorithm>

namespace {

// Lists that fell out of use while their context was not current. Never
// destroyed, so caches that live to the program's end can still hand theirs
// over.
std::vector<std::pair<QPointer<QOpenGLContext>, GLuint>>& Orphans()
{
    static auto* orphans = new std::vector<std::pair<QPointer<QOpenGLContext>, GLuint>>;
    return *orphans;
}

bool IsCurrent(const QOpenGLContext* context)
{
    const QOpenGLContext* current = QOpenGLContext::currentContext();
    // Display lists belong to a share group, so a list made in a sibling context is usable here
    // too.
    return context != nullptr && current != nullptr
        && QOpenGLContext::areSharing(const_cast<QOpenGLContext*>(context), const_cast<QOpenGLContext*>(current));
}

// Deletes the orphans of the current context and forgets those whose
// context is gone.
void DeleteOrphans()
{
    auto& orphans = Orphans();
    if (orphans.empty())
        return;
    // remove_if tests each entry once, so glDeleteLists runs once per list.
    orphans.erase(std::remove_if(orphans.begin(), orphans.end(),
                                 [](const std::pair<QPointer<QOpenGLContext>, GLuint>& orphan) {
                                     if (orphan.first.isNull())
                                         return true;
                                     if (!IsCurrent(orphan.first))
                                         return false;
                                     glDeleteLists(orphan.second, 1);
                                     return true;
                                 }),
                  orphans.end());
}

} // namespace

cGLListCache::~cGLListCache()
{
    Invalidate();
}

bool cGLListCache::Caching()
{
    return cGLEmitter::IsImmediate() && QOpenGLContext::currentContext() != nullptr;
}

void cGLListCache::Draw(const std::function<void()>& draw)
{
    if (!Caching()) {
        draw();
        return;
    }
    DeleteOrphans();
    m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                                   [](const Entry& entry) { return entry.context.isNull(); }),
                    m_entries.end());
    QOpenGLContext* current = QOpenGLContext::currentContext();
    for (const Entry& entry : m_entries) {
        if (IsCurrent(entry.context)) {
            glCallList(entry.list);
            return;
        }
    }
    // A zero name means no list could be made; the drawing then runs directly and compiling is
    // tried again next time.
    const GLuint list = glGenLists(1);
    if (list == 0) {
        draw();
        return;
    }
    // GL_COMPILE only records, so the glCallList below is what draws this first frame.
    glNewList(list, GL_COMPILE);
    draw();
    glEndList();
    m_entries.push_back({current, list});
    glCallList(list);
}

void cGLListCache::Invalidate()
{
    for (Entry& entry : m_entries)
        Release(entry);
    m_entries.clear();
}

void cGLListCache::Release(Entry& entry)
{
    if (entry.context.isNull())
        return;
    if (IsCurrent(entry.context))
        glDeleteLists(entry.list, 1);
    else
        Orphans().emplace_back(entry.context, entry.list);
}
