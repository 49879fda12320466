/*
 * Checks the built dictionaries of versions 6 to 11 against the record layouts of the library.
 * dictionary() turns a File.DDF into tables, fields and key segments, and the layout tests compare
 * their offsets and widths with the library's catalogue and customer record. Another test looks up
 * the column names that clsPastelFields gives, and the last one writes store records through the
 * library and reads them back through PastelDataSource. The last two depend on process-wide link
 * settings and set PastelCompanyVersion before they build clsPastelFields.
 */
#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/pastel/clsMultiStoreTrn.h"
#include "ledgerlink/support/CompanyFolder.h"

#include "accounting/PastelDataSource.h"

#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/modDatabase.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"
#include "platform/types/Variant.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTextStream>

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Covers the bytes from offset up to, but not including, offset + width, counted from 0 at the
// start of the record.
struct Field {
    QString name;
    int offset = 0;
    QString type;
    int width = 0;
};
// One run of bytes in a key. Segments with the same key number form one key, in the order in which
// the file lists them.
struct Segment {
    int key = 0;
    int offset = 0;
    int width = 0;
};
struct Table {
    QString file;
    std::vector<Field> fields;
    // The segments of all the table's keys in one list, told apart by Segment::key.
    std::vector<Segment> keys;
};

// The built dictionary of a version, read here on its own, apart from the data source's reader.
QMap<QString, Table> dictionary(int version)
{
    QFile f(qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER") + u"/DDF/Ver"_s + QString::number(version) + u"/File.DDF"_s);
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << f.fileName().toStdString();
    QMap<QString, Table> tables;
    // The table whose line was read last. Field and key lines belong to it, so a table line has to
    // come before the first of them.
    Table* current = nullptr;
    // Holds offset, type, width and name in that order. "field 12 string 30 Item Name" gives 12,
    // string, 30 and "Item Name"; the name may contain blanks, which splitting the line at blanks
    // would cut apart.
    static const QRegularExpression field(u"^field (\\d+) (\\w+) (\\d+) (.+)$"_s);
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        // Splitting gives at least one entry even for an empty line, so at(0) is in range.
        const QStringList w = line.split(u' ');
        if (w.at(0) == u"table"_s) {
            current = &tables[w.at(1)];
            current->file = w.at(2);
        } else if (const QRegularExpressionMatch m = field.match(line); m.hasMatch()) {
            current->fields.push_back({m.captured(4), m.captured(1).toInt(), m.captured(2), m.captured(3).toInt()});
        } else if (w.at(0) == u"key"_s) {
            current->keys.push_back({w.at(1).toInt(), w.at(2).toInt(), w.at(3).toInt()});
        }
    }
    return tables;
}

// A key's bytes as (offset, width) runs, neighbouring segments joined.
std::vector<std::pair<int, int>> joined(std::vector<std::pair<int, int>> runs)
{
    // Joins a run to the one before it when it starts where that one ends: (0,4), (4,2), (10,3)
    // becomes (0,6), (10,3). Runs are not sorted, so a key with its segments in another order
    // still counts as different.
    std::vector<std::pair<int, int>> out;
    for (const auto& r : runs) {
        if (!out.empty() && out.back().first + out.back().second == r.first)
            out.back().second += r.second;
        else
            out.push_back(r);
    }
    return out;
}

constexpr int kVersions[] = {6, 7, 8, 9, 10, 11};

