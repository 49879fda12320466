/*
 * Builds a scratch company folder for a chosen package version and reads back what an import left
 * in it. The build runs from the bare folder, through the marker, ledger, tax, stock and user
 * files, to records saved with the library's own customer, supplier and inventory classes. User
 * records must exist before their next numbers can be set. The importer then works on that same
 * folder, and the readers unpack the history rows with the layout of the same version. The version
 * number ties these steps together: it picks record lengths, byte positions, classes and layouts.
 */
#include "ledgerlink/pastel/DocumentFixture.h"

#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/pastel/PastelSuppliers.h"
#include "ledgerlink/pastel/clsInventory.h"

#include "support/TestEnvironment.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {

namespace {

// Record length of the user file. Versions 10 and later take the default. The same value creates
// the file and sizes the records put into it, so the two agree.
std::uint16_t userLength(int version)
{
    switch (version) {
    case 6:
        return 706;
    case 7:
        return 602;
    case 8:
        return 705;
    case 9:
        return 707;
    default:
        return 717;
    }
}

// Three sizes by range: 3882 up to version 7, 3944 for 8 to 10, 4044 from 11 on. setPeriods relies
// on the same lengths when it rewrites the file.
std::size_t ledgerLength(int version)
{
    return version <= 7 ? 3882 : version <= 10 ? 3944 : 4044;
}

// The conditions are tried in order, so version 7 falls to the second, giving 1092, and version 9
// to the third, giving 1096.
std::uint16_t customerLength(int version)
{
    return version == 6 ? 1091 : version <= 8 ? 1092 : version <= 10 ? 1096 : 1373;
}

} // namespace

ByteArray DateBytes(int y, int m, int d)
{
    return lib::DateToPastelDate(QDate(y, m, d));
}

