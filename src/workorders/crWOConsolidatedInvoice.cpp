/*
 * Prints one money document of a work order, as an invoice or a credit note, through a main report
 * and a subreport of its lines. GenerateReport reads the document and its lines from the company
 * database into an in-memory line recordset, adding up the totals as it goes, then writes captions
 * and a one-row header recordset from those members. The reading therefore has to come first:
 * captions, discount percentage, invoice number and totals all depend on what it leaves behind.
 * The totals appear in one of two blocks, chosen by the Ghana VAT parameter, and the other block
 * is hidden. PrintWOConsolidatedInvoice wraps the whole run for a single print.
 */
#include "workorders/crWOConsolidatedInvoice.h"

#include "contracts/documents/crHireQuotationGhana.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/clsRate.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "customers/clsCustomer.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Width of the ContractMess column; putText cuts longer work order remarks to this many
// characters.
constexpr std::int32_t RemarksSize = 2500;

// The left joins can deliver Null, for example in Username, so values go through NzTyped instead
// of being converted directly.
QString text(const Variant& v) { return NzTyped(v, u"STRING"_s).toString(); }
Currency money(const Variant& v) { return NzTyped(v, u"CURRENCY"_s).toCurrency(); }
QString twoDecimals(const Variant& v) { return vbFormat(v, u"0.00"_s); }
// Rounds by formatting to two decimals and reading the text back, so the sums are built from the
// same figures that twoDecimals would print.
Currency cents(const Variant& v) { return Variant(twoDecimals(v)).toCurrency(); }
QString currencyText(Currency v) { return vbFormat(Variant(v), u"Currency"_s); }
QString dateText(const DateTime& d) { return DateToText(d, false); }

// A text cut to the width of its column, so that a long value never ends the print.
void putText(db::Recordset& rs, const QString& name, const QString& value)
{
    // A defined size of zero or less sets no limit. In the six-character CustomerCode column,
    // ABCDEFGH would be stored as ABCDEF.
    const std::int32_t size = rs.field(name).definedSize();
    rs.setValue(name, size > 0 && value.size() > size ? value.left(size) : value);
}

} // namespace

// Shared by ObjectNames, fitPicture and the page header handler, so a rename in the layout needs a
// change only here.
const char* const crWOConsolidatedInvoice::PictureObject = "Picture1";

// Loads the layout and registers the format handlers once; they run later, while sections are
// being formatted. The first handler captures this object, so the object must stay alive and in
// place until printing is done.
crWOConsolidatedInvoice::crWOConsolidatedInvoice()
    : report::CrystalReport(report::Layout::fromFile(u":/layouts/workorders/crWOConsolidatedInvoice.json"_s))
{
    ReportTitle = u"Work Order Invoice"_s;
    onFormat(u"PageHeaderSection1"_s, [this](report::FormatEvent&) { PageHeaderSection1_Format(); });
    // A line's remark takes a row of its own only when there is one.
    OpenSubreport(u"crGroupReservations"_s).onFormat(u"DetailSection3"_s, [](report::FormatEvent& e) {
        // OrderNumber in the line recordset holds the line's Remark, put there by addLine, not an
        // order number.
        e.section.visible = !text(e.value(u"OrderNumber"_s)).isEmpty();
    });
}

// Names with a prefix before the colon belong to that subreport, the others to the main report.
// DetailSection3 exists in both, so the prefix is what tells them apart.
QStringList crWOConsolidatedInvoice::SectionNames()
{
    return {u"ReportHeaderSection"_s,
            u"PageHeaderSection1"_s,
            u"DetailSection3"_s,
            u"PageFooterSection1"_s,
            u"crGroupReservations:ReportHeaderSection2"_s,
            u"crGroupReservations:DetailSection1"_s,
            u"crGroupReservations:DetailSection3"_s,
            u"crGroupReservations:ReportFooterSection2"_s,
            u"crGroupAdditionalCosts:ReportHeaderSection1"_s,
            u"crGroupAdditionalCosts:DetailSection1"_s,
            u"crGroupAdditionalCosts:ReportFooterSection1"_s};
}

