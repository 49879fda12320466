/*
 * Loads and saves money documents: a header row in TransactionHeader, its lines in
 * TransactionLines and their preparations in TransactionLinePreparations. A save works from the
 * top down inside one database transaction, because lines need the header's key and preparations
 * and sub-lines need the line's key. The State of each object picks the statement, 0 for an insert
 * and 2 for an update, and becomes 1 once the object is written or loaded. Loading takes two
 * steps: the finders build headers without lines, and FindTransactionLines then fills the lines of
 * one document.
 */
#include "transactions/dlTransactions.h"

#include "transactions/HeldReads.h"
#include "transactions/TransactionSnapshot.h"
#include "transactions/clsTransactionShift.h"

#include "core/CompanyConnection.h"
#include "core/clsRate.h"
#include "items/collRates.h"
#include "core/RecordFields.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "platform/db/Connection.h"
#include "platform/db/DbError.h"
#include "platform/db/Driver.h"
#include "platform/db/ShapeRecordset.h"

#include <QStringList>
#include <functional>
#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

db::Connection& company()
{
    // Tested on each call, so a connection that is not there gives the object-closed error instead
    // of a null dereference.
    if (!CompanyConnection())
        throw db::objectClosed();
    return *CompanyConnection();
}

// ---- reading

Variant typed(db::Recordset& rs, const QString& column, const char* type)
{
    return NzTyped(rs.value(column), QString::fromLatin1(type));
}

QString text(db::Recordset& rs, const QString& column) { return typed(rs, column, "STRING").toString(); }
std::int32_t number(db::Recordset& rs, const QString& column) { return typed(rs, column, "LONG").toInt32(); }
Currency amount(db::Recordset& rs, const QString& column)
{
    // A null column reads as zero, so after loading it can no longer be told from a stored 0.
    const Variant v = rs.value(column);
    return v.isNull() ? Currency() : v.toCurrency();
}
bool flag(db::Recordset& rs, const QString& column) { return typed(rs, column, "BOOLEAN").toBool(); }
DateTime date(db::Recordset& rs, const QString& column) { return typed(rs, column, "DATE").toDate(); }

std::function<QString(const QString&)> shapeRewrite()
{
    // In mode 1 the caller gets a function that translates each Jet statement; in the other modes
    // it gets an empty std::function, which tests as false.
    if (SqlServerMode() == 1)
        return [](const QString& sql) { return TranslateJetSql(sql); };
    return {};
}

// ---- writing

void runStatement(const QString& sql) { ExecuteCompanySql(sql); }

// An UPDATE of one stored row: a row that is gone is the optimistic-update error, not a save.
void runRowUpdate(const QString& sql)
{
    // An UPDATE that matches no row is not an SQL error, so the count of affected rows is the one
    // sign that the row has gone.
    if (ExecuteCompanySql(sql) == 0)
        throw db::rowCannotBeLocated();
}

// Collects the SET list of an UPDATE as SQL text, for example "TableNum = 4, BookingNum = 7". The
// QString form of add takes finished SQL and inserts it as it stands, so plain text has to go
// through text(), which makes a literal of it first.
struct Assignments {
    QStringList parts;
    void add(const char* column, const QString& value) { parts << QString::fromLatin1(column) + u" = "_s + value; }
    void add(const char* column, Currency v) { add(column, SqlNumber(v)); }
    void add(const char* column, std::int32_t v) { add(column, SqlNumber(v)); }
    void add(const char* column, bool v) { add(column, SqlBoolean(v)); }
    void text(const char* column, const QString& v) { add(column, SqlString(v)); }
    QString joined() const { return parts.join(u", "_s); }
};

// Takes the highest number in the whole table, with no filter by shift or date, and adds 1: after
// 41 comes 42. MAX over no rows or only nulls is null, which gives 1. Nothing is reserved here, so
// the call belongs in the same write transaction that stores the order.
std::int32_t nextOrderNumber(const char* column)
{
    const QString c = QString::fromLatin1(column);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX("_s + c + u") as "_s + c + u" "_s +
                                                         u"FROM "_s + heldTable(u"TransactionHeader"_s),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (rs->eof() || rs->value(c).isNull())
        return 1;
    return rs->value(c).toInt32() + 1;
}

std::int32_t NextTakeAwayNumber() { return nextOrderNumber("TakeAwayNum"); }
std::int32_t NextDeliveryNumber() { return nextOrderNumber("DeliveryNumber"); }
std::int32_t NextBarSaleNumber() { return nextOrderNumber("BarSaleNum"); }

