#pragma once
// Completing a shop sale, without its widgets: the checks made before anything is written
// (credit limit, serial numbers), the invoice-update lock held for the save, the service-charge
// and VAT rows, the document's lines and tax, and the save itself.
//
// The save writes in one transaction: the sales invoice number of an account sale, the money
// document with its lines and number, the serial numbers sold and the account customer's
// balance. A failure rolls all of it back and reaches the caller; no number is taken.

#include "pos/SaleLines.h"
#include "pos/SaleTender.h"

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class clsRate;
class collTransactionLines;

struct SaleCompletionSettings {
    Currency serviceChargePerc;        // the company's
    QString serviceChargeCode;
    bool costCodePerLine = false;      // cost code status 2
    bool costCodePerDocument = false;  // cost code status 1
    bool salesCodeOption = false;
};

// What the window holds of the sale when it is accepted.
struct SaleDocumentInput {
    Tender tender = Tender::Cash;
    QString paymentDue;
    QString change;
    QString orderNumber;
    QString paymentNumber1;     // card, cheque or bank account number, or the customer code
    QString creditCardType;
    QString bankType;
    std::int16_t cbEntryType = 0;
    Currency overallPerc;
    Currency discountPerc;      // the discount the sale includes, as a percentage
    QString agentCode;
    QString headerCostCode;
    QString shiftNumber;
    QString matrixCustomerCode;  // the serial rows' customer
};

struct SavedSale {
    QString documentNum;
    QString invoiceNum;          // empty unless on account
    std::int32_t transactionId = 0;
};

// The invoice-update lock, taken with its retries on construction and released on destruction
// (or by release) however the save ends.
class InvoiceLockHold {
public:
    explicit InvoiceLockHold(std::int32_t userId);
    ~InvoiceLockHold();
    InvoiceLockHold(const InvoiceLockHold&) = delete;
    InvoiceLockHold& operator=(const InvoiceLockHold&) = delete;
    bool held() const { return m_held; }
    // The user holding the lock when it could not be taken.
    std::int32_t holder() const { return m_holder; }
    void release();

private:
    std::int32_t m_userId;
    std::int32_t m_holder = -1;
    bool m_held = false;
};

class SaleCompletion {
public:
    using RateLoader = std::function<std::shared_ptr<clsRate>(const QString& code)>;

    SaleCompletion(SaleLines& lines, SaleCompletionSettings settings);
    // The charge of a line by its code; clsRate.LoadFromId unless replaced.
    void setRateLoader(RateLoader loader) { m_loadRate = std::move(loader); }
    std::shared_ptr<clsRate> LoadSaleLineRate(const QString& code) const;

    // "Serial Number For line n Not Selected." for the first serial line without a number;
    // empty when every one has its number.
    static QString SerialNumberMissing(const SaleLines& lines);
    static bool CreditLimitExceeded(Currency creditLimit, Currency owed, Currency paymentDue, bool overrideOn);
    static QString CreditLimitQuestion(Currency available);
    static QString LockedMessage(const QString& holderName);
    // The shift an account sale is saved under when the branch invoices through its invoice
    // user: its open shift, or the cashier's with a message when there is none or several.
    struct InvoiceUserShift {
        QString shiftNumber;
        QString message;
    };
    static InvoiceUserShift ResolveInvoiceUserShift(const QString& cashierShift, const QString& lookedUp);

    bool IsServiceChargeRow(const SaleLine& line) const;
    // Appends the service-charge row and, under the Ghana tax system, the VAT row; nothing when
    // the service charge due is 0.
    void AddServiceChargeLines(Currency serviceChargeDue, Currency paymentDue, bool ghanaVat);
    std::shared_ptr<collTransactionLines> BuildTransactionLines(Currency overallPerc, const QString& multiStoreCode) const;
    Currency CalculateSaleTaxAmount(Currency overallPerc) const;

    // Builds, numbers and saves the document in one transaction; errors reach the caller with
    // nothing written. A shift closed or cashed up meanwhile refuses the sale (ShiftNotOpenError,
    // its description saying why and what to do).
    SavedSale SaveSaleTransaction(const SaleDocumentInput& input);

private:
    Currency netAmount(const SaleLine& line, Currency overallPerc) const;

    SaleLines& m_lines;
    SaleCompletionSettings m_settings;
    RateLoader m_loadRate;
};

} // namespace qb
