#pragma once
// The ground-plan picture editor: brings the site picture in from a file,
// the clipboard or a scanner, turns or deletes it, places the plan's origin
// on it with the centre cross, crops it and scales it by a known distance.
#include "site/IGroundPlanDialog.h"
#include "ui/pictures/TPictureEditForm.h"

class QLabel;

class TFormGroundPlanPicture : public TPictureEditForm, public IGroundPlanDialog
{
    Q_OBJECT
public:
    explicit TFormGroundPlanPicture(QWidget* parent = nullptr);

    void SetCenterX(int x) override;
    void SetCenterY(int y) override;
    void SetDistanceArrowStart(QPoint point) override { Editor.ArrowStart = point; }
    void SetDistanceArrowEnd(QPoint point) override { Editor.ArrowEnd = point; }
    void SetDistanceLength(double length) override { SetDistance(length); }
    void SetMargins(int left, int top, int right, int bottom) override;
    void LoadImage(const QImage& picture) override { TPictureEditForm::LoadImage(picture); }
    void InsertFromFile() override;
    void InsertFromClipboard() override;
    void InsertFromTwain() override;
    bool ShowModal() override;
    QPoint GetCenter() const override { return Editor.Center; }
    QPoint GetDistanceArrowStart() const override { return Editor.ArrowStart; }
    QPoint GetDistanceArrowEnd() const override { return Editor.ArrowEnd; }
    double GetDistanceLength() const override { return Editor.Distance(); }
    double GetDistanceFactor() const override { return Editor.Factor(); }
    int GetMarginLeft() const override { return Editor.Margins.Left; }
    int GetMarginTop() const override { return Editor.Margins.Top; }
    int GetMarginRight() const override { return Editor.Margins.Right; }
    int GetMarginBottom() const override { return Editor.Margins.Bottom; }
    QImage GetPicture() const override { return Editor.Picture(); }
    QByteArray GetPictureBytes() const override { return m_fileBytes; }

    // The picture file at the path, as the file dialog would give it.
    bool InsertFile(const QString& path);
    void actRotatePictureExecute();
    void actDeletePictureExecute();
    void PlaceCenterPoint();

protected:
    QString SaveTitleKey() const override { return QStringLiteral("planner.groundplan.edit.saveimage"); }
    int FactorPanel() const override { return 5; }
    void PictureLoaded() override;
    void PrepareMiniView(cPictureEditor::MiniViewParts& parts) const override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void TranslateOwn();
    void UpdateCenterPanel();
    void UpdateClipboardAction();

    QAction* actRotatePicture = nullptr;
    QAction* actInsertFromClipboard = nullptr;
    QAction* actInsertFromFile = nullptr;
    QAction* actInsertFromTwain = nullptr;
    QAction* actDeletePicture = nullptr;
    QLabel* imgCenterPoint = nullptr;
    QPoint m_downPos;
    QByteArray m_fileBytes;
};
