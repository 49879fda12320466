#include "accounting/PackageOpenItem.h"

#include "accounting/PostingObjects.h"
#include "core/AccountingLink.h"
#include "core/AccountingLink/clsBtrvDataAdapter.h"
#include "core/LoadLedgerlink.h"
#include "platform/types/Error.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The record manager's answer to a file that is not there.
constexpr std::int16_t FileNotFound = 12;

// Where the open-item record keeps what the posting gives it, by its layout: the short one of
// the older companies (120 and 129 bytes) and the wide one of version 10 on (187 bytes).
struct Layout {
    std::size_t referenceWidth;
    std::size_t batchId;
    std::size_t day;
    std::size_t entryType;
    std::size_t reference;
    std::size_t amount;
    std::size_t description;
    std::size_t descriptionWidth;
};
constexpr Layout Short{8, 18, 24, 28, 30, 38, 74, 36};
constexpr Layout Wide{25, 35, 41, 45, 47, 72, 108, 60};
constexpr std::size_t MatchReferenceAt = 8;

QString textAt(const std::vector<std::uint8_t>& b, std::size_t at, std::size_t width)
{
    QByteArray raw(reinterpret_cast<const char*>(b.data() + at), static_cast<qsizetype>(width));
    const qsizetype end = raw.indexOf('\0');
    if (end >= 0)
        raw.truncate(end);
    return QString::fromLatin1(raw).trimmed();
}

// As the record keeps a text of ours: in the package's single-byte characters, cut to its field.
QString kept(const QString& text, std::size_t width)
{
    return QString::fromLatin1(text.left(static_cast<qsizetype>(width)).toLatin1()).trimmed();
}

template <class T> T numberAt(const std::vector<std::uint8_t>& b, std::size_t at)
{
    T value{};
    std::memcpy(&value, b.data() + at, sizeof value);
    return value;
}

} // namespace

void PackageOpenItem::Save() const
{
    const std::unique_ptr<ledgerlink::_OpenItem> item = NewOpenItem();
    item->SetDataPath(dataPath);
    item->DC(u"D"_s);
    item->CSCode(account);
    item->BatchId(batchId);
    item->DDate(date);
    item->EntryType(entryType);
    item->MatchReference(matchReference);
    item->Reference(reference);
    item->Amount(amount);
    item->CurrAmount(amount);
    item->TaxType(taxType);
    item->Description(description);
    item->Save();
}

std::int32_t PackageOpenItem::CountInPackage() const
{
    const QString path = dataPath + u"\\accoi.dat"_s;
    const std::unique_ptr<ledgerlink::_clsBtrvDataAdapter> file = ledgerlink::NewBtrvDataAdapter();
    file->OpenConnection(path, QString());
    if (file->LastStatus() == FileNotFound)
        return 0;
    if (!file->Status())
        throw Error(ledgerlink::IntegrationError,
                    u"The package's open items "_s + path + u" could not be read (status "_s +
                        QString::number(file->LastStatus()) + u")."_s,
                    u"PackageOpenItem"_s);
    // The file's first key is the account kind and code: the customer's open items lie together.
    const QString code = kept(account, 6);
    const QString key = u"D5"_s + account.left(6).leftJustified(6, u' ');
    const QDate day = date.date();
    std::int32_t alike = 0;
    for (bool found = file->GetGreaterOrEqual(key, 0); found && !file->Eof(); file->GetNext()) {
        const std::vector<std::uint8_t> b = file->Record().bytes;
        if (b.size() < 120 || b[0] != 'D' || b[1] != '5' || textAt(b, 2, 6) != code)
            break;
        const Layout& l = b.size() >= 187 ? Wide : Short;
        const int year = b[l.day + 2] | (b[l.day + 3] << 8);
        if (textAt(b, MatchReferenceAt, l.referenceWidth) == kept(matchReference, l.referenceWidth) &&
            textAt(b, l.reference, l.referenceWidth) == kept(reference, l.referenceWidth) &&
            numberAt<std::int32_t>(b, l.batchId) == batchId && numberAt<std::int16_t>(b, l.entryType) == entryType &&
            QDate(year, b[l.day + 1], b[l.day]) == day && numberAt<double>(b, l.amount) == amount.toDouble() &&
            textAt(b, l.description, l.descriptionWidth) == kept(description, l.descriptionWidth))
            ++alike;
    }
    file->CloseConnection();
    return alike;
}

} // namespace qb
