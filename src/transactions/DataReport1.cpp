/*
 * Keeps one receipt report in memory and fills the parts that do not depend on the document's own
 * figures. DataReport1 hands out the instance, and DataReport_Initialize sets two footer captions
 * at each load. A caller then writes the company lines into the header and gives the detail
 * section its rows: either a set from NewReceiptLineSet, tied in by BindReceiptLines, or the
 * rowless one from SetEmptyDatasource. Sections, controls and fields are found by name, so the
 * strings here must match the layout file.
 */
#include "transactions/DataReport1.h"

#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "platform/types/Error.h"
#include "platform/db/Recordset.h"
#include "platform/system/Globals.h"

#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::unique_ptr<report::DataReport> g_instance;

// The registered reset destroys the report, so the next DataReport1 call loads a new one.
const globals::ResetRegistrar g_reset([] { g_instance.reset(); });

} // namespace

report::DataReport& DataReport1()
{
    // A new load replaces the old object, so a reference kept from an earlier call is no longer
    // valid after it.
    if (!g_instance || g_instance->isUnloaded()) {
        g_instance = std::make_unique<report::DataReport>(report::Layout::fromFile(u":/layouts/DataReport1.json"_s));
        DataReport_Initialize(*g_instance);
    }
    return *g_instance;
}

void FillReceiptCompanyLines(report::DataReport& report, const QString& faxCaption, const QString& taxCaption)
{
    // Tested before the first label is written, so without parameters the header stays as it was.
    if (!Parameters())
        throw Error(err::ObjectRequired, u"Object required"_s);
    const clsParameters& p = *Parameters();
    report.object(u"lblCompanyName"_s).setCaption(p.CompanyName());
    // Address parts count from 0 and labels from 1: part 0 goes to lblAddress1, part 3 to
    // lblAddress4.
    for (std::int16_t i = 0; i < 4; ++i)
        report.object(u"lblAddress"_s + QString::number(i + 1)).setCaption(p.BranchAddress(i));
    report.object(u"lblTelNum"_s).setCaption(u"Tel : "_s + p.BranchTel());
    report.object(u"lblFaxNum"_s).setCaption(faxCaption + p.BranchFax());
    report.object(u"lblTaxNum"_s).setCaption(taxCaption + p.TaxNumber());
}

void DataReport_Initialize(report::DataReport& report)
{
    // Created on first need, because the captions below are read through this pointer.
    if (!Captions())
        Captions() = std::make_unique<clsCaptions>();
    report::Section& footer = report.Sections(u"ReportFooter"_s);
    footer.Controls(u"lblCustomerH"_s).setCaption(Captions()->CustomerCaption() + u" :"_s);
    footer.Controls(u"lblItemH"_s).setCaption(Captions()->ItemCaption() + u" :"_s);
}

std::shared_ptr<db::Recordset> NewReceiptLineSet()
{
    // As with an ADO recordset built in memory, the fields are appended before the set is opened.
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"Qty"_s, db::DataType::Char, 8);
    rs->appendField(u"ItemDesc"_s, db::DataType::Char, 100);
    rs->appendField(u"Price"_s, db::DataType::Currency);
    rs->appendField(u"TAX"_s, db::DataType::Currency);
    rs->open();
    return rs;
}

void BindReceiptLines(report::DataReport& report)
{
    report::Section& detail = report.Sections(u"Detail"_s);
    // The field names must be those NewReceiptLineSet appends. Only the bindings are set here; the
    // caller still has to give the report its data source.
    detail.Controls(u"txtQty"_s).dataField = u"Qty"_s;
    detail.Controls(u"txtItemDesc"_s).dataField = u"ItemDesc"_s;
    detail.Controls(u"txtPrice"_s).dataField = u"Price"_s;
    detail.Controls(u"txtTAX"_s).dataField = u"TAX"_s;
}

void SetEmptyDatasource(report::DataReport& report)
{
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"EmptyField"_s, db::DataType::VarChar, 1);
    rs->open();
    report::Section& detail = report.Sections(u"Detail"_s);
    // All four boxes are rebound because this set has none of the receipt line fields. They stay
    // on EmptyField afterwards, so the same instance needs BindReceiptLines before it prints real
    // lines.
    for (const QString& box : {u"txtQty"_s, u"txtItemDesc"_s, u"txtPrice"_s, u"txtTAX"_s})
        detail.Controls(box).dataField = u"EmptyField"_s;
    report.setDataSource(rs);
}

QStringList DataReport1SectionNames()
{
    return {u"ReportHeader"_s, u"Section1"_s, u"Detail"_s, u"Section2"_s, u"ReportFooter"_s};
}

QStringList DataReport1ControlNames()
{
    QStringList names = {u"ReportHeader.lblCompanyName"_s, u"ReportHeader.lblAddress1"_s,
                         u"ReportHeader.lblAddress2"_s,    u"ReportHeader.lblAddress3"_s,
                         u"ReportHeader.lblAddress4"_s,    u"ReportHeader.lblTelNum"_s,
                         u"ReportHeader.lblFaxNum"_s,      u"ReportHeader.lblTaxNum"_s,
                         u"ReportHeader.lblTitle"_s,       u"ReportHeader.Line1"_s,
                         u"Detail.txtQty"_s,               u"Detail.txtItemDesc"_s,
                         u"Detail.txtTAX"_s,               u"Detail.txtPrice"_s};
    // Bare names; the loop puts the section in front, so lblNote becomes ReportFooter.lblNote, the
    // same form as the entries above.
    for (const char* n :
         {"LineDetails", "lblTableTrnDescH", "lblTableTrnDesc", "lblCustomerH", "lblCustomer", "lblItemH", "lblItem",
          "lblPaymentTypeH", "lblPaymentType", "lblPaymentNumber1H", "lblPaymentNumber1", "lblPaymentNumber2H",
          "lblPaymentNumber2", "lblCustTaxNumH", "lblCustTaxNum", "lblPaymentDueH", "lblPaymentDue", "lblTaxTotalH",
          "lblTaxTotal", "lblPaymentReceivedH", "lblPaymentReceived", "lineTotal", "lblChangeH", "lblChange",
          "lblDiscountH", "lblDiscount", "Label5", "lblUser", "lblPaymentDateH", "lblPaymentDate", "Label7", "lblDate",
          "Label9", "lblTime", "Label10", "lblShiftNumber", "lblDocumentNumCaption", "lblDocumentNum", "Line3",
          "Label8", "lblLine", "lblSignature", "lblNote"})
        names << u"ReportFooter."_s + QString::fromLatin1(n);
    return names;
}

} // namespace qb