// Objects are written as section.object where the section is part of the lookup, otherwise by bare
// name. The txt names are the text objects that fillTotals writes in the Ghana block.
QStringList crWOConsolidatedInvoice::ObjectNames()
{
    QStringList names{u"PageHeaderSection1.Text4"_s, u"PageHeaderSection1.Text6"_s, u"PageHeaderSection1.Text7"_s,
                      u"PageHeaderSection1."_s + QString::fromLatin1(PictureObject), u"PageFooterSection1.Text8"_s,
                      u"Text17"_s, u"crGroupReservations"_s, u"crGroupAdditionalCosts"_s};
    for (const char* name : {"txtSales", "txtServices", "txtDiscountPerc", "txtSalesVat", "txtServicesVat1",
                             "txtServicesVat2", "txtDiscountAmount", "txtGrandTotal"})
        names << QString::fromLatin1(name);
    return names;
}

// Columns of the single header row. The text widths are the limits putText cuts to, so
// DelAddress1, which carries the user name, keeps 15 characters at most. DelAddress2 carries the
// shift number and Balance the discount total.
std::vector<docfield::Field> crWOConsolidatedInvoice::HeaderFields()
{
    using db::DataType;
    return {
        {"Number", DataType::Integer},
        {"StartDate", DataType::VarChar, 20, true},
        {"EndDate", DataType::VarChar, 20, true},
        {"TodayDate", DataType::VarChar, 20, true},
        {"CompanyName", DataType::VarChar, 100, true},
        {"CompanyAddress1", DataType::VarChar, 50, true},
        {"CompanyAddress2", DataType::VarChar, 50, true},
        {"CompanyAddress3", DataType::VarChar, 50, true},
        {"CompanyAddress4", DataType::VarChar, 50, true},
        {"CompanyAddress5", DataType::VarChar, 50, true},
        {"CompanyTel", DataType::VarChar, 30, true},
        {"CompanyFax", DataType::VarChar, 30, true},
        {"CompanyEmail", DataType::VarChar, 100, true},
        {"CompanyTaxNumber", DataType::VarChar, 30, true},
        {"CorporateCustomerDescription", DataType::VarChar, 40, true},
        {"CorporateCustomerAddress1", DataType::VarChar, 50, true},
        {"CorporateCustomerAddress2", DataType::VarChar, 50, true},
        {"CorporateCustomerAddress3", DataType::VarChar, 50, true},
        {"CorporateCustomerAddress4", DataType::VarChar, 50, true},
        {"CorporateCustomerAddress5", DataType::VarChar, 50, true},
        {"CorporateCustomerTaxNumber", DataType::VarChar, 30, true},
        {"InvoiceNumber", DataType::VarChar, 30, true},
        {"TaxTotal", DataType::Currency},
        {"ExclTotal", DataType::Currency},
        {"InclTotal", DataType::Currency},
        {"SiteDescription", DataType::VarChar, 50, true},
        {"ClientCode", DataType::VarChar, 10, true},
        {"TimeOut", DataType::VarChar, 15, true},
        {"OrderNumber", DataType::VarChar, 25, true},
        {"DelAddress1", DataType::VarChar, 15, true},
        {"DelAddress2", DataType::VarChar, 30, true},
        {"BankDetails", DataType::VarChar, 200, true},
        {"Balance", DataType::Currency},
        {"ContractMess", DataType::VarChar, RemarksSize, true},
    };
}

