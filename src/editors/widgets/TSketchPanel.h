#pragma once
// A drawn sketch of a crane part with its measures: outlines of the part
// and one dimension line per measure, the measure's edit placed on the
// middle of its line, so the sketch shows where each value lies.
#include <QList>
#include <QPoint>
#include <QPolygon>
#include <QSize>
#include <QWidget>

class QLineEdit;

struct SketchMeasure
{
    const char* edit;
    QPoint from;
    QPoint to;
    bool angle = false;  // an arc mark at `from` instead of a dimension line
};

struct SketchLayout
{
    QSize size;
    QList<QPolygon> outlines;
    QList<SketchMeasure> measures;
};

class TSketchPanel : public QWidget
{
    Q_OBJECT
public:
    TSketchPanel(const SketchLayout& sketch, QWidget* parent = nullptr);

    const SketchLayout& Sketch() const { return m_sketch; }
    // Puts the edit of measure `index` on its line.
    void Place(QLineEdit* edit, int index);

    QSize sizeHint() const override { return m_sketch.size; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    SketchLayout m_sketch;
};
