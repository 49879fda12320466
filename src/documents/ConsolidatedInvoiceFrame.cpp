#include "documents/ConsolidatedInvoiceFrame.h"

#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/documents/crHireContract.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int RainDaySection = 3;
constexpr std::int32_t ContractMessageSize = 2500;

db::RecordsetPtr readOnly(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
}

QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }

// A Null date or time cannot be written: Variant's conversion raises "Invalid use of Null".
QString dateText(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : DateToText(v.toDate(), false); }
QString timeText(const Variant& v) { return v.isNull() || v.isEmpty() ? QString() : TimeText(v.toDate()); }

bool filled(const Variant& v) { return !v.isNull() && !v.isEmpty(); }

} // namespace

ConsolidatedInvoiceFrame::ConsolidatedInvoiceFrame(const QString& layoutResource) : ContractDocumentFrame(layoutResource)
{
    ReportTitle = u"Consolidated Invoice"_s;
    // One set holds line, rain-day and total rows: each section prints only the rows it is for.
    report::CrystalReport& lines = OpenSubreport(u"crGroupReservations"_s);
    lines.onFormat(u"DetailSection1"_s, [](report::FormatEvent& e) { e.section.visible = filled(e.value(u"BookingNumber"_s)); });
    lines.onFormat(lines.section(RainDaySection).name, [this](report::FormatEvent& e) {
        if (m_rainDays)
            e.section.visible = filled(e.value(u"RDDate"_s));
    });
}

QStringList ConsolidatedInvoiceFrame::SectionNames() const
{
    return ContractDocumentFrame::SectionNames() << u"crGroupReservations:DetailSection3"_s;
}

QStringList ConsolidatedInvoiceFrame::ObjectNames() const
{
    return ContractDocumentFrame::ObjectNames() << u"PageHeaderSection1.Text4"_s;
}

std::vector<docfield::Field> ConsolidatedInvoiceFrame::LineFields()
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
            {"RDNotes", DataType::LongVarWChar, 0}};
}

QString ConsolidatedInvoiceFrame::RegionalDate(const DateTime& date) { return Variant(date).toString(); }

Currency ConsolidatedInvoiceFrame::DiscountAmount(Currency discountPercent, Currency inclTotal)
{
    const double percent = discountPercent.toDouble();
    if (percent <= 0.0 || percent >= 100.0 || inclTotal == Currency())
        return Currency();
    const double incl = inclTotal.toDouble();
    const Currency amount = Currency::fromDouble(incl * 100.0 / (100.0 - percent) - incl);
    return Variant(vbFormat(Variant(amount), u"0.00"_s)).toCurrency();
}

QString ConsolidatedInvoiceFrame::InvoiceDateOf(const QString& invoiceNumber)
{
    const db::RecordsetPtr rs = readOnly(u"SELECT PaymentDate FROM TransactionHeader WHERE InvoiceNum = '"_s +
                                         SqlQuote(invoiceNumber) + u"' AND TransactionType = 14"_s);
    QString date;
    if (!rs->eof()) {
        const Variant v = rs->value(u"PaymentDate"_s);
        date = filled(v) ? RegionalDate(v.toDate()) : QString();
    }
    rs->close();
    return date;
}

QString ConsolidatedInvoiceFrame::ContractInvoiceDate(const QString& invoiceNumber, const DateTime& start, const DateTime& end)
{
    const QString date = InvoiceDateOf(invoiceNumber);
    if (!date.isEmpty())
        return date;
    switch (Parameters()->CustInvDate()) {
    case 0:
    case 2: return RegionalDate(end);
    case 1: return RegionalDate(start);
    default: return QString();
    }
}

void ConsolidatedInvoiceFrame::GenerateReport(clsGroupReservation& contract, bool proForma)
{
    section(u"PageHeaderSection1"_s).object(u"Text4"_s).SetText(Title(proForma));
    KeepContract(contract);
    DefineBookingLineFields();
    BuildExtraSets();
    report::CrystalReport& lines = OpenSubreport(u"crGroupReservations"_s);
    FillBookingLines(lines);
    lines.Database().Tables(1).SetDataSource(m_bookingLines);
    BindExtraSets();
    BindAdditionalCosts();
    LoadCompanyLogo();
    DefineHeaderFields();
    FillHeaderRecord();
    // The engine here has no switch to turn off before binding.
    Database().SetDataSource(m_header);
}

void ConsolidatedInvoiceFrame::DefineHeaderFields() { m_header = docfield::NewRecordset(HeaderFields()); }

void ConsolidatedInvoiceFrame::DefineBookingLineFields() { m_bookingLines = docfield::NewRecordset(BookingLineFields()); }

