/*
 * Lays one transaction out on the shared till slip report and prints it or exports it to a file.
 * The four public print and export functions pass a Kind to print or write, and both call Fill,
 * which reads the header row and the lines, sums them with FiguresOf, and sets the captions
 * through header and footer. The slip is the single report that DataReport1 returns, so documents
 * go through it one after another. Exceptions raised during layout end in failed, which resets the
 * slip and records the document in the run's result.
 */
#include "documents/TransactionSlip.h"

#include "contracts/MonthEnd/MonthEndCommon.h"
#include "contracts/creditnote/ContractCreditNote.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/CustomerCurrency.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/Workstation.h"
#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/VbFormat.h"
#include "platform/ui/Prompts.h"
#include "transactions/DataReport1.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb::TransactionSlip {

namespace {

QString text(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"STRING"_s).toString();
}
std::int32_t whole(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"LONG"_s).toInt32();
}
Currency money(const db::RecordsetPtr& rs, const QString& name)
{
    return NzTyped(rs->value(name), u"CURRENCY"_s).toCurrency();
}
// Rounds to two decimals away from zero, so 1.005 becomes 1.01 and -1.005 becomes -1.01; credit
// and debit amounts therefore round alike.
Currency cents(Currency value) { return value.roundedAwayFromZero(2); }
// Groups thousands, so 1234.5 shows as 1,234.50, while plain2 below shows the same value as
// 1234.50.
QString amount(Currency value) { return vbFormat(Variant(cents(value)), u"##,##0.00"_s); }
QString plain2(Currency value) { return vbFormat(Variant(cents(value)), u"0.00"_s); }

void set(report::DataReport& r, const QString& name, const QString& caption) { r.object(name).setCaption(caption); }
void hide(report::DataReport& r, const QString& name) { r.object(name).visible = false; }

bool isExport(Kind kind) { return kind == Kind::ExportCreditNote || kind == Kind::ExportInvoice; }
bool isCreditNote(Kind kind) { return kind == Kind::PrintCreditNote || kind == Kind::ExportCreditNote; }

std::vector<Line> readLines(std::int32_t id)
{
    // A charge since removed from Rates still prints and counts, with its code for a name.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionLines.Qty, TransactionLines.InclAmount, Rates.Description, TransactionLines.TaxPerc, "
        u"TransactionLines.Discount, TransactionLines.Rate FROM TransactionLines LEFT JOIN Rates ON "
        u"TransactionLines.Rate = Rates.Code WHERE TransactionLines.TransID = "_s +
            SqlNumber(id),
        db::CursorType::Static, db::LockType::ReadOnly);
    std::vector<Line> lines;
    for (; !rs->eof(); rs->moveNext()) {
        Line line;
        line.Rate = text(rs, u"Rate"_s);
        // The quantity is kept as the raw field value and turned into a Currency only in
        // FiguresOf.
        line.Qty = rs->value(u"Qty"_s);
        line.InclAmount = money(rs, u"InclAmount"_s);
        line.TaxPerc = money(rs, u"TaxPerc"_s);
        line.Discount = money(rs, u"Discount"_s);
        // The test is for null, not for empty text, so a charge whose stored description is blank
        // keeps its blank name.
        line.Description = rs->value(u"Description"_s).isNull() ? line.Rate : text(rs, u"Description"_s);
        lines.push_back(line);
    }
    rs->close();
    return lines;
}

