#include "ledgerlink/PackageCollections.h"

#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/records/clsByteArrayBuilder.h"
#include "ledgerlink/xero/store/XeroStoreReaders.h"

#include "platform/types/Error.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {


// A text as an SQL literal: quoted, its own quotes doubled, so that it is only ever a value.
QString literal(const QString& text)
{
    QString doubled = text;
    doubled.replace(u'\'', u"''"_s);
    return u'\'' + doubled + u'\'';
}

[[noreturn]] void noXeroContext()
{
    ImplementationNotSet();
}

// Each record of a Pastel Partner file in the order of key 0.
template <class Each>
void eachRecord(const QString& path, Each each)
{
    clsBtrvAPI client;
    client.OpenConnection(path, QString());
    if (!client.Status())
        return;
    for (client.GetFirst(0); !client.Eof(); client.GetNext())
        each(client.Record());
    client.CloseConnection();
}

// The Xero data store's rows of a statement.
db::RecordsetPtr xeroRows(const XeroInfo& info, const QString& sql)
{
    xero::XeroCacheQuery query;
    query.SetCredentials(info.XeroDBCredentialsInstance);
    return query.Query(sql);
}

} // namespace

QString BranchClause(const QString& column, EnumEvoBranchFilter filter, std::int32_t branchId)
{
    const QString id = QString::number(branchId);
    switch (filter) {
    case EnumEvoBranchFilter::AllBranches:
        return QString();
    case EnumEvoBranchFilter::BranchOnly:
        return branchId != 0 ? u" WHERE"_s + u" "_s + column + u" = "_s + id : QString();
    case EnumEvoBranchFilter::GlobalOnly:
        return u" WHERE "_s + column + u" IS NULL OR "_s + column + u" = 0"_s;
    default: {
        QString clause = u" WHERE "_s + column + u" IS NULL OR "_s + column + u" = 0"_s;
        if (branchId != 0)
            clause += u" OR"_s + u" "_s + column + u" = "_s + id;
        return clause;
    }
    }
}

InventoryColl::InventoryColl() : m_flags(ReadBackEndFlags(false, true))
{
    if (m_flags.IsEvolution)
        m_evo = std::make_unique<clsPastelEvoDML>();
}

InventoryColl::~InventoryColl() = default;

std::vector<std::shared_ptr<ledgerlink::Inventory>> InventoryColl::Members() const
{
    std::vector<std::shared_ptr<ledgerlink::Inventory>> members;
    for (const Member& item : NewEnum())
        members.push_back(item);
    return members;
}

std::int16_t InventoryColl::SetDataPath(const QString& pstrDataPath)
{
    if (!m_flags.IsEvolution)
        m_dataPath = pstrDataPath;
    return 0;
}

void InventoryColl::SetEvoBranchContext(EnumEvoBranchFilter penumEvoBranchFilter, std::int32_t plngEvoBranchID)
{
    if (!m_flags.IsEvolution)
        return;
    m_branchFilter = penumEvoBranchFilter;
    m_branchId = plngEvoBranchID;
}

void InventoryColl::SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo)
{
    if (m_flags.IsXero)
        m_xero = pobjXeroInfo;
}

void InventoryColl::LoadAllInventoryItems()
{
    if (m_flags.IsEvolution)
        loadEvolution();
    else if (m_flags.IsXero)
        loadXero();
    else
        loadPastel();
}

void InventoryColl::loadPastel()
{
    Clear();
    clsBtrvAPI client;
    client.OpenConnection(m_dataPath + u"\\accprd.dat"_s, QString());
    if (!client.Status())
        return;
    Inventory sizing;
    sizing.SetDataPath(m_dataPath);
    const std::int16_t length = sizing.RecordLength();
    client.GetFirst(0);
    QString signature = u"UC"_s;
    for (;;) {
        client.setRecord(WholeRecordRequest(signature, length));
        client.GetNextExtended();
        const ByteArray reply = client.Record();
        const auto count = static_cast<std::int32_t>(BytesToNumber(reply, reply.lower, reply.lower + 1, false));
        for (std::int32_t i = 0; i < count; ++i) {
            const std::int32_t from = reply.lower + 2 + i * (length + RecordHead) + RecordHead;
            if (!reply.holds(from + length - 1))
                break;
            auto item = std::make_shared<Inventory>();
            item->SetDataPath(m_dataPath);
            item->LoadFromByteArray(ByteArray(0, std::vector<std::uint8_t>(reply.at(from), reply.at(from) + length)));
            Add(item);
        }
        if (client.Eof())
            break;
        signature = u"EG"_s;
    }
    client.CloseConnection();
}

