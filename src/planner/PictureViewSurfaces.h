#pragma once
// A plan window's surfaces over pictures in memory, to draw a page of a plan
// without its window (tests, benchmarks): every surface a picture of one
// size, made at its first use, its canvas kept until the surface is shown,
// as a view control keeps it. No panel shows, no chart table, no rotation.
#include "planner/IPlanViewSurfaces.h"

#include <QImage>
#include <QSize>

#include <array>
#include <memory>

namespace velmarond {

class PictureViewSurfaces : public IPlanViewSurfaces
{
public:
    PictureViewSurfaces(QSize size, int page);
    ~PictureViewSurfaces() override;

    // The surface's picture, white until drawn.
    QImage& Picture(Surface surface);

    TCanvas* Canvas(Surface surface) override;
    TRect Client(Surface) const override;
    void Show(Surface surface) override;
    int ViewPage() const override { return m_page; }
    int HelpViewPage() const override;
    bool PrintPreviewShows() const override { return false; }
    bool MiniViewFolded() const override { return true; }
    bool OutriggerLoadShown() const override { return false; }
    int ChartTableKind() const override { return -1; }
    ChartCellTable* ChartTable(bool) override { return nullptr; }
    void ShowChartTable(bool) override {}
    const cLanguage* Language() const override { return nullptr; }
    bool RotateAutomatically() const override { return false; }
    QString SuperstructureAngleText() const override { return QString(); }
    QString ChassisAngleText() const override { return QString(); }
    void FollowRotation(int) override {}

private:
    QSize m_size;
    int m_page;
    std::array<QImage, SurfaceCount> m_pictures;
    std::array<std::unique_ptr<TCanvas>, SurfaceCount> m_canvases;
};

} // namespace velmarond
