/*
 * Takes a work order from the user's confirmation to a recorded supplier invoice. UpdateSupplier
 * picks one of two roads and turns an Error from either into a message. The own road does its
 * reading, numbering and writing inside one transaction; the package road fills m_header and
 * m_line, copies them into m_document, imports that, and then opens a transaction for the history.
 * Both calculate the totals before AppendHistory, which reads them from members. On the package
 * road m_state decides whether the document steps still act.
 */
#include "workorders/clsUpdateSupplier.h"

#include "accounting/PastelDocumentHeader.h"
#include "accounting/clsSupplierPastel.h"
#include "contracts/clsInvUpdate.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/DocumentNumbers.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString Region = u"Work Order"_s;
const QString Completed = u"This work order has been completed on another workstation; its supplier invoice is "
                          "already recorded."_s;
// Stored as DocType on the own-counter road; the package road stores 6 or 8, depending on the
// parameters.
constexpr std::int16_t OwnDocumentType = 8;
constexpr std::int16_t RepairLine = 4;
constexpr std::int16_t NoteLine = 7;

// Cut to the buffer's width and filled with blanks to it.
QString fit(const QString& text, int width)
{
    // At width 5, AB gets three blanks behind it and ABCDEFG is cut to ABCDE.
    return text.left(width).leftJustified(width, u' ');
}

QString text(const Variant& v)
{
    return NzTyped(v, u"String"_s).toString();
}

void showError(const QString& text)
{
    ui::prompts().msgBox(text, ui::vbExclamation | ui::vbOKOnly, u"Error Occured"_s);
}

} // namespace

clsUpdateSupplier::clsUpdateSupplier() = default;
// Defined here, where PastelDocumentHeader is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete the document.
clsUpdateSupplier::~clsUpdateSupplier() = default;

QString clsUpdateSupplier::UpdateSupplier(const DateTime& invoiceDate)
{
    // Any answer but Yes leaves before the members are touched, so the number of an earlier run
    // stays readable.
    if (ui::prompts().msgBox(u"Update Invoice?"_s, ui::vbYesNo | ui::vbQuestion, u"Update"_s) != ui::vbYes)
        return QString();
    m_invoiceDate = invoiceDate;
    m_invoiceNum.clear();
    try {
        if (UsePastelInterface())
            RecordPackageSupplierInvoice();
        else
            RecordOwnSupplierInvoice();
    } catch (const Error& e) {
        // Clears a number that was set before the failure, so that InvoiceNum() does not report an
        // invoice whose recording broke off.
        m_invoiceNum.clear();
        // Unwinding has destroyed the road's TransactionGuard before this handler runs, so the
        // depth is looked at after that guard has ended. The parameters are read again only when
        // no transaction is open.
        if (CompanyConnection() && CompanyConnection()->transactionDepth() == 0 && Parameters())
            Parameters()->Refresh();
        showError(QString::number(e.number()) + u" - "_s + e.description());
    }
    // Drops a document left behind when building or importing it threw.
    m_document.reset();
    return QString();
}

bool clsUpdateSupplier::ReadWorkOrder(QString& pnNum, QString& supplierId) const
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT PNNum, SupplierID FROM WorkOrderHeader WHERE [Number] = ?"_s,
                             {Variant(m_workOrderNum)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    if (found) {
        // Trimmed because both roads take a non-empty PNNum as the mark of a completed order; one
        // holding just blanks counts as still open.
        pnNum = text(rs->value(u"PNNum"_s)).trimmed();
        supplierId = text(rs->value(u"SupplierID"_s));
    }
    rs->close();
    return found;
}

