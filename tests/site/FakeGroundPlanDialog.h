/*
 * Stands in for the real dialog: setters and commands write into a log owned by the test, while
 * the getters answer with constants. An insert command takes the source picture given at
 * construction, LoadImage takes the caller's, and GetPicture returns whichever came last.
 */
#pragma once
// A ground-plan dialog that records what it was given and answers OK or
// Cancel; its sources deliver one picture (or none for a null one).
#include "site/IGroundPlanDialog.h"
#include "site/PictureMargins.h"
#include "site/PictureTestSupport.h"

#include <QStringList>

class FakeGroundPlanDialog : public IGroundPlanDialog
{
public:
    // Kept outside the dialog and held by reference, so it can still be read after the dialog is
    // gone; it must outlive the dialog.
    struct Log
    {
        QStringList calls;
        QPoint center, start, end;
        double length = 0;
        PictureMargins margins;
        QImage loaded;
        int destroyed = 0;
    };
    FakeGroundPlanDialog(Log& log, bool accept, QImage source) : m_log(log), m_accept(accept), m_source(source) {}
    ~FakeGroundPlanDialog() override { ++m_log.destroyed; }

    void SetCenterX(int x) override { m_log.center.setX(x); }
    void SetCenterY(int y) override { m_log.center.setY(y); }
    void SetDistanceArrowStart(QPoint p) override { m_log.start = p; }
    void SetDistanceArrowEnd(QPoint p) override { m_log.end = p; }
    void SetDistanceLength(double length) override { m_log.length = length; }
    void SetMargins(int l, int t, int r, int b) override { m_log.margins = {l, t, r, b}; }
    void LoadImage(const QImage& picture) override
    {
        m_log.calls << QStringLiteral("LoadImage");
        m_log.loaded = m_picture = picture;
    }
    void InsertFromFile() override { Insert(QStringLiteral("file")); }
    void InsertFromClipboard() override { Insert(QStringLiteral("clipboard")); }
    void InsertFromTwain() override { Insert(QStringLiteral("twain")); }
    bool ShowModal() override
    {
        m_log.calls << QStringLiteral("ShowModal");
        return m_accept;
    }
    // These answers ignore the setters, so a test can tell values taken back from the dialog from
    // those it was given.
    QPoint GetCenter() const override { return {70, 20}; }
    QPoint GetDistanceArrowStart() const override { return {0, 10}; }
    QPoint GetDistanceArrowEnd() const override { return {80, 10}; }
    double GetDistanceLength() const override { return 4.0; }
    double GetDistanceFactor() const override { return 20.0; }
    int GetMarginLeft() const override { return 1; }
    int GetMarginTop() const override { return 2; }
    int GetMarginRight() const override { return 3; }
    int GetMarginBottom() const override { return 4; }
    QImage GetPicture() const override { return m_picture; }
    QByteArray GetPictureBytes() const override { return m_bytes; }

private:
    // A null source leaves the picture null and the bytes untouched. Otherwise the bytes are a
    // JPEG of quality 90, which a test can build again for comparison.
    void Insert(const QString& source)
    {
        m_log.calls << source;
        m_picture = m_source;
        if (!m_source.isNull())
            m_bytes = picturetest::Encode(m_source, "jpg", 90);
    }
    Log& m_log;
    bool m_accept;
    QImage m_source;
    QImage m_picture;
    QByteArray m_bytes;
};
