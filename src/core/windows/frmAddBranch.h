#pragma once
// The branch window: adds a branch (asking for its colour first) or edits one, with its address,
// role flags, maintenance suppliers, multi-store codes, selling price set, cash-book entry types,
// inventory category and customer code adjective. Its caller keeps one instance while its list
// is open; Accept and Cancel hide it.

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class collInventoryCategories;
struct BranchRecord;

class frmAddBranch : public QDialog {
    Q_OBJECT
public:
    explicit frmAddBranch(QWidget* parent = nullptr);
    ~frmAddBranch() override;

    // False whenever BranchColour is written; true once a new branch's first colour is taken,
    // and when Accept saves. Cancel leaves it.
    bool Accept() const { return m_accept; }
    // 0 asks for a new branch's colour (before the window is shown); another value loads that
    // branch for editing.
    void setBranchColour(std::int32_t colour);
    std::int32_t BranchColour() const { return m_branchColour; }

    // The modal show, or the installed stand-in for the user.
    void ShowModal();

    // The colour the save writes (VB's BGR number).
    std::int32_t ChosenColour() const { return m_chosenColour; }
    // The chosen sub-hire branch's id; 0 for none.
    std::int32_t SubHireBranch() const { return m_subHireBranch; }

    void btnChangeColour_Click();
    void btnSelectCustomer_Click();
    void btnSupplierSearch_Click();
    void btnMultiStore_Click();
    void btnMultiStore2_Click();
    // The cash-book entry type pickers: 0 cash, 1 credit card, 2 cheque, 3 bank transfer.
    void btnCBET_Click(int index);
    // Entry p of the sub-hire list chosen.
    void cboBranches_Click(int position);
    void txtBranchAdjective_Change();
    void btnAccept_Click();
    void btnCancel_Click();

    QPushButton* btnChangeColour = nullptr;
    TextBox* txtCity = nullptr;
    TextBox* txtCountry = nullptr;
    QComboBox* cboBranches = nullptr;
    QFrame* shapeBranch = nullptr;
    std::array<TextBox*, 5> txtAddress{};
    TextBox* txtTel = nullptr;
    TextBox* txtFax = nullptr;
    TextBox* txtEmail = nullptr;
    TextBox* txtWebsite = nullptr;
    QCheckBox* chkHomeBranch = nullptr;
    QCheckBox* chkIsCashierBranch = nullptr;
    QCheckBox* chkIsInvoiceUserBranch = nullptr;
    QCheckBox* chkIsMaintenanceBranch = nullptr;
    QCheckBox* chkLinkToSync = nullptr;
    TextBox* txtCustomerCode = nullptr;
    QPushButton* btnSelectCustomer = nullptr;
    QLabel* lblCustomerDesc = nullptr;
    TextBox* txtSupplierCode = nullptr;
    QPushButton* btnSupplierSearch = nullptr;
    QLabel* lblSupplierDesc = nullptr;
    QCheckBox* chkSuppMaintOnly = nullptr;
    QGroupBox* frameMultiStore = nullptr;
    QLabel* lblMultiStore = nullptr;
    TextBox* txtMultiStoreCode = nullptr;
    QPushButton* btnMultiStore = nullptr;
    QLabel* lblMultiStoreDesc = nullptr;
    QLabel* lblMultiStore2 = nullptr;
    TextBox* txtMultiStoreCode2 = nullptr;
    QPushButton* btnMultiStore2 = nullptr;
    QLabel* lblMultiStoreDesc2 = nullptr;
    QComboBox* cboSellingPrices = nullptr;
    QGroupBox* frameCashbook = nullptr;
    std::array<TextBox*, 4> txtCBET{};        // txtCBETCash .. txtCBETBankTransfer
    std::array<QPushButton*, 4> btnCBET{};    // btnCBETCash .. btnCBETBankTransfer
    std::array<QLabel*, 4> lblCB{};           // lblCBCash .. lblCBBankTransfer
    QComboBox* cboCategory = nullptr;
    TextBox* txtBranchAdjective = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    QLabel* lblRequiredFields = nullptr;

    // Cancel: Escape and the close box come here too.
    void reject() override;

private:
    void Form_Load();
    void PrepareNewBranch();
    void LoadBranchForEdit(std::int32_t colour);
    void ShowChosenColour(std::int32_t colour);
    void ShowSubHireSwatch(std::int32_t colour, bool any);
    void ShowCashbookEntry(int index, const QString& code);
    // The colour dialog, then the colour check; the colour when it may be taken.
    std::optional<std::int32_t> PickColour(bool& cancelled);
    BranchRecord ReadControls() const;

    bool m_loaded = false;
    bool m_accept = false;
    bool m_multiStoreRequired = true;
    std::int32_t m_branchColour = 0;
    std::int32_t m_chosenColour = 0;
    std::int32_t m_subHireBranch = 0;
    std::int32_t m_storedCategoryCode = 0;
    std::unique_ptr<collInventoryCategories> m_categories;
};

} // namespace qb
