#include "editors/frmLoadData.h"

#include "app/cApp.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/boom/ConfigurationCodes.h"
#include "editors/widgets/CodeCombo.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/WidgetColor.h"
#include "ui/MainPictures.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

using velmarond::ChartEditorModel;
using velmarond::EditorChoice;

cApp& App() { return *cApp::GetInstance(); }
QString Text(const QString& key) { return App().Language->GetText(key); }

// One labelled value of a boom kind's page: label key, control name and
// whether a length unit follows; a control name starting "ListBox" is a list.
struct PageField
{
    const char* key;
    const char* control;
    bool lengthUnit;
};

struct PageLayout
{
    const char* title;  // title panel key
    std::initializer_list<PageField> fields;
};

const PageLayout kPages[] = {
    {"word.mainboom", {}},
    {"word.boom.extension",
     {{"word.mainboomlength", "edtExtensionMainBoomLength", true},
      {"word.boom.extension", "edtExtensionMainBoomAddOnLength", true},
      {"word.angled", "edtExtensionDegree", false}}},
    {"hydraulicjibunderload",
     {{"word.mainboomlength", "edtHauptauslegerver2", true},
      {"word.boom.extension", "edtHauptauslegerverHyd2", true},
      {"loaddata.hydangle", "edtabgewinkelt2", false},
      {"word.to", "edtabgewinkeltbis2", false},
      {"word.offsetto", "ListBoxHydWinkel", false}}},
    {"word.jib",
     {{"word.mainboomlength", "edtHauptauslegerver3", true},
      {"word.boom.extension", "edtHauptauslegerverlaenger3", true},
      {"word.angled", "edtabgewinkelt3", false},
      {"word.offsetto", "ListBoxWinkelAbstand", false}}},
    {"word.luffingjib",
     {{"word.mainboomlength", "edtHauptauslegerver4", true},
      {"word.mainboomextension", "edtHauptauslegerverlanger4", true},
      {"word.mainboomangle", "edtabgewinkelt4", false},
      {"word.lufferangled", "EditStarrrAbwinkeln", false},
      {"word.offsetto", "ListBoxWippeWinkelNach", false}}},
    {"word.shortjib",
     {{"word.jiblength", "edtSpitzenlaenge", true},
      {"word.boom.extension", "edtShortJibAddOn", true},
      {"word.angled", "ListBoxMontagespitzeWinkel", false}}},
    {"word.selferectingmobilecranes",
     {{"word.boom.angle", "edtMobilbaukranwinkel", false},
      {"loaddata.minukboom", "edtMobilbaukranUKAusleger", true},
      {"loaddata.minhookdistance", "edtMobilbaukranHakenmin", true}}},
    {"word.freemovement", {}},
};

void ShowChoice(QComboBox* combo, const EditorChoice& choice)
{
    combo->clear();
    combo->addItems(choice.items);
    if (combo->isEditable())
        combo->setEditText(choice.text);
    else
        combo->setCurrentIndex(choice.selected);
}

QTableView* Grid(QWidget* parent, const char* name, velmarond::ChartGridModel& model)
{
    auto* view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(&model);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->horizontalHeader()->setDefaultSectionSize(46);
    view->verticalHeader()->setDefaultSectionSize(16);
    return view;
}

