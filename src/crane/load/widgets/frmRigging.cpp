/*
 * Builds the load and rigging dialog in code and keeps its texts, rope table and two sketches in
 * step. The widgets' own texts are the working data: cRopeCalculation and RiggingSketches read
 * them by object name through the Field methods, for which the constructor collects the named
 * widgets in m_fields. A click on a dimension label opens the single editor edtValue over it; each
 * key released there goes into the label, then into the ropes, then into the sketches. Most mouse,
 * key and focus handling arrives through eventFilter. ShowModal reports through m_tag whether the
 * dialog ended with OK.
 */
#include "crane/load/widgets/frmRigging.h"

#include "app/cApp.h"
#include "app/cOptions.h"
#include "app/cSkin.h"
#include "app/widgets/cSupporter.h"
#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/load/LoadTypeFields.h"
#include "crane/load/LoadViewStyle.h"
#include "crane/load/RiggingDimensions.h"
#include "crane/load/RiggingSketches.h"
#include "crane/load/cRopeCalculation.h"
#include "crane/load/widgets/RiggingPictures.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/ListControls.h"
#include "platform/TCanvas.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"

#include <QComboBox>
#include <QEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
#include <QToolButton>

#include <functional>

namespace {

cApp& App() { return *cApp::GetInstance(); }

QString Text(const char* key) { return App().Language->GetText(QString::fromLatin1(key)); }

const QString kSizePattern = QStringLiteral("0.00#");
// Red sits in the low byte: 0xFF is 255, 0xE9 is 233 and 0x7F is 127.
constexpr TColor kPaleYellow = 0x7FE9FF; // red 255, green 233, blue 127
// Side of the square images UpdateSketches draws and of the labels that show them.
constexpr int kSketchSize = 200;
// Set on a label placed without a size: it takes the size of its text.
constexpr char kFitsText[] = "fitsText";

using PictureOf = std::function<QPixmap(int)>;

// Items drawn as their pictures in the choice-list colours.
class PictureItemDelegate : public QStyledItemDelegate
{
public:
    PictureItemDelegate(PictureOf picture, int itemHeight, QObject* parent)
        : QStyledItemDelegate(parent), m_picture(std::move(picture)), m_height(itemHeight)
    {
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        TCanvas canvas(painter);
        const QRect r = option.rect;
        SetGridCellColors(canvas, option.state & QStyle::State_Selected, index.model()->rowCount());
        // QRect::right() is the last column inside, while TRect takes the edge after it: left 0
        // and width 112 give 111, so 1 is added. The same holds for the bottom.
        canvas.FillRect(TRect(r.left(), r.top(), r.right() + 1, r.bottom() + 1));
        // The row number is passed as the type, so items must be listed in type order.
        canvas.Draw(r.left(), r.top(), m_picture(index.row()).toImage());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override
    {
        return QSize(option.rect.width(), m_height);
    }

private:
    PictureOf m_picture;
    int m_height;
};

// A fixed list whose closed box shows the chosen item's picture too.
class PictureCombo : public QComboBox
{
public:
    // m_picture takes a copy first; the body then moves the parameter into the delegate. Moving it
    // earlier would leave the closed box without a picture function.
    PictureCombo(PictureOf picture, int itemHeight, QWidget* parent) : QComboBox(parent), m_picture(picture)
    {
        setItemDelegate(new PictureItemDelegate(std::move(picture), itemHeight, this));
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The item's text is merely its index number; the picture painted below takes its place.
        option.currentText.clear();
        style()->drawComplexControl(QStyle::CC_ComboBox, &option, &painter, this);
        const QRect box = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // With nothing chosen, only the empty box is drawn.
        if (currentIndex() < 0)
            return;
        TCanvas canvas(&painter);
        SetGridCellColors(canvas, hasFocus(), count());
        canvas.FillRect(TRect(box.left(), box.top(), box.right() + 1, box.bottom() + 1));
        canvas.Draw(box.left(), box.top(), m_picture(currentIndex()).toImage());
    }

private:
    PictureOf m_picture;
};

// Without a width the widget is only moved and marked; Translate later fits marked labels to their
// texts. The object name matters, as it is the key under which the constructor registers the
// widget.
template <class T> T* Place(QWidget* parent, const char* name, int left, int top, int width = -1, int height = -1)
{
    auto* widget = new T(parent);
    widget->setObjectName(QString::fromLatin1(name));
    if (width < 0) {
        widget->move(left, top);
        widget->setProperty(kFitsText, true);
    } else
        widget->setGeometry(left, top, width, height);
    return widget;
}

QLabel* TitleStrip(QWidget* parent, const char* name, int width, int height, TColor colour)
{
    QLabel* strip = Place<QLabel>(parent, name, 0, 0, width, height);
    strip->setAutoFillBackground(true);
    velmarond::SetBackgroundColor(strip, colour);
    return strip;
}

// Calling it without the second argument also removes an underline, which is how eventFilter ends
// the hover effect.
void SetBold(QLabel* label, bool underline = false)
{
    QFont font = label->font();
    font.setBold(true);
    font.setUnderline(underline);
    label->setFont(font);
}

} // namespace

TFormRigging::TFormRigging(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormRigging"));
    setFixedSize(647, 478);
    QFont tahoma(QStringLiteral("Tahoma"));
    tahoma.setPixelSize(11);
    setFont(tahoma);
    Panel1 = Place<QWidget>(this, "Panel1", 0, 0, 647, 478);
    BuildLoadRow();
    BuildHookPanel();
    BuildRiggingPanel();
    BuildSketchPanels();
    BuildButtons();

    // Runs after all Build methods, since a widget created or renamed later would not be found by
    // name. Unnamed widgets are left out.
    for (QWidget* w : findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            m_fields.insert(w->objectName(), w);
    for (QLineEdit* edit : {edtLoadWeight, edtLoadLength, edtLoadWidth, edtLoadHeight, edtPosX, edtPosZ, edtValue})
        edit->installEventFilter(this);
    // A weight or a size below zero would hide an overload or fold the
    // sketches: those fields take no minus, typed or pasted.
    for (QLineEdit* edit : {edtLoadWeight, edtLoadLength, edtLoadWidth, edtLoadHeight})
        velmarond::NumericKeyEventFilter::Install(edit, false);
    // A hook position or a dimension may be negative, so these fields accept a minus.
    for (QLineEdit* edit : {edtPosX, edtPosZ, edtValue})
        velmarond::NumericKeyEventFilter::Install(edit, true);

    // Set before the signals are connected, so that the change reactions do not run on a
    // half-built dialog.
    cboRiggingType->setCurrentIndex(0);
    nb->setCurrentIndex(0);
    connect(cboRiggingType, &QComboBox::currentIndexChanged, this, [this] { cboRiggingTypeChange(); });
    connect(cboLoadType, &QComboBox::currentIndexChanged, this, [this] { cboLoadTypeChange(); });
    connect(sbCenterHook, &QToolButton::clicked, this, &TFormRigging::sbCenterHookClick);
    connect(spCenterRigging1, &QToolButton::clicked, this, &TFormRigging::spCenterRigging1Click);
    connect(spCenterRigging2, &QToolButton::clicked, this, &TFormRigging::spCenterRigging2Click);
    connect(btnOK, &QPushButton::clicked, this, &TFormRigging::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFormRigging::btnCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, &TFormRigging::btnHelpClick);
    Translate();
    // Relies on every name in RiggingDimensionNames also standing in RiggingPageLabels, from which
    // the labels were made.
    for (int type = 1; type <= 6; ++type)
        for (const QString& name : velmarond::RiggingDimensionNames(type))
            Label(velmarond::RiggingDimensionLabel(type, name))->setText(FormatFloat(QStringLiteral("0.00"), 0.0));
    ApplyColors();
}

TFormRigging::~TFormRigging()
{
    // showEvent or the help button may have docked the supporter to this dialog, so it is released
    // before the dialog goes.
    if (cSupporter* supporter = App().Supporter)
        supporter->Float();
}

velmarond::RiggingDialogFactory TFormRigging::Factory()
{
    // Each call makes a new dialog without an owner widget; the caller holds it through the
    // unique_ptr.
    return [] { return std::make_unique<TFormRigging>(); };
}

void TFormRigging::BuildLoadRow()
{
    const auto pictureOfType = [](int i) { return velmarond::RiggingTypePicture(i); };
    // The items are 65 high for a picture of 64, which leaves one row of background between them.
    cboRiggingType = new PictureCombo(pictureOfType, 65, Panel1);
    cboRiggingType->setObjectName(QStringLiteral("cboRiggingType"));
    cboRiggingType->setGeometry(8, 8, 112, 71);
    cboLoadType = new PictureCombo([](int i) { return velmarond::LoadTypePicture(i); }, 16, Panel1);
    cboLoadType->setObjectName(QStringLiteral("cboLoadType"));
    cboLoadType->setGeometry(139, 17, 72, 22);
    // The item index is the rigging type, here and in the load list below; the rest of the form
    // uses currentIndex() directly as the type.
    for (int i = 0; i <= 6; ++i)
        cboRiggingType->addItem(QString::number(i));
    for (int i = 0; i <= 5; ++i)
        cboLoadType->addItem(QString::number(i));

    lblUnit = Place<QLabel>(Panel1, "lblUnit", 0, 81, 74, 14);
    lblUnit->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lbl_m4 = Place<QLabel>(Panel1, "lbl_m4", 77, 81);
    SetBold(lbl_m4);
    lblLoadTitle = Place<QLabel>(Panel1, "lblLoadTitle", 139, 0);
    QFont title = lblLoadTitle->font();
    title.setBold(true);
    title.setPixelSize(16);
    lblLoadTitle->setFont(title);

    lblLoadWeight = Place<QLabel>(Panel1, "lblLoadWeight", 184, 3, 74, 14);
    lblLoadWeight->setAlignment(Qt::AlignRight | Qt::AlignTop);
    edtLoadWeight = Place<QLineEdit>(Panel1, "edtLoadWeight", 217, 17, 41, 21);
    lblLastto = Place<QLabel>(Panel1, "lblLastto", 262, 20);
    lblLoadLength = Place<QLabel>(Panel1, "lblLoadLength", 284, 3);
    edtLoadLength = Place<QLineEdit>(Panel1, "edtLoadLength", 283, 17, 40, 21);
    lblLoadWidth = Place<QLabel>(Panel1, "lblLoadWidth", 332, 3);
    edtLoadWidth = Place<QLineEdit>(Panel1, "edtLoadWidth", 332, 17, 40, 21);
    lblLoadHeight = Place<QLabel>(Panel1, "lblLoadHeight", 380, 3);
    edtLoadHeight = Place<QLineEdit>(Panel1, "edtLoadHeight", 380, 17, 40, 21);
    lbl_m1 = Place<QLabel>(Panel1, "lbl_m1", 424, 20);
}

void TFormRigging::BuildHookPanel()
{
    Panel2 = Place<QWidget>(Panel1, "Panel2", 228, 45, 211, 56);
    pnlTitlePosition = TitleStrip(Panel2, "pnlTitlePosition", 211, 20, clGray);
    Label1 = Place<QLabel>(Panel2, "Label1", 15, 30);
    Label1->setText(QStringLiteral("x:"));
    edtPosX = Place<QLineEdit>(Panel2, "edtPosX", 26, 27, 41, 21);
    lbl_m2 = Place<QLabel>(Panel2, "lbl_m2", 71, 30);
    Label2 = Place<QLabel>(Panel2, "Label2", 106, 30);
    Label2->setText(QStringLiteral("z:"));
    edtPosZ = Place<QLineEdit>(Panel2, "edtPosZ", 118, 27, 41, 21);
    lbl_m3 = Place<QLabel>(Panel2, "lbl_m3", 163, 30);
    sbCenterHook = Place<QToolButton>(Panel2, "sbCenterHook", 180, 24, 27, 27);
    sbCenterHook->setIcon(QIcon(velmarond::CenterPicture()));
    sbCenterHook->setAutoRaise(true);
}

void TFormRigging::BuildRiggingPanel()
{
    Panel6 = Place<QWidget>(Panel1, "Panel6", 4, 102, 435, 327);
    pnlRiggingTitle = TitleStrip(Panel6, "pnlRiggingTitle", 435, 20, clGray);
    // Covers the right part of the title strip, from 435 - 319 = 116 on. It stays hidden until
    // RedirectToTraverse has to ask for the traverse length.
    pnlFirstTraverse = Place<QLabel>(pnlRiggingTitle, "pnlFirstTraverse", 435 - 319, 0, 319, 20);
    pnlFirstTraverse->setAutoFillBackground(true);
    pnlFirstTraverse->setAlignment(Qt::AlignCenter);
    velmarond::SetBackgroundColor(pnlFirstTraverse, clRed);
    velmarond::SetTextColor(pnlFirstTraverse, clWhite);
    pnlFirstTraverse->hide();
    nb = Place<QStackedWidget>(Panel6, "nb", 5, 21, 427, 306);
    // Pages are added in type order, so the stack index equals the type; widget(1) and widget(2)
    // below and cboRiggingTypeChange depend on it.
    for (int type = 0; type <= 6; ++type)
        BuildRiggingPage(type);
    spCenterRigging1 = Place<QToolButton>(nb->widget(1), "spCenterRigging1", 400, 0, 27, 27);
    spCenterRigging2 = Place<QToolButton>(nb->widget(2), "spCenterRigging2", 400, 0, 27, 27);
    for (QToolButton* button : {spCenterRigging1, spCenterRigging2}) {
        button->setIcon(QIcon(velmarond::CenterPicture()));
        button->setAutoRaise(true);
    }
    // Created after the page stack, so that the table lies on top of it.
    BuildRopeTable();
    edtValue = Place<QLineEdit>(Panel6, "edtValue", 124, 47, 40, 21);
    edtValue->setText(QStringLiteral("0"));
    edtValue->hide();
}

void TFormRigging::BuildRiggingPage(int type)
{
    auto* page = new QWidget(nb);
    page->setObjectName(QString::number(type));
    nb->addWidget(page);
    auto* picture = Place<QLabel>(page, "", 2, 2, 400, 300);
    picture->setObjectName(QStringLiteral("Image%1").arg(type + 1));
    picture->setPixmap(velmarond::RiggingPagePicture(type));
    // Lets a click on the bare picture close the value editor.
    picture->installEventFilter(this);
    for (const velmarond::RiggingPageLabel& label : velmarond::RiggingPageLabels(type)) {
        const bool pale = label.name.startsWith('x') || label.name.startsWith('z');
        // Label positions count from the picture's corner, and the picture stands at (2, 2) on the
        // page. For type 1, x1 at (60, 287) becomes lbl1_x1 at (62, 289).
        MakeDimensionLabel(page, QStringLiteral("lbl%1_%2").arg(type).arg(label.name), label.position + QPoint(2, 2),
                           pale);
    }
}

QLabel* TFormRigging::MakeDimensionLabel(QWidget* parent, const QString& name, QPoint position, bool pale)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->move(position);
    label->setProperty(kFitsText, true);
    label->setAutoFillBackground(true);
    if (pale) {
        velmarond::SetBackgroundColor(label, kPaleYellow);
    } else {
        QPalette palette = label->palette();
        palette.setColor(QPalette::Window, palette.color(QPalette::Button));
        label->setPalette(palette);
    }
    velmarond::SetTextColor(label, clBlack);
    label->setCursor(Qt::PointingHandCursor);
    SetBold(label);
    label->installEventFilter(this);
    // Membership in this list is what makes eventFilter treat the label as editable.
    m_clickable << label;
    return label;
}

void TFormRigging::BuildRopeTable()
{
    pnlRopes = Place<QWidget>(Panel6, "pnlRopes", 4, 22, 112, 113);
    pnlRopes->setAutoFillBackground(true);
    pnlRopes->installEventFilter(this);
    QLabel* strip = TitleStrip(pnlRopes, "Panel7", 112, 12, clSilver);
    lblRopeLength = Place<QLabel>(strip, "lblRopeLength", 22, 0);
    lblRopeAngle = Place<QLabel>(strip, "lblRopeAngle", 52, 0, 50, 12);
    lblRopeAngle->setAlignment(Qt::AlignRight | Qt::AlignTop);
    for (int n = 1; n <= 6; ++n) {
        // Rows are 16 apart: row 1 starts at 15, below the 12-high title strip, and row 6 at 95,
        // ending at 111 within the panel's 113.
        const int top = 15 + (n - 1) * 16;
        auto* number = Place<QLabel>(pnlRopes, "", 4, top, 16, 16);
        number->setObjectName(QStringLiteral("imgRope%1").arg(n));
        number->setPixmap(velmarond::CircledNumber(n));
        number->installEventFilter(this);
        QLabel* length = MakeDimensionLabel(pnlRopes, cRopeCalculation::RopeLengthLabel(n), QPoint(24, top + 1), false);
        length->setText(FormatFloat(QStringLiteral("00.00"), 0.0));
        QLabel* angle = MakeDimensionLabel(pnlRopes, cRopeCalculation::RopeAngleLabel(n), QPoint(64, top + 1), false);
        // The fixed width survives the adjustSize() in SetFieldText, so the right-aligned angle
        // keeps ending at x 100, just before its degree sign.
        angle->setFixedWidth(36);
        angle->setAlignment(Qt::AlignRight | Qt::AlignTop);
        angle->setText(FormatFloat(QStringLiteral("0.0"), 0.0));
        auto* degree = Place<QLabel>(pnlRopes, "", 101, top + 1);
        degree->setObjectName(QStringLiteral("lblRopeA%1").arg(n));
        degree->setText(QStringLiteral("°"));
        // ShowRopeRows shows or hides the four parts of a row together.
        m_ropeRows[n - 1] = {number, length, angle, degree};
    }
    pnlRopes->hide();
}

void TFormRigging::BuildSketchPanels()
{
    // The title and image parameters are references to the members, so each call below also sets
    // the two pointers.
    const auto sketch = [this](const char* panelName, int top, int height, const char* titleName, const char* imageName,
                               QLabel*& title, QLabel*& image) {
        auto* panel = Place<QWidget>(Panel1, panelName, 442, top, 204, height);
        panel->setAutoFillBackground(true);
        velmarond::SetBackgroundColor(panel, clSilver);
        title = Place<QLabel>(panel, titleName, 0, 0, 204, 10);
        QFont small = title->font();
        small.setPixelSize(9);
        title->setFont(small);
        image = Place<QLabel>(panel, imageName, 2, 12, kSketchSize, kSketchSize);
    };
    sketch("Panel4", 1, 215, "pnlFrontView", "imgFrontView", pnlFrontView, imgFrontView);
    sketch("Panel3", 216, 214, "pnlTopView", "imgTopView", pnlTopView, imgTopView);
}

void TFormRigging::BuildButtons()
{
    pnl1 = Place<QWidget>(Panel1, "pnl1", 0, 478 - 46, 647, 46);
    pnl1->setAutoFillBackground(true);
    auto* line = Place<QWidget>(pnl1, "Panel5", 0, 0, 647, 4);
    line->setAutoFillBackground(true);
    velmarond::SetBackgroundColor(line, clBlack);
    const auto button = [this](const char* name, int left, int image) {
        auto* b = Place<QPushButton>(pnl1, name, left, 9, 102, 31);
        // Otherwise Help or Cancel would become the default button when focused, and Enter would
        // press it instead of OK.
        b->setAutoDefault(false);
        b->setIcon(velmarond::MainIcon(image));
        return b;
    };
    btnHelp = button("btnHelp", 8, velmarond::ImgHelp);
    btnCancel = button("btnCancel", 432, velmarond::ImgCancel);
    btnOK = button("btnOK", 540, velmarond::ImgOK);
    btnOK->setDefault(true);
}

void TFormRigging::Translate()
{
    const cLanguage& language = *App().Language;
    // The general pass goes first, so that the texts set one by one below replace whatever it
    // wrote.
    velmarond::Translate(language, this, QStringLiteral("rigging"));
    velmarond::Translate(language, btnHelp, QStringLiteral("word.help"));
    setWindowTitle(Text("word.rigging"));
    const QString indent = QStringLiteral("   ");
    const QString colon = QStringLiteral(":");
    velmarond::SetPlainText(pnlRiggingTitle, indent + Text("word.rigging"));
    sbCenterHook->setToolTip(velmarond::PlainToolTip(Text("rigging.centerhook.hint")));
    spCenterRigging1->setToolTip(velmarond::PlainToolTip(Text("rigging.centerrigging.hint")));
    spCenterRigging2->setToolTip(velmarond::PlainToolTip(Text("rigging.centerrigging.hint")));
    velmarond::SetPlainText(pnlTitlePosition, indent + Text("rigging.hookposition"));
    btnOK->setText(Text("word.ok"));
    btnCancel->setText(Text("word.cancel"));
    velmarond::SetPlainText(lblLoadTitle, Text("word.load"));
    velmarond::SetPlainText(lblLoadWeight, Text("word.weight") + colon);
    velmarond::SetPlainText(lblLoadLength, Text("word.length") + colon);
    velmarond::SetPlainText(lblLoadWidth, Text("word.width") + colon);
    velmarond::SetPlainText(lblLoadHeight, Text("word.height") + colon);
    velmarond::SetPlainText(lblLastto, App().GetWeightUnitText());
    velmarond::SetPlainText(lbl_m1, App().GetLengthUnitText());
    // Must follow the line that fills lbl_m1, as the other unit labels copy its text.
    for (QLabel* copy : {lbl_m2, lbl_m3, lbl_m4})
        velmarond::SetPlainText(copy, lbl_m1->text());
    velmarond::SetPlainText(lblUnit, Text("word.unit") + colon);
    velmarond::SetPlainText(lblRopeLength, Text("word.length"));
    velmarond::SetPlainText(lblRopeAngle, Text("word.angle"));
    velmarond::SetPlainText(pnlTopView, indent + Text("planner.view.top"));
    velmarond::SetPlainText(pnlFrontView, indent + Text("planner.view.front"));
    velmarond::SetPlainText(pnlFirstTraverse, Text("rigging.insertfirsttraverse"));
    // Last step, because the marked labels can be measured only once they hold their new texts.
    for (QLabel* label : findChildren<QLabel*>())
        if (label->property(kFitsText).toBool())
            label->adjustSize();
}

void TFormRigging::ApplyColors()
{
    const TColor background = cColor::ResolveColor(App().Skin->background);
    velmarond::SetBackgroundColor(this, background);
    velmarond::SetBackgroundColor(pnl1, cColor::Darken(background, 10.0));
}

// Null when the name is not registered or belongs to another kind of widget.
QLabel* TFormRigging::Label(const QString& name) const { return qobject_cast<QLabel*>(m_fields.value(name)); }

double TFormRigging::GetLabelValue(const QLabel* label) const
{
    // A missing label or a text that is no number counts as 0, so callers cannot tell either from
    // a real zero.
    return label ? velmarond::StrToFloatDef(label->text(), 0.0) : 0.0;
}

double TFormRigging::GetEditValue(const QLineEdit* edit) const
{
    return edit ? velmarond::StrToFloatDef(edit->text(), 0.0) : 0.0;
}

QString TFormRigging::FieldText(const QString& name) const
{
    QWidget* field = m_fields.value(name);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(field))
        return label->text();
    // An unknown name, or a widget that is neither edit nor label, reads as an empty text.
    return {};
}