// A new row in one statement with a parameter for every value, its text built once from the
// names of the first row written (each caller adds the same columns in the same order); the key
// the database gave it. Each value is bound as a recordset's field of that column would have
// converted it: all are of their column's type already but the two 16-bit columns'.
struct NewRow {
    // The two lists run in step: the value at a position belongs to the column name at that
    // position.
    QStringList names;
    QList<Variant> values;
    void set(const char* column, const Variant& v)
    {
        names.append(QString::fromLatin1(column));
        values.append(v);
    }
    // A 16-bit column: out of its range is the overflow error, as the field's conversion raised.
    void setSmall(const char* column, std::int32_t v) { set(column, Variant(Variant(v).toInt16())); }
    // The text must name the columns in the order of the values, since parameters are matched by
    // position. The key is asked for straight after the insert; another insert placed between the
    // two calls could replace it.
    std::int32_t insert(const QString& text) const
    {
        ExecuteCompanySql(text, values);
        return company().driver().lastInsertId().toInt32();
    }
};

bool rowExists(const QString& sql, const QList<Variant>& params)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, params, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // One row is enough for the answer, so the set is not walked. It is closed before returning,
    // leaving no open cursor behind while the save goes on writing.
    const bool found = !rs->eof();
    rs->close();
    return found;
}

// No document joins a shift that was closed or cashed up: a sale saved after the close would sit
// where no cash-up or posting takes it. A share of a document already in that shift (unallocated
// funds allocated later, under the funds' own number) only moves money within it and may join it.
// Runs inside the save's write transaction, so a close cannot come between the check and the row.
void requireShiftTakesDocument(const clsTransaction& t)
{
    const QString reason = clsTransactionShift::NotOpenReason(t.ShiftNumber());
    if (reason.isEmpty())
        return;
    // Example: a closed shift holds document R100. Another row for R100 may still join it, while
    // R101 raises ShiftNotOpenError. The test for an empty number comes first because an
    // unnumbered document would otherwise match any row stored with an empty number and slip into
    // the closed shift.
    if (!t.DocumentNum().isEmpty() &&
        rowExists(u"SELECT ID FROM TransactionHeader WHERE ShiftNumber = ? AND DocumentNum = ?"_s,
                  {Variant(t.ShiftNumber()), Variant(t.DocumentNum())}))
        return;
    throw Error(ShiftNotOpenError, reason, u"SaveTransaction"_s);
}

// A stored document moved into another shift meets the same rule; one that stays in its shift
// (an order held open, a cash-up mark, a void) is written as before.
void requireMovedShiftTakesDocument(const clsTransaction& t)
{
    // This must run before the UPDATE, while the stored row still names the old shift. A row found
    // under the document's present shift number means that it has not moved. A blank shift number
    // passes without a query, and anything else counts as a move and needs an open shift.
    if (t.ShiftNumber().trimmed().isEmpty() ||
        rowExists(u"SELECT ID FROM TransactionHeader WHERE ID = ? AND ShiftNumber = ?"_s,
                  {Variant(t.Id()), Variant(t.ShiftNumber())}))
        return;
    clsTransactionShift::RequireOpen(t.ShiftNumber());
}

