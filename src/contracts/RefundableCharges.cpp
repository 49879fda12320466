/*
 * Settles the refundable charges of one booking: what was collected is set against damages, an
 * invoice is stored, and in the cash case a refund as well. The constructor loads the booking and
 * its charges, and UpdateRefundableCharges writes everything in one transaction. The document
 * numbers it leaves on the booking are what the print methods show or look up, so settling comes
 * before printing or reprinting. The free functions take plain values or collections and hold the
 * steps that do not need the class. All three slips are printed through DataReport1, each setting
 * its own captions, bindings and hidden controls.
 */
#include "contracts/RefundableCharges.h"

#include "contracts/InvoiceLines.h"
#include "contracts/clsInvUpdate.h"

#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "transactions/DataReport1.h"
#include "transactions/clsTransaction.h"
#include "transactions/clsTransactionLine.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Halves go away from zero: 2.345 becomes 2.35 and -2.345 becomes -2.35.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }
QString amount(Currency value) { return vbFormat(Variant(value), u"0.00"_s); }

// Turns a missing signed-on user into an Error, which UpdateRefundableCharges catches and answers
// by restoring its state, instead of dereferencing null.
clsUser& user()
{
    if (!CurrentUser())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *CurrentUser();
}

// The same guard for the company settings; code that must not throw tests Parameters() itself.
clsParameters& parameters()
{
    if (!Parameters())
        throw Error(err::ObjectRequired, u"Object required"_s);
    return *Parameters();
}

void set(report::DataReport& r, const char16_t* name, const QString& text) { r.object(QString::fromUtf16(name)).setCaption(text); }
void hide(report::DataReport& r, std::initializer_list<const char16_t*> names)
{
    for (const char16_t* name : names)
        r.object(QString::fromUtf16(name)).visible = false;
}

// The reprint's fax label has a blank after the colon.
void fillHeader(report::DataReport& r, const QString& faxCaption, bool tallHeader)
{
    FillRefundableSlipHeader(r, faxCaption, u"VAT :"_s, tallHeader);
}

// Binds the four detail columns to fields of the data source. The names must exist there, so each
// caller passes names that suit its own recordset.
void bindDetail(report::DataReport& r, const QString& qty, const QString& desc, const QString& tax, const QString& price)
{
    r.object(u"txtQty"_s).dataField = qty;
    r.object(u"txtItemDesc"_s).dataField = desc;
    r.object(u"txtTAX"_s).dataField = tax;
    r.object(u"txtPrice"_s).dataField = price;
}

bool selfStorage() { return BusinessType() == business::SelfStorage; }

} // namespace

void FillRefundableSlipHeader(report::DataReport& r, const QString& faxCaption, const QString& taxCaption,
                              bool tallHeader)
{
    FillReceiptCompanyLines(r, faxCaption, taxCaption);
    // The section height and its closing line move together: the line sits at 3370 in a header of
    // 3435, or at 2966 in one of 3060, so it stays inside the section either way.
    r.Sections(u"ReportHeader"_s).height = tallHeader ? 3435 : 3060;
    r.object(u"Line1"_s).top = tallHeader ? 3370 : 2966;
}

// Writes the invoice to two tables and opens no transaction of its own, so the caller needs one if
// both rows are to stand or fall together. resNum and groupNumber go into the SQL unquoted and
// must already be number texts, as SqlNumber gives.
void InsertRefundableInvoiceHistory(const QString& invoice, const DateTime& invoiceDate, const QString& customer,
                                    Currency incl, Currency tax, const QString& resNum, const QString& groupNumber)
{
    ExecuteCompanySql(u"INSERT INTO History (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total) VALUES ("_s +
                      SqlString(invoice) + u", "_s + SqlDate(invoiceDate) + u", 'ItemGrid', "_s + SqlString(customer) +
                      u", "_s + amount(tax) + u", "_s + amount(incl) + u")"_s);
    // This row is dated today, while the History row above carries the invoice date, which may be
    // the booking's start or end.
    ExecuteCompanySql(u"INSERT INTO InvoiceHistory ([Date], Amount, DocumentNum, ResNum, GroupNumber, ClientCode, "
                      u"TaxTotal, InvUpdate) VALUES ("_s +
                      SqlDate(DateTime::fromDate(clock::today())) + u", "_s + amount(incl) + u", "_s +
                      SqlString(invoice) + u", "_s + resNum + u", "_s + groupNumber + u", "_s + SqlString(customer) +
                      u", "_s + amount(tax) + u", False)"_s);
}