// Changes the text alone. No key event arises from it, so the caller has to run CalculateRopes and
// UpdateSketches itself, as SetCentre does. An unknown name is ignored.
void TFormRigging::SetFieldText(const QString& name, const QString& text)
{
    QWidget* field = m_fields.value(name);
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(field)) {
        // Keeps a text that looks like markup from being shown as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setText(text);
        label->adjustSize();
    }
}

int TFormRigging::FieldItemIndex(const QString& name) const
{
    auto* combo = qobject_cast<QComboBox*>(m_fields.value(name));
    // -1 stands both for a missing box and for one with nothing chosen.
    return combo ? combo->currentIndex() : -1;
}

void TFormRigging::SetFieldItemIndex(const QString& name, int index)
{
    auto* combo = qobject_cast<QComboBox*>(m_fields.value(name));
    if (!combo)
        return;
    // The caller runs the reaction; the box's own signal would run it twice.
    const QSignalBlocker blocker(combo);
    combo->setCurrentIndex(index);
}

void TFormRigging::HideValueEditor()
{
    edtValue->hide();
    // With no current label, a late key release in the editor changes no dimension, and the
    // sketches drop their mark for it.
    m_currentLabel = nullptr;
    UpdateSketches();
}

void TFormRigging::CalculateRopes()
{
    cRopeCalculation(*this).CalculateRopes();
}

