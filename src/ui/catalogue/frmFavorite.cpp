/*
 * Edits one fleet entry in a modal dialog: its numbers, colours, outrigger values and the folder
 * it lies in. Callers set CraneID for a new entry, call LoadFleetEntry, may then override the
 * colours or the folder, and call ShowModal. btnOKClick gathers the controls into a record and
 * saves it, leaving the id in FleetID; the cancel button sets that to -1. The folder tree is a
 * live editor of its own: folder changes reach the database at once and survive a cancel. Most
 * captions are kept as language keys, which Translate turns into text.
 */
#include "ui/catalogue/frmFavorite.h"

#include "app/cApp.h"
#include "app/cOptions.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "core/NumberText.h"
#include "crane/core/cKran.h"
#include "crane/superstructure/cKranSuperstructure.h"
#include "crane/undercarriage/cKranChassis.h"
#include "db/CraneList.h"
#include "db/FleetEntryRecord.h"
#include "db/cSqliteDB.h"
#include "db/widgets/CraneListViews.h"
#include "editors/widgets/DialogButtons.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "platform/widgets/TColorPanel.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/catalogue/FleetFolderTree.h"
#include "ui/frmMain.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>


namespace {

cApp& App()
{
    return *cApp::GetInstance();
}

QString Text(const char* key)
{
    return App().Language->GetText(QString::fromLatin1(key));
}

template <class Widget>
Widget* Named(QWidget* parent, const char* name)
{
    auto* widget = new Widget(parent);
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLineEdit* Edit(QWidget* parent, const char* name)
{
    return Named<QLineEdit>(parent, name);
}

QLineEdit* NumberEdit(QWidget* parent, const char* name)
{
    QLineEdit* edit = Edit(parent, name);
    velmarond::NumericKeyEventFilter::Install(edit, false);
    return edit;
}

QLabel* Label(QWidget* parent, const char* name)
{
    return Named<QLabel>(parent, name);
}

// Plain text, so that a manufacturer or title containing markup characters is shown as it is.
QLabel* BoldLabel(QWidget* parent, const char* name)
{
    QLabel* label = Label(parent, name);
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QPushButton* PanelButton(QWidget* panel, const char* name, int picture)
{
    auto* button = Named<QPushButton>(panel, name);
    button->setIcon(velmarond::MainIcon(picture));
    return button;
}

// The foot shape pictures of the two buttons: a square, a circle.
QIcon FootIcon(bool circle)
{
    // Both shapes keep more than two pixels clear of the edge, pen included: the square ends at
    // 3.5 + 13 + 0.75 = 17.25 and the circle at 3 + 14 + 0.75 = 17.75 of 20.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1.5));
    painter.setBrush(QColor(160, 160, 160));
    if (circle)
        painter.drawEllipse(QRectF(3, 3, 14, 14));
    else
        painter.drawRect(QRectF(3.5, 3.5, 13, 13));
    return QIcon(pixmap);
}

// Caption, field and unit side by side in a line of the grid.
void AddFieldRow(QGridLayout* grid, int row, std::initializer_list<QWidget*> widgets)
{
    int column = 0;
    for (QWidget* widget : widgets)
        grid->addWidget(widget, row, column++);
}

QToolButton* FootButton(QWidget* parent, const char* name, bool circle)
{
    auto* button = Named<QToolButton>(parent, name);
    button->setCheckable(true);
    button->setIcon(FootIcon(circle));
    button->setIconSize(QSize(20, 20));
    button->setAutoRaise(true);
    return button;
}

QString NumberOf(double value)
{
    return FloatToStr(value);
}

double NumberIn(const QLineEdit* edit)
{
    return StrToFloatLocale(edit->text());
}

} // namespace

TFormFavorite::TFormFavorite(QWidget* owner)
    : QDialog(owner, FixedDialogFlags())
{
    setObjectName(QStringLiteral("FormFavorite"));
    QVBoxLayout* frame = DialogFrame(this);
    auto* body = new QHBoxLayout;
    body->setContentsMargins(10, 10, 10, 10);
    body->setSpacing(12);
    body->addWidget(BuildEntryFields());
    body->addWidget(BuildFolderTree(), 1);
    frame->addLayout(body, 1);

    pnlButtons = AddButtonPanel(this, frame, "Bevel1", "pnlButtons");
    btnHelp = PanelButton(pnlButtons, "btnHelp", velmarond::ImgHelp);
    btnCancel = PanelButton(pnlButtons, "btnCancel", velmarond::ImgCancel);
    btnOK = PanelButton(pnlButtons, "btnOK", velmarond::ImgOK);
    btnOK->setDefault(true);
    // Relies on AddButtonPanel giving its panel a box layout. Help goes to the left end, and the
    // stretch at index 1 pushes Cancel and OK to the right.
    auto* buttons = static_cast<QBoxLayout*>(pnlButtons->layout());
    buttons->insertWidget(0, btnHelp);
    buttons->insertStretch(1, 1);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnOK);

    connect(btnOK, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancelClick(); });
    connect(btnHelp, &QPushButton::clicked, this, [this] { btnHelpClick(); });
    connect(pnlChassisColor, &TColorPanel::clicked, this, [this] { pnlChassisColorClick(pnlChassisColor); });
    connect(pnlSuperstructureColor, &TColorPanel::clicked, this,
            [this] { pnlChassisColorClick(pnlSuperstructureColor); });