QWidget* Title(QWidget* parent, QLabel*& label)
{
    label = new QLabel(parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

} // namespace

TFormLoadData::TFormLoadData(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint
                         | Qt::WindowCloseButtonHint),
      m_model(std::make_unique<ChartEditorModel>(*App().Database, *App().Language))
{
    setObjectName(QStringLiteral("FormLoadData"));
    resize(934, 760);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    ToolBarMain = new QToolBar(this);
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    ToolBarMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarMain->setIconSize(QSize(16, 16));
    QAction* close = ToolBarMain->addAction(velmarond::MainIcon(velmarond::ImgClose), QString());
    velmarond::SetLanguageKey(close, QStringLiteral("loaddata.close"));
    connect(close, &QAction::triggered, this, &QDialog::reject);
    layout->addWidget(ToolBarMain);

    auto* header = new QWidget(this);
    header->setObjectName(QStringLiteral("Panel1"));
    velmarond::SetBackgroundColor(header, clWhite);
    BuildHeader(header);
    layout->addWidget(header);
    nbTypen = new QStackedWidget(this);
    nbTypen->setObjectName(QStringLiteral("nbTypen"));
    nbTypen->setFixedHeight(84);
    BuildPages();
    layout->addWidget(nbTypen);
    pnlChartContent = new QWidget(this);
    pnlChartContent->setObjectName(QStringLiteral("pnlChartContent"));
    BuildGrids();
    layout->addWidget(pnlChartContent, 1);

    connect(cbBoomType, &QComboBox::activated, this, &TFormLoadData::cbBoomTypeChange);
    for (QComboBox* combo : {cbAddOn, cbWorkingArea, cbOutriggerbase, cbbOutriggerLoadUnit})
        connect(combo, &QComboBox::activated, this, [this, combo]() { cbWorkingAreaChange(combo); });
    for (QComboBox* combo :
         {cbCounterweight, cboCentralCounterweight, cbSuspendCounterweight, cbTippingLoad, cbOperationMode})
        connect(combo->lineEdit(), &QLineEdit::editingFinished, this, [this, combo]() { cbWorkingAreaChange(combo); });
    Translate();
    ApplyColors();
}

TFormLoadData::~TFormLoadData() = default;

QLabel* TFormLoadData::Label(QWidget* parent, const char* name, const QString& key, bool colon)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    m_fieldLabels << qMakePair(label, colon ? key + QLatin1Char(':') : key);
    return label;
}

void TFormLoadData::BuildHeader(QWidget* panel)
{
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(8, 4, 8, 4);
    const cLanguage& language = *App().Language;
    const auto combo = [&](const char* name, bool editable) {
        auto* c = new QComboBox(panel);
        c->setObjectName(QString::fromLatin1(name));
        c->setEditable(editable);
        c->setMinimumWidth(150);
        return c;
    };
    const auto edit = [&](const char* name) {
        auto* e = new QLineEdit(panel);
        e->setObjectName(QString::fromLatin1(name));
        e->setMaxLength(3);
        e->setFixedWidth(34);
        return e;
    };
    const auto codes = [&](const char* name, QString (*text)(int, const cLanguage&), bool green) {
        auto* c = new velmarond::CodeCombo(
            [&language, text](const QString& code) { return text(velmarond::StrToIntDef(code, -1), language); }, green,
            panel);
        c->setObjectName(QString::fromLatin1(name));
        c->setMinimumWidth(150);
        return c;
    };
    cbBoomType = codes("cbBoomType", BoomTypeGetTextFromValue, false);
    cbAddOn = codes("cbAddOn", AddOnGetTextFromValue, true);
    cbWorkingArea = codes("cbWorkingArea", WorkingAreaGetTextFromValue, true);
    cbOperationMode = combo("cbOperationMode", true);
    cbCounterweight = combo("cbCounterweight", true);
    cboCentralCounterweight = combo("cboCentralCounterweight", true);
    cbSuspendCounterweight = combo("cbSuspendCounterweight", true);
    cbOutriggerbase = combo("cbOutriggerbase", false);
    cbTippingLoad = combo("cbTippingLoad", true);
    edtAddOnAngle = edit("edtAddOnAngle");
    edtWorkingAngleRear = edit("edtWorkingAngleRear");
    edtWorkingAngleFront = edit("edtWorkingAngleFront");
    lbID = new QLabel(panel);
    lbID->setObjectName(QStringLiteral("lbID"));

    const struct { const char* label; const char* key; QWidget* control; QWidget* extra; int row; int column; } fields[] = {
        {"lblBoomType", "word.boom.type", cbBoomType, nullptr, 0, 0},
        {"lblAddOn", "word.additonal", cbAddOn, edtAddOnAngle, 1, 0},
        {"lblOperationMode", "word.operatingmode", cbOperationMode, nullptr, 2, 0},
        {"lblCounterweight", "word.counterweight", cbCounterweight, nullptr, 0, 3},
        {"lblCentralCounterweight", "word.centralcounterweight", cboCentralCounterweight, nullptr, 1, 3},
        {"lblSuspendCounterweight", "word.suspendcounterweight", cbSuspendCounterweight, nullptr, 2, 3},
        {"lblWorkingArea", "word.workingarea", cbWorkingArea, nullptr, 0, 6},
        {"lblOutriggerbase", "word.outrigger.base", cbOutriggerbase, nullptr, 1, 6},
        {"lblTippingLoad", "word.tippingload", cbTippingLoad, nullptr, 2, 6},
    };
    for (const auto& f : fields) {
        grid->addWidget(Label(panel, f.label, QString::fromLatin1(f.key), true), f.row + 1, f.column, Qt::AlignRight);
        grid->addWidget(f.control, f.row + 1, f.column + 1);
        if (f.extra)
            grid->addWidget(f.extra, f.row + 1, f.column + 2);
    }
    auto* angles = new QHBoxLayout;
    lblWorkingAngleRear = Label(panel, "lblWorkingAngleRear", QStringLiteral("word.rear"), false);
    angles->addWidget(lblWorkingAngleRear);
    angles->addWidget(edtWorkingAngleRear);
    lblWorkingAngleFront = Label(panel, "lblWorkingAngleFront", QStringLiteral("word.front"), false);
    angles->addWidget(lblWorkingAngleFront);
    angles->addWidget(edtWorkingAngleFront);
    grid->addLayout(angles, 1, 8);
    auto* id = new QHBoxLayout;
    id->addStretch();
    id->addWidget(new QLabel(QStringLiteral("ID:"), panel));
    id->addWidget(lbID);
    grid->addLayout(id, 0, 0, 1, 9);
}

