#include "ledgerlink/pastel/history/AccountDocuments.h"

#include "ledgerlink/clsCompany.h"
#include "ledgerlink/pastel/history/HistoryHeaders.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

std::int16_t reduced(std::int16_t type) { return type > 100 ? static_cast<std::int16_t>(type - 100) : type; }

} // namespace

std::int16_t AccountDocuments::SetDataPath(const QString& pstrDataPath)
{
    m_dataPath = pstrDataPath;
    return 0;
}

std::vector<AccountDocuments::HeldDocument> AccountDocuments::Documents(const QString& accountCode,
                                                                    const QString& orderNumber,
                                                                    std::int16_t documentType)
{
    std::vector<HeldDocument> numbers;
    if (accountCode.size() > 6)
        return numbers;
    const std::int16_t version = GetCompanyVersion(m_dataPath);
    HistoryHeader probe;
    probe.UseCompanyVersion(version);
    const std::int16_t length = probe.RecordLength();
    const QString path = m_dataPath + u"\\acchisth.dat"_s;
    clsBtrvAPI client;
    client.OpenConnection(path, QString());
    const ClosingConnection closing(client);
    // A history that cannot be read is not one without the document: the caller would file it a
    // second time.
    const auto readable = [&] {
        const std::int16_t status = client.LastStatus();
        if (!client.Status() || (status != btr::Success && status != btr::EndOfFile))
            throw Error(HistoryNotRead,
                        u"The document history "_s + path + u" could not be read (status "_s +
                            QString::number(status) + u")."_s,
                        u"Ledgerlink"_s);
    };
    readable();
    client.GetFirst(0);
    if (client.LastStatus() == btr::EndOfFile)
        return numbers;
    readable();
    QString begin = u"UC"_s;
    for (;;) {
        client.setRecord(HistoryHeaders::BuildCustomerFilter(begin, accountCode, length));
        client.GetNextExtended();
        if (client.Eof()) {
            readable();
            break;
        }
        HistoryHeader header;
        header.UseCompanyVersion(version);
        header.LoadFromExtendedByteArray(client.Record());
        begin = u"EG"_s;
        // Stored padded, and cut at the field's width (15 or 25 characters).
        const QString stored = header.OrderNumber().trimmed();
        const QString wanted = orderNumber.trimmed();
        const bool sameOrder = wanted.isEmpty()
                                   ? stored.isEmpty()
                                   : !stored.isEmpty() && (stored.compare(wanted, Qt::CaseInsensitive) == 0 ||
                                                           (stored.size() >= 15 &&
                                                            wanted.startsWith(stored, Qt::CaseInsensitive)));
        if (reduced(header.DocumentType()) == reduced(documentType) && sameOrder)
            numbers.push_back({header.DocumentNumber().trimmed(), header.HeaderDate(),
                               Currency::fromDouble(header.Total() + header.TotalTax())});
    }
    return numbers;
}

} // namespace qb::ledgerlink::lib
