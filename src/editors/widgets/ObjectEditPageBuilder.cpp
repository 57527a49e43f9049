/*
 * Builds the tabs of the crane record editor in code. Tables name the fields and units of the
 * pages; FieldPage turns a table into a grid, SketchPage lays edits over a drawing, and the tab
 * methods stack such pages into notebooks and store the controls in the form's members. Page order
 * matters, as a notebook page is chosen by its index. Texts are not set here: a control that needs
 * translation is entered in the shared caption list with its key and style.
 */
#include "editors/widgets/ObjectEditPageBuilder.h"

#include "editors/widgets/ObjectEditSketches.h"
#include "editors/widgets/TypeChoiceCombo.h"
#include "editors/widgets/frmObjectEdit.h"
#include "platform/widgets/NumericKeyEventFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr const char* kLength = nullptr;  // a unit label showing the length unit

// The unit label of each measure of a sketch, in the sketch's order; null
// name: none. `fixed`: a text of its own ("°") instead of the length unit.
struct SketchUnit
{
    const char* name;
    const char* fixed = kLength;
};

// Sketch measures that hand a dimension to the views.
const std::vector<std::pair<const char*, int>>& SketchTags()
{
    // The tags do not follow the field numbers: edtOutrigger1_1 has 33 and edtOutrigger1_4 has 30,
    // while edtOutrigger2_1 goes on with 34. They cannot be worked out from the name and have to
    // be listed.
    static const std::vector<std::pair<const char*, int>> tags{
        {"edtOutrigger1_1", 33}, {"edtOutrigger1_2", 32}, {"edtOutrigger1_3", 31},
        {"edtOutrigger1_4", 30}, {"edtOutrigger2_1", 34}, {"edtOutrigger2_2", 35}};
    return tags;
}

// Gives 31 for "edtOutrigger1_3" and 0 for a measure that is not listed. The names are compared by
// content with qstrcmp, since == on two char pointers would compare addresses.
int SketchTag(const char* edit)
{
    for (const auto& [name, tag] : SketchTags()) {
        if (qstrcmp(name, edit) == 0)
            return tag;
    }
    return 0;
}

// The outer index is the page of nbChassis, which is also the digit in the edit names. An entry
// holds edit name, tag, caption label, translation key and unit label; a null unit label leaves
// the row without a unit. A measure that occurs on several pages keeps its tag: the length is 10
// on all five, the ground clearance 15.
const std::vector<std::vector<PageField>>& ChassisPages()
{
    static const std::vector<std::vector<PageField>> pages{
        {{"edt0ChassisLength", 10, "StaticText5", "word.length", "Label8"},
         {"edt0ChassisWidth", 11, "StaticText6", "word.width", "Label11"},
         {"edt0ChassisHeight", 12, "StaticText11", "word.height", "Label16"},
         {"edt0ChassisBetweenHeight", 13, "StaticText14", "word.intermediateheight", "Label15"},
         {"edt0ChassisBetweenLength", 14, "StaticText17", "word.intermediatelength", nullptr},
         {"edt0GroundClearance", 15, "StaticText16", "word.groundclearance", nullptr}},
        {{"edt1ChassisLength", 10, "StaticText23", "word.length", "Label28"},
         {"edt1ChassisWidth", 11, "StaticText24", "word.width", "Label30"},
         {"edt1ChassisHeight", 12, "StaticText25", "word.height", "Label31"},
         {"edt1GroundClearance", 15, "StaticText26", "word.groundclearance", "Label32"}},
        {{"edt2ChassisLength", 10, "StaticText29", "word.length", "Label2"},
         {"edt2ChassisWidth", 11, "StaticText28", "word.width", "Label3"},
         {"edt2ChassisHeight", 12, "StaticText27", "word.height", "Label38"},
         {"edt2ChassisBetweenHeight", 13, "StaticText30", "word.intermediateheight", "Label37"},
         {"edt2ChassisLengthFront", 36, "stLaengevorne", "objectedit.lengthfront", "Label50"},
         {"edt2ChassisLengthBack", 37, "stLaengeHinten", "objectedit.lengthback", "Label40"},
         {"edt2ChassisCapDriverWidth", 38, "lblFuehrerhaustiefe", "word.cab.depth", nullptr},
         {"edt2GroundClearance", 15, "StaticText31", "word.groundclearance", nullptr}},
        {{"edt3ChassisLength", 10, "StaticText33", "word.length", "lblLengthToken2"},
         {"edt3ChassisWidth", 11, "StaticText37", "word.width", "Label46"},
         {"edt3ChassisHeight", 12, "StaticText39", "word.height", "Label48"},
         {"edt3GroundClearance", 15, "StaticText41", "word.groundclearance", "Label65"}},
        {{"edt4ChassisLength", 10, "StaticText3", "word.length", "Label13"},
         {"edt4ChassisWidth", 11, "StaticText7", "word.width", "Label62"},
         {"edt4ChassisHeight", 12, "StaticText8", "word.height", "Label64"},
         {"edt4ChassisBetweenHeight", 13, "StaticText34", "word.intermediateheight", "Label63"},
         {"edt4ChassisBetweenLength", 14, "StaticText42", "word.intermediatelength", nullptr},
         {"edt4GroundClearance", 15, "StaticText9", "word.groundclearance", nullptr}},
    };
    return pages;
}

