/*
 * Declares a modal dialog whose controls are public pointers, so code outside the class can read
 * and set them, while labels and run state stay private. The list is loaded for a given sort
 * index, and the runs take their rows from RunRows, which returns them by value and so detached
 * from the tree.
 */
#pragma once
// Sends the charges to the linked package as inventory items, finds the charges not linked to
// it and sends the hire items' cost codes. Shown modally from the chart's Modify menu.

#include "accounting/ChargesToPackage.h"

#include <QDialog>

#include <cstdint>
#include <vector>

// Declarations are enough here because the class holds pointers alone; a source file that calls
// into one of these widgets must include its Qt header itself.
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace qb {

class frmChargesToPastel : public QDialog {
    Q_OBJECT
public:
    explicit frmChargesToPastel(QWidget* parent = nullptr);
    ~frmChargesToPastel() override;

    void Form_Load();
    void LoadChargeList(int sortIndex);
    void txtSearchFor_Change();
    void btnImportInventory_Click();
    void btnGenerateList_Click();
    void btnCostCodesToPastel_Click();
    // Hides rather than destroys, so the controls, the category codes and the recorded failures
    // stay in the object after the window has gone from the screen.
    void btnCancel_Click() { hide(); }
    void StepProgress(std::int32_t count);

    // The rows as the runs read them.
    std::vector<ChargeRunRow> RunRows() const;

    QRadioButton* radNotLinkedList = nullptr;
    QRadioButton* radInvCategory = nullptr;
    QRadioButton* radAll = nullptr;
    QRadioButton* radPOSItems = nullptr;
    QComboBox* cboCategory = nullptr;
    QPushButton* btnGenerateList = nullptr;
    QLineEdit* txtSearchFor = nullptr;
    QComboBox* cboSortBy = nullptr;
    QTreeWidget* lvRates = nullptr;
    QPushButton* btnSelectAllInventoryItems = nullptr;
    QPushButton* btnSelectNoneInventoryItems = nullptr;
    QRadioButton* radAllMultiStores = nullptr;
    QRadioButton* radOnlyMultiStore = nullptr;
    QComboBox* cboMultiStore = nullptr;
    QComboBox* cboInvGroup = nullptr;
    QRadioButton* radPhysicalItem = nullptr;
    QRadioButton* radServiceItem = nullptr;
    QCheckBox* chkCostPrice = nullptr;
    QPushButton* btnCostCodesToPastel = nullptr;
    QPushButton* btnImportInventory = nullptr;
    QPushButton* btnCancel = nullptr;
    QProgressBar* prgSupervisorGeneral = nullptr;

private:
    void listOptionChosen();
    void tickAll(bool ticked);
    // Const, so working out the choice for a sort index cannot change the dialog's own fields.
    ChargeListChoice listChoice(int sortIndex) const;
    void showListControls();

    QLabel* lblUpdate = nullptr;
    QLabel* lblMessage = nullptr;
    QLabel* lblCategoryH = nullptr;
    QLabel* lblMultiStore = nullptr;
    QGroupBox* frameMultiStoreSelect = nullptr;
    std::vector<std::int16_t> m_categoryCodes;
    ChargeFailures m_failures;
    bool m_loading = false;
};

} // namespace qb
