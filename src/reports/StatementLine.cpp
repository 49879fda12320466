/*
 * Supplies the pieces a customer statement is built from: a recordset held in memory, rows with
 * their heading filled in, the balance from before the period and small lookups in the company
 * database. Rows go in through AddStatementRow once CreateStatementRecordset has opened the
 * recordset. The balance rests on three rules kept apart: which documents count
 * (StatementDocumentsSql), their unsigned amount (StatementDocumentAmount) and their side
 * (StatementSideOf). The database is only read here.
 */
#include "reports/StatementLine.h"

#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Both the name list and the recordset are made from this array, so they can't drift apart.
// AddStatementRow repeats many of the names as literals, so a renamed field must be changed there
// too.
const char* const Fields[] = {"ParentId",        "CustName",     "CustAddress1",  "CustAddress2", "CustAddress3",
                              "CustAddress4",    "CustAddress5", "CompName",      "CompAddress1", "CompAddress2",
                              "CompAddress3",    "CompAddress4", "CompAddress5",  "SuppAddress3", "CompTel",
                              "CompFax",         "CompCell",     "CustAmountDue", "Date",         "Period",
                              "LineDescription", "LineDate",     "LineDebit",     "LineReference", "LineCredit",
                              "ProvisionalInvoiceNote"};

// First column of the first row, or a default Variant when the query finds nothing; the callers'
// NzTyped turns that into 0 or "".
Variant firstValue(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Variant value;
    if (!rs->eof())
        value = rs->field(0).value();
    rs->close();
    return value;
}

QString text(const Variant& value) { return NzTyped(value, NzType::String).toString(); }

} // namespace

QStringList StatementFieldNames()
{
    QStringList names;
    for (const char* name : Fields)
        names << QString::fromLatin1(name);
    return names;
}

db::RecordsetPtr CreateStatementRecordset()
{
    // Texts take any length, so that a long name or description is kept whole.
    auto statement = std::make_shared<db::Recordset>();
    // ParentId is the one number. The fields accept null because AddStatementRow leaves the line
    // fields, CustAmountDue and SuppAddress3 unset.
    for (const char* name : Fields)
        statement->appendField(QString::fromLatin1(name),
                               qstrcmp(name, "ParentId") == 0 ? db::DataType::Integer : db::DataType::VarChar, 0,
                               db::fieldattr::MayBeNull | db::fieldattr::IsNullable);
    // Opened only after the fields are added, since there is no table to take columns from.
    statement->open(db::CursorType::Static, db::LockType::Optimistic);
    return statement;
}

// Needs Parameters() to be loaded, as it is dereferenced at once. The new row is left pending,
// without an update.
void AddStatementRow(db::Recordset& rs, std::int32_t parentId, const StatementHeading& heading)
{
    const clsParameters& p = *Parameters();
    rs.addNew();
    rs.setValue(u"ParentId"_s, parentId);
    rs.setValue(u"CompName"_s, p.CompanyName());
    // Branch addresses count from 0 and the fields from 1: BranchAddress(0) goes to CompAddress1.
    for (std::int16_t i = 0; i < 5; ++i)
        rs.setValue(u"CompAddress"_s + QString::number(i + 1), p.BranchAddress(i));
    rs.setValue(u"CompTel"_s, p.BranchTel().left(20));
    rs.setValue(u"CompFax"_s, p.BranchFax());
    rs.setValue(u"CompCell"_s, p.Cell().left(20));
    rs.setValue(u"CustName"_s, heading.customerNumber + u" - "_s + heading.customerDescription);
    // The array's five entries match CustAddress1 to CustAddress5; a longer array would need
    // further names in Fields.
    for (std::size_t i = 0; i < heading.customerAddress.size(); ++i)
        rs.setValue(u"CustAddress"_s + QString::number(i + 1), heading.customerAddress[i]);
    rs.setValue(u"Date"_s, u"Date and time report printed : "_s + vbFormat(Variant(clock::now()), u"General Date"_s));
    rs.setValue(u"Period"_s, u"Statement for the period "_s + StatementDateText(heading.dateFrom.date()) + u" to "_s +
                                 StatementDateText(heading.dateTo.date()));
    rs.setValue(u"ProvisionalInvoiceNote"_s, p.ProvisionalInvoiceNote());
}

