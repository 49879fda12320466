#include "ledgerlink/Collections.h"

#include "ledgerlink/clsCompany.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/DeliveryAddresses.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include "platform/types/Error.h"

#include <set>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

constexpr std::int32_t ReplyRoom = 63998;
constexpr std::int32_t RecordHead = 6;

// The extended read of whole customer records, no filter.
ByteArray wholeRecordRequest(const QString& signature, std::int16_t recordLength)
{
    const auto records = static_cast<std::int16_t>(ReplyRoom / (recordLength + RecordHead));
    clsByteArrayBuilder b;
    b.AddInteger(0);
    b.AddString(signature, false);
    b.AddInteger(0);
    b.AddInteger(0);
    b.AddInteger(records);
    b.AddInteger(1);
    b.AddInteger(recordLength);
    b.AddInteger(0);
    b.SetLeadingBytesToIndicateSize();
    b.MakeSize((recordLength + RecordHead) * records + 2);
    return b.Product();
}

QString codeAt(const ByteArray& record, std::size_t at)
{
    const std::size_t from = static_cast<std::size_t>(record.lower) + at;
    QString code;
    for (std::size_t i = 0; i < 6; ++i) {
        const auto index = static_cast<std::int32_t>(from + i);
        code += record.holds(index) ? QChar(*record.at(index)) : QChar(u' ');
    }
    return code.trimmed();
}

} // namespace

template <class M>
AccountCollection<M>::AccountCollection() : m_flags(ReadBackEndFlags(false, true))
{
}

template <class M>
std::int16_t AccountCollection<M>::SetDataPath(const QString& pstrDataPath)
{
    if (!m_flags.IsEvolution)
        m_dataPath = pstrDataPath;
    return 0;
}

template <class M>
void AccountCollection<M>::Remove(const Variant& pvarKey)
{
    if (pvarKey.isString())
        m_store.removeKey(pvarKey.toString());
    else
        m_store.removeAt(pvarKey.toInt32());
}

template <class M>
typename AccountCollection<M>::Member AccountCollection<M>::itemOrError(const Variant& pvarKey) const
{
    return pvarKey.isString() ? m_store.byKey(pvarKey.toString()) : m_store.at(pvarKey.toInt32());
}

template <class M>
void AccountCollection<M>::Sort(EnumSortBy penumSortBy, bool pboolDescending)
{
    const auto field = [penumSortBy](const Member& m) {
        return penumSortBy == sbDescription ? m->Description() : m->Number();
    };
    CombSort(
        m_store.Count(),
        [&](std::int32_t i, std::int32_t j) {
            const int c = field(m_store.at(i)).compare(field(m_store.at(j)), Qt::CaseInsensitive);
            return pboolDescending ? c < 0 : c > 0;
        },
        [&](std::int32_t i, std::int32_t j) { m_store.exchange(i, j); });
}

template <class M>
typename AccountCollection<M>::Member AccountCollection<M>::newMember() const
{
    auto m = std::make_shared<M>();
    m->SetDataPath(m_dataPath);
    return m;
}

template <class M>
void AccountCollection<M>::loadPage(const QString& fileName, std::int32_t lngBuffer, bool blnStart,
                                    const QString& strFilter, std::int16_t intFilterType)
{
    Clear();
    if (blnStart) {
        // A new run closes the file of the one before.
        if (m_cursor)
            m_cursor->CloseConnection();
        m_cursor = std::make_unique<clsBtrvAPI>();
        m_cursor->OpenConnection(m_dataPath + u'\\' + fileName, QString());
    }
    if (!m_cursor)
        ImplementationNotSet();
    if (!m_cursor->Status())
        return;
    if (blnStart) {
        m_cursor->GetFirst(0);
        if (!strFilter.isEmpty()) {
            const int width = intFilterType == 1 ? 40 : 6;
            m_cursor->GetGreaterOrEqual(strFilter.left(width).leftJustified(width, u' '), intFilterType);
        }
    }
    while (!m_cursor->Eof() && Count() != lngBuffer) {
        Member m = newMember();
        m->LoadFromByteArray(m_cursor->Record());
        Add(m);
        m_cursor->GetNext();
    }
    if (m_cursor->Eof())
        m_cursor->CloseConnection();
}

