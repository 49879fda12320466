/*
 * Takes an accepted shop sale from its screen rows to a saved money document. The static checks
 * and texts serve the steps before the save; AddServiceChargeLines then extends the shared row
 * list, and SaveSaleTransaction reads that list for the document's lines, its tax and the serial
 * numbers. The service-charge rows must therefore be in place before the save. InvoiceLockHold is
 * separate: the save doesn't take that lock itself, so the caller has to hold it around the call.
 */
#include "pos/SaleCompletion.h"
#include "pos/TypedAmount.h"

#include "contracts/clsInvUpdate.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerBalances.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/InvoiceUpdateLock.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/clsTransactionShift.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Halves move away from zero, so 0.125 becomes 0.13 and -0.125 becomes -0.13.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

// Empty or non-numeric text gives tax code 0.
std::int16_t taxCodeOf(const QString& text) { return static_cast<std::int16_t>(text.trimmed().toInt()); }

Currency withoutTax(Currency amount, const QString& taxCode) { return cents(TypedAmount(RemoveTax(amount, taxCodeOf(taxCode)))); }

} // namespace

InvoiceLockHold::InvoiceLockHold(std::int32_t userId) : m_userId(userId)
{
    // A result of -1 means the lock is ours; another value is the user who holds it, which the
    // caller can name through LockedMessage.
    m_holder = LockInvoiceUpdateWithRetries(userId);
    m_held = m_holder == -1;
}

InvoiceLockHold::~InvoiceLockHold()
{
    // An exception leaving a destructor would end the program, so a failed unlock is swallowed
    // here. Call release directly to see the error.
    try {
        release();
    } catch (...) {
        // The row of a failed release frees itself after a minute.
    }
}

void InvoiceLockHold::release()
{
    if (!m_held)
        return;
    // Cleared before the unlock, so that if the call throws, the destructor doesn't try a second
    // time.
    m_held = false;
    UnlockInvoiceUpdate(m_userId);
}

// The rows are held by reference: the list must outlive this object, and rows appended here show
// up in the caller's list.
SaleCompletion::SaleCompletion(SaleLines& lines, SaleCompletionSettings settings)
    : m_lines(lines), m_settings(std::move(settings))
{
}

std::shared_ptr<clsRate> SaleCompletion::LoadSaleLineRate(const QString& code) const
{
    if (m_loadRate)
        return m_loadRate(code);
    auto rate = std::make_shared<clsRate>();
    rate->LoadFromId(code);
    return rate;
}

QString SaleCompletion::SerialNumberMissing(const SaleLines& lines)
{
    for (int i = 0; i < lines.count(); ++i) {
        const SaleLine& line = lines.lines().at(i);
        if (line.forcesSerialNumber() && line.remark.isEmpty())
            return u"Serial Number For line "_s + QString::number(i + 1) + u" Not Selected."_s;
    }
    return QString();
}

bool SaleCompletion::CreditLimitExceeded(Currency creditLimit, Currency owed, Currency paymentDue, bool overrideOn)
{
    // With a limit of 1000 and 800 owed, 200 is available: a sale of 200 passes and 250 exceeds
    // it. A limit of 0 means no limit, and the override switches the check off.
    return paymentDue > creditLimit - owed && !overrideOn && creditLimit != Currency();
}

QString SaleCompletion::CreditLimitQuestion(Currency available)
{
    return u"Total Due Exceeds Credit Limit for Customer.\nAvailable Credit: "_s + available.toFixed(2) +
           u"\nDo you wish to Continue with the Transaction?"_s;
}

QString SaleCompletion::LockedMessage(const QString& holderName)
{
    return u"Process Locked by User "_s + holderName + u". Click Accept To Retry."_s;
}

// The looked-up text is either empty, the marker "InvoiceUsers" for several open shifts, or a
// shift number. Only the last replaces the cashier's shift, and it comes with an empty message.
SaleCompletion::InvoiceUserShift SaleCompletion::ResolveInvoiceUserShift(const QString& cashierShift,
                                                                         const QString& lookedUp)
{
    if (lookedUp.isEmpty())
        return {cashierShift, u"Invoice User Shift not open"_s};
    if (lookedUp == u"InvoiceUsers"_s)
        return {cashierShift, u"Multiple Invoice User Shifts open"_s};
    return {lookedUp, QString()};
}

bool SaleCompletion::IsServiceChargeRow(const SaleLine& line) const
{
    // With the percentage at 0, a row bearing the charge's code counts as an ordinary line and is
    // discounted like one.
    return m_settings.serviceChargePerc > Currency() && line.code == m_settings.serviceChargeCode;
}

