#pragma once
// The printed documents of a shop sale, without its widgets: the discount the sale included
// (an amount and a percentage of the full prices), the till slip "TAX INVOICE" on the shared
// slip report, the parameters of the A4 tax invoice, and how many copies each occasion prints.

#include "pos/SaleLines.h"
#include "pos/SaleTender.h"

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <functional>

namespace qb {

namespace report {
class DataReport;
}

// The listed price of a charge including tax, by its code; an unknown code reads as 0.
using RateInclLookup = std::function<Currency(const QString& code)>;

struct DiscountIncluded {
    Currency amount;
    Currency percentage;   // 0 when the discountable full prices add up to 0
};

// What the window shows of the sale when it prints.
struct SaleDocumentTexts {
    Tender tender = Tender::Cash;
    QString paymentTypeText;       // the tender list's text
    QString cashbookDescription;   // the chosen cash-book account's description
    QString paymentNumber1;        // card, cheque or bank account number, or the customer code
    QString paymentNumber2;        // the account customer's description
    QString creditCardType;
    QString bankType;
    QString customerDescription;   // the cash customer's name
    QString custAddress[5];
    QString custTaxCode;
    QString paymentDue;
    QString paymentReceived;
    QString change;
    QString orderNumber;
    QString remarks;
    QString shiftNumber;
};

// The A4 invoice's parameters, in the order they are set.
struct POSConsolidatedInvoiceParameters {
    QString CustomerDescription;
    QString CustAddress[5];
    QString CustTaxCode;
    QString InvoiceNumber;
    std::int32_t TrnId = 0;
    Currency Discount;
    Currency DiscountPerc;
    QString ShiftNumber;
    QString CustCode;
    QString OrderNum;
    std::int32_t WONumber = 0;
    QString Remarks;
    std::int32_t BranchID = 0;
};

// Generates and prints the A4 invoice of a sale; installed by the A4 invoice's folder. Empty:
// no A4 invoice is printed.
using POSConsolidatedInvoicePrint =
    std::function<void(const POSConsolidatedInvoiceParameters& parameters, const QString& printer, std::int16_t copies)>;
POSConsolidatedInvoicePrint& POSConsolidatedInvoicePrinter();

class SaleSlip {
public:
    SaleSlip(const SaleLines& lines, Currency overallPerc, RateInclLookup rateIncl);
    // The service-charge line while the company charges one: never discounted.
    void setServiceCharge(const QString& code, Currency percentage);

    bool IsExemptLine(const SaleLine& line) const;
    // A discountable line's amount less the overall discount, to cents.
    Currency DiscountedAmount(const SaleLine& line) const;
    DiscountIncluded CalculateDiscountIncluded() const;

    // Fills the slip for the sale and prints it on the printer (or shows it).
    void PrintSaleSlip(const SaleDocumentTexts& texts, const QString& documentNum, const QString& printer) const;
    // Fills the slip without printing it.
    void FillSaleSlip(report::DataReport& report, const SaleDocumentTexts& texts, const QString& documentNum) const;

    POSConsolidatedInvoiceParameters InvoiceParameters(const SaleDocumentTexts& texts, const QString& lastInvoiceNum,
                                                       const QString& lastDocumentNum,
                                                       std::int32_t lastTransactionId) const;

    // Copies of the document at completion and at a reprint: the slip or the A4 invoice.
    static std::int16_t Copies(bool accountSale, bool reprint) { return accountSale && !reprint ? 2 : 1; }
    // The document number a slip names: the invoice number on account, else the document's.
    static QString SlipNumber(bool accountSale, const QString& lastInvoiceNum, const QString& lastDocumentNum)
    {
        return accountSale ? lastInvoiceNum : lastDocumentNum;
    }

private:
    const SaleLines& m_lines;
    Currency m_overallPerc;
    RateInclLookup m_rateIncl;
    QString m_serviceChargeCode;
    Currency m_serviceChargePerc;
};

} // namespace qb
