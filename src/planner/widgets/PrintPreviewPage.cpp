/*
 * Runs the print preview of the plan window: builds its option panels, keeps them in step with the
 * planner's PrintPage and supplies printer, paper and file names to a print job. A user's change
 * is written to the page, marked through Modified and followed by ScheduleRebuild, which merges
 * requests until the event loop runs Rebuild; that hands a snapshot of the controls to m_model.
 * Enter must run when the preview opens, because it fills the controls and selects the notebook
 * page that Rebuild checks for. While m_filling is set, control signals do not write back to the
 * page.
 */
#include "planner/widgets/PrintPreviewPage.h"

#include "app/cApp.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "core/ColorText.h"
#include "crane/boom/cKranChart.h"
#include "crane/core/cCranes.h"
#include "crane/core/cKran.h"
#include "planner/cPlaner.h"
#include "planner/IPlanWindowHost.h"
#include "planner/cPrintPage.h"
#include "planner/widgets/PlanerViewSurfaces.h"
#include "planner/widgets/TFlipPanel.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/widgets/MainPictures.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPageLayout>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace velmarond;

namespace {

// The options dialog's page of the printed page.
constexpr int kPrintOptionsPage = 2;

// The static inside the function is created on first use, so a hook can be set before a page
// exists. All pages share it.
PrintPreviewPage::PrinterSetupHook& PrinterSetupSlot()
{
    static PrintPreviewPage::PrinterSetupHook hook;
    return hook;
}

PrintPreviewPage::SaveNameHook& SaveNameSlot()
{
    static PrintPreviewPage::SaveNameHook hook;
    return hook;
}

// Creates a control with its object name set, so that it can be found by findChild or a style
// sheet. The parent owns it.
template <class Control>
Control* Named(QWidget* parent, const char* name)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    return control;
}

// The group matters: radio buttons with the same parent exclude each other by default, and all of
// this panel's share one body. Groups of their own let a view, a quarter and a chart kind be
// checked at the same time.
QRadioButton* Radio(TFlipPanel* panel, QButtonGroup* group, const char* name)
{
    auto* radio = Named<QRadioButton>(panel->Body(), name);
    group->addButton(radio);
    panel->BodyLayout()->addWidget(radio);
    return radio;
}

QCheckBox* Check(TFlipPanel* panel, const char* name)
{
    auto* check = Named<QCheckBox>(panel->Body(), name);
    panel->BodyLayout()->addWidget(check);
    return check;
}

QLineEdit* Edit(TFlipPanel* panel, const char* name)
{
    auto* edit = Named<QLineEdit>(panel->Body(), name);
    panel->BodyLayout()->addWidget(edit);
    return edit;
}

} // namespace

// Without a text service the key itself is returned, so captions are still filled.
QString PrintPreviewPage::Text(const char* key) const
{
    const cPlanerServices& services = m_window.GetPlaner()->Services();
    return services.Text ? services.Text(QLatin1String(key)) : QLatin1String(key);
}

// Replaces the printer dialog for all pages of the process; setting an empty hook brings the
// dialog back.
void PrintPreviewPage::SetPrinterSetupHook(PrinterSetupHook hook) { PrinterSetupSlot() = std::move(hook); }
void PrintPreviewPage::SetSaveNameHook(SaveNameHook hook) { SaveNameSlot() = std::move(hook); }

// The window becomes the QObject parent and so deletes the page. Its planner must exist already,
// as the model is built on a reference to it.
PrintPreviewPage::PrintPreviewPage(TFormPlaner& window)
    : QObject(&window), m_window(window), m_model(*window.GetPlaner())
{
    BuildViewPanel();
    BuildExtrasPanel();
    BuildMovePanel();
    BuildTextPanel();
    BuildCustomChartPanel();
    WirePrinter();
    // The picture stands on a stage as large as the box, placed as the
    // page's proportions ask.
    QScrollArea* box = m_window.sBoxPreview;
    // takeWidget gives the picture up without deleting it. Calling setWidget with the stage while
    // the picture was still in the box would destroy it.
    QWidget* picture = box->takeWidget();
    auto* stage = new QWidget;
    stage->setObjectName(QStringLiteral("pnlPreviewStage"));
    picture->setParent(stage);
    // ResizePreview sets the stage's size itself, so the scroll area must not do so.
    box->setWidgetResizable(false);
    box->setWidget(stage);
}

PrintPreviewPage::~PrintPreviewPage() = default;

// Cuts the signals from the window's child objects to this page, lambdas included, since they were
// connected with the page as context. After this call the controls no longer reach the page, not
// even with events sent while they are destroyed.
void PrintPreviewPage::StopWatching()
{
    m_window.sBoxPreview->removeEventFilter(this);
    const QList<QObject*> controls = m_window.findChildren<QObject*>();
    for (QObject* control : controls)
        QObject::disconnect(control, nullptr, this, nullptr);
}

