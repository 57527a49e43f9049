/*
 * Builds the crane record editor and moves one record between the database, a cKran object and the
 * widgets. LoadCrane fills the object and then the form; RefreshViews and tbSaveClick read the
 * form back before they draw or write. Handlers raise DataChanged, and on closing RecordValues is
 * compared with the values KeepAsSaved stored at the last load or save. Chart and hook lists come
 * from the database by crane id, while counterweights, outriggers and boom parts are handled
 * through the crane object. The measurements page redraws its three views while it is shown and
 * again when it is opened.
 */
#include "editors/widgets/frmObjectEdit.h"

#include "app/Folders.h"
#include "app/cApp.h"
#include "app/cSkin.h"
#include "app/widgets/Messages.h"
#include "core/NumberText.h"
#include "core/cColor.h"
#include "crane/boom/ConfigurationCodes.h"
#include "crane/boom/cKranBoom.h"
#include "crane/core/EditFormFields.h"
#include "crane/core/cKran.h"
#include "crane/load/cKranHook.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "crane/undercarriage/cKranOutriggerbase.h"
#include "db/CraneQueries.h"
#include "db/cSqliteDB.h"
#include "db/widgets/ManufacturerCombo.h"
#include "editors/EditorViews.h"
#include "editors/IObjectEditDialogs.h"
#include "editors/PartListControls.h"
#include "editors/widgets/EditorPictures.h"
#include "editors/widgets/ObjectEditDialogs.h"
#include "editors/widgets/ObjectEditPageBuilder.h"
#include "editors/widgets/SavePrompt.h"
#include "editors/widgets/TypeChoiceCombo.h"
#include "editors/widgets/WidgetFields.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "platform/widgets/TColorPanel.h"
#include "platform/widgets/WidgetColor.h"
#include "scene/widgets/TKranView.h"
#include "platform/widgets/MainPictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QWheelEvent>
#include <tuple>
#include <QKeyEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The singleton is dereferenced without a check, so the application object must exist before this
// form is built.
cApp& App()
{
    return *cApp::GetInstance();
}

// The text is looked up at the moment of the call. A caption set with it keeps its old language
// until Translate runs again, which is why most captions are registered in m_captions.
QString Text(const QString& key)
{
    return App().Language->GetText(key);
}

// Both an index in cboSourceType and the source type the crane object gives back after a save. It
// points at the third key in FillSourceTypes, "word.ownercreated", so the order there must not
// change.
constexpr int kUserSourceType = 2;
// Index in pgKrandaten. It follows from the order of the pages array in BuildTables, where the
// measurements page is second; moving a tab means changing this number too.
constexpr int kMeasurementsPage = 1;
// What SelectedRowId gives for a list without a selected row.
constexpr int kNoSelection = -2;
const QSize kWindowSize(1240, 880);

// The object name is the key by which findChild and the field functions reach a control, so
// renaming one here breaks lookups by string elsewhere. The same pointer comes back, which lets
// the call stand inside an assignment or addWidget.
template <typename T>
T* Named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

// The list tool buttons: where each goes, its key and what a click does.
struct ToolButtonRow
{
    // Null where the form keeps no pointer to the button; BuildTables then creates and connects it
    // without storing it.
    QToolButton* TFormObjectEdit::*member;
    QToolBar* TFormObjectEdit::*bar;
    const char* name;
    const char* key;
    CaptionStyle style;
    // Index for MainIcon; a negative value leaves the button without an icon.
    int image;
    void (TFormObjectEdit::*click)();
    bool separatorBefore;
};

// Rows of the same bar appear in it in table order. The table holds pointers to members, not
// widgets, so one static copy serves any form, but the bars it names must already be created when
// BuildTables walks through it.
const std::vector<ToolButtonRow>& ToolButtons()
{
    using F = TFormObjectEdit;
    using velmarond::ImgClose;
    using velmarond::ImgNew;
    using velmarond::ImgSave;
    constexpr auto T = CaptionStyle::ToolButton;
    constexpr auto P = CaptionStyle::Plain;
    static const std::vector<ToolButtonRow> buttons{
        {&F::tbClose, &F::ToolBarMain, "tbClose", "objectedit.close", T, ImgClose, &F::tbCloseClick, false},
        {&F::tbSave, &F::ToolBarMain, "tbSave", "objectedit.save", T, ImgSave, &F::tbSaveClick, false},
        {&F::tbNewLoadData, &F::ToolBarCraneLoadData, "tbNewLoadData", "objectedit.load.new", T, ImgNew,
         &F::tbNewLoadDataClick, false},
        {&F::tbEditLoadData, &F::ToolBarCraneLoadData, "tbEditLoadData", "objectedit.load.edit", T, -1,
         &F::tbEditLoadDataClick, false},
        {&F::tbDeleteLoadData, &F::ToolBarCraneLoadData, "tbDeleteLoadData", "objectedit.load.delete", T, -1,
         &F::tbDeleteLoadDataClick, false},
        {&F::tbNewHook, &F::ToolBarHook, "tbNewHook", "objectedit.hook.new", T, ImgNew, &F::tbNewHookClick, false},
        {&F::tbEditHook, &F::ToolBarHook, "tbEditHook", "objectedit.hook.edit", T, -1, &F::tbEditHookClick, false},
        {&F::tbDeleteHook, &F::ToolBarHook, "tbDeleteHook", "objectedit.hook.delete", T, -1, &F::tbDeleteHookClick,
         false},
        {&F::tbHookCopy, &F::ToolBarHook, "tbHookCopy", "objectedit.hook.copy", T, -1, &F::tbHookCopyClick, false},
        {nullptr, &F::ToolBarCounterweight, "tbCounterweightNew", "objectedit.counterweight.new", T, ImgNew, &F::tbCounterweightNewClick,
         false},
        {nullptr, &F::ToolBarCounterweight, "tbCounterweightEdit", "objectedit.counterweight.edit", T, -1, &F::tbCounterweightEditClick,
         false},
        {nullptr, &F::ToolBarCounterweight, "tbCounterweightDelete", "objectedit.counterweight.delete", T, -1,
         &F::tbCounterweightDeleteClick, true},
        {nullptr, &F::ToolBarCounterweight, "tbCounterweightCopy", "objectedit.counterweight.copy", T, -1, &F::tbCounterweightCopyClick,
         true},
        {nullptr, &F::ToolBarOutrigger, "tbOutriggerNew", "objectedit.outrigger.new", T, ImgNew, &F::tbOutriggerNewClick, false},
        {nullptr, &F::ToolBarOutrigger, "tbOutriggerEdit", "objectedit.outrigger.edit", T, -1, &F::tbOutriggerEditClick, false},
        {nullptr, &F::ToolBarOutrigger, "tbOutriggerDelete", "objectedit.outrigger.delete", T, -1, &F::tbOutriggerDeleteClick, true},
        {nullptr, &F::ToolBarOutrigger, "tbOutriggerCopy", "objectedit.outrigger.copy", T, -1, &F::tbOutriggerCopyClick, true},
        {nullptr, &F::tlbLatticeCrane, "btnLCNew", "word.new", P, ImgNew, &F::btnLCNewClick, false},
        {nullptr, &F::tlbLatticeCrane, "btnLCEdit", "word.edit", P, -1, &F::btnLCEditClick, false},
        {nullptr, &F::tlbLatticeCrane, "btnLCDelete", "word.delete", P, -1, &F::btnLCDeleteClick, true},
        {nullptr, &F::tlbLatticeCrane, "btnLCCopy", "word.copy", P, -1, &F::btnLCCopyClick, true},
        {nullptr, &F::tlbSuspendCW, "btnSCWNew", "word.new", P, ImgNew, &F::btnSCWNewClick, false},
        {nullptr, &F::tlbSuspendCW, "btnSCWEdit", "word.edit", P, -1, &F::btnSCWEditClick, false},
        {nullptr, &F::tlbSuspendCW, "btnSCWDelete", "word.delete", P, -1, &F::btnSCWDeleteClick, true},
        {nullptr, &F::tlbSuspendCW, "btnSCWCopy", "word.copy", P, -1, &F::btnSCWCopyClick, true},
    };
    return buttons;
}

// The four type lists of the display page: name, items, item height,
// caption.
struct TypeListRow
{
    QComboBox* TFormObjectEdit::*member;
    const char* name;
    velmarond::TypeChoice choice;
    int items;
    const char* captionName;
    const char* key;
};

// The order here is the order of the rows on the display page.
const TypeListRow kTypeLists[] = {
    {&TFormObjectEdit::cboCraneType, "cboCraneType", velmarond::TypeChoice::CraneType, 5, "lblType", "word.type"},
    {&TFormObjectEdit::cboChassisType, "cboChassisType", velmarond::TypeChoice::ChassisType, 5, "lblChassisType",
     "word.chassis.type"},
    {&TFormObjectEdit::cboSuperstructureType, "cboSuperstructureType", velmarond::TypeChoice::SuperstructureType, 4,
     "lblSuperstructureType", "word.superstructure.type"},
    {&TFormObjectEdit::cboOutriggerBaseType, "cboOutriggerBaseType", velmarond::TypeChoice::OutriggerBaseType, 6,
     "lblOutriggerType", "word.outrigger.type"},
};

// A page added to a QTabWidget is a child of the internal stack, not of the tab widget, so the
// parents are climbed until one is found. The nearest one wins, which makes this right for nested
// tabs as well. The page must not be null; one without a tab widget above it is left as it is.
void SetTabVisible(QWidget* page, bool visible)
{
    for (QWidget* w = page->parentWidget(); w; w = w->parentWidget()) {
        if (auto* tabs = qobject_cast<QTabWidget*>(w)) {
            tabs->setTabVisible(tabs->indexOf(page), visible);
            return;
        }
    }
}

} // namespace

