/*
 * Reads and writes customer discount records, each keyed by account and item code and holding
 * three price breaks and an expiry date. CustomerDiscount maps its accessors onto table fields
 * through the layout, and CustomerDiscounts holds a list of such records for one account or for
 * the whole file. The collection needs SetDataPath before Load or Save, because both build the
 * file name from that folder. Load replaces the list by scanning the file, and Save writes the
 * items inside one transaction.
 */
#include "ledgerlink/pastel/CustomerDiscounts.h"

#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/pastel/RecordLayout.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

enum Member { None, Account, ItemField, Quantities, Prices, Expiry, InclPrices };

constexpr std::int32_t Breaks = 3;
constexpr int AccountWidth = 6;
constexpr int ItemWidth = 15;

// Each entry gives the type code, the length, the number of consecutive fields and the member. The
// accessors rely on these counts: three fields for each group of breaks and four single bytes for
// the expiry date.
#define QB_CUSTOMER_DISCOUNT(X)                                                                                        \
    X(0, 6, 1, Account) X(0, 15, 1, ItemField) X(2, 8, 3, Quantities) X(2, 8, 3, Prices) X(21, 1, 4, Expiry)          \
    X(2, 8, 3, InclPrices)

QB_RECORD_LAYOUT(layout, QB_CUSTOMER_DISCOUNT)

std::size_t first(Member m)
{
    return layout().first.at(static_cast<std::size_t>(m));
}

const QString DataFileName = u"accdisc.dat"_s;

} // namespace

CustomerDiscount::CustomerDiscount() : PastelRecord(DataFileName, 0, 0)
{
    setTable(layout().table);
}

void CustomerDiscount::LoadFromID(const QString& pstrAccountCode, const QString& pstrItemCode)
{
    // Both parts are padded and also cut to their widths, so the key has 21 characters and the
    // item code begins at the seventh, even for a short account code.
    loadByKey(pstrAccountCode.leftJustified(AccountWidth, u' ', true) + pstrItemCode.leftJustified(ItemWidth, u' ', true));
}

QString CustomerDiscount::saveKey() const
{
    // The account comes before the item, in the same order as the key LoadFromID builds.
    return fullText(first(Account)) + fullText(first(ItemField));
}

QString CustomerDiscount::AccountCode() const
{
    return text(first(Account));
}

void CustomerDiscount::setAccountCode(const QString& v)
{
    setText(first(Account), v);
}

QString CustomerDiscount::ItemCode() const
{
    return text(first(ItemField));
}

void CustomerDiscount::setItemCode(const QString& v)
{
    setText(first(ItemField), v);
}

double CustomerDiscount::Qty(std::int16_t pintIndex) const
{
    // The break index is resolved within the group's three fields; the Price and InclPrice
    // accessors work the same way on their own groups.
    return value<double>(element(first(Quantities), Breaks, pintIndex, 0));
}

void CustomerDiscount::setQty(std::int16_t pintIndex, double v)
{
    setValue(element(first(Quantities), Breaks, pintIndex, 0), v);
}

double CustomerDiscount::Price(std::int16_t pintIndex) const
{
    return value<double>(element(first(Prices), Breaks, pintIndex, 0));
}

void CustomerDiscount::setPrice(std::int16_t pintIndex, double v)
{
    setValue(element(first(Prices), Breaks, pintIndex, 0), v);
}

double CustomerDiscount::InclPrice(std::int16_t pintIndex) const
{
    return value<double>(element(first(InclPrices), Breaks, pintIndex, 0));
}

void CustomerDiscount::setInclPrice(std::int16_t pintIndex, double v)
{
    setValue(element(first(InclPrices), Breaks, pintIndex, 0), v);
}

QDate CustomerDiscount::ExpDate() const
{
    PastelDateBytes d;
    for (std::size_t i = 0; i < d.bytes.size(); ++i)
        d.bytes[i] = value<std::uint8_t>(first(Expiry) + i);
    return PastelDateToDate(d);
}

void CustomerDiscount::setExpDate(const QDate& v)
{
    // The date is split once and its four bytes go to consecutive fields, in the order ExpDate
    // collects them.
    const PastelDateBytes d = PastelDateBytesOf(v);
    for (std::size_t i = 0; i < d.bytes.size(); ++i)
        setValue(first(Expiry) + i, d.bytes[i]);
}

void CustomerDiscounts::Clear()
{
    // An item that a caller still holds from Item outlives this, since ownership is shared.
    while (!m_items.empty())
        m_items.pop_back();
}

void CustomerDiscounts::Load(const QString& pstrAccountCode)
{
    clsBtrvAPI client;
    client.OpenConnection(m_folder + u"\\"_s + DataFileName, QString());
    // Returning ahead of Clear keeps the earlier list and account code when the file does not
    // open.
    if (!client.Status()) {
        client.CloseConnection();
        return;
    }
    // An empty argument loads every account's records and leaves the remembered code alone.
    if (!pstrAccountCode.isEmpty())
        m_accountCode = pstrAccountCode;
    Clear();
    // Any failing read ends the scan, so a broken file cannot repeat its last record.
    client.GetFirst(0);
    while (!client.Eof() && client.LastStatus() == btr::Success) {
        auto item = std::make_shared<CustomerDiscount>();
        // Each item needs the folder itself, because the collection's Save calls Save on the item.
        item->SetDataPath(m_folder);
        item->LoadFromByteArray(client.Record());
        if (pstrAccountCode.isEmpty() || item->AccountCode() == m_accountCode)
            m_items.push_back(std::move(item));
        client.GetNext();
    }
    client.CloseConnection();
}

void CustomerDiscounts::Save()
{
    const std::int32_t count = Count();
    RecordTransaction transaction;
    // Checked before the first item is written, so nothing is saved outside a usable transaction.
    if (!transaction.usable())
        throw NotSavedError(m_folder + u"\\"_s + DataFileName, transaction.status());
    for (std::int32_t i = 0; i < count; ++i)
        m_items[static_cast<std::size_t>(i)]->Save();
    // The commit has a status of its own and can fail after every item's Save has returned.
    if (const std::int16_t ended = transaction.commit(); ended != btr::Success)
        throw NotSavedError(m_folder + u"\\"_s + DataFileName, ended);
}

std::int16_t CustomerDiscounts::SetDataPath(const QString& pstrDataPath)
{
    // Items already in the list keep the folder they were loaded with.
    m_folder = pstrDataPath;
    return 0;
}

std::int32_t CustomerDiscounts::Count() const { return static_cast<std::int32_t>(m_items.size()); }

std::shared_ptr<CustomerDiscount> CustomerDiscounts::Item(std::int32_t pintIndex) const
{
    // Positions start at 0 here, unlike those of KeyedCollection. The negative test comes first
    // because the cast would turn a negative index into a huge one.
    if (pintIndex < 0 || static_cast<std::size_t>(pintIndex) >= m_items.size())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
    return m_items[static_cast<std::size_t>(pintIndex)];
}

} // namespace qb::ledgerlink::lib
