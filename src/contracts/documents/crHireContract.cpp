/*
 * Turns one contract into the record sets its printed layout reads: a header of one row and one
 * row for each printed booking line. The Define methods create the sets and the Fill methods write
 * into them, so each Define must run before its Fill. Totals and contract dates come from the
 * contract object, while the first arrival time, item notes, identity number and delivery address
 * are looked up in the company database. Derived layouts keep this flow and change it through the
 * virtual hooks for message size, warning, identity number and line extras.
 */
#include "contracts/documents/crHireContract.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "customers/clsCustomer.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A date as the workstation writes a general date: the short date, and the time when it has one.
QString generalDate(const DateTime& date) { return Variant(date).toString(); }

// Forward-only sets allow one pass, which is enough here: the callers test eof, read the row they
// stand on and close.
db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// The keys typed by users go to the database as values, never into the text.
db::RecordsetPtr readOnly(const QString& sql, const QList<Variant>& keys)
{
    return OpenCompanyRecordset(sql, keys, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

} // namespace

crHireContract::crHireContract() : crHireContract(u":/layouts/documents/crHireContract.json"_s) {}

// Derived layouts pass their own resource here. Each needs a crGroupReservations sub-layout with a
// DetailSection3 and an ItemNotes value, because the handler is attached during construction.
crHireContract::crHireContract(const QString& layoutResource) : ContractDocumentFrame(layoutResource)
{
    ReportTitle = u"Hire Contract"_s;
    // A line's notes take room only when it has some.
    OpenSubreport(u"crGroupReservations"_s).onFormat(u"DetailSection3"_s, [](report::FormatEvent& e) {
        e.section.visible = !e.value(u"ItemNotes"_s).toString().trimmed().isEmpty();
    });
}

// This is not virtual. A caller that holds an IContractDocument reaches a derived layout's own
// sequence through GenerateContractDocument, so a layout that replaces this method must override
// that one too.
void crHireContract::GenerateReport(clsGroupReservation& contract) { GenerateFrame(contract); }

std::vector<docfield::Field> crHireContract::HeaderFields(std::int32_t contractMessageSize)
{
    using db::DataType;
    return {
        {"Number", DataType::Integer},
        {"StartDate", DataType::VarChar, 20},
        {"EndDate", DataType::VarChar, 20},
        {"TimeOut", DataType::VarChar, 15},
        {"TodayDate", DataType::VarChar, 15},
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
        {"ContractMess", DataType::VarChar, contractMessageSize, true},
        {"SiteDescription", DataType::VarChar, 50},
        {"ClientCode", DataType::VarChar, 10},
        {"DelAddress1", DataType::VarChar, 30},
        {"DelAddress2", DataType::VarChar, 30},
        {"DelAddress3", DataType::VarChar, 30},
        {"DelAddress4", DataType::VarChar, 30},
        {"DelAddress5", DataType::VarChar, 30},
        {"OrderNumber", DataType::VarChar, 25},
        {"ContractID", DataType::Integer},
        {"GroupNumber", DataType::Integer},
        {"CustTelNumber", DataType::VarChar, 30},
        {"CustCellNumber", DataType::VarChar, 30},
        {"CustIDNumber", DataType::VarChar, 30},
        {"Billing", DataType::VarChar, 100},
    };
}

std::vector<docfield::Field> crHireContract::BookingLineFields()
{
    using db::DataType;
    return {{"BookingNumber", DataType::Integer},          {"CustomerCode", DataType::VarChar, 6},
            {"CustomerDescription", DataType::VarChar, 40}, {"Duration", DataType::Double},
            {"ItemCode", DataType::VarChar, 8},             {"ItemDescription", DataType::VarChar, 70},
            {"TaxAmount", DataType::Currency},              {"InclAmount", DataType::Currency},
            {"ItemNotes", DataType::Variant},               {"QTY", DataType::Integer}};
}

// The width of ContractMess comes from the same virtual size that FillHeaderRecord cuts the
// message to, so the cut text fits its field even where a layout raises the limit.
void crHireContract::DefineHeaderFields() { m_header = docfield::NewRecordset(HeaderFields(ContractMessageSize())); }

void crHireContract::DefineBookingLineFields() { m_bookingLines = docfield::NewRecordset(BookingLineFields()); }

// The figure in this text is a literal. A layout that overrides ContractMessageSize must override
// this as well, or the user is told the wrong limit.
QString crHireContract::ContractMessageWarning() const
{
    return u"Parameters for contract message will be trimmed to 2500 characters"_s;
}

QString crHireContract::BillingText(std::int16_t interval)
{
    // Here -1 is a valid setting, not an error. An interval outside these four, such as 7, gives
    // empty text, and FillHeaderRecord then leaves Billing unset.
    switch (interval) {
    case 0: return u"Month End"_s;
    case 25: return u"25th Day"_s;
    case 28: return u"28th Day"_s;
    case -1: return u"Contract End"_s;
    default: return QString();
    }
}

QString crHireContract::DefaultPersonIdNumber(const QString& customerCode)
{
    const db::RecordsetPtr rs =
        readOnly(u"SELECT * FROM Persons WHERE CustCode = ? AND IsDefaultPerson = True"_s, {Variant(customerCode)});
    // The fallback text stands only for a customer with no default person. A default person whose
    // number is blank does not get it.
    const QString id = rs->eof() ? NoDefaultPersonIdNumber() : NzTyped(rs->value(u"IdNumber"_s), u"STRING"_s).toString();
    rs->close();
    return id;
}

// Writes the single header row between addNew and update. Fields written directly must exist in
// every layout's header set; those written through the set helper may be missing. StartTime, for
// example, is not in this class's own field list and is skipped here, while TimeOut is filled.
void crHireContract::FillHeaderRecord()
{
    clsGroupReservation& contract = Contract();
    clsCustomer customer;
    customer.LoadFromId(contract.ClientCode());
    const Currency incl = contract.GetInvoiceInclTotal();
    const Currency excl = contract.GetInvoiceExclTotal();
    const std::shared_ptr<clsParameters>& p = Parameters();
    db::Recordset& h = *m_header;
    // A layout leaves out the fields it does not print.
    const auto set = [&h](const QString& name, const Variant& value) {
        if (h.fieldIndex(name) >= 0)
            h.setValue(name, value);
    };

    h.addNew();
    h.setValue(u"StartDate"_s, generalDate(contract.dateStart()));
    // The layouts name the time of the first line differently.
    const QString firstTime = TimeText(GetFirstArrivalTime(contract.Number()));
    set(u"TimeOut"_s, firstTime);
    set(u"StartTime"_s, firstTime);
    // The end date prints only when POS parameters are loaded and ask for it; otherwise the field
    // is written as empty text.
    const bool endDate = POSParameter() && POSParameter()->EndDateOnDocuments();
    set(u"EndDate"_s, endDate ? generalDate(contract.dateEnd()) : QString());
    // Starting from a plain date leaves no time of day, so only the short date is printed.
    h.setValue(u"TodayDate"_s, generalDate(DateTime::fromDate(clock::today())));

    h.setValue(u"CompanyName"_s, p->CompanyName());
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
    h.setValue(u"InvoiceNumber"_s, contract.InvoiceNum());
    // Tax is the difference of the two totals rather than a separate calculation, so the three
    // printed figures agree: 115.00 inclusive and 100.00 exclusive give 15.00.
    h.setValue(u"TaxTotal"_s, incl - excl);
    h.setValue(u"ExclTotal"_s, excl);
    h.setValue(u"InclTotal"_s, incl);

    h.setValue(u"CustTelNumber"_s, customer.Telephone());
    h.setValue(u"CustCellNumber"_s, customer.CellPhone());
    const QString billing = BillingText(customer.BillingInterval());
    if (!billing.isEmpty())
        set(u"Billing"_s, billing);
    // With PersonIdOfCorporate true, as in this class, every customer gets the lookup. A layout
    // that returns false leaves the field unset for corporate customers.
    if (PersonIdOfCorporate() || !customer.IsCorporateCustomer())
        h.setValue(u"CustIDNumber"_s, DefaultPersonIdNumber(contract.ClientCode()));

    QString message = p->ContractMess();
    const std::int32_t limit = ContractMessageSize();
    // The size counts UTF-16 units, and a message exactly at the limit passes uncut. A longer one
    // keeps its beginning, so 2600 units become the first 2500, and the user is warned during
    // generation. The stored parameter is not changed.
    if (message.size() > limit) {
        message = message.left(limit);
        ui::prompts().msgBox(ContractMessageWarning(), ui::vbOKOnly | ui::vbExclamation, u"String error"_s);
    }
    h.setValue(u"ContractMess"_s, message);
    h.setValue(u"SiteDescription"_s, contract.SiteDescription());
    h.setValue(u"ClientCode"_s, contract.ClientCode());

    // A contract without a site, or whose site is gone, prints empty delivery lines.
    const db::RecordsetPtr site =
        readOnly(u"SELECT DelAddress1, DelAddress2, DelAddress3, DelAddress4, DelAddress5 FROM CustDeliveryAddresses "
                 u"WHERE ID = ?"_s,
                 {Variant(contract.siteNumber())});
    // Column and header field share a name, so one string serves for reading and writing. The site
    // set must stay open until this loop ends.
    for (int i = 1; i <= 5; ++i) {
        const QString name = u"DelAddress%1"_s.arg(i);
        h.setValue(name, site->eof() ? QString() : NzTyped(site->value(name), u"STRING"_s).toString());
    }
    h.setValue(u"OrderNumber"_s, contract.OrderNum());
    h.setValue(u"ContractID"_s, contract.ContractID());
    h.setValue(u"GroupNumber"_s, contract.Number());
    h.update();
    site->close();
}

DateTime crHireContract::GetFirstArrivalTime(std::int32_t contractNumber)
{
    // Date sorts before time, so a line arriving on the 1st at 14:00 comes ahead of one on the 2nd
    // at 08:00. The NOT LIKE test also drops lines whose item code is null.
    const db::RecordsetPtr rs = readOnly(u"SELECT ArrivalTime FROM Bookings WHERE GroupNumber = "_s +
                                         SqlNumber(contractNumber) +
                                         u" AND ItemCode NOT LIKE 'ZGR%' ORDER BY ArrivalDate, ArrivalTime"_s);
    DateTime first;
    if (!rs->eof()) {
        const Variant v = NzTyped(rs->value(u"ArrivalTime"_s), u"DATE"_s);
        // Only the first line is consulted: if it has no time, the result is the zero date-time,
        // not the time of a later line.
        first = v.isNull() || v.isEmpty() ? DateTime() : v.toDate();
    }
    rs->close();
    return first;
}

QString crHireContract::GetItemNotes(const QString& itemCode)
{
    // An empty code returns before any query is opened.
    if (itemCode.isEmpty())
        return QString();
    const db::RecordsetPtr rs = readOnly(u"SELECT Notes FROM Item WHERE Code = ?"_s, {Variant(itemCode)});
    const QString notes = rs->eof() ? QString() : NzTyped(rs->value(u"Notes"_s), u"STRING"_s).toString();
    rs->close();
    return notes;
}

// Gives the tax-inclusive amount from which FillBookingLines derives the tax. Quantity counts only
// for Non-Serial items: a price of 20.00 and a quantity of 3 give 60.00. A Plant line adds its
// hourly price to its item price, so 40.00 and 100.00 give 140.00.
Currency crHireContract::LineAmount(clsReservation& line)
{
    const QString type = line.Item()->ItemType();
    if (type == u"Container"_s)
        return Parameters()->MonthlyFixedRate() ? line.MonthlyFixedAmount() : line.PricePerItem();
    if (type == u"Plant"_s)
        return line.PricePerHour() + line.PricePerItem();
    if (type == u"Non-Serial"_s)
        return line.PricePerItem() * static_cast<std::int64_t>(line.QtyTotal());
    // Any item type not named above is charged its plain price, whatever its quantity.
    return line.PricePerItem();
}

void crHireContract::FillLineExtras(clsReservation& /*line*/) {}

void crHireContract::FillBookingLines()
{
    db::Recordset& rs = *m_bookingLines;
    for (const auto& line : Contract().Reservations()) {
        // The ZGR prefix is also left out by GetFirstArrivalTime, so the two tests must change
        // together. Skipped lines never reach FillLineExtras.
        if (line->ItemCode().left(3) == u"ZGR"_s || line->TariffToReservation())
            continue;
        rs.addNew();
        rs.setValue(u"BookingNumber"_s, line->BookingNumber());
        rs.setValue(u"CustomerCode"_s, line->ClientCode());
        rs.setValue(u"CustomerDescription"_s, line->ClientDescription());
        rs.setValue(u"Duration"_s, 1.0);
        rs.setValue(u"ItemCode"_s, line->ItemCode());
        rs.setValue(u"ItemDescription"_s, line->Item()->Description());
        const Currency incl = LineAmount(*line);
        rs.setValue(u"InclAmount"_s, incl);
        const double rate = TaxRate(line->TaxCode());
        // Takes the tax out of an amount that already includes it, hence the division by 100 plus
        // the rate: 115.00 at 15 percent gives 115 * 15 / 115 = 15.00. A zero rate gives zero tax.
        rs.setValue(u"TaxAmount"_s, Currency::fromDouble(incl.toDouble() * rate / (100.0 + rate)));
        rs.setValue(u"ItemNotes"_s, GetItemNotes(line->ItemCode()));
        // The row is still open here, so an override may set further fields on it but must not
        // add, move or update m_bookingLines.
        FillLineExtras(*line);
        // For a Non-Serial item InclAmount already contains this quantity, so the two must not be
        // multiplied again.
        rs.setValue(u"QTY"_s, static_cast<std::int32_t>(line->QtyTotal()));
        rs.update();
    }
}

} // namespace qb
