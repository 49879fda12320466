#pragma once
// What the benchmarks that set a run beside its bare writes share: the run's connection with hooks
// that log which transaction wrote each row, the rows a run wrote found against the company it
// started from, and their replay by prepared statements in the run's own transactions.

#include "platform/ui/Prompts.h"

#include <QString>

#include <sqlcipher/sqlite3.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace qb::bench {

// The password of the benchmarks' company files.
extern const QString Password;

// A failure's message is counted and printed, and answered OK, so that the run goes on.
class CountingPrompts : public ui::PromptService {
public:
    int shown = 0;

protected:
    int showMessageBox(const ui::MessageBoxRequest& request) override
    {
        if (shown++ < 3)
            std::fprintf(stderr, "message: %s\n", qPrintable(request.text));
        return ui::vbOK;
    }
    std::optional<QString> showInputBox(const ui::InputBoxRequest&) override { return std::nullopt; }
    QString showOpenFile(const ui::FileDialogRequest&) override { return QString(); }
    QString showSaveFile(const ui::FileDialogRequest&) override { return QString(); }
    QString showFolder(const ui::FolderRequest&) override { return QString(); }
    std::optional<std::int32_t> showColour(std::int32_t) override { return std::nullopt; }
};

// Which of the run's transactions wrote each row, taken from the first run's connection: so that
// the bare side replays each row in the transaction of its own contract, as the run wrote it,
// rather than the rows of many contracts, table by table, in one.
struct WriteLog {
    std::vector<std::pair<std::string, sqlite3_int64>> open;   // rows written by the open transaction
    std::vector<std::size_t> rowsOf;                              // rows each committed transaction wrote
    std::map<std::pair<std::string, sqlite3_int64>, std::vector<int>> transactionsOf;

    // A row written by several transactions (a lock taken for every contract at once, then its
    // contract's own write) is replayed in the smallest of them: its contract's.
    int transactionOf(const std::string& table, sqlite3_int64 rowid) const
    {
        const auto it = transactionsOf.find({table, rowid});
        if (it == transactionsOf.end())
            return -1;
        int best = it->second.front();
        for (const int t : it->second)
            if (rowsOf[static_cast<std::size_t>(t)] < rowsOf[static_cast<std::size_t>(best)])
                best = t;
        return best;
    }
};
// Logged while set: the transactions of the company connection opened by openCompany.
extern WriteLog* writeLog;

// One written row: the statement that writes it and its values.
struct Write {
    int transaction = 0;   // the run's transaction it is replayed in
    std::string sql;
    std::vector<std::string> text;   // values as SQLite holds them; nulls apart
    std::vector<int> types;
};

struct BareResult {
    double ms = 0;
    int pages = 0;
    int transactions = 0;
    int statements = 0;   // the writes stepped
};

// The company connection on the file, with the write log's hooks while writeLog is set.
void openCompany(const QString& path);
sqlite3* companyHandle();
// The pages a connection wrote to the file (its write-ahead log): what its commits wait on.
int pagesWritten(sqlite3* db);
// The rows a run wrote: those of the worked copy that the company lacks or holds otherwise.
std::vector<Write> writtenRowsAgainst(const QString& worked, const QString& base, const WriteLog& log);
// Each written row as one text (its table, columns and values, the row id among them; not the
// transaction that wrote it), for comparing the rows two sides wrote.
std::vector<std::string> rowTexts(const std::vector<Write>& writes);
// The rows replayed, the statements prepared once each, each row in the transaction of the run
// that wrote it (in the run's order). With groupUpdates, the rows of a transaction that one
// statement sets to the same values are updated by that statement once, by their row ids, as a
// run that updates a set of rows (a shift's documents) by one statement does.
BareResult replay(const QString& path, std::vector<Write> writes, bool groupUpdates = false);

// What a writing run reports of one turn on a company file.
struct RunTurn {
    double ms = 0;
    int pages = 0;
};
// A writing run beside the replay of the rows it wrote: a first run on a fresh copy of the company
// logs the rows, then each iteration runs and replays in turn, each on a fresh copy. Sets run_ms,
// bare_ms and ratio (the medians), rows_written, bare_transactions, bare_statements, run_pages and
// bare_pages.
// After the first turn, untimed, the run's copy and the replayed copy must each differ from the
// company by the rows the logged run wrote, the same values in the same columns, else the bench
// fails.
void runBesideWrites(benchmark::State& state, const QString& base, const std::function<RunTurn(const QString&)>& run,
                     bool groupUpdates = false);

} // namespace qb::bench