// These become pages 1 and 2 of nbSuperstructure, because SuperstructureTab puts an empty page in
// front; the digit in the edit names follows the notebook's page, not this list's index. Unlike
// the chassis pages, the two pages share no tag but -1, so the width is 24 on one and 42 on the
// other.
const std::vector<std::vector<PageField>>& SuperstructurePages()
{
    static const std::vector<std::vector<PageField>> pages{
        {{"edt1SuperstructureLengthFront", 20, "StaticText18", "objectedit.lengthfront", "Label17"},
         {"edt1SuperstructureLengthBack", 21, "StaticText19", "objectedit.lengthback", "Label18"},
         {"edt1SuperstructureHeight", 22, "StaticText20", "word.height", "Label19"},
         {"edt1SuperstructureCapDriverWidth", 23, "StaticText21", "word.cab.depth", "Label27"},
         {"edt1SuperstructureWidth", 24, "StaticText22", "word.width", "Label29"},
         {"edt1SuperstructureLeftToRotationCenter", 25, "lblLinksDrehmitte", "objectedit.leftcenter", "Label26"},
         {"edt1RotationRadius", -1, "lblDrehradius", "word.rotaryradius", "Label39", CaptionStyle::Plain}},
        {{"edt2SuperstructureLength", 39, "StaticText36", "word.length", "Label41"},
         {"edt2SuperstructureHeight", 40, "StaticText38", "word.height", "Label43"},
         {"edt2SuperstructureDepth", 42, "StaticText40", "word.width", "Label47"},
         {"edt2SuperstructureLeftToRotationCenter", 41, "Label44", "objectedit.leftcenter", "Label45"},
         // Its caption is the tail radius text of page 1, set by the translation.
         {"edt2RotationRadius", -1, "Label52", nullptr, "Label54"}},
    };
    return pages;
}

// Entries match the measures of the sketch by position, so an entry with a null name holds the
// place of a measure without a unit. In "img5" thirteen such entries put "lbl6" beside the
// fourteenth measure. Inserting a measure into a sketch means inserting an entry at the same place
// here.
const std::vector<SketchUnit>& SketchUnits(const QString& picture)
{
    static const std::vector<std::pair<QString, std::vector<SketchUnit>>> units{
        {"Outrigger1", {{"Label21"}, {"Label22"}, {"Label23"}, {"Label24"}}},
        {"imgSternabstuetzung", {{"Label33"}, {"Label34"}, {"Label36", "Grad"}}},
        {"imgOutrigger3", {{"Label55"}, {"Label56"}, {"Label59"}, {"labaGrad", "Grad"}}},
        {"CrawlerTracks", {{"lblLengthToken1"}, {"Label49"}, {"Label60"}, {"Label58"}, {"Label57"}}},
        {"img2", {{nullptr}, {nullptr}, {nullptr}, {"lbl1", "\u00B0"}, {"lbl2", "\u00B0"}}},
        {"img3", {{nullptr}, {nullptr}, {"lbl3", "\u00B0"}}},
        {"img4", {{nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr},
                  {nullptr}, {"lbl5", "\u00B0"}}},
        {"img5", {{nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr},
                  {nullptr}, {nullptr}, {nullptr}, {nullptr}, {"lbl6", "\u00B0"}}},
        {"img7", {{nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr}, {nullptr},
                  {"lbl7", "\u00B0"}}},
    };
    // It is static because the function returns a reference, which would dangle with a local
    // vector. Pictures without units of their own, such as "img1", end up here.
    static const std::vector<SketchUnit> none;
    for (const auto& [name, list] : units) {
        if (name == picture)
            return list;
    }
    return none;
}

// The notebook takes ownership of the page and numbers it by the order of these calls. The page is
// returned so that the caller can go on adding labels to it.
QWidget* Stacked(QStackedWidget* book, QWidget* page)
{
    book->addWidget(page);
    return page;
}

