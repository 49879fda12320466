/*
 * Extends the consolidated invoice with serial numbers, a recovery note, an exchange rate note, a
 * delivery number and payment terms. BuildExtraSets creates the serial number set, BeforeLineRow
 * adds one row to it per line, and BindExtraSets hands it to the lines sub-layout as its second
 * table. When a line is formatted, the handler set in the constructor searches the same set by the
 * line's key. The two notes are written straight into layout objects while the lines are being
 * processed, not into a recordset.
 */
#include "documents/crConsolidatedInvoiceCustom.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "items/clsItem.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Null and empty values give an empty text instead of a zero, so a missing month count leaves a
// gap in the recovery note.
QString plainNumber(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : SqlNumber(v.toCurrency()); }

} // namespace

crConsolidatedInvoiceCustom::crConsolidatedInvoiceCustom()
    : ConsolidatedInvoiceFrame(u":/layouts/documents/crConsolidatedInvoiceCustom.json"_s)
{
    // A line row shows the serial number that the second table holds under its key.
    OpenSubreport(u"crGroupReservations"_s).onFormat(u"DetailSection1"_s, [this](report::FormatEvent& e) {
        // A row without a booking number is hidden. The row's ItemCode has to equal the key that
        // BeforeLineRow stored, because that text is the only link between the line and its serial
        // number.
        const Variant booking = e.value(u"BookingNumber"_s);
        e.section.visible = !booking.isNull() && !booking.isEmpty();
        e.section.object(u"SerialNumber"_s).SetText(serialNumberOf(e.value(u"ItemCode"_s).toString()));
    });
}

std::vector<docfield::Field> crConsolidatedInvoiceCustom::InvoiceHeaderFields()
{
    using db::DataType;
    return {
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
        {"ContractMess", DataType::VarChar, 2500, true},
        {"Discount", DataType::Currency},
        {"SiteDescription", DataType::VarChar, 50},
        {"ClientCode", DataType::VarChar, 10},
        {"OrderNumber", DataType::VarChar, 25},
        {"ContractID", DataType::Integer},
        {"GroupNumber", DataType::Integer},
        {"BankDetails", DataType::VarChar, 200},
        {"CustTelNumber", DataType::VarChar, 30},
        {"CustCellNumber", DataType::VarChar, 30},
        {"CustIDNumber", DataType::VarChar, 30},
        {"Billing", DataType::VarChar, 100},
        {"DeliveryNumber", DataType::VarChar, 15},
        {"PaymentTerms", DataType::VarChar, 100},
    };
}

std::vector<docfield::Field> crConsolidatedInvoiceCustom::SerialNumberFields()
{
    // The key is the line's, so it is as wide as the lines' own.
    return {{"ItemCode", db::DataType::VarChar, docfield::RecordText + 11}, {"SerialNumber", db::DataType::VarChar, 50}};
}

// Adds the sub-layout section that the constructor's format handler is attached to, since the base
// list does not come with it here.
QStringList crConsolidatedInvoiceCustom::SectionNames() const
{
    return ConsolidatedInvoiceFrame::SectionNames() << u"crGroupReservations:DetailSection1"_s;
}

QStringList crConsolidatedInvoiceCustom::ObjectNames() const
{
    QStringList names = ConsolidatedInvoiceFrame::ObjectNames();
    names << u"PageHeaderSection1.Text25"_s << u"PageHeaderSection1.Box8"_s
          << u"crGroupReservations:DetailSection1.SerialNumber"_s;
    // The section is numbered from 1, hence the index 7 - 1 = 6. With fewer than seven sections
    // there is no name to read, so a placeholder name is listed in its place and the vector is not
    // read past its end.
    const auto& sections = layout().sections;
    if (sections.size() >= ExchangeNoteSection) {
        const QString seventh = sections[ExchangeNoteSection - 1].name;
        names << seventh + u".Text27"_s << seventh + u".Box9"_s;
    } else {
        names << u"(seventh section).Text27"_s;
    }
    return names;
}

QString crConsolidatedInvoiceCustom::HeaderDate(const DateTime& date) const { return DateToText(date, false); }

