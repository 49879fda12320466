#pragma once
// The window in which a hire item is added or edited. The caller hands it a clsItem through Item,
// shows it modally and reads Item back: the saved item after Accept, nullptr after a cancel.

#include "items/ItemWindowRules.h"

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class ListView;
class TabbedDialog;
class TextBox;
class clsItem;
class frmSelectItemListView;

class frmAddItem : public QDialog {
    Q_OBJECT
public:
    explicit frmAddItem(QWidget* parent = nullptr);
    ~frmAddItem() override;

    // Setting it shows the item; after the dialog it is the saved item, or nullptr after a cancel.
    const std::shared_ptr<clsItem>& Item() const { return m_currentItem; }
    void setItem(std::shared_ptr<clsItem> item);

    void ShowItem();
    void Form_Activate();
    void Form_QueryUnload(bool& cancel, int unloadMode);
    void ssTab1_Click();
    void HideTab(int index);
    void CancelAndClose();

    void btnAccept_Click();
    void btnCancel_Click();
    void btnCancelTrans_Click();
    void btnTransfer_Click();
    void cboTransferBranch_Click();
    void cboTaxCode_Click();
    void cboType_Click();
    void btnSearchItemCategory_Click();
    void SelectItemSubCategory();
    // The sub-category's prices as currency text ("0" when the row is missing) and its tax code.
    static QString GetSubCategoryDayPrice(std::int32_t category, std::int32_t subCategory);
    static QString GetSubCategoryWeekPrice(std::int32_t category, std::int32_t subCategory);
    static QString GetSubCategoryMonthPrice(std::int32_t category, std::int32_t subCategory);
    static QString GetSubCategoryHourPrice(std::int32_t category, std::int32_t subCategory);
    static QString GetSubCategoryServicePrice(std::int32_t category, std::int32_t subCategory);
    static std::int16_t GetSubCategoryTaxCode(std::int32_t category, std::int32_t subCategory);
    void btnSelectSupplier_Click();
    void btnImages_Click();
    void btnSearchQuoteImage_Click();

    // Kits.
    void btnStart_Click();
    void btnBack_Click();
    void btnNext_Click();
    void btnEnd_Click();
    void btnSelectAll_Click();
    void btnSelectNone_Click();
    void btnRemoveKitItem_Click();
    void btnAddKitItem_Click();
    // Whether an entry of the member list has exactly this code.
    bool KitListContains(const QString& code) const;
    bool KitRowsChanged() const { return m_kitRowsChanged; }
    const std::vector<KitMember>& KitRows() const { return m_kitRows; }

    // Fixed non-rental costs.
    void btnSearchFixedAddCostRate_Click();
    void btnAddFixedAddCost_Click();
    void btnRemoveFixedAddCost_Click();
    void lvwFixedAddCosts_ItemClick(int row);
    // Whether a row of the list has exactly this charge code; the first such row (1-based), or
    // nothing.
    bool FixedCostRowExists(const QString& rateCode) const;
    std::optional<int> FindFixedCostRow(const QString& rateCode) const;

    // The code box's check on leaving it: an item that has no code yet must take one that is
    // neither an item's nor a charge's (it says so when it is). An existing item's code passes.
    bool IsItemCodeUnique();
    // The highest item code of the category and sub-category in the boxes; "" when none.
    QString LastSubCategoryItemCode() const;

    bool QuoteImageChanged() const { return m_quoteImageChanged; }

    void btnSearchPastelCostCode_Click();
    void btnClearPastelCostCode_Click();
    void btnSearchPastelInvCode_Click();
    void btnClearPastelInvCode_Click();
    void chkDisposed_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildControls();
    void layOutControls();
    void loadTimeSetUp();
    void ApplyBusinessTypeLayout();
    void FillTaxCodeLists();
    void FillBranchLists();
    void FillItemTypeList();
    void priceChanged(TextBox* source, TextBox* partner, QLabel* taxLabel, bool sourceIncludesTax);
    void rebuildDescription();
    bool ValidateXeroTaxRates();
    bool SaveItem();
    void SaveItemChargeRow();
    void SaveLinkedItem();
    void SaveServiceDetails();
    void copyIntoItem();
    std::int16_t chosenTaxType(const QComboBox* list) const;
    std::int32_t chosenBranchId(const QComboBox* list) const;
    void selectBranch(QComboBox* list, std::int32_t branchId);
    void ClearKitRows();
    void ShowKitRows(int first, int last);
    void EnableKitRows();
    void MarkRemovedKitRows();
    void FillAvailableKitItems(frmSelectItemListView& list);
    void page(KitPaging action);
    std::optional<int> linePosition(int line) const;
    void SetupFixedCostColumns();
    void LoadFixedCosts();
    void SaveFixedCosts();
    void txtFixedAddCostRateCode_Change();
    void fixedCostEditorChanged();
    void RefreshQuoteImage();
    std::vector<ItemFixedCost> fixedCostRows() const;
    // The universal pick list of a kind: (code, description), the code empty when cancelled.
    std::pair<QString, QString> pick(const QString& kind);
    bool packageUsable(bool costCode, const QString& refusal);
    void showPeriodCaptions(bool dayRanges);
    void showOnSiteMaintenance(bool inProgress);

    template <class W> W* make(QWidget* parent, const QString& name);

    std::shared_ptr<clsItem> m_currentItem;
    std::vector<KitMember> m_kitRows;
    bool m_kitRowsChanged = false;
    bool m_focusPlantNumberOnActivate = false;
    double m_exchangeRateToPound = 1;
    bool m_updatingPrices = false;
    QString m_transferStatus;
    PendingBranchTransfer m_pendingTransfer;
    bool m_quoteImageChanged = false;
    QString m_quoteImagePath;
    QString m_disposedTag = QStringLiteral("0");

    std::map<QString, QWidget*> m_frames;
};

} // namespace qb
