/*
 * Builds the options dialog in code and carries settings between a cOptions object and the
 * widgets. Execute drives one run: it constructs the dialog, picks a page, fills the widgets, runs
 * the dialog modally and writes back only after a successful OK. Three tables pair widgets with
 * getters, setters and default values; Fill, Store and the default button loop over them. The rows
 * reach their widgets through pointers to members, so the pages must be built before a table is
 * walked. m_imperial, read once at construction, chooses between metres and feet, and m_tag
 * carries the outcome back to Execute.
 */
#include "ui/frmOptions.h"

#include "core/NumberText.h"
#include "app/cApp.h"
#include "core/cColor.h"
#include "language/cLanguage.h"
#include "app/cOptions.h"
#include "app/cSkin.h"
#include "language/widgets/LanguageTranslator.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "platform/widgets/CommonDialogs.h"
#include "platform/widgets/NumericKeyEventFilter.h"
#include "platform/widgets/TColorPanel.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/frmMain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <memory>

namespace {

using velmarond::ImgCancel;
using velmarond::ImgDefault;
using velmarond::ImgHelp;
using velmarond::ImgOK;

// A number edit bound to an option. setFeet is null for keys without a feet
// twin. fallback: what unreadable text is stored as; reset: what the default
// button puts in, with its pattern.
struct NumberField
{
    // A pointer to the member, not to a widget: the table is shared by all dialog instances, and
    // each use binds it to the current one with this->*edit.
    QLineEdit* TFormOptions::*edit;
    // Pattern for Fill. Store reads the shown text back, so the decimals here also limit what can
    // be stored: a line width of 0.05 needs "0.00".
    const char* pattern;
    // One getter serves both unit systems, while writing is split into set and setFeet.
    double (cOptions::*get)() const;
    void (cOptions::*set)(double);
    // When this is null, Store calls set even in an imperial session, as for the angles and the
    // pressure factor, which have no length unit.
    void (cOptions::*setFeet)(double);
    double fallback;
    // Read only together with setFeet; rows with a null setFeet use fallback in both unit systems.
    double fallbackFeet;
    // Independent of fallback: the luffing jib step falls back to 2 on unreadable text, but the
    // default button puts in 1.
    double reset;
    const char* resetPattern;
    // Used whenever the session is imperial, even for rows without setFeet, so those rows must
    // repeat the metric value here, as the pressure factor does with 0.65 twice.
    double resetFeet;
    const char* resetPatternFeet;
};

const std::vector<NumberField>& NumberFields()
{
    using F = TFormOptions;
    using O = cOptions;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid and the loops cost no copies.
    static const std::vector<NumberField> fields = {
        // No fallback: text that is no factor keeps the stored one.
        {&F::edtCranePressureCalcFactor, "0.00", &O::GetCranePressureFactor, &O::SetCranePressureFactor, nullptr,
         std::nan(""), std::nan(""), 0.65, "0.00", 0.65, "0.00"},
        {&F::edtFontSize, "0.0", &O::GetFontSize, &O::SetFontSizeM, &O::SetFontSizeFt, 1.0, 3.0, 1.0, "0.0", 3.0, "0.0"},
        {&F::edtBoomWidth, "0.0", &O::GetMainBoomWidth, &O::SetMainBoomWidthM, &O::SetMainBoomWidthFt, 0.8, 2.6, 0.8,
         "0.0", 2.6, "0.0"},
        {&F::edtPikeWidth, "0.0", &O::GetShortJibWidth, &O::SetShortJibWidthM, &O::SetShortJibWidthFt, 0.6, 1.3, 0.4,
         "0.0", 1.3, "0.0"},
        {&F::edtMoveRopeUpDown, "0.0", &O::GetMoveRope, &O::SetMoveRopeM, &O::SetMoveRopeFt, 0.5, 1.5, 0.5, "0.0",
         1.5, "0.0 "},
        {&F::edtHubEndAbschalter, "0.0", &O::GetMoveAntiTwoBlockSwitch, &O::SetMoveAntiTwoBlockSwitchM,
         &O::SetMoveAntiTwoBlockSwitchFt, 1.0, 3.0, 1.0, "0.0", 3.0, "0.0 "},
        {&F::edtDrawWidth, "0.00", &O::GetDrawingLineWidth, &O::SetDrawingLineWidthM, &O::SetDrawingLineWidthFt, 0.05,
         0.15, 0.05, "0.00", 0.15, "0.00"},
        {&F::edtRopeWidth, "0.00", &O::GetRopeWidth, &O::SetRopeWidthM, &O::SetRopeWidthFt, 0.1, 0.3, 0.05, "0.00",
         0.15, "0.00"},
        {&F::edtLoadWidth, "0.00", &O::GetLoadWidth, &O::SetLoadWidthM, &O::SetLoadWidthFt, 0.05, 0.15, 0.05, "0.00",
         0.15, "0.00"},
        {&F::edtMoveAngleMainBoom, "0.0", &O::GetMoveMainBoomAngle, &O::SetMoveMainBoomAngle, nullptr, 1, 1, 1, "0",
         1, "0"},
        {&F::edtMoveAngleLuffingJib, "0.0", &O::GetMoveLuffingJibAngle, &O::SetMoveLuffingJibAngle, nullptr, 2, 2, 1,
         "0", 1, "0"},
        {&F::edtMoveAngleChassis, "0.0", &O::GetMoveChassisAngle, &O::SetMoveChassisAngle, nullptr, 5, 5, 5, "0", 5,
         "0"},
        {&F::edtMoveAngleSuperstructure, "0.0", &O::GetMoveSuperstructureAngle, &O::SetMoveSuperstructureAngle,
         nullptr, 2, 2, 2, "0", 2, "0"},
        {&F::edtMoveAngleLoad, "0.0", &O::GetMoveLoadAngle, &O::SetMoveLoadAngle, nullptr, 5, 5, 5, "0", 5, "0"},
    };
    return fields;
}

// The edits that must not be empty, in the order the error box lists them.
const std::vector<std::pair<QLineEdit* TFormOptions::*, const char*>>& RequiredEdits()
{
    using F = TFormOptions;
    // Edits left out of this list may be empty on OK. Font, rope and load width and
    // edtHubEndAbschalter then get their fallback in Store, while the pressure factor has its own
    // check in PressureFactorTaken.
    static const std::vector<std::pair<QLineEdit* F::*, const char*>> edits = {
        {&F::edtBoomWidth, "options.fail1"},         {&F::edtPikeWidth, "options.fail2"},
        {&F::edtDrawWidth, "options.fail3"},         {&F::edtMoveAngleMainBoom, "options.fail5"},
        {&F::edtMoveAngleLuffingJib, "options.fail6"}, {&F::edtMoveAngleChassis, "options.fail7"},
        {&F::edtMoveAngleSuperstructure, "options.fail8"}, {&F::edtMoveRopeUpDown, "options.fail9"},
        {&F::edtMoveAngleLoad, "options.fail10"},
    };
    return edits;
}

// reset -1: the default button leaves the colour alone.
struct ColorField
{
    TColorPanel* TFormOptions::*panel;
    TColor (cOptions::*get)() const;
    void (cOptions::*set)(TColor);
    // The default button applies values from 0 upwards. Black is 0x000000 and therefore a real
    // default, as for the drawing pen, which is why the marker for "leave alone" has to be
    // negative.
    TColor reset;
};

const std::vector<ColorField>& ColorFields()
{
    using F = TFormOptions;
    using O = cOptions;
    // The constructor also walks this table to connect the clicks, so a panel listed here gets its
    // colour picker without further code.
    static const std::vector<ColorField> fields = {
        {&F::pnlDefaultFavoritChassisColor, &O::GetDefaultFavoriteChassisColor, &O::SetDefaultFavoriteChassisColor, -1},
        {&F::pnlDefaultFavoritSuperstructureColor, &O::GetDefaultFavoriteSuperstructureColor,
         &O::SetDefaultFavoriteSuperstructureColor, -1},
        {&F::pnlMainBoomColor, &O::GetMainBoomColor, &O::SetMainBoomColor, 0x0000FF},
        {&F::pnlMainBoomAddOnColor, &O::GetMainBoomAddOnColor, &O::SetMainBoomAddOnColor, 0xFF0000},
        {&F::pnlBoomExtensionColor, &O::GetExtensionColor, &O::SetExtensionColor, 0x808000},
        {&F::pnlRopeColor, &O::GetRopeColor, &O::SetRopeColor, 0x008080},
        {&F::pnlLoadColor, &O::GetLoadLineColor, &O::SetLoadLineColor, 0x0000FF},
        {&F::pnlDrawingPenColor, &O::GetDrawingLineColor, &O::SetDrawingLineColor, 0x000000},
        {&F::pnlTerrainLineColor, &O::GetTerrainLineColor, &O::SetTerrainLineColor, 0x000080},
        {&F::pnlTerrainFillColor, &O::GetTerrainFillColor, &O::SetTerrainFillColor, 0x93EEFF},
        {&F::pnlRiggingColor, &O::GetRiggingColor, &O::SetRiggingColor, 0x808080},
    };
    return fields;
}

// tick: whether the default button ticks the box (else it keeps its state).
struct CheckField
{
    QCheckBox* TFormOptions::*box;
    bool (cOptions::*get)() const;
    void (cOptions::*set)(bool);
    // False does not mean "untick": the default button can switch boxes on but never off, so a
    // ticked chkBeta stays ticked after a reset.
    bool tick;
};

const std::vector<CheckField>& CheckFields()
{
    using F = TFormOptions;
    using O = cOptions;
    static const std::vector<CheckField> fields = {
        {&F::chkBeta, &O::GetUpdateIncludeBeta, &O::SetUpdateIncludeBeta, false},
        {&F::CheckBoxMouseLine, &O::GetShowMouseLine, &O::SetShowMouseLine, true},
        {&F::CheckBoxPanoramaBackgrund, &O::GetShowPanorama, &O::SetShowPanorama, true},
        {&F::chkSuperstructurRotatingCircle, &O::GetShowSuperstructureCircle, &O::SetShowSuperstructureCircle, true},
        {&F::chkCoordinateArrows, &O::GetShowCoordArrow, &O::SetShowCoordArrow, true},
        {&F::chkShowRadiusCircle, &O::GetShowRadiusCircle, &O::SetShowRadiusCircle, false},
        {&F::chkPrintShowDateTime, &O::GetPrintShowDateTime, &O::SetPrintShowDateTime, false},
        {&F::chkPrintShowDocumentName, &O::GetPrintShowDocumentName, &O::SetPrintShowDocumentName, false},
        {&F::chkPrintShowFooter, &O::GetPrintShowFooter, &O::SetPrintShowFooter, false},
        {&F::chkPrintShowLogo, &O::GetPrintShowLogo, &O::SetPrintShowLogo, false},
        {&F::chkPrintShowProject, &O::GetPrintShowProject, &O::SetPrintShowProject, false},
    };
    return fields;
}

// Dereferences the instance without a test, so the application object must exist before a dialog
// is constructed and until it has been destroyed.
cApp& App() { return *cApp::GetInstance(); }

// Looks the key up in the current language at the time of the call. The result does not follow a
// later language change, so lasting texts have to be set again by Translate.
QString Text(const char* key)
{
    return App().Language->GetText(QString::fromLatin1(key));
}

QWidget* Line(QWidget* parent, int height, const QColor& colour)
{
    auto* line = new QWidget(parent);
    line->setFixedHeight(height);
    // A plain child widget does not paint its own background by default; without this the palette
    // colour below would not show.
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, colour);
    line->setPalette(palette);
    return line;
}

