#include "ui/assistant/frmAssistant.h"

#include "app/cApp.h"
#include "app/cOptions.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "core/NumberText.h"
#include "core/cColor.h"
#include "core/cPropertyList.h"
#include "crane/load/LoadTypeFields.h"
#include "crane/load/widgets/RiggingPictures.h"
#include "db/cSqliteDB.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "planner/AssistantSketch.h"
#include "planner/PlanInspectorHandlers.h"
#include "planner/cProject.h"
#include "planner/widgets/CraneChoicePictures.h"
#include "platform/Beep.h"
#include "platform/PlanWindowModel.h"
#include "platform/TCanvas.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/InspectorView.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "platform/widgets/WidgetColor.h"
#include "scene/widgets/TKranView.h"
#include "platform/widgets/MainPictures.h"
#include "ui/assistant/LoadTypeDelegate.h"

#include <QApplication>
#include <array>
#include <QCheckBox>
#include <QSignalBlocker>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

namespace {

using velmarond::AssistantBorderline;
using velmarond::AssistantCraneList;

const QString kDimensionOption = QStringLiteral("assistant.borderline.add.dimensioning");
const QString kNumberPattern = QStringLiteral("0.00");
constexpr TColor kStepGrey = 0x808080;
constexpr int kStepTops[] = {104, 134, 164, 194};
const char* const kStepHelp[] = {"assistant.load", "assistant.borderline", "assistant.crane", "assistant.project"};

cApp& App() { return *cApp::GetInstance(); }
QString Text(const char* key) { return App().Language->GetText(QString::fromLatin1(key)); }

QString Number(double value) { return FormatFloat(kNumberPattern, value); }
double Value(const QLineEdit* edit) { return StrToFloatLocale(edit->text()); }

// The default texts of a new wizard, metric and imperial.
struct Default
{
    QLineEdit* TFormAssistant::*edit;
    double metric;
    double imperial;
};
const Default kDefaults[] = {
    {&TFormAssistant::edtLoadWeight, 10, 30},        {&TFormAssistant::edtRadius, 10, 30},
    {&TFormAssistant::edtLoadLength, 1, 3},          {&TFormAssistant::edtLoadWidth, 1, 3},
    {&TFormAssistant::edtLoadHeight, 1, 3},          {&TFormAssistant::edtBorderlineLength2, 6, 18},
    {&TFormAssistant::edtBorderlineLength, 7, 21},   {&TFormAssistant::edtBorderlineHeight, 8, 24},
};

QLabel* NewLabel(QWidget* parent, int x, int y, int width = 90, int height = 18)
{
    auto* label = new QLabel(parent);
    label->setGeometry(x, y, width, height);
    return label;
}

QToolButton* ToolButton(QWidget* parent, int x, int y, int image)
{
    auto* button = new QToolButton(parent);
    button->setGeometry(x, y, 26, 26);
    button->setIcon(velmarond::MainIcon(image));
    button->setAutoRaise(true);
    return button;
}

QTreeWidget* ReportList(QWidget* parent, const QRect& geometry)
{
    auto* list = new QTreeWidget(parent);
    list->setGeometry(geometry);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->header()->setStretchLastSection(false);
    return list;
}

QPixmap Transparent(QSize size)
{
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

// The two pictures of the rotate button: the chassis along the view, or
// turned across it.
QPixmap ChassisPicture(bool turned)
{
    QPixmap pixmap = Transparent(QSize(20, 20));
    QPainter p(&pixmap);
    p.setPen(QColor(0x40, 0x40, 0x40));
    p.setBrush(QColor(0xF2, 0xB1, 0x1B));
    p.drawRect(turned ? QRect(7, 1, 6, 17) : QRect(1, 7, 17, 6));
    p.setBrush(QColor(0x4A, 0x4F, 0x57));
    p.drawEllipse(QRect(7, 7, 6, 6));
    return pixmap;
}

QPixmap StepSign()
{
    QPixmap pixmap = Transparent(QSize(16, 16));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2E, 0x6F, 0xC9));
    p.drawPolygon(QPolygon({QPoint(3, 2), QPoint(13, 8), QPoint(3, 14)}));
    return pixmap;
}

QPixmap RadiusPicture()
{
    QPixmap pixmap = Transparent(QSize(32, 32));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x4A, 0x4F, 0x57), 2));
    p.drawLine(4, 28, 4, 6);
    p.drawLine(4, 6, 28, 6);
    p.drawLine(28, 6, 28, 22);
    p.setPen(QPen(Qt::red, 1));
    p.drawLine(4, 26, 28, 26);
    return pixmap;
}

// The fixed schematic of the borderline edit page: slewing axis, the
// dimension line with its ticks, the obstacle, its height and the ground.
QPixmap BorderlineSchematic(QSize size)
{
    QPixmap pixmap = Transparent(size);
    QPainter p(&pixmap);
    p.fillRect(QRect(0, 256, size.width(), 31), velmarond::ToQColor(0x93EEFF));
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawLine(34, 20, 34, 256);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(24, 140, 237, 140);
    for (const int x : {34, 132, 228})
        p.drawLine(x, 134, x, 146);
    p.setBrush(velmarond::ToQColor(clSilver));
    p.drawRect(QRect(132, 168, 97, 89));
    p.drawLine(268, 162, 268, 263);
    p.drawLine(236, 168, 274, 168);
    p.drawLine(236, 256, 274, 256);
    return pixmap;
}

} // namespace