void InventoryColl::loadEvolution()
{
    db::RecordsetPtr rs;
    // A failing call gives no rows, as a failing statement does.
    try {
        rs = m_evo->ExecuteQueryRS(u"SELECT DISTINCT Code, StkItem_iBranchID FROM StkItem"_s +
                                       BranchClause(u"StkItem_iBranchID"_s, m_branchFilter, m_branchId) +
                                       u" ORDER BY Code"_s,
                                   1);
    } catch (const Error&) {
        return;
    }
    for (; rs && !rs->eof(); rs->moveNext()) {
        auto item = std::make_shared<Inventory>();
        item->SetDataPath(m_dataPath);
        item->LoadFromCode(DefaultForNull(rs->value(u"Code"_s), u"STRING"_s).toString());
        Add(item);
    }
}

void InventoryColl::loadXero()
{
    if (!m_xero)
        noXeroContext();
    db::RecordsetPtr rs;
    // The data store's failures load nothing.
    try {
        rs = xeroRows(*m_xero, u"SELECT DISTINCT Code, Deleted FROM InventoryItems WHERE TenantID = "_s +
                                   literal(m_xero->XeroTenantID) + u" ORDER BY Code"_s);
    } catch (const Error&) {
        return;
    }
    for (; rs && !rs->eof(); rs->moveNext()) {
        if (DefaultForNull(rs->value(u"Deleted"_s), u"BOOLEAN"_s).toBool())
            continue;
        auto item = std::make_shared<Inventory>();
        item->SetDataPath(m_dataPath);
        item->SetXeroInfo(m_xero);
        item->LoadFromCode(DefaultForNull(rs->value(u"Code"_s), u"STRING"_s).toString());
        Add(item);
    }
}

void InventoryColl::Sort(bool pboolDescending)
{
    CombSort(
        m_store.Count(),
        [&](std::int32_t i, std::int32_t j) {
            const int c = m_store.at(i)->Code().compare(m_store.at(j)->Code(), Qt::CaseInsensitive);
            return pboolDescending ? c < 0 : c > 0;
        },
        [&](std::int32_t i, std::int32_t j) { m_store.exchange(i, j); });
}

CustomerCategories::CustomerCategories() : m_flags(ReadBackEndFlags(true, true)) {}

std::int16_t CustomerCategories::SetDataPath(const QString& pstrDataPath)
{
    if (!m_flags.IsEvolution && !m_flags.IsXero)
        m_dataPath = pstrDataPath;
    return 0;
}

void CustomerCategories::SetEvoBranchContext(EnumEvoBranchFilter penumEvoBranchFilter, std::int32_t plngEvoBranchID)
{
    if (!m_flags.IsEvolution)
        return;
    m_branchFilter = penumEvoBranchFilter;
    m_branchId = plngEvoBranchID;
}

void CustomerCategories::SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo)
{
    if (m_flags.IsXero)
        m_xero = pobjXeroInfo;
}

void CustomerCategories::LoadAllCategories()
{
    if (m_flags.IsEvolution) {
        db::RecordsetPtr rs;
        try {
            rs = clsPastelEvoDML().ExecuteQueryRS(u"SELECT IdCliClass FROM CliClass"_s +
                                                      BranchClause(u"CliClass_iBranchID"_s, m_branchFilter, m_branchId) +
                                                      u" ORDER BY IdCliClass"_s,
                                                  1);
        } catch (const Error&) {
            return;
        }
        for (; rs && !rs->eof(); rs->moveNext()) {
            auto category = std::make_shared<CustomerCategory>(m_flags);
            category->SetDataPath(m_dataPath);
            category->LoadFromID(DefaultForNull(rs->value(u"idCliClass"_s), u"LONG"_s).toInt32());
            Add(category);
        }
        return;
    }
    if (m_flags.IsXero) {
        if (!m_xero)
            noXeroContext();
        xero::XeroContactGroupReader reader;
        reader.SetCredentials(m_xero->XeroDBCredentialsInstance);
        for (const xero::XeroContactGroupReader::Group& g : reader.GetContactGroups(m_xero->XeroTenantID)) {
            auto category = std::make_shared<CustomerCategory>(m_flags);
            category->SetDataPath(m_dataPath);
            category->SetXeroInfo(m_xero);
            category->setCode(g.number);
            category->setDescription(g.name);
            category->setXeroContactGroupID(g.id);
            Add(category);
        }
        return;
    }
    Clear();
    eachRecord(m_dataPath + u"\\accdcat.dat"_s, [this](const ByteArray& record) {
        auto category = std::make_shared<CustomerCategory>(m_flags);
        category->SetDataPath(m_dataPath);
        category->LoadFromByteArray(record);
        Add(category);
    });
}

