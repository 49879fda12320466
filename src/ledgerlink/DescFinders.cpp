/*
 * Finds the name for an account code on whichever package is linked, testing for Evolution first,
 * then Xero, and otherwise reading Pastel data files. CacheAllDescriptions fills m_cache from a
 * query or a file scan and sorts it; FindDescription searches only that memory, so it finds
 * nothing until the cache is built. LoadDescriptionFromDB leaves the cache alone and reads one
 * record. On Pastel both ways need SetDataPath first, and on Xero both need SetXeroInfo, since
 * without it no query is made.
 */
#include "ledgerlink/DescFinders.h"

#include "ledgerlink/clsCompany.h"
#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/KeyedCollection.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"
#include "ledgerlink/xero/store/XeroStoreReaders.h"

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

constexpr std::int16_t Extract = 46; // code and name together
// In a scan reply 6 bytes of entry header come before the 46 of text, so an entry takes 52.
constexpr std::int32_t Entry = Extract + 6;

// Doubles single quotes so that one inside a code does not end the SQL string: O'Neil becomes
// 'O''Neil'.
QString literal(const QString& text)
{
    QString doubled = text;
    doubled.replace(u'\'', u"''"_s);
    return u'\'' + doubled + u'\'';
}

QString column(const db::RecordsetPtr& rs, const char* name)
{
    return DefaultForNull(rs->value(QLatin1String(name)), u"STRING"_s).toString().trimmed();
}

// Shared by the sort and the search: if the two ordered codes differently, the search would turn
// the wrong way and miss codes that are there.
int compareCodes(const QString& a, const QString& b)
{
    return QString::localeAwareCompare(a.toCaseFolded(), b.toCaseFolded());
}

} // namespace

DescFinder::DescFinder(QString pastelFile, QString evoTable, bool suppliers)
    : m_flags(ReadBackEndFlags(false, true)), m_pastelFile(std::move(pastelFile)), m_evoTable(std::move(evoTable)),
      m_suppliers(suppliers)
{
    if (m_flags.IsEvolution)
        m_evo = std::make_unique<clsPastelEvoDML>();
}

// Defined here because the header only forward-declares clsPastelEvoDML, and unique_ptr needs the
// complete type to delete it.
DescFinder::~DescFinder() = default;

std::int16_t DescFinder::SetDataPath(const QString& pstrDataPath)
{
    if (m_flags.IsEvolution)
        return 0;
    m_dataPath = pstrDataPath;
    if (m_suppliers)
        m_version = GetCompanyVersion(m_dataPath);
    return 0;
}

void DescFinder::SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo)
{
    if (m_flags.IsXero)
        m_xero = pobjXeroInfo;
}

// The supplier finder gives 0 for version 7 and 2 for version 10. A customer finder never reads
// the version, and gives 2 whatever it is.
std::int16_t DescFinder::codeOffset() const
{
    return m_suppliers && m_version >= 6 && m_version <= 9 ? 0 : 2;
}

// A null recordset counts as no rows.
void DescFinder::cacheRows(const db::RecordsetPtr& rs, const char* code, const char* name)
{
    for (; rs && !rs->eof(); rs->moveNext())
        m_cache.emplace_back(column(rs, code), column(rs, name));
    if (rs)
        rs->close();
}

void DescFinder::CacheAllDescriptions()
{
    m_cache.clear();
    if (m_flags.IsEvolution) {
        if (m_evo)
            cacheRows(m_evo->ExecuteQueryRS(u"SELECT Account, Name FROM "_s + m_evoTable + u" ORDER BY Account"_s, 1),
                      "Account", "Name");
    } else if (m_flags.IsXero) {
        if (m_xero) {
            xero::XeroCacheQuery query;
            query.SetCredentials(m_xero->XeroDBCredentialsInstance);
            cacheRows(query.Query(u"SELECT ContactCode, ContactName FROM Contacts WHERE TenantID = "_s +
                                  literal(m_xero->XeroTenantID) + u" ORDER BY ContactCode"_s),
                      "ContactCode", "ContactName");
        }
    } else {
        cachePastel();
    }
    // Query results are sorted again too, because the database's order need not be that of
    // compareCodes, which FindDescription relies on. CombSort counts from 1, hence the i - 1.
    CombSort(
        static_cast<std::int32_t>(m_cache.size()),
        [this](std::int32_t i, std::int32_t j) { return compareCodes(m_cache[i - 1].first, m_cache[j - 1].first) > 0; },
        [this](std::int32_t i, std::int32_t j) { std::swap(m_cache[i - 1], m_cache[j - 1]); });
}

