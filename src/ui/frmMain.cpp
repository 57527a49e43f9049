#include "ui/frmMain.h"

#include "app/cApp.h"
#include "language/cLanguage.h"
#include "app/cOptions.h"
#include "db/cSqliteDB.h"
#include "language/widgets/LanguageTranslator.h"
#include "app/widgets/Messages.h"
#include "app/widgets/cSupporter.h"
#include "planner/OpenPlanRules.h"
#include "planner/PlanWindowRules.h"
#include "planner/widgets/frmPlaner.h"
#include "platform/WaitCursor.h"
#include "platform/widgets/CommonDialogs.h"
#include "ui/CraneExchangeDialogs.h"
#include "ui/frmCraneChoice.h"
#include "ui/MainPictures.h"
#include "ui/MenuBarIconTextStyle.h"
#include "ui/frmLanguage.h"
#include "ui/frmOptions.h"
#include "ui/frmSplat.h"
#include "ui/pictures/PictureEditorFactories.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QRegularExpression>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

TVLMMain* VLMMain = nullptr;

namespace {

constexpr char kTagProperty[] = "formTag";

cApp& App() { return *cApp::GetInstance(); }

QString Text(const char* key) { return App().Language->GetText(QString::fromLatin1(key)); }

QString PlanFilter()
{
    return Text("word.planner.file") + QStringLiteral(" (*.plan)");
}

bool IsLanguageEntry(const QAction* action, const cLanguage& language)
{
    for (const TLanguage& entry : language.GetLanguages()) {
        if (!entry.DisplayName.isEmpty() && entry.DisplayName == action->text())
            return true;
    }
    return false;
}

} // namespace

const std::vector<TVLMMain::ActionEntry>& TVLMMain::Actions()
{
    using namespace velmarond;
    static const std::vector<ActionEntry> table = {
        {&TVLMMain::actFileNew, "actFileNew", "main.file.new", ImgNew, QKeySequence(Qt::CTRL | Qt::Key_N),
         &TVLMMain::actFileNewExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileOpen, "actFileOpen", "main.file.open", ImgFolderOpen, QKeySequence(Qt::CTRL | Qt::Key_O),
         &TVLMMain::actFileOpenExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileSave, "actFileSave", "main.file.save", ImgSave, QKeySequence(Qt::CTRL | Qt::Key_S),
         &TVLMMain::actFileSaveExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileSaveAs, "actFileSaveAs", "main.file.saveas", ImgSave, QKeySequence(),
         &TVLMMain::actFileSaveAsExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileCraneImport, "actFileCraneImport", "main.file.craneimport", ImgFolder, QKeySequence(),
         &TVLMMain::actFileCraneImportExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actFileClose, "actFileClose", "main.file.close", ImgClose, QKeySequence(QKeySequence::Quit),
         &TVLMMain::actFileCloseExecute, &TVLMMain::mnuFile},
        {&TVLMMain::actOptions, "actOptions", "main.options.settings", ImgOptions, QKeySequence(),
         &TVLMMain::actOptionsExecute, &TVLMMain::mnuExtras},
        {&TVLMMain::actLanguageEdit, "actLanguageEdit", "mainmenu.languageedit", ImgLanguage, QKeySequence(),
         &TVLMMain::actLanguageEditExecute, &TVLMMain::mnuExtras},
        {&TVLMMain::actHelpPane, "actHelpPane", "main.help.pane", ImgHelp, QKeySequence(Qt::Key_F1),
         &TVLMMain::actHelpPaneExecute, &TVLMMain::mnuHelp},
    };
    return table;
}

