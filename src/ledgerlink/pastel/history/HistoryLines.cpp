#include "ledgerlink/pastel/history/HistoryLines.h"

#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

constexpr std::int32_t NumberWidth = 8;
constexpr std::int16_t LineLength = 278;

} // namespace

std::unique_ptr<clsHistoryLineVer10> HistoryLineReaderFor(std::int16_t companyVersion)
{
    switch (companyVersion) {
    case 10:
    case 11:
    case 14:
    case 17:
    case 18:
    case 19:
        return std::make_unique<clsHistoryLineVer10>();
    default:
        return nullptr;
    }
}

HistoryLine::HistoryLine() : m_evolution(clsPastelEvoChecker().EvolutionInterface()) {}

HistoryLine::HistoryLine(bool evolution, const QString& dataPath, std::int16_t companyVersion) : m_evolution(evolution)
{
    if (m_evolution)
        return;
    m_dataPath = dataPath;
    m_reader = HistoryLineReaderFor(companyVersion);
    reader().SetDataPath(dataPath);
}

clsHistoryLineVer10& HistoryLine::reader() const
{
    if (!m_reader)
        ImplementationNotSet();
    return *m_reader;
}

void HistoryLine::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    if (!m_evolution)
        reader().LoadFromByteArray(pbytRecordBuffer);
}

std::int16_t HistoryLine::SetDataPath(const QString& pstrDataPath)
{
    if (m_evolution)
        return 0;
    m_dataPath = pstrDataPath;
    SetHistoryLineClass();
    reader().SetDataPath(pstrDataPath);
    return 0;
}

void HistoryLine::SetHistoryLineClass()
{
    m_reader = HistoryLineReaderFor(GetCompanyVersion(m_dataPath));
}

std::int16_t HistoryLines::SetDataPath(const QString& pstrDataPath)
{
    m_dataPath = pstrDataPath;
    return 0;
}

ByteArray HistoryLines::BuildDocumentFilter(const QString& begin, const QString& documentNumber,
                                            std::int16_t extractLength)
{
    const QString number = documentNumber.left(NumberWidth);
    // The package's form aligns a shorter number right; the import aligns it left, so such a
    // number is looked for in both forms.
    const bool both = number.size() < NumberWidth;
    clsByteArrayBuilder b;
    const auto term = [&](const QString& value, std::uint8_t connector) {
        b.AddFilterTerm(0, NumberWidth, 3, 1, connector);
        b.AddString(value, false);
    };
    b.AddInteger(both ? 46 : 31);
    b.AddString(begin, false);
    b.AddInteger(0); // rejects
    b.AddInteger(both ? 2 : 1);
    term(number.rightJustified(NumberWidth, u' '), both ? 2 : 0);
    if (both)
        term(number.leftJustified(NumberWidth, u' '), 0);
    b.AddExtractor(1, {{extractLength, 0}});
    b.MakeSize(extractLength + 8);
    return b.Product();
}

void HistoryLines::AddLinesFromReply(const ByteArray& reply, std::int16_t extractLength)
{
    const auto count = static_cast<std::int32_t>(BytesToNumber(reply, reply.lower, reply.lower + 1, false));
    for (std::int32_t i = 0; i < count; ++i) {
        auto line = std::make_shared<HistoryLine>(m_evolution, m_dataPath, m_companyVersion);
        line->LoadFromByteArray(RecordBytesFrom(reply, reply.lower + 8 + i * (RecordHead + extractLength), extractLength));
        m_store.Add(line, QString::number(line->LinkNum()));
    }
}

void HistoryLines::SortByLinkNum()
{
    std::vector<Member> lines = m_store.items();
    std::stable_sort(lines.begin(), lines.end(),
                     [](const Member& a, const Member& b) { return a->LinkNum() < b->LinkNum(); });
    m_store.Clear();
    for (const Member& line : lines)
        m_store.Add(line, QString::number(line->LinkNum()));
}

void HistoryLines::LoadAllHistoryLinesForDocument(const QString& pstrDocumentNumber)
{
    Clear();
    // No document has a number wider than the field: cutting it would read another's lines.
    if (pstrDocumentNumber.size() > NumberWidth)
        return;
    m_evolution = clsPastelEvoChecker().EvolutionInterface();
    m_companyVersion = GetCompanyVersion(m_dataPath);
    clsBtrvAPI client;
    client.OpenConnection(m_dataPath + u"\\acchistl.dat"_s, QString());
    {
        const ClosingConnection closing(client);
        if (client.Status()) {
            // A record shorter than the reader's (version 10 writes 276 bytes) is extracted
            // whole and its missing bytes read as zero.
            const auto extract = static_cast<std::int16_t>(std::min<std::int32_t>(LineLength, client.Record().upper()));
            client.GetFirst(0);
            client.setRecord(BuildDocumentFilter(u"UC"_s, pstrDocumentNumber, extract));
            client.GetNextExtended();
            while (!client.Eof()) {
                AddLinesFromReply(client.Record(), extract);
                client.setRecord(BuildDocumentFilter(u"EG"_s, pstrDocumentNumber, extract));
                client.GetNextExtended();
            }
            AddLinesFromReply(client.Record(), extract);
        }
    }
    SortByLinkNum();
}

} // namespace qb::ledgerlink::lib
