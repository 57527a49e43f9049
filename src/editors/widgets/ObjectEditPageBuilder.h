#pragma once
// Builds the inner pages of the crane record editor's measurements page
// (chassis, superstructure, outriggers, boom) from tables of their fields,
// giving the editor its named controls and the captions its translation
// fills.
#include "editors/TypeChoiceItems.h"
#include "editors/widgets/ObjectEditCaptions.h"

#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class QWidget;
class TFormObjectEdit;

// One measure on a page of rows: caption left, edit, unit label right.
struct PageField
{
    const char* edit;
    int tag;  // 0: the field hands over no dimension
    const char* captionName;
    const char* key;
    const char* unitName;  // null: no unit label
    CaptionStyle captionStyle = CaptionStyle::Colon;
};

class ObjectEditPageBuilder
{
public:
    // The measure edits report their keys, focus and key release to the form.
    ObjectEditPageBuilder(TFormObjectEdit& form, std::vector<ObjectEditCaption>& captions);

    QWidget* ChassisTab();
    QWidget* SuperstructureTab();
    QWidget* OutriggerTab();
    QWidget* BoomTab();

    // A number edit with its Tag; `redraws`: its focus and key release
    // redraw the views. Every typed change marks the record changed.
    QLineEdit* MeasureEdit(const char* name, int tag, bool redraws, QWidget* parent = nullptr);
    QLabel* Caption(const char* name, const char* key, CaptionStyle style, QWidget* parent = nullptr);
    QLabel* Unit(const char* name, QWidget* parent = nullptr);
    QLabel* Fixed(const char* name, const QString& text, QWidget* parent = nullptr);
    // Caption, edit and unit in one row of a grid page.
    QWidget* FieldPage(const std::vector<PageField>& fields, bool redraws);
    // A tool bar of list buttons over a list with an "ID" column and the
    // keyed columns; hidden ID column when idWidth is 0.
    QWidget* ListPage(QToolBar*& bar, const char* barName, QTreeWidget*& list, const char* listName,
                      const std::vector<const char*>& columnKeys, int idWidth);

private:
    // The sketch with its edits placed on it and the unit labels listed
    // beside it.
    QWidget* SketchPage(const char* picture, bool redraws);
    QComboBox* StyleList(const char* name, int items, int itemHeight);
    QWidget* BuildingSetTab(const char* styleList, velmarond::TypeChoice choice, int styles, const char* notebook,
                            const std::vector<const char*>& pictures, const char* positionPanel,
                            const char* header, const char* positionSketch, QComboBox*& list,
                            QStackedWidget*& book, QWidget*& panel);
    QWidget* WheelPage();
    QWidget* CrawlerPage();
    QWidget* OutriggerBaseRow();
    QWidget* BuildingSetSuperstructure();

    TFormObjectEdit& m_form;
    std::vector<ObjectEditCaption>& m_captions;
};
