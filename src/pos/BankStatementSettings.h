#pragma once
// How the bank's statement file is read: lines per transaction, the date format and the column
// positions, kept in section ProcessBankStatements of the settings file.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace qb {

class clsINIFiler;

// The twelve date formats in list order: 0 to 7 with separators, 8 to 11 without.
const QStringList& StatementDateFormats();
inline constexpr int FirstFormatWithoutSeparators = 8;

struct BankStatementSettings {
    std::int16_t TransactionLines = 1;
    int DateFormatIndex = 0;
    std::int16_t ColPosDate = 1;
    std::int16_t ColPosDesc = 1;
    std::int16_t ColPosAmount = 1;
    std::int16_t TotalAmountColumns = 4;
};

// A missing, empty or non-numeric key gives its default; an unknown date format the first.
BankStatementSettings ReadBankStatementSettings(const clsINIFiler& ini);

// The texts the set-up boxes hold, written back as they are when the window closes.
struct BankStatementBoxes {
    QString TransactionLines;
    QString DateFormat;
    QString ColPosDate;
    QString ColPosDesc;
    QString ColPosAmount;
    QString TotalAmountColumns;
};
void WriteBankStatementSettings(clsINIFiler& ini, const BankStatementBoxes& boxes);

// A box's text after it loses the focus, and the setting taken from it.
struct SetupBoxEntry {
    QString Text;
    std::int16_t Value = 0;
};
// "1" for text that is not a 16-bit number or lies above the number of columns.
SetupBoxEntry ValidateColumnPosition(const QString& text, std::int16_t totalColumns);
// "4" for text that is not a 16-bit number or lies above 10.
SetupBoxEntry ValidateTotalColumns(const QString& text);
// "1" for text that is not a 16-bit number.
SetupBoxEntry ValidateTransactionLines(const QString& text);

} // namespace qb
