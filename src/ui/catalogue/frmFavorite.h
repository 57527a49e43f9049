#pragma once
// The fleet entry editor: one vehicle of the user's fleet with its
// registration, its chassis and superstructure colours and what the
// outrigger load calculation needs (crane mass, outrigger foot), and the
// folder tree in which the entry lies. The folders are changed in the
// database at once; the entry only by OK. A failed save is reported and the
// dialog stays open with FleetID as it was. Made for one use by its caller.
#include "planner/IFleetEntryForm.h"
#include "platform/TColor.h"

#include <QDialog>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolBar;
class QToolButton;
class QTreeWidget;
class TColorPanel;

namespace velmarond {
class FleetFolderTree;
}

class TFormFavorite : public QDialog, public velmarond::IFleetEntryForm
{
    Q_OBJECT
public:
    explicit TFormFavorite(QWidget* owner = nullptr);
    ~TFormFavorite() override;

    // The plan window's fleet command opens this form.
    static velmarond::FleetEntryFormFactory Factory();

    void Translate();
    void ApplyColors();

    // Fills the dialog for the entry, or with -1 for a new entry of CraneID.
    void LoadFleetEntry(int fleetId) override;
    // The size label and the width fields follow the pressed foot button.
    void sbOutriggerFootRectangleClick();
    // The colour panels take the colours of the crane model read by
    // LoadFleetEntry in place of the fleet's default colours.
    void UseCraneModelColors();

    void btnOKClick();
    void btnCancelClick();
    void btnHelpClick();
    void pnlChassisColorClick(TColorPanel* panel);

    // IFleetEntryForm
    void SetCraneId(int craneId) override { CraneID = craneId; }
    int FleetId() const override { return FleetID; }
    void SetFleetId(int fleetId) override { FleetID = fleetId; }
    void FillFromCrane(const CraneValues& values) override;
    void ShowModal() override;

    int CraneID = -1;
    int FleetTreeID = -1;  // -1: the fleet root
    int FleetID = -1;      // -1: a new entry, or not saved

    QLabel* lblManufacturer;
    QLabel* lblCraneTitle;
    QLineEdit* edtRegistrationNo;
    QLineEdit* edtFahrzeugnummer;
    QLineEdit* edtVintage;
    QLineEdit* edtSerialnumber;
    QLineEdit* edtChassisnumber;
    TColorPanel* pnlChassisColor;
    TColorPanel* pnlSuperstructureColor;
    QTreeWidget* tvOverview;
    QToolBar* ToolBar1;
    velmarond::FleetFolderTree* Folders;
    QGroupBox* gbOutriggerLoad;
    QLineEdit* editCraneMass;
    QToolButton* sbOutriggerFootRectangle;
    QToolButton* sbOutriggerFootCircle;
    QLineEdit* edtOutriggerDiameterLength;
    QLabel* lblOutriggerDiameterLength;
    QLineEdit* edtOutriggerWidth;
    QLabel* lblOutriggerWidth;
    QLabel* lblOutriggerWidthUnit;
    QWidget* pnlButtons;
    QPushButton* btnOK;
    QPushButton* btnCancel;
    QPushButton* btnHelp;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Caption
    {
        QLabel* label;
        const char* key;
    };

    QWidget* BuildEntryFields();
    QWidget* BuildFolderTree();
    QGroupBox* BuildOutriggerGroup();
    QLabel* KeyedLabel(QWidget* parent, const char* name, const char* key);
    void FillFleetTree();
    void SelectFolder(int folderId);
    void LoadCraneModel();
    void ApplySettings(const QString& settings);
    QString BuildSettings() const;

    std::vector<Caption> m_captions;
    QLabel* m_massUnit = nullptr;
    QLabel* m_lengthUnit = nullptr;
    QLabel* m_massText = nullptr;
    QLabel* m_footText = nullptr;
    TColor m_craneChassisColor = 0;
    TColor m_craneSuperstructureColor = 0;
};
