/*
 * Adds lines to a user's journal batch file in Btrieve, reads a stored record back into fields and
 * works out the next batch id. SetDataPathResult comes first, since folder and company version
 * decide the files and the record layout. ImportDocument then drives the rest: it ensures the
 * batch file, lets validate check the accounts and leave tax rate, currency code and exchange
 * rates in members, finds period and cashbook, computes tax and converted amounts, and hands over
 * to writeLine. The field table and the create request describe one record and must change
 * together. Refusals come back as text; "0" means saved.
 */
#include "ledgerlink/pastel/journals/Journal.h"

#include "ledgerlink/PackageDefaults.h"
#include "ledgerlink/Supplier.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/Periods.h"
#include "ledgerlink/pastel/LedgerParameters.h"
#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
// Last: the public currency shadows the amount type that the headers above name.
#include "ledgerlink/CurrencyCategory.h"

#include "platform/types/Error.h"

#include <QLocale>

#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

using Amount = qb::Currency;

// The lengths add up to 180 bytes with the 7-byte Spare31 and to 181 with the 8-byte one, the two
// record lengths that JournalCreateRequest asks for. Its key positions count through these same
// fields, so resizing one field shifts the keys behind it.
FieldTable buildTable(bool old)
{
    FieldTable t(jb::Count);
    // The type codes go with the C++ types used on the fields below: 0 with QString, 1 with 16-bit
    // or 32-bit integers by length, 2 with double, 21 with raw bytes such as the date and the user
    // number.
    const auto set = [&](std::size_t f, std::int32_t type, std::int32_t length) { RecordAlignment::SetField(t[f], type, length); };
    set(jb::LineNumber, 1, 2);
    set(jb::Spare2, 1, 2);
    set(jb::GDC, 0, 1);
    set(jb::AccountNumber, 0, 7);
    set(jb::Spare5, 0, 1);
    set(jb::CurrencyCode, 1, 2);
    set(jb::Spare7, 0, 1);
    set(jb::Spare8, 0, 1);
    set(jb::Period, 1, 2);
    set(jb::Date, 21, 4);
    set(jb::EntryType, 1, 2);
    set(jb::Reference, 0, 8);
    set(jb::JobCode, 0, 5);
    // Needs Money1 to Money6 to have consecutive indexes.
    for (std::size_t f = jb::Money1; f <= jb::Money6; ++f)
        set(f, 2, 8);
    set(jb::CashbookNumber, 1, 2);
    set(jb::Description, 0, 36);
    set(jb::TaxType, 1, 2);
    set(jb::Fill26, 0, 3);
    set(jb::Fill27, 0, 1);
    set(jb::Flag28, 0, 1);
    // One byte whatever the user number, so that users above 127 keep their code.
    set(jb::UserNumber, 21, 1);
    set(jb::Spare30, 0, 1);
    set(jb::Spare31, 0, old ? 7 : 8);
    set(jb::ExchangeRate, 2, 8);
    set(jb::Rate33, 2, 8);
    set(jb::Spare34, 1, 2);
    set(jb::Flag35, 1, 2);
    set(jb::ContraAccount, 0, 7);
    set(jb::BatchId, 1, 4);
    set(jb::Spare38, 2, 8);
    set(jb::Flag39, 0, 1);
    return t;
}