void insertTransaction(clsTransaction& t)
{
    // Checked before any value is gathered, so a refused document writes nothing and draws no key.
    requireShiftTakesDocument(t);
    NewRow row;
    const auto set = [&row](const char* column, const Variant& v) { row.set(column, v); };
    set("ShiftNumber", t.ShiftNumber());
    set("Price1", t.Price1());
    set("Price2", t.Price2());
    set("TableNum", t.TableNum());
    set("Status", t.Status());
    set("PrintBill", t.PrintBill());
    set("BookingNum", t.BookingNum());
    set("PaymentType", t.PaymentType());
    set("TransactionType", t.TransactionType());
    set("DocumentNum", t.DocumentNum());
    set("GroupNum", t.GroupNum());
    set("CustCode", t.CustCode());
    set("SupervisorEdit", t.SupervisorEdit());
    set("SupervisorDelete", t.SupervisorDelete());
    set("CreditNoteAmount", t.CreditNoteAmount());
    set("SupervisorCashupStatus", t.SupervisorCashupStatus());
    set("InvoiceNum", t.InvoiceNum());
    set("ContractNum", t.ContractNum());
    set("SuppCode", t.SuppCode());
    set("OrderType", t.OrderType());
    set("AgentCode", t.AgentCode());
    set("HeaderCostCode", t.HeaderCostCode());
    set("DeliveryNumber", t.DeliveryNumber());
    set("TakeAwayNum", t.TakeAwayNum());
    set("CashAmount", t.CashAmount());
    set("CreditCardAmount", t.CreditCardAmount());
    set("ChequeAmount", t.ChequeAmount());
    set("VoucherAmount", t.VoucherAmount());
    set("BankTransferAmount", t.BankTransferAmount());
    set("ChangeAmount", t.ChangeAmount());
    set("CreditCardType", t.CreditCardType());
    set("CreditCardNumber", t.CreditCardNumber());
    set("ChequeNumber", t.ChequeNumber());
    set("BankAccountNumber", t.BankAccountNumber());
    set("BankType", t.BankType());
    set("TaxAmount", t.TaxAmount());
    set("ServiceChargeAmount", t.ServiceChargeAmount());
    set("ServiceChargeRemoved", t.ServiceChargeRemoved());
    set("AccountAmount", t.AccountAmount());
    set("InHouseAmount", t.InHouseAmount());
    set("GroupAmount", t.GroupAmount());
    set("MultiStoreCode", t.MultiStoreCode());
    set("BarSaleNum", t.BarSaleNumber());
    set("DiscountPerc", t.DiscountPerc());
    set("TransactionName", t.TransactionName());
    set("SplitReceiptTotal", t.SplitReceiptTotal());
    set("ReceivedTotal", t.ReceivedTotal());
    set("Outstanding", t.Outstanding());
    set("IsSplitPayment", t.IsSplitPayment());
    set("OrderNumber", t.OrderNumber());
    set("LinkTrans", t.LinkTrans());
    row.setSmall("CBEntryType", t.CBEntryType());
    set("BranchId", t.BranchID());
    row.setSmall("NegRcptOriginalTranID", t.NegRcptOriginalTranID());
    set("NonSplitPayment", t.NonSplitPayment());
    set("CreationTimeStamp", clock::now());
    // The payment date is stored without its time of day.
    set("PaymentDate", DateTime::fromDate(t.PaymentDate().date()));
    // Being static, this text is built on the first call and reused for every later document,
    // while the values are gathered anew. The set calls above must therefore stay unconditional
    // and in a fixed order; leaving one out for some documents would put the values out of step
    // with the parameters.
    static const QString text = fields::insertIntoBound(u"TransactionHeader"_s, row.names);
    // The new key goes into the document at once because SaveTransaction copies it into every
    // line.
    t.setId(row.insert(text));
}

// Writes every column listed here, changed or not, so a document has to be loaded in full before
// it is updated; a field left at its default would overwrite the stored value. BranchId,
// NegRcptOriginalTranID, NonSplitPayment and CreationTimeStamp are not in the list and keep what
// the insert gave them. A new column needs an entry here as well as in insertTransaction and
// buildTransaction.
void updateTransaction(const clsTransaction& t)
{
    requireMovedShiftTakesDocument(t);
    Assignments a;
    a.add("Price1", t.Price1());
    a.add("Price2", t.Price2());
    a.add("ServiceChargeAmount", t.ServiceChargeAmount());
    a.add("TableNum", t.TableNum());
    a.add("Status", t.Status());
    a.add("PrintBill", t.PrintBill());
    a.add("TakeAwayNum", t.TakeAwayNum());
    a.add("BookingNum", t.BookingNum());
    a.add("PaymentType", t.PaymentType());
    a.add("TransactionType", t.TransactionType());
    a.text("DocumentNum", t.DocumentNum());
    a.add("GroupNum", t.GroupNum());
    a.text("CustCode", t.CustCode());
    a.add("SupervisorEdit", t.SupervisorEdit());
    a.add("SupervisorDelete", t.SupervisorDelete());
    a.add("CreditNoteAmount", t.CreditNoteAmount());
    a.add("SupervisorCashupStatus", t.SupervisorCashupStatus());
    a.text("InvoiceNum", t.InvoiceNum());
    a.add("ContractNum", t.ContractNum());
    a.text("SuppCode", t.SuppCode());
    a.add("DeliveryNumber", t.DeliveryNumber());
    a.add("OrderType", t.OrderType());
    a.text("AgentCode", t.AgentCode());
    a.text("HeaderCostCode", t.HeaderCostCode());
    a.add("PaymentDate", SqlDate(t.PaymentDate()));
    a.text("ShiftNumber", t.ShiftNumber());
    a.add("CashAmount", t.CashAmount());
    a.add("CreditCardAmount", t.CreditCardAmount());
    a.add("ChequeAmount", t.ChequeAmount());
    a.add("VoucherAmount", t.VoucherAmount());
    a.add("BankTransferAmount", t.BankTransferAmount());
    a.add("ChangeAmount", t.ChangeAmount());
    a.add("AccountAmount", t.AccountAmount());
    a.add("InHouseAmount", t.InHouseAmount());
    a.add("GroupAmount", t.GroupAmount());
    a.text("CreditCardType", t.CreditCardType());
    a.text("CreditCardNumber", t.CreditCardNumber());
    a.text("ChequeNumber", t.ChequeNumber());
    a.text("BankType", t.BankType());
    a.text("BankAccountNumber", t.BankAccountNumber());
    a.add("BarSaleNum", t.BarSaleNumber());
    a.text("MultiStoreCode", t.MultiStoreCode());
    a.add("TaxAmount", t.TaxAmount());
    a.add("ServiceChargeRemoved", t.ServiceChargeRemoved());
    a.add("DiscountPerc", t.DiscountPerc());
    a.text("TransactionName", t.TransactionName());
    a.add("SplitReceiptTotal", t.SplitReceiptTotal());
    a.add("ReceivedTotal", t.ReceivedTotal());
    a.add("Outstanding", t.Outstanding());
    a.add("IsSplitPayment", t.IsSplitPayment());
    a.text("OrderNumber", t.OrderNumber());
    a.add("LinkTrans", t.LinkTrans());
    a.add("CBEntryType", static_cast<std::int32_t>(t.CBEntryType()));
    runRowUpdate(u"UPDATE TransactionHeader SET "_s + a.joined() + u" WHERE Id = "_s + SqlNumber(t.Id()));
}