QLabel* Heading(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setBold(true);
    // Relative to the inherited font: with the dialog's 8 points the heading gets 11. The dialog
    // font must be given in points, because pointSize() returns -1 for a font sized in pixels.
    font.setPointSize(font.pointSize() + 3);
    label->setFont(font);
    return label;
}

} // namespace

// Returns true only if the options were written. On false the object passed in has not been
// changed, because the widgets hold all edits until Store runs.
bool TFormOptions::Execute(cOptions& options, int page)
{
    const auto dialog = std::make_unique<TFormOptions>();
    // Must come before exec: showEvent looks at which page button is checked to decide which page
    // and help text to open.
    dialog->SelectPage(page);
    dialog->Fill(options);
    dialog->exec();
    // The result of exec is not used; the tag decides. btnOKClick sets it to 1 after its checks
    // have passed, and reject sets it back to 0.
    if (dialog->Tag() == 0)
        return false;
    dialog->Store(options);
    return true;
}

TFormOptions::TFormOptions(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormOptions"));
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    setFont(font);
    setFixedSize(601, 482);
    // Kept for the whole life of the dialog, so the numbers on screen are written back through the
    // setters of the same unit system that was active at the start.
    m_imperial = Imperial();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    pnlTitle = new QWidget(this);
    pnlTitle->setObjectName(QStringLiteral("pnlTitle"));
    pnlTitle->setFixedHeight(67);
    auto* title = new QHBoxLayout(pnlTitle);
    Image2 = new QLabel(pnlTitle);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setPixmap(velmarond::ProductSymbol(48));
    lblTitle = new QLabel(pnlTitle);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    lblTitle->setFont(titleFont);
    title->addWidget(Image2);
    title->addWidget(lblTitle, 1);
    layout->addWidget(pnlTitle);
    layout->addWidget(Line(this, 4, Qt::gray));

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedWidth(111);
    auto* pages = new QVBoxLayout(Panel1);
    pages->setContentsMargins(5, 5, 5, 5);
    // A button group is exclusive by default, so checking one page button releases the others.
    // SelectPage and showEvent rely on at most one being checked.
    auto* group = new QButtonGroup(this);
    const auto pageButton = [&](const char* name, QStyle::StandardPixmap glyph) {
        auto* button = new QToolButton(Panel1);
        button->setObjectName(QString::fromLatin1(name));
        button->setCheckable(true);
        button->setAutoRaise(true);
        button->setFixedSize(101, 65);
        button->setIconSize(QSize(32, 32));
        button->setIcon(style()->standardIcon(glyph));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        group->addButton(button);
        pages->addWidget(button);
        return button;
    };
    sbCommon = pageButton("sbCommon", QStyle::SP_ComputerIcon);
    spPlaner = pageButton("spPlaner", QStyle::SP_DesktopIcon);
    sbPrint = pageButton("sbPrint", QStyle::SP_DriveHDIcon);
    pages->addStretch();
    middle->addWidget(Panel1);
    NotebookMain = new QStackedWidget(this);
    NotebookMain->setObjectName(QStringLiteral("NotebookMain"));
    // The order of these three calls fixes the page numbers: 0 common, 1 planner, 2 print.
    // SelectPage and the page click slots use the same numbers, so a new page belongs at the end
    // or all of them must change.
    NotebookMain->addWidget(BuildCommonPage());
    NotebookMain->addWidget(BuildPlannerPage());
    NotebookMain->addWidget(BuildPrintPage());
    middle->addWidget(NotebookMain, 1);
    layout->addLayout(middle, 1);

    layout->addWidget(Line(this, 4, Qt::black));
    Panel4 = new QWidget(this);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    Panel4->setFixedHeight(42);
    auto* buttons = new QHBoxLayout(Panel4);
    buttons->setContentsMargins(6, 5, 6, 5);
    const auto button = [&](const char* name, const char* key, int image) {
        auto* b = new QPushButton(Panel4);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(91, 31);
        b->setIcon(velmarond::MainIcon(image));
        // Push buttons in a dialog are auto-default, and a focused one would take the Enter key.
        // With this off, Enter goes to btnOK, the only button made default below.
        b->setAutoDefault(false);
        velmarond::SetLanguageKey(b, QString::fromLatin1(key));
        return b;
    };
    btnHelp = button("btnHelp", "word.help", ImgHelp);
    btnDefault = button("btnDefault", "options.default", ImgDefault);
    btnCancel = button("btnCancel", "options.cancel", ImgCancel);
    btnOK = button("btnOK", "options.ok", ImgOK);
    btnOK->setDefault(true);
    buttons->addWidget(btnHelp);
    buttons->addWidget(btnDefault);
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnOK);
    layout->addWidget(Panel4);

    velmarond::SetLanguageKey(this, QStringLiteral("options"));
    velmarond::SetLanguageKey(sbCommon, QStringLiteral("options.misc"));
    velmarond::SetLanguageKey(spPlaner, QStringLiteral("options.planner"));
    velmarond::SetLanguageKey(sbPrint, QStringLiteral("options.print"));

    connect(sbCommon, &QToolButton::clicked, this, &TFormOptions::sbCommonClick);
    connect(spPlaner, &QToolButton::clicked, this, &TFormOptions::spPlanerClick);
    connect(sbPrint, &QToolButton::clicked, this, &TFormOptions::sbPrintClick);
    connect(sbSelectSavingPathFolder, &QToolButton::clicked, this, &TFormOptions::sbSelectSavingPathFolderClick);
    connect(sbSelectDocuFolder, &QToolButton::clicked, this, &TFormOptions::sbSelectDocuFolderClick);
    // Runs after the pages are built, since the panel pointers are read here. The panel is
    // captured by value because the local variable is gone by the time of a click.
    for (const ColorField& field : ColorFields()) {
        TColorPanel* panel = this->*field.panel;
        connect(panel, &TColorPanel::clicked, this, [this, panel]() { pnlMainBoomColorClick(panel); });
    }
    connect(btnOK, &QPushButton::clicked, this, &TFormOptions::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TFormOptions::btnCancelClick);
    connect(btnDefault, &QPushButton::clicked, this, &TFormOptions::btnDefaultClick);
    connect(btnHelp, &QPushButton::clicked, this, &TFormOptions::btnHelpClick);

    // Needs every label, button and box in place, because it walks the widget tree and the lists
    // that the build methods have filled.
    Translate();
    ApplyColors();
}