TFormAssistant::TFormAssistant(QWidget* parent)
    : QDialog(parent),
      m_cranes(std::make_unique<AssistantCraneList>(*App().Database)),
      m_sketch(std::make_unique<velmarond::AssistantSketch>(*App().Database, *App().Options))
{
    setObjectName(QStringLiteral("TFormAssistant"));
    setFixedSize(705, 422);
    // Read while the user enters the load, ready when the crane step lists.
    m_cranes->StartReachSummary();
    BuildLeftColumn();
    BuildSketchPanel();
    pcAssistant = new QStackedWidget(this);
    pcAssistant->setGeometry(150, 60, 290, 316);
    BuildLoadPage();
    BuildBorderlinePage();
    BuildCranePage();
    BuildProjectPage();
    BuildEditBorderlinePage();
    BuildButtonBar();

    ProgressBarCrane->hide();
    btnRotateChassis->hide();
    Tag = -1;
    ResetCraneSelection();
    StepIndex = 0;
    cboLoadType->setCurrentIndex(0);
    SetDefaults();
    Translate();
    ApplyColors();
    if (cSupporter* supporter = App().Supporter; supporter && supporter->GetVisible())
        supporter->Dock(this);
}

TFormAssistant::~TFormAssistant()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->Float();
}

void TFormAssistant::BuildLeftColumn()
{
    imgWizard = NewLabel(this, 14, 8, 48, 48);
    imgWizard->setPixmap(velmarond::ProductSymbol(48));
    lblTitle = NewLabel(this, 72, 14, 620, 36);
    QFont big = lblTitle->font();
    big.setBold(true);
    big.setPixelSize(24);
    lblTitle->setFont(big);
    lblTitleLoad = StepLabel(kStepTops[0]);
    lblTitleBorderline = StepLabel(kStepTops[1]);
    lblTitleCrane = StepLabel(kStepTops[2]);
    lblTitleProject = StepLabel(kStepTops[3]);
    lmgStepSign = NewLabel(this, 14, kStepTops[0], 16, 16);
    lmgStepSign->setPixmap(StepSign());
}

QLabel* TFormAssistant::StepLabel(int top)
{
    QLabel* label = NewLabel(this, 34, top, 110, 18);
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    return label;
}

void TFormAssistant::BuildSketchPanel()
{
    lblSelectCrane = NewLabel(this, 446, 58, 222, 16);
    lblBoomType = NewLabel(this, 446, 74, 222, 16);
    for (QLabel* label : {lblSelectCrane, lblBoomType}) {
        label->setTextFormat(Qt::PlainText);
        QFont bold = label->font();
        bold.setBold(true);
        label->setFont(bold);
        velmarond::SetTextColor(label, clNavy);
    }
    btnRotateChassis = new QPushButton(this);
    btnRotateChassis->setGeometry(674, 58, 28, 28);
    btnRotateChassis->setIconSize(QSize(20, 20));
    connect(btnRotateChassis, &QPushButton::clicked, this, &TFormAssistant::btnRotateChassisClick);
    ShowRotatePicture();
    kvFront = new TKranView(this);
    kvFront->setObjectName(QStringLiteral("kvFront"));
    kvFront->setGeometry(444, 88, 258, 290);
    kvFront->SetCanMouseFocus(false);
}

QLineEdit* TFormAssistant::NumberEdit(QWidget* page, int x, int y, int width)
{
    auto* edit = new QLineEdit(page);
    edit->setGeometry(x, y, width, 22);
    velmarond::NumericKeyEventFilter::Install(edit, false);
    edit->installEventFilter(this);
    m_numberEdits << edit;
    return edit;
}