// Three independent groups are built: eight contents, five choices for the fourth quarter and two
// chart kinds. The last two groups are refinements, so choosing in them also selects the content
// they belong to.
void PrintPreviewPage::BuildViewPanel()
{
    TFlipPanel* panel = m_window.NxFlipPanelView;
    auto* views = new QButtonGroup(this);
    rbViewFront = Radio(panel, views, "rbViewFront");
    rbViewFromLeft = Radio(panel, views, "rbViewFromLeft");
    rbViewTop = Radio(panel, views, "rbViewTop");
    rbRotationView = Radio(panel, views, "rbRotationView");
    rbMeasurements = Radio(panel, views, "rbMeasurements");
    rbChart = Radio(panel, views, "rbChart");
    rb3Views = Radio(panel, views, "rb3Views");
    rb3DView = Radio(panel, views, "rb3DView");
    auto* quarters = new QButtonGroup(this);
    rb3ViewsHelping = Radio(panel, quarters, "rb3ViewsHelping");
    rb3ViewsRotate = Radio(panel, quarters, "rb3ViewsRotate");
    rb3ViewsChart = Radio(panel, quarters, "rb3ViewsChart");
    rb3ViewsNone = Radio(panel, quarters, "rb3ViewsNone");
    rb3Views3D = Radio(panel, quarters, "rb3Views3D");
    auto* kinds = new QButtonGroup(this);
    rbLoadCapacity = Radio(panel, kinds, "rbLoadCapacity");
    rbPressureLoad = Radio(panel, kinds, "rbPressureLoad");
    // The fourth quarter's and the chart kind's choices stand indented.
    for (QRadioButton* sub : {rb3ViewsHelping, rb3ViewsRotate, rb3ViewsChart, rb3ViewsNone, rb3Views3D, rbLoadCapacity,
                              rbPressureLoad})
        sub->setStyleSheet(QStringLiteral("margin-left: 16px;"));
    // One button is checked in each group from the start, so Content and Quarter have a choice to
    // read before Enter is first called.
    rbViewFront->setChecked(true);
    rb3ViewsHelping->setChecked(true);
    rbLoadCapacity->setChecked(true);

    popPrintChartOptions = new QMenu(panel);
    popPrintChartOptions->setObjectName(QStringLiteral("popPrintChartOptions"));
    popmnuMarkCurrentPosition = popPrintChartOptions->addAction(QString());
    popmnuMarkCurrentPosition->setObjectName(QStringLiteral("popmnuMarkCurrentPosition"));
    popmnuMarkCurrentPosition->setCheckable(true);
    popPrintChartOptions->addSeparator();
    // An action group is exclusive by default, so checking one scaling entry unchecks the other.
    // The mark entry stays outside and toggles on its own.
    auto* scaling = new QActionGroup(this);
    popmnuPrintChartScaleToPage = popPrintChartOptions->addAction(QString());
    popmnuPrintChartScaleToPage->setObjectName(QStringLiteral("popmnuPrintChartScaleToPage"));
    popmnuPrintChartCustom = popPrintChartOptions->addAction(QString());
    popmnuPrintChartCustom->setObjectName(QStringLiteral("popmnuPrintChartCustom"));
    for (QAction* item : {popmnuPrintChartScaleToPage, popmnuPrintChartCustom}) {
        item->setCheckable(true);
        scaling->addAction(item);
    }
    tbPrintChartOptions = Named<QToolButton>(panel->Body(), "tbPrintChartOptions");
    tbPrintChartOptions->setText(QStringLiteral("…"));
    tbPrintChartOptions->setMenu(popPrintChartOptions);
    // The button has no action of its own; pressing it opens the menu at once.
    tbPrintChartOptions->setPopupMode(QToolButton::InstantPopup);
    panel->BodyLayout()->addWidget(tbPrintChartOptions);

    // buttonClicked comes from user clicks, not from setChecked, so Enter can set the radios
    // without starting this handler.
    connect(views, &QButtonGroup::buttonClicked, this, [this] { ViewRadioChanged(); });
    connect(quarters, &QButtonGroup::buttonClicked, this, [this] {
        // The content is switched before ViewRadioChanged, which reads it through Content to
        // choose the panels.
        rb3Views->setChecked(true);
        ViewRadioChanged();
    });
    connect(kinds, &QButtonGroup::buttonClicked, this, [this] {
        // A chart kind applies to the chart, so a click on rbPressureLoad while the front view is
        // chosen switches the content to the chart.
        rbChart->setChecked(true);
        ViewRadioChanged();
    });
    // The entry is passed along as the sender, because ExtrasChanged decides by pointer which
    // setting to write.
    for (QAction* item : {popmnuMarkCurrentPosition, popmnuPrintChartScaleToPage, popmnuPrintChartCustom})
        connect(item, &QAction::triggered, this, [this, item] { ExtrasChanged(item); });
}