// Needs CalculateRepairTotals to have run, as both totals come from members. The two statements
// belong together, so callers run it inside a transaction and commit afterwards.
void clsUpdateSupplier::AppendHistory(const QString& invoiceId, const DateTime& date, const QString& supplierId,
                                      std::int16_t documentType)
{
    ExecuteCompanySql(u"INSERT INTO SupplierHistory (Inv_Id, Inv_Date, Region, Client_Code, Tax_Total, Inv_Total, "
                      "DocType) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                      {Variant(invoiceId), Variant(DateTime::fromDate(date.date())), Variant(Region),
                       Variant(supplierId), Variant(m_taxTotal), Variant(m_invoiceTotal),
                       Variant(static_cast<std::int32_t>(documentType))});
    // From here on ReadWorkOrder returns a filled PNNum, which is what stops a second recording.
    ExecuteCompanySql(u"UPDATE WorkOrderHeader SET PNNum = ? WHERE [Number] = ?"_s,
                      {Variant(invoiceId), Variant(m_workOrderNum)});
}

void clsUpdateSupplier::RecordOwnSupplierInvoice()
{
    if (!Parameters())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    const DateTime date = m_invoiceDate.isZero() ? DateTime::fromDate(clock::today()) : m_invoiceDate;
    // Number, history row, PNNum and counter are one write: the work order is read again inside
    // it, so that one completed elsewhere meanwhile is not invoiced twice.
    db::TransactionGuard guard(CompanyConnection());
    QString pnNum;
    QString supplierId;
    // A missing row and a completed order end alike, with the message and before anything is
    // written. pnNum is looked at only when the row was found.
    if (!ReadWorkOrder(pnNum, supplierId) || !pnNum.isEmpty()) {
        ui::prompts().msgBox(Completed, ui::vbInformation, u"Update"_s);
        return;
    }
    // Comes before the number is taken, so that the counter is not an old value held since another
    // workstation moved it on.
    Parameters()->Refresh();
    const QString number = NextSupplierInvoiceNumber(*Parameters());
    CalculateRepairTotals();
    AppendHistory(number, date, supplierId, OwnDocumentType);
    const QString next = NextAlphaNumericCode(number);
    // The table gets the next number filled to 8 characters, while the parameters in memory get it
    // without the filling.
    ExecuteCompanySql(u"UPDATE Parameter SET NextSuppInvNum = ?"_s, {Variant(fit(next, 8))});
    guard.commit();
    // Both assignments wait for the commit, so a failed write leaves neither a counter moved on in
    // memory nor an invoice number.
    Parameters()->setNextSuppInvNum(next);
    m_invoiceNum = number;
}

void clsUpdateSupplier::RecordPackageSupplierInvoice()
{
    if (!Parameters())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    {
        QString pnNum;
        QString supplierId;
        // This first check stands before the import, so an order already completed is not sent to
        // the package.
        if (!ReadWorkOrder(pnNum, supplierId) || !pnNum.isEmpty()) {
            ui::prompts().msgBox(Completed, ui::vbInformation, u"Update"_s);
            return;
        }
    }
    CreateDocument();
    // The settings from here to m_packageUser must be in place before the next two calls: building
    // reads the tax code and document type, importing the type, offset and user.
    m_typeOffset = Parameters()->SuppInterfaceMode() ? 100 : 0;
    // Text that is not a number gives 0.
    m_taxCode = static_cast<std::int16_t>(Parameters()->PasTaxCode().trimmed().toInt());
    m_documentType = Parameters()->SuppDocType() ? 6 : 8;
    m_packageUser = CurrentUser() ? CurrentUser()->PasSuppUserId() : 0;
    BuildRepairDocument();
    ImportDocumentToPackage();
    // The id is blank after a failed import, which has already shown its own message, so no
    // history is written.
    if (m_historyId.trimmed().isEmpty())
        return;
    try {
        db::TransactionGuard guard(CompanyConnection());
        QString pnNum;
        QString supplierId;
        // Checked again inside the transaction, because the import ran before it and another
        // workstation may have completed the order in that time. No history row is added then.
        if (!ReadWorkOrder(pnNum, supplierId) || !pnNum.isEmpty()) {
            m_invoiceNum.clear();
            ui::prompts().msgBox(Completed, ui::vbInformation, u"Update"_s);
            return;
        }
        CalculateRepairTotals();
        // Records m_historyId, which can be just a part of the package's answer kept in
        // m_invoiceNum.
        AppendHistory(m_historyId, m_invoiceDate, supplierId, m_documentType);
        guard.commit();
    } catch (...) {
        m_invoiceNum.clear();
        throw;
    }
}