DocumentCompany DocumentCompany::make(const QString& name, int version, bool numberPerUser)
{
    DocumentCompany c{qb::test::scratchFolder() + u'/' + name, version};
    // Comes first because the steps below add files to this folder and replace some of them.
    const CompanyFolder folder(c.folder, version);
    // The files by which the package's older versions are told apart.
    if (version == 7)
        Touch(c.folder, "acctimeh.dat");
    if (version == 8)
        Touch(c.folder, "acctrnsn.dat");
    if (version == 9)
        Touch(c.folder, "accgaap.dat");
    if (version >= 10) {
        QFile::remove(c.folder + u"/accprmsy.dat"_s);
        // Version 11 as its last release marks it: four-field addresses, the newer records and
        // lines with the cost-sync field.
        const std::uint8_t first = version == 19 ? 0xBE : version == 14 ? 0x8C : version == 11 ? 0x78 : 0x20;
        NewerCompany(c.folder, {first, static_cast<std::uint8_t>(version == 11 ? 0xC0 : 0x20)});
    }
    // Customer codes found whatever their case, as the package's key finds them.
    QFile::remove(c.folder + u"/accmasd.dat"_s);
    // The code takes 6 bytes from position 3 and the name 40 bytes from position 9. The name key
    // must allow duplicates, since a test adds B001 under the same name as C001.
    CreateDataFile(c.file(u"accmasd.dat"_s), customerLength(version),
                   {{{3, 6, Modifiable | 0x0400, StringType}}, {{9, 40, Duplicates | Modifiable, StringType}}});
    const std::size_t ledger = ledgerLength(version);
    WriteDataFile(c.file(u"accprmgl.dat"_s), static_cast<std::uint16_t>(ledger),
                  {LedgerRecord(ledger, version >= 8, QDate(2024, 3, 1))});
    RecordBytes tax(2757);
    // The rate is held in hundredths of a percent, so 1400 is 14 %: a price of 114 inclusive is
    // 100 exclusive.
    tax.int16(18, 1400);
    InsertRecords(c.file(u"accprmtx.dat"_s), 2757, {tax.bytes()});
    const std::uint16_t stock = version == 6 ? 868 : version == 7 ? 1122 : version == 8 ? 1154 : 1159;
    RecordBytes parameters(stock);
    // The flag's position moves with the record layout. With 255 a document takes its number from
    // its own user's record, with 0 from the record of user 255.
    parameters.byte(version == 6 ? 655 : version == 7 ? 869 : 891, numberPerUser ? 255 : 0);
    InsertRecords(c.file(u"accprmst.dat"_s), stock, {parameters.bytes()});
    std::vector<std::vector<std::uint8_t>> users;
    // User 1 is the one the tests import as, and user 255 holds the shared series. Another user
    // number has no record, which the numbering tests depend on.
    for (std::uint8_t id : {std::uint8_t{1}, std::uint8_t{255}}) {
        RecordBytes user(userLength(version), ' ');
        user.byte(8, id).text(9, id == 1 ? "ALICE     " : "SHARED    ");
        users.push_back(user.bytes());
    }
    InsertRecords(c.file(u"accuser.dat"_s), userLength(version), users);
    // Needs the user records inserted just above, because setNextNumber looks the user up before
    // it writes.
    c.setNextNumber(1, 2, "IN000001");
    c.setNextNumber(255, 2, "ZZ000001");
    c.addCustomer(u"C001"_s, u"Acme Hire"_s);
    {
        // Versions 11 and later share the last supplier class. The block ends the record object's
        // life before the item is added.
        std::unique_ptr<lib::PastelSupplierRecord> s;
        switch (version) {
        case 6:
            s = std::make_unique<lib::clsSupplierVer06>();
            break;
        case 7:
            s = std::make_unique<lib::clsSupplierVer07>();
            break;
        case 8:
            s = std::make_unique<lib::clsSupplierVer08>();
            break;
        case 9:
            s = std::make_unique<lib::clsSupplierVer09>();
            break;
        case 10:
            s = std::make_unique<lib::clsSupplierVer10>();
            break;
        default:
            s = std::make_unique<lib::clsSupplierVer1216>();
        }
        s->SetDataPath(c.folder);
        s->NewSupplier();
        s->setNumber(u"S001"_s);
        s->setDescription(u"Tool Supply"_s);
        s->Save();
    }
    c.addItem(u"DRILL"_s);
    return c;
}

// Gives the caller a fresh importer with no lines, bound to this folder. Versions 14 and 19 both
// use the last class, so what sets them apart comes from the folder, not from the type chosen
// here.
std::unique_ptr<lib::PastelInvoiceImport> DocumentCompany::importer() const
{
    std::unique_ptr<lib::PastelInvoiceImport> d;
    switch (version) {
    case 6:
        d = std::make_unique<lib::clsInvoiceHeaderVer06>();
        break;
    case 7:
        d = std::make_unique<lib::clsInvoiceHeaderVer07>();
        break;
    case 8:
        d = std::make_unique<lib::clsInvoiceHeaderVer08>();
        break;
    case 9:
        d = std::make_unique<lib::clsInvoiceHeaderVer09>();
        break;
    case 10:
        d = std::make_unique<lib::clsInvoiceHeaderVer10>();
        break;
    case 11:
        d = std::make_unique<lib::clsInvoiceHeaderVer11>();
        break;
    default:
        d = std::make_unique<lib::clsInvoiceHeaderVer14>();
    }
    // Must agree with the flag given to lines() when the rows are read back, or the fields would
    // be unpacked by a different layout.
    d->setLinesHasCostSyncDoneField(version == 11);
    d->SetDataPath(folder);
    return d;
}

std::unique_ptr<lib::PastelInvoiceImport> DocumentCompany::invoice() const
{
    auto d = importer();
    d->setpCustomerCode(u"C001"_s);
    d->setpDate(DateBytes(2024, 4, 15));
    d->setpLinesSearchType(4);
    d->setpLinesProductCode(u"DRILL"_s);
    // The blanks around the text are deliberate: the import test expects them trimmed and the
    // field then padded to its full width.
    d->setpLinesDescription(u"  Hammer drill  "_s);
    d->setpLinesQty(2);
    // At 14 % the exclusive price is 114 / 1.14 = 100, so two of them make a total of 200 and a
    // tax of 28.
    d->setpLinesInclusivePrice(114);
    d->setpLinesTaxType(1);
    // Takes the line values set so far. They stay set on the importer, so a caller can add a
    // second line by changing just what differs.
    d->AddLine();
    return d;
}

