#include "ledgerlink/support/CompanyFolder.h"

#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {

namespace {

constexpr std::uint16_t kSegmented = 0x0010;

void put16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v)
{
    out[at] = static_cast<std::uint8_t>(v & 0xFF);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

std::uint16_t customerLength(int version)
{
    if (version == 6)
        return 1091;
    if (version == 7 || version == 8)
        return 1092;
    // Version 10 keeps the version 9 record; 11 and later the 12.16 one.
    if (version == 9 || version == 10)
        return 1096;
    return 1373;
}

std::uint16_t byVersion(int version, std::uint16_t v6, std::uint16_t v7, std::uint16_t v8, std::uint16_t v9,
                        std::uint16_t later)
{
    switch (version) {
    case 6:
        return v6;
    case 7:
        return v7;
    case 8:
        return v8;
    case 9:
        return v9;
    default:
        return later;
    }
}

// A file of one record, keyed on its first byte.
CatalogueFile singleRecordFile(const QString& name, std::uint16_t length)
{
    return {name, length, {{{1, 1, Duplicates | Modifiable, StringType}}}};
}

} // namespace

std::vector<CatalogueFile> CatalogueFor(int version)
{
    std::vector<CatalogueFile> files;
    // Customers: key 0 the 6-character code at offset 2, key 1 the 40-character name at offset 8.
    files.push_back({u"accmasd.dat"_s,
                     customerLength(version),
                     {{{3, 6, Modifiable, StringType}}, {{9, 40, Duplicates | Modifiable, StringType}}}});
    // Suppliers: key 0 the 6-character code, key 1 the 40-character name, both two bytes further
    // on from version 10, behind the category number.
    const std::uint16_t supplierShift = version >= 10 ? 2 : 0;
    files.push_back({u"accmasc.dat"_s,
                     byVersion(version, 1333, 1333, 1333, 1337, static_cast<std::uint16_t>(version == 10 ? 1337 : 1614)),
                     {{{static_cast<std::uint16_t>(1 + supplierShift), 6, Modifiable, StringType}},
                      {{static_cast<std::uint16_t>(7 + supplierShift), 40, Duplicates | Modifiable, StringType}}}});
    files.push_back(singleRecordFile(u"accprmdc.dat"_s, byVersion(version, 1636, 1636, 1644, 1652, 1655)));
    files.push_back(singleRecordFile(u"accprmst.dat"_s, byVersion(version, 868, 1122, 1154, 1159, 1159)));
    files.push_back(singleRecordFile(u"accprmsy.dat"_s, version == 6 ? 911 : 997));
    files.push_back(singleRecordFile(u"accprmtx.dat"_s, 2757));
    files.push_back(singleRecordFile(u"acctdesc.dat"_s, 2620));
    // Delivery addresses: key 0 the number and code, key 1 the code, key 2 the 6-character
    // customer number with duplicates (a customer may have several).
    files.push_back({u"accdeliv.dat"_s,
                     static_cast<std::uint16_t>(version <= 10 ? 288 : 860),
                     {{{1, 9, Modifiable, StringType}},
                      {{7, 3, Duplicates | Modifiable, StringType}},
                      {{1, 6, Duplicates | Modifiable, StringType}}}});
    // Special prices: key 0 the account and the item code.
    files.push_back({u"accdisc.dat"_s, 97, {{{1, 21, Modifiable, StringType}}}});
    // Cost codes: key 0 the 5-character code.
    files.push_back({u"accjcode.dat"_s, 36, {{{1, 5, Modifiable, StringType}}}});
    // Store records: key 0 the store code and, past the group, the item code.
    files.push_back({u"accstkst.dat"_s,
                     static_cast<std::uint16_t>(version == 6 ? 764 : 988),
                     {{{1, 3, Modifiable, StringType}, {7, 15, Modifiable, StringType}}}});
    // Store links: key 0 the store code and the item code.
    files.push_back({u"accstklk.dat"_s, 18, {{{1, 18, Modifiable, StringType}}}});
    // Inventory items: key 0 the 15-character code at offset 3.
    files.push_back({u"accprd.dat"_s, byVersion(version, 236, 236, 244, 244, version == 10 ? 244 : 276),
                     {{{4, 15, Modifiable, StringType}}}});
    // Unposted quantities: key 0 the item code and the store code.
    files.push_back({u"accprdq.dat"_s, 42, {{{1, 18, Modifiable, StringType}}}});
    // Inventory groups: key 0 the 3-character number.
    files.push_back({u"accgrp.dat"_s, 86, {{{1, 3, Modifiable, StringType}}}});
    // Users: key 0 the 10-character name, key 1 the user number byte at offset 8.
    files.push_back({u"accuser.dat"_s,
                     byVersion(version, 706, 602, 705, 707, 717),
                     {{{10, 10, Duplicates | Modifiable, StringType}}, {{9, 1, Modifiable, StringType}}}});
    // Customer categories: key 0 the 16-bit number.
    files.push_back({u"accdcat.dat"_s, 32, {{{1, 2, Modifiable, IntegerType}}}});
    // Currencies: key 0 the 16-bit code.
    files.push_back({u"accfcurr.dat"_s, 253, {{{1, 2, Modifiable, IntegerType}}}});
    // Document history headers: key 0 the type and number, keys 1 to 3 the customer, the date and
    // the order number, key 4 the 8-character number and the 16-bit type.
    files.push_back({u"acchisth.dat"_s,
                     byVersion(version, 453, 454, 454, 463, static_cast<std::uint16_t>(version == 10 ? 473 : 474)),
                     {{{1, 2, Duplicates | Modifiable, IntegerType}, {3, 8, Duplicates | Modifiable, StringType}},
                      {{11, 6, Duplicates | Modifiable, StringType}},
                      {{17, 4, Duplicates | Modifiable, StringType}},
                      {{21, 15, Duplicates | Modifiable, StringType}},
                      {{3, 8, Duplicates | Modifiable, StringType}, {1, 2, Duplicates | Modifiable, IntegerType}}}});
    // Document history lines: key 0 the type, the number and the line's position.
    files.push_back({u"acchistl.dat"_s,
                     byVersion(version, 223, 224, 234, 243, static_cast<std::uint16_t>(version == 10 ? 276 : 280)),
                     {{{2, 2, Duplicates | Modifiable, IntegerType},
                       {4, 8, Duplicates | Modifiable, StringType},
                       {193, 4, Duplicates | Modifiable, IntegerType}}}});
    // Stores, salesmen and ledger accounts: key 0 the code; the blocked flag further on.
    files.push_back({u"accstore.dat"_s, 458, {{{1, 3, Modifiable, StringType}}}});
    files.push_back({u"accsale.dat"_s, 568, {{{1, 5, Modifiable, StringType}}}});
    files.push_back({u"accmas.dat"_s, static_cast<std::uint16_t>(version <= 8 ? 589 : 594), {{{1, 7, Modifiable, StringType}}}});
    // Transactions: key 0 the account kind and code, then the period value.
    files.push_back({u"acctrn.dat"_s, static_cast<std::uint16_t>(version <= 9 ? 136 : 160),
                     {{{1, 8, Duplicates | Modifiable, StringType}, {14, 2, Duplicates | Modifiable, IntegerType}}}});
    // Open items: key 0 the account kind and code, an account holding many.
    files.push_back({u"accoi.dat"_s, byVersion(version, 120, 120, 120, 129, 187),
                     {{{1, 8, Duplicates | Modifiable, StringType}}}});
    // Receipts: key 0 the 32-bit number at the start of the record.
    files.push_back({u"accrecpt.dat"_s, 94, {{{1, 4, Duplicates | Modifiable, IntegerType}}}});
    return files;
}

