#pragma once
// The slips of the till windows on the shared till receipt: the frame they share (company
// header, title, no detail rows, the cashier, dates, shift and document number), the deposit
// and departure receipts of a hire contract and the negative receipt of a reversal.

#include <QDate>
#include <QString>

#include <cstdint>

namespace qb {

namespace report {
class DataReport;
}

struct TillSlipFrame {
    QString Title;
    QDate PaymentDate;
    QString ShiftNumber;
    QString DocumentNumber;
    bool HasRules = true;   // the layout has the header and footer lines (the second layout has not)
};

// The tender as the window's panel shows it.
struct TillSlipTender {
    int Tender = 0;                // 0 cash, 1 card, 2 cheque, 3 bank transfer
    QString CashbookDescription;   // printed as the payment type when not empty
    QString PaymentTypeText;
    QString PaymentNumber;
    QString CardType;
    QString BankType;
};

// Header, sections and the footer lines every till slip fills; the data source is bound.
void FillTillSlipFrame(report::DataReport& report, const TillSlipFrame& frame);
void FillTillSlipTender(report::DataReport& report, const TillSlipTender& tender);

struct DepositSlipTexts {
    QString CustomerText;          // code, " - ", name
    std::int32_t DepositBooking = 0;
    TillSlipTender Tender;
    QString PaymentDue;
    QString PaymentReceived;
    QString Change;
    QDate PaymentDate;
    QString ShiftNumber;
    QString DocumentNumber;
};

// 0 when the booking is not there or belongs to none.
std::int32_t GetBookingGroupNumber(std::int32_t bookingNumber);
std::int32_t GetBookingContractID(std::int32_t bookingNumber);
// Empty when there is no such contract.
QString GetContractDescription(std::int32_t contractNumber);

void FillDepositSlip(report::DataReport& report, const DepositSlipTexts& texts);
void PrintDepositSlip(const DepositSlipTexts& texts, const QString& printer);

struct DepartureSlipTexts {
    QString CustomerText;          // code, " - ", description
    QString ContractNumber;
    TillSlipTender Tender;         // only its payment type is printed
    QString PaymentDue;
    QString PaymentReceived;
    QString Change;
    QDate PaymentDate;
    QString ShiftNumber;
    QString DocumentNumber;
};

// hasRules: false on the Ghana layout, which has neither rule line.
void FillDepartureSlip(report::DataReport& report, const DepartureSlipTexts& texts, bool hasRules);
// On the Ghana layout when the company uses the Ghana tax system.
void PrintDepartureSlip(const DepartureSlipTexts& texts, const QString& printer);

// The slip of a reversed receipt row or a contract refund.
struct NegativeReceiptSlipTexts {
    QString CustCode;
    QString CustDescription;
    QString ReceiptNumber;         // the receipt reversed, or the refund's own number
    QString PaymentText;           // "Cash" when empty
    QString SplitReceiptTotal;     // as the receipt row carries it, "0.00"
    QDate PaymentDate;
    QString ShiftNumber;
};

void FillNegativeReceiptSlip(report::DataReport& report, const NegativeReceiptSlipTexts& texts);
void PrintNegativeReceiptSlip(const NegativeReceiptSlipTexts& texts, const QString& printer);

} // namespace qb
