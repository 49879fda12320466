/*
 * Collects a document's header values and lines, checks them against the Xero data store and saves
 * them there for import. Callers give the context with SetXeroInfo, fill the line setters and call
 * AddLine for each line, then call ImportDocument. The document kind is settled first and steers
 * the rest: which contact is loaded, which side a tax rate or item must allow, and which task is
 * queued. The checks also prepare the save, since they leave the loaded contact and each line's
 * tax percentage in members that SaveDocument uses.
 */
#include "ledgerlink/xero/clsInvoiceHeaderXero.h"

#include "core/modGeneral/SqlText.h"
#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/modLedgerlink/Tallyway.h"
#include "ledgerlink/xero/XeroStoreSave.h"
#include "ledgerlink/xero/clsInventoryXero.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

using namespace xero;

namespace {

const QString Source = u"Ledgerlink"_s;
// Starts with the closing quote of the name before it, so the text in front must end inside an
// open quote.
const QString NotYetInXero =
    u"' have not yet been imported into Xero. Please consult the Tallyway App for progress and try again."_s;
const QString PendingEnding = u"been imported into Xero. Please consult the Tallyway App for progress."_s;

QString contactText(const QString& number, const QString& description)
{
    return number + u" - "_s + description;
}

// The document's customer or supplier: found by its exact code, not archived and already in the
// ledger.
template <class Contact>
void checkContact(Contact& contact, const std::shared_ptr<XeroInfo>& info, const QString& code, const QString& kind,
                  std::int32_t missing, std::int32_t blocked)
{
    contact.SetXeroInfo(info);
    contact.LoadFromID(code);
    const QString the = u"The "_s + kind + u" '"_s;
    // LoadFromID reports nothing, so success is judged by the number: an unknown code leaves the
    // new contact's own number in place, which then differs from the code asked for.
    if (contact.Number() != code)
        throw qb::Error(missing, the + code + u"' could not be found."_s, Source);
    if (contact.Blocked)
        throw qb::Error(blocked, the + contactText(contact.Number(), contact.Description()) + u"' is blocked."_s,
                        Source);
    // Raises 23002 for both kinds of contact, the number a blocked customer also gets, so only the
    // text tells those two apart.
    if (contact.XeroImportPending())
        throw qb::Error(23002, the + contactText(contact.Number(), contact.Description()) + NotYetInXero, Source);
}

} // namespace

std::size_t clsInvoiceHeaderXero::slot(std::int16_t index, std::size_t size)
{
    // The size is the length of the caller's array: for pMessage, with size 3, index 2 passes and
    // 3 raises the error.
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw qb::Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, Source);
    return static_cast<std::size_t>(index);
}

const XeroInfo& clsInvoiceHeaderXero::info() const
{
    return requireXeroInfo(m_info);
}

void clsInvoiceHeaderXero::fail(std::int32_t number, const QString& description)
{
    // Written as qb::Error because the class has a method named Error. This method is not const,
    // so the const checks throw for themselves.
    throw qb::Error(number, description, Source);
}

void clsInvoiceHeaderXero::setpLinesTaxType(std::int32_t v)
{
    // Tax type 0 means no tax and needs no lookup. Any id of 0 or below, including the -1 of a
    // type without a rate, is later handled as untaxed by CheckLines and LineModel.
    if (v == 0) {
        m_entered.xeroTaxRateId = 0;
        return;
    }
    clsTaxParameters tax;
    tax.setCompanyPath(QString());
    // The context is passed on as it is now, so SetXeroInfo has to be called before this setter.
    tax.SetXeroInfo(m_info);
    tax.Load();
    m_entered.xeroTaxRateId = tax.XeroTaxId(v);
}