db::RecordsetPtr RefundableDamagesRows(AddCostCollection& charges)
{
    auto rows = std::make_shared<db::Recordset>();
    rows->appendField(u"Qty"_s, db::DataType::Char, 5);
    rows->appendField(u"ItemDesc"_s, db::DataType::Char, 50);
    rows->appendField(u"Price"_s, db::DataType::Currency);
    rows->appendField(u"TAX"_s, db::DataType::Currency);
    rows->open();
    for (std::int16_t i = 0; i < charges.Count(); ++i) {
        clsAddCost& line = charges.Item(i);
        // A cost without a rate counts as 0 physical items, so its quantity prints as 0. With a
        // rate the two are multiplied: 2 of a charge standing for 3 items print as 6.
        const std::int16_t physical = line.Rate() ? line.Rate()->PhysicalQty() : std::int16_t(0);
        rows->addNew();
        // Texts wider than their fields are cut.
        rows->setValue(u"Qty"_s, Variant(line.Qty() * Currency::fromInt(physical)).toString().left(5));
        // Cost type 1 shows its description alone; other types are led by the rate code, as in
        // "CODE - description".
        rows->setValue(u"ItemDesc"_s,
                       (line.AddCostType() == 1 ? line.Description() : line.RateCode() + u" - "_s + line.Description())
                           .left(50));
        rows->setValue(u"Price"_s, cents(line.Amount()));
        // The tax is what the amount holds above its exclusive part: 115.00 less 100.00 gives
        // 15.00.
        rows->setValue(u"TAX"_s, cents(line.Amount() - line.Excl()));
        rows->update();
    }
    // Moving to the first row is meant for a recordset with rows, so an empty one is returned as
    // it is.
    if (rows->recordCount() > 0)
        rows->moveFirst();
    return rows;
}

// Reuses the payment captions of the slip for invoice totals: "payment due" shows the exclusive
// total and "payment received" the inclusive one, with the tax as their difference.
void FillRefundableDamagesTotals(report::DataReport& r, const AddCostCollection& charges)
{
    set(r, u"lblPaymentTypeH", QString());
    set(r, u"lblPaymentType", u"TAX INVOICE"_s);
    set(r, u"lblPaymentDueH", u"Excl Total :"_s);
    set(r, u"lblPaymentDue", amount(charges.TotalExcl()));
    set(r, u"lblTaxTotal", amount(charges.TotalInc() - charges.TotalExcl()));
    set(r, u"lblPaymentReceivedH", u"Incl Total :"_s);
    set(r, u"lblPaymentReceived", amount(charges.TotalInc()));
}

// Stamps a slip with the present user, date, time and shift. A reprint takes its date, time and
// shift from the stored row through FillStoredRefundSlip instead.
void FillRefundableSlipToday(report::DataReport& r)
{
    set(r, u"lblUser", user().UserName());
    set(r, u"lblDate", vbFormat(Variant(DateTime::fromDate(clock::today())), u"Short Date"_s));
    set(r, u"lblTime", vbFormat(Variant(clock::now()), u"Long Time"_s));
    set(r, u"lblShiftNumber", CurrentShiftNumber());
}