// Undoes the docking from showEvent, so the supporter does not remain attached to a window that is
// going away. This also runs if the dialog was never shown.
TFormOptions::~TFormOptions()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->Float();
}

// The edit starts as a child of the dialog and moves to its page or group box when a layout there
// takes it in. The key filter is installed here, so number edits should be made through this
// method.
QLineEdit* TFormOptions::NumberEdit(const char* name)
{
    auto* edit = new QLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setFixedWidth(70);
    edit->setAlignment(Qt::AlignRight);
    velmarond::NumericKeyEventFilter::Install(edit, false);
    return edit;
}

TColorPanel* TFormOptions::ColorPanel(const char* name)
{
    auto* panel = new TColorPanel(this);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setFixedSize(50, 15);
    return panel;
}

QCheckBox* TFormOptions::CheckBox(const char* name, const char* key)
{
    auto* box = new QCheckBox(this);
    box->setObjectName(QString::fromLatin1(name));
    velmarond::SetLanguageKey(box, QString::fromLatin1(key));
    return box;
}

// With a colon the label gets no language key but goes into m_colonLabels, and Translate writes
// its text plus ':'. With a key as well, TranslateTree would handle the label too, and it knows
// nothing of the colon.
QLabel* TFormOptions::Label(const char* name, const char* key, bool colon)
{
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    if (colon)
        m_colonLabels.emplace_back(label, key);
    else
        velmarond::SetLanguageKey(label, QString::fromLatin1(key));
    return label;
}