void TFormLoadData::BuildPages()
{
    for (const PageLayout& layoutOfPage : kPages) {
        auto* page = new QWidget(nbTypen);
        auto* grid = new QGridLayout(page);
        grid->setContentsMargins(8, 2, 8, 2);
        grid->setVerticalSpacing(2);
        QLabel* title = nullptr;
        grid->addWidget(Title(page, title), 0, 0, 1, 9);
        m_titles << qMakePair(static_cast<QWidget*>(title), QString::fromLatin1(layoutOfPage.title));
        int index = 0;
        for (const PageField& field : layoutOfPage.fields) {
            const int row = 1 + index % 3;
            const int column = 3 * (index / 3);
            ++index;
            grid->addWidget(Label(page, "", QString::fromLatin1(field.key), true), row, column, Qt::AlignRight);
            const QString name = QString::fromLatin1(field.control);
            if (name.startsWith(QStringLiteral("ListBox"))) {
                auto* list = new QListWidget(page);
                list->setObjectName(name);
                list->setFixedHeight(60);
                grid->addWidget(list, 1, column + 1, 3, 1);
                m_pageLists[name] = list;
                continue;
            }
            auto* edit = new QLineEdit(page);
            edit->setObjectName(name);
            edit->setFixedWidth(70);
            grid->addWidget(edit, row, column + 1);
            m_pageEdits[name] = edit;
            if (field.lengthUnit)
                grid->addWidget(new QLabel(App().GetLengthUnitText(), page), row, column + 2);
        }
        grid->setColumnStretch(9, 1);
        nbTypen->addWidget(page);
    }
}