// A line's charge code; a line without a charge cannot be stored.
QString chargeCode(const clsTransactionLine& line)
{
    // The throw leaves SaveTransaction before its commit, so one line without a charge stops the
    // whole document from being saved.
    if (!line.Rate())
        throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
    return line.Rate()->Code();
}

// TransID and ParentItem must be set by the caller beforehand, as they are what ties the row to
// its document and its item. The new key is stored in the line for its preparations and sub-lines
// to use.
void insertTransactionLine(clsTransactionLine& line)
{
    NewRow row;
    const auto set = [&row](const char* column, const Variant& v) { row.set(column, v); };
    set("Rate", chargeCode(line));
    set("ReprintKitchen", line.ReprintKitchen());
    set("InclAmount", line.InclAmount());
    set("Qty", line.Qty());
    set("LineCostCode", line.LineCostCode());
    set("ParentItem", line.ParentItem());
    set("TransId", line.TransID());
    set("ServiceChargeIncl", line.ServiceChargeIncl());
    set("MultiStoreCode", line.MultiStoreCode());
    set("Discount", line.Discount());
    set("Remark", line.Remark());
    set("TaxCode", static_cast<std::int32_t>(line.TaxCode()));
    set("CNQty", line.CNQty());
    // A new line records the rate of its tax code as it stands now.
    set("TaxPerc", Currency::fromDouble(TaxRate(line.TaxCode())));
    static const QString text = fields::insertIntoBound(u"TransactionLines"_s, row.names);
    line.setId(row.insert(text));
}

void updateTransactionLine(const clsTransactionLine& line)
{
    Assignments a;
    a.text("Rate", chargeCode(line));
    a.add("ReprintKitchen", line.ReprintKitchen());
    a.add("InclAmount", line.InclAmount());
    a.add("Qty", line.Qty());
    a.text("LineCostCode", line.LineCostCode());
    a.add("ParentItem", line.ParentItem());
    a.add("TransId", line.TransID());
    // The rate comes from the line itself and TaxRate is not asked again, so editing an older line
    // does not bring in the rate of today.
    a.add("TaxPerc", line.TaxPerc());
    a.add("ServiceChargeIncl", line.ServiceChargeIncl());
    a.text("MultiStoreCode", line.MultiStoreCode());
    a.add("Discount", line.Discount());
    a.text("Remark", line.Remark());
    a.add("TaxCode", static_cast<std::int32_t>(line.TaxCode()));
    a.add("CNQty", line.CNQty());
    runRowUpdate(u"UPDATE TransactionLines SET "_s + a.joined() + u" WHERE Id = "_s + SqlNumber(line.Id()));
}

// State 1 meets neither test, so an unchanged line costs no statement. After this call a new line
// has its Id.
void writeLine(clsTransactionLine& line)
{
    if (line.State() == 0)
        insertTransactionLine(line);
    else if (line.State() == 2)
        updateTransactionLine(line);
}

// A preparation is addressed by its line and rate code together, not by a key of its own. Both
// must be set before an update or delete, and rows sharing the pair are changed together.
QString preparationKey(const clsPreparation& p)
{
    return u"TransactionLineId = "_s + SqlNumber(p.TransactionLineId()) + u" AND RateCode = "_s +
           SqlString(p.RateCode());
}

