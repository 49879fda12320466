/*
 * Adds one stock movement to a user's unposted inventory batch and reads such a batch back.
 * ImportDocument leads the way: it checks the required fields, loads the company's settings, finds
 * the period of the date, lets PrepareBatch check the entry and create the batch file if needed,
 * and has InsertJournalLine write the line and then the control file. The checks use the version,
 * periods and integration flag that LoadParameters stores, so it has to run before them. A refusal
 * comes back as a message, and "0" means the line is in; a control file that cannot be opened or
 * written throws instead. The one field table describes the record for both reading and writing.
 */
#include "ledgerlink/pastel/journals/InventoryJournal.h"

#include "ledgerlink/Inventory.h"
#include "ledgerlink/PackageDefaults.h"
#include "ledgerlink/clsCompany.h"
#include "ledgerlink/modLedgerlink/Conversions.h"
#include "ledgerlink/modLedgerlink/Periods.h"
#include "ledgerlink/pastel/InventoryGroup.h"
#include "ledgerlink/pastel/LedgerParameters.h"
#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/records/AnsiText.h"
#include "ledgerlink/pastel/records/RecordAlignment.h"
#include "ledgerlink/pastel/records/RecordManager.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/pastel/journals/Journal.h"

#include "platform/types/Error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Indexes into a converted record; their order has to match the fields listed in lineTable.
enum : std::size_t { LineNumber, ItemCode, Store, NarrationField, Date, ReferenceField, Amount1, Quantity, Amount3, Amount4,
    Cost, Amount6, Account, Project, Amount7, Trailing, FieldCount };

// The type and width of each field in record order, built once on first use. The widths add up to
// 129, the record length that InventoryCreateRequest and InsertJournalLine both write as a number,
// so a changed width has to be carried over to them.
const FieldTable& lineTable()
{
    static const FieldTable table = [] {
        FieldTable t(FieldCount);
        const std::pair<std::int32_t, std::int32_t> fields[FieldCount] = {
            {1, 2}, {0, 15}, {0, 3}, {0, 20}, {21, 4}, {0, 8}, {2, 8}, {2, 8},
            {2, 8}, {2, 8}, {2, 8}, {2, 8}, {0, 7}, {0, 5}, {2, 8}, {0, 9}};
        for (std::size_t f = 0; f < FieldCount; ++f)
            RecordAlignment::SetField(t[f], fields[f].first, fields[f].second);
        return t;
    }();
    return table;
}

// A field held under another type answers T{} instead of throwing, while an index beyond the
// record throws from at().
template <class T>
T get(const RecordStructure& s, std::size_t f)
{
    const auto* p = std::get_if<T>(&s.at(f));
    return p ? *p : T{};
}

