#pragma once
// The item list window: the caller sets ReportType, which lays the window out for one of the item
// lists (or, for the lists that need no choice, writes the list at once with the window hidden);
// Accept writes the list and the window stays open for another run.

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qb {

class ListView;
class ListItem;

class frmLists : public QDialog {
    Q_OBJECT
public:
    explicit frmLists(QWidget* parent = nullptr);

    void setReportType(std::int32_t type);
    std::int32_t ReportType() const { return m_reportType; }
    // The fill colour of the swatch: the chosen branch's id.
    std::int32_t BranchFillColour() const { return m_branchColour; }

    void Form_Load();
    void FillItemCategorySelection();
    void FillChargeSelection();
    void FillBranchList();
    void FillItemTypes();
    void FillSortOrders();
    void EnableSelectionList(bool enabled);
    void PickItemSubCategory();

    void btnAccept_Click();
    void btnCancel_Click();
    void btnSearchItemCategory_Click();
    void cboBranch_Click();
    void radAll_Click();
    void radSelected_Click();
    void lvSelected_ItemClick(ListItem* item);

    void WriteReportItems();
    void WriteReportItemPrices();
    void WriteReportCharges();
    void WriteReportItemTariffs();
    void WriteReportKitItemGroups();
    void WriteReportKitItems();
    void WriteReportItemLinks();
    void UpdateItemOnRentCounts();
    void WriteReportStockTake();
    void WriteReportItemsHomeBranch();
    void WriteReportItemsSubCategory();

    QGroupBox* FrameRadio = nullptr;
    QRadioButton* radAll = nullptr;
    QRadioButton* radSelected = nullptr;
    ListView* lvSelected = nullptr;
    QLabel* lblSortOrder = nullptr;
    QComboBox* cboSortOrder = nullptr;
    QCheckBox* chkShowUDF = nullptr;

    QGroupBox* frameItemCounts = nullptr;
    QLabel* lblSelectBranch = nullptr;
    QComboBox* cboBranch = nullptr;
    QFrame* shapeBranch = nullptr;
    QLabel* lblTypes = nullptr;
    QComboBox* cboItemType = nullptr;
    QCheckBox* chkDisplayCostPrice = nullptr;
    QLabel* lblGenRepH = nullptr;

    QGroupBox* frameSerialLocation = nullptr;
    QLabel* lblItemCategory = nullptr;
    QLineEdit* txtItemCategoryCode = nullptr;
    QLabel* lblItemCategoryH = nullptr;
    QToolButton* btnSearchItemCategory = nullptr;
    QLabel* lblItemSubCategory = nullptr;
    QLineEdit* txtItemSubCategoryCode = nullptr;
    QLabel* lblItemSubCategoryH = nullptr;
    QLabel* lblItemSubCatNote = nullptr;

    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QStringList tickedCodes() const;
    void showFrame(QGroupBox* frame);
    void runAcceptList();

    std::int32_t m_reportType = 0;
    std::int32_t m_branchColour = 0;
};

} // namespace qb
