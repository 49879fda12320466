/*
 * Fills the data of a contract invoice and binds it to the report layout: the booking lines go to
 * a subreport, the header row to the main report. GenerateReport runs the steps in a fixed order,
 * and the derived layouts supply field lists and extras through virtual functions. The values come
 * from the contract, its customer and the company settings. Rows handed in through setRunRows
 * replace the separate reads of customer, identity number and invoice date, so they must be set
 * before GenerateReport.
 */
#include "documents/ConsolidatedInvoiceFrame.h"

#include "contracts/clsGroupReservation.h"
#include "contracts/documents/crHireContract.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The warning in FillHeaderRecord spells out the same 2500, so the two must change together.
constexpr std::int32_t ContractMessageSize = 2500;

// The cursor only moves forward, so a caller reads its rows once, in order, and closes the set
// itself.
db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }

// A Variant can lack a value in two ways, null or empty; both count as not filled.
bool filled(const Variant& v) { return !v.isNull() && !v.isEmpty(); }

} // namespace

ConsolidatedInvoiceFrame::ConsolidatedInvoiceFrame(const QString& layoutResource)
    : ConsolidatedLinesFrame(layoutResource, false)
{
    ReportTitle = u"Consolidated Invoice"_s;
}

QStringList ConsolidatedInvoiceFrame::SectionNames() const
{
    return ContractDocumentFrame::SectionNames() << u"crGroupReservations:DetailSection3"_s;
}

// SetTitle writes this same Text4, so the name here and the one there must agree.
QStringList ConsolidatedInvoiceFrame::ObjectNames() const
{
    return ContractDocumentFrame::ObjectNames() << u"PageHeaderSection1.Text4"_s;
}

QString ConsolidatedInvoiceFrame::RegionalDate(const DateTime& date) { return Variant(date).toString(); }

// The total is already reduced, so the full price is worked back from it: 90.00 after 10 percent
// was 90 * 100 / 90 = 100.00, and the discount is 10.00.
Currency ConsolidatedInvoiceFrame::DiscountAmount(Currency discountPercent, Currency inclTotal)
{
    const double percent = discountPercent.toDouble();
    // At 100 percent the division below would be by zero, and above that the result would turn
    // negative.
    if (percent <= 0.0 || percent >= 100.0 || inclTotal == Currency())
        return Currency();
    const double incl = inclTotal.toDouble();
    const Currency amount = Currency::fromDouble(incl * 100.0 / (100.0 - percent) - incl);
    // Formatting to two decimals and reading the text back rounds to cents: 15 percent and 100.00
    // give 17.647..., which becomes 17.65.
    return Variant(vbFormat(Variant(amount), u"0.00"_s)).toCurrency();
}

QString ConsolidatedInvoiceFrame::InvoiceDateOf(const QString& invoiceNumber)
{
    const db::RecordsetPtr rs = readOnly(u"SELECT PaymentDate FROM TransactionHeader WHERE InvoiceNum = '"_s +
                                         SqlQuote(invoiceNumber) + u"' AND TransactionType = 14"_s);
    // The date is turned into text before the set is closed. When no invoice has the number, the
    // result is empty and DateOrMethod falls back to the company's method.
    const QString date = rs->eof() ? QString() : InvoiceDateText(rs->value(u"PaymentDate"_s));
    rs->close();
    return date;
}

// The bulk run passes the dates of its joint query through here too, so both ways give the same
// text.
QString ConsolidatedInvoiceFrame::InvoiceDateText(const Variant& paymentDate)
{
    return filled(paymentDate) ? RegionalDate(paymentDate.toDate()) : QString();
}

QString ConsolidatedInvoiceFrame::ContractInvoiceDate(const QString& invoiceNumber, const DateTime& start, const DateTime& end)
{
    return DateOrMethod(InvoiceDateOf(invoiceNumber), start, end);
}

QString ConsolidatedInvoiceFrame::InvoiceDate(const QString& invoiceNumber, const DateTime& start, const DateTime& end) const
{
    // The run's date counts only for the number it was read for. A date that is set but empty
    // means the run found no invoice, so the method applies without another query.
    if (!m_runRows.InvoiceDate || m_runRows.InvoiceNumber != invoiceNumber)
        return ContractInvoiceDate(invoiceNumber, start, end);
    return DateOrMethod(*m_runRows.InvoiceDate, start, end);
}

