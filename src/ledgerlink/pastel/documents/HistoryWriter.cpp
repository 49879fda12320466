// Numbering a document and writing it into the history: its lines, then its header, with the
// user's next number, in one transaction of the record manager.

#include "ledgerlink/pastel/documents/InvoiceImport.h"

#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/clsAccountUser.h"
#include "ledgerlink/pastel/clsCurrency.h"
#include "ledgerlink/pastel/clsInventory.h"
#include "ledgerlink/pastel/clsInventoryParameters.h"
#include "ledgerlink/pastel/clsUnposted.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include "platform/types/Error.h"

#include <cmath>
#include <set>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Rounds to four decimals with nearbyint, which in the default rounding mode takes a tie to the
// even digit: 0.03125 becomes 312.5, then 312, so the result is 0.0312 and not 0.0313.
double round4(double x)
{
    return std::nearbyint(x * 10000.0) / 10000.0;
}

// A value through its decimal text of 15 significant digits and back, as the old layouts did.
double throughText(double x)
{
    // The trip drops binary noise past the 15th digit: 0.1 + 0.2 is held as 0.30000000000000004,
    // prints as "0.3" and comes back as plain 0.3.
    return QString::number(x, 'g', 15).toDouble();
}

// Maps a type and its twin 100 higher to the same base type, so 104 gives 4 and 4 stays 4. The
// numbering and quantity code works on the base type, as it serves as a slot index and is compared
// with single digits.
std::int16_t reduced(std::int16_t type)
{
    return type > 100 ? static_cast<std::int16_t>(type - 100) : type;
}

// The data files a document writes, open for the whole write so that they join its transaction.
struct OpenFile {
    // Closing in the destructor means that an exception thrown in the middle of a write still
    // releases the file. Copying is deleted because two owners would close the same connection.
    clsBtrvAPI client;
    explicit OpenFile(const QString& path) { client.OpenConnection(path, QString()); }
    ~OpenFile() { client.CloseConnection(); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
};

// Borrowed pointers to the files WriteHistory holds on its stack, null outside such a write. They
// let the const insert methods and DocumentNumberExists use the connections that were opened
// before the transaction, without passing them through every call.
thread_local OpenFile* t_lineFile = nullptr;
thread_local OpenFile* t_headerFile = nullptr;

// Turns each way an insert can fail into a NotSavedError, which makes WriteHistory leave its
// transaction uncommitted. A null or unopened file is reported with a status, while an empty row
// means that packing failed, so no record manager status exists and 0 is given.
void insertInto(OpenFile* open, const QString& path, const ByteArray& row)
{
    if (!open || !open->client.Status())
        throw NotSavedError(path, open ? open->client.LastStatus() : btr::FileNotOpen);
    if (row.bytes.empty())
        throw NotSavedError(path, 0);
    open->client.Insert(row);
    if (open->client.LastStatus() != btr::Success)
        throw NotSavedError(path, open->client.LastStatus());
}

} // namespace

// Chooses the record class by class version; everything outside 6 to 9 uses the Ver10 class, so
// 10, 11 and 14 share it. A new class version with a different user record needs its own case
// here.
std::unique_ptr<AccountUserRecord> PastelInvoiceImport::accountUser() const
{
    switch (m_variant.classVersion) {
    case 6:
        return std::make_unique<clsAccountUserVer06>();
    case 7:
        return std::make_unique<clsAccountUserVer07>();
    case 8:
        return std::make_unique<clsAccountUserVer08>();
    case 9:
        return std::make_unique<clsAccountUserVer09>();
    default:
        return std::make_unique<clsAccountUserVer10>();
    }
}

// Follows the same version split as accountUser, with 10, 11 and 14 sharing the default.
std::unique_ptr<InventoryParametersRecord> PastelInvoiceImport::inventoryParameters() const
{
    switch (m_variant.classVersion) {
    case 6:
        return std::make_unique<clsInventoryParametersVer06>();
    case 7:
        return std::make_unique<clsInventoryParametersVer07>();
    case 8:
        return std::make_unique<clsInventoryParametersVer08>();
    case 9:
        return std::make_unique<clsInventoryParametersVer09>();
    default:
        return std::make_unique<clsInventoryParametersVer10>();
    }
}