Currencies::Currencies() : m_flags(ReadBackEndFlags(true, true))
{
    if (m_flags.IsEvolution)
        m_evo = std::make_unique<clsPastelEvoDML>();
}

Currencies::~Currencies() = default;

std::int16_t Currencies::SetDataPath(const QString& pstrDataPath)
{
    if (!m_flags.IsEvolution && !m_flags.IsXero)
        m_dataPath = pstrDataPath;
    return 0;
}

void Currencies::SetXeroInfo(const std::shared_ptr<XeroInfo>& pobjXeroInfo)
{
    if (m_flags.IsXero)
        m_xero = pobjXeroInfo;
}

void Currencies::LoadAllCurrencies()
{
    if (m_flags.IsEvolution) {
        const db::RecordsetPtr rs = m_evo->ExecuteQueryRS(u"SELECT CurrencyLink FROM Currency"_s, 1);
        for (; rs && !rs->eof(); rs->moveNext()) {
            auto currency = std::make_shared<Currency>(m_flags);
            currency->LoadFromIDEvo(DefaultForNull(rs->value(u"CurrencyLink"_s), u"LONG"_s).toInt32());
            Add(currency);
        }
        return;
    }
    if (m_flags.IsXero) {
        if (!m_xero)
            noXeroContext();
        const db::RecordsetPtr rs = xeroRows(*m_xero, u"SELECT CurrencyID, Deleted FROM Currencies WHERE TenantID = "_s +
                                                          literal(m_xero->XeroTenantID));
        for (; rs && !rs->eof(); rs->moveNext()) {
            if (DefaultForNull(rs->value(u"Deleted"_s), u"BOOLEAN"_s).toBool())
                continue;
            auto currency = std::make_shared<Currency>(m_flags);
            currency->SetXeroInfo(m_xero);
            currency->LoadFromIDXero(DefaultForNull(rs->value(u"CurrencyID"_s), u"LONG"_s).toInt32());
            Add(currency);
        }
        return;
    }
    Clear();
    eachRecord(m_dataPath + u"\\accfcurr.dat"_s, [this](const ByteArray& record) {
        auto currency = std::make_shared<Currency>(m_flags);
        currency->LoadFromByteArray(record);
        if (!currency->CurrDesc().isEmpty())
            Add(currency);
    });
}

Currencies::Member Currencies::GetCurrencyItemByIndex(std::int32_t pintIndex) const
{
    if (Count() == 0)
        return nullptr;
    return m_store.at(pintIndex);
}

ledgerlink::PackageCurrency Currencies::CurrencyAt(std::int32_t position) const
{
    const Member currency = m_store.at(position);
    return {currency->CurrCode(), currency->CurrDesc()};
}

AccountUsers::AccountUsers() : m_flags(ReadBackEndFlags(true, true))
{
    if (m_flags.IsEvolution)
        m_evo = std::make_unique<clsPastelEvoDML>();
}

AccountUsers::~AccountUsers() = default;

std::int16_t AccountUsers::SetDataPath(const QString& pstrDataPath)
{
    if (!m_flags.IsEvolution && !m_flags.IsXero)
        m_dataPath = pstrDataPath;
    return 0;
}

void AccountUsers::LoadAllAccUsers()
{
    if (m_flags.IsXero)
        return;
    if (m_flags.IsEvolution) {
        const db::RecordsetPtr rs =
            m_evo->ExecuteQueryRS(u"SELECT DISTINCT idAgents FROM _rtblAgents ORDER BY idAgents"_s, 1);
        for (; rs && !rs->eof(); rs->moveNext()) {
            const std::int32_t id = DefaultForNull(rs->value(u"idAgents"_s), u"LONG"_s).toInt32();
            if (id < 0 || id > 255)
                continue;
            auto user = std::make_shared<AccountUser>(m_flags);
            user->SetDataPath(m_dataPath);
            user->LoadFromID(static_cast<std::uint8_t>(id));
            Add(user);
        }
        return;
    }
    eachRecord(m_dataPath + u"\\accuser.dat"_s, [this](const ByteArray& record) {
        auto user = std::make_shared<AccountUser>(m_flags);
        user->SetDataPath(m_dataPath);
        user->LoadFromByteArray(record);
        Add(user);
    });
    // In order of number, and at most the 100 lowest.
    std::vector<Member> users = NewEnum();
    std::stable_sort(users.begin(), users.end(), [](const Member& a, const Member& b) { return a->ID() < b->ID(); });
    if (users.size() > 100)
        users.resize(100);
    Clear();
    for (const Member& u : users)
        Add(u);
}

} // namespace qb::ledgerlink::lib
