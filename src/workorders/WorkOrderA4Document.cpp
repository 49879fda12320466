/*
 * Fills the header texts of a work order's A4 report and builds the row set its lines are printed
 * from. The protected setters copy values from the work order, the customer record, the captions
 * and the company parameters into named layout objects, all through setText. A derived document
 * sets the work order first, then calls the setters it needs. For the lines it calls
 * CreateLineRows, then AddLineRow for each line, and last FinishLineRows, which adds the discount,
 * prints the total and binds the rows.
 */
#include "workorders/WorkOrderA4Document.h"

#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "customers/clsCustomer.h"
#include "platform/db/Recordset.h"
#include "platform/report/Layout.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "workorders/clsWorkOrder.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Regional short date, with the time only when the value carries one.
QString dateText(const DateTime& value) { return Variant(value).toString(); }

} // namespace

// The layout is loaded before anything else, so the setters have objects to write to as soon as
// construction succeeds.
WorkOrderA4Document::WorkOrderA4Document(const QString& layoutResource)
    : report::CrystalReport(report::Layout::fromFile(layoutResource))
{
}

QStringList WorkOrderA4Document::SectionNames() const { return {u"ReportHeaderSection1"_s}; }

// Each name is the section and the object joined by a dot. An object renamed in the layout or in a
// setter has to be renamed here too, or the layout check no longer matches what is written.
QStringList WorkOrderA4Document::ObjectNames() const
{
    QStringList names;
    for (const char* n : {"Text6", "Text7", "Text8", "Text9", "Text10", "Text21", "Text22", "txtDate", "txtWorksOrderNum",
                          "txtWorksOrderDate", "txtSuppName", "txtSuppAddress1", "txtCustName", "txtCustTel",
                          "txtCustCell", "txtCustFax", "txtWorksOrderItemCode", "txtWorksOrderInvNum",
                          "txtWorksOrderDueDate", "txtWorksOrderSource", "txtWorksOrderPNNum", "txtWorksOrderItemDesc",
                          "txtWorksOrderRegNum", "txtCompName", "txtCompTel", "txtCompFax", "txtCompCell"})
        names << u"ReportHeaderSection1."_s + QString::fromLatin1(n);
    for (int i = 1; i <= 5; ++i)
        names << u"ReportHeaderSection1.txtCustAddress%1"_s.arg(i) << u"ReportHeaderSection1.txtCompAddress%1"_s.arg(i);
    return names;
}

// The setters reach the work order through this accessor, so a document used before setWorkOrder
// raises an error instead of dereferencing a null pointer.
const clsWorkOrder& WorkOrderA4Document::WorkOrder() const
{
    if (!m_workOrder)
        throw Error(err::ObjectRequired, u"Object required"_s, u"WorkOrderA4Document"_s);
    return *m_workOrder;
}

void WorkOrderA4Document::setText(int sectionIndex, const QString& object, const QString& text)
{
    section(sectionIndex).object(object).text = text;
}

void WorkOrderA4Document::SetCaptions()
{
    // Without loaded captions the words Customer and Item are used, giving texts such as "Customer
    // Name" and "Item Code".
    const QString customer = Captions() ? Captions()->CustomerCaption() : u"Customer"_s;
    const QString item = Captions() ? Captions()->ItemCaption() : u"Item"_s;
    setText(1, u"Text6"_s, customer + u" Name"_s);
    setText(1, u"Text7"_s, customer + u" Telephone"_s);
    setText(1, u"Text8"_s, customer + u" Fax"_s);
    setText(1, u"Text9"_s, customer + u" Cell"_s);
    setText(1, u"Text10"_s, customer + u" Address"_s);
    setText(1, u"Text21"_s, item + u" Code"_s);
    setText(1, u"Text22"_s, item + u" Description"_s);
}

void WorkOrderA4Document::SetStampAndNumber()
{
    // The time is taken when this method runs, not when the document is created.
    setText(1, u"txtDate"_s, u"Date and Time Report printed : "_s + Variant(clock::now()).toString());
    setText(1, u"txtWorksOrderNum"_s, WorkOrderNumberText(WorkOrder().WONumber(), m_jobNumber));
    setText(1, u"txtWorksOrderDate"_s, dateText(WorkOrder().WODate()));
}

void WorkOrderA4Document::SetCustomerBlock()
{
    const clsWorkOrder& wo = WorkOrder();
    clsCustomer customer;
    // The record is loaded even when the order names its own customer, because the cell, fax and
    // delivery address below are taken from it in both cases.
    customer.LoadFromId(wo.CustCode());
    // Name and telephone switch together: an order with its own customer name and a blank
    // telephone prints a blank, not the record's number.
    if (!wo.CustomerDescription().isEmpty()) {
        setText(1, u"txtCustName"_s, wo.CustomerDescription());
        setText(1, u"txtCustTel"_s, wo.Phone());
    } else {
        setText(1, u"txtCustName"_s, customer.Description());
        setText(1, u"txtCustTel"_s, customer.Telephone());
    }
    setText(1, u"txtCustCell"_s, customer.CellPhone());
    setText(1, u"txtCustFax"_s, customer.Fax());
    for (std::int16_t n = 0; n < 5; ++n)
        setText(1, u"txtCustAddress%1"_s.arg(n + 1), customer.DelivAddress(n));
}

