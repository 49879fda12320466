#include "ShiftPageBench.h"

#include "core/CompanyConnection.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include "BareReads.h"
#include "BareReplay.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb::bench {

QString shiftNumber(int s) { return u"SFT%1"_s.arg(s, 5, 10, QLatin1Char('0')); }

int otherShift(int k, int shifts, int big)
{
    const int other = 1 + k % (shifts - 1);
    return other >= big ? other + 1 : other;
}

void shiftPageBeside(benchmark::State& state, const QString& path, const QString& shift,
                     const QStringList& bareQueries, const std::function<QStringList()>& page,
                     const ShiftPageCheck& check)
{
    clock::pin(DateTime::fromDate(QDate(2026, 3, 3), QTime(9, 0)));
    CompanyConnection() = db::openFileDatabase(path, Password);
    sqlite3* db = openBareReader(path);
    std::vector<sqlite3_stmt*> statements;
    for (const QString& query : bareQueries)
        statements.push_back(prepare(db, query));
    const QByteArray number = shift.toUtf8();
    const auto bind = [&] {
        for (sqlite3_stmt* st : statements) {
            sqlite3_reset(st);
            if (sqlite3_bind_parameter_count(st) > 0)
                sqlite3_bind_text(st, 1, number.constData(), static_cast<int>(number.size()), SQLITE_TRANSIENT);
        }
    };
    bind();
    std::string differs;
    if (check) {
        differs = check(page(), statements);
        bind();
        if (!differs.empty())
            state.SkipWithError(differs.c_str());
    }
    std::int64_t lines = 0;
    if (differs.empty()) {
        // The shift stays bound: readAll resets each statement for the next pass.
        runBeside(
            state,
            [&] {
                const QStringList written = page();
                WriteTempReport(written);
                lines = written.size();
            },
            [&] {
                std::int64_t rows = 0;
                for (sqlite3_stmt* st : statements)
                    rows += readAll(st);
                return rows;
            });
    }
    for (sqlite3_stmt* st : statements)
        sqlite3_finalize(st);
    sqlite3_close(db);
    state.counters["page_lines"] = static_cast<double>(lines);
    CompanyConnection().reset();
    clock::unpin();
}

} // namespace qb::bench
