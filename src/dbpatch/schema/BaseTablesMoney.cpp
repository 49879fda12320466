#include "dbpatch/schema/BaseTables.h"

using namespace Qt::StringLiterals;

namespace qb::schema::base {

using build::join;

namespace {

// One financial document; TransactionType and PaymentType hold the type codes as numbers.
Table transactionHeaderTable()
{
    Table t{.name = u"TransactionHeader"_s};
    t.columns = join({
        {
            {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"TransactionType"_s, .jetType = Long},
            {.name = u"PaymentType"_s, .jetType = Long},
            {.name = u"DocumentNum"_s, .jetType = u"VARCHAR(15)"_s, .since = u"5.108"_s},
            {.name = u"ShiftNumber"_s, .jetType = Text},
            {.name = u"PaymentDate"_s, .jetType = Date},
            {.name = u"CreationTimeStamp"_s, .jetType = Date},
            {.name = u"CustCode"_s, .jetType = Text},
            {.name = u"SuppCode"_s, .jetType = Text},
            {.name = u"AgentCode"_s, .jetType = Varchar255, .since = u"6.906"_s},
            {.name = u"BookingNum"_s, .jetType = Long},
            {.name = u"GroupNum"_s, .jetType = Long},
            {.name = u"ContractNum"_s, .jetType = Long},
            {.name = u"InvoiceNum"_s, .jetType = Text},
            // Main amount (total, or amount paid, by type)
            {.name = u"Price1"_s, .jetType = Money},
            // Second amount by type; for a deposit refund the forfeited part
            {.name = u"Price2"_s, .jetType = Money},
            {.name = u"TaxAmount"_s, .jetType = Money},
            // True while the order is open
            {.name = u"Status"_s, .jetType = Bit},
        },
        run({u"CashAmount"_s, u"CreditCardAmount"_s, u"ChequeAmount"_s, u"BankTransferAmount"_s,
             u"VoucherAmount"_s},
            Money),
        run({u"CreditCardNumber"_s, u"CreditCardType"_s, u"ChequeNumber"_s, u"BankAccountNumber"_s,
             u"BankType"_s},
            Text),
        // Change given, then the amounts put on the customer, in-house and group accounts
        run({u"ChangeAmount"_s, u"AccountAmount"_s, u"InHouseAmount"_s, u"GroupAmount"_s}, Money),
        {
            {.name = u"DiscountPerc"_s, .jetType = Money, .since = u"6.806"_s},
            {.name = u"MultiStoreCode"_s, .jetType = Varchar255, .since = u"6.604"_s},
            // Display name of the order (table or guest name)
            {.name = u"TransactionName"_s, .jetType = Text},
            // Restaurant table; for work-order documents the work-order number
            {.name = u"TableNum"_s, .jetType = Long},
            // 0 sit-down, -1 take-away, 1 delivery, 2 bar sale
            {.name = u"OrderType"_s, .jetType = Long},
            {.name = u"DeliveryNumber"_s, .jetType = Long},
            {.name = u"TakeAwayNum"_s, .jetType = Long},
            {.name = u"BarSaleNum"_s, .jetType = Long},
            {.name = u"PrintBill"_s, .jetType = Bit},
            {.name = u"HeaderCostCode"_s, .jetType = Varchar255, .since = u"6.903"_s},
            {.name = u"ServiceChargeAmount"_s, .jetType = Money},
            {.name = u"ServiceChargeRemoved"_s, .jetType = Bit},
            // Total of a receipt split over several invoices
            {.name = u"SplitReceiptTotal"_s, .jetType = Money, .since = u"5.905"_s},
            {.name = u"ReceivedTotal"_s, .jetType = Money, .since = u"5.905"_s},
            {.name = u"Outstanding"_s, .jetType = Money, .since = u"5.905"_s},
            {.name = u"IsSplitPayment"_s, .jetType = Bit, .since = u"5.906"_s},
            {.name = u"OrderNumber"_s, .jetType = u"VARCHAR(25)"_s, .since = u"6.807"_s},
            // The invoice a credit note or refund belongs to
            {.name = u"LinkTrans"_s, .jetType = Long, .since = u"5.906"_s},
            // Amount already credited against this invoice
            {.name = u"CreditNoteAmount"_s, .jetType = Money, .since = u"5.907"_s},
            {.name = u"SupervisorEdit"_s, .jetType = Bit},
            {.name = u"SupervisorDelete"_s, .jetType = Bit},
            // Cashed up in the supervisor shift
            {.name = u"SupervisorCashupStatus"_s, .jetType = Bit},
            // Cash-book entry type of the payment
            {.name = u"CBEntryType"_s, .jetType = Int, .since = u"6.103"_s},
            {.name = u"BranchId"_s, .jetType = Long, .since = u"6.301"_s},
            // The receipt that a negative receipt reverses
            {.name = u"NegRcptOriginalTranID"_s, .jetType = Int, .since = u"7.005"_s},
            {.name = u"NonSplitPayment"_s, .jetType = Bit, .since = u"7.303"_s},
            {.name = u"RefNumber"_s, .jetType = Text},
        },
    });
    // A booking's money documents (the deposit documents the month end moves to a continued line,
    // a booking's receipts and refunds).
    t.indexes.push_back({.name = u"ByBooking"_s, .columns = {u"BookingNum"_s}});
    // Whether a number is held already (`SELECT Id FROM TransactionHeader WHERE DocumentNum = ...`),
    // asked for every numbered document and every invoice: by document number.
    t.indexes.push_back({.name = u"ByDocument"_s, .columns = {u"DocumentNum"_s}});
    // A work order's documents (`TableNum` holds the work-order number): the maintenance
    // listings read them for every invoiced work order of their period.
    t.indexes.push_back({.name = u"ByTable"_s, .columns = {u"TableNum"_s}});
    // The highest number of a series (`SELECT MAX(DocumentNum) FROM TransactionHeader WHERE
    // TransactionType = 0 AND PaymentType = 1`), asked for every numbered document: read from
    // the end of its type and payment type instead of a scan of every document.
    t.indexes.push_back(
        {.name = u"BySeries"_s, .columns = {u"TransactionType"_s, u"PaymentType"_s, u"DocumentNum"_s}});
    // Whether a document is an open order, for each bill of a table's sittings at every save of an
    // order: from this small index instead of each document's row. Status is not the index's first
    // column, so that no read of open or closed documents by another index is drawn to it.
    t.indexes.push_back({.name = u"ByIdStatus"_s, .columns = {u"Id"_s, u"Status"_s}});
    // A shift's money documents: the shift history, the shift reports and the cash-up read them
    // by shift number.
    t.indexes.push_back({.name = u"ByShift"_s, .columns = {u"ShiftNumber"_s}});
    // The point-of-sale sales history reads the documents paid on each day of its period
    // (`... WHERE PaymentDate >= #day# AND PaymentDate < #next day# ... ORDER BY PaymentDate`).
    t.indexes.push_back({.name = u"ByPaymentDate"_s, .columns = {u"PaymentDate"_s}});
    // A contract's invoices and credit notes (`TransactionHeader.GroupNum = ? AND TransactionType
    // = 14 ...`), read for every hire line of the per-item history reports: by contract.
    t.indexes.push_back({.name = u"ByGroup"_s, .columns = {u"GroupNum"_s}});
    // A customer's documents (`... WHERE TransactionType = 8 AND CustCode = ...`, the receipts
    // matched to bookings by `TransactionHeader.CustCode = ...`), read for every customer of the
    // statements, the aging and the reconciliation: by customer.
    t.indexes.push_back({.name = u"ByCustomer"_s, .columns = {u"CustCode"_s}});
    return t;
}

void appendDocumentTables(std::vector<Table>& out)
{
    out.push_back(transactionHeaderTable());

    // A line with ParentItem set is a component of that line.
    out.push_back({
        .name = u"TransactionLines"_s,
        .columns = {
            {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"TransId"_s, .jetType = Long},
            {.name = u"Rate"_s, .jetType = Text},
            {.name = u"Qty"_s, .jetType = Money},
            {.name = u"InclAmount"_s, .jetType = Money},
            {.name = u"Discount"_s, .jetType = Money},
            {.name = u"TaxCode"_s, .jetType = Long, .since = u"6.405"_s},
            {.name = u"TaxPerc"_s, .jetType = Money},
            {.name = u"ServiceChargeIncl"_s, .jetType = Money},
            {.name = u"LineCostCode"_s, .jetType = Varchar255, .since = u"6.903"_s},
            {.name = u"MultiStoreCode"_s, .jetType = Varchar255, .since = u"6.604"_s},
            {.name = u"ParentItem"_s, .jetType = Long},
            // To be printed again in the kitchen
            {.name = u"ReprintKitchen"_s, .jetType = Bit},
            {.name = u"Remark"_s, .jetType = u"MEMO"_s, .since = u"6.3"_s},
            // Quantity already credited by credit notes
            {.name = u"CNQty"_s, .jetType = Money, .since = u"6.908"_s},
            // Preparation marker of a restaurant line
            {.name = u"Prepared"_s, .jetType = Text},
        },
        // A document's lines of one charge (`SELECT Qty FROM TransactionLines WHERE TransID = ? AND
        // Rate = ?`, asked for each row of the shift reports) and the lines of a shift's documents
        // the pre-import summary groups by charge: by document.
        .indexes = {{.name = u"ByTransaction"_s, .columns = {u"TransId"_s}}},
    });

    // A payment removed from a document
    out.push_back({
        .name = u"TransactionDeletedPayments"_s,
        .columns = {
            {.name = u"ID"_s, .jetType = Counter, .primaryKey = true},
            {.name = u"TransId"_s, .jetType = Long},
            {.name = u"UserId"_s, .jetType = Long},
            {.name = u"ShiftNum"_s, .jetType = Text},
            {.name = u"ReasonForVoid"_s, .jetType = Text},
            {.name = u"CreationDate"_s, .jetType = Date},
            {.name = u"Amount"_s, .jetType = Money},
        },
        // Whether a document's payment was voided and what was voided of it (`SELECT Id FROM
        // TransactionDeletedPayments WHERE TransId = ...`, asked for each document the receipts,
        // the payment histories and the statements show): by document.
        // ... and the voids recorded in a shift, whichever shift holds the document (`SELECT
        // SUM(TransactionDeletedPayments.Amount) ... WHERE TransactionDeletedPayments.ShiftNum = ?`,
        // the shift totals that deduct voids): by shift.
        .indexes = {{.name = u"ByTransaction"_s, .columns = {u"TransId"_s}},
                    {.name = u"ByShift"_s, .columns = {u"ShiftNum"_s}}},
    });

    // A line removed from a document
    out.push_back({
        .name = u"TransactionDeleteLog"_s,
        .columns = {
            {.name = u"ShiftNum"_s, .jetType = Text},
            {.name = u"TransID"_s, .jetType = Long},
            {.name = u"UserID"_s, .jetType = Long},
            {.name = u"Reason"_s, .jetType = Text},
            {.name = u"TimeStamp"_s, .jetType = Date},
            // Charge code of the removed line
            {.name = u"ItemDeleted"_s, .jetType = Text},
            {.name = u"Prepared"_s, .jetType = Text},
            {.name = u"InclAmount"_s, .jetType = Money},
        },
    });
}

void appendShiftTables(std::vector<Table>& out)
{
    // A cashier shift, numbered "SFT" and five digits
    out.push_back({
        .name = u"TransactionShift"_s,
        .columns = {
            {.name = u"ShiftNumber"_s, .jetType = Text, .primaryKey = true},
            {.name = u"UserId"_s, .jetType = Long},
            // True while the shift is open
            {.name = u"Status"_s, .jetType = Bit},
            {.name = u"ShiftStart"_s, .jetType = Date},
            {.name = u"ShiftEnd"_s, .jetType = Date},
            {.name = u"ShiftTotal"_s, .jetType = Money},
            {.name = u"ShortOver"_s, .jetType = Money},
            // The supervisor shift the shift is cashed up in
            {.name = u"SupervisorShiftNumber"_s, .jetType = Text},
            {.name = u"CashUpStatus"_s, .jetType = Bit},
            {.name = u"InvoiceNum1"_s, .jetType = Text},
            {.name = u"Location"_s, .jetType = Integer},
            // Invoice under which the shift was posted to the accounting package
            {.name = u"InvoiceNum"_s, .jetType = Text},
            // Still to be posted, before and after the update of the accounting package
            {.name = u"PastelBeforeUpdate"_s, .jetType = Bit, .since = u"6.009"_s},
            {.name = u"PastelAfterUpdate"_s, .jetType = Bit, .since = u"6.009"_s},
        },
    });

    // A supervisor shift, numbered "SUP" and five digits; EndDate is Null while open.
    out.push_back({
        .name = u"TransactionSupervisorShift"_s,
        .columns = {
            {.name = u"Number"_s, .jetType = Text, .primaryKey = true},
            {.name = u"UserID"_s, .jetType = Long},
            {.name = u"StartDate"_s, .jetType = Date},
            {.name = u"EndDate"_s, .jetType = Date},
            // False while open
            {.name = u"Status"_s, .jetType = Bit},
            {.name = u"Total"_s, .jetType = Money},
        },
    });

    // A cashier attached to an open supervisor shift
    out.push_back({
        .name = u"TransactionSupervisorChild"_s,
        .columns = {
            {.name = u"SupervisorId"_s, .jetType = Long},
            {.name = u"UserId"_s, .jetType = Long},
        },
    });
}

std::vector<Column> invoiceHistoryColumns(const QString& documentNumSince, const QString& updateMark)
{
    return {
        {.name = u"ID"_s, .jetType = Counter, .primaryKey = true},
        {.name = u"Date"_s, .jetType = Date},
        {.name = u"Amount"_s, .jetType = Money},
        {.name = u"DocumentNum"_s, .jetType = u"VARCHAR(15)"_s, .since = documentNumSince},
        {.name = u"ResNum"_s, .jetType = Long},
        {.name = u"GroupNumber"_s, .jetType = Long},
        {.name = u"ClientCode"_s, .jetType = Text},
        {.name = u"TaxTotal"_s, .jetType = Money},
        {.name = updateMark, .jetType = Bit},
    };
}

Table unupdateLog(const QString& name, const QString& owner)
{
    return {
        .name = name,
        .columns = {
            {.name = owner, .jetType = Long},
            {.name = u"InvoiceNum"_s, .jetType = Text},
            {.name = u"UserId"_s, .jetType = Long},
            {.name = u"TimestampUnupdated"_s, .jetType = Date},
        },
    };
}

void appendHistoryAndTaxTables(std::vector<Table>& out)
{
    // An invoice issued for a booking or group; InvUpdate is set when the invoice is taken back.
    out.push_back({.name = u"InvoiceHistory"_s, .columns = invoiceHistoryColumns(u"5.108"_s, u"InvUpdate"_s)});
    // The credit notes of a booking count in its payment position.
    out.push_back({.name = u"CreditNoteHistory"_s,
                   .columns = invoiceHistoryColumns({}, u"CNUpdate"_s),
                   .indexes = {{.name = u"ByBooking"_s, .columns = {u"ResNum"_s}}}});

    // An invoice line of the own interface
    out.push_back({
        .name = u"History"_s,
        .columns = {
            {.name = u"Inv_Id"_s, .jetType = Text},
            {.name = u"Inv_Date"_s, .jetType = Date},
            {.name = u"Region"_s, .jetType = Text},
            {.name = u"Client_Code"_s, .jetType = Text},
            {.name = u"Tax_Total"_s, .jetType = Money},
            {.name = u"Inv_Total"_s, .jetType = Money},
        },
        // A document number already invoiced (`InvoiceExistsInHistory`: `SELECT Inv_Id FROM History
        // WHERE Inv_Id LIKE ...`, each contract of the monthly run) and the own ledger's next free
        // number (`SELECT COUNT(*) FROM History WHERE Inv_Id = ...`): by invoice number.
        .indexes = {{.name = u"ByInvoice"_s, .columns = {u"Inv_Id"_s}}},
    });

    // A commission invoice passed to the accounting package
    out.push_back({
        .name = u"CommissionHistory"_s,
        .columns = {
            {.name = u"InvNum"_s, .jetType = Text},
            {.name = u"InvDate"_s, .jetType = Date},
            {.name = u"Region"_s, .jetType = Text},
            // Supplier code in the trust company, customer code in the business company
            {.name = u"TrustSuppCode"_s, .jetType = Text},
            {.name = u"BussCustCode"_s, .jetType = Text},
            {.name = u"TaxTotal"_s, .jetType = Money},
            {.name = u"InvTotal"_s, .jetType = Money},
            {.name = u"DocType"_s, .jetType = Long},
        },
    });

    // A line of a sub-hire's commission journal as the accounting package took it, kept until the
    // sub-hire's document is un-updated: the commission goes in once, and its reversal gives back
    // what went in. Line 1 is the control account's, 2 the income account's. Written with the
    // record of its import before the package has it; while that record stands, the package is
    // asked whether it holds the line.
    out.push_back({
        .name = u"CommissionJournalLines"_s,
        .columns = {
            {.name = u"SubhireNum"_s, .jetType = Long, .notNull = true},
            {.name = u"Line"_s, .jetType = Long, .notNull = true},
            {.name = u"BookingNumber"_s, .jetType = Long},
            {.name = u"DataPath"_s, .jetType = Varchar255},
            {.name = u"EntryType"_s, .jetType = Long},
            {.name = u"JournalDate"_s, .jetType = Date},
            {.name = u"AccountNumber"_s, .jetType = u"VARCHAR(50)"_s},
            {.name = u"Reference"_s, .jetType = u"VARCHAR(50)"_s},
            {.name = u"Description"_s, .jetType = Varchar255},
            {.name = u"Amount"_s, .jetType = Money},
            {.name = u"PostedAt"_s, .jetType = Date},
        },
        .primaryKey = {u"SubhireNum"_s, u"Line"_s},
        .addedAfterLadder = true,
    });

    // A document on its way into the accounting package, from before its import until its
    // history row is written: a posting cut short finds the package's document again by it
    // instead of importing a second one. State 1: importing; 2: the package gave DocumentNumber;
    // 3: owed, nothing of it begun: a commission invoice's journal, owed by the invoice already
    // filed, or a payment reversal's reallocation journal, owed by a reversal made without the
    // Pastel Partner link to the posting of its shift; 4: given the number of our series it is
    // offered (DocumentNumber, kept while importing), nothing of it begun.
    out.push_back({
        .name = u"PackagePostings"_s,
        .columns = {
            {.name = u"SourceKind"_s, .jetType = u"VARCHAR(20)"_s, .notNull = true},
            {.name = u"SourceId"_s, .jetType = Long, .notNull = true},
            {.name = u"State"_s, .jetType = Long},
            {.name = u"DataPath"_s, .jetType = Varchar255},
            {.name = u"AccountCode"_s, .jetType = u"VARCHAR(50)"_s},
            {.name = u"OrderNumber"_s, .jetType = u"VARCHAR(50)"_s},
            {.name = u"DocumentType"_s, .jetType = Long},
            {.name = u"DocumentNumber"_s, .jetType = u"VARCHAR(50)"_s},
            {.name = u"StartedAt"_s, .jetType = Date},
            // The documents of the account and order that the package held without a number
            // before the import: one more after a posting cut short is this one.
            {.name = u"UnnumberedBefore"_s, .jetType = Long, .addedAfterLadder = true},
        },
        .primaryKey = {u"SourceKind"_s, u"SourceId"_s},
        .addedAfterLadder = true,
    });

    // An open item of the accounting package that a posting under way owes, recorded before its
    // journal line and kept with its source's record: a posting cut short between the line and
    // the open item makes the open item on the next run. AlikeBefore: the open items alike in all
    // the package keeps that it held before.
    out.push_back({
        .name = u"PackageOpenItems"_s,
        .columns = {
            {.name = u"SourceKind"_s, .jetType = u"VARCHAR(20)"_s, .notNull = true},
            {.name = u"SourceId"_s, .jetType = Long, .notNull = true},
            {.name = u"Ordinal"_s, .jetType = Long, .notNull = true},
            {.name = u"DataPath"_s, .jetType = Varchar255},
            {.name = u"AccountCode"_s, .jetType = u"VARCHAR(50)"_s},
            {.name = u"BatchId"_s, .jetType = Long},
            {.name = u"EntryDate"_s, .jetType = Date},
            {.name = u"EntryType"_s, .jetType = Long},
            {.name = u"MatchReference"_s, .jetType = u"VARCHAR(50)"_s},
            {.name = u"Reference"_s, .jetType = u"VARCHAR(50)"_s},
            {.name = u"Amount"_s, .jetType = Money},
            {.name = u"TaxType"_s, .jetType = Long},
            {.name = u"Description"_s, .jetType = Varchar255},
            {.name = u"AlikeBefore"_s, .jetType = Long},
        },
        .primaryKey = {u"SourceKind"_s, u"SourceId"_s, u"Ordinal"_s},
        .addedAfterLadder = true,
    });

    // Invoices taken back
    out.push_back(unupdateLog(u"UnupdateGroupLog"_s, u"GroupNum"_s));
    out.push_back(unupdateLog(u"UnupdateReservationLog"_s, u"ReservationNum"_s));
    out.push_back(unupdateLog(u"UnupdateSubhireLog"_s, u"SubhireNum"_s));

    // A journal line prepared for posting: the debit side (D...), then the credit side (C...).
    const auto side = [](const QString& prefix) {
        return std::vector<Column>{
            {.name = prefix + u"AccountType"_s, .jetType = Integer},
            {.name = prefix + u"AccountCode"_s, .jetType = u"VARCHAR(8)"_s},
            {.name = prefix + u"AccountReference"_s, .jetType = Long},
            {.name = prefix + u"TaxType"_s, .jetType = Long},
            {.name = prefix + u"ItemCode"_s, .jetType = u"VARCHAR(8)"_s},
        };
    };
    out.push_back({
        .name = u"JournalProcessing"_s,
        .columns = join({
            {
                {.name = u"Id"_s, .jetType = Counter, .primaryKey = true},
                {.name = u"Date"_s, .jetType = Date},
                {.name = u"Description"_s, .jetType = u"VARCHAR(36)"_s},
                {.name = u"Amount"_s, .jetType = Money},
            },
            side(u"D"_s),
            side(u"C"_s),
            {{.name = u"Remarks"_s, .jetType = Varchar255}},
        }),
        // A customer's journals (`... DAccountType = 1 AND DAccountCode = ...`, and the credit side
        // alike), read for every customer of the statements and the aging: by each side's account.
        .indexes = {{.name = u"ByDebitAccount"_s, .columns = {u"DAccountCode"_s}},
                    {.name = u"ByCreditAccount"_s, .columns = {u"CAccountCode"_s}}},
    });

    // The own tax codes (1 to 99), used when no accounting package is linked
    out.push_back({
        .name = u"KestraTax"_s,
        .columns = {
            {.name = u"TaxCode"_s, .jetType = Long, .primaryKey = true},
            {.name = u"TaxDescription"_s, .jetType = Text},
            {.name = u"TaxPercentage"_s, .jetType = Money},
            {.name = u"TaxIndex"_s, .jetType = Int, .since = u"6.903"_s},
        },
    });

    out.push_back({
        .name = u"CostCodes"_s,
        .columns = {
            {.name = u"Code"_s, .jetType = Varchar255, .primaryKey = true, .since = u"6.903"_s},
            {.name = u"Description"_s, .jetType = Varchar255, .since = u"6.903"_s},
        },
    });

    // Banking details for the bank export, one row per customer or supplier
    out.push_back({
        .name = u"BankDetails"_s,
        .columns = {
            {.name = u"SupplierCustomerCode"_s, .jetType = Text},
            // 1 customer, other values suppliers
            {.name = u"SupplierOrCustomer"_s, .jetType = Integer},
            {.name = u"AccountName"_s, .jetType = Text},
            {.name = u"AccountNumber"_s, .jetType = Text},
            {.name = u"AccountType"_s, .jetType = Integer},
            {.name = u"BranchNumber"_s, .jetType = Long},
            {.name = u"TransactionCode"_s, .jetType = Text},
            {.name = u"PaymentMethod"_s, .jetType = Integer},
            {.name = u"UserReference"_s, .jetType = Text},
            {.name = u"ElectronicPayment"_s, .jetType = Bit},
        },
    });
}

} // namespace

void appendMoneyTables(std::vector<Table>& out)
{
    appendDocumentTables(out);
    appendShiftTables(out);
    appendHistoryAndTaxTables(out);
}

} // namespace qb::schema::base