// Check boxes share ExtrasChanged, while the three text fields get handlers that store the text as
// it is typed.
void PrintPreviewPage::BuildExtrasPanel()
{
    TFlipPanel* panel = m_window.NxFlipPanelExtras;
    chkPrintDateTime = Check(panel, "chkPrintDateTime");
    chkPrintDocumentName = Check(panel, "chkPrintDocumentName");
    chkPrintLogo = Check(panel, "chkPrintLogo");
    chkPrintProject = Check(panel, "chkPrintProject");
    chkPrintFooter = Check(panel, "chkPrintFooter");
    edtPrintFooterText = Edit(panel, "edtPrintFooterText");
    chkPrintDetails = Check(panel, "chkPrintDetails");
    chkPrintUseObjManufacturer = Check(panel, "chkPrintUseObjManufacturer");
    edtPrintObjManufacturer = Edit(panel, "edtPrintObjManufacturer");
    chkPrintUseObjTitle = Check(panel, "chkPrintUseObjTitle");
    edtPrintObjTitle = Edit(panel, "edtPrintObjTitle");
    for (QCheckBox* check : {chkPrintDateTime, chkPrintDocumentName, chkPrintLogo, chkPrintProject, chkPrintFooter,
                             chkPrintDetails, chkPrintUseObjManufacturer, chkPrintUseObjTitle})
        connect(check, &QCheckBox::clicked, this, [this, check] { ExtrasChanged(check); });
    // Wires a text field to a setter of the page. use and useFlag belong together: either both are
    // given, or both are null as for the footer, which has no crane text to replace.
    const auto textEdit = [this](QLineEdit* edit, void (cPrintPage::*set)(const QString&), QCheckBox* use,
                                 bool cPrintPage::*useFlag) {
        connect(edit, &QLineEdit::textEdited, this, [this, set, use, useFlag](const QString& text) {
            if (m_filling)
                return;
            // The page is fetched at each edit, so the handler holds no pointer to a PrintPage
            // that could have been replaced.
            cPrintPage& page = *m_window.GetPlaner()->PrintPage;
            (page.*set)(text);
            // Typing a text of one's own drops the crane's.
            if (use) {
                // setChecked does not emit clicked, so ExtrasChanged will not run and the flag has
                // to be cleared by hand. Typing a title thus unchecks chkPrintUseObjTitle and sets
                // UseObjTitle to false.
                use->setChecked(false);
                page.*useFlag = false;
            }
            Modified();
            ScheduleRebuild();
        });
    };
    textEdit(edtPrintObjManufacturer, &cPrintPage::SetObjManufacturer, chkPrintUseObjManufacturer,
             &cPrintPage::UseObjManufacturer);
    textEdit(edtPrintObjTitle, &cPrintPage::SetObjTitle, chkPrintUseObjTitle, &cPrintPage::UseObjTitle);
    textEdit(edtPrintFooterText, &cPrintPage::SetFooterText, nullptr, nullptr);
}

void PrintPreviewPage::BuildMovePanel()
{
    TFlipPanel* panel = m_window.NxFlipPanelMove;
    auto* grid = new QGridLayout;
    // Each row holds the address of a member pointer, through which the loop stores the new
    // button. Grid columns 0 to 2 form a cross around the center at row 1, column 1; the two depth
    // buttons stand apart in column 3.
    const struct { QToolButton** button; const char* name; const char* arrow; int row, column; MoveButton move; } buttons[] = {
        {&sbMoveViewYUp, "sbMoveViewYUp", "↑", 0, 1, MoveButton::YUp},
        {&sbMoveViewXLeft, "sbMoveViewXLeft", "←", 1, 0, MoveButton::XLeft},
        {&sbMoveViewCenter, "sbMoveViewCenter", "•", 1, 1, MoveButton::Center},
        {&sbMoveViewXRight, "sbMoveViewXRight", "→", 1, 2, MoveButton::XRight},
        {&sbMoveViewYDown, "sbMoveViewYDown", "↓", 2, 1, MoveButton::YDown},
        {&sbMoveViewZTop, "sbMoveViewZTop", "⤒", 0, 3, MoveButton::ZTop},
        {&sbMoveViewZBottom, "sbMoveViewZBottom", "⤓", 2, 3, MoveButton::ZBottom}};
    for (const auto& b : buttons) {
        *b.button = Named<QToolButton>(panel->Body(), b.name);
        (*b.button)->setText(QString::fromUtf8(b.arrow));
        grid->addWidget(*b.button, b.row, b.column);
        // The lambda needs its own copy, since the table is gone when this method returns.
        const MoveButton move = b.move;
        connect(*b.button, &QToolButton::clicked, this, [this, move] { Move(move); });
    }
    panel->BodyLayout()->addLayout(grid);
}

