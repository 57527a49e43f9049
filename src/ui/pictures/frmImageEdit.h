/*
 * Joins the picture edit form with the interface through which a caller hands in a picture, an
 * arrow, margins and a distance, runs the dialog with ShowModal and reads the results back. Most
 * of the setters and getters work straight on the form's Editor, so the values set by a caller and
 * those changed in the dialog are the same ones. The pen colour has a field of its own here.
 */
#pragma once
// The image editor of a picture object: crops the picture by its margins
// and, with dimensioning on, scales it by a known distance; two help views
// show the arrow's ends magnified. The picture itself is never changed.
#include "site/IImageEditor.h"
#include "ui/pictures/TPictureEditForm.h"

class QLabel;
class QPushButton;

class TFormImageEdit : public TPictureEditForm, public IImageEditor
{
    Q_OBJECT
public:
    explicit TFormImageEdit(QWidget* parent = nullptr);

    void SetPenColor(TColor color) override;
    TColor GetPenColor() const override;
    void SetStart(QPoint point) override { Editor.ArrowStart = point; }
    void SetEnd(QPoint point) override { Editor.ArrowEnd = point; }
    QPoint GetStart() const override { return Editor.ArrowStart; }
    QPoint GetEnd() const override { return Editor.ArrowEnd; }
    // Goes through the form's SetDistance, unlike the arrow and margin setters, which write to
    // Editor directly.
    void SetDistanceLength(double length) override { SetDistance(length); }
    double GetDistanceLength() const override { return Editor.Distance(); }
    double GetFactor() const override { return Editor.Factor(); }
    void SetMargins(const PictureMargins& margins) override { Editor.Margins = margins; }
    PictureMargins GetMargins() const override { return Editor.Margins; }
    void SetDimensioning(bool on) override;
    bool IsDimensioning() const override;
    // The class name in front selects the form's function. Without it the call would reach this
    // override again and never end.
    void LoadImage(const QImage& picture) override { TPictureEditForm::LoadImage(picture); }
    bool ShowModal() override;

    void actDimensioningImageExecute();
    void pnlDimensionPenColorClick();

protected:
    void RefreshBesideView() override;
    QString SaveTitleKey() const override { return QStringLiteral("planner.imageedit.saveimage"); }
    int FactorPanel() const override { return 3; }
    void ArrowMoved() override;
    void PrepareMiniView(cPictureEditor::MiniViewParts& parts) const override;
    void PlaceOverlays() override;
    void showEvent(QShowEvent* event) override;

private:
    void ShowDimensioning(bool on);
    void DrawHelpView(QPoint point, QLabel* target) const;
    void DrawHelpViews();

    QAction* actDimensioningImage = nullptr;
    QLabel* lblDimensionColor = nullptr;
    QPushButton* pnlDimensionPenColor = nullptr;
    TColor m_penColor = clRed;
    QFrame* pnlHelpView1 = nullptr;
    QFrame* pnlHelpView2 = nullptr;
    QLabel* imgHelpView1 = nullptr;
    QLabel* imgHelpView2 = nullptr;
};
