#pragma once
// The plan window: one per open plan, a child window of the main window.
// It owns the plan document and shows it on its view pages, with the tool
// bars, the right bar's panels and the print preview page. The window is
// wiring: the rules live in the model (the view page table, the layout,
// the texts and colours, the refresh), which tests drive headless.
#include "core/cVector2D.h"
#include "core/cVector3D.h"
#include "planner/IPlanerWindow.h"
#include "planner/BoomLimitReport.h"
#include "planner/ChartTableCellPainter.h"
#include "planner/DrawObjectInspector.h"
#include "planner/PlanWindowRules.h"
#include "planner/PictureFileOpen.h"
#include "platform/PlanWindowModel.h"
#include "site/IGroundPlanDialog.h"
#include "site/IImageEditor.h"
#include "platform/TColor.h"
#include "platform/TImageList.h"

#include <QKeySequence>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QSplitter;
class QStackedWidget;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QToolButton;
class PlanerNavigationControls;
class PlanerViewInput;
class PlanerViewSurfaces;
class PrintPreviewPage;
class TFlipPanel;
class TKranView;
class TOGLPanel;
class cPlaner;
struct cPlanerServices;

namespace velmarond {
class IPlanViewSurfaces;
class IPlanWindowHost;
struct ViewInputState;
class ChartKindButtons;
class ComboValuePainter;
class DrawObjectPanelHost;
class InspectorView;
class PlanFileCommands;
class PlanInspectorHandlers;
class PlanerCraneControls;
class TerrainPanelWidget;
class TCraneColumn;
class PlanFileDialogs;
class ViewNavigation;
}

class TFormPlaner : public QWidget, public velmarond::IPlanerWindow
{
    Q_OBJECT
public:
    // How an action's language key is applied.
    enum class ActionText { None, Translate, Hint };

    // One row of the action table: object name, language key, glyph of
    // ImageList1 (-1 none), shortcut, category and handler. A row without a
    // handler belongs to a later part of the window and stays disabled.
    struct ActionEntry
    {
        const char* name;
        const char* key;
        ActionText text;
        int image;
        QKeySequence shortcut;
        const char* category;
        void (TFormPlaner::*handler)(QAction* sender);
    };
    static const std::vector<ActionEntry>& Actions();

    // The printers the print preview offers; tests and scripted runs
    // replace the system's list (an empty source restores it).
    using PrinterSource = std::function<velmarond::PrinterSetup()>;
    static void SetPrinterSource(PrinterSource source);
    // The ground-plan dialog; without one the ground-plan actions stay
    // disabled.
    static void SetGroundPlanDialogFactory(GroundPlanDialogFactory factory);
    static bool HasGroundPlanDialog();
    // The image editor of picture objects.
    static void SetImageEditorFactory(ImageEditorFactory factory);
    static const ImageEditorFactory& ImageEditor();
    // Where an added picture comes from: the file dialog, the clipboard and
    // the scanner dialog unless tests or scripted runs put others here.
    using PictureHooks = velmarond::PictureFileOpen::Hooks;
    static void SetPictureHooks(PictureHooks hooks);

    // With the application's services. host: the window that holds this
    // one (its tab, the options dialog); none in tests.
    explicit TFormPlaner(QWidget* parent = nullptr, velmarond::IPlanWindowHost* host = nullptr);
    TFormPlaner(QWidget* parent, const cPlanerServices& services, velmarond::IPlanWindowHost* host = nullptr);
    ~TFormPlaner() override;

    cPlaner* GetPlaner() const { return Planer.get(); }
    velmarond::IPlanWindowHost* Host() const { return m_host; }
    // The window number; the main window gives the window's tab the same.
    int Tag() const;
    void SetTag(int tag);

    // Opening and saving (the main window's file commands). A file that
    // opens nothing closes the window once OpenFile has returned.
    void OpenFile(const QString& fileName, int craneId = -1, int fleetId = -1);
    QString GetFileName() const;
    bool Save();
    bool SaveAs();
    // Quitting asks every plan window before any closes: whether this one
    // may go, asked as closing asks (a window in the print preview goes
    // back to the planner and stays); and the quit called off, which takes
    // back a "no" given to the question.
    bool AgreeToQuit();
    void QuitCalledOff();

    void SetLanguage();
    void ApplyColors();
    // Called from the application's idle time for the active plan window.
    void Render3DIfVisible();