// Fills the top of the slip. Branch 0 stands for the company's own address from Parameters;
// another number is looked up in the Branch table, and a missing row raises an error that makes
// the whole document fail rather than print without an address.
void header(report::DataReport& r, const db::RecordsetPtr& h, Kind kind)
{
    const std::shared_ptr<clsParameters>& p = Parameters();
    const std::int32_t branch = whole(h, u"BranchId"_s);
    set(r, u"lblCompanyName"_s, p->CompanyName());
    if (branch == 0) {
        // BranchAddress counts from 0 and the labels from 1, so address 0 goes to lblAddress1 and
        // address 3 to lblAddress4.
        for (std::int16_t i = 0; i < 4; ++i)
            set(r, u"lblAddress"_s + QString::number(i + 1), p->BranchAddress(i));
        set(r, u"lblTelNum"_s, u"Tel : "_s + p->BranchTel());
        set(r, u"lblFaxNum"_s, u"Fax : "_s + p->BranchFax());
    } else {
        // The branch number of the transaction is matched against the Colour column, which serves
        // as the key here.
        const db::RecordsetPtr b = OpenCompanyRecordset(
            u"SELECT Address1, Address2, Address3, Address4, Address5, Tel, Fax, Email FROM Branch WHERE Colour = "_s +
                SqlNumber(branch),
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (b->eof()) {
            b->close();
            throw Error(err::AdoNoCurrentRecord, u"Branch "_s + QString::number(branch) + u" is not on file."_s);
        }
        for (int i = 1; i <= 4; ++i)
            set(r, u"lblAddress"_s + QString::number(i), text(b, u"Address"_s + QString::number(i)));
        set(r, u"lblTelNum"_s, u"Tel : "_s + text(b, u"Tel"_s));
        set(r, u"lblFaxNum"_s, u"Fax : "_s + text(b, u"Fax"_s));
        b->close();
    }
    set(r, u"lblTaxNum"_s, u"VAT : "_s + p->TaxNumber());
    set(r, u"lblTitle"_s, isCreditNote(kind) ? u"TAX CREDIT NOTE"_s : u"TAX INVOICE"_s);
    // The two values belong together: the line at 3370 sits 65 units above the lower edge of a
    // 3435 high header, so a change to one needs a change to the other.
    r.Sections(u"ReportHeader"_s).height = 3435;
    r.object(u"Line1"_s).top = 3370;
}

// Writes how the document was paid. It relies on footer having emptied lblTableTrnDesc first,
// since several combinations of kind and payment type never set that label.
void payment(report::DataReport& r, const db::RecordsetPtr& h, Kind kind)
{
    const bool exporting = isExport(kind);
    const QString signatureLine(59, u'-');
    switch (whole(h, u"PaymentType"_s)) {
    case 0:
        if (!exporting)
            set(r, u"lblTableTrnDesc"_s, u"Cash Transaction"_s);
        // The first amount that matches names the payment, so a sale paid with 20.00 cash and
        // 30.00 by card shows as Cash. Cash matches on a negative amount as well, while the other
        // three must be above zero.
        if (money(h, u"CashAmount"_s) != Currency()) {
            set(r, u"lblPaymentType"_s, u"Cash"_s);
        } else if (money(h, u"CreditCardAmount"_s) > Currency()) {
            set(r, u"lblPaymentType"_s, u"Credit Card"_s);
            set(r, u"lblPaymentNumber1H"_s, u"Credit Card Number :"_s);
            set(r, u"lblPaymentNumber1"_s, text(h, u"CreditCardNumber"_s));
            // The card type goes where the kind has room. The exported credit note can use the
            // second payment number pair because footer puts the order number there for the other
            // kinds only. A printed credit note leaves the card type out.
            if (kind == Kind::PrintInvoice) {
                set(r, u"lblTableTrnDescH"_s, u"Credit Card Type :"_s);
                set(r, u"lblTableTrnDesc"_s, text(h, u"CreditCardType"_s));
            } else if (kind == Kind::ExportCreditNote) {
                set(r, u"lblPaymentNumber2H"_s, u"Credit Card Type :"_s);
                set(r, u"lblPaymentNumber2"_s, text(h, u"CreditCardType"_s));
            } else if (kind == Kind::ExportInvoice) {
                set(r, u"lblTableTrnDesc"_s, text(h, u"CreditCardType"_s));
            }
        } else if (money(h, u"ChequeAmount"_s) > Currency()) {
            set(r, u"lblPaymentType"_s, u"Cheque"_s);
            set(r, u"lblPaymentNumber1H"_s, u"Cheque Number :"_s);
            set(r, u"lblPaymentNumber1"_s, text(h, u"ChequeNumber"_s));
        } else if (money(h, u"BankTransferAmount"_s) > Currency()) {
            set(r, u"lblPaymentType"_s, u"Bank Transfer"_s);
            set(r, u"lblPaymentNumber1H"_s, u"Bank Account Number :"_s);
            set(r, u"lblPaymentNumber1"_s, text(h, u"BankAccountNumber"_s));
            // The bank type follows the same placing as the card type above.
            if (kind == Kind::PrintInvoice) {
                set(r, u"lblTableTrnDescH"_s, u"Bank Type :"_s);
                set(r, u"lblTableTrnDesc"_s, text(h, u"BankType"_s));
            } else if (kind == Kind::ExportCreditNote) {
                set(r, u"lblPaymentNumber2H"_s, u"Bank Type :"_s);
                set(r, u"lblPaymentNumber2"_s, text(h, u"BankType"_s));
            } else if (kind == Kind::ExportInvoice) {
                set(r, u"lblTableTrnDesc"_s, text(h, u"BankType"_s));
            }
        }
        // Paid at once, so no signature is asked for. The amount received is rebuilt as price plus
        // change: 85.00 with 15.00 change shows 100.00.
        hide(r, u"lblSignature"_s);
        hide(r, u"lblLine"_s);
        set(r, u"lblPaymentReceived"_s, amount(money(h, u"Price1"_s) + money(h, u"ChangeAmount"_s)));
        break;
    // Types 1 to 3 are charged to an account, a reservation or a contract. Nothing was received,
    // so the slip shows 0.00 and a line of 59 dashes to sign on.
    case 1:
    case 2:
    case 3: {
        const std::int32_t type = whole(h, u"PaymentType"_s);
        if (type == 1) {
            if (!exporting)
                set(r, u"lblTableTrnDesc"_s, u"Account Customer"_s);
            set(r, u"lblPaymentType"_s, u"On Account"_s);
        } else if (type == 2) {
            set(r, u"lblPaymentType"_s, u"In-House: Res # "_s + text(h, u"BookingNum"_s));
        } else {
            set(r, u"lblPaymentType"_s,
                u"Contract # "_s + text(h, u"GroupNum"_s) + u" Res # "_s + text(h, u"BookingNum"_s));
        }
        set(r, u"lblSignature"_s, u"Signature"_s);
        set(r, u"lblLine"_s, signatureLine);
        set(r, u"lblPaymentReceived"_s, u"0.00"_s);
        break;
    }
    // Other payment types keep the captions the slip already has.
    default:
        break;
    }
}

// Fills everything below the header except the detail rows. The order matters: defaults are
// written first, payment then overwrites some of them, and the work order and credit note steps
// have the last word.
void footer(report::DataReport& r, const db::RecordsetPtr& h, Kind kind, const Figures& figures)
{
    const QString customer = text(h, u"CustCode"_s);
    set(r, u"lblCustomer"_s, customer + u" - "_s + GetCustomerDescription(customer));
    set(r, u"lblCustTaxNum"_s, GetCustomerExemptRef(customer));
    set(r, u"lblTableTrnDesc"_s, QString());
    set(r, u"lblItem"_s, QString());
    hide(r, u"lblItemH"_s);
    hide(r, u"lblItem"_s);
    // The exported credit note is left out because payment may need this pair of labels for the
    // card or bank type.
    if (kind != Kind::ExportCreditNote) {
        set(r, u"lblPaymentNumber2H"_s, u"Order Number :"_s);
        set(r, u"lblPaymentNumber2"_s, text(h, u"OrderNumber"_s));
    }
    payment(r, h, kind);
    const std::int32_t workOrder = whole(h, u"TableNum"_s);
    // Must follow payment, because it replaces what that put in lblTableTrnDesc. A printed
    // work-order invoice paid by card thus shows the work order and not the card type.
    if (workOrder != 0 && !isExport(kind)) {
        set(r, u"lblTableTrnDesc"_s,
            u"WO - "_s + QString::number(workOrder) + u" "_s + GetWorkOrderItemDescription(workOrder));
        set(r, u"lblTableTrnDescH"_s, u"Description :"_s);
    }
    set(r, u"lblPaymentDue"_s, amount(money(h, u"Price1"_s)));
    set(r, u"lblDiscount"_s, plain2(figures.DiscountTotal));
    set(r, u"lblChange"_s, amount(money(h, u"ChangeAmount"_s)));
    set(r, u"lblTaxTotal"_s, plain2(figures.TaxTotal));

    if (kind == Kind::PrintInvoice)
        set(r, u"lblPaymentDateH"_s, u"Invoice Date :"_s);
    else if (kind == Kind::PrintCreditNote)
        set(r, u"lblPaymentDateH"_s, u"Credit Note Date :"_s);
    set(r, u"lblPaymentDate"_s, vbFormat(NzTyped(h->value(u"PaymentDate"_s), u"DATE"_s), u"Short Date"_s));
    set(r, u"lblUser"_s, text(h, u"Username"_s));
    // An exported file carries the moment the transaction was created, so exporting it again gives
    // the same date and time. A printed slip carries the time of printing.
    if (isExport(kind)) {
        const Variant created = h->value(u"CreationTimeStamp"_s);
        // An empty locale pattern falls back to the Short Date format.
        QString pattern = GetLocaleText(31);
        set(r, u"lblDate"_s, pattern.isEmpty() ? vbFormat(created, u"Short Date"_s) : vbFormat(created, pattern));
        set(r, u"lblTime"_s, vbFormat(created, u"hh:mm:ss"_s));
    } else {
        const DateTime now = clock::now();
        set(r, u"lblDate"_s, vbFormat(Variant(DateTime::fromDate(now.date())), u"Short Date"_s));
        set(r, u"Label9"_s, u"Print Time :"_s);
        set(r, u"lblTime"_s, vbFormat(Variant(DateTime::fromTime(now.time())), u"Long Time"_s));
    }
    set(r, u"lblShiftNumber"_s, text(h, u"ShiftNumber"_s));
    // Invoices show InvoiceNum and credit notes show DocumentNum, each under a caption that
    // differs between print and export.
    switch (kind) {
    case Kind::PrintInvoice:
        set(r, u"lblDocumentNumCaption"_s, u"Invoice # :"_s);
        set(r, u"lblDocumentNum"_s, text(h, u"InvoiceNum"_s));
        break;
    case Kind::ExportInvoice:
        set(r, u"lblDocumentNumCaption"_s, u"Document Number :"_s);
        set(r, u"lblDocumentNum"_s, text(h, u"InvoiceNum"_s));
        break;
    case Kind::PrintCreditNote:
        set(r, u"lblDocumentNumCaption"_s, u"Credit Note # :"_s);
        set(r, u"lblDocumentNum"_s, text(h, u"DocumentNum"_s));
        break;
    case Kind::ExportCreditNote:
        set(r, u"lblDocumentNumCaption"_s, u"CN Number :"_s);
        set(r, u"lblDocumentNum"_s, text(h, u"DocumentNum"_s));
        break;
    }
    // A null percentage leaves the number out, so the caption reads "Discount Included (%)".
    const Variant percent = h->value(u"DiscountPerc"_s);
    set(r, u"lblDiscountH"_s,
        u"Discount Included ("_s + (percent.isNull() ? QString() : percent.toString()) + u"%)"_s);
    if (kind == Kind::ExportCreditNote)
        hide(r, u"lblNote"_s);
    else
        set(r, u"lblNote"_s, Parameters()->CustomInvoiceNote());
    // Discount, received and change have no place on a credit note. Their captions were set above
    // like those of an invoice, so hiding them here is what keeps them off the slip.
    if (isCreditNote(kind)) {
        set(r, u"lblPaymentDueH"_s, u"CN Amount :"_s);
        for (const char16_t* name : {u"lblDiscountH", u"lblDiscount", u"lblPaymentReceivedH", u"lblPaymentReceived",
                                     u"lblChangeH", u"lblChange", u"lineTotal"})
            hide(r, QString::fromUtf16(name));
    }
}

// Every failure of a slip: the message the till shows, a row in the error log and a line in the
// run's list. The slip starts from its design again.
void failed(std::int32_t id, const QString& what, const std::exception& e, BulkRunResult& result)
{
    DataReport1().Unload();
    // An Error brings its own number and description; another exception is logged with number 0
    // and its what text.
    const auto* error = dynamic_cast<const Error*>(&e);
    const QString why = error ? error->description() : QString::fromUtf8(e.what());
    // The message comes up for each failing document, so a run with several failures shows it
    // several times.
    ui::prompts().msgBox(u"Cancelled Transaction"_s, ui::vbOKOnly | ui::vbExclamation, u"Select Transaction"_s);
    try {
        ErrorLogEntry entry;
        entry.ErrorNumber = error ? error->number() : 0;
        entry.ReferenceNumber = id;
        entry.ReferenceType = u"Transaction"_s;
        entry.Description = u"Cancelled Transaction"_s;
        entry.InternalError = what;
        entry.ErrorDescription = why;
        WriteErrorLog(entry);
    } catch (const std::exception&) {
        // The list below still tells the user.
    }
    result.Failures << what + u": "_s + why;
}

QString documentName(std::int32_t id) { return u"Document "_s + QString::number(id); }

// Prints one slip and keeps exceptions inside, so that the caller's loop can go on.
void print(std::int32_t id, Kind kind, const QString& printer, BulkRunResult& result)
{
    if (id == 0)
        return;
    try {
        report::DataReport& slip = DataReport1();
        // A header row that is not found does not count as a failure here: the slip still goes to
        // the printer, with an empty data source, and is counted. The export in write raises an
        // error for the same case.
        if (!Fill(slip, id, kind))
            SetEmptyDatasource(slip);
        PrintReportOnPrinter(slip, printer);
        // Reached only when printing raised nothing, so a failed slip is never counted.
        ++result.Produced;
    } catch (const std::exception& e) {
        failed(id, documentName(id), e, result);
    }
}

// Exports one slip with two levels of failure. Trouble while laying it out goes to failed, with
// message and log entry, while trouble while writing the file only adds a line to the list.
void write(std::int32_t id, Kind kind, const QString& folder, BulkRunResult& result)
{
    if (id == 0)
        return;
    try {
        report::DataReport& slip = DataReport1();
        QString fileName;
        if (!Fill(slip, id, kind, &fileName))
            throw Error(err::AdoNoCurrentRecord, u"The document is not on file."_s);
        // Folder and file name are joined as they stand and no separator is added here, so the
        // folder has to end with one.
        const QString path = folder + fileName;
        try {
            slip.ExportReport(path);
            ++result.Produced;
        } catch (const std::exception& e) {
            // A file that cannot be written is listed; the slip itself was sound.
            const auto* error = dynamic_cast<const Error*>(&e);
            result.Failures << fileName + u": "_s + (error ? error->description() : QString::fromUtf8(e.what()));
        }
        // Runs after a written file and after a listed write failure alike, so the next document
        // starts from the slip's design. The outer catch gets the same effect through failed.
        slip.Unload();
    } catch (const std::exception& e) {
        failed(id, documentName(id), e, result);
    }
}

} // namespace