bool TFormRigging::ShowModal()
{
    exec();
    // exec() returns after OK, Cancel, Esc or closing the window; m_tag is 1 only when btnOKClick
    // accepted the input.
    return m_tag == 1;
}

void TFormRigging::UpdateSketches()
{
    // Calls made while the dialog is being built or hidden cost nothing; showEvent draws the first
    // sketches.
    if (!isVisible())
        return;
    QImage top(kSketchSize, kSketchSize, QImage::Format_RGB32);
    // The inner scope ends both canvases before the images are turned into pixmaps.
    QImage front(kSketchSize, kSketchSize, QImage::Format_RGB32);
    {
        TCanvas topCanvas(&top);
        TCanvas frontCanvas(&front);
        const cOptions& options = *App().Options;
        velmarond::RiggingSketches sketches(*this, options,
                                            velmarond::LoadViewStyle::FromOptions(options, App().GetUnit()));
        // focusWidget() also names a child that would get the focus back in an inactive window;
        // the hasFocus() test below leaves that case without a mark.
        QWidget* focused = focusWidget();
        sketches.SetFocus(focused && focused->hasFocus() ? focused->objectName() : QString(),
                          m_currentLabel ? m_currentLabel->objectName() : QString());
        sketches.Draw(topCanvas, frontCanvas, kSketchSize, kSketchSize);
    }
    imgTopView->setPixmap(QPixmap::fromImage(top));
    imgFrontView->setPixmap(QPixmap::fromImage(front));
}