// Run by ImportDocument for the newer variants, before ValidateLines. Each line takes the header's
// salesman, and its item is checked unless its search type is 6 or 7. The tax rate is stored as a
// whole number that fillLine reads as hundredths of a percent, so 1500 stands for 15 %. A tax type
// outside 0 to 99 leaves the line's rate as it was.
void PastelInvoiceImport::PrepareLines()
{
    std::unique_ptr<clsTaxParameters> tax = LoadTaxParameters(m_dataPath);
    // Held open, so that each item's look-up finds the file ready.
    OpenFile items(file(u"accprd.dat"_s));
    m_items.clear();
    for (DocumentLine& line : m_lines) {
        line.values[hl::SalesmanCode] = m_header[hh::SalesmanCode];
        const auto type = numberOf<std::uint8_t>(line.values, hl::SearchType);
        if (type != 6 && type != 7)
            ValidateInventoryItem(line.values);
        const auto taxType = numberOf<std::int16_t>(line.values, hl::TaxType);
        if (taxType >= 0 && taxType <= 99)
            line.taxRate = static_cast<std::int16_t>(std::lround(tax->TaxPercentage(taxType)));
    }
}

// Works from the last character to the left, carrying like an odometer: "IN00199" becomes
// "IN00200", and "IN9999" becomes "IO0000" because the carry reaches the N. A 9 wraps to 0 and a Z
// to A, both carrying on; any other character moves to the next code and ends the carry.
QString IncrementDocumentNumber(const QString& number)
{
    QString text = number.toUpper();
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c >= u'0' && c <= u'8') {
            text[i] = QChar(c.unicode() + 1);
            return text;
        }
        if (c == u'9') {
            text[i] = u'0';
            continue;
        }
        if (c == u'Z') {
            text[i] = u'A';
            continue;
        }
        text[i] = QChar(static_cast<char16_t>(c.unicode() + 1));
        return text;
    }
    // Reached when every character wrapped, or the text is empty. The length does not grow, so
    // "ZZ9" turns into "AA0", and NextDocumentNumber has to notice that it has come round.
    return text;
}

// Returns the user's stored next number without advancing it; that is left to SaveNextNumber. The
// type must already be reduced, since type - 1 is the zero-based slot of the series: type 4 reads
// slot 3.
QString PastelInvoiceImport::ReadNextNumber(std::int16_t type, std::uint8_t user) const
{
    // A user without a record has no series to draw from.
    clsBtrvAPI client;
    client.OpenConnection(file(u"accuser.dat"_s), QString());
    // Looked up through key 1, whose value is the user number as a single character. A file that
    // does not open counts as an unknown user too, and the client is closed before the error is
    // raised.
    const bool known = client.Status() && client.Exists(QString(QChar(static_cast<char16_t>(user))), 1);
    client.CloseConnection();
    if (!known)
        fail(23023, u"The accounting user "_s + QString::number(user) + u" has no record to number documents from."_s);
    std::unique_ptr<AccountUserRecord> record = accountUser();
    record->SetDataPath(m_dataPath);
    record->LoadFromID(user);
    return record->NextNumber(static_cast<std::int16_t>(type - 1));
}

// Takes the number just used and stores the one after it: using "IN00017" saves "IN00018". The
// record is loaded first so that saving it changes one series and keeps the user's other values.
// The slot is the same type - 1 that ReadNextNumber uses.
void PastelInvoiceImport::SaveNextNumber(std::int16_t type, std::uint8_t user, const QString& number) const
{
    std::unique_ptr<AccountUserRecord> record = accountUser();
    record->SetDataPath(m_dataPath);
    record->LoadFromID(user);
    record->setNextNumber(static_cast<std::int16_t>(type - 1), IncrementDocumentNumber(number));
    record->Save();
}