template <class M>
void AccountCollection<M>::loadNew(const QString& fileName, std::size_t codeAt_)
{
    std::set<QString> known;
    for (const Member& m : m_store.items())
        known.insert(m->Number());
    clsBtrvAPI client;
    client.OpenConnection(m_dataPath + u'\\' + fileName, QString());
    client.GetFirst(0);
    while (client.Status() && !client.Eof()) {
        const ByteArray record = client.Record();
        if (!known.contains(codeAt(record, codeAt_))) {
            Member m = newMember();
            m->LoadFromByteArray(record);
            Add(m);
        }
        client.GetNext();
    }
    if (client.Status())
        client.CloseConnection();
}

template class AccountCollection<Customer>;
template class AccountCollection<Supplier>;

void Customers::LoadAllCustomers()
{
    Clear();
    const std::int16_t length = newMember()->RecordLength();
    clsBtrvAPI client;
    client.OpenConnection(m_dataPath + u"\\accmasd.dat"_s, QString());
    if (client.Status()) {
        client.GetFirst(0);
        if (client.LastStatus() == btr::Success) {
            QString signature = u"UC"_s;
            for (;;) {
                client.setRecord(wholeRecordRequest(signature, length));
                client.GetNextExtended();
                const ByteArray reply = client.Record();
                const auto count = static_cast<std::int32_t>(BytesToNumber(reply, 0, 1, false));
                for (std::int32_t i = 0; i < count; ++i) {
                    const std::int32_t from = 8 + i * (length + RecordHead);
                    if (!reply.holds(from + length - 1))
                        break;
                    Member m = newMember();
                    m->LoadFromByteArray(ByteArray(0, std::vector<std::uint8_t>(reply.at(from), reply.at(from) + length)));
                    Add(m);
                }
                if (client.Eof())
                    break;
                signature = u"EG"_s;
            }
        }
    }
    client.CloseConnection();
    mergeDefaultDeliveryAddresses();
}

void Customers::LoadNewCustomers()
{
    loadNew(u"accmasd.dat"_s, 2);
}

void Customers::LoadCustomersPaged(std::int32_t lngBuffer, bool blnStart, const QString& strFilter,
                                   std::int16_t intFilterType)
{
    loadPage(u"accmasd.dat"_s, lngBuffer, blnStart, strFilter, intFilterType);
    if (Count() > 0)
        mergeDefaultDeliveryAddresses();
}

Customers::Member Customers::Item(const Variant& pvarKey) const
{
    try {
        return itemOrError(pvarKey);
    } catch (const Error&) {
        return nullptr;
    }
}

void Customers::mergeDefaultDeliveryAddresses()
{
    DeliveryAddresses addresses;
    addresses.SetDataPath(m_dataPath);
    addresses.LoadAllDefaultDeliveryAddresses();
    const std::vector<DeliveryAddresses::Address> list = addresses.NewEnum();
    std::size_t b = 0;
    for (const Member& c : m_store.items()) {
        while (b < list.size()) {
            const DeliveryAddresses::Address& a = list[b];
            const int order = c->Number().compare(a->Number(), Qt::CaseInsensitive);
            if (order < 0)
                break;
            if (order == 0) {
                for (std::int16_t line = 1; line <= 5; ++line)
                    c->setDeliveryAddress(line, a->Address(line));
                c->setCellPhone(a->CellPhone());
                c->setContact(a->Contact());
                c->setEmail(a->Email());
                c->setFax(a->Fax());
                c->setTelephone(a->Telephone());
                c->setSalesAnalysisCode(a->SalesMan());
                ++b;
                break;
            }
            ++b;
        }
        if (b >= list.size())
            break;
    }
}

void Suppliers::LoadAllSuppliers()
{
    Clear();
    clsBtrvAPI client;
    client.OpenConnection(m_dataPath + u"\\accmasc.dat"_s, QString());
    client.GetFirst(0);
    while (client.Status() && !client.Eof()) {
        Member m = newMember();
        m->LoadFromByteArray(client.Record());
        Add(m);
        client.GetNext();
    }
    client.CloseConnection();
}

void Suppliers::LoadNewSuppliers()
{
    const std::int16_t version = GetCompanyVersion(m_dataPath);
    loadNew(u"accmasc.dat"_s, version >= 6 && version <= 9 ? 0 : 2);
}

void Suppliers::LoadSuppliersPaged(std::int32_t lngBuffer, bool blnStart, const QString& strFilter,
                                   std::int16_t intFilterType)
{
    loadPage(u"accmasc.dat"_s, lngBuffer, blnStart, strFilter, intFilterType);
}

} // namespace qb::ledgerlink::lib