    // Handlers.
    void pgViewsChange();
    void pgViewsResize();
    void tbHelpViewINOUTClick();
    void actPrintCancelExecute(QAction* sender);
    void actPrintPreviewExecute(QAction* sender);
    void actPrintExecute(QAction* sender);
    void actPrintPDFExecute(QAction* sender);
    void actPrintToClipboardExecute(QAction* sender);
    void actPrintOptionsExecute(QAction* sender);
    void actPrintHelpExecute(QAction* sender);
    void actCloseExecute(QAction* sender);
    void actSaveExecute(QAction* sender);
    void actGroundplanEditExecute(QAction* sender);
    void actViewFrontExecute(QAction* sender);
    void actView4_3DExecute(QAction* sender);
    void actViewStyleExecute(QAction* sender);
    void actRightBarExecute(QAction* sender);
    void actRiggingExecute(QAction* sender);
    // The crane list, crane tool bar and crane movement actions.
    void actCraneCommandExecute(QAction* sender);
    // A command text of a help-page link for the plan window.
    void ExecuteCommand(const QString& text);
    velmarond::PlanerCraneControls* CraneControls() const { return m_craneControls.get(); }
    // The messages of a change in the status line of the frame around the
    // window (the main window's), one after the other.
    void ShowStatus(const velmarond::StatusMessages& messages);
    // The active crane's chart list; the chosen chart configures the crane.
    void actLoadChartTableExecute(QAction* sender);
    void NextInspectorDrawObjectsChange(const QString& row, const QString& value);
    void actDrawImageEditExecute(QAction* sender);
    void actDrawImageExecute(QAction* sender);
    void actDrawAddImageExecute(QAction* sender);
    void PopInsertImagePopup();
    void KranViewFrontDblClick();
    velmarond::ViewNavigation& Navigation() { return *m_navigation; }
    void PlaceOnPage(QWidget* control, QWidget* parent);
    // The rotation tool, the outrigger-load panel and the mini view stacked
    // in the column at the right edge of the view page they stand on, and
    // the page's drawing (or the four quarters) beside it.
    void LayOutPanelColumn(QWidget* sheet);
    // Mouse input of the crane views, the tools and object commands.
    velmarond::ViewInputState& InputState();
    PlanerViewInput& ViewInputWiring() { return *m_viewInput; }
    // The picture waiting in InputState().PictureSource, centred in the view.
    void OpenPictureFile(TKranView* view, int viewNumber);
    void actDrawSelectExecute(QAction* sender);
    void actDrawDeleteExecute(QAction* sender);
    void actDrawDuplicateExecute(QAction* sender);
    void actCopyViewToClipboardExecute(QAction* sender);
    void PopupMenuImagesPopup();
    void actShowRulerExecute(QAction* sender);
    void tbShowRulerClick();
    void actOpenPictureFolderExecute(QAction* sender);
    void actObjectDuplicateExecute(QAction* sender);
    void actHelpExecute(QAction* sender);
    QAction* Action(const QString& name) const;
    void SetImage(QToolButton* button, int image);
    void SetImage(QAction* action, int image);

    // IPlanerWindow.
    void UpdateLoadInfoPanel() override;
    int CraneGridWidth() const override;
    void ShowCraneGrid(const CraneGrid& grid) override;
    void ShowErrorMessage(const QString& key, const QString& argument) override;
    int ViewPageIndex() const override;
    void SetViewPageIndex(int index) override;
    void SetRulerShown(bool shown) override;
    int GridDimension() const override;
    void SetGridDimension(int dimension) override;
    int RotationPosition() const override;
    void SetRotationPosition(int position) override;
    bool RotateAutomatically() const override;
    void SetRotateAutomatically(bool down) override;
    void SetViewStyleChecked(int style) override;
    void ShowBackgroundState(bool panoramaVisible, bool groundPlanVisible) override;
    void ShowPrintSettings(const cPrintPage& page) override;
    void SetProjectRow(const QString& key, const QString& value) override;
    ITerrainControls* TerrainControls() override;
    void SetPlanCaption(const QString& caption) override;
    bool AskToLoadPicture(const QString& path) override;
    velmarond::PlanWindowModel* CranePanelModel() override { return &m_cranePanel; }
    velmarond::DrawObjectInspector* DrawObjectPanel() override { return &m_drawObjectPanel; }
    void RefreshAll() override;
    void RefreshPictures(const cPictureRepaint& area) override;
    void CraneDataChanged(const QString& craneTitle) override;
    HelpView HelpViewTarget() override;
    void RepaintHelpView() override;
    const velmarond::ChartCellTable* ChartTable() const override;
    QString ChartRadiusText() const override;
    velmarond::ChartTableCellState ChartTableState() const override;
    std::unique_ptr<velmarond::ILoadChartTableDialog> CreateLoadChartTableDialog() override;
    velmarond::IPrintPreviewWindow* PrintPreview() override;
    PrintPreviewPage* PrintPreviewControls() const { return m_printPreview; }
    PlanerViewSurfaces& Surfaces() { return *m_surfaces; }

