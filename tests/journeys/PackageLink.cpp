/*
 * Builds a small Pastel company folder, links the program to it through the set-up windows, and
 * reads back the journal batches written there. The folder is made record by record with fixed
 * lengths and offsets, then filled with items and customers taken from the program's own tables,
 * so both sides hold the same codes. Linking is queued as journey steps: the folder is built, a
 * database set is saved and chosen, and the till accounts are entered, with a new sign-in after
 * the set is chosen and again after the accounts are accepted. The company database must therefore
 * be open when the folder is built.
 */
#include "journeys/PackageLink.h"

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/LoadLedgerlink.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"
#include "ledgerlink/pastel/PastelCustomers.h"
#include "ledgerlink/pastel/clsInventory.h"
#include "ledgerlink/pastel/journals/Journal.h"
#include "ledgerlink/pastel/records/RecordAlignment.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "ledgerlink/support/CompanyFolder.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/ui/ScriptedPrompts.h"
#include "support/BuiltFiles.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qb::journey {

// Links the built library and copies the DDF folder into the program's folder. A failure is
// recorded by EXPECT but does not stop the caller, so a later step may fail because of it.
void installLedgerlinkBesideProgram()
{
    EXPECT_TRUE(test::linkBuiltFile(QString::fromLatin1(ledgerlink::LedgerlinkFileName)));
    EXPECT_TRUE(test::copyFolder(test::builtProgramFolder() + QStringLiteral("/DDF"),
                                 test::programFolder() + QStringLiteral("/DDF")));
}

// Opens the batch file of one entry type and user, walks it from the first record on key 0 and
// turns each record into a line of text. The company version must be the folder's own, because it
// selects the table layout by which the bytes are split into fields.
QStringList journalBatchLines(const QString& companyFolder, std::int16_t companyVersion, std::int16_t entryType,
                              std::int16_t user)
{
    namespace lib = ledgerlink::lib;
    QStringList lines;
    lib::clsBtrvAPI client;
    client.OpenConnection(lib::JournalBatchFile(companyFolder, entryType, user), QString());
    // A batch that cannot be opened gives the same empty list as one without records, so callers
    // cannot tell the two apart.
    if (!client.Status())
        return lines;
    for (client.GetFirst(0); !client.Eof(); client.GetNext()) {
        lib::RecordStructure s(lib::jb::Count);
        lib::RecordAlignment::RowToStruct(client.Record(), lib::JournalBatchTable(companyVersion), s);
        const auto text = [&s](std::size_t f) {
            // A field that does not hold text becomes an empty string; the separators remain, so a
            // blank reference leaves two spaces before the amount.
            const auto* v = std::get_if<QString>(&s.at(f));
            return v ? v->trimmed() : QString();
        };
        const auto* amount = std::get_if<double>(&s.at(lib::jb::Money1));
        // An amount that is not a double is printed as 0.00; two decimals are always written, so
        // 12.5 reads 12.50.
        lines << text(lib::jb::GDC) + u' ' + text(lib::jb::AccountNumber) + u' ' + text(lib::jb::Reference) + u' ' +
                     QString::number(amount ? *amount : 0.0, 'f', 2);
    }
    client.CloseConnection();
    return lines;
}

namespace {

// Used both to build the account records and to insert them, so the two lengths cannot drift
// apart.
constexpr std::uint16_t LedgerLength = 594;

QDate packageYearStart()
{
    const QDate today = clock::today();
    // January and February belong to the year begun in the previous March: 10 February 2025 gives
    // 1 March 2024, and 1 March 2025 gives itself.
    return QDate(today.year() - (today.month() < 3 ? 1 : 0), 3, 1);
}

std::vector<std::uint8_t> ledgerAccount(const char* number, const char* description, std::int16_t category)
{
    // The record starts out filled with blanks, so short texts are padded. The description begins
    // at byte 7, which leaves exactly seven characters for the account number.
    ledgerlink::test::RecordBytes r(LedgerLength, ' ');
    r.text(0, number).text(7, description).int16(47, category).int16(49, 0);
    return r.bytes();
}

} // namespace

