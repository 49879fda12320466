/*
 * Collects a document's header and lines through setters, checks them against the company and
 * posts them through the package's SDK. AddLine copies the buffered line fields into m_lines;
 * ImportDocument then runs the checks, which also fill in tax rates, addresses and a default
 * salesman, before PostDocument turns the lines into SDK details and FillHeader attaches and
 * processes them. The last digit of the document type decides which account is checked, which SDK
 * document is made and where the order number goes. Nothing here empties m_lines, the detail map
 * or the note flags, so a new document needs a new object.
 */
#include "ledgerlink/evolution/clsInvoiceHeaderEvoVer6.h"

#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/evolution/EvoLookupHelpers.h"
#include "ledgerlink/evolution/LedgerParametersEvo.h"
#include "ledgerlink/evolution/clsCustomerEvoVer6.h"
#include "ledgerlink/evolution/clsInventoryEvoVer6.h"
#include "ledgerlink/evolution/clsSupplierEvoVer6.h"
#include "ledgerlink/modLedgerlink/EvolutionTaxes.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <cstdlib>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

const QString Source = u"Ledgerlink"_s;
const QString MarkerNote = u"KESTRA NOTE"_s;

// Lines are keyed by their index in m_lines. As text, "10" sorts before "2", so the map's own
// order is not the document's order and m_sdkOrder keeps that separately.
QString key(std::size_t line)
{
    return QString::number(line);
}

// Raises error 91 for a look-up that gave nothing where the posting needs the object.
template <class T>
T& required(const std::shared_ptr<T>& object)
{
    if (!object)
        throw qb::Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s, Source);
    return *object;
}

// No salesman: an empty code, or five characters of code 0 (an empty fixed-width field), which
// no representative has and the database cannot carry.
bool noSalesman(const QString& code)
{
    const QString trimmed = code.trimmed();
    return trimmed.isEmpty() || trimmed == QString(5, QChar(0));
}

} // namespace

// m_helper is a reference obtained from m_extended, so m_extended must stay declared before it in
// the class.
clsInvoiceHeaderEvoVer6::clsInvoiceHeaderEvoVer6() : m_helper(m_extended.InstantiateCOMHelper())
{
    m_helper.database(1);
}

std::size_t clsInvoiceHeaderEvoVer6::slot(std::int16_t index, std::size_t size)
{
    if (index < 0 || static_cast<std::size_t>(index) >= size)
        throw qb::Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, Source);
    return static_cast<std::size_t>(index);
}

void clsInvoiceHeaderEvoVer6::fail(std::int32_t number, const QString& description)
{
    throw qb::Error(number, description, Source);
}

// The id stays in the buffer for the following AddLine calls until it is set again, so it has to
// be set before the line it belongs to is added.
void clsInvoiceHeaderEvoVer6::setpLinesTaxType(std::int32_t v)
{
    // The company's rates are read anew: another workstation may have changed them.
    m_bufferTaxId = v == 0 ? 0 : LoadTaxParameters(QString())->EvoTaxId(v);
}

void clsInvoiceHeaderEvoVer6::AddLine()
{
    Line line;
    line.description = pLinesDescription.trimmed();
    line.type = pLinesSearchType;
    if (line.type == ItemLine || line.type == AccountLine) {
        line.costPrice = pLinesCostPrice;
        line.quantity = pLinesQty;
        line.unitPrice = pLinesUnitPrice;
        line.price = pLinesInclusivePrice;
        line.taxId = m_bufferTaxId;
        line.discountType = pLinesDiscountType;
        line.discountPercent = pLinesDiscountPercentage;
        line.code = pLinesProductCode.trimmed();
        line.storeCode = pLinesMultiStore.trimmed();
        line.projectCode = pLinesCostCode.trimmed();
        // The price is kept positive; the quantity carries the sign.
        if (line.price < 0) {
            // A price of -50 with quantity 2 becomes 50 with -2, so the line total stays -100. The
            // flag records that a price was negative; PostDocument reads it for purchase orders.
            m_negativeLine = true;
            line.price = -line.price;
            line.quantity = -line.quantity;
        }
    }
    m_lines.push_back(std::move(line));
}