// The text rows have a handler of their own, while size, color and visibility share
// PrintTextChanged.
void PrintPreviewPage::BuildTextPanel()
{
    TFlipPanel* panel = m_window.NxFlipPanelText;
    memoPrintoutText = Named<QPlainTextEdit>(panel->Body(), "memoPrintoutText");
    memoPrintoutText->setFixedHeight(80);
    panel->BodyLayout()->addWidget(memoPrintoutText);
    NxSpinItemPrintOutTextSize = Named<QDoubleSpinBox>(panel->Body(), "NxSpinItemPrintOutTextSize");
    // A page value outside the range is shown clamped: a size of 60 appears as 50.
    NxSpinItemPrintOutTextSize->setRange(0.5, 50.0);
    NxSpinItemPrintOutTextSize->setSingleStep(0.5);
    panel->BodyLayout()->addWidget(NxSpinItemPrintOutTextSize);
    NxColorItemPrintOutTextColor = Edit(panel, "NxColorItemPrintOutTextColor");
    NxCheckBoxItemPrintOutTextVisible = Check(panel, "NxCheckBoxItemPrintOutTextVisible");
    // textChanged is also emitted by setPlainText, so the m_filling test keeps ShowSettings from
    // marking the plan as modified.
    connect(memoPrintoutText, &QPlainTextEdit::textChanged, this, [this] {
        if (m_filling)
            return;
        // Empty rows are kept: a text of A, an empty line and B gives three rows, and an empty
        // field gives one empty row. ShowSettings joins them again with the same character.
        m_window.GetPlaner()->PrintPage->Text->Rows = memoPrintoutText->toPlainText().split(QLatin1Char('\n'));
        Modified();
        // A hidden text does not appear on the page, so editing it marks the plan as modified but
        // needs no new picture.
        if (NxCheckBoxItemPrintOutTextVisible->isChecked())
            ScheduleRebuild();
    });
    connect(NxSpinItemPrintOutTextSize, &QDoubleSpinBox::valueChanged, this, [this] { PrintTextChanged(); });
    // The color is read when editing ends, so a half-typed value is not tried at every key.
    connect(NxColorItemPrintOutTextColor, &QLineEdit::editingFinished, this, [this] { PrintTextChanged(); });
    connect(NxCheckBoxItemPrintOutTextVisible, &QCheckBox::clicked, this, [this] { PrintTextChanged(); });
}

// The panel starts hidden and appears when the custom scaling entry is chosen. Its exit button
// returns to scaling to the page.
void PrintPreviewPage::BuildCustomChartPanel()
{
    TFlipPanel* panel = m_window.NxFlipPanelCustomChartSettings;
    NxSpinItemChartCustomFontSize = Named<QDoubleSpinBox>(panel->Body(), "NxSpinItemChartCustomFontSize");
    NxSpinItemChartCustomFontSize->setRange(0.5, 20.0);
    NxSpinItemChartCustomFontSize->setSingleStep(0.5);
    panel->BodyLayout()->addWidget(NxSpinItemChartCustomFontSize);
    tbCustomChartSettingExit = Named<QToolButton>(panel->Body(), "tbCustomChartSettingExit");
    tbCustomChartSettingExit->setText(QStringLiteral("×"));
    panel->BodyLayout()->addWidget(tbCustomChartSettingExit);
    panel->hide();
    connect(NxSpinItemChartCustomFontSize, &QDoubleSpinBox::valueChanged, this, [this](double size) {
        // valueChanged also fires when the value is set by code, hence the m_filling test. With
        // updates locked the change is not written either.
        if (m_filling || m_window.GetPlaner()->UpdatesLocked)
            return;
        m_window.GetPlaner()->PrintPage->CustomChartFontSize = size;
        Modified();
        ScheduleRebuild();
    });
    connect(tbCustomChartSettingExit, &QToolButton::clicked, this, [this] {
        // Checking the entry by code emits no triggered signal, so ExtrasChanged is called
        // directly. It then sets ScaleToPage and hides this panel.
        popmnuPrintChartScaleToPage->setChecked(true);
        ExtrasChanged(popmnuPrintChartScaleToPage);
    });
}

// Connects the printer controls to the preview. A change of printer, orientation or box size ends
// in ResizePreview, because each can alter the picture's place.
void PrintPreviewPage::WirePrinter()
{
    m_window.btnPrinterSetup->setEnabled(true);
    connect(m_window.cboDrucker, &QComboBox::activated, this, [this] { PreparePrinter(); ResizePreview(); });
    connect(m_window.rbPortrait, &QRadioButton::clicked, this, [this] { ResizePreview(); });
    connect(m_window.rbLandscape, &QRadioButton::clicked, this, [this] { ResizePreview(); });
    connect(m_window.btnPrinterSetup, &QToolButton::clicked, this, [this] {
        // The printer takes over the chosen name and orientation first, so the dialog opens with
        // them. Without a usable printer no dialog appears.
        if (!PreparePrinter())
            return;
        const PrinterSetupHook& hook = PrinterSetupSlot();
        bool accepted = false;
        if (hook) {
            accepted = hook(m_printer, &m_window);
        } else {
            const auto dialog = std::make_unique<QPrintDialog>(&m_printer, &m_window);
            accepted = dialog->exec() == QDialog::Accepted;
        }
        if (!accepted)
            return;
        // The user may have changed printer and orientation in the dialog. Both are copied back to
        // the controls, since PreparePrinter sets the printer from them at its next call and would
        // otherwise undo the choice. A name missing from the list gives index -1, meaning that no
        // printer is selected.
        m_window.cboDrucker->setCurrentIndex(m_window.cboDrucker->findText(m_printer.printerName()));
        const bool landscape = m_printer.pageLayout().orientation() == QPageLayout::Landscape;
        (landscape ? m_window.rbLandscape : m_window.rbPortrait)->setChecked(true);
        ResizePreview();
    });
    m_window.sBoxPreview->installEventFilter(this);
}

