#pragma once
// Reversing one receipt amount matched to a booking: set BookingNumber, Item and Customer, call
// Form_Load and Form_Activate (false: the window closed itself), then show it modally. Accept
// reverses the selected row and closes the window.

#include "pos/PaymentReversal.h"

#include <QDialog>

#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class ListView;

class frmPaymentReversal : public QDialog {
    Q_OBJECT
public:
    explicit frmPaymentReversal(QWidget* parent = nullptr);

    std::int32_t BookingNumber = 0;
    QString Item;
    QString Customer;

    void Form_Load();
    bool Form_Activate();
    void LoadReversibleReceipts();
    void cmdAccept_Click();
    void cmdCancel_Click();

    QGroupBox* fraBookingDetails;
    QLabel *lblBookingNumber, *lblItem, *lblCustomer;
    ListView* lvwPayments;
    QPushButton *cmdAccept, *cmdCancel;

private:
    QList<ReversibleReceipt> m_rows;
};

void ShowPaymentReversal(std::int32_t bookingNumber, const QString& item, const QString& customer);

} // namespace qb