// Works out the net amount, rounds it to cents and takes the tax as the remainder, so net and tax
// always add up to the inclusive amount. For 10.00 at 15 percent the net is 8.6957, rounded to
// 8.70, and the tax is 1.30.
Currency TaxPart(Currency inclusive, Currency taxPercent)
{
    const double exclusive = 100.0 * inclusive.toDouble() / (100.0 + taxPercent.toDouble());
    return inclusive - cents(Currency::fromDouble(exclusive).roundedAwayFromZero(4));
}

Figures FiguresOf(const std::vector<Line>& lines)
{
    Figures f;
    for (const Line& line : lines) {
        // The discount is stored without tax, so 10.00 at 15 percent counts as 11.50. Each line is
        // rounded before it is added.
        f.DiscountTotal += cents(line.Discount * (line.TaxPerc + Currency::fromInt(100)) / Currency::fromInt(100));
        // Tax is rounded per line and then added up. Three lines of 10.00 at 15 percent give 3.90,
        // where a single line of 30.00 would give 3.91, so taxing the summed amount instead would
        // change the totals.
        const Currency tax = TaxPart(line.InclAmount, line.TaxPerc);
        const Currency qty = NzTyped(line.Qty, u"CURRENCY"_s).toCurrency();
        const QString code = line.Rate.trimmed();
        // Codes are compared after trimming and with regard to case. The search keeps the rows in
        // order of first occurrence, which a sorted map would lose.
        auto row = std::find_if(f.Rows.begin(), f.Rows.end(), [&](const Row& r) { return r.Code == code; });
        if (row == f.Rows.end()) {
            f.Rows.push_back({code, qty, line.InclAmount, tax, line.Description.trimmed()});
        } else {
            row->Qty += qty;
            row->Amount += line.InclAmount;
            row->Tax += tax;
            // The description of the last line with this code wins.
            row->Description = line.Description.trimmed();
        }
    }
    // Summed from the rows, so the tax total agrees with the tax column printed above it.
    for (const Row& row : f.Rows)
        f.TaxTotal += row.Tax;
    return f;
}

