/*
 * Fills a quotation slip with one row per quotation line, each showing the price after discount
 * with tax and the tax it contains. FillSlip drives the work: header labels first, then the rows,
 * then the footer, whose totals come from the quotation itself and are not added up from the rows.
 * The header, the empty record set, the item text and the common footer labels are separate steps,
 * and the layout can be chosen by constructor, so the same filling can serve another layout that
 * has these controls.
 */
#include "contracts/drHireQuotation.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "contracts/documents/ContractDocumentFrame.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Halves go away from zero: 2.345 becomes 2.35 and -2.345 becomes -2.35.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }

// The names are grouped by section, and ObjectNames puts the section's name in front of each.
const QStringList HeaderControls{u"lblCompanyName"_s, u"lblAddress1"_s, u"lblAddress2"_s, u"lblAddress3"_s,
                                 u"lblAddress4"_s,    u"lblTelNum"_s,   u"lblFaxNum"_s,   u"lblTaxNum"_s,
                                 u"lblTitle"_s,       u"Line1"_s};
const QStringList DetailControls{u"txtQty"_s, u"txtItemDesc"_s, u"txtPrice"_s, u"txtTAX"_s, u"txtDays"_s};
const QStringList FooterControls{
    u"lblCustTaxNumH"_s,      u"lblCustTaxNum"_s,   u"lblPaymentDueH"_s, u"lblPaymentDue"_s,  u"lblTaxTotal"_s,
    u"lblPaymentReceivedH"_s, u"lblPaymentReceived"_s, u"lblChangeH"_s,  u"lblChange"_s,      u"lblDiscountH"_s,
    u"lblDiscount"_s,         u"lblUser"_s,         u"lblPaymentDateH"_s, u"lblPaymentDate"_s, u"lblDate"_s,
    u"lblTime"_s,             u"lblShiftNumber"_s,  u"lblDocumentNumCaption"_s, u"lblDocumentNum"_s,
    u"lblTableTrnDesc"_s,     u"lblPaymentType"_s,  u"lblItemH"_s,       u"lblItem"_s,        u"lblCustomer"_s,
    u"lblSignature"_s,        u"lblLine"_s,         u"lblNote"_s};

} // namespace

drHireQuotation::drHireQuotation() : drHireQuotation(u":/layouts/drHireQuotation.json"_s) {}

// Any layout passed here must have the sections and controls that the fill methods address by
// name.
drHireQuotation::drHireQuotation(const QString& layoutResource) : report::DataReport(report::Layout::fromFile(layoutResource))
{
    Caption = u"Quotation"_s;
    DataReport_Initialize(*this);
}

QStringList drHireQuotation::SectionNames() const
{
    return {u"ReportHeader"_s, u"Section1"_s, u"Detail"_s, u"Section2"_s, u"ReportFooter"_s};
}

QStringList drHireQuotation::ObjectNames() const
{
    QStringList names;
    for (const QString& n : HeaderControls)
        names << u"ReportHeader."_s + n;
    for (const QString& n : DetailControls)
        names << u"Detail."_s + n;
    for (const QString& n : FooterControls)
        names << u"ReportFooter."_s + n;
    return names;
}

// The dash is added only between two texts; one given alone comes back unchanged, and two empty
// ones give an empty text.
QString drHireQuotation::NoteText(const QString& remarks, const QString& note)
{
    if (!remarks.isEmpty() && !note.isEmpty())
        return remarks + u" - "_s + note;
    return note.isEmpty() ? remarks : note;
}

// Needs the company parameters to be loaded, as they are used without a test.
void drHireQuotation::FillHeaderLabels()
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    report::Section& header = Sections(u"ReportHeader"_s);
    header.Controls(u"lblCompanyName"_s).setCaption(p->CompanyName());
    for (std::int16_t i = 0; i < 4; ++i)
        header.Controls(u"lblAddress%1"_s.arg(i + 1)).setCaption(p->BranchAddress(i));
    header.Controls(u"lblTelNum"_s).setCaption(u"Tel : "_s + p->BranchTel());
    header.Controls(u"lblFaxNum"_s).setCaption(u"Fax : "_s + p->BranchFax());
    header.Controls(u"lblTaxNum"_s).setCaption(u"VAT : "_s + p->TaxNumber());
    header.Controls(u"lblTitle"_s).setCaption(u"Quotation"_s);
    // FillSlip sets the header's line at 3370, just inside this height, so the two values go
    // together.
    header.height = 3435;
}

// The widths 8 and 50 match the cuts made to the quantity and the description. A new set on each
// call keeps rows of an earlier slip out.
db::RecordsetPtr drHireQuotation::NewDetailRecordset()
{
    using db::DataType;
    return docfield::NewRecordset({{"Qty", DataType::VarChar, 8},
                                   {"ItemDesc", DataType::VarChar, 50},
                                   {"Price", DataType::Currency},
                                   {"TAX", DataType::Currency},
                                   {"Days", DataType::Currency}});
}

// The limit covers code, dash and description together: a code of 4 characters leaves 43 for the
// description.
QString drHireQuotation::ItemDescription(const QString& rateCode)
{
    clsRate charge;
    charge.LoadFromId(rateCode);
    return (rateCode + u" - "_s + charge.Description()).left(50);
}