void TFormLoadData::BuildGrids()
{
    ChartEditorModel& m = *m_model;
    auto* layout = new QVBoxLayout(pnlChartContent);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto titled = [&](QWidget* parent, const QString& key, const QString& unit, QWidget* body) {
        auto* box = new QWidget(parent);
        auto* v = new QVBoxLayout(box);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(0);
        QLabel* title = nullptr;
        v->addWidget(Title(box, title));
        m_titles << qMakePair(static_cast<QWidget*>(title), key + QLatin1Char('|') + unit);
        v->addWidget(body, 1);
        return box;
    };
    sgBoomLength = Grid(pnlChartContent, "sgBoomLength", m.boomLengths);
    sgBoomLength->setFixedHeight(20);
    layout->addWidget(titled(pnlChartContent, QStringLiteral("loaddata.jibinout"), App().GetLengthUnitText(), sgBoomLength));
    auto* middle = new QSplitter(Qt::Horizontal, pnlChartContent);
    auto* left = new QSplitter(Qt::Vertical, middle);
    sgLoadTable = Grid(left, "sgLoadTable", m.loads);
    left->addWidget(titled(left, QStringLiteral("word.loadchart"), App().GetWeightUnitText(), sgLoadTable));
    auto* pressure = new QWidget(left);
    auto* pv = new QVBoxLayout(pressure);
    pv->setContentsMargins(0, 0, 0, 0);
    pv->setSpacing(0);
    auto* unitRow = new QHBoxLayout;
    cbbOutriggerLoadUnit = new QComboBox(pressure);
    cbbOutriggerLoadUnit->setObjectName(QStringLiteral("cbbOutriggerLoadUnit"));
    unitRow->addWidget(cbbOutriggerLoadUnit);
    QLabel* pressureTitle = nullptr;
    unitRow->addWidget(Title(pressure, pressureTitle), 1);
    m_titles << qMakePair(static_cast<QWidget*>(pressureTitle), QStringLiteral("word.pressurechart"));
    pv->addLayout(unitRow);
    sgPressureTable = Grid(pressure, "sgPressureTable", m.pressures);
    pv->addWidget(sgPressureTable, 1);
    left->addWidget(pressure);
    middle->addWidget(left);
    pnlCW_SCW = new QSplitter(Qt::Vertical, middle);
    pnlCW_SCW->setObjectName(QStringLiteral("pnlCW_SCW"));
    sgCW = Grid(pnlCW_SCW, "sgCW", m.counterweights);
    sgSCW = Grid(pnlCW_SCW, "sgSCW", m.suspendCounterweights);
    static_cast<QSplitter*>(pnlCW_SCW)->addWidget(
        titled(pnlCW_SCW, QStringLiteral("word.variabel+word.counterweight"), App().GetWeightUnitText(), sgCW));
    static_cast<QSplitter*>(pnlCW_SCW)->addWidget(
        titled(pnlCW_SCW, QStringLiteral("word.variabel+word.suspendcounterweight"), App().GetWeightUnitText(), sgSCW));
    middle->addWidget(pnlCW_SCW);
    middle->setSizes({700, 125});
    layout->addWidget(middle, 1);
    sgTelescop = Grid(pnlChartContent, "sgTelescop", m.telescopes);
    sgTelescop->setFixedHeight(213);
    layout->addWidget(titled(pnlChartContent, QStringLiteral("loaddata.telescope"), QString(), sgTelescop));
}

void TFormLoadData::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    velmarond::SetBackgroundColor(this, cColor::ResolveColor(skin.background));
    velmarond::SetBackgroundColor(ToolBarMain, cColor::ResolveColor(skin.background));
    velmarond::SetTextColor(ToolBarMain, cColor::ResolveColor(skin.font));
}

// Title keys: "a" alone, "a|unit" with the unit in brackets, "a+b" two texts.
void TFormLoadData::Translate()
{
    const cLanguage& language = *App().Language;
    velmarond::Translate(language, this, QStringLiteral("loaddata"));
    setWindowTitle(language.GetText(QStringLiteral("word.loadcharts")));
    velmarond::TranslateTree(language, ToolBarMain);
    for (const auto& [label, key] : std::as_const(m_fieldLabels)) {
        const bool colon = key.endsWith(QLatin1Char(':'));
        label->setText(language.GetText(colon ? key.chopped(1) : key) + (colon ? QStringLiteral(":") : QString()));
    }
    for (const auto& [widget, title] : std::as_const(m_titles)) {
        const QStringList parts = title.split(QLatin1Char('|'));
        QStringList words;
        for (const QString& key : parts.value(0).split(QLatin1Char('+')))
            words << language.GetText(key);
        QString text = QStringLiteral("  ") + words.join(QLatin1Char(' '));
        if (!parts.value(1).isEmpty())
            text += QStringLiteral(" (") + parts.value(1) + QStringLiteral(")");
        static_cast<QLabel*>(widget)->setText(text);
    }
}

void TFormLoadData::ClearGrids()
{
    m_model->ClearGrids();
}

void TFormLoadData::InvalidateGrids()
{
    for (velmarond::ChartGridModel* grid : {&m_model->loads, &m_model->pressures, &m_model->counterweights,
                                            &m_model->suspendCounterweights})
        grid->Invalidate();
}

bool TFormLoadData::IsRadiusReachable(int boomType, double radius, double length) const
{
    return m_model->IsRadiusReachable(boomType, radius, length);
}