void InsertPreparation(const clsPreparation& p)
{
    runStatement(u"INSERT INTO TransactionLinePreparations (RateCode, TransactionLineId, Qty, Operator) "_s +
                 u"VALUES ("_s + SqlString(p.RateCode()) + u", "_s + SqlNumber(p.TransactionLineId()) + u", "_s +
                 SqlNumber(p.Qty()) + u", "_s + SqlNumber(p.Operator()) + u")"_s);
}

void UpdatePreparation(const clsPreparation& p)
{
    runRowUpdate(u"UPDATE TransactionLinePreparations SET Qty = "_s + SqlNumber(p.Qty()) + u", Operator = "_s +
                 SqlNumber(p.Operator()) + u" WHERE "_s + preparationKey(p));
}

void DeletePreparation(const clsPreparation& p)
{
    // Unlike an update, a delete that matches no row is accepted, since the preparation is gone
    // either way.
    runStatement(u"DELETE FROM TransactionLinePreparations WHERE "_s + preparationKey(p));
}

void savePreparations(clsTransactionLine& line)
{
    for (const PreparationPtr& p : line.Preparations()) {
        // A new line gets its Id in writeLine, so preparations learn it only now. The insert and
        // the key of the update both read it.
        p->setTransactionLineId(line.Id());
        if (p->State() == 0)
            InsertPreparation(*p);
        else if (p->State() == 2)
            UpdatePreparation(*p);
        // Set for every preparation, whichever branch ran, so that saving the document again does
        // not insert the same row twice.
        p->setState(1);
    }
    for (const PreparationPtr& p : line.RemovedPreparations())
        DeletePreparation(*p);
    line.RemovedPreparations().Clear();
}

// The line is written first because everything below it refers to its Id. Sub-lines go through
// writeLine and not back through saveLine, so the nesting handled here is one level deep.
void saveLine(clsTransactionLine& line)
{
    writeLine(line);
    savePreparations(line);
    for (const TransactionLinePtr& sub : line.Lines()) {
        // ParentItem is what lets FindTransactionLines hang the sub-line under its item again on
        // loading. With a new item stored as Id 10, its sub-lines are written with ParentItem 10.
        sub->setParentItem(line.Id());
        sub->setTransID(line.TransID());
        writeLine(*sub);
        sub->setState(1);
    }
    for (const TransactionLinePtr& sub : line.RemovedLines())
        runStatement(u"DELETE FROM TransactionLines WHERE Id = "_s + SqlNumber(sub->Id()));
    line.RemovedLines().Clear();
    line.setState(1);
}

// Deletes each removed line with what hangs on it and records the deletion in
// TransactionDeleteLog. It has no transaction of its own: it relies on the one in SaveTransaction,
// so that the deletes and their log rows are kept or dropped together.
void saveRemovedLines(clsTransaction& t)
{
    for (const TransactionLinePtr& line : t.RemovedLines()) {
        // Rows that refer to the line go before the line itself. The collections in memory decide
        // whether these deletes are sent, so the line must have been loaded with its preparations
        // and sub-lines.
        if (line->Preparations().Count() > 0)
            runStatement(u"DELETE FROM TransactionLinePreparations WHERE TransactionLineId = "_s +
                         SqlNumber(line->Id()));
        if (line->Lines().Count() > 0)
            runStatement(u"DELETE FROM TransactionLines WHERE ParentItem = "_s + SqlNumber(line->Id()) +
                         u" AND TransId = "_s + SqlNumber(line->TransID()));
        runStatement(u"DELETE FROM TransactionLines WHERE Id = "_s + SqlNumber(line->Id()));

        const std::shared_ptr<clsUser>& user = CurrentUser();
        // The log row needs a signed-in user with an active shift. Without one the save fails
        // before its commit, so no line disappears unlogged. A document with no removed lines
        // never reaches this test.
        if (!user || !user->ActiveShift())
            throw Error(err::ObjectNotSet, u"Object variable or With block variable not set"_s);
        const DateTime now = clock::now();
        // One row is logged for each removed line, under the shift of the user who is deleting,
        // which may differ from the document's shift. Sub-lines deleted along with it get no row
        // of their own.
        runStatement(u"INSERT INTO TransactionDeleteLog (ShiftNum, TransId, UserId, Reason, [TimeStamp], "_s
                     u"ItemDeleted, InclAmount) VALUES ("_s +
                     SqlString(user->ActiveShift()->ShiftNumber()) + u", "_s + SqlNumber(line->TransID()) + u", "_s +
                     SqlNumber(static_cast<std::int32_t>(user->Id())) + u", '', "_s + SqlDateTime(now) + u", "_s +
                     SqlString(line->RateCode()) + u", "_s + SqlNumber(line->InclAmount()) + u")"_s);
    }
    // Emptied so that a second save of the same document does not log the same deletions again.
    t.RemovedLines().Clear();
}

} // namespace