void TFormAssistant::BuildLoadPage()
{
    tsLoad = new QWidget;
    pcAssistant->addWidget(tsLoad);
    const auto row = [&](QLabel*& caption, int y) { caption = NewLabel(tsLoad, 8, y + 2, 90); };
    row(lblLoadWeight, 10);
    edtLoadWeight = NumberEdit(tsLoad, 100, 10);
    lblWeightToken = NewLabel(tsLoad, 176, 12, 40);
    row(lblRadius, 40);
    edtRadius = NumberEdit(tsLoad, 100, 40);
    lbl_m = NewLabel(tsLoad, 176, 42, 40);
    imgLoad = NewLabel(tsLoad, 236, 8, 32, 32);
    imgLoad->setPixmap(velmarond::LoadTypePicture(0).scaled(32, 32));
    imgRadius = NewLabel(tsLoad, 236, 42, 32, 32);
    imgRadius->setPixmap(RadiusPicture());
    row(lblLoadType, 80);
    cboLoadType = new QComboBox(tsLoad);
    cboLoadType->setGeometry(100, 80, 70, 24);
    cboLoadType->setItemDelegate(new LoadTypeDelegate(velmarond::ImageList16x16Load(), cboLoadType));
    for (int type = 0; type < 6; ++type)
        cboLoadType->addItem(velmarond::ImageList16x16Load().Icon(type), QString());
    connect(cboLoadType, &QComboBox::currentIndexChanged, this, [this] { cboLoadTypeChange(); });
    row(lblLoadLength, 116);
    edtLoadLength = NumberEdit(tsLoad, 100, 116);
    lbl_m2 = NewLabel(tsLoad, 176, 118, 40);
    row(lblLoadWidth, 146);
    edtLoadWidth = NumberEdit(tsLoad, 100, 146);
    lbl_m3 = NewLabel(tsLoad, 176, 148, 40);
    row(lblLoadHeight, 176);
    edtLoadHeight = NumberEdit(tsLoad, 100, 176);
    lbl_m4 = NewLabel(tsLoad, 176, 178, 40);
}

void TFormAssistant::BuildBorderlinePage()
{
    tsBorderline = new QWidget;
    pcAssistant->addWidget(tsBorderline);
    tbBorderlineNew = ToolButton(tsBorderline, 8, 6, velmarond::ImgNew);
    tbBorderlineEdit = ToolButton(tsBorderline, 36, 6, velmarond::ImgEdit);
    tbBorderlineDelete = ToolButton(tsBorderline, 64, 6, velmarond::ImgDelete);
    connect(tbBorderlineNew, &QToolButton::clicked, this, [this] { tbBorderlineNewClick(tbBorderlineNew); });
    connect(tbBorderlineEdit, &QToolButton::clicked, this, [this] { tbBorderlineNewClick(tbBorderlineEdit); });
    connect(tbBorderlineDelete, &QToolButton::clicked, this, &TFormAssistant::tbBorderlineDeleteClick);
    lvBorderline = ReportList(tsBorderline, QRect(8, 38, 274, 226));
    lvBorderline->setColumnCount(4);
    lvBorderline->setColumnWidth(0, 1);
    for (int column = 1; column < 4; ++column)
        lvBorderline->setColumnWidth(column, 80);
    connect(lvBorderline, &QTreeWidget::itemSelectionChanged, this, &TFormAssistant::DrawSketch);
    connect(lvBorderline, &QTreeWidget::itemDoubleClicked, this, [this] { tbBorderlineNewClick(lvBorderline); });
    chkAddDimensioningLinesToPlanner = new QCheckBox(tsBorderline);
    chkAddDimensioningLinesToPlanner->setGeometry(8, 272, 20, 36);
    lblAddDimensioningLinesToPlanner = new QLabel(tsBorderline);
    lblAddDimensioningLinesToPlanner->setGeometry(28, 272, 254, 36);
    lblAddDimensioningLinesToPlanner->setWordWrap(true);
    lblAddDimensioningLinesToPlanner->setBuddy(chkAddDimensioningLinesToPlanner);
    lblAddDimensioningLinesToPlanner->installEventFilter(this);
    chkAddDimensioningLinesToPlanner->setChecked(true);
    connect(chkAddDimensioningLinesToPlanner, &QCheckBox::clicked, this,
            &TFormAssistant::chkAddDimensioningLinesToPlannerClick);
}

void TFormAssistant::BuildCranePage()
{
    tsCrane = new QWidget;
    pcAssistant->addWidget(tsCrane);
    lblSelectCranesFrom = NewLabel(tsCrane, 8, 4, 274);
    rbFleet = new QRadioButton(tsCrane);
    rbFleet->setGeometry(8, 22, 120, 20);
    rbFleet->setChecked(true);
    rbAll = new QRadioButton(tsCrane);
    rbAll->setGeometry(136, 22, 120, 20);
    connect(rbFleet, &QRadioButton::clicked, this, &TFormAssistant::rbFleetClick);
    connect(rbAll, &QRadioButton::clicked, this, &TFormAssistant::rbFleetClick);
    lvCranes = ReportList(tsCrane, QRect(8, 46, 274, 184));
    lvCranes->setColumnCount(AssistantCraneList::ColumnCount);
    const int widths[] = {80, 70, 70, 60};
    for (int column = 0; column < AssistantCraneList::ColumnCount; ++column)
        lvCranes->setColumnWidth(column, widths[column]);
    lvCranes->header()->setSectionsClickable(true);
    connect(lvCranes->header(), &QHeaderView::sectionClicked, this, &TFormAssistant::lvCranesColumnClick);
    connect(lvCranes, &QTreeWidget::itemSelectionChanged, this, &TFormAssistant::lvCranesChange);
    connect(lvCranes, &QTreeWidget::itemDoubleClicked, this, &TFormAssistant::btnNextClick);
    lblNoCrane = NewLabel(tsCrane, 20, 90, 250, 48);
    lblNoCrane->setObjectName(QStringLiteral("lblNoCrane"));
    lblNoCrane->setWordWrap(true);
    lblNoCrane->setAlignment(Qt::AlignCenter);
    btnSearchAllCranes = new QPushButton(tsCrane);
    btnSearchAllCranes->setObjectName(QStringLiteral("btnSearchAllCranes"));
    btnSearchAllCranes->setGeometry(60, 144, 170, 26);
    connect(btnSearchAllCranes, &QPushButton::clicked, this, &TFormAssistant::btnSearchAllCranesClick);
    lblNoCrane->hide();
    btnSearchAllCranes->hide();
    lblCraneFilter = NewLabel(tsCrane, 8, 234, 60, 16);
    lblWeightBiggerCaption = NewLabel(tsCrane, 70, 234, 110, 16);
    lblCraneLoadWeight = NewLabel(tsCrane, 180, 234, 100, 16);
    lblRadiusBiggerCaption = NewLabel(tsCrane, 70, 250, 110, 16);
    lblCraneRadius = NewLabel(tsCrane, 180, 250, 100, 16);
    for (QLabel* label : {lblCraneFilter, lblWeightBiggerCaption, lblCraneLoadWeight, lblRadiusBiggerCaption,
                          lblCraneRadius})
        velmarond::SetTextColor(label, clGray);
    ProgressBarCrane = new QProgressBar(tsCrane);
    ProgressBarCrane->setGeometry(8, 268, 274, 12);
    ProgressBarCrane->setTextVisible(false);
    lblCraneAttention = NewLabel(tsCrane, 8, 282, 274, 32);
    lblCraneAttention->setWordWrap(true);
    velmarond::SetTextColor(lblCraneAttention, clMaroon);
}

