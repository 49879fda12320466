/*
 * Imports inventory journal lines into a user's batch file and reads them back from disk to check
 * what was stored. ImportDocument returns "0" for a written line and a message for a refused one,
 * but throws when the batch has no line number left. Next to the batch lies a control file whose
 * first value is the period of the line last accepted. Tests work in company folders of their own,
 * and the reader needs its folder and user number set before it loads.
 */
#include "ledgerlink/pastel/DocumentFixture.h"

#include "ledgerlink/pastel/journals/InventoryJournal.h"
#include "ledgerlink/pastel/journals/Journal.h"

#include "ledgerlink/pastel/clsInventory.h"
#include "platform/types/Error.h"

#include <QFile>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// The part of the control file behind the period. The tests put a period in front and compare the
// whole text, which also proves that an import leaves this part alone.
const QString Tail = uR"(,"0","00000000","1","1","00000000","1","-1","0","Istrfsp.eng","0","0")"_s + u"\r\n"_s;

// Builds a line that passes the checks in a fresh company, so a test changes just the field it is
// about. The default date, 10 April 2024, falls in period 2 because the periods start in March.
lib::InventoryJournal line(const DocumentCompany& c, const char* item, double qty, QDate date = QDate(2024, 4, 10))
{
    lib::InventoryJournal j;
    j.SetDataPath(c.folder);
    j.InventoryCode = QString::fromLatin1(item);
    j.StoreCode = u"001"_s;
    j.Reference = u"ADJ1"_s;
    j.Narration = u"Count"_s;
    j.Qty = Currency::fromDouble(qty);
    j.UnitCost = Currency::fromInt(12);
    j.setTransactionDate(DateTime::fromDate(date));
    return j;
}

// The library builds paths with backslashes, which QFile needs turned into slashes here. A missing
// file gives an empty string, the same as an empty one.
QString controlOf(const DocumentCompany& c, int user)
{
    QFile f(lib::InventoryControlFile(c.folder, user).replace(u'\\', u'/'));
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

// Replaces the whole file, as WriteOnly truncates. A failed ASSERT leaves just this helper, not
// the calling test.
void writeControl(const DocumentCompany& c, int user, const QString& text)
{
    QFile f(lib::InventoryControlFile(c.folder, user).replace(u'\\', u'/'));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text.toLatin1());
}

// Makes a new reader for each call, so the result shows what is on disk and nothing kept from an
// earlier load.
lib::UnpostedInvJournalLines loaded(const DocumentCompany& c, int user)
{
    lib::UnpostedInvJournalLines lines;
    lines.setDataPath(c.folder);
    lines.setUserID(user);
    lines.LoadUnpostedJournal();
    return lines;
}

TEST(InventoryJournal, FirstLineMakesTheBatchAndItsControlFile)
{
    const DocumentCompany c = DocumentCompany::make(u"ij_first"_s, 14);
    lib::InventoryJournal j = line(c, "DRILL", 5);
    j.Narration = u"A narration longer than twenty"_s;
    EXPECT_FALSE(j.InventoryJournalExists(u"1"_s));
    EXPECT_EQ(j.ImportDocument(1), u"0"_s);
    EXPECT_TRUE(j.InventoryJournalExists(u"1"_s));
    // A control file made by the import holds the period without quotes; one rewritten for another
    // period has them, as the control file test shows.
    EXPECT_EQ(controlOf(c, 1), u"2"_s + Tail);
    EXPECT_EQ(line(c, "SAW", -1).ImportDocument(1), u"0"_s);

    const lib::UnpostedInvJournalLines lines = loaded(c, 1);
    EXPECT_TRUE(lines.JournalFileExists());
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Item(1).LineID, 1);
    EXPECT_EQ(lines.Item(2).LineID, 2);
    EXPECT_EQ(lines.Item(1).ItemCode, u"DRILL"_s);
    // The narration is cut at 20 characters, which ends it after the t of "than".
    EXPECT_EQ(lines.Item(1).Narration, u"A narration longer t"_s);
    EXPECT_EQ(lines.Item(1).Qty, Currency::fromInt(5));
    EXPECT_EQ(lines.Item(1).UnitCost, Currency::fromInt(12));
    EXPECT_EQ(lines.Item(1).TransactionDate.date(), QDate(2024, 4, 10));
    // Items count from 1, so with two lines the index 3 is the first one past the end.
    EXPECT_THROW(lines.Item(3), Error);
    // Loading again gives the same lines once.
    lib::UnpostedInvJournalLines again = loaded(c, 1);
    // The second load on the same object must replace the lines; if it appended, the count would
    // be 4.
    again.LoadUnpostedJournal();
    EXPECT_EQ(again.Count(), 2);
}

