#pragma once
// The parts that can be damaged, or the kinds of damage: listed by description, searched as the
// user types, added, renamed and removed while no damage names them. The chart sets which list
// and the button layout, shows it modally, and reads nothing back.

#include "workorders/MaintenanceEntries.h"

#include <QDialog>

#include <cstdint>
#include <optional>

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class ListView;
class TextBox;

class frmMaintenanceItemType : public QDialog {
    Q_OBJECT
public:
    explicit frmMaintenanceItemType(QWidget* parent = nullptr);
    ~frmMaintenanceItemType() override;

    // 0 the parts, 1 the damage types.
    void setMaintenanceEditType(std::int32_t editType) { m_editType = editType; }
    // False: Add, Edit and Delete offered, Select hidden (the only layout the chart asks for).
    void setMaintenanceSelectDisplay(bool selectDisplay) { m_selectDisplay = selectDisplay; }

    void Form_Load();
    void cmdAdd_Click();
    void cmdEdit_Click();
    void cmdSave_Click();
    void cmdCancel_Click();
    void cmdDelete_Click();
    void lvwMaintenanceItemType_DblClick();
    void txtSearch_Change();
    void cmdClose_Click();

    // The Description column's width in twips as last set.
    float DescriptionWidth() const { return m_descriptionWidth; }

    QGroupBox* frameMain = nullptr;
    ListView* lvwMaintenanceItemType = nullptr;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QFrame* frameAddEdit = nullptr;
    QLabel* lblDescription = nullptr;
    TextBox* txtDescription = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdCancel = nullptr;
    QGroupBox* frameSearch = nullptr;
    QLabel* lblSearchFor = nullptr;
    TextBox* txtSearch = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    MaintenanceList list() const;
    void SetDisplayMode();
    void LoadEntryList();
    void openEntry(bool adding);
    void closeEntry();
    void placeEntryPanel();
    // The code of the selected row; none when no row is selected.
    std::optional<std::int32_t> selectedCode() const;
    // Runs a handler; an error it raises is shown and gives false.
    template <class F> bool guarded(const char* routine, F&& handler);

    std::int32_t m_editType = 0;
    bool m_selectDisplay = false;
    bool m_adding = false;
    // The row Edit was pressed on: a search while editing moves the selection, not the entry.
    std::optional<std::int32_t> m_editCode;
    float m_descriptionWidth = 0;
};

// Puts the window behind the chart's Edit > Maintenance entries.
void InstallMaintenanceItemTypeWindow();

} // namespace qb
