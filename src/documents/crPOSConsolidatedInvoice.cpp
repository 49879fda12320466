/*
 * Turns the stored lines of one point-of-sale transaction into a printable A4 document.
 * GenerateReport first reads the lines into m_lines and adds up the inclusive and exclusive
 * totals, then writes one main row from those totals, the customer record and the fields the
 * caller has set. The lines must therefore be built before the main row. The invoice differs from
 * the shared document only in its layout, its captions and its override of FillCorporateCustomer.
 */
#include "documents/crPOSConsolidatedInvoice.h"

#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/FinancialPeriods.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Null database values become the default of the named type here and in money, so the code that
// fills the rows needs no null checks.
QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }

Currency money(const Variant& v) { return NzTyped(v, u"CURRENCY"_s).toCurrency(); }

QString todayText() { return DateToText(DateTime::fromDate(clock::today()), false); }

} // namespace

POSConsolidatedDocument::POSConsolidatedDocument(const QString& layoutResource, QString workOrderCaption)
    : DocumentFrame(layoutResource), m_workOrderCaption(std::move(workOrderCaption))
{
    // A line's remark takes a row of its own under the line, only when there is one.
    OpenSubreport(u"crGroupReservations"_s).onFormat(u"DetailSection2"_s, [](report::FormatEvent& e) {
        // The line set has no remark column; BuildReservationsRecordset puts the remark into
        // OrderNumber, which is why that column decides whether the row shows.
        e.section.visible = !e.value(u"OrderNumber"_s).toString().isEmpty();
    });
}

QStringList POSConsolidatedDocument::SectionNames() const
{
    return DocumentFrame::SectionNames() << u"PageFooterSection1"_s << u"crGroupReservations:DetailSection1"_s
                                         << u"crGroupAdditionalCosts:DetailSection1"_s;
}

QStringList POSConsolidatedDocument::ObjectNames() const
{
    return DocumentFrame::ObjectNames() << u"PageFooterSection1.Text8"_s << u"PageHeaderSection1.Box4"_s
                                        << u"PageHeaderSection1.Text6"_s << u"crGroupReservations"_s
                                        << u"crGroupAdditionalCosts"_s;
}

// The company and customer columns come from the shared lists, so they match the blocks that
// FillCompanyBlock and FillCorporateCustomer write.
std::vector<docfield::Field> POSConsolidatedDocument::MainFields()
{
    using db::DataType;
    std::vector<docfield::Field> fields = {{"Number", DataType::Integer},
                                           {"StartDate", DataType::VarChar, 20},
                                           {"EndDate", DataType::VarChar, 20},
                                           {"TodayDate", DataType::VarChar, 20}};
    for (const auto& f : CompanyBlockFields())
        fields.push_back(f);
    for (const auto& f : CorporateCustomerFields())
        fields.push_back(f);
    for (const docfield::Field& f : std::initializer_list<docfield::Field>{
             {"InvoiceNumber", DataType::VarChar, 30},  {"TaxTotal", DataType::Currency},
             {"ExclTotal", DataType::Currency},         {"InclTotal", DataType::Currency},
             {"SiteDescription", DataType::VarChar, 50}, {"ClientCode", DataType::VarChar, 10},
             {"TimeOut", DataType::VarChar, 15},        {"OrderNumber", DataType::VarChar, 25},
             {"DelAddress1", DataType::VarChar, 15},    {"DelAddress2", DataType::VarChar, 30},
             {"BankDetails", DataType::VarChar, 200},   {"Balance", DataType::Currency},
             {"ContractMess", DataType::VarChar, 2500}})
        fields.push_back(f);
    return fields;
}

std::vector<docfield::Field> POSConsolidatedDocument::LineFields()
{
    using db::DataType;
    return {{"BookingNumber", DataType::Integer},      {"CustomerCode", DataType::VarChar, 6},
            {"CustomerDescription", DataType::VarChar, 40}, {"Duration", DataType::Double},
            {"ItemCode", DataType::VarChar, 15},       {"ItemDescription", DataType::VarChar, 70},
            {"InclAmount", DataType::Currency},        {"OrderNumber", DataType::VarChar, 2500},
            {"QTY", DataType::Currency},               {"PlantHour", DataType::Currency},
            {"DateOut", DataType::VarChar, 20},        {"TimeOut", DataType::VarChar, 20},
            {"DateIn", DataType::VarChar, 20},         {"TimeIn", DataType::VarChar, 20},
            {"Rate", DataType::Currency}};
}