// Low byte first, the order Btrieve expects: 4096 is 0x1000 and is stored as 00 10. The caller
// must have sized the buffer to hold at + 1.
void put16(ByteArray& b, std::size_t at, std::uint16_t v)
{
    b.bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
    b.bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A field that holds another type than T gives T's default value instead of an exception, so a
// wrong T shows up as zero or empty text. An index past the record still throws, through at().
template <class T>
T get(const RecordStructure& s, std::size_t f)
{
    const auto* p = std::get_if<T>(&s.at(f));
    return p ? *p : T{};
}

QString textOf(const RecordStructure& s, std::size_t f)
{
    return get<QString>(s, f);
}

// Tax-exclusive part rounded to cents, halves to even; the tax is the rest.
Amount taxOf(Amount amount, std::int16_t rate)
{
    // The rate is in hundredths of a percent: 1500 means 15%, so 115.00 splits into 100.00 and
    // 15.00 tax.
    if (rate == 0)
        return Amount{};
    const Amount exclusive = Amount::fromDouble(amount.toDouble() * 100.0 / (100.0 + rate / 100.0));
    const std::int64_t cents = 100;
    // One cent is 100 scaled units. For 10.00 at rate 1500 the exclusive part is 8.6957, scaled
    // 86957, so q is 869 and r is 57; that rounds up to 870, or 8.70, and leaves 1.30 tax.
    // Division truncates toward zero and r keeps the sign, so negative amounts round as the mirror
    // image of positive ones.
    std::int64_t q = exclusive.scaled() / cents;
    const std::int64_t r = exclusive.scaled() % cents;
    if (2 * std::llabs(r) > cents || (2 * std::llabs(r) == cents && (q % 2) != 0))
        q += r < 0 ? -1 : 1;
    return amount - Amount::fromScaled(q * cents);
}

// The line number as the record holds it; an overflow past the 16-bit range.
std::int16_t nextLineNumber(std::int16_t last)
{
    if (last == 32767)
        throw Error::overflow(u"Journal"_s);
    return static_cast<std::int16_t>(last + 1);
}

} // namespace

// Any version other than 6 and 7 gets the current layout, including the 0 that callers pass while
// no data path has been set.
bool IsOldJournalLayout(std::int16_t companyVersion)
{
    return companyVersion == 6 || companyVersion == 7;
}

// Both tables are built once, on the first call, and live until the program ends, so callers may
// keep the reference.
const FieldTable& JournalBatchTable(std::int16_t companyVersion)
{
    static const FieldTable old = buildTable(true);
    static const FieldTable current = buildTable(false);
    return IsOldJournalLayout(companyVersion) ? old : current;
}

// The user number is padded to at least three digits: entry type 5 and user 3 give ACCBTN5.003.
// The entry type is not padded.
QString JournalBatchFile(const QString& folder, std::int16_t entryType, std::int16_t user)
{
    return folder + u"\\ACCBTN"_s + QString::number(entryType) + u'.' + QString::number(user).rightJustified(3, u'0');
}

// A 16-byte file header followed by eight 16-byte key segments, 144 bytes in all. Eight segments
// make the seven keys stated at offset 4, because the last two, GDC and account number, form one
// key together.
ByteArray JournalCreateRequest(std::int16_t companyVersion)
{
    ByteArray b;
    b.bytes.assign(144, 0);
    put16(b, 0, IsOldJournalLayout(companyVersion) ? 180 : 181);
    put16(b, 2, 4096);
    put16(b, 4, 7);
    put16(b, 10, 4864);
    struct Segment {
        std::uint16_t position, length, flags;
        std::uint8_t type, key;
    };
    // Positions count from 1 through the fields of buildTable: 25 bytes lie before Reference, so
    // it starts at 26. The line number at position 1 is the first key, which is what lets
    // GetLast(0) find the highest line number.
    static constexpr Segment segments[8] = {{1, 2, 258, 1, 1},  {26, 8, 259, 1, 1}, {6, 7, 259, 1, 2},
                                            {18, 2, 259, 1, 3}, {20, 4, 259, 3, 4}, {34, 5, 259, 1, 5},
                                            {5, 1, 275, 1, 6},  {6, 7, 259, 1, 6}};
    for (std::size_t s = 0; s < 8; ++s) {
        const std::size_t at = 16 + 16 * s;
        put16(b, at, segments[s].position);
        put16(b, at + 2, segments[s].length);
        put16(b, at + 4, segments[s].flags);
        for (std::size_t i = 6; i < 10; ++i)
            b.bytes[at + i] = 1;
        b.bytes[at + 10] = segments[s].type;
        b.bytes[at + 11] = 1;
        b.bytes[at + 12] = 1;
        b.bytes[at + 13] = 1;
        b.bytes[at + 14] = segments[s].key;
        b.bytes[at + 15] = 1;
    }
    return b;
}