void TFormRigging::ShowRopeRows(int count)
{
    for (int n = 0; n < 6; ++n)
        for (QWidget* w : m_ropeRows[n])
            w->setVisible(n < count);
    pnlRopes->show();
}

void TFormRigging::cboRiggingTypeChange()
{
    // The open editor belongs to a label on the page about to be left, so it is closed first.
    HideValueEditor();
    CalculateRopes();
    pnlRopes->hide();
    const int type = cboRiggingType->currentIndex();
    if (type >= 0 && type < nb->count())
        nb->setCurrentIndex(type);
    // Rope rows per type, in step with the circled numbers on the page: type 6 has four ropes
    // below the traverse and two above it, so 6. Types 0 and 4 have none and keep the table
    // hidden.
    static constexpr int kRows[7] = {0, 2, 3, 4, 0, 2, 6};
    if (type >= 0 && type <= 6 && kRows[type] > 0)
        ShowRopeRows(kRows[type]);
    UpdateSketches();
}

void TFormRigging::cboLoadTypeChange()
{
    HideValueEditor();
    // Everything is shown again first, since the previous load type may have hidden fields that
    // the new one needs. The width has no such test and stays visible for each type.
    for (QWidget* w : std::initializer_list<QWidget*>{lblLoadLength, edtLoadLength, lblLoadWidth, edtLoadWidth,
                                                      lblLoadHeight, edtLoadHeight})
        w->show();
    const int type = cboLoadType->currentIndex();
    if (!velmarond::LoadTypeHasLength(type)) {
        lblLoadLength->hide();
        edtLoadLength->hide();
    }
    if (!velmarond::LoadTypeHasHeight(type)) {
        lblLoadHeight->hide();
        edtLoadHeight->hide();
    }
    UpdateSketches();
}

