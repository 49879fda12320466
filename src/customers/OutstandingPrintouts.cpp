/*
 * Turns list rows into a filled report. A column table chosen by the kind of printout drives three
 * steps: declaring the recordset's fields, binding the detail boxes to them, and copying the
 * cells. Header captions are written first, then the recordset is built in memory and handed to
 * the report, then footer and data source complete it. The list of control names walks the same
 * tables, but its header and footer names are written out by hand and must follow any change to
 * the captions set here.
 */
#include "customers/OutstandingPrintouts.h"

#include "core/clsParameters.h"
#include "core/modGeneral/Printing.h"
#include "customers/clsCustomer.h"
#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"

#include <span>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Ties one list column to one detail box through a recordset field. The field name links the two,
// so it must be unique within its table.
struct Column {
    const char16_t* field;
    db::DataType type;
    std::int32_t size;   // 0 for a date
    int listColumn;      // 1 is the list's first column
    const char16_t* box;
};

// List column 5 is not printed, so the numbers jump from 4 to 6. EndDate alone is stored as a real
// date; StartDate goes through as the text shown.
constexpr Column kBalanceColumns[] = {
    {u"Volume", db::DataType::VarChar, 10, 1, u"txtVolume"},
    {u"Contract", db::DataType::VarChar, 10, 2, u"txtContract"},
    {u"StartDate", db::DataType::VarChar, 15, 3, u"txtStartDate"},
    {u"EndDate", db::DataType::Date, 0, 4, u"txtEndDate"},
    {u"InvoiceNo", db::DataType::VarChar, 15, 6, u"txtInvoiceNo"},
    {u"TotalDue", db::DataType::VarChar, 15, 7, u"txtTotalDue"},
    {u"CreditNote", db::DataType::VarChar, 15, 8, u"txtCreditNote"},
    {u"TotalPaid", db::DataType::VarChar, 15, 9, u"txtTotalPaid"},
    {u"TotalOS", db::DataType::VarChar, 15, 10, u"txtTotalOS"},
};

// List columns 4 and 6 are left out. There is no date field here, and Contract may hold 15
// characters where the balances allow 10.
constexpr Column kItemColumns[] = {
    {u"ItemCode", db::DataType::VarChar, 10, 1, u"txtItemCode"},
    {u"Description", db::DataType::VarChar, 70, 2, u"txtDescription"},
    {u"StartDate", db::DataType::VarChar, 15, 3, u"txtStartDate"},
    {u"SiteDescription", db::DataType::VarChar, 40, 5, u"txtSiteDescription"},
    {u"Contract", db::DataType::VarChar, 15, 7, u"txtContract"},
    {u"ContrQTY", db::DataType::VarChar, 15, 8, u"txtContrQTY"},
    {u"RetQTY", db::DataType::VarChar, 15, 9, u"txtRetQTY"},
    {u"OSQTY", db::DataType::VarChar, 15, 10, u"txtOSQTY"},
};

// The span points into the constant tables above, so it stays valid after the return.
std::span<const Column> columnsOf(OutstandingPrintout kind)
{
    if (kind == OutstandingPrintout::Balances)
        return kBalanceColumns;
    return kItemColumns;
}

QString layoutFile(OutstandingPrintout kind)
{
    return kind == OutstandingPrintout::Balances ? u":/layouts/DRBalanceOutstanding.json"_s
                                                 : u":/layouts/DRItemsOutstanding.json"_s;
}

// Every Section2 control that MakeOutstandingPrintout writes, the numbered address labels of its
// loop included. imgLogo is listed although it is written only when there is a logo.
const QStringList kHeaderLabels{u"lblProvStatement"_s, u"lblCompanyName"_s,  u"lblCompAddress1"_s,
                                u"lblCompAddress2"_s,  u"lblCompAddress3"_s, u"lblCompAddress4"_s,
                                u"lblCompTelNo"_s,     u"lblCompFaxNo"_s,    u"lblCompanyTaxRefNo"_s,
                                u"lblCustName"_s,      u"lblCustAddress1"_s, u"lblCustAddress2"_s,
                                u"lblCustAddress3"_s,  u"lblCustAddress4"_s, u"lblCustTel"_s,
                                u"lblCustFax"_s,       u"lblCustomerCode"_s, u"lblTaxRefNo"_s,
                                u"imgLogo"_s};

