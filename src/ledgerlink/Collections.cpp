/*
 * Loads customers and suppliers into keyed collections from whichever package is linked: SQL rows
 * on Evolution and Xero, records of a Pastel data file otherwise. The shared loads try an
 * "Elsewhere" method first; it returns true when the link is Evolution or Xero, even if no rows
 * came, and false sends the caller on to the Pastel file. Customer loads call prepareMembers
 * beforehand, so that newMember can reuse one reading of the flags and the company layout. Full
 * and paged Pastel customer loads end by merging in the default delivery addresses. CollCustomers
 * and CollSuppliers show the same collections through interface pointers.
 */
#include "ledgerlink/Collections.h"

#include "ledgerlink/clsCompany.h"
#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "ledgerlink/xero/store/XeroStoreReaders.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/DeliveryAddresses.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"

#include "platform/types/Error.h"

#include <set>
#include <type_traits>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Cuts the six-character code straight out of a raw record, counting from the array's own lower
// bound. Positions past the end of the record read as blanks, which the trim removes, so a short
// record gives a shorter code.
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

// A text as an SQL literal: quoted, its own quotes doubled, so that it is only ever a value.
QString literal(const QString& text)
{
    // O'Neil becomes 'O''Neil'.
    QString doubled = text;
    doubled.replace(u'\'', u"''"_s);
    return u'\'' + doubled + u'\'';
}

QString text(const db::RecordsetPtr& rs, const char* column)
{
    return DefaultForNull(rs->value(QLatin1String(column)), u"STRING"_s).toString().trimmed();
}

} // namespace

// The collection does not ask for the Evolution version; prepareMembers reads it for the
// customers. The query object exists on Evolution only, and evolutionRows gives null without it.
template <class M>
AccountCollection<M>::AccountCollection(QString pastelFile, QString evoTable)
    : m_flags(ReadBackEndFlags(false, true)), m_pastelFile(std::move(pastelFile)), m_evoTable(std::move(evoTable))
{
    if (m_flags.IsEvolution)
        m_evo = std::make_unique<clsPastelEvoDML>();
}

template <class M>
AccountCollection<M>::~AccountCollection()
{
    // The file of an unfinished paged run closes with the collection.
    if (m_cursor)
        m_cursor->CloseConnection();
}

template <class M>
void AccountCollection<M>::SetEvoBranchContext(EnumEvoBranchFilter penumEvoBranchFilter, std::int32_t plngEvoBranchID)
{
    if (!m_flags.IsEvolution)
        return;
    m_branchFilter = penumEvoBranchFilter;
    m_branchId = plngEvoBranchID;
}

// Needed before a Xero load: without it the load counts as done but adds nothing.
template <class M>
void AccountCollection<M>::SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo)
{
    if (m_flags.IsXero)
        m_xero = pobjXeroInfo;
}

// The text ends in a blank, so a caller can append ORDER BY directly. For table Client, branch 3
// and BranchOnly, the prefix " WHERE" gives " WHERE Client_iBranchID = 3 ". A branch that is NULL
// or 0 counts as global, and the brackets hold the OR terms together when the prefix is " AND".
// Without a branch filter the prefix is left out as well.
template <class M>
QString AccountCollection<M>::branchCondition(const QString& prefix) const
{
    const QString column = m_evoTable + u"_iBranchID"_s;
    const QString id = QString::number(m_branchId);
    switch (m_branchFilter) {
    case EnumEvoBranchFilter::GlobalOnly:
        return prefix + u" ("_s + column + u" IS NULL OR "_s + column + u" = 0) "_s;
    case EnumEvoBranchFilter::BranchOnly:
        return prefix + u" "_s + column + u" = "_s + id + u" "_s;
    case EnumEvoBranchFilter::GlobalAndBranchOnly:
        return prefix + u" ("_s + column + u" IS NULL OR "_s + column + u" = 0 OR "_s + column + u" = "_s + id + u") "_s;
    default:
        return u" "_s;
    }
}