    // Page 0 of NotebookMain: the planner; page 1: the print preview.
    QStackedWidget* NotebookMain;
    QWidget* pnlPlanner;
    // The views, pnlPlanner2 and the right bar side by side.
    QSplitter* splitPlanner;
    QWidget* pnlPlanner2;
    QToolBar* ToolBarMain;
    QToolBar* ToolBarTop2;
    QToolBar* ToolBarView;
    QToolBar* ToolBarRightBar;
    QToolBar* tbDrawing;
    QToolButton* tbZoomOut;
    QToolButton* tbZoomIn;
    QToolButton* tbGrid;
    QToolButton* tbShowRuler;
    QToolButton* tbZoomAll;
    QToolButton* tbHand;
    QToolButton* tbMouseType;
    QToolButton* tbBackgroundPics;
    QToolButton* tbEditGroundPlan;

    QTabWidget* pgViews;
    QWidget* TabSheetFront;
    QWidget* TabSheetLeftSide;
    QWidget* TabSheetTop;
    QWidget* TabSheet3D;
    QWidget* TabSheetRotationView;
    QWidget* TabSheetTraglasttabelle;
    QWidget* TabSheetMeasurements;
    QWidget* TabSheet3DView;
    TKranView* KranViewFront;
    TKranView* KranViewFromLeft;
    TKranView* KranViewTop;
    TKranView* KranView3DFront;
    TKranView* KranView3DFromLeft;
    TKranView* KranView3DTop;
    TKranView* KranViewRotate;
    TKranView* KranViewRotationView;
    TKranView* kvMeasurements;
    TKranView* imgMiniHelpView;
    TKranView* KranViewOutriggerLoad;
    TKranView* imgKranLoadGrid;
    QToolBar* ToolBarHelpingView;
    QToolButton* tbCraneHelpView;
    QToolButton* tbCraneLoadGrid;
    QToolButton* tbHelpViewReduce;
    QToolButton* tbHelpViewEnlarge;
    QLabel* lblL;
    QLabel* lblH;
    QLabel* lblV;
    QWidget* pnlMiniView;
    QLabel* pnlHelpViewINOUT;
    QToolButton* tbHelpViewINOUT;
    QWidget* pnlOutriggerLoad;
    QLabel* pnlOutriggerLoadTitle;
    QTabWidget* pc3DHelpView;
    QWidget* TabSheetHelpView;
    QWidget* TabSheetRotate;
    QWidget* TabSheetTable;
    QWidget* TabSheet4view3D;
    QTableWidget* sgTableSmal;
    QWidget* PanelRotateTool;
    QSlider* TrackBarRotating;
    QSpinBox* UpDownRotate;
    QToolButton* ToolButtonRotateAutmatically;
    QToolBar* ToolBarTable;
    QToolButton* ToolButtonViewTraglast;
    QToolButton* ToolButtonViewStuetzkraft;
    QToolButton* ToolButtonViewVariableCW;
    QToolButton* ToolButtonViewVariableSCW;
    QTableWidget* sgTable;
    QLabel* lblWarningTabelle;
    QToolBar* ToolBarDrawingMeasurments;
    QLabel* lblWarnAbmessungen;
    TOGLPanel* pnlOGL;
    QToolBar* ToolBar4View;
    QWidget* pnl3DToolBar;
    QToolBar* ToolBarViews;
    QToolBar* tbViewStyle;

    QScrollArea* ScrollBoxProperty;
    TFlipPanel* NxFlipPanelProject;
    TFlipPanel* NxFlipPanelTerrain;
    TFlipPanel* NxFlipPanelObjects;
    TFlipPanel* NxFlipPanelObject;
    TFlipPanel* NxFlipPanelDrawingObject;

    QToolBar* ToolBarPrint;
    QLabel* lblTopPrintPreview;
    TFlipPanel* NxFlipPanelView;
    TFlipPanel* NxFlipPanelExtras;
    TFlipPanel* NxFlipPanelMove;
    TFlipPanel* NxFlipPanelPrinter;
    TFlipPanel* NxFlipPanelText;
    TFlipPanel* NxFlipPanelCustomChartSettings;
    QComboBox* cboDrucker;
    QToolButton* btnPrinterSetup;
    QRadioButton* rbPortrait;
    QRadioButton* rbLandscape;
    QScrollArea* sBoxPreview;
    QLabel* imgPreview;

    QMenu* mnuPlanerMain;
    QAction* mnuBackgroundPic;
    QMenu* mnuDrawing;
    QMenu* mnuDrawImage;
    QMenu* mnuGrid;
    QAction* mnuGridNone;
    QAction* mnuGridPoints;
    QAction* mnuGridLines;
    QMenu* mnuMouse;
    QAction* mnuMouseSkalaLinie;
    QAction* menuMouseFulllinie;
    QMenu* mnuEditGroundPlan;
    QAction* mnuRigging;
    QMenu* popBackgroundPics;
    QMenu* popGroundPlanEdit;
    QMenu* PopInsertImage = nullptr;

