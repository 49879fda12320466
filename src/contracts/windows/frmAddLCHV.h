#pragma once
// "Add LCHV Item" / "Return LCHV Item": a quantity of a bulk item issued to a hire contract on a
// new bulk row, or a quantity returned from a stored one. The caller sets the properties, calls
// Form_Load and shows the window modally; after it has hidden, a row that is still new was not
// issued. The accept is written whole (contracts/BulkAccept.h): a failure leaves nothing written
// and Accept enabled again.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDialog>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

class QCheckBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QTimeEdit;
class QWidget;

namespace qb {

class clsGroupReservation;
class clsLCHV;
class collLCHV;
class TextBox;
struct BulkAcceptEntry;

class frmAddLCHV : public QDialog {
    Q_OBJECT
public:
    explicit frmAddLCHV(QWidget* parent = nullptr);
    ~frmAddLCHV() override;

    // Set before Form_Load. LCHVColl only refuses an item already on the contract.
    std::shared_ptr<clsLCHV> LCHVMain;
    const collLCHV* LCHVColl = nullptr;
    std::shared_ptr<clsGroupReservation> GroupToLCHV;
    QString ClientCode;
    std::int32_t GroupNum = 0;
    std::int32_t Contract = 0;
    DateTime IncrementDate;

    // The picked item's available quantity; 0 until an item is picked.
    Currency StockAvailable;
    bool ReturnEntered = false;

    void Form_Load();
    // Accept from the caller: a successful accept leaves the window loaded and hidden.
    void CallBtnAccept();
    void btnAccept_Click();
    void btnCancel_Click();
    void btnAddLCHVItem_Click();
    void txtIssued_Change();
    void txtIssued_Validate(bool& cancel);
    void txtReturn_Change();
    void txtReturn_Validate(bool& cancel);
    void dpTransactionDate_Change();
    void reject() override;

    TextBox* txtMainID = nullptr;
    TextBox* txtClientCode = nullptr;
    QLabel* lblClientDescription = nullptr;
    TextBox* txtContract = nullptr;
    TextBox* txtGroupNum = nullptr;
    TextBox* txtItemCode = nullptr;
    QLabel* lblItemDescription = nullptr;
    QPushButton* btnAddLCHVItem = nullptr;
    TextBox* txtIssued = nullptr;
    TextBox* txtReturned = nullptr;
    TextBox* txtBalance = nullptr;
    TextBox* txtInProcess = nullptr;
    TextBox* txtReturn = nullptr;
    QLabel* lblInStockH = nullptr;
    QLabel* lblInStock = nullptr;
    QDateEdit* dpTransactionDate = nullptr;
    QTimeEdit* dpSelectionTime = nullptr;
    QCheckBox* chkSubhireItem = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    struct ValidationFailure {
        QWidget* control;
        QString message;
    };
    void buildWindow();
    void ShowLCHVMain();
    std::optional<ValidationFailure> failedCheck();
    void ShowValidationFailure(const ValidationFailure& failure);
    // The return-date dialog and a change-over it asks for, into the entry's choices; false when
    // either was cancelled.
    bool askReturnDetails(BulkAcceptEntry& entry);
    void readBoxes(BulkAcceptEntry& entry) const;
    bool issuing() const;

    bool m_callAccept = false;
    std::int16_t m_replaceQty = 0;
};

} // namespace qb