void TFormAssistant::BuildProjectPage()
{
    tsProject = new QWidget;
    pcAssistant->addWidget(tsProject);
    velmarond::PlanWindowModel::AddProjectRows(m_project);
    m_project.SetReadOnly(QStringLiteral("nxProject"), true);
    NextInspectorProject = new velmarond::InspectorView(m_project, tsProject);
    NextInspectorProject->setObjectName(QStringLiteral("NextInspectorProject"));
    NextInspectorProject->setGeometry(0, 0, 290, 316);
}

void TFormAssistant::BuildEditBorderlinePage()
{
    tsEditBorderline = new QWidget;
    pcAssistant->addWidget(tsEditBorderline);
    auto* schematic = NewLabel(tsEditBorderline, 0, 0, 290, 290);
    schematic->setPixmap(BorderlineSchematic(QSize(290, 290)));
    lblCraneRotationAxleHint = NewLabel(tsEditBorderline, 4, 2, 190, 16);
    lblToken = NewLabel(tsEditBorderline, 8, 292, 80, 16);
    edtBorderlineLength2 = NumberEdit(tsEditBorderline, 64, 116, 46);
    edtBorderlineLength = NumberEdit(tsEditBorderline, 160, 116, 46);
    edtBorderlineHeight = NumberEdit(tsEditBorderline, 240, 200, 46);
    tbEditBorderlineOK = ToolButton(tsEditBorderline, 228, 2, velmarond::ImgOK);
    tbEditBorderlineCancel = ToolButton(tsEditBorderline, 258, 2, velmarond::ImgCancel);
    connect(tbEditBorderlineOK, &QToolButton::clicked, this, &TFormAssistant::tbEditBorderlineOKClick);
    connect(tbEditBorderlineCancel, &QToolButton::clicked, this, &TFormAssistant::tbEditBorderlineCancelClick);
}

void TFormAssistant::BuildButtonBar()
{
    pnl1 = new QWidget(this);
    pnl1->setObjectName(QStringLiteral("pnl1"));
    pnl1->setGeometry(0, 382, 705, 40);
    const auto button = [this](int x, int image) {
        auto* b = new QPushButton(pnl1);
        b->setGeometry(x, 7, 100, 26);
        b->setIcon(velmarond::MainIcon(image));
        return b;
    };
    btnCancel = button(8, velmarond::ImgCancel);
    btnHelp = button(114, velmarond::ImgHelp);
    btnPrevius = button(490, velmarond::ImgBack);
    btnNext = button(596, velmarond::ImgForward);
    btnNext->setDefault(true);
    connect(btnCancel, &QPushButton::clicked, this, &TFormAssistant::btnCancelClick);
    connect(btnHelp, &QPushButton::clicked, this, &TFormAssistant::btnHelpClick);
    connect(btnPrevius, &QPushButton::clicked, this, &TFormAssistant::btnPreviusClick);
    connect(btnNext, &QPushButton::clicked, this, &TFormAssistant::btnNextClick);
}

void TFormAssistant::SetDefaults()
{
    const bool metric = App().GetDatabaseUnit() == 0;
    for (const Default& d : kDefaults)
        (this->*d.edit)->setText(Number(metric ? d.metric : d.imperial));
    const cPropertyList& config = *App().Config;
    if (config.Has(kDimensionOption))
        chkAddDimensioningLinesToPlanner->setChecked(int(StrToFloatLocale(config.GetString(kDimensionOption))) != 0);
}

