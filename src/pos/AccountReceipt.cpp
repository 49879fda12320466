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
#include "platform/db/Connection.h"
#include "pos/ReceiptPostings.h"
#include "pos/UnallocatedFunds.h"
#include "transactions/clsTransaction.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kUnallocated = u"Unallocated"_s;

struct SaveState {
    const AccountReceiptInput& in;
    AccountReceiptResult& out;
};

void fillCommon(clsTransaction& x, const AccountReceiptInput& in, const OpenDocumentRow& row)
{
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

void saveReceivedAllocation(SaveState& s, const OpenDocumentRow& row, Currency change, Currency total, bool first)
{
    const AccountReceiptInput& in = s.in;
    clsTransaction x;
    fillCommon(x, in, row);
    x.setShiftNumber(CurrentUser() ? CurrentUser()->ShiftNumber() : QString());
    x.setPrice1(ToCents(row.FromPaymentReceived));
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
    if (x.TransactionName() != kUnallocated) {
        QString store = GetInvoiceMultiStoreCode(x.InvoiceNum(), false);
        if (store.isEmpty() && CurrentUser())
            store = CurrentUser()->MultiStoreCode();
        x.setMultiStoreCode(store);
    }
    if (first)
        AssignDocumentNumber(x);
    else
        x.setDocumentNum(s.out.ReceiptNumber);
    if (!row.isContract())
        ReceiptPostings::AddWorkOrderPayment(row.LinkId, x.Price1(), x.DocumentNum());
    SavePOSTransaction(x);
    s.out.ReceiptNumber = x.DocumentNum();
    if (x.TransactionName() == kUnallocated)
        s.out.UnallocatedTransId = x.Id();
    if (XeroInterface() && x.Price1() > Currency()) {
        if (row.isContract()) {
            clsXeroBookingPayment payment;
            payment.setTransactionHeaderID(x.Id());
            payment.setBookingNumber(x.GroupNum());
            payment.setInvoiceNumber(x.InvoiceNum());
            payment.setAmountPaid(x.Price1());
            payment.SaveNewBookingPayment();
        } else {
            clsXeroOverpayment overpayment;
            overpayment.setTransactionHeaderID(x.Id());
            overpayment.setAmountReceived(x.Price1());
            overpayment.SaveNewOverpayment();
        }
    }
}

void saveFundsAllocation(const AccountReceiptInput& in, const OpenDocumentRow& row, const FundsSource& source,
                         Currency amount)
{
    clsTransaction y;
    fillCommon(y, in, row);
    const bool xero = XeroInterface();
    y.setShiftNumber(xero && CurrentUser() ? CurrentUser()->ShiftNumber() : source.ShiftNumber);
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
    y.setTransactionName(QString::number(source.ID));
    if (!xero)
        y.setMultiStoreCode(GetInvoiceMultiStoreCode(y.InvoiceNum(), false));
    y.setDocumentNum(source.DocumentNum);
    SavePOSTransaction(y);
    if (xero) {
        clsXeroOverpayment overpayment;
        overpayment.LoadFromTransactionHeaderID(source.ID, false);
        clsXeroOPAllocation allocation;
        allocation.setXeroOverpaymentKestraID(overpayment.XeroOverpaymentKestraID());
        allocation.setTransactionHeaderID(y.Id());
        allocation.setBookingNumber(y.GroupNum());
        allocation.setInvoiceNumber(y.InvoiceNum());
        allocation.setAmountAllocated(y.Price1());
        allocation.SaveNewXeroOPAllocation();
    }
}

} // namespace

QString AccountReceipt::ContractInvoiceNumber(const OpenDocumentRow& row, const QString& adjective)
{
    if (!row.ContractInvoiceNum.isEmpty() && row.ContractInvoiceNum != u"Not Invoiced"_s)
        return row.ContractInvoiceNum;
    return adjective + QStringLiteral("%1").arg(row.VolumeNumber, 6, 10, QChar(u'0'));
}

bool AccountReceipt::RestGoesBackAsChange(const AccountReceiptInput& input, bool overrideChange)
{
    return input.PaymentRemain > Currency() && input.UnallocatedRemain > Currency() && !overrideChange;
}

AccountReceiptResult AccountReceipt::Save(AccountReceiptInput in)
{
    AccountReceiptResult out;
    const bool overrideChange = Parameters() && Parameters()->OverrideAccPaymentChange();
    if (RestGoesBackAsChange(in, overrideChange)) {
        in.Change = true;
    } else if (in.PaymentRemain > Currency() && !in.Change) {
        in.Rows.resize(in.Count);
        in.Rows.append(UnallocatedFunds::UnallocatedRow(in.Count, in.PaymentRemain, in.PaymentDate));
        ++in.Count;
    }
    Currency receivedAllocated, fundsAllocated;
    for (int i = 0; i < in.Count; ++i) {
        receivedAllocated += in.Rows[i].FromPaymentReceived;
        fundsAllocated += in.Rows[i].FromUnallocatedFunds;
    }
    // The rest either went back as change or onto the unallocated row, so it is counted once.
    const Currency change = in.Change ? in.PaymentReceived - receivedAllocated : Currency();
    const Currency total = receivedAllocated;
    const Currency fundsAfter = in.UnallocatedRemain + (in.Change ? Currency() : in.PaymentRemain);

    db::TransactionGuard guard(CompanyConnection());
    SaveState state{in, out};
    bool first = true;
    for (int i = 0; i < in.Count; ++i) {
        if (in.Rows[i].FromPaymentReceived == Currency())
            continue;
        saveReceivedAllocation(state, in.Rows[i], first ? change : Currency(), total, first);
        first = false;
    }
    if (fundsAllocated > Currency()) {
        const QList<FundsSource> sources = UnallocatedFunds::LoadSources(in.ClientCode);
        for (const FundsShare& share : UnallocatedFunds::SplitShares(in.Rows, in.Count, sources))
            saveFundsAllocation(in, in.Rows[share.Row], sources[share.Source], share.Amount);
        const QList<Currency> spent = UnallocatedFunds::SpentFromSources(sources, fundsAllocated);
        for (int k = 0; k < sources.size(); ++k) {
            if (spent[k] == Currency())
                continue;
            UnallocatedFunds::SpendSource(sources[k].ID, spent[k]);
            UnallocatedFunds::ReduceUnallocatedFunds(in.ClientCode, spent[k], sources[k].ID);
        }
    }
    UnallocatedFunds::RecordUnallocatedFunds(in.ClientCode, out.ReceiptNumber, in.PaymentDate, out.UnallocatedTransId,
                                             fundsAfter);
    UnallocatedFunds::RemoveSpentReceipts(in.ClientCode);
    guard.commit();
    out.Change = in.Change;
    out.ChangeAmount = change;
    out.FundsAfter = fundsAfter;
    return out;
}

} // namespace qb