// Refunds are stored with a negative Price1, so the sign is turned for printing: -250.00 shows as
// 250.00. The user shown is the one signed on now, since the row is not asked for another.
void FillStoredRefundSlip(report::DataReport& r, db::Recordset& rs)
{
    set(r, u"lblPaymentDueH", u"Refunded :"_s);
    // What was paid out, as stored, not what the costs give today.
    set(r, u"lblPaymentDue", amount(-NzTyped(rs.value(u"Price1"_s), u"CURRENCY"_s).toCurrency()));
    set(r, u"lblUser", user().UserName());
    // One stored timestamp supplies both the date and the time caption.
    const Variant stamp = rs.value(u"CreationTimeStamp"_s);
    set(r, u"lblDate", vbFormat(NzTyped(stamp, u"DATE"_s), u"Short Date"_s));
    set(r, u"lblTime", vbFormat(NzTyped(stamp, u"TIME"_s), u"hh:mm:ss"_s));
    set(r, u"lblShiftNumber", NzTyped(rs.value(u"ShiftNumber"_s), u"STRING"_s).toString());
    set(r, u"lblDocumentNumCaption", u"Refund Number :"_s);
    set(r, u"lblDocumentNum", NzTyped(rs.value(u"DocumentNum"_s), u"STRING"_s).toString());
}

std::shared_ptr<collTransactionLines> RefundableChargeInvoiceLines(AddCostCollection& charges)
{
    auto lines = std::make_shared<collTransactionLines>();
    // Invoice lines need a store code, so a user without one gets "001".
    const QString store = user().MultiStoreCode().isEmpty() ? u"001"_s : user().MultiStoreCode();
    // AddCostInvoiceLine may give no line for a charge; such a charge is left off the invoice.
    for (std::int16_t i = 0; i < charges.Count(); ++i)
        if (auto line = AddCostInvoiceLine(charges.Item(i), store))
            lines->AddLine(std::move(line));
    return lines;
}

// The setting picks the date: 0 is today, 1 the start, and any other value the end.
DateTime RefundableChargesInvoiceDate(const DateTime& start, const DateTime& end)
{
    switch (parameters().ChargesUpdateMethod()) {
    case 0:
        return DateTime::fromDate(clock::today());
    case 1:
        return start;
    default:
        return end;
    }
}

// Stores the refund as a transaction of its own and returns its document number. It opens no
// transaction itself; UpdateRefundableCharges calls it inside the one that settles the booking.
QString SaveRefundableChargeRefund(Currency remaining, const QString& customer, std::int32_t bookingNumber,
                                   std::int32_t groupNumber)
{
    clsTransaction refund;
    refund.setStatus(false);
    // Money paid out is negative, and CashAmount below repeats the figure: a remaining 250.00 is
    // stored as -250.00 in both.
    refund.setPrice1(-remaining);
    // ReprintRefund searches for this same type, so the two must change together.
    refund.setTransactionType(11);
    refund.setPaymentType(0);
    refund.setTaxAmount(Currency());
    refund.setCashAmount(refund.Price1());
    refund.setCustCode(customer);
    refund.setBookingNum(bookingNumber);
    refund.setGroupNum(groupNumber);
    refund.setShiftNumber(CurrentShiftNumber());
    refund.setServiceChargeAmount(Currency());
    refund.setMultiStoreCode(user().MultiStoreCode());
    refund.setBranchID(user().BranchID());
    // The number has to be assigned before saving, so that the stored row and the returned text
    // agree.
    AssignDocumentNumber(refund);
    SavePOSTransaction(refund);
    return refund.DocumentNum();
}

RefundableCharges::RefundableCharges(std::int32_t bookingNumber)
    : m_booking(std::make_shared<clsReservation>()), m_charges(std::make_shared<collResRefundCharges>())
{
    m_booking->LoadFromId(bookingNumber);
    // Collected is the sum of the booking's costs whose rate is marked refundable; costs without a
    // rate are passed over. The damages set against it are loaded separately into m_charges.
    for (const AddCostPtr& cost : m_booking->AddCosts())
        if (cost->Rate() && cost->Rate()->RefundableChargeItem())
            m_collected += cost->Amount();
    m_charges->LoadFromReservationID(bookingNumber);
}

