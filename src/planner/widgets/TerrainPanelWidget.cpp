/*
 * Lets the user choose a terrain profile, its dimensions and its colours, and hands each choice to
 * TerrainPanelModel. The controls write to the model only from signals that Qt emits for user
 * actions, so the Set methods can fill them from outside without writing back.
 * TerrainProfileChanged redraws the preview and shows the edits and guides that belong to the
 * profile chosen in the combo. The profile pictures in the combo and the preview take their
 * colours from the plan's options through OptionColors.
 */
#include "planner/widgets/TerrainPanelWidget.h"

#include "language/widgets/LanguageTranslator.h"
#include "planner/cPlaner.h"
#include "platform/TCanvas.h"
#include "platform/widgets/NumericKeyEventFilter.h"

#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace velmarond {

namespace {

constexpr int kPreviewWidth = 260;
constexpr int kPreviewHeight = 140;
constexpr int kEditWidth = 42;
constexpr int kEditHeight = 20;
// Left end of the length guides. The guides and the first length edit are placed relative to it,
// but the other edits in BuildPreview have fixed x positions, so moving it means moving those too.
constexpr int kGuideLeft = 65;

const TColor kPickerColors[] = {clBlack, clMaroon, clGreen, clOlive, clNavy, clPurple, clTeal, clGray,
                                clSilver, clRed,   clLime,  clYellow, clBlue, clFuchsia, clAqua, clWhite};

QIcon Swatch(TColor color)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(Qt::white);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    // For kNoColor no brush is set, so the swatch stays a white box with a black frame.
    if (color != TerrainPanelModel::kNoColor)
        painter.setBrush(ToQColor(color));
    // A one pixel pen draws the right and bottom edges at x + width and y + height, so 15 by 11
    // fills the 16 by 12 pixmap exactly.
    painter.drawRect(0, 0, 15, 11);
    return QIcon(pixmap);
}

// The default colours' button: the line colour over the fill colour.
QIcon DefaultColorsIcon(const TerrainPanelModel::Colors& colors)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(ToQColor(colors.fill));
    painter.drawRect(1, 6, 13, 8);
    // Drawn after the box and two pixels wide, so it covers the box's black top edge.
    painter.setPen(QPen(ToQColor(colors.line), 2));
    painter.drawLine(1, 6, 14, 6);
    return QIcon(pixmap);
}

// Paints the combo's entries as profile pictures, 50 pixels high.
class ProfileDelegate : public QStyledItemDelegate
{
public:
    // The colours come as a function and are asked for at each paint, so a change in the options
    // shows at the next repaint without a new delegate.
    ProfileDelegate(std::function<TerrainPanelModel::Colors()> colors, QObject* parent)
        : QStyledItemDelegate(parent), m_colors(std::move(colors))
    {
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TCanvas canvas(painter);
        const QRect r = option.rect;
        // QRect::right() and bottom() name the last pixel inside, hence the + 1: a row from x 0
        // with width 100 has right() 99 and passes 100. The row number is the profile type.
        TerrainPanelModel::DrawComboItem(canvas, TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1), index.row(),
                                         option.state & QStyle::State_Selected, m_colors());
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), TerrainPanelModel::kItemHeight);
    }

private:
    std::function<TerrainPanelModel::Colors()> m_colors;
};

// Every key typed into a dimension edit, before the number filter judges it.
class KeyTypedFilter : public QObject
{
public:
    KeyTypedFilter(std::function<void()> typed, QObject* parent) : QObject(parent), m_typed(std::move(typed)) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Keys without text, such as the arrows or Shift alone, do not count as typing. Returning
        // false lets the key go on to the other filters and the edit.
        if (event->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(event)->text().isEmpty())
            m_typed();
        return false;
    }

private:
    std::function<void()> m_typed;
};

} // namespace

TerrainColorPicker::TerrainColorPicker(const QString& noColorText, QWidget* parent) : QComboBox(parent)
{
    // Colours are stored as uint, and SetNoColorText and SetColor look them up as uint as well;
    // the types have to stay the same for findData to match.
    addItem(Swatch(TerrainPanelModel::kNoColor), noColorText, QVariant::fromValue<uint>(TerrainPanelModel::kNoColor));
    for (const TColor color : kPickerColors)
        addItem(Swatch(color), QString(), QVariant::fromValue<uint>(color));
    // activated comes only from a choice by the user, not from setCurrentIndex, so SetColor does
    // not emit ColorChosen and may be called from a slot of that signal.
    connect(this, &QComboBox::activated, this, [this] { emit ColorChosen(Color()); });
}