// Call it once per sale: it appends without looking for an earlier charge row.
void SaleCompletion::AddServiceChargeLines(Currency serviceChargeDue, Currency paymentDue, bool ghanaVat)
{
    if (serviceChargeDue == Currency())
        return;
    Currency present;
    for (const SaleLine& line : m_lines.lines())
        present += TypedAmount(line.priceIncl);
    const Currency remainder = paymentDue - present;
    // Without parameters or a service-charge rate the row is still added, with no description, tax
    // code 0 and tax not allowed.
    const std::shared_ptr<clsRate> charge = Parameters() ? Parameters()->ServiceCharge() : nullptr;
    const QString taxCode = charge ? QString::number(charge->TaxCode()) : u"0"_s;

    SaleLine row;
    row.qty = u"X 1"_s;
    row.code = m_settings.serviceChargeCode;
    row.description = charge ? charge->Description() : QString();
    row.priceIncl = CentsText(serviceChargeDue);
    row.allowTax = ghanaVat ? u"False"_s : ((charge && charge->AllowTax()) ? u"True"_s : u"False"_s);
    row.taxCode = taxCode;
    row.serviceCharge = u"0"_s;
    m_lines.lines().append(row);
    if (!ghanaVat)
        return;
    SaleLine vat;
    vat.qty = u"X 1"_s;
    vat.code = u"VAT"_s;
    vat.description = u"Standard VAT @12.5%"_s;
    vat.priceIncl = CentsText(remainder);
    vat.allowTax = u"False"_s;
    vat.taxCode = taxCode;
    vat.serviceCharge = u"0"_s;
    m_lines.lines().append(vat);
}

// The row's amount after the overall discount, in cents: 100 at 10 percent gives 90.00. The
// service-charge row keeps its full amount. Both the lines and the tax total use this, so they
// agree on each row.
Currency SaleCompletion::netAmount(const SaleLine& line, Currency overallPerc) const
{
    const Currency amount = TypedAmount(line.priceIncl);
    if (IsServiceChargeRow(line))
        return cents(amount);
    return cents(amount - PercentOf(amount, overallPerc));
}

std::shared_ptr<collTransactionLines> SaleCompletion::BuildTransactionLines(Currency overallPerc,
                                                                            const QString& multiStoreCode) const
{
    auto lines = std::make_shared<collTransactionLines>();
    for (int i = 0; i < m_lines.count(); ++i) {
        const SaleLine& row = m_lines.lines().at(i);
        auto line = std::make_shared<clsTransactionLine>();
        const std::shared_ptr<clsRate> rate = LoadSaleLineRate(row.code);
        line->setRate(rate);
        // GetLineQuantity counts rows from 1, unlike the list index.
        const Currency qty = m_lines.GetLineQuantity(i + 1);
        line->setQty(qty);
        const Currency amount = TypedAmount(row.priceIncl);
        const Currency net = netAmount(row, overallPerc);
        line->setInclAmount(net);
        // The discount is measured without tax, from the full price to the net. Take 2 at 60 with
        // no tax: the list price is 120, and a row price of 100 less 10 percent nets 90, so the
        // discount is 30. If the row price is above list, say 130, it becomes the full price
        // itself; the net is 117 and the discount 13, not a negative figure.
        if (!IsServiceChargeRow(row)) {
            const Currency list = qty * (rate ? rate->RateIncl() : Currency());
            const Currency fullExcl = withoutTax(list >= amount ? list : amount, row.taxCode);
            line->setDiscount(fullExcl - withoutTax(net, row.taxCode));
        }
        line->setTaxCode(taxCodeOf(row.taxCode));
        line->setServiceChargeIncl(cents(TypedAmount(row.serviceCharge)));
        line->setMultiStoreCode(multiStoreCode);
        line->setRemark(row.remark);
        if (m_settings.costCodePerLine)
            line->setLineCostCode(row.costCode);
        lines->AddLine(line);
    }
    return lines;
}

// Tax is the sum of the nets less the sum of their tax-exclusive amounts, each rounded to cents
// per row before adding. Nets of 115.00 over 100.00 exclusive give 15.00. Rounding only the total
// could differ by a cent or more.
Currency SaleCompletion::CalculateSaleTaxAmount(Currency overallPerc) const
{
    Currency nets;
    Currency excls;
    for (const SaleLine& row : m_lines.lines()) {
        const Currency net = netAmount(row, overallPerc);
        // Set afresh for each row, so that nothing the conversion does to it carries over to the
        // next one.
        bool inclusive = true;
        nets += net;
        excls += cents(TypedAmount(ConvertTaxInclusion(Variant(net), taxCodeOf(row.taxCode), inclusive)));
    }
    return nets - excls;
}