// Defined here, where collRates.h is included, because destroying the list held in m_charges needs
// the complete class.
dlTransactions::dlTransactions() = default;
dlTransactions::~dlTransactions() = default;

std::shared_ptr<clsRate> dlTransactions::chargeOf(const QString& code)
{
    // The list is filled on first use and then kept, so a document of 30 lines loads the charges
    // once and not 30 times. Charges changed later are not seen by an object that already holds
    // its list.
    if (!m_charges) {
        m_charges = std::make_unique<collRates>();
        m_charges->FindItemIncl(QString(), u"Code"_s);
    }
    return m_charges->GetRate(code);
}

// Builds a document from the current row without moving the set, and gives null at its end. Lines
// are not read here. Most columns go through helpers that deal with nulls, but Id is read directly
// as the row's key.
TransactionPtr dlTransactions::buildTransaction(db::Recordset& rs)
{
    if (rs.eof())
        return nullptr;
    auto t = std::make_shared<clsTransaction>();
    t->setId(rs.value(u"Id"_s).toInt32());
    t->setShiftNumber(text(rs, u"ShiftNumber"_s));
    t->setPrice1(amount(rs, u"Price1"_s));
    t->setPrice2(amount(rs, u"Price2"_s));
    t->setTableNum(number(rs, u"TableNum"_s));
    t->setStatus(flag(rs, u"Status"_s));
    t->setPrintBill(flag(rs, u"PrintBill"_s));
    t->setOrderType(number(rs, u"OrderType"_s));
    t->setTakeAwayNum(number(rs, u"TakeAwayNum"_s));
    t->setBookingNum(number(rs, u"BookingNum"_s));
    t->setGroupNum(number(rs, u"GroupNum"_s));
    t->setPaymentType(number(rs, u"PaymentType"_s));
    t->setTransactionType(number(rs, u"TransactionType"_s));
    t->setDocumentNum(text(rs, u"DocumentNum"_s));
    t->setCustCode(text(rs, u"CustCode"_s));
    t->setCreationTimeStamp(date(rs, u"CreationTimeStamp"_s));
    t->setContractNum(number(rs, u"ContractNum"_s));
    t->setSuppCode(text(rs, u"SuppCode"_s));
    t->setDeliveryNumber(number(rs, u"DeliveryNumber"_s));
    t->setAgentCode(text(rs, u"AgentCode"_s));
    t->setHeaderCostCode(text(rs, u"HeaderCostCode"_s));
    t->setPaymentDate(date(rs, u"PaymentDate"_s));
    t->setSplitReceiptTotal(amount(rs, u"SplitReceiptTotal"_s));
    t->setReceivedTotal(amount(rs, u"ReceivedTotal"_s));
    t->setOutstanding(amount(rs, u"Outstanding"_s));
    t->setIsSplitPayment(flag(rs, u"IsSplitPayment"_s));
    t->setOrderNumber(text(rs, u"OrderNumber"_s));
    t->setLinkTrans(number(rs, u"LinkTrans"_s));
    t->setSupervisorDelete(flag(rs, u"SupervisorDelete"_s));
    t->setCashAmount(amount(rs, u"CashAmount"_s));
    t->setCreditCardAmount(amount(rs, u"CreditCardAmount"_s));
    t->setChequeAmount(amount(rs, u"ChequeAmount"_s));
    t->setVoucherAmount(amount(rs, u"VoucherAmount"_s));
    t->setBankTransferAmount(amount(rs, u"BankTransferAmount"_s));
    t->setChangeAmount(amount(rs, u"ChangeAmount"_s));
    t->setCreditCardNumber(text(rs, u"CreditCardNumber"_s));
    t->setCreditCardType(text(rs, u"CreditCardType"_s));
    t->setChequeNumber(text(rs, u"ChequeNumber"_s));
    t->setBankType(text(rs, u"BankType"_s));
    t->setBankAccountNumber(text(rs, u"BankAccountNumber"_s));
    t->setTaxAmount(amount(rs, u"TaxAmount"_s));
    t->setServiceChargeAmount(amount(rs, u"ServiceChargeAmount"_s));
    t->setServiceChargeRemoved(flag(rs, u"ServiceChargeRemoved"_s));
    t->setAccountAmount(amount(rs, u"AccountAmount"_s));
    t->setInHouseAmount(amount(rs, u"InHouseAmount"_s));
    t->setGroupAmount(amount(rs, u"GroupAmount"_s));
    t->setMultiStoreCode(text(rs, u"MultiStoreCode"_s));
    t->setBarSaleNumber(number(rs, u"BarSaleNum"_s));
    t->setDiscountPerc(amount(rs, u"DiscountPerc"_s));
    t->setTransactionName(text(rs, u"TransactionName"_s));
    t->setInvoiceNum(text(rs, u"InvoiceNum"_s));
    t->setCreditNoteAmount(amount(rs, u"CreditNoteAmount"_s));
    t->setCBEntryType(static_cast<std::int16_t>(number(rs, u"CBEntryType"_s)));
    t->setBranchID(number(rs, u"BranchId"_s));
    t->setNegRcptOriginalTranID(number(rs, u"NegRcptOriginalTranID"_s));
    t->setNonSplitPayment(flag(rs, u"NonSplitPayment"_s));
    t->setSupervisorEdit(flag(rs, u"SupervisorEdit"_s));
    t->setSupervisorCashupStatus(flag(rs, u"SupervisorCashupStatus"_s));
    // Set after all the other setters, so that a loaded document counts as stored and unchanged
    // whatever they do to the state.
    t->setState(1);
    return t;
}

