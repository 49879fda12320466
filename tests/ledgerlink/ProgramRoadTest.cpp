/*
 * Imports an invoice and saves a supplier the way the main program does, through references to the
 * core interfaces. The fixture first writes the registry values that select the Pastel link and
 * pins the clock; each test then builds its own company files, acts through the interface and
 * reads the result back. The invoice test checks the stored header and line, then a refusal that
 * must store nothing. The supplier test compares fields after a fresh load.
 */
#include "RecordBytes.h"
#include "RecordFixtures.h"
#include "pastel/DocumentFixture.h"

#include "ledgerlink/Invoice.h"
#include "ledgerlink/Supplier.h"
#include "ledgerlink/pastel/documents/HistoryRecords.h"

#include "core/AccountingLink.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

// What the program hands the library through the core interfaces, on a Pastel Partner link.
class ProgramRoad : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before a test makes a library object, because these registry values decide which
        // package answers.
        const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
        for (const char* name : {"EvoInt", "EvoVer", "XeroInt"})
            SetRegistryValue(HKEY_CURRENT_USER, key, QLatin1String(name), u"0"_s);
        // Five days after the invoice date of 15 April, so the import sees the same "today" on
        // every run.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 20), QTime(9, 30)));
    }
    // The pin lives outside the fixture object and would otherwise carry over into later tests of
    // the process.
    void TearDown() override { clock::unpin(); }
};

TEST_F(ProgramRoad, TheJobCodeAndTheLinesCostCodesReachTheHistory)
{
    using lib::PastelInvoiceImport;
    const auto c = DocumentCompany::make(u"costcodes"_s, 14);
    std::vector<std::vector<std::uint8_t>> codes;
    for (const char* code : {"JOB1", "JOB2"}) {
        // Each 36-byte row starts as spaces, takes the code at offset 0 and the description at 5,
        // and ends in a zero at offset 35.
        RecordBytes r(36, ' ');
        r.text(0, code).text(5, "Site works").byte(35, 0);
        codes.push_back(r.bytes());
    }
    InsertRecords(c.file(u"accjcode.dat"_s), 36, codes);
    Document doc;
    doc.DataPath = c.folder;
    doc.CustCode = u"C001"_s;
    doc.InvoiceDate = DateTime::fromDate(QDate(2024, 4, 15));
    doc.InclExcl = u"Y"_s;
    doc.JobCode = u"JOB1"_s;
    DocumentLine line;
    line.LineType = 4;
    line.Code = u"DRILL"_s;
    line.Description = u"Hammer drill"_s;
    line.Qty = Currency::fromInt(2);
    line.InclPrice = Currency::fromInt(114);
    line.PasTaxCode = 1;
    // Differs from the header's JOB1, so a code copied between header and line fails the checks
    // below.
    line.CostCode = u"JOB2"_s;
    doc.Lines.push_back(line);

    lib::Invoice invoice;
    ledgerlink::Invoice& core = invoice;
    EXPECT_EQ(core.ImportDocument(doc, 3, 1, QString()), u"IN000001"_s) << core.ErrorDescription().toStdString();
    EXPECT_EQ(core.RaisedErrorNumber(), 0);
    const auto headers = c.headers();
    const auto lines = c.lines();
    ASSERT_EQ(headers.size(), 1u);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(PastelInvoiceImport::textOf(headers[0], lib::hh::CostCode).trimmed(), u"JOB1"_s);
    EXPECT_EQ(PastelInvoiceImport::textOf(lines[0], lib::hl::CostCode).trimmed(), u"JOB2"_s);

    // A refusal the class raises is kept for the program's log.
    doc.Lines.clear();
    lib::Invoice refused;
    EXPECT_EQ(refused.ImportDocument(doc, 3, 1, QString()), QString());
    EXPECT_EQ(refused.RaisedErrorNumber(), 23016);
    EXPECT_EQ(refused.RaisedErrorDescription(), u"No lines have been added to the invoice."_s);
    // Still the single header of the first import: the refused call added none.
    EXPECT_EQ(c.headers().size(), 1u);
}

TEST_F(ProgramRoad, ASupplierIsStartedSetAndSavedThroughTheCoreInterface)
{
    const QString folder = qb::test::scratchFolder() + u"/suppliers"_s;
    const CompanyFolder company(folder, 6);
    lib::Supplier made;
    ledgerlink::Supplier& s = made;
    s.SetDataPath(folder);
    s.NewSupplier();
    s.setNumber(u"SUP1"_s);
    s.setDescription(u"Hire Supplies"_s);
    s.setAddress(1, u"PO Box 1"_s);
    s.setDeliveryAddress(2, u"Dock 2"_s);
    s.setTelephone(u"021 555"_s);
    s.setCellPhone(u"082 555"_s);
    s.setUserField(5, u"Fifth"_s);
    s.Save();

    // A second object has only the files to read, so a value that Save dropped cannot be answered
    // from the first one's memory.
    lib::Supplier readBack;
    ledgerlink::Supplier& again = readBack;
    again.SetDataPath(folder);
    again.LoadFromID(u"SUP1"_s);
    EXPECT_EQ(again.Number().trimmed(), u"SUP1"_s);
    EXPECT_EQ(again.Description().trimmed(), u"Hire Supplies"_s);
    EXPECT_EQ(again.Address(1).trimmed(), u"PO Box 1"_s);
    EXPECT_EQ(again.DeliveryAddress(2).trimmed(), u"Dock 2"_s);
    EXPECT_EQ(again.Telephone().trimmed(), u"021 555"_s);
    EXPECT_EQ(again.CellPhone().trimmed(), u"082 555"_s);
    EXPECT_EQ(again.UserField(5).trimmed(), u"Fifth"_s);
}

} // namespace
} // namespace qb::ledgerlink::test
