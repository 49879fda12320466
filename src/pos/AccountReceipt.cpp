/*
 * Books one account payment against the documents listed in the input. AccountReceipt::Save turns
 * away negative amounts, settles whether the unplaced rest becomes change or an extra unallocated
 * row, then opens a transaction and reads the shift and the dues again inside it. New money is
 * posted row by row through SaveReceivedAllocation, with SaveState carrying the receipt number
 * from the first row to the later ones. Earlier funds follow through
 * SaveUnallocatedFundsAllocation under the numbers of the documents they came from. A settlement
 * discount is worked out last, because the part of it that fits on no balance still changes the
 * funds total recorded before the commit.
 */
#include "pos/AccountReceipt.h"

#include "accounting/clsXeroBookingPayment.h"
#include "accounting/clsXeroOPAllocation.h"
#include "accounting/clsXeroOverpayment.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/Lookups.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "core/clsRate.h"
#include "contracts/clsInvUpdate.h"
#include "pos/PaymentTender.h"
#include "pos/SettlementDiscount.h"
#include "transactions/clsTransactionLine.h"
#include "platform/system/Regional.h"
#include "core/RecordFields.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "pos/ReceiptPostings.h"
#include "pos/UnallocatedFunds.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {

// SaveReceivedAllocation calls this after SavePOSTransaction, because id is that of the saved
// transaction. It passes the group number as contract, not the booking number the receipt was
// posted to.
void SaveXeroBookingPayment(std::int32_t id, std::int32_t contract, const QString& invoice, Currency amount)
{
    clsXeroBookingPayment payment;
    payment.setTransactionHeaderID(id);
    payment.setBookingNumber(contract);
    payment.setInvoiceNumber(invoice);
    payment.setAmountPaid(amount);
    payment.SaveNewBookingPayment();
}

