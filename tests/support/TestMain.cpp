#include "support/TestEnvironment.h"
#include "support/WindowChecks.h"

#include "platform/report/FontSubstitutes.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/ui/widgets/ProgramStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace qb::test {

namespace {
struct State {
    std::unique_ptr<QTemporaryDir> root;
    std::vector<void (*)()> setUps;
    int scratchCount = 0;
    std::function<std::unique_ptr<QApplication>(int&, char**)> makeApplication;
    // The folder of the processes this program starts, when it is the program's own.
    QString helpersFolder;
};

State& state()
{
    static State s;
    return s;
}

class PerTestListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override
    {
        State& s = state();
        s.root = std::make_unique<QTemporaryDir>();
        s.scratchCount = 0;
        QDir(s.root->path()).mkpath(QStringLiteral("home"));
        QDir(s.root->path()).mkpath(QStringLiteral("program"));
        qputenv("QUELLBAY_HOME", QFile::encodeName(homeFolder()));
        qputenv("QUELLBAY_PROGRAM_FOLDER", QFile::encodeName(programFolder()));
        qb::globals::resetAll();
        pinRegionalSettings();
        qb::clock::pin(pinnedNow());
        for (auto hook : s.setUps)
            hook();
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        qb::globals::resetAll();
        qb::clock::unpin();
        state().root.reset();
        // What the test's processes left, those it ended on purpose above all, goes with the test.
        if (const QString helpers = state().helpersFolder; !helpers.isEmpty()) {
            const QDir folder(helpers);
            for (const QFileInfo& left : folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
                if (left.isDir() && !left.isSymLink())
                    QDir(left.filePath()).removeRecursively();
                else
                    QFile::remove(left.filePath());
            }
        }
    }
};
} // namespace

DateTime pinnedNow() { return DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 30, 0)); }

QString homeFolder() { return state().root->filePath(QStringLiteral("home")); }
QString programFolder() { return state().root->filePath(QStringLiteral("program")); }

QString scratchFolder()
{
    State& s = state();
    QString path = s.root->filePath(QStringLiteral("scratch%1").arg(++s.scratchCount));
    QDir().mkpath(path);
    return path;
}

void pinRegionalSettings()
{
    RegionalSettings r;
    r.shortDateFormat = QStringLiteral("dd/MM/yyyy");
    r.longDateFormat = QStringLiteral("dd MMMM yyyy");
    r.timeFormat = QStringLiteral("HH:mm:ss");
    r.decimalSeparator = QLatin1Char('.');
    r.thousandsSeparator = QLatin1Char(',');
    r.currencySymbol = QStringLiteral("R");
    r.locale = QLocale(QLocale::English, QLocale::SouthAfrica);
    setRegional(r);
}

void registerSetUp(void (*hook)()) { state().setUps.push_back(hook); }

// Read back by testScreenSize, as a screen asked for by the test's command does.
void setTestScreen(QSize pixels)
{
    qputenv("QB_TEST_SCREEN", QByteArray::number(pixels.width()) + 'x' + QByteArray::number(pixels.height()));
}

void setApplicationFactory(std::function<std::unique_ptr<QApplication>(int& argc, char** argv)> factory)
{
    state().makeApplication = std::move(factory);
}

} // namespace qb::test

namespace {

// The offscreen platform with one screen at 96 dots per inch: 1024 by 768 pixels, the smallest
// desktop the windows are made to fit, unless QB_TEST_SCREEN asks for another size.
QByteArray offscreenPlatform(const QTemporaryDir& folder)
{
    const QSize screen = qb::test::testScreenSize();
    const QString path = folder.filePath(QStringLiteral("screen.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return "offscreen";
    file.write(QStringLiteral(R"({"screens": [{"name": "screen", "x": 0, "y": 0, "width": %1, "height": %2,)"
                              R"( "logicalDpi": 96, "logicalBpi": 96, "dpr": 1}]})")
                   .arg(screen.width())
                   .arg(screen.height())
                   .toUtf8());
    file.close();
    return "offscreen:configfile=" + QFile::encodeName(path);
}

} // namespace

int main(int argc, char** argv)
{
    // A helper process that a test ends on purpose, as a power cut would, cannot remove its
    // folders: the processes a test program starts make theirs in one folder of the program's,
    // emptied at the end of each test and removed when the program ends.
    std::unique_ptr<QTemporaryDir> helpersFolder;
    if (const QByteArray given = qgetenv("QB_TEST_HELPERS_TMP"); !given.isEmpty()) {
        qputenv("TMPDIR", given);
    } else {
        helpersFolder = std::make_unique<QTemporaryDir>();
        if (helpersFolder->isValid()) {
            qputenv("QB_TEST_HELPERS_TMP", QFile::encodeName(helpersFolder->path()));
            qb::test::state().helpersFolder = helpersFolder->path();
        }
    }
    const QTemporaryDir platformFolder;
    qputenv("QT_QPA_PLATFORM", offscreenPlatform(platformFolder));
    const auto& make = qb::test::state().makeApplication;
    const std::unique_ptr<QApplication> app = make ? make(argc, argv) : std::make_unique<QApplication>(argc, argv);
    // The windows are drawn in the program's style, so that their pictures show what a user sees.
    qb::ui::installProgramStyle();
    qb::report::installFontSubstitutes();
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new qb::test::PerTestListener);
    return RUN_ALL_TESTS();
}
