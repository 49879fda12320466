#pragma once
// The workbench's search of earlier service instructions, for printing them again: by batch, by
// instruction number, or by due date within an area for one agent. The rows come in instruction
// number order, so the rows of one instruction stand together.

#include "hygiene/WorkbenchSites.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qb {

std::vector<WorkbenchColumn> HistoryColumns();

std::vector<WorkbenchRow> FillHistoryByBatch(std::int32_t batchNumber, WorkbenchFacts& facts);
std::vector<WorkbenchRow> FillHistoryBySINumber(const QString& documentNumber, WorkbenchFacts& facts);
// The agent compares whole, never as a pattern; a row is listed only when its site is in the area.
std::vector<WorkbenchRow> FillHistoryByDueDate(const QDate& dueDate, const QString& agent, const QString& areaCode,
                                               WorkbenchFacts& facts);

// The typed batch number, or the message that refuses it. A number outside 32 bits is not numeric.
std::optional<std::int32_t> ParseBatchNumber(const QString& text, QString& message);
// "SI" and the typed number with at least six digits ("12" gives SI000012), or the refusal.
std::optional<QString> ParseSINumber(const QString& text, QString& message);
// Why the due-date search cannot run; empty when it can.
QString DueDateSearchRefusal(const QString& areaText, const QString& agent);

inline constexpr const char* NoBatchFound = "No Matching Batch Number Found";
inline constexpr const char* NoNumberFound = "No Matching Transfer Number Found";
inline constexpr const char* NoDueDateFound = "No Transactions Found";

} // namespace qb
