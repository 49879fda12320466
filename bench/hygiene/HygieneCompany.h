#pragma once
// The hygiene company the hygiene benchmarks share, made once per run: 2,000 sites of 2,000
// customers in 20 areas, each with one hygiene unit on hire in branch 1 (its next service on 15
// January 2024, billed to the 10th) and 300 of them also a unit of branch 2 or 3; 20,000
// service-history rows over these lines: a next-service row each, 4,000 visits due (8 to 19
// January), 3,000 out on service (half of them captured) with three consumables used on each, the
// rest done visits; two drivers' visits a site; 8 consumables. The date is pinned at 12 January
// 2024. Each count times a scale (1 or 4) where a benchmark runs at two sizes.

#include "platform/db/Connection.h"

#include "support/BareReads.h"
#include "support/BareReplay.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace qb::bench {

constexpr int Sites = 2000;
constexpr int OtherBranchLines = 300;
constexpr int HistoryRows = 20000;

QString site(int i);
QString itemCode(int i);

// The company file at that scale, made on the first call.
const QString& hygieneCompany(int scale = 1);
// A copy of the company with a benchmark's own rows added by seed in one transaction, made on the
// first call for that file name and scale.
const QString& hygieneCompanyWith(const QString& fileName, const std::function<void(db::Connection&)>& seed,
                                  int scale = 1);
// The clock, the parameters, the captions and the signed-in user (of branch 1).
void setUpHygieneGlobals();

// A run and its least writes in turn, each on its own fresh copy of the company made outside the
// clock; each gives the milliseconds it timed itself. run_ms, bare_ms and ratio are the medians.
// After the first turn, untimed, the two copies' digests of the rows written must agree, else
// the bench fails: a least that wrote less would look cheaper than it is.
template <class Run, class Bare>
void writesBeside(benchmark::State& state, const QString& base, const Run& run, const Bare& bare,
                  const std::function<std::uint64_t(const QString&)>& digest)
{
    QTemporaryDir dir;
    const auto fresh = [&](const QString& name) {
        const QString path = QDir(dir.path()).filePath(name);
        QFile::remove(path);
        db::copyDatabase(base, path, Password);
        return path;
    };
    std::vector<double> runs, bares;
    for (auto _ : state) {
        state.PauseTiming();
        const QString a = fresh(QStringLiteral("run.mdb"));
        state.ResumeTiming();
        runs.push_back(run(a));
        state.PauseTiming();
        const QString b = fresh(QStringLiteral("bare.mdb"));
        state.ResumeTiming();
        bares.push_back(bare(b));
        if (bares.size() == 1) {
            state.PauseTiming();
            const bool same = digest(a) == digest(b);
            state.ResumeTiming();
            if (!same) {
                state.SkipWithError("the least did not write the rows the run wrote");
                break;
            }
        }
    }
    state.counters["run_ms"] = median(runs);
    state.counters["bare_ms"] = median(bares);
    state.counters["ratio"] = median(bares) > 0 ? median(runs) / median(bares) : 0.0;
}

} // namespace qb::bench
