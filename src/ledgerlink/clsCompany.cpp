/*
 * Works out the version of a Pastel Partner company from its folder. Marker files are tried from
 * the newest layout to the oldest, and only the newest needs its system parameters read, where two
 * bytes of the Version text settle the number and the layout flags. Reading those parameters asks
 * the shared detector for the version again, so detection re-enters itself and relies on the path
 * and a zero version being stored first.
 */
#include "ledgerlink/clsCompany.h"

#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/pastel/clsSystemParameters.h"
#include "ledgerlink/pastel/records/AnsiText.h"

#include "platform/system/Globals.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

std::unique_ptr<clsCompany>& sharedCompany()
{
    static std::unique_ptr<clsCompany> company;
    return company;
}

// Drops the shared detector on a reset, so the next question builds a new one and looks at the
// folder again.
const globals::ResetRegistrar reset([] { sharedCompany().reset(); });

clsCompany& sharedCompanyFor(const QString& folder)
{
    std::unique_ptr<clsCompany>& company = sharedCompany();
    if (!company)
        company = std::make_unique<clsCompany>();
    // The detector remembers one folder only: asking for A, A, B and A detects three times.
    if (company->Path() != folder)
        company->SetPath(folder);
    return *company;
}

// A missing character, or one without a byte value, counts as 0. An empty Version therefore
// matches no case in ReadSystemParametersVersion and gives version 10.
std::uint8_t byteOf(const QString& text, qsizetype i)
{
    return i < text.size() ? AnsiText::toByte(text.at(i)).value_or(0) : 0;
}

} // namespace

void clsCompany::SetPath(const QString& folder)
{
    // Must be stored before detection. The nested GetCompanyVersion call then finds its path
    // already set and returns; otherwise it would start detection again without end.
    m_path = folder;
    DetectCompanyVersion();
}

bool clsCompany::FileExists(const QString& path)
{
    // File names compare without regard to case, as on the package's own system.
    const QFileInfo info(QString(path).replace(u'\\', u'/'));
    if (info.isFile())
        return true;
    const QDir folder = info.absoluteDir();
    if (info.fileName().isEmpty() || !folder.exists())
        return false;
    // Qt matches name filters without regard to case unless told otherwise, so ACCGAAP.DAT is
    // found for accgaap.dat even where the direct test above fails.
    const QStringList entries = folder.entryList({info.fileName()}, QDir::Files | QDir::Hidden);
    return !entries.isEmpty();
}

void clsCompany::DetectCompanyVersion()
{
    m_version = 0;
    m_linesHasCostSyncDoneField = false;
    m_deliveryAddressFourFields = false;
    m_past1215 = false;
    const auto has = [this](const char* name) { return FileExists(m_path + u"\\"_s + QLatin1String(name)); };
    // The first marker found wins, so a folder with both accgaap.dat and acctrnsn.dat is version
    // 9. A folder with none of them, even one that does not exist, is version 6.
    if (has("accmaccess.dat"))
        m_version = ReadSystemParametersVersion();
    else if (has("accgaap.dat"))
        m_version = 9;
    else if (has("acctrnsn.dat"))
        m_version = 8;
    else if (has("acctimeh.dat"))
        m_version = 7;
    else
        m_version = 6;
}

std::int16_t clsCompany::ReadSystemParametersVersion()
{
    SystemParameters parameters;
    parameters.SetDataPath(m_path);
    parameters.Load();
    const QString version = parameters.Version();
    const std::uint8_t first = byteOf(version, 0);
    const std::uint8_t second = byteOf(version, 1);
    // The second byte matters only for 0x6E and 0x78. For example, 0x78 with 0xBE gives version 11
    // with four delivery address fields but not past 12.15, while 0x78 with 0xC0 sets all three
    // flags.
    switch (first) {
    case 0x6E:
        m_linesHasCostSyncDoneField = second == 0x62 || second == 0x61;
        return 11;
    case 0x78:
        m_linesHasCostSyncDoneField = true;
        m_deliveryAddressFourFields = second == 0xBF || second == 0xBE || second == 0xC0;
        m_past1215 = second == 0xC0;
        return 11;
    case 0x8C:
    case 0xAA:
    case 0xB4:
    case 0xBE:
        m_linesHasCostSyncDoneField = true;
        m_deliveryAddressFourFields = true;
        m_past1215 = true;
        return first == 0x8C ? 14 : first == 0xAA ? 17 : first == 0xB4 ? 18 : 19;
    default:
        return 10;
    }
}

namespace {

template <class Record>
class SystemParametersRecord : public SystemParametersImplementation {
public:
    std::int16_t SetDataPath(const QString& pstrDataPath) override { return m_record.SetDataPath(pstrDataPath); }
    void Load() override { m_record.Load(); }
    QString Version() const override { return m_record.Version(); }

private:
    Record m_record;
};

} // namespace

std::int16_t SystemParameters::SetDataPath(const QString& pstrDataPath)
{
    m_dataPath = pstrDataPath;
    // During detection the shared version is still 0, which is not 6, so the general layout is
    // used to read the Version field.
    if (GetCompanyVersion(pstrDataPath) == 6)
        choose(std::make_unique<SystemParametersRecord<clsSystemParametersVer06>>());
    else
        choose(std::make_unique<SystemParametersRecord<clsSystemParameters>>());
    implementation().SetDataPath(pstrDataPath);
    return 0;
}

std::int16_t GetCompanyVersion(const QString& folder)
{
    return sharedCompanyFor(folder).versionNumber();
}

bool GetLinesHasCostSyncDoneField(const QString& folder)
{
    return sharedCompanyFor(folder).LinesHasCostSyncDoneField();
}

} // namespace qb::ledgerlink::lib
