/*
 * Prints a stored credit note as a till slip on the DataReport1 layout. PrintCreditNoteSlip drives
 * the run: FillCreditNoteSlip reads the header, gets the lines from slipLines with one entry per
 * rate code, copies them into a recordset held in memory and sets the captions, after which the
 * report goes to the printer. Failures while filling or printing end in one message box instead of
 * reaching the caller.
 */
#include "pos/CreditNoteSlip.h"

#include "contracts/creditnote/ContractCreditNote.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "transactions/DataReport1.h"

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The sum of the stored lines that share a rate code. tax is the part contained in incl, not an
// amount on top of it.
struct CreditNoteSlipLine {
    QString code;
    Currency qty;
    Currency incl;
    Currency tax;
    QString description;
};

QString text(const db::Recordset& rs, const QString& name) { return NzTyped(rs.value(name), u"STRING"_s).toString(); }
Currency money(const db::Recordset& rs, const QString& name)
{
    return NzTyped(rs.value(name), u"CURRENCY"_s).toCurrency();
}
void set(report::DataReport& r, const QString& name, const QString& caption) { r.object(name).setCaption(caption); }

db::RecordsetPtr read(const QString& sql)
{
    return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::Optimistic);
}

std::vector<CreditNoteSlipLine> slipLines(std::int32_t id)
{
    std::vector<CreditNoteSlipLine> slip;
    // The inner join leaves out lines whose rate code is not in Rates, so they appear neither on
    // the slip nor in its tax total. No order is requested, so entries follow the order in which
    // the database returns the rows.
    const db::RecordsetPtr rs =
        read(u"SELECT TransactionLines.Qty, TransactionLines.InclAmount, TransactionLines.TaxPerc, TransactionLines.Rate, "
             u"Rates.Description FROM TransactionLines INNER JOIN Rates ON TransactionLines.Rate = Rates.Code WHERE "
             u"TransactionLines.TransID = "_s +
             SqlNumber(id));
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = text(*rs, u"Rate"_s).trimmed();
        const Currency incl = money(*rs, u"InclAmount"_s);
        const Currency pct = money(*rs, u"TaxPerc"_s);
        // The quantity is read as a whole number, so the slip shows no fractions.
        const Currency qty = Currency::fromInt(NzTyped(rs->value(u"Qty"_s), u"LONG"_s).toInt32());
        // Takes the tax out of the inclusive amount: 115.00 at 15 percent gives 115 * 100 / 115 =
        // 100.00, leaving 15.00 as tax. Rounding happens per stored line, before lines are merged.
        const Currency excl =
            Currency::fromDouble(incl.toDouble() * 100.0 / (100.0 + pct.toDouble())).roundedAwayFromZero(2);
        const QString description = text(*rs, u"Description"_s).trimmed();
        // Codes are compared after trimming and with case, so A1 and a1 stay separate entries.
        auto it = std::find_if(slip.begin(), slip.end(), [&code](const CreditNoteSlipLine& l) {
            return QString::compare(l.code, code, Qt::CaseSensitive) == 0;
        });
        if (it == slip.end()) {
            slip.push_back({code, qty, incl, incl - excl, description});
        } else {
            it->qty += qty;
            it->incl += incl;
            it->tax += incl - excl;
            // When merged lines differ in description, the last one read is printed.
            it->description = description;
        }
    }
    rs->close();
    return slip;
}

} // namespace

