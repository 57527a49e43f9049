// The inspector on screen: hidden rows, an open editor that follows what
// the code writes and hands on only what the user does, spin rows that
// step inside their range, the rows' pictures and the colours.
#include <gtest/gtest.h>

#include "core/ColorNames.h"
#include "core/ColorText.h"
#include "platform/InspectorModel.h"
#include "platform/TCanvas.h"
#include "platform/TImageList.h"
#include "platform/widgets/InspectorComboEditor.h"
#include "platform/widgets/InspectorItemModel.h"
#include "platform/widgets/InspectorSpinEditor.h"
#include "platform/widgets/InspectorView.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

using velmarond::InspectorItemKind;
using velmarond::InspectorModel;
using velmarond::InspectorView;

// A heading and four rows of each kind under it.
void AddRows(InspectorModel& model)
{
    model.AddRow("head", InspectorItemKind::Toolbar);
    model.AddRow("combo", InspectorItemKind::Combo, "head");
    model.AddRow("calc", InspectorItemKind::Calc, "head");
    model.AddRow("check", InspectorItemKind::Check, "head");
    model.AddRow("spin", InspectorItemKind::Spin, "head");
}

class InspectorViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AddRows(model);
        model.SetRange("spin", {0.05, 0.0, 1000.0, QString()});
        model.SetLines("combo", {"a", "b", "c"});
        model.SetChangeHandler([this](const QString& row, const QString& value) { events << "change " + row + "=" + value; });
        model.SetEditHandler([this](const QString& row, const QString& value) { events << "edit " + row + "=" + value; });
        view.resize(300, 200);
        view.show();
    }
    QModelIndex Cell(const char* row) const
    {
        return static_cast<velmarond::InspectorItemModel*>(view.model())->IndexOf(QLatin1String(row), 1);
    }
    template <typename Editor>
    Editor* OpenEditor(const char* row)
    {
        view.setCurrentIndex(Cell(row));
        view.edit(Cell(row));
        QApplication::processEvents();
        // Editors closed before go first, so that only the open one is found.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return view.findChild<Editor*>();
    }

    QRect RowRect(const char* row, int column = 0) const
    {
        return view.visualRect(Cell(row).siblingAtColumn(column));
    }
    QImage Shown()
    {
        QApplication::processEvents();
        return view.viewport()->grab().toImage();
    }

    testsupport::ScopedDecimalSeparator comma{QLatin1Char(',')};
    InspectorModel model{QStringLiteral("nxInspectorTest")};
    InspectorView view{model};
    QStringList events;
};

// The smallest rectangle holding every pixel of the colour.
QRect Extent(const QImage& image, QRgb color)
{
    QRect found;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF))
                found |= QRect(x, y, 1, 1);
    return found;
}

// A paint device that keeps the texts painted on it, in order.
class TextRecorder : public QPaintDevice
{
public:
    QStringList Texts() const { return m_engine.texts; }
    QPaintEngine* paintEngine() const override { return &m_engine; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return 400;
        case PdmHeight: return 100;
        case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    struct Engine : QPaintEngine
    {
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        void drawRects(const QRectF*, int) override {}
        void drawLines(const QLineF*, int) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
        Type type() const override { return QPaintEngine::User; }
        QStringList texts;
    };
    mutable Engine m_engine;
};

QPixmap Filled(QColor color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(color);
    return pixmap;
}

TEST_F(InspectorViewTest, AnOpenEditorFollowsTheCodeAndNeverWritesBack)
{
    auto* edit = OpenEditor<QLineEdit>("calc");
    ASSERT_NE(edit, nullptr);
    model.SetValue("calc", "12,5");
    EXPECT_EQ(edit->text(), QStringLiteral("12,5"));
    QTest::keyClick(edit, Qt::Key_Tab);  // leaving without typing
    EXPECT_EQ(events, QStringList{"change calc=12,5"});

    auto* combo = OpenEditor<velmarond::InspectorComboEditor>("combo");
    ASSERT_NE(combo, nullptr);
    model.SetItemIndex("combo", 2);
    EXPECT_EQ(combo->currentIndex(), 2);
    model.SetLines("combo", {"x", "y", "z", "w"});
    EXPECT_EQ(combo->count(), 4);
    EXPECT_EQ(events.last(), QStringLiteral("change combo=c"));
    emit combo->activated(1);  // the user's choice
    EXPECT_EQ(events.mid(events.size() - 2), (QStringList{"change combo=y", "edit combo=y"}));
}

TEST_F(InspectorViewTest, TypedTextReachesTheModelWhenTheEditEnds)
{
    auto* edit = OpenEditor<QLineEdit>("calc");
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "7");
    EXPECT_TRUE(events.isEmpty());
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(events, (QStringList{"change calc=7", "edit calc=7"}));
}