QString ConsolidatedInvoiceFrame::DateOrMethod(const QString& date, const DateTime& start, const DateTime& end)
{
    if (!date.isEmpty())
        return date;
    // Methods 0 and 2 give the contract's end date, 1 its start date; with another value the date
    // stays empty.
    switch (Parameters()->CustInvDate()) {
    case 0:
    case 2: return RegionalDate(end);
    case 1: return RegionalDate(start);
    default: return QString();
    }
}

void ConsolidatedInvoiceFrame::SetTitle(bool proForma)
{
    section(u"PageHeaderSection1"_s).object(u"Text4"_s).SetText(Title(proForma));
}

void ConsolidatedInvoiceFrame::GenerateReport(clsGroupReservation& contract, bool proForma)
{
    SetTitle(proForma);
    // The steps below that fill the header fetch the contract through Contract(), so it has to be
    // kept before them.
    KeepContract(contract);
    DefineBookingLineFields();
    BuildExtraSets();
    report::CrystalReport& lines = OpenSubreport(u"crGroupReservations"_s);
    FillBookingLines(lines);
    // Bound only after the lines are filled in.
    lines.Database().Tables(1).SetDataSource(m_bookingLines);
    BindExtraSets();
    BindAdditionalCosts();
    LoadCompanyLogo();
    // Creates m_header, which FillHeaderRecord dereferences at once, so the two cannot be swapped.
    DefineHeaderFields();
    FillHeaderRecord();
    // The engine here has no switch to turn off before binding.
    Database().SetDataSource(m_header);
}

// Each call starts a new set, so a second GenerateReport on the same object does not add to the
// earlier header row.
void ConsolidatedInvoiceFrame::DefineHeaderFields() { m_header = docfield::NewRecordset(HeaderFields()); }

void ConsolidatedInvoiceFrame::DefineBookingLineFields() { m_bookingLines = docfield::NewRecordset(BookingLineFields()); }

// The address has three sources: the row of the contract's branch, the company's own details when
// that row is missing, and the branch details in the settings when the contract has no branch or
// branch addresses are switched off.
void ConsolidatedInvoiceFrame::fillIssuingAddress(db::Recordset& h)
{
    clsGroupReservation& contract = Contract();
    const std::shared_ptr<clsParameters>& p = Parameters();
    if (contract.BranchID() != 0 && p->UseBranchAddress()) {
        // The branch is matched on its Colour column, which is compared with the contract's
        // BranchID.
        const db::RecordsetPtr branch =
            readOnly(u"SELECT Address1, Address2, Address3, Address4, Address5, Tel, Fax, Email FROM Branch WHERE Colour = "_s +
                     SqlNumber(contract.BranchID()));
        // Remembered because the set is closed before the result is acted on.
        const bool found = !branch->eof();
        if (found) {
            for (int i = 1; i <= 5; ++i)
                h.setValue(u"CompanyAddress%1"_s.arg(i), text(branch->value(u"Address%1"_s.arg(i))));
            h.setValue(u"CompanyTel"_s, text(branch->value(u"Tel"_s)));
            h.setValue(u"CompanyFax"_s, text(branch->value(u"Fax"_s)));
            h.setValue(u"CompanyEmail"_s, text(branch->value(u"Email"_s)));
        }
        branch->close();
        if (found)
            return;
        // The contract's branch is gone: the invoice goes out under the company's own details.
        for (std::int16_t i = 0; i < 5; ++i)
            h.setValue(u"CompanyAddress%1"_s.arg(i + 1), p->Address(i));
        h.setValue(u"CompanyTel"_s, p->Tel());
        h.setValue(u"CompanyFax"_s, p->Fax());
        h.setValue(u"CompanyEmail"_s, p->email());
        return;
    }
    for (std::int16_t i = 0; i < 5; ++i)
        h.setValue(u"CompanyAddress%1"_s.arg(i + 1), p->BranchAddress(i));
    h.setValue(u"CompanyTel"_s, p->BranchTel());
    h.setValue(u"CompanyFax"_s, p->BranchFax());
    h.setValue(u"CompanyEmail"_s, p->BranchEmail());
}

