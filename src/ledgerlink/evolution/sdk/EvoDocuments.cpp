/*
 * Stores sales and purchase documents as one InvNum header row plus one _btblInvoiceLines row per
 * line. Save and Process both end in OrderDocument::write and differ only in the state they pass,
 * so the checks, the reference handling and the SQL are the same for both. A document that already
 * has an id is deleted and inserted again under that id, within one transaction. The derived kinds
 * take part through virtual hooks; only PurchaseOrder overrides them, using a setting it reads
 * when constructed.
 */
#include "ledgerlink/evolution/sdk/EvoDocuments.h"

#include "core/modGeneral/FieldReading.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib::evo {

namespace {

const QString Source = u"OrderDocument"_s;

// A missing object is stored as id 0, not as NULL, so optional parts such as the project or
// representative can be left unset.
template <class T>
Variant idOf(const std::shared_ptr<T>& object)
{
    return Variant(object ? object->ID() : 0);
}

// The package's own numbers run per kind: "INV00001", "CRN00001", "GRV00001", "RTS00001".
QString numberPrefix(std::int32_t kind)
{
    // Kind 4 and any number not listed fall to the default.
    switch (kind) {
    case 1:
        return u"INV"_s;
    case 2:
        return u"CRN"_s;
    case 3:
        return u"GRV"_s;
    default:
        return u"RTS"_s;
    }
}

// References are unique per kind only, so a sales order and a credit note may share one. The state
// is not part of the test: an unprocessed document holds its reference too. ownId leaves out the
// document's own row, so that it can be saved again; for a new document it is 0.
bool referenceTaken(const db::ConnectionPtr& db, std::int32_t kind, const QString& reference, std::int32_t ownId)
{
    const db::RecordsetPtr rs = db->openRecordset(
        u"SELECT COUNT(*) AS N FROM InvNum WHERE DocType = ? AND InvNumber = ? AND AutoIndex <> ?"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly, {Variant(kind), Variant(reference), Variant(ownId)});
    const bool taken = NzTyped(rs->value(u"N"_s), u"LONG"_s).toInt32() > 0;
    rs->close();
    return taken;
}

} // namespace

// Keeps the current state, so saving a document after Process leaves it processed.
void OrderDocument::Save()
{
    write(m_state);
}

// Writes the document once with state 1, whether or not it was saved before; no separate Save is
// needed.
void OrderDocument::Process()
{
    write(1);
}

