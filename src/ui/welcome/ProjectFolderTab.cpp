/*
 * Lists the plans of one folder, shows the project data of the selected plan below the list, and
 * opens or deletes that plan. A refresh works out the folder from the options, scans it into
 * m_files and fills the list, while the search only asks m_files for the rows that fit the text.
 * Tool bar, popup menu, mouse and keys lead to the same few handlers, which take their file from
 * the list's selection. The rows carry only file names, so m_folder must stay the folder they were
 * scanned from.
 */
#include "ui/welcome/ProjectFolderTab.h"

#include "app/PlanProjectInfo.h"
#include "app/cApp.h"
#include "app/cOptions.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "language/cLanguage.h"
#include "language/widgets/LanguageTranslator.h"
#include "platform/Beep.h"
#include "platform/OpenUrl.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/SearchField.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/frmFileOperation.h"
#include "ui/frmMain.h"
#include "ui/frmOptions.h"
#include "ui/welcome/ProjectFolderListView.h"

#include <QActionGroup>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>

namespace {

constexpr int kInfoPanelHeight = 70;
// The high byte of a TColor is blue and the low byte red: 0xFF0000 is pure blue, and 0xF0FBFF is
// red 255, green 251, blue 240.
constexpr TColor kCream = 0xF0FBFF;
constexpr TColor kCaptionGrey = 0x808080;
constexpr TColor kLinkBlue = 0xFF0000;

cApp& App() { return *cApp::GetInstance(); }

// Language is used without a check, so it must exist before a tab is built. The keys are plain
// Latin-1 literals.
QString Text(const char* key) { return App().Language->GetText(QString::fromLatin1(key)); }

// The folder plans were last saved to or opened from, else the saving path.
QString FolderOfOptions()
{
    // Both paths are read from the options at each call, so a changed setting counts from the next
    // scan on. Without options the folder is an empty string.
    const cOptions* options = App().Options.get();
    return options ? ProjectFolderFiles::FolderToShow(options->GetLastPlanFolder(), options->GetSavePath()) : QString();
}

// The caption and value labels of the info panel with their language keys.
struct InfoPair
{
    // Pointers to members let one table serve the four loops that build, translate, clear and fill
    // the labels. A new line of data needs just one more entry here.
    QLabel* ProjectFolderTab::*caption;
    QLabel* ProjectFolderTab::*value;
    const char* captionName;
    const char* valueName;
    const char* key;
    QString PlanProjectInfo::*field;
};

// The order here is the order on screen, four pairs to a line, so the first four stand in the
// upper line and the other three below. The labels have to be accessible from outside the class
// for their addresses to be taken here.
const InfoPair kInfoPairs[] = {
    {&ProjectFolderTab::lblInfoProjectNumber, &ProjectFolderTab::lblProjectNumber, "lblInfoProjectNumber",
     "lblProjectNumber", "word.projectnumber", &PlanProjectInfo::Number},
    {&ProjectFolderTab::lblInfoProject, &ProjectFolderTab::lblProject, "lblInfoProject", "lblProject", "word.project",
     &PlanProjectInfo::Name},
    {&ProjectFolderTab::lblInfoOrderer, &ProjectFolderTab::lblOrderer, "lblInfoOrderer", "lblOrderer",
     "word.customer", &PlanProjectInfo::Customer},
    {&ProjectFolderTab::lblInfoContactPerson, &ProjectFolderTab::lblContactPerson, "lblInfoContactPerson",
     "lblContactPerson", "word.contactpartner", &PlanProjectInfo::Contact},
    {&ProjectFolderTab::lblInfoStreet, &ProjectFolderTab::lblStreet, "lblInfoStreet", "lblStreet", "word.street",
     &PlanProjectInfo::Street},
    {&ProjectFolderTab::lblInfoTown, &ProjectFolderTab::lblTown, "lblInfoTown", "lblTown", "word.town",
     &PlanProjectInfo::Town},
    {&ProjectFolderTab::lblInfoTelephone, &ProjectFolderTab::lblTelephone, "lblInfoTelephone", "lblTelephone",
     "word.telephone", &PlanProjectInfo::Telephone},
};

// The action belongs to the given parent, which deletes it. A negative image number leaves it
// without an icon.
QAction* NewAction(QObject* parent, const char* name, int image)
{
    auto* action = new QAction(parent);
    action->setObjectName(QString::fromLatin1(name));
    if (image >= 0)
        action->setIcon(velmarond::MainIcon(image));
    return action;
}

// The window the tab lives in: the page whose help the help pane shows.
QWidget* FormOf(QWidget* widget)
{
    // An MDI subwindow is not a window in Qt's sense, so a climb that looked only at isWindow
    // would run past it up to the main window. The walk therefore also stops at the widget
    // directly inside a subwindow.
    while (widget && !widget->isWindow() && !qobject_cast<QMdiSubWindow*>(widget->parentWidget()))
        widget = widget->parentWidget();
    return widget;
}

} // namespace

