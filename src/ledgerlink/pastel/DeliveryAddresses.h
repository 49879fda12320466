#pragma once
// The default delivery address (the one whose code is blank) of every customer of a company, read
// in one pass over "accdeliv.dat" with the record manager's filtered extended reads, in the
// file's key order. Only the first 288 bytes of each record travel: they hold the same fields in
// every layout, so each item is a clsDeliveryAddresses whatever the version.

#include "ledgerlink/modLedgerlink/KeyedCollection.h"
#include "ledgerlink/pastel/clsDeliveryAddresses.h"

#include "core/AccountingLink/ByteArray.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb::ledgerlink::lib {

class DeliveryAddresses {
public:
    using Address = KeyedCollection<clsDeliveryAddresses>::Item;

    void Clear();
    // Replaces the items with the company's default addresses; none when the file does not open.
    void LoadAllDefaultDeliveryAddresses();
    // Stores the folder; always 0.
    std::int16_t SetDataPath(const QString& path);
    std::int32_t Count() const;
    // Positions 1 to Count; error 5 for any other.
    Address Item(const Variant& index) const;
    std::vector<Address> NewEnum() const;
    // The same reads as LoadAllDefaultDeliveryAddresses, each address handed to `take` in key
    // order in one record loaded afresh for each, with no items kept.
    void eachDefaultAddress(const std::function<void(const clsDeliveryAddresses&)>& take) const;

    // The extended-read request of the blank code with the signature ("UC" or "EG") and room for
    // the reply.
    static ByteArray BuildDefaultAddressFilter(const QString& signature, std::int16_t extractLength);

private:
    // Each batch of the filtered reads, as it comes.
    void readBatches(const std::function<void(const ByteArray&)>& batch) const;
    void AddAddressesFromBatch(const ByteArray& buffer, std::int16_t extractLength);

    QString m_folder;
    KeyedCollection<clsDeliveryAddresses> m_items;
};

} // namespace qb::ledgerlink::lib