// Overwrites one slot in the user's table of next numbers and leaves the rest of the record as
// read. A failed assertion leaves this helper but does not stop the calling test.
void DocumentCompany::setNextNumber(std::uint8_t user, std::int16_t index, const char* number) const
{
    lib::clsBtrvAPI client;
    client.OpenConnection(file(u"accuser.dat"_s), QString());
    // The key is a single character whose code is the user number, so user 255 is looked up as the
    // character 255.
    ASSERT_TRUE(client.GetEqual(QString(QChar(user)), 1));
    ByteArray r = client.Record();
    // The loop below reads eight characters without checking the length, so the text must be
    // fitted to eight first.
    const QString text = lib::FitText(QString::fromLatin1(number), 8);
    for (int i = 0; i < 8; ++i)
        *r.at(1 + 88 + 8 * index + i) = static_cast<std::uint8_t>(text[i].unicode());
    client.Update(r);
    ASSERT_EQ(client.LastStatus(), 0);
    client.CloseConnection();
}

// Reads the slot that setNextNumber writes. For index 2 the eight characters start at 1 + 88 + 16
// = 105. An unknown user gives an empty string.
QString DocumentCompany::nextNumber(std::uint8_t user, std::int16_t index) const
{
    lib::clsBtrvAPI client;
    client.OpenConnection(file(u"accuser.dat"_s), QString());
    QString text;
    if (client.GetEqual(QString(QChar(user)), 1)) {
        const ByteArray r = client.Record();
        for (int i = 0; i < 8; ++i)
            text += QChar(*r.at(1 + 88 + 8 * index + i));
    }
    client.CloseConnection();
    return text;
}

void DocumentCompany::addCustomer(const QString& code, const QString& name, bool blocked, std::int16_t currency) const
{
    std::unique_ptr<lib::PastelCustomerRecord> c;
    switch (version) {
    case 6:
        c = std::make_unique<lib::clsCustomerVer06>();
        break;
    case 7:
        c = std::make_unique<lib::clsCustomerVer07>();
        break;
    case 8:
        c = std::make_unique<lib::clsCustomerVer08>();
        break;
    case 9:
        c = std::make_unique<lib::clsCustomerVer09>();
        break;
    case 10:
        c = std::make_unique<lib::clsCustomerVer10>();
        break;
    default:
        c = std::make_unique<lib::clsCustomerVer14>();
    }
    c->SetDataPath(folder);
    c->NewCustomer();
    c->setNumber(code);
    c->setDescription(name);
    c->setBlocked(blocked);
    c->setCurrencyCode(currency);
    c->Save();
}

// The unit, discount type and physical flag set here are what an invoice line is expected to take
// over, so changing them changes the results expected in the import tests.
void DocumentCompany::addItem(const QString& code, bool blocked) const
{
    std::unique_ptr<lib::ItemRecord> i;
    switch (version) {
    case 6:
        i = std::make_unique<lib::clsInventoryVer06>();
        break;
    case 7:
        i = std::make_unique<lib::clsInventoryVer07>();
        break;
    case 8:
        i = std::make_unique<lib::clsInventoryVer08>();
        break;
    case 9:
        i = std::make_unique<lib::clsInventoryVer09>();
        break;
    case 10:
        i = std::make_unique<lib::clsInventoryVer10>();
        break;
    default:
        i = std::make_unique<lib::clsInventoryVer1216>();
    }
    i->SetDataPath(folder);
    i->NewInventory();
    i->setCode(code);
    i->setDesc(u"Hammer drill"_s);
    i->setUnitSize(u"EA"_s);
    i->setDiscountType(2);
    i->setBlocked(blocked);
    i->setPhysical(true);
    i->Save();
}

