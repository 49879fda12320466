#pragma once
// "List Deposits": the booking deposits of one kind, all or of a period, shown as an HTML page.
// Accept, Cancel and the close box hide the window; each showing starts on raised deposits over
// all dates.

#include "contracts/BookingDepositsList.h"

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qb {

class frmDeposits : public QDialog {
    Q_OBJECT
public:
    explicit frmDeposits(QWidget* parent = nullptr);

    void Form_Activate();
    void radAll_Click();
    void radBetween_Click();
    void dtDateStart_Change();
    void dtDateEnd_Change();
    void btnAccept_Click();
    void btnCancel_Click();

    // The kind and period the controls choose.
    DepositListRequest Request() const;

    QGroupBox* frameType;
    QRadioButton* radRaised;
    QRadioButton* radPaid;
    QRadioButton* radApplied;
    QRadioButton* radUnapplied;
    QRadioButton* radUnpaid;
    QGroupBox* frameDate;
    QRadioButton* radAll;
    QRadioButton* radBetween;
    QDateEdit* dtDateStart;
    QDateEdit* dtDateEnd;
    QPushButton* btnAccept;
    QPushButton* btnCancel;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
};

// Shows the booking deposits list window modally.
void OpenBookingDepositsList();

} // namespace qb