void clsInvoiceHeaderXero::AddLine()
{
    Line line;
    // Lines that are neither item nor charge take only their text and type, so amounts, codes or
    // tax left from an earlier line do not leak into a remark. m_entered is not cleared after an
    // add: a value not set again carries over to the next item or charge line.
    line.description = m_entered.description;
    line.lineType = m_entered.lineType;
    if (line.lineType == ItemLine || line.lineType == ChargeLine) {
        line = m_entered;
        // The quantity is kept positive; the amounts keep their sign through the price.
        if (line.qty < 0) {
            // A quantity of -2 at 50 becomes 2 at -50, and the line total stays -100.
            line.qty = -line.qty;
            line.inclusivePrice = -line.inclusivePrice;
        }
    }
    m_lines.push_back(std::move(line));
}

std::int32_t clsInvoiceHeaderXero::DocumentKind(std::int16_t docType, std::int32_t kind)
{
    // The remainder keeps the sign of docType, hence the abs: 14 gives 4, a customer credit note,
    // and -13 gives -3 and then 3, a customer invoice.
    switch (std::abs(docType % 10)) {
    case 3:
        return EnumXeroInvoiceDocType_CustomerInvoice;
    case 4:
        return EnumXeroInvoiceDocType_CustomerCreditNote;
    case 8:
        return EnumXeroInvoiceDocType_SupplierBill;
    case 9:
        return EnumXeroInvoiceDocType_SupplierDebitNote;
    default:
        return kind;
    }
}

std::int32_t clsInvoiceHeaderXero::DocumentTaskType(std::int32_t kind)
{
    switch (kind) {
    case EnumXeroInvoiceDocType_CustomerCreditNote:
        return EnumXeroTaskType_ImportCustomerCreditNote;
    case EnumXeroInvoiceDocType_SupplierBill:
        return EnumXeroTaskType_ImportSupplierInvoice;
    case EnumXeroInvoiceDocType_SupplierDebitNote:
        return EnumXeroTaskType_ImportSupplierDebitNote;
    default:
        return EnumXeroTaskType_ImportCustomerInvoice;
    }
}

QString clsInvoiceHeaderXero::ImportDocument(std::int16_t DocType, std::int32_t, const QString& pstrDocumentNumber)
{
    try {
        // Comes first because customerDocument and the task type are read from m_kind in the
        // checks and in the save. A type that maps to nothing keeps the kind of the previous
        // import, or customer invoice on a new object.
        m_kind = DocumentKind(DocType, m_kind);
        if (customerDocument())
            CheckCustomer();
        else
            CheckSupplier();
        CheckOrganisation();
        CheckRandCurrency();
        CheckPendingTask();
        CheckLines();
        if (m_lines.empty())
            fail(23016, u"No lines have been added to the invoice."_s);
        SaveDocument(pstrDocumentNumber);
    } catch (const qb::Error& e) {
        // Only qb::Error is recorded here; other exceptions pass straight through. A later success
        // does not clear the record, so Error() is meaningful only after an import that threw.
        m_lastError = {e.number(), e.description()};
        throw;
    }
    return u"Success"_s;
}

void clsInvoiceHeaderXero::CheckCustomer()
{
    // A new object for each import, so no number from an earlier contact can match the code. It is
    // kept as a member because SaveDocument takes the contact id from it.
    m_customer = std::make_unique<clsCustomerXero>();
    checkContact(*m_customer, m_info, m_customerCode, u"customer"_s, 23003, 23002);
}

void clsInvoiceHeaderXero::CheckSupplier()
{
    m_supplier = std::make_unique<clsSupplierXero>();
    checkContact(*m_supplier, m_info, m_customerCode, u"supplier"_s, 23005, 23004);
}

void clsInvoiceHeaderXero::CheckOrganisation() const
{
    TenantsTable tenants;
    tenants.Initialize(info().XeroDBCredentialsInstance);
    const auto tenant = tenants.GetTenantByID(info().XeroTenantID);
    // An organisation that is not found is refused like an inactive one, only without a name in
    // the message.
    if (tenant && tenant->active)
        return;
    QString text = u"Please note that the current Xero Organization"_s;
    if (tenant)
        text += u" ("_s + tenant->TenantName + u")"_s;
    throw qb::Error(23300,
                    text + u" is inactive and no invoice processing can take place on this organization until it is "
                           "activated."_s,
                    Source);
}