// Builds the tab from top to bottom but does not scan the folder: the folder is named, while the
// list stays empty until ShownAsTab or a refresh. The calls at the end use labels, actions and the
// list without null checks, so they must come after all the build steps.
ProjectFolderTab::ProjectFolderTab(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tsProjectFolder"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto* top = new QHBoxLayout;
    top->setContentsMargins(4, 2, 4, 2);
    BuildToolBar();
    BuildSearch();
    top->addWidget(ToolBar10);
    top->addStretch(1);
    top->addWidget(Panel1);
    layout->addLayout(top);

    auto* folderLine = new QHBoxLayout;
    folderLine->setContentsMargins(8, 2, 8, 4);
    folderLine->setSpacing(8);
    lblFolderCaption = new QLabel(this);
    lblFolderCaption->setObjectName(QStringLiteral("lblFolderCaption"));
    lblFolder = new QLabel(this);
    lblFolder->setObjectName(QStringLiteral("lblFolder"));
    // A folder name may hold characters such as & or <, which must not be read as markup.
    lblFolder->setTextFormat(Qt::PlainText);
    lblFolder->setCursor(Qt::PointingHandCursor);
    velmarond::SetTextColor(lblFolder, kLinkBlue);
    // A QLabel has no signal for a click or for the pointer entering, so the link behaviour is
    // made in eventFilter.
    lblFolder->installEventFilter(this);
    folderLine->addWidget(lblFolderCaption);
    folderLine->addWidget(lblFolder, 1);
    layout->addLayout(folderLine);

    lvProjectFolder = new ProjectFolderListView(this);
    lvProjectFolder->setObjectName(QStringLiteral("lvProjectFolder"));
    lvProjectFolder->SetIcons(velmarond::ProductSymbol(16), velmarond::ProductSymbol(32));
    layout->addWidget(lvProjectFolder, 1);
    // Takes the place of the list when the folder is not there. Both have the same stretch, and
    // ShowFolderFound keeps just one of them visible.
    lblFolderMissing = new QLabel(this);
    lblFolderMissing->setObjectName(QStringLiteral("lblFolderMissing"));
    lblFolderMissing->setTextFormat(Qt::PlainText);
    lblFolderMissing->setAlignment(Qt::AlignCenter);
    lblFolderMissing->setWordWrap(true);
    lblFolderMissing->hide();
    layout->addWidget(lblFolderMissing, 1);
    connect(lvProjectFolder, &ProjectFolderListView::SelectionChanged, this, &ProjectFolderTab::lvProjectFolderChange);
    connect(lvProjectFolder, &ProjectFolderListView::DoubleClicked, this, &ProjectFolderTab::lvProjectFolderDblClick);
    connect(lvProjectFolder, &ProjectFolderListView::KeyReleased, this, &ProjectFolderTab::lvProjectFolderKeyUp);

    BuildInfoPanel();
    layout->addWidget(Panel3);
    BuildPopup();
    connect(lvProjectFolder, &ProjectFolderListView::PopupRequested, this, [this](const QPoint& at) {
        // The entries are enabled or greyed before the menu opens, since popup returns at once and
        // does not wait for a choice.
        PopupMenuProjectFolderPopup();
        PopupMenuProjectFolder->popup(at);
    });

    ClearInfo();
    ShowFolder(FolderOfOptions());
    SetViewStyle(ProjectFolderListView::List);
    Translate();
    ApplyColors();
}

