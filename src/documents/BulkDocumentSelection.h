#pragma once
// What the bulk document windows select: the money documents of a customer code range (or one
// code) whose date falls in whole months, optionally of one billing interval, in the chosen order;
// the layout each contract invoice takes; when a run asks whether to stop; and the names of the
// exported files.

#include "core/modGeneral/ReportPeriod.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// The window's choices as the runs read them.
struct BulkDocumentChoices {
    QString From;                  // customer codes as typed
    QString To;
    MonthPick FirstMonth;
    MonthPick LastMonth;
    QString BillingIntervalText;   // the billing-interval list's text
    int Sort = 0;                  // 0 by customer code, 1 by customer name
    bool Invoices = true;          // false: credit notes
};

// An empty To takes From. Then Ok when both trimmed codes are filled; otherwise the box the focus
// goes to: To when From holds more than blanks, else From.
enum class BulkCustomerCheck { Ok, FocusFrom, FocusTo };
BulkCustomerCheck CheckBulkCustomers(QString& from, QString& to);

// Which window a run serves: the printing window reads more columns and differs in a few rules.
enum class BulkOutput { Print, Export };

// The period of the choices; a month that cannot be read selects nothing.
ReportPeriod BulkPeriod(const BulkDocumentChoices& choices);

// Contracts of the customers that ended in the period, invoiced and returned or paid.
QString ContractInvoicesSql(const BulkDocumentChoices& choices);
// Contract credit notes paid in the period.
QString ContractCreditNotesSql(const BulkDocumentChoices& choices, BulkOutput output);

// The point-of-sale and work-order documents of a run, by the document source chosen.
enum class PosDocumentSource { POSAndWorkOrder, POSRetail, WorkOrder };
QString PosDocumentsSql(const BulkDocumentChoices& choices, PosDocumentSource source, BulkOutput output);

// The layout of a contract invoice from the workstation's layout setting and the company's
// discount, tax and currency settings. The export window lays setting 2 out with the discount
// columns when they are shown.
QString BulkContractInvoiceDesigner(BulkOutput output, std::int16_t preprint, bool discount, bool ghanaTax,
                                    bool currencyNamed);
// The same from the program's settings.
QString BulkContractInvoiceDesigner(BulkOutput output);

// After each printed document of a customer range the user may stop: when the document goes to
// the screen. Contract documents and point-of-sale invoices go to the report printer, point-of-sale
// credit notes are asked by the slip printer.
bool AsksToStop(const QString& from, const QString& to, const QString& printerOfQuestion);

// A customer code or document number as part of a file name: path separators, ".." and control
// characters become "_", so no file lands outside the export folder.
QString SafeFileNamePart(const QString& text);
// "C001_INV100.pdf"; a contract credit note adds "_CN" and its own number: "C001_INV100_CN7.pdf".
QString ContractInvoiceFileName(const QString& customerCode, const QString& invoiceNumber);
QString ContractCreditNoteFileName(const QString& customerCode, const QString& invoiceNumber,
                                   const QString& creditNoteNumber);
// A point-of-sale document: code, "_", number, ".pdf".
QString PosDocumentFileName(const QString& customerCode, const QString& number);

} // namespace qb
