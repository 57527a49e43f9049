#pragma once
// The options dialog: the options on three pages (common, planner, print),
// stored all at once when the user confirms. Nothing takes effect while it
// is open; the values go into the configuration in memory.
#include <QDialog>

#include <vector>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QToolButton;
class QWidget;
class TColorPanel;
class cOptions;

class TFormOptions : public QDialog
{
    Q_OBJECT
public:
    // Creates, fills and shows the dialog for one use; true when the user
    // confirmed and the values were stored. Page 0 common, 2 print, any
    // other the planner page.
    static bool Execute(cOptions& options, int page);

    explicit TFormOptions(QWidget* owner = nullptr);
    // Lets the help pane float again.
    ~TFormOptions() override;

    void Translate();
    void ApplyColors();
    void SelectPage(int page);
    void Fill(cOptions& options);
    void Store(cOptions& options) const;

    // 0 cancelled or closed, 1 confirmed.
    int Tag() const { return m_tag; }

    void sbCommonClick();
    void spPlanerClick();
    void sbPrintClick();
    void sbSelectSavingPathFolderClick();
    void sbSelectDocuFolderClick();
    void pnlMainBoomColorClick(QObject* sender);
    void btnOKClick();
    void btnCancelClick();
    void btnDefaultClick();
    void btnHelpClick();

    QWidget* pnlTitle;
    QLabel* Image2;
    QLabel* lblTitle;
    QWidget* Panel1;
    QToolButton* sbCommon;
    QToolButton* spPlaner;
    QToolButton* sbPrint;
    QStackedWidget* NotebookMain;
    QWidget* Panel4;
    QPushButton* btnHelp;
    QPushButton* btnDefault;
    QPushButton* btnCancel;
    QPushButton* btnOK;

    QLabel* lblCommon;
    QLineEdit* edtSavingPath;
    QToolButton* sbSelectSavingPathFolder;
    QLineEdit* edtMyDocumentFolder;
    QToolButton* sbSelectDocuFolder;
    QCheckBox* chkBeta;
    QLineEdit* edtCranePressureCalcFactor;
    TColorPanel* pnlDefaultFavoritChassisColor;
    TColorPanel* pnlDefaultFavoritSuperstructureColor;

    QLabel* lblPlanner;
    QLineEdit* edtBoomWidth;
    QLineEdit* edtPikeWidth;
    QLineEdit* edtDrawWidth;
    QLineEdit* edtRopeWidth;
    QLineEdit* edtLoadWidth;
    QLineEdit* edtFontSize;
    QLineEdit* edtMoveAngleMainBoom;
    QLineEdit* edtMoveAngleLuffingJib;
    QLineEdit* edtMoveRopeUpDown;
    QLineEdit* edtMoveAngleLoad;
    QLineEdit* edtMoveAngleChassis;
    QLineEdit* edtMoveAngleSuperstructure;
    QLineEdit* edtHubEndAbschalter;
    TColorPanel* pnlMainBoomColor;
    TColorPanel* pnlMainBoomAddOnColor;
    TColorPanel* pnlBoomExtensionColor;
    TColorPanel* pnlRopeColor;
    TColorPanel* pnlLoadColor;
    TColorPanel* pnlDrawingPenColor;
    TColorPanel* pnlTerrainLineColor;
    TColorPanel* pnlTerrainFillColor;
    TColorPanel* pnlRiggingColor;
    QCheckBox* CheckBoxMouseLine;
    QCheckBox* CheckBoxPanoramaBackgrund;
    QCheckBox* chkSuperstructurRotatingCircle;
    QCheckBox* chkCoordinateArrows;
    QCheckBox* chkShowRadiusCircle;

    QLabel* lblPrintLogo;
    QLineEdit* edtLogoPath;
    QLabel* imgLogo;
    QToolButton* sbSelectLogoImage;
    QToolButton* sbDeleteLogoImage;
    QLineEdit* edtFootRow;
    QCheckBox* chkPrintShowDateTime;
    QCheckBox* chkPrintShowDocumentName;
    QCheckBox* chkPrintShowFooter;
    QCheckBox* chkPrintShowLogo;
    QCheckBox* chkPrintShowProject;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void reject() override;

private:
    QWidget* BuildCommonPage();
    QWidget* BuildPlannerPage();
    QWidget* BuildPrintPage();
    QLineEdit* NumberEdit(const char* name);
    TColorPanel* ColorPanel(const char* name);
    QCheckBox* CheckBox(const char* name, const char* key);
    QLabel* Label(const char* name, const char* key, bool colon);
    void ShowNotebookPage(int page, const char* helpPage);
    bool Imperial() const;
    // Whether the pressure factor's text is a number in (0, 1]; otherwise
    // says so and puts the filled value back.
    bool PressureFactorTaken();

    int m_tag = 0;
    bool m_imperial = false;
    // The pressure factor's text as Fill put it in.
    QString m_filledPressureFactor;
    // Labels whose text is their key's text followed by ":".
    std::vector<std::pair<QLabel*, const char*>> m_colonLabels;
    // Buttons that show only a picture, with the text of their key as hint.
    std::vector<std::pair<QToolButton*, const char*>> m_hintButtons;
    std::vector<QLabel*> m_unitLabels;
    std::vector<QLabel*> m_degreeLabels;
};