void TFormRigging::SetCentre(const QStringList& names, double value)
{
    for (const QString& name : names)
        SetFieldText(name, FormatFloat(kSizePattern, value));
    // Runs once after all the names are written, so the ropes are computed from the complete set
    // of values.
    CalculateRopes();
    UpdateSketches();
}

void TFormRigging::sbCenterHookClick()
{
    HideValueEditor();
    const double width = GetEditValue(edtLoadWidth) * 0.5;
    const int type = cboLoadType->currentIndex();
    // For load types 1 and 5 half the width serves for x as well. With length 4 and width 2, type
    // 0 gets x 2 and z 1, while type 1 gets x 1 and z 1.
    const bool round = type == 1 || type == 5;
    // Written before SetCentre, whose recalculation then sees the new x together with the new z.
    edtPosX->setText(FormatFloat(kSizePattern, round ? width : GetEditValue(edtLoadLength) * 0.5));
    SetCentre({QStringLiteral("edtPosZ")}, width);
}

void TFormRigging::spCenterRigging1Click()
{
    HideValueEditor();
    // On this page both z values are measured from the reference side, so the same half width
    // centres both points.
    SetCentre({QStringLiteral("lbl1_z1"), QStringLiteral("lbl1_z2")}, GetEditValue(edtLoadWidth) * 0.5);
}

