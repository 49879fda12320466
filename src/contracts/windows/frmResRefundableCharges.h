#pragma once
// Settling a departing booking's refundable charges against its damages and shortages, under the
// signed-in user's till shift; a settled booking shows read-only with its reprints.

#include "platform/types/Currency.h"

#include <QDialog>

#include <cstdint>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace qb {

class ctlAddCosts;
class RefundableCharges;

class frmResRefundableCharges : public QDialog {
    Q_OBJECT
public:
    explicit frmResRefundableCharges(QWidget* parent = nullptr);
    ~frmResRefundableCharges() override;

    void setReservationNumber(std::int32_t value) { m_bookingNumber = value; }
    void MakeReadOnly();

    // Loading when shown, and the checks each time the window becomes active: false when the
    // window has closed itself.
    void Form_Load();
    bool Form_Activate();

    void btnUpdateCash_Click();
    void cmdUpdate_Click();
    void btnPrintReceipt_Click();
    void btnPrintInvoice_Click();
    void cmdClose_Click();
    void fgAddCosts_Changed();
    void fgAddCosts_LostFocus();

    const RefundableCharges* Settlement() const { return m_settlement.get(); }

    QTabWidget* ssTab1;
    QGroupBox* frameCharges;
    ctlAddCosts* fgAddCosts;
    QLabel* lblResNum;
    QLabel* lblItemH;
    QLabel* lblItem;
    QLabel* lblCustomerH;
    QLabel* lblCustomer;
    QLabel* lblRefundAmount;
    QLabel* lblInvoiceNum;
    QLabel* lblDocumentNumber;
    QLabel* lblTotalInvoice;
    QLabel* lblTotalDamageShortage;
    QLabel* lblTotalCollected;
    QLabel* lblTotalRemaining;
    QPushButton* btnUpdateCash;
    QPushButton* cmdUpdate;
    QPushButton* btnPrintReceipt;
    QPushButton* btnPrintInvoice;
    QPushButton* cmdClose;

private:
    void totals(bool lostFocus);
    void update(bool cash);
    // The signed-in user has a shift closed but not cashed up under a supervisor shift still open.
    static bool HasClosedShiftNotCashedUp();
    void unload();

    std::int32_t m_bookingNumber = 0;
    std::unique_ptr<RefundableCharges> m_settlement;
    bool m_closedShift = false;
};

// Opens the refundable charges of the booking modally.
void OpenRefundableCharges(std::int32_t bookingNumber);

} // namespace qb