// Writes the low byte first, whatever the machine's own order: 129 becomes 0x81, 0x00. The caller
// sees to it that at + 1 lies inside the array.
void put16(ByteArray& b, std::size_t at, std::uint16_t v)
{
    b.bytes[at] = static_cast<std::uint8_t>(v & 0xFF);
    b.bytes[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// Pads to three digits but does not cut: user 7 gives "007" and user 1234 keeps four.
QString userDigits(std::int32_t user)
{
    return QString::number(user).rightJustified(3, u'0');
}

// Qt's file classes get forward slashes, while the record manager is handed the path with its
// backslashes.
QString localPath(const QString& path)
{
    return QString(path).replace(u'\\', u'/');
}

// What follows the period on the control file's line. It has to begin with a comma, since
// UpdateControlFilePeriod takes the text before the first comma as the period.
const QString ControlTail = uR"(,"0","00000000","1","1","00000000","1","-1","0","Istrfsp.eng","0","0")"_s;

} // namespace

QString InventoryBatchFile(const QString& folder, std::int32_t user)
{
    return folder + u"\\ACCBSJ."_s + userDigits(user);
}

QString InventoryControlFile(const QString& folder, std::int32_t user)
{
    return folder + u"\\ACCSJCTL."_s + userDigits(user);
}

// Builds the request that creates an empty batch file: a 16-byte head followed by one 16-byte
// block for each key segment, so 16 + 7 * 16 = 128 bytes. Numbers go in through put16, low byte
// first.
ByteArray InventoryCreateRequest()
{
    ByteArray b;
    b.bytes.assign(128, 0);
    put16(b, 0, 129);
    put16(b, 2, 4096);
    put16(b, 4, 6);
    put16(b, 10, 0x0300);
    struct Segment {
        std::uint16_t position, length, flags;
        std::uint8_t type, key;
    };
    // Positions count from 1, so each is the sum of the widths before the field in lineTable plus
    // one: ItemCode after 2 bytes is at 3, Store after 17 at 18, Date after 40 at 41,
    // ReferenceField after 44 at 45 and Project after 107 at 108. The first segment is the line
    // number, which key 0 reads the batch by.
    static constexpr Segment segments[7] = {{1, 2, 0x0103, 1, 1},  {3, 15, 0x0103, 0, 1}, {108, 5, 0x0103, 0, 2},
                                            {45, 8, 0x0103, 0, 3}, {41, 4, 0x0103, 3, 4}, {18, 3, 0x0113, 0, 5},
                                            {3, 15, 0x0103, 0, 5}};
    for (std::size_t s = 0; s < 7; ++s) {
        // The blocks follow the head without a gap: the first starts at 16 and the last at 112,
        // ending with byte 127.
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

// Clears the earlier result first, so a batch that is missing leaves no lines of another user or
// folder behind. JournalFileExists and HasLines are separate answers: a file without usable lines
// exists but has none.
void UnpostedInvJournalLines::LoadUnpostedJournal()
{
    m_lines.clear();
    m_exists = false;
    m_hasLines = false;
    if (m_folder.isEmpty() || !BatchFileOpens())
        return;
    m_exists = true;
    ReadLines();
}

QString UnpostedInvJournalLines::BatchFilePath() const { return InventoryBatchFile(m_folder, m_user); }

// A batch counts as present when the record manager can open it, so a file that is there but
// cannot be opened is treated as missing.
bool UnpostedInvJournalLines::BatchFileOpens() const
{
    clsBtrvAPI client;
    client.OpenConnection(BatchFilePath(), QString());
    const bool open = client.Status();
    client.CloseConnection();
    return open;
}

void UnpostedInvJournalLines::ReadLines()
{
    clsBtrvAPI client;
    client.OpenConnection(BatchFilePath(), QString());
    if (!client.Status())
        return;
    // Runs along key 0, so the lines come in line number order.
    for (client.GetFirst(0); !client.Eof(); client.GetNext()) {
        RecordStructure s(FieldCount);
        // The first record that does not convert ends the reading; the lines gathered before it
        // stay.
        if (RecordAlignment::RowToStruct(client.Record(), lineTable(), s) != RecordAlignment::Converted)
            break;
        UnpostedInvJournalLine line;
        // Stored texts are padded to their field width, so they are trimmed here and
        // CheckBatchLines can compare them with trimmed input. A record without an item code is
        // skipped before m_hasLines is set, so a batch of such records counts as having no lines.
        line.ItemCode = get<QString>(s, ItemCode).trimmed();
        if (line.ItemCode.isEmpty())
            continue;
        m_hasLines = true;
        line.LineID = get<std::int16_t>(s, LineNumber);
        line.StoreCode = get<QString>(s, Store).trimmed();
        line.Narration = get<QString>(s, NarrationField).trimmed();
        line.TransactionDate = DateTime::fromDate(PastelDateToDate(get<PastelDateBytes>(s, Date)));
        line.Reference = get<QString>(s, ReferenceField).trimmed();
        // Stored as floating point but kept as Currency, the type of the journal's own Qty that
        // CheckBatchLines compares it with.
        line.Qty = qb::Currency::fromDouble(get<double>(s, Quantity));
        line.UnitCost = qb::Currency::fromDouble(get<double>(s, Cost));
        line.ProjectCode = get<QString>(s, Project).trimmed();
        line.GLAccount = get<QString>(s, Account).trimmed();
        m_lines.push_back(line);
    }
    client.CloseConnection();
}

// Positions run from 1 to Count(); 0 and Count() + 1 throw. The reference holds until the next
// load, which clears the list.
const UnpostedInvJournalLine& UnpostedInvJournalLines::Item(std::int32_t pvarKey) const
{
    if (pvarKey < 1 || pvarKey > Count())
        throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"UnpostedInvJournalLines"_s);
    return m_lines[static_cast<std::size_t>(pvarKey - 1)];
}

// Takes the user as text; text that is not a number converts to 0 and so asks about user 0's file.
bool InventoryJournal::InventoryJournalExists(const QString& pintUser) const
{
    clsBtrvAPI client;
    client.OpenConnection(InventoryBatchFile(m_folder, pintUser.toInt()), QString());
    const bool open = client.Status();
    client.CloseConnection();
    return open;
}

// Stores the folder alone; the settings that belong to it are read afresh by each ImportDocument
// that gets as far as LoadParameters.
std::int16_t InventoryJournal::SetDataPath(const QString& pstrDataPath)
{
    m_folder = pstrDataPath;
    return 0;
}

DateTime InventoryJournal::TransactionDate() const
{
    return DateTime::fromDate(PastelDateToDate(PastelDateBytes{m_date}));
}

// Keeps the date in its stored form, so a time of day given here is dropped.
void InventoryJournal::setTransactionDate(const DateTime& v)
{
    m_date = PastelDateBytesOf(v.date()).bytes;
}

// Reports the first field that fails, and a text of blanks counts as empty. A negative quantity
// passes, since it is a movement out.
QString InventoryJournal::CheckRequiredFields() const
{
    if (InventoryCode.trimmed().isEmpty())
        return u"Inventory Code cannot be empty"_s;
    if (StoreCode.trimmed().isEmpty())
        return u"Store Code cannot be empty"_s;
    if (Reference.trimmed().isEmpty())
        return u"Reference cannot be empty"_s;
    if (Qty == qb::Currency{})
        return u"Quantity cannot be 0"_s;
    return {};
}

// Applies to an account the caller gave for an integrated inventory. If the account file does not
// open, the check is passed over and gives no message.
QString InventoryJournal::CheckGLAccount() const
{
    if (GLAccount.isEmpty() || !m_integrated)
        return {};
    clsBtrvAPI client;
    client.OpenConnection(m_folder + u"\\accmas.dat"_s, QString());
    if (!client.Status())
        return {};
    QString result;
    // The key is compared over its full width, so the account is cut or padded with blanks to 7
    // characters: "1000" is looked up with three blanks after it.
    if (!client.GetEqual(GLAccount.left(7).leftJustified(7, u' '), 0)) {
        result = u"GL Account '"_s + GLAccount + u"' Not Found."_s;
    } else {
        // Where the document import reads the same flag.
        const std::size_t at = m_version >= 9 ? 590 : 585;
        // Byte and value change at different versions: version 7 compares byte 585 with 1, version
        // 8 the same byte with 49, the character "1", and version 9 byte 590 with 49. A row too
        // short to hold the byte counts as not blocked.
        const std::uint8_t blocked = m_version >= 8 ? 49 : 1;
        const ByteArray row = client.Record();
        if (row.bytes.size() > at && row.bytes[at] == blocked)
            result = u"GL Account '"_s + GLAccount + u"' is Blocked."_s;
    }
    client.CloseConnection();
    return result;
}

QString InventoryJournal::CheckProject() const
{
    if (ProjectCode.isEmpty())
        return {};
    CostCode code;
    code.SetDataPath(m_folder);
    code.LoadFromCode(ProjectCode);
    // Whether the project was found is judged by comparing the loaded code with the one asked for,
    // ignoring case and surrounding blanks.
    if (ProjectCode.trimmed().toLower() != code.Code().trimmed().toLower())
        return u"Project '"_s + ProjectCode + u"' Not Found"_s;
    if (code.Blocked())
        return u"Project '"_s + ProjectCode + u"' is Blocked"_s;
    return {};
}

// Both ends of a period belong to it, and the first match wins. The answer counts from 1; 0 means
// that no loaded period holds the date.
std::int16_t InventoryJournal::PeriodForDate(const QDate& date) const
{
    for (std::size_t i = 0; i < m_periods.size(); ++i)
        if (m_periods[i].first <= date && date <= m_periods[i].second)
            return static_cast<std::int16_t>(i + 1);
    return 0;
}

// Tests the new line against those already in the batch: first that their periods agree, then the
// rules for one item and store. An absent or empty batch has nothing to conflict with. The period
// is tested over the whole batch first, so its message comes before the others.
QString InventoryJournal::CheckBatchLines(std::int16_t user, std::int16_t period) const
{
    UnpostedInvJournalLines batch;
    batch.setDataPath(m_folder);
    batch.setUserID(user);
    batch.LoadUnpostedJournal();
    if (!batch.JournalFileExists() || !batch.HasLines())
        return {};
    const QDate date = TransactionDate().date();
    for (const UnpostedInvJournalLine& line : batch.lines()) {
        const std::int16_t linePeriod = PeriodForDate(line.TransactionDate.date());
        if (linePeriod != period)
            return u"The current transaction date '"_s + QLocale().toString(date, QLocale::ShortFormat) +
                   u"' falls in a different period (Per "_s + QString::number(period) +
                   u") compared to the rest of the batch transactions (Per "_s + QString::number(linePeriod) +
                   u"). A single batch cannot contain "_s + u"transactions that fall in different periods."_s;
    }
    const qb::Currency zero;
    // Item and store have to be equal in case as well; blanks around the entered codes do not
    // count.
    const auto matches = [&](const UnpostedInvJournalLine& line) {
        return line.ItemCode == InventoryCode.trimmed() && line.StoreCode == StoreCode.trimmed();
    };
    const QString head = u"An Inventory Journal line for Inventory Item '"_s + InventoryCode + u"', Store '"_s + StoreCode +
                         u"' already exists "_s;
    // Two receipts of one item and store are refused, while two issues, both negative, pass.
    for (const UnpostedInvJournalLine& line : batch.lines())
        if (matches(line) && Qty > zero && line.Qty > zero)
            return head + u"with a 'Qty In' value of '"_s + line.Qty.toString() +
                   u"'. You cannot receive inventory on more than one line "_s +
                   u"for the same inventory item and store in the same batch."_s;
    for (const UnpostedInvJournalLine& line : batch.lines()) {
        // Movements in opposite directions have to cancel out exactly: with 5 in the batch, -5 is
        // accepted and -3 refused. Each batch line is compared by itself, not against a sum.
        const bool opposite = (Qty > zero && line.Qty < zero) || (Qty < zero && line.Qty > zero);
        if (matches(line) && opposite && Qty != -line.Qty)
            return head + u"with an opposite quantity movement (Qty "_s + line.Qty.toString() +
                   u"). If you want to move quantities in and out of the same inventory item "_s +
                   u"and store in the same batch, the quantity movement must be zero."_s;
    }
    return {};
}

void InventoryJournal::WriteControlFile(const QString& path, std::int16_t period) const
{
    // Through a temporary file and a rename: a failure leaves the old file as it was.
    QSaveFile file(localPath(path));
    if (!file.open(QIODevice::WriteOnly))
        throw Error(err::PermissionDenied, u"Permission denied"_s, u"InventoryJournal"_s);
    file.write((QString::number(period) + ControlTail + u"\r\n"_s).toLatin1());
    if (!file.commit())
        throw Error(err::PermissionDenied, u"Permission denied"_s, u"InventoryJournal"_s);
}

// Replaces the period in front of the first comma and keeps the rest of that line. The file is
// written only when the period differs, and then holds this one line.
void InventoryJournal::UpdateControlFilePeriod(const QString& path, std::int16_t period) const
{
    QFile in(localPath(path));
    if (!in.open(QIODevice::ReadOnly))
        throw Error(err::PermissionDenied, u"Permission denied"_s, u"InventoryJournal"_s);
    QString first;
    while (!in.atEnd()) {
        first = QString::fromLatin1(in.readLine()).remove(u'\r').remove(u'\n');
        if (!first.isEmpty())
            break;
    }
    // Closed before the new file takes its place, because Windows can refuse to replace a file
    // that is still open.
    in.close();
    const qsizetype comma = first.indexOf(u',');
    // A line without fields is left alone.
    if (first.isEmpty() || comma < 0)
        return;
    // Quotes are removed for the comparison, so 5 and "5" both count as period 5.
    if (first.left(comma).remove(u'"') == QString::number(period))
        return;
    QSaveFile out(localPath(path));
    if (!out.open(QIODevice::WriteOnly))
        throw Error(err::PermissionDenied, u"Permission denied"_s, u"InventoryJournal"_s);
    // The kept part starts at the comma itself, so 5,"0" with period 6 becomes "6","0".
    out.write((u'"' + QString::number(period) + u'"' + first.mid(comma) + u"\r\n"_s).toLatin1());
    if (!out.commit())
        throw Error(err::PermissionDenied, u"Permission denied"_s, u"InventoryJournal"_s);
}

// An account given by the caller stays only when the inventory is integrated; otherwise the
// adjustment account of the item's group takes its place. The group is asked for after the store
// is set. Without a group, GLAccount stays as it was.
void InventoryJournal::ApplyDefaultGLAccount()
{
    if (m_integrated && !GLAccount.isEmpty())
        return;
    Inventory item;
    item.SetDataPath(m_folder);
    item.LoadFromCode(InventoryCode);
    item.setStoreCode(StoreCode);
    const QString group = item.Group();
    if (group.isEmpty())
        return;
    InventoryGroup g;
    g.SetDataPath(m_folder);
    g.LoadFromID(group);
    GLAccount = g.Adjustment();
}

QString InventoryJournal::InsertJournalLine(std::int16_t user, std::int16_t period)
{
    RecordStructure r(FieldCount);
    r[ItemCode] = InventoryCode;
    r[Store] = StoreCode;
    r[NarrationField] = Narration;
    r[Date] = PastelDateBytes{m_date};
    r[ReferenceField] = Reference;
    // Set as doubles to match the floating-point type these fields have in lineTable.
    for (std::size_t f : {Amount1, Amount3, Amount4, Amount6, Amount7})
        r[f] = 0.0;
    r[Quantity] = Qty.toDouble();
    r[Cost] = UnitCost.toDouble();
    // Has to come before the account is copied into the record, since it may change GLAccount.
    ApplyDefaultGLAccount();
    r[Account] = GLAccount;
    r[Project] = ProjectCode;

    const QString path = InventoryBatchFile(m_folder, user);
    clsBtrvAPI client;
    client.OpenConnection(path, QString());
    if (!client.Status())
        return u"Error saving Inventory Journal Entry"_s;
    // The number and the insert in one transaction: two writers cannot take one number.
    RecordTransaction transaction;
    const std::int16_t last = LastLineNumber(client);
    // The line number is a 16-bit field, so 32767 is the last one possible and a further line is
    // an overflow error. The file is closed first because the throw skips the close below.
    if (last == 32767) {
        client.CloseConnection();
        throw Error::overflow(u"InventoryJournal"_s);
    }
    r[LineNumber] = static_cast<std::int16_t>(last + 1);
    ByteArray row = ByteArray::zeros(1, 129);
    if (RecordAlignment::StructToRow(row, lineTable(), r) != RecordAlignment::Converted) {
        client.CloseConnection();
        return {};
    }
    client.Insert(row);
    std::int16_t status = client.LastStatus();
    // Commits only after a successful insert, and the commit's own status then decides the result,
    // so a failed commit is reported like a failed insert.
    if (status == btr::Success && transaction.usable())
        status = transaction.commit();
    client.CloseConnection();
    if (status != btr::Success)
        return u"Error saving Inventory Journal Entry"_s;
    // Written only once its line is in, so that a refused line leaves the batch's period alone.
    const QString control = InventoryControlFile(m_folder, user);
    if (ControlFileExists(control))
        UpdateControlFilePeriod(control, period);
    else
        WriteControlFile(control, period);
    return u"0"_s;
}

// Key 0 is ordered by line number, so its last record has the highest. An empty batch gives 0, and
// its first line becomes number 1. InsertJournalLine calls this inside its transaction so that the
// number is still free when it is used.
std::int16_t InventoryJournal::LastLineNumber(clsBtrvAPI& client)
{
    client.GetLast(0);
    if (client.Eof())
        return 0;
    RecordStructure s(FieldCount);
    if (RecordAlignment::RowToStruct(client.Record(), lineTable(), s) != RecordAlignment::Converted)
        return 0;
    return get<std::int16_t>(s, LineNumber);
}

bool InventoryJournal::ControlFileExists(const QString& path) { return QFileInfo(localPath(path)).isFile(); }

// Runs for each import that passes the required fields, so the list of periods is cleared before
// it is filled again.
void InventoryJournal::LoadParameters()
{
    m_version = GetCompanyVersion(m_folder);
    std::unique_ptr<LedgerParameters> ledger = LoadLedgerParameters(m_folder);
    m_periods.clear();
    // Period i lands at index i - 1, which PeriodForDate relies on when it answers index + 1. At
    // most 13 periods are taken.
    for (std::int16_t i = 1; i <= ledger->NumberOfPeriods() && i <= 13; ++i)
        m_periods.emplace_back(ledger->PeriodDateStart(i), ledger->PeriodDateEnd(i));
    InventoryParameters parameters;
    parameters.SetDataPath(m_folder);
    parameters.Load();
    m_integrated = parameters.Integrated();
}

// Account and project are checked before the batch file is made, so an entry refused for either
// does not leave a new file behind. The batch rules come last, once the file is there to read.
QString InventoryJournal::PrepareBatch(std::int16_t user, std::int16_t period)
{
    QString result = CheckGLAccount();
    if (result.isEmpty())
        result = CheckProject();
    if (!result.isEmpty())
        return result;
    if (!InventoryJournalExists(QString::number(user))) {
        // A writer that loses the race to create the batch uses the winner's file.
        const std::int16_t made = CreateBatchFile(InventoryBatchFile(m_folder, user), InventoryCreateRequest());
        if (made != btr::Success && made != btr::FileExists)
            return u"Error Creating Journal File"_s;
    }
    // The control file follows the insert (there a refused line leaves the batch's period alone).
    return CheckBatchLines(user, period);
}

// Stops at the first message. The required fields need no company data and are checked before
// files are read; the period needs the dates LoadParameters brings, and the same value goes to the
// batch check and to the control file.
QString InventoryJournal::ImportDocument(std::int16_t pintUserID)
{
    QString result = CheckRequiredFields();
    if (!result.isEmpty())
        return result;
    LoadParameters();
    const std::int16_t period = PeriodForDate(TransactionDate().date());
    result = PrepareBatch(pintUserID, period);
    if (!result.isEmpty())
        return result;
    return InsertJournalLine(pintUserID, period);
}

} // namespace qb::ledgerlink::lib