// The widgets come first, since everything after BuildTables uses them. The crane object follows
// before the first record is loaded, and Translate and ApplyColors come last because they walk
// over the finished controls. Some handlers called here raise DataChanged; LoadCrane clears it
// again through KeepAsSaved.
TFormObjectEdit::TFormObjectEdit(QWidget* owner) : QDialog(owner)
{
    setObjectName(QStringLiteral("FormObjectEdit"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    BuildTables();
    // m_ownDialogs owns the dialog provider, m_dialogs is the plain pointer the handlers use. They
    // test it for null, so the form also works without a provider.
    m_ownDialogs = std::make_unique<TObjectEditDialogs>(this);
    m_dialogs = m_ownDialogs.get();
    ViewMargin = 60;
    cboSourceType->setEnabled(false);
    for (QTabWidget* tabs : {pgKrandaten, pgSuperstructureSet, pgcBoom})
        tabs->setCurrentIndex(0);
    for (QStackedWidget* book : {nbChassis, nbSuperstructure, nbLuffingJib, nbOutrigger})
        book->setCurrentIndex(0);
    Loading = false;
    LoadSort = {};
    HookSort = {};
    Crane = std::make_unique<cKran>(nullptr, *App().Options);
    Crane->GetSuperstructure()->SetAngle(0);
    Crane->GetChassis()->SetAngle(0);
    FillManufacturers();
    for (QComboBox* style : {cboBuildingSetBaseStyle, cboBuildingSetCabStyle, cboSuspensionStyle}) {
        // The handler is called by hand so that the stack and the position panel agree with the
        // index. With index 0 the stack shows page 0 and the panel is hidden, because it is shown
        // for indexes above 0.
        SetFieldItemIndex(style->objectName(), 0);
        cboBuildingSetCabStyleChange(style);
    }
    cboCapTemplate->clear();
    cboCapTemplate->addItems(velmarond::CabTemplateNames());
    cboCapTemplate->setCurrentIndex(0);
    connect(sbUseCabTemplate, &QToolButton::clicked, this, [this]() { sbUseCabTemplateClick(); });
    // The clicked signal comes from the user's click and not from setChecked, so filling the box
    // from code does not run this handler.
    connect(chkChainUseOutriggerbase, &QCheckBox::clicked, this, [this]() { chkChainUseOutriggerbaseClick(); });
    const std::pair<QTreeWidget*, void (TFormObjectEdit::*)()> partLists[] = {
        {lvCounterweight, &TFormObjectEdit::tbCounterweightEditClick},
        {lvOutrigger, &TFormObjectEdit::tbOutriggerEditClick},
        {lvOperatingmode, &TFormObjectEdit::btnLCEditClick},
        {lvSuspendCounterweight, &TFormObjectEdit::btnSCWEditClick}};
    for (const auto& [list, edit] : partLists) {
        // Item views receive mouse events on their viewport, not on themselves. eventFilter
        // compares with viewport() for the same reason, so the two places must stay in step.
        list->viewport()->installEventFilter(this);
        // The part handlers work on one row: SelectedRowId gives the first selected one, and with
        // single selection there is no second that would be passed over.
        list->setSelectionMode(QAbstractItemView::SingleSelection);
    }
    // The two angle labels act as reset buttons on a mouse release, and the three views pass their
    // wheel turns to the zoom; both are handled in eventFilter.
    for (QObject* watched : {static_cast<QObject*>(lblAngleChassis), static_cast<QObject*>(lblAngleSuperstructure),
                             static_cast<QObject*>(kvFrontView), static_cast<QObject*>(kvSideView),
                             static_cast<QObject*>(kvTopView)})
        watched->installEventFilter(this);
    Translate();
    ApplyColors();
    setFixedSize(kWindowSize);
}

// The unique_ptr members need complete types where they are destroyed, and those are known here
// through the includes.
TFormObjectEdit::~TFormObjectEdit() = default;

// Builds the record panel, the four pages and then the tool buttons. The buttons must come last
// because their bars are created while the pages are built. Titles stay empty at first: each
// caption is noted in m_captions with its key and style, and Translate fills it in.
void TFormObjectEdit::BuildTables()
{
    auto* layout = new QVBoxLayout(this);
    ToolBarMain = Named(new QToolBar(this), "ToolBarMain");
    layout->addWidget(ToolBarMain);
    layout->addWidget(BuildRecordPanel());
    pgKrandaten = Named(new QTabWidget(this), "pgKrandaten");
    TabSheetView = Named(BuildViewPage(), "TabSheetView");
    TabSheetMeasurements = Named(BuildMeasurementsPage(), "TabSheetMeasurements");
    // The bar and list members are passed by reference and set inside BuildListPage; they hold
    // nothing usable before this call.
    TabSheetCraneLoadData = Named(BuildListPage(ToolBarCraneLoadData, lvLoad, "lvLoad"), "TabSheetCraneLoadData");
    TabSheetHook = Named(BuildListPage(ToolBarHook, lvHook, "lvHook"), "TabSheetHook");
    const std::pair<QWidget*, const char*> pages[] = {{TabSheetView, "word.display"},
                                                      {TabSheetMeasurements, "word.measurements"},
                                                      {TabSheetCraneLoadData, "word.boom.type"},
                                                      {TabSheetHook, "word.hook"}};
    for (const auto& [page, key] : pages) {
        pgKrandaten->addTab(page, QString());
        m_captions.push_back({page, QString::fromLatin1(key), CaptionStyle::Plain});
    }
    layout->addWidget(pgKrandaten, 1);
    // Handlers skip the drawing while another page is in front, so the views may be out of date.
    // Opening the page brings them up to date.
    connect(pgKrandaten, &QTabWidget::currentChanged, this, [this](int page) {
        if (page == kMeasurementsPage)
            RefreshViews(0);
    });

    auto* countPanel = Named(new QWidget(TabSheetCraneLoadData), "Panel2");
    auto* countRow = new QHBoxLayout(countPanel);
    auto* countCaption = Named(new QLabel, "lblBoomTypeCountText");
    m_captions.push_back({countCaption, QStringLiteral("word.count"), CaptionStyle::Colon});
    lblBoomTypeCount = Named(new QLabel(QStringLiteral("0")), "lblBoomTypeCount");
    countRow->addWidget(countCaption);
    countRow->addWidget(lblBoomTypeCount);
    countRow->addStretch(1);
    TabSheetCraneLoadData->layout()->addWidget(countPanel);
    // Several charts can be deleted in one go, so this list allows a multiple selection, unlike
    // the part lists.
    lvLoad->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Translate reads this property and writes key i into column i + 1, since column 0 is the ID.
    // Nine keys and the ID make the ten columns set below, so a new key needs a new column.
    lvLoad->setProperty("columnKeys", QStringList{"word.boom.type", "word.operatingmode", "word.additonal",
                                                  "word.length", "word.angle", "word.counterweight",
                                                  "word.outrigger.base", "word.tippingload", "word.workingarea"});
    lvLoad->setColumnCount(10);
    // This list has no columnKeys; its six titles come from hookTitles in Translate, one of them
    // with the weight unit in it.
    lvHook->setColumnCount(6);
    for (QTreeWidget* list : {lvLoad, lvHook}) {
        list->setHeaderLabels(QStringList(list->columnCount(), QString()));
        // Column 0 carries the row's database id, which SelectedRowId reads back. It is kept
        // almost invisibly narrow rather than removed.
        list->setColumnWidth(0, 5);
        // A header emits sectionClicked only when its sections are clickable, and sorting by
        // column depends on that signal.
        list->header()->setSectionsClickable(true);
    }
    connect(lvLoad->header(), &QHeaderView::sectionClicked, this, &TFormObjectEdit::lvLoadColumnClick);
    connect(lvHook->header(), &QHeaderView::sectionClicked, this, &TFormObjectEdit::lvHookColumnClick);
    connect(lvLoad, &QTreeWidget::itemDoubleClicked, this, [this]() { tbEditLoadDataClick(); });
    connect(lvHook, &QTreeWidget::itemDoubleClicked, this, [this]() { tbEditHookClick(); });

    for (const ToolButtonRow& row : ToolButtons()) {
        QToolBar* bar = this->*row.bar;
        bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        // The separator goes into the bar before the button is added, so it stands to the left of
        // it.
        if (row.separatorBefore)
            bar->addSeparator();
        auto* button = Named(new QToolButton(bar), row.name);
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        if (row.image >= 0)
            button->setIcon(velmarond::MainIcon(row.image));
        bar->addWidget(button);
        m_captions.push_back({button, QString::fromLatin1(row.key), row.style});
        if (row.member)
            this->*row.member = button;
        if (row.click)
            connect(button, &QToolButton::clicked, this, [this, click = row.click]() { (this->*click)(); });
    }
}

// Creates a text field of the record panel that marks the record as changed when typed into. A
// maxLength of 0 leaves the default limit of QLineEdit in place.
QLineEdit* TFormObjectEdit::AddRecordEdit(const char* name, int maxLength)
{
    auto* edit = Named(new QLineEdit, name);
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    // textEdited is emitted for user input and not for setText, so filling the form from a record
    // or from ResetEdits does not count as a change through this connection.
    connect(edit, &QLineEdit::textEdited, this, [this]() { cboManufacturerChange(); });
    return edit;
}

// Lays the master data out in three groups side by side: maker, title and ids on the left, serial
// number and source in the middle, capacity, boom length and data version on the right. Captions
// made with Caption are translated later; those made with Fixed are given their text here.
QWidget* TFormObjectEdit::BuildRecordPanel()
{
    Panel6 = Named(new QWidget(this), "Panel6");
    auto* grid = new QGridLayout(Panel6);
    ObjectEditPageBuilder build(*this, m_captions);
    auto caption = [&](const char* name, const char* key) { return build.Caption(name, key, CaptionStyle::Colon); };

    cboManufacturer = Named(new QComboBox, "cboManufacturer");
    connect(cboManufacturer, &QComboBox::activated, this, [this]() { cboManufacturerChange(); });
    btnManufacturerEdit = Named(new QToolButton, "btnManufacturerEdit");
    btnManufacturerEdit->setText(QStringLiteral("..."));
    m_captions.push_back({btnManufacturerEdit, QStringLiteral("objectedit.manufacturer.edit.hint"), CaptionStyle::Hint});
    connect(btnManufacturerEdit, &QToolButton::clicked, this, [this]() { btnManufacturerEditClick(); });
    edtTitle = AddRecordEdit("edtTitle", 30);
    lblKranID = Named(new QLabel, "lblKranID");
    btnCreateNewUUID = Named(new QPushButton(QStringLiteral("Create new UUID")), "btnCreateNewUUID");
    connect(btnCreateNewUUID, &QPushButton::clicked, this, [this]() { btnCreateNewUUIDClick(); });
    auto* manufacturerRow = new QHBoxLayout;
    manufacturerRow->addWidget(cboManufacturer, 1);
    manufacturerRow->addWidget(btnManufacturerEdit);
    grid->addWidget(caption("StaticText1", "word.manufacturer"), 0, 0);
    grid->addLayout(manufacturerRow, 0, 1);
    grid->addWidget(caption("StaticText2", "word.title"), 1, 0);
    grid->addWidget(edtTitle, 1, 1);
    grid->addWidget(build.Fixed("Label12", QStringLiteral("ID:")), 2, 0);
    grid->addWidget(lblKranID, 2, 1);
    grid->addWidget(btnCreateNewUUID, 3, 1, Qt::AlignLeft);

    edtSerialNo = AddRecordEdit("edtSerialNo", 0);
    cboSourceType = Named(new QComboBox, "cboSourceType");
    cboSourceType->setIconSize(QSize(16, 16));
    connect(cboSourceType, &QComboBox::activated, this, [this]() { DataChanged = true; });
    edtSource = AddRecordEdit("edtSource", 0);
    edtUUID = AddRecordEdit("edtUUID", 0);
    // The UUID can be selected and copied but not typed. It is replaced by btnCreateNewUUIDClick
    // or when tbSaveClick turns the record into a user's own.
    edtUUID->setReadOnly(true);
    grid->addWidget(caption("lblSerienNr", "word.serialnumber"), 0, 2);
    grid->addWidget(edtSerialNo, 0, 3);
    grid->addWidget(caption("Label25", "word.sourcetype"), 1, 2);
    grid->addWidget(cboSourceType, 1, 3);
    grid->addWidget(caption("Label20", "word.sourcereference"), 2, 2);
    grid->addWidget(edtSource, 2, 3);
    grid->addWidget(build.Fixed("TntLabel1", QStringLiteral("UUID:")), 3, 2);
    grid->addWidget(edtUUID, 3, 3);

    edtLoadCapacity = AddRecordEdit("edtLoadCapacity", 8);
    edtMaxMainBoomLength = AddRecordEdit("edtMaxMainBoomLength", 8);
    edtDataVersion = AddRecordEdit("edtDataVersion", 0);
    for (QLineEdit* number : {edtLoadCapacity, edtMaxMainBoomLength}) {
        velmarond::NumericKeyEventFilter::Install(number, true);
        // The filter installed last is asked first. The form therefore sees a key press before the
        // numeric filter can drop it, and this order must be kept for the change mark in
        // eventFilter to work as described there.
        number->installEventFilter(this);
    }
    // The pattern also accepts an empty text, so the field can be cleared while a new number is
    // typed.
    edtDataVersion->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")),
                                                                 edtDataVersion));
    edtDataVersion->installEventFilter(this);
    auto* capacityUnit = Named(new QLabel, "Label9");
    grid->addWidget(caption("StaticText4", "word.liftingcapacity"), 0, 4);
    grid->addWidget(edtLoadCapacity, 0, 5);
    grid->addWidget(capacityUnit, 0, 6);
    grid->addWidget(caption("StaticText10", "word.maxboomlength"), 1, 4);
    grid->addWidget(edtMaxMainBoomLength, 1, 5);
    grid->addWidget(build.Unit("Label10"), 1, 6);
    grid->addWidget(build.Fixed("TntLabel2", QStringLiteral("Data-Version:")), 2, 5);
    grid->addWidget(edtDataVersion, 3, 5);
    grid->setColumnStretch(1, 2);
    grid->setColumnStretch(3, 2);
    grid->setColumnStretch(5, 1);
    return Panel6;
}