template <class M>
db::RecordsetPtr AccountCollection<M>::evolutionRows(const QString& sql) const
{
    return m_evo ? m_evo->ExecuteQueryRS(sql, 1) : nullptr;
}

template <class M>
db::RecordsetPtr AccountCollection<M>::xeroRows(const QString& sql) const
{
    if (!m_xero)
        return nullptr;
    // A store that cannot be reached or refuses the statement gives no rows, not an error.
    try {
        xero::XeroCacheQuery query;
        query.SetCredentials(m_xero->XeroDBCredentialsInstance);
        return query.Query(sql);
    } catch (const Error&) {
        return nullptr;
    }
}

template <class M>
bool AccountCollection<M>::loadAllElsewhere()
{
    if (m_flags.IsEvolution) {
        Clear();
        // The query brings only the codes; each member then loads itself by its code.
        const db::RecordsetPtr rs = evolutionRows(u"SELECT DISTINCT Account FROM "_s + m_evoTable +
                                                  branchCondition(u" WHERE"_s) + u"ORDER BY Account"_s);
        for (; rs && !rs->eof(); rs->moveNext()) {
            Member m = newMember();
            m->LoadFromID(text(rs, "Account"));
            Add(m);
        }
        if (rs)
            rs->close();
        return true;
    }
    if (m_flags.IsXero) {
        Clear();
        // Still true, so that the caller does not go on to the Pastel file.
        if (!m_xero)
            return true;
        const db::RecordsetPtr rs = xeroRows(u"SELECT DISTINCT ContactCode, Deleted FROM Contacts WHERE TenantID = "_s +
                                             literal(m_xero->XeroTenantID) + u" ORDER BY ContactCode"_s);
        for (; rs && !rs->eof(); rs->moveNext()) {
            // DISTINCT applies to the pair of code and flag, so a code with both a deleted and a
            // live row comes twice, and only the live one is added.
            if (DefaultForNull(rs->value(u"Deleted"_s), u"BOOLEAN"_s).toBool())
                continue;
            Member m = newMember();
            m->LoadFromID(text(rs, "ContactCode"));
            Add(m);
        }
        if (rs)
            rs->close();
        return true;
    }
    return false;
}

// Adds to what is already held, so unlike loadAllElsewhere it does not clear first. Both links
// share the loop below and differ only in the query and the code's column.
template <class M>
bool AccountCollection<M>::loadNewElsewhere()
{
    db::RecordsetPtr rs;
    const char* column = "Account";
    if (m_flags.IsEvolution) {
        rs = evolutionRows(u"SELECT DISTINCT Account FROM "_s + m_evoTable + branchCondition(u" WHERE"_s) +
                           u"ORDER BY Account"_s);
    } else if (m_flags.IsXero) {
        if (!m_xero)
            return true;
        column = "ContactCode";
        rs = xeroRows(u"SELECT DISTINCT ContactCode, Deleted FROM Contacts WHERE TenantID = "_s +
                      literal(m_xero->XeroTenantID) + u" ORDER BY ContactCode"_s);
    } else {
        return false;
    }
    for (; rs && !rs->eof(); rs->moveNext()) {
        if (m_flags.IsXero && DefaultForNull(rs->value(u"Deleted"_s), u"BOOLEAN"_s).toBool())
            continue;
        const QString code = text(rs, column);
        // The store is asked by key, so codes added earlier in this same loop are passed over too.
        if (m_store.contains(code))
            continue;
        Member m = newMember();
        m->LoadFromID(code);
        Add(m);
    }
    if (rs)
        rs->close();
    return true;
}