QWidget* TFormOptions::BuildCommonPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    lblCommon = Heading(page, "lblCommon");
    grid->addWidget(lblCommon, 0, 0, 1, 3);
    // Takes two grid rows, the label in row and the edit with its button in row + 1, so the calls
    // with 1 and 3 fill rows 1 to 4 and the next free row is 5. The members are passed by
    // reference because the widgets are created in here.
    const auto folderRow = [&](int row, QLineEdit*& edit, QToolButton*& button, const char* editName,
                               const char* labelName, const char* labelKey, const char* buttonName) {
        grid->addWidget(Label(labelName, labelKey, false), row, 0, 1, 3);
        auto* line = new QHBoxLayout;
        edit = new QLineEdit(page);
        edit->setObjectName(QString::fromLatin1(editName));
        // The path cannot be typed; it changes only through the folder button beside it. Store
        // still reads it, as text() works on a disabled edit.
        edit->setEnabled(false);
        button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(buttonName));
        button->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
        // Tool tips are not set here: Translate goes through this list, so they follow a language
        // change.
        m_hintButtons.emplace_back(button, "options.selectfolder.hint");
        line->addWidget(edit, 1);
        line->addWidget(button);
        grid->addLayout(line, row + 1, 0, 1, 3);
    };
    folderRow(1, edtSavingPath, sbSelectSavingPathFolder, "edtSavingPath", "lblSavingPath", "options.savingpath",
              "sbSelectSavingPathFolder");
    folderRow(3, edtMyDocumentFolder, sbSelectDocuFolder, "edtMyDocumentFolder", "lblMyDocumentFolder",
              "word.mydocumentfolder", "sbSelectDocuFolder");
    grid->addWidget(Label("lblUpdateCheck", "options.updatecheck", false), 5, 0, 1, 3);
    chkBeta = CheckBox("chkBeta", "options.includebeta");
    grid->addWidget(chkBeta, 6, 0, 1, 3);
    grid->addWidget(Label("lblCranePressureCalcFactor", "options.cranepressurecalcfactor", true), 7, 0);
    edtCranePressureCalcFactor = NumberEdit("edtCranePressureCalcFactor");
    grid->addWidget(edtCranePressureCalcFactor, 7, 1);
    grid->addWidget(Label("lblDefaultFavoritCraneColor", "options.defaultfavoritecranecolor", true), 8, 0, 1, 3);
    grid->addWidget(Label("lblChassisColor", "word.chassis.color", true), 9, 0);
    pnlDefaultFavoritChassisColor = ColorPanel("pnlDefaultFavoritChassisColor");
    grid->addWidget(pnlDefaultFavoritChassisColor, 9, 1);
    grid->addWidget(Label("lblSuperstructureColor", "word.superstructure.color", true), 10, 0);
    pnlDefaultFavoritSuperstructureColor = ColorPanel("pnlDefaultFavoritSuperstructureColor");
    grid->addWidget(pnlDefaultFavoritSuperstructureColor, 10, 1);
    // Row 11 is empty and takes the spare height, which keeps rows 0 to 10 together at the top.
    // When a row is added below 10, this index has to move along.
    grid->setRowStretch(11, 1);
    grid->setColumnStretch(2, 1);
    return page;
}

