/*
 * Exercises the Evolution setup window without showing it: its state is opened from the registry
 * and the company database, its values are edited as a user would, and they are then checked or
 * accepted. The tests follow that path in order, with Open filling the values, CheckEvolutionSetup
 * returning the first refusal or nothing, and AcceptEvolutionSetup storing the values and
 * switching the registry. What was stored is read back through plain SQL, the registry or a second
 * Open. The fixture supplies a new database, an interface choice of Evolution and canned warehouse
 * answers, so a test that needs another starting point must set it before calling Open.
 */
#include "accounting/EvolutionSetupAccept.h"
#include "accounting/EvolutionSetupState.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsEvoTransactionTypes.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelEvoSettings.h"
#include "core/collPastelPaymentTypes.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modGeneral/SignIn.h"
#include "platform/db/Connection.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QString kKey = u"Software\\Quellbay"_s;
// The interface flags EvoInt, EvoVer and XeroInt are kept under this key, apart from the interface
// choice, which is kept under kKey.
const QString kFlagsKey = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
const QString kRestart = u"The program has to be restarted before the changes will take effect."_s;

QString registry(const QString& name) { return GetRegistryValue(HKEY_CURRENT_USER, kKey, name).toString(); }
QString flag(const QString& name) { return GetRegistryValue(HKEY_CURRENT_USER, kFlagsKey, name).toString(); }
void setRegistry(const QString& name, const QString& value) { SetRegistryValue(HKEY_CURRENT_USER, kKey, name, value); }

// Returns the first field of the first row as text. Null becomes an empty text while an empty
// result becomes "<no row>", so a comparison with QString() also proves that a row exists.
QString stored(const QString& sql)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const Variant v = rs->eof() ? Variant(u"<no row>"_s) : rs->field(0).value();
    const QString value = v.isNull() ? QString() : v.toString();
    rs->close();
    return value;
}

// Starts each test from a new company database with an Evolution choice in the registry. The state
// member is not opened here, because tests first adjust the registry or the tables that Open
// reads.
class EvolutionSetup : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        // The captions and both parameter objects are replaced after the new connection is in
        // place, so nothing held in memory by an earlier test carries over.
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // Counts the reload requests in place of a real reload, which lets a test prove that none
        // or exactly one took place.
        setReloadCompanyDatabase([this] { ++reloads; });
        setRegistry(u"Third Party Interface"_s, u"PastelEVO"_s);
        // HQ is a known code here and also the company default below, so a box that is filled from
        // the default still holds a valid warehouse.
        lookups.packageHasWarehouse = [](const QString& code) { return code == u"W1"_s || code == u"W2"_s || code == u"HQ"_s; };
        lookups.companyDefaultWarehouse = [] { return u"HQ"_s; };
    }
    void TearDown() override { CompanyConnection().reset(); }

    // Stores a connection row whose main and common parts differ in each field, for example SQL1
    // against SQL2, so that a mix-up of the two would show in the boxes.
    static void storeConnection(bool defaultCommon)
    {
        clsPastelEvoSettings c;
        c.Server = u"SQL1"_s;
        c.UserId = u"sa"_s;
        c.Password = u"pw"_s;
        c.EvolutionDB = u"EvoCo"_s;
        c.UseDefaultEvoCommon = defaultCommon;
        c.CommonServer = u"SQL2"_s;
        c.CommonUserId = u"cu"_s;
        c.CommonPassword = u"cp"_s;
        c.CommonDBName = u"EvoCommon"_s;
        c.Save();
    }

    // Every box that the checks look at filled, as a user who completed each tab would.
    static void complete(EvolutionSetupValues& v)
    {
        v.interfaceEnabled = true;
        v.server = u"SQL1"_s;
        v.user = u"sa"_s;
        v.password = u"pw"_s;
        v.company = u"EvoCo"_s;
        v.useDefaultCommon = true;
        v.depControlAcc = u"8400"_s;
        v.depRefundDue = u"8410"_s;
        v.depForfeitPerc = u"25"_s;
        v.posCashCust = u"CASH"_s;
        v.posCashOnHandAcc = u"8420"_s;
        v.posDiscAcc = u"4500"_s;
        v.posRecControl = u"8430"_s;
        v.posPayControl = u"8440"_s;
        v.multiStore = false;
        v.useDefaultMultiStore = false;
        // Gives the ten rows different accounts, "900" for row 0 up to "909" for row 9, so that a
        // shifted row shows up when the values are loaded back.
        for (std::size_t i = 0; i < v.recAcc.size(); ++i)
            v.recAcc[i] = u"90"_s + QString::number(i);
        // Row 1 alone is marked as a control account. Clearing the others first removes whatever
        // Open had loaded, and the difference between rows 0 and 1 is checked after a round trip.
        v.recControl.fill(false);
        v.recControl[1] = true;
        v.recCharge = u"FEE"_s;
        v.chargeRefundAcc = u"8450"_s;
    }

    EvolutionSetupState state;
    EvolutionWarehouseLookups lookups;
    int reloads = 0;
};