// Writes a bare history header, with just type and number filled in, so that the number counts as
// taken when an import looks for a free one.
void DocumentCompany::addHeader(const QString& number, std::int16_t type) const
{
    std::vector<lib::FieldValue> values(lib::hh::Count);
    values[lib::hh::DocumentType] = type;
    values[lib::hh::DocumentNumber] = number;
    const auto& layout = lib::HistoryRecords::BuildHeaderFieldTable(lib::HistoryLayoutFor(static_cast<std::int16_t>(version)));
    lib::clsBtrvAPI client;
    client.OpenConnection(file(u"acchisth.dat"_s), QString());
    client.Insert(lib::HistoryRecords::Pack(layout, values));
    ASSERT_EQ(client.LastStatus(), 0);
    client.CloseConnection();
}

void DocumentCompany::setPeriods(std::uint8_t count) const
{
    const std::size_t ledger = ledgerLength(version);
    // The ledger record is built anew with the same first period and then given another period
    // count, so the old file has to go before the new one is written.
    std::vector<std::uint8_t> r = LedgerRecord(ledger, version != 6, QDate(2024, 3, 1));
    r[26] = count;
    QFile::remove(folder + u"/accprmgl.dat"_s);
    WriteDataFile(file(u"accprmgl.dat"_s), static_cast<std::uint16_t>(ledger), {r});
}

void DocumentCompany::addCodeRecord(const QString& fileName, const char* code, std::size_t flagAt, std::uint8_t flag) const
{
    lib::clsBtrvAPI client;
    client.OpenConnection(file(fileName), QString());
    // No record has been read yet; the buffer is taken for its length and then blanked, so bytes
    // other than the code and the flag are spaces.
    ByteArray r = client.Record();
    std::fill(r.bytes.begin(), r.bytes.end(), std::uint8_t{' '});
    for (std::size_t i = 0; code[i]; ++i)
        r.bytes[i] = static_cast<std::uint8_t>(code[i]);
    r.bytes.at(flagAt) = flag;
    client.Insert(r);
    ASSERT_EQ(client.LastStatus(), 0);
    client.CloseConnection();
}

std::vector<ByteArray> DocumentCompany::rows(const QString& fileName) const
{
    std::vector<ByteArray> out;
    lib::clsBtrvAPI client;
    client.OpenConnection(file(fileName), QString());
    // A file that does not open gives an empty list, so a test sees no rows instead of an error.
    if (!client.Status())
        return out;
    // Walks the file in the order of key 0.
    client.GetFirst(0);
    while (!client.Eof()) {
        out.push_back(client.Record());
        client.GetNext();
    }
    client.CloseConnection();
    return out;
}

std::vector<std::vector<lib::FieldValue>> DocumentCompany::headers() const
{
    std::vector<std::vector<lib::FieldValue>> out;
    const auto& layout = lib::HistoryRecords::BuildHeaderFieldTable(lib::HistoryLayoutFor(static_cast<std::int16_t>(version)));
    for (const ByteArray& r : rows(u"acchisth.dat"_s))
        out.push_back(lib::HistoryRecords::Unpack(layout, r, lib::hh::Count));
    return out;
}

// The flag changes the line layout, so it must be true for a version 11 company and false for the
// others.
std::vector<std::vector<lib::FieldValue>> DocumentCompany::lines(bool costSync) const
{
    std::vector<std::vector<lib::FieldValue>> out;
    const auto& layout =
        lib::HistoryRecords::BuildLineFieldTable(lib::HistoryLayoutFor(static_cast<std::int16_t>(version)), costSync);
    for (const ByteArray& r : rows(u"acchistl.dat"_s))
        out.push_back(lib::HistoryRecords::Unpack(layout, r, lib::hl::Count));
    return out;
}

} // namespace qb::ledgerlink::test