// Fills the labels that don't depend on the rows. The total, the tax and the note are left to the
// caller, so those three have to be set separately.
void drHireQuotation::FillCommonFooter(const clsQuotationHeader& quotation)
{
    report::Section& footer = Sections(u"ReportFooter"_s);
    const auto set = [&](const char* name, const QString& text) { footer.Controls(QString::fromLatin1(name)).setCaption(text); };
    // These labels have no content on a quotation; emptying them removes whatever text the layout
    // holds.
    for (const char* empty : {"lblCustTaxNumH", "lblCustTaxNum", "lblPaymentReceivedH", "lblPaymentReceived", "lblChangeH",
                              "lblChange", "lblShiftNumber"})
        set(empty, QString());
    set("lblPaymentDueH", u"Quotation Total"_s);
    set("lblDiscountH", u"Discount Included ("_s + quotation.DiscountPerc().toString() + u"%) :"_s);
    set("lblDiscount", quotation.DiscountAmount().toFixed(2));
    set("lblUser", GetUserNameById(quotation.UserId()));
    set("lblPaymentDateH", u"Quotation Date"_s);
    set("lblPaymentDate", Variant(DateTime::fromDate(quotation.QuotationDate().date())).toString());
    set("lblDate", Variant(DateTime::fromDate(clock::today())).toString());
    set("lblTime", TimeText(clock::now()));
    set("lblDocumentNumCaption", u"Quotation Number :"_s);
    set("lblDocumentNum", QString::number(quotation.Id()));
    // Looked up once and used for both captions, so the customer type and the payment type can't
    // disagree.
    const bool corporate = GetCustomerIsCorporate(quotation.CustCode());
    set("lblTableTrnDesc", corporate ? u"Account Customer"_s : u"Cash Customer"_s);
    set("lblPaymentType", corporate ? u"On Account"_s : u"Cash"_s);
    set("lblItemH", u"Account #"_s);
    set("lblItem", quotation.CustCode());
    set("lblCustomer", GetCustomerDescription(quotation.CustCode()));
    set("lblSignature", u"Quotation accepted Signature"_s);
    set("lblLine", QString(59, u'-'));
}

void drHireQuotation::FillSlip(std::int32_t quotationId, const QString& remarks)
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    FillHeaderLabels();
    Sections(u"ReportHeader"_s).Controls(u"Line1"_s).top = 3370;

    db::RecordsetPtr rows = NewDetailRecordset();
    clsQuotationHeader quotation;
    quotation.LoadFromId(quotationId);
    collQuotationLines lines;
    lines.GetQuotationLines(quotation.Id(), true);
    for (const auto& line : lines) {
        // Rounds before and after the discount, so the net price is in whole cents. 99.995 becomes
        // 100.00; 7.5 % of that is 7.50, which leaves 92.50.
        const Currency amount = cents(line->AmountInc());
        const Currency discount = Currency::fromDouble((amount * quotation.DiscountPerc()).toDouble() / 100.0);
        const Currency net = cents(amount - discount);
        rows->addNew();
        rows->setValue(u"Qty"_s, Variant(line->LineQty()).toString().left(8));
        rows->setValue(u"ItemDesc"_s, ItemDescription(line->RateCode()));
        rows->setValue(u"Price"_s, cents(net));
        bool inclusive = true;
        // The tax is what remains when the price without tax is taken off the net price. At 15 %,
        // 92.50 is 80.4348 without tax, and the 12.0652 left over prints as 12.07.
        const Currency excl = Variant(ConvertTaxInclusion(Variant(net), static_cast<std::int16_t>(line->TaxCode()), inclusive))
                                  .toCurrency();
        rows->setValue(u"TAX"_s, cents(net - excl));
        rows->setValue(u"Days"_s, line->Days());
        rows->update();
    }
    report::Section& detail = Sections(u"Detail"_s);
    // Each text box is bound by column name, so these names must stay equal to those in
    // NewDetailRecordset.
    detail.Controls(u"txtQty"_s).dataField = u"Qty"_s;
    detail.Controls(u"txtItemDesc"_s).dataField = u"ItemDesc"_s;
    detail.Controls(u"txtPrice"_s).dataField = u"Price"_s;
    detail.Controls(u"txtTAX"_s).dataField = u"TAX"_s;
    detail.Controls(u"txtDays"_s).dataField = u"Days"_s;

    FillCommonFooter(quotation);
    report::Section& footer = Sections(u"ReportFooter"_s);
    // Total and tax are the quotation's own figures. As each row is rounded to the cent, the sum
    // of the printed rows can differ slightly from them.
    footer.Controls(u"lblPaymentDue"_s).setCaption(quotation.TotalAmount().toFixed(2));
    footer.Controls(u"lblTaxTotal"_s).setCaption(quotation.TaxAmount().toFixed(2));
    footer.Controls(u"lblNote"_s).visible = true;
    footer.Controls(u"lblNote"_s).setCaption(NoteText(remarks, p->LandlordStatementNote()));

    // Kept in the member as well as handed over as the data source. This happens even without
    // lines, so a slip filled again never shows the rows of the previous quotation.
    m_rows = rows;
    setDataSource(rows);
}

} // namespace qb