    // The size is fixed only after the captions are in, since their length enters sizeHint; at
    // least 620 by 430 is kept. Outrigger fields hidden later therefore leave the window as large
    // as it is.
    Translate();
    ApplyColors();
    setFixedSize(sizeHint().expandedTo(QSize(620, 430)));
    FillFleetTree();
}

TFormFavorite::~TFormFavorite()
{
    // The help window may be docked to this dialog, so it is set free before the dialog goes. The
    // supporter itself can be absent.
    if (cSupporter* supporter = App().Supporter)
        supporter->Float();
}

velmarond::FleetEntryFormFactory TFormFavorite::Factory()
{
    // The caller owns the dialog through the unique_ptr and must let it go before the main window,
    // which as its Qt parent would delete it as well.
    return [] { return std::unique_ptr<velmarond::IFleetEntryForm>(new TFormFavorite(VLMMain)); };
}

QLabel* TFormFavorite::KeyedLabel(QWidget* parent, const char* name, const char* key)
{
    QLabel* label = Label(parent, name);
    m_captions.push_back({label, key});
    return label;
}

QWidget* TFormFavorite::BuildEntryFields()
{
    auto* fields = new QWidget(this);
    auto* grid = new QGridLayout(fields);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnMinimumWidth(1, 170);
    lblManufacturer = BoldLabel(fields, "lblManufacturer");
    lblCraneTitle = BoldLabel(fields, "lblCraneTitle");
    edtFahrzeugnummer = Edit(fields, "edtFahrzeugnummer");
    edtRegistrationNo = Edit(fields, "edtRegistrationNo");
    edtVintage = Edit(fields, "edtVintage");
    edtSerialnumber = Edit(fields, "edtSerialnumber");
    edtChassisnumber = Edit(fields, "edtChassisnumber");
    pnlChassisColor = Named<TColorPanel>(fields, "pnlChassisColor");
    pnlSuperstructureColor = Named<TColorPanel>(fields, "pnlSuperstructureColor");
    for (TColorPanel* panel : {pnlChassisColor, pnlSuperstructureColor})
        panel->setFixedSize(60, 20);

    // A row with shown false is hidden but still in use: LoadFleetEntry fills its field and
    // btnOKClick saves it, so the vehicle number, vintage and chassis number of a stored entry
    // pass unchanged through an edit.
    struct Row
    {
        const char* label;
        const char* key;
        QWidget* field;
        bool shown;
    };
    const Row rows[] = {
        {"lblManufacturerCaption", "word.manufacturer", lblManufacturer, true},
        {"lblCraneTitleCaption", "word.title", lblCraneTitle, true},
        {"lblFahrzeugnummer", "word.vehiclenumber", edtFahrzeugnummer, false},
        {"lblRegistrationNo", "word.registrationnumber", edtRegistrationNo, true},
        {"lblVintage", "word.vintage", edtVintage, false},
        {"lblSerialnumber", "word.serialnumber", edtSerialnumber, false},
        {"lblChassisnumber", "word.chassis.number", edtChassisnumber, false},
        {"lblChassisColor", "word.chassis.color", pnlChassisColor, true},
        {"lblSuperstructureColor", "word.superstructure.color", pnlSuperstructureColor, true},
    };
    int line = 0;
    for (const Row& row : rows) {
        QLabel* label = KeyedLabel(fields, row.label, row.key);
        grid->addWidget(label, line, 0);
        grid->addWidget(row.field, line, 1, Qt::AlignLeft);
        label->setVisible(row.shown);
        row.field->setVisible(row.shown);
        ++line;
    }
    // line is 9 here, one past the nine rows 0 to 8, so the outrigger group fills row 9 over both
    // columns and the empty row 10 takes up spare height.
    grid->addWidget(BuildOutriggerGroup(), line, 0, 1, 2);
    grid->setRowStretch(line + 1, 1);
    return fields;
}