// Returns the raw Btrieve status. The request is copied because the call takes a writable buffer.
// An existing file is refused rather than replaced, which protects the lines already waiting in
// it.
std::int16_t CreateBatchFile(const QString& path, const ByteArray& request)
{
    std::vector<std::uint8_t> data = request.bytes;
    std::vector<std::uint8_t> name = AnsiText::zeroEnded(path, 256);
    std::uint8_t block[btr::PositionBlockSize] = {};
    auto length = static_cast<std::uint32_t>(data.size());
    return BTRCALL(btr::Create, block, data.data(), &length, name.data(), 255, btr::CreateRefusingExisting);
}

// Existence is tested by opening the file, so one that is there but does not open also goes on to
// the create. True therefore does not promise that a later open succeeds; writeLine checks its
// own.
bool EnsureBatchFile(const QString& path, std::int16_t companyVersion)
{
    const auto exists = [&] {
        clsBtrvAPI probe;
        probe.OpenConnection(path, QString());
        const bool open = probe.Status();
        probe.CloseConnection();
        return open;
    };
    if (exists())
        return true;
    // Another writer's create may come first: its file serves as well.
    const std::int16_t status = CreateBatchFile(path, JournalCreateRequest(companyVersion));
    return status == btr::Success || status == btr::FileExists;
}

// Folder and version are set together because the version belongs to that folder. ImportDocument,
// GetNextBatchId and the lookups build their paths from m_folder.
std::int16_t Journal::SetDataPathResult(const QString& pstrDataPath)
{
    m_folder = pstrDataPath;
    m_version = GetCompanyVersion(pstrDataPath);
    m_versionSet = true;
    return 0;
}

QString Journal::file(const QString& name) const
{
    return m_folder + u'\\' + name;
}

void Journal::LoadFromByteArray(const ByteArray& pbytRecordBuffer)
{
    const FieldTable& table = JournalBatchTable(m_versionSet ? m_version : 0);
    RecordStructure view(jb::Count);
    // The record from its first element, as the record manager hands it over.
    ByteArray row = pbytRecordBuffer;
    // Converted into a local view first, so a record that does not fit the layout leaves all
    // members as they were.
    if (RecordAlignment::RowToStruct(row, table, view) != RecordAlignment::Converted)
        return;
    m_view = view;
    pDate = DateTime::fromDate(PastelDateToDate(get<PastelDateBytes>(m_view, jb::Date)));
    pBatchId = get<std::int32_t>(m_view, jb::BatchId);
    pGDC = textOf(m_view, jb::GDC);
    pAccountNumber = textOf(m_view, jb::AccountNumber);
    pReference = textOf(m_view, jb::Reference);
    pDescription = textOf(m_view, jb::Description);
    pAmount = Amount::fromDouble(get<double>(m_view, jb::Money1));
    pBankCurrAmount = Amount::fromDouble(get<double>(m_view, jb::Money6));
    pJobCode = textOf(m_view, jb::JobCode);
    pTaxType = get<std::int16_t>(m_view, jb::TaxType);
    pContraAccount = textOf(m_view, jb::ContraAccount);
    pEntryType = get<std::int16_t>(m_view, jb::EntryType);
}