// --- steps ---------------------------------------------------------------------

QLabel* TFormAssistant::StepLabelOf(int step) const
{
    const std::array<QLabel*, 4> labels = {lblTitleLoad, lblTitleBorderline, lblTitleCrane, lblTitleProject};
    return step >= 0 && step < 4 ? labels[size_t(step)] : nullptr;
}

QWidget* TFormAssistant::StepPage(int step) const
{
    const std::array<QWidget*, 4> pages = {tsLoad, tsBorderline, tsCrane, tsProject};
    return step >= 0 && step < 4 ? pages[size_t(step)] : nullptr;
}

void TFormAssistant::ShowHelpPage(const QString& page)
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ShowPage(page);
}

void TFormAssistant::ShowStep()
{
    if (StepIndex < 0)
        StepIndex = 0;
    btnNext->setText(Text("word.next"));
    btnNext->setIcon(velmarond::MainIcon(velmarond::ImgForward));
    for (int step = 0; step < 4; ++step) {
        QLabel* label = StepLabelOf(step);
        QFont font = label->font();
        font.setBold(false);
        label->setFont(font);
        velmarond::SetTextColor(label, kStepGrey);
    }
    btnRotateChassis->hide();
    btnNext->setEnabled(true);
    btnPrevius->setEnabled(true);

    if (StepIndex <= 3) {
        if (StepIndex == 3 && SelectedCraneId == -1) {
            velmarond::Beep();
            MsgInformation(Text("assistant.msg.selectcrane"));
            StepIndex = 2;
            ShowStep();
            return;
        }
        QLabel* label = StepLabelOf(StepIndex);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
        velmarond::SetTextColor(label, clBlack);
        pcAssistant->setCurrentWidget(StepPage(StepIndex));
        lmgStepSign->move(lmgStepSign->x(), kStepTops[StepIndex]);
        switch (StepIndex) {
        case 0:
            btnPrevius->setEnabled(false);
            edtLoadWeight->setFocus();
            ResetCraneSelection();
            break;
        case 1:
            ResetCraneSelection();
            break;
        case 2:
            velmarond::SetPlainText(lblCraneLoadWeight, Number(Value(edtLoadWeight)) + QLatin1Char(' ') + App().GetWeightUnitText());
            velmarond::SetPlainText(lblCraneRadius, Number(Value(edtRadius)) + QLatin1Char(' ') + App().GetLengthUnitText());
            btnRotateChassis->show();
            QApplication::processEvents();
            FillCraneList();
            break;
        default:
            NextInspectorProject->setFocus();
            btnNext->setText(Text("word.create"));
            btnNext->setIcon(velmarond::MainIcon(velmarond::ImgCreate));
            break;
        }
        ShowHelpPage(QLatin1String(kStepHelp[StepIndex]));
    } else {
        Tag = 0;
        accept();
        return;
    }
    DrawSketch();
}

void TFormAssistant::btnNextClick()
{
    ++StepIndex;
    ShowStep();
}

void TFormAssistant::btnPreviusClick()
{
    --StepIndex;
    ShowStep();
}

void TFormAssistant::btnCancelClick()
{
    reject();
}

void TFormAssistant::lblTitleLoadClick(int index)
{
    StepIndex = index;
    ShowStep();
}

void TFormAssistant::btnHelpClick()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ToggleDocked(this);
}

void TFormAssistant::cboLoadTypeChange()
{
    const int type = cboLoadType->currentIndex();
    const auto show = [](std::initializer_list<QWidget*> row, bool shown) {
        for (QWidget* w : row)
            w->setVisible(shown);
    };
    show({lblLoadLength, edtLoadLength, lbl_m2}, velmarond::LoadTypeHasLength(type));
    show({lblLoadWidth, edtLoadWidth, lbl_m3}, true);
    show({lblLoadHeight, edtLoadHeight, lbl_m4}, velmarond::LoadTypeHasHeight(type));
}

void TFormAssistant::ResetCraneSelection()
{
    SelectedCraneId = -1;
    SelectedFleetId = -1;
    SelectedChartId = -1;
    SelectedBoomLength = -1.0;
    m_selectedBoomType = -1;
    lblSelectCrane->clear();
    lblBoomType->clear();
    const QSignalBlocker quiet(lvCranes);
    lvCranes->clear();
    m_cranes->Clear();
    lblNoCrane->hide();
    btnSearchAllCranes->hide();
}

// --- crane list ----------------------------------------------------------------

void TFormAssistant::FillCraneList()
{
    const velmarond::ScopedWaitCursor wait;
    const QSignalBlocker quiet(lvCranes);
    lvCranes->setUpdatesEnabled(false);
    lvCranes->clear();
    ProgressBarCrane->show();
    ProgressBarCrane->setValue(0);
    m_cranes->Fill(rbFleet->isChecked() ? AssistantCraneList::Source::Fleet : AssistantCraneList::Source::All,
                   edtLoadWeight->text(), edtRadius->text(), Borderlines(), [this](int index, int count) {
                       ProgressBarCrane->setRange(0, count - 1);
                       ProgressBarCrane->setValue(index);
                   });
    ShowCraneRows();
    ProgressBarCrane->hide();
    lvCranes->setUpdatesEnabled(true);
}