QWidget* TFormFavorite::BuildFolderTree()
{
    auto* side = new QWidget(this);
    auto* layout = new QVBoxLayout(side);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(KeyedLabel(side, "lblFavoriteFolder", "word.favoritefolder"));
    ToolBar1 = Named<QToolBar>(side, "ToolBar1");
    ToolBar1->setIconSize(QSize(16, 16));
    tvOverview = Named<QTreeWidget>(side, "tvOverview");
    tvOverview->setHeaderHidden(true);
    tvOverview->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Deleting a folder takes its entries with it, so a stored entry is first moved to -1, outside
    // the folders. A new entry has no FleetID yet and nothing to move. Afterwards the node with id
    // -1 is selected, because the folder chosen before may be gone and btnOKClick saves into the
    // selected node.
    Folders = new velmarond::FleetFolderTree(
        tvOverview, []() -> cSqliteDB& { return *App().Database; },
        {[this] {
             // The entry being edited is kept out of the folder going.
             if (FleetID != -1)
                 velmarond::MoveFleetEntry(*App().Database, FleetID, -1);
         },
         [this] {
             FillFleetTree();
             SelectFolder(-1);
         }},
        this);
    ToolBar1->addAction(Folders->actFavoriteFolderAdd);
    ToolBar1->addAction(Folders->actFavoriteFolderRename);
    ToolBar1->addAction(Folders->actFavoriteFolderDelete);
    // FleetFolderTree does not watch the selection itself; without this connection rename and
    // delete would keep their old state.
    connect(tvOverview, &QTreeWidget::currentItemChanged, this, [this] { Folders->SelectionChanged(); });
    layout->addWidget(ToolBar1);
    layout->addWidget(tvOverview, 1);
    side->setMinimumWidth(220);
    return side;
}