TVLMMain::TVLMMain(TFormSplat* splat, QWidget* parent)
    : QMainWindow(parent), m_splat(splat)
{
    VLMMain = this;
    setObjectName(QStringLiteral("VLMMain"));
    velmarond::InstallPictureEditors();
    setWindowTitle(cApp::Title());
    velmarond::FillMainImages(ImageList16x16Main);
    velmarond::FillCraneTypeImages(ImageList32x16);
    velmarond::FillSourceTypeImages(ImageList16x16Source);
    setWindowIcon(QIcon(velmarond::ProductSymbol(32)));

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlDBReadOnly = new QWidget(central);
    pnlDBReadOnly->setObjectName(QStringLiteral("pnlDBReadOnly"));
    pnlDBReadOnly->setAutoFillBackground(true);
    QPalette red = pnlDBReadOnly->palette();
    red.setColor(QPalette::Window, QColor(0xC0, 0x20, 0x20));
    red.setColor(QPalette::WindowText, Qt::white);
    pnlDBReadOnly->setPalette(red);
    auto* notice = new QHBoxLayout(pnlDBReadOnly);
    notice->setContentsMargins(6, 2, 6, 2);
    lblDBReadOnly = new QLabel(pnlDBReadOnly);
    lblDBReadOnly->setObjectName(QStringLiteral("lblDBReadOnly"));
    QFont bold = lblDBReadOnly->font();
    bold.setBold(true);
    lblDBReadOnly->setFont(bold);
    velmarond::SetLanguageKey(lblDBReadOnly, QStringLiteral("main.dbreadonly"));
    notice->addWidget(lblDBReadOnly);
    pnlDBReadOnly->hide();
    layout->addWidget(pnlDBReadOnly);
    MDIArea = new QMdiArea(central);
    MDIArea->setObjectName(QStringLiteral("MDIArea"));
    MDIArea->setViewMode(QMdiArea::TabbedView);
    MDIArea->setTabsClosable(true);
    MDIArea->setTabsMovable(true);
    MDIArea->setDocumentMode(true);
    layout->addWidget(MDIArea, 1);
    connect(MDIArea, &QMdiArea::subWindowActivated, this, [this](QMdiSubWindow* window) {
        if (cSupporter* supporter = App().Supporter; supporter && window)
            supporter->ShowForm(window->widget());
        ActiveChildChanged();
    });
    setCentralWidget(central);

    ImageLogo = new QLabel(this);
    ImageLogo->setObjectName(QStringLiteral("ImageLogo"));
    ImageLogo->setPixmap(velmarond::ProductLogo(QSize(160, 40)));
    ImageLogo->hide();
    lblDatabase = new QLabel(this);
    lblDatabase->setObjectName(QStringLiteral("lblDatabase"));
    statusBar()->addWidget(lblDatabase, 1);
    BuildPlannerCoord();

    BuildMenus();
    BuildActions();
    Translate();
    ShowDatabase();
    if (m_splat) {
        FillStartScreen();
        setEnabled(false);
        m_waitForStart = true;
        connect(m_splat, &QDialog::accepted, this, [this] { OpenPendingFiles(); });
    }
    UpdateFileActions();
    resize(1024, 700);
}

TVLMMain::~TVLMMain()
{
    if (VLMMain == this)
        VLMMain = nullptr;
}

void TVLMMain::BuildMenus()
{
    struct MenuEntry { QMenu* TVLMMain::*field; const char* name; const char* key; };
    static const MenuEntry menus[] = {
        {&TVLMMain::mnuFile, "mnuFile", "main.file"},
        {&TVLMMain::mnuLanguage, "mnuLanguage", "main.language"},
        {&TVLMMain::mnuExtras, "mnuExtras", "main.extras"},
        {&TVLMMain::mnuHelp, "mnuHelp", "main.help"},
    };
    for (const MenuEntry& entry : menus) {
        QMenu* menu = menuBar()->addMenu(QString());
        menu->setObjectName(QString::fromLatin1(entry.name));
        velmarond::SetLanguageKey(menu, QString::fromLatin1(entry.key));
        this->*entry.field = menu;
    }
    // A language saved in the language editor is offered the next time the
    // menu opens; the entries stay as they are while nothing changed.
    connect(mnuLanguage, &QMenu::aboutToShow, this, &TVLMMain::FillLanguageMenu);
    connect(mnuFile, &QMenu::aboutToShow, this, &TVLMMain::mnuFileClick);
    // The menu shows the current language's flag beside its title.
    MenuBarIconTextStyle::Apply(menuBar());
}

void TVLMMain::BuildActions()
{
    for (const ActionEntry& entry : Actions()) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(entry.name));
        velmarond::SetLanguageKey(action, QString::fromLatin1(entry.key));
        if (entry.image >= 0)
            action->setIcon(ImageList16x16Main.Icon(entry.image));
        action->setShortcut(entry.shortcut);
        const auto handler = entry.handler;
        connect(action, &QAction::triggered, this, [this, handler]() { (this->*handler)(); });
        (this->*entry.menu)->addAction(action);
        this->*entry.field = action;
    }
    actHelpPane->setCheckable(true);
}