void clsInvoiceHeaderXero::CheckRandCurrency() const
{
    CurrenciesTable currencies;
    currencies.Initialize(info().XeroDBCredentialsInstance);
    if (!currencies.GetCurrencyByCode(u"ZAR"_s, info().XeroTenantID))
        throw qb::Error(23200,
                        u"The current Xero Organization does not have a ZAR - South African Rand currency. Please "
                        "ensure that this currency exists in Xero, perform a database synchronization and try again."_s,
                        Source);
}

void clsInvoiceHeaderXero::CheckPendingTask() const
{
    XeroTasksTable tasks;
    tasks.Initialize(info().XeroDBCredentialsInstance);
    // The match includes the task type, so a waiting invoice for reservation 12 blocks a second
    // invoice but not the credit note that undoes it.
    if (!tasks.PendingXeroTaskExists(info().KestraDataSetName, DocumentTaskType(m_kind), KestraSourceOperationType,
                                     KestraSourceOperationID))
        return;
    const QString id = QString::number(KestraSourceOperationID);
    QString text;
    switch (KestraSourceOperationType) {
    case EnumXeroTaskKestraSourceOperationType_UpdateReservation:
        text = u"Reservation "_s + id + u" has already been updated but the customer invoice have not yet "_s;
        break;
    case EnumXeroTaskKestraSourceOperationType_UnupdateReservation:
        text = u"Reservation "_s + id + u" has already been unupdated but the credit note have not yet "_s;
        break;
    case EnumXeroTaskKestraSourceOperationType_UpdateSubhire:
        text = u"Subhire "_s + id + u" has already been updated but the supplier bill have not yet "_s;
        break;
    case EnumXeroTaskKestraSourceOperationType_UnupdateSubhire:
        text = u"Subhire "_s + id + u" has already been unupdated but the supplier credit note have not yet "_s;
        break;
    default:
        text = u"Document "_s + id + u" has already been processed but the document has not yet "_s;
        break;
    }
    // The texts above stop at "not yet " so that the shared ending completes the sentence.
    throw qb::Error(23100, text + PendingEnding, Source);
}

void clsInvoiceHeaderXero::CheckLines()
{
    TaxRatesTable rates;
    rates.Initialize(info().XeroDBCredentialsInstance);
    for (Line& line : m_lines) {
        // A line of an unknown type is checked here as well. AddLine kept no item code for it, so
        // it is refused with 23014.
        if (line.lineType != ChargeLine && line.lineType != RemarkLine)
            CheckLineItem(line);
        // Untaxed lines and remarks have no rate to look up; LineModel finds a zero rate for the
        // untaxed ones.
        if (line.xeroTaxRateId <= 0)
            continue;
        const auto rate = rates.GetTaxRateByID(line.xeroTaxRateId, info().XeroTenantID, false);
        // A rate the organisation does not have would reach the ledger as a wrong document.
        if (!rate)
            fail(23017, u"Invalid tax type."_s);
        // The rate must suit the side of the document: revenue for customer invoices and credit
        // notes, expenses for supplier bills and debit notes.
        const bool usable = customerDocument() ? rate->CanApplyToRevenue : rate->CanApplyToExpenses;
        if (!usable)
            fail(23400, u"The Xero Tax Rate '"_s + rate->taxCode + u" - "_s + rate->Name +
                            u"' linked to inventory item '"_s + line.itemCode + u"' cannot be used "_s +
                            (customerDocument() ? u"with Sales documents."_s : u"with Purchase documents."_s));
        // LineModel splits the inclusive price with this percentage, so the lines have to be
        // checked before they are saved.
        line.taxPercentage = rate->EffectiveRate;
    }
}

