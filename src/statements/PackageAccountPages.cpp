/*
 * Lists the customers or suppliers in a company's accounting master file, a page at a time. The
 * constructor opens the files, Position puts the master on a starting record, and Read goes on
 * from the record where the previous Read stopped, because the open file itself keeps the place.
 * The flag m_atEnd starts true, so a Read without a Position returns nothing. Separately, the
 * CustomerDetails rows are loaded into a sorted vector, which is then searched by halving.
 */
#include "statements/PackageAccountPages.h"

#include "core/AccountingLink.h"
#include "core/RecordFields.h"
#include "core/modDataAccess.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"

#include <QDir>

#include <algorithm>
#include <array>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The delivery-address record's text fields in order; the 5th is the telephone, the 7th the fax.
constexpr std::array<int, 14> DeliveryFields = {6, 3, 5, 16, 16, 16, 16, 30, 30, 30, 30, 30, 50, 10};
// These indexes count from zero. With the widths above, the telephone starts at byte 6 + 3 + 5 +
// 16 = 30 and the fax at byte 62, both 16 bytes long.
constexpr int DeliveryTelephoneField = 4;
constexpr int DeliveryFaxField = 6;
constexpr std::int16_t DeliveryByCustomerKey = 2;

QString filePath(const QString& folder, const char* name)
{
    return QDir(folder).filePath(QString::fromLatin1(name));
}

// A failure shows only in Status(), which Position and deliveryContacts test before they read.
void openQuietly(clsBtrvApi& file, const QString& path)
{
    try {
        file.OpenConnection(path, QString());
    } catch (const Error&) {
        // No record manager: the file stays closed, as a missing file does.
    }
}

// Runs from the destructor, where an escaping exception would end the program, so an Error stops
// here.
void closeAndReset(clsBtrvApi& file)
{
    try {
        if (file.Status())
            file.CloseConnection();
        file.Reset();
    } catch (const Error&) {
        // Nothing is left to release.
    }
}

} // namespace

PackageAccountPages::PackageAccountPages(PackageAccountKind kind, const QString& companyFolder)
    : m_kind(kind), m_folder(companyFolder)
{
    // No company folder: nothing to open, rather than a file of the working folder.
    if (companyFolder.trimmed().isEmpty())
        return;
    if (kind == PackageAccountKind::Customers) {
        openQuietly(m_master, filePath(companyFolder, "accmasd.dat"));
        openQuietly(m_delivery, filePath(companyFolder, "accdeliv.dat"));
    } else {
        openQuietly(m_master, filePath(companyFolder, "accmasc.dat"));
    }
}

PackageAccountPages::~PackageAccountPages()
{
    // The delivery file is opened for customers only, so it is closed for them only.
    if (m_kind == PackageAccountKind::Customers)
        closeAndReset(m_delivery);
    closeAndReset(m_master);
}

QString PackageAccountPages::KeyValue(const QString& text, int width)
{
    // With a width of 6, "AB" becomes "AB" and four spaces, and "ABCDEFG" becomes "ABCDEF".
    return text.leftJustified(width, u' ', true);
}

void PackageAccountPages::Position(bool byDescription, const QString& searchText)
{
    // Set before anything else, so that a closed master makes the next Read return an empty batch.
    m_atEnd = true;
    if (!m_master.Status())
        return;
    const std::int16_t key = byDescription ? 1 : 0;
    m_master.GetFirst(key);
    m_atEnd = m_master.Eof();
    const QString text = searchText.trimmed();
    if (text.isEmpty() || m_atEnd)
        return;
    // A text after every key lists nothing, rather than the list from wherever the file stands.
    m_atEnd = !m_master.GetGreaterOrEqual(KeyValue(text, byDescription ? DescriptionWidth : NumberWidth), key);
}

std::pair<QString, QString> PackageAccountPages::DeliveryTelephoneAndFax(const ledgerlink::ByteArray& record)
{
    // The widths add up to 288 bytes. A shorter record is refused here because the field reads
    // below do not check the buffer's end.
    int length = 0;
    for (const int width : DeliveryFields)
        length += width;
    if (static_cast<int>(record.bytes.size()) < length)
        return {};
    // Skips the widths of the fields before the wanted one. Latin-1 has one byte per character, so
    // the widths serve as byte counts.
    const auto field = [&](int index) {
        int offset = 0;
        for (int i = 0; i < index; ++i)
            offset += DeliveryFields.at(static_cast<std::size_t>(i));
        return QString::fromLatin1(reinterpret_cast<const char*>(record.bytes.data() + offset),
                                   DeliveryFields.at(static_cast<std::size_t>(index)))
            .trimmed();
    };
    return {field(DeliveryTelephoneField), field(DeliveryFaxField)};
}