// A number counts as taken under the base type or under that type plus 100, so number 17 of type 4
// is also blocked by a type 104 document. Pass a reduced type, as 104 would look for 104 and 204.
bool PastelInvoiceImport::DocumentNumberExists(std::int16_t type, const QString& number) const
{
    OpenFile own(file(u"acchisth.dat"_s));
    // During WriteHistory the look-up goes through the connection that takes part in the
    // transaction; at other times it uses the one opened here. If that file cannot be opened, the
    // number is reported as free.
    clsBtrvAPI& client = t_headerFile ? t_headerFile->client : own.client;
    if (!client.Status())
        return false;
    const bool asType = client.Exists(HistoryRecords::DocumentKey(number, type), 4);
    const bool asTypePlus100 = client.Exists(HistoryRecords::DocumentKey(number, static_cast<std::int16_t>(type + 100)), 4);
    return asType || asTypePlus100;
}

// Draws a number for the document and moves the series on. If "IN00017" is stored but 17 and 18
// are taken, "IN00019" is returned and "IN00020" saved. WriteHistory calls it inside the
// transaction, after opening the user file, so that the advance is part of the same write.
QString PastelInvoiceImport::NextDocumentNumber(std::int16_t docType, std::int16_t user)
{
    std::unique_ptr<InventoryParametersRecord> parameters = inventoryParameters();
    parameters->SetDataPath(m_dataPath);
    parameters->Load();
    // When numbering is not per user, everyone draws from the series held on the record of user
    // 255.
    const auto numberingUser = static_cast<std::uint8_t>(parameters->NumberPerUser() ? user : 255);
    const std::int16_t type = reduced(docType);
    QString candidate = ReadNextNumber(type, numberingUser);
    // The series is finite: a candidate met again means every number in it is taken.
    std::set<QString> tried;
    while (DocumentNumberExists(type, candidate)) {
        if (!tried.insert(candidate).second)
            fail(23024, u"Every document number of the series has been used."_s);
        candidate = IncrementDocumentNumber(candidate);
    }
    SaveNextNumber(type, numberingUser, candidate);
    return candidate;
}

// Describes a currency record as the older layouts hold it: a text of 22, thirteen doubles and a
// closing text of 127. Entry k of the table is the rate of period k, which lets PeriodExchangeRate
// index the converted structure with the period itself.
FieldTable PastelInvoiceImport::BuildCurrencyFieldTable()
{
    FieldTable table(15);
    RecordAlignment::SetField(table[0], 0, 22);
    for (std::size_t k = 1; k <= 13; ++k)
        RecordAlignment::SetField(table[k], 2, 8);
    RecordAlignment::SetField(table[14], 0, 127);
    return table;
}

// Reads the currency's rate for the period in the header, which must still be the plain period,
// before WriteHistory adds 100. Class version 14 also takes the entry method from the record, and
// fillLine later uses it to choose between dividing and multiplying by the rate.
double PastelInvoiceImport::PeriodExchangeRate(std::int16_t currency)
{
    const bool isNew = m_variant.newVariant;
    const auto period = numberOf<std::int16_t>(m_header, hh::Period);
    clsBtrvAPI client;
    client.OpenConnection(file(u"accfcurr.dat"_s), QString());
    double rate = 0;
    if (client.Status() && client.GetEqual(QString(QChar(static_cast<char16_t>(currency & 0xFF))), 0)) {
        if (m_variant.classVersion == 14) {
            clsCurrencyVer14 record;
            record.LoadFromByteArray(client.Record());
            // RateThis counts periods from 0, whereas the field table above counts the rates from
            // 1.
            rate = record.RateThis(static_cast<std::int16_t>(period - 1));
            m_entryMethod = static_cast<std::int16_t>(record.EntryMethod().toInt());
        } else {
            const FieldTable table = BuildCurrencyFieldTable();
            RecordStructure structure(15);
            if (RecordAlignment::RowToStruct(client.Record(), table, structure) == RecordAlignment::Converted &&
                period >= 1 && period <= 13)
                rate = std::get<double>(structure[static_cast<std::size_t>(period)]);
        }
    }
    client.CloseConnection();
    // A rate that is missing or zero becomes 1 for the newer variants. The older ones get 0 back;
    // fillLine multiplies by it there when the document has a currency code other than 0.
    if (isNew && rate == 0)
        return 1;
    return rate;
}