// An id is the user number, two digits of entry type and five digits of sequence. User 3 with
// entry type 5 and a largest sequence of 12 gives 030500012, so the result is 30500013. Nothing is
// reserved: the same id comes back until a line carrying it is in the file.
std::int32_t Journal::GetNextBatchId(std::int16_t pintEntryType, std::int16_t pintUserID)
{
    const FieldTable& table = JournalBatchTable(m_versionSet ? m_version : 0);
    std::int64_t largest = 0;
    clsBtrvAPI client;
    client.OpenConnection(JournalBatchFile(m_folder, pintEntryType, pintUserID), QString());
    // A batch file that does not open counts as empty, so the sequence starts at 1.
    if (client.Status()) {
        for (client.GetFirst(0); !client.Eof(); client.GetNext()) {
            RecordStructure s(jb::Count);
            if (RecordAlignment::RowToStruct(client.Record(), table, s) != RecordAlignment::Converted)
                continue;
            const std::int32_t id = get<std::int32_t>(s, jb::BatchId);
            if (id == 0)
                continue;
            // Takes the id apart again: 30500013 gives sequence 13, entry type 5 and user 3. Ids
            // of another user or entry type do not move the sequence.
            const std::int64_t sequence = id % 100000;
            const std::int64_t entry = (id / 100000) % 100;
            const std::int64_t user = id / 10000000;
            if (user == pintUserID && entry == pintEntryType && sequence > largest)
                largest = sequence;
        }
    }
    client.CloseConnection();
    const QString text = QString::number(pintUserID).rightJustified(2, u'0') +
                         QString::number(pintEntryType).rightJustified(2, u'0') +
                         QString::number(largest).rightJustified(5, u'0');
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    // The id must fit the signed 32-bit BatchId field. User 214 still can, while user 215 starts
    // at 2150000000 and ends in the overflow error.
    if (!ok || number + 1 > 2147483647LL || number + 1 < -2147483647LL - 1)
        throw Error::overflow(u"Journal"_s);
    return static_cast<std::int32_t>(number + 1);
}

// Empty text means no objection, which includes the case that accmas.dat does not open. Otherwise
// the text says why the account is refused, and validate puts the field name in front of it.
QString Journal::ledgerLookup(const QString& account) const
{
    clsBtrvAPI client;
    client.OpenConnection(file(u"accmas.dat"_s), QString());
    if (!client.Status())
        return {};
    QString result;
    // The key is exactly seven characters, the width of the account field: "12345" is searched
    // with two trailing spaces.
    if (!client.GetEqual(account.left(7).leftJustified(7, u' '), 0)) {
        result = u"LedgerMaster '"_s + account + u"' Not Found"_s;
    } else {
        // Where the document import reads the same flag.
        const std::size_t at = m_version >= 9 ? 590 : 585;
        // Offset and flag value change at different versions: version 8 still reads offset 585 but
        // already compares with 49, and version 9 moves on to offset 590.
        const std::uint8_t blocked = m_version >= 8 ? 49 : 1;
        const ByteArray row = client.Record();
        if (row.bytes.size() > at && row.bytes[at] == blocked)
            result = u"LedgerMaster '"_s + account + u"' Blocked"_s;
    }
    client.CloseConnection();
    return result;
}

// Leaves the rate in m_taxRate for taxOf. If the file does not open, the rate stays at the 0 that
// ImportDocument set before validate.
void Journal::taxLookup()
{
    clsBtrvAPI client;
    client.OpenConnection(file(u"accprmtx.dat"_s), QString());
    if (!client.Status())
        return;
    // The one parameter record holds every type's rate: read it whatever the type.
    client.GetFirst(0);
    // Without a parameter record the tax type itself is cleared, so the line is written with type
    // 0 and no tax.
    if (client.Eof()) {
        pTaxType = 0;
        m_taxRate = 0;
    } else if (pTaxType >= 1 && pTaxType <= 99) {
        const ByteArray row = client.Record();
        // Two bytes per type, low byte first, with type 1 at offset 18 and type 2 at offset 20.
        // Bytes 78 05 (hex) are 1400, or 14%. A record too short for the type gives rate 0.
        const std::size_t at = 18 + 2 * static_cast<std::size_t>(pTaxType - 1);
        m_taxRate = row.bytes.size() > at + 1 ? static_cast<std::int16_t>(row.bytes[at] | (row.bytes[at + 1] << 8)) : 0;
    } else {
        m_taxRate = 0;
    }
    client.CloseConnection();
}

