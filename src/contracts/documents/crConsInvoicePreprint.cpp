/*
 * Fills the consolidated invoice for pre-printed stationery from one contract. GenerateReport sets
 * the title, has the inherited line code fill the booking rows, binds the additional costs and
 * finally writes a single header row from the contract, its customer and the company parameters.
 * It runs its own sequence instead of GenerateFrame, because the line fill needs the opened
 * sub-layout and no logo is wanted.
 */
#include "contracts/documents/crConsInvoicePreprint.h"

#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

// The true makes a movement or rain day without a date end the generation instead of printing an
// empty date.
crConsInvoicePreprint::crConsInvoicePreprint()
    : ConsolidatedLinesFrame(u":/layouts/documents/crConsInvoicePreprint.json"_s, true)
{
    ReportTitle = u"Consolidated Invoice"_s;
}

std::vector<docfield::Field> crConsInvoicePreprint::HeaderFields()
{
    using db::DataType;
    // The text widths are not limits here: none of these fields is marked cut, so NewRecordset
    // widens each of them to 255. An invoice number longer than 15 characters still fits.
    return {
        {"Number", DataType::Integer},
        {"StartDate", DataType::VarChar, 20},
        {"EndDate", DataType::VarChar, 20},
        {"TodayDate", DataType::VarChar, 20},
        {"CompanyName", DataType::VarChar, 100},
        {"CompanyAddress1", DataType::VarChar, 50},
        {"CompanyAddress2", DataType::VarChar, 50},
        {"CompanyAddress3", DataType::VarChar, 50},
        {"CompanyAddress4", DataType::VarChar, 50},
        {"CompanyAddress5", DataType::VarChar, 50},
        {"CompanyTel", DataType::VarChar, 30},
        {"CompanyFax", DataType::VarChar, 30},
        {"CompanyEmail", DataType::VarChar, 100},
        {"CompanyTaxNumber", DataType::VarChar, 30},
        {"CorporateCustomerDescription", DataType::VarChar, 40},
        {"CorporateCustomerAddress1", DataType::VarChar, 50},
        {"CorporateCustomerAddress2", DataType::VarChar, 50},
        {"CorporateCustomerAddress3", DataType::VarChar, 50},
        {"CorporateCustomerAddress4", DataType::VarChar, 50},
        {"CorporateCustomerAddress5", DataType::VarChar, 50},
        {"CorporateCustomerTaxNumber", DataType::VarChar, 30},
        {"InvoiceNumber", DataType::VarChar, 15},
        {"TaxTotal", DataType::Currency},
        {"ExclTotal", DataType::Currency},
        {"InclTotal", DataType::Currency},
        {"SiteDescription", DataType::VarChar, 50},
        {"ClientCode", DataType::VarChar, 10},
        {"TimeOut", DataType::VarChar, 15},
        {"OrderNumber", DataType::VarChar, 25},
        {"ContractID", DataType::Integer},
        {"GroupNumber", DataType::Integer},
        {"BankDetails", DataType::VarChar, 200},
    };
}

std::vector<docfield::Field> crConsInvoicePreprint::BookingLineFields() { return LineFields(); }

QStringList crConsInvoicePreprint::SectionNames() const
{
    return ContractDocumentFrame::SectionNames() << u"crGroupReservations:DetailSection3"_s;
}

QStringList crConsInvoicePreprint::ObjectNames() const
{
    // Replaces the base list rather than extending it, since the base names the logo picture,
    // which this document does not use.
    return {u"PageHeaderSection1.Text4"_s, u"crGroupReservations"_s, u"crGroupAdditionalCosts"_s};
}