void ProjectFolderTab::BuildToolBar()
{
    ToolBar10 = new QToolBar(this);
    ToolBar10->setObjectName(QStringLiteral("ToolBar10"));
    ToolBar10->setIconSize(QSize(16, 16));
    ToolBar10->setToolButtonStyle(Qt::ToolButtonIconOnly);
    tbOpenPlanner = NewAction(this, "tbOpenPlanner", velmarond::ImgOpen);
    tbDeletePlannerFile = NewAction(this, "tbDeletePlannerFile", velmarond::ImgDelete);
    tbRefreshProjectList = NewAction(this, "tbRefreshProjectList", velmarond::ImgRefresh);
    tbSetProjectFolder = NewAction(this, "tbSetProjectFolder", velmarond::ImgSetupFolder);
    tbList = NewAction(this, "tbList", velmarond::ImgList);
    tbBigIcons = NewAction(this, "tbBigIcons", velmarond::ImgBigIcons);
    tbReport = NewAction(this, "tbReport", velmarond::ImgReport);
    ToolBar10->addAction(tbOpenPlanner);
    ToolBar10->addSeparator();
    ToolBar10->addAction(tbDeletePlannerFile);
    ToolBar10->addAction(tbRefreshProjectList);
    ToolBar10->addSeparator();
    ToolBar10->addAction(tbSetProjectFolder);
    ToolBar10->addSeparator();
    // The group is exclusive by default, so checking one style unchecks the other two.
    auto* styles = new QActionGroup(this);
    for (QAction* style : {tbList, tbBigIcons, tbReport}) {
        style->setCheckable(true);
        styles->addAction(style);
        ToolBar10->addAction(style);
        // The triggered signal comes from the user's choice and not from setChecked, so
        // SetViewStyle can check the button without being called again through this connection.
        connect(style, &QAction::triggered, this, [this, style]() { tbReportClick(style); });
    }
    connect(tbOpenPlanner, &QAction::triggered, this, &ProjectFolderTab::lvProjectFolderDblClick);
    connect(tbDeletePlannerFile, &QAction::triggered, this, &ProjectFolderTab::tbDeletePlannerFileClick);
    connect(tbRefreshProjectList, &QAction::triggered, this, &ProjectFolderTab::tbRefreshProjectListClick);
    connect(tbSetProjectFolder, &QAction::triggered, this, &ProjectFolderTab::actSetupProjectFolderExecute);
}

void ProjectFolderTab::BuildSearch()
{
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 0, 0, 0);
    lblSearch2 = new QLabel(Panel1);
    lblSearch2->setObjectName(QStringLiteral("lblSearch2"));
    edtSearch2 = new QLineEdit(Panel1);
    edtSearch2->setObjectName(QStringLiteral("edtSearch2"));
    edtSearch2->setFixedWidth(180);
    sbCancelSearch2 = new QToolButton(Panel1);
    sbCancelSearch2->setObjectName(QStringLiteral("sbCancelSearch2"));
    sbCancelSearch2->setIcon(velmarond::MainIcon(velmarond::ImgCancel));
    sbCancelSearch2->setAutoRaise(true);
    row->addWidget(lblSearch2);
    row->addWidget(edtSearch2);
    row->addWidget(sbCancelSearch2);
    // Key releases in the field filter the list, while textChanged only colours the field. Code
    // that changes the text must therefore fill the list itself, as sbCancelSearch2Click does.
    velmarond::WatchSearchField(edtSearch2, [this](int key) { edtSearch2KeyUp(key); });
    connect(edtSearch2, &QLineEdit::textChanged, this, &ProjectFolderTab::edtSearch2Change);
    connect(sbCancelSearch2, &QToolButton::clicked, this, &ProjectFolderTab::sbCancelSearch2Click);
}