void TFormAssistant::ShowCraneRows()
{
    const QSignalBlocker quiet(lvCranes);
    lvCranes->clear();
    const std::vector<TListViewData>& rows = m_cranes->Rows();
    for (int i = 0; i < int(rows.size()); ++i) {
        auto* item = new QTreeWidgetItem(lvCranes);
        for (int column = 0; column < AssistantCraneList::ColumnCount; ++column)
            item->setText(column, AssistantCraneList::Cell(rows[size_t(i)], column));
        item->setData(0, Qt::UserRole, i);
    }
    ShowNoCraneNotice();
}

// An empty list says why; from the fleet it offers all cranes.
void TFormAssistant::ShowNoCraneNotice()
{
    const bool empty = m_cranes->Rows().empty();
    const bool fleet = rbFleet->isChecked();
    if (empty) {
        const char* key = !fleet ? "assistant.nocrane"
                          : m_cranes->Candidates(AssistantCraneList::Source::Fleet).empty() ? "assistant.fleet.empty"
                                                                                            : "assistant.fleet.nocrane";
        velmarond::SetPlainText(lblNoCrane, Text(key));
    }
    lblNoCrane->setVisible(empty);
    btnSearchAllCranes->setVisible(empty && fleet);
    lblNoCrane->raise();
    btnSearchAllCranes->raise();
}

void TFormAssistant::rbFleetClick()
{
    if (pcAssistant->currentWidget() == tsCrane)
        FillCraneList();
}

void TFormAssistant::btnSearchAllCranesClick()
{
    rbAll->setChecked(true);
    rbFleetClick();
}

void TFormAssistant::lvCranesChange()
{
    const QList<QTreeWidgetItem*> selected = lvCranes->selectedItems();
    if (selected.isEmpty())
        return;
    const TListViewData& row = m_cranes->Rows()[size_t(selected.first()->data(0, Qt::UserRole).toInt())];
    SelectedCraneId = row.CraneId;
    SelectedFleetId = row.FleetId;
    SelectedChartId = row.ChartId;
    SelectedBoomLength = row.BoomLength;
    m_selectedBoomType = row.BoomType;
    velmarond::SetPlainText(lblBoomType, AssistantCraneList::BoomTypeLabel(row.BoomType, *App().Language));
    velmarond::SetPlainText(lblSelectCrane, AssistantCraneList::CraneLabel(row));
    DrawSketch();
}

void TFormAssistant::lvCranesColumnClick(int column)
{
    const QList<QTreeWidgetItem*> selected = lvCranes->selectedItems();
    const int chosen = selected.isEmpty() ? -1 : selected.first()->data(0, Qt::UserRole).toInt();
    const TListViewData* before = chosen < 0 ? nullptr : &m_cranes->Rows()[size_t(chosen)];
    const int craneId = before ? before->CraneId : -1;
    const int fleetId = before ? before->FleetId : -1;
    m_cranes->SortBy(column);
    ShowCraneRows();
    if (!before)
        return;
    const QSignalBlocker quiet(lvCranes);
    for (int i = 0; i < lvCranes->topLevelItemCount(); ++i) {
        const TListViewData& row = m_cranes->Rows()[size_t(i)];
        if (row.CraneId == craneId && row.FleetId == fleetId) {
            lvCranes->topLevelItem(i)->setSelected(true);
            break;
        }
    }
}

// --- borderlines ---------------------------------------------------------------

std::vector<AssistantBorderline> TFormAssistant::Borderlines() const
{
    std::vector<AssistantBorderline> rows;
    for (int i = 0; i < lvBorderline->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = lvBorderline->topLevelItem(i);
        rows.push_back({StrToFloatLocale(item->text(1)), StrToFloatLocale(item->text(2)),
                        StrToFloatLocale(item->text(3))});
    }
    return rows;
}

AssistantBorderline TFormAssistant::EditedBorderline() const
{
    return {Value(edtBorderlineLength2), Value(edtBorderlineLength), Value(edtBorderlineHeight)};
}

void TFormAssistant::tbBorderlineNewClick(QObject* sender)
{
    if (sender != tbBorderlineNew) {
        QTreeWidgetItem* item = lvBorderline->currentItem();
        if (item == nullptr || !item->isSelected()) {
            velmarond::Beep();
            return;
        }
        m_editTag = lvBorderline->indexOfTopLevelItem(item);
        edtBorderlineLength2->setText(item->text(1));
        edtBorderlineLength->setText(item->text(2));
        edtBorderlineHeight->setText(item->text(3));
    } else {
        m_editTag = -1;
    }
    pcAssistant->setCurrentWidget(tsEditBorderline);
    btnPrevius->setEnabled(false);
    btnNext->setEnabled(false);
    ShowHelpPage(QStringLiteral("assistant.borderline.edit"));
    DrawSketch();
}