void TFormLoadData::ReadForm()
{
    ChartEditorModel& m = *m_model;
    for (auto it = m_pageEdits.cbegin(); it != m_pageEdits.cend(); ++it)
        m.pageEdits[it.key()] = it.value()->text();
    m.boomType.selected = cbBoomType->currentIndex();
    m.addOn.selected = cbAddOn->currentIndex();
    m.workingArea.selected = cbWorkingArea->currentIndex();
    m.outriggerBase.selected = cbOutriggerbase->currentIndex();
    m.outriggerLoadUnit.selected = cbbOutriggerLoadUnit->currentIndex();
    m.operationMode.text = cbOperationMode->currentText();
    m.tippingLoad.text = cbTippingLoad->currentText();
    m.counterweight = cbCounterweight->currentText();
    m.centralCounterweight = cboCentralCounterweight->currentText();
    m.suspendCounterweight = cbSuspendCounterweight->currentText();
    m.addOnAngle = edtAddOnAngle->text();
    m.workingAngleRear = edtWorkingAngleRear->text();
    m.workingAngleFront = edtWorkingAngleFront->text();
}

void TFormLoadData::cbBoomTypeChange()
{
    ReadForm();
    m_model->BoomTypeChange();
    ShowModel();
}

void TFormLoadData::cbWorkingAreaChange(QObject* sender)
{
    using Sender = ChartEditorModel::Sender;
    ReadForm();
    const Sender kind = sender == cbAddOn                  ? Sender::AddOn
                        : sender == cbCounterweight        ? Sender::Counterweight
                        : sender == cbSuspendCounterweight ? Sender::SuspendCounterweight
                        : sender == cbWorkingArea          ? Sender::WorkingArea
                                                           : Sender::Other;
    m_model->HeaderChange(kind);
    ShowModel();
    InvalidateGrids();
}

bool TFormLoadData::LoadChart(int id)
{
    ReadForm();
    const bool found = m_model->LoadChart(id);
    for (const QString& message : m_model->Messages())
        MsgError(message);
    ShowModel();
    return found;
}

void TFormLoadData::ShowModel()
{
    const ChartEditorModel& m = *m_model;
    lbID->setText(m.chartId);
    ShowChoice(cbBoomType, m.boomType);
    ShowChoice(cbAddOn, m.addOn);
    ShowChoice(cbWorkingArea, m.workingArea);
    ShowChoice(cbOutriggerbase, m.outriggerBase);
    ShowChoice(cbTippingLoad, m.tippingLoad);
    ShowChoice(cbOperationMode, m.operationMode);
    ShowChoice(cbbOutriggerLoadUnit, m.outriggerLoadUnit);
    for (const auto& [combo, text] : {std::pair{cbCounterweight, m.counterweight},
                                      std::pair{cboCentralCounterweight, m.centralCounterweight},
                                      std::pair{cbSuspendCounterweight, m.suspendCounterweight}}) {
        if (combo->count() == 0 && combo != cboCentralCounterweight)
            combo->addItem(QStringLiteral("-1"));
        combo->setEditText(text);
    }
    edtAddOnAngle->setText(m.addOnAngle);
    edtAddOnAngle->setVisible(m.addOnAngleVisible);
    edtWorkingAngleRear->setText(m.workingAngleRear);
    edtWorkingAngleRear->setVisible(m.workingAngleRearVisible);
    lblWorkingAngleRear->setVisible(m.workingAngleRearVisible);
    lblWorkingAngleFront->setVisible(m.workingAngleFrontVisible);
    edtWorkingAngleFront->setText(m.workingAngleFront);
    edtWorkingAngleFront->setVisible(m.workingAngleFrontVisible);
    nbTypen->setCurrentIndex(m.page);
    pnlChartContent->setVisible(m.chartContentVisible);
    pnlCW_SCW->setVisible(m.variableCounterweightsVisible);
    for (auto it = m_pageEdits.cbegin(); it != m_pageEdits.cend(); ++it)
        it.value()->setText(m.pageEdits.value(it.key()));
    for (auto it = m_pageLists.cbegin(); it != m_pageLists.cend(); ++it) {
        it.value()->clear();
        it.value()->addItems(m.pageLists.value(it.key()));
    }
}