// Creates the folder's base files first, then adds items and customers through the library, which
// works on those files. Each code passed in must already be in CustomerMaster, since the
// customer's description is looked up there.
void makeShiftPackageCompany(const QString& folder, const QStringList& customers)
{
    using namespace ledgerlink::test;
    const CompanyFolder company(folder, PackageVersion);
    QFile::remove(folder + QStringLiteral("/accprmsy.dat"));
    NewerCompany(folder, {0x8C, 0x20});
    std::vector<std::uint8_t> parameters = LedgerRecord(4044, true, packageYearStart());
    const char* receipts = "Receipts            ";
    // Copies exactly 20 characters, blanks included, so nothing of the earlier field content
    // remains; a shorter literal would be read past its end.
    std::copy(receipts, receipts + 20, parameters.begin() + 1444);
    WriteDataFile(company.file(QStringLiteral("accprmgl.dat")), 4044, {parameters});
    RecordBytes tax(2757);
    // The rate is held in hundredths of a percent: 1500 is 15 %.
    tax.int16(18, 1500);
    InsertRecords(company.file(QStringLiteral("accprmtx.dat")), 2757, {tax.bytes()});
    InsertRecords(company.file(QStringLiteral("accprmst.dat")), 1159, {RecordBytes(1159).bytes()});
    // The office's user, and the company's own numbering record that documents draw from while
    // the company does not number per user.
    RecordBytes user(717, ' ');
    // Byte 8 holds the user number; this 1 is the user that anna and sam are later tied to by
    // PasCustUserId.
    user.byte(8, 1).text(9, "OFFICE    ");
    RecordBytes shared(717, ' ');
    // The next document numbers stand in slots of 8 bytes from offset 88: slot 2 begins at 104 and
    // slot 3 at 112. Each number fills its slot exactly, so a longer one would run into the next.
    shared.byte(8, 255).text(9, "SHARED    ").text(88 + 8 * 2, "INV00001").text(88 + 8 * 3, "CRN00001");
    InsertRecords(company.file(QStringLiteral("accuser.dat")), 717, {user.bytes(), shared.bytes()});
    InsertRecords(company.file(QStringLiteral("accmas.dat")), LedgerLength,
                  {ledgerAccount("1000000", "Bank", 50), ledgerAccount("2100000", "Deposits held", 70),
                   ledgerAccount("4500000", "Cash short and over", 90), ledgerAccount("8400000", "Sales", 90)});
    RecordBytes store(458, ' ');
    store.text(0, "001").byte(43, 0);
    InsertRecords(company.file(QStringLiteral("accstore.dat")), 458, {store.bytes()});
    // Every charge as a service item of the package, under its own code.
    ExecuteCompanySql(QStringLiteral("UPDATE Rates SET PastelCode = Code"));
    // Opened after the update above, so the codes read here are the ones the program will use as
    // PastelCode.
    const db::RecordsetPtr rates = OpenCompanyRecordset(QStringLiteral("SELECT Code, Description FROM Rates"),
                                                        db::CursorType::Static, db::LockType::ReadOnly);
    for (; !rates->eof(); rates->moveNext()) {
        ledgerlink::lib::clsInventoryVer1216 item;
        item.SetDataPath(folder);
        item.NewInventory();
        item.setCode(rates->field(0).value().toString());
        // Longer descriptions are cut to 40 characters, so an item's text in the package may be
        // shorter than the one in Rates.
        item.setDesc(rates->field(1).value().toString().left(40));
        item.setUnitSize(QStringLiteral("EA"));
        item.setPhysical(false);
        item.Save();
    }
    rates->close();
    for (const QString& code : customers) {
        ledgerlink::lib::clsCustomerVer14 customer;
        customer.SetDataPath(folder);
        customer.NewCustomer();
        customer.setNumber(code);
        // Taking the description from the program's own record keeps the customer's name the same
        // on both sides.
        customer.setDescription(
            companyValue(QStringLiteral("SELECT Description FROM CustomerMaster WHERE [Number] = ") + SqlString(code))
                .toString());
        customer.Save();
    }
}

// Queues the sign-in as three steps: File > Login, the password, the branch. The text given is put
// before each step's name, which keeps the steps apart when the sign-in is queued more than once
// in a journey. Only the password is typed; the user name is left as the window offers it.
void signInOnTheSet(Journey& j, const QString& what)
{
    // A menu that offers Login is taken as the sign that the previous user has been signed out.
    const auto loginOffered = [](QWidget& w) { return Journey::offers(w, {QStringLiteral("File"), QStringLiteral("Login")}); };
    j.whenReady(QString(), what + QStringLiteral(": signed out"), loginOffered, [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Login")});
    });
    j.when(QStringLiteral("frmAuth"), what + QStringLiteral(": sign in"), [&j](QWidget& w) {
        j.typeInto(j.find(w, QStringLiteral("txtPassword")), QStringLiteral("anna1"));
        j.click(w, QStringLiteral("Log In"));
    });
    j.when(QStringLiteral("frmSelectAdminBranch"), what + QStringLiteral(": branch"), [&j](QWidget& w) {
        j.choose(j.find(w, QStringLiteral("cboBranches")), PostingBranch);
        j.click(w, QStringLiteral("Accept"));
    });
}