// The comparison with "PastelEVO" is case sensitive, so other spellings, other packages and a
// missing value all open the window as not on Evolution.
TEST_F(EvolutionSetup, OnlyTheExactEvolutionChoiceOpensOnEvolutionAndFillsTheOtherTabs)
{
    const struct {
        const char* choice;
        bool evolution;
    } cases[] = {{"PastelEVO", true}, {"pastelevo", false}, {"PASTELEVO", false}, {"Pastel", false},
                 {"Xero", false},     {nullptr, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.choice ? c.choice : "no value");
        if (c.choice)
            setRegistry(u"Third Party Interface"_s, QString::fromLatin1(c.choice));
        else
            RegistryStore(HKEY_CURRENT_USER).deleteValue(kKey, u"Third Party Interface"_s);
        // A new state for each case keeps the payment types and cashup values of an earlier
        // Evolution case from showing up in a later one.
        EvolutionSetupState s;
        s.Open();
        EXPECT_EQ(s.openedOnEvolution, c.evolution);
        EXPECT_EQ(s.values.interfaceEnabled, c.evolution);
        // The Cashup tab is filled only on Evolution: an empty template code shows "KPOS".
        EXPECT_EQ(s.values.cashupTemplate, c.evolution ? u"KPOS"_s : QString());
        EXPECT_EQ(static_cast<bool>(s.paymentTypes), c.evolution);
        // Ticking the interface box frees the connection boxes in all cases, but the other tabs
        // also need the window to have opened on Evolution. Clearing the box disables both.
        EXPECT_EQ(s.SetInterfaceEnabled(true).otherTabs, c.evolution);
        EXPECT_TRUE(s.SetInterfaceEnabled(true).connection);
        EXPECT_FALSE(s.SetInterfaceEnabled(false).otherTabs);
        EXPECT_FALSE(s.SetInterfaceEnabled(false).connection);
    }
}

// Walks one state through several openings and clicks. The steps build on each other: the row
// stored here is reused further down, and the registry change near the end stays in force for the
// last opening.
TEST_F(EvolutionSetup, TheCommonDatabaseBlockFollowsTheStoredConnection)
{
    // No row: ticked, disabled, empty.
    state.Open();
    EXPECT_TRUE(state.values.useDefaultCommon);
    EXPECT_FALSE(state.values.commonBoxesEnabled);
    EXPECT_EQ(state.values.server, QString());

    storeConnection(false);
    state.Open();
    EXPECT_EQ(state.values.server, u"SQL1"_s);
    EXPECT_EQ(state.values.password, u"pw"_s);
    EXPECT_FALSE(state.values.useDefaultCommon);
    EXPECT_TRUE(state.values.commonBoxesEnabled);
    EXPECT_EQ(state.values.commonServer, u"SQL2"_s);
    EXPECT_EQ(state.values.commonDBName, u"EvoCommon"_s);
    // An unsaved tick of the default box is undone by the interface box, the boxes keep their text.
    state.values.useDefaultCommon = true;
    // The click handler reads the tick from the values, so the tick is set first. With the default
    // box ticked it empties the common server box.
    state.UseDefaultCommonClicked();
    EXPECT_EQ(state.values.commonServer, QString());
    state.values.commonServer = u"typed"_s;
    state.values.interfaceEnabled = false;
    // The stored row still says not default, so the tick goes back from true to false. The boxes
    // are disabled all the same because the interface is off, and the typed text is not replaced
    // by the stored SQL2.
    state.SetInterfaceEnabled(false);
    EXPECT_FALSE(state.values.useDefaultCommon);
    EXPECT_FALSE(state.values.commonBoxesEnabled);
    EXPECT_EQ(state.values.commonServer, u"typed"_s);
    // While the window sets the box itself its click does nothing.
    state.busy = true;
    state.values.useDefaultCommon = true;
    // The same tick emptied the box a few lines up; with busy set, "typed" stays.
    state.UseDefaultCommonClicked();
    EXPECT_EQ(state.values.commonServer, u"typed"_s);
    state.busy = false;

    // Not opened on Evolution: the stored common database shows in disabled boxes.
    setRegistry(u"Third Party Interface"_s, u"Pastel"_s);
    state.Open();
    EXPECT_FALSE(state.values.useDefaultCommon);
    EXPECT_FALSE(state.values.commonBoxesEnabled);
    EXPECT_EQ(state.values.commonUser, u"cu"_s);

    // Changes the flag alone and leaves SQL2 in the row, which shows that Open itself blanks the
    // common boxes when the default is in use.
    ExecuteCompanySql(u"UPDATE PastelEvoSettings SET UseDefaultEvoCommon = True"_s);
    state.Open();
    EXPECT_TRUE(state.values.useDefaultCommon);
    EXPECT_EQ(state.values.commonServer, QString());
}