// The document, with its lines and tax, is built before the transaction opens; inside it come the
// shift check, the numbers, the save, the serial rows and the balance, in that order. An exception
// before the commit undoes the written steps.
SavedSale SaleCompletion::SaveSaleTransaction(const SaleDocumentInput& in)
{
    const clsUser* signedIn = CurrentUser().get();
    const std::shared_ptr<clsParameters> parameters = Parameters();
    if (!signedIn || !parameters)
        throw Error(err::ObjectRequired, u"Object required"_s, u"SaveSaleTransaction"_s);
    const bool account = in.tender == Tender::Account;
    const Currency due = TypedAmount(in.paymentDue);

    clsTransaction document;
    document.setStatus(false);
    document.setPrice1(due);
    document.setTransactionType(0);
    document.setChangeAmount(TypedAmount(in.change));
    document.setOrderNumber(in.orderNumber);
    document.setTaxAmount(CalculateSaleTaxAmount(in.overallPerc));
    document.setCBEntryType(in.cbEntryType);
    document.setDiscountPerc(cents(in.discountPerc));
    document.setBranchID(signedIn->BranchID());
    if (m_settings.salesCodeOption)
        document.setAgentCode(in.agentCode);
    if (m_settings.costCodePerDocument)
        document.setHeaderCostCode(in.headerCostCode);
    document.setPaymentType(SaleTender::PaymentTypeFor(in.tender, in.cbEntryType));
    switch (in.tender) {
    case Tender::CreditCard:
        document.setCreditCardNumber(in.paymentNumber1);
        document.setCreditCardType(in.creditCardType);
        document.setCreditCardAmount(due);
        break;
    case Tender::Cheque:
        document.setChequeNumber(in.paymentNumber1);
        document.setChequeAmount(due);
        break;
    case Tender::BankTransfer:
        document.setBankAccountNumber(in.paymentNumber1);
        document.setBankType(in.bankType);
        document.setBankTransferAmount(due);
        break;
    // On account the first payment number is the customer code, and nothing is received yet, so
    // the whole amount due is outstanding.
    case Tender::Account:
        document.setCustCode(in.paymentNumber1);
        document.setAccountAmount(due);
        document.setReceivedTotal(Currency());
        document.setOutstanding(due);
        break;
    default:
        document.setCashAmount(due);
        break;
    }
    document.setShiftNumber(in.shiftNumber);
    document.setMultiStoreCode(signedIn->MultiStoreCode());
    document.setLines(BuildTransactionLines(in.overallPerc, signedIn->MultiStoreCode()));

    SavedSale saved;
    QString nextInvoice;
    {
        db::TransactionGuard guard(CompanyConnection());
        // The shift the window opened with may have been cashed up or closed since: read under
        // the write lock, before any number is taken.
        clsTransactionShift::RequireOpen(in.shiftNumber);
        if (account) {
            // The settings in memory may lag behind the stored row, so they are reread inside the
            // transaction before the next invoice number is taken.
            parameters->Refresh();
            saved.invoiceNum = NextCustomerInvoiceNumber(*parameters);
            nextInvoice = NextAlphaNumericCode(saved.invoiceNum);
            // Only the series is written, so no other setting held in memory goes back to the row.
            ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = ?"_s, {Variant(nextInvoice)});
            document.setInvoiceNum(saved.invoiceNum);
        }
        // The number must be on the document before it is saved, and the saved document's ID is
        // needed by the serial rows below.
        AssignDocumentNumber(document);
        SavePOSTransaction(document);
        saved.documentNum = document.DocumentNum();
        saved.transactionId = document.Id();

        // The serial rows carry the sales invoice number of an account sale, and the document
        // number of other sales.
        const QString invNo = saved.invoiceNum.isEmpty() ? saved.documentNum : saved.invoiceNum;
        for (const SaleLine& row : m_lines.lines()) {
            // An empty remark is not checked again here, so SerialNumberMissing has to have passed
            // beforehand.
            if (!row.forcesSerialNumber())
                continue;
            ExecuteCompanySql(u"INSERT INTO SerialTracker (UserID, SerialNumber, CustCode, THID, TLID, InvNo, TransDate) "
                              u"VALUES ("_s +
                              QString::number(signedIn->Id()) + u", "_s + SqlString(row.remark) + u", "_s +
                              SqlString(in.matrixCustomerCode) + u", "_s + QString::number(saved.transactionId) +
                              u", 0, "_s + SqlString(invNo) + u", "_s +
                              SqlDate(DateTime::fromDate(clock::today())) + u")"_s);
        }
        // The amount is passed negated: a sale of 250 adjusts the balance by -250. It belongs to
        // the same transaction, so the balance can't change without the document.
        if (account)
            AdjustCustomerAccountBalance(in.paymentNumber1, -due);
        guard.commit();
    }
    // The series in memory moves on only after the commit; a rolled-back sale leaves it at the
    // number the refresh read.
    if (account)
        parameters->setNextCustInvNum(nextInvoice);
    return saved;
}

} // namespace qb