TEST_F(InspectorViewTest, AWordTypedIntoANumberRowGivesWayToTheKeptValue)
{
    model.SetValue("calc", "7");
    events.clear();
    auto* edit = OpenEditor<QLineEdit>("calc");
    ASSERT_NE(edit, nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, "abc");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(model.Value("calc"), QStringLiteral("7"));
    EXPECT_EQ(edit->text(), QStringLiteral("7"));
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(InspectorViewTest, HiddenRowsAreLeftOut)
{
    const QModelIndex caption = Cell("calc").siblingAtColumn(0);
    EXPECT_FALSE(view.isRowHidden(caption.row(), caption.parent()));
    model.SetVisible("calc", false);
    EXPECT_TRUE(view.isRowHidden(caption.row(), caption.parent()));
}

// A view that fits its rows, alone in a column of a side bar's width.
class FittedInspector
{
public:
    explicit FittedInspector(int width)
    {
        AddRows(model);
        for (const char* row : {"length", "width", "height", "weight", "colour", "angle"})
            model.AddRow(row, InspectorItemKind::Calc, "head");
        auto* rows = new QVBoxLayout(&host);
        rows->setContentsMargins(0, 0, 0, 0);
        view = new InspectorView(model, &host);
        view->SetFitToRows(true);
        rows->addWidget(view);
        rows->addStretch(1);
        host.resize(width, 400);
        host.show();
        QApplication::processEvents();
    }
    // No scroll bar shows and none has a range.
    void ExpectNoScrollBar() const
    {
        for (const QScrollBar* bar : {view->verticalScrollBar(), view->horizontalScrollBar()}) {
            EXPECT_FALSE(bar->isVisible()) << (bar->orientation() == Qt::Vertical ? "vertical" : "horizontal");
            EXPECT_EQ(bar->maximum(), 0);
        }
    }

    InspectorModel model{QStringLiteral("nxInspectorFitted")};
    QWidget host;
    InspectorView* view;
};

// Given less than its rows for a moment (a layout that has not yet heard
// of new rows), then its rows' height again, the view shows no scroll bar;
// only where the rows pass its limit it scrolls, up and down alone.
TEST(InspectorViewFit, NoScrollBarBelowTheLimitWhateverHeightItHadForAMoment)
{
    FittedInspector fitted(262);
    InspectorView& view = *fitted.view;
    const int rows = view.ShownRowsHeight();
    ASSERT_EQ(view.height(), rows);
    view.resize(view.width(), rows - 20);
    QApplication::processEvents();
    fitted.host.layout()->invalidate();
    QApplication::processEvents();
    EXPECT_EQ(view.height(), rows);
    fitted.ExpectNoScrollBar();

    view.SetHeightLimit(rows / 2);
    QApplication::processEvents();
    // A scroll bar shows in the pass after its range changed.
    QApplication::processEvents();
    EXPECT_EQ(view.height(), rows / 2);
    EXPECT_TRUE(view.verticalScrollBar()->isVisible());
    EXPECT_GT(view.verticalScrollBar()->maximum(), 0);
    EXPECT_FALSE(view.horizontalScrollBar()->isVisible());
    view.SetHeightLimit(0);
    QApplication::processEvents();
    EXPECT_EQ(view.height(), rows);
    fitted.ExpectNoScrollBar();
}

// The caption and value columns fill the view's width, however narrow,
// the captions taking their share and the values keeping some width.
TEST(InspectorViewFit, TheColumnsFillTheWidth)
{
    struct Case
    {
        int width;
        int captions;  // the caption column's width
    };
    // The viewport is the width less the frame's two pixels.
    for (const Case c : {Case{180, 118}, Case{262, 150}, Case{400, 218}}) {
        SCOPED_TRACE(c.width);
        FittedInspector fitted(c.width);
        const InspectorView& view = *fitted.view;
        ASSERT_EQ(view.viewport()->width(), c.width - 2 * view.frameWidth());
        EXPECT_EQ(view.header()->sectionSize(0), c.captions);
        EXPECT_EQ(view.header()->length(), view.viewport()->width());
        fitted.ExpectNoScrollBar();
    }
}

// A row's picture lies left in its caption cell, 16 pixels square, and
// the caption moves right of it; a heading shows its picture beside its
// caption too, and a row without a picture shows none.
TEST_F(InspectorViewTest, RowsShowTheirPicturesFromTheViewsImageList)
{
    TImageList pictures(QSize(16, 16));
    pictures.Set(35, Filled(QColor(0xFF, 0x00, 0x00)));
    pictures.Set(2, Filled(QColor(0x00, 0x00, 0xFF)));
    model.SetCaption("head", "Cuboid (3D)");
    model.SetCaption("calc", "Length");
    model.SetImageIndex("head", 35);
    model.SetImageIndex("calc", 2);
    model.SetImageIndex("check", 7);  // no picture at that index
    view.SetImages(&pictures);
    const QImage shown = Shown();
    shown.save(QDir(testsupport::OutputDir()).filePath("inspector_row_pictures.png"));

    const QRect heading = RowRect("head");
    const QRect red = Extent(shown, qRgb(0xFF, 0, 0));
    EXPECT_EQ(red.size(), QSize(16, 16));
    EXPECT_EQ(red.left(), heading.left() + 2);
    EXPECT_TRUE(heading.contains(red));
    const QRect caption = RowRect("calc");
    const QRect blue = Extent(shown, qRgb(0, 0, 0xFF));
    EXPECT_EQ(blue.size(), QSize(16, 16));
    EXPECT_EQ(blue.left(), caption.left() + 2);
    EXPECT_TRUE(caption.contains(blue));
    EXPECT_GE(caption.height(), 18);

    model.SetImageIndex("head", -1);
    EXPECT_TRUE(Extent(Shown(), qRgb(0xFF, 0, 0)).isEmpty());
    view.SetImages(nullptr);
    EXPECT_TRUE(Extent(Shown(), qRgb(0, 0, 0xFF)).isEmpty());
}

// The spin editor's buttons and arrow keys step by the row's step and stop
// at its ends; a typed value outside the range leaves the row as it was.
TEST_F(InspectorViewTest, TheSpinEditorStepsInsideTheRowsRange)
{
    struct Case
    {
        const char* start;
        Qt::Key key;
        const char* value;
        bool changes;
    };
    const Case cases[] = {
        {"1", Qt::Key_Up, "1,05", true},          {"1", Qt::Key_Down, "0,95", true},
        {"999,99", Qt::Key_Up, "1000", true},     {"1000", Qt::Key_Up, "1000", false},
        {"0", Qt::Key_Down, "0", false},          {"0,01", Qt::Key_PageDown, "0", true},
    };
    for (const Case& c : cases) {
        model.SetValue("spin", QString::fromUtf8(c.start));
        events.clear();
        auto* spin = OpenEditor<velmarond::InspectorSpinEditor>("spin");
        ASSERT_NE(spin, nullptr);
        EXPECT_EQ(spin->text(), QString::fromUtf8(c.start));
        QTest::keyClick(spin, c.key);
        EXPECT_EQ(model.Value("spin"), QString::fromUtf8(c.value)) << c.start;
        EXPECT_EQ(spin->text(), QString::fromUtf8(c.value)) << c.start;
        EXPECT_EQ(events.size(), c.changes ? 2 : 0) << c.start;  // change, edit
        view.setCurrentIndex(Cell("calc"));
    }

    // The wheel steps as the buttons do.
    model.SetValue("spin", "999,9");
    auto* spin = OpenEditor<velmarond::InspectorSpinEditor>("spin");
    ASSERT_NE(spin, nullptr);
    const QPointF inside(spin->rect().center());
    QWheelEvent wheel(inside, spin->mapToGlobal(inside), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(spin, &wheel);
    EXPECT_EQ(model.Value("spin"), QStringLiteral("999,95"));
    QApplication::sendEvent(spin, &wheel);
    QApplication::sendEvent(spin, &wheel);
    EXPECT_EQ(model.Value("spin"), QStringLiteral("1000"));
    EXPECT_EQ(int(spin->stepEnabled()), int(QAbstractSpinBox::StepDownEnabled));
    QApplication::processEvents();
    view.grab().save(QDir(testsupport::OutputDir()).filePath("inspector_spin_editor.png"));
    events.clear();
    spin->selectAll();
    QTest::keyClicks(spin, "1500");
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(model.Value("spin"), QStringLiteral("1000"));
    EXPECT_TRUE(events.isEmpty());
}

// One call gives the grid lines and the category rows with the margin
// their colours.
TEST_F(InspectorViewTest, TheColoursCallPaintsGridLinesCategoriesAndMargin)
{
    view.SetColors(0xC0C0C0, 0x60FFD9);  // colour values, blue in the high byte
    EXPECT_EQ(view.GridColor(), 0xC0C0C0u);
    EXPECT_EQ(view.CategoryColor(), 0x60FFD9u);
    const QImage shown = Shown();
    shown.save(QDir(testsupport::OutputDir()).filePath("inspector_colors.png"));
    const QRgb category = qRgb(0xD9, 0xFF, 0x60);
    const QRect heading = RowRect("head");
    EXPECT_EQ(shown.pixel(view.viewport()->width() - 5, heading.center().y()), category);
    const QRect check = RowRect("check");
    EXPECT_EQ(shown.pixel(check.left() - 3, check.center().y()), category);  // the margin
    const QRect value = RowRect("check", 1);
    EXPECT_EQ(shown.pixel(value.center().x(), value.bottom()), qRgb(0xC0, 0xC0, 0xC0));
    EXPECT_EQ(shown.pixel(check.right(), check.center().y()), qRgb(0xC0, 0xC0, 0xC0));
}

// A custom-drawn combo row's closed editor shows the chosen value alone,
// while its cell shows what goes beside the value too.
TEST_F(InspectorViewTest, TheClosedEditorOfACustomDrawnRowShowsTheValueAlone)
{
    model.SetCustomDraw("combo", true);
    model.SetDrawHandler([](const QString&, TCanvas& canvas, bool, const TRect& rect, int index, int inset,
                            bool valueAlone) {
        canvas.TextOut(rect.Left + inset, rect.Top + inset, QStringLiteral("value %1").arg(index));
        if (!valueAlone)
            canvas.TextOut(rect.Right - 40, rect.Top + inset, QStringLiteral("(beside)"));
    });
    model.SetItemIndex("combo", 1);
    const auto written = [](QWidget& widget) {
        TextRecorder recorder;
        QPainter painter(&recorder);
        widget.render(&painter);
        painter.end();
        return recorder.Texts();
    };
    EXPECT_EQ(written(*view.viewport()), (QStringList{"value 1", "(beside)"}));
    auto* editor = OpenEditor<velmarond::InspectorComboEditor>("combo");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(written(*editor), QStringList{"value 1"});
}

// A colour row shows the colour as a swatch at the left of its value cell
// and its name in the user's language beside it; a colour without a name,
// or an inspector without the user's texts, gives its red, green and blue.
TEST_F(InspectorViewTest, AColourRowShowsASwatchAndTheColoursName)
{
    model.AddRow("colour", InspectorItemKind::Color, "head");
    const auto written = [this](const QModelIndex& cell) {
        QStyleOptionViewItem option;
        option.initFrom(&view);
        option.rect = view.visualRect(cell);
        option.widget = &view;
        TextRecorder recorder;
        QPainter painter(&recorder);
        view.itemDelegate()->paint(&painter, option, cell);
        painter.end();
        return recorder.Texts().join(QString());
    };
    struct Case
    {
        TColor color;
        QRgb shown;
        const char* name;
    };
    const Case cases[] = {
        {clYellow, qRgb(0xFF, 0xFF, 0x00), "Gelb"},
        {clSilver, qRgb(0xC0, 0xC0, 0xC0), "Silber"},
        {static_cast<TColor>(0x123456), qRgb(0x56, 0x34, 0x12), "#563412"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.SetValue("colour", velmarond::ColorToString(c.color));
        view.SetTexts({});
        const QImage shown = Shown();
        const QRect value = RowRect("colour", 1);
        const QRect swatch = Extent(shown, c.shown);
        ASSERT_FALSE(swatch.isEmpty());
        EXPECT_TRUE(value.contains(swatch));
        EXPECT_LE(swatch.left(), value.left() + 4);
        EXPECT_LE(swatch.width(), value.height());
        EXPECT_GE(swatch.height(), value.height() / 2);
        EXPECT_EQ(written(Cell("colour")), velmarond::ColorDisplayName(c.color, {}));
        view.SetTexts([](const QString& key) {
            return key == QLatin1String("word.color.yellow") ? QStringLiteral("Gelb")
                 : key == QLatin1String("word.color.silver") ? QStringLiteral("Silber")
                                                              : QString();
        });
        EXPECT_EQ(written(Cell("colour")), QString::fromUtf8(c.name));
    }
    EXPECT_EQ(written(Cell("combo")), QString());  // other rows as before
}

} // namespace