QWidget* TFormOptions::BuildPlannerPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    grid->setVerticalSpacing(2);
    lblPlanner = Heading(page, "lblPlanner");
    grid->addWidget(lblPlanner, 0, 0, 1, 2);
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    grid->addLayout(left, 1, 0);
    grid->addLayout(right, 1, 1);
    const auto box = [&](const char* name, const char* key) {
        auto* group = new QGroupBox(page);
        group->setObjectName(QString::fromLatin1(name));
        velmarond::SetLanguageKey(group, QString::fromLatin1(key));
        auto* rows = new QGridLayout(group);
        rows->setVerticalSpacing(1);
        rows->setContentsMargins(6, 2, 6, 2);
        // Hands back the group for the column layout and its grid for the rows; the grid already
        // belongs to the group, so only the group has to be placed.
        return std::make_pair(group, rows);
    };
    // label, edit, unit label in one row of a box.
    const auto numberRow = [&](QGridLayout* rows, QLineEdit*& edit, const char* editName, const char* labelName,
                               const char* key, bool colon, std::vector<QLabel*>& units, const char* unitName) {
        // Read once, before anything is added: placing the label enlarges the grid, and a second
        // call to rowCount() would put the edit one row lower. An empty QGridLayout already counts
        // one row, so the first entry lands in row 1.
        const int row = rows->rowCount();
        rows->addWidget(Label(labelName, key, colon), row, 0);
        edit = NumberEdit(editName);
        rows->addWidget(edit, row, 1);
        auto* unit = new QLabel(this);
        unit->setObjectName(QString::fromLatin1(unitName));
        // The list chosen by the caller decides the text: Translate writes the length unit into
        // m_unitLabels and the degree text into m_degreeLabels. That is why the rope step passes
        // m_unitLabels although it stands among the angles.
        units.push_back(unit);
        rows->addWidget(unit, row, 2);
    };
    auto [widths, widthRows] = box("gbDisplayWidths", "word.displaywidth");
    numberRow(widthRows, edtBoomWidth, "edtBoomWidth", "lblDisplayWidthMainBoom", "word.boom", true, m_unitLabels, "lbl_m1");
    numberRow(widthRows, edtPikeWidth, "edtPikeWidth", "lblDisplayWidthShortJib", "word.shortjib", true, m_unitLabels,
              "lbl_m2");
    numberRow(widthRows, edtDrawWidth, "edtDrawWidth", "lblDrawingElements", "word.drawitems", false, m_unitLabels,
              "lbl_m3");
    numberRow(widthRows, edtRopeWidth, "edtRopeWidth", "lblWidthRope", "word.rope", true, m_unitLabels, "lbl_m4");
    numberRow(widthRows, edtLoadWidth, "edtLoadWidth", "lblWidthLoad", "word.load", true, m_unitLabels, "lbl_m5");
    numberRow(widthRows, edtFontSize, "edtFontSize", "lblFontSize", "word.fontsize", true, m_unitLabels, "lbl_m6");
    left->addWidget(widths);
    auto [steps, stepRows] = box("gbMoveSteps", "word.movementsteps");
    numberRow(stepRows, edtMoveAngleMainBoom, "edtMoveAngleMainBoom", "lblMoveMainBoom", "word.mainboom", true,
              m_degreeLabels, "lbl_degree1");
    numberRow(stepRows, edtMoveAngleLuffingJib, "edtMoveAngleLuffingJib", "lblMoveLuffing", "word.luffingjib", true,
              m_degreeLabels, "lbl_degree2");
    numberRow(stepRows, edtMoveRopeUpDown, "edtMoveRopeUpDown", "lblMoveRope", "word.rope", true, m_unitLabels, "lbl_m7");
    numberRow(stepRows, edtMoveAngleLoad, "edtMoveAngleLoad", "lblMoveLoad", "word.load.rotate", true, m_degreeLabels,
              "lbl_degree3");
    numberRow(stepRows, edtMoveAngleChassis, "edtMoveAngleChassis", "lblMoveChassis", "word.chassis.rotate", true,
              m_degreeLabels, "lbl_degree4");
    numberRow(stepRows, edtMoveAngleSuperstructure, "edtMoveAngleSuperstructure", "lblMoveSuperstructure",
              "word.superstructure.rotate", true, m_degreeLabels, "lbl_degree5");
    left->addWidget(steps);
    auto [antiTwoBlock, antiRows] = box("gbAntiTwoBlockSwitch", "word.antitwoblockswitch");
    numberRow(antiRows, edtHubEndAbschalter, "edtHubEndAbschalter", "lblHubAt", "word.at", false, m_unitLabels, "lbl_m8");
    left->addWidget(antiTwoBlock);
    left->addStretch();

    auto [colours, colourRows] = box("gbColors", "word.color");
    // The box's rows by value: clang 14 cannot capture a structured binding.
    const auto colourRow = [&, rows = colourRows](TColorPanel*& panel, const char* name, const char* labelName,
                                                  const char* key) {
        const int row = rows->rowCount();
        rows->addWidget(Label(labelName, key, true), row, 0);
        panel = ColorPanel(name);
        rows->addWidget(panel, row, 1);
    };
    colourRow(pnlMainBoomColor, "pnlMainBoomColor", "lblMainBoomColor", "word.mainboom");
    colourRow(pnlMainBoomAddOnColor, "pnlMainBoomAddOnColor", "lblMainBoomAddOnColor", "word.mainboomextension");
    colourRow(pnlBoomExtensionColor, "pnlBoomExtensionColor", "lblBoomExtensionColor", "word.boom.extension");
    colourRow(pnlRopeColor, "pnlRopeColor", "lblRopeColor", "word.rope");
    colourRow(pnlLoadColor, "pnlLoadColor", "lblLoadColor", "word.load");
    colourRow(pnlDrawingPenColor, "pnlDrawingPenColor", "lblDrawingElementColor", "word.drawitems");
    colourRow(pnlTerrainLineColor, "pnlTerrainLineColor", "lblTerrainLineColor", "word.terrainline");
    colourRow(pnlTerrainFillColor, "pnlTerrainFillColor", "lblTerrainFillColor", "word.terrainsurface");
    colourRow(pnlRiggingColor, "pnlRiggingColor", "lblRiggingColor", "word.rigging");
    right->addWidget(colours);
    auto [display, displayRows] = box("gbDisplay", "word.view");
    CheckBoxMouseLine = CheckBox("CheckBoxMouseLine", "word.mouseline");
    CheckBoxPanoramaBackgrund = CheckBox("CheckBoxPanoramaBackgrund", "word.panoramapicture");
    chkSuperstructurRotatingCircle = CheckBox("chkSuperstructurRotatingCircle", "word.superstructure.radius");
    chkCoordinateArrows = CheckBox("chkCoordinateArrows", "word.coordinates.arrows");
    chkShowRadiusCircle = CheckBox("chkShowRadiusCircle", "word.radiuscircle");
    for (QCheckBox* check : {CheckBoxMouseLine, CheckBoxPanoramaBackgrund, chkSuperstructurRotatingCircle,
                             chkCoordinateArrows, chkShowRadiusCircle})
        displayRows->addWidget(check, displayRows->rowCount(), 0);
    right->addWidget(display);
    right->addStretch();
    return page;
}