QString clsInvoiceHeaderEvoVer6::ImportDocument(std::int16_t DocType, std::int32_t TUser,
                                                const QString& pstrDocumentNumber)
{
    try {
        m_docType = DocType;
        // Only the last digit counts: 13 gives 3 and 28 gives 8, and abs turns the -4 of -14 into
        // 4. Digits below 6 are treated as customer documents, the rest as supplier ones.
        m_digit = std::abs(DocType % 10);
        m_agentId = TUser;
        CheckPeriod();
        // This has to come before the line loop, because CheckCustomer may fill m_salesmanCode,
        // which the loop copies to the lines.
        if (customerDocument())
            CheckCustomer();
        else
            CheckSupplier();
        for (Line& line : m_lines) {
            line.salesmanCode = m_salesmanCode;
            if (line.type != AccountLine && line.type != NoteLine)
                CheckInventoryItem(line);
            // Ids 0 and -1 both give a rate of 0, which makes WorkOutAmounts compute no tax.
            line.taxRate = line.taxId > 0 ? required(m_extended.GetTaxTypeById(line.taxId)).Rate() : 0;
        }
        CheckSalesman();
        if (m_lines.empty())
            fail(23016, u"No lines have been added to the invoice."_s);
        for (const Line& line : m_lines) {
            if (line.type == AccountLine) {
                CheckAccount(line.code.trimmed());
            } else if (line.type != NoteLine) {
                CheckStore(line.storeCode);
                CheckProject(line.projectCode);
            }
        }
        PostDocument(pstrDocumentNumber);
        m_error = {};
        return u"Import Completed Successfully"_s;
    } catch (const qb::Error& e) {
        m_error = {e.number(), e.source(), e.description()};
        throw;
    } catch (const std::exception& e) {
        m_error = {err::AdoFail, Source, QString::fromUtf8(e.what())};
        throw;
    }
}

void clsInvoiceHeaderEvoVer6::CheckPeriod() const
{
    LedgerParametersEvo periods;
    periods.Load();
    const std::optional<clsEvoPeriod> period = periods.GetPeriodObjectForDate(m_date);
    if (!period)
        fail(23001, u"Evolution period not found for date "_s + Variant(m_date).toString() + u"."_s);
    const QString number = QString::number(period->PeriodNumber);
    if (period->GlobalBlocked)
        fail(23001, u"Evolution period "_s + number + u" is blocked."_s);
    if (periods.IsPeriodBlockedAgent(m_date, m_agentId))
        fail(23001, u"Evolution period "_s + number + u" is blocked for Agent ID "_s + QString::number(m_agentId));
}

void clsInvoiceHeaderEvoVer6::CheckCustomer()
{
    clsCustomerEvoVer6 customer;
    customer.LoadFromID(m_customerCode);
    // Success is judged by the number read back, compared exactly and case included, so a code the
    // load did not find is refused here.
    if (customer.Number() != m_customerCode)
        fail(23003, u"The customer "_s + u"'"_s + m_customerCode + u"' cannot be found."_s);
    for (int i = 0; i < 5; ++i)
        m_invoiceTo[static_cast<std::size_t>(i)] = customer.Address(i + 1);
    m_customerName = customer.Description();
    if (customer.Blocked())
        fail(23002, u"The customer "_s + u"'"_s + customer.Number() + u" - "_s + customer.Description() + u"' "_s +
                        u"is blocked."_s);
    if (m_salesmanCode.isEmpty())
        m_salesmanCode = customer.SalesAnalysisCode().trimmed();
}