// Queues the whole link and runs none of it yet. The steps keep references to the journey and the
// program, so both must outlive the run, while the folder and the callbacks are copied. The
// customer list is a function because it is asked for only when its step runs, when codes made by
// earlier steps exist.
void queueShiftPackageLink(Journey& j, const ProgramUnderTest& program, const QString& folder,
                           std::function<QStringList()> customers, std::function<void(QWidget&)> moreAccounts)
{
    const QString setName = QStringLiteral("Winelands Pastel");
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the database set"), [&j, folder, customers](QWidget& w) {
        // The till's cash sales go to a customer account of their own.
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster ([Number], Description) VALUES ('CASH01', 'Cash Sales')"));
        // The cash sales customer has to be inserted before this call, which looks up its
        // description by code.
        makeShiftPackageCompany(folder, customers() << QStringLiteral("CASH01"));
        // The package keeps the customers already, and anna posts to it as its user 1.
        ExecuteCompanySql(QStringLiteral("UPDATE CustomerMaster SET ToPastel = True, UpdatePastel = True"));
        ExecuteCompanySql(QStringLiteral("UPDATE Users SET UsePastel = True, PasCustUserId = 1 WHERE UserName IN ('anna', 'sam')"));
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Database Set")});
    });
    j.when(QStringLiteral("frmSetupDatabaseSet"), QStringLiteral("database sets"), [&j, &program, folder, setName](QWidget& w) {
        j.click(w, QStringLiteral("New"));
        j.typeInto(j.find(w, QStringLiteral("txtAddNew")), setName);
        j.choose(j.boxBeside(w, QStringLiteral("Interface :")), QStringLiteral("Pastel"));
        j.typeInto(j.boxBeside(w, QStringLiteral("Kestra Database:")), program.databasePath());
        j.typeInto(j.boxBeside(w, QStringLiteral("Pastel Company Path")), folder);
        j.click(w, QStringLiteral("Save"));
        j.screenshot(w, QStringLiteral("set saved"));
        j.click(w, QStringLiteral("Close"));
    });
    queueCompanySetUp(j, [&j](QWidget&, const CompanyControl& reach) {
        j.choose(reach(QStringLiteral("cboInterface")), QStringLiteral("Pastel"));
    });
    j.inMain(QStringLiteral("database set arrow"), [&j, setName](QWidget& w) {
        // The expected question is registered before the tool bar is used, and its text has to
        // carry the set's name exactly.
        test::prompts().expectMsgBox(QStringLiteral("Select Database Set: '") + setName + QStringLiteral("' ?")).answer(ui::vbYes);
        j.toolbar(w, QStringLiteral("Database Set"), setName);
    });
    // Choosing the set ends the session, so the steps below need a fresh sign-in on it.
    signInOnTheSet(j, QStringLiteral("on the set"));
    // The till's accounts in the package: the cash sales customer, the daily takings account and
    // the receipts journal's entry type.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart on the set"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Interfaces"), QStringLiteral("Pastel")});
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("Pastel set-up"), [&j](QWidget& w) {
        j.clickTab(w, QStringLiteral("POS"));
        j.click(j.find(w, QStringLiteral("btnBrowseCashSales")));
    });
    j.when(QStringLiteral("frmCustomerBrowser"), QStringLiteral("cash sales customer"), [&j](QWidget& w) {
        searchCustomers(j, w, QStringLiteral("Ca"), QStringLiteral("Description"));
        j.clickCell(w, QStringLiteral("Cash Sales"));
        j.click(w, QStringLiteral("Select <F7>"));
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("cash sales chosen"), [&j](QWidget& w) {
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashSalesNum"))), QStringLiteral("CASH01"));
        j.click(j.find(w, QStringLiteral("btnBrowseCashOnHand")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("balance sheet accounts"), [&j](QWidget& w) {
        // No button is pressed afterwards: this click must both pick the account and close the
        // list, as the next step waits for the set-up window.
        j.clickCell(w, QStringLiteral("Bank"), true);
    });
    j.when(QStringLiteral("frmSetupPastel"), QStringLiteral("POS accounts"), [&j, moreAccounts](QWidget& w) {
        // The account written to the folder as 1000000 is shown with a slash after four digits;
        // the discount account 8400000 is typed in the same form.
        EXPECT_EQ(shownText(j.find(w, QStringLiteral("txtCashOnHandNum"))), QStringLiteral("1000/000"));
        j.typeInto(j.find(w, QStringLiteral("txtDiscountAcc")), QStringLiteral("8400/000"));
        j.typeInto(j.find(w, QStringLiteral("txtETAccountPaymentsNum")), QStringLiteral("5"));
        j.screenshot(w, QStringLiteral("till accounts"));
        // The callback is optional, and calling an empty one would throw. It runs before Accept,
        // so what it enters is accepted together with the till accounts.
        if (moreAccounts)
            moreAccounts(w);
        j.click(w, QStringLiteral("Accept"));
    });
    // Accepting the set-up is followed by another sign-in, so steps queued after this function
    // start with anna signed in at the posting branch.
    signInOnTheSet(j, QStringLiteral("after the set-up"));
}

} // namespace qb::journey