void Journal::loadCurrency(std::int32_t code)
{
    clsBtrvAPI client;
    client.OpenConnection(file(u"accfcurr.dat"_s), QString());
    // The key is a single character whose code is the currency code, not its digits. If the
    // currency is not found, m_hasCurrency stays false and ImportDocument falls back to rate 1.
    if (client.Status() && client.GetEqual(QString(QChar(static_cast<char16_t>(code & 0xFF))), 0)) {
        // The class from CurrencyCategory.h, not the money type, which goes by the name Amount in
        // this file.
        Currency currency;
        currency.LoadFromByteArray(client.Record());
        m_hasCurrency = true;
        m_rates.clear();
        // One rate per period, with period 1 at index 0.
        for (std::int16_t i = 0; i < 13; ++i)
            m_rates.push_back(currency.RateThis(i));
        m_entryMethod = currency.EntryMethod();
    }
    client.CloseConnection();
}

// Returns empty text when the line may go on, else the field name, a bar and the reason; the first
// failure ends the checks. It also fills members on the way: currency code, rates, tax rate and
// the default contra account. A GDC other than G, D or C passes without an account check.
QString Journal::validate()
{
    const QString kind = pGDC;
    if (kind == u"G"_s) {
        const QString failed = ledgerLookup(pAccountNumber);
        if (!failed.isEmpty())
            return u"AccountCode | "_s + failed;
    } else if (kind == u"D"_s || kind == u"C"_s) {
        QString number;
        bool blocked = false;
        std::int32_t currency = 0;
        if (kind == u"D"_s) {
            Customer customer;
            customer.SetDataPath(m_folder);
            customer.LoadFromID(pAccountNumber);
            number = customer.Number();
            // Blocked flag and currency are taken over only if the loaded number equals the
            // requested one exactly. Anything else is reported below as not found.
            if (!number.isEmpty() && number == pAccountNumber) {
                blocked = customer.Blocked();
                currency = customer.CurrencyCode();
            }
        } else {
            Supplier supplier;
            supplier.SetDataPath(m_folder);
            supplier.LoadFromID(pAccountNumber);
            number = supplier.Number();
            if (!number.isEmpty() && number == pAccountNumber) {
                blocked = supplier.Blocked();
                currency = supplier.CurrencyCode();
            }
        }
        const QString who = kind == u"D"_s ? u"Customer '"_s : u"Supplier '"_s;
        if (number.isEmpty() || number != pAccountNumber)
            return u"AccountCode | "_s + who + pAccountNumber + u"' Not Found"_s;
        if (blocked)
            return u"AccountCode | "_s + who + number + u"' Blocked"_s;
        m_currencyCode = static_cast<std::int16_t>(currency);
        if (currency != 0)
            loadCurrency(currency);
    }
    taxLookup();
    if (!pJobCode.isEmpty()) {
        CostCode code;
        code.SetDataPath(m_folder);
        code.LoadFromCode(pJobCode);
        if (code.Code().isEmpty())
            return u"CostCode | Cost Code '"_s + pJobCode + u"' Not Found"_s;
        if (code.Blocked())
            return u"CostCode | Cost Code '"_s + pJobCode + u"' Blocked"_s;
    }
    if (pContraAccount.isEmpty()) {
        // Seven zeros stand for no contra account and skip the ledger check. ImportDocument
        // recognises this value and may replace it with the cashbook's account.
        pContraAccount = u"0000000"_s;
    } else {
        const QString failed = ledgerLookup(pContraAccount);
        if (!failed.isEmpty())
            return u"ContraAccount | "_s + failed;
    }
    return {};
}

// Fills m_view with a record decoded from zero bytes, then with the last stored line if there is
// one. The new line number does not come from here: writeLine reads the last line again inside its
// transaction.
void Journal::readLastLine(const QString& path)
{
    const FieldTable& table = JournalBatchTable(m_version);
    m_view.assign(jb::Count, FieldValue{});
    RecordAlignment::RowToStruct(ByteArray::zeros(1, static_cast<std::size_t>(RecordAlignment::RecordLength(table))), table, m_view);
    clsBtrvAPI client;
    client.OpenConnection(path, QString());
    if (!client.Status())
        return;
    client.GetLast(0);
    if (!client.Eof()) {
        RecordStructure s(jb::Count);
        if (RecordAlignment::RowToStruct(client.Record(), table, s) == RecordAlignment::Converted)
            m_view = s;
    }
    client.CloseConnection();
}