void ConsolidatedInvoiceFrame::FillBookingLines() { FillBookingLines(OpenSubreport(u"crGroupReservations"_s)); }

void ConsolidatedInvoiceFrame::FillBookingLines(report::CrystalReport& lines)
{
    m_rainDays = false;
    if (Parameters()->ShowRainDays()) {
        const db::RecordsetPtr any = readOnly(u"SELECT GroupNumber FROM RainDayHistory WHERE GroupNumber = "_s +
                                              SqlNumber(Contract().Number()) + u" AND OHDStatus = 1"_s);
        m_rainDays = !any->eof();
        any->close();
    }
    report::Section& rain = lines.Sections(RainDaySection);
    if (!m_rainDays) {
        rain.height = 0;
        rain.visible = false;
    }

    int lineNumber = 1;
    for (const auto& line : Contract().Reservations()) {
        if (line->ItemCode().left(3) == u"ZGR"_s || line->Status() == u"C"_s || line->TariffToReservation())
            continue;
        if (line->Item()->ItemType() != u"Non-Serial"_s) {
            const QString key = line->ItemCode() + u"-"_s + QString::number(lineNumber);
            addLineRow(*line, key);
            if (m_rainDays)
                addRainDays(line->BookingNumber(), key);
            ++lineNumber;
            continue;
        }
        BeforeBulkLine(*line);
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

void ConsolidatedInvoiceFrame::addLineStart(clsReservation& line, const QString& key)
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

void ConsolidatedInvoiceFrame::addLineRow(clsReservation& line, const QString& key)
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
    BeforeLineRow(line, key);
    rs.update();
}

void ConsolidatedInvoiceFrame::addMovement(clsReservation& line, db::Recordset& movement, const QString& key)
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
    MovementRowExtras(line);
    rs.update();
}

void ConsolidatedInvoiceFrame::addRainDays(std::int32_t bookingNumber, const QString& key)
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

void ConsolidatedInvoiceFrame::fillIssuingAddress(db::Recordset& h)
{
    clsGroupReservation& contract = Contract();
    const std::shared_ptr<clsParameters>& p = Parameters();
    if (contract.BranchID() != 0 && p->UseBranchAddress()) {
        const db::RecordsetPtr branch =
            readOnly(u"SELECT Address1, Address2, Address3, Address4, Address5, Tel, Fax, Email FROM Branch WHERE Colour = "_s +
                     SqlNumber(contract.BranchID()));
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
    customer.LoadFromId(contract.ClientCode());
    const Currency incl = contract.GetInvoiceInclTotal();
    const Currency excl = contract.GetInvoiceExclTotal();
    const std::shared_ptr<clsParameters>& p = Parameters();
    db::Recordset& h = *m_header;

    h.addNew();
    h.setValue(u"StartDate"_s, HeaderDate(contract.dateStart()));
    const bool endDate = POSParameter() && POSParameter()->EndDateOnDocuments();
    h.setValue(u"EndDate"_s, endDate ? HeaderDate(contract.dateEnd()) : QString());
    h.setValue(u"TodayDate"_s, HeaderDate(DateTime::fromDate(clock::today())));
    h.setValue(u"CompanyName"_s, p->CompanyName());
    fillIssuingAddress(h);
    h.setValue(u"CompanyTaxNumber"_s, p->TaxNumber());
    h.setValue(u"CorporateCustomerDescription"_s, customer.Description());
    for (std::int16_t i = 0; i < 5; ++i)
        h.setValue(u"CorporateCustomerAddress%1"_s.arg(i + 1), customer.Address(i));
    h.setValue(u"CorporateCustomerTaxNumber"_s, customer.TaxExempt());

    QString invoiceNumber;
    if (!contract.InvoiceNum().isEmpty())
        invoiceNumber = contract.InvoiceNum();
    else if (contract.FixedTerm())
        invoiceNumber = p->InvoiceAdjective() + QString::number(contract.Number());
    h.setValue(u"InvoiceNumber"_s, invoiceNumber);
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
    h.setValue(u"CustIDNumber"_s, crHireContract::DefaultPersonIdNumber(contract.ClientCode()));

    QString message;
    if (p->DisplayTCOnInvoice()) {
        message = p->ContractMess();
        if (message.size() > ContractMessageSize) {
            message = message.left(ContractMessageSize);
            ui::prompts().msgBox(u"Parameters for contract message will be trimmed to 2500 characters"_s,
                                 ui::vbOKOnly | ui::vbExclamation, u"String error"_s);
        }
    }
    h.setValue(u"ContractMess"_s, message);
    FillHeaderExtras(h, customer);
    h.update();
}

} // namespace qb