// Every table's file, record length and keys as the library's catalogue of the version has them,
// its fields inside the record and apart from each other, and each key's first segment a field.
TEST(DataDictionary, TablesFitTheLibrarysFilesOfTheVersion)
{
    for (int version : kVersions) {
        SCOPED_TRACE(version);
        const QMap<QString, Table> tables = dictionary(version);
        // Guards against a dictionary that was not found or not understood: with no tables the
        // loop below would check nothing and pass.
        ASSERT_GE(tables.size(), 10);
        const std::vector<ledgerlink::test::CatalogueFile> catalogue = ledgerlink::test::CatalogueFor(version);
        for (auto it = tables.cbegin(); it != tables.cend(); ++it) {
            SCOPED_TRACE(it.key().toStdString());
            const Table& t = it.value();
            std::vector<Field> fields = t.fields;
            // Sorted by offset, so comparing each field with the next one is enough to find an
            // overlap.
            std::sort(fields.begin(), fields.end(), [](const Field& a, const Field& b) { return a.offset < b.offset; });
            QStringList names;
            for (std::size_t i = 0; i < fields.size(); ++i) {
                // In lower case, so two names that differ just in letter case count as the same
                // name below.
                names << fields[i].name.toLower();
                if (i + 1 < fields.size()) {
                    // Gaps are allowed and overlaps are not: after a field at 10 with width 4, the
                    // next may start at 14 or later.
                    EXPECT_LE(fields[i].offset + fields[i].width, fields[i + 1].offset) << fields[i].name.toStdString();
                }
            }
            names.removeDuplicates();
            EXPECT_EQ(names.size(), static_cast<qsizetype>(fields.size()));

            const auto file = std::find_if(catalogue.begin(), catalogue.end(), [&](const auto& c) {
                return c.name.compare(t.file, Qt::CaseInsensitive) == 0;
            });
            // The ledger parameters' file is not in the catalogue: its layout is checked by the
            // company-folder tests that read it.
            if (file == catalogue.end()) {
                // No other file may be absent from the catalogue, so a misspelt file name fails
                // here and cannot slip past the checks below.
                EXPECT_EQ(t.file, u"accprmgl.dat"_s);
                continue;
            }
            // Has to stop the test, because back() on an empty vector is undefined.
            ASSERT_FALSE(fields.empty());
            // The last field after sorting ends furthest, given that none overlap, so it alone
            // needs checking against the record length.
            EXPECT_LE(fields.back().offset + fields.back().width, file->recordLength);
            for (std::size_t k = 0; k < file->keys.size(); ++k) {
                std::vector<std::pair<int, int>> want, have;
                // Catalogue positions count from 1 and dictionary offsets from 0: position 1 with
                // length 6 becomes the run (0, 6).
                for (const auto& s : file->keys[k])
                    want.emplace_back(s.position - 1, s.length);
                for (const Segment& s : t.keys)
                    if (s.key == static_cast<int>(k))
                        have.emplace_back(s.offset, s.width);
                if (have.empty())
                    continue; // a key the program does not read by
                // Both sides are joined first, as one may list in parts what the other lists
                // whole: (0,2), (2,4) and (0,6) are the same key bytes.
                EXPECT_EQ(joined(have), joined(want)) << "key " << k;
            }
            ASSERT_FALSE(t.keys.empty());
            // Takes the first segment listed for the table and looks for a field that starts at
            // the same offset.
            const bool keyed = std::any_of(fields.begin(), fields.end(),
                                           [&](const Field& f) { return f.offset == t.keys.front().offset; });
            // The single-record parameter files have no field where their key lies.
            if (it.key() != u"LedgerParameters"_s && it.key() != u"TaxParameters"_s) {
                EXPECT_TRUE(keyed);
            }
        }
    }
}

// The customer fields against the library's own layout of the version 9 record (version 10
// keeps it): each field starts at an entry of its type and covers whole entries.
TEST(DataDictionary, CustomerFieldsLieOnTheLibrarysLayout)
{
    const ledgerlink::lib::RecordLayout& layout = ledgerlink::lib::DefineCustomerFieldsVer09();
    // The start of each entry, which is the sum of the lengths before it: lengths 6, 30 and 2 give
    // 0, 6 and 36. After the loop, at is the length of the whole record.
    std::vector<int> offsets;
    int at = 0;
    for (const auto& e : layout.table) {
        offsets.push_back(at);
        at += e.length;
    }
    // Bytes and dates share code 21, so this check cannot tell them apart. A type word that is not
    // listed comes back as 0, the code of a string, so a new one has to be added here.
    const QMap<QString, int> typeCodes = {{u"string"_s, 0}, {u"integer"_s, 1}, {u"float"_s, 2}, {u"money"_s, 6},
                                          {u"logical"_s, 7}, {u"byte"_s, 21}, {u"date"_s, 21}};
    for (int version : {9, 10}) {
        SCOPED_TRACE(version);
        const Table t = dictionary(version).value(u"CustomerMaster"_s);
        // Checks the summed length before any offset is used; if an entry's length were wrong, all
        // the offsets after it would be shifted.
        ASSERT_EQ(at, 1096);
        ASSERT_FALSE(t.fields.empty());
        for (const Field& f : t.fields) {
            SCOPED_TRACE(f.name.toStdString());
            const auto entry = std::find(offsets.begin(), offsets.end(), f.offset);
            // Fatal, because the position of the entry is used as an index into the layout just
            // below.
            ASSERT_NE(entry, offsets.end());
            const std::size_t i = static_cast<std::size_t>(entry - offsets.begin());
            EXPECT_EQ(layout.table[i].type, typeCodes.value(f.type));
            // A field may span several entries but must not end inside one, so its end has to be
            // the start of another entry or the end of the record.
            const int end = f.offset + f.width;
            EXPECT_TRUE(end == at || std::find(offsets.begin(), offsets.end(), end) != offsets.end());
        }
    }
}

