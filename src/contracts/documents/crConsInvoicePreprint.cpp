#include "contracts/documents/crConsInvoicePreprint.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int RainDaySection = 3;

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

// A Null date or time cannot be written: Variant's conversion raises "Invalid use of Null".
QString dateText(const Variant& v) { return DateToText(v.toDate(), false); }
QString timeText(const Variant& v) { return TimeText(v.toDate()); }

} // namespace

crConsInvoicePreprint::crConsInvoicePreprint() : ContractDocumentFrame(u":/layouts/documents/crConsInvoicePreprint.json"_s)
{
    ReportTitle = u"Consolidated Invoice"_s;
    // One set holds line, rain-day and total rows: each section prints only the rows it is for.
    report::CrystalReport& lines = OpenSubreport(u"crGroupReservations"_s);
    lines.onFormat(u"DetailSection1"_s, [](report::FormatEvent& e) {
        e.section.visible = !e.value(u"BookingNumber"_s).isNull() && !e.value(u"BookingNumber"_s).isEmpty();
    });
    lines.onFormat(lines.section(RainDaySection).name, [this](report::FormatEvent& e) {
        if (m_rainDays)
            e.section.visible = !e.value(u"RDDate"_s).isNull() && !e.value(u"RDDate"_s).isEmpty();
    });
}