TEST_F(EvolutionSetup, TheReceiptRowsAndCashupCodesShowTheStoredMappings)
{
    // Sets all mappings to kind 1 first and then puts two back to kind 0. The order matters, since
    // the broad update would otherwise overwrite the narrow one. A row's recControl is true for
    // kind 0.
    ExecuteCompanySql(u"UPDATE PastelPaymentTypes SET TypeOfEntryEvo = 1, AccountNoEvo = 'BANK'"_s);
    // Payment methods are not row numbers: methods 0 and 7 appear as rows 0 and 2 of the window.
    ExecuteCompanySql(u"UPDATE PastelPaymentTypes SET TypeOfEntryEvo = 0 WHERE PaymentMethod IN (0, 7)"_s);
    ExecuteCompanySql(u"UPDATE PastelPaymentTypes SET ChargeCodeEvo = 'DEPFEE' WHERE PaymentMethod = 14"_s);
    // Transaction type 5 is shown at index 2 of the cashup codes, so the index is a position and
    // not the type number. Index 0 has no stored row here and falls back to the default code.
    ExecuteCompanySql(u"INSERT INTO PastelEvoTransactionTypes (KestraTT, EvoTTCode) VALUES (5, 'DA')"_s);
    state.Open();
    const EvolutionSetupValues& v = state.values;
    ASSERT_EQ(state.paymentTypes->Count(), 10);
    EXPECT_TRUE(v.recControl[0]);   // Cash, kind 0
    EXPECT_FALSE(v.recControl[1]);  // Direct Transfer, kind 1
    EXPECT_TRUE(v.recControl[2]);   // Cheque, kind 0
    EXPECT_EQ(v.recAcc[3], u"BANK"_s);
    EXPECT_EQ(v.recCharge, u"DEPFEE"_s);
    EXPECT_EQ(v.cashupCodes[2], u"DA"_s);
    EXPECT_EQ(v.cashupCodes[0], clsEvoTransactionTypes::DefaultCodeForTransaction(0));

    // Fewer than ten: the rows without a mapping keep "Bank" and an empty box.
    ExecuteCompanySql(u"DELETE FROM PastelPaymentTypes WHERE PaymentMethod >= 14"_s);
    state.Open();
    EXPECT_LT(state.paymentTypes->Count(), 10);
    EXPECT_FALSE(state.values.recControl[9]);
    EXPECT_EQ(state.values.recAcc[9], QString());
    EXPECT_EQ(state.values.recCharge, QString());
}