std::vector<std::uint8_t> CreateRequest(std::uint16_t recordLength, const std::vector<KeyDefinition>& keys)
{
    std::size_t segments = 0;
    for (const KeyDefinition& k : keys)
        segments += k.size();
    std::vector<std::uint8_t> out(16 + 16 * segments, 0);
    put16(out, 0, recordLength);
    put16(out, 2, 4096);
    put16(out, 4, static_cast<std::uint16_t>(keys.size()));
    std::size_t at = 16;
    for (const KeyDefinition& k : keys) {
        for (std::size_t i = 0; i < k.size(); ++i) {
            const KeySegment& s = k[i];
            std::uint16_t flags = s.flags;
            if (s.type != StringType)
                flags |= ExtendedType;
            if (i + 1 < k.size())
                flags |= kSegmented;
            put16(out, at, s.position);
            put16(out, at + 2, s.length);
            put16(out, at + 4, flags);
            out[at + 10] = s.type;
            at += 16;
        }
    }
    return out;
}

std::int16_t CreateDataFile(const QString& path, std::uint16_t recordLength, const std::vector<KeyDefinition>& keys,
                            std::int8_t mode)
{
    std::vector<std::uint8_t> spec = CreateRequest(recordLength, keys);
    std::vector<std::uint8_t> name = lib::AnsiText::zeroEnded(path, 256);
    std::uint8_t block[128] = {};
    auto length = static_cast<std::uint32_t>(spec.size());
    return lib::BTRCALL(lib::btr::Create, block, spec.data(), &length, name.data(), 255, mode);
}

void WriteDataFile(const QString& path, std::uint16_t recordLength, const std::vector<KeyDefinition>& keys,
                   const std::vector<std::vector<std::uint8_t>>& records)
{
    using namespace lib;
    CreateDataFile(path, recordLength, keys);
    std::vector<std::uint8_t> name = AnsiText::zeroEnded(path, 256);
    std::uint8_t block[128] = {};
    std::uint8_t key[256] = {};
    std::uint32_t length = 0;
    BTRCALL(btr::Open, block, nullptr, &length, name.data(), 0, 0);
    BTRCALL(btr::BeginTransaction, nullptr, nullptr, nullptr, nullptr, 0, 0);
    for (std::vector<std::uint8_t> r : records) {
        length = recordLength;
        BTRCALL(btr::Insert, block, r.data(), &length, key, 0, 0);
    }
    BTRCALL(btr::EndTransaction, nullptr, nullptr, nullptr, nullptr, 0, 0);
    BTRCALL(btr::Close, block, nullptr, &length, key, 0, 0);
}

CompanyFolder::CompanyFolder(const QString& folder, int version) : m_path(folder), m_version(version)
{
    QDir().mkpath(folder);
    for (const CatalogueFile& f : CatalogueFor(version))
        CreateDataFile(file(f.name), f.recordLength, f.keys);
}

QString CompanyFolder::file(const QString& name) const
{
    return m_path + u"\\"_s + name;
}

std::int16_t CompanyFolder::clear(const QString& name) const
{
    for (const CatalogueFile& f : CatalogueFor(m_version)) {
        if (f.name == name)
            return CreateDataFile(file(f.name), f.recordLength, f.keys, 0);
    }
    return lib::btr::InvalidFileName;
}

} // namespace qb::ledgerlink::test