void clsInvoiceHeaderEvoVer6::CheckSupplier()
{
    clsSupplierEvoVer6 supplier;
    supplier.LoadFromID(m_customerCode);
    if (supplier.Number() != m_customerCode)
        fail(23005, u"The supplier '"_s + m_customerCode.trimmed() + u"' cannot be found."_s);
    for (int i = 0; i < 5; ++i)
        m_invoiceTo[static_cast<std::size_t>(i)] = supplier.Address(i + 1);
    if (supplier.Blocked())
        fail(23004, u"The supplier '"_s + supplier.Number() + u" - "_s + supplier.Description() + u"' is blocked."_s);
}

void clsInvoiceHeaderEvoVer6::CheckInventoryItem(const Line& line) const
{
    clsInventoryEvoVer6 item;
    item.LoadFromCode(line.code);
    if (item.Code() != line.code)
        fail(23011, u"Inventory item '"_s + line.code + u"' cannot be found."_s);
    if (item.Blocked())
        fail(23010, u"Inventory item '"_s + item.Code() + u" - "_s + item.Desc() + u"' is blocked."_s);
}

void clsInvoiceHeaderEvoVer6::CheckSalesman() const
{
    if (noSalesman(m_salesmanCode))
        return;
    const QString code = m_salesmanCode.trimmed();
    const std::int32_t id = m_helper.FindSalesRepresentativeByCode(code);
    const evo::SalesRepresentativePtr rep = id == 0 ? nullptr : m_extended.GetSalesRepresentativeByID(id);
    if (!rep)
        fail(23007, u"Salesman '"_s + m_salesmanCode + u"' could not be found."_s);
    if (rep->OnHold())
        fail(23006, u"Salesman is blocked."_s);
}

void clsInvoiceHeaderEvoVer6::CheckAccount(const QString& code) const
{
    const evo::GLAccountPtr account = code.isEmpty() ? nullptr : m_helper.GetGLAccount(code);
    if (!account)
        fail(23020, u"The general ledger account '"_s + code + u"' could not be found."_s);
    if (!account->Active())
        fail(23018, u"The general ledger account '"_s + code + u"' is blocked."_s);
}

void clsInvoiceHeaderEvoVer6::CheckStore(const QString& code) const
{
    if (code.trimmed().isEmpty())
        return;
    const evo::WarehousePtr store = m_helper.GetWarehouseByCode(code);
    if (!store)
        fail(23015, u"The specified store '"_s + code + u"' cannot be found."_s);
    if (!store->Active())
        fail(23014, u"The specified store is blocked."_s);
}

void clsInvoiceHeaderEvoVer6::CheckProject(const QString& code) const
{
    const QString wanted = code.trimmed();
    if (wanted.isEmpty())
        return;
    CostCodeEvo project;
    project.LoadFromCode(wanted);
    if (project.Code().trimmed() != wanted)
        fail(23013, u"The cost code '"_s + wanted + u"' could not be found."_s);
    if (project.Blocked())
        fail(23012, u"The cost code '"_s + project.Code() + u" - "_s + project.Description() + u"' is blocked."_s);
}

std::unique_ptr<evo::OrderDocument> clsInvoiceHeaderEvoVer6::NewDocument() const
{
    // Digits such as 1 or 6 pass the checks as customer or supplier documents but have no SDK
    // type; null makes PostDocument refuse them.
    switch (m_digit) {
    case 3:
        return std::make_unique<evo::SalesOrder>();
    case 4:
        return std::make_unique<evo::CreditNote>();
    case 8:
        return std::make_unique<evo::PurchaseOrder>();
    case 9:
        return std::make_unique<evo::ReturnToSupplier>();
    default:
        return nullptr;
    }
}

