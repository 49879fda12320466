#include "ledgerlink/pastel/history/HistoryHeaders.h"

#include "ledgerlink/BackEndChoice.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

constexpr std::int32_t CodeWidth = 6;

// Supplier documents: the customer's history leaves them out.
bool supplierDocument(std::int16_t type)
{
    return type == 6 || type == 8 || type == 106 || type == 108;
}

} // namespace

std::unique_ptr<HistoryHeaderReader> HistoryHeaderReaderFor(std::int16_t companyVersion)
{
    switch (companyVersion) {
    case 9:
        return std::make_unique<clsHistoryHeaderVer09>();
    case 10:
    case 11:
    case 14:
    case 17:
    case 18:
    case 19:
        return std::make_unique<clsHistoryHeaderVer10>();
    default:
        return nullptr;
    }
}

void HistoryHeader::DetermineVersion(const QString& pstrDataPath)
{
    UseCompanyVersion(GetCompanyVersion(pstrDataPath));
}

void HistoryHeader::UseCompanyVersion(std::int16_t companyVersion)
{
    m_reader = HistoryHeaderReaderFor(companyVersion);
}

HistoryHeaderReader& HistoryHeader::reader() const
{
    if (!m_reader)
        ImplementationNotSet();
    return *m_reader;
}

std::int16_t HistoryHeaders::SetDataPath(const QString& pstrDataPath)
{
    m_dataPath = pstrDataPath;
    return 0;
}

ByteArray HistoryHeaders::BuildCustomerFilter(const QString& begin, const QString& customerCode,
                                              std::int16_t recordLength)
{
    const QString code = customerCode.left(CodeWidth);
    // The package's form pads the code with zero bytes; the import pads it with blanks, so a
    // shorter code is looked for in both forms.
    const bool both = code.size() < CodeWidth;
    clsByteArrayBuilder b;
    b.AddInteger(both ? 42 : 29);
    b.AddString(begin, false);
    b.AddInteger(0); // rejects
    b.AddInteger(both ? 2 : 1);
    b.AddFilterTerm(0, CodeWidth, 10, 1, both ? 2 : 0); // or
    b.AddString(code, false);
    for (auto i = code.size(); i < CodeWidth; ++i)
        b.AddByte(0);
    if (both) {
        b.AddFilterTerm(0, CodeWidth, 10, 1, 0);
        b.AddString(code.leftJustified(CodeWidth, u' '), false);
    }
    b.AddExtractor(1, {{recordLength, 0}});
    b.MakeSize(recordLength + 8);
    return b.Product();
}

void HistoryHeaders::LoadAllHistoryHeadersForCustomer(const QString& pstrCustomerCode)
{
    Clear();
    // No customer has a code wider than the field: cutting it would list another's documents.
    if (pstrCustomerCode.size() > CodeWidth)
        return;
    clsBtrvAPI client;
    client.OpenConnection(m_dataPath + u"\\acchisth.dat"_s, QString());
    const ClosingConnection closing(client);
    client.GetFirst(0);
    const std::int16_t version = GetCompanyVersion(m_dataPath);
    QString begin = u"UC"_s;
    for (;;) {
        auto header = std::make_shared<HistoryHeader>();
        header->UseCompanyVersion(version);
        client.setRecord(BuildCustomerFilter(begin, pstrCustomerCode, header->RecordLength()));
        client.GetNextExtended();
        if (client.Eof())
            break;
        header->LoadFromExtendedByteArray(client.Record());
        m_store.Add(header);
        begin = u"EG"_s;
    }
    for (std::int32_t i = m_store.Count(); i >= 1; --i)
        if (supplierDocument(m_store.at(i)->DocumentType()))
            m_store.removeAt(i);
}

} // namespace qb::ledgerlink::lib