void TVLMMain::BuildPlannerCoord()
{
    pnlPlannerCoord = new QWidget(this);
    pnlPlannerCoord->setObjectName(QStringLiteral("pnlPlannerCoord"));
    auto* layout = new QHBoxLayout(pnlPlannerCoord);
    layout->setContentsMargins(2, 0, 2, 0);
    lblKoord = new QLabel(pnlPlannerCoord);
    lblKoord->setObjectName(QStringLiteral("lblKoord"));
    layout->addWidget(lblKoord);
    for (QLabel** field : {&pnlPosX, &pnlPosY}) {
        auto* value = new QLabel(pnlPlannerCoord);
        value->setObjectName(field == &pnlPosX ? QStringLiteral("pnlPosX") : QStringLiteral("pnlPosY"));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setAutoFillBackground(true);
        QPalette white = value->palette();
        white.setColor(QPalette::Window, Qt::white);
        value->setPalette(white);
        value->setMinimumWidth(90);
        layout->addWidget(value);
        *field = value;
    }
    statusBar()->addPermanentWidget(pnlPlannerCoord);
    pnlPlannerCoord->hide();
}

void TVLMMain::FillLanguageMenu()
{
    velmarond::FillLanguageMenu(*App().Language, mnuLanguage,
                                [this](const QString& name) { mnuLanguageDummyClick(name); });
}

void TVLMMain::FillStartScreen()
{
    const cLanguage& language = *App().Language;
    for (QAction* entry : mnuLanguage->actions()) {
        if (!IsLanguageEntry(entry, language))
            continue;
        auto* button = new QToolButton(m_splat->ToolBarMain);
        button->setText(entry->text());
        button->setIcon(entry->icon());
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        button->setFixedSize(80, 30);
        button->setToolTip(entry->text());
        const QString name = entry->text();
        connect(button, &QToolButton::clicked, this, [this, name]() { mnuLanguageDummyClick(name); });
        m_splat->ToolBarMain->addWidget(button);
    }
    m_splat->SetMainWindow(this);
    m_splat->Translate();
    if (App().GetUnit() == 1)
        m_splat->rbImperial->setChecked(true);
    else
        m_splat->rbMetric->setChecked(true);
}

void TVLMMain::Translate()
{
    velmarond::TranslateTree(*App().Language, this);
    lblKoord->setText(Text("word.coordinates") + u'(' + App().GetLengthUnitText() + u')');
    FillLanguageMenu();
    ShowDatabase();
}

void TVLMMain::mnuLanguageDummyClick(const QString& displayName)
{
    if (displayName.isEmpty())
        return;
    cLanguage& language = *App().Language;
    const QString previous = language.GetCurrentLanguage().DisplayName;
    if (!language.SetLanguage(displayName)) {
        const QString error = language.GetErrorText();
        language.SetLanguage(previous);
        MsgError(error);
        return;
    }
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &event);
    }
    if (cSupporter* supporter = App().Supporter) {
        supporter->Reload = true;
        supporter->Refresh();
    }
}

void TVLMMain::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QMainWindow::changeEvent(event);
}

void TVLMMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    if (m_splat) {
        m_splat->btnAccept->setEnabled(true);
        m_splat->btnDecline->setEnabled(true);
    }
}

void TVLMMain::closeEvent(QCloseEvent* event)
{
    MDIArea->closeAllSubWindows();
    for (QMdiSubWindow* window : MDIArea->subWindowList()) {
        if (window->isVisible()) {
            event->ignore();
            return;
        }
    }
    QMainWindow::closeEvent(event);
}

void TVLMMain::OpenPlanFile(const QString& path)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    if (m_waitForStart) {
        if (!m_pendingFiles.contains(file))
            m_pendingFiles << file;
        return;
    }
    if (velmarond::IsPlaceholderPlan(file))
        return;
    if (!QFileInfo(file).isFile()) {
        MsgErrorFmt(Text("msg.file.notfound"), QDir::toNativeSeparators(path));
        return;
    }
    const QList<TFormPlaner*> windows = PlanWindows();
    QStringList fileNames;
    for (const TFormPlaner* window : windows)
        fileNames << window->GetFileName();
    const int open = velmarond::FindPlanWindow(fileNames, file);
    if (open >= 0) {
        ActivatePageOfForm(windows[open]->property(kTagProperty).toInt());
        pnlPlannerCoord->setVisible(true);
        return;
    }
    ++PageCounter;
    const velmarond::ScopedWaitCursor wait;
    TFormPlaner* form = NewPlanWindow(velmarond::PlanFileCaption(file));
    form->OpenFile(file, -1, -1);
    ShowPlanWindow(form);
}

