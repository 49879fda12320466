#pragma once
// The job card made a money document, without its widgets: the invoice update that closes the
// work order, "Update Multiple Job Card" that invoices the current job card and keeps the work
// order in the workshop, the three documents and their line builders, and the line marking.
//
// One invoicing is one write transaction: the invoice lock (for a customer invoice), the counter,
// the document with its number and lines, the account balance, the marking, the stock movements
// and the work order's header. A failure rolls all of it back and the work order in memory is put
// back as it was. The shift check and every question run before the transaction, through the
// prompts given; the lock refusal and a failure come back as text for the window to show.

#include "platform/types/Currency.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace qb {

class JobCardLines;
class JobCardSave;
class clsParameters;
class clsRate;
class clsTransaction;
class clsWorkOrder;
class collTransactionLines;

// What the window shows besides the lines.
struct JobCardInvoiceInput {
    Currency total;         // the Job Card Total
    Currency overallPerc;   // the overall discount percentage
    QString agentCode;      // the sales code
    Currency change;        // the payment panel's change
};

struct JobCardInvoicePrompts {
    // A message box titled "Quellbay" with the icon given (ui::vbInformation, ...).
    std::function<void(const QString& text, int icon)> message;
    // A Yes/No question titled "Quellbay"; true for Yes.
    std::function<bool(const QString& question)> ask;
};

struct JobCardInvoiceResult {
    // InvoicedElsewhere: the job card was invoiced on another workstation since the work order was
    // loaded; nothing was written and the work order in memory is the stored one.
    enum class Outcome { Done, Refused, Locked, Failed, InvoicedElsewhere };
    Outcome outcome = Outcome::Done;
    // Locked: the lock message for the point-of-sale box; Failed: the system's error;
    // InvoicedElsewhere: the message for the user.
    QString text;
    // The window hides itself only when the action ran to its end, or when its lines were
    // invoiced elsewhere (they must not be invoiced again from this window).
    bool hides() const { return outcome == Outcome::Done || outcome == Outcome::InvoicedElsewhere; }
};

// The next customer invoice number, taken inside the caller's write transaction: NextCustInvNum
// moves past it by one UPDATE of that column, and `next` gives its new value. A series another
// workstation moved on meanwhile is the row-cannot-be-located error.
QString TakeCustomerInvoiceNumber(clsParameters& parameters, QString& next);
// Numbers a work-order document inside the caller's write transaction, as AssignDocumentNumber
// does. An internal-maintenance document goes to the SDN series, whose own query does not see
// the internal documents already numbered there; it continues from the highest SDN number held,
// read through the document-number index, so that a run of them is not numbered by stepping past
// every earlier one.
void AssignWorkOrderDocumentNumber(clsTransaction& document);
// "Process Locked by User " and the holder's name, then the ending given.
QString ProcessLockedMessage(std::int32_t holder, const QString& ending);

class JobCardInvoicing {
public:
    JobCardInvoicing(clsWorkOrder& workOrder, JobCardLines& lines, JobCardSave& save);

    // The number of the document saved last, or "Internal".
    QString InvoiceNumber;
    // The shift documents are booked on; an invoice user's open shift replaces it once found.
    QString ShiftNumber;
    bool IsCorporateCustomer = false;

    // The invoice update.
    JobCardInvoiceResult UpdateInvoice(const JobCardInvoiceInput& input, const JobCardInvoicePrompts& prompts);
    // completionChanged: "Time Completed" differs from the work order's completion time.
    JobCardInvoiceResult UpdateMultipleJobCard(const JobCardInvoiceInput& input, bool completionChanged,
                                               const JobCardInvoicePrompts& prompts);

    // The lines of the three documents, one per job card line in order. Errors reach the caller.
    std::shared_ptr<collTransactionLines> BuildInvoiceLines(Currency overallPerc) const;
    std::shared_ptr<collTransactionLines> BuildSupplierDocumentLines() const;
    std::shared_ptr<collTransactionLines> BuildInternalDocumentLines() const;
    // The tax-exclusive discount of a customer invoice line: the larger of its list value and
    // its amount, less its net amount, each without tax and rounded to cents.
    static Currency LineDiscount(Currency amount, Currency net, Currency listValue, std::int16_t taxCode);
    // A new charge loaded by its code; a code no charge has keeps the code alone.
    static std::shared_ptr<clsRate> LoadChargeByCode(const QString& code);
    // The open shift of the branch's invoice user: "" for none, "InvoiceUsers" for several.
    static QString GetInvoiceUserShift();

    // The three documents, inside the caller's write transaction (the customer invoice under
    // the invoice lock); each leaves its number in InvoiceNumber and returns the counter's next
    // value, for the parameters once the transaction commits. Errors reach the caller.
    QString CreateJobCardInvoice(const JobCardInvoiceInput& input, Currency tax);
    QString CreateSupplierJobCardDocument(const JobCardInvoiceInput& input, Currency tax);
    QString CreateInternalMaintenanceDocument(const JobCardInvoiceInput& input, Currency tax);

private:
    enum class Document { CustomerInvoice, SupplierDocument, InternalDocument, None };
    Document documentFor(bool multiple) const;
    void checkInvoiceUserShift(Document document, const JobCardInvoicePrompts& prompts);
    // Inside the transaction; returns the counter's next value.
    QString createDocument(Document document, const JobCardInvoiceInput& input, Currency tax);
    void markLines();

    clsWorkOrder& m_workOrder;
    JobCardLines& m_lines;
    JobCardSave& m_save;
};

} // namespace qb