void TFormAssistant::tbEditBorderlineOKClick()
{
    for (QLineEdit* edit : {edtBorderlineLength2, edtBorderlineLength, edtBorderlineHeight})
        edit->setText(Number(Value(edit)));
    QTreeWidgetItem* item = m_editTag == -1 ? new QTreeWidgetItem(lvBorderline) : lvBorderline->currentItem();
    if (item) {
        item->setText(1, edtBorderlineLength2->text());
        item->setText(2, edtBorderlineLength->text());
        item->setText(3, edtBorderlineHeight->text());
    }
    StepIndex = 1;
    ShowStep();
}

void TFormAssistant::tbEditBorderlineCancelClick()
{
    StepIndex = 1;
    ShowStep();
}

void TFormAssistant::tbBorderlineDeleteClick()
{
    QTreeWidgetItem* item = lvBorderline->currentItem();
    if (item == nullptr || !item->isSelected()) {
        velmarond::Beep();
        return;
    }
    if (MsgConfirm(Text("assistant.msg.borderline.delete")) != 6)
        return;
    delete item;
    DrawSketch();
}

void TFormAssistant::btnRotateChassisClick()
{
    m_rotateImage = m_rotateImage == 1 ? 0 : 1;
    ShowRotatePicture();
    DrawSketch();
}

void TFormAssistant::ShowRotatePicture()
{
    btnRotateChassis->setIcon(ChassisPicture(m_rotateImage == 1));
}

void TFormAssistant::chkAddDimensioningLinesToPlannerClick()
{
    App().Config->SetInteger(kDimensionOption, chkAddDimensioningLinesToPlanner->isChecked() ? 1 : 0);
}

// --- sketch --------------------------------------------------------------------

velmarond::AssistantSketchInput TFormAssistant::SketchInput() const
{
    using Focus = velmarond::AssistantSketchInput::Focus;
    velmarond::AssistantSketchInput input;
    input.radius = Value(edtRadius);
    input.loadLength = Value(edtLoadLength);
    input.loadHeight = Value(edtLoadHeight);
    const std::pair<QLineEdit*, Focus> focusable[] = {
        {edtRadius, Focus::Radius},           {edtLoadLength, Focus::LoadLength},
        {edtLoadHeight, Focus::LoadHeight},   {edtBorderlineLength2, Focus::Distance},
        {edtBorderlineLength, Focus::Length}, {edtBorderlineHeight, Focus::Height},
    };
    for (const auto& [edit, focus] : focusable) {
        if (edit->hasFocus())
            input.focus = focus;
    }
    input.borderlines = Borderlines();
    input.borderlineStep = pcAssistant->currentWidget() == tsBorderline;
    QTreeWidgetItem* current = lvBorderline->currentItem();
    input.selectedBorderline = current && current->isSelected() ? lvBorderline->indexOfTopLevelItem(current) : -1;
    input.editPage = pcAssistant->currentWidget() == tsEditBorderline;
    input.editedBorderline = m_editTag;
    input.edited = EditedBorderline();
    input.craneId = SelectedCraneId;
    input.chassisTurned = m_rotateImage == 1;
    for (const TListViewData& row : m_cranes->Rows()) {
        if (row.CraneId == SelectedCraneId && !row.BoomPoints.empty())
            input.booms.push_back(row.BoomPoints);
    }
    input.boomType = m_selectedBoomType;
    return input;
}

void TFormAssistant::DrawSketch()
{
    TCanvas* canvas = kvFront->Canvas();
    if (canvas == nullptr)
        return;
    m_sketch->Draw(*canvas, kvFront->width(), kvFront->height(), SketchInput());
    kvFront->Refresh();
    lblSelectCrane->update();
    lblBoomType->update();
}

// --- result --------------------------------------------------------------------

AssistantResult TFormAssistant::Result() const
{
    AssistantResult result;
    result.CraneId = SelectedCraneId;
    result.FleetId = SelectedFleetId;
    result.ChartId = SelectedChartId;
    result.BoomLength = SelectedBoomLength;
    result.ChassisTurned = m_rotateImage != 0;
    result.LoadType = cboLoadType->currentIndex();
    result.LoadWeight = Value(edtLoadWeight);
    result.LoadWidth = Value(edtLoadWidth);
    result.LoadHeight = Value(edtLoadHeight);
    result.LoadLength = Value(edtLoadLength);
    result.Radius = Value(edtRadius);
    result.Borderlines = Borderlines();
    result.AddDimensioningLines = chkAddDimensioningLinesToPlanner->isChecked();
    for (const QString& key : cProject::InspectorKeys())
        result.Project[key] = m_project.Value(velmarond::PlanInspectorHandlers::ProjectRowOfKey(key));
    return result;
}

// --- texts and colours ---------------------------------------------------------