// Pages by code, not by row number: m_resumeCode keeps the last code added, and the next call asks
// for codes above it. If a page ended at C050, the next query carries the condition code > 'C050'.
// The filter must be passed again on each call, because only the resume code is kept between them.
template <class M>
bool AccountCollection<M>::loadPageElsewhere(std::int32_t lngBuffer, bool blnStart, const QString& strFilter,
                                             std::int16_t intFilterType)
{
    if (!m_flags.IsEvolution && !m_flags.IsXero)
        return false;
    Clear();
    if (m_flags.IsXero && !m_xero)
        return true;
    if (blnStart)
        m_resumeCode.clear();
    const bool xero = m_flags.IsXero;
    const QString code = xero ? u"ContactCode"_s : u"Account"_s;
    QStringList conditions;
    if (xero)
        conditions << u"TenantID = "_s + literal(m_xero->XeroTenantID);
    if (!strFilter.isEmpty()) {
        // Type 1 looks for the text anywhere in the name, any other type at the start of the code:
        // AB gives LIKE '%AB%' or LIKE 'AB%'.
        if (intFilterType == 1)
            conditions << (xero ? u"ContactName"_s : u"Name"_s) + u" LIKE "_s + literal(u'%' + strFilter + u'%');
        else
            conditions << code + u" LIKE "_s + literal(strFilter + u'%');
    }
    if (!m_resumeCode.isEmpty())
        conditions << code + u" > "_s + literal(m_resumeCode);
    QString sql = u"SELECT TOP %1 "_s.arg(lngBuffer) +
                  (xero ? u"ContactCode, Deleted FROM Contacts"_s : u"Account, Name, Telephone, Fax2 FROM "_s + m_evoTable);
    if (!conditions.isEmpty())
        sql += u" WHERE "_s + conditions.join(u" AND "_s);
    // The branch condition opens the WHERE clause only when no other condition has done so.
    if (!xero)
        sql += branchCondition(conditions.isEmpty() ? u" WHERE"_s : u" AND"_s);
    // Resuming depends on this order: without it, codes below the last one added could be missed
    // on later pages.
    sql += u" ORDER BY "_s + code;
    const db::RecordsetPtr rs = xero ? xeroRows(sql) : evolutionRows(sql);
    for (; rs && !rs->eof(); rs->moveNext()) {
        Member m = newMember();
        if (xero) {
            if (DefaultForNull(rs->value(u"Deleted"_s), u"BOOLEAN"_s).toBool())
                continue;
            m->LoadFromID(text(rs, "ContactCode"));
        } else {
            // A light member: only what the list shows.
            m->setNumber(text(rs, "Account"));
            m->setDescription(text(rs, "Name"));
            m->setTelephone(text(rs, "Telephone"));
            m->setFax(text(rs, "Fax2"));
        }
        Add(m);
        m_resumeCode = m->Number();
    }
    if (rs)
        rs->close();
    return true;
}

template <class M>
std::int16_t AccountCollection<M>::SetDataPath(const QString& pstrDataPath)
{
    if (!m_flags.IsEvolution)
        m_dataPath = pstrDataPath;
    return 0;
}

// A string is taken as a key, anything else as a position in the store. itemOrError makes the same
// distinction.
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

// Any order other than sbDescription sorts by number. The comparison ignores case and answers
// whether item i belongs after item j, so equal items are not exchanged. Ascending, "Bakery"
// before "apple" compares above 0 and the two change places. Comb sort does not promise to keep
// equal items in their earlier order.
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

// Customers take the flags and layout that prepareMembers stored. Suppliers, and customers made
// before any load, are built plainly and given just the folder. On Xero the link information is
// added last, so a member has it before LoadFromID is called.
template <class M>
typename AccountCollection<M>::Member AccountCollection<M>::newMember() const
{
    std::shared_ptr<M> m;
    if constexpr (std::is_same_v<M, Customer>) {
        if (m_memberSetup) {
            m = std::make_shared<Customer>(m_memberSetup->flags);
            m->SetDataPath(m_dataPath, m_memberSetup->layout);
        }
    }
    if (!m) {
        m = std::make_shared<M>();
        m->SetDataPath(m_dataPath);
    }
    if (m_flags.IsXero)
        m->SetXeroInfo(m_xero);
    return m;
}