// Two flags decide the layout. Enabling warehouses shows the cost-price box and the default row,
// while the cost-price tick by itself shows the store row. The store text is filled when both
// flags agree and left empty when they differ.
TEST_F(EvolutionSetup, TheWarehouseRowsOpenInOneOfFourStates)
{
    const auto describe = [](const QString& code) { return u"Store "_s + code; };
    const struct {
        bool multiStore, useDefault;
        bool useDefaultShown, storeShown, defaultShown;
        const char* storeBox;
        const char* storeDesc;
    } cases[] = {
        {true, true, true, true, true, "C", "Store C"},
        {true, false, true, false, true, "", ""},
        {false, true, false, true, false, "", ""},
        {false, false, false, false, false, "C", "Store C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multiStore << c.useDefault);
        EvolutionSetupValues v;
        // The stored codes "C" and "D" and the describe function are passed in directly, so this
        // part depends on neither the warehouse table nor an opened state.
        OpeningWarehouseRows(v, c.multiStore, c.useDefault, u"C"_s, u"D"_s, describe);
        EXPECT_EQ(v.multiStore, c.multiStore);
        EXPECT_EQ(v.useDefaultMultiStore, c.useDefault);
        EXPECT_EQ(v.useDefaultMultiStoreShown, c.useDefaultShown);
        EXPECT_EQ(v.storeRowShown, c.storeShown);
        EXPECT_EQ(v.defaultRowShown, c.defaultShown);
        EXPECT_EQ(v.multiStoreCode, QString::fromLatin1(c.storeBox));
        EXPECT_EQ(v.multiStoreDesc, QString::fromLatin1(c.storeDesc));
        EXPECT_EQ(v.multiStoreDefault, u"D"_s);  // held even where hidden
    }
    // Clearing "Enable Warehouse" empties both rows; the cost-price tick stays.
    EvolutionSetupValues v;
    OpeningWarehouseRows(v, true, true, u"C"_s, u"D"_s, describe);
    v.multiStore = false;
    // The handler works from the new value of multiStore, which therefore has to be changed before
    // the call.
    MultiStoreClicked(v);
    EXPECT_EQ(v.multiStoreCode, QString());
    EXPECT_EQ(v.multiStoreDefault, QString());
    EXPECT_TRUE(v.useDefaultMultiStore);
    EXPECT_FALSE(v.useDefaultMultiStoreShown);
}

TEST_F(EvolutionSetup, TheBoxClearSwitchesToTheOwnLedgerAndWritesNothing)
{
    // Two flags start at "1" so that the zeros read afterwards prove they were reset. EvoVer is
    // not set beforehand and has to read the same.
    SetRegistryValue(HKEY_CURRENT_USER, kFlagsKey, u"EvoInt"_s, u"1"_s);
    SetRegistryValue(HKEY_CURRENT_USER, kFlagsKey, u"XeroInt"_s, u"1"_s);
    state.Open();
    state.values.interfaceEnabled = false;
    state.values.server = u"typed"_s;
    // The expected message is registered before the accept that raises it. A false result from the
    // accept means that no check refused the values.
    test::prompts().expectMsgBox(kRestart);
    EXPECT_FALSE(AcceptEvolutionSetup(state.values, state, lookups));
    EXPECT_EQ(registry(u"Third Party Interface"_s), u"Kestra"_s);
    for (const char* name : {"EvoInt", "EvoVer", "XeroInt"})
        EXPECT_EQ(flag(QString::fromLatin1(name)), u"0"_s) << name;  // a missing value reads "0"
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM PastelEvoSettings"_s), u"0"_s);
    // The window gone, its opener signs the user out and reloads.
    SignOutAndReload();
    // A total of one covers the accept and the sign-out together.
    EXPECT_EQ(reloads, 1);
}

// The second argument of the check is false in this test, matching a window that did not open on
// Evolution. The deposit, POS, receipt and charge boxes can therefore stay unfilled without a
// refusal.
TEST_F(EvolutionSetup, NotOpenedOnEvolutionOnlyTheGeneralTabIsCheckedAndSaved)
{
    setRegistry(u"Third Party Interface"_s, u"Pastel"_s);
    state.Open();
    EvolutionSetupValues& v = state.values;
    v.interfaceEnabled = true;
    v.server = u"SQL1"_s;
    v.user = u"sa"_s;
    v.password = u"  "_s;  // blanks count as empty here
    v.company = u"EvoCo"_s;
    ASSERT_TRUE(CheckEvolutionSetup(v, false, lookups));
    EXPECT_TRUE(CheckEvolutionSetup(v, false, lookups)->message.startsWith(u"Evolution Interface could not"_s));
    // Surrounding blanks are accepted and removed on saving: " pw " is stored as "pw". A password
    // of blanks alone was refused above.
    v.password = u" pw "_s;
    v.useDefaultCommon = false;
    // Naming the common server is not enough, because the rest of the common connection is still
    // unfilled.
    v.commonServer = u"SQL2"_s;
    EXPECT_TRUE(CheckEvolutionSetup(v, false, lookups));  // the common fields are needed now
    // Ticking the default again lifts that requirement. The typed SQL2 stays in the box but is
    // stored as an empty text.
    v.useDefaultCommon = true;

    test::prompts().expectMsgBox(kRestart);
    EXPECT_FALSE(AcceptEvolutionSetup(v, state, lookups));
    EXPECT_EQ(registry(u"Third Party Interface"_s), u"PastelEVO"_s);
    EXPECT_EQ(flag(u"EvoInt"_s), u"1"_s);
    clsPastelEvoSettings saved;
    saved.LoadSettings();
    EXPECT_EQ(saved.Password, u"pw"_s);
    EXPECT_TRUE(saved.UseDefaultEvoCommon);
    EXPECT_EQ(saved.CommonServer, QString());  // saved empty with the default box ticked
    // The other tabs were neither checked nor written.
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM DepositParameterEvo WHERE ControlAcc <> ''"_s), u"0"_s);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM PastelEvoParameter WHERE POSTranType <> ''"_s), u"0"_s);
}