// One row per entry of kTypeLists. The crane type list is given pictures, the other three get an
// empty vector.
QWidget* TFormObjectEdit::BuildViewPage()
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    ObjectEditPageBuilder build(*this, m_captions);
    int row = 0;
    for (const TypeListRow& type : kTypeLists) {
        auto* list = Named(new velmarond::TypeChoiceCombo(type.choice, type.items,
                                                          type.choice == velmarond::TypeChoice::CraneType
                                                              ? velmarond::CraneTypePictures()
                                                              : std::vector<QImage>{}),
                           type.name);
        this->*type.member = list;
        // activated answers to a choice by the user alone. Code that sets an index has to call the
        // handler itself or go through RunChangeHandler. The list is captured so the shared
        // handler knows which one was changed.
        connect(list, &QComboBox::activated, this, [this, list]() { cboChassisTypeChange(list); });
        QLabel* label = build.Caption(type.captionName, type.key, CaptionStyle::Colon);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, row, 0);
        grid->addWidget(list, row, 1);
        ++row;
    }
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

// Puts the general measures and angles at the top left, the four detail tabs beside them and the
// three views underneath across both columns.
QWidget* TFormObjectEdit::BuildMeasurementsPage()
{
    auto* page = new QWidget;
    auto* layout = new QGridLayout(page);
    ObjectEditPageBuilder build(*this, m_captions);

    auto* measures = new QWidget;
    auto* grid = new QGridLayout(measures);
    const std::vector<PageField> top{
        {"edtRotationCenterFromBack", 3, "stRotationCenterFromBack", "objectedit.rotationcenter", "Label5"},
        {"edtHeightBoomSlewingPoint", 4, "stHeightBoomSlewingPoint", "objectedit.rotationcenterheight", "Label4"},
        {"edtRotationCenterToBoomSlewingPoint", 5, "stRotationCenterToBoomSlewingPoint",
         "objectedit.rotationcentertoboomrotation", "Label6"},
    };
    int row = 0;
    for (const PageField& f : top) {
        grid->addWidget(build.Caption(f.captionName, f.key, CaptionStyle::Colon), row, 0);
        grid->addWidget(build.MeasureEdit(f.edit, f.tag, true), row, 1);
        grid->addWidget(build.Unit(f.unitName), row, 2);
        ++row;
    }
    edtRotationCenterFromBack = findChild<QLineEdit*>(QStringLiteral("edtRotationCenterFromBack"));
    edtHeightBoomSlewingPoint = findChild<QLineEdit*>(QStringLiteral("edtHeightBoomSlewingPoint"));
    edtRotationCenterToBoomSlewingPoint = findChild<QLineEdit*>(QStringLiteral("edtRotationCenterToBoomSlewingPoint"));
    pnlChassisColor = Named(new TColorPanel, "pnlChassisColor");
    pnlChassisColor->SetColor(clSilver);
    pnlSuperstructureColor = Named(new TColorPanel, "pnlSuperstructureColor");
    pnlSuperstructureColor->SetColor(clGray);
    for (TColorPanel* panel : {pnlChassisColor, pnlSuperstructureColor}) {
        panel->setFixedSize(60, 20);
        // Both panels share one handler, which gets the panel as its argument and so changes the
        // right colour.
        connect(panel, &TColorPanel::clicked, this, [this, panel]() { pnlChassisColorClick(panel); });
    }
    grid->addWidget(build.Caption("stChassisColor", "word.chassis.color", CaptionStyle::Colon), row, 0);
    grid->addWidget(pnlChassisColor, row++, 1);
    grid->addWidget(build.Caption("stSuperstructureColor", "word.superstructure.color", CaptionStyle::Colon), row, 0);
    grid->addWidget(pnlSuperstructureColor, row++, 1);

    using Click = void (TFormObjectEdit::*)();
    // Adds one row with a caption, a value label and an up and a down button. value and spin are
    // references, so the call sets the form's own members. The buttons are named after the spin
    // widget, for example SpinChassisTop and SpinChassisBottom.
    auto angleRow = [&](const char* caption, const char* key, QLabel*& value, const char* valueName,
                        QWidget*& spin, const char* spinName, Click up, Click down) {
        grid->addWidget(build.Caption(caption, key, CaptionStyle::Colon), row, 0);
        value = Named(new QLabel(QStringLiteral("0")), valueName);
        grid->addWidget(value, row, 1);
        spin = Named(new QWidget, spinName);
        auto* buttons = new QVBoxLayout(spin);
        buttons->setContentsMargins(0, 0, 0, 0);
        buttons->setSpacing(0);
        for (auto [arrow, half, click] : {std::tuple{Qt::UpArrow, "Top", up}, std::tuple{Qt::DownArrow, "Bottom", down}}) {
            auto* button = new QToolButton;
            button->setObjectName(QString::fromLatin1(spinName) + QLatin1String(half));
            button->setArrowType(arrow);
            button->setFixedSize(18, 11);
            connect(button, &QToolButton::clicked, this, [this, click = click]() { (this->*click)(); });
            buttons->addWidget(button);
        }
        grid->addWidget(spin, row++, 2);
    };
    angleRow("lblChassisAngle", "word.chassis", lblAngleChassis, "lblAngleChassis", SpinChassis, "SpinChassis",
             &TFormObjectEdit::SpinChassisTopClick, &TFormObjectEdit::SpinChassisBottomClick);
    angleRow("lblSuperstructureAngle", "word.superstructure", lblAngleSuperstructure, "lblAngleSuperstructure",
             SpinSuperstructure, "SpinSuperstructure", &TFormObjectEdit::SpinSuperstructureTopClick,
             &TFormObjectEdit::SpinSuperstructureBottomClick);
    grid->setRowStretch(row, 1);
    layout->addWidget(measures, 0, 0, Qt::AlignTop);

    pcAbmessungen = Named(new QTabWidget, "pcAbmessungen");
    tsChassis = build.ChassisTab();
    tsSuperstructure = build.SuperstructureTab();
    tsOutrigger = build.OutriggerTab();
    tsBoom = build.BoomTab();
    const std::pair<QWidget*, const char*> tabs[] = {{tsChassis, "word.chassis"},
                                                     {tsSuperstructure, "word.superstructure"},
                                                     {tsOutrigger, "word.outriggers"},
                                                     {tsBoom, "word.boom"}};
    for (const auto& [tab, key] : tabs) {
        pcAbmessungen->addTab(tab, QString());
        m_captions.push_back({tab, QString::fromLatin1(key), CaptionStyle::Plain});
    }
    layout->addWidget(pcAbmessungen, 0, 1);
    // Connected after the tabs, because edtAxles does not exist before they are built. textChanged
    // is used on purpose instead of textEdited: the axle table must also get its columns when the
    // number comes from a loaded record.
    connect(edtAxles, &QLineEdit::textChanged, this, [this]() { edtAxlesChange(); });

    auto* views = new QHBoxLayout;
    // The pairs hold the addresses of the members, so the loop both creates the views and stores
    // them in the form.
    for (auto [view, name] : {std::pair{&kvFrontView, "kvFrontView"}, std::pair{&kvSideView, "kvSideView"},
                              std::pair{&kvTopView, "kvTopView"}}) {
        *view = Named(new TKranView, name);
        (*view)->setFocusPolicy(Qt::StrongFocus);
        (*view)->setMinimumSize(300, 260);
        views->addWidget(*view, 1);
    }
    layout->addLayout(views, 1, 0, 1, 2);
    layout->setRowStretch(1, 1);
    layout->setColumnStretch(1, 1);
    return page;
}