// Reads from the current row to the end and leaves the set there, still open, for the caller to
// close. No rows give an empty collection, not null.
std::shared_ptr<collTransactions> dlTransactions::FindTransactionsFromRecordset(db::Recordset& rs)
{
    auto result = std::make_shared<collTransactions>();
    while (!rs.eof()) {
        result->Add(buildTransaction(rs));
        rs.moveNext();
    }
    return result;
}

std::shared_ptr<collTransactions> dlTransactions::FindShiftActiveTransactions(const QString& shiftNumber,
                                                                              std::int32_t orderType)
{
    QString order;
    // Each order type is sorted by the number that SaveTransaction draws for it, and type 0 by its
    // table. Any other type gets no ORDER BY, so its rows come in whatever order the database
    // returns them.
    switch (orderType) {
    case 0: order = u" ORDER BY TableNum"_s; break;
    case 1: order = u" ORDER BY DeliveryNumber"_s; break;
    case 2: order = u" ORDER BY BarSaleNum"_s; break;
    case -1: order = u" ORDER BY TakeAwayNum"_s; break;
    default: break;
    }
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT * FROM TransactionHeader WHERE ShiftNumber = "_s + SqlString(shiftNumber) + u" AND OrderType = "_s +
            SqlNumber(orderType) + u" AND Status = True"_s + order,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Null means that there was no open set to read; a shift without matching documents gives an
    // empty collection instead. Callers have to tell the two apart.
    if (!rs->isOpen())
        return nullptr;
    auto result = FindTransactionsFromRecordset(*rs);
    rs->close();
    return result;
}

TransactionPtr dlTransactions::FindTransaction(std::int32_t id)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT * FROM TransactionHeader WHERE Id = "_s + SqlNumber(id) + u" ORDER BY Id"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const auto found = FindTransactionsFromRecordset(*rs);
    rs->close();
    // Positions count from 1, so Item(1) is the first match. An id that is not stored gives null.
    return found->Count() > 0 ? found->Item(1) : nullptr;
}