// Checks come first and layout second: header row, lines and file name are settled before the slip
// is touched. Only a missing header row returns false; the other problems raise an error, after
// closing the header recordset.
bool Fill(report::DataReport& r, std::int32_t id, Kind kind, QString* fileName)
{
    // The cashier is read outer: a shift or user since removed leaves the name empty.
    const db::RecordsetPtr h = OpenCompanyRecordset(
        u"SELECT TransactionHeader.*, Users.Username FROM (TransactionHeader LEFT JOIN TransactionShift ON "
        u"TransactionHeader.ShiftNumber = TransactionShift.ShiftNumber) LEFT JOIN Users ON TransactionShift.UserID = "
        u"Users.UserID WHERE TransactionHeader.ID = "_s +
            SqlNumber(id),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (h->eof()) {
        h->close();
        return false;
    }
    const std::vector<Line> lines = readLines(id);
    if (lines.empty()) {
        h->close();
        throw Error(err::AdoNoCurrentRecord, u"The document has no lines."_s);
    }
    // Only an export passes fileName. Both the customer code and the invoice number are needed to
    // build it, for credit notes too.
    if (fileName) {
        if (h->value(u"CustCode"_s).isNull() || h->value(u"InvoiceNum"_s).isNull()) {
            h->close();
            throw Error(94, u"The document has no customer or number."_s);
        }
        *fileName = PosDocumentFileName(text(h, u"CustCode"_s), text(h, u"InvoiceNum"_s));
    }
    header(r, h, kind);

    report::Section& detail = r.Sections(u"Detail"_s);
    // These names must match the fields appended below, since they tie each control to its column.
    detail.Controls(u"txtQty"_s).dataField = u"Qty"_s;
    detail.Controls(u"txtItemDesc"_s).dataField = u"Item"_s;
    detail.Controls(u"txtPrice"_s).dataField = u"Price"_s;
    detail.Controls(u"txtTAX"_s).dataField = u"TAX"_s;
    // The detail rows live in a recordset built in memory, because the slip shows summed charges
    // and not the stored lines. Price holds the summed inclusive amount of the charge, not a unit
    // price.
    auto rs = std::make_shared<db::Recordset>();
    rs->appendField(u"Qty"_s, db::DataType::Char, 10);
    rs->appendField(u"Item"_s, db::DataType::Char, 100);
    rs->appendField(u"TAX"_s, db::DataType::Char, 15);
    rs->appendField(u"Price"_s, db::DataType::Char, 30);
    rs->open();
    const Figures figures = FiguresOf(lines);
    for (const Row& row : figures.Rows) {
        rs->addNew();
        rs->setValue(u"Qty"_s, Variant(PlainNumber(row.Qty)));
        // Cut to the width of 100 given to the Item field above.
        rs->setValue(u"Item"_s, Variant(row.Description.left(100)));
        rs->setValue(u"TAX"_s, Variant(PlainNumber(row.Tax)));
        rs->setValue(u"Price"_s, Variant(PlainNumber(row.Amount)));
        rs->update();
    }
    // The header recordset has to stay open until here, as footer still reads from it. It gets the
    // same figures as the rows, so both parts of the slip agree.
    footer(r, h, kind, figures);
    h->close();
    r.setDataSource(rs);
    return true;
}

// A failure does not reach the caller as an exception; it is found in result.Failures.
void PrintInvoiceSlip(std::int32_t id, const QString& printer, BulkRunResult& result)
{
    print(id, Kind::PrintInvoice, printer, result);
}

void PrintCreditNoteSlip(std::int32_t id, const QString& printer, BulkRunResult& result)
{
    print(id, Kind::PrintCreditNote, printer, result);
}

void ExportCreditNoteSlip(std::int32_t id, const QString& folder, BulkRunResult& result)
{
    write(id, Kind::ExportCreditNote, folder, result);
}

// Work-order documents come through here as well, since ExportPOSDocuments selects both sources.
void ExportPosInvoice(std::int32_t id, const QString& folder, BulkRunResult& result)
{
    write(id, Kind::ExportInvoice, folder, result);
}

} // namespace qb::TransactionSlip
