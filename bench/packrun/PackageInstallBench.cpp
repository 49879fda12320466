// The updater with a package of about 137 MB (QB_BENCH_PACKAGE_MB sets another size) in four
// files of random, incompressible bytes: start-up (the package found in the updater's file, its
// copy in the temporary folder, the record read) and the installation of every file. Reports the
// peak resident memory the run added (`peak_mb`) beside the package's size (`package_mb`), at that
// size and four times it, with the growth per doubling of the package of the run's time (`growth`)
// and of its peak (`peak_growth`): a run that streams its files keeps its peak near 1.

#include "packrun/PackageInstall.h"
#include "packrun/UpdaterRun.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>

using namespace qb;
using namespace qb::packrun;

namespace {

constexpr qint64 kMB = 1024 * 1024;

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
qint64 statusKb(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

// Starts the peak again from the present size, where the kernel allows it.
bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

template <typename T>
void put(QFile& out, T value)
{
    char buffer[sizeof(T)];
    qToLittleEndian(value, buffer);
    out.write(buffer, sizeof(T));
}

void putLength(QFile& out, qint64 length)
{
    if (length >= 0xFFFF) {
        put<quint16>(out, 0xFFFF);
        put<quint32>(out, static_cast<quint32>(length));
    } else {
        put<quint16>(out, static_cast<quint16>(length));
    }
}

void putText(QFile& out, const QByteArray& text)
{
    putLength(out, text.size());
    out.write(text);
}

// The updater's file as the packing tool writes it, the files' bytes written a megabyte at a time
// so that making it adds nothing to the peak.
void writeUpdaterFile(const QString& path, const std::vector<std::pair<QByteArray, qint64>>& files)
{
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    out.write(QByteArray(64 * 1024, 'i'));  // the program image
    out.write("PAK_DATA\x05", 9);
    out.write("KESTRA", 6);
    putText(out, "Quellbay Update");
    put<qint32>(out, static_cast<qint32>(files.size()));
    for (const char* text : {"This will update Quellbay with %NoOfFiles% files.", "Done on %Date%.", "7.2.0", "412",
                             "_1_0_0_8", "Quellbay"})
        putText(out, text);
    put<qint16>(out, 1);
    put<qint32>(out, static_cast<qint32>(files.size()));
    put<qint32>(out, 0);
    QByteArray chunk(kMB, Qt::Uninitialized);
    for (const auto& [name, size] : files) {
        putText(out, name);
        putLength(out, size);
        for (qint64 left = size; left > 0; left -= chunk.size()) {
            QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(chunk.data()),
                                                  static_cast<qsizetype>(chunk.size() / 4));
            out.write(chunk.constData(), std::min<qint64>(left, chunk.size()));
        }
        putText(out, "0");
    }
    for (int i = 0; i < 7; ++i)
        putText(out, "");
}

struct NoPages : UpdaterPages {
    void setWelcomeText(const QString&) override {}
    void setFinishText(const QString&) override {}
    void setSoftwareVersion(const QString&) override {}
    void setDatabaseVersion(const QString&) override {}
    void setPageCaption(const QString&) override {}
    void showWelcome() override {}
};

qint64 packageMb()
{
    const char* text = std::getenv("QB_BENCH_PACKAGE_MB");
    return text && std::atoi(text) > 0 ? std::atoi(text) : 137;
}

void BM_InstallPackage(benchmark::State& state)
{
    const qint64 totalMb = state.range(0);
    QTemporaryDir dir;
    const QString root = dir.path();
    const QString programFiles = root + QStringLiteral("/Program Files");
    qputenv("QUELLBAY_HOME", QFile::encodeName(root + QStringLiteral("/home")));
    qputenv("QUELLBAY_PROGRAM_FOLDER", QFile::encodeName(programFiles + QStringLiteral("/Updater")));
    QDir().mkpath(programFiles + QStringLiteral("/Updater"));
    QDir().mkpath(programFiles + QStringLiteral("/Quellbay"));
    QDir().mkpath(programFiles + QStringLiteral("/System"));

    // Four files of about 44%, 29%, 22% and 5% of the package.
    const qint64 total = totalMb * kMB;
    const std::vector<std::pair<QByteArray, qint64>> files = {
        {"Quellbay", total * 44 / 100}, {"Reports.dat", total * 29 / 100}, {"Help.chm", total * 22 / 100},
        {"Ledgerlink.so", total - total * 44 / 100 - total * 29 / 100 - total * 22 / 100}};
    const QString updaterFile = programFiles + QStringLiteral("/Updater/packrun");
    writeUpdaterFile(updaterFile, files);

    double peakMb = 0;
    double runMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        updater() = UpdaterState{};
        updater().ownFile = updaterFile;
        updater().entryPauseMs = 0;
        updater().endPauseMs = 0;
        const qint64 before = statusKb("VmRSS");
        if (!resetPeak())
            state.SkipWithError("the peak resident size cannot be reset");
        NoPages pages;
        ReadPackage(pages);
        if (!RunInstallation({}))
            state.SkipWithError("the installation did not run");
        const qint64 peak = statusKb("VmHWM");
        peakMb = std::max(peakMb, static_cast<double>(peak - before) / 1024.0);
        runMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        updater() = UpdaterState{};
    }
    for (const auto& [name, size] : files)
        if (QFileInfo(programFiles + QStringLiteral("/Quellbay/") + QString::fromLatin1(name)).size() != size)
            state.SkipWithError("a file was not written whole");
    state.counters["peak_mb"] = peakMb;
    state.counters["package_mb"] = static_cast<double>(QFileInfo(updaterFile).size()) / kMB;
    state.counters["run_ms"] = runMs;
    // Against the smallest package measured before in this process.
    static double firstMb = 0, firstMs = 0, firstPeak = 0;
    if (firstMb == 0 || totalMb < firstMb) {
        firstMb = static_cast<double>(totalMb);
        firstMs = runMs;
        firstPeak = peakMb;
    } else if (const double doublings = std::log2(static_cast<double>(totalMb) / firstMb); doublings > 0) {
        state.counters["growth"] = std::pow(runMs / std::max(firstMs, 1e-9), 1 / doublings);
        state.counters["peak_growth"] = std::pow(peakMb / std::max(firstPeak, 1e-9), 1 / doublings);
    }
}
BENCHMARK(BM_InstallPackage)->Arg(packageMb())->Arg(4 * packageMb())->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
