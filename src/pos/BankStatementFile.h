#pragma once
// The bank's statement file: comma-separated lines in the Windows-1252 code page, a received
// payment being one or more lines whose first gives the date and the amount.

#include "pos/BankStatementSettings.h"
#include "platform/types/Currency.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace qb {

// The lines of the file, CR LF or LF; nothing when no file is at the path, no lines when it
// cannot be read.
std::optional<QStringList> ReadStatementFileLines(const QString& path);

// The field at a 1-based position among the first totalColumns fields of the line; empty beyond
// them, beyond the line's last field, or below 1. Fields are cut at every comma, taken literally.
QString StatementField(const QString& line, int position, int totalColumns);

// Blanks removed, read in the workstation's number format; zero for text that is no number.
Currency ReadStatementAmount(const QString& text);

// The date the text gives in the format of the list index, month and day carried over as a date
// serial carries them; nothing when the text gives no date.
std::optional<QDate> ParseStatementDate(const QString& text, int formatIndex);

// One received payment: the date text as the file writes it, the date, the descriptions of its
// lines joined by blanks, and the amount (above zero).
struct StatementTransaction {
    QString DateText;
    QDate LineDate;
    QString Description;
    Currency Amount;
};

// The received payments of the file's lines. Lines before the first dated one are passed over one
// at a time; after it, a line that is no receipt is passed over with the rest of its transaction.
QList<StatementTransaction> ReadStatementTransactions(const QStringList& lines, const BankStatementSettings& settings);

} // namespace qb