void dlTransactions::FindTransactionLines(clsTransaction& transaction, const QString& orderBy)
{
    const QString id = SqlNumber(transaction.Id());
    // Lines and preparations come as a parent and a child set related by line Id, so the
    // preparations are not queried line by line. orderBy goes into the statement as it stands and
    // must name at least one column, since ORDER BY with nothing after it is not valid SQL.
    const db::ShapeRecordsetPtr shape = db::openShapeRecordset(
        CompanyConnection(),
        u"SHAPE {SELECT * FROM TransactionLines WHERE TransId = "_s + id + u" ORDER BY "_s + orderBy +
            u"} AS TransactionLines APPEND ({SELECT po.* FROM (TransactionLines tl INNER JOIN "_s
            u"TransactionLinePreparations po ON po.TransactionLineId = tl.Id) WHERE tl.TransId = "_s +
            id + u"} AS TransactionLinePreparations RELATE Id TO TransactionLineId) AS TransactionLinePreparations"_s,
        shapeRewrite());
    auto lines = std::make_shared<collTransactionLines>();
    // Free components wait here until every line has been read, because orderBy may bring a
    // component before the item it belongs to.
    std::vector<TransactionLinePtr> held;
    db::Recordset& rs = shape->parent();
    for (; !rs.eof(); rs.moveNext()) {
        auto line = std::make_shared<clsTransactionLine>();
        line->setId(number(rs, u"Id"_s));
        line->setTransID(number(rs, u"TransId"_s));
        line->setReprintKitchen(flag(rs, u"ReprintKitchen"_s));
        line->setQty(amount(rs, u"Qty"_s));
        line->setLineCostCode(text(rs, u"LineCostCode"_s));
        line->setParentItem(number(rs, u"ParentItem"_s));
        line->setRate(chargeOf(rs.value(u"Rate"_s).toString()));
        line->setInclAmount(amount(rs, u"InclAmount"_s));
        line->setTaxPerc(amount(rs, u"TaxPerc"_s));
        line->setServiceChargeIncl(amount(rs, u"ServiceChargeIncl"_s));
        line->setMultiStoreCode(text(rs, u"MultiStoreCode"_s));
        line->setDiscount(amount(rs, u"Discount"_s));
        line->setRemark(text(rs, u"Remark"_s));
        line->setTaxCode(static_cast<std::int16_t>(number(rs, u"TaxCode"_s)));
        line->setCNQty(amount(rs, u"CNQty"_s));
        // The chapter holds the preparations of the parent's current row, so it has to be fetched
        // before the loop moves on.
        const db::RecordsetPtr preparations = shape->chapter(u"TransactionLinePreparations"_s);
        for (; !preparations->eof(); preparations->moveNext()) {
            auto p = std::make_shared<clsPreparation>();
            p->setRate(chargeOf(preparations->value(u"RateCode"_s).toString()));
            p->setTransactionLineId(number(*preparations, u"TransactionLineId"_s));
            p->setQty(amount(*preparations, u"Qty"_s));
            p->setOperator(number(*preparations, u"Operator"_s));
            p->setState(1);
            line->Preparations().AddLine(p);
        }
        line->setState(1);
        // A priced component stays a line of the document; a free one belongs under its item.
        if (line->ParentItem() == 0 || line->InclAmount() != Currency())
            lines->AddLine(line);
        else
            held.push_back(line);
    }
    for (const TransactionLinePtr& line : held) {
        if (const TransactionLinePtr parent = lines->FindId(line->ParentItem()))
            parent->Lines().AddLine(line);
    }
    // Attached only when complete, so an error while reading leaves the document with the lines it
    // had.
    transaction.setLines(lines);
}

void dlTransactions::SaveTransaction(clsTransaction& t, const std::function<void(clsTransaction&)>& numbering)
{
    // Taken before the numbering callback and the order numbers can change the document, so that a
    // failed save has an unchanged state to go back to.
    TransactionSnapshot before(t);
    try {
        db::TransactionGuard guard(company());
        // The caller's numbering runs inside the transaction and ahead of the insert, so a number
        // it reads and the row that uses it are covered by the same commit.
        if (numbering)
            numbering(t);
        // Only a new document draws an order number; type 0 and types not listed draw none. State
        // 1 skips the header altogether, though its lines are still looked at below.
        if (t.State() == 0) {
            // Order numbers are drawn under the write lock, so no two orders share one.
            if (t.OrderType() == -1)
                t.setTakeAwayNum(NextTakeAwayNumber());
            else if (t.OrderType() == 1)
                t.setDeliveryNumber(NextDeliveryNumber());
            else if (t.OrderType() == 2)
                t.setBarSaleNumber(NextBarSaleNumber());
            insertTransaction(t);
        } else if (t.State() == 2) {
            updateTransaction(t);
        }
        // Runs whatever the state of the header, so a changed line in an unchanged document is
        // still saved. The Id is copied into every line first, as a new document has only just
        // received it.
        if (t.Lines()) {
            for (const TransactionLinePtr& line : *t.Lines()) {
                line->setTransID(t.Id());
                saveLine(*line);
            }
        }
        saveRemovedLines(t);
        guard.commit();
        // Set after the commit, since until then the header row can still be lost.
        t.setState(1);
    } catch (...) {
        // Keys, numbers and states given along the way belong to rows that were never committed.
        // Left in place, they would make a second attempt update rows that do not exist, so the
        // snapshot is put back before the error goes on to the caller.
        before.restore();
        throw;
    }
}

// Writes the header alone and always as an update, without looking at State; an Id that matches no
// row raises the row-cannot-be-located error. Lines and removed lines are left untouched. No
// snapshot is needed, because updateTransaction takes the document as const and the state changes
// only after the commit.
void dlTransactions::SaveZeroTransaction(clsTransaction& t)
{
    db::TransactionGuard guard(company());
    updateTransaction(t);
    guard.commit();
    t.setState(1);
}

} // namespace qb