// Splits the tax out of the price and stores the net unit price and the line's tax, unrounded. At
// 15 %, a price of 115 gives 100.0 / 115 * 115 = 100 net; with quantity 2 the tax is 230 - 200 =
// 30.
void clsInvoiceHeaderEvoVer6::WorkOutAmounts(Line& line) const
{
    // The sum is done on the positive quantity and the sign put back at the end, so quantity -2
    // gives a tax of -30.
    const bool negative = line.quantity < 0;
    const double q = negative ? -line.quantity : line.quantity;
    const double p = line.price;
    // The price is taken as tax-inclusive whatever the document's tax mode.
    const double x = 100.0 / (line.taxRate + 100.0) * p;
    line.unitPrice = x;
    const double t = p * q - x * q;
    line.taxTotal = negative ? -t : t;
}

// Appends a note to the detail at lastLine. Both flags are members and outlast a change of target
// line, so a marker seen under one line also shapes the notes of later lines.
void clsInvoiceHeaderEvoVer6::AddNote(const QString& text, std::size_t lastLine)
{
    evo::OrderDetail& target = required(m_sdkLines[key(lastLine)]);
    if (text.isEmpty()) {
        // Empty notes in a row give one line break.
        if (!m_blankNote) {
            // The text A, two empty notes and the text B give A, one blank line and B: the second
            // empty note finds the flag set and adds nothing.
            target.Note += u"\r\n"_s;
            m_blankNote = true;
        }
        return;
    }
    m_blankNote = false;
    // The notes after the marker line run on as one paragraph.
    if (!m_markerNote) {
        // The flag is set after the test above, so the marker line itself still ends in a line
        // break and only later notes are joined by spaces.
        if (text.contains(MarkerNote))
            m_markerNote = true;
        target.Note += text + u"\r\n"_s;
    } else {
        target.Note += text + u" "_s;
    }
}

// Builds one SDK line from a checked line and hands it back; PostDocument stores it and FillHeader
// adds it to the document. WorkOutAmounts must have run first for item and account lines, as the
// tax total is taken from the line.
evo::OrderDetailPtr clsInvoiceHeaderEvoVer6::NewDetail(const Line& line) const
{
    auto detail = std::make_shared<evo::OrderDetail>();
    if (line.type == ItemLine) {
        detail->InventoryItem = m_extended.GetInventoryItemByCode(line.code);
        const evo::InventoryItem& item = required(detail->InventoryItem);
        if (item.IsWarehouseTracked()) {
            if (!line.storeCode.isEmpty()) {
                const evo::WarehouseContextPtr context =
                    lookUp([&] { return m_helper.GetWarehouseContextByCode(item, line.storeCode); });
                if (context) {
                    detail->Warehouse = m_helper.GetWarehouseByCode(line.storeCode);
                } else {
                    // Not held in the named store: the first store that holds it.
                    for (const evo::WarehouseContextPtr& held : item.WarehouseContexts()) {
                        detail->Warehouse = held->Warehouse();
                        if (detail->Warehouse)
                            break;
                    }
                }
            } else {
                detail->Warehouse = nullptr;
            }
        }
    } else if (line.type == AccountLine) {
        // The validated account is the one the line posts to.
        detail->GLAccount = m_helper.GetGLAccount(line.code.trimmed());
    }
    detail->TaxMode = m_exclusive ? 0 : 1;
    detail->Description = line.description;
    detail->Quantity = line.quantity;
    detail->ToProcess = line.quantity;
    if (customerDocument() && !noSalesman(line.salesmanCode))
        detail->Representative =
            m_extended.GetSalesRepresentativeByID(m_helper.FindSalesRepresentativeByCode(line.salesmanCode));
    // An id of 0 means no tax code was given and takes the zero rate; other ids are looked up.
    detail->TaxType = line.taxId != 0 ? m_extended.GetTaxTypeById(line.taxId) : GetZeroTaxRate();
    detail->DiscountPercent = static_cast<double>(line.discountPercent);
    detail->Project = line.projectCode.isEmpty() ? nullptr : m_helper.GetProjectByCode(line.projectCode);
    detail->UnitCostPrice = 0;
    // With foreign amounts only the price is handed over; the tax worked out here is not passed
    // on.
    if (!m_foreignAmounts) {
        detail->UnitSellingPrice = line.price;
        detail->TotalTax = line.taxTotal;
        detail->TotalToProcessTax = detail->TotalTax;
    } else {
        detail->UnitSellingPriceForeign = line.price;
    }
    return detail;
}