// Serves the chart and the hook page. bar and list are output parameters, and the bar's object
// name is chosen from the list's name: lvLoad gets ToolBarCraneLoadData, another name gets
// ToolBarHook.
QWidget* TFormObjectEdit::BuildListPage(QToolBar*& bar, QTreeWidget*& list, const char* listName)
{
    ObjectEditPageBuilder build(*this, m_captions);
    const QString name = QString::fromLatin1(listName);
    const char* barName = name == QLatin1String("lvLoad") ? "ToolBarCraneLoadData" : "ToolBarHook";
    QWidget* page = build.ListPage(bar, barName, list, listName, {}, 5);
    // The ID column must be visible here; BuildTables makes it narrow instead.
    list->setColumnHidden(0, false);
    return page;
}

// Icon i and key i belong together, and the resulting index is what tbSaveClick compares with
// kUserSourceType. Adding an entry anywhere but at the end would shift the meaning of stored
// values.
void TFormObjectEdit::FillSourceTypes()
{
    static const char* const kKeys[] = {"word.cranebook", "word.craneflyer", "word.ownercreated",
                                        "objectedit.sourcetype.maker"};
    TImageList icons;
    velmarond::FillSourceTypeImages(icons);
    // Clearing and refilling would otherwise report index changes that no user made.
    const QSignalBlocker block(cboSourceType);
    // Filled again at a language switch: the record's choice stays.
    const int chosen = cboSourceType->currentIndex();
    cboSourceType->clear();
    for (int i = 0; i < 4; ++i)
        cboSourceType->addItem(icons.Icon(i), Text(QString::fromLatin1(kKeys[i])));
    // The first item added to an empty combo box becomes the current one, so the old index is set
    // back in each case. On the first call it is -1, which leaves the box without a choice.
    cboSourceType->setCurrentIndex(chosen);
}

// Refills the box without keeping its choice; a caller that needs the choice has to put it back,
// as btnManufacturerEditClick does.
void TFormObjectEdit::FillManufacturers()
{
    const QSignalBlocker block(cboManufacturer);
    FillManufacturerList(cboManufacturer, *App().Database);
}

// Sets all texts again and can be run as often as the language changes. The general translation
// comes first, and the captions with a colon, unit or composed text are written over it
// afterwards. The widgets looked up by name here must exist.
void TFormObjectEdit::Translate()
{
    const cLanguage& language = *App().Language;
    velmarond::Translate(language, this, QStringLiteral("objectedit"));
    setWindowTitle(Text(QStringLiteral("objectedit")));
    const QString length = App().GetLengthUnitText();
    FillSourceTypes();
    auto* radius = findChild<QLabel*>(QStringLiteral("lblDrehradius"));
    velmarond::SetPlainText(radius, Text(QStringLiteral("word.rotaryradius")));
    velmarond::SetPlainText(findChild<QLabel*>(QStringLiteral("Label52")), radius->text());
    for (const ObjectEditCaption& c : m_captions) {
        // Null for a widget that is no label. The Colon, Blank and LengthUnit styles use this
        // pointer, so captions with these styles must be registered with a QLabel.
        auto* label = qobject_cast<QLabel*>(c.widget);
        switch (c.style) {
        case CaptionStyle::Colon:
            velmarond::SetPlainText(label, Text(c.key) + QLatin1Char(':'));
            break;
        case CaptionStyle::Blank:
            velmarond::SetPlainText(label, QLatin1Char(' ') + Text(c.key));
            break;
        case CaptionStyle::LengthUnit:
            velmarond::SetPlainText(label, length);
            break;
        case CaptionStyle::Hint:
            c.widget->setToolTip(velmarond::PlainToolTip(Text(c.key)));
            break;
        case CaptionStyle::ToolButton:
            velmarond::Translate(language, c.widget, c.key);
            break;
        case CaptionStyle::Plain:
            // The Plain style covers both buttons, whose text is set directly, and tab pages,
            // whose title is left to the general translation.
            if (auto* button = qobject_cast<QAbstractButton*>(c.widget))
                button->setText(Text(c.key));
            else
                velmarond::Translate(language, c.widget, c.key);
            break;
        }
    }
    velmarond::SetPlainText(findChild<QLabel*>(QStringLiteral("Label9")), Text(QStringLiteral("_to")));
    for (QTreeWidget* list : findChildren<QTreeWidget*>()) {
        // A list without the property gives an empty string list, so only its ID title is set
        // here. With keys, keys[0] lands in column 1.
        const QStringList keys = list->property("columnKeys").toStringList();
        for (int i = 0; i < keys.size(); ++i)
            list->headerItem()->setText(i + 1, Text(keys[i]));
        list->headerItem()->setText(0, QStringLiteral("ID"));
    }
    const QStringList hookTitles{
        QStringLiteral("ID"),
        Text(QStringLiteral("word.hookblock")) + QLatin1Char('(') + App().GetWeightUnitText() + QLatin1Char(')'),
        Text(QStringLiteral("word.ropes")), Text(QStringLiteral("word.maxliftingcapacity")),
        Text(QStringLiteral("word.weight")), Text(QStringLiteral("word.height")) + QStringLiteral(" (\"D\")")};
    // Runs after the loop over the lists, so nothing overwrites these titles.
    for (int i = 0; i < hookTitles.size(); ++i)
        lvHook->headerItem()->setText(i, hookTitles[i]);
    TranslateChartList();
}

// The chart list names boom types and working areas in the language: a
// loaded record's list is filled again, its selection kept.
void TFormObjectEdit::TranslateChartList()
{
    // The constructor calls Translate before a record is loaded. The id is then not above 0 and
    // there is nothing to refill.
    if (CraneId() <= 0 || !App().Database)
        return;
    // The selection is remembered by the id text, because the row items and their positions may
    // differ after the refill.
    QStringList selected;
    for (const QTreeWidgetItem* item : lvLoad->selectedItems())
        selected << item->text(0);
    FillLoadChartList();
    for (int i = 0; i < lvLoad->topLevelItemCount(); ++i)
        lvLoad->topLevelItem(i)->setSelected(selected.contains(lvLoad->topLevelItem(i)->text(0)));
}

void TFormObjectEdit::ApplyColors()
{
    const TColor background = cColor::ResolveColor(App().Skin->background);
    const TColor font = cColor::ResolveColor(App().Skin->font);
    velmarond::SetBackgroundColor(this, background);
    for (QToolBar* bar : {ToolBarMain, ToolBarCounterweight, ToolBarOutrigger, tlbLatticeCrane, tlbSuspendCW,
                          ToolBarCraneLoadData, ToolBarHook}) {
        velmarond::SetBackgroundColor(bar, background);
        velmarond::SetTextColor(bar, font);
    }
}

// ---- fields by control name

QWidget* TFormObjectEdit::Field(const QString& name) const
{
    // Given a null name, findChild matches any object name and would return some arbitrary child,
    // so an empty name is answered with null.
    return name.isEmpty() ? nullptr : findChild<QWidget*>(name);
}

velmarond::IFormFields::Role TFormObjectEdit::FormRole() const
{
    return Role::CraneRecordEditor;
}

// This and the functions after it let code without widget knowledge work on the form: the crane
// object reads and fills it by control name through ToEditForm and FromEditForm. A changed object
// name therefore affects that code as well.
QString TFormObjectEdit::FieldText(const QString& name) const
{
    return velmarond::WidgetFieldText(this, name);
}

int TFormObjectEdit::FieldItemIndex(const QString& name) const
{
    return velmarond::WidgetFieldItemIndex(this, name);
}