void clsInvoiceHeaderXero::CheckLineItem(const Line& line) const
{
    // Needed before the comparison below: a new item's code is empty too, so an empty code would
    // seem to have been found.
    if (line.itemCode.isEmpty())
        throw qb::Error(23014, u"Inventory item code cannot be empty."_s, Source);
    clsInventoryXero item;
    item.SetXeroInfo(m_info);
    item.LoadFromCode(line.itemCode);
    if (item.Code() != line.itemCode)
        throw qb::Error(23014, u"Inventory item '"_s + line.itemCode + u"' could not be found."_s, Source);
    const QString named = u"Inventory item '"_s + contactText(item.Code(), item.Desc());
    if (item.Blocked)
        throw qb::Error(23010, named + u"' is blocked."_s, Source);
    if (item.XeroImportPending())
        throw qb::Error(23011, named + NotYetInXero, Source);
    // A customer document needs an item that is sold and a supplier document one that is
    // purchased; an item that allows both passes on either side.
    if (customerDocument() && !item.XeroAllowSales)
        throw qb::Error(23012, named + u"' does not allow sales and cannot be used with customer invoicing."_s,
                        Source);
    if (!customerDocument() && !item.XeroAllowPurchase)
        throw qb::Error(23013,
                        named + u"' does not allow purchases and cannot be used with supplier invoicing."_s, Source);
}

std::int32_t clsInvoiceHeaderXero::ZeroTaxRateID() const
{
    XeroDMLProvider dml;
    dml.Initialize(info().XeroDBCredentialsInstance);
    const QString side = customerDocument() ? u"CanApplyToRevenue"_s : u"CanApplyToExpenses"_s;
    // The ordering makes the choice repeatable, the lowest id among the zero rates usable on this
    // side. The tenant is quoted because it becomes part of the SQL text, while the column name
    // comes from the two constants above.
    const db::RecordsetPtr rs =
        dml.ExecuteQueryRS(u"SELECT TOP 1 TaxRateID FROM TaxRates WHERE TenantID = '%1' AND EffectiveRate = 0 AND "
                           "%2 <> 0 ORDER BY TaxRateID"_s.arg(SqlQuote(info().XeroTenantID), side));
    // Stays 0 when the organisation has no such rate, and the line is then saved with tax rate id
    // 0.
    std::int32_t id = 0;
    if (!rs->eof()) {
        const Variant v = rs->value(u"TaxRateID"_s);
        id = v.isNull() ? 0 : v.toInt32();
    }
    rs->close();
    return id;
}

XeroInvoiceLineModel clsInvoiceHeaderXero::LineModel(Line& line) const
{
    XeroInvoiceLineModel m;
    // A remark leaves before any amount or tax rate is set, so the model's other fields keep their
    // defaults.
    if (line.lineType == RemarkLine) {
        m.LineType = EnumXeroInvoiceLineType_Remark;
        m.LineDescription = line.description;
        return m;
    }
    if (line.lineType == ItemLine || line.lineType == ChargeLine) {
        const double r = line.xeroTaxRateId > 0 ? line.taxPercentage : 0;
        // Takes the tax out of the inclusive price and replaces any unit price that was entered.
        // At 15 percent an inclusive 115 gives 100 / 115 * 115 = 100, and a quantity of 2 gives a
        // tax of 230 - 200 = 30. At rate 0 the unit price equals the inclusive price and the tax
        // is 0. Nothing is rounded here.
        line.unitPrice = 100 / (r + 100) * line.inclusivePrice;
        line.lineTax = line.qty * line.inclusivePrice - line.qty * line.unitPrice;
    } else {
        line.itemCode.clear();
        line.costCode.clear();
    }
    m.LineType = EnumXeroInvoiceLineType_Charge;
    m.InventoryItemCode = line.itemCode;
    m.LineQty = line.qty;
    m.LineDescription = line.description;
    m.LineInclTotal = line.qty * line.inclusivePrice;
    if (line.xeroTaxRateId > 0) {
        m.taxRateID = line.xeroTaxRateId;
        m.TaxPerc = line.taxPercentage;
        m.LineExclTotal = line.qty * line.unitPrice;
        m.LineTaxTotal = line.lineTax;
    } else {
        // An untaxed line still gets a rate id where one exists, and its exclusive total is simply
        // its inclusive total.
        m.taxRateID = ZeroTaxRateID();
        m.TaxPerc = 0;
        m.LineExclTotal = m.LineInclTotal;
        m.LineTaxTotal = 0;
    }
    // Tracking is stored only as a pair; a category without an option, or the reverse, is left
    // out.
    if (line.trackingCategoryId != 0 && line.trackingOptionId != 0) {
        m.trackingCategoryID = line.trackingCategoryId;
        m.trackingCategoryOptionID = line.trackingOptionId;
    }
    return m;
}