void TerrainColorPicker::SetNoColorText(const QString& text)
{
    setItemText(findData(QVariant::fromValue<uint>(TerrainPanelModel::kNoColor)), text);
}

TColor TerrainColorPicker::Color() const
{
    // With no entry current the picker reports kNoColor rather than reading empty data.
    return currentIndex() < 0 ? TerrainPanelModel::kNoColor : static_cast<TColor>(currentData().toUInt());
}

void TerrainColorPicker::SetColor(TColor color)
{
    int index = findData(QVariant::fromValue<uint>(color));
    // A colour outside the list gets an entry of its own at the end. The picker starts with 17
    // entries, no colour and 16 fixed ones, so the first such colour lands at index 17. It stays
    // in the list, and setting it again finds it instead of adding a duplicate.
    if (index < 0) {
        addItem(Swatch(color), QString(), QVariant::fromValue<uint>(color));
        index = count() - 1;
    }
    setCurrentIndex(index);
}

TerrainProfileCombo::TerrainProfileCombo(std::function<TerrainPanelModel::Colors()> colors, QWidget* parent)
    : QComboBox(parent), m_colors(std::move(colors))
{
    // The delegate takes its copy from the member, because the parameter has already been moved
    // from.
    setItemDelegate(new ProfileDelegate(m_colors, this));
    // The entries have no text; each exists for its row number, which is the profile type the
    // delegate draws.
    for (int type = 0; type < TerrainPanelModel::kProfileCount; ++type)
        addItem(QString());
    setMinimumHeight(TerrainPanelModel::kItemHeight + 6);
}

// The closed box shows the chosen profile in place of a text.
void TerrainProfileCombo::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    option.currentText.clear();
    style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    TCanvas canvas(&painter);
    // Keeps the profile picture inside the edit field, so it cannot paint over the frame and the
    // arrow drawn before.
    painter.setClipRect(field);
    // The selected flag is false here, so the closed box shows the profile without the highlight
    // of the open list.
    TerrainPanelModel::DrawComboItem(canvas, TRect(field.left(), field.top(), field.right() + 1, field.bottom() + 1),
                                     currentIndex(), false, m_colors());
}