// Multiplies the total by the stored rate and shows the result with two decimals: a total of
// 1000.00 at a rate of 0.0525 gives 52.50. The rate itself is printed unrounded by this method, so
// the reader can follow the conversion.
QString crConsolidatedInvoiceCustom::ExchangeRateNote(Currency inclTotal)
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    const Currency converted = Currency::fromDouble(inclTotal.toDouble() * p->ExchangeRate().toDouble());
    return u"Invoice totals based on rate of exchange at time of Invoice Issued and subject to change based on rate "
           u"of exchange at time of final invoice. Rate of Exchange as at "_s +
        DateToText(p->ExchangeRateDate(), false) + u" is "_s + SqlNumber(p->ExchangeRate()) + u" - "_s +
        p->OwnCurrency() + u" to "_s + p->ForeignCurrency() + u" = "_s + vbFormat(Variant(converted), u"0.00"_s) +
        u"("_s + p->ForeignCurrency() + u") Total Invoice Amount."_s;
}

// Must run before the first BeforeLineRow, which adds rows to this set without checking that it
// exists.
void crConsolidatedInvoiceCustom::BuildExtraSets() { m_serialNumbers = docfield::NewRecordset(SerialNumberFields()); }

void crConsolidatedInvoiceCustom::BindExtraSets()
{
    OpenSubreport(u"crGroupReservations"_s).Database().Tables(2).SetDataSource(m_serialNumbers);
}

void crConsolidatedInvoiceCustom::BeforeLineRow(clsReservation& line, const QString& key)
{
    // Both notes belong to the contract and not to the line, so each further line of the same
    // contract writes them again. Only the serial number row is new for every line.
    recoveryNote(line, true);
    m_serialNumbers->addNew();
    m_serialNumbers->setValue(u"ItemCode"_s, key);
    m_serialNumbers->setValue(u"SerialNumber"_s, line.Item()->Registration());
    m_serialNumbers->update();
    exchangeRateNote();
}

// A bulk line adds no serial number row, and its recovery note call passes false, so it can hide
// that note but does not write its text.
void crConsolidatedInvoiceCustom::BeforeBulkLine(clsReservation& line)
{
    recoveryNote(line, false);
    exchangeRateNote();
}

void crConsolidatedInvoiceCustom::recoveryNote(clsReservation& line, bool withText)
{
    // The line's contract ID is matched against ContractNumber, and only the first row found is
    // used.
    const db::RecordsetPtr recovery =
        OpenCompanyRecordset(u"SELECT MonthsCompleted, TotalMonths FROM RecoveryContracts WHERE ContractNumber = "_s +
                                 SqlNumber(line.ContractID()),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    report::Section& header = section(u"PageHeaderSection1"_s);
    report::ReportObject& note = header.object(u"Text25"_s);
    // Without a recovery row the text, its object and the box around it all go, so no empty frame
    // is left on the page. With a row and withText false, the note stays as it is.
    if (recovery->eof()) {
        note.SetText(QString());
        note.visible = false;
        header.object(u"Box8"_s).visible = false;
    } else if (withText) {
        note.SetText(plainNumber(recovery->value(u"MonthsCompleted"_s)) + u" of "_s +
                     plainNumber(recovery->value(u"TotalMonths"_s)) + u" Months Recovered"_s);
    }
    recovery->close();
}

void crConsolidatedInvoiceCustom::exchangeRateNote()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    report::Section& note = section(ExchangeNoteSection);
    // The conversion needs both currency names, so one empty name is enough to hide the note and
    // its box.
    if (p->OwnCurrency().isEmpty() || p->ForeignCurrency().isEmpty()) {
        note.object(u"Text27"_s).visible = false;
        note.object(u"Box9"_s).visible = false;
    } else {
        note.object(u"Text27"_s).SetText(ExchangeRateNote(Contract().GetInvoiceInclTotal()));
    }
}

// Walks the set from the start and returns the first row whose key matches, or an empty text when
// none does. The search moves the current row of m_serialNumbers even though the method is const,
// so no caller may rely on that position afterwards.
QString crConsolidatedInvoiceCustom::serialNumberOf(const QString& key) const
{
    // Formatting can ask before the set has been built or while it has no rows; returning here
    // keeps moveFirst off an empty set.
    if (!m_serialNumbers || m_serialNumbers->recordCount() <= 0)
        return QString();
    db::Recordset& rs = *m_serialNumbers;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        if (rs.value(u"ItemCode"_s).toString() == key)
            return rs.value(u"SerialNumber"_s).toString();
    return QString();
}

void crConsolidatedInvoiceCustom::FillHeaderExtras(db::Recordset& header, clsCustomer& customer)
{
    // The delivery number is the contract's own number, given only when the contract is a
    // delivery; otherwise the column is written as an empty text.
    header.setValue(u"DeliveryNumber"_s, Contract().IsDelivery() ? QString::number(Contract().Number()) : QString());
    header.setValue(u"PaymentTerms"_s, u"Payment Terms: "_s + GetPaymentTermsDescription(customer.PTCode()));
}

} // namespace qb