// The columns that the callers name through clsPastelFields are in each version's tables.
TEST(DataDictionary, TablesHoldTheNamesTheCallersAskFor)
{
    UsePastelInterface() = true;
    TPInterfaceType() = 1;
    for (int version : kVersions) {
        SCOPED_TRACE(version);
        // Set before clsPastelFields is built, so that the names asked for are those of this
        // version.
        PastelCompanyVersion() = static_cast<std::uint8_t>(version);
        const clsPastelFields f;
        const QMap<QString, Table> tables = dictionary(version);
        const auto lines = [](const auto& name) {
            QStringList out;
            for (std::int32_t i = 0; i < 5; ++i)
                out << Variant(name(i)).toString();
            return out;
        };
        // LedgerParameters stands here twice: once with names from clsPastelFields, for the first
        // and the last period, and once with names spelt out. The tax names are a prefix plus two
        // digits, tried with 01 and 10.
        const struct {
            const char* table;
            QStringList names;
        } wanted[] = {
            {"CustomerMaster", QStringList{f.CustCode(), f.CustDesc(), f.CMCategory(), f.CustBlocked(), f.CustFreight(),
                                           f.ExemptRef()} +
                                   lines([&](std::int32_t i) { return f.Address(i); }) +
                                   lines([&](std::int32_t i) { return f.UserDefined(i); })},
            {"SupplierMaster", QStringList{f.SuppCode(), f.SuppDesc(), f.SuppTelephone(), f.SuppCellphone(), f.SuppFax(),
                                           f.SuppEmail()} +
                                   lines([&](std::int32_t i) { return f.SuppAddress(i); }) +
                                   lines([&](std::int32_t i) { return f.SuppDelivAddress(i); }) +
                                   lines([&](std::int32_t i) { return f.SuppUserDefined(i); })},
            {"DeliveryAddresses", QStringList{f.DelivCode(), f.DelivSalesmanCode()} +
                                      lines([&](std::int32_t i) { return f.DelivAddress(i); })},
            {"InventoryGroups", {f.InvGroupCode(), f.InvGroupDesc()}},
            {"AccountUser", {f.AccUserID(), f.AccUserDesc(), f.AccUserPass()}},
            {"LedgerParameters", {f.LedgerParamPeriodStartThis(0), f.LedgerParamPeriodEndThis(12)}},
            {"Inventory", {f.InvCode(), f.InvDesc()}},
            {"CostCodes", {f.CostCodeCode(), f.CostCodeDesc()}},
            {"CustomerCategories", {f.CustCategoryCode(), f.CustCategoryDesc()}},
            {"TaxParameters", {f.TaxParamTaxPerc() + u"01"_s, f.TaxParamTaxPerc() + u"10"_s}},
            {"LedgerParameters", {u"01EntryTypeDesc"_s, u"90EntryTypeDrCr"_s, u"30CBFirstEntryType"_s}},
            {"Unposted", {u"ItemCode"_s, u"StoreCode"_s, u"SalesOrder"_s, u"PurchOrder"_s}},
            {"MultiStore", {f.MultiStoreCode(), f.MultiStoreDesc()}},
            {"MultiStoreTrn", {f.MultiTrnCode(), f.MultiTrnItemCode(), u"LastPurchAmt"_s, u"OpeningQty"_s,
                               u"QtyBuyThis01"_s, u"QtyAdjustThis07"_s, u"QtySellThis13"_s, u"QtyBuyLast"_s,
                               u"QtySellLast"_s, u"QtyAdjustLast"_s}},
        };
        for (const auto& w : wanted) {
            // An unknown table gives an empty one, so each of its names is then reported as
            // lacking.
            const Table t = tables.value(QLatin1String(w.table));
            for (const QString& name : w.names) {
                // Compares in exact letter case.
                EXPECT_TRUE(std::any_of(t.fields.begin(), t.fields.end(), [&](const Field& x) { return x.name == name; }))
                    << w.table << " lacks " << name.toStdString();
            }
        }
    }
}

std::unique_ptr<ledgerlink::lib::StoreRecord> storeRecordOf(int version)
{
    using namespace ledgerlink::lib;
    switch (version) {
    case 6:
        return std::make_unique<clsMultiStoreTrnVer06>();
    case 7:
        return std::make_unique<clsMultiStoreTrnVer07>();
    case 8:
        return std::make_unique<clsMultiStoreTrnVer08>();
    case 9:
        return std::make_unique<clsMultiStoreTrnVer09>();
    // Versions 10 and 11 share this record. Any other number would get it too, so a new version
    // with its own record needs a case above.
    default:
        return std::make_unique<clsMultiStoreTrnVer10>();
    }
}