// Watches the box without consuming its events; the base class result lets the box handle them as
// usual.
bool PrintPreviewPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_window.sBoxPreview && event->type() == QEvent::Resize)
        ResizePreview();
    return QObject::eventFilter(watched, event);
}

// Brings m_printer in line with the controls and tells whether it can be used. It is repeated
// before each use, so the controls remain the one source of the printer's name and orientation.
bool PrintPreviewPage::PreparePrinter()
{
    const QString name = m_window.cboDrucker->currentText();
    if (m_window.cboDrucker->currentIndex() < 0 || name.isEmpty())
        return false;
    if (m_printer.printerName() != name)
        m_printer.setPrinterName(name);
    // Set after the name, so the orientation applies to the printer now selected.
    m_printer.setPageOrientation(m_window.rbLandscape->isChecked() ? QPageLayout::Landscape : QPageLayout::Portrait);
    return m_printer.isValid();
}

// Falls back to A4 in the chosen orientation both when no printer can be prepared and when the
// printer reports unusable measures, so a preview is possible without a printer.
PrintPaper PrintPreviewPage::Paper() const
{
    const bool portrait = !m_window.rbLandscape->isChecked();
    // The cast is needed because preparing changes m_printer, although the method is const to its
    // callers.
    if (!const_cast<PrintPreviewPage*>(this)->PreparePrinter())
        return PrintPaper::A4(portrait);
    const PrintPaper paper{m_printer.width(), m_printer.height(), m_printer.widthMM()};
    return paper.IsValid() ? paper : PrintPaper::A4(portrait);
}

// Returns the content whose radio is checked; the group allows one at a time, so the order of the
// table does not affect the result.
PrintContent PrintPreviewPage::Content() const
{
    const std::pair<QRadioButton*, PrintContent> radios[] = {
        {rbViewFront, PrintContent::FrontView}, {rbViewFromLeft, PrintContent::LeftView},
        {rbViewTop, PrintContent::TopView}, {rb3Views, PrintContent::ThreeViews},
        {rbRotationView, PrintContent::RotationView}, {rbChart, PrintContent::Chart},
        {rbMeasurements, PrintContent::Measurements}, {rb3DView, PrintContent::View3D}};
    for (const auto& [radio, content] : radios)
        if (radio->isChecked())
            return content;
    return PrintContent::None;
}

// Reads the quarter group whatever the content is. A quarter chosen earlier is therefore still
// reported while, say, the front view is selected.
PrintQuarter PrintPreviewPage::Quarter() const
{
    if (rb3ViewsRotate->isChecked())
        return PrintQuarter::Rotate;
    if (rb3ViewsChart->isChecked())
        return PrintQuarter::Chart;
    if (rb3ViewsHelping->isChecked())
        return PrintQuarter::Helping;
    if (rb3Views3D->isChecked())
        return PrintQuarter::View3D;
    return PrintQuarter::None;
}

// Opens the preview. The controls are set before the notebook page is switched, and the first
// picture is requested after it, since Rebuild does nothing while another notebook page is
// current.
void PrintPreviewPage::Enter()
{
    m_window.mnuPlanerMain->setEnabled(false);
    if (QAction* ruler = m_window.Action(QStringLiteral("actShowRuler")))
        ruler->setEnabled(true);
    // The choice depends on the pages the user comes from; the current content and quarter are
    // passed along as the third argument.
    const PreviewContent chosen =
        PreviewContentForPage(m_window.pgViews->currentIndex(), m_window.pc3DHelpView->currentIndex(),
                              {Content(), Quarter()});
    const std::pair<PrintContent, QRadioButton*> views[] = {
        {PrintContent::FrontView, rbViewFront}, {PrintContent::LeftView, rbViewFromLeft},
        {PrintContent::TopView, rbViewTop}, {PrintContent::ThreeViews, rb3Views},
        {PrintContent::RotationView, rbRotationView}, {PrintContent::Chart, rbChart},
        {PrintContent::Measurements, rbMeasurements}, {PrintContent::View3D, rb3DView}};
    for (const auto& [content, radio] : views)
        if (content == chosen.content)
            radio->setChecked(true);
    const std::pair<PrintQuarter, QRadioButton*> quarters[] = {
        {PrintQuarter::Helping, rb3ViewsHelping}, {PrintQuarter::Rotate, rb3ViewsRotate},
        {PrintQuarter::Chart, rb3ViewsChart}, {PrintQuarter::None, rb3ViewsNone}, {PrintQuarter::View3D, rb3Views3D}};
    for (const auto& [quarter, radio] : quarters)
        if (quarter == chosen.quarter)
            radio->setChecked(true);
    ShowSettings();
    // The plan may have changed since the last preview, so the model is told before a new page is
    // requested.
    m_model.PlanChanged();
    // Must come before ResizePreview, which requests a picture only when page 1 is current.
    m_window.NotebookMain->setCurrentIndex(1);
    ResizePreview();
    // Sets the panels for the chosen content. Its rebuild request merges with the one from
    // ResizePreview, so the page is drawn once.
    ViewRadioChanged();
    ShowHelp(false);
}