// Each case starts from complete values and spoils them, then names the box and the start of the
// message it expects. The table runs from the General tab through deposits, POS and receipts to
// charges. A blank company is reported at the server box, as the General tab gives one message for
// its fields, and a percentage of 12.5 is refused.
TEST_F(EvolutionSetup, TheFirstFailingCheckWinsInTabOrder)
{
    state.Open();
    const struct {
        const char* what;
        std::function<void(EvolutionSetupValues&)> spoil;
        const char* box;
        const char* startsWith;
    } cases[] = {
        {"general", [](auto& v) { v.company = u" "_s; }, "txtSQLServer", "Evolution Interface could not be enabled."},
        {"deposits before POS",
         [](auto& v) {
             // Spoils two tabs at once. The refusal must name the deposit box and not the cash
             // customer, which is what proves the order.
             v.depControlAcc.clear();
             v.posCashCust.clear();
         },
         "txtDepControlAcc", "You have not selected a Deposit Control account."},
        {"refund", [](auto& v) { v.depRefundDue.clear(); }, "txtDepRefundDue", "You have not selected a Deposit Refund"},
        {"percentage", [](auto& v) { v.depForfeitPerc = u"12.5"_s; }, "txtDepForfeitPerc", "The Default Forfeiture"},
        {"cash customer", [](auto& v) { v.posCashCust.clear(); }, "txtPOSCashCust", "You have not selected a customer"},
        {"cash on hand", [](auto& v) { v.posCashOnHandAcc.clear(); }, "txtPOSCashOnHandAcc",
         "You have not selected a cash on hand"},
        {"receivables", [](auto& v) { v.posRecControl.clear(); }, "txtPosRecControl",
         "You have not selected an Accounts Receivable"},
        {"payables", [](auto& v) { v.posPayControl.clear(); }, "txtPOSPayControl",
         "You have not selected an Accounts Payable"},
        {"negative receipts",
         [](auto& v) {
             // The bank for negative receipts is needed only once posUseCB is on, and complete()
             // does not set that flag, so both are set here.
             v.posUseCB = true;
             v.posNegRecBank.clear();
         },
         "txtPOSNegRecBank", "You have not selected a Bank Account to use with Negative"},
        {"receipts", [](auto& v) { v.recAcc[9].clear(); }, "txtRecAcc_9",
         "You have not selected a control or bank account for every\r\nPayment Type."},
        {"charges", [](auto& v) { v.chargeRefundAcc.clear(); }, "txtChargeRefundAcc",
         "You have not selected a control account for Refundable Charges. \r\nPlease"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EvolutionSetupValues v = state.values;
        complete(v);
        // Proves that the values pass before they are spoiled, so the refusal below can be put
        // down to the spoiled field.
        EXPECT_FALSE(CheckEvolutionSetup(v, true, lookups));
        c.spoil(v);
        const auto refusal = CheckEvolutionSetup(v, true, lookups);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->box, QString::fromLatin1(c.box));
        EXPECT_TRUE(refusal->message.startsWith(QString::fromLatin1(c.startsWith))) << refusal->message.toStdString();
    }
}