// A cell as its field takes it: a text cut to the field's size, a date read from the list's
// text (null when the cell holds none).
Variant cellValue(const Column& c, const QString& text)
{
    if (c.type == db::DataType::Date) {
        // The formats differ in separator or in the place of the year, so a text fits one at most:
        // "2024/03/05" is 5 March by the first, and "05/03/2024" is 5 March by the second, day
        // before month.
        for (const QString& format : {u"yyyy/MM/dd"_s, u"dd/MM/yyyy"_s, u"d MMMM yyyy"_s, u"yyyy-MM-dd"_s}) {
            const QDate date = QDate::fromString(text.trimmed(), format);
            if (date.isValid())
                return Variant(DateTime::fromDate(date));
        }
        // A text that fits no format also ends here, so an unreadable date leaves its box without
        // a value and the row is still added.
        return Variant::null();
    }
    return Variant(text.left(c.size));
}

} // namespace

std::unique_ptr<report::DataReport> MakeOutstandingPrintout(OutstandingPrintout kind, const clsCustomer& customer,
                                                            const std::vector<ListRow>& rows, const QString& totalDue)
{
    // Tested before the layout is loaded; the caller must check for null before using the report.
    if (rows.empty())
        return nullptr;
    auto report = std::make_unique<report::DataReport>(report::Layout::fromFile(layoutFile(kind)));
    report->Caption = u"Balance Outstanding"_s;
    const clsParameters& p = *Parameters();
    report::Section& header = report->Sections(u"Section2"_s);
    const auto set = [&header](const QString& name, const QString& text) { header.Controls(name).setCaption(text); };
    set(u"lblProvStatement"_s,
        kind == OutstandingPrintout::Balances ? u"CONTRACT BALANCE STATEMENT"_s : u"ITEMS OUTSTANDING"_s);
    set(u"lblCompanyName"_s, p.CompanyName());
    for (std::int16_t i = 0; i < 4; ++i) {
        set(u"lblCompAddress"_s + QString::number(i + 1), p.BranchAddress(i));
        set(u"lblCustAddress"_s + QString::number(i + 1), customer.Address(i));
    }
    set(u"lblCompTelNo"_s, p.BranchTel());
    set(u"lblCompFaxNo"_s, p.BranchFax());
    set(u"lblCompanyTaxRefNo"_s, p.TaxNumber());
    set(u"lblCustName"_s, customer.Description());
    set(u"lblCustTel"_s, customer.Telephone());
    set(u"lblCustFax"_s, customer.Fax());
    set(u"lblCustomerCode"_s, customer.Number());
    set(u"lblTaxRefNo"_s, customer.TaxRefNum());
    // Without a logo the control keeps what the layout gives it.
    if (const std::optional<QImage> logo = LoadInvoicePicture())
        header.Controls(u"imgLogo"_s).picture = *logo;

    const std::span<const Column> columns = columnsOf(kind);
    // This recordset has no connection or query behind it, so its fields must be appended before
    // it is opened. It is shared because the report goes on using it after this function returns.
    auto rs = std::make_shared<db::Recordset>();
    for (const Column& c : columns)
        rs->appendField(QString::fromUtf16(c.field), c.type, c.size);
    rs->open(db::CursorType::Static, db::LockType::Optimistic);
    report::Section& detail = report->Sections(u"Section1"_s);
    for (const Column& c : columns)
        detail.Controls(QString::fromUtf16(c.box)).dataField = QString::fromUtf16(c.field);
    for (const ListRow& row : rows) {
        rs->addNew();
        // listColumn counts from 1 and the row from 0, so column 4 reads row.value(3). A row with
        // too few cells yields empty text there, not an error.
        for (const Column& c : columns)
            rs->setValue(QString::fromUtf16(c.field), cellValue(c, row.value(c.listColumn - 1)));
        rs->update();
    }
    // Adding rows leaves the cursor on the last one; the report has to start from the first.
    rs->moveFirst();

    report::Section& footer = report->Sections(u"Section3"_s);
    footer.Controls(u"lblCustomerCode2"_s).setCaption(customer.Number());
    // Only the balance printout has these two footer controls written, and
    // OutstandingPrintoutNames makes the same distinction.
    if (kind == OutstandingPrintout::Balances) {
        footer.Controls(u"lblTotalOutstanding"_s).setCaption(totalDue);
        footer.Controls(u"lblCustomInvoiceNote"_s).setCaption(p.CustomInvoiceNote());
    }
    report->setDataSource(rs);
    return report;
}

QStringList OutstandingPrintoutNames(OutstandingPrintout kind)
{
    QStringList names;
    for (const QString& label : kHeaderLabels)
        names << u"Section2."_s + label;
    for (const Column& c : columnsOf(kind))
        names << u"Section1."_s + QString::fromUtf16(c.box);
    names << u"Section3.lblCustomerCode2"_s;
    if (kind == OutstandingPrintout::Balances)
        names << u"Section3.lblTotalOutstanding"_s << u"Section3.lblCustomInvoiceNote"_s;
    return names;
}

} // namespace qb
