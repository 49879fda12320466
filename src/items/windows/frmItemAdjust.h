#pragma once
// The stock count of the signed-in user's branch: the items of a type, a category or one code
// are listed eleven to a page, the counts typed and the rows to correct ticked; Accept stores the
// counts, corrects the ticked items' stock and offers the reconciliation. The caller shows it
// modally and unloads it; the window only hides itself.

#include "items/ItemCountAdjustment.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;
class frmSelectListView;

class frmItemAdjust : public QDialog {
    Q_OBJECT
public:
    static constexpr int Rows = ItemCountList::PageRows;

    explicit frmItemAdjust(QWidget* parent = nullptr);

    void Form_Load();
    void cboItemType_Click();
    void radAllItems_Click();
    void radByCategory_Click();
    void radByItemCode_Click();
    void btnSearchCats_Click();
    void btnSearchItem_Click();
    void btnNext_Click();
    void btnBack_Click();
    void txtAllocation_Change(int index);
    void chkAllocate_Click(int index);
    void btnAccept_Click();
    void btnCancel_Click();

    const ItemCountList& CountList() const { return m_list; }
    // The count's branch: the signed-in user's, painted in shapeBranch.
    std::int32_t BranchId() const { return m_branchId; }

    QComboBox* cboBranches = nullptr;
    QFrame* shapeBranch = nullptr;
    QComboBox* cboItemType = nullptr;
    QGroupBox* frameSelect = nullptr;
    QRadioButton* radAllItems = nullptr;
    QRadioButton* radByCategory = nullptr;
    QRadioButton* radByItemCode = nullptr;
    QGroupBox* frameSubselect = nullptr;
    TextBox* txtCategory = nullptr;
    QPushButton* btnSearchCats = nullptr;
    TextBox* txtItemCode = nullptr;
    QPushButton* btnSearchItem = nullptr;
    QLabel* lblCategoryH = nullptr;
    QLabel* lblItemH = nullptr;
    QDateEdit* dtpCountDate = nullptr;
    std::array<QLabel*, Rows> lblNbr{};
    std::array<QLabel*, Rows> lbRateCode{};
    std::array<QLabel*, Rows> lblDescription{};
    std::array<QLabel*, Rows> lblLineCostCode{};
    std::array<QLabel*, Rows> lblStore{};
    std::array<QLabel*, Rows> lblTaxPerc{};
    std::array<QLabel*, Rows> lblQTY{};
    std::array<QLabel*, Rows> lblInclAmount{};
    std::array<TextBox*, Rows> txtAllocation{};
    std::array<TextBox*, Rows> txtAllocationQty{};
    std::array<QLabel*, Rows> lblNewTotal{};
    std::array<QCheckBox*, Rows> chkAllocate{};
    QPushButton* btnBack = nullptr;
    QPushButton* btnNext = nullptr;
    QComboBox* cboReportPrinter = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void reject() override;

private:
    void LoadBranchChoices();
    void LoadItemTypeChoices();
    void LoadReportPrinterChoices();
    void ClearSelectionChoices();
    void LoadCountList();
    void ClearCountPage();
    void ShowCountPage(int first, int last);
    void FillItemPicker(frmSelectListView& picker);
    void FillCategoryPicker(frmSelectListView& picker);
    void ReloadList();
    // The pick list filled by fill; a chosen row's code and description go to the boxes. The
    // list is reloaded whether or not a row was chosen.
    void pickAndReload(void (frmItemAdjust::*fill)(frmSelectListView&), TextBox* codeBox, QLabel* description);
    void showSubselect(bool category, bool itemCode);
    void printReconciliation();
    // The entry number the row shows, or nothing for a row without an entry.
    std::optional<int> rowEntry(int index) const;

    ItemCountList m_list;
    std::int32_t m_branchId = 0;
    bool m_drawing = false;
};

} // namespace qb
