// A company data file of the accounting package, opened through the record manager and read
// every way the package's clients read: its statistics, every record in stored order and along
// each key, both ways. A damaged file gives a status, never a fault; the manager is reset after
// every input so that no file is kept open between them.

#include "fuzz/ReaderFuzz.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include <QFile>

#include <cstdint>
#include <vector>

using namespace qb::ledgerlink::lib;

namespace {

constexpr int StepsPerRoad = 64;

void walk(std::uint8_t* pos, std::int16_t first, std::int16_t next, std::int8_t keyNumber)
{
    static std::vector<std::uint8_t> record(65536);
    std::uint8_t key[btr::MaxKeyLength + 1] = {};
    std::int16_t operation = first;
    for (int i = 0; i < StepsPerRoad; ++i) {
        std::uint32_t length = static_cast<std::uint32_t>(record.size());
        if (BTRCALL(operation, pos, record.data(), &length, key, btr::MaxKeyLength, keyNumber) != btr::Success)
            return;
        if (length > record.size())
            qb::fuzz::fail(QStringLiteral("a record of %1 bytes in a buffer of %2").arg(length).arg(record.size()));
        operation = next;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static int run = 0;
    const QString path = qb::fuzz::inputFile(reinterpret_cast<const char*>(data), size,
                                             QStringLiteral("ACC%1.DAT").arg(++run % 1000));
    std::vector<std::uint8_t> name = AnsiText::zeroEnded(path, 256);
    std::uint8_t pos[btr::PositionBlockSize] = {};
    std::uint8_t spec[4096] = {};
    std::uint32_t length = 0;
    if (BTRCALL(btr::Open, pos, spec, &length, name.data(), 0, btr::NormalMode) == btr::Success) {
        length = sizeof spec;
        std::uint8_t key[btr::MaxKeyLength + 1] = {};
        BTRCALL(btr::Stat, pos, spec, &length, key, btr::MaxKeyLength, 0);
        walk(pos, btr::StepFirst, btr::StepNext, 0);
        walk(pos, btr::StepLast, btr::StepPrevious, 0);
        for (std::int8_t k = 0; k < 4; ++k) {
            walk(pos, btr::GetFirst, btr::GetNext, k);
            walk(pos, btr::GetLast, btr::GetPrevious, k);
            walk(pos, btr::GetGreaterOrEqual, btr::GetNext, k);
        }
        BTRCALL(btr::Close, pos, nullptr, &length, key, 0, 0);
    }
    length = 0;
    BTRCALL(btr::Reset, nullptr, nullptr, &length, nullptr, 0, 0);
    for (const char* tail : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(tail));
    return 0;
}