QWidget* TFormOptions::BuildPrintPage()
{
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    lblPrintLogo = Heading(page, "lblPrintLogo");
    grid->addWidget(lblPrintLogo, 0, 0, 1, 4);
    grid->addWidget(Label("lblImagePath", "word.logo", true), 1, 0);
    edtLogoPath = new QLineEdit(page);
    edtLogoPath->setObjectName(QStringLiteral("edtLogoPath"));
    edtLogoPath->setReadOnly(true);
    grid->addWidget(edtLogoPath, 1, 1);
    const auto logoButton = [&](const char* name, const char* key, QStyle::StandardPixmap glyph) {
        auto* button = new QToolButton(page);
        button->setObjectName(QString::fromLatin1(name));
        button->setIcon(style()->standardIcon(glyph));
        button->setEnabled(false);
        m_hintButtons.emplace_back(button, key);
        return button;
    };
    sbSelectLogoImage = logoButton("sbSelectLogoImage", "options.selectlogoimage.hint", QStyle::SP_DirOpenIcon);
    sbDeleteLogoImage = logoButton("sbDeleteLogoImage", "options.deletelogo.hint", QStyle::SP_TrashIcon);
    grid->addWidget(sbSelectLogoImage, 1, 2);
    grid->addWidget(sbDeleteLogoImage, 1, 3);
    imgLogo = new QLabel(page);
    imgLogo->setObjectName(QStringLiteral("imgLogo"));
    imgLogo->setFixedSize(240, 60);
    imgLogo->setAlignment(Qt::AlignCenter);
    imgLogo->setFrameShape(QFrame::StyledPanel);
    grid->addWidget(imgLogo, 2, 1, 1, 3);
    grid->addWidget(Label("lblFootRow", "word.footprint", true), 3, 0);
    edtFootRow = new QLineEdit(page);
    edtFootRow->setObjectName(QStringLiteral("edtFootRow"));
    edtFootRow->setEnabled(false);
    grid->addWidget(edtFootRow, 3, 1, 1, 3);
    grid->addWidget(Label("lblVisibility", "word.visibility", true), 4, 0);
    chkPrintShowDateTime = CheckBox("chkPrintShowDateTime", "planner.print.datetime");
    chkPrintShowDocumentName = CheckBox("chkPrintShowDocumentName", "planner.print.documentname");
    chkPrintShowFooter = CheckBox("chkPrintShowFooter", "planner.print.footer");
    chkPrintShowFooter->setEnabled(false);
    chkPrintShowLogo = CheckBox("chkPrintShowLogo", "planner.print.logo");
    chkPrintShowLogo->setEnabled(false);
    chkPrintShowProject = CheckBox("chkPrintShowProject", "planner.print.project");
    // Starts beside the visibility label in row 4. The five boxes take rows 4 to 8, which leaves
    // row at 9, the empty row that gets the stretch below.
    int row = 4;
    for (QCheckBox* check : {chkPrintShowDateTime, chkPrintShowDocumentName, chkPrintShowFooter, chkPrintShowLogo,
                             chkPrintShowProject})
        grid->addWidget(check, row++, 1, 1, 3);
    grid->setRowStretch(row, 1);
    grid->setColumnStretch(1, 1);
    return page;
}

