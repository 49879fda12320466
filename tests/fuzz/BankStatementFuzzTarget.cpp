// The bank's statement file under every reading the set-up allows: the first four bytes choose
// the lines per transaction, the date format and the columns; the rest is the file. Every
// payment read is dated and above zero.

#include "fuzz/ReaderFuzz.h"
#include "platform/types/Error.h"
#include "pos/BankStatementFile.h"

#include <cstdint>

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return 0;
    BankStatementSettings settings;
    settings.TransactionLines = static_cast<std::int16_t>(1 + data[0] % 4);
    settings.DateFormatIndex = data[1] % 12;
    settings.ColPosDate = static_cast<std::int16_t>(1 + (data[2] & 7));
    settings.ColPosDesc = static_cast<std::int16_t>(1 + (data[2] >> 4 & 7));
    settings.ColPosAmount = static_cast<std::int16_t>(1 + (data[3] & 7));
    settings.TotalAmountColumns = static_cast<std::int16_t>(1 + (data[3] >> 4 & 7));
    const QString path = fuzz::inputFile(reinterpret_cast<const char*>(data) + 4, size - 4, QStringLiteral("statement.csv"));
    try {
        const std::optional<QStringList> lines = ReadStatementFileLines(path);
        if (!lines)
            fuzz::fail(QStringLiteral("the file written was not found"));
        for (const StatementTransaction& t : ReadStatementTransactions(*lines, settings)) {
            if (!t.LineDate.isValid())
                fuzz::fail(QStringLiteral("a payment without a date: ") + t.DateText);
            if (t.Amount <= Currency())
                fuzz::fail(QStringLiteral("a payment of no amount: ") + t.Amount.toString());
        }
    } catch (const Error& e) {
        fuzz::fail(QStringLiteral("the file raised %1: %2").arg(e.number()).arg(e.description()));
    }
    return 0;
}
