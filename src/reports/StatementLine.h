#pragma once
// What the customer statement designers share: one line of a statement before it becomes a row,
// the statement recordset with its heading fields, the stable date sort and the contract and
// invoice lookups of the descriptions. Database errors reach the caller.

#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace qb {

struct StatementLine {
    QDate Date;
    QString Reference;
    QString Description;
    QString Debit;
    QString Credit;
};

// The heading of every row: who is stated and for which period.
struct StatementHeading {
    QString customerNumber;
    QString customerDescription;
    std::array<QString, 5> customerAddress;
    DateTime dateFrom;
    DateTime dateTo;
};

// The statement's 26 fields, in their order.
QStringList StatementFieldNames();
// A new, empty, open recordset backed by no table.
db::RecordsetPtr CreateStatementRecordset();
// Adds a row with its heading fields filled; the caller fills the line and saves it.
void AddStatementRow(db::Recordset& statement, std::int32_t parentId, const StatementHeading& heading);
// Earliest day first; lines of one day keep their order.
void SortLinesByDate(std::vector<StatementLine>& lines);

// "##,##0.00" in the workstation's separators.
QString StatementAmountText(Currency amount);
// The workstation's short date form.
QString StatementDateText(const QDate& day);

// The side of a money document's amount by its type; None for a type stated by its date only.
enum class StatementSide { None, Debit, Credit };
StatementSide StatementSideOf(std::int32_t transactionType);
// The customer's money documents that are stated: not voided payments, not of types 4 and 5.
QString StatementDocumentsSql(const QString& customerCode);
// The absolute value of a document's Price1.
Currency StatementDocumentAmount(const Variant& price);
// Debits less credits of the customer's money documents before the day.
Currency GetBroughtForwardBalance(const QString& customerCode, const QDate& dateFrom);
// A date literal of the day.
QString StatementDayLiteral(const QDate& day);

// The Groups row of the contract number: its ContractID (0 when none) and OrderNum ("" when none).
std::int32_t GetGroupContractID(std::int32_t contractNumber);
QString GetGroupOrderNumber(std::int32_t contractNumber);
// InvoiceNum of the document of that Id, or "".
QString GetInvoiceNumberById(std::int32_t transactionId);
// InvoiceNum of a contract invoice of the contract, or "".
QString GetContractInvoiceNumber(std::int32_t contractNumber);

} // namespace qb