Currency RefundableCharges::DamagesTotal() const { return m_charges->TotalInc(); }

DateTime RefundableCharges::GetChargesInvoiceDate() const
{
    return RefundableChargesInvoiceDate(m_booking->ArrivalDate(), m_booking->DepartureDate());
}

std::shared_ptr<collTransactionLines> RefundableCharges::GetRefundInvoiceLines() const
{
    return RefundableChargeInvoiceLines(*m_charges);
}

QString RefundableCharges::SaveCashRefund(Currency remaining)
{
    return SaveRefundableChargeRefund(remaining, m_booking->ClientCode(), m_booking->BookingNumber(),
                                      m_booking->GroupNumber());
}

// Settles the booking: claims it, saves the charges, stores the invoice and its history, and adds
// the refund when cash is true. On an Error the booking, charges and settings in memory go back to
// their earlier state and the Error goes on to the caller.
void RefundableCharges::UpdateRefundableCharges(bool cash)
{
    clsReservation& b = *m_booking;
    const std::int32_t number = b.BookingNumber();
    // Read once before anything changes, so the refund is paid from the figures as they stood on
    // entry.
    const Currency remaining = RemainingAmount();
    const QString invNumBefore = b.RefundableChargesInvNum(), municipalBefore = b.MunicipalInvNum();
    const bool settledBefore = b.RefundableChargesUpdated();
    // The lines as loaded: a rollback puts removed lines back and new ones to be inserted again.
    const AddCostCollection::SavePoint linesBefore = m_charges->savePoint();
    QString invoice, refundNumber;
    try {
        db::TransactionGuard guard(CompanyConnection());
        // A booking is settled once, whichever workstation comes first.
        if (ExecuteCompanySql(u"UPDATE Bookings SET RefundableChargesUpdated = True WHERE BookingNumber = "_s +
                              SqlNumber(number) +
                              u" AND (RefundableChargesUpdated = False OR RefundableChargesUpdated IS NULL)"_s) != 1)
            throw Error(err::AdoFail, u"The refundable charges of this booking have already been settled."_s,
                        u"RefundableCharges"_s);
        m_charges->Save(number);

        clsParameters& p = parameters();
        // Settings are read again inside the transaction, because another workstation may have
        // moved the next invoice number on since they were loaded.
        p.Refresh();
        // A number some document holds already, or a contract's own, is stepped past.
        invoice = p.NextCustInvNum().isEmpty() ? QString() : NextCustomerInvoiceNumber(p);
        const DateTime invoiceDate = GetChargesInvoiceDate();
        clsTransaction document;
        document.setStatus(false);
        document.setTransactionType(16);
        document.setChangeAmount(Currency());
        document.setPaymentType(cash ? 0 : 1);
        document.setPaymentDate(invoiceDate);
        document.setAgentCode(QString());
        document.setBookingNum(number);
        document.setCustCode(b.ClientCode());
        document.setShiftNumber(user().ShiftNumber());
        // Without damage charges a document is still stored, with zero amounts, so the settlement
        // leaves a transaction behind.
        if (m_charges->Count() < 1) {
            document.setPrice1(Currency());
            document.setTaxAmount(Currency());
            document.setServiceChargeAmount(Currency());
        } else {
            // The lines must be set first, as the totals below are worked out from them.
            document.setLines(GetRefundInvoiceLines());
            document.setPrice1(cents(document.GetInclTotal()));
            document.setTaxAmount(cents(document.GetTaxTotalAmount()));
            document.setServiceChargeRemoved(!b.ApplyServiceCharge());
            document.setServiceChargeAmount(b.ApplyServiceCharge() ? cents(document.GetServiceChargeTotal()) : Currency());
        }
        // Price2 records what was collected, beside the damages in Price1.
        document.setPrice2(cents(m_collected));
        document.setDocumentNum(invoice);
        document.setMultiStoreCode(user().MultiStoreCode());
        SavePOSTransaction(document);
        // The number column alone, inside this transaction: no other setting is rewritten.
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = "_s + SqlString(NextAlphaNumericCode(invoice)));

        const Currency incl = b.GetInvoiceInclTotal(false, false);
        // Tax is the inclusive less the exclusive total, both taken from the booking rather than
        // from the document above.
        const Currency tax = incl - b.GetInvoiceExclTotal(false);
        InsertRefundableInvoiceHistory(invoice, invoiceDate, b.ClientCode(), incl, tax, SqlNumber(number), u"0"_s);
        user().LogAction(number, 7, QString());

        // Without an invoice number the booking carries the words "Not invoiced", which
        // PrintDamagesInvoice would then show as the document number.
        b.setRefundableChargesInvNum(invoice.isEmpty() ? u"Not invoiced"_s : invoice);
        // Keeps the loaded booking in step with the column the claim has already set in the
        // database.
        b.setRefundableChargesUpdated(true);
        if (cash) {
            // The refund is saved before the booking, because its number goes into
            // MunicipalInvNum, by which ReprintRefund later finds it.
            refundNumber = SaveCashRefund(remaining);
            b.setMunicipalInvNum(refundNumber);
        }
        b.Save(-1);
        guard.commit();
    } catch (const Error&) {
        // The guard has already rolled back when this handler runs, so memory is brought back to
        // match the database and Refresh reads the settings as they were before.
        b.setRefundableChargesInvNum(invNumBefore);
        b.setMunicipalInvNum(municipalBefore);
        b.setRefundableChargesUpdated(settledBefore);
        m_charges->restore(linesBefore);
        if (Parameters())
            Parameters()->Refresh();
        throw;
    }
    // The shared settings and the two result numbers change only after the commit, so a failed
    // settlement leaves no number behind that was never stored.
    Parameters()->setNextCustInvNum(NextAlphaNumericCode(invoice));
    m_invoiceNumber = invoice;
    m_refundNumber = refundNumber;
}