// True for database unit 1. Besides the setters, this selects fallbackFeet, resetFeet and
// resetPatternFeet.
bool TFormOptions::Imperial() const
{
    return App().GetDatabaseUnit() == 1;
}

// Can run any number of times, as it sets whole texts and never appends to what is shown. The
// entered numbers, colours and ticks are not touched, so a language change in the open dialog
// loses no input.
void TFormOptions::Translate()
{
    const cLanguage& language = *App().Language;
    // Has to come first: the headings for the common and print pages are copied from the page
    // buttons, which get their new texts here.
    velmarond::TranslateTree(language, this);
    const QString caption = language.GetText(QStringLiteral("main.options.settings"));
    // Set after the tree walk, so this caption replaces whatever the dialog's own language key
    // produced.
    setWindowTitle(caption);
    velmarond::SetPlainText(lblTitle, caption);
    velmarond::SetPlainText(lblCommon, sbCommon->text());
    velmarond::SetPlainText(lblPrintLogo, sbPrint->text());
    velmarond::SetPlainText(lblPlanner, language.GetText(QStringLiteral("planner")));
    for (const auto& [label, key] : m_colonLabels)
        velmarond::SetPlainText(label, Text(key) + QLatin1Char(':'));
    for (const auto& [button, key] : m_hintButtons)
        button->setToolTip(velmarond::PlainToolTip(Text(key)));
    for (QLabel* unit : m_unitLabels)
        velmarond::SetPlainText(unit, App().GetLengthUnitText());
    for (QLabel* degree : m_degreeLabels)
        velmarond::SetPlainText(degree, language.GetText(QStringLiteral("word.degree")));
}

void TFormOptions::ApplyColors()
{
    // The colour is resolved before use because both bars are calculated from it: each is the
    // window background darkened by 10, so they follow the skin.
    const TColor background = cColor::ResolveColor(App().Skin->background);
    velmarond::SetBackgroundColor(this, background);
    velmarond::SetBackgroundColor(pnlTitle, cColor::Darken(background, 10));
    velmarond::SetBackgroundColor(Panel4, cColor::Darken(background, 10));
}

void TFormOptions::changeEvent(QEvent* event)
{
    // Qt sends this event when the installed translators change; repeating Translate also renews
    // the texts that carry no language key, such as the colon labels and tool tips.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    // The base class must still see every event, including the language change handled above.
    QDialog::changeEvent(event);
}

// 0 selects the common page and 2 the print page; every other number, such as 1, 7 or -1, ends on
// the planner page, so no value is out of range.
void TFormOptions::SelectPage(int page)
{
    QToolButton* button = page == 0 ? sbCommon : page == 2 ? sbPrint : spPlaner;
    // setChecked does not emit clicked, so the page's slot does not run here. showEvent calls it
    // later, which is when the help page is set.
    button->setChecked(true);
    NotebookMain->setCurrentIndex(page == 0 ? 0 : page == 2 ? 2 : 1);
}

// Overwrites what the widgets show, so it belongs before exec. The options are only read here.
void TFormOptions::Fill(cOptions& options)
{
    edtSavingPath->setText(options.GetSavePath());
    edtMyDocumentFolder->setText(options.GetDocumentFolder());
    for (const NumberField& field : NumberFields())
        (this->*field.edit)->setText(FormatFloat(QString::fromLatin1(field.pattern), (options.*field.get)()));
    for (const ColorField& field : ColorFields())
        (this->*field.panel)->SetColor((options.*field.get)());
    for (const CheckField& field : CheckFields())
        (this->*field.box)->setChecked((options.*field.get)());
    // The preview is borrowed from the main window, which may not exist; the label then stays
    // without a picture.
    if (VLMMain)
        imgLogo->setPixmap(VLMMain->ImageLogo->pixmap());
    edtLogoPath->clear();
    edtFootRow->setText(options.GetPrintFooter());
    // Keeps the formatted text rather than the number, so a refused entry is replaced by exactly
    // what was shown at the start. It must follow the loop over the number fields, which writes
    // that text.
    m_filledPressureFactor = edtCranePressureCalcFactor->text();
}

// Expects the checks in btnOKClick to have passed, since it reports nothing itself: a number it
// cannot read is replaced by the fallback of its row.
void TFormOptions::Store(cOptions& options) const
{
    options.SetSavePath(edtSavingPath->text());
    options.SetDocumentFolder(edtMyDocumentFolder->text());
    for (const NumberField& field : NumberFields()) {
        const QString text = (this->*field.edit)->text();
        // Example with an empty rope width: an imperial session calls SetRopeWidthFt(0.3), a
        // metric one SetRopeWidthM(0.1). An angle has no setFeet and takes the second branch in
        // both.
        if (m_imperial && field.setFeet)
            (options.*field.setFeet)(velmarond::StrToFloatDef(text, field.fallbackFeet));
        else
            (options.*field.set)(velmarond::StrToFloatDef(text, field.fallback));
    }
    for (const ColorField& field : ColorFields())
        (options.*field.set)((this->*field.panel)->Color());
    for (const CheckField& field : CheckFields())
        (options.*field.set)((this->*field.box)->isChecked());
    options.SetPrintLogo(edtLogoPath->text());
    options.SetPrintFooter(edtFootRow->text());
}