// Gives the item's own discount type, or 0 when the loaded record carries another code or its
// discount type cannot be read. Errors from loading the item itself are outside the try and pass
// to the caller.
std::int16_t PastelInvoiceImport::ItemDiscountType(const QString& code) const
{
    std::unique_ptr<ItemRecord> item = inventoryRecord();
    item->SetDataPath(m_dataPath);
    item->LoadFromCode(code);
    try {
        return item->Code() == code ? item->DiscountType() : std::int16_t{0};
    } catch (const qb::Error&) {
        return 0;
    }
}

namespace {

// The cleared line: texts blank, numbers 0, the fields the package never assigns empty.
std::vector<FieldValue> clearedLine(bool newVariant)
{
    std::vector<FieldValue> line(hl::Count);
    const HistoryRecordLayout& layout = HistoryRecords::BuildLineFieldTable(HistoryLayout::V11, true);
    for (const HistoryField& f : layout.fields) {
        FieldValue& v = line[static_cast<std::size_t>(f.field)];
        if (f.type == 0)
            v = QString(f.width, u' ');
        else if (f.type == 1)
            v = f.width == 2 ? FieldValue(std::int16_t{0}) : FieldValue(std::int32_t{0});
        else if (f.type == 2)
            v = 0.0;
        else if (f.width == 4)
            v = PastelDateBytes{};
        else
            v = std::uint8_t{0};
    }
    // Must follow the loop, which has just given these fields typed values. The newer variants
    // then put a text back into Reserved11, so that step has to come last.
    for (int f : {hl::Reserved11, hl::Reserved12, hl::Reserved13, hl::Reserved14, hl::CostSyncDone})
        line[static_cast<std::size_t>(f)] = std::monostate{};
    if (newVariant) {
        line[hl::Reserved15] = 1.0;
        line[hl::Reserved11] = u"0"_s;
    }
    return line;
}

} // namespace

// Overwrites the whole buffer from a template built once per process. fillLine relies on this,
// because it leaves the price and quantity fields of a non-item line untouched; without the reset
// they would carry over from the line before.
void PastelInvoiceImport::ResetHistoryLine()
{
    static const std::vector<FieldValue> oldLine = clearedLine(false);
    static const std::vector<FieldValue> newLine = clearedLine(true);
    m_buffer = m_variant.newVariant ? newLine : oldLine;
}