void TFormObjectEdit::SetFieldText(const QString& name, const QString& text)
{
    velmarond::SetWidgetFieldText(this, name, text);
}

void TFormObjectEdit::SetFieldItemIndex(const QString& name, int index)
{
    velmarond::SetWidgetFieldItemIndex(this, name, index);
}

QStringList TFormObjectEdit::FieldItems(const QString& name) const
{
    return velmarond::WidgetFieldItems(this, name);
}

TColor TFormObjectEdit::FieldColor(const QString& name) const
{
    return velmarond::WidgetFieldColor(this, name);
}

bool TFormObjectEdit::FieldChecked(const QString& name) const
{
    return velmarond::WidgetFieldChecked(this, name);
}

QList<QStringList> TFormObjectEdit::FieldRows(const QString& name) const
{
    return velmarond::WidgetFieldRows(this, name);
}

QList<int> TFormObjectEdit::FieldSelectedRows(const QString& name) const
{
    return velmarond::WidgetFieldSelectedRows(this, name);
}

void TFormObjectEdit::SetFieldItems(const QString& name, const QStringList& items)
{
    velmarond::SetWidgetFieldItems(this, name, items);
}

void TFormObjectEdit::SetFieldColor(const QString& name, TColor color)
{
    velmarond::SetWidgetFieldColor(this, name, color);
}

void TFormObjectEdit::SetFieldChecked(const QString& name, bool checked)
{
    velmarond::SetWidgetFieldChecked(this, name, checked);
}

void TFormObjectEdit::SetFieldRows(const QString& name, const QList<QStringList>& rows)
{
    // The weight-ordered lists keep their order through the weight compare.
    velmarond::ListRows shown = rows;
    if (name == lvCounterweight->objectName() || name == lvOutrigger->objectName())
        velmarond::SortByFirstSubItem(shown);
    velmarond::SetWidgetFieldRows(this, name, shown);
}

// Runs what a user's choice in the named combo box would trigger. It is needed after an index was
// set from code, since that does not emit activated. An unknown name, a control that is no combo
// box and a box not listed here do nothing.
void TFormObjectEdit::RunChangeHandler(const QString& name)
{
    QWidget* field = Field(name);
    auto* combo = qobject_cast<QComboBox*>(field);
    if (!combo)
        return;
    if (combo == cboCraneType || combo == cboChassisType || combo == cboSuperstructureType
        || combo == cboOutriggerBaseType)
        cboChassisTypeChange(combo);
    else if (combo == cboBuildingSetBaseStyle || combo == cboBuildingSetCabStyle || combo == cboSuspensionStyle)
        cboBuildingSetCabStyleChange(combo);
    else if (combo == cbbLuffingJibType)
        cbbLuffingJibTypeChange();
    else if (combo == cbbSelferectingMobileCranes)
        cbbSelferectingMobileCranesChange();
}

// ---- loading, views, saving and closing

void TFormObjectEdit::ResetEdits()
{
    // findChildren also returns derived line edits; comparing the exact class leaves those out.
    // The title, the source and the UUID are plain edits and get "0" too, so a record has to be
    // written to the form afterwards.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (edit->metaObject() == &QLineEdit::staticMetaObject)
            edit->setText(QStringLiteral("0"));
    }
}

// Clears the form first, so no value of the previous record is left in a field the new one does
// not fill. Returns whether the record was found; exceptions from reading or filling do not leave
// this method.
bool TFormObjectEdit::LoadCrane(int craneId)
{
    ResetEdits();
    for (QComboBox* list : {cboCraneType, cboChassisType, cboSuperstructureType, cboOutriggerBaseType})
        SetFieldItemIndex(list->objectName(), -1);
    bool found = false;
    try {
        found = Crane->LoadFromDB(*App().Database, craneId);
        if (found) {
            // While the form is being filled, handlers may ask for a redraw. RefreshViews would
            // then read a half-filled form back into the crane, so it returns at once as long as
            // this is set.
            Loading = true;
            // Must come before the two lists, because they take the crane id from the lblKranID
            // label and not from the crane object.
            Crane->ToEditForm(this, *App().Language);
            FillLoadChartList();
            FillHookList();
            Loading = false;
        }
        // Filling the form raises DataChanged in several handlers. Taking the comparison values
        // after it clears the mark, so a record just opened does not count as edited.
        KeepAsSaved();
        if (pgKrandaten->currentIndex() == kMeasurementsPage)
            RefreshViews(0);
    } catch (...) {
        // Without this reset, the views would stay frozen after one failed load.
        Loading = false;
    }
    return found;
}

bool TFormObjectEdit::MeasurementsShown() const
{
    return pgKrandaten->currentIndex() == kMeasurementsPage;
}

// Brings the crane object up to date with the form and draws it into the three views. The selector
// goes to the drawing code: 0 for a general redraw, the Tag of the field in use when eventFilter
// calls, -1 after a colour change.
void TFormObjectEdit::RefreshViews(int selector)
{
    if (Loading)
        return;
    // A field may be incomplete while the user is typing. If reading the form fails, the drawing
    // goes on with what the crane object holds at that point, which is why reading and drawing
    // have separate try blocks.
    try {
        if (DataChanged)
            Crane->FromEditForm(this, *App().Database);
    } catch (...) {
    }
    try {
        // Each canvas is passed with the current size of its widget, so the drawing follows the
        // layout.
        const velmarond::EditorCanvas front{kvFrontView->Canvas(), kvFrontView->width(), kvFrontView->height()};
        const velmarond::EditorCanvas side{kvSideView->Canvas(), kvSideView->width(), kvSideView->height()};
        const velmarond::EditorCanvas top{kvTopView->Canvas(), kvTopView->width(), kvTopView->height()};
        velmarond::DrawEditorViews(*Crane, *this, chkChainUseOutriggerbase->isChecked(), front, side, top,
                                   ViewMargin, selector);
    } catch (...) {
    }
    // The drawing went to the canvases; this makes the widgets show them.
    for (TKranView* view : {kvFrontView, kvSideView, kvTopView})
        view->Refresh();
}

void TFormObjectEdit::tbSaveClick()
{
    // A record from another source becomes the user's own when it is saved and takes a new UUID.
    // With index 0, for instance, the box moves to 2. Both fields must be set before FromEditForm,
    // which reads them into the crane.
    if (cboSourceType->currentIndex() != kUserSourceType) {
        SetFieldItemIndex(QStringLiteral("cboSourceType"), kUserSourceType);
        edtUUID->setText(NewGuidString());
    }
    cSqliteDB& db = *App().Database;
    Crane->FromEditForm(this, db);
    QString missing;
    if (!Crane->UpdateDB(db, &missing)) {
        // A refused save writes nothing and leaves the edits unsaved.
        if (!missing.isEmpty())
            MsgBox(Text(QString::fromLatin1(cKran::kSaveRefusalMessage)) + Text(missing), 0);
        return;
    }
    // The form takes UUID and source type from the crane after writing, so it shows what the
    // object now holds.
    edtUUID->setText(Crane->GetUUID());
    SetFieldItemIndex(QStringLiteral("cboSourceType"), Crane->GetSourceType());
    // Clears DataChanged. AskSaveChanges reads that flag to learn whether the save went through.
    KeepAsSaved();
}

void TFormObjectEdit::tbCloseClick()
{
    // Closing a visible QDialog calls reject, so this button, the title bar and the Escape key all
    // pass the same question about unsaved changes.
    close();
}

// If the user wants to stay, the base method is not called and the dialog remains open.
void TFormObjectEdit::reject()
{
    if (AskSaveChanges())
        QDialog::reject();
}

// Reads the form into the crane as a side effect and can throw when the form cannot be read. The
// result is compared as a whole with an earlier one, so a field added here is covered by the
// change check without further work.
QStringList TFormObjectEdit::RecordValues()
{
    Crane->FromEditForm(this, *App().Database);
    const cKran& c = *Crane;
    return {c.GetUUID(),        QString::number(c.GetVersion()),   QString::number(c.GetManufacturerID()),
            c.GetSerialNumber(), QString::number(c.GetSourceType()), c.GetSource(),
            QString::number(c.GetCraneType()), c.GetCraneTitle(), c.GetCraneMaxCapacity(),
            c.GetCraneMaxMainBoomLength(), c.GetDBColors(), c.GetDBDimensions()};
}

void TFormObjectEdit::KeepAsSaved()
{
    // Stays empty when the form cannot be read. An empty list cannot equal the twelve values of
    // RecordValues, so the next edit counts as a real change.
    m_savedRecord.clear();
    try {
        m_savedRecord = RecordValues();
    } catch (...) {
        // A record the form cannot read back counts as changed by any edit.
    }
    DataChanged = false;
}

bool TFormObjectEdit::HasUnsavedChanges()
{
    // The flag is the quick test: without an edit, the form need not be read at all.
    if (!DataChanged)
        return false;
    try {
        // The flag alone says too much. Typing a letter in the title and deleting it again raises
        // it, yet both lists are equal and no question is asked.
        return RecordValues() != m_savedRecord;
    } catch (...) {
        return true;
    }
}

// Returns true when the form may be closed or left. The flag is cleared in that case, so the same
// edits are not asked about twice.
bool TFormObjectEdit::AskSaveChanges()
{
    if (!HasUnsavedChanges()) {
        DataChanged = false;
        return true;
    }
    // The callback saves and reports success through DataChanged: a refused save leaves it set,
    // the result is false, and the dialog can stay open with the edits in it.
    const bool goOn = velmarond::AskToSaveChanges(Text(QStringLiteral("msg.data.changed")), [this] {
        tbSaveClick();
        return !DataChanged;
    });
    if (goOn)
        DataChanged = false;
    return goOn;
}