void DescFinder::cachePastel()
{
    // 63998 / 52 gives 1230 whole entries; with the 2-byte count a full reply takes 2 + 1230 * 52
    // = 63962 bytes.
    const auto records = static_cast<std::int16_t>(63998 / Entry);
    clsBtrvAPI client;
    client.OpenConnection(m_dataPath + u'\\' + m_pastelFile, QString());
    if (!client.Status())
        return;
    client.GetFirst(0);
    // An empty or unreadable file has no record to scan from.
    if (client.LastStatus() == btr::Success) {
        // UC starts at the current record, which GetFirst has just reached; EG, used from the
        // second round on, starts at the one after. With EG at once the first account would be
        // left out.
        QString signature = u"UC"_s;
        for (;;) {
            clsByteArrayBuilder b;
            b.AddInteger(0);
            b.AddString(signature, false);
            b.AddInteger(0);
            b.AddInteger(0);
            b.AddInteger(records);
            b.AddInteger(1);
            b.AddInteger(Extract);
            b.AddInteger(codeOffset());
            b.SetLeadingBytesToIndicateSize();
            b.MakeSize(2 + records * Entry);
            client.setRecord(b.Product());
            client.GetNextExtended();
            const ByteArray reply = client.Record();
            const auto count = static_cast<std::int32_t>(BytesToNumber(reply, 0, 1, false));
            for (std::int32_t j = 0; j < count; ++j) {
                // The count takes 2 bytes and the entry header 6, so the text of entry 0 starts at
                // 8 and that of entry 1 at 60.
                const std::int32_t from = 8 + Entry * j;
                // Tests the last byte of the text, so a reply shorter than its count ends the
                // round instead of being read past its end.
                if (!reply.holds(from + Extract - 1))
                    break;
                const QString field = AnsiText::fromBytes(reply.at(from), Extract);
                if (field.trimmed().isEmpty())
                    continue;
                m_cache.emplace_back(field.left(6).trimmed(), field.right(40).trimmed());
            }
            if (client.Eof())
                break;
            signature = u"EG"_s;
        }
    }
    client.CloseConnection();
}

QString DescFinder::FindDescription(const QString& code) const
{
    std::int64_t low = 0;
    std::int64_t high = static_cast<std::int64_t>(m_cache.size()) - 1;
    while (low <= high) {
        // A half goes to the even neighbour under the default rounding mode: 0 and 3 give 1.5, so
        // 2; 0 and 1 give 0.5, so 0. Middle stays within low and high and is itself dropped each
        // round, so the loop ends.
        const auto middle = static_cast<std::int64_t>(std::nearbyint((low + high) / 2.0));
        const int c = compareCodes(m_cache[static_cast<std::size_t>(middle)].first, code);
        if (c == 0)
            return m_cache[static_cast<std::size_t>(middle)].second;
        if (c < 0)
            low = middle + 1;
        else
            high = middle - 1;
    }
    return QString();
}

QString DescFinder::LoadDescriptionFromDB(const QString& code)
{
    db::RecordsetPtr rs;
    const char* name = "Name";
    if (m_flags.IsEvolution) {
        if (m_evo)
            rs = m_evo->ExecuteQueryRS(u"SELECT Name FROM "_s + m_evoTable + u" WHERE Account = "_s + literal(code), 1);
    } else if (m_flags.IsXero) {
        if (!m_xero)
            return QString();
        name = "ContactName";
        xero::XeroCacheQuery query;
        query.SetCredentials(m_xero->XeroDBCredentialsInstance);
        rs = query.Query(u"SELECT ContactName FROM Contacts WHERE ContactCode = "_s + literal(code) +
                         u" AND TenantID = "_s + literal(m_xero->XeroTenantID));
    } else {
        clsBtrvAPI client;
        client.OpenConnection(m_dataPath + u'\\' + m_pastelFile, QString());
        QString found;
        // The key is exactly 6 characters: a shorter code is padded with spaces, a longer one cut.
        if (client.Status() && client.GetEqual(code.leftJustified(6, u' ', true), 0)) {
            const ByteArray record = client.Record();
            // The name follows the 6-character code, so with an offset of 2 it starts at byte 8 of
            // the record.
            const std::int32_t at = record.lower + codeOffset() + 6;
            if (record.holds(at + 39))
                found = AnsiText::fromBytes(record.at(at), 40);
        }
        client.CloseConnection();
        return found;
    }
    QString result;
    if (rs && !rs->eof())
        result = column(rs, name);
    if (rs)
        rs->close();
    return result;
}

CustomerDescFinder::CustomerDescFinder() : DescFinder(u"accmasd.dat"_s, u"Client"_s, false) {}

SupplierDescFinder::SupplierDescFinder() : DescFinder(u"accmasc.dat"_s, u"Vendor"_s, true) {}

} // namespace qb::ledgerlink::lib