// Prints the receipt at the time of the refund, with the amount worked out from the loaded
// charges; ReprintRefund shows the stored amount instead.
void RefundableCharges::PrintCashRefundReceipt(const QString& documentNumber)
{
    report::DataReport& r = DataReport1();
    fillHeader(r, u"Fax :"_s, false);
    bindDetail(r, u"CustCode"_s, u"CustCode"_s, u"CustCode"_s, u"CustCode"_s);
    // The receipt has no item lines, so the detail section is hidden and an empty data source is
    // attached below.
    r.Sections(u"Detail"_s).visible = false;
    set(r, u"lblTableTrnDesc", u"In House Customer"_s);
    set(r, u"lblItemH", u"Reservation #"_s);
    set(r, u"lblItem", QString::number(m_booking->BookingNumber()));
    set(r, u"lblCustomer", m_booking->ClientCode() + u" - "_s + m_booking->ClientDescription());
    set(r, u"lblCustTaxNum", GetCustomerExemptRef(m_booking->ClientCode()));
    set(r, u"lblPaymentType", u"Cash"_s);
    set(r, u"lblPaymentDueH", u"Refund Charge :"_s);
    set(r, u"lblPaymentDue", amount(RemainingAmount()));
    hide(r, {u"lblTaxTotal", u"lblPaymentReceivedH", u"lineTotal", u"lblChangeH", u"lblDiscount", u"lblDiscountH",
             u"lblTaxTotalH"});
    FillRefundableSlipToday(r);
    set(r, u"lblDocumentNumCaption", u"Refundable Deposit :"_s);
    set(r, u"lblDocumentNum", documentNumber);
    set(r, u"lblSignature", u"Signature"_s);
    set(r, u"lblLine", QString(59, u'-'));
    SetEmptyDatasource(r);
    r.Show();
    r.Unload();
}

