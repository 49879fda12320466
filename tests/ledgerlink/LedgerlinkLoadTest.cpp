/*
 * Loads the built library into the program and checks that the core's makers, such as NewCustomer
 * and NewBtrvDataAdapter, return the library's objects. placeLibrary has to come first, then
 * LoadLedgerlink, and only then the makers. Objects are asked for by class id and interface name,
 * and the customer, supplier and record adapter are tried on real data files. The last test leaves
 * the library out and shows what the makers do without it.
 */
#include "PeopleFile.h"
#include "RecordFixtures.h"

#include "core/AccountingLink.h"
#include "core/AccountingLink/InventoryItem.h"
#include "core/LoadLedgerlink.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"

#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <cstring>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

void placeLibrary()
{
    // A failed ASSERT in a helper leaves only the helper. The callers therefore assert
    // LoadLedgerlink next, which stops them if the file is not there.
    ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
}

TEST(LedgerlinkLoad, TheProgramMakesTheLibrarysClassesByTheirIds)
{
    placeLibrary();
    ASSERT_TRUE(LoadLedgerlink());
    EXPECT_TRUE(LedgerlinkLoaded());

    // The adapter made by its class id, in any case of the id's letters.
    void* raw = CreateLedgerlinkObject("{e3945e0e-ecac-48ff-b4d1-28a6095283a1}", "_clsBtrvDataAdapter");
    // The result is an untyped pointer owned by the caller. It has to be cast to the interface
    // that was asked for before it is deleted.
    ASSERT_NE(raw, nullptr);
    delete static_cast<_clsBtrvDataAdapter*>(raw);
    // Not for an unknown id, nor behind another interface.
    EXPECT_EQ(CreateLedgerlinkObject("{00000000-0000-0000-0000-000000000000}", "_clsBtrvDataAdapter"), nullptr);
    // A known id with the wrong interface gives null. Otherwise the caller would cast the pointer
    // to a type it does not point to.
    EXPECT_EQ(CreateLedgerlinkObject("{E3945E0E-ECAC-48FF-B4D1-28A6095283A1}", "Customer"), nullptr);
    // The stock item and the inventory group behind their own interfaces.
    void* item = CreateLedgerlinkObject("{2794CE35-CA7D-41AF-B68A-6B47F669C785}", "Inventory");
    ASSERT_NE(item, nullptr);
    delete static_cast<Inventory*>(item);
    // Here the class is asked for by its plain name instead of an id in braces.
    void* group = CreateLedgerlinkObject("InventoryGroup", "InventoryGroup");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(static_cast<InventoryGroup*>(group)->SalesTaxType(), 0);
    delete static_cast<InventoryGroup*>(group);

    // The library's own record manager reads a file made here, and its errors reach the caller.
    const QString path = qb::test::scratchFolder() + u"\\people.dat"_s;
    ASSERT_EQ(CreateDataFile(path, PeopleLength, PeopleKeys()), lib::btr::Success);
    {
        RawFile f;
        ASSERT_EQ(f.open(path), lib::btr::Success);
        ASSERT_EQ(f.insert(Person("L1", "LOADED", 1)), lib::btr::Success);
        // Closed before the adapter opens the same path, so the record is read from the finished
        // file.
        f.close();
    }
    const std::unique_ptr<_clsBtrvDataAdapter> adapter = NewBtrvDataAdapter();
    adapter->OpenConnection(path, QString());
    ASSERT_TRUE(adapter->Status());
    adapter->GetFirst(0);
    EXPECT_FALSE(adapter->Eof());
    EXPECT_EQ(CodeOf(adapter->Record().at(1)), u"L1"_s);
    // The error is raised inside the library and caught here as the program's own Error type with
    // its number intact. The connection opened first is still there to be closed afterwards.
    try {
        adapter->OpenConnection(path, QString());
        ADD_FAILURE() << "a second open must raise";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 80000);
    }
    adapter->CloseConnection();

    // A class id the library does not know gives nothing; the document import is the library's.
    EXPECT_EQ(CreateLedgerlinkObject("{00000000-0000-0000-0000-000000000000}", LedgerlinkClass<Invoice>::interfaceId),
              nullptr);
    EXPECT_NE(NewInvoice(), nullptr);
}