TEST(InventoryJournal, BatchRules)
{
    // A first line with quantity inBatch is imported, then a second one that the rules judge
    // against it.
    struct Case {
        double inBatch;
        const char* item;
        double added;
        QDate date;
        const char* startsWith; // nullptr: accepted
    };
    const QDate april(2024, 4, 10);
    // With 5 in the batch, a further +3 is refused as a repeated receipt and -3 as an opposite
    // movement, while -5, which brings the sum to 0, passes. Two issues such as -2 and -4 may
    // stand together. The item code is compared with its case, so "drill" does not meet the line
    // for "DRILL".
    const Case cases[] = {
        {5, "DRILL", 3, april, "An Inventory Journal line for Inventory Item 'DRILL', Store '001' already exists with a 'Qty In' value of '5'"},
        {5, "DRILL", -3, april, "An Inventory Journal line for Inventory Item 'DRILL', Store '001' already exists with an opposite quantity movement (Qty 5)"},
        {5, "DRILL", -5, april, nullptr},
        {-2, "DRILL", -4, april, nullptr},
        {5, "drill", 3, april, nullptr},
        // The period rule comes before the quantity rules.
        {5, "DRILL", 3, QDate(2024, 5, 10), "The current transaction date '"},
    };
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(n);
        const DocumentCompany c = DocumentCompany::make(u"ij_rules"_s + QString::number(n++), 14);
        ASSERT_EQ(line(c, "DRILL", k.inBatch).ImportDocument(3), u"0"_s);
        const QString result = line(c, k.item, k.added, k.date).ImportDocument(3);
        if (!k.startsWith) {
            EXPECT_EQ(result, u"0"_s);
            EXPECT_EQ(loaded(c, 3).Count(), 2);
        } else {
            EXPECT_TRUE(result.startsWith(QString::fromLatin1(k.startsWith))) << result.toStdString();
            // The refused line must leave the batch as it was, with the first line alone.
            EXPECT_EQ(loaded(c, 3).Count(), 1);
        }
    }
    const DocumentCompany c = DocumentCompany::make(u"ij_required"_s, 14);
    // A code of blanks counts as empty. These checks run before the batch file is made, unlike in
    // the ledger journal, where a refused line still leaves an empty batch behind.
    lib::InventoryJournal empty = line(c, " ", 1);
    EXPECT_EQ(empty.ImportDocument(1), u"Inventory Code cannot be empty"_s);
    EXPECT_EQ(line(c, "DRILL", 0).ImportDocument(1), u"Quantity cannot be 0"_s);
    EXPECT_FALSE(empty.InventoryJournalExists(u"1"_s)) << "a refused line makes no batch";
}