bool FillCreditNoteSlip(report::DataReport& r, std::int32_t id, const QString& orderNumber)
{
    // The left joins keep the header even if its shift or user is missing; the slip then still
    // prints, without a user name from Users.
    const db::RecordsetPtr header =
        read(u"SELECT TransactionHeader.DocumentNum, TransactionHeader.CustCode, TransactionHeader.Price1, "
             u"TransactionHeader.PaymentDate, TransactionHeader.CreationTimeStamp, TransactionHeader.ShiftNumber, "
             u"Users.Username FROM (TransactionHeader LEFT JOIN TransactionShift ON TransactionHeader.ShiftNumber = "
             u"TransactionShift.ShiftNumber) LEFT JOIN Users ON TransactionShift.UserID = Users.UserId WHERE "
             u"TransactionHeader.ID = "_s +
             SqlNumber(id));
    // Leaves before the layout is touched, so a false result means that nothing on the report was
    // changed.
    if (header->eof()) {
        header->close();
        return false;
    }
    const QString documentNum = text(*header, u"DocumentNum"_s);
    r.Caption = u"Document Reprint : "_s + documentNum;
    FillReceiptCompanyLines(r, u"Fax : "_s, u"VAT : "_s);
    set(r, u"lblTitle"_s, u"TAX CREDIT NOTE"_s);
    r.Sections(u"ReportHeader"_s).height = 3435;
    r.object(u"Line1"_s).top = 3370;
    report::Section& detail = r.Sections(u"Detail"_s);
    // These names must match the fields appended to the recordset below, as they tie each detail
    // control to its column.
    detail.Controls(u"txtQty"_s).dataField = u"Qty"_s;
    detail.Controls(u"txtItemDesc"_s).dataField = u"Item"_s;
    detail.Controls(u"txtPrice"_s).dataField = u"Price"_s;
    detail.Controls(u"txtTAX"_s).dataField = u"TAX"_s;

    // The merged lines exist in no table, so they are put in a recordset of their own for the
    // report to read. Its fields have to be defined before it is opened.
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"Qty"_s, db::DataType::Char, 10);
    rs->appendField(u"Item"_s, db::DataType::Char, 100);
    rs->appendField(u"TAX"_s, db::DataType::Char, 15);
    rs->appendField(u"Price"_s, db::DataType::Char, 30);
    rs->open();
    Currency taxTotal;
    for (const CreditNoteSlipLine& line : slipLines(id)) {
        rs->addNew();
        rs->setValue(u"Qty"_s, Variant(PlainNumber(line.qty)));
        // Cut to the 100 characters the Item field is declared with.
        rs->setValue(u"Item"_s, Variant(line.description.left(100)));
        rs->setValue(u"TAX"_s, Variant(PlainNumber(line.tax)));
        rs->setValue(u"Price"_s, Variant(PlainNumber(line.incl)));
        rs->update();
        // Adds the already rounded line taxes, so the printed total agrees with the TAX column
        // above it.
        taxTotal += line.tax;
    }

    // The header recordset stays open until the last caption is set, because the captions below
    // still read from it.
    const QString customer = text(*header, u"CustCode"_s);
    set(r, u"lblCustomer"_s, customer + u" - "_s + GetCustomerDescription(customer));
    set(r, u"lblCustTaxNum"_s, GetCustomerExemptRef(customer));
    set(r, u"lblTableTrnDesc"_s, u"Account Customer"_s);
    set(r, u"lblPaymentType"_s, u"On Account"_s);
    set(r, u"lblPaymentNumber2H"_s, u"Order Number :"_s);
    set(r, u"lblPaymentNumber2"_s, orderNumber);
    set(r, u"lblSignature"_s, u"Signature"_s);
    set(r, u"lblLine"_s, QString(59, u'-'));
    set(r, u"lblPaymentDueH"_s, u"CN Amount :"_s);
    set(r, u"lblPaymentDue"_s, vbFormat(Variant(money(*header, u"Price1"_s)), u"##,##0.00"_s));
    set(r, u"lblTaxTotal"_s, vbFormat(Variant(taxTotal), u"0.00"_s));
    set(r, u"lblPaymentDate"_s, vbFormat(header->value(u"PaymentDate"_s), u"Short Date"_s));
    set(r, u"lblUser"_s, text(*header, u"Username"_s));
    set(r, u"lblDate"_s, vbFormat(header->value(u"CreationTimeStamp"_s), u"Short Date"_s));
    set(r, u"lblTime"_s, vbFormat(header->value(u"CreationTimeStamp"_s), u"hh:mm:ss"_s));
    set(r, u"lblShiftNumber"_s, text(*header, u"ShiftNumber"_s));
    set(r, u"lblDocumentNumCaption"_s, u"CN Number :"_s);
    set(r, u"lblDocumentNum"_s, documentNum);
    // The layout also serves other slips, such as the credit note payout, so labels that have no
    // meaning here are hidden.
    for (const char16_t* name : {u"lblItemH", u"lblItem", u"lblDiscountH", u"lblDiscount", u"lblPaymentReceivedH",
                                 u"lblPaymentReceived", u"lblChangeH", u"lblChange", u"lineTotal", u"lblNote"})
        r.object(QString::fromUtf16(name)).visible = false;
    header->close();
    r.setDataSource(rs);
    return true;
}

void PrintCreditNoteSlip(std::int32_t id, const QString& orderNumber, const QString& printer)
{
    // Without a document there is nothing to print, and no message is shown either.
    if (id == 0)
        return;
    // Stays null if DataReport1 itself fails, so the handler knows whether there is a layout to
    // unload.
    report::DataReport* loaded = nullptr;
    try {
        loaded = &DataReport1();
        // A missing header is turned into an error, so that it takes the same way out as any other
        // failure: unload, then the message.
        if (!FillCreditNoteSlip(*loaded, id, orderNumber))
            throw Error(err::AdoNoCurrentRecord, u"Either BOF or EOF is True, or the current record has been deleted."_s);
        // Inside the try block, so a printer error also unloads the layout and shows the message.
        PrintReportOnPrinter(*loaded, printer);
    } catch (const std::exception&) {
        // The partly filled layout is never printed: the next slip starts from its design.
        if (loaded)
            loaded->Unload();
        ui::prompts().msgBox(u"Cancelled Transaction"_s, ui::vbOKOnly | ui::vbExclamation, u"Select Transaction"_s);
    }
}

} // namespace qb