void ProjectFolderTab::BuildInfoPanel()
{
    Panel3 = new QWidget(this);
    Panel3->setObjectName(QStringLiteral("Panel3"));
    Panel3->setFixedHeight(kInfoPanelHeight);
    auto* row = new QHBoxLayout(Panel3);
    row->setContentsMargins(6, 3, 6, 3);
    Image1 = new QLabel(Panel3);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(velmarond::ProductSymbol(48));
    row->addWidget(Image1, 0, Qt::AlignTop);

    auto* right = new QVBoxLayout;
    right->setSpacing(2);
    pnlFileInfo = new QLabel(Panel3);
    pnlFileInfo->setObjectName(QStringLiteral("pnlFileInfo"));
    pnlFileInfo->setTextFormat(Qt::PlainText);
    // Starts from the label's own font, so that only the weight differs and family and size stay.
    QFont bold = pnlFileInfo->font();
    bold.setBold(true);
    pnlFileInfo->setFont(bold);
    right->addWidget(pnlFileInfo);
    auto* pairs = new QGridLayout;
    pairs->setHorizontalSpacing(6);
    pairs->setVerticalSpacing(1);
    constexpr int kPairsPerLine = 4;
    int index = 0;
    for (const InfoPair& pair : kInfoPairs) {
        QLabel* caption = new QLabel(Panel3);
        caption->setObjectName(QString::fromLatin1(pair.captionName));
        velmarond::SetTextColor(caption, kCaptionGrey);
        QLabel* value = new QLabel(Panel3);
        value->setObjectName(QString::fromLatin1(pair.valueName));
        value->setTextFormat(Qt::PlainText);
        value->setMinimumWidth(120);
        this->*pair.caption = caption;
        this->*pair.value = value;
        const int line = index / kPairsPerLine;
        const int column = 2 * (index % kPairsPerLine);
        pairs->addWidget(caption, line, column);
        pairs->addWidget(value, line, column + 1);
        ++index;
    }
    // Column 7, the last value column, takes up the spare width, so the pairs before it stay close
    // together.
    pairs->setColumnStretch(2 * kPairsPerLine - 1, 1);
    right->addLayout(pairs);
    right->addStretch(1);
    row->addLayout(right, 1);
}

void ProjectFolderTab::BuildPopup()
{
    PopupMenuProjectFolder = new QMenu(this);
    PopupMenuProjectFolder->setObjectName(QStringLiteral("PopupMenuProjectFolder"));
    popOpen = NewAction(this, "popOpen", velmarond::ImgOpen);
    popDelete = NewAction(this, "popDelete", velmarond::ImgDelete);
    popRefreshlist = NewAction(this, "popRefreshlist", velmarond::ImgRefresh);
    popRefreshlist->setShortcut(QKeySequence(Qt::Key_F5));
    // F5 works only while the focus is in this tab or one of its children. For that the action
    // must also be added to the tab itself, as the next line does, and not just to the menu.
    popRefreshlist->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(popRefreshlist);
    PopupMenuProjectFolder->addAction(popOpen);
    PopupMenuProjectFolder->addAction(popDelete);
    PopupMenuProjectFolder->addSeparator();
    PopupMenuProjectFolder->addAction(popRefreshlist);
    PopupMenuProjectFolder->setDefaultAction(popOpen);
    connect(popOpen, &QAction::triggered, this, &ProjectFolderTab::lvProjectFolderDblClick);
    connect(popDelete, &QAction::triggered, this, &ProjectFolderTab::tbDeletePlannerFileClick);
    connect(popRefreshlist, &QAction::triggered, this, &ProjectFolderTab::tbRefreshProjectListClick);
}