TEST(InventoryJournal, ControlFileFollowsThePeriodAndStaysWhenTheLineIsRefused)
{
    const DocumentCompany c = DocumentCompany::make(u"ij_control"_s, 14);
    // Periods from March: 10 May is period 3, 10 June period 4.
    writeControl(c, 2, u"3"_s + Tail);
    ASSERT_EQ(line(c, "DRILL", 1, QDate(2024, 5, 10)).ImportDocument(2), u"0"_s);
    EXPECT_EQ(controlOf(c, 2), u"3"_s + Tail);
    // A quoted period is read as the same number, so the file keeps its quotes when the period
    // does not change.
    writeControl(c, 2, u"\"3\""_s + Tail);
    ASSERT_EQ(line(c, "SAW", 1, QDate(2024, 5, 11)).ImportDocument(2), u"0"_s);
    EXPECT_EQ(controlOf(c, 2), u"\"3\""_s + Tail);

    const DocumentCompany d = DocumentCompany::make(u"ij_control4"_s, 14);
    writeControl(d, 2, u"3"_s + Tail);
    ASSERT_EQ(line(d, "DRILL", 1, QDate(2024, 6, 10)).ImportDocument(2), u"0"_s);
    // The line falls in period 4 while the file says 3, so the period is rewritten, now in quotes,
    // and the tail stays.
    EXPECT_EQ(controlOf(d, 2), u"\"4\""_s + Tail);

    // A batch at its last line number refuses the next without touching the control file.
    const DocumentCompany e = DocumentCompany::make(u"ij_full"_s, 14);
    ASSERT_EQ(lib::CreateBatchFile(lib::InventoryBatchFile(e.folder, 4), lib::InventoryCreateRequest()), 0);
    std::vector<std::uint8_t> full(129, ' ');
    // The line number is stored low byte first: 0xFF, 0x7F is 0x7FFF = 32767, the highest 16-bit
    // signed value, so there is no next number.
    full[0] = 0xFF;
    full[1] = 0x7F;
    InsertRecords(e.file(u"ACCBSJ.004"_s), 129, {full});
    writeControl(e, 4, u"9"_s + Tail);
    lib::InventoryJournal next = line(e, "DRILL", 1);
    EXPECT_THROW(next.ImportDocument(4), Error);
    // The line's date belongs to period 2, so a 9 that survives proves that the number is checked
    // before the control file is written.
    EXPECT_EQ(controlOf(e, 4), u"9"_s + Tail);
}

// Item HAMMER of store 001 in group G1, whose adjustment account is 5000000; inventory integrated
// or not.
DocumentCompany groupCompany(const QString& name, bool integrated)
{
    DocumentCompany c = DocumentCompany::make(name, 14);
    std::vector<std::uint8_t> group(86, ' ');
    // The group code starts the record and the seven-character adjustment account sits at offset
    // 54; the import must find both there.
    std::memcpy(group.data(), "G1 ", 3);
    std::memcpy(group.data() + 54, "5000000", 7);
    std::fill(group.begin() + 82, group.end(), std::uint8_t{0}); // the tax types
    InsertRecords(c.file(u"accgrp.dat"_s), 86, {group});
    lib::clsInventoryVer1216 item;
    item.SetDataPath(c.folder);
    item.NewInventory();
    item.setCode(u"HAMMER"_s);
    item.setDesc(u"Claw hammer"_s);
    item.setUnitSize(u"EA"_s);
    item.setDiscountType(2);
    item.setStoreCode(u"001"_s);
    item.setGroup(u"G1"_s);
    item.setPhysical(true);
    item.Save();
    // The company's own parameter file gives way to one that differs between the cases only in
    // byte 201, the integration flag.
    QFile::remove(c.folder + u"/accprmst.dat"_s);
    RecordBytes parameters(1159);
    parameters.byte(891, 255).byte(201, integrated ? 1 : 0);
    WriteDataFile(c.file(u"accprmst.dat"_s), 1159, {parameters.bytes()});
    return c;
}

TEST(InventoryJournal, GroupAdjustmentAccountStandsInWhereNoAccountIsChecked)
{
    struct Case {
        bool integrated;
        const char* given;
        const char* written;
    };
    // Integrated with an account of its own, the account is checked and kept.
    const Case cases[] = {{false, "7000000", "5000000"}, {true, "", "5000000"}, {true, "7000000", nullptr}};
    int n = 0;
    for (const Case& k : cases) {
        SCOPED_TRACE(n);
        const DocumentCompany c = groupCompany(u"ij_group"_s + QString::number(n++), k.integrated);
        lib::InventoryJournal j = line(c, "HAMMER", 2);
        j.GLAccount = QString::fromLatin1(k.given);
        const QString result = j.ImportDocument(1);
        if (!k.written) {
            EXPECT_EQ(result, u"GL Account '7000000' Not Found."_s);
            continue;
        }
        ASSERT_EQ(result, u"0"_s);
        // The import also writes the account it used back into the journal object, possibly
        // padded, hence the trim.
        EXPECT_EQ(j.GLAccount.trimmed(), QString::fromLatin1(k.written));
        EXPECT_EQ(loaded(c, 1).Item(1).GLAccount, QString::fromLatin1(k.written));
    }
}

