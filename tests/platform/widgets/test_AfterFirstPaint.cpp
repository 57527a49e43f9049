// Work put off until a widget's first picture: it waits for the first paint
// of the widget or of a child, runs once, after that paint, and never for a
// widget that goes unpainted.
#include <gtest/gtest.h>

#include "platform/widgets/AfterFirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kWaitMs = 15000;  // a guard, not a measurement

// A label that counts its paints.
class CountingLabel : public QLabel
{
public:
    using QLabel::QLabel;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        QLabel::paintEvent(event);
    }
};

TEST(AfterFirstPaint, RunsOnceAfterTheFirstPaintOfTheWidgetOrAChild)
{
    for (const bool watchChild : {false, true}) {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* label = new CountingLabel(QStringLiteral("picture"), &window);
        layout->addWidget(label);
        int runs = 0;
        int paintsBeforeRun = -1;
        velmarond::AfterFirstPaint(watchChild ? static_cast<QWidget*>(label) : &window, [&]() {
            ++runs;
            paintsBeforeRun = label->paints;
        });
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 0) << "nothing painted yet";
        window.resize(200, 100);
        window.show();
        ASSERT_TRUE(QTest::qWaitFor([&]() { return runs > 0; }, kWaitMs));
        EXPECT_GE(paintsBeforeRun, 1) << "the picture goes out first";
        label->repaint();
        window.resize(300, 150);
        QCoreApplication::processEvents();
        EXPECT_EQ(runs, 1);
    }
}

TEST(AfterFirstPaint, AWidgetThatGoesUnpaintedRunsNothing)
{
    int runs = 0;
    auto widget = std::make_unique<QLabel>(QStringLiteral("never shown"));
    velmarond::AfterFirstPaint(widget.get(), [&]() { ++runs; });
    widget.reset();
    QLabel other(QStringLiteral("another"));
    other.show();
    bool otherPainted = false;
    velmarond::AfterFirstPaint(&other, [&]() { otherPainted = true; });
    other.update();
    ASSERT_TRUE(QTest::qWaitFor([&]() { return otherPainted; }, kWaitMs));
    EXPECT_EQ(runs, 0);
}

} // namespace