void crConsInvoicePreprint::GenerateReport(clsGroupReservation& contract, bool proForma)
{
    // Set for both kinds on each call, so a report object used again does not keep the previous
    // title.
    section(u"PageHeaderSection1"_s).object(u"Text4"_s).SetText(proForma ? u"PRO-FORMA INVOICE"_s : u"TAX INVOICE"_s);
    KeepContract(contract);
    DefineBookingLineFields();
    // Opened before the fill, unlike in BindBookingLines, because this overload of
    // FillBookingLines works on the sub-layout itself as well as on m_bookingLines. The set must
    // already exist at that point and is bound once its rows are in.
    report::CrystalReport& lines = OpenSubreport(u"crGroupReservations"_s);
    FillBookingLines(lines);
    lines.Database().SetDataSource(m_bookingLines);
    BindAdditionalCosts();
    // The stationery carries the letterhead: no logo is loaded.
    DefineHeaderFields();
    FillHeaderRecord();
    Database().SetDataSource(m_header);
}

void crConsInvoicePreprint::DefineHeaderFields() { m_header = docfield::NewRecordset(HeaderFields()); }

void crConsInvoicePreprint::DefineBookingLineFields() { m_bookingLines = docfield::NewRecordset(BookingLineFields()); }

void crConsInvoicePreprint::FillHeaderRecord()
{
    clsGroupReservation& contract = Contract();
    clsCustomer customer;
    customer.LoadFromId(contract.ClientCode());
    const Currency incl = contract.GetInvoiceInclTotal();
    const Currency excl = contract.GetInvoiceExclTotal();
    const std::shared_ptr<clsParameters>& p = Parameters();
    db::Recordset& h = *m_header;

    h.addNew();
    h.setValue(u"StartDate"_s, DateToText(contract.dateStart(), false));
    h.setValue(u"EndDate"_s, DateToText(contract.dateEnd(), false));
    h.setValue(u"TodayDate"_s, DateToText(DateTime::fromDate(clock::today()), false));
    h.setValue(u"CompanyName"_s, p->CompanyName());
    // The address parts are read by index 0 to 4, while the fields are numbered 1 to 5.
    for (std::int16_t i = 0; i < 5; ++i)
        h.setValue(u"CompanyAddress%1"_s.arg(i + 1), p->BranchAddress(i));
    h.setValue(u"CompanyTel"_s, p->BranchTel());
    h.setValue(u"CompanyFax"_s, p->BranchFax());
    h.setValue(u"CompanyEmail"_s, p->BranchEmail());
    h.setValue(u"CompanyTaxNumber"_s, p->TaxNumber());
    h.setValue(u"CorporateCustomerDescription"_s, customer.Description());
    for (std::int16_t i = 0; i < 5; ++i)
        h.setValue(u"CorporateCustomerAddress%1"_s.arg(i + 1), customer.Address(i));
    h.setValue(u"CorporateCustomerTaxNumber"_s, customer.TaxExempt());
    // Derived from the other two totals so that the three printed figures agree: 115.00 inclusive
    // and 100.00 exclusive give a tax of 15.00.
    h.setValue(u"TaxTotal"_s, incl - excl);
    h.setValue(u"ExclTotal"_s, excl);
    h.setValue(u"InclTotal"_s, incl);
    h.setValue(u"SiteDescription"_s, contract.SiteDescription());
    h.setValue(u"ClientCode"_s, contract.ClientCode());
    h.setValue(u"OrderNumber"_s, contract.OrderNum());
    h.setValue(u"ContractID"_s, contract.ContractID());
    h.setValue(u"GroupNumber"_s, contract.Number());

    QString invoiceNumber;
    // The contract's own invoice number wins. Without one, a fixed-term contract gets the
    // company's prefix joined to its contract number, so a prefix of INV and contract 1042 give
    // INV1042. Any other contract prints no number.
    if (!contract.InvoiceNum().isEmpty())
        invoiceNumber = contract.InvoiceNum();
    else if (contract.FixedTerm())
        invoiceNumber = p->InvoiceAdjective() + QString::number(contract.Number());
    h.setValue(u"InvoiceNumber"_s, invoiceNumber);
    // The field named BankDetails carries the company's custom invoice note, with the white space
    // at both ends removed.
    h.setValue(u"BankDetails"_s, NzTyped(p->CustomInvoiceNote(), u"STRING"_s).toString().trimmed());
    h.update();
}

} // namespace qb