// Fills the freshly reset buffer from one document line and adds the line's amounts to the header
// totals. The header must already hold the document number and the unraised period. index is the
// line's position in m_lines, and r is the document's exchange rate.
void PastelInvoiceImport::fillLine(const DocumentLine& line, int index, double r)
{
    const std::vector<FieldValue>& d = line.values;
    std::vector<FieldValue>& b = m_buffer;
    const auto docType = numberOf<std::int16_t>(m_header, hh::DocumentType);
    b[hl::DocumentType] = docType;
    // Type 106 is written under user 240 whoever imports it; WriteHistory gives the header the
    // same user.
    b[hl::UserID] = docType == 106 ? std::uint8_t{240} : numberOf<std::uint8_t>(m_header, hh::UserID);
    b[hl::DocumentNumber] = m_header[hh::DocumentNumber];
    b[hl::Description] = textOf(d, hl::Description).trimmed();
    b[hl::SearchType] = numberOf<std::uint8_t>(d, hl::SearchType);
    b[hl::LinkNum] = static_cast<std::int32_t>(index + 1);
    b[hl::CustomerCode] = textOf(m_header, hh::CustomerCode);
    // The line stores period 3 as 103. The header's own period is raised after the last line,
    // because raising it sooner would make the lines read 103 and write 203.
    b[hl::Period] = static_cast<std::int16_t>(numberOf<std::int16_t>(m_header, hh::Period) + 100);

    const auto type = numberOf<std::uint8_t>(d, hl::SearchType);
    // Search types other than 4 and 6 carry no item: they get a lone apostrophe as item code, a
    // blank cost code and flag 0, and add nothing to the totals.
    if (type != 4 && type != 6) {
        b[hl::ItemCode] = u"'"_s;
        b[hl::CostCode] = QString(5, u' ');
        b[hl::ItemLineFlag] = std::uint8_t{0};
        return;
    }
    const bool old = !m_variant.newVariant;
    const QString itemCode = textOf(d, hl::ItemCode).trimmed();
    b[hl::ItemCode] = itemCode;
    b[hl::CostCode] = textOf(d, hl::CostCode).trimmed();
    b[hl::SalesmanCode] = m_header[hh::SalesmanCode];
    b[hl::DDate] = m_header[hh::HeaderDate];
    b[hl::UnitUsed] = textOf(d, hl::UnitUsed).trimmed();
    b[hl::TaxType] = numberOf<std::int16_t>(d, hl::TaxType);
    const auto discountType = numberOf<std::int16_t>(d, hl::DiscountType);
    // In the older variants, 0 means that the line names no discount type and the item's own is
    // taken; the newer ones write 0 as given.
    b[hl::DiscountType] = old && discountType == 0 ? ItemDiscountType(itemCode) : discountType;
    b[hl::DiscountPerc] = numberOf<std::int16_t>(d, hl::DiscountPerc);
    const double q = old ? throughText(numberOf<double>(d, hl::Qty)) : numberOf<double>(d, hl::Qty);
    b[hl::CostPrice] = old ? throughText(numberOf<double>(d, hl::CostPrice)) : numberOf<double>(d, hl::CostPrice);
    b[hl::Qty] = q;
    // Checked at this point because the buffer now holds the trimmed item code. Type 6 lines are
    // passed over, as in PrepareLines.
    if (!old && type == 4)
        ValidateInventoryItem(b);

    double P = numberOf<double>(d, hl::InclusivePrice);
    const double t = line.taxRate;
    // The factor that takes tax out of an inclusive price. With t = 1500 the divisor is 115, so a
    // price of 115 gives a unit price of 100.
    const double f = 100.0 / (t / 100.0 + 100.0);
    double unit = 0, incl = 0, fUnit = 0, fIncl = 0;
    const bool v14 = m_variant.classVersion == 14;
    const bool home = r == 1.0;
    if (old) {
        // The older variants read the price in the document's currency and derive the home
        // amounts: 115 at rate 18 gives 2070. Exclusive 0 means that tax is taken out of the
        // price; with 1 the unit price equals the price, so the line's tax comes to 0.
        fIncl = P;
        const auto exclusive = numberOf<std::uint8_t>(m_header, hh::Exclusive);
        fUnit = exclusive == 0 ? P * f : exclusive == 1 ? P : 0.0;
        if (numberOf<std::int16_t>(m_header, hh::CurrencyCode) != 0) {
            unit = fUnit * r;
            incl = r * fIncl;
        } else {
            unit = fUnit;
            incl = fIncl;
        }
    } else {
        // In the newer variants the price is the home amount. Here it goes through Currency, and
        // the result is put back into the document line so that the line and the record agree;
        // WriteHistory restores the line if the write fails.
        if (v14 && home) {
            P = Currency::fromDouble(P).toDouble();
            m_lines[static_cast<std::size_t>(index)].values[hl::InclusivePrice] = P;
        }
        unit = P * f;
        incl = P;
        if (v14 && home) {
            fIncl = incl;
            fUnit = unit;
        } else if (v14 && m_entryMethod != 0) {
            fIncl = incl / r;
            fUnit = unit / r;
        } else {
            fIncl = P * r;
            fUnit = r * unit;
        }
    }
    // Amounts are rounded to four decimals except in class version 14 with a rate other than 1,
    // where they are written in full. WriteHistory applies the same condition to the header
    // totals, so change both together.
    const bool rounding = !v14 || home;
    double tax = incl * q - unit * q;
    double fTax = fIncl * q - fUnit * q;
    // Works out to the line amount without tax: 2 units at 115 with 15 % tax give 230 - 30 = 200.
    b[hl::DiscountAmount] = rounding ? round4(incl * q - tax) : incl * q - tax;
    b[hl::FCurrDiscountAmount] = rounding ? round4(fIncl * q - fTax) : fIncl * q - fTax;
    // The totals grow from unrounded amounts and are rounded once, in WriteHistory. A price of 10
    // with 15 % tax has a unit price of 8.695652, so 3 units add up to 26.0870, whereas rounding
    // the unit first would give 26.0871.
    auto add = [&](int field, double v) { m_header[static_cast<std::size_t>(field)] = numberOf<double>(m_header, field) + v; };
    add(hh::ForeignCurrencyTotal, fUnit * q);
    add(hh::Total, unit * q);
    add(hh::TotalTax, tax);
    add(hh::ForeignCurrencyTotalTax, fTax);
    if (rounding) {
        incl = round4(incl);
        fIncl = round4(fIncl);
        unit = round4(unit);
        fUnit = round4(fUnit);
        tax = round4(tax);
        fTax = round4(fTax);
    }
    b[hl::InclusivePrice] = incl;
    b[hl::FCurrInclPrice] = fIncl;
    b[hl::UnitPrice] = unit;
    b[hl::FCurrUnitPrice] = fUnit;
    b[hl::TaxAmt] = tax;
    b[hl::FCurrTaxAmt] = fTax;
    b[hl::StoreCode] = textOf(d, hl::StoreCode).trimmed();
    b[hl::ItemLineFlag] = std::uint8_t{1};
    if (!old) {
        b[hl::Qty2] = q;
        b[hl::Qty3] = q;
    }
}