namespace {

// Doubles as a marker: SaveReceivedAllocation gives this transaction name to a row without a
// reference, then tests the name to skip the store lookup and to report the transaction id.
const QString kUnallocated = u"Unallocated"_s;

// Both references point into the running Save call, so a SaveState must not outlive it. The first
// saved row writes out.ReceiptNumber and the later rows read it, which makes the order of the rows
// matter.
struct SaveState {
    const AccountReceiptInput& in;
    AccountReceiptResult& out;
    QString shiftNumber;
};

void SaveXeroOverpayment(std::int32_t id, Currency amount)
{
    clsXeroOverpayment overpayment;
    overpayment.setTransactionHeaderID(id);
    overpayment.setAmountReceived(amount);
    overpayment.SaveNewOverpayment();
}

// The overpayment is looked up by the transaction that first brought the money in (sourceId),
// while the allocation is tied to the new transaction that spends it (id). The two ids must not be
// swapped.
void SaveXeroOverpaymentAllocation(std::int32_t sourceId, std::int32_t id, std::int32_t contract, const QString& invoice,
                                   Currency amount)
{
    clsXeroOverpayment overpayment;
    overpayment.LoadFromTransactionHeaderID(sourceId, false);
    clsXeroOPAllocation allocation;
    allocation.setXeroOverpaymentKestraID(overpayment.XeroOverpaymentKestraID());
    allocation.setTransactionHeaderID(id);
    allocation.setBookingNumber(contract);
    allocation.setInvoiceNumber(invoice);
    allocation.setAmountAllocated(amount);
    allocation.SaveNewXeroOPAllocation();
}

// Fills what new money and earlier funds have in common. Count is read after Save may have
// appended the unallocated row, so a payment on one listed invoice with a rest has Count 2 and is
// not marked as non-split.
void fillCommon(clsTransaction& x, const AccountReceiptInput& in, const OpenDocumentRow& row)
{
    // The group number is set first and read back to choose the link: a row with a volume number
    // is tied to its booking, a row with volume number 0 to another transaction.
    x.setGroupNum(row.VolumeNumber);
    if (x.GroupNum() != 0)
        x.setBookingNum(row.LinkId);
    else
        x.setLinkTrans(row.LinkId);
    x.setStatus(false);
    x.setTaxAmount(Currency());
    x.setCustCode(in.ClientCode);
    x.setIsSplitPayment(true);
    x.setNonSplitPayment(in.Count < 2);
    x.setBranchID(CurrentUser() ? CurrentUser()->BranchID() : 0);
}

// Posts one row's share of the new money: it adjusts the customer's balance, adds the receipt to
// the contract or invoice, and saves the transaction. The caller passes the change with the first
// row only and zero afterwards, so that summing the rows of a receipt counts it once.
void SaveReceivedAllocation(SaveState& s, const OpenDocumentRow& row, Currency change, Currency total, bool first)
{
    const AccountReceiptInput& in = s.in;
    clsTransaction x;
    fillCommon(x, in, row);
    x.setShiftNumber(s.shiftNumber);
    x.setPrice1(ToCents(row.FromPaymentReceived));
    // The split total covers the whole receipt, so it goes on the first row alone. For rows of
    // 60.00 and 30.00 the first carries Price1 60.00 and total 90.00, the second just Price1
    // 30.00.
    if (first)
        x.setSplitReceiptTotal(total);
    x.setPaymentDate(in.PaymentDate);
    x.setCBEntryType(in.CashbookEntryType);
    AdjustCustomerAccountBalance(in.ClientCode, x.Price1());
    if (row.isContract()) {
        x.setInvoiceNum(AccountReceipt::ContractInvoiceNumber(
            row, Parameters() ? Parameters()->InvoiceAdjective() : QString()));
        x.setTransactionType(1);
        ReceiptPostings::AddContractReceipt(x.BookingNum(), x.Price1());
    } else {
        x.setInvoiceNum(row.Reference);
        if (row.Reference.isEmpty())
            x.setTransactionName(kUnallocated);
        x.setTransactionType(2);
        ReceiptPostings::AddInvoiceReceipt(row.LinkId, x.Price1());
    }
    // The tender amount is this row's share, not the whole payment, so the tender amounts of all
    // rows add up to what was allocated. Tender -1 falls to the default and sets no tender fields.
    switch (in.Tender) {
    case 0:
        x.setCashAmount(x.Price1());
        x.setPaymentType(0);
        break;
    case 1:
        x.setCreditCardNumber(in.PaymentNumber);
        x.setCreditCardType(in.CardType);
        x.setCreditCardAmount(x.Price1());
        x.setPaymentType(0);
        break;
    case 2:
        x.setChequeNumber(in.PaymentNumber);
        x.setChequeAmount(x.Price1());
        x.setPaymentType(0);
        break;
    case 3:
        x.setBankAccountNumber(in.PaymentNumber);
        x.setBankType(in.BankType);
        x.setBankTransferAmount(x.Price1());
        x.setPaymentType(in.CashbookEntryType >= 1 ? 6 : 0);
        break;
    default:
        break;
    }
    x.setChangeAmount(ToCents(change));
    // An unallocated row has no invoice to look a store up by, so it gets no store code here. For
    // other rows the invoice's store wins and the user's store is the fallback.
    if (x.TransactionName() != kUnallocated) {
        QString store = GetInvoiceMultiStoreCode(x.InvoiceNum(), false);
        if (store.isEmpty() && CurrentUser())
            store = CurrentUser()->MultiStoreCode();
        x.setMultiStoreCode(store);
    }
    // The number must be settled before the work order payment below, which stores it. The first
    // row draws a new one and each later row repeats it, which keeps the whole payment under one
    // receipt number.
    if (first)
        AssignDocumentNumber(x);
    else
        x.setDocumentNum(s.out.ReceiptNumber);
    if (!row.isContract())
        ReceiptPostings::AddWorkOrderPayment(row.LinkId, x.Price1(), x.DocumentNum());
    SavePOSTransaction(x);
    // The id and number are handed back after the save. Save needs UnallocatedTransId later, to
    // record the funds and to add a discount rest to them.
    s.out.ReceiptNumber = x.DocumentNum();
    if (x.TransactionName() == kUnallocated)
        s.out.UnallocatedTransId = x.Id();
    if (XeroInterface() && x.Price1() > Currency()) {
        if (row.isContract())
            SaveXeroBookingPayment(x.Id(), x.GroupNum(), x.InvoiceNum(), x.Price1());
        else
            SaveXeroOverpayment(x.Id(), x.Price1());
    }
}

// Moves money the customer paid earlier onto a row. The customer's balance is not adjusted here,
// since SaveReceivedAllocation already did that when the money came in, for unallocated rows too;
// doing it again would count the payment twice.
void SaveUnallocatedFundsAllocation(const SaveState& s, const OpenDocumentRow& row, const FundsSource& source,
                         Currency amount)
{
    const AccountReceiptInput& in = s.in;
    clsTransaction y;
    fillCommon(y, in, row);
    const bool xero = XeroInterface();
    // Without Xero the new transaction copies the shift, cash-up status and cashbook type of the
    // source, so it sits with the original receipt. With Xero it belongs to the current shift,
    // with entry type 0 and not cashed up.
    y.setShiftNumber(xero ? s.shiftNumber : source.ShiftNumber);
    y.setPrice1(ToCents(amount));
    const std::int16_t entryType = xero ? std::int16_t(0) : static_cast<std::int16_t>(source.CBEntryType);
    y.setPaymentType(entryType >= 1 ? 6 : 0);
    y.setPaymentDate(source.PaymentDate);
    y.setSupervisorCashupStatus(xero ? false : source.SupervisorCashupStatus);
    y.setCBEntryType(entryType);
    if (row.isContract()) {
        y.setInvoiceNum(AccountReceipt::ContractInvoiceNumber(
            row, Parameters() ? Parameters()->InvoiceAdjective() : QString()));
        y.setTransactionType(1);
        ReceiptPostings::AddContractReceipt(y.BookingNum(), y.Price1());
    } else {
        y.setInvoiceNum(row.Reference);
        y.setTransactionType(2);
        ReceiptPostings::AddInvoiceReceipt(row.LinkId, y.Price1());
        ReceiptPostings::AddWorkOrderPayment(row.LinkId, y.Price1(), source.DocumentNum);
    }
    // The name field holds the id of the source transaction, which links this allocation to the
    // money it spends.
    y.setTransactionName(QString::number(source.ID));
    if (!xero)
        y.setMultiStoreCode(GetInvoiceMultiStoreCode(y.InvoiceNum(), false));
    // Earlier funds keep the number of the receipt they came from and draw none of their own. A
    // payment made wholly from such funds therefore leaves ReceiptNumber empty.
    y.setDocumentNum(source.DocumentNum);
    SavePOSTransaction(y);
    if (xero)
        SaveXeroOverpaymentAllocation(source.ID, y.Id(), y.GroupNum(), y.InvoiceNum(), y.Price1());
}

// What the row's document owes as it stands now; none when it is no longer listed as open.
std::optional<Currency> DueNow(const OpenDocumentRow& row)
{
    // A contract's due is summed over its bookings, with the group's CNAmount added once. Items
    // 500.00, hours 100.00, CNAmount 0.00, receipts 200.00, refunds 50.00 and forfeits 0.00 give
    // 450.00. Refunds are added back because that money is no longer held. No result row means the
    // group or all its bookings fall outside the listed statuses.
    if (row.isContract()) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT Groups.CNAmount, SUM(Bookings.ItemPrice) AS ItemTotal, SUM(Bookings.HourTotalAmount) AS HourTotal, "
            "SUM(Bookings.ReceiptTotal) AS RecTotal, SUM(Bookings.RefundTotal) AS RefTotal, "
            "SUM(Bookings.ForfeitTotal) AS ForTotal FROM Groups INNER JOIN Bookings ON Bookings.GroupNumber = "
            "Groups.Number WHERE Groups.Number = ? AND Groups.Status IN ('L', 'A') AND Bookings.Status NOT IN "
            "('P', 'D', 'C') GROUP BY Groups.Number, Groups.CNAmount"_s,
            {Variant(row.VolumeNumber)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        std::optional<Currency> due;
        if (!rs->eof())
            due = ToCents(fields::readMoney(rs->value(u"ItemTotal"_s)) + fields::readMoney(rs->value(u"HourTotal"_s)) +
                          fields::readMoney(rs->value(u"CNAmount"_s)) - fields::readMoney(rs->value(u"RecTotal"_s)) +
                          fields::readMoney(rs->value(u"RefTotal"_s)) - fields::readMoney(rs->value(u"ForTotal"_s)));
        rs->close();
        return due;
    }
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Outstanding FROM TransactionHeader WHERE ID = ?"_s, {Variant(row.LinkId)},
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::optional<Currency> due;
    // Outstanding is read fresh, but the credit note total is the one the row was listed with.
    if (!rs->eof())
        due = ToCents(fields::readMoney(rs->value(u"Outstanding"_s))) - row.CreditNoteTotal;
    rs->close();
    return due;
}

// The refusal of the first row that takes more than its document still owes; another
// workstation may have been paid it since the window listed it.
QString CheckStillDue(const AccountReceiptInput& in)
{
    for (int i = 0; i < in.Count; ++i) {
        const OpenDocumentRow& row = in.Rows[i];
        // Both parts are added because both will be posted to the same document: with 80.00 due,
        // 50.00 of new money and 40.00 of earlier funds make 90.00 and are refused. Taking exactly
        // the due passes.
        const Currency taken = row.FromPaymentReceived + row.FromUnallocatedFunds;
        // A row with LinkId 0 points at no document, so there is no due to check it against.
        if (taken <= Currency() || row.LinkId == 0)
            continue;
        const std::optional<Currency> due = DueNow(row);
        if (!due || taken > *due) {
            const QString document = row.isContract() ? u"Contract "_s + QString::number(row.VolumeNumber)
                                                      : u"Invoice "_s + row.Reference;
            // The message shows 0.00 when the document is no longer open or its balance has gone
            // below zero.
            return AccountReceipt::NoLongerDueMessage(document, due && *due > Currency() ? *due : Currency(), taken);
        }
    }
    return QString();
}

} // namespace