// Sets every text that depends on the language and can be run again after a language change. The
// using declaration brings in the free functions, which this method of the same name would
// otherwise hide.
void ProjectFolderTab::Translate()
{
    const cLanguage& language = *App().Language;
    using velmarond::Translate;
    lvProjectFolder->SetColumnCaptions(Text("word.filename"), Text("welcome.lastchange"));
    // The message is put together from a translated text and the folder, so it has to be built
    // anew. isHidden tells whether the label itself was hidden, whereas isVisible would also be
    // false while the whole tab is not on show.
    if (!lblFolderMissing->isHidden())
        ShowFolderFound();
    const struct
    {
        QAction* ProjectFolderTab::*action;
        const char* key;
    } actions[] = {{&ProjectFolderTab::tbRefreshProjectList, "welcome.refreshlist"},
                   {&ProjectFolderTab::popRefreshlist, "welcome.refreshlist"},
                   {&ProjectFolderTab::tbDeletePlannerFile, "welcome.deleteplannerfile"},
                   {&ProjectFolderTab::tbList, "welcome.list"},
                   {&ProjectFolderTab::tbBigIcons, "welcome.bigicons"},
                   {&ProjectFolderTab::tbReport, "welcome.report"},
                   {&ProjectFolderTab::tbOpenPlanner, "main.file.open"},
                   {&ProjectFolderTab::popOpen, "main.file.open"},
                   {&ProjectFolderTab::tbSetProjectFolder, "welcome.setprojectfolder"},
                   {&ProjectFolderTab::popDelete, "welcome.delete"}};
    for (const auto& entry : actions)
        Translate(language, this->*entry.action, QString::fromLatin1(entry.key));
    const std::pair<QWidget*, const char*> widgets[] = {{lblFolderCaption, "word.folder"},
                                                        {lblSearch2, "word.search"},
                                                        {sbCancelSearch2, "welcome.cancelsearch"}};
    for (const auto& [widget, key] : widgets)
        Translate(language, widget, QString::fromLatin1(key));
    // Only the captions are translated; the values come from the plan file.
    for (const InfoPair& pair : kInfoPairs)
        Translate(language, this->*pair.caption, QString::fromLatin1(pair.key));
}

void ProjectFolderTab::ApplyColors()
{
    velmarond::SetBackgroundColor(Panel3, kCream);
}

int ProjectFolderTab::ViewStyle() const
{
    return lvProjectFolder->ViewStyle();
}

void ProjectFolderTab::SetViewStyle(int style)
{
    lvProjectFolder->SetViewStyle(style);
    // Asks the list for the style it really took, since it replaces unknown values. A style of 1
    // ends as List, and tbList is checked to match.
    switch (lvProjectFolder->ViewStyle()) {
    case ProjectFolderListView::BigIcons:
        tbBigIcons->setChecked(true);
        break;
    case ProjectFolderListView::Report:
        tbReport->setChecked(true);
        break;
    default:
        tbList->setChecked(true);
        break;
    }
}

// Puts the first scan off until the tab is shown. A list that has rows is left alone, so files
// added to the folder since then appear only after a refresh.
void ProjectFolderTab::ShownAsTab()
{
    if (lvProjectFolder->Count() == 0)
        tbRefreshProjectListClick();
}

void ProjectFolderTab::ShowFolder(const QString& folder)
{
    // m_folder keeps the path as it came, for building file paths, and only the label gets the
    // platform's separators. The rows are not touched, so a change of folder has to be followed by
    // a refresh.
    m_folder = folder;
    lblFolder->setText(QDir::toNativeSeparators(folder));
}

// Renews the folder and m_files but not the rows; FillProjectList has to follow before the list
// shows the result.
void ProjectFolderTab::ScanProjectFolder()
{
    ShowFolder(FolderOfOptions());
    m_files.Scan(m_folder);
    ShowFolderFound();
}