// Packs whatever fillLine left in the buffer. Fields that the variant's layout lacks are left out,
// and the cost sync field is included when the variant has that switch and it is set.
void PastelInvoiceImport::InsertHistoryLine() const
{
    const HistoryRecordLayout& layout =
        HistoryRecords::BuildLineFieldTable(m_variant.layout, m_variant.hasCostSyncSwitch && m_costSyncDone);
    insertInto(t_lineFile, file(u"acchistl.dat"_s), HistoryRecords::Pack(layout, m_buffer));
}

// Has to run after the last line, since the totals in the header are built up by fillLine.
void PastelInvoiceImport::InsertHistoryHeader() const
{
    const HistoryRecordLayout& layout = HistoryRecords::BuildHeaderFieldTable(m_variant.layout);
    insertInto(t_headerFile, file(u"acchisth.dat"_s), HistoryRecords::Pack(layout, m_header));
}

// Reads the line from the buffer, so it must run after fillLine and before the next reset. Types 4
// and 8 increase the unposted quantity when the quantity is zero or more, types 3 and 9 when it is
// negative, and every other case decreases it. The size is passed without its sign: type 103 with
// -2 is an increase of 2.
void PastelInvoiceImport::UpdateUnpostedQuantity() const
{
    const std::int16_t type = reduced(numberOf<std::int16_t>(m_header, hh::DocumentType));
    const double qty = numberOf<double>(m_buffer, hl::Qty);
    const bool increase = ((type == 4 || type == 8) && qty >= 0) || ((type == 3 || type == 9) && qty < 0);
    clsUnpostedUpdaterVer19 updater;
    updater.SetDataPath(m_dataPath);
    updater.UpdateUnpostedBatchQty(textOf(m_buffer, hl::StoreCode).trimmed(), textOf(m_buffer, hl::ItemCode).trimmed(),
                                   std::fabs(qty), increase);
}