void TFormOptions::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Only a supporter that is already visible is docked; opening the dialog does not bring up a
    // hidden one.
    if (cSupporter* supporter = App().Supporter; supporter && supporter->GetVisible())
        supporter->Dock(this);
    // Calls the slot directly because the checked state was set in code and no click has happened.
    // With no button checked, the planner page opens.
    if (sbCommon->isChecked())
        sbCommonClick();
    else if (sbPrint->isChecked())
        sbPrintClick();
    else
        spPlanerClick();
}

// Changes the page and its help together, so the two cannot drift apart. SetFormPage is static and
// is called even without a supporter object; ShowPage needs one.
void TFormOptions::ShowNotebookPage(int page, const char* helpPage)
{
    NotebookMain->setCurrentIndex(page);
    cSupporter::SetFormPage(this, QString::fromLatin1(helpPage));
    if (cSupporter* supporter = App().Supporter)
        supporter->ShowPage(QString::fromLatin1(helpPage));
}

// These slots do not set the checked state. A click on a checkable button has already done so, and
// for the first page SelectPage did.
void TFormOptions::sbCommonClick() { ShowNotebookPage(0, "options.common"); }
void TFormOptions::spPlanerClick() { ShowNotebookPage(1, "options.planner"); }
void TFormOptions::sbPrintClick() { ShowNotebookPage(2, "options.print"); }

void TFormOptions::sbSelectSavingPathFolderClick()
{
    QString folder;
    // The edit changes only if a folder was chosen; after a cancelled selection the old path
    // stays. The option itself is not written until Store.
    if (velmarond::SelectFolder(this, folder))
        edtSavingPath->setText(folder);
}

void TFormOptions::sbSelectDocuFolderClick()
{
    QString folder;
    if (velmarond::SelectFolder(this, folder))
        edtMyDocumentFolder->setText(folder);
}

// Serves every panel in ColorFields, despite the name; the sender tells which one was clicked. A
// null sender or another kind of object makes the cast return null and nothing happens.
void TFormOptions::pnlMainBoomColorClick(QObject* sender)
{
    auto* panel = qobject_cast<TColorPanel*>(sender);
    if (!panel)
        return;
    // Passed in with the present colour and read back afterwards. It is a copy, so the panel keeps
    // its colour if the selection is cancelled.
    TColor colour = panel->Color();
    if (velmarond::SelectColor(this, colour))
        panel->SetColor(colour);
}

void TFormOptions::btnOKClick()
{
    QString missing;
    // Collects all empty edits before reporting, so the user gets one box with a quoted name per
    // line rather than one box per field. Text that is present but unreadable passes here and is
    // handled by the fallback in Store.
    for (const auto& [edit, key] : RequiredEdits()) {
        if ((this->*edit)->text().isEmpty())
            missing += QLatin1Char('\'') + Text(key) + QStringLiteral("'\n");
    }
    if (!missing.isEmpty()) {
        MsgError(Text("options.failmsg") + QLatin1Char('\n') + missing + QLatin1Char('\n'));
        return;
    }
    // Asked only once no required edit is empty, so two error boxes never follow each other from
    // one click. The method shows its own message.
    if (!PressureFactorTaken())
        return;
    // Must be set before the dialog ends, as Execute reads it right after exec. Each return above
    // leaves the dialog open with the input in place.
    m_tag = 1;
    accept();
}

// Unlike the other numbers, this one is not replaced silently: both unreadable text and a number
// outside what cOptions accepts keep the dialog open. On success the edit is left as typed, and
// Store parses it again.
bool TFormOptions::PressureFactorTaken()
{
    double factor = 0.0;
    if (velmarond::TryStrToFloatLocale(edtCranePressureCalcFactor->text(), factor)
        && cOptions::IsCranePressureFactor(factor))
        return true;
    // The estimate of the outrigger loads would rest on it: refused, and
    // the value the dialog opened with is shown again.
    MsgError(Text("options.fail.pressurefactor"));
    edtCranePressureCalcFactor->setText(m_filledPressureFactor);
    edtCranePressureCalcFactor->setFocus();
    return false;
}

void TFormOptions::btnCancelClick()
{
    reject();
}

// The common way out without saving: the cancel button comes here, and Qt routes the Escape key
// and the window's close button to this virtual method as well. Clearing the tag here covers all
// three.
void TFormOptions::reject()
{
    m_tag = 0;
    QDialog::reject();
}

// Changes the widgets only. The options stay as they are until OK, so Cancel after a reset still
// keeps the old settings. Folders and the print footer are in none of the tables and are not
// reset.
void TFormOptions::btnDefaultClick()
{
    // Any answer other than 6 leaves everything as it is.
    if (MsgConfirm(Text("options.msg.reset")) != 6)
        return;
    for (const NumberField& field : NumberFields()) {
        // Value and pattern are switched by the same flag and must stay a pair. The short jib
        // width becomes 0.4 in a metric session and 1.3 in an imperial one; a chassis step of 5
        // appears as "5" because its pattern is "0".
        const char* pattern = m_imperial ? field.resetPatternFeet : field.resetPattern;
        (this->*field.edit)->setText(FormatFloat(QString::fromLatin1(pattern), m_imperial ? field.resetFeet : field.reset));
    }
    for (const ColorField& field : ColorFields()) {
        if (field.reset >= 0)
            (this->*field.panel)->SetColor(field.reset);
    }
    for (const CheckField& field : CheckFields()) {
        if (field.tick)
            (this->*field.box)->setChecked(true);
    }
}

// Does nothing when there is no supporter object.
void TFormOptions::btnHelpClick()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ToggleDocked(this);
}