// Used as page 0 of a notebook, so that the choice numbered 0 shows nothing and the real pages
// start at 1.
QWidget* EmptyPage()
{
    return new QWidget;
}

// Returns the object with its own type, so that creating, naming and storing a control fit into
// one expression.
template <typename T>
T* Named(T* object, const char* name)
{
    object->setObjectName(QString::fromLatin1(name));
    return object;
}

} // namespace

// The form and the caption list are held by reference and must outlive the builder. The signal
// handlers made below capture the builder itself, so it in turn has to live as long as the
// controls can send signals.
ObjectEditPageBuilder::ObjectEditPageBuilder(TFormObjectEdit& form, std::vector<ObjectEditCaption>& captions)
    : m_form(form), m_captions(captions)
{
}

// Makes the edit used for measures on field pages and sketches alike. With `redraws` the form also
// becomes the edit's event filter and sees its events before the edit does.
QLineEdit* ObjectEditPageBuilder::MeasureEdit(const char* name, int tag, bool redraws, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setProperty("Tag", tag);
    edit->setMaximumWidth(70);
    velmarond::NumericKeyEventFilter::Install(edit, true);
    // textEdited comes from typing and not from setText(), so filling the form with a record does
    // not run the change handler. The handler is shared by all measure edits, in spite of its
    // name.
    QObject::connect(edit, &QLineEdit::textEdited, &m_form, [this]() { m_form.edt0ChassisLengthChange(); });
    if (redraws)
        edit->installEventFilter(&m_form);
    return edit;
}

QLabel* ObjectEditPageBuilder::Caption(const char* name, const char* key, CaptionStyle style, QWidget* parent)
{
    auto* label = Named(new QLabel(parent), name);
    // A null key leaves the label out of the caption list and without text; "Label52" is made this
    // way and gets its text elsewhere.
    if (key)
        m_captions.push_back({label, QString::fromLatin1(key), style});
    return label;
}

QLabel* ObjectEditPageBuilder::Unit(const char* name, QWidget* parent)
{
    auto* label = Named(new QLabel(parent), name);
    // The key stays empty, as the LengthUnit style alone decides the text.
    m_captions.push_back({label, QString(), CaptionStyle::LengthUnit});
    return label;
}

// The label is not entered in the caption list, so its text stays the same in all languages.
QLabel* ObjectEditPageBuilder::Fixed(const char* name, const QString& text, QWidget* parent)
{
    auto* label = Named(new QLabel(text, parent), name);
    return label;
}

// Lays out one row per table entry: caption in column 0, edit in column 1, unit in column 2.
// `redraws` is passed on to the edits.
QWidget* ObjectEditPageBuilder::FieldPage(const std::vector<PageField>& fields, bool redraws)
{
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    int row = 0;
    for (const PageField& f : fields) {
        grid->addWidget(Caption(f.captionName, f.key, f.captionStyle), row, 0);
        grid->addWidget(MeasureEdit(f.edit, f.tag, redraws), row, 1);
        if (f.unitName)
            grid->addWidget(Unit(f.unitName), row, 2);
        ++row;
    }
    // `row` now stands one past the last field. Six fields fill rows 0 to 5, and the empty row 6
    // and column 3 take up the spare space, which keeps the fields together at the top left.
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(3, 1);
    return page;
}

// Puts an edit on the panel for each measure of the sketch. The index `i` ties together the
// measure, its place on the panel and its entry in the unit table, so all three must keep the same
// order. Edits and units are children of the panel and are deleted with it.
QWidget* ObjectEditPageBuilder::SketchPage(const char* picture, bool redraws)
{
    const QString name = QString::fromLatin1(picture);
    auto* panel = Named(new TSketchPanel(ObjectEditSketch(name)), picture);
    const std::vector<SketchUnit>& units = SketchUnits(name);
    const QList<SketchMeasure>& measures = panel->Sketch().measures;
    for (int i = 0; i < measures.size(); ++i) {
        QLineEdit* edit = MeasureEdit(measures[i].edit, SketchTag(measures[i].edit), redraws, panel);
        panel->Place(edit, i);
        // The unit table may be shorter than the list of measures; the edit is in place by now,
        // and just the label is left out.
        if (i >= int(units.size()) || !units[i].name)
            continue;
        QLabel* unit = units[i].fixed ? Fixed(units[i].name, QString::fromUtf8(units[i].fixed), panel)
                                      : Unit(units[i].name, panel);
        // The edit's geometry is read here, so Place() has to come first. right() is the edit's
        // last pixel column, so adding 3 leaves a gap of two pixels.
        unit->move(edit->geometry().right() + 3, edit->y() + 2);
    }
    return panel;
}

