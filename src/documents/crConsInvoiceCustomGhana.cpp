/*
 * Fills a consolidated invoice whose amounts are shown without tax, with the Ghana levies summed
 * up at the end. The overrides add fields to the header and cost records and then fill them, and
 * they rewrite the line and movement rows to net amounts. FillLevySummary does not read those
 * rows: it adds up the contract's reservations and costs again, using the same formulas and
 * rounding so that the totals agree with the rows. Service charge costs are left out of both the
 * listing and the sales total. DocType 1 prints the contract message in place of the levies.
 */
#include "documents/crConsInvoiceCustomGhana.h"

#include "bookings/clsAddCost.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/documents/crHireQuotationGhana.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "customers/clsCustomer.h"
#include "documents/crConsolidatedInvoice.h"
#include "items/clsItem.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Rounds by formatting to two decimals and reading the text back, so 12.3456 becomes 12.35.
Currency cents(const Variant& value) { return Variant(vbFormat(value, u"0.00"_s)).toCurrency(); }
QString money(const Variant& value) { return vbFormat(value, u"Currency"_s); }

// The amount without the tax of the code, to the cent.
Currency exclCents(Currency amount, std::int16_t taxCode) { return cents(Variant(RemoveTax(amount, taxCode))); }

// A cost without a rate is not a service charge, so it is listed.
bool isServiceCharge(clsAddCost& cost)
{
    return cost.Rate() && cost.Rate()->Code() == Parameters()->ServiceChargeCode();
}

} // namespace

crConsInvoiceCustomGhana::crConsInvoiceCustomGhana()
    : ConsolidatedInvoiceFrame(u":/layouts/documents/crConsInvoiceCustomGhana.json"_s)
{
}

// FillHeaderExtras sets the two fields added here, so names and sizes must be changed in both
// places.
std::vector<docfield::Field> crConsInvoiceCustomGhana::InvoiceHeaderFields()
{
    std::vector<docfield::Field> fields =
        docfield::Without(crConsolidatedInvoice::InvoiceHeaderFields(), {"ContractMess", "InvoiceDate"});
    fields.push_back({"DeliveryNumber", db::DataType::VarChar, 15});
    fields.push_back({"PaymentTerms", db::DataType::VarChar, 100});
    return fields;
}

// Names the layout objects that this class writes to. An object used in SetTitle or
// FillLevySummary should be added here as well.
QStringList crConsInvoiceCustomGhana::ObjectNames() const
{
    QStringList names = ContractDocumentFrame::ObjectNames() << u"PageHeaderSection1.txtHeader"_s;
    const auto& sections = layout().sections;
    // Positions count from 1. If the layout has too few sections, a placeholder such as (section
    // 9).txtSales is returned, which avoids reading past the end of the list.
    const auto in = [&sections](int position, const char* object) {
        const QString name = QString::fromLatin1(object);
        return sections.size() >= static_cast<std::size_t>(position)
            ? sections[static_cast<std::size_t>(position - 1)].name + u"."_s + name
            : u"(section %1).%2"_s.arg(position).arg(name);
    };
    names << in(MessageSection, "ContractMess");
    for (const char* levy : {"txtSales", "txtServices", "txtDiscountPerc", "Text28", "Text25", "txtSalesVat",
                             "txtServicesVat1", "txtServicesVat2", "txtDiscountAmount", "txtGrandTotal"})
        names << in(LevySection, levy);
    return names;
}

// A pro forma keeps its own title even when DocType is 1.
void crConsInvoiceCustomGhana::SetTitle(bool proForma)
{
    const QString title = proForma ? Title(true) : DocType == 1 ? u"HIRE CONTRACT"_s : Title(false);
    section(u"PageHeaderSection1"_s).object(u"txtHeader"_s).SetText(title);
}

QString crConsInvoiceCustomGhana::HeaderDate(const DateTime& date) const { return DateToText(date, false); }

// The grand total already has the discount taken off, so the full price is worked back from it.
// With 10 percent and a total of 900 the full price is 100 * 900 / 90 = 1000, and the discount is
// 100. A percentage of zero or below gives zero.
Currency crConsInvoiceCustomGhana::LevyDiscountAmount(Currency discountPercent, Currency grandTotal)
{
    const double percent = discountPercent.toDouble();
    // A discount of 100 or more has no undiscounted total to work back to.
    if (percent <= 0.0 || percent >= 100.0)
        return Currency();
    const Currency gross = Currency::fromDouble(100.0 * grandTotal.toDouble() / (100.0 - percent));
    return gross - grandTotal;
}