void TFormRigging::spCenterRigging2Click()
{
    // Unlike page 1's button, this one leaves the value editor open.
    SetCentre({QStringLiteral("lbl2_z1"), QStringLiteral("lbl2_z2"), QStringLiteral("lbl2_z3")},
              GetEditValue(edtLoadWidth) * 0.5);
}

// For types 5 and 6 the two ropes from hook to traverse cannot be edited while the traverse length
// l1 is 0. A click on one of them opens the editor on l1 instead and shows the notice; the result
// is true when that happened.
bool TFormRigging::RedirectToTraverse(QLabel* clicked)
{
    const int type = cboRiggingType->currentIndex();
    if (type != 5 && type != 6)
        return false;
    QLabel* traverse = Label(QStringLiteral("lbl%1_l1").arg(type));
    // The upper ropes are numbers 1 and 2 in type 5, but 5 and 6 in type 6, where the lower ropes
    // come first.
    const int first = type == 5 ? 1 : 5;
    const QStringList ropes = {cRopeCalculation::RopeLengthLabel(first), cRopeCalculation::RopeLengthLabel(first + 1),
                               cRopeCalculation::RopeAngleLabel(first), cRopeCalculation::RopeAngleLabel(first + 1)};
    const double length = GetLabelValue(traverse);
    if (length == 0.0 && ropes.contains(clicked->objectName())) {
        pnlFirstTraverse->show();
        velmarond::Beep();
        // Calls back into the click handler, which comes here again with the traverse label. That
        // name is not among the ropes, so the second pass returns false and the editor opens.
        lbl1_x1Click(traverse);
        return true;
    }
    // The notice goes away at the first click on a dimension after l1 has become positive.
    if (length > 0.0)
        pnlFirstTraverse->hide();
    return false;
}

