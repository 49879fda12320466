// libFuzzer's entry: every input is a statement for the Jet tokenizer and translation, and a
// broken property aborts with the reason, so that libFuzzer keeps the input.

#include "fuzz/JetFuzzChecks.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString sql = qb::db::jet::fuzz::statementOf(reinterpret_cast<const char*>(data), size);
    const QString fault = qb::db::jet::fuzz::checkStatement(sql);
    if (!fault.isEmpty()) {
        std::fprintf(stderr, "%s\n", fault.toUtf8().constData());
        std::abort();
    }
    return 0;
}