// The item texts are "0", "1" and so on, the same as their indexes. The minimum height is capped
// at 30, so the 40 passed for the boom styles gives 30.
QComboBox* ObjectEditPageBuilder::StyleList(const char* name, int items, int itemHeight)
{
    auto* list = Named(new QComboBox, name);
    for (int i = 0; i < items; ++i)
        list->addItem(QString::number(i));
    list->setMinimumHeight(std::min(itemHeight, 30));
    return list;
}

QWidget* ObjectEditPageBuilder::WheelPage()
{
    auto* page = new QWidget;
    auto* box = Named(new QScrollArea(page), "ScrollBox1");
    box->setFrameShape(QFrame::NoFrame);
    box->setWidgetResizable(true);
    auto* inner = new QWidget;
    auto* grid = new QGridLayout(inner);
    grid->addWidget(Caption("stRadachsen", "objectedit.axeldistance", CaptionStyle::Colon), 0, 0);
    m_form.edtAxles = Named(new QLineEdit, "edtAxles");
    // Two characters limit the axle count to 99.
    m_form.edtAxles->setMaxLength(2);
    m_form.edtAxles->setMaximumWidth(30);
    m_form.edtAxles->setProperty("Tag", 1);
    m_form.edtAxles->installEventFilter(&m_form);
    grid->addWidget(m_form.edtAxles, 0, 1);
    // A single row of six cells stands for the axle distances. Headers and scroll bars are
    // switched off, which makes the table look like a line of edits.
    m_form.stgAxles = Named(new QTableWidget(1, 6), "stgAxles");
    m_form.stgAxles->setProperty("Tag", 2);
    m_form.stgAxles->horizontalHeader()->hide();
    m_form.stgAxles->verticalHeader()->hide();
    m_form.stgAxles->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_form.stgAxles->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The height is taken from the row itself, with 4 pixels added for the frame, so that exactly
    // one row shows.
    m_form.stgAxles->setFixedHeight(m_form.stgAxles->rowHeight(0) + 4);
    m_form.stgAxles->installEventFilter(&m_form);
    velmarond::NumericKeyEventFilter::Install(m_form.stgAxles, true);
    // itemChanged is also sent when code fills the cells. Without the Loading test, opening a
    // record would mark it as changed at once.
    QObject::connect(m_form.stgAxles, &QTableWidget::itemChanged, &m_form, [this]() {
        if (!m_form.Loading)
            m_form.DataChanged = true;
    });
    grid->addWidget(m_form.stgAxles, 0, 2);
    grid->addWidget(Caption("stRadDurchmesser", "objectedit.wheeldiameter", CaptionStyle::Colon), 1, 0);
    grid->addWidget(MeasureEdit("edtWheelWidth", -1, true), 1, 1);
    grid->addWidget(Unit("Label51"), 1, 2, Qt::AlignLeft);
    grid->setColumnStretch(3, 1);
    // QScrollArea wants the inner widget's layout to be in place before setWidget(), so the grid
    // is filled first.
    box->setWidget(inner);
    auto* layout = new QVBoxLayout(page);
    // The stretch stands above the box and pushes it down to the lower edge of the page.
    layout->addStretch(1);
    layout->addWidget(box);
    return page;
}

QWidget* ObjectEditPageBuilder::CrawlerPage()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(SketchPage("CrawlerTracks", true));
    m_form.chkChainUseOutriggerbase = Named(new QCheckBox, "chkChainUseOutriggerbase");
    // The check box goes into the caption list directly, because Caption() makes labels alone.
    m_captions.push_back({m_form.chkChainUseOutriggerbase, QStringLiteral("objectedit.chainuseoutriggerbase"),
                          CaptionStyle::Plain});
    layout->addWidget(m_form.chkChainUseOutriggerbase);
    return page;
}

QWidget* ObjectEditPageBuilder::OutriggerBaseRow()
{
    auto* row = Named(new QWidget, "pnlOutriggerLength");
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Caption("StaticText15", "word.outrigger.base", CaptionStyle::Colon));
    m_form.edtOutriggerBase = Named(new QLineEdit, "edtOutriggerBase");
    // The field cannot be typed in; its value comes in through the "..." button beside it, whose
    // click is passed to the form.
    m_form.edtOutriggerBase->setReadOnly(true);
    m_form.edtOutriggerBase->setProperty("Tag", 6);
    layout->addWidget(m_form.edtOutriggerBase, 1);
    m_form.btnEditOutriggerbase = Named(new QToolButton, "btnEditOutriggerbase");
    m_form.btnEditOutriggerbase->setText(QStringLiteral("..."));
    QObject::connect(m_form.btnEditOutriggerbase, &QToolButton::clicked, &m_form,
                     [this]() { m_form.btnEditOutriggerbaseClick(); });
    layout->addWidget(m_form.btnEditOutriggerbase);
    return row;
}