// Shows the panels that fit the current content and requests a new page. It writes nothing to the
// page's settings, so changing the view does not mark the plan as modified.
void PrintPreviewPage::ViewRadioChanged()
{
    const PreviewPanels panels = PreviewPanelsFor(Content(), popmnuPrintChartCustom->isChecked());
    m_window.NxFlipPanelMove->setVisible(panels.move);
    m_window.NxFlipPanelText->setVisible(panels.text);
    sbMoveViewZTop->setVisible(panels.depthButtons);
    sbMoveViewZBottom->setVisible(panels.depthButtons);
    // With scaling to the page the custom panel is left alone here, as ExtrasChanged sets its
    // visibility when the scaling changes.
    if (popmnuPrintChartCustom->isChecked())
        m_window.NxFlipPanelCustomChartSettings->setVisible(panels.customChart);
    ScheduleRebuild();
}

// Writes the one setting that belongs to the sender. The sender is an explicit argument, so code
// can call this method after checking an entry itself.
void PrintPreviewPage::ExtrasChanged(QObject* sender)
{
    if (m_filling)
        return;
    cPrintPage& page = *m_window.GetPlaner()->PrintPage;
    // Pairs each check box with its flag in the page. A menu entry as sender matches no row and is
    // handled further down.
    const std::pair<QCheckBox*, bool cPrintPage::*> checks[] = {
        {chkPrintDateTime, &cPrintPage::DateTime}, {chkPrintDocumentName, &cPrintPage::DocumentName},
        {chkPrintDetails, &cPrintPage::Details}, {chkPrintLogo, &cPrintPage::Logo},
        {chkPrintProject, &cPrintPage::Project}, {chkPrintFooter, &cPrintPage::Footer},
        {chkPrintUseObjManufacturer, &cPrintPage::UseObjManufacturer},
        {chkPrintUseObjTitle, &cPrintPage::UseObjTitle}};
    for (const auto& [check, flag] : checks)
        if (sender == check)
            page.*flag = check->isChecked();
    // The manufacturer and title fields belong to the details, so they appear and disappear with
    // them. ShowSettings applies the same rule when it fills the controls.
    if (sender == chkPrintDetails)
        for (QWidget* control : std::initializer_list<QWidget*>{chkPrintUseObjManufacturer, edtPrintObjManufacturer,
                                                                chkPrintUseObjTitle, edtPrintObjTitle})
            control->setVisible(chkPrintDetails->isChecked());
    if (sender == popmnuMarkCurrentPosition)
        page.ChartMarkCurrentPosition = popmnuMarkCurrentPosition->isChecked();
    if (sender == popmnuPrintChartScaleToPage || sender == popmnuPrintChartCustom) {
        page.ScaleToPage = sender == popmnuPrintChartScaleToPage;
        m_window.NxFlipPanelCustomChartSettings->setVisible(!page.ScaleToPage);
        // Choosing a scaling also selects the chart as content. This precedes ViewRadioChanged,
        // which reads the content to set the panels.
        rbChart->setChecked(true);
        ViewRadioChanged();
    }
    Modified();
    ScheduleRebuild();
}

// Any of the three text controls ends here, and all three values are written each time, so the
// controls must already hold the page's state.
void PrintPreviewPage::PrintTextChanged()
{
    if (m_filling || m_window.GetPlaner()->UpdatesLocked)
        return;
    cAddionalText& text = *m_window.GetPlaner()->PrintPage->Text;
    // Starts from the present color. Text that cannot be read as a color leaves the page's color
    // as it was, while size and visibility are still taken over.
    TColor color = text.Color;
    if (TryStringToColor(NxColorItemPrintOutTextColor->text(), color))
        text.Color = color;
    text.FontSize = NxSpinItemPrintOutTextSize->value();
    text.Visible = NxCheckBoxItemPrintOutTextVisible->isChecked();
    Modified();
    ScheduleRebuild();
}

void PrintPreviewPage::Move(MoveButton button)
{
    // The content tells which view the button moves. The offset is kept in the planner, not in the
    // print page.
    MoveViewOffset(button, Content(), m_window.GetPlaner()->ViewOffset);
    Modified();
    ScheduleRebuild();
}