void TVLMMain::OpenPendingFiles()
{
    m_waitForStart = false;
    const QStringList files = std::exchange(m_pendingFiles, {});
    for (const QString& file : files)
        OpenPlanFile(file);
}

TFormPlaner* TVLMMain::NewPlanWindow(const QString& caption)
{
    auto* form = new TFormPlaner(this);
    form->setWindowTitle(caption);
    AddChildForm(form, PageCounter, false);
    // The tab of a plan shows the new-plan picture.
    SubWindowOf(PageCounter)->setWindowIcon(ImageList16x16Main.Icon(velmarond::ImgNew));
    return form;
}

void TVLMMain::ShowPlanWindow(TFormPlaner* form)
{
    const int tag = form->property(kTagProperty).toInt();
    if (QMdiSubWindow* window = SubWindowOf(tag)) {
        window->showMaximized();
        MDIArea->setActiveSubWindow(window);
    }
    if (cSupporter* supporter = App().Supporter)
        supporter->ShowByComponent(form);
    pnlPlannerCoord->setVisible(true);
}

void TVLMMain::WMCopyData(const QString& text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    for (const QString& path : text.split(lineBreak)) {
        const QFileInfo info(path);
        if (!info.isFile())
            continue;
        const QString extension = info.suffix().toLower();
        if (extension == QLatin1String("plan"))
            OpenPlanFile(info.absoluteFilePath());
        else if (extension == QLatin1String("kran") || extension == QLatin1String("velmo"))
            CraneExchangeDialogs::ImportFromFile(info.absoluteFilePath());
    }
}

void TVLMMain::actFileCraneImportExecute()
{
    CraneExchangeDialogs::ImportFromFile(QString());
}

void TVLMMain::BringToFront()
{
    if (isMinimized())
        showMaximized();
    raise();
    // While the start screen waits for the user, it keeps the front.
    QWidget* front = m_splat && m_splat->isVisible() ? static_cast<QWidget*>(m_splat) : this;
    front->raise();
    front->activateWindow();
}

int TVLMMain::AddChildForm(QWidget* form, int tag, bool show)
{
    if (tag == 0)
        tag = m_nextSideTag--;
    form->setProperty(kTagProperty, tag);
    QMdiSubWindow* window = MDIArea->addSubWindow(form);
    window->setProperty(kTagProperty, tag);
    // The tab shows the child's caption, in every language.
    window->setWindowTitle(form->windowTitle());
    connect(form, &QWidget::windowTitleChanged, window, &QWidget::setWindowTitle);
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (show)
        window->showMaximized();
    return tag;
}

QMdiSubWindow* TVLMMain::SubWindowOf(int tag) const
{
    for (QMdiSubWindow* window : MDIArea->subWindowList()) {
        if (window->property(kTagProperty).toInt() == tag)
            return window;
    }
    return nullptr;
}

QWidget* TVLMMain::ChildFormOf(int tag) const
{
    QMdiSubWindow* window = SubWindowOf(tag);
    return window ? window->widget() : nullptr;
}

void TVLMMain::ActivatePageOfForm(int tag)
{
    if (QMdiSubWindow* window = SubWindowOf(tag))
        MDIArea->setActiveSubWindow(window);
}

void TVLMMain::ClosePageOfForm(int tag)
{
    while (QMdiSubWindow* window = SubWindowOf(tag)) {
        MDIArea->removeSubWindow(window);
        window->deleteLater();
    }
}

void TVLMMain::ShowDatabase()
{
    cApp& app = App();
    if (!app.Database->IsOpen()) {
        lblDatabase->setText(app.Language->GetText(QStringLiteral("main.nodatabase")));
        return;
    }
    lblDatabase->setText(app.Language->GetText(QStringLiteral("main.database")) + QLatin1Char(' ')
                         + TFormSplat::DatabaseFileFor(app.GetUnit()) + QStringLiteral(" (")
                         + app.GetUnitSystemName(app.GetDatabaseUnit()) + QLatin1Char(')'));
}

