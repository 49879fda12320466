#include "ledgerlink/pastel/statements/CustomerStatement.h"

#include "ledgerlink/Customer.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/Periods.h"
#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include <optional>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {


QString textAt(const ByteArray& buffer, std::int32_t from, std::int32_t width)
{
    std::vector<std::uint8_t> bytes(buffer.at(from), buffer.at(from) + width);
    return AnsiText::fromBytes(bytes).trimmed();
}

// Key 0 of the transaction file as text: the kind, the code in 7 characters and the period value
// (16-bit little-endian; zero bytes at its end are the key buffer's). Nothing when the value has a
// byte that the text of a key cannot carry.
std::optional<QString> firstKey(const QString& code, std::int16_t periodValue)
{
    const auto v = static_cast<std::uint16_t>(periodValue);
    const std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(v & 0xFF), static_cast<std::uint8_t>(v >> 8)};
    const std::size_t carried = bytes[1] != 0 ? 2 : bytes[0] != 0 ? 1 : 0;
    const QString period = AnsiText::fromBytes(bytes.data(), carried);
    const std::vector<std::uint8_t> wanted(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(carried));
    if ((carried == 2 && bytes[0] == 0) || AnsiText::toBytes(period) != wanted)
        return std::nullopt;
    return u"D"_s + code.left(7).leftJustified(7, u' ') + period;
}

} // namespace

std::int16_t CustomerStatement::SetDataPathResult(const QString& pstrDataPath)
{
    m_folder = pstrDataPath;
    m_descriptionWidth = GetCompanyVersion(pstrDataPath) > 9 ? 60 : 36;
    return 0;
}

void CustomerStatement::AddBroughtForwardLine(const QString& code, std::int16_t firstPeriod)
{
    Customer customer;
    customer.SetDataPath(m_folder);
    customer.LoadFromID(code);
    const qb::Currency balance = customer.BalanceForPeriod(static_cast<std::int16_t>(firstPeriod - 1));
    if (balance == qb::Currency{})
        return;
    CustomerStatementLine line;
    line.TransactionDate = DateTime::fromDate(PeriodStartDate(m_folder, firstPeriod));
    line.Description = u"BROUGHT FORWARD"_s;
    line.Amount = balance;
    m_lines.push_back(line);
}

ByteArray CustomerStatement::BuildStatementRequest(const QString& begin, const QString& code, std::int16_t fromValue,
                                                   std::int16_t toValue, std::int16_t maxRejects) const
{
    const std::int32_t length = extractLength();
    const auto records = static_cast<std::int16_t>(ReplyRoom / (length + RecordHead));
    clsByteArrayBuilder b;
    b.AddInteger(72);
    b.AddString(begin, false);
    b.AddInteger(maxRejects);
    b.AddInteger(4);
    b.AddFilterTerm(0, 1, 0, 1, 1);
    b.AddString(u"D"_s, false);
    b.AddFilterTerm(0, 7, 1, 1, 1);
    b.AddString(code.left(7).leftJustified(7, u' '), false);
    b.AddFilterTerm(1, 2, 13, 5, 1);
    b.AddInteger(fromValue);
    b.AddFilterTerm(1, 2, 13, 6, 0);
    b.AddInteger(toValue);
    b.AddExtractor(records, {{4, 15}, {8, 21}, {5, 29}, {8, 34}, {static_cast<std::int16_t>(m_descriptionWidth), 84}});
    b.MakeSize(2 + records * (length + RecordHead));
    return b.Product();
}

void CustomerStatement::AddStatementLines(const ByteArray& reply)
{
    const auto count = static_cast<std::int32_t>(BytesToNumber(reply, 0, 1, false));
    const std::int32_t stride = extractLength() + RecordHead;
    clsConversions conversions;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t from = 8 + stride * i;
        if (!reply.holds(from) || !reply.holds(from + extractLength() - 1))
            break;
        CustomerStatementLine line;
        const ByteArray date(0, std::vector<std::uint8_t>(reply.at(from), reply.at(from) + 4));
        line.TransactionDate = DateTime::fromDate(PastelDateToDate(date));
        line.Reference = textAt(reply, from + 4, 8);
        line.JobCode = textAt(reply, from + 12, 5);
        const ByteArray amount(0, std::vector<std::uint8_t>(reply.at(from + 17), reply.at(from + 17) + 8));
        line.Amount = qb::Currency::fromDouble(conversions.ConvertByteArrayToDouble(amount));
        line.Description = textAt(reply, from + 25, m_descriptionWidth);
        m_lines.push_back(line);
    }
}

void CustomerStatement::GenerateStatement(const QString& pstrCustomerCode, std::int16_t pintPeriodFrom,
                                          std::int16_t pintPeriodTo)
{
    AddBroughtForwardLine(pstrCustomerCode, pintPeriodFrom);
    clsBtrvAPI client;
    client.OpenConnection(m_folder + u"\\acctrn.dat"_s, QString());
    if (client.Status()) {
        const auto fromValue = static_cast<std::int16_t>(pintPeriodFrom + 100);
        const auto toValue = static_cast<std::int16_t>(pintPeriodTo + 100);
        // Key 0 orders by the account, then the period: from the customer's first line of the range
        // every record passes until the first that does not, and none after it can, so one reject
        // ends the scan there instead of at the end of the file.
        const std::optional<QString> key = firstKey(pstrCustomerCode, fromValue);
        if (key)
            client.GetGreaterOrEqual(*key, 0);
        else
            client.GetFirst(0);
        const std::int16_t maxRejects = key ? 1 : 0;
        // No record to scan from (an empty file, or none at or after the key): no transactions.
        if (client.LastStatus() == btr::Success) {
            QString begin = u"UC"_s;
            for (;;) {
                client.setRecord(BuildStatementRequest(begin, pstrCustomerCode, fromValue, toValue, maxRejects));
                client.GetNextExtended();
                const std::int16_t status = client.LastStatus();
                // The reply that comes with the end of the file or the reject limit counts; any
                // other failure ends the read rather than go round again.
                if (status == btr::Success || status == btr::EndOfFile || status == btr::FilterLimitReached)
                    AddStatementLines(client.Record());
                else
                    break;
                if (client.Eof())
                    break;
                begin = u"EG"_s;
            }
        }
    }
    client.CloseConnection();
}

} // namespace qb::ledgerlink::lib