Currency POSConsolidatedDocument::ExclusiveAmount(Currency inclusive, Currency taxPercent)
{
    // The amount includes the tax, so it is divided by 100 plus the percentage: 115.00 at 15 gives
    // 100.00, and 100.00 at 15 gives 86.9565, which the next step rounds to 86.96. A percentage of
    // 0 returns the amount itself, rounded to cents.
    const double excl = inclusive.toDouble() * 100.0 / (100.0 + taxPercent.toDouble());
    return Variant(vbFormat(Variant(Currency::fromDouble(excl)), u"0.00"_s)).toCurrency();
}

void POSConsolidatedDocument::GenerateReport()
{
    // The caption takes the percentage from DiscountPerc, while the amount comes from Discount
    // through the Balance column; the two are not checked against each other.
    SetText(u"PageFooterSection1"_s, u"Text8"_s,
            u"Discount Included ("_s + vbFormat(Variant(DiscountPerc), u"0.00"_s) + u"%) :"_s);
    // The section is given by number here; ObjectNames lists the same box under
    // PageHeaderSection1.
    Suppress(2, u"Box4"_s);
    // Has to come before BuildMainRecordset, which reads the totals and the user name that this
    // step fills in.
    SetupReservationsSubreport();
    HideAdditionalCostsSubreport();
    // Without a work order the layout's own caption stays in place.
    if (WONumber != 0)
        SetText(u"PageHeaderSection1"_s, u"Text6"_s, m_workOrderCaption);
    PrepareLogo();
    m_main = docfield::NewRecordset(MainFields());
    BuildMainRecordset();
    // The engine here has no option to switch off before binding.
    Database().SetDataSource(m_main);
}

void POSConsolidatedDocument::SetupReservationsSubreport()
{
    m_lines = docfield::NewRecordset(LineFields());
    BuildReservationsRecordset();
    OpenSubreport(u"crGroupReservations"_s).Database().SetDataSource(m_lines);
}

void POSConsolidatedDocument::BuildReservationsRecordset()
{
    // The name is settled here because the main row, built later, prints UserName. It stays empty
    // if no user is signed in.
    if (UserName.isEmpty() && CurrentUser())
        UserName = CurrentUser()->UserName();
    // A line whose charge has since been deleted is still part of the sale's money: it is printed
    // and counted, so that the totals are the sale's.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Qty, InclAmount, Description, TaxPerc, Discount, TransactionLines.Rate, Remark FROM TransactionLines "_s
        u"LEFT JOIN Rates ON TransactionLines.Rate = Rates.Code WHERE TransID = "_s + SqlNumber(TrnId),
        db::CursorType::Static, db::LockType::Optimistic);
    // Lines are numbered from 1 in the order the query returns them; the query sets no order of
    // its own.
    std::int32_t counter = 0;
    db::Recordset& lines = *m_lines;
    while (!rs->eof()) {
        lines.addNew();
        ++counter;
        lines.setValue(u"BookingNumber"_s, counter);
        lines.setValue(u"CustomerCode"_s, QString());
        lines.setValue(u"CustomerDescription"_s, QString());
        lines.setValue(u"Duration"_s, 0.0);
        lines.setValue(u"ItemCode"_s, text(rs->value(u"Rate"_s)));
        lines.setValue(u"ItemDescription"_s, text(rs->value(u"Description"_s)));
        lines.setValue(u"OrderNumber"_s, text(rs->value(u"Remark"_s)));
        const Currency incl = money(rs->value(u"InclAmount"_s));
        // Each line is rounded to the cent before it is added, so the printed lines add up to the
        // printed totals. Three lines of 100.00 at 15 give 3 x 86.96 = 260.88 without tax and
        // 39.12 tax, whereas working from the sum of 300.00 would give 260.87.
        const Currency excl = ExclusiveAmount(incl, money(rs->value(u"TaxPerc"_s)));
        lines.setValue(u"InclAmount"_s, incl);
        m_exclTotal += excl;
        m_inclTotal += incl;
        lines.setValue(u"QTY"_s, money(rs->value(u"Qty"_s)));
        // The set's column names do not describe the sale's values: PlantHour holds the amount
        // without tax, and Rate, set further down, holds the tax. For a line of 100.00 at 15 these
        // are 86.96 and 13.04.
        lines.setValue(u"PlantHour"_s, excl);
        // A sale has no hire period, so the four date and time columns get a fixed 0.
        for (const QString& f : {u"DateOut"_s, u"TimeOut"_s, u"DateIn"_s, u"TimeIn"_s})
            lines.setValue(f, u"0"_s);
        lines.setValue(u"Rate"_s, incl - excl);
        lines.update();
        rs->moveNext();
    }
    rs->close();
}

