#include "scene/GLSurfaceFormat.h"

#include <QGuiApplication>
#include <QOpenGLContext>

namespace velmarond {

QSurfaceFormat ViewSurfaceFormat()
{
    QSurfaceFormat format;
    format.setRenderableType(QSurfaceFormat::OpenGL);
    format.setProfile(QSurfaceFormat::CompatibilityProfile);
    format.setVersion(2, 1);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(8);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSwapBehavior(QSurfaceFormat::DoubleBuffer);
    return format;
}

bool CanCreateGLContext()
{
    if (!QGuiApplication::instance())
        return false;
    // These plugins may make a context (through the X display beside them)
    // but cannot show an OpenGL widget: it would crash on its first flush.
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
        return false;
    QOpenGLContext context;
    context.setFormat(ViewSurfaceFormat());
    return context.create() && context.isValid();
}

} // namespace velmarond