void ConsolidatedInvoiceFrame::FillHeaderRecord()
{
    clsGroupReservation& contract = Contract();
    clsCustomer customer;
    // Works on a copy, because FillHeaderExtras may change the customer it is given and the run
    // shares one object among a customer's invoices. Without a handed-in customer it is loaded by
    // the contract's code.
    if (m_runRows.Customer)
        customer = *m_runRows.Customer;
    else
        customer.LoadFromId(contract.ClientCode());
    const Currency incl = contract.GetInvoiceInclTotal();
    const Currency excl = contract.GetInvoiceExclTotal();
    const std::shared_ptr<clsParameters>& p = Parameters();
    db::Recordset& h = *m_header;

    h.addNew();
    h.setValue(u"StartDate"_s, HeaderDate(contract.dateStart()));
    // Missing point-of-sale settings count as the end date being switched off.
    const bool endDate = POSParameter() && POSParameter()->EndDateOnDocuments();
    h.setValue(u"EndDate"_s, endDate ? HeaderDate(contract.dateEnd()) : QString());
    // Without the end date its caption would stand alone.
    section(u"DetailSection2"_s).object(u"lblEndDate"_s).visible = endDate;
    h.setValue(u"TodayDate"_s, HeaderDate(DateTime::fromDate(clock::today())));
    h.setValue(u"CompanyName"_s, p->CompanyName());
    fillIssuingAddress(h);
    h.setValue(u"CompanyTaxNumber"_s, p->TaxNumber());
    h.setValue(u"CorporateCustomerDescription"_s, customer.Description());
    for (std::int16_t i = 0; i < 5; ++i)
        h.setValue(u"CorporateCustomerAddress%1"_s.arg(i + 1), customer.Address(i));
    h.setValue(u"CorporateCustomerTaxNumber"_s, customer.TaxExempt());

    // The contract's own number comes first. A fixed-term contract without one gets the company's
    // prefix and its contract number, so "INV" and 57 give "INV57"; any other contract prints an
    // empty number.
    QString invoiceNumber;
    if (!contract.InvoiceNum().isEmpty())
        invoiceNumber = contract.InvoiceNum();
    else if (contract.FixedTerm())
        invoiceNumber = p->InvoiceAdjective() + QString::number(contract.Number());
    h.setValue(u"InvoiceNumber"_s, invoiceNumber);
    // Tax is the difference of the two totals, so the printed figures add up: 115.00 less 100.00
    // gives 15.00.
    h.setValue(u"TaxTotal"_s, incl - excl);
    h.setValue(u"ExclTotal"_s, excl);
    h.setValue(u"InclTotal"_s, incl);
    h.setValue(u"Discount"_s, DiscountAmount(contract.Discount(), incl));
    h.setValue(u"SiteDescription"_s, contract.SiteDescription());
    h.setValue(u"ClientCode"_s, contract.ClientCode());
    h.setValue(u"OrderNumber"_s, contract.OrderNum());
    h.setValue(u"ContractID"_s, contract.ContractID());
    h.setValue(u"GroupNumber"_s, contract.Number());
    h.setValue(u"BankDetails"_s, text(p->CustomInvoiceNote()));
    h.setValue(u"CustTelNumber"_s, text(customer.Telephone()));
    h.setValue(u"CustCellNumber"_s, text(customer.CellPhone()));
    const QString billing = crHireContract::BillingText(customer.BillingInterval());
    if (!billing.isEmpty())
        h.setValue(u"Billing"_s, billing);
    // The bulk run sets this even for customers without a default person, which saves a query for
    // each invoice.
    h.setValue(u"CustIDNumber"_s, m_runRows.DefaultPersonIdNumber
                                      ? *m_runRows.DefaultPersonIdNumber
                                      : crHireContract::DefaultPersonIdNumber(contract.ClientCode()));

    // A layout without the field prints the message elsewhere, or not at all.
    if (h.fieldIndex(u"ContractMess"_s) >= 0) {
        QString message;
        if (p->DisplayTCOnInvoice()) {
            message = p->ContractMess();
            // Exactly 2500 characters pass whole; from 2501 on the rest is cut and the user is
            // told.
            if (message.size() > ContractMessageSize) {
                message = message.left(ContractMessageSize);
                ui::prompts().msgBox(u"Parameters for contract message will be trimmed to 2500 characters"_s,
                                     ui::vbOKOnly | ui::vbExclamation, u"String error"_s);
            }
        }
        h.setValue(u"ContractMess"_s, message);
    }
    // Runs before update so that the layout's extra values land in the same header row.
    FillHeaderExtras(h, customer);
    h.update();
}

} // namespace qb