void TFormAssistant::Translate()
{
    const cLanguage& language = *App().Language;
    const QString colon = QStringLiteral(":");
    const QString length = App().GetLengthUnitText();
    setWindowTitle(Text("assistant"));
    velmarond::SetPlainText(lblTitle, windowTitle());
    btnCancel->setText(Text("word.cancel"));
    btnPrevius->setText(Text("word.previous"));
    btnNext->setText(Text("word.next"));
    velmarond::Translate(language, btnHelp, QStringLiteral("word.help"));
    btnRotateChassis->setToolTip(velmarond::PlainToolTip(Text("word.chassis.rotate")));
    for (QLabel* unit : {lbl_m, lbl_m2, lbl_m3, lbl_m4})
        velmarond::SetPlainText(unit, length);
    velmarond::SetPlainText(lblToken, QStringLiteral("(") + length + QStringLiteral(")"));
    velmarond::SetPlainText(lblWeightToken, App().GetWeightUnitText());
    const std::pair<QLabel*, const char*> captions[] = {
        {lblLoadWeight, "word.weight"}, {lblRadius, "word.boomradius"}, {lblLoadType, "word.loadtype"},
        {lblLoadLength, "word.length"}, {lblLoadWidth, "word.width"},   {lblLoadHeight, "word.height"},
    };
    for (const auto& [label, key] : captions)
        velmarond::SetPlainText(label, Text(key) + colon);
    velmarond::SetPlainText(lblTitleLoad, Text("word.load"));
    velmarond::SetPlainText(lblTitleBorderline, Text("word.borderline"));
    velmarond::SetPlainText(lblTitleCrane, Text("word.crane"));
    velmarond::SetPlainText(lblTitleProject, Text("word.project"));
    velmarond::SetPlainText(lblCraneAttention, Text("assistant.attention"));
    velmarond::SetPlainText(lblSelectCranesFrom, Text("assistant.selectcrane"));
    rbFleet->setText(Text("word.favorite"));
    rbAll->setText(Text("word.all"));
    btnSearchAllCranes->setText(Text("assistant.searchall"));
    tbBorderlineNew->setToolTip(velmarond::PlainToolTip(Text("word.new")));
    tbBorderlineEdit->setToolTip(velmarond::PlainToolTip(Text("word.edit")));
    tbBorderlineDelete->setToolTip(velmarond::PlainToolTip(Text("word.delete")));
    velmarond::SetPlainText(lblAddDimensioningLinesToPlanner, Text("assistant.add.borderline.dimensioning"));
    velmarond::SetPlainText(lblCraneRotationAxleHint, Text("word.superstructure.rotationcenter"));
    tbEditBorderlineOK->setToolTip(velmarond::PlainToolTip(Text("word.ok")));
    tbEditBorderlineCancel->setToolTip(velmarond::PlainToolTip(Text("word.cancel")));
    const QString unit = QStringLiteral(" (") + length + QStringLiteral(")");
    lvBorderline->setHeaderLabels({QStringLiteral("ID"), Text("assistant.lengthto") + unit,
                                   Text("word.length") + unit, Text("word.height") + unit});
    for (const QString& row : m_project.Rows())
        m_project.SetCaption(row, language.GetText(velmarond::PlanWindowModel::CaptionKey(row)));
    velmarond::SetPlainText(lblCraneFilter, Text("word.filter") + colon);
    velmarond::SetPlainText(lblWeightBiggerCaption, Text("word.weight") + QStringLiteral(" >="));
    velmarond::SetPlainText(lblRadiusBiggerCaption, Text("word.boomradius") + QStringLiteral(" >="));
    lvCranes->setHeaderLabels({Text("word.manufacturer"), Text("word.title"),
                               Text("word.liftingcapacity") + QStringLiteral(" (") + App().GetWeightUnitText()
                                   + QLatin1Char(')'),
                               Text("word.registrationnumber")});
    // Every column is at least as wide as its header.
    for (int column = 0; column < AssistantCraneList::ColumnCount; ++column)
        lvCranes->setColumnWidth(column,
                                 std::max(lvCranes->columnWidth(column), lvCranes->header()->sectionSizeHint(column)));
    if (!lblNoCrane->isHidden())
        ShowNoCraneNotice();
}

void TFormAssistant::ApplyColors()
{
    const TColor background = cColor::ResolveColor(App().Skin->background);
    velmarond::SetBackgroundColor(this, background);
    velmarond::SetBackgroundColor(pnl1, cColor::Darken(background, 10.0));
    NextInspectorProject->SetColors(clSilver, background);
}

// --- events --------------------------------------------------------------------

bool TFormAssistant::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        if (watched == lblAddDimensioningLinesToPlanner) {
            chkAddDimensioningLinesToPlanner->click();
            return true;
        }
        for (int step = 0; step < 4; ++step) {
            if (watched == StepLabelOf(step)) {
                lblTitleLoadClick(step);
                return true;
            }
        }
    }
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && m_numberEdits.contains(edit)) {
        if (event->type() == QEvent::FocusIn || (event->type() == QEvent::KeyRelease && edit != edtLoadWeight))
            QMetaObject::invokeMethod(this, &TFormAssistant::DrawSketch, Qt::QueuedConnection);
    }
    return QDialog::eventFilter(watched, event);
}

void TFormAssistant::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    ShowStep();
}