void SortLinesByDate(std::vector<StatementLine>& lines)
{
    // std::sort would not keep the order within a day. An invalid QDate is less than any valid
    // one, so undated lines come first.
    std::stable_sort(lines.begin(), lines.end(),
                     [](const StatementLine& a, const StatementLine& b) { return a.Date < b.Date; });
}

QString StatementAmountText(Currency amount) { return vbFormat(Variant(amount), u"##,##0.00"_s); }

QString StatementDateText(const QDate& day) { return vbFormat(Variant(DateTime::fromDate(day)), u"Short Date"_s); }

// A type not listed gives None and so leaves the balance unchanged; a new money type must be added
// to one of the lists to count.
StatementSide StatementSideOf(std::int32_t type)
{
    switch (type) {
    case 0: case 6: case 9: case 10: case 11: case 14: case 16: case 17: case 18: case 19: case 21:
        return StatementSide::Debit;
    case 1: case 2: case 3: case 7: case 15: case 22:
        return StatementSide::Credit;
    default:
        return StatementSide::None;
    }
}

// The join with the IS NULL test keeps only documents that have no row in
// TransactionDeletedPayments. NOT IN is not true for a null type, so those documents drop out too.
// The text ends inside the WHERE clause, which lets callers append further AND conditions.
QString StatementDocumentsSql(const QString& code)
{
    return u"SELECT TransactionHeader.* FROM TransactionHeader LEFT JOIN TransactionDeletedPayments ON "_s
           u"TransactionHeader.Id = TransactionDeletedPayments.TransId WHERE TransactionDeletedPayments.TransId IS NULL "_s
           u"AND TransactionType NOT IN (4, 5) AND CustCode = "_s + SqlString(code);
}

// The stored sign is dropped because the side decides it: -150 and 150 both give 150, and a null
// price counts as 0.
Currency StatementDocumentAmount(const Variant& price)
{
    const Currency amount = NzTyped(price, NzType::Currency).toCurrency();
    return amount < Currency() ? -amount : amount;
}

QString StatementDayLiteral(const QDate& day) { return u"#"_s + DateToText(DateTime::fromDate(day), false) + u"#"_s; }

// The test is strictly before dateFrom, so documents of that day belong to the period itself. For
// example, a type 0 document of 500 and a type 1 document of -200 give debit 500 and credit 200,
// so 300 is returned; more credit than debit gives a negative balance.
Currency GetBroughtForwardBalance(const QString& code, const QDate& dateFrom)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(StatementDocumentsSql(code) + u" AND PaymentDate < "_s +
                                                         StatementDayLiteral(dateFrom),
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    Currency debit, credit;
    for (; !rs->eof(); rs->moveNext()) {
        const Currency amount = StatementDocumentAmount(rs->value(u"Price1"_s));
        const StatementSide side = StatementSideOf(NzTyped(rs->value(u"TransactionType"_s), NzType::Integer).toInt32());
        if (side == StatementSide::Debit)
            debit += amount;
        else if (side == StatementSide::Credit)
            credit += amount;
    }
    rs->close();
    return debit - credit;
}

std::int32_t GetGroupContractID(std::int32_t contractNumber)
{
    return NzTyped(firstValue(u"SELECT ContractID FROM Groups WHERE [Number] = "_s + SqlNumber(contractNumber)),
                   NzType::Integer)
        .toInt32();
}

QString GetGroupOrderNumber(std::int32_t contractNumber)
{
    return text(firstValue(u"SELECT OrderNum FROM Groups WHERE [Number] = "_s + SqlNumber(contractNumber)));
}

QString GetInvoiceNumberById(std::int32_t transactionId)
{
    return text(firstValue(u"SELECT InvoiceNum FROM TransactionHeader WHERE Id = "_s + SqlNumber(transactionId)));
}

// Without an ORDER BY, the database decides which number is returned when a contract has several
// documents of type 14.
QString GetContractInvoiceNumber(std::int32_t contractNumber)
{
    return text(firstValue(u"SELECT InvoiceNum FROM TransactionHeader WHERE GroupNum = "_s + SqlNumber(contractNumber) +
                           u" AND TransactionType = 14"_s));
}

} // namespace qb