std::vector<docfield::Field> crConsInvoicePreprint::HeaderFields()
{
    using db::DataType;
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

std::vector<docfield::Field> crConsInvoicePreprint::BookingLineFields()
{
    using db::DataType;
    // The row key is an item code, "-" and a number: the code's width and ten digits.
    return {{"BookingNumber", DataType::Integer},
            {"CustomerCode", DataType::VarChar, 6},
            {"CustomerDescription", DataType::VarChar, 40},
            {"Duration", DataType::Double},
            {"ItemCode", DataType::VarChar, docfield::RecordText + 11},
            {"ItemDescription", DataType::VarChar, 70},
            {"InclAmount", DataType::Currency},
            {"QTY", DataType::Integer},
            {"PlantHour", DataType::Currency},
            {"DateOut", DataType::VarChar, 20},
            {"TimeOut", DataType::VarChar, 20},
            {"DateIn", DataType::VarChar, 20},
            {"TimeIn", DataType::VarChar, 20},
            {"Rate", DataType::Currency},
            {"RDDate", DataType::VarChar, 20},
            {"RDDays", DataType::Currency},
            // A note of any length.
            {"RDNotes", DataType::LongVarWChar, 0}};
}

QStringList crConsInvoicePreprint::SectionNames() const
{
    return ContractDocumentFrame::SectionNames() << u"crGroupReservations:DetailSection3"_s;
}

QStringList crConsInvoicePreprint::ObjectNames() const
{
    return {u"PageHeaderSection1.Text4"_s, u"crGroupReservations"_s, u"crGroupAdditionalCosts"_s};
}

void crConsInvoicePreprint::GenerateReport(clsGroupReservation& contract, bool proForma)
{
    section(u"PageHeaderSection1"_s).object(u"Text4"_s).SetText(proForma ? u"PRO-FORMA INVOICE"_s : u"TAX INVOICE"_s);
    KeepContract(contract);
    DefineBookingLineFields();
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

void crConsInvoicePreprint::FillBookingLines() { FillBookingLines(OpenSubreport(u"crGroupReservations"_s)); }

void crConsInvoicePreprint::FillBookingLines(report::CrystalReport& lines)
{
    m_rainDays = false;
    if (Parameters()->ShowRainDays()) {
        const db::RecordsetPtr any = readOnly(u"SELECT GroupNumber FROM RainDayHistory WHERE GroupNumber = "_s +
                                              SqlNumber(Contract().Number()) + u" AND OHDStatus = 1"_s);
        m_rainDays = !any->eof();
        any->close();
    }
    if (!m_rainDays) {
        report::Section& rain = lines.Sections(RainDaySection);
        rain.height = 0;
        rain.visible = false;
    }

    int lineNumber = 1;
    for (const auto& line : Contract().Reservations()) {
        if (line->ItemCode().left(3) == u"ZGR"_s || line->Status() == u"C"_s || line->TariffToReservation())
            continue;
        if (line->Item()->ItemType() != u"Non-Serial"_s) {
            const QString key = line->ItemCode() + u"-"_s + QString::number(lineNumber);
            addHireLine(*line, key);
            if (m_rainDays)
                addRainDays(line->BookingNumber(), key);
            ++lineNumber;
            continue;
        }
        const db::RecordsetPtr movements = readOnly(u"SELECT * From LCHVTransactions WHERE BookingNum = "_s +
                                                    SqlNumber(line->BookingNumber()) + u" AND HireDays <> 0"_s);
        for (int movement = 1; !movements->eof(); movements->moveNext(), ++movement) {
            const QString key = line->ItemCode() + u"-"_s + QString::number(movement);
            addMovement(*line, *movements, key);
            if (m_rainDays && movement == 1)
                addRainDays(line->BookingNumber(), key);
        }
        movements->close();
    }
}

void crConsInvoicePreprint::addLineStart(clsReservation& line, const QString& key)
{
    db::Recordset& rs = *m_bookingLines;
    rs.addNew();
    rs.setValue(u"BookingNumber"_s, line.BookingNumber());
    rs.setValue(u"CustomerCode"_s, line.ClientCode());
    rs.setValue(u"CustomerDescription"_s, line.ClientDescription());
    rs.setValue(u"ItemCode"_s, key);
    rs.setValue(u"ItemDescription"_s, line.Item()->Description());
    rs.setValue(u"DateOut"_s, DateToText(line.ArrivalDate(), false));
    rs.setValue(u"TimeOut"_s, TimeText(line.ArrivalTime()));
}

void crConsInvoicePreprint::addHireLine(clsReservation& line, const QString& key)
{
    db::Recordset& rs = *m_bookingLines;
    addLineStart(line, key);
    rs.setValue(u"Duration"_s, line.DurationCharged().toDouble());
    rs.setValue(u"InclAmount"_s, line.ItemPrice() + line.HourTotalAmount());
    rs.setValue(u"QTY"_s, static_cast<std::int32_t>(line.QtyTotal()));
    rs.setValue(u"PlantHour"_s, line.PlantHour());
    rs.setValue(u"DateIn"_s, DateToText(line.DepartureDate(), false));
    rs.setValue(u"TimeIn"_s, TimeText(line.DepartureTime()));
    const QString type = line.Item()->ItemType();
    if (type == u"Plant"_s)
        rs.setValue(u"Rate"_s, line.PricePerHour());
    else if (type == u"Container"_s)
        rs.setValue(u"Rate"_s, Parameters()->MonthlyFixedRate() ? line.ItemPrice() : line.PricePerItem());
    else if (type == u"Serial"_s || type == u"Hygiene"_s)
        rs.setValue(u"Rate"_s, line.PricePerItem());
    rs.update();
}

void crConsInvoicePreprint::addMovement(clsReservation& line, db::Recordset& movement, const QString& key)
{
    db::Recordset& rs = *m_bookingLines;
    addLineStart(line, key);
    rs.setValue(u"Duration"_s, movement.value(u"HireDays"_s).toDouble());
    rs.setValue(u"InclAmount"_s, movement.value(u"TotalAmount"_s).toCurrency());
    const Currency qty = movement.value(u"TransQTY"_s).toCurrency();
    rs.setValue(u"QTY"_s, static_cast<std::int32_t>(std::llround((qty < Currency() ? -qty : qty).toDouble())));
    rs.setValue(u"PlantHour"_s, Currency());
    rs.setValue(u"DateIn"_s, dateText(movement.value(u"TransDate"_s)));
    rs.setValue(u"TimeIn"_s, timeText(movement.value(u"TransTime"_s)));
    rs.setValue(u"Rate"_s, movement.value(u"ItemPrice"_s).toCurrency());
    rs.update();
}

void crConsInvoicePreprint::addRainDays(std::int32_t bookingNumber, const QString& key)
{
    const db::RecordsetPtr days = readOnly(u"SELECT * FROM RainDayHistory WHERE BookingNumber = "_s +
                                           SqlNumber(bookingNumber) + u" AND OHDStatus = 1 ORDER BY RDDate, QTY DESC"_s);
    db::Recordset& rs = *m_bookingLines;
    Currency total;
    bool any = false;
    for (; !days->eof(); days->moveNext()) {
        const Currency qty = days->value(u"QTY"_s).toCurrency();
        rs.addNew();
        rs.setValue(u"ItemCode"_s, key);
        rs.setValue(u"RDDate"_s, dateText(days->value(u"RDDate"_s)));
        rs.setValue(u"RDDays"_s, qty);
        rs.setValue(u"RDNotes"_s, days->value(u"Notes"_s));
        rs.update();
        total += qty;
        any = true;
    }
    days->close();
    if (!any)
        return;
    rs.addNew();
    rs.setValue(u"ItemCode"_s, key);
    rs.setValue(u"RDDate"_s, u"Off-Hire Total"_s);
    rs.setValue(u"RDDays"_s, total);
    rs.update();
}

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
    h.setValue(u"TaxTotal"_s, incl - excl);
    h.setValue(u"ExclTotal"_s, excl);
    h.setValue(u"InclTotal"_s, incl);
    h.setValue(u"SiteDescription"_s, contract.SiteDescription());
    h.setValue(u"ClientCode"_s, contract.ClientCode());
    h.setValue(u"OrderNumber"_s, contract.OrderNum());
    h.setValue(u"ContractID"_s, contract.ContractID());
    h.setValue(u"GroupNumber"_s, contract.Number());

    QString invoiceNumber;
    if (!contract.InvoiceNum().isEmpty())
        invoiceNumber = contract.InvoiceNum();
    else if (contract.FixedTerm())
        invoiceNumber = p->InvoiceAdjective() + QString::number(contract.Number());
    h.setValue(u"InvoiceNumber"_s, invoiceNumber);
    h.setValue(u"BankDetails"_s, NzTyped(p->CustomInvoiceNote(), u"STRING"_s).toString().trimmed());
    h.update();
}

} // namespace qb