// Columns of the subreport, one row per document line. Several hold something other than their
// name says: BookingNumber is a running line number, PlantHour the amount without tax, Rate the
// tax amount and OrderNumber the remark.
std::vector<docfield::Field> crWOConsolidatedInvoice::LineFields()
{
    using db::DataType;
    return {
        {"BookingNumber", DataType::Integer},
        {"CustomerCode", DataType::VarChar, 6, true},
        {"CustomerDescription", DataType::VarChar, 40, true},
        {"Duration", DataType::Double},
        {"ItemCode", DataType::VarChar, 15, true},
        {"ItemDescription", DataType::VarChar, 70, true},
        {"InclAmount", DataType::Currency},
        {"OrderNumber", DataType::VarChar, 255, true},
        {"QTY", DataType::Currency},
        {"PlantHour", DataType::Currency},
        {"DateOut", DataType::VarChar, 20, true},
        {"TimeOut", DataType::VarChar, 20, true},
        {"DateIn", DataType::VarChar, 20, true},
        {"TimeIn", DataType::VarChar, 20, true},
        {"Rate", DataType::Currency},
    };
}

// Reads m_workOrder, so it may be called only after GenerateReport has set that pointer.
bool crWOConsolidatedInvoice::internalWork() const { return m_workOrder->WOType() == WorkOrderType::Internal; }

// Decides the sign of amounts and quantities in addLine, the caption, and whether a tax total is
// written.
bool crWOConsolidatedInvoice::internalBySupplier() const { return internalWork() && !m_workOrder->SupplierID().isEmpty(); }

// TrnId must be set before the call, because it selects the document. The header recordset becomes
// the data source last, once fillHeader has created and filled it.
void crWOConsolidatedInvoice::GenerateReport(clsWorkOrder& pobjWorkOrder)
{
    // Only the address is kept, so the work order must outlive this call; the helper methods all
    // read it through this pointer.
    m_workOrder = &pobjWorkOrder;
    // A designer used again prints the new document's figures, not the sum of both.
    m_inclTotal = m_exclTotal = m_salesTotal = m_servicesTotal = Currency();
    // Runs before everything else: it sets the credit note flag, DiscountPerc, the payment date
    // and the totals used below.
    buildLines();
    object(u"crGroupAdditionalCosts"_s).visible = false;
    writeCaptions();
    section(u"PageFooterSection1"_s).object(u"Text8"_s).SetText(u"Discount Included ("_s + twoDecimals(Variant(DiscountPerc)) +
                                                                 u"%) :"_s);
    fitPicture();
    fillHeader();
    DisplayProgressDialog = false;
    Database().SetDataSource(m_header);
}