// Services come from the reservations and sales from the additional costs, both without tax. The
// two sums go to the levy calculation, whose results fill the summary section.
void crConsInvoiceCustomGhana::FillLevySummary()
{
    clsGroupReservation& contract = Contract();
    Currency services;
    for (const auto& line : contract.Reservations()) {
        // Lines whose item code begins with ZGR, lines with status C and lines where
        // TariffToReservation is set do not count towards services.
        if (line->ItemCode().left(3) == u"ZGR"_s || line->Status() == u"C"_s || line->TariffToReservation())
            continue;
        const std::int16_t taxCode = line->Item()->TaxCode();
        if (line->Item()->ItemType() != u"Non-Serial"_s) {
            // The same sum and rounding as in BeforeLineRow, so the total agrees with the printed
            // line.
            services += exclCents(line->ItemPrice() + line->HourTotalAmount(), taxCode);
            continue;
        }
        const db::RecordsetPtr movements =
            OpenCompanyRecordset(u"SELECT * From LCHVTransactions WHERE BookingNum = "_s + SqlNumber(line->BookingNumber()) +
                                     u" AND HireDays <> 0"_s,
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Each movement is rounded before it is added, as MovementRowExtras does for the rows. Two
        // net amounts of 10.004 give 20.00, while rounding their sum would give 20.01.
        for (; !movements->eof(); movements->moveNext())
            services += exclCents(movements->value(u"TotalAmount"_s).toCurrency(), taxCode);
        movements->close();
    }
    Currency sales;
    for (const auto& cost : contract.AddCosts())
        if (cost->RateCode() != Parameters()->ServiceChargeCode())
            sales += cost->Excl();

    const std::shared_ptr<clsParameters>& p = Parameters();
    // This type shows the contract message and returns before the levies are worked out. The
    // message is cut to ContractMessageSize, and the user is told after the text has been set.
    if (DocType == 1) {
        section(LevySection).visible = false;
        QString message = p->ContractMess();
        const bool cut = message.size() > ContractMessageSize;
        section(MessageSection).object(u"ContractMess"_s).SetText(message.left(ContractMessageSize));
        if (cut)
            ui::prompts().msgBox(u"Parameters for contract message will be trimmed to 10 000 characters"_s,
                                 ui::vbOKOnly | ui::vbExclamation, u"String error"_s);
        return;
    }
    // Other document types show the levies, so the message and contract sections are hidden.
    section(MessageSection).visible = false;
    section(ContractSection).visible = false;
    // The names differ from the printed labels: the service charge percentage appears as the VAT
    // rate, and the sales tax percentage as NHIL/GETFL. Swapping them in the call to Levies would
    // change the amounts.
    const Currency servicePercent = ServiceCharge();
    const Currency salesPercent = p->GhanaSalesTaxPerc();
    const GhanaLevies l = crHireQuotationGhana::Levies(sales, services, salesPercent, servicePercent);
    report::Section& block = section(LevySection);
    block.object(u"txtSales"_s).SetText(money(Variant(l.sales)));
    block.object(u"txtServices"_s).SetText(money(Variant(l.services)));
    block.object(u"txtDiscountPerc"_s).SetText(u"0"_s);
    block.object(u"Text28"_s).SetText(u"VAT("_s + Variant(servicePercent).toString() + u"%) :"_s);
    block.object(u"Text25"_s).SetText(u"NHIL/GETFL ("_s + Variant(salesPercent).toString() + u"%) :"_s);
    block.object(u"txtSalesVat"_s).SetText(money(Variant(l.salesVat)));
    block.object(u"txtServicesVat1"_s).SetText(money(Variant(l.levy)));
    block.object(u"txtServicesVat2"_s).SetText(money(Variant(l.servicesVat)));
    block.object(u"txtDiscountAmount"_s).SetText(money(Variant(LevyDiscountAmount(contract.Discount(), l.grandTotal))));
    block.object(u"txtGrandTotal"_s).SetText(money(Variant(l.grandTotal)));
}

// The delivery number is the contract's own number and stays empty when the contract is no
// delivery. The words before the payment terms take 15 of that field's 100 characters.
void crConsInvoiceCustomGhana::FillHeaderExtras(db::Recordset& header, clsCustomer& customer)
{
    clsGroupReservation& contract = Contract();
    header.setValue(u"DeliveryNumber"_s, contract.IsDelivery() ? QString::number(contract.Number()) : QString());
    header.setValue(u"BankDetails"_s, header.value(u"BankDetails"_s).toString().left(200));
    header.setValue(u"PaymentTerms"_s, u"Payment Terms: "_s + GetPaymentTermsDescription(customer.PTCode()));
}

// The record needs the ExclAmount column before CostRowExtras can write to it, so it is built here
// with the standard fields and this one.
void crConsInvoiceCustomGhana::DefineAdditionalCostFields()
{
    std::vector<docfield::Field> fields = AdditionalCostFields();
    fields.push_back({"ExclAmount", db::DataType::Currency});
    m_additionalCosts = docfield::NewRecordset(fields);
}

bool crConsInvoiceCustomGhana::ListsCost(clsAddCost& cost) const { return !isServiceCharge(cost); }

void crConsInvoiceCustomGhana::CostRowExtras(clsAddCost& cost) { m_additionalCosts->setValue(u"ExclAmount"_s, cost.Excl()); }

// InclAmount receives the amount without tax, whatever its name says. The rate loses its tax too
// but is not rounded to the cent here, unlike in movement rows; a null or empty rate is left
// alone.
void crConsInvoiceCustomGhana::BeforeLineRow(clsReservation& line, const QString& /*key*/)
{
    db::Recordset& rs = *m_bookingLines;
    const std::int16_t taxCode = line.Item()->TaxCode();
    rs.setValue(u"InclAmount"_s, exclCents(line.ItemPrice() + line.HourTotalAmount(), taxCode));
    const Variant rate = rs.value(u"Rate"_s);
    if (!rate.isNull() && !rate.isEmpty())
        rs.setValue(u"Rate"_s, Variant(RemoveTax(rate.toCurrency(), taxCode)).toCurrency());
}

// Takes the tax off the values already in the row, so it must run after they are set and once for
// each row. A second run would take the tax off again.
void crConsInvoiceCustomGhana::MovementRowExtras(clsReservation& line)
{
    db::Recordset& rs = *m_bookingLines;
    const std::int16_t taxCode = line.Item()->TaxCode();
    rs.setValue(u"InclAmount"_s, exclCents(rs.value(u"InclAmount"_s).toCurrency(), taxCode));
    rs.setValue(u"Rate"_s, exclCents(rs.value(u"Rate"_s).toCurrency(), taxCode));
}

} // namespace qb