// Stacks three parts: the chassis notebook, the outrigger base row that stays visible on all its
// pages, and the wheel notebook, which gets the remaining height.
QWidget* ObjectEditPageBuilder::ChassisTab()
{
    auto* tab = Named(new QWidget, "tsChassis");
    auto* layout = new QVBoxLayout(tab);
    m_form.nbChassis = Named(new QStackedWidget, "nbChassis");
    for (const std::vector<PageField>& page : ChassisPages())
        Stacked(m_form.nbChassis, FieldPage(page, true));
    layout->addWidget(m_form.nbChassis);
    layout->addWidget(OutriggerBaseRow());
    m_form.nbWheel = Named(new QStackedWidget, "nbWheel");
    // Page 0 is for wheels and page 1 for crawler tracks; code that switches nbWheel relies on
    // this order.
    Stacked(m_form.nbWheel, WheelPage());
    Stacked(m_form.nbWheel, CrawlerPage());
    layout->addWidget(m_form.nbWheel, 1);
    return tab;
}

// Builds the shared frame of the base, cab and suspension tabs. `list`, `book` and `panel` are
// references to form members and are set here, so callers can use those members as soon as the
// call returns. `styles` has to be one more than the number of pictures: the base tab has 4
// styles, an empty page and three sketches.
QWidget* ObjectEditPageBuilder::BuildingSetTab(const char* styleList, velmarond::TypeChoice choice, int styles,
                                               const char* notebook,
                                               const std::vector<const char*>& pictures, const char* positionPanel,
                                               const char* header, const char* positionSketch, QComboBox*& list,
                                               QStackedWidget*& book, QWidget*& panel)
{
    auto* tab = new QWidget;
    auto* layout = new QGridLayout(tab);
    list = Named(new velmarond::TypeChoiceCombo(choice, styles), styleList);
    // `activated` is sent for a user's choice and not when code sets the index. The three tabs
    // share one handler, so the list is passed along; `l` holds a copy of its pointer.
    QObject::connect(list, &QComboBox::activated, &m_form, [this, l = list]() { m_form.cboBuildingSetCabStyleChange(l); });
    book = Named(new QStackedWidget, notebook);
    Stacked(book, EmptyPage());
    for (const char* picture : pictures)
        Stacked(book, SketchPage(picture, false));
    panel = Named(new QWidget, positionPanel);
    auto* panelLayout = new QVBoxLayout(panel);
    auto* head = Caption(header, "word.position", CaptionStyle::Blank);
    head->setStyleSheet(QStringLiteral("background: #c0c0c0;"));
    panelLayout->addWidget(head);
    panelLayout->addWidget(SketchPage(positionSketch, false));
    // Row 0, column 0 is left free for the style caption, which the callers add. They cast this
    // layout to QGridLayout and the panel's to QVBoxLayout, so the two layout types must not
    // change without them.
    layout->addWidget(list, 0, 1);
    layout->addWidget(book, 1, 0, 1, 2);
    layout->addWidget(panel, 0, 2, 2, 1, Qt::AlignTop);
    layout->setColumnStretch(1, 1);
    return tab;
}

