#pragma once
// "Give Notice": the user ends a booking earlier and may give the customer a credit note for an
// amount, which goes into the accounting package at once. Set Reservation before showing it;
// Accept, Cancel and the close box hide it, and the caller sees the changed booking.

#include "contracts/NoticeCreditNote.h"

#include <QDialog>

#include <memory>

class QCheckBox;
class QCloseEvent;
class QDateEdit;
class QFrame;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class clsReservation;

class frmIssueCreditNote : public QDialog {
    Q_OBJECT
public:
    explicit frmIssueCreditNote(QWidget* parent = nullptr);
    ~frmIssueCreditNote() override;

    void Form_Load();
    // Keeps the booking and fills the labels and the date picker.
    void setReservation(clsReservation& reservation);

    void chkIssueCreditNote_Click();
    void txtAmount_GotFocus();
    void txtAmount_Validate(bool& cancel);
    void btnAccept_Click();
    void btnCancel_Click();

    QLabel* lblResNumberH = nullptr;
    QLabel* lblResNum = nullptr;
    QLabel* lblItemCodeH = nullptr;
    QLabel* lblItemCode = nullptr;
    QLabel* lblCustomerH = nullptr;
    QLabel* lblCustomer = nullptr;
    QLabel* lblDateStartH = nullptr;
    QLabel* lblDateStart = nullptr;
    QLabel* lblDateEndH = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QCheckBox* chkIssueCreditNote = nullptr;
    QFrame* frameCreditNoteAmount = nullptr;
    QFrame* shpCreditNoteAmountBG = nullptr;
    QLabel* lblAmountH = nullptr;
    TextBox* txtAmount = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    // The close box only hides the window, as Cancel does.
    void closeEvent(QCloseEvent* event) override;

private:
    void placeButtons();
    std::unique_ptr<NoticeCreditNote> m_notice;
};

// Loads the window on the booking, shows it modally and unloads it.
void ShowIssueCreditNote(clsReservation& reservation);

} // namespace qb