// Runs at the start of each customer load and replaces the earlier setup, so a changed registry
// value or folder is picked up. The layout is read only for Pastel, as the other links have no
// company file to describe. For suppliers it compiles to nothing.
template <class M>
void AccountCollection<M>::prepareMembers()
{
    if constexpr (std::is_same_v<M, Customer>) {
        MemberSetup setup;
        setup.flags = ReadBackEndFlags(true, true);
        if (!setup.flags.IsEvolution && !setup.flags.IsXero)
            setup.layout = ReadCustomerCompanyLayout(m_dataPath);
        m_memberSetup = setup;
    }
}

// Keeps the file open between calls, so a following page simply goes on from the cursor. A
// following page asked for before any start raises error 91, and a file that did not open leaves
// the collection empty.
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
            // The search value is padded with blanks to the full key width: AB becomes AB and four
            // blanks for a code. The filter type is also the number of the key searched. The
            // filter sets where reading starts; records after that point are not tested against
            // it.
            const int width = intFilterType == 1 ? 40 : 6;
            m_cursor->GetGreaterOrEqual(strFilter.left(width).leftJustified(width, u' '), intFilterType);
        }
    }
    // The count starts at 0 after the clear, so a buffer of 0 reads nothing and a negative one
    // reads to the end of the file.
    while (!m_cursor->Eof() && Count() != lngBuffer) {
        Member m = newMember();
        m->LoadFromByteArray(m_cursor->Record());
        Add(m);
        // Moves on before the count is tested, so the cursor already stands on the first record of
        // the next page when this one is full.
        m_cursor->GetNext();
    }
    if (m_cursor->Eof())
        m_cursor->CloseConnection();
}