TerrainPanelWidget::TerrainPanelWidget(cPlaner& plan, const std::function<QString(const QString&)>& text,
                                       QWidget* parent)
    : QWidget(parent), m_plan(plan), m_model(plan)
{
    setObjectName(QStringLiteral("pnlTerrain"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(2, 2, 2, 2);
    cboTerrain = new TerrainProfileCombo([this] { return OptionColors(); }, this);
    cboTerrain->setObjectName(QStringLiteral("cboTerrain"));
    column->addWidget(cboTerrain);
    BuildPreview();
    column->addWidget(imgGelaende);
    auto* colors = new QGridLayout;
    NxColorPickerTerrainLine = new TerrainColorPicker(QString(), this);
    NxColorPickerTerrainLine->setObjectName(QStringLiteral("NxColorPickerTerrainLine"));
    NxColorPickerTerrainFill = new TerrainColorPicker(QString(), this);
    NxColorPickerTerrainFill->setObjectName(QStringLiteral("NxColorPickerTerrainFill"));
    sbDefaultTerrainColor = new QToolButton(this);
    sbDefaultTerrainColor->setObjectName(QStringLiteral("sbDefaultTerrainColor"));
    sbDefaultTerrainColor->setIcon(DefaultColorsIcon(OptionColors()));
    // Translate writes to both pickers and the button's tool tip, so it can only run once all
    // three exist.
    Translate(text);
    colors->addWidget(NxColorPickerTerrainLine, 0, 0);
    colors->addWidget(NxColorPickerTerrainFill, 0, 1);
    colors->addWidget(sbDefaultTerrainColor, 0, 2);
    column->addLayout(colors);

    connect(cboTerrain, &QComboBox::activated, this, &TerrainPanelWidget::cboTerrainClick);
    // The picker shows the colour the model returns, which need not be the one clicked. SetColor
    // emits nothing, so this does not call itself again. The fill picker works the same way.
    connect(NxColorPickerTerrainLine, &TerrainColorPicker::ColorChosen, this,
            [this](TColor color) { NxColorPickerTerrainLine->SetColor(m_model.ChooseLineColor(color)); });
    connect(NxColorPickerTerrainFill, &TerrainColorPicker::ColorChosen, this,
            [this](TColor color) { NxColorPickerTerrainFill->SetColor(m_model.ChooseFillColor(color)); });
    connect(sbDefaultTerrainColor, &QToolButton::clicked, this, [this] {
        const TerrainPanelModel::Colors defaults = m_model.RestoreDefaultColors();
        NxColorPickerTerrainLine->SetColor(defaults.line);
        NxColorPickerTerrainFill->SetColor(defaults.fill);
    });
    // Runs last because it needs the combo, the preview, the edits and the guides. Adding the
    // first entry made index 0 current, so the panel opens with profile 0.
    TerrainProfileChanged();
}

void TerrainPanelWidget::Translate(const std::function<QString(const QString&)>& text)
{
    // One word serves both pickers, for the entry that stands for no colour. Only texts are
    // replaced, so the chosen colours stay.
    const QString noColor = text(QStringLiteral("word.none"));
    NxColorPickerTerrainLine->SetNoColorText(noColor);
    NxColorPickerTerrainFill->SetNoColorText(noColor);
    sbDefaultTerrainColor->setToolTip(velmarond::PlainToolTip(text(QStringLiteral("planner.defaultterraincolor.hint"))));
}

// The preview with its edits and guides placed over it.
void TerrainPanelWidget::BuildPreview()
{
    imgGelaende = new QLabel(this);
    imgGelaende->setObjectName(QStringLiteral("imgGelaende"));
    imgGelaende->setFixedSize(kPreviewWidth, kPreviewHeight);
    // Lengths across the top, the heights at the levels they measure.
    const QPoint places[EditCount] = {{0, 0},   {2, 80},  {214, 48}, {kGuideLeft + 14, 2},
                                      {132, 2}, {172, 2}, {214, 2}};
    auto* typed = new KeyTypedFilter([this] { m_model.KeyTyped(); }, this);
    // The places are matched to the edits by number, so their order has to follow the Edit values;
    // an edit without a place of its own would land at 0, 0.
    for (int i = 0; i < EditCount; ++i) {
        auto* edit = new QLineEdit(imgGelaende);
        edit->setObjectName(EditName(Edit(i)));
        edit->setGeometry(places[i].x(), places[i].y(), kEditWidth, kEditHeight);
        NumericKeyEventFilter::Install(edit, true);
        // Qt asks the filter installed last first. Installed after the number filter, this one
        // also hears of keys that the number filter then rejects.
        edit->installEventFilter(typed);
        // textEdited is emitted for the user's typing but not for setText, so filling an edit from
        // code does not send dimensions to the model.
        connect(edit, &QLineEdit::textEdited, this, &TerrainPanelWidget::edtBaseHeightChange);
        Edits[i] = edit;
    }
    // Hidden from the start, yet its text still goes to the model with the others, and
    // edtHeight2Exit can fill it.
    Edits[EditBaseHeight]->hide();
    connect(Edits[EditHeight2], &QLineEdit::editingFinished, this, &TerrainPanelWidget::edtHeight2Exit);
    for (const QString& name : TerrainPanelModel::Guides()) {
        auto* guide = new QFrame(imgGelaende);
        guide->setObjectName(name);
        guide->setFrameShape(QFrame::Box);
        guide->setStyleSheet(QStringLiteral("color: black"));
        m_guides.insert(name, guide);
    }
    PlaceGuides();
}

// Bevel1 runs from the crane to the profile's edge under the length edits,
// Bevel2 to Bevel4 and Bevel6 mark the ends of the lengths, Bevel8 and
// Bevel9 the two levels at the left for the first height, Bevel10 to
// Bevel13 the embankment's top and foot at the right for the second.
void TerrainPanelWidget::PlaceGuides()
{
    // The levels are measured up from the picture's bottom margin, low by 20 and high by 66, so
    // they lie 46 pixels apart.
    const int bottom = kPreviewHeight - TerrainPanelModel::kPreviewMargin;
    const int low = bottom - 20;
    const int high = bottom - 66;
    // Each name used here has to be one of TerrainPanelModel::Guides(), since value() gives null
    // for an unknown name and the result is used at once.
    const auto place = [this](const char* name, int x, int y, int w, int h) {
        m_guides.value(QLatin1String(name))->setGeometry(x, y, w, h);
    };
    // The marks stand at x 65, 130, 170, 210 and, for Bevel13, 250. The length edits begin a
    // little to the right of the first four, at 79, 132, 172 and 214.
    place("Bevel2", kGuideLeft, 20, 1, 8);
    place("Bevel3", kGuideLeft + 65, 20, 1, 8);
    place("Bevel4", kGuideLeft + 105, 20, 1, 8);
    place("Bevel6", kGuideLeft + 145, 20, 1, 8);
    place("Bevel8", 0, high, 44, 1);
    place("Bevel9", 0, low, 44, 1);
    place("Bevel10", 210, high - 12, 44, 1);
    place("Bevel11", 210, low, 44, 1);
    // Joins the right ends of Bevel10 and Bevel11: x is 210 + 44 = 254, and the height is 46 + 12
    // = 58, from the raised top line down to the low one.
    place("Bevel12", 254, high - 12, 1, low - high + 12);
    place("Bevel13", kGuideLeft + 185, 20, 1, 8);
    // The width of 103 holds only until TerrainProfileChanged sets the one for the chosen profile.
    place("Bevel1", kGuideLeft, 24, 103, 1);
}

void TerrainPanelWidget::SetTerrainProfileIndex(int index)
{
    // Moves the combo only. It does not emit activated, so neither the model nor the preview
    // follows; the preview changes with the next TerrainProfileChanged.
    cboTerrain->setCurrentIndex(index);
}

void TerrainPanelWidget::SetTerrainEditText(Edit edit, const QString& text)
{
    // A number outside the edits is ignored.
    if (edit >= 0 && edit < EditCount)
        Edits[edit]->setText(text);
}

// The preview of the chosen profile, its edits and guides.
void TerrainPanelWidget::TerrainProfileChanged()
{
    const int type = cboTerrain->currentIndex();
    const TColor window = FromQColor(palette().color(QPalette::Window));
    // The picture is drawn with the palette and option colours of this moment, so a change to
    // either shows in the preview only after another call.
    imgGelaende->setPixmap(QPixmap::fromImage(
        TerrainPanelModel::PreviewPicture(imgGelaende->size(), type, window, OptionColors())));
    // All edits and guides are hidden before the profile's own are shown, so none is left over
    // from the profile chosen before.
    for (const Edit edit : TerrainPanelModel::DimensionEdits())
        Edits[edit]->hide();
    for (QFrame* guide : m_guides)
        guide->hide();
    for (const Edit edit : TerrainPanelModel::ShownEdits(type))
        Edits[edit]->show();
    for (const QString& name : TerrainPanelModel::ShownGuides(type))
        m_guides.value(name)->show();
    QFrame* bevel1 = m_guides.value(QStringLiteral("Bevel1"));
    // Only the width depends on the profile and the screen's resolution; the position set in
    // PlaceGuides stays.
    bevel1->resize(TerrainPanelModel::GuideWidth(type, logicalDpiX()), 1);
}

void TerrainPanelWidget::SetTerrainFillColor(TColor color)
{
    NxColorPickerTerrainFill->SetColor(color);
}

void TerrainPanelWidget::SetTerrainLineColor(TColor color)
{
    NxColorPickerTerrainLine->SetColor(color);
}

void TerrainPanelWidget::cboTerrainClick(int index)
{
    // When activated arrives the combo already holds the new index, so the preview drawn here is
    // that of the profile the model gets next.
    TerrainProfileChanged();
    m_model.ChooseProfile(index);
}

void TerrainPanelWidget::edtBaseHeightChange()
{
    // Whichever edit was typed into, the texts of all edits go to the model together, those of
    // hidden edits included.
    std::array<QString, EditCount> texts;
    for (int i = 0; i < EditCount; ++i)
        texts[i] = Edits[i]->text();
    m_model.ApplyDimensions(texts);
}

void TerrainPanelWidget::edtHeight2Exit()
{
    // Runs when editing of the second height ends, by Enter or loss of focus, not at each key. The
    // model works out a base height from the profile and the three texts; without a result the
    // base height's text stays.
    const std::optional<QString> base = TerrainPanelModel::EmbankmentBaseHeight(
        cboTerrain->currentIndex(), Edits[EditHeight1]->text(), Edits[EditHeight2]->text(),
        Edits[EditBaseHeight]->text());
    if (base)
        Edits[EditBaseHeight]->setText(*base);
}

TerrainPanelModel::Colors TerrainPanelWidget::OptionColors() const
{
    // Read from the options at each call and not kept, so the combo's painting and the preview
    // work with the current colours.
    return TerrainPanelModel::OptionColors(m_plan.Services().Options);
}

} // namespace velmarond
