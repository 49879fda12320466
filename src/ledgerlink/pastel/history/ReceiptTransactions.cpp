/*
 * Reads a customer's receipts by having the record manager filter the receipt file and return one
 * matching record per request. The company version picks a field table; that table both converts
 * the records and gives the offsets the filter compares, so the request and the reading cannot
 * disagree about where a field lies. LoadAllReceiptTransactionsForCustomer opens the file, sets a
 * position with GetFirst, then repeats an extended get until the end, adding each receipt in the
 * order found. A ReceiptTransaction needs its layout selected before its other members are used.
 */
#include "ledgerlink/pastel/history/ReceiptTransactions.h"

#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/history/HistoryReaders.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

constexpr std::int32_t Text = 0;
constexpr std::int32_t Integer = 1;
constexpr std::int32_t Float = 2;
constexpr std::int32_t Byte = 21;
// The width of the account field in both tables. The filter term and the check on the customer
// code rely on it too, so the three have to agree.
constexpr std::int32_t AccountWidth = 7;

// Field order is record order, since the offsets are summed from it. The loop does not move
// `index` itself: it counts on SetFieldDescriptor to advance it to the next field.
FieldTable table(std::initializer_list<std::pair<std::int32_t, std::int16_t>> fields)
{
    FieldTable t(fields.size());
    std::int16_t index = 0;
    for (const auto& [type, width] : fields)
        SetFieldDescriptor(t, type, width, index);
    return t;
}

FieldTable ver07Table()
{
    return table({{Integer, 4}, {Text, 8}, {Text, 1}, {Text, 1}, {Text, 7}, {Integer, 2}, {Byte, 4}, {Byte, 1},
                  {Text, 40}, {Integer, 2}, {Float, 8}});
}

FieldTable ver09Table()
{
    return table({{Integer, 4}, {Text, 8}, {Byte, 1}, {Byte, 1}, {Text, 5}, {Text, 1}, {Text, 7}, {Integer, 2},
                  {Byte, 4}, {Byte, 1}, {Text, 40}, {Integer, 2}, {Float, 8}, {Float, 8}});
}

constexpr std::size_t Ver09Discount = 13;

} // namespace

// Loading a record of zeros gives the getters values to answer before a real record arrives.
ReceiptLayout::ReceiptLayout(FieldTable table, Fields fields) : m_table(std::move(table)), m_fields(fields)
{
    LoadFromByteArray(ByteArray::zeros(1, static_cast<std::size_t>(RecordLength())));
}

void ReceiptLayout::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    // The row is made at least as long as the table asks for, so the conversion does not run short
    // even if a table outgrows RecordLength().
    const ByteArray row = RecordBytesFrom(pbytRecordBuffer, pbytRecordBuffer.lower,
                                          std::max<std::int32_t>(RecordLength(), RecordAlignment::RecordLength(m_table)));
    RecordAlignment::RowToStruct(row, m_table, m_values);
}

QString ReceiptLayout::ReceiptNumber() const { return value<QString>(m_fields.receiptNumber); }
QString ReceiptLayout::GDC() const { return value<QString>(m_fields.gdc); }
QString ReceiptLayout::AccountNumber() const { return value<QString>(m_fields.accountNumber); }
QDate ReceiptLayout::ReceiptDate() const { return PastelDateToDate(value<PastelDateBytes>(m_fields.receiptDate)); }
QString ReceiptLayout::Description() const { return value<QString>(m_fields.description); }
double ReceiptLayout::AmountDue() const { return value<double>(m_fields.amountDue); }

// Adds up the widths of the fields before the account kind, counted from 0: 4 + 8 + 1 = 13 in the
// version 7 table and 4 + 8 + 1 + 1 + 5 = 19 in the version 9 one.
std::int16_t ReceiptLayout::GDCOffset() const
{
    std::int32_t at = 0;
    for (std::size_t i = 0; i < m_fields.gdc; ++i)
        at += m_table[i].length;
    return static_cast<std::int16_t>(at);
}

// Holds because the account number directly follows the account kind in both tables: 13 + 1 = 14,
// and 19 + 1 = 20.
std::int16_t ReceiptLayout::AccountNumberOffset() const
{
    return static_cast<std::int16_t>(GDCOffset() + m_table[m_fields.gdc].length);
}

clsReceiptTransactionVer07::clsReceiptTransactionVer07() : ReceiptLayout(ver07Table(), {1, 3, 4, 6, 8, 10}) {}

clsReceiptTransactionVer09::clsReceiptTransactionVer09() : ReceiptLayout(ver09Table(), {1, 5, 6, 8, 10, 12}) {}