QGroupBox* TFormFavorite::BuildOutriggerGroup()
{
    gbOutriggerLoad = Named<QGroupBox>(this, "gbOutriggerLoad");
    auto* grid = new QGridLayout(gbOutriggerLoad);
    m_massText = KeyedLabel(gbOutriggerLoad, "lblTotalCraneMassText", "favorite.totalcranemasstext");
    m_massText->setWordWrap(true);
    grid->addWidget(m_massText, 0, 0, 1, 3);
    editCraneMass = NumberEdit(gbOutriggerLoad, "editCraneMass");
    m_massUnit = Label(gbOutriggerLoad, "lblCraneMassUnit");
    AddFieldRow(grid, 1, {KeyedLabel(gbOutriggerLoad, "lblCraneMass", "word.cranemass"), editCraneMass, m_massUnit});

    m_footText = KeyedLabel(gbOutriggerLoad, "lblOutriggerFootType", "favorite.outriggerfoottype");
    grid->addWidget(m_footText, 2, 0);
    auto* shapes = new QHBoxLayout;
    sbOutriggerFootRectangle = FootButton(gbOutriggerLoad, "sbOutriggerFootRectangle", false);
    sbOutriggerFootCircle = FootButton(gbOutriggerLoad, "sbOutriggerFootCircle", true);
    auto* group = new QButtonGroup(gbOutriggerLoad);
    group->setExclusive(true);
    group->addButton(sbOutriggerFootRectangle);
    group->addButton(sbOutriggerFootCircle);
    // Checking a button in code emits no clicked signal; the matching caption and width row come
    // with the call at the end of Translate.
    sbOutriggerFootRectangle->setChecked(true);
    shapes->addWidget(sbOutriggerFootRectangle);
    shapes->addWidget(sbOutriggerFootCircle);
    shapes->addStretch();
    grid->addLayout(shapes, 2, 1, 1, 2);

    // Made without a key, as its text depends on the foot shape: sbOutriggerFootRectangleClick
    // writes it.
    lblOutriggerDiameterLength = Label(gbOutriggerLoad, "lblOutriggerDiameterLength");
    edtOutriggerDiameterLength = NumberEdit(gbOutriggerLoad, "edtOutriggerDiameterLength");
    m_lengthUnit = Label(gbOutriggerLoad, "lblOutriggerDiameterLengthUnit");
    AddFieldRow(grid, 3, {lblOutriggerDiameterLength, edtOutriggerDiameterLength, m_lengthUnit});
    lblOutriggerWidth = KeyedLabel(gbOutriggerLoad, "lblOutriggerWidth", "word.width");
    edtOutriggerWidth = NumberEdit(gbOutriggerLoad, "edtOutriggerWidth");
    lblOutriggerWidthUnit = Label(gbOutriggerLoad, "lblOutriggerWidthUnit");
    AddFieldRow(grid, 4, {lblOutriggerWidth, edtOutriggerWidth, lblOutriggerWidthUnit});

    connect(sbOutriggerFootRectangle, &QToolButton::clicked, this, [this] { sbOutriggerFootRectangleClick(); });
    connect(sbOutriggerFootCircle, &QToolButton::clicked, this, [this] { sbOutriggerFootRectangleClick(); });
    return gbOutriggerLoad;
}

void TFormFavorite::Translate()
{
    const cLanguage& language = *App().Language;
    velmarond::Translate(language, this, QStringLiteral("favorite"));
    setWindowTitle(language.GetText(QStringLiteral("favorite")));
    for (const Caption& caption : m_captions) {
        const QString text = language.GetText(QString::fromLatin1(caption.key));
        // The mass and foot type texts stand without a colon; the other captions get one, so the
        // text of word.width is shown with a colon after it.
        velmarond::SetPlainText(caption.label, caption.label == m_massText || caption.label == m_footText ? text
                                                                                         : text + QStringLiteral(":"));
    }
    gbOutriggerLoad->setTitle(Text("favorite.outriggerloadtext"));
    Folders->Translate(language);
    velmarond::Translate(language, btnHelp, QStringLiteral("word.help"));
    velmarond::Translate(language, btnCancel, QStringLiteral("favorite.cancel"));
    velmarond::Translate(language, btnOK, QStringLiteral("favorite.ok"));
    velmarond::SetPlainText(m_massUnit, App().GetWeightUnitText());
    velmarond::SetPlainText(m_lengthUnit, App().GetLengthUnitText());
    velmarond::SetPlainText(lblOutriggerWidthUnit, App().GetLengthUnitText());
    // Renews the length or diameter caption, which is not among m_captions and would otherwise
    // keep the former language.
    sbOutriggerFootRectangleClick();
}

void TFormFavorite::ApplyColors()
{
    ApplyDialogColors(this, {pnlButtons});
}

void TFormFavorite::FillFleetTree()
{
    const TImageList* images = VLMMain ? &VLMMain->ImageList16x16Main : nullptr;
    // The qualified name is needed: without it the call would find the member of the same name,
    // which takes no arguments.
    velmarond::FillFleetTree(tvOverview, *App().Database, *App().Language, images);
}

