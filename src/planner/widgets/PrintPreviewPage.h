#pragma once
// The plan window's print preview page: the controls of its "View",
// "Extras", "Move", "Printer", "Text" and "Custom chart settings" panels,
// the preview picture, and the printer the print job prints on. It reads
// and writes the plan's print page settings, answers the print job through
// IPrintPreviewWindow and rebuilds the preview at most once per turn of
// the event loop, however many changes came in it, and only when the plan
// or a control that lays out the page changed (PrintPreviewModel).
#include "planner/IPrintPreviewWindow.h"
#include "planner/PrintPreviewModel.h"
#include "planner/PrintPreviewRules.h"

#include <QObject>
#include <QPrinter>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QDoubleSpinBox;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class TFormPlaner;

class PrintPreviewPage : public QObject, public velmarond::IPrintPreviewWindow
{
public:
    // The printer setup dialog on the printer; true when confirmed. The
    // system's dialog by default.
    using PrinterSetupHook = std::function<bool(QPrinter& printer, QWidget* parent)>;
    static void SetPrinterSetupHook(PrinterSetupHook hook);
    // The PDF save dialog: title, filter, suggested name; the chosen name,
    // empty when cancelled. The system's dialog by default.
    using SaveNameHook = std::function<QString(const QString& title, const QString& filter, const QString& suggested)>;
    static void SetSaveNameHook(SaveNameHook hook);

    explicit PrintPreviewPage(TFormPlaner& window);
    ~PrintPreviewPage() override;
    // The page no longer watches the window's controls: the window calls it
    // first when it goes, before any of its parts, so that nothing they
    // send on the way reaches the page.
    void StopWatching();

    // Enters the preview with the content of the planner's view page.
    void Enter();
    // Print job mode 1 printer, 2 PDF, 3 clipboard.
    void Output(int mode);
    // The options dialog on its print page, then the preview anew.
    void OpenOptions();
    // The help pane, shown when hidden, on the preview's page.
    void ShowHelp(bool showPane);
    // The plan changed: its page is drawn anew, in the next turn of the
    // event loop while the preview page shows, else when it shows again.
    void PlanChanged();
    // One rebuild of the preview in the next turn of the event loop; it
    // draws only what changed the page.
    void ScheduleRebuild();
    // The preview picture rebuilt now, while the preview page shows, when
    // the plan or the page's layout changed since it was drawn.
    void Rebuild();
    const velmarond::PrintPreviewModel& Model() const { return m_model; }
    int Rebuilds() const { return m_model.Rebuilds(); }
    // The preview picture sized to the scroll box (sBoxPreviewResize).
    void ResizePreview();
    // The controls from the plan's print page settings.
    void ShowSettings();

    // The controls as they lay out the page; PrintControlState adds the
    // logo printed.
    velmarond::PrintControls PageControls() const;
    // IPrintPreviewWindow.
    velmarond::PrintControls PrintControlState() const override;
    void ShowPrintPreview(const QImage& page) override;
    void CopyPageToClipboard(const QImage& page) override;
    void ShowChartTableKind(int kind) override;
    QPagedPaintDevice* BeginPrinterDocument(const QString& title) override;
    bool EndPrinterDocument() override;
    void AbortPrinterDocument() override;
    QString AskPdfFileName(const QString& suggested) override;
    bool ConfirmOverwrite(const QString& path) override;

    // Controls, by their names.
    QRadioButton *rbViewFront, *rbViewFromLeft, *rbViewTop, *rbRotationView, *rbMeasurements, *rbChart, *rb3Views,
        *rb3DView;
    QRadioButton *rb3ViewsHelping, *rb3ViewsRotate, *rb3ViewsChart, *rb3ViewsNone, *rb3Views3D;
    QRadioButton *rbLoadCapacity, *rbPressureLoad;
    QToolButton* tbPrintChartOptions;
    QMenu* popPrintChartOptions;
    QAction *popmnuMarkCurrentPosition, *popmnuPrintChartScaleToPage, *popmnuPrintChartCustom;
    QCheckBox *chkPrintDateTime, *chkPrintDocumentName, *chkPrintDetails, *chkPrintLogo, *chkPrintProject,
        *chkPrintFooter, *chkPrintUseObjManufacturer, *chkPrintUseObjTitle;
    QLineEdit *edtPrintObjManufacturer, *edtPrintObjTitle, *edtPrintFooterText;
    QToolButton *sbMoveViewCenter, *sbMoveViewYUp, *sbMoveViewYDown, *sbMoveViewXLeft, *sbMoveViewXRight,
        *sbMoveViewZTop, *sbMoveViewZBottom;
    QPlainTextEdit* memoPrintoutText;
    QDoubleSpinBox* NxSpinItemPrintOutTextSize;
    QLineEdit* NxColorItemPrintOutTextColor;
    QCheckBox* NxCheckBoxItemPrintOutTextVisible;
    QDoubleSpinBox* NxSpinItemChartCustomFontSize;
    QToolButton* tbCustomChartSettingExit;

protected:
    // The scroll box's resizes size the preview.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildViewPanel();
    void BuildExtrasPanel();
    void BuildMovePanel();
    void BuildTextPanel();
    void BuildCustomChartPanel();
    void WirePrinter();
    velmarond::PrintContent Content() const;
    velmarond::PrintQuarter Quarter() const;
    void ViewRadioChanged();
    void ExtrasChanged(QObject* sender);
    void Move(velmarond::MoveButton button);
    void PrintTextChanged();
    void Modified();
    // The chosen printer set up for printing; false without one.
    bool PreparePrinter();
    velmarond::PrintPaper Paper() const;
    QString Text(const char* key) const;

    TFormPlaner& m_window;
    QPrinter m_printer{QPrinter::HighResolution};
    velmarond::PrintPreviewModel m_model;
    bool m_rebuildPending = false;
    bool m_filling = false;
};