void clsInvoiceHeaderEvoVer6::PostDocument(const QString& documentNumber)
{
    // Refused before anything is written: a kind the package has no document for, and a note
    // with no line before it to attach to.
    m_document = NewDocument();
    m_documentNumber = documentNumber;
    if (!m_document)
        fail(err::InvalidProcedureCall,
             u"The document type "_s + QString::number(m_docType) + u" cannot be posted to Evolution."_s);
    if (m_lines.front().type == NoteLine)
        fail(err::InvalidProcedureCall, u"The document starts with a note line, which has no line to belong to."_s);

    // Index of the latest item or account line, or 0 before the first one; notes attach to its
    // detail, which the loop has already stored.
    std::size_t lastLine = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        Line& line = m_lines[i];
        if (line.type == ItemLine || line.type == AccountLine) {
            WorkOutAmounts(line);
            lastLine = i;
        } else {
            line.code.clear();
            line.projectCode.clear();
        }
        if (line.type == NoteLine) {
            AddNote(line.description, lastLine);
            continue;
        }
        // Notes add no key: an item, a note and an item give the keys 0 and 2, in that order in
        // m_sdkOrder.
        m_sdkLines[key(i)] = NewDetail(line);
        m_sdkOrder.push_back(key(i));
    }

    // The document with all its lines, and the split setting switched off for it, are written
    // in one transaction: nobody else sees the setting off, and a failure leaves nothing.
    db::TransactionGuard guard(m_helper.database(1));
    bool restore = false;
    // Only a purchase order with a line whose price was negative is posted with the split setting
    // off. It is switched back only if it was on, so a company that had it off keeps it so.
    if (m_digit == 8 && m_negativeLine) {
        if (ReadInvGrvSplit()) {
            WriteInvGrvSplit(false);
            restore = true;
            // A new order, so that the new default applies.
            m_document = std::make_unique<evo::PurchaseOrder>();
        } else {
            m_extended.ReloadAllDefaults();
        }
    }
    // On failure the rollback switches the setting on again.
    FillHeader(*m_document);
    // FillHeader has already processed the document, so the hook sees it posted, and an exception
    // from the hook still rolls everything back.
    posted();
    if (restore)
        WriteInvGrvSplit(true);
    m_documentNumber = m_document->Reference;
    // The commit comes last, after the setting is on again; leaving the scope earlier by an
    // exception undoes the writes.
    guard.commit();
}

// Does more than its name says: after copying the header it adds the details and has the package
// process the document, so it must run inside PostDocument's transaction and after the details are
// built.
void clsInvoiceHeaderEvoVer6::FillHeader(evo::OrderDocument& document) const
{
    if (customerDocument())
        document.Account = m_helper.GetARAccount(m_customerCode);
    else
        document.Account = m_helper.GetAPAccount(m_customerCode);
    document.MessageLine1 = m_message[0];
    document.MessageLine2 = m_message[1];
    document.MessageLine3 = m_message[2];
    for (std::size_t i = 0; i < 5; ++i) {
        document.InvoiceTo.Line[i] = m_invoiceTo[i];
        document.DeliverTo.Line[i] = m_deliveryAddress[i];
    }
    document.InvoiceDate = m_date;
    document.OrderDate = m_date;
    document.DueDate = m_closingDate;
    document.DeliveryDate = m_closingDate;
    document.TaxMode = m_exclusive ? 0 : 1;
    document.DiscountPercent = m_discountPercent;
    if (customerDocument() && !noSalesman(m_salesmanCode))
        document.Representative = m_helper.GetSalesRepresentative(m_salesmanCode);
    document.SettlementTerms = m_terms != 0 ? m_extended.GetSettlementTermByID(m_terms) : nullptr;
    document.Project = m_costCode.isEmpty() ? nullptr : m_helper.GetProjectByCode(m_costCode);
    // The order list drives the loop because the map is sorted as text; at() raises for a missing
    // key instead of inserting an empty detail.
    for (const QString& k : m_sdkOrder)
        document.Detail.Add(m_sdkLines.at(k));
    switch (m_digit) {
    case 3:
        document.ExternalOrderNo = m_orderNumber;
        break;
    case 8:
        if (pIsWorksOrder)
            static_cast<evo::PurchaseOrder&>(document).SupplierInvoiceNo = m_orderNumber;
        else
            document.ExternalOrderNo = m_orderNumber;
        break;
    default:
        document.InvoiceNumber = m_orderNumber;
        break;
    }
    document.Description = DocumentDescription();
    if (!m_documentNumber.isEmpty()) {
        m_helper.ProcessDocumentWithCustomReference(document, m_documentNumber);
    } else {
        document.Save();
        document.Process();
    }
}