// Follows each change made in the preview: the plan counts as changed and the model learns that
// its page is out of date. Callers request the new picture themselves.
void PrintPreviewPage::Modified()
{
    m_window.GetPlaner()->Modified = true;
    m_model.PageChanged();
}

// Copies the page's settings into the controls, the reverse of the change handlers. It neither
// marks the plan as modified nor requests a picture.
void PrintPreviewPage::ShowSettings()
{
    const cPrintPage& page = *m_window.GetPlaner()->PrintPage;
    // Spin boxes and the memo emit their signals on changes by code too. Without this flag,
    // setting the text size would call PrintTextChanged, which would write the old color and
    // visibility still in the controls over the page's before they are read below.
    m_filling = true;
    chkPrintDateTime->setChecked(page.DateTime);
    chkPrintDocumentName->setChecked(page.DocumentName);
    chkPrintDetails->setChecked(page.Details);
    chkPrintLogo->setChecked(page.Logo);
    chkPrintProject->setChecked(page.Project);
    chkPrintFooter->setChecked(page.Footer);
    edtPrintFooterText->setText(page.FooterText);
    chkPrintUseObjManufacturer->setChecked(page.UseObjManufacturer);
    edtPrintObjManufacturer->setText(page.ObjManufacturer);
    chkPrintUseObjTitle->setChecked(page.UseObjTitle);
    edtPrintObjTitle->setText(page.ObjTitle);
    for (QWidget* control : std::initializer_list<QWidget*>{chkPrintUseObjManufacturer, edtPrintObjManufacturer,
                                                            chkPrintUseObjTitle, edtPrintObjTitle})
        control->setVisible(page.Details);
    popmnuMarkCurrentPosition->setChecked(page.ChartMarkCurrentPosition);
    (page.ScaleToPage ? popmnuPrintChartScaleToPage : popmnuPrintChartCustom)->setChecked(true);
    NxSpinItemChartCustomFontSize->setValue(page.CustomChartFontSize);
    memoPrintoutText->setPlainText(page.Text->Rows.join(QLatin1Char('\n')));
    NxSpinItemPrintOutTextSize->setValue(page.Text->FontSize);
    NxColorItemPrintOutTextColor->setText(ColorToString(page.Text->Color));
    NxCheckBoxItemPrintOutTextVisible->setChecked(page.Text->Visible);
    m_filling = false;
}

// Places the picture in the box by the paper's proportions and orientation. The paper is asked for
// anew each time, so a change of printer or orientation takes effect here.
void PrintPreviewPage::ResizePreview()
{
    const bool portrait = !m_window.rbLandscape->isChecked();
    const PrintPaper paper = Paper();
    const QRect place = PreviewPictureRect(QSize(paper.PixelsWide, paper.PixelsHigh),
                                           m_window.sBoxPreview->viewport()->size(), portrait);
    QLabel* image = m_window.imgPreview;
    // No room is left for the picture, for instance in a box of no height. The old image is
    // removed so that it does not stay at a wrong size.
    if (place.isEmpty()) {
        image->clear();
        image->setGeometry(QRect());
        m_model.PlanChanged();  // the page shown is gone
        return;
    }
    // The stage gets the viewport's size, the same size the place was computed from, so the
    // picture's coordinates fit it.
    m_window.sBoxPreview->widget()->resize(m_window.sBoxPreview->viewport()->size());
    image->setGeometry(place);
    if (m_window.NotebookMain->currentIndex() == 1)
        ScheduleRebuild();
}

// The model is told even while the preview is closed; a picture is requested only when it is
// showing.
void PrintPreviewPage::PlanChanged()
{
    m_model.PlanChanged();
    if (m_window.NotebookMain->currentIndex() == 1)
        ScheduleRebuild();
}

// Merges several changes of one event into one drawing. Choosing a scaling, for example, asks
// twice, through ViewRadioChanged and at the end of ExtrasChanged, and gets one rebuild.
void PrintPreviewPage::ScheduleRebuild()
{
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    // A delay of 0 runs the rebuild when control is back in the event loop. With the page as
    // context, Qt drops the call if the page is destroyed first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so that a change arriving during it can schedule another.
        m_rebuildPending = false;
        Rebuild();
    });
}

// The conditions are tested when the timer fires, not when the request was made, since the user
// may have left the preview in between.
void PrintPreviewPage::Rebuild()
{
    if (m_window.NotebookMain->currentIndex() != 1 || !m_window.GetPlaner() || m_window.GetPlaner()->UpdatesLocked)
        return;
    m_model.Rebuild(PageControls());
}

void PrintPreviewPage::OpenOptions()
{
    if (IPlanWindowHost* host = m_window.Host())
        host->ShowOptions(kPrintOptionsPage);
    // Colours, units and texts of the options are drawn on the page.
    PlanChanged();
}