    TImageList ImageList1{QSize(16, 16)};

signals:
    // The selection of drawing objects changed to a non-empty one after a
    // press or a release in a crane view; editText: a text was just placed.
    void DrawSelectionChanged(bool editText);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Build();
    void WireViewInput();
    // While the print preview shows: back to the planner, and true.
    bool LeavePrintPreview();
    // The control a copied view is drawn like, by view page; on the four-view
    // page the focused view's index, -1 for none.
    QWidget* CopiedControl(int page, int& focusedFourView) const;
    // The panels that show a help page when clicked or entered.
    void WireHelpPages();
    bool HelpEvent(QObject* watched, QEvent* event);
    static PictureHooks& PictureHookSlot();
    void BuildActions();
    void BuildMenus();
    QWidget* BuildPlannerPage();
    QWidget* BuildToolBars();
    void BuildViewPages();
    void BuildFrontPage();
    void BuildFourViewPage();
    void BuildRotationPage();
    void BuildChartPage();
    void BuildMeasurementsPage();
    QWidget* BarPage(QWidget* sheet, const char* name, QToolBar*& bar, const char* barName, QLabel*& warning,
                     const char* warningName);
    void StackPage(QWidget* sheet, QWidget* content, QWidget* main);
    void Build3DPage();
    QWidget* BuildRightBar();
    QWidget* BuildPrintPreviewPage();
    void FillPrinters();
    void FillSheet(QWidget* sheet, QWidget* content, int top = 0);
    // The view pages are built: their panel columns can be laid out.
    bool m_panelColumnBuilt = false;
    QWidget* Named(QWidget* widget, const char* name);
    TKranView* NewKranView(QWidget* parent, const char* name);
    QToolButton* NewToolButton(QToolBar* bar, const char* name, int image);
    QToolButton* ActionButton(QToolBar* bar, const char* action);
    QWidget* FindControl(const QString& name) const;
    QObject* FindObject(const QString& name) const;
    void SetEnabledByName(const QString& name, bool enabled);
    void ApplyText(QObject* object, const QString& key, int kind);
    void ApplyColor(QWidget* widget, int role, TColor color);
    void PlaceOpenGLPanel();
    void WireNavigation();
    void HelpViewTabChanged(bool refresh);
    void ViewResized();
    void FillPanoramaMenu();
    void HostInspectors();
    void FitCraneListToRows();
    void HostSidePanels();
    void HostPictureCommands();
    void PaintChartTables();
    // For the table of that kind (0 load chart, 1 outrigger forces, ...).
    velmarond::ChartTableCellState ChartCellState(int kind) const;
    QString Text(const QString& key) const;

    velmarond::IPlanWindowHost* m_host;
    velmarond::PlanWindowModel m_cranePanel;  // before the plan, which fills it

    std::unique_ptr<cPlaner> Planer;
    // The view input's state is the window's private state (ViewInputState).
    std::unique_ptr<PlanerViewSurfaces> m_surfaces;
    PrintPreviewPage* m_printPreview = nullptr;  // a child of the window
    std::unique_ptr<PlanerNavigationControls> m_navigationControls;
    std::unique_ptr<velmarond::ViewNavigation> m_navigation;
    std::unique_ptr<PlanerViewInput> m_viewInput;
    QMenu* PopupMenuImages = nullptr;
    // The click that showed a help page last (its time), and the control it
    // showed it for.
    quint64 m_lastHelpStamp = 0;
    QPointer<QWidget> m_lastHelpControl;
    std::unique_ptr<velmarond::PlanFileDialogs> m_fileDialogs;
    std::unique_ptr<velmarond::PlanFileCommands> m_files;
    std::unique_ptr<velmarond::ComboValuePainter> m_comboPainter;
    std::unique_ptr<velmarond::PlanInspectorHandlers> m_inspectorHandlers;
    velmarond::TCraneColumn* m_craneColumn = nullptr;
    velmarond::ChartKindButtons* m_chartKinds = nullptr;
    velmarond::InspectorView* m_projectInspector = nullptr;
    std::unique_ptr<velmarond::PlanerCraneControls> m_craneControls;
    velmarond::DrawObjectInspector m_drawObjectPanel;
    std::unique_ptr<velmarond::DrawObjectPanelHost> m_drawObjectHost;  // after the panel it shows
    velmarond::TerrainPanelWidget* m_terrainPanel = nullptr;
    bool m_shown = false;
    // A view changed size: its page is drawn again once the sizes settle.
    bool m_redrawPending = false;
};