QString Journal::ImportDocument(std::int16_t pintEntryType, std::int16_t pintUser)
{
    pEntryType = pintEntryType;
    // The record keeps the user number in one byte, so a larger one would be cut off by the cast
    // in writeLine.
    if (pintUser < 0 || pintUser > 255)
        throw Error::overflow(u"Journal"_s);
    const QString path = JournalBatchFile(m_folder, pintEntryType, pintUser);
    // Comes before the checks on the line, so a refused line can still leave a new, empty batch
    // file behind.
    if (!EnsureBatchFile(path, m_version))
        return u"Error Creating file"_s;
    if (pAccountNumber.trimmed().isEmpty())
        return u"Account Number cannot be empty"_s;

    // Clears what an earlier import on the same object left behind; otherwise a ledger line after
    // a foreign customer's line would use that customer's rate. m_rates and m_entryMethod may
    // stay, as they are read only while m_hasCurrency is true.
    m_hasCurrency = false;
    m_currencyCode = 0;
    m_taxRate = 0;
    m_tax = Amount{};
    m_bankTax = Amount{};
    const QString failed = validate();
    if (!failed.isEmpty())
        return failed;
    std::unique_ptr<LedgerParameters> parameters = LoadLedgerParameters(m_folder);
    readLastLine(path);

    const QDate date = pDate.date();
    // Periods count from 1, so 0 means none matched. Both end dates belong to the period, and the
    // first match wins.
    m_period = 0;
    for (std::int16_t i = 1; i <= parameters->NumberOfPeriods(); ++i) {
        if (parameters->PeriodDateStart(i) <= date && date <= parameters->PeriodDateEnd(i)) {
            m_period = i;
            break;
        }
    }
    if (m_period == 0)
        return u"Date '"_s + QLocale().toString(date, QLocale::ShortFormat) + u"' is out of period"_s;

    // Period 3 uses the rate at index 2. A missing or zero rate becomes 1, which keeps the
    // division below from dividing by zero.
    m_exchangeRate = m_hasCurrency ? m_rates.at(static_cast<std::size_t>(m_period - 1)) : 0;
    if (m_exchangeRate == 0)
        m_exchangeRate = 1;
    if (pGDC != u"D"_s && pGDC != u"C"_s)
        m_currencyCode = 0;

    // A cashbook covers two consecutive entry types: with a first type of 11, both 11 and 12
    // belong to it. 0 means the entry type belongs to no cashbook.
    m_cashbook = 0;
    for (std::int16_t i = 1; i <= 30; ++i) {
        const std::int16_t first = parameters->CashbookFirstEntryType(i);
        if (pintEntryType == first || pintEntryType == first + 1) {
            m_cashbook = i;
            break;
        }
    }
    // Has to follow validate, which turns an empty contra account into zeros. An account given by
    // the caller is kept.
    if (m_cashbook != 0 && (pContraAccount.isEmpty() || pContraAccount == u"0000000"_s))
        pContraAccount = parameters->CashbookAccount(m_cashbook);

    m_tax = taxOf(pAmount, m_taxRate);
    m_bankTax = taxOf(pBankCurrAmount, m_taxRate);
    // At rate 1 the tax is taken over as it is, without a detour through double.
    if (m_exchangeRate == 1) {
        m_converted = pAmount.toDouble();
        m_convertedTax = m_tax;
    } else {
        // An entry method that reads as a non-zero number divides by the rate; zero or text that
        // is no number multiplies. With 115.00 at rate 18.5, dividing gives about 6.2162 and
        // multiplying gives 2127.50.
        const bool divides = m_hasCurrency && m_entryMethod.trimmed().toDouble() != 0;
        m_converted = divides ? pAmount.toDouble() / m_exchangeRate : pAmount.toDouble() * m_exchangeRate;
        m_convertedTax = Amount::fromDouble(divides ? m_tax.toDouble() / m_exchangeRate : m_tax.toDouble() * m_exchangeRate);
    }
    return writeLine(path, pintEntryType, pintUser);
}

