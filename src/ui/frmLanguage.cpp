/*
 * Shows the program's language texts as a table for editing, with one row per key and one column
 * per language. The texts live in m_grid and NextGrid is its view; the view's column 0 holds the
 * keys, so column n of m_grid is column n + 1 on screen. An edit reaches m_grid through
 * NextGridChange, and m_filling silences that handler while the code itself writes cells. Saving
 * works on m_grid, and closing with changes still pending asks first. Menu, toolbar and the text
 * commands of ExecuteAction share the same actions.
 */
#include "ui/frmLanguage.h"

#include "app/CommandLinks.h"
#include "app/cApp.h"
#include "language/cLanguage.h"
#include "app/cSkin.h"
#include "language/widgets/LanguageTranslator.h"
#include "app/widgets/Messages.h"
#include "platform/widgets/WidgetColor.h"
#include "platform/widgets/MainPictures.h"
#include "ui/SidePageForms.h"
#include "ui/frmLanguageNew.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QLineEdit>

namespace {

constexpr int kLanguageColumnWidth = 250;

cApp& App() { return *cApp::GetInstance(); }
// This const reference serves lookups; a change to the language list goes through App().Language,
// as in actNewLanguageExecute.
const cLanguage& Language() { return *App().Language; }

} // namespace

TFormLanguage::TFormLanguage(QWidget* owner)
    : QWidget(owner)
{
    setObjectName(QStringLiteral("FormLanguage"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    actClose = velmarond::MakePageAction(this, "actClose", "language.close", velmarond::ImgClose);
    actSave = velmarond::MakePageAction(this, "actSave", "language.save", velmarond::ImgSave);
    actNewLanguage = velmarond::MakePageAction(this, "actNewLanguage", "language.new", velmarond::ImgNew);
    actHelp = velmarond::MakePageAction(this, "actHelp", "word.help", velmarond::ImgHelp);

    MainMenu1 = new QMenuBar(this);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    mnuLanguage = MainMenu1->addMenu(QString());
    mnuLanguage->setObjectName(QStringLiteral("mnuLanguage"));
    mnuLanguage->addAction(actNewLanguage);
    mnuLanguage->addAction(actSave);
    mnuLanguage->addSeparator();
    mnuLanguage->addAction(actHelp);
    mnuLanguage->addSeparator();
    mnuLanguage->addAction(actClose);
    MainMenu1->hide();  // its menu joins the main window's menu bar

    ToolBarMain = new QToolBar(this);
    ToolBarMain->setObjectName(QStringLiteral("ToolBarMain"));
    ToolBarMain->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    ToolBarMain->setIconSize(QSize(16, 16));
    const struct { QAction* action; const char* name; } buttons[] = {
        {actClose, "ToolButton1"}, {actSave, "ToolButton2"}, {actNewLanguage, "ToolButton8"}, {actHelp, "ToolButton3"}};
    for (const auto& entry : buttons) {
        ToolBarMain->addAction(entry.action);
        // The toolbar makes a button when its action is added, so the button can be looked up and
        // named only after that.
        QWidget* button = ToolBarMain->widgetForAction(entry.action);
        button->setObjectName(QString::fromLatin1(entry.name));
        button->setMinimumWidth(95);
    }
    layout->addWidget(ToolBarMain);

    NextGrid = new QTableWidget(this);
    NextGrid->setObjectName(QStringLiteral("NextGrid"));
    // Double click isn't among the triggers. A cell opens on a click when it is already selected,
    // on the platform's edit key or when the user starts typing.
    NextGrid->setEditTriggers(QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed
                              | QAbstractItemView::AnyKeyPressed);
    NextGrid->verticalHeader()->hide();
    NextGrid->verticalHeader()->setDefaultSectionSize(NextGrid->fontMetrics().height() + 6);
    layout->addWidget(NextGrid, 1);

    pnlReadOnly = new QLabel(this);
    pnlReadOnly->setObjectName(QStringLiteral("pnlReadOnly"));
    pnlReadOnly->setFixedHeight(18);
    QFont bold = pnlReadOnly->font();
    bold.setBold(true);
    pnlReadOnly->setFont(bold);
    velmarond::SetBackgroundColor(pnlReadOnly, clRed);
    velmarond::SetTextColor(pnlReadOnly, clWhite);
    velmarond::SetLanguageKey(pnlReadOnly, QStringLiteral("language.filesreadonly"));
    // Stays hidden until FillGrid finds the grid read-only.
    pnlReadOnly->hide();
    layout->addWidget(pnlReadOnly);

    connect(actClose, &QAction::triggered, this, &TFormLanguage::actCloseExecute);
    connect(actSave, &QAction::triggered, this, &TFormLanguage::actSaveExecute);
    connect(actNewLanguage, &QAction::triggered, this, &TFormLanguage::actNewLanguageExecute);
    connect(actHelp, &QAction::triggered, this, &TFormLanguage::actHelpExecute);
    connect(mnuLanguage, &QMenu::aboutToShow, this,
            []() { velmarond::ShowHelpPage(QStringLiteral("mainmenu.languageedit")); });
    // The handler is connected before the first FillGrid, so it relies on m_filling to ignore the
    // signals that filling sends.
    connect(NextGrid, &QTableWidget::itemChanged, this, &TFormLanguage::NextGridChange);

    // The order counts: FillGrid takes its rows, columns and read-only state from the loaded
    // m_grid.
    m_grid.Load(Language().Folders(), Language().GetLanguages());
    FillGrid();
    ApplyColors();
    Translate();
}

// The column is the one on screen, with the keys at 0, so callers add 1 to a column of m_grid.
// Without a flag file the header shows the name alone.
void TFormLanguage::AddColumnHeader(int column, const TLanguage& language)
{
    auto* header = new QTableWidgetItem(language.DisplayName);
    const QString flag = Language().GetFlagFile(language);
    if (!flag.isEmpty())
        header->setIcon(QIcon(flag));
    NextGrid->setHorizontalHeaderItem(column, header);
    NextGrid->setColumnWidth(column, kLanguageColumnWidth);
}

void TFormLanguage::FillGrid()
{
    // Placing an item sends itemChanged, and NextGridChange would take it for an edit by the user.
    // The mark stays set until the last cell is in.
    m_filling = true;
    // This removes the header items along with the cells, which is why the headers are set again
    // below.
    NextGrid->clear();
    NextGrid->setRowCount(m_grid.RowCount());
    NextGrid->setColumnCount(m_grid.ColumnCount() + 1);
    NextGrid->setHorizontalHeaderItem(0, new QTableWidgetItem(QStringLiteral("KEY NAME")));
    NextGrid->setColumnWidth(0, 200);
    const QColor keyColour = velmarond::ToQColor(kKeyColumnColor);
    for (int row = 0; row < m_grid.RowCount(); ++row) {
        auto* key = new QTableWidgetItem(m_grid.Key(row));
        // Leaving out ItemIsEditable locks the key cells, as table items are editable by default.
        // Read-only grids lock their text cells in the same way.
        key->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        key->setBackground(keyColour);
        NextGrid->setItem(row, 0, key);
    }
    for (int column = 0; column < m_grid.ColumnCount(); ++column) {
        AddColumnHeader(column + 1, m_grid.GetColumn(column).language);
        for (int row = 0; row < m_grid.RowCount(); ++row) {
            auto* cell = new QTableWidgetItem(m_grid.Text(row, column));
            if (m_grid.ReadOnly())
                cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            NextGrid->setItem(row, column + 1, cell);
        }
    }
    // One state drives all three: a read-only grid shows the red notice and blocks both saving and
    // adding a language.
    pnlReadOnly->setVisible(m_grid.ReadOnly());
    actSave->setEnabled(!m_grid.ReadOnly());
    actNewLanguage->setEnabled(!m_grid.ReadOnly());
    m_filling = false;
}

void TFormLanguage::NextGridChange(QTableWidgetItem* item)
{
    // Column 0 holds keys, not texts; letting it through would ask m_grid for column -1.
    if (m_filling || item->column() == 0)
        return;
    if (!m_grid.SetText(item->row(), item->column() - 1, item->text()))
        return;
    // The cell shows the text as the table will hold it.
    const QString stored = m_grid.Text(item->row(), item->column() - 1);
    if (stored != item->text()) {
        // Writing the cell sends itemChanged once more, so the mark keeps this method from running
        // again for its own correction.
        m_filling = true;
        item->setText(stored);
        m_filling = false;
    }
}

void TFormLanguage::Translate()
{
    velmarond::TranslatePage(this, "language", mnuLanguage);
}

void TFormLanguage::ApplyColors()
{
    const cSkin& skin = *App().Skin;
    velmarond::SetBackgroundColor(this, skin.background);
    velmarond::SetBackgroundColor(ToolBarMain, skin.background);
    velmarond::SetTextColor(ToolBarMain, skin.font);
}

void TFormLanguage::changeEvent(QEvent* event)
{
    // The texts are renewed first, and the event still goes on to QWidget for its own handling.
    if (event->type() == QEvent::LanguageChange)
        Translate();
    QWidget::changeEvent(event);
}

void TFormLanguage::ExecuteAction(const QString& command)
{
    const QString prefix = QStringLiteral("language.");
    if (!command.startsWith(prefix))
        return;
    // The names compared below include the opening bracket. "language.save()" loses its prefix,
    // and GetCommandName has to turn the remaining "save()" into "save(" for a match.
    const QString name = velmarond::GetCommandName(QString(command).remove(prefix));
    // This command is known but has nothing to do here; without the test it would end in the error
    // message below.
    if (name == QLatin1String("show("))
        return;
    if (name == QLatin1String("close("))
        actClose->trigger();
    else if (name == QLatin1String("save("))
        actSave->trigger();
    else if (name == QLatin1String("new("))
        actNewLanguage->trigger();
    else
        MsgError(QStringLiteral("action::language: Don't find method: ") + name);
}

void TFormLanguage::actCloseExecute()
{
    velmarond::ClosePage(this);
}

void TFormLanguage::actSaveExecute()
{
    // The message lists the failed names with commas between them, so it appears only when Save
    // fails and has named at least one.
    QStringList failed;
    if (!m_grid.Save(&failed) && !failed.isEmpty())
        MsgErrorFmt(Language().GetText(QStringLiteral("msg.file.notsaved")), failed.join(QStringLiteral(", ")));
}

void TFormLanguage::actNewLanguageExecute()
{
    TFormLanguageNew dialog(this);
    dialog.SetLanguageFolders(m_grid.Folders());
    dialog.exec();
    // Any Tag other than 1 ends the method here, before m_grid or the language list has changed.
    if (dialog.Tag() != 1)
        return;
    TLanguage language;
    language.Code = dialog.edtShortName->text();
    // The file name follows from the code: "fr" gives "fr.lang".
    language.FileName = language.Code + QStringLiteral(".lang");
    language.DisplayName = dialog.edtName->text();
    // m_grid decides first. A negative column ends the method before the application's language
    // list learns of the new entry.
    const int column = m_grid.AddLanguage(language);
    if (column < 0)
        return;
    App().Language->AddLanguage(language);
    m_filling = true;
    // Only the new column is built, so the existing cells stay as they are. With three languages
    // before, the new one is column 3 in m_grid and column 4 on screen.
    NextGrid->setColumnCount(m_grid.ColumnCount() + 1);
    AddColumnHeader(column + 1, language);
    for (int row = 0; row < m_grid.RowCount(); ++row)
        NextGrid->setItem(row, column + 1, new QTableWidgetItem(m_grid.Text(row, column)));
    m_filling = false;
}

void TFormLanguage::actHelpExecute()
{
    velmarond::ShowHelpPane(QStringLiteral("language"));
}

// Asks only when m_grid has changes pending. Answer 2 keeps the page open, 6 saves, and 7 clears
// the modified mark so that the page closes without writing.
void TFormLanguage::closeEvent(QCloseEvent* event)
{
    if (m_grid.Modified()) {
        const int answer = MsgConfirmFmt(Language().GetText(QStringLiteral("language.msg.changed")), windowTitle(), true);
        if (answer == 2) {
            // The return is needed as well, because the accept at the end would overrule the
            // ignore.
            event->ignore();
            return;
        }
        if (answer == 6)
            actSaveExecute();
        else if (answer == 7)
            m_grid.SetModified(false);
    }
    event->accept();
}