TEST(LedgerlinkLoad, ThePackageCustomerComesFromTheLibrary)
{
    placeLibrary();
    ASSERT_TRUE(LoadLedgerlink());
    const QString folder = qb::test::scratchFolder() + u"/Customers"_s;
    const CompanyFolder company(folder, 9);
    // An empty accgaap.dat is enough to mark the folder as version 9, because its presence counts
    // and not its content.
    QFile marker(folder + u"/accgaap.dat"_s);
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();

    const std::unique_ptr<Customer> written = NewCustomer();
    written->SetDataPath(folder);
    written->NewCustomer();
    written->setNumber(u"ACME"_s);
    written->setDescription(u"Acme Hire"_s);
    written->setAddress(1, u"1 Dock Road"_s);
    written->Save();

    // What the package statement's header reads.
    const std::unique_ptr<Customer> read = NewCustomer();
    read->SetDataPath(folder);
    read->LoadFromID(u"ACME"_s);
    EXPECT_EQ(read->Number().trimmed(), u"ACME"_s);
    EXPECT_EQ(read->Description().trimmed(), u"Acme Hire"_s);
    EXPECT_EQ(read->Address(1).trimmed(), u"1 Dock Road"_s);
    // The same customer seen through its ICustomer interface must give the same id.
    EXPECT_EQ(read->AsICustomer().Id().trimmed(), u"ACME"_s);
}

TEST(LedgerlinkLoad, ThePackageSupplierComesFromTheLibrary)
{
    placeLibrary();
    ASSERT_TRUE(LoadLedgerlink());
    const QString folder = qb::test::scratchFolder() + u"/Suppliers"_s;
    const CompanyFolder company(folder, 9);
    QFile marker(folder + u"/accgaap.dat"_s);
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    // Starts as blanks, so each text copied in without its terminator is padded as a fixed width
    // field. The telephone goes to offset 676 and the fax to 708.
    std::vector<std::uint8_t> record(1337, ' ');
    for (const auto& [at, text] : {std::pair{0, "SUP1"}, std::pair{6, "Hire Supplies"}, std::pair{676, "011 555"},
                                   std::pair{708, "011 556"}, std::pair{724, "1 Dock Road"}})
        std::copy(text, text + std::strlen(text), record.begin() + at);
    InsertRecords(company.file(u"accmasc.dat"_s), 1337, {record});

    // What the damage charges read of the supplier.
    const std::unique_ptr<Supplier> read = NewSupplier();
    read->SetDataPath(folder);
    read->LoadFromID(u"SUP1"_s);
    // Compared without trimming, so the supplier must remove the padding itself.
    EXPECT_EQ(read->Number(), u"SUP1"_s);
    EXPECT_EQ(read->Description(), u"Hire Supplies"_s);
    EXPECT_EQ(read->DeliveryAddress(1), u"1 Dock Road"_s);
    EXPECT_EQ(read->Telephone(), u"011 555"_s);
    EXPECT_EQ(read->Fax(), u"011 556"_s);
}

TEST(LedgerlinkLoad, TheAccountingStartReadsTheCompanysVersion)
{
    placeLibrary();
    ASSERT_TRUE(LoadLedgerlink());
    const QString folder = qb::test::scratchFolder() + u"/Pastel Company"_s;
    QDir().mkpath(folder);
    QFile marker(folder + u"/acctrnsn.dat"_s);
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"PastelPath"_s, folder);
    // Reset first, so that the 8 below can only come from the folder named in the registry and not
    // from an earlier read.
    PastelCompanyVersion() = 0;
    ReadPastelCompanyVersion();
    EXPECT_EQ(PastelCompanyVersion(), 8);
}

TEST(LedgerlinkLoad, WithoutTheFileTheBuiltInObjectsAnswer)
{
    // placeLibrary is not called here, so there is nothing to load. Asking for an object by id
    // then gives null, while the maker NewBtrvDataAdapter raises ComponentMissing.
    EXPECT_FALSE(LoadLedgerlink());
    EXPECT_FALSE(LedgerlinkLoaded());
    EXPECT_EQ(CreateLedgerlinkObject("{E3945E0E-ECAC-48FF-B4D1-28A6095283A1}", "_clsBtrvDataAdapter"), nullptr);
    try {
        NewBtrvDataAdapter();
        ADD_FAILURE() << "expected the component-missing error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), ComponentMissing);
    }
    // A test's maker comes first.
    Factory f;
    bool made = false;
    // The maker set in the factory runs even though no library is loaded. It returns null, so the
    // flag is what shows that it was called.
    f.customer = [&made]() -> std::unique_ptr<Customer> {
        made = true;
        return nullptr;
    };
    setFactory(f);
    NewCustomer();
    EXPECT_TRUE(made);
}

} // namespace
} // namespace qb::ledgerlink::test