void TFormObjectEdit::showEvent(QShowEvent* event)
{
    // The dialog starts on the first tabs each time it is shown, whatever was in front before.
    pcAbmessungen->setCurrentIndex(0);
    pgKrandaten->setCurrentIndex(0);
    QDialog::showEvent(event);
}

void TFormObjectEdit::changeEvent(QEvent* event)
{
    // Qt sends this event when a translator is installed or removed, so an open form changes its
    // language at once.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QDialog::changeEvent(event);
}

// Watches the views, angle labels, part lists and number fields in one place. Apart from the
// double click on a part list, events are passed on, so the controls keep their normal behaviour.
bool TFormObjectEdit::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Wheel:
        if (qobject_cast<TKranView*>(watched))
            kvFrontViewMouseWheel(static_cast<QWheelEvent*>(event)->angleDelta().y());
        break;
    // The list has already changed its selection on the press, so the click handlers find the new
    // row when the button is released.
    case QEvent::MouseButtonRelease:
        if (watched == lblAngleChassis)
            lblAngleChassisClick();
        else if (watched == lblAngleSuperstructure)
            lblAngleSuperstructureClick();
        else if (watched == lvCounterweight->viewport())
            lvCounterweightClick();
        else if (watched == lvOutrigger->viewport())
            lvOutriggerClick();
        break;
    case QEvent::MouseButtonDblClick:
        for (PartList list : {PartList::Counterweight, PartList::Outrigger, PartList::Lattice,
                              PartList::SuspendCounterweight}) {
            if (watched == PartListView(list)->viewport()) {
                PartListEdit(list);
                // The double click ends here and is not also handled by the list itself.
                return true;
            }
        }
        break;
    case QEvent::KeyPress:
        // A typed character, also one the edit's filter drops.
        if (!static_cast<QKeyEvent*>(event)->text().isEmpty())
            DataChanged = true;
        break;
    case QEvent::FocusIn:
    case QEvent::KeyRelease:
        // Redraws after a key or when a field gets the focus, with the field's Tag as selector; a
        // widget without that property gives 0. The axle table takes part only on focus, and the
        // three number fields of the record panel are left out.
        if (MeasurementsShown() && (qobject_cast<QLineEdit*>(watched) || watched == stgAxles)
            && (watched != stgAxles || event->type() == QEvent::FocusIn)
            && watched != edtLoadCapacity && watched != edtMaxMainBoomLength && watched != edtDataVersion)
            RefreshViews(watched->property("Tag").toInt());
        break;
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

// ---- master data

void TFormObjectEdit::cboManufacturerChange()
{
    // The common change mark for the record panel: AddRecordEdit connects its edits here too, and
    // a new UUID ends here as well.
    DataChanged = true;
}

void TFormObjectEdit::btnManufacturerEditClick()
{
    // Without a dialog the box is still refilled below, which does no harm.
    if (std::unique_ptr<velmarond::IFormDialog> dialog = m_dialogs ? m_dialogs->OpenManufacturerDialog() : nullptr)
        dialog->ShowModal();
    // The choice is kept as text and not as an index, since added or deleted manufacturers shift
    // the positions in the new list.
    const QString current = cboManufacturer->currentText();
    FillManufacturers();
    SetFieldText(QStringLiteral("cboManufacturer"), current);
}

void TFormObjectEdit::btnCreateNewUUIDClick()
{
    // 6 is the one answer that goes on; the delete handlers in this class test for the same value.
    if (MsgConfirm(QStringLiteral("Create new UUID?")) != 6)
        return;
    edtUUID->setText(NewGuidString());
    cboManufacturerChange();
}

void TFormObjectEdit::edtAxlesChange()
{
    // While the user replaces the number, the field is empty for a moment. Leaving here keeps the
    // table and its contents until the next digit.
    if (edtAxles->text().isEmpty())
        return;
    // One column more than there are axles: "4" gives 5 columns, and a text that is no number
    // gives 1. The width follows from the columns, so with a section size of 50 it is 5 * 51 + 4 =
    // 259 pixels.
    stgAxles->setColumnCount(velmarond::StrToIntDef(edtAxles->text(), 0) + 1);
    stgAxles->setFixedWidth(stgAxles->columnCount() * (stgAxles->horizontalHeader()->defaultSectionSize() + 1) + 4);
    DataChanged = true;
}

void TFormObjectEdit::pnlChassisColorClick(TColorPanel* panel)
{
    TColor colour = panel->Color();
    // A cancelled colour dialog leaves the panel, the change mark and the views as they were.
    if (!velmarond::SelectColor(this, colour))
        return;
    panel->SetColor(colour);
    DataChanged = true;
    RefreshViews(-1);
}

// The bases are kept as one text in edtOutriggerBase and edited as lines. The two conversions must
// stay inverse to each other, or a list would change just by being opened and confirmed.
void TFormObjectEdit::btnEditOutriggerbaseClick()
{
    const std::unique_ptr<velmarond::IFormDialog> dialog = m_dialogs ? m_dialogs->OpenOutriggerBaseListDialog() : nullptr;
    if (!dialog)
        return;
    const QString list = QStringLiteral("lbOutriggerbase");
    dialog->SetFieldText(list, velmarond::OutriggerBaseListToLines(edtOutriggerBase->text()));
    // The dialog is accepted with 0; another result discards the edited lines.
    if (dialog->ShowModal() != 0)
        return;
    edtOutriggerBase->setText(velmarond::OutriggerBaseLinesToList(dialog->FieldText(list)));
    DataChanged = true;
}

// ---- type and style choices

void TFormObjectEdit::cboChassisTypeChange(QComboBox* sender)
{
    // Serves the four type lists and tells them apart by sender. An index of -1, as set while a
    // record is loaded, changes no page but still raises DataChanged.
    const int code = sender->currentIndex();
    // The boom tab in front may be one that the new type hides, so the first one is brought
    // forward before the tabs are switched.
    if (sender == cboCraneType)
        pgcBoom->setCurrentIndex(0);
    if (sender == cboCraneType && code >= 0) {
        // Type 4 is the one without a boom: the hook, chart and boom pages disappear together with
        // the measures of the boom's slewing point.
        const bool boom = code != 4;
        for (QWidget* page : {TabSheetHook, TabSheetCraneLoadData, tsBoom})
            SetTabVisible(page, boom);
        // Type 0 shows operating mode, suspended counterweight, add-on and luffing jib; type 1 the
        // first two; type 2 operating mode and the self-erecting tab; type 3 operating mode alone.
        // Without a boom the tabs keep their state, since the page around them is hidden.
        if (boom) {
            SetTabVisible(findChild<QWidget*>(QStringLiteral("tsOperatingmode")), true);
            SetTabVisible(findChild<QWidget*>(QStringLiteral("tsSuspendCounterweight")), code <= 1);
            SetTabVisible(findChild<QWidget*>(QStringLiteral("tsAddOn")), code == 0);
            SetTabVisible(findChild<QWidget*>(QStringLiteral("tsLuffingJib")), code == 0);
            SetTabVisible(findChild<QWidget*>(QStringLiteral("tsSelferrectionMobileCrane")), code == 2);
        }
        for (const char* name : {"stHeightBoomSlewingPoint", "edtHeightBoomSlewingPoint", "Label4",
                                 "stRotationCenterToBoomSlewingPoint", "edtRotationCenterToBoomSlewingPoint", "Label6"})
            findChild<QWidget*>(QString::fromLatin1(name))->setVisible(boom);
    } else if (sender == cboChassisType && code >= 0) {
        nbChassis->setCurrentIndex(code);
        // Types 3 and 4 share the second wheel page, the others use the first.
        nbWheel->setCurrentIndex(code == 3 || code == 4 ? 1 : 0);
        findChild<QLabel*>(QStringLiteral("stRotationCenterFromBack"))
            ->setText(Text(velmarond::RotationCenterCaptionKey(code)) + QLatin1Char(':'));
    } else if (sender == cboSuperstructureType && code >= 0) {
        // Code 0 hides the whole tab, and the stack behind it keeps its last page.
        SetTabVisible(tsSuperstructure, code != 0);
        if (code != 0)
            nbSuperstructure->setCurrentIndex(code);
    } else if (sender == cboOutriggerBaseType && code >= 0) {
        SetTabVisible(tsOutrigger, code != 0);
        // Codes 1 to 3 have a page of their own, 4 uses page 1 again and 5 uses page 4. The stack
        // therefore has fewer pages in use than the list has entries.
        if (code != 0)
            nbOutrigger->setCurrentIndex(code <= 3 ? code : code == 4 ? 1 : 4);
    }
    DataChanged = true;
}

void TFormObjectEdit::cboBuildingSetCabStyleChange(QComboBox* sender)
{
    const std::pair<QStackedWidget*, QWidget*> targets[] = {{nbBuildingSetBase, pnlBasePos},
                                                            {nbBuildingSetCab, pnlCapPos},
                                                            {nbBuildingSetSuspension, pnlSuspensionPos}};
    // lists[i] belongs to targets[i], so both arrays must keep the same order.
    const QComboBox* lists[] = {cboBuildingSetBaseStyle, cboBuildingSetCabStyle, cboSuspensionStyle};
    for (int i = 0; i < 3; ++i) {
        if (lists[i] != sender)
            continue;
        const int code = sender->currentIndex();
        // With no choice the stack keeps its page, because -1 is no page, while the position panel
        // is hidden for -1 and 0 alike.
        if (code >= 0)
            targets[i].first->setCurrentIndex(code);
        targets[i].second->setVisible(code > 0);
    }
    DataChanged = true;
    // Redrawing on another page would be wasted work; opening the measurements page draws anyway.
    if (MeasurementsShown())
        RefreshViews(0);
}

void TFormObjectEdit::cbbLuffingJibTypeChange()
{
    nbLuffingJib->setCurrentIndex(cbbLuffingJibType->currentIndex());
    DataChanged = true;
}