template <class M>
void AccountCollection<M>::loadNew(const QString& fileName, std::size_t codeAt_)
{
    // The numbers held now are collected once, and each record's code is compared from its raw
    // bytes, so members are built only for records that are new.
    std::set<QString> known;
    for (const Member& m : m_store.items())
        known.insert(m->Number());
    clsBtrvAPI client;
    client.OpenConnection(m_dataPath + u'\\' + fileName, QString());
    client.GetFirst(0);
    // A file that did not open has no good status, so the loop is skipped and nothing is added.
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

// The template's bodies are in this source file, so each member type used elsewhere has to be
// instantiated here.
template class AccountCollection<Customer>;
template class AccountCollection<Supplier>;

Customers::Customers() : AccountCollection(u"accmasd.dat"_s, u"Client"_s) {}

Suppliers::Suppliers() : AccountCollection(u"accmasc.dat"_s, u"Vendor"_s) {}

// Reads the Pastel file in extended calls that each return many records, instead of one call per
// record. Members share the bytes of their reply and convert them when asked, which keeps a large
// load quick.
void Customers::LoadAllCustomers()
{
    prepareMembers();
    if (loadAllElsewhere())
        return;
    Clear();
    // A throwaway member tells the record length, which is why prepareMembers must have run before
    // it.
    const std::int16_t length = newMember()->RecordLength();
    clsBtrvAPI client;
    client.OpenConnection(m_dataPath + u"\\accmasd.dat"_s, QString());
    if (client.Status()) {
        // The store grows once, not at every doubling.
        m_store.reserve(client.RecordCount());
        client.GetFirst(0);
        if (client.LastStatus() == btr::Success) {
            // GetFirst has already placed the file on its first record. The first request
            // therefore has to include the current record, and the later ones have to start behind
            // it, or records would be lost or repeated.
            const ByteArray first = WholeRecordRequest(u"UC"_s, length);
            const ByteArray next = WholeRecordRequest(u"EG"_s, length);
            const ByteArray* request = &first;
            for (;;) {
                // The reply comes back in the same buffer as the request, so the request is set
                // again before each call.
                client.setRecord(*request);
                client.GetNextExtended();
                const ByteArray& reply = client.Record();
                const auto count = static_cast<std::int32_t>(BytesToNumber(reply, 0, 1, false));
                // The members keep their records in one copy of the reply's records.
                std::int32_t whole = 0;
                // Takes only records that lie wholly inside the reply, whatever count it states.
                // The test is on each record's last byte: if the length were 100 and RecordHead 6,
                // record 0 would end at byte 107 and record 1 at byte 213.
                while (whole < count && reply.holds(8 + (whole + 1) * (length + RecordHead) - RecordHead - 1))
                    ++whole;
                if (whole > 0) {
                    // Runs from the first record to the end of the last, with the heads between
                    // them but none after. Three records with those example sizes take 2 * 106 +
                    // 100 = 312 bytes.
                    const std::int32_t span = (whole - 1) * (length + RecordHead) + length;
                    const auto rows = std::make_shared<const std::vector<std::uint8_t>>(reply.at(8), reply.at(8) + span);
                    for (std::int32_t i = 0; i < whole; ++i) {
                        Member m = newMember();
                        m->LoadFromReply(rows, static_cast<std::size_t>(i * (length + RecordHead)),
                                         static_cast<std::size_t>(length));
                        // Keyed without the code's conversion kept: most members are never read.
                        m_store.Add(m, m->passingNumber());
                    }
                }
                // Tested after the records are taken, because the reply that meets the end of the
                // file can still carry some.
                if (client.Eof())
                    break;
                request = &next;
            }
        }
    }
    client.CloseConnection();
    mergeDefaultDeliveryAddresses();
}

void Customers::LoadNewCustomers()
{
    prepareMembers();
    if (loadNewElsewhere())
        return;
    // The customer code starts at byte 2 of the record.
    loadNew(u"accmasd.dat"_s, 2);
}

void Customers::LoadCustomersPaged(std::int32_t lngBuffer, bool blnStart, const QString& strFilter,
                                   std::int16_t intFilterType)
{
    prepareMembers();
    if (loadPageElsewhere(lngBuffer, blnStart, strFilter, intFilterType))
        return;
    loadPage(u"accmasd.dat"_s, lngBuffer, blnStart, strFilter, intFilterType);
    if (Count() > 0)
        mergeDefaultDeliveryAddresses();
}

// An Error raised by the lookup becomes null here, so callers must test the result.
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
    // The members were keyed by their codes as they were added, just before, and the addresses
    // come in the same order: each address's number is read once and met by the next member.
    const auto& members = m_store.entries();
    // One pass over both ordered lists. With members A01, B02 and D04 and addresses B02, C03 and
    // D04, the first address passes A01 and goes to B02, C03 stops at D04 without using it, and
    // D04 then matches. The position is never moved back, so both sides have to be in code order.
    std::size_t c = 0;
    addresses.eachDefaultAddress([&](const clsDeliveryAddresses& a) {
        if (c >= members.size())
            return;
        const QString number = a.Number();
        while (c < members.size()) {
            const int order = members[c].first.compare(number, Qt::CaseInsensitive);
            // This member's code is already past the address, so no member takes it; the member
            // stays in place for the next address.
            if (order > 0)
                return;
            if (order == 0) {
                members[c++].second->takeDefaultAddress(a);
                return;
            }
            ++c;
        }
    });
}

