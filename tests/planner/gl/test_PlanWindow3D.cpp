// The plan window's 3D page in a real OpenGL context (Xvfb, Mesa): in the
// four-view mode the quarter tool bar stands over the rendered scene where
// the four quarters meet.
#include "app/widgets/WindowTestApp.h"
#include "planner/PlanViewPages.h"
#include "planner/widgets/frmPlaner.h"
#include "scene/widgets/TOGLPanel.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QTabWidget>
#include <QToolBar>

#include <gtest/gtest.h>

namespace {

TEST(PlanWindow3D, TheFourViewBarStandsOverTheSceneWhereTheQuartersMeet)
{
    WindowTestApp test;
    TFormPlaner::SetPrinterSource([] { return velmarond::PrinterSetup{}; });
    ASSERT_TRUE(test.app->OpenDatabase(QStringLiteral("Velmarond.dat")));
    {
        TFormPlaner window(nullptr);
        window.SetTag(3);
        window.OpenFile(QString(), 1, -1);
        window.resize(1400, 900);
        window.show();
        window.pgViews->setCurrentIndex(velmarond::Page3D);
        window.Action(QStringLiteral("actView4"))->trigger();
        QApplication::processEvents();
        ASSERT_TRUE(window.pnlOGL->HasGL());
        window.pnlOGL->setFixedSize(806, 606);
        QElapsedTimer timer;
        timer.start();
        const int frames = window.pnlOGL->FrameCount();
        while (window.pnlOGL->FrameCount() < frames + 3 && timer.elapsed() < 10000) {
            window.Render3DIfVisible();
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        EXPECT_EQ(window.ToolBar4View->pos(), QPoint(404, 304));
        EXPECT_TRUE(window.ToolBar4View->isVisible());
        const QImage shot = window.pnlOGL->grab().toImage();
        shot.save(testsupport::OutputDir() + QStringLiteral("/planwindow-3d-fourviews.png"));
        // The bar's own background, not the scene, at its corner.
        const QColor bar = window.ToolBar4View->grab().toImage().pixelColor(1, 1);
        EXPECT_EQ(shot.pixelColor(405, 305), bar);
    }
    TFormPlaner::SetPrinterSource({});
}

} // namespace