void TFormObjectEdit::cbbSelferectingMobileCranesChange()
{
    nbcbbSelferectingMobileCranes->setCurrentIndex(cbbSelferectingMobileCranes->currentIndex());
    DataChanged = true;
}

// ---- load chart and hook lists

int TFormObjectEdit::CraneId() const
{
    // The id comes from the label in the record panel, so it is as current as the last filling of
    // the form. Lists and dialogs that need it must come after that.
    return velmarond::ListRowId(lblKranID->text());
}

void TFormObjectEdit::ShowRows(QTreeWidget* list, const velmarond::ListRows& rows)
{
    // The rows are shown in the order given, which SortList relies on.
    velmarond::SetWidgetFieldRows(this, list->objectName(), rows);
}

int TFormObjectEdit::SelectedRowId(const QTreeWidget* list) const
{
    // Goes through the rows in the order shown and returns the id of the topmost selected one,
    // read from the text in column 0.
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->isSelected())
            return velmarond::ListRowId(list->topLevelItem(i)->text(0));
    }
    return kNoSelection;
}

// Reduces the two negative cases to -1, so callers need just one test. The beep is for a missing
// selection alone; a row whose id is negative ends quietly.
int TFormObjectEdit::ChosenRowId(const QTreeWidget* list) const
{
    const int id = SelectedRowId(list);
    if (id == kNoSelection)
        velmarond::Beep();
    return id < 0 ? -1 : id;
}

void TFormObjectEdit::SortList(QTreeWidget* list, velmarond::ListSort& sort, int column)
{
    // The click has to update the sort state first, because Sort works with it. The state lives in
    // LoadSort or HookSort and so outlasts the single click.
    sort.ColumnClick(column);
    velmarond::ListRows rows = FieldRows(list->objectName());
    sort.Sort(rows);
    ShowRows(list, rows);
}

void TFormObjectEdit::ShowChartCount()
{
    lblBoomTypeCount->setText(QString::number(lvLoad->topLevelItemCount()));
}

void TFormObjectEdit::FillLoadChartList()
{
    // If reading the charts fails, this stays empty and an empty list with the count 0 is shown,
    // so the rows of an earlier record do not remain.
    velmarond::ListRows rows;
    try {
        const cLanguage& language = *App().Language;
        velmarond::ChartTexts texts{App().GetLengthUnitText(), App().GetWeightUnitText(),
                                    [&language](const QString& base) {
                                        return cKranOutriggerbase::OutriggerBaseText(base, language);
                                    }};
        rows = velmarond::LoadChartRows(*App().Database, CraneId(), *App().Language, texts);
    } catch (...) {
    }
    ShowRows(lvLoad, rows);
    ShowChartCount();
}

void TFormObjectEdit::FillHookList()
{
    ShowRows(lvHook, velmarond::HookRows(*App().Database, CraneId()));
}

void TFormObjectEdit::lvLoadColumnClick(int column)
{
    SortList(lvLoad, LoadSort, column);
}

void TFormObjectEdit::lvHookColumnClick(int column)
{
    SortList(lvHook, HookSort, column);
}

// The general modes come first, followed by the names from the lattice list as the form shows it
// now. Modes that have not been saved yet can thus be chosen in the chart dialogs too. A row
// without column 1 adds an empty text.
QStringList TFormObjectEdit::OperationModes() const
{
    QStringList modes;
    FillOperationModeList(modes, *App().Language);
    for (const QStringList& row : FieldRows(QStringLiteral("lvOperatingmode")))
        modes << row.value(1);
    return modes;
}

// Opens the chart editor on one chart and refills the list after it closes. If there is no editor
// or the chart cannot be loaded, the list and the change mark are left alone.
void TFormObjectEdit::OpenChartEditor(int chartId)
{
    velmarond::IChartEditor* editor = m_dialogs ? m_dialogs->ChartEditor() : nullptr;
    if (!editor)
        return;
    // The choices and the boom point come from the form, not from the database, so unsaved edits
    // count. They are handed over before LoadChart so that the editor already has them when it
    // takes in the chart.
    cKranOutriggerbase::FillOutriggerBaseCombo(*editor, QStringLiteral("cbOutriggerbase"), edtOutriggerBase->text());
    editor->SetFieldItems(QStringLiteral("cbOperationMode"), OperationModes());
    editor->SetBoomSlewingPoint(velmarond::FieldNumber(*this, QStringLiteral("edtRotationCenterToBoomSlewingPoint")),
                                velmarond::FieldNumber(*this, QStringLiteral("edtHeightBoomSlewingPoint")));
    if (!editor->LoadChart(chartId))
        return;
    const QList<int> selected = FieldSelectedRows(lvLoad->objectName());
    // The position shown counts from 1: the first row gives 1, and 0 means that no row is
    // selected.
    editor->SetFieldText(QStringLiteral("lblTablePos"), QString::number(selected.isEmpty() ? 0 : selected.first() + 1));
    editor->SetFieldText(QStringLiteral("lblTableMax"), QString::number(lvLoad->topLevelItemCount()));
    // The editor gets a plain pointer to the crane; ownership stays with this form, which must
    // outlive its use there.
    editor->SetObjectEdit(this, Crane.get());
    editor->ShowModal();
    FillLoadChartList();
    DataChanged = true;
}

void TFormObjectEdit::tbNewLoadDataClick()
{
    velmarond::INewChartDialog* dialog = m_dialogs ? m_dialogs->NewChartDialog() : nullptr;
    if (!dialog)
        return;
    dialog->SetCraneID(CraneId());
    const QString base = QStringLiteral("cbOutriggerbase");
    // Refilling the choices would lose what the dialog shows, so the text is noted first and
    // looked up in the new list afterwards.
    const QString shownBase = dialog->FieldText(base);
    cKranOutriggerbase::FillOutriggerBaseCombo(*dialog, base, edtOutriggerBase->text());
    dialog->SetFieldItemIndex(base, velmarond::FindFieldItem(*dialog, base, shownBase));
    const QString mode = QStringLiteral("cbOperationmode");
    const QString shownMode = dialog->FieldText(mode);
    QStringList modes = OperationModes();
    dialog->SetFieldItems(mode, modes);
    // A mode shown in the dialog but unknown to this crane is appended, so the search that follows
    // finds it and the dialog keeps its choice.
    if (velmarond::FindFieldItem(*dialog, mode, shownMode) < 0)
        dialog->SetFieldItems(mode, modes << shownMode);
    dialog->SetFieldItemIndex(mode, velmarond::FindFieldItem(*dialog, mode, shownMode));
    if (dialog->ShowModal() != 0)
        return;
    // The dialog does not hand back the new chart, so the highest chart id of this crane is used.
    // -1 means that there is none.
    const int chartId = GetMaxLoadTableId(*App().Database, CraneId());
    if (chartId == -1)
        return;
    // With an editor the new chart is opened right away, and OpenChartEditor looks after the list
    // and the change mark. Without one, both are done here.
    if (m_dialogs->ChartEditor()) {
        OpenChartEditor(chartId);
        return;
    }
    FillLoadChartList();
    DataChanged = true;
}

void TFormObjectEdit::tbEditLoadDataClick()
{
    const int id = ChosenRowId(lvLoad);
    if (id >= 0)
        OpenChartEditor(id);
}

void TFormObjectEdit::tbDeleteLoadDataClick()
{
    if (lvLoad->selectedItems().isEmpty()) {
        velmarond::Beep();
        return;
    }
    if (MsgConfirm(Text(QStringLiteral("objectedit.msg.loaddelete"))) == 6) {
        velmarond::ScopedWaitCursor wait;
        QList<int> ids;
        QList<QTreeWidgetItem*> rows;
        // Ids and row items are collected first and removed afterwards, so the loop does not run
        // over a list that is shrinking.
        for (int i = lvLoad->topLevelItemCount() - 1; i >= 0; --i) {
            QTreeWidgetItem* item = lvLoad->topLevelItem(i);
            if (item->isSelected()) {
                ids << velmarond::ListRowId(item->text(0));
                rows << item;
            }
        }
        // After a successful deletion the items are deleted, which takes them out of the list and
        // keeps the current sorting. After a failed one the list is read again, so it shows what
        // the database really holds.
        if (velmarond::DeleteLoadCharts(*App().Database, ids))
            qDeleteAll(rows);
        else
            FillLoadChartList();
        DataChanged = true;
    }
    ShowChartCount();
}

velmarond::HookDialogFactory TFormObjectEdit::HookDialogs() const
{
    // The factory holds a copy of the dialog pointer and not the form. It returns null without a
    // provider, which the hook code has to expect.
    return [dialogs = m_dialogs]() { return dialogs ? dialogs->OpenHookDialog() : nullptr; };
}

void TFormObjectEdit::tbNewHookClick()
{
    cKranHook::EditNew(CraneId(), HookDialogs());
    FillHookList();
    // Raised even if the dialog was cancelled. That costs no needless question, because
    // HasUnsavedChanges compares the values before it reports a change.
    DataChanged = true;
}

void TFormObjectEdit::tbEditHookClick()
{
    const int id = ChosenRowId(lvHook);
    if (id < 0)
        return;
    cKranHook::Edit(id, HookDialogs());
    FillHookList();
    DataChanged = true;
}

void TFormObjectEdit::tbDeleteHookClick()
{
    const int id = ChosenRowId(lvHook);
    // The selection is tested first, so no question appears when there is no row to delete.
    if (id < 0 || MsgConfirm(Text(QStringLiteral("objectedit.msg.deletehook"))) != 6)
        return;
    velmarond::ScopedWaitCursor wait;
    velmarond::DeleteHook(*App().Database, id);
    FillHookList();
    DataChanged = true;
}