// Turns the help to the preview's topic. With showPane false a hidden pane is not opened, as when
// Enter calls it; without an application or its Supporter nothing happens.
void PrintPreviewPage::ShowHelp(bool showPane)
{
    cApp* app = cApp::HasInstance() ? cApp::GetInstance() : nullptr;
    if (!app || !app->Supporter)
        return;
    if (showPane && !app->Supporter->GetVisible()) {
        app->Supporter->SetVisible(true);
        app->Supporter->ApplyVisible();
    }
    app->Supporter->ShowPage(QStringLiteral("planner.print.preview"));
}

// Starts the job for the planner's own page; get passes the pointer while the planner keeps
// ownership.
void PrintPreviewPage::Output(int mode)
{
    m_window.GetPlaner()->PrintJob(mode, m_window.GetPlaner()->PrintPage.get(), QString());
}

// Collects what the model needs into a value of its own, so that drawing does not depend on the
// widgets.
PrintControls PrintPreviewPage::PageControls() const
{
    PrintControls controls;
    // Passed separately because Paper also delivers a size when no printer is selected.
    controls.PrinterChosen = m_window.cboDrucker->currentIndex() >= 0;
    controls.Paper = Paper();
    controls.Preview = m_window.imgPreview->size();
    controls.Content = Content();
    controls.Quarter = Quarter();
    controls.LoadCapacity = rbLoadCapacity->isChecked();
    controls.Portrait = !m_window.rbLandscape->isChecked();
    // isHidden reflects the panel's own setting, whereas isVisible would also be false while a
    // parent is not shown.
    controls.TextPanelShown = !m_window.NxFlipPanelText->isHidden();
    controls.DocumentName = m_window.windowTitle();
    controls.TableWarning = m_window.lblWarningTabelle->text();
    controls.DimensionWarning = m_window.lblWarnAbmessungen->text();
    return controls;
}

// Adds the logo to the snapshot. Rebuild uses PageControls directly and so does not render this
// image for each preview.
PrintControls PrintPreviewPage::PrintControlState() const
{
    PrintControls controls = PageControls();
    controls.Logo = ProductLogo(QSize(480, 120)).toImage();
    return controls;
}

void PrintPreviewPage::ShowPrintPreview(const QImage& page)
{
    m_window.imgPreview->setPixmap(QPixmap::fromImage(page));
}

void PrintPreviewPage::CopyPageToClipboard(const QImage& page)
{
    QGuiApplication::clipboard()->setImage(page);
}

// The kind numbers are those of PlanerViewSurfaces::ChartTableKind, where 0 and 1 stand for the
// same two buttons.
void PrintPreviewPage::ShowChartTableKind(int kind)
{
    m_window.ToolButtonViewTraglast->setChecked(kind == 0);
    m_window.ToolButtonViewStuetzkraft->setChecked(kind == 1);
    cPlaner& plan = *m_window.GetPlaner();
    const cKran* crane = plan.Cranes ? plan.Cranes->GetActiveCrane() : nullptr;
    PlanerViewSurfaces& surfaces = m_window.Surfaces();
    // Filling needs an active crane, its chart and a language. If one is missing, the grid keeps
    // its former content.
    if (crane && crane->GetChart() && plan.Services().Language) {
        crane->GetChart()->FillGrid(*surfaces.ChartTable(false), kind, *plan.Services().Language);
        surfaces.ShowChartTable(false);
    }
}

// Returns the page's own printer, which the caller must not delete, or null if none can be used.
// The title is set here because it has to be known before painting begins.
QPagedPaintDevice* PrintPreviewPage::BeginPrinterDocument(const QString& title)
{
    if (!PreparePrinter())
        return nullptr;
    m_printer.setDocName(title);
    return &m_printer;
}

// Reports failure when the printer ended in an error or was aborted, which AbortPrinterDocument
// can also cause.
bool PrintPreviewPage::EndPrinterDocument()
{
    return m_printer.printerState() != QPrinter::Error && m_printer.printerState() != QPrinter::Aborted;
}

void PrintPreviewPage::AbortPrinterDocument()
{
    m_printer.abort();
}

// Gives the chosen path, or an empty string when the dialog is cancelled. A hook, if set, receives
// the same title, filter and suggestion and answers in place of the dialog.
QString PrintPreviewPage::AskPdfFileName(const QString& suggested)
{
    const QString title = Text("word.pdf.create");
    const QString filter = Text("word.pdf.file") + QStringLiteral(" (*.pdf)");
    if (const SaveNameHook& hook = SaveNameSlot())
        return hook(title, filter, suggested);
    QFileDialog dialog(nullptr, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Appended when the user types a name without a suffix: plan becomes plan.pdf.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    // The overwrite question is the job's own.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                   : QString();
}

// One particular answer counts as consent; with every other result the method returns false.
bool PrintPreviewPage::ConfirmOverwrite(const QString& path)
{
    return MsgConfirmFmt(Text("msg.fileoverride"), path) == 6;
}