QString AccountReceipt::NegativeAmountMessage(Currency amount)
{
    return u"A receipt cannot be less than zero ("_s + amount.toFixed(2) +
           u"). Nothing was saved.\r\n\r\nEnter the amount the customer paid; to pay money back, use a negative "
           u"receipt or a pay-out."_s;
}

QString AccountReceipt::NoLongerDueMessage(const QString& document, Currency due, Currency allocated)
{
    return document + u" now has "_s + due.toFixed(2) + u" due, less than the "_s + allocated.toFixed(2) +
           u" allocated to it: it was paid at another workstation meanwhile. Nothing was saved.\r\n\r\nClose the "
           u"receipt and open it again to see what is still due."_s;
}

// Runs inside the caller's transaction and needs Parameters() to be set. The new series value is
// only returned through nextNumber, so that Save can store it in the parameters once the commit
// has succeeded.
QString AccountReceipt::SaveSettlementDiscountCreditNote(const QString& clientCode, Currency discount,
                                                         const DateTime& paymentDate, QString& nextNumber)
{
    clsParameters& p = *Parameters();
    const QString number = TakeCreditNoteNumber(p, nextNumber);
    clsTransaction note;
    note.setStatus(false);
    note.setTransactionType(7);
    note.setChangeAmount(Currency());
    note.setPaymentType(1);
    note.setPaymentDate(paymentDate);
    note.setBookingNum(0);
    note.setCustCode(clientCode);
    note.setBranchID(CurrentUser() ? CurrentUser()->BranchID() : 0);
    note.setShiftNumber(CurrentUser() ? CurrentUser()->ShiftNumber() : QString());
    const QString store = CurrentUser() ? CurrentUser()->MultiStoreCode() : QString();
    auto rate = std::make_shared<clsRate>();
    rate->LoadFromId(p.SettlementDiscountChargeCode());
    auto line = std::make_shared<clsTransactionLine>();
    // One line with quantity -1 carries the whole discount as a negative amount: a discount of
    // 25.00 gives a line and a Price1 of -25.00. Both history inserts below read Price1 and
    // TaxAmount from the note, so they must come after these are set.
    line->setRate(rate);
    line->setQty(Currency::fromInt(-1));
    line->setInclAmount(-discount);
    line->setTaxCode(rate->TaxCode());
    line->setMultiStoreCode(store);
    auto lines = std::make_shared<collTransactionLines>();
    lines->AddLine(line);
    note.setLines(lines);
    note.setPrice1(-discount);
    note.setTaxAmount(ToCents(note.GetTaxTotalAmount()));
    note.setServiceChargeAmount(Currency());
    note.setDocumentNum(number);
    note.setInvoiceNum(number);
    note.setMultiStoreCode(store);
    SavePOSTransaction(note);
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total) VALUES ("_s +
                      SqlString(number) + u", "_s + SqlDate(paymentDate) + u", 'Group', "_s + SqlString(clientCode) +
                      u", "_s + SqlNumber(note.TaxAmount()) + u", "_s + SqlNumber(note.Price1()) + u")"_s);
    // Dated today, whereas the History row above takes the payment date. The reservation and group
    // numbers are 0 because the discount is given to the customer, not to one contract.
    ExecuteCompanySql(u"INSERT INTO CreditNoteHistory ([Date], Amount, DocumentNum, ResNum, GroupNumber, ClientCode, "
                      u"TaxTotal, CNUpdate) VALUES ("_s +
                      SqlDate(DateTime::fromDate(clock::today())) + u", "_s + SqlNumber(note.Price1()) + u", "_s +
                      SqlString(number) + u", 0, 0, "_s + SqlString(clientCode) + u", "_s +
                      SqlNumber(note.TaxAmount()) + u", False)"_s);
    return number;
}