// The check not only judges the warehouse boxes but also fills empty ones with the company
// default, so the cases compare the boxes after the call as well as the refusal.
TEST_F(EvolutionSetup, TheWarehouseRules)
{
    state.Open();
    // With W1 and an empty store box the check passes and the store becomes HQ, as the cost-price
    // box is off. An empty or unknown default box is refused first, which leaves the store box
    // unfilled. In the last case the default becomes HQ, but the ticked cost-price box requires a
    // store code and the empty one is refused.
    const struct {
        bool multiStore, useDefault;
        const char* defaultBox;
        const char* storeBox;
        const char* refusal;  // nullptr: passes
        const char* defaultAfter;
        const char* storeAfter;
    } cases[] = {
        {true, true, "W1", "W2", nullptr, "W1", "W2"},
        {true, false, "W1", "", nullptr, "W1", "HQ"},
        {true, false, "", "", "You have not selected a Warehouse.", "", ""},
        {true, false, "XX", "", "You have not selected a valid Warehouse.", "XX", ""},
        {false, false, "", "", nullptr, "HQ", "HQ"},
        // Warehouses off with the cost-price box still ticked: its row was emptied.
        {false, true, "", "", "You have not selected a valid Warehouse.", "HQ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.multiStore << c.useDefault << c.defaultBox << "/" << c.storeBox);
        // A fresh copy for each case is needed because the check writes into the values it is
        // given.
        EvolutionSetupValues v = state.values;
        complete(v);
        v.multiStore = c.multiStore;
        v.useDefaultMultiStore = c.useDefault;
        v.multiStoreDefault = QString::fromLatin1(c.defaultBox);
        v.multiStoreCode = QString::fromLatin1(c.storeBox);
        const auto refusal = CheckEvolutionSetup(v, true, lookups);
        if (c.refusal) {
            ASSERT_TRUE(refusal);
            EXPECT_TRUE(refusal->message.startsWith(QString::fromLatin1(c.refusal)));
        } else {
            EXPECT_FALSE(refusal);
        }
        EXPECT_EQ(v.multiStoreDefault, QString::fromLatin1(c.defaultAfter));
        EXPECT_EQ(v.multiStoreCode, QString::fromLatin1(c.storeAfter));
    }
    // The company default is the first row marked default; none gives the empty text.
    EXPECT_EQ(CompanyDefaultWarehouse(), QString());
    // The unmarked row goes in first, so the expected "B" shows that the mark decides and not the
    // position in the table.
    ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, WHDefault) VALUES ('A', False)"_s);
    ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, WHDefault) VALUES ('B', True)"_s);
    EXPECT_EQ(CompanyDefaultWarehouse(), u"B"_s);
}