QString clsInvoiceHeaderEvoVer6::DocumentDescription() const
{
    QString text;
    // Builds the customer text by preference. With order number 1042 on a sales order, 0 gives
    // "Sales Order - Kestra Res. 1042", and 1 with the name Alpha gives "Alpha - Kestra Res.
    // 1042".
    const auto byPreference = [&](const QString& standard, const QString& joint) {
        switch (CustDocDescPref) {
        case 0:
            return standard + m_orderNumber;
        case 1:
            return m_customerName + joint + m_orderNumber;
        case 2:
            return CustomCustDocDesc + joint + m_orderNumber;
        default:
            return QString();
        }
    };
    switch (m_digit) {
    case 3:
        text = byPreference(u"Sales Order - Kestra Res. "_s, u" - Kestra Res. "_s);
        break;
    case 4:
        text = byPreference(u"Credit Note - Invoice "_s, u" - Invoice "_s);
        break;
    case 8:
        text = u"Purchase Order - Kestra Sub. "_s + m_orderNumber;
        break;
    case 9:
        text = u"Debit Note - Supplier Invoice "_s + m_orderNumber;
        break;
    default:
        break;
    }
    // The standard sales text has 26 characters, which leaves 14 for the order number. With a name
    // of 25 characters or more, the 15 of the joint text use up the rest and the number is cut
    // off.
    return text.left(40);
}

// Starts with AND, so it must follow an existing WHERE clause. Without a branch both null and 0
// match; branch 3 gives an exact match on 3.
QString clsInvoiceHeaderEvoVer6::BranchCondition() const
{
    if (m_branchId != 0)
        return u" AND OrdersDf_iBranchID = "_s + QString::number(m_branchId);
    return u" AND (OrdersDf_iBranchID IS NULL "_s + u"OR OrdersDf_iBranchID = 0)"_s;
}

bool clsInvoiceHeaderEvoVer6::ReadInvGrvSplit()
{
    const db::RecordsetPtr rs =
        m_dml.ExecuteQueryRS(u"SELECT bInvGrvSplit FROM OrdersDf WHERE iModule = 1"_s + BranchCondition(), 1);
    if (!rs)
        return false;
    const bool split = !rs->eof() && DefaultForNull(rs->value(u"bInvGrvSplit"_s), u"BOOLEAN"_s).toBool();
    rs->close();
    return split;
}

void clsInvoiceHeaderEvoVer6::WriteInvGrvSplit(bool value)
{
    m_dml.ExecuteNonQuery(u"UPDATE OrdersDf SET bInvGRVSplit = '"_s + (value ? u"True"_s : u"False"_s) +
                              u"' WHERE iModule = 1"_s + BranchCondition(),
                          1);
    // The package's defaults are loaded anew so that a document made afterwards sees the changed
    // row; PostDocument relies on this when it makes its new order.
    m_extended.ReloadAllDefaults();
}

} // namespace qb::ledgerlink::lib