QString AccountReceipt::ContractInvoiceNumber(const OpenDocumentRow& row, const QString& adjective)
{
    // The text "Not Invoiced" counts as having no number. The fallback pads the volume number to
    // at least six digits: adjective "INV" and volume 123 give "INV000123", while 1234567 is kept
    // whole as "INV1234567".
    if (!row.ContractInvoiceNum.isEmpty() && row.ContractInvoiceNum != u"Not Invoiced"_s)
        return row.ContractInvoiceNum;
    return adjective + QStringLiteral("%1").arg(row.VolumeNumber, 6, 10, QChar(u'0'));
}

bool AccountReceipt::RestGoesBackAsChange(const AccountReceiptInput& input, bool overrideChange)
{
    // With 10.00 of the payment and 20.00 of earlier funds both unplaced, the 10.00 goes back as
    // change unless the override is set. If no earlier funds are left over, this rule does not
    // apply and Save keeps the rest or follows the caller's Change flag.
    return input.PaymentRemain > Currency() && input.UnallocatedRemain > Currency() && !overrideChange;
}

AccountReceiptResult AccountReceipt::Save(AccountReceiptInput in)
{
    AccountReceiptResult out;
    // A negative amount would write no document and draw no number: it is refused, and said so.
    Currency negative = in.PaymentReceived < Currency() ? in.PaymentReceived : Currency();
    // Stops at the first negative amount, so the message names one figure: the payment itself
    // first, then each row's new money before its earlier funds.
    for (int i = 0; i < in.Count && negative == Currency(); ++i) {
        if (in.Rows[i].FromPaymentReceived < Currency())
            negative = in.Rows[i].FromPaymentReceived;
        else if (in.Rows[i].FromUnallocatedFunds < Currency())
            negative = in.Rows[i].FromUnallocatedFunds;
    }
    if (negative < Currency()) {
        out.Refusal = NegativeAmountMessage(negative);
        return out;
    }
    const bool overrideChange = Parameters() && Parameters()->OverrideAccPaymentChange();
    if (RestGoesBackAsChange(in, overrideChange)) {
        in.Change = true;
    } else if (in.PaymentRemain > Currency() && !in.Change) {
        // Rows beyond Count are not part of the receipt. They are cut off first so that the
        // appended row lands at index Count and the loops below reach it.
        in.Rows.resize(in.Count);
        in.Rows.append(UnallocatedFunds::AddUnallocatedRow(in.Count, in.PaymentRemain, in.PaymentDate));
        ++in.Count;
    }
    // Summed after the unallocated row was added. Of 100.00 received with 90.00 on documents, a
    // kept rest makes receivedAllocated 100.00 and change 0.00; given back, they are 90.00 and
    // 10.00.
    Currency receivedAllocated, fundsAllocated;
    for (int i = 0; i < in.Count; ++i) {
        receivedAllocated += in.Rows[i].FromPaymentReceived;
        fundsAllocated += in.Rows[i].FromUnallocatedFunds;
    }
    // The rest either went back as change or onto the unallocated row, so it is counted once.
    const Currency change = in.Change ? in.PaymentReceived - receivedAllocated : Currency();
    const Currency total = receivedAllocated;
    // With 20.00 of earlier funds left and 10.00 of the payment unplaced, the customer ends with
    // 30.00, or 20.00 when the 10.00 is handed back.
    Currency fundsAfter = in.UnallocatedRemain + (in.Change ? Currency() : in.PaymentRemain);

    db::TransactionGuard guard(CompanyConnection());
    // Read under the write lock: a shift closed since the window opened takes no receipt.
    SaveState state{in, out, CurrentUser() ? CurrentUser()->ShiftNumber() : QString()};
    // A receipt that moves no money may pass without a shift, as no row will be posted to one.
    if (state.shiftNumber.isEmpty() && (receivedAllocated != Currency() || fundsAllocated != Currency())) {
        out.Refusal = PaymentTender::NoShiftMessage(CurrentUser() ? CurrentUser()->UserName() : QString());
        return out;
    }
    if (const QString refusal = CheckStillDue(in); !refusal.isEmpty()) {
        out.Refusal = refusal;
        return out;
    }
    bool first = true;
    for (int i = 0; i < in.Count; ++i) {
        // Rows paid wholly from earlier funds are skipped without clearing first, so the number,
        // change and total go to the first row that really takes new money.
        if (in.Rows[i].FromPaymentReceived == Currency())
            continue;
        SaveReceivedAllocation(state, in.Rows[i], first ? change : Currency(), total, first);
        first = false;
    }
    if (fundsAllocated > Currency()) {
        // The sources are loaded once, and the shares and the spent amounts are both worked out
        // from that list. share.Source and the position in spent are indexes into it, so it must
        // not be reloaded or reordered in between.
        const QList<FundsSource> sources = UnallocatedFunds::LoadSources(in.ClientCode);
        for (const FundsShare& share : UnallocatedFunds::SplitShares(in.Rows, in.Count, sources))
            SaveUnallocatedFundsAllocation(state, in.Rows[share.Row], sources[share.Source], share.Amount);
        const QList<Currency> spent = UnallocatedFunds::SpentFromSources(sources, fundsAllocated);
        for (int k = 0; k < sources.size(); ++k) {
            if (spent[k] == Currency())
                continue;
            UnallocatedFunds::SpendSource(sources[k].ID, spent[k]);
            UnallocatedFunds::ReduceUnallocatedFunds(in.ClientCode, spent[k], sources[k].ID);
        }
    }
    // A discount no balance can take is added to this receipt's funds, so what is shown can be spent.
    Currency fundsRecorded = fundsAfter;
    QString nextNumber;
    if (const std::optional<SettlementStatement> statement = SettlementDiscount::FindOpenStatement(in.ClientCode)) {
        // The discount is judged on the whole payment received, not on what was allocated to
        // documents.
        const SettlementOutcome outcome = SettlementDiscount::Work(
            *statement, SettlementDiscount::LoadScale(in.ClientCode), in.PaymentDate, in.PaymentReceived);
        if (outcome.applies) {
            SettlementDiscount::SaveStatement(in.ClientCode, *statement, outcome.NewAmountPaid);
            if (outcome.earned) {
                out.CreditNoteNumber =
                    SaveSettlementDiscountCreditNote(in.ClientCode, outcome.Discount, in.PaymentDate, nextNumber);
                ExecuteCompanySql(u"INSERT INTO SettlementDiscountPaymentHistory (CustCode, PaymentDate, AmountDue, "
                                  "AmountPaid, DiscountPerc, StatementDate, InvoiceNum) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                                  {Variant(in.ClientCode), Variant(DateTime::fromDate(clock::today())),
                                   Variant(statement->AmountDue), Variant(outcome.DiscountedDue), Variant(outcome.Perc),
                                   Variant(statement->StatementSentDate), Variant(out.CreditNoteNumber)});
                // The copy gives each row the balance this payment leaves, so the discount goes to
                // what is still open: due 100.00 with 80.00 allocated leaves room for 20.00.
                // in.Rows itself stays as it was.
                QList<OpenDocumentRow> balances = in.Rows;
                for (int i = 0; i < in.Count; ++i)
                    balances[i].NewBalance = balances[i].DueAmount - balances[i].AllocatedAmount;
                QList<DiscountShare> shares;
                const Currency rest = SettlementDiscount::Spread(balances, in.Count, outcome.Discount, shares);
                for (const DiscountShare& share : shares) {
                    const OpenDocumentRow& row = in.Rows[share.Row];
                    if (row.isContract())
                        ReceiptPostings::AddContractReceipt(row.LinkId, share.Amount);
                    else
                        ReceiptPostings::AddInvoiceReceipt(row.LinkId, share.Amount);
                }
                // If 15.00 of discount finds only 10.00 of open balance, the other 5.00 joins the
                // unallocated document of this receipt. The negative spend raises that source by
                // the same 5.00 that is added to the funds total, so the two stay equal.
                if (rest != Currency() && out.UnallocatedTransId != 0) {
                    fundsRecorded += rest;
                    UnallocatedFunds::SpendSource(out.UnallocatedTransId, -rest);
                }
            }
        }
    }
    // Called once, after any discount rest is known, with the customer's new total and not the
    // increase.
    UnallocatedFunds::RecordUnallocatedFunds(in.ClientCode, out.ReceiptNumber, in.PaymentDate, out.UnallocatedTransId,
                                             fundsRecorded);
    UnallocatedFunds::RemoveSpentReceipts(in.ClientCode);
    guard.commit();
    // Done after the commit, so a failed save does not move the number series on in the shared
    // parameters.
    if (!nextNumber.isEmpty())
        Parameters()->setNextCNNum(nextNumber);
    fundsAfter = fundsRecorded;
    out.Change = in.Change;
    out.ChangeAmount = change;
    out.FundsAfter = fundsAfter;
    return out;
}

} // namespace qb