// Makes a full round trip: accept the values, rebuild what is held in memory, open a second state
// and compare. The chosen numbers differ from zero so that a value that was not stored would be
// noticed.
TEST_F(EvolutionSetup, AnAcceptOnEvolutionStoresEveryTabAndTheWindowLoadsItBack)
{
    state.Open();
    EvolutionSetupValues v = state.values;
    complete(v);
    // Blanks pass the checks outside the General tab and are stored empty.
    v.depRefundDue = u"   "_s;
    v.depIntAcc = u"   "_s;
    // An empty template is stored as "KPOS", so the default reaches the table and is not just
    // something the window displays.
    v.cashupTemplate = QString();
    v.cashupCodes[0] = u"CS"_s;
    v.soDateIndex = 2;
    v.taxOnCommission = 1;
    v.costCodeOption = 2;
    v.enableRep = true;
    test::prompts().expectMsgBox(kRestart);
    EXPECT_FALSE(AcceptEvolutionSetup(v, state, lookups));
    EXPECT_EQ(registry(u"Third Party Interface"_s), u"PastelEVO"_s);
    EXPECT_EQ(stored(u"SELECT CostCodeStatus FROM POSParameter"_s), u"2"_s);
    EXPECT_EQ(stored(u"SELECT POSTranType FROM PastelEvoParameter"_s), u"KPOS"_s);
    EXPECT_EQ(stored(u"SELECT ChargeCodeEvo FROM PastelPaymentTypes WHERE PaymentMethod = 14"_s), u"FEE"_s);

    // Replacing both parameter objects makes the second opening depend on what reached the
    // database and not on objects the accept may have changed.
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    EvolutionSetupState again;
    again.Open();
    const EvolutionSetupValues& r = again.values;
    EXPECT_EQ(r.server, u"SQL1"_s);
    EXPECT_EQ(r.depControlAcc, u"8400"_s);
    EXPECT_EQ(r.depForfeitPerc, u"25"_s);
    EXPECT_EQ(r.depIntAcc, QString());
    EXPECT_EQ(r.depRefundDue, QString());
    EXPECT_EQ(r.posDiscAcc, u"4500"_s);
    EXPECT_EQ(r.recCharge, u"FEE"_s);
    EXPECT_TRUE(r.recControl[1]);
    EXPECT_FALSE(r.recControl[0]);
    EXPECT_EQ(r.recAcc[9], u"909"_s);
    // Warehouses were off and complete() sets no code, so this HQ was filled in by the check
    // during the accept and then stored.
    EXPECT_EQ(r.multiStoreDefault, u"HQ"_s);
    EXPECT_EQ(r.cashupTemplate, u"KPOS"_s);
    EXPECT_EQ(r.cashupCodes[0], u"CS"_s);
    EXPECT_EQ(r.soDateIndex, 2);
    EXPECT_EQ(r.taxOnCommission, 1);
    EXPECT_EQ(r.costCodeOption, 2);
    EXPECT_TRUE(r.enableRep);
    EXPECT_EQ(r.chargeRefundAcc, u"8450"_s);
}

// Covers two ways to stop: a refusal before anything is written, and an error thrown in the middle
// of writing. In both cases the tables must look as they did before.
TEST_F(EvolutionSetup, ARefusalOrAFailureAtTheMappingsLeavesEveryStoreAndTheRegistryAsTheyWere)
{
    setRegistry(u"Third Party Interface"_s, u"PastelEVO"_s);
    state.Open();
    EvolutionSetupValues v = state.values;
    complete(v);
    // The charge refund account is the last case in the table of checks above, so the tabs before
    // it have already passed when this refusal comes.
    v.chargeRefundAcc.clear();
    EXPECT_TRUE(AcceptEvolutionSetup(v, state, lookups));
    EXPECT_TRUE(state.error);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM PastelEvoSettings"_s), u"0"_s);
    // The accounts from complete() would read "900" to "909"; an empty text shows that the payment
    // rows exist and were not changed.
    EXPECT_EQ(stored(u"SELECT AccountNoEvo FROM PastelPaymentTypes"_s), QString());

    v.chargeRefundAcc = u"8450"_s;
    // The trigger makes the database itself reject the insert of a cashup code, so the accept
    // fails at a statement and not at a check.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON PastelEvoTransactionTypes "_s
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    EXPECT_THROW(AcceptEvolutionSetup(v, state, lookups), Error);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM PastelEvoSettings"_s), u"0"_s);
    EXPECT_EQ(stored(u"SELECT AccountNoEvo FROM PastelPaymentTypes"_s), QString());
    // These tables may already hold a row, so the search is for the values that complete() sets
    // and not for the number of rows.
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM PastelEvoParameter WHERE CashSalesAcc = 'CASH'"_s), u"0"_s);
    EXPECT_EQ(stored(u"SELECT COUNT(*) FROM DepositParameterEvo WHERE ControlAcc = '8400'"_s), u"0"_s);
    EXPECT_EQ(registry(u"Third Party Interface"_s), u"PastelEVO"_s);
    EXPECT_EQ(reloads, 0);
    // A depth of zero shows that the exception did not leave a transaction open on the shared
    // connection.
    EXPECT_EQ(CompanyConnection()->transactionDepth(), 0);
}

} // namespace
} // namespace qb