// A folder that is not there is said so in place of an empty list.
void ProjectFolderTab::ShowFolderFound()
{
    const bool found = m_files.FolderFound();
    // The translated text carries %% at the place where the folder name goes.
    lblFolderMissing->setText(found ? QString()
                                    : QString(Text("welcome.projectfolder.missing"))
                                          .replace(QStringLiteral("%%"), QDir::toNativeSeparators(m_folder)));
    lblFolderMissing->setVisible(!found);
    lvProjectFolder->setVisible(found);
}

void ProjectFolderTab::FillProjectList(const QString& filter)
{
    // Holds back painting while the rows are exchanged, so the list is drawn once with the new
    // ones.
    lvProjectFolder->setUpdatesEnabled(false);
    lvProjectFolder->SetRows(m_files.Shown(filter));
    lvProjectFolder->setUpdatesEnabled(true);
    // Nothing is selected in a list filled afresh.
    lvProjectFolderChange();
}

void ProjectFolderTab::tbRefreshProjectListClick()
{
    // Shows the wait cursor until the function is left, which covers both the scan and the
    // filling.
    const velmarond::ScopedWaitCursor wait;
    ScanProjectFolder();
    FillProjectList(QString());
}

void ProjectFolderTab::tbReportClick(QAction* sender)
{
    if (sender == tbReport)
        SetViewStyle(ProjectFolderListView::Report);
    else if (sender == tbBigIcons)
        SetViewStyle(ProjectFolderListView::BigIcons);
    else if (sender == tbList)
        SetViewStyle(ProjectFolderListView::List);
}

void ProjectFolderTab::ClearInfo()
{
    pnlFileInfo->clear();
    for (const InfoPair& pair : kInfoPairs)
        (this->*pair.value)->clear();
}

void ProjectFolderTab::lvProjectFolderChange()
{
    const int row = lvProjectFolder->SelectedRow();
    // Reached after a click on the empty area and after each filling of the list. The second case
    // needs the direct call in FillProjectList, because a model reset sends no selection signal
    // and the panel would go on showing the former plan.
    if (row < 0) {
        ClearInfo();
        return;
    }
    const QString name = lvProjectFolder->Caption(row);
    pnlFileInfo->setText(QStringLiteral("  ") + name);
    // A file that cannot be read leaves the values as they were.
    const std::optional<PlanProjectInfo> info = PlanProjectInfo::Read(PathOf(name));
    if (!info)
        return;
    // Each table entry names the field of the plan data that belongs to its label.
    for (const InfoPair& pair : kInfoPairs)
        (this->*pair.value)->setText((*info).*pair.field);
}

// Only joins the name to m_folder and does not look whether the file is there, so a caller that
// needs it to exist must check.
QString ProjectFolderTab::PathOf(const QString& fileName) const
{
    return QDir(m_folder).filePath(fileName);
}

// An empty string means that no plan is selected. The callers test for it before they touch a
// file.
QString ProjectFolderTab::SelectedPath() const
{
    const int row = lvProjectFolder->SelectedRow();
    return row < 0 ? QString() : PathOf(lvProjectFolder->Caption(row));
}

// Opens the selected plan for the double click, the tool bar and the popup menu alike. The beep
// answers a double click on the empty area or the tool bar button with nothing selected.
void ProjectFolderTab::lvProjectFolderDblClick()
{
    const QString path = SelectedPath();
    if (path.isEmpty()) {
        velmarond::Beep();
        return;
    }
    // The list shows the folder as it was at the last scan, so a plan may have been moved or
    // deleted since.
    if (!QFileInfo(path).isFile()) {
        MsgErrorFmt(Text("msg.file.notfound"), QDir::toNativeSeparators(path));
        return;
    }
    if (VLMMain)
        VLMMain->OpenPlanFile(path);
}