// The widths are 15 for the item code, 3 for the store and 8 for the reference. Longer values are
// shortened without an error: the 16-character code loses its last letter.
TEST(InventoryJournal, CodesAreCutToTheirFields)
{
    const DocumentCompany c = DocumentCompany::make(u"ij_widths"_s, 14);
    lib::InventoryJournal j = line(c, "ITEMCODE-SIXTEEN", 1);
    j.StoreCode = u"0012"_s;
    j.Reference = u"REFERENCE9"_s;
    ASSERT_EQ(j.ImportDocument(1), u"0"_s);
    const lib::UnpostedInvJournalLine& l = loaded(c, 1).Item(1);
    EXPECT_EQ(l.ItemCode, u"ITEMCODE-SIXTEE"_s);
    EXPECT_EQ(l.StoreCode, u"001"_s);
    EXPECT_EQ(l.Reference, u"REFERENC"_s);
}

TEST(UnpostedInvJournalLines, ReadsTheUsersBatchInLineOrder)
{
    const DocumentCompany c = DocumentCompany::make(u"ij_reader"_s, 14);
    // The user number is the file extension, padded with zeros to three digits.
    EXPECT_EQ(lib::InventoryBatchFile(u"F"_s, 5), u"F\\ACCBSJ.005"_s);
    EXPECT_FALSE(loaded(c, 5).JournalFileExists());
    ASSERT_EQ(lib::CreateBatchFile(lib::InventoryBatchFile(c.folder, 5), lib::InventoryCreateRequest()), 0);
    EXPECT_TRUE(loaded(c, 5).JournalFileExists());
    EXPECT_FALSE(loaded(c, 5).HasLines());

    // Builds a raw 129-byte record: line number in the first two bytes, item code from offset 2,
    // blanks elsewhere. The second byte is fixed at 0, so it can number lines up to 255 only.
    const auto record = [](std::int16_t number, const char* item) {
        std::vector<std::uint8_t> r(129, ' ');
        r[0] = static_cast<std::uint8_t>(number);
        r[1] = 0;
        for (std::size_t i = 0; item[i]; ++i)
            r[2 + i] = static_cast<std::uint8_t>(item[i]);
        return r;
    };
    InsertRecords(c.file(u"ACCBSJ.005"_s), 129, {record(7, "")});
    EXPECT_FALSE(loaded(c, 5).HasLines()) << "blank item codes are no lines";
    EXPECT_EQ(loaded(c, 5).Count(), 0);
    // Inserted as 3, 1, 2 to show that the reader orders by line number and not by insertion. The
    // blank record 7 is still in the file and must stay out of the count.
    InsertRecords(c.file(u"ACCBSJ.005"_s), 129, {record(3, "C"), record(1, "AB"), record(2, "B")});
    const lib::UnpostedInvJournalLines lines = loaded(c, 5);
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Item(1).LineID, 1);
    EXPECT_EQ(lines.Item(1).ItemCode, u"AB"_s);
    EXPECT_EQ(lines.Item(2).LineID, 2);
    EXPECT_EQ(lines.Item(3).LineID, 3);
    // Numbering goes on after the highest number, blank lines included, with no rule to apply.
    ASSERT_EQ(lib::CreateBatchFile(lib::InventoryBatchFile(c.folder, 6), lib::InventoryCreateRequest()), 0);
    InsertRecords(c.file(u"ACCBSJ.006"_s), 129, {record(7, "")});
    EXPECT_EQ(line(c, "NEW", 1).ImportDocument(6), u"0"_s);
    ASSERT_EQ(loaded(c, 6).Count(), 1);
    // The line keeps its stored number 8 although it is the first item, so LineID is not the
    // position in the list.
    EXPECT_EQ(loaded(c, 6).Item(1).LineID, 8);
}

} // namespace
} // namespace qb::ledgerlink::test