// Writes the document in a fixed order: number, lines, header, commit. The files are declared
// outside the try block, so they stay open until the transaction object is gone.
void PastelInvoiceImport::WriteHistory(std::int16_t docType, std::int16_t user, const QString& number)
{
    // Opened before the transaction begins, so that their writes commit as one.
    OpenFile users(file(u"accuser.dat"_s));
    OpenFile lines(file(u"acchistl.dat"_s));
    OpenFile headers(file(u"acchisth.dat"_s));
    OpenFile items(file(u"accprd.dat"_s));
    std::unique_ptr<OpenFile> unpostedFile;
    if (m_variant.hasUnpostedSwitch && m_updateUnposted)
        unpostedFile = std::make_unique<OpenFile>(file(u"accprdq.dat"_s));
    t_lineFile = &lines;
    t_headerFile = &headers;
    // Declared after the files and therefore destroyed before them, so the two thread pointers are
    // cleared while the files still exist, on an exception as well.
    struct Release {
        ~Release()
        {
            t_lineFile = nullptr;
            t_headerFile = nullptr;
        }
    } release;
    // Copies for the catch block. The totals, period and number in the header change on the way,
    // and a retry without these copies would add the line amounts a second time and raise the
    // period again.
    const std::vector<FieldValue> before = m_header;
    const std::vector<DocumentLine> linesBefore = m_lines;
    try {
        RecordTransaction transaction;
        if (!transaction.usable())
            throw NotSavedError(file(u"acchisth.dat"_s), transaction.status());
        const bool old = !m_variant.newVariant;
        double rate = numberOf<double>(m_header, hh::ExchangeRate);
        if (old && rate == 0)
            rate = PeriodExchangeRate(numberOf<std::int16_t>(m_header, hh::CurrencyCode));
        QString documentNumber;
        if (!number.isEmpty()) {
            // Cut to the 8 characters of the key before the look-up, so "INV0000123" is checked
            // and stored as "INV00001". A number passed in leaves the user's series untouched.
            documentNumber = number.left(8);
            // A document imported again must not post twice.
            if (DocumentNumberExists(reduced(docType), documentNumber))
                fail(DocumentAlreadyImported, u"A document with this number has already been imported."_s);
        } else {
            documentNumber = NextDocumentNumber(docType, user);
        }
        // Set before the loop because fillLine copies it into each line.
        m_header[hh::DocumentNumber] = FitText(documentNumber, 8);
        const bool unposted = m_variant.hasUnpostedSwitch && m_updateUnposted;
        // Inside the transaction the items are read again.
        m_items.clear();
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            // Reset, fill and insert share the one buffer, so each line must be finished, its
            // unposted quantity included, before the next begins.
            ResetHistoryLine();
            fillLine(m_lines[i], static_cast<int>(i), rate);
            InsertHistoryLine();
            const auto type = numberOf<std::uint8_t>(m_buffer, hl::SearchType);
            if (unposted && (type == 4 || type == 6))
                UpdateUnpostedQuantity();
        }
        // Stores the rate that was really used, which may have come from the currency file.
        if (old)
            m_header[hh::ExchangeRate] = rate;
        m_header[hh::Period] = static_cast<std::int16_t>(numberOf<std::int16_t>(m_header, hh::Period) + 100);
        if (m_variant.classVersion != 14 || rate == 1.0) {
            for (int f : {hh::Total, hh::ForeignCurrencyTotal, hh::TotalTax, hh::ForeignCurrencyTotalTax})
                m_header[static_cast<std::size_t>(f)] = round4(numberOf<double>(m_header, f));
        }
        if (docType == 106)
            m_header[hh::UserID] = std::uint8_t{240};
        InsertHistoryHeader();
        // Thrown from within the try block, so a failed commit also restores the header and lines.
        const std::int16_t status = transaction.commit();
        if (status != btr::Success)
            throw NotSavedError(file(u"acchisth.dat"_s), status);
    } catch (...) {
        // Nothing was written, so the document stays as it was for a retry.
        m_header = before;
        m_lines = linesBefore;
        throw;
    }
}

} // namespace qb::ledgerlink::lib
