/*
 * Scans the delivery address file with a filter that the record manager applies, so that only
 * matching records reach the program, many to a reply. readBatches runs the scan and hands each
 * reply to a callback; LoadAllDefaultDeliveryAddresses splits the replies into items that stay in
 * the list, while eachDefaultAddress shows them one by one through a single reused record. Both
 * read from the folder given to SetDataPath, which has to be set first.
 */
#include "ledgerlink/pastel/DeliveryAddresses.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

constexpr std::int16_t ExtractLength = 288;

} // namespace

ByteArray DeliveryAddresses::BuildDefaultAddressFilter(const QString& signature, std::int16_t extractLength)
{
    // Integer division, so only whole records are asked for; room left over for part of one stays
    // unused.
    const auto records = static_cast<std::int16_t>(ReplyRoom / (extractLength + RecordHead));
    clsByteArrayBuilder b;
    b.AddInteger(0);
    b.AddString(signature, false);
    b.AddInteger(0);  // rejects
    b.AddInteger(1);  // one term: the code at 6, three characters, equal to three blanks
    b.AddFilterTerm(0, 3, 6, 1, 0);
    b.AddString(u"   "_s, false);
    b.AddExtractor(records, {{extractLength, 0}});
    // Taken before MakeSize, so the length covers the request alone and not the room added for the
    // reply; the integer 0 at the front is its place.
    b.SetLeadingBytesToIndicateSize();
    const std::int32_t size = (extractLength + RecordHead) * records + 2;
    if (size > 0)
        b.MakeSize(size);
    return b.Product();
}

void DeliveryAddresses::Clear()
{
    m_items.Clear();
}

void DeliveryAddresses::LoadAllDefaultDeliveryAddresses()
{
    Clear();
    readBatches([&](const ByteArray& batch) { AddAddressesFromBatch(batch, ExtractLength); });
}

// `take` gets the same object each time, so a reference kept after the call shows the next
// address: copy what has to last.
void DeliveryAddresses::eachDefaultAddress(const std::function<void(const clsDeliveryAddresses&)>& take) const
{
    clsDeliveryAddresses address;
    address.SetDataPath(m_folder);
    constexpr std::size_t stride = ExtractLength + RecordHead;
    readBatches([&](const ByteArray& batch) {
        const auto count = static_cast<std::int32_t>(BytesToNumber(batch, 0, 1, false));
        std::int32_t whole = 0;
        // Counts only records whose last byte arrived: the first needs byte 8 + 288 - 1 = 295. A
        // reply cut short loses its incomplete tail.
        while (whole < count && batch.holds(8 + static_cast<std::int32_t>(stride) * whole + ExtractLength - 1))
            ++whole;
        if (whole == 0)
            return;
        // The batch's records in one copy, which the record reads in place.
        const std::size_t span = static_cast<std::size_t>(whole - 1) * stride + ExtractLength;
        const auto rows = std::make_shared<const std::vector<std::uint8_t>>(batch.at(8), batch.at(8) + span);
        for (std::int32_t i = 0; i < whole; ++i) {
            address.LoadFromReply(rows, static_cast<std::size_t>(i) * stride);
            take(address);
        }
    });
}

void DeliveryAddresses::readBatches(const std::function<void(const ByteArray&)>& batch) const
{
    clsBtrvAPI client;
    client.OpenConnection(m_folder + u"\\accdeliv.dat"_s, QString());
    if (client.Status()) {
        client.GetFirst(0);
        // An empty file has no current record to scan from: nothing to split.
        if (client.LastStatus() == btr::Success) {
            // "UC" starts at the current record, so the first one is tested too; "EG" starts after
            // it, so later rounds do not take a record twice.
            const ByteArray first = BuildDefaultAddressFilter(u"UC"_s, ExtractLength);
            const ByteArray next = BuildDefaultAddressFilter(u"EG"_s, ExtractLength);
            const ByteArray* request = &first;
            for (;;) {
                // The reply comes back in the same record buffer, so the request is set anew each
                // round.
                client.setRecord(*request);
                client.GetNextExtended();
                const std::int16_t status = client.LastStatus();
                // The batch that comes with the end of the file counts; after an error the
                // scan stops rather than go round again.
                if (status == btr::Success || status == btr::EndOfFile || status == btr::FilterLimitReached)
                    batch(client.Record());
                if (client.Eof())
                    break;
                request = &next;
            }
        }
    }
    client.CloseConnection();
}

void DeliveryAddresses::AddAddressesFromBatch(const ByteArray& buffer, std::int16_t extractLength)
{
    const auto count = static_cast<std::int32_t>(BytesToNumber(buffer, 0, 1, false));
    const std::int32_t stride = extractLength + RecordHead;
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t from = 8 + stride * i;
        if (!buffer.holds(from) || !buffer.holds(from + extractLength - 1))
            break;
        std::vector<std::uint8_t> bytes(buffer.at(from), buffer.at(from) + extractLength);
        auto address = std::make_shared<clsDeliveryAddresses>();
        address->SetDataPath(m_folder);
        address->LoadFromByteArray(ByteArray(1, std::move(bytes)));
        m_items.Add(std::move(address));
    }
}

std::int16_t DeliveryAddresses::SetDataPath(const QString& path)
{
    m_folder = path;
    return 0;
}

std::int32_t DeliveryAddresses::Count() const
{
    return m_items.Count();
}

DeliveryAddresses::Address DeliveryAddresses::Item(const Variant& index) const
{
    // Checked in 64 bits before narrowing: 4294967297 would otherwise turn into position 1. An
    // index that is not numeric becomes 0 and so raises the same error.
    const std::int64_t position = index.isNumeric() ? index.toInt64() : 0;
    if (position < 1 || position > Count())
        throw Error(err::InvalidProcedureCall, u"Invalid procedure call or argument"_s, u"Ledgerlink"_s);
    return m_items.at(static_cast<std::int32_t>(position));
}

std::vector<DeliveryAddresses::Address> DeliveryAddresses::NewEnum() const
{
    return m_items.items();
}

} // namespace qb::ledgerlink::lib