// The account check and the refusal of the kind come before the transaction, so a document that
// fails them touches nothing. They apply to Save as well as to Process.
void OrderDocument::write(std::int32_t state)
{
    if (!Account)
        throw Error(err::AdoFail, u"The document has no account"_s, Source);
    if (const QString why = refusal(); !why.isEmpty())
        throw Error(err::AdoFail, why, Source);
    const db::ConnectionPtr db = ComHelper::process().database(1);
    db::TransactionGuard guard(db);
    // Inside the write lock, so that two workstations cannot both take a reference.
    QString reference = Reference.trimmed();
    // An unprocessed document may stay without a reference, and an empty one is not checked for
    // duplicates.
    if (reference.isEmpty() && state == 1) {
        const db::RecordsetPtr rs = db->openRecordset(
            u"SELECT COUNT(*) AS N FROM InvNum WHERE DocType = ? AND DocState = 1"_s, db::CursorType::ForwardOnly,
            db::LockType::ReadOnly, {Variant(m_kind)});
        // The count is only a starting point, as references can also be set by hand. With three
        // processed sales orders the first try is INV00004; if that is taken, INV00005 follows,
        // until a free one is found.
        std::int32_t n = NzTyped(rs->value(u"N"_s), u"LONG"_s).toInt32();
        rs->close();
        do
            reference = numberPrefix(m_kind) + u"%1"_s.arg(++n, 5, 10, QLatin1Char('0'));
        while (referenceTaken(db, m_kind, reference, m_id));
    } else if (!reference.isEmpty() && referenceTaken(db, m_kind, reference, m_id)) {
        throw Error(err::AdoFail, u"A document of this kind with the reference '"_s + reference + u"' exists already"_s,
                    Source);
    }

    const std::int32_t id = m_id != 0 ? m_id : nextId(db, u"AutoIndex"_s, u"InvNum"_s);
    // The lines are replaced as a whole, so lines removed from the object vanish from the table
    // and the rest get new line ids. The document id stays the same.
    if (m_id != 0) {
        db->execute(u"DELETE FROM _btblInvoiceLines WHERE iInvoiceID = ?"_s, {Variant(id)});
        db->execute(u"DELETE FROM InvNum WHERE AutoIndex = ?"_s, {Variant(id)});
    }
    // Bound by position: these 21 values, five lines for each of the two addresses, then branch
    // and split flag make up the 33 columns of the INSERT.
    QList<Variant> header{Variant(id),
                          Variant(m_kind),
                          Variant(state),
                          Variant(reference),
                          idOf(Account),
                          Variant(Description),
                          Variant(InvoiceDate),
                          Variant(OrderDate),
                          Variant(DueDate),
                          Variant(DeliveryDate),
                          Variant(TaxMode),
                          Variant(DiscountPercent),
                          idOf(Representative),
                          idOf(Project),
                          idOf(SettlementTerms),
                          Variant(ExternalOrderNo),
                          Variant(InvoiceNumber),
                          Variant(supplierInvoiceNo()),
                          Variant(MessageLine1),
                          Variant(MessageLine2),
                          Variant(MessageLine3)};
    for (const QString& line : InvoiceTo.Line)
        header << Variant(line);
    for (const QString& line : DeliverTo.Line)
        header << Variant(line);
    header << Variant(ComHelper::process().branchId()) << Variant(invGrvSplit() ? 1 : 0);
    db->execute(u"INSERT INTO InvNum (AutoIndex, DocType, DocState, InvNumber, AccountID, Description, InvDate, "_s
                u"OrderDate, DueDate, DeliveryDate, iTaxMode, InvDisc, DocRepID, ProjectID, iSettlementTermsID, "_s
                u"ExtOrderNum, InvoiceNumber, cSupplierInvoiceNo, Message1, Message2, Message3, Address1, Address2, "_s
                u"Address3, Address4, Address5, PAddress1, PAddress2, PAddress3, PAddress4, PAddress5, "_s
                u"InvNum_iBranchID, bInvGrvSplit) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "_s
                u"?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                header);
    // Read once and counted up in the loop: with 40 as the highest id, three lines get ids 41 to
    // 43 and line numbers 1 to 3.
    std::int32_t lineId = nextId(db, u"idInvoiceLines"_s, u"_btblInvoiceLines"_s);
    std::int32_t number = 0;
    for (const OrderDetailPtr& l : Detail.lines())
        db->execute(u"INSERT INTO _btblInvoiceLines (idInvoiceLines, iInvoiceID, iLineNo, cDescription, fQuantity, "_s
                    u"fQtyToProcess, iTaxMode, fUnitPrice, fUnitPriceForeign, fUnitCost, fTaxAmount, "_s
                    u"fQtyToProcessTax, fLineDiscount, iTaxTypeID, iStockCodeID, iWarehouseID, iGLAccountID, "_s
                    u"iProjectID, iLineRepID, cLineNotes) "_s
                    u"VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                    {Variant(lineId++), Variant(id), Variant(++number), Variant(l->Description), Variant(l->Quantity),
                     Variant(l->ToProcess), Variant(l->TaxMode), Variant(l->UnitSellingPrice),
                     Variant(l->UnitSellingPriceForeign), Variant(l->UnitCostPrice), Variant(l->TotalTax),
                     Variant(l->TotalToProcessTax), Variant(l->DiscountPercent), idOf(l->TaxType),
                     idOf(l->InventoryItem), idOf(l->Warehouse), idOf(l->GLAccount), idOf(l->Project),
                     idOf(l->Representative), Variant(l->Note)});
    // The object takes over id, state and reference only after the commit, so a throw before this
    // leaves it as it was and the call can be repeated.
    guard.commit();
    m_id = id;
    m_state = state;
    Reference = reference;
}

// The setting is read once, for the branch in force at this moment; a later change of branch or
// setting does not reach this object.
PurchaseOrder::PurchaseOrder() : OrderDocument(3)
{
    const ComHelper& helper = ComHelper::process();
    // Without a branch, a row with NULL or 0 counts. With one, only that branch's own row does;
    // there is no fall-back to the general row.
    const QString branch = helper.branchId() != 0
                               ? u"OrdersDf_iBranchID = %1"_s.arg(helper.branchId())
                               : u"(OrdersDf_iBranchID IS NULL OR OrdersDf_iBranchID = 0)"_s;
    const db::RecordsetPtr rs =
        helper.database(1)->openRecordset(u"SELECT bInvGrvSplit FROM OrdersDf WHERE iModule = 1 AND "_s + branch);
    // No row means no split; the eof test must come first, as there is no value to read then.
    m_split = !rs->eof() && NzTyped(rs->value(u"bInvGrvSplit"_s), u"BOOLEAN"_s).toBool();
    rs->close();
}

// Applies only with the split on. The first line with a negative Quantity refuses the whole
// document; zero passes, and ToProcess is not looked at.
QString PurchaseOrder::refusal() const
{
    if (!m_split)
        return QString();
    for (const OrderDetailPtr& line : Detail.lines())
        if (line->Quantity < 0)
            return u"A purchase order that returns goods cannot be processed while invoices and goods received "_s
                   u"notes are kept apart"_s;
    return QString();
}

} // namespace qb::ledgerlink::lib::evo
