#pragma once
// Forfeiting part of a deposit being refunded: the costs kept back are cost lines, their total
// is the forfeiture and the rest of the deposit total is the refund. The caller records the
// refund. Read-only, it shows the saved forfeit costs.

#include "platform/types/Currency.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QLabel;
class QPushButton;

namespace qb {

class AddCostCollection;
class ctlAddCosts;

class frmDepositForfeitAddCosts : public QDialog {
    Q_OBJECT
public:
    explicit frmDepositForfeitAddCosts(QWidget* parent = nullptr);
    ~frmDepositForfeitAddCosts() override;

    void MakeReadOnly();
    void MakeReadWrite();
    void setReservationNumber(std::int32_t value) { m_reservationNumber = value; }
    void setContractID(std::int32_t value) { m_contractId = value; }
    void setIsContract(bool value) { m_isContract = value; }
    // Stores the total and prepares the dialog: invoice number, the owner's cost lines, amounts.
    void setDepositTotal(Currency value);
    Currency ForfeitAmount() const { return m_forfeitAmount; }
    Currency RefundAmount() const { return m_refundAmount; }
    bool CancelPressed() const { return m_cancelPressed; }

    void btnUpdate_Click();
    void btnSave_Click();
    void btnCancel_Click();
    void fgAddCosts_Changed();

    ctlAddCosts* fgAddCosts;
    QLabel* lblDepositTotal;
    QLabel* lblForfeitureAmount;
    QLabel* lblRefundAmount;
    QLabel* lblInvoiceNum;
    QPushButton* btnSave;
    QPushButton* btnUpdate;
    QPushButton* btnCancel;

protected:
    // The close box answers as Cancel.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void saveLines();

    bool m_isContract = false;
    std::int32_t m_contractId = 0;
    std::int32_t m_reservationNumber = 0;
    Currency m_depositTotal;
    Currency m_forfeitAmount;
    Currency m_refundAmount;
    bool m_cancelPressed = true;
    std::shared_ptr<AddCostCollection> m_costs;
};

// What the forfeit dialog answered.
struct DepositForfeit {
    bool CancelPressed = true;
    Currency ForfeitAmount;
    Currency RefundAmount;
};

// Opens the forfeit dialog modally on a contract's (isContract) or a booking's deposit: to take a
// forfeit, or read-only to show the saved costs.
DepositForfeit OpenDepositForfeit(bool isContract, std::int32_t ownerNumber, Currency depositTotal, bool readOnly);

} // namespace qb