void WorkOrderA4Document::SetWorkOrderDetails()
{
    const clsWorkOrder& wo = WorkOrder();
    setText(1, u"txtWorksOrderItemCode"_s, wo.ItemID());
    // For a job the invoice number set by the caller is printed, even if it is empty; the work
    // order's own number is used only when the job number is 0.
    setText(1, u"txtWorksOrderInvNum"_s, m_jobNumber != 0 ? m_invoiceNum : wo.InvNum());
    setText(1, u"txtWorksOrderDueDate"_s, dateText(wo.DueDate()));
    setText(1, u"txtWorksOrderSource"_s, wo.WOType());
    setText(1, u"txtWorksOrderPNNum"_s, wo.OrderNum());
    setText(1, u"txtWorksOrderItemDesc"_s, wo.ItemDescription());
    setText(1, u"txtWorksOrderRegNum"_s, wo.PlantNumber());
}

namespace {

// These widths size the columns and also cut the values written to them, so the two uses cannot
// drift apart.
constexpr std::int32_t kCodeWidth = 15;
constexpr std::int32_t kDescriptionWidth = 50;

} // namespace

// Builds the row set in memory, with no query behind it. The columns are all defined before it is
// opened, and the row set is returned empty.
db::RecordsetPtr WorkOrderA4Document::CreateLineRows(const std::vector<std::pair<QString, std::int32_t>>& extra)
{
    auto rows = std::make_shared<db::Recordset>();
    rows->appendField(u"RateCode"_s, db::DataType::Char, kCodeWidth);
    rows->appendField(u"RateDescription"_s, db::DataType::Char, kDescriptionWidth);
    rows->appendField(u"QTY"_s, db::DataType::Double, 0);
    rows->appendField(u"PriceIncl"_s, db::DataType::Currency, 0);
    for (const auto& [name, width] : extra)
        rows->appendField(name, db::DataType::Char, width);
    rows->open();
    return rows;
}

// Writes the four standard columns only; columns passed as extra in CreateLineRows are not filled
// here. Each call runs a query of its own for the description.
void WorkOrderA4Document::AddLineRow(db::Recordset& rows, const QString& rateCode, double qty, Currency amount)
{
    rows.addNew();
    // Values wider than their columns are cut.
    rows.setValue(u"RateCode"_s, rateCode.left(kCodeWidth));
    // The lookup takes the full code, not the cut one: a 20-character code is stored as its first
    // 15 characters but still finds its own description.
    rows.setValue(u"RateDescription"_s, LookupRateDescription(rateCode).left(kDescriptionWidth));
    rows.setValue(u"QTY"_s, qty);
    rows.setValue(u"PriceIncl"_s, amount);
    rows.update();
}

// Call it once, after the last line has been added. The total comes from the caller and is not
// summed from the rows, so it must already cover every line.
void WorkOrderA4Document::FinishLineRows(const db::RecordsetPtr& rows, Currency total, Currency discountPerc)
{
    if (discountPerc != Currency()) {
        // The amount is negative, so adding it lowers the total: 200.00 at 12.5% gives a row of
        // -25.00 and a printed total of 175.00. The discount is taken from the total before that
        // total is changed.
        const Currency discount = WorkOrderDiscountAmount(total, discountPerc);
        rows->addNew();
        rows->setValue(u"RateCode"_s, u"Discount"_s);
        rows->setValue(u"RateDescription"_s, WorkOrderDiscountText(discountPerc).left(kDescriptionWidth));
        rows->setValue(u"QTY"_s, 1.0);
        rows->setValue(u"PriceIncl"_s, discount);
        rows->update();
        total += discount;
    }
    setText(4, u"txtTotal"_s, total.toFixed(2));
    // Adding rows leaves the cursor away from the start, so it is moved back before binding; an
    // empty set has no first row to go to.
    if (rows->recordCount() > 0)
        rows->moveFirst();
    Database().SetDataSource(rows);
}

// Needs the company parameters to be loaded, as there is no fallback here like the one for the
// captions.
void WorkOrderA4Document::SetCompanyBlock()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    setText(1, u"txtCompName"_s, p->CompanyName());
    setText(1, u"txtCompTel"_s, p->BranchTel());
    setText(1, u"txtCompFax"_s, p->BranchFax());
    setText(1, u"txtCompCell"_s, p->Cell());
    for (std::int16_t n = 0; n < 5; ++n)
        setText(1, u"txtCompAddress%1"_s.arg(n + 1), p->BranchAddress(n));
}

// Number 123 with job 45 gives "WO123 JOB: 45"; a job number of 0 means there is no job and gives
// "WO123".
QString WorkOrderNumberText(std::int32_t woNumber, std::int32_t jobNumber)
{
    QString text = u"WO"_s + QString::number(woNumber);
    if (jobNumber != 0)
        text += u" JOB: "_s + QString::number(jobNumber);
    return text;
}

QString LookupRateDescription(const QString& rateCode)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM Rates WHERE Code = '"_s + SqlQuote(rateCode) + u"'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // An unknown code gives an empty text, not an error, so the line still prints. A stored Null
    // goes through NzTyped as a string.
    const QString text = rs->eof() ? QString() : NzTyped(rs->value(u"Description"_s), u"STRING"_s).toString();
    rs->close();
    return text;
}

// Calculated in double and rounded to the cent at the end: 99.99 at 12.5% is 12.49875, which
// becomes -12.50. A negative total gives a positive amount.
Currency WorkOrderDiscountAmount(Currency linesTotal, Currency discountPerc)
{
    return Currency::fromDouble(linesTotal.toDouble() * (discountPerc.toDouble() / 100.0) * -1.0).roundedAwayFromZero(2);
}

QString WorkOrderDiscountText(Currency discountPerc) { return discountPerc.toFixed(2) + u"% Discount on total"_s; }

} // namespace qb