// Fills a few fields straight from one query, without LoadFromID, so the other fields of these
// members are not loaded. Off Evolution it returns before clearing, and the collection keeps its
// contents.
void Customers::LoadAllMinimalEVO()
{
    if (!m_flags.IsEvolution)
        return;
    prepareMembers();
    Clear();
    const db::RecordsetPtr rs = evolutionRows(u"SELECT DISTINCT Account, Name, On_Hold, iClassID FROM Client"_s +
                                              branchCondition(u" WHERE"_s) + u"ORDER BY Account"_s);
    for (; rs && !rs->eof(); rs->moveNext()) {
        Member m = newMember();
        m->setNumber(text(rs, "Account"));
        m->setDescription(text(rs, "Name"));
        m->setBlocked(DefaultForNull(rs->value(u"On_Hold"_s), u"BOOLEAN"_s).toBool());
        m->setCategory(static_cast<std::int16_t>(DefaultForNull(rs->value(u"iClassID"_s), u"LONG"_s).toInt32()));
        m->setCategoryEvo(m->Category());
        Add(m);
    }
    if (rs)
        rs->close();
}

// Reads one record per call and hands each member its record, without the shared replies of the
// customer load.
void Suppliers::LoadAllSuppliers()
{
    if (loadAllElsewhere())
        return;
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
    if (loadNewElsewhere())
        return;
    const std::int16_t version = GetCompanyVersion(m_dataPath);
    // Company versions 6 to 9 keep the supplier's code at the start of the record, the others two
    // bytes in: version 7 reads from byte 0, version 10 from byte 2.
    loadNew(u"accmasc.dat"_s, version >= 6 && version <= 9 ? 0 : 2);
}

void Suppliers::LoadSuppliersPaged(std::int32_t lngBuffer, bool blnStart, const QString& strFilter,
                                   std::int16_t intFilterType)
{
    if (loadPageElsewhere(lngBuffer, blnStart, strFilter, intFilterType))
        return;
    loadPage(u"accmasc.dat"_s, lngBuffer, blnStart, strFilter, intFilterType);
}

// The pointer returned refers to the interface but shares ownership of the customer, so holding it
// keeps the whole customer alive.
std::shared_ptr<ICustomer> CollCustomers::face(const std::shared_ptr<Customer>& c)
{
    return c ? std::shared_ptr<ICustomer>(c, &c->AsICustomer()) : nullptr;
}

// Accepts only an interface that belongs to one of the library's own customers; null or a foreign
// implementation raises a type mismatch.
void CollCustomers::Add(std::shared_ptr<ICustomer> customer)
{
    Customer* ours = customer ? Customer::From(*customer) : nullptr;
    if (!ours)
        throw Error(err::TypeMismatch, u"Type mismatch"_s, u"Ledgerlink"_s);
    // Held for as long as the caller's pointer would hold it.
    m_c.Add(std::shared_ptr<Customer>(customer, ours));
}

// Returns a separate list, so adding or removing customers while walking it does not disturb the
// walk.
std::vector<std::shared_ptr<ICustomer>> CollCustomers::NewEnum() const
{
    std::vector<std::shared_ptr<ICustomer>> out;
    for (const auto& m : m_c.NewEnum())
        out.push_back(face(m));
    return out;
}

// Shares ownership of the supplier in the same way as the customers' face, and passes null
// through.
std::shared_ptr<ISupplier> CollSuppliers::face(const std::shared_ptr<Supplier>& s)
{
    return s ? std::shared_ptr<ISupplier>(s, &s->AsISupplier()) : nullptr;
}

// The store needs the Supplier itself, so the interface is traced back to it and refused if that
// fails.
void CollSuppliers::Add(std::shared_ptr<ISupplier> supplier)
{
    Supplier* ours = supplier ? Supplier::From(*supplier) : nullptr;
    if (!ours)
        throw Error(err::TypeMismatch, u"Type mismatch"_s, u"Ledgerlink"_s);
    // Held for as long as the caller's pointer would hold it.
    m_s.Add(std::shared_ptr<Supplier>(supplier, ours));
}

// The pointers are collected at the time of the call; suppliers added later do not appear in the
// list.
std::vector<std::shared_ptr<ISupplier>> CollSuppliers::NewEnum() const
{
    std::vector<std::shared_ptr<ISupplier>> out;
    for (const auto& m : m_s.NewEnum())
        out.push_back(face(m));
    return out;
}

} // namespace qb::ledgerlink::lib