void TFormFavorite::SelectFolder(int folderId)
{
    // Walks the nodes from the top, collapsed branches included, and stops at the first match. An
    // id that no node has leaves the selection as it was.
    for (QTreeWidgetItemIterator it(tvOverview); *it; ++it) {
        if (velmarond::NodeDataOf(*it).id == folderId) {
            tvOverview->setCurrentItem(*it);
            return;
        }
    }
}

// With -1 a new entry starts, for which CraneID must already be set; otherwise the record names
// the crane and replaces CraneID. If no record can be read, nothing is filled from it and CraneID
// stays. The crane model comes last, as it needs the final CraneID.
void TFormFavorite::LoadFleetEntry(int fleetId)
{
    FleetID = fleetId;
    if (fleetId == -1) {
        for (QLineEdit* edit : {edtFahrzeugnummer, edtRegistrationNo, edtVintage, edtSerialnumber, edtChassisnumber,
                                editCraneMass, edtOutriggerDiameterLength, edtOutriggerWidth})
            edit->clear();
        pnlChassisColor->SetColor(App().Options->GetDefaultFavoriteChassisColor());
        pnlSuperstructureColor->SetColor(App().Options->GetDefaultFavoriteSuperstructureColor());
    } else if (const auto entry = velmarond::ReadFleetEntry(*App().Database, fleetId)) {
        CraneID = entry->craneId;
        edtFahrzeugnummer->setText(entry->vehicleNumber);
        edtRegistrationNo->setText(entry->registration);
        edtVintage->setText(entry->vintage);
        edtSerialnumber->setText(entry->serialNumber);
        edtChassisnumber->setText(entry->chassisNumber);
        ApplySettings(entry->settings);
    }
    if (CraneID != -1)
        LoadCraneModel();
}

// The settings text may lack values; a missing one leaves its control as it is. Foot type 0 checks
// the rectangle, another value the circle.
void TFormFavorite::ApplySettings(const QString& text)
{
    const velmarond::FleetSettings settings = velmarond::ReadFleetSettings(text);
    if (settings.chassisColor)
        pnlChassisColor->SetColor(*settings.chassisColor);
    if (settings.superstructureColor)
        pnlSuperstructureColor->SetColor(*settings.superstructureColor);
    if (settings.mass)
        editCraneMass->setText(NumberOf(*settings.mass));
    if (settings.footType) {
        (*settings.footType == 0 ? sbOutriggerFootRectangle : sbOutriggerFootCircle)->setChecked(true);
        // setChecked emits no clicked signal, so the caption and the width row are adjusted by
        // this call.
        sbOutriggerFootRectangleClick();
    }
    if (settings.footLength)
        edtOutriggerDiameterLength->setText(NumberOf(*settings.footLength));
    if (settings.footWidth)
        edtOutriggerWidth->setText(NumberOf(*settings.footWidth));
}

// Reads the crane into a temporary object for its names, serial number, colours and outrigger
// support. The colours are only kept for UseCraneModelColors; the panels are not touched, so a
// stored entry's own colours stay.
void TFormFavorite::LoadCraneModel()
{
    cKran crane(nullptr, *App().Options);
    // Without the model its outrigger support is unknown, so the group is hidden; the other fields
    // remain usable.
    if (!crane.LoadFromDB(*App().Database, CraneID)) {
        gbOutriggerLoad->setVisible(false);
        return;
    }
    edtSerialnumber->setText(crane.GetSerialNumber());
    velmarond::SetPlainText(lblManufacturer, crane.GetManufacturer());
    velmarond::SetPlainText(lblCraneTitle, crane.GetCraneTitle());
    m_craneChassisColor = crane.GetChassis()->GetColorFill();
    m_craneSuperstructureColor = crane.GetSuperstructure()->GetColorFill();
    QString messageKey;
    // Hiding the group does not empty it: BuildSettings still reads its fields.
    gbOutriggerLoad->setVisible(crane.CheckOutriggerSupport(messageKey));
}

// Needs a crane loaded through LoadFleetEntry before; only then are the two colours known.
void TFormFavorite::UseCraneModelColors()
{
    pnlChassisColor->SetColor(m_craneChassisColor);
    pnlSuperstructureColor->SetColor(m_craneSuperstructureColor);
}