void TFormObjectEdit::tbHookCopyClick()
{
    const int id = ChosenRowId(lvHook);
    if (id < 0)
        return;
    velmarond::CopyHook(*App().Database, id);
    FillHookList();
    DataChanged = true;
}

// ---- cab template, part lists, views and angles

void TFormObjectEdit::edt0ChassisLengthChange()
{
    DataChanged = true;
}

void TFormObjectEdit::sbUseCabTemplateClick()
{
    if (cboCapTemplate->currentIndex() < 0) {
        velmarond::Beep();
        return;
    }
    const std::vector<velmarond::TemplateMeasure> measures =
        velmarond::CabTemplateMeasures(cboCapTemplate->currentText());
    // A template name without measures leaves the cab as it is, including its style.
    if (measures.empty())
        return;
    SetFieldItemIndex(cboBuildingSetCabStyle->objectName(), 1);
    // Setting the index from code does not run the handler, so it is called to show the page and
    // position panel of style 1 before the measures are entered.
    cboBuildingSetCabStyleChange(cboBuildingSetCabStyle);
    for (const velmarond::TemplateMeasure& m : measures) {
        // The measures are written with two decimals. Setting a text from code raises no edit
        // signal, so the change is marked separately.
        SetFieldText(QString::fromLatin1(m.edit), FormatFloat(QStringLiteral("0.00"), m.value));
        edt0ChassisLengthChange();
    }
}

QTreeWidget* TFormObjectEdit::PartListView(PartList list) const
{
    switch (list) {
    case PartList::Counterweight: return lvCounterweight;
    case PartList::Outrigger: return lvOutrigger;
    case PartList::Lattice: return lvOperatingmode;
    case PartList::SuspendCounterweight: break;
    }
    return lvSuspendCounterweight;
}

velmarond::FormDialogFactory TFormObjectEdit::PartDialogs() const
{
    return [dialogs = m_dialogs](Role role) {
        return dialogs ? dialogs->OpenPartDialog(role) : std::unique_ptr<velmarond::IFormDialog>();
    };
}

// Gathers what the four part lists do differently, so that PartListNew, Edit, Copy and Delete need
// to be written only once. The order is add, edit, copy, remove, refill, newChanges. Copy and
// remove have the same signature, so swapping them would compile and delete instead of copying.
TFormObjectEdit::PartListOps TFormObjectEdit::OpsOf(PartList list)
{
    using Factory = velmarond::FormDialogFactory;
    // The functions below hold plain pointers into the crane object. They are meant for use within
    // one click and must not be kept after the crane is replaced.
    cKranSuperstructure* superstructure = Crane->GetSuperstructure();
    cKranOutriggerbase* outriggers = Crane->GetOutriggerbase();
    cKranBoom* boom = Crane->GetBoom();
    switch (list) {
    case PartList::Counterweight:
        return {[=](const Factory& f) { superstructure->NewCounterweight(f); },
                [=](unsigned i, const Factory& f) { superstructure->EditCounterweight(i, f); },
                [=](unsigned i) { superstructure->CopyCounterweight(i); },
                [=](unsigned i) { superstructure->DeleteCounterweight(i); },
                [=, this]() { superstructure->UpdateCounterweightList(this, *App().Language); }, true};
    case PartList::Outrigger:
        // The outrigger bases are read from the field when the function runs, so bases that were
        // edited but not saved are offered.
        return {[=, this](const Factory& f) { outriggers->NewOutrigger(edtOutriggerBase->text(), f); },
                [=, this](unsigned i, const Factory& f) { outriggers->EditOutrigger(i, edtOutriggerBase->text(), f); },
                [=](unsigned i) { outriggers->CopyOutrigger(i); },
                [=](unsigned i) { outriggers->DeleteOutrigger(i); },
                [=, this]() { outriggers->FillOutriggerList(this); }, true};
    // A new lattice or suspended counterweight is no change until it is
    // edited.
    case PartList::Lattice:
        return {[=](const Factory& f) { boom->NewLattice(f); },
                [=](unsigned i, const Factory& f) { boom->EditLattice(i, f); },
                [=](unsigned i) { boom->CopyLattice(i); }, [=](unsigned i) { boom->DeleteLattice(i); },
                [=, this]() { boom->UpdateLatticeList(this); }, false};
    case PartList::SuspendCounterweight:
        break;
    }
    return {[=](const Factory& f) { boom->NewSuspendCounterweight(f); },
            [=](unsigned i, const Factory& f) { boom->EditSuspendCounterweight(i, f); },
            [=](unsigned i) { boom->CopySuspendCounterweight(i); },
            [=](unsigned i) { boom->DeleteSuspendCounterweight(i); },
            [=, this]() { boom->UpdateSuspendCounterweightList(this); }, false};
}

bool TFormObjectEdit::SelectedPosition(PartList list, unsigned& position) const
{
    // The number in column 0 is the part's position, not the row in the list. The counterweight
    // and outrigger lists are sorted by column 1, so the two can differ.
    const int id = SelectedRowId(PartListView(list));
    if (id == kNoSelection) {
        velmarond::Beep();
        return false;
    }
    // A caption that is no number gives a position the parts ignore.
    position = static_cast<unsigned>(id < 0 ? -1 : id);
    return true;
}

void TFormObjectEdit::PartListNew(PartList list)
{
    const PartListOps ops = OpsOf(list);
    ops.add(PartDialogs());
    if (ops.newChanges)
        DataChanged = true;
    // The refill follows the change of the crane object, since the list is filled from that
    // object.
    ops.refill();
}

void TFormObjectEdit::PartListEdit(PartList list)
{
    unsigned position = 0;
    if (!SelectedPosition(list, position))
        return;
    const PartListOps ops = OpsOf(list);
    // The edit may end without a change, but the record is marked in either case; the comparison
    // on closing decides whether it matters.
    ops.edit(position, PartDialogs());
    ops.refill();
    DataChanged = true;
}

void TFormObjectEdit::PartListCopy(PartList list)
{
    unsigned position = 0;
    if (!SelectedPosition(list, position))
        return;
    const PartListOps ops = OpsOf(list);
    ops.copy(position);
    ops.refill();
    DataChanged = true;
}

void TFormObjectEdit::PartListDelete(PartList list)
{
    unsigned position = 0;
    if (!SelectedPosition(list, position))
        return;
    // first() can be used below because SelectedPosition has already made sure that a row is
    // selected.
    const QList<QTreeWidgetItem*> selected = PartListView(list)->selectedItems();
    // Counterweights have a question of their own; for the other lists the text of column 1 is put
    // into the general one.
    const int answer = list == PartList::Counterweight
                           ? MsgConfirm(Text(QStringLiteral("objectedit.msg.deletecounterweight")))
                           : MsgConfirmFmt(Text(QStringLiteral("msg.delete.question")), selected.first()->text(1));
    if (answer != 6)
        return;
    velmarond::ScopedWaitCursor wait;
    const PartListOps ops = OpsOf(list);
    ops.remove(position);
    ops.refill();
    DataChanged = true;
}

void TFormObjectEdit::ListClicked(QTreeWidget* list, const std::function<void(double)>& show)
{
    const QList<QTreeWidgetItem*> selected = list->selectedItems();
    // Column 1 holds the number to show. -1 stands for no selection as well as for a text that is
    // no number.
    show(selected.isEmpty() ? -1.0 : velmarond::StrToFloatDef(selected.first()->text(1), -1.0));
    if (MeasurementsShown())
        RefreshViews(0);
}

void TFormObjectEdit::lvCounterweightClick()
{
    // The weight goes into the crane object, which the redraw then uses, so the views show the row
    // that was clicked.
    ListClicked(lvCounterweight, [this](double weight) { Crane->GetSuperstructure()->SetCounterweight(weight); });
}

void TFormObjectEdit::lvOutriggerClick()
{
    ListClicked(lvOutrigger, [this](double base) { Crane->GetOutriggerbase()->SetLength(base); });
}

int TFormObjectEdit::lvCounterweightCompare(const QStringList& a, const QStringList& b)
{
    return velmarond::CounterweightCompare(a, b);
}

void TFormObjectEdit::ApplyAngle(QLabel* label)
{
    // The label itself holds the angle, so its text is the source here. A text that is no number
    // counts as 0.
    const double angle = velmarond::StrToFloatDef(label->text(), 0.0);
    if (label == lblAngleChassis)
        Crane->GetChassis()->SetAngle(angle);
    else
        Crane->GetSuperstructure()->SetAngle(angle);
    if (MeasurementsShown())
        RefreshViews(0);
}

void TFormObjectEdit::StepAngle(QLabel* label, bool up)
{
    // The next angle is worked out from the text shown, so the label must be set before ApplyAngle
    // reads it.
    label->setText(velmarond::StepViewAngle(label->text(), up));
    ApplyAngle(label);
}

void TFormObjectEdit::ResetAngle(QLabel* label)
{
    label->setText(QStringLiteral("0"));
    ApplyAngle(label);
}

void TFormObjectEdit::kvFrontViewMouseWheel(int delta)
{
    // The margin around the drawing serves as the zoom and is shared by the three views, so
    // turning the wheel over one changes them all.
    ViewMargin = velmarond::WheelViewMargin(ViewMargin, delta);
    if (MeasurementsShown())
        RefreshViews(0);
}

void TFormObjectEdit::chkChainUseOutriggerbaseClick()
{
    // With the outrigger base in use, the separate chain distance is not asked for, so its field
    // and label are hidden. The track picture is repainted because it has to follow the new state
    // of the box.
    const bool asked = !chkChainUseOutriggerbase->isChecked();
    for (const char* name : {"edtChainBetween", "Label60"})
        findChild<QWidget*>(QString::fromLatin1(name))->setVisible(asked);
    findChild<QWidget*>(QStringLiteral("CrawlerTracks"))->update();
    DataChanged = true;
}