// Makes the inner tabs in the order base height, base, cab, suspension and counterweight. The tabs
// are added without a title; the page widget is entered in the caption list under the key of its
// title.
QWidget* ObjectEditPageBuilder::BuildingSetSuperstructure()
{
    m_form.pgSuperstructureSet = Named(new QTabWidget, "pgSuperstructureSet");
    auto* tabs = m_form.pgSuperstructureSet;

    auto* baseHeight = Named(new QWidget, "tsBaseHeight");
    (new QVBoxLayout(baseHeight))->addWidget(SketchPage("Image8", false), 0, Qt::AlignLeft | Qt::AlignTop);
    tabs->addTab(baseHeight, QString());
    m_captions.push_back({baseHeight, QStringLiteral("word.baseheight"), CaptionStyle::Plain});

    QWidget* base = BuildingSetTab("cboBuildingSetBaseStyle", velmarond::TypeChoice::BaseStyle, 4, "nbBuildingSetBase", {"Image4", "Image5", "Image11"},
                                   "pnlBasePos", "pnlBasePosition", "BasePosition", m_form.cboBuildingSetBaseStyle,
                                   m_form.nbBuildingSetBase, m_form.pnlBasePos);
    // The unchecked cast is valid because BuildingSetTab gives the tab a QGridLayout.
    static_cast<QGridLayout*>(base->layout())
        ->addWidget(Caption("lblBuildingSetBaseStyle", "word.style", CaptionStyle::Plain), 0, 0);
    tabs->addTab(Named(base, "tsBase"), QString());
    m_captions.push_back({base, QStringLiteral("word.base"), CaptionStyle::Plain});

    QWidget* cab = BuildingSetTab("cboBuildingSetCabStyle", velmarond::TypeChoice::CabStyle, 2, "nbBuildingSetCab", {"Image3"}, "pnlCapPos",
                                  "pnlCabPosition", "CabPosition", m_form.cboBuildingSetCabStyle,
                                  m_form.nbBuildingSetCab, m_form.pnlCapPos);
    auto* cabGrid = static_cast<QGridLayout*>(cab->layout());
    cabGrid->addWidget(Caption("lblCabStyle", "word.style", CaptionStyle::Plain), 0, 0);
    auto* templates = new QWidget;
    auto* templateRow = new QHBoxLayout(templates);
    templateRow->addWidget(Caption("lblSSTemplate", "word.template", CaptionStyle::Plain));
    m_form.cboCapTemplate = Named(new QComboBox, "cboCapTemplate");
    templateRow->addWidget(m_form.cboCapTemplate);
    m_form.sbUseCabTemplate = Named(new QToolButton, "sbUseCabTemplate");
    m_captions.push_back({m_form.sbUseCabTemplate, QStringLiteral("word.use"), CaptionStyle::Plain});
    templateRow->addWidget(m_form.sbUseCabTemplate);
    // Row 2 lies below the notebook and spans the same two columns, so the template row does not
    // widen the position panel in column 2.
    cabGrid->addWidget(templates, 2, 0, 1, 2);
    // pnlCapPos was set by the BuildingSetTab call above, so this line cannot move in front of it.
    // The width heading and edit are appended below the position sketch.
    auto* cabPanel = static_cast<QVBoxLayout*>(m_form.pnlCapPos->layout());
    auto* widthHead = Caption("pnlCabWidth", "word.cab.width", CaptionStyle::Blank);
    widthHead->setStyleSheet(QStringLiteral("background: #c0c0c0;"));
    cabPanel->addWidget(widthHead);
    auto* widthRow = new QHBoxLayout;
    widthRow->addWidget(MeasureEdit("edtCabWidth", 0, false));
    widthRow->addWidget(Unit("TntLabel4"));
    cabPanel->addLayout(widthRow);
    tabs->addTab(Named(cab, "tsCab"), QString());
    m_captions.push_back({cab, QStringLiteral("word.cab"), CaptionStyle::Plain});

    QWidget* suspension = BuildingSetTab("cboSuspensionStyle", velmarond::TypeChoice::SuspensionStyle, 4, "nbBuildingSetSuspension",
                                         {"Image6", "Image9", "Image10"}, "pnlSuspensionPos", "pnlSuspensionPosition",
                                         "SuspensionPosition", m_form.cboSuspensionStyle,
                                         m_form.nbBuildingSetSuspension, m_form.pnlSuspensionPos);
    static_cast<QGridLayout*>(suspension->layout())
        ->addWidget(Caption("lblSuspensionStyle", "word.style", CaptionStyle::Plain), 0, 0);
    // Extends the position panel as on the cab tab, again after BuildingSetTab has stored it in
    // the form.
    auto* suspensionPanel = static_cast<QVBoxLayout*>(m_form.pnlSuspensionPos->layout());
    auto* suspensionHead = Caption("pnlSuspensionWidth", "word.width", CaptionStyle::Blank);
    suspensionHead->setStyleSheet(QStringLiteral("background: #c0c0c0;"));
    suspensionPanel->addWidget(suspensionHead);
    auto* suspensionRow = new QHBoxLayout;
    suspensionRow->addWidget(MeasureEdit("edtSuspensionWidth", 0, false));
    suspensionRow->addWidget(Unit("TntLabel3"));
    suspensionPanel->addLayout(suspensionRow);
    tabs->addTab(Named(suspension, "tsSuspension"), QString());
    m_captions.push_back({suspension, QStringLiteral("word.suspension"), CaptionStyle::Plain});

    // This tab has no styles or sketches, just a tool bar and a list; the 0 hides the list's ID
    // column.
    QWidget* counterweights = ListPage(m_form.ToolBarCounterweight, "ToolBarCounterweight", m_form.lvCounterweight,
                                       "lvCounterweight", {"word.counterweight", "word.stacked"}, 0);
    tabs->addTab(Named(counterweights, "tsCounterweight"), QString());
    m_captions.push_back({counterweights, QStringLiteral("word.counterweight"), CaptionStyle::Plain});
    return tabs;
}

