#pragma once
// The terrain panel of the plan window's side bar: the profile combo
// cboTerrain (50-pixel entries drawn as profile pictures), the preview
// imgGelaende with the dimension edits and their guide lines on it, the
// line and fill colour pickers (each with a choice of no colour) and the
// default-colour button. The terrain fills it through ITerrainControls;
// what the user does goes to TerrainPanelModel.
//
// A dimension edit applies what the user types (textEdited), never what
// the program writes into it; every key typed into an edit marks the plan
// modified, also a key the number filter refuses.
#include "planner/TerrainPanelModel.h"
#include "scene/ITerrainControls.h"

#include <QComboBox>
#include <QHash>
#include <QWidget>

#include <array>
#include <functional>

class QFrame;
class QLabel;
class QLineEdit;
class QToolButton;
class cPlaner;

namespace velmarond {

// A colour choice with "no colour" as its first entry; reports what the
// user chose.
class TerrainColorPicker : public QComboBox
{
    Q_OBJECT
public:
    TerrainColorPicker(const QString& noColorText, QWidget* parent);
    // The caption of the "no colour" entry, in the language.
    void SetNoColorText(const QString& text);
    TColor Color() const;
    // A colour the list lacks is added as an entry of its own.
    void SetColor(TColor color);
signals:
    void ColorChosen(TColor color);
};

// The profile combo: its entries and its closed box show the profile
// pictures.
class TerrainProfileCombo : public QComboBox
{
    Q_OBJECT
public:
    TerrainProfileCombo(std::function<TerrainPanelModel::Colors()> colors, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<TerrainPanelModel::Colors()> m_colors;
};

class TerrainPanelWidget : public QWidget, public ITerrainControls
{
    Q_OBJECT
public:
    // The plan outlives the panel; `text` gives a language key's text.
    TerrainPanelWidget(cPlaner& plan, const std::function<QString(const QString&)>& text, QWidget* parent = nullptr);

    // The panel's texts again, from `text`.
    void Translate(const std::function<QString(const QString&)>& text);

    // ITerrainControls.
    void SetTerrainProfileIndex(int index) override;
    void SetTerrainEditText(Edit edit, const QString& text) override;
    void TerrainProfileChanged() override;
    void SetTerrainFillColor(TColor color) override;
    void SetTerrainLineColor(TColor color) override;

    TerrainProfileCombo* cboTerrain;
    QLabel* imgGelaende;
    std::array<QLineEdit*, EditCount> Edits{};
    TerrainColorPicker* NxColorPickerTerrainLine;
    TerrainColorPicker* NxColorPickerTerrainFill;
    QToolButton* sbDefaultTerrainColor;
    QFrame* Guide(const QString& name) const { return m_guides.value(name); }

private:
    void BuildPreview();
    void PlaceGuides();
    void cboTerrainClick(int index);
    void edtBaseHeightChange();
    void edtHeight2Exit();
    TerrainPanelModel::Colors OptionColors() const;

    cPlaner& m_plan;
    TerrainPanelModel m_model;
    QHash<QString, QFrame*> m_guides;
};

} // namespace velmarond
