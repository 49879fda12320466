#pragma once
// The option window of the numbered list reports. The caller sets ListType, which lays out the
// options that list reads and gives the window its title; Accept checks them and writes the list,
// and the window stays open for another run. List type 8 writes the overdue list as soon as it is
// set. Cancel and the close box hide the window; its caller deletes it.

#include "reports/ListReportOptions.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTimeEdit;

namespace qb {

class ListView;

class frmAvailable : public QDialog {
    Q_OBJECT
public:
    explicit frmAvailable(QWidget* parent = nullptr);

    // Lays the window out for the list type; 8 writes the overdue list at once.
    void setListType(std::int32_t type);
    std::int32_t ListType() const { return m_listType; }

    void Form_Load();
    void btnAccept_Click();
    void btnCancel_Click();
    void btnSearchItem_Click();
    void cboBranch_Click();
    void radAll_Click();
    void radSelected_Click();
    void dpDateStart_Change();
    void dpDateEnd_Change();

    void FillBranchList();
    void LoadItemCategoryList();
    void SetUpStatusLegend();
    bool AnyStatusSelected() const;
    QString SelectedStatusList() const;
    // Height in twips; the buttons go to the bottom.
    void SetWindowHeight(std::int16_t heightTwips);

    // The chosen branch (Branch.Colour); 0 while none is chosen.
    std::int32_t BranchId() const { return m_branchId; }
    // The options of the window as the lists read them.
    ListReportOptions Options() const;

    // The lists, each written and opened.
    void WriteAvailabilityList();
    void WriteDailyActivityReport();
    void WriteCurrentActivityReport();
    void WriteHireItemActivityReport();
    void WriteFacilityStatusReport();
    void WriteStorageFacilityStatusReport();
    void WriteOverdueReport();
    void RunDailyStatusReport();
    void RunSupplierDailyStatusReport();
    void WriteInspectionsReport();
    void WriteRentalAgreementList();
    void WriteContractDetailsReport();
    void WriteAblutionHireDetailsReport();
    void WriteReScheduleAuditLog();
    void WriteHygieneDocNumberReport();
    void WriteSettlementDiscountReport();
    void WriteSubhireActivityReport();
    void WriteSupplierPaymentsReport();
    void WriteSubhireProfitLossReport();
    void WriteRecoveryContractsReport();

    QGroupBox* frameSelectDates = nullptr;
    QLabel* lblStartDate = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QLabel* lblEndDate = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QTimeEdit* dpTimeStart = nullptr;
    QTimeEdit* dpTimeEnd = nullptr;
    QGroupBox* frameBranch = nullptr;
    QLabel* lblBranch = nullptr;
    QComboBox* cboBranch = nullptr;
    QFrame* shapeBranch = nullptr;
    QGroupBox* frameCategories = nullptr;
    QRadioButton* radAll = nullptr;
    QRadioButton* radSelected = nullptr;
    ListView* lvItemCategories = nullptr;
    QGroupBox* frameLegend = nullptr;
    std::array<QCheckBox*, 6> chkLegend{};
    std::array<QFrame*, 6> shapeLegend{};
    std::array<QLabel*, 6> lblLegend{};
    QGroupBox* frameSortBy = nullptr;
    QLabel* lblSortByH = nullptr;
    QComboBox* cboSortBy = nullptr;
    QGroupBox* frameDisplay = nullptr;
    QLabel* lblDisplayH = nullptr;
    QComboBox* cboDisplay = nullptr;
    QLabel* lblItemCodeH = nullptr;
    QLineEdit* txtItemCode = nullptr;
    QPushButton* btnSearchItem = nullptr;
    QFrame* shapeItemDescBorder = nullptr;
    QLabel* lblItemDescription = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void arrange();
    void runList();
    void setBranchColour(std::int32_t id);

    std::int32_t m_listType = -1;
    std::int32_t m_branchId = 0;
};

} // namespace qb