// Relies on the period, rate, cashbook, tax and converted amounts that ImportDocument has just
// set. Returns "0" once the line is committed, empty text if the record cannot be converted, and
// otherwise an error message.
QString Journal::writeLine(const QString& path, std::int16_t entryType, std::int16_t user)
{
    const bool old = IsOldJournalLayout(m_version);
    const FieldTable& table = JournalBatchTable(m_version);
    RecordStructure r(jb::Count);
    r[jb::GDC] = pGDC;
    r[jb::AccountNumber] = pAccountNumber;
    r[jb::CurrencyCode] = m_currencyCode;
    r[jb::Period] = m_period;
    r[jb::Date] = PastelDateBytesOf(pDate.date());
    r[jb::EntryType] = entryType;
    r[jb::Reference] = pReference;
    r[jb::JobCode] = pJobCode;
    const double amount = pAmount.toDouble();
    // The layouts swap the entered and the converted values. For 115.00 converted to 230.00, the
    // old layout has 115 in Money1 and 230 in Money5, the current one 230 in Money1 and 115 in
    // Money5; Money2 and Money3 swap the tax likewise.
    r[jb::Money1] = old ? amount : m_converted;
    r[jb::Money2] = old ? m_tax.toDouble() : m_convertedTax.toDouble();
    r[jb::Money3] = old ? m_convertedTax.toDouble() : m_tax.toDouble();
    r[jb::Money4] = m_bankTax.toDouble();
    r[jb::Money5] = old ? m_converted : amount;
    r[jb::Money6] = pBankCurrAmount.toDouble();
    r[jb::CashbookNumber] = m_cashbook;
    r[jb::Description] = pDescription;
    r[jb::TaxType] = pTaxType;
    r[jb::Fill26] = u"   "_s;
    r[jb::Fill27] = u" "_s;
    r[jb::Flag28] = u"N"_s;
    r[jb::UserNumber] = static_cast<std::uint8_t>(user);
    r[jb::ExchangeRate] = m_exchangeRate;
    r[jb::Rate33] = 1.0;
    r[jb::Flag35] = std::int16_t{-1};
    r[jb::ContraAccount] = pContraAccount;
    r[jb::BatchId] = pBatchId;
    r[jb::Flag39] = u"N"_s;

    clsBtrvAPI client;
    client.OpenConnection(path, QString());
    if (!client.Status())
        return u"Err Open Savefile"_s;
    // The number and the insert in one transaction: two writers cannot take one number.
    RecordTransaction transaction;
    if (!transaction.usable()) {
        client.CloseConnection();
        return u"Err Saving Line (status "_s + QString::number(transaction.status()) + u')';
    }
    // Stays 0 for an empty file, so the first line gets number 1.
    std::int16_t last = 0;
    client.GetLast(0);
    if (!client.Eof()) {
        RecordStructure s(jb::Count);
        if (RecordAlignment::RowToStruct(client.Record(), table, s) == RecordAlignment::Converted)
            last = get<std::int16_t>(s, jb::LineNumber);
    }
    std::int16_t number = 0;
    try {
        number = nextLineNumber(last);
    } catch (...) {
        // Closes the connection as the other exits do, then passes the overflow on to the caller.
        client.CloseConnection();
        throw;
    }
    r[jb::LineNumber] = number;
    ByteArray row = ByteArray::zeros(1, static_cast<std::size_t>(RecordAlignment::RecordLength(table)));
    if (RecordAlignment::StructToRow(row, table, r) != RecordAlignment::Converted) {
        client.CloseConnection();
        return {};
    }
    client.Insert(row);
    std::int16_t status = client.LastStatus();
    // The commit's status replaces the insert's, so "0" needs both to succeed. A failed insert is
    // not committed and reports its own status.
    if (status == btr::Success)
        status = transaction.commit();
    client.CloseConnection();
    if (status != btr::Success)
        return u"Err Saving Line (status "_s + QString::number(status) + u')';
    return u"0"_s;
}

} // namespace qb::ledgerlink::lib