void clsUpdateSupplier::CreateDocument()
{
    // The text 0 means that the document is open for filling. BuildDocumentHeader, AddDocumentLine
    // and the import call act only in this state, and the import replaces it with its result.
    m_state = u"0"_s;
    m_document = std::make_unique<PastelDocumentHeader>();
    m_document->setDataPath(PastelPath());
}

// Fills the header buffer first, then sends one line per work-order line, then the closing notes.
// An Error thrown here leaves before the import, so no part of the document reaches the package.
void clsUpdateSupplier::BuildRepairDocument()
{
    QString supplierId;
    QString orderNumber;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT SupplierID, InvNum FROM WorkOrderHeader WHERE [Number] = ?"_s,
                                 {Variant(m_workOrderNum)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (rs->eof()) {
            rs->close();
            throw Error(err::AdoNoCurrentRecord, u"The work order is no longer on file."_s);
        }
        supplierId = text(rs->value(u"SupplierID"_s));
        orderNumber = text(rs->value(u"InvNum"_s));
        rs->close();
    }
    clsSupplierPastel supplier;
    supplier.setNumber(supplierId);
    if (supplier.Description().isEmpty())
        return;

    m_header.supplierCode = supplier.Number();
    m_header.documentDate = DateTime::fromDate(m_invoiceDate.date());
    // Type 8 carries the work order's InvNum filled to 15 characters; type 6 carries 15 blanks.
    m_header.orderNumber = fit(m_documentType == 8 ? orderNumber : QString(), 15);
    for (QString& m : m_header.message)
        m = fit(QString(), 30);
    for (std::int16_t i = 0; i < 5; ++i)
        m_header.address[i] = fit(supplier.DeliveryAddress(i), 30);
    m_header.telephone = fit(supplier.Telephone(), 16);
    m_header.fax = fit(supplier.Fax(), 16);
    // Must follow the assignments above, since it copies m_header into the document as it stands
    // at this moment.
    BuildDocumentHeader();

    struct Charge {
        bool allowTax = false;
    };
    // Read once for all lines. If a code occurs twice, the row read last decides.
    std::map<QString, Charge> charges;
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, AllowTax, TaxCode FROM Rates"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            charges[text(rs->value(u"Code"_s))] = {NzTyped(rs->value(u"AllowTax"_s), u"Boolean"_s).toBool()};
        rs->close();
    }
    // Looks up a charge's PastelCode. Damage lines pass a null description because they make up
    // their own text; service lines take the one from Rates.
    auto accountingCode = [](const QString& chargeCode, QString* description) {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT PastelCode, Description FROM Rates WHERE Code = ?"_s, {Variant(chargeCode)},
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        if (rs->eof()) {
            rs->close();
            throw Error(err::AdoNoCurrentRecord, u"The charge "_s + chargeCode + u" is not on file."_s);
        }
        const QString code = text(rs->value(u"PastelCode"_s));
        if (description)
            *description = text(rs->value(u"Description"_s));
        rs->close();
        return code;
    };

    struct WorkLine {
        std::int32_t damageId = 0;
        std::int32_t workOrderCode = 0;
        Currency cost;
    };
    // The lines are read in full and their recordset closed before the loop below runs its own
    // queries for each of them.
    std::vector<WorkLine> lines;
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT DamageID, WorkOrderCode, Cost FROM WorkOrderLines WHERE WorkOrderCode = ?"_s,
                                 {Variant(m_workOrderNum)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            lines.push_back({NzTyped(rs->value(u"DamageID"_s), u"Long"_s).toInt32(),
                             NzTyped(rs->value(u"WorkOrderCode"_s), u"Long"_s).toInt32(),
                             NzTyped(rs->value(u"Cost"_s), u"Currency"_s).toCurrency()});
        rs->close();
    }

    // A line whose damage or service is not found keeps what the line before it left.
    QString chargeCode;
    QString code;
    QString description;
    for (const WorkLine& line : lines) {
        m_line.lineType = RepairLine;
        if (line.damageId != 0) {
            // The joins accept a damage only when its booking was for the same item as this work
            // order.
            const db::RecordsetPtr rs = OpenCompanyRecordset(
                u"SELECT Damages.TypeOfDamage, Damages.PartDamaged, Damages.Rate FROM (Damages INNER JOIN Bookings "
                "ON Damages.ReservationNum = Bookings.BookingNumber) INNER JOIN WorkOrderHeader ON Bookings.ItemCode "
                "= WorkOrderHeader.ItemID WHERE Damages.DamageID = ? AND WorkOrderHeader.[Number] = ?"_s,
                {Variant(line.damageId), Variant(m_workOrderNum)}, db::CursorType::ForwardOnly,
                db::LockType::ReadOnly);
            if (!rs->eof()) {
                const std::int32_t kind = NzTyped(rs->field(0).value(), u"Long"_s).toInt32();
                const std::int32_t part = NzTyped(rs->field(1).value(), u"Long"_s).toInt32();
                chargeCode = text(rs->field(2).value());
                rs->close();
                code = accountingCode(chargeCode, nullptr);
                // For a part Door and a damage type Dent the text is Door ,Dent, with the blank
                // before the comma.
                description = GetPartDescription(part) + u" ,"_s + GetDamageTypeDescription(kind);
            } else {
                rs->close();
            }
        } else {
            const db::RecordsetPtr rs =
                OpenCompanyRecordset(u"SELECT RateCode FROM Services WHERE WorkOrderNumber = ?"_s,
                                     {Variant(line.workOrderCode)}, db::CursorType::ForwardOnly,
                                     db::LockType::ReadOnly);
            if (!rs->eof()) {
                chargeCode = text(rs->field(0).value());
                rs->close();
                code = accountingCode(chargeCode, &description);
            } else {
                rs->close();
            }
        }
        const auto charge = charges.find(chargeCode);
        // Tax code 0 goes out when the charge is not in Rates or does not allow tax; otherwise the
        // company's tax code does.
        m_line.taxCode = charge != charges.end() && charge->second.allowTax ? m_taxCode : std::int16_t(0);
        m_line.code = fit(code, 15);
        m_line.description = fit(description, 40);
        // The cost is passed as a price that includes tax, in line with CalculateRepairTotals,
        // which takes the tax out of the same costs.
        m_line.inclPrice = line.cost;
        AddDocumentLine();
    }

    m_line.lineType = NoteLine;
    m_line.description = fit(u"KESTRA NOTE: Invoice was generated by "_s, 40);
    AddDocumentLine();
    const QString number = QString::number(m_workOrderNum);
    // Work order 123 shares a line with its caption; 1234 gets a line of its own below it.
    if (number.size() > 3) {
        m_line.description = fit(u"Quellbay. Work Order nr : "_s, 40);
        AddDocumentLine();
        m_line.description = fit(number, 40);
        AddDocumentLine();
    } else {
        m_line.description = fit(u"Quellbay. Work Order nr : "_s + number, 40);
        AddDocumentLine();
    }
}