// Deletes the selected plan for the tool bar, the popup menu and the Delete key. With nothing
// selected it does nothing and stays silent.
void ProjectFolderTab::tbDeletePlannerFileClick()
{
    const QString path = SelectedPath();
    if (path.isEmpty())
        return;
    // The tab is the dialog's parent for display, but the pointer owns it and deletes it on every
    // way out. Qt then takes it off the parent's list, so it is not deleted twice.
    const auto dialog = std::make_unique<TFormFileOperation>(this);
    dialog->ShowPlannerDelete(path);
    // Only a Tag of 1 lets the deletion go on; any other value leaves the file as it is.
    if (dialog->Tag != 1)
        return;
    // QFile::remove deletes the file itself and does not move it to a recycle bin.
    if (!QFile::remove(path)) {
        MsgErrorFmt(Text("msg.file.delete.error"), QFileInfo(path).fileName());
        return;
    }
    // A new scan takes the row out of the list, and the filling that follows clears the info
    // panel.
    tbRefreshProjectListClick();
}

void ProjectFolderTab::lvProjectFolderKeyUp(int key)
{
    if (key == Qt::Key_Delete)
        tbDeletePlannerFileClick();
}

// Refreshing needs no selection, so only the entries that work on a plan are switched.
void ProjectFolderTab::PopupMenuProjectFolderPopup()
{
    const bool selected = lvProjectFolder->SelectedRow() >= 0;
    popOpen->setEnabled(selected);
    popDelete->setEnabled(selected);
}

void ProjectFolderTab::sbCancelSearch2Click()
{
    // Clearing sends textChanged, which only renews the colour, so the full list is brought back
    // by the next call.
    edtSearch2->clear();
    FillProjectList(QString());
}

// The key itself does not matter: the whole text is applied again after each release, and an
// emptied field gives an empty filter.
void ProjectFolderTab::edtSearch2KeyUp(int)
{
    FillProjectList(edtSearch2->text());
}

void ProjectFolderTab::edtSearch2Change()
{
    velmarond::ColorSearchField(edtSearch2);
}

void ProjectFolderTab::lblFolderClick()
{
    actOpenProjectFolderExecute();
}

void ProjectFolderTab::lblFolderMouseEnter()
{
    // Works on a copy of the label's font and sets it back, so the other font settings stay.
    // Leaving the label undoes the underline in the same way.
    QFont font = lblFolder->font();
    font.setUnderline(true);
    lblFolder->setFont(font);
}

void ProjectFolderTab::lblFolderMouseLeave()
{
    QFont font = lblFolder->font();
    font.setUnderline(false);
    lblFolder->setFont(font);
}

void ProjectFolderTab::actOpenProjectFolderExecute()
{
    velmarond::OpenExistingFolder(m_folder);
}

void ProjectFolderTab::actSetupProjectFolderExecute()
{
    cOptions* options = App().Options.get();
    // Copied before the dialog runs, because the dialog is given the options object itself and the
    // former path could not be compared afterwards.
    const QString savePath = options ? options->GetSavePath() : QString();
    if (options && TFormOptions::Execute(*options, 0)) {
        // A plan folder set here is the one this list shows (and the file
        // dialogs start in) until a plan is saved or opened elsewhere.
        if (options->GetSavePath() != savePath)
            options->SetLastPlanFolder(QString());
        ShowFolder(FolderOfOptions());
        tbRefreshProjectListClick();
    }
    // Runs whether or not the dialog was accepted. FormOf finds the page that holds this tab, and
    // the supporter is called for that page.
    if (cSupporter* supporter = App().Supporter) {
        if (QWidget* form = FormOf(this))
            supporter->ShowByComponent(form);
    }
}

bool ProjectFolderTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lblFolder) {
        switch (event->type()) {
        case QEvent::Enter:
            lblFolderMouseEnter();
            break;
        case QEvent::Leave:
            lblFolderMouseLeave();
            break;
        case QEvent::MouseButtonRelease:
            // The folder opens when the left button is released; the other buttons do nothing
            // here.
            if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
                lblFolderClick();
            break;
        default:
            break;
        }
    }
    // The label's events are only observed and then handed on, so the label still handles them
    // itself.
    return QWidget::eventFilter(watched, event);
}