void POSConsolidatedDocument::HideAdditionalCostsSubreport() { SuppressSubreport(u"crGroupAdditionalCosts"_s); }

void POSConsolidatedDocument::FillCorporateCustomer(db::Recordset& row, const clsCustomer& customer) const
{
    // The customer record goes in first, so that a description set by the caller can replace it;
    // an empty one leaves the record's text standing.
    FillCorporateCustomerBlock(row, customer);
    if (!CustomerDescription.isEmpty())
        row.setValue(u"CorporateCustomerDescription"_s, CustomerDescription);
}

void POSConsolidatedDocument::BuildMainRecordset()
{
    const clsParameters& p = *Parameters();
    clsCustomer customer;
    // The record is loaded by CustCode, the same code that is printed as ClientCode.
    customer.LoadFromId(CustCode);
    db::Recordset& row = *m_main;
    row.addNew();
    // StartDate carries the transaction's payment date, while EndDate and TodayDate both carry the
    // current day.
    row.setValue(u"StartDate"_s, DateToText(DateTime::fromDate(GetTransactionPaymentDate(TrnId)), false));
    row.setValue(u"EndDate"_s, todayText());
    row.setValue(u"TodayDate"_s, todayText());
    FillCompanyBlock(row, BranchID);
    // This call is virtual: for the tax invoice it also applies the address and tax number typed
    // at the counter.
    FillCorporateCustomer(row, customer);
    // Tax is the difference of the two sums, so it equals the sum of the lines' own tax amounts.
    row.setValue(u"TaxTotal"_s, m_inclTotal - m_exclTotal);
    row.setValue(u"ExclTotal"_s, m_exclTotal);
    row.setValue(u"InclTotal"_s, m_inclTotal);
    row.setValue(u"SiteDescription"_s, QString());
    row.setValue(u"ClientCode"_s, CustCode);
    // With a work order its number is appended, so invoice 1001 and work order 25 print as 1001 /
    // 25, and the order number is looked up from the work order. OrderNum is used only when there
    // is none.
    if (WONumber != 0) {
        row.setValue(u"InvoiceNumber"_s, InvoiceNumber + u" / "_s + QString::number(WONumber));
        row.setValue(u"OrderNumber"_s, GetWorkOrderOrderNum(WONumber));
    } else {
        row.setValue(u"InvoiceNumber"_s, InvoiceNumber);
        row.setValue(u"OrderNumber"_s, OrderNum);
    }
    // Three columns are borrowed here: DelAddress1 for the user, DelAddress2 for the shift and
    // Balance, below, for the discount amount.
    row.setValue(u"DelAddress1"_s, UserName);
    row.setValue(u"DelAddress2"_s, ShiftNumber);
    row.setValue(u"BankDetails"_s, text(p.CustomInvoiceNote()));
    row.setValue(u"Balance"_s, Discount);
    row.setValue(u"ContractMess"_s, Remarks);
    row.update();
}

crPOSConsolidatedInvoice::crPOSConsolidatedInvoice()
    : POSConsolidatedDocument(u":/layouts/documents/crPOSConsolidatedInvoice.json"_s, u"Invoice / Work Order :"_s)
{
    ReportTitle = u"Tax Invoice"_s;
}

void crPOSConsolidatedInvoice::FillCorporateCustomer(db::Recordset& row, const clsCustomer& customer) const
{
    // The base version has to run first, because it writes the whole customer block and would
    // overwrite the values set below.
    POSConsolidatedDocument::FillCorporateCustomer(row, customer);
    const QString* address[] = {&CustAddress1, &CustAddress2, &CustAddress3, &CustAddress4, &CustAddress5};
    // Each address line is decided on its own, so a typed second line can stand beside a first
    // line from the customer record. Index i counts from 0 and the columns from 1, hence i + 1.
    for (int i = 0; i < 5; ++i)
        if (!address[i]->isEmpty())
            row.setValue(u"CorporateCustomerAddress%1"_s.arg(i + 1), *address[i]);
    if (!CustTaxCode.isEmpty())
        row.setValue(u"CorporateCustomerTaxNumber"_s, CustTaxCode);
}

} // namespace qb