void TFormRigging::lbl1_x1Click(QLabel* label)
{
    HideValueEditor();
    m_currentLabel = label;
    UpdateSketches();
    // The label's position counts from its page or the rope table, the editor's from Panel6, where
    // the page stack stands at (5, 21). lbl1_x1 at (62, 289) is thus at (67, 310) in the panel and
    // the editor at (62, 308), nearly on top of it.
    edtValue->move(label->x(), label->y() + 19);
    // After a redirect the inner call has already filled and placed the editor for l1; going on
    // would overwrite it with the clicked rope's text.
    if (RedirectToTraverse(label))
        return;
    edtValue->setText(label->text());
    edtValue->show();
    edtValue->raise();
    edtValue->setFocus();
}

void TFormRigging::edtValueKeyUp(int key)
{
    if (m_currentLabel) {
        // Copied at every key release, so the label follows the typing; an empty or unfinished
        // number counts as 0.
        m_currentLabel->setText(FormatFloat(kSizePattern, GetEditValue(edtValue)));
        m_currentLabel->adjustSize();
        // A rope's length and angle are results, not inputs: the edit is first turned into a
        // height.
        if (m_currentLabel->objectName().startsWith(QLatin1String("lblRope")))
            cRopeCalculation(*this).ApplyRopeEdit(m_currentLabel->objectName());
        // Rewrites the rope rows from the height. If ApplyRopeEdit found no height, the typed
        // value is replaced here by the computed one.
        CalculateRopes();
    }
    // HideValueEditor redraws the sketches itself, so only the other keys need the call below.
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        HideValueEditor();
    else
        UpdateSketches();
}