void clsUpdateSupplier::BuildDocumentHeader()
{
    if (m_state != u"0"_s)
        return;
    PastelDocumentHeader& d = *m_document;
    d.setDocumentNumber(QString());
    d.setDeleted(u" "_s);
    d.setPrintStatus(u"N"_s);
    d.setCustCode(m_header.supplierCode);
    d.setInvoiceDate(m_header.documentDate);
    d.setOrderNumber(m_header.orderNumber);
    d.setInclExcl(u"Y"_s);
    d.setDiscount(u"0"_s);
    // The counts 3 here and 5 below are the sizes of the message and address arrays in the header
    // buffer.
    for (std::int16_t i = 0; i < 3; ++i)
        d.setMessage(i, m_header.message[i]);
    for (std::int16_t i = 0; i < 5; ++i)
        d.setAddress(i, m_header.address[i]);
    d.setAgentCode(QString());
    d.setTermsCode(0);
    d.setClosingDate(m_header.documentDate);
    d.setTelephone(m_header.telephone);
    d.setContact(QString());
    d.setFax(m_header.fax);
    d.setExchangeRate(Currency());
}

// Turns the current m_line into a document line, so the caller sets the buffer first and calls
// this once per line. Fields left unset in the buffer keep their values from the previous call.
void clsUpdateSupplier::AddDocumentLine()
{
    if (m_state != u"0"_s)
        return;
    PastelDocumentLine line;
    line.setCostPrice(Currency());
    // With a quantity of 1 the price given is also the whole amount of the line.
    line.setQty(Currency::fromInt(1));
    line.setInclPrice(m_line.inclPrice);
    line.setUnit(u"1"_s);
    line.setPasTaxCode(m_line.taxCode);
    line.setDiscountType(0);
    line.setDiscountPerc(0);
    line.setCode(m_line.code);
    line.setDescription(m_line.description);
    line.setLineType(m_line.lineType);
    line.setMultiStore(CurrentUser() ? CurrentUser()->MultiStoreCode() : QString());
    m_document->AddLines(line);
}