// Fills controls that LoadFleetEntry clears for a new entry, so it has to be called after it.
void TFormFavorite::FillFromCrane(const CraneValues& values)
{
    pnlChassisColor->SetColor(values.chassisColor);
    pnlSuperstructureColor->SetColor(values.superstructureColor);
    editCraneMass->setText(NumberOf(values.mass));
    (values.footType == 0 ? sbOutriggerFootRectangle : sbOutriggerFootCircle)->setChecked(true);
    sbOutriggerFootRectangleClick();
    edtOutriggerDiameterLength->setText(NumberOf(values.footLength));
    edtOutriggerWidth->setText(NumberOf(values.footWidth));
}

void TFormFavorite::sbOutriggerFootRectangleClick()
{
    // With a circle the length field serves as the diameter and the width row is hidden. The width
    // keeps its text: after a rectangle of 0.6 by 0.5, switching to the circle shows diameter 0.6
    // and still saves 0.5 as the width.
    const bool rectangle = sbOutriggerFootRectangle->isChecked();
    velmarond::SetPlainText(lblOutriggerDiameterLength, Text(rectangle ? "word.length" : "word.diameter") + QStringLiteral(":"));
    for (QWidget* width : std::initializer_list<QWidget*>{lblOutriggerWidth, edtOutriggerWidth, lblOutriggerWidthUnit})
        width->setVisible(rectangle);
}

QString TFormFavorite::BuildSettings() const
{
    return velmarond::FleetSettingsText(pnlChassisColor->Color(), pnlSuperstructureColor->Color(),
                                        NumberIn(editCraneMass), sbOutriggerFootRectangle->isChecked() ? 0 : 1,
                                        NumberIn(edtOutriggerDiameterLength), NumberIn(edtOutriggerWidth));
}

// Taking the focus makes an open folder name editor commit, and through Edited the name is in the
// database before the entry is saved.
void TFormFavorite::btnOKClick()
{
    // Ends a pending edit of a folder name first.
    btnOK->setFocus();
    const QTreeWidgetItem* folder = tvOverview->currentItem();
    velmarond::FleetEntryRecord entry;
    entry.id = FleetID;
    entry.craneId = CraneID;
    entry.vehicleNumber = edtFahrzeugnummer->text();
    entry.registration = edtRegistrationNo->text();
    entry.vintage = edtVintage->text();
    entry.serialNumber = edtSerialnumber->text();
    entry.chassisNumber = edtChassisnumber->text();
    entry.settings = BuildSettings();
    // Without a selected node the entry is stored with -1, outside the folders.
    entry.folderId = folder ? velmarond::NodeDataOf(folder).id : -1;
    const int saved = velmarond::SaveFleetEntry(*App().Database, entry);
    // A failed save leaves the dialog open with the input intact, so the user can try again.
    if (saved == -1) {
        MsgError(Text("msg.favorite.savefail"));
        return;
    }
    // Set before accept, so the caller finds the saved id and folder when ShowModal returns.
    FleetTreeID = entry.folderId;
    FleetID = saved;
    accept();
}

void TFormFavorite::btnCancelClick()
{
    FleetID = -1;
    reject();
}

void TFormFavorite::btnHelpClick()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ToggleDocked(this);
}

void TFormFavorite::pnlChassisColorClick(TColorPanel* panel)
{
    TColor color = panel->Color();
    if (velmarond::SelectColor(this, color))
        panel->SetColor(color);
}

void TFormFavorite::ShowModal()
{
    exec();
}

void TFormFavorite::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (cSupporter* supporter = App().Supporter) {
        // A help window already open is docked to the dialog, a closed one is not; the help for
        // this dialog is requested in both cases.
        if (supporter->GetVisible())
            supporter->Dock(this);
        supporter->ShowByComponent(this);
    }
    // Done on showing rather than on loading, because callers such as NewEntryInFolder set
    // FleetTreeID after LoadFleetEntry.
    SelectFolder(FleetTreeID);
}