// The notebook has four pages: 0 empty, 1 and 2 from the field tables, 3 the tabs of the building
// set. A new field page would shift the building set to another index.
QWidget* ObjectEditPageBuilder::SuperstructureTab()
{
    auto* tab = Named(new QWidget, "tsSuperstructure");
    auto* layout = new QVBoxLayout(tab);
    m_form.nbSuperstructure = Named(new QStackedWidget, "nbSuperstructure");
    Stacked(m_form.nbSuperstructure, EmptyPage());
    for (const std::vector<PageField>& page : SuperstructurePages())
        Stacked(m_form.nbSuperstructure, FieldPage(page, true));
    Stacked(m_form.nbSuperstructure, BuildingSetSuperstructure());
    layout->addWidget(m_form.nbSuperstructure);
    return tab;
}

// The pages are 0 empty, 1 to 3 the three sketches and 4 the outrigger list. The sketches have no
// layout for loose labels, so the extra captions are made as children of the panel and moved to
// fixed pixels.
QWidget* ObjectEditPageBuilder::OutriggerTab()
{
    auto* tab = Named(new QWidget, "tsOutrigger");
    auto* layout = new QVBoxLayout(tab);
    m_form.nbOutrigger = Named(new QStackedWidget, "nbOutrigger");
    Stacked(m_form.nbOutrigger, EmptyPage());
    QWidget* straight = Stacked(m_form.nbOutrigger, SketchPage("Outrigger1", true));
    QLabel* centre = Caption("lblDrehmitte", "word.rotationcenter", CaptionStyle::Plain, straight);
    centre->move(160, 95);
    QWidget* swung = Stacked(m_form.nbOutrigger, SketchPage("imgSternabstuetzung", true));
    Caption("Label35", "word.angle", CaptionStyle::Colon, swung)->move(140, 8);
    QWidget* front = Stacked(m_form.nbOutrigger, SketchPage("imgOutrigger3", false));
    Caption("Label61", "word.angle", CaptionStyle::Colon, front)->move(200, 8);
    Stacked(m_form.nbOutrigger, ListPage(m_form.ToolBarOutrigger, "ToolBarOutrigger", m_form.lvOutrigger,
                                         "lvOutrigger", {"word.outriggers"}, 0));
    layout->addWidget(m_form.nbOutrigger);
    return tab;
}