double clsReceiptTransactionVer09::Discount() const
{
    return value<double>(Ver09Discount);
}

// Versions are listed one by one, so a number between them, such as 12, gets no layout. A further
// version has to be added here before its receipts can be read.
std::unique_ptr<ReceiptLayout> ReceiptLayoutFor(std::int16_t companyVersion)
{
    switch (companyVersion) {
    case 7:
    case 8:
        return std::make_unique<clsReceiptTransactionVer07>();
    case 9:
    case 10:
    case 11:
    case 14:
    case 17:
    case 18:
    case 19:
        return std::make_unique<clsReceiptTransactionVer09>();
    default:
        return nullptr;
    }
}

ReceiptLayout& ReceiptTransaction::layout() const
{
    if (!m_layout)
        ImplementationNotSet();
    return *m_layout;
}

void ReceiptTransaction::LoadFromReply(const ByteArray& reply)
{
    layout().LoadFromByteArray(RecordBytesFrom(reply, reply.lower + 8, layout().RecordLength()));
}

std::int16_t ReceiptTransactions::SetDataPath(const QString& pstrDataPath)
{
    m_dataPath = pstrDataPath;
    return 0;
}

ByteArray ReceiptTransactions::BuildReceiptRequest(const QString& begin, const ReceiptTransaction& receipt,
                                                   const QString& accountKind, const QString& customerCode,
                                                   std::int16_t extractLength)
{
    const ReceiptLayout& layout = receipt.layout();
    clsByteArrayBuilder b;
    // The length of the request itself: 8 bytes of head, 8 for the kind term (7 and its 1-byte
    // value), 14 for the account term (7 and 7) and 8 for the extractor. Adding a term or changing
    // a width changes this number.
    b.AddInteger(38);
    b.AddString(begin, false);
    b.AddInteger(0); // rejects
    b.AddInteger(2); // terms
    b.AddFilterTerm(0, 1, layout.GDCOffset(), 1, 1); // and
    b.AddString(accountKind.left(1).leftJustified(1, u' '), false);
    b.AddFilterTerm(0, AccountWidth, layout.AccountNumberOffset(), 1, 0);
    b.AddString(customerCode.left(AccountWidth).leftJustified(AccountWidth, u' '), false);
    b.AddExtractor(1, {{extractLength, 0}});
    // The reply comes back in the same buffer, with 8 bytes in front of the record: 94 extracted
    // bytes need 102.
    b.MakeSize(extractLength + 8);
    return b.Product();
}

void ReceiptTransactions::LoadAllReceiptTransactionsForCustomer(const QString& pstrCustomerCode)
{
    Clear();
    // No account has a code wider than the field: cutting it would list another's receipts.
    if (pstrCustomerCode.size() > AccountWidth)
        return;
    const std::int16_t version = GetCompanyVersion(m_dataPath);
    clsBtrvAPI client;
    client.OpenConnection(m_dataPath + u"\\accrecpt.dat"_s, QString());
    const ClosingConnection closing(client);
    // A record shorter than the bytes taken reads its missing bytes as zero.
    const std::int32_t fileLength = client.Status() ? client.Record().upper() : 0;
    // The extended get scans on from the current position, so one has to be set first.
    client.GetFirst(0);
    // The first pass starts with the first record itself: a step back before it would leave the
    // position on it, and the scan would begin after it.
    QString begin = u"UC"_s;
    for (;;) {
        // A new object for each pass, because the collection keeps it. It is made before the
        // request, which takes its offsets from the receipt's layout; on a version without one the
        // RecordLength call below raises error 91. The one made for the last pass, which finds
        // nothing, is dropped.
        auto receipt = std::make_shared<ReceiptTransaction>();
        receipt->SelectReceiptLayout(version);
        // Takes no more than the file's records hold. If the file did not open, its length is 0
        // and the full 94 is used.
        const auto extract = static_cast<std::int16_t>(
            fileLength > 0 ? std::min<std::int32_t>(receipt->RecordLength(), fileLength) : receipt->RecordLength());
        client.setRecord(BuildReceiptRequest(begin, *receipt, u"D"_s, pstrCustomerCode, extract));
        client.GetNextExtended();
        if (client.Eof())
            break;
        receipt->LoadFromReply(client.Record());
        m_store.Add(receipt);
        // Later passes start after the record just returned; starting on the current record again
        // would return the same receipt without end.
        begin = u"EG"_s;
    }
}

} // namespace qb::ledgerlink::lib
