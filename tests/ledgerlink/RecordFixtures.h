#pragma once
// Company folders with chosen records: a data file of one record, marker files and the bytes of
// the system and ledger parameter records.

#include "ledgerlink/support/CompanyFolder.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>

#include "platform/types/Error.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

namespace qb::ledgerlink::test {

// The number of the error the call raised; 0 when it raised none.
inline std::int32_t errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

// Adds the records (each padded with zeros to the length) to a data file.
inline void InsertRecords(const QString& path, std::uint16_t length, const std::vector<std::vector<std::uint8_t>>& records)
{
    std::vector<std::uint8_t> name = lib::AnsiText::zeroEnded(path, 256);
    std::uint8_t pos[128] = {};
    std::uint8_t owner[8] = {};
    std::uint32_t n = 0;
    ASSERT_EQ(lib::BTRCALL(lib::btr::Open, pos, owner, &n, name.data(), 0, 0), lib::btr::Success);
    for (std::vector<std::uint8_t> r : records) {
        r.resize(length, 0);
        std::uint8_t key[256] = {};
        n = length;
        ASSERT_EQ(lib::BTRCALL(lib::btr::Insert, pos, r.data(), &n, key, 0, 0), lib::btr::Success);
    }
    std::uint8_t key[256] = {};
    lib::BTRCALL(lib::btr::Close, pos, nullptr, &n, key, 0, 0);
}

// A data file keyed on its first byte holding the records given (none: an empty file).
inline void WriteDataFile(const QString& path, std::uint16_t length, const std::vector<std::vector<std::uint8_t>>& records)
{
    ASSERT_EQ(CreateDataFile(path, length, {{{1, 1, Modifiable, StringType}}}), lib::btr::Success);
    InsertRecords(path, length, records);
}

inline void Touch(const QString& folder, const char* name)
{
    QFile f(folder + u'/' + QLatin1String(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// A folder of version 10 or later: the marker and a system record whose Version holds the bytes.
inline void NewerCompany(const QString& folder, std::vector<std::uint8_t> version)
{
    QDir().mkpath(folder);
    Touch(folder, "accmaccess.dat");
    std::vector<std::uint8_t> record(997, ' ');
    version.resize(3, ' ');
    std::copy(version.begin(), version.end(), record.begin() + 991);
    WriteDataFile(folder + QStringLiteral("\\accprmsy.dat"), 997, {record});
}

// A ledger record: the layout's length, period n from `firstStart` a month each, cashbook 1 at
// the layout's offset.
inline std::vector<std::uint8_t> LedgerRecord(std::size_t length, bool laterOffsets, QDate firstStart = {}, QDate endOfLast = {})
{
    std::vector<std::uint8_t> r(length, 0);
    r[26] = 13;
    for (int n = 0; n < 13 && firstStart.isValid(); ++n) {
        const QDate start = firstStart.addMonths(n);
        QDate end = start.addMonths(1).addDays(-1);
        if (n == 12 && endOfLast.isValid())
            end = endOfLast;
        const ByteArray s = lib::DateToPastelDate(start);
        const ByteArray e = lib::DateToPastelDate(end);
        std::copy(s.bytes.begin(), s.bytes.end(), r.begin() + 56 + 4 * n);
        std::copy(e.bytes.begin(), e.bytes.end(), r.begin() + 160 + 4 * n);
    }
    const std::size_t account = laterOffsets ? 854 : 846;
    const char* bank = "BANK01 ";
    std::copy(bank, bank + 7, r.begin() + static_cast<std::ptrdiff_t>(account));
    r[laterOffsets ? 794 : 786] = 6;
    return r;
}

} // namespace qb::ledgerlink::test