void TFormRigging::Image1Click()
{
    HideValueEditor();
}

void TFormRigging::btnOKClick()
{
    // An empty weight is no weight: the user is asked for one.
    if (edtLoadWeight->text().trimmed().isEmpty() || GetEditValue(edtLoadWeight) < 0.0) {
        velmarond::Beep();
        edtLoadWeight->setFocus();
        return;
    }
    // Set before accept() ends the loop in ShowModal. A typed weight of 0 gets this far; only an
    // empty or negative one is turned back.
    m_tag = 1;
    accept();
}

void TFormRigging::btnCancelClick()
{
    reject();
}

void TFormRigging::reject()
{
    // QDialog sends Esc and the window's close button here too, so each of these ways out counts
    // as Cancel.
    m_tag = 0;
    QDialog::reject();
}

void TFormRigging::btnHelpClick()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ToggleDocked(this);
}

void TFormRigging::showEvent(QShowEvent* event)
{
    // The base call comes first; by the time UpdateSketches runs below, isVisible() is true and
    // the sketches are drawn.
    QDialog::showEvent(event);
    if (cSupporter* supporter = App().Supporter) {
        // The supporter is docked only if it is already open; otherwise it stays closed until
        // asked for.
        if (supporter->GetVisible())
            supporter->Dock(this);
        supporter->ShowByComponent(this);
    }
    UpdateSketches();
}

void TFormRigging::changeEvent(QEvent* event)
{
    // Lets an open dialog switch language: the texts are set again and the marked labels resized.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QDialog::changeEvent(event);
}

bool TFormRigging::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Dimension labels are handled before the general mouse press below, which would close the
    // editor.
    if (auto* label = qobject_cast<QLabel*>(watched); label && m_clickable.contains(label)) {
        if (type == QEvent::MouseButtonPress) {
            // Taken here, so that the rope table below does not close the
            // editor the click opened.
            lbl1_x1Click(label);
            return true;
        }
        if (type == QEvent::Enter)
            SetBold(label, true);
        if (type == QEvent::Leave)
            SetBold(label);
        return QDialog::eventFilter(watched, event);
    }
    // Reached for the page pictures, the rope table and its numbers: a press there closes the
    // editor. Presses in edit fields are left alone.
    if (type == QEvent::MouseButtonPress && watched != edtValue && !qobject_cast<QLineEdit*>(watched)) {
        Image1Click();
        return QDialog::eventFilter(watched, event);
    }
    const bool hookEdit = watched == edtPosX || watched == edtPosZ;
    const bool sizeEdit = watched == edtLoadLength || watched == edtLoadWidth || watched == edtLoadHeight;
    if (watched == edtValue) {
        // Reacts to the release, when the field already holds the new character.
        if (type == QEvent::KeyRelease)
            edtValueKeyUp(static_cast<QKeyEvent*>(event)->key());
        else if (type == QEvent::FocusOut && edtValue->isVisible())
            HideValueEditor();
    } else if (type == QEvent::KeyRelease && (hookEdit || sizeEdit)) {
        // The weight field is in neither group, since the ropes are worked out from sizes and
        // positions.
        CalculateRopes();
        UpdateSketches();
    } else if (type == QEvent::FocusIn || (type == QEvent::FocusOut && hookEdit)) {
        // The sketches mark the focused field, so they are redrawn when the focus moves.
        UpdateSketches();
    }
    return QDialog::eventFilter(watched, event);
}
