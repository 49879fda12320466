#include "shifts/ShiftSlips.h"

#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "transactions/DataReport1.h"
#include "transactions/modPOS.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

void set(report::DataReport& r, const char16_t* name, const QString& text)
{
    r.object(QString::fromUtf16(name)).setCaption(text);
}
void hide(report::DataReport& r, const char16_t* name) { r.object(QString::fromUtf16(name)).visible = false; }

} // namespace

bool ShiftSlips::PrintPaymentReceiptSlip(std::int32_t documentId)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM TransactionHeader WHERE ID = "_s + SqlNumber(documentId),
                             db::CursorType::Static, db::LockType::ReadOnly);
    if (rs->eof()) {
        rs->close();
        ui::prompts().msgBox(u"The document no longer exists."_s, ui::vbExclamation);
        return true;
    }
    if (fields::readInt32(rs->value(u"TransactionType"_s)) == 0) {
        rs->close();
        return false;
    }
    const bool selfStorage = BusinessType() == business::SelfStorage;
    report::DataReport& r = DataReport1();
    const QString documentNum = fields::readText(rs->value(u"DocumentNum"_s));
    r.title = u"Receipt : "_s + documentNum;
    FillReceiptCompanyLines(r, u"Fax : "_s, selfStorage ? u"Vat :"_s : u"VAT :"_s);
    set(r, u"lblTitle", u"RECEIPT"_s);
    r.Sections(u"ReportHeader"_s).height = selfStorage ? 3435 : 3060;
    r.object(u"Line1"_s).top = selfStorage ? 3370 : 2966;
    for (const char* field : {"txtQty", "txtItemDesc", "txtTAX", "txtPrice"})
        r.object(QString::fromLatin1(field)).dataField = u"CustCode"_s;
    r.Sections(u"Detail"_s).visible = false;
    hide(r, u"LineDetails");
    set(r, u"lblCustomer", fields::readText(rs->value(u"CustCode"_s)));
    set(r, u"lblCustTaxNumH", QString());
    set(r, u"lblCustTaxNum", QString());
    set(r, u"lblPaymentType", PaymentTypeName(fields::readInt32(rs->value(u"PaymentType"_s))));
    set(r, u"lblPaymentDue", u"0.00"_s);
    set(r, u"lblPaymentReceived", vbFormat(Variant(fields::readMoney(rs->value(u"Price1"_s))), u"0.00"_s));
    set(r, u"lblChange", u"0.00"_s);
    set(r, u"lblUser", CurrentUser() ? CurrentUser()->UserName() : QString());
    const Variant created(fields::readDate(rs->value(u"CreationTimeStamp"_s)));
    set(r, u"lblDate", vbFormat(created, u"Short Date"_s));
    set(r, u"lblTime", vbFormat(created, u"hh:mm:ss"_s));
    set(r, u"lblShiftNumber", fields::readText(rs->value(u"ShiftNumber"_s)));
    set(r, u"lblDocumentNumCaption", u"Receipt Number :"_s);
    set(r, u"lblDocumentNum", documentNum);
    hide(r, u"lblNote");
    if (selfStorage) {
        set(r, u"lblTaxTotalH", u"Vat Total :"_s);
        hide(r, u"lblDiscountH");
        hide(r, u"lblDiscount");
    }
    r.setDataSource(rs);
    r.Show();
    rs->close();
    return true;
}

} // namespace qb
