#pragma once
// Settling a departing contract's refundable charges against its damages and shortages, under the
// signed-in user's till shift; a settled contract shows read-only with its reprints. The caller
// saves the contract afterwards, whatever was done here.

#include <QDialog>

#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qb {

class clsGroupReservation;
class ctlAddCosts;
class GroupRefundableCharges;

class frmGroupRefundableCharges : public QDialog {
    Q_OBJECT
public:
    explicit frmGroupRefundableCharges(QWidget* parent = nullptr);
    ~frmGroupRefundableCharges() override;

    // Set before Form_Load; kept by reference, and the settlement's marks are set on it.
    void setGroupToRefundCharges(clsGroupReservation& contract) { m_contract = &contract; }
    void MakeReadOnly();

    void Form_Load();
    // The shift checks each time the window becomes active: false when it has closed itself.
    bool Form_Activate();

    void btnUpdateCash_Click();
    void cmdUpdate_Click();
    void btnPrintReceipt_Click();
    void btnPrintInvoice_Click();
    void cmdClose_Click();
    void fgAddCosts_Changed();
    void fgAddCosts_LostFocus();

    const GroupRefundableCharges* Settlement() const { return m_settlement.get(); }

    QTabWidget* ssTab1;
    QGroupBox* frameCharges;
    ctlAddCosts* fgAddCosts;
    QLabel *lblResNum, *lblItem, *lblCustomer, *lblRefundAmount, *lblInvoiceNum, *lblDocumentNumber, *lblTotalInvoice,
        *lblTotalDamageShortage, *lblTotalCollected, *lblTotalRemaining;
    QPushButton *btnUpdateCash, *cmdUpdate, *btnPrintReceipt, *btnPrintInvoice, *cmdClose;
    QComboBox* cboPrinter;

private:
    void totals(bool lostFocus);
    void update(bool cash);
    void unload();

    clsGroupReservation* m_contract = nullptr;
    std::unique_ptr<GroupRefundableCharges> m_settlement;
    bool m_closedShift = false;
};

// The contract window's "Refund Charge": the branch check, then the window, modally.
void OpenGroupRefundableCharges(clsGroupReservation& contract, QWidget* parent = nullptr);

} // namespace qb