// Fills m_lines from one document. With TrnId set, exactly that transaction is looked up; with 0,
// the search goes by the work order's number in TableNum.
void crWOConsolidatedInvoice::buildLines()
{
    m_lines = docfield::NewRecordset(LineFields());
    Discount = Currency();
    m_lineNumber = 0;
    // Left joins: a document whose shift or user row is gone still prints, without a user name.
    const QString condition = TrnId != 0 ? u"TransactionHeader.ID = "_s + SqlNumber(TrnId)
                                           : u"TransactionHeader.TableNum = "_s + SqlNumber(m_workOrder->WONumber());
    const db::RecordsetPtr document = OpenCompanyRecordset(
        u"SELECT TransactionHeader.*, Users.Username FROM (TransactionHeader LEFT JOIN TransactionShift ON "_s
        u"TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber) LEFT JOIN Users ON "_s
        u"TransactionShift.UserID = Users.USerID WHERE "_s +
            condition + u" ORDER BY TransactionHeader.ID"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Only the first row is read, so when several documents carry the work order's number, the one
    // with the lowest ID is printed. When none is found, the subreport gets an empty recordset and
    // the totals stay zero.
    if (!document->eof())
        readDocument(*document);
    document->close();
    OpenSubreport(u"crGroupReservations"_s).Database().SetDataSource(m_lines);
}

// Takes the header values from the current row, then adds the document's lines in ID order.
void crWOConsolidatedInvoice::readDocument(db::Recordset& document)
{
    m_userName = text(document.value(u"Username"_s));
    m_shiftNumber = text(document.value(u"ShiftNumber"_s));
    m_paymentDate = document.value(u"PaymentDate"_s).toDate();
    // Type 7 counts as a credit note only without a supplier code; with one, its number is kept as
    // an ordinary invoice number.
    if (NzTyped(document.value(u"TransactionType"_s), u"LONG"_s).toInt32() == 7 &&
        text(document.value(u"SuppCode"_s)).isEmpty()) {
        m_creditNote = true;
        m_creditNoteNumber = text(document.value(u"InvoiceNum"_s));
    } else {
        m_invoiceNumber = text(document.value(u"InvoiceNum"_s));
    }

    // A left join: a line whose charge was deleted since still counts in every total.
    const db::RecordsetPtr lines = OpenCompanyRecordset(
        u"SELECT Qty, InclAmount, Description, TaxPerc, Discount, TransactionLines.Rate AS TRate, Remark FROM "_s
        u"TransactionLines LEFT JOIN Rates ON TransactionLines.Rate = Rates.Code WHERE TransID = "_s +
            SqlNumber(document.value(u"ID"_s)) + u" ORDER BY TransactionLines.ID"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    for (; !lines->eof(); lines->moveNext())
        addLine(*lines);
    lines->close();

    // Supplier and internal work orders show a discount percentage of zero, whatever the document
    // says.
    const QString type = m_workOrder->WOType();
    DiscountPerc = type != WorkOrderType::Supplier && type != WorkOrderType::Internal
                         ? money(document.value(u"DiscountPerc"_s))
                         : Currency();
}

// Adds one line to the totals and to m_lines. Discount, amounts and split are accumulated here and
// not recomputed later, so a new rule for a line has to be applied before the sums are taken.
void crWOConsolidatedInvoice::addLine(db::Recordset& line)
{
    ++m_lineNumber;
    const Currency taxPerc = money(line.value(u"TaxPerc"_s));
    // Each line's discount is rounded to cents before it is added, so the total is a sum of
    // rounded amounts.
    Discount += cents(Variant(AddPercentage(money(line.value(u"Discount"_s)), taxPerc)));

    Currency incl = money(line.value(u"InclAmount"_s));
    const QString code = text(line.value(u"TRate"_s));
    clsRate charge;
    // The charge decides between services and sales. The amount goes in as stored, before any sign
    // change below; only the Ghana block uses these two sums.
    charge.LoadFromId(code);
    (charge.ServiceChargeItem() ? m_servicesTotal : m_salesTotal) += incl;

    Currency excl;
    // Internal work carries no tax split: the amount without tax equals the full amount, so the
    // tax column becomes zero. With a supplier the sign is turned too, so a stored -200.00 prints
    // as 200.00.
    if (internalWork()) {
        if (internalBySupplier())
            incl = -incl;
        excl = incl;
    } else {
        // The stored amount includes tax, so the tax is taken out by division: 115.00 at 15
        // percent gives 115 * 100 / 115 = 100.00. A rate of -100 would make the divisor zero and
        // ends the run with an error.
        const double divisor = 100.0 + taxPerc.toDouble();
        if (divisor == 0.0)
            throw Error::divisionByZero();
        excl = cents(Variant(incl.toDouble() * 100.0 / divisor));
    }

    db::Recordset& row = *m_lines;
    row.addNew();
    row.setValue(u"BookingNumber"_s, m_lineNumber);
    putText(row, u"CustomerCode"_s, QString());
    putText(row, u"CustomerDescription"_s, QString());
    row.setValue(u"Duration"_s, 0.0);
    putText(row, u"ItemCode"_s, code);
    putText(row, u"ItemDescription"_s, text(line.value(u"Description"_s)));
    putText(row, u"OrderNumber"_s, text(line.value(u"Remark"_s)));
    row.setValue(u"InclAmount"_s, incl);
    m_exclTotal += excl;
    m_inclTotal += incl;
    const Currency qty = money(line.value(u"Qty"_s));
    // The quantity follows the sign of the amount, so both are turned for internal work by a
    // supplier.
    row.setValue(u"QTY"_s, internalBySupplier() ? -qty : qty);
    row.setValue(u"PlantHour"_s, excl);
    for (const char* column : {"DateOut", "TimeOut", "DateIn", "TimeIn"})
        putText(row, QString::fromLatin1(column), u"0"_s);
    // The tax is the remainder, not a rounded product, so the two parts always add up to the full
    // amount: 115.00 - 100.00 = 15.00.
    row.setValue(u"Rate"_s, incl - excl);
    row.update();
}

// A credit note takes precedence over the internal caption. In other cases no text is touched
// here.
void crWOConsolidatedInvoice::writeCaptions()
{
    report::Section& header = section(u"PageHeaderSection1"_s);
    if (m_creditNote) {
        header.object(u"Text4"_s).SetText(u"CREDIT NOTE"_s);
        header.object(u"Text6"_s).SetText(u"Credit Note / Work Order :"_s);
        header.object(u"Text7"_s).SetText(u"Credit Note Date :"_s);
    } else if (internalBySupplier()) {
        header.object(u"Text4"_s).SetText(u"INTERNAL MAINTENANCE"_s);
    }
}

// Keeps the result of the logo fitting for the page header handler; when there is none, that
// handler leaves the picture alone.
void crWOConsolidatedInvoice::fitPicture()
{
    m_resizedPicture = FitCompanyLogo(section(u"PageHeaderSection1"_s).object(QString::fromLatin1(PictureObject)));
}

void crWOConsolidatedInvoice::PageHeaderSection1_Format()
{
    if (m_resizedPicture)
        section(u"PageHeaderSection1"_s).object(QString::fromLatin1(PictureObject)).picture = *m_resizedPicture;
}

// Builds the one header row. It needs the payment date, numbers and totals from buildLines.
void crWOConsolidatedInvoice::fillHeader()
{
    m_header = docfield::NewRecordset(HeaderFields());
    clsWorkOrder& wo = *m_workOrder;
    clsCustomer customer;
    customer.LoadFromId(wo.CustCode());
    const std::shared_ptr<clsParameters>& p = Parameters();
    db::Recordset& h = *m_header;

    h.addNew();
    putText(h, u"StartDate"_s, dateText(m_paymentDate));
    // A print of a chosen transaction shows its payment date in both columns; otherwise EndDate is
    // the work order's start date.
    putText(h, u"EndDate"_s, dateText(TrnId != 0 ? m_paymentDate : wo.StartDate()));
    putText(h, u"TodayDate"_s, dateText(DateTime::fromDate(clock::today())));

    putText(h, u"CompanyName"_s, p->CompanyName());
    // The address parts are counted from 0 and the columns from 1, so part 0 goes to
    // CompanyAddress1 and part 4 to CompanyAddress5.
    for (std::int16_t i = 0; i < 5; ++i)
        putText(h, u"CompanyAddress%1"_s.arg(i + 1), p->BranchAddress(i));
    putText(h, u"CompanyTel"_s, p->BranchTel());
    putText(h, u"CompanyFax"_s, p->BranchFax());
    putText(h, u"CompanyEmail"_s, p->BranchEmail());
    putText(h, u"CompanyTaxNumber"_s, p->TaxNumber());

    // A description on the work order itself wins over the one in the customer record.
    putText(h, u"CorporateCustomerDescription"_s,
            wo.CustomerDescription().isEmpty() ? customer.Description() : wo.CustomerDescription());
    for (std::int16_t i = 0; i < 5; ++i)
        putText(h, u"CorporateCustomerAddress%1"_s.arg(i + 1), customer.Address(i));
    putText(h, u"CorporateCustomerTaxNumber"_s, customer.TaxExempt());

    // A credit note uses its own number. Otherwise the work order's invoice number comes first and
    // the document's serves as fallback. Number 1045 on work order 312 prints as "1045 / 312".
    QString number;
    if (m_creditNote)
        number = m_creditNoteNumber;
    else
        number = wo.InvNum().isEmpty() ? m_invoiceNumber : wo.InvNum();
    putText(h, u"InvoiceNumber"_s, number + u" / "_s + QString::number(wo.WONumber()));

    // Without POS parameters the remarks count as switched off, and both the remarks section and
    // its caption are hidden.
    if (POSParameter() && POSParameter()->DisplayWORemarks()) {
        putText(h, u"ContractMess"_s, wo.Remarks());
    } else {
        section(RemarksSection).visible = false;
        section(RemarksCaptionSection).object(u"Text17"_s).visible = false;
    }
    // Writes into the row opened by addNew above, so it has to stay before update.
    fillTotals(h);
    h.update();
}

// Fills exactly one totals block and hides the other. The row h must be open for writing.
void crWOConsolidatedInvoice::fillTotals(db::Recordset& h)
{
    // This branch writes straight to text objects and returns early, so the total columns,
    // ClientCode, OrderNumber, user, shift and BankDetails are not set in the header row.
    if (Parameters()->UseGhanaVAT()) {
        section(StandardTotalsSection).visible = false;
        // The levies are worked out from the sales and services sums, which include tax as stored
        // on the lines.
        const GhanaLevies levies = crHireQuotationGhana::Levies(m_salesTotal, m_servicesTotal);
        report::Section& block = section(GhanaTotalsSection);
        block.object(u"txtSales"_s).SetText(twoDecimals(Variant(m_salesTotal)));
        block.object(u"txtServices"_s).SetText(twoDecimals(Variant(m_servicesTotal)));
        block.object(u"txtDiscountPerc"_s).SetText(u"0"_s);
        block.object(u"txtSalesVat"_s).SetText(twoDecimals(Variant(levies.salesVat)));
        block.object(u"txtServicesVat1"_s).SetText(twoDecimals(Variant(levies.levy)));
        block.object(u"txtServicesVat2"_s).SetText(twoDecimals(Variant(levies.servicesVat)));
        block.object(u"txtDiscountAmount"_s).SetText(currencyText(Discount));
        block.object(u"txtGrandTotal"_s).SetText(currencyText(levies.grandTotal));
        return;
    }
    section(GhanaTotalsSection).visible = false;
    clsWorkOrder& wo = *m_workOrder;
    // Internal work by a supplier is a cost to the company: no tax is shown on it.
    if (!internalBySupplier())
        h.setValue(u"TaxTotal"_s, m_inclTotal - m_exclTotal);
    // Both sums already have the sign turned for internal work by a supplier, so they agree with
    // the printed lines.
    h.setValue(u"ExclTotal"_s, m_exclTotal);
    h.setValue(u"InclTotal"_s, m_inclTotal);
    putText(h, u"SiteDescription"_s, QString());
    putText(h, u"ClientCode"_s, wo.CustCode());
    putText(h, u"OrderNumber"_s, wo.OrderNum());
    putText(h, u"DelAddress1"_s, m_userName);
    putText(h, u"DelAddress2"_s, m_shiftNumber);
    putText(h, u"BankDetails"_s, text(Variant(Parameters()->CustomInvoiceNote())));
    // Balance carries the sum of the line discounts, not an outstanding amount.
    h.setValue(u"Balance"_s, Discount);
}

// Uses a new report object for each print, so no state is carried over from an earlier document. A
// trnId of 0 picks the document by work order number. One copy is requested, and errors from
// reading reach the caller before anything is sent to the printer.
void PrintWOConsolidatedInvoice(clsWorkOrder& workOrder, std::int32_t trnId, const QString& printerName)
{
    crWOConsolidatedInvoice invoice;
    invoice.TrnId = trnId;
    invoice.GenerateReport(workOrder);
    std::int16_t copies = 1;
    PrintOutOnPrinter(invoice, printerName, copies);
}

} // namespace qb
