#pragma once
// The dialog of one branch transfer: its type, the expected return, and for a bulk item the
// quantity and the item code that receives it at the receiving branch.

#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class clsItem;
class ListView;
class TextBox;

class frmBranchTransferInput : public QDialog {
    Q_OBJECT
public:
    explicit frmBranchTransferInput(QWidget* parent = nullptr);
    ~frmBranchTransferInput() override;

    // Set by the caller before Form_Load.
    std::int32_t BranchTo = 0;
    std::shared_ptr<clsItem> ItemToBranch;

    // Read by the caller afterwards.
    QString TransferQty;
    QString TransferType;
    DateTime ReturnDate;
    QString BranchToCode;
    bool CancelTrans = false;

    void Form_Load();
    void FillTransferTypes();
    void FillBranchToCodes();
    void cboTransferType_Click();
    void txtQty_Change();
    void lvBranchToCodes_Click();
    void btnAccept_Click();
    void btnCancel_Click();

protected:
    // The close box counts as Cancel.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool bulk() const;

    QComboBox* cboTransferType = nullptr;
    QGroupBox* frameTransferType = nullptr;
    QDateEdit* dtpReturnDate = nullptr;
    QLabel* lblQty = nullptr;
    TextBox* txtQty = nullptr;
    QGroupBox* frameQty = nullptr;
    QLabel* lblInStockH = nullptr;
    QLabel* lblOnRentH = nullptr;
    QLabel* lblAvailableH = nullptr;
    ListView* lvBranchToCodes = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
    bool m_done = false;
};

} // namespace qb