void PackageAccountPages::deliveryContacts(PackageAccount& account)
{
    if (!m_delivery.Status())
        return;
    // Read has trimmed the number, so it is padded back to the key's width. Without a matching
    // record the telephone and fax stay empty.
    if (!m_delivery.GetEqual(KeyValue(account.Number, NumberWidth), DeliveryByCustomerKey))
        return;
    std::tie(account.Telephone, account.Fax) = DeliveryTelephoneAndFax(m_delivery.Record());
}

std::vector<PackageAccount> PackageAccountPages::Read(int count,
                                                      const std::function<bool(const PackageAccount&)>& take)
{
    std::vector<PackageAccount> taken;
    if (count <= 0 || m_atEnd)
        return taken;
    // Only one of the two is created, and the loop picks its branch by testing which one is set.
    std::unique_ptr<ledgerlink::Customer> customer;
    std::unique_ptr<ledgerlink::Supplier> supplier;
    if (m_kind == PackageAccountKind::Customers) {
        customer = ledgerlink::NewCustomer();
        customer->SetDataPath(m_folder);
    } else {
        supplier = ledgerlink::NewSupplier();
        supplier->SetDataPath(m_folder);
    }
    // Counts accounts taken, not records read: a filter that accepts one record in ten reads about
    // 200 records for a count of 20.
    while (static_cast<int>(taken.size()) < count) {
        // The end is noticed only when a further record is wanted. A batch filled by the very last
        // record leaves m_atEnd false, and the next Read then returns nothing.
        if (m_master.Eof()) {
            m_atEnd = true;
            break;
        }
        PackageAccount account;
        ++m_recordsRead;
        if (customer) {
            customer->LoadFromByteArray(m_master.Record());
            account.Number = customer->Number().trimmed();
            account.Description = customer->Description().trimmed();
            account.Blocked = customer->Blocked();
            account.Category = QString::number(customer->Category());
            deliveryContacts(account);
        } else {
            supplier->LoadFromByteArray(m_master.Record());
            account.Number = supplier->Number().trimmed();
            account.Description = supplier->Description().trimmed();
            account.Telephone = supplier->Telephone().trimmed();
            account.Fax = supplier->Fax().trimmed();
        }
        // The filter runs after the contacts are filled in, so it can test those too.
        if (!take || take(account))
            taken.push_back(std::move(account));
        // Moves on after refused records as well as taken ones, so the next batch starts on a
        // record not yet seen.
        m_master.GetNext();
    }
    return taken;
}

std::vector<CustomerDetail> LoadCustomerDetails()
{
    std::vector<CustomerDetail> list;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT CustCode, IsInActive FROM CustomerDetails ORDER BY CustCode"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext())
        list.push_back({fields::readPlain(rs->value(u"CustCode"_s)), fields::readBool(rs->value(u"IsInActive"_s))});
    rs->close();
    // Must use the same operator as FindCustomerDetail. It compares character codes, so "B" comes
    // before "a".
    std::stable_sort(list.begin(), list.end(),
                     [](const CustomerDetail& a, const CustomerDetail& b) { return a.CustCode < b.CustCode; });
    return list;
}

std::int16_t FindCustomerDetail(const std::vector<CustomerDetail>& list, const QString& code)
{
    int low = 0;
    // At most 32767 rows are searched, so the largest index, 32766, fits the 16-bit result.
    int high = static_cast<int>(std::min<std::size_t>(list.size(), 32767)) - 1;
    while (low <= high) {
        // The middle rounded to the nearest whole number, halves to the even one.
        const int sum = low + high;
        // A sum of 3 (1.5) gives 1, which is odd and goes up to 2; a sum of 5 (2.5) stays at 2. An
        // odd sum means low is below high, so the middle never passes high. Among equal codes,
        // this rounding decides which index is returned.
        int middle = sum / 2;
        if (sum % 2 != 0 && middle % 2 != 0)
            ++middle;
        const QString& at = list.at(static_cast<std::size_t>(middle)).CustCode;
        if (code == at)
            return static_cast<std::int16_t>(middle);
        if (code < at)
            high = middle - 1;
        else
            low = middle + 1;
    }
    return -1;
}

} // namespace qb