void clsInvoiceHeaderXero::SaveDocument(const QString& documentNumber)
{
    // The number given to the import replaces one set earlier, and the setter trims it.
    setpDocumentNumber(documentNumber);
    XeroInvoiceHeaderModel header;
    header.xeroTenantID = info().XeroTenantID;
    header.InvoiceDocType = m_kind;
    header.documentNumber = m_documentNumber;
    // Relies on the contact check having run for the same kind, since the pointer of the other
    // side may be null.
    header.contactID = customerDocument() ? m_customer->XeroContactID() : m_supplier->XeroContactID();
    header.InvoiceDate = pDate;
    header.reference = m_orderNumber;
    header.DocMessageLine1 = m_message[0];
    header.DocMessageLine2 = m_message[1];
    header.DocMessageLine3 = m_message[2];
    header.xeroCallbackGUID = XeroCallbackGUID;
    header.ExternalDocReference = XeroExternalDocRef;
    header.importPending = true;
    for (Line& line : m_lines)
        header.InvoiceLines.push_back(LineModel(line));

    InvoiceHeaderTable headers;
    headers.Initialize(info().XeroDBCredentialsInstance);
    // Cleared before the attempt, so after a failed save InvoiceHeaderID() gives 0 and not the id
    // of an earlier document.
    m_invoiceHeaderId = 0;
    {
        // A header without its task would never reach the ledger: both or neither.
        db::TransactionGuard guard(*openXeroStore(info().XeroDBCredentialsInstance));
        const std::int32_t id = requireSaved(headers.SaveNewInvoice(header), u"The invoice could not be saved."_s);
        if (!CashupInvoice)
            SaveDocumentTask(id);
        guard.commit();
        // Set only after the commit, so callers never see the id of a header that was not kept.
        m_invoiceHeaderId = id;
    }
    // Started after the commit, when the queued task is already in the store. A cash-up document
    // has no task and starts nothing.
    if (!CashupInvoice)
        StartTallyway();
}

void clsInvoiceHeaderXero::SaveDocumentTask(std::int32_t headerId) const
{
    XeroTaskModel task = NewXeroTask(info(), DocumentTaskType(m_kind));
    task.invoiceHeaderID = headerId;
    // CheckPendingTask searches by this type and id, so they must be stored unchanged for a
    // repeated import to be noticed.
    task.KestraSourceOperationType = KestraSourceOperationType;
    task.KestraSourceOperationID = KestraSourceOperationID;
    task.KestraSourceContactCode = KestraSourceContactCode;
    // The log and contract ids count as absent at 0 or below and are stored as -1: 7 stays 7,
    // while 0 becomes -1.
    task.KestraSourceLogID = KestraSourceLogID > 0 ? KestraSourceLogID : -1;
    task.KestraSourceContractID = KestraSourceContractID > 0 ? KestraSourceContractID : -1;
    task.xeroCallbackGUID = XeroCallbackGUID;
    QueueXeroTask(info(), task);
}

} // namespace qb::ledgerlink::lib