void clsUpdateSupplier::ImportDocumentToPackage()
{
    // Cleared first, so an error below leaves it blank, and RecordPackageSupplierInvoice stops on
    // that.
    m_historyId.clear();
    QString result;
    if (m_state == u"0"_s) {
        // With type 8 and the offset of 100 the package receives 108; without the offset, 8.
        // DocType in the history stays without it.
        result = m_document->ImportDocument(static_cast<std::int16_t>(m_documentType + m_typeOffset), m_packageUser,
                                            QString());
        m_state = result;
    }
    if (!m_document->ErrorDescription().isEmpty()) {
        m_state = m_document->ErrorDescription();
        showError(m_state);
        m_invoiceNum.clear();
    } else {
        const QString trimmed = result.trimmed();
        // A short answer is trimmed and filled to 5 characters, so 42 gets three blanks behind it.
        // One of 5 or more stays exactly as received.
        if (trimmed.size() < 5)
            result = trimmed.leftJustified(5, u' ');
        m_historyId = result;
        m_invoiceNum = result;
        // An answer of 12|IN00045 keeps its full text in m_invoiceNum and gives IN00045 as the
        // history id. Without a bar both are the same.
        const qsizetype bar = result.indexOf(u'|');
        if (bar >= 0)
            m_historyId = result.mid(bar + 1);
        m_state = u"Import Successful"_s;
        ui::prompts().msgBox(u"Import Successful"_s, ui::vbInformation | ui::vbOKOnly, u"Imported Successfully"_s);
    }
    // The document is used up on both outcomes; another import needs CreateDocument again.
    m_document.reset();
}

// Adds up the line costs afresh. Both roads call it inside their transaction, just before the
// history row is written.
void clsUpdateSupplier::CalculateRepairTotals()
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Cost FROM WorkOrderLines WHERE WorkOrderCode = ?"_s,
                                                     {Variant(m_workOrderNum)}, db::CursorType::ForwardOnly,
                                                     db::LockType::ReadOnly);
    Currency total;
    for (; !rs->eof(); rs->moveNext())
        total = total + NzTyped(rs->value(u"Cost"_s), u"Currency"_s).toCurrency();
    rs->close();
    m_invoiceTotal = total;
    const double p = TaxPercentage().toDouble();
    // The total already includes the tax, so the share is p / (100 + p): a total of 115 at 15
    // percent holds 15 of tax, not 17.25.
    m_taxTotal = Currency::fromDouble(total.toDouble() * p / (100.0 + p));
}

} // namespace qb
