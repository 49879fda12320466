#pragma once
// Saving the job card, without its widgets: the line pricing rule, the job card's lines or its
// quotation written each in one transaction, the tax and discount totals, what Accept does by
// the work order's status, the credit-limit check, the completion with the item's service
// readings, the conversion of an accepted quotation, and the change of the payment panel.
//
// Questions to the user are callbacks, asked before or after a transaction, never inside one.
// A database failure rolls back and is reported through the error text; nothing is thrown.

#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

class clsItem;
class clsWorkOrder;
class JobCardLines;
struct JobCardLine;

// What the window shows besides the lines.
struct JobCardTotals {
    Currency total;          // the Job Card Total
    Currency overallPerc;    // the overall discount percentage
    QString agentCode;
};

// One line's price as stored.
struct JobCardLinePrice {
    Currency price;
    Currency discount;
};

// What Accept does for the work order's status.
struct JobCardAcceptPlan {
    enum class Save { Nothing, Lines, Quotation };
    QString status;               // the status set before the save
    Save save = Save::Nothing;
    bool completionCheck = false; // after the lines, when the completion time changed
    bool askInvoiceUpdate = false;
};

// Inside the caller's write transaction: whether the work order's stored row was invoiced (or its
// invoicing credited back) since `held` was loaded: another job card number, invoice number or
// invoiced amount than held has. When it was, `held` is loaded afresh from the row, so that the
// copy this window kept is not saved over it, and `message` says so for the user.
bool InvoicedSinceLoaded(clsWorkOrder& held, QString& message);

class JobCardSave {
public:
    using RateInclLookup = std::function<std::optional<Currency>(const QString& code)>;

    JobCardSave(clsWorkOrder& workOrder, JobCardLines& lines);

    // The company's service-charge code and percentage; the service-charge line exists only
    // while the percentage is above 0.
    void setServiceCharge(const QString& code, Currency percentage);
    // The charge's inclusive rate by code; the charges table unless replaced.
    void setRateInclLookup(RateInclLookup lookup) { m_rateIncl = std::move(lookup); }

    bool IsServiceChargeLine(const JobCardLine& line) const;
    // The stored price and discount of a line; a custom price resets its discount % to "0".
    // Nothing when a column does not convert or a tax rate is unknown.
    std::optional<JobCardLinePrice> PriceLine(int index, Currency overallPerc);
    // N(i): a line's amount less the overall discount, rounded to cents.
    static std::optional<Currency> NetAmount(const JobCardLine& line, Currency overallPerc);

    std::optional<Currency> GetJobCardTaxTotal(Currency overallPerc) const;
    // Also sets EffectiveDiscountPerc.
    std::optional<Currency> GetJobCardDiscountTotal(Currency overallPerc);
    Currency EffectiveDiscountPerc() const { return m_effectiveDiscountPerc; }

    // The work order's totals and its uninvoiced lines rewritten, in one transaction. On failure
    // the old lines stay, the work order is as before and error holds the system's message. A work
    // order invoiced on another workstation since it was loaded is refused: the work order is then
    // the stored one and InvoicedElsewhere() is true.
    bool SaveJobCardLines(const JobCardTotals& totals, QString* error);
    bool InvoicedElsewhere() const { return m_invoicedElsewhere; }
    // The quotation header, created or updated, and its lines rewritten, in one transaction.
    bool SaveJobCardQuotation(const JobCardTotals& totals, std::int32_t userId, QString* error);

    // The status table of Accept; cashSalesAccount is the cash-sales customer code.
    static JobCardAcceptPlan PlanAccept(const clsWorkOrder& workOrder, const QString& cashSalesAccount);
    // "Cash - Outstanding" for a cash work order with an unpaid invoice, else the status given.
    static QString CashRule(const clsWorkOrder& workOrder, const QString& status, const QString& cashSalesAccount);

    // The credit check of a customer work order. owed is what the customer already owes
    // (balance and uninvoiced total). Exceeded only when the limit is not 0, the total is above
    // what is available and no override is set.
    static Currency CustomerOwed(const QString& customerCode);
    static bool CreditLimitExceeded(Currency creditLimit, Currency owed, Currency total, bool overrideOn);
    static QString CreditLimitQuestion(Currency available);
    // True when the save may go on: not exceeded, or the user went on and a supervisor
    // authorised it. refusal holds "Invalid supervisor password." when the supervisor failed.
    static bool CheckCreditLimit(Currency creditLimit, Currency owed, Currency total, bool overrideOn,
                                 const std::function<bool(const QString& question)>& askContinue,
                                 const std::function<bool()>& authoriseSupervisor, QString* refusal);

    // Whether the service readings are recorded on completion; askServiced is asked only when
    // maintenance is due and "Serviced" is not ticked.
    static bool RecordsServiceReadings(bool maintenanceDue, bool serviced, const std::function<bool()>& askServiced);
    // Completes the work order with the completion date and time.
    void Complete(const DateTime& completedDate, const DateTime& completedTime);
    // The item's interval and next service reading saved, maintenance no longer due, in one
    // transaction; the work order then counts as serviced. False, and the item and work order
    // as before, when the interval is no number or the save fails.
    bool RecordServiceReadings(clsItem& item, const QString& intervalText, bool syncSlave, QString* error);

    // At least one line of the work order, invoiced lines too.
    static bool WorkOrderHasLines(std::int32_t woNumber);
    enum class Conversion { Converted, AlreadyHasLines, Failed };
    // Copies the quotation onto the work order and its lines into the work order's lines, in
    // one transaction that first checks the work order has no line yet.
    Conversion ConvertQuotationToJobCard(QString* error);
    // The accepted quotation on opening: converts when there are no lines and the user agrees;
    // the status becomes "Workshop" in every case. True when lines are there to show.
    bool OpenAcceptedQuotation(const std::function<bool()>& askConvert, QString* error);

    // The change of the payment panel: nothing when a text is empty or no number.
    static std::optional<QString> CalculateChange(const QString& paymentDue, const QString& paymentReceived);
    // The payment received as written back on leaving its box.
    static QString FormatPaymentReceived(const QString& text);

private:
    std::optional<Currency> rateIncl(const QString& code) const;
    bool isChargeWorkOrder() const;

    clsWorkOrder& m_workOrder;
    JobCardLines& m_lines;
    QString m_serviceChargeCode;
    Currency m_serviceChargePerc;
    Currency m_effectiveDiscountPerc;
    RateInclLookup m_rateIncl;
    bool m_invoicedElsewhere = false;
};

} // namespace qb
