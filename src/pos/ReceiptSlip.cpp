/*
 * Turns the texts of the receipt window into captions on the shared till report and prints it.
 * PrintReceiptSlip gets the report from DataReport1, has FillReceiptSlip rewrite its labels and
 * layout, then hands the same object to PrintReportOnPrinter, so filling must come before
 * printing.
 */
#include "pos/ReceiptSlip.h"

#include "core/clsUser.h"
#include "core/modGeneral/Printing.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "transactions/DataReport1.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void set(report::DataReport& r, const QString& name, const QString& text) { r.object(name).setCaption(text); }
void hide(report::DataReport& r, const QString& name) { r.object(name).visible = false; }

// An amount box's text with two decimals; text that is no number prints as it stands.
QString amount(const QString& text)
{
    // Trimming serves the parsing only: " 12.5 " gives 12.50, while rejected text comes back with
    // its spaces.
    const std::optional<Currency> value = Currency::parse(text.trimmed());
    return value ? value->toFixed(2) : text;
}

QString shortDate(const QDate& date) { return vbFormat(Variant(DateTime::fromDate(date)), u"Short Date"_s); }

} // namespace

// Works without a signed-in user, leaving the user and shift captions empty. The payment date
// comes from the texts, but the print date and time are read from the clock on each fill.
void FillReceiptSlip(report::DataReport& r, const ReceiptSlipTexts& t)
{
    FillReceiptCompanyLines(r, u"Fax : "_s, u"VAT :"_s);
    set(r, u"lblTitle"_s, u"RECEIPT"_s);
    // The header height and the line's top belong together: 3435 less 3370 leaves 65 units below
    // the line's top.
    r.Sections(u"ReportHeader"_s).height = 3435;
    r.object(u"Line1"_s).top = 3370;
    r.Sections(u"Detail"_s).visible = false;

    hide(r, u"LineDetails"_s);
    set(r, u"lblTableTrnDescH"_s, u"Cust Description : "_s);
    set(r, u"lblTableTrnDesc"_s, t.ClientDescription);
    set(r, u"lblCustomerH"_s, u"Customer Code : "_s);
    set(r, u"lblCustomer"_s, t.ClientCode);
    // These are emptied rather than hidden, so the objects stay visible without text.
    for (const QString& name : {u"lblCustTaxNumH"_s, u"lblCustTaxNum"_s, u"lblItemH"_s, u"lblItem"_s})
        set(r, name, QString());
    set(r, u"lblPaymentType"_s, t.CashbookDescription.isEmpty() ? t.PaymentTypeText : t.CashbookDescription);
    set(r, u"lblPaymentDue"_s, amount(t.PaymentDue));
    set(r, u"lblPaymentReceived"_s, amount(t.PaymentReceived));
    set(r, u"lblChange"_s, amount(t.Change));
    set(r, u"lblUser"_s, CurrentUser() ? CurrentUser()->UserName() : QString());
    set(r, u"lblPaymentDate"_s, shortDate(t.PaymentDate));
    set(r, u"lblDate"_s, shortDate(clock::today()));
    set(r, u"lblTime"_s, vbFormat(Variant(clock::now()), u"Long Time"_s));
    set(r, u"lblShiftNumber"_s, CurrentUser() ? CurrentUser()->ShiftNumber() : QString());
    set(r, u"lblDocumentNumCaption"_s, u"Receipt Number :"_s);
    set(r, u"lblDocumentNum"_s, t.ReceiptNumber);
    for (const QString& name : {u"lblDiscountH"_s, u"lblDiscount"_s, u"lblSignature"_s, u"lblLine"_s, u"lblTaxTotalH"_s})
        hide(r, name);
    // The slip has no rows of its own, so the report gets an empty source.
    SetEmptyDatasource(r);
}

void PrintReceiptSlip(const ReceiptSlipTexts& texts, const QString& printer)
{
    report::DataReport& r = DataReport1();
    FillReceiptSlip(r, texts);
    PrintReportOnPrinter(r, printer);
}

} // namespace qb