// The store and store-item records the library writes, read back by the dictionary's names:
// every quantity of its own value, so that a field at a neighbour's offset shows.
TEST(DataDictionary, StoreTablesReadWhatTheLibraryWrites)
{
    using Quantity = ledgerlink::lib::StoreRecord::Quantity;
    const QString build = qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER");
    // Puts the built library into the program folder before the load below, so the two steps have
    // to keep this order.
    ASSERT_TRUE(linkBuiltFile(QDir(build).filePath(u"libledgerlink.so"_s), QDir(programFolder()).filePath(u"libledgerlink.so"_s)));
    ASSERT_TRUE(ledgerlink::LoadLedgerlink());
    UsePastelInterface() = true;
    TPInterfaceType() = 1;
    for (int version : kVersions) {
        SCOPED_TRACE(version);
        PastelCompanyVersion() = static_cast<std::uint8_t>(version);
        const clsPastelFields names;
        // Declared before the records and data sources of this pass, so it is destroyed after
        // them.
        const ledgerlink::test::CompanyFolder company(scratchFolder() + u"/company"_s, version);

        ledgerlink::lib::clsStoreFile store;
        store.SetDataPath(company.path());
        store.setCode(u"002"_s);
        store.setDescription(u"Yard"_s);
        store.setBlocked(true);
        store.Save();
        const std::unique_ptr<ledgerlink::lib::StoreRecord> item = storeRecordOf(version);
        item->SetDataPath(company.path());
        item->setStoreCode(u"002"_s);
        item->setItemCode(u"OIL5"_s);
        item->setLastPurchAmount(41.5);
        item->setQuantity(Quantity::Opening, 1);
        for (std::int16_t period = 1; period <= 13; ++period) {
            // The hundreds tell the kind and the rest the period: buying runs from 101 to 113,
            // adjusting from 201 to 213 and selling from 301 to 313. A wrong value therefore shows
            // which field was read in its place.
            item->setQuantity(Quantity::BuyThis, 100 + period, period);
            item->setQuantity(Quantity::AdjustThis, 200 + period, period);
            item->setQuantity(Quantity::SellThis, 300 + period, period);
        }
        item->setQuantity(Quantity::BuyLast, 2);
        item->setQuantity(Quantity::SellLast, 3);
        item->setQuantity(Quantity::AdjustLast, 4);
        item->Save();

        const auto open = [&](const QString& table) {
            auto file = std::make_unique<PastelDataSource>();
            file->setDdfPath(build + u"/DDF/Ver"_s + QString::number(version));
            file->setTableName(table);
            // Location() is read back after the table is named and gives the table's file, which
            // is then put behind the company folder. Setting the location before the table name
            // would have no file name to use.
            file->setLocation(company.path() + u"\\"_s + file->Location());
            file->setOpenMode(1);
            file->Open();
            file->GetFirst();
            // The status is read after GetFirst, so it covers finding the first record, which has
            // to be the one just written.
            EXPECT_EQ(file->Status(), 0);
            return file;
        };
        const auto stores = open(u"MultiStore"_s);
        EXPECT_EQ(stores->FieldValue(names.MultiStoreCode()).toString(), u"002"_s);
        EXPECT_EQ(stores->FieldValue(names.MultiStoreDesc()).toString(), u"Yard"_s);
        EXPECT_EQ(stores->FieldValue(u"Blocked"_s).toInt32(), 1);

        const auto items = open(u"MultiStoreTrn"_s);
        EXPECT_EQ(items->FieldValue(names.MultiTrnCode()).toString(), u"002"_s);
        EXPECT_EQ(items->FieldValue(names.MultiTrnItemCode()).toString(), u"OIL5"_s);
        const auto number = [&](const QString& field) { return items->FieldValue(field).toDouble(); };
        // Exact comparison is fine for these doubles, as 41.5 and the whole numbers have an exact
        // binary form.
        EXPECT_EQ(number(u"LastPurchAmt"_s), 41.5);
        EXPECT_EQ(number(u"OpeningQty"_s), 1);
        for (int period = 1; period <= 13; ++period) {
            // Pads the period to two digits: 3 becomes "03", so QtyBuyThis03 has to hold 103.
            const QString nn = u"%1"_s.arg(period, 2, 10, QLatin1Char('0'));
            EXPECT_EQ(number(u"QtyBuyThis"_s + nn), 100 + period);
            EXPECT_EQ(number(u"QtyAdjustThis"_s + nn), 200 + period);
            EXPECT_EQ(number(u"QtySellThis"_s + nn), 300 + period);
        }
        EXPECT_EQ(number(u"QtyBuyLast"_s), 2);
        EXPECT_EQ(number(u"QtySellLast"_s), 3);
        EXPECT_EQ(number(u"QtyAdjustLast"_s), 4);
    }
}

} // namespace
} // namespace qb::test