TFormPlaner* TVLMMain::ActivePlanWindow() const
{
    QMdiSubWindow* window = MDIArea->currentSubWindow();
    return window ? qobject_cast<TFormPlaner*>(window->widget()) : nullptr;
}

QList<TFormPlaner*> TVLMMain::PlanWindows() const
{
    QList<TFormPlaner*> windows;
    for (QMdiSubWindow* window : MDIArea->subWindowList(QMdiArea::CreationOrder)) {
        if (auto* form = qobject_cast<TFormPlaner*>(window->widget()))
            windows << form;
    }
    return windows;
}

void TVLMMain::ActiveChildChanged()
{
    pnlPlannerCoord->setVisible(ActivePlanWindow() != nullptr);
    MergePlanMenu();
    UpdateFileActions();
}

void TVLMMain::MergePlanMenu()
{
    TFormPlaner* form = ActivePlanWindow();
    QAction* wanted = form ? form->mnuPlanerMain->menuAction() : nullptr;
    if (m_planMenu == wanted)
        return;
    if (m_planMenu)
        menuBar()->removeAction(m_planMenu);
    m_planMenu = wanted;
    if (wanted)
        menuBar()->insertAction(mnuLanguage->menuAction(), wanted);
}

void TVLMMain::UpdateFileActions()
{
    const bool plan = ActivePlanWindow() != nullptr;
    actFileSave->setEnabled(plan);
    actFileSaveAs->setEnabled(plan);
}

void TVLMMain::actFileNewExecute()
{
    const TFormCraneChoice::Choice choice = TFormCraneChoice::Ask(this, *App().Database);
    if (choice.CraneId == -1)
        return;
    const velmarond::ScopedWaitCursor wait;
    ++PageCounter;
    TFormPlaner* form =
        NewPlanWindow(velmarond::PlanWindowCaption(QString(), QString(), Text("planner"), PageCounter));
    form->OpenFile(QString(), choice.CraneId, choice.FleetId);
    ShowPlanWindow(form);
}

void TVLMMain::actFileOpenExecute()
{
    QStringList files{App().Options->GetSavePath()};
    if (!velmarond::SelectOpenFiles(this, Text("word.planner.open"), PlanFilter(), files))
        return;
    for (const QString& file : files) {
        if (QFileInfo(file).isFile())
            OpenPlanFile(file);
    }
}

void TVLMMain::actFileSaveExecute()
{
    if (TFormPlaner* form = ActivePlanWindow())
        form->Save();
}

void TVLMMain::actFileSaveAsExecute()
{
    if (TFormPlaner* form = ActivePlanWindow())
        form->SaveAs();
}

void TVLMMain::mnuFileClick()
{
    if (cSupporter* supporter = App().Supporter)
        supporter->ShowPage(QStringLiteral("mainmenu.file"));
    UpdateFileActions();
    if (App().Database->ReadOnly())
        actFileCraneImport->setEnabled(false);
}

void TVLMMain::mnuLastFileOpenDummyClick(const QAction* item)
{
    const QString path = item->data().isValid() ? item->data().toString() : item->text();
    if (QFileInfo(path).isFile())
        OpenPlanFile(path);
    else
        MsgErrorFmt(Text("msg.file.notfound"), QDir::toNativeSeparators(path));
}

void TVLMMain::actFileCloseExecute()
{
    close();
}

void TVLMMain::actOptionsExecute()
{
    // Plan windows and the welcome page, which follow the options, come later.
    TFormOptions::Execute(*App().Options, 0);
}

void TVLMMain::actLanguageEditExecute()
{
    for (QMdiSubWindow* window : MDIArea->subWindowList()) {
        if (qobject_cast<TFormLanguage*>(window->widget())) {
            MDIArea->setActiveSubWindow(window);
            return;
        }
    }
    AddChildForm(new TFormLanguage);
}

void TVLMMain::actHelpPaneExecute()
{
    cSupporter* supporter = App().Supporter;
    if (!supporter)
        return;
    supporter->SetVisible(!supporter->GetVisible());
    actHelpPane->setChecked(supporter->GetVisible());
}