void RefundableCharges::ReprintRefund()
{
    // The booking's own cash refund, found by its number exactly.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT CreationTimeStamp, CustCode, TransactionType, Price1, DocumentNum, ShiftNumber, PaymentType FROM "
        u"TransactionHeader WHERE DocumentNum = ? AND TransactionType = 11 AND BookingNum = ?"_s,
        {Variant(m_booking->MunicipalInvNum()), Variant(m_booking->BookingNumber())}, db::CursorType::Static,
        db::LockType::ReadOnly);
    // With no matching refund, for instance when the booking was settled without cash, the method
    // ends without printing or a message.
    if (rs->eof()) {
        rs->close();
        return;
    }
    report::DataReport& r = DataReport1();
    const bool storage = selfStorage();
    fillHeader(r, u"Fax : "_s, storage);
    if (storage)
        set(r, u"lblTitle", u"REFUND"_s);
    // The query selects CustCode so that these bindings name a field the recordset has; the
    // section is hidden, so the value is not printed.
    bindDetail(r, u"CustCode"_s, u"CustCode"_s, u"CustCode"_s, u"CustCode"_s);
    r.Sections(u"Detail"_s).visible = false;
    hide(r, {u"LineDetails"});
    set(r, u"lblTableTrnDesc", u"Refundable Charge"_s);
    set(r, u"lblItemH", u"Reservation #"_s);
    set(r, u"lblItem", QString::number(m_booking->BookingNumber()));
    set(r, u"lblCustomer", m_booking->ClientCode() + u" - "_s + m_booking->ClientDescription());
    set(r, u"lblCustTaxNumH", QString());
    set(r, u"lblCustTaxNum", QString());
    set(r, u"lblPaymentType", u"Cash"_s);
    hide(r, {u"lblTaxTotal", u"lblPaymentReceivedH", u"lblPaymentReceived", u"lblChange", u"lineTotal",
             u"lblChangeH", u"lblDiscount", u"lblDiscountH", u"lblTaxTotalH", u"lblPaymentDateH", u"lblNote"});
    FillStoredRefundSlip(r, *rs);
    set(r, u"lblSignature", u"Signature"_s);
    set(r, u"lblLine", QString(59, u'-'));
    r.setDataSource(rs);
    r.Show();
    r.Unload();
    // The recordset is the report's data source and is closed only after the report has been shown
    // and unloaded.
    rs->close();
}

// Prints the damage lines from rows built in memory, under the invoice number the settlement put
// on the booking.
void RefundableCharges::PrintDamagesInvoice()
{
    const db::RecordsetPtr rows = RefundableDamagesRows(*m_charges);

    report::DataReport& r = DataReport1();
    const bool storage = selfStorage();
    fillHeader(r, u"Fax :"_s, storage);
    if (storage)
        set(r, u"lblTitle", u"INVOICE Damages / Shortages"_s);
    // These names match the fields RefundableDamagesRows creates; renaming one there means
    // changing it here.
    bindDetail(r, u"Qty"_s, u"ItemDesc"_s, u"TAX"_s, u"Price"_s);
    set(r, u"lblTableTrnDesc", u"Damages / Shortages"_s);
    set(r, u"lblItemH", u"Reservation #"_s);
    set(r, u"lblItem", QString::number(m_booking->BookingNumber()));
    set(r, u"lblCustomer", m_booking->ClientCode() + u" - "_s + m_booking->ClientDescription());
    set(r, u"lblCustTaxNum", GetCustomerExemptRef(m_booking->ClientCode()));
    FillRefundableDamagesTotals(r, *m_charges);
    hide(r, {u"lineTotal", u"lblChangeH", u"lblDiscount", u"lblDiscountH", u"lblPaymentDateH", u"lblNote"});
    FillRefundableSlipToday(r);
    set(r, u"lblDocumentNumCaption", u"Document # :"_s);
    set(r, u"lblDocumentNum", m_booking->RefundableChargesInvNum());
    r.setDataSource(rows);
    r.Show();
    r.Unload();
    rows->close();
}

} // namespace qb