QWidget* ObjectEditPageBuilder::BoomTab()
{
    auto* tab = Named(new QWidget, "tsBoom");
    auto* layout = new QVBoxLayout(tab);
    m_form.pgcBoom = Named(new QTabWidget, "pgcBoom");
    // Adds a page without a title and records the title's key for translation. The pages appear in
    // the order of the calls below.
    auto addTab = [this](QWidget* page, const char* name, const char* key) {
        m_form.pgcBoom->addTab(Named(page, name), QString());
        m_captions.push_back({page, QString::fromLatin1(key), CaptionStyle::Plain});
    };

    // The group box is put into a layout aligned to the top left, so it keeps its natural size
    // instead of filling the page.
    auto* common = new QWidget;
    auto* group = Named(new QGroupBox(common), "grpDisplayWidths");
    m_captions.push_back({group, QStringLiteral("word.displaywidth"), CaptionStyle::Plain});
    auto* grid = new QGridLayout(group);
    grid->addWidget(Caption("lblDisplayWidthMainBoom", "word.boom", CaptionStyle::Colon), 0, 0);
    grid->addWidget(MeasureEdit("edtBoomWidth", 0, false), 0, 1);
    grid->addWidget(Unit("lbl_m1"), 0, 2);
    grid->addWidget(Caption("lblDisplayWidthShortJib", "word.shortjib", CaptionStyle::Colon), 1, 0);
    grid->addWidget(MeasureEdit("edtPikeWidth", 0, false), 1, 1);
    grid->addWidget(Unit("lbl_m2"), 1, 2);
    (new QVBoxLayout(common))->addWidget(group, 0, Qt::AlignTop | Qt::AlignLeft);
    addTab(common, "tsCommon", "word.misc");

    addTab(SketchPage("img1", false), "tsAddOn", "word.additonal");

    auto* luffing = new QWidget;
    auto* luffingGrid = new QGridLayout(luffing);
    luffingGrid->addWidget(Caption("lblLuffingJibStyle", "word.style", CaptionStyle::Plain), 0, 0);
    // The three styles match the three pages added below: empty, "img2" and "img3". A further
    // style needs a page at the same index.
    m_form.cbbLuffingJibType = StyleList("cbbLuffingJibType", 3, 40);
    QObject::connect(m_form.cbbLuffingJibType, &QComboBox::activated, &m_form,
                     [this]() { m_form.cbbLuffingJibTypeChange(); });
    luffingGrid->addWidget(m_form.cbbLuffingJibType, 0, 1);
    m_form.nbLuffingJib = Named(new QStackedWidget, "nbLuffingJib");
    Stacked(m_form.nbLuffingJib, EmptyPage());
    Stacked(m_form.nbLuffingJib, SketchPage("img2", false));
    Stacked(m_form.nbLuffingJib, SketchPage("img3", false));
    luffingGrid->addWidget(m_form.nbLuffingJib, 1, 0, 1, 3);
    luffingGrid->setColumnStretch(2, 1);
    addTab(luffing, "tsLuffingJib", "word.luffingjib");

    auto* selfErecting = new QWidget;
    auto* selfGrid = new QGridLayout(selfErecting);
    selfGrid->addWidget(Caption("lbl4", "word.style", CaptionStyle::Plain), 0, 0);
    // Built like the luffing jib tab: four styles for the empty page and the three sketches.
    m_form.cbbSelferectingMobileCranes = StyleList("cbbSelferectingMobileCranes", 4, 40);
    QObject::connect(m_form.cbbSelferectingMobileCranes, &QComboBox::activated, &m_form,
                     [this]() { m_form.cbbSelferectingMobileCranesChange(); });
    selfGrid->addWidget(m_form.cbbSelferectingMobileCranes, 0, 1);
    m_form.nbcbbSelferectingMobileCranes = Named(new QStackedWidget, "nbcbbSelferectingMobileCranes");
    Stacked(m_form.nbcbbSelferectingMobileCranes, EmptyPage());
    for (const char* picture : {"img4", "img5", "img7"})
        Stacked(m_form.nbcbbSelferectingMobileCranes, SketchPage(picture, false));
    selfGrid->addWidget(m_form.nbcbbSelferectingMobileCranes, 1, 0, 1, 3);
    selfGrid->setColumnStretch(2, 1);
    addTab(selfErecting, "tsSelferrectionMobileCrane", "word.selferectingmobilecranes");

    // A width of 200 keeps the ID column in sight here, while the other lists pass 0 and hide it.
    addTab(ListPage(m_form.tlbLatticeCrane, "tlbLatticeCrane", m_form.lvOperatingmode, "lvOperatingmode",
                    {"word.operatingmode"}, 200),
           "tsOperatingmode", "word.operatingmode");
    addTab(ListPage(m_form.tlbSuspendCW, "tlbSuspendCW", m_form.lvSuspendCounterweight, "lvSuspendCounterweight",
                    {"word.suspendcounterweight"}, 0),
           "tsSuspendCounterweight", "word.suspendcounterweight");
    layout->addWidget(m_form.pgcBoom);
    return tab;
}

// Builds a page with a tool bar above a read-only list and hands both back through `bar` and
// `list`, which are form members. `columnKeys` names the columns after the ID column, so two keys
// make three columns.
QWidget* ObjectEditPageBuilder::ListPage(QToolBar*& bar, const char* barName, QTreeWidget*& list,
                                         const char* listName, const std::vector<const char*>& columnKeys,
                                         int idWidth)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    bar = Named(new QToolBar, barName);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    layout->addWidget(bar);
    list = Named(new QTreeWidget, listName);
    list->setRootIsDecorated(false);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnCount(int(columnKeys.size()) + 1);
    QStringList titles{QStringLiteral("ID")};
    // The other headers start out blank; one title per column keeps Qt from showing default column
    // numbers.
    for (size_t i = 0; i < columnKeys.size(); ++i)
        titles << QString();
    list->setHeaderLabels(titles);
    list->setColumnWidth(0, idWidth);
    // The hidden column still exists, so an item's ID stays readable at column 0 and the texts
    // start at column 1.
    if (idWidth == 0)
        list->setColumnHidden(0, true);
    // The lambda runs at once and stores a QStringList copy, so nothing points to the caller's
    // temporary vector afterwards. Key i belongs to column i + 1.
    list->setProperty("columnKeys", [&columnKeys]() {
        QStringList keys;
        for (const char* key : columnKeys)
            keys << QString::fromLatin1(key);
        return keys;
    }());
    layout->addWidget(list, 1);
    return page;
}
