/*
 * Checks the supplier wrapper clsSupplierPastel and its link record clsSupplierDetails against an
 * in-memory package and a fresh company database. The fixture installs a factory whose suppliers
 * share one SupplierPackage, so a record saved through one package object is found by the next,
 * and the call log shows the order of loading, field writes and saving. Tests act through the
 * wrapper, then read the package map, the log or the database table directly. The connection,
 * path, flags and factory are process-wide, so TearDown has to put them back.
 */
#include "accounting/clsSupplierDetails.h"
#include "accounting/clsSupplierPastel.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// The package's suppliers and every call made on them.
struct SupplierPackage {
    struct Record {
        QString Number, Description, Telephone, Fax, CellPhone, Email;
        std::array<QString, 5> Address, DeliveryAddress, UserField;
    };
    // Keyed in capitals: the package finds codes without regard to case.
    std::map<QString, Record> suppliers;
    // Calls in order of arrival from all the objects the factory made. Tests clear it just before
    // the step they want to look at.
    QStringList calls;
    std::shared_ptr<ledgerlink::XeroInfo> xeroInfo;
    // While true, Save throws after logging the call and before storing the record.
    bool failSave = false;
};

class RecordingSupplier : public ledgerlink::Supplier {
public:
    // Holds a reference, so the package must outlive the suppliers made for it.
    explicit RecordingSupplier(SupplierPackage& p) : m_p(p) {}

    void SetDataPath(const QString& path) override { m_p.calls << u"SetDataPath "_s + path; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>& info) override
    {
        m_p.calls << u"SetXeroInfo"_s;
        m_p.xeroInfo = info;
    }
    // An unknown code is no error here: it leaves a blank record, and the caller has to notice
    // that. An overlong code throws before the lookup, with the call already logged.
    void LoadFromID(const QString& code) override
    {
        m_p.calls << u"LoadFromID "_s + code;
        checkCode(code);
        const auto found = m_p.suppliers.find(code.toUpper());
        m_r = found == m_p.suppliers.end() ? SupplierPackage::Record() : found->second;
    }
    void NewSupplier() override
    {
        m_p.calls << u"NewSupplier"_s;
        m_r = SupplierPackage::Record();
    }
    // Stores the record under its own number, not under the code it was loaded by. Loading OTHER,
    // setting the number to ACME and saving therefore writes the ACME entry.
    void Save() override
    {
        m_p.calls << u"Save"_s;
        if (m_p.failSave)
            throw Error(5, u"The supplier could not be saved."_s, u"Ledgerlink"_s);
        m_p.suppliers[m_r.Number.toUpper()] = m_r;
    }
    QString Number() const override { return m_r.Number; }
    void setNumber(const QString& v) override
    {
        m_p.calls << u"setNumber "_s + v;
        checkCode(v);
        m_r.Number = v;
    }
    QString Description() const override { return m_r.Description; }
    void setDescription(const QString& v) override { set(m_r.Description, v); }
    QString Address(std::int16_t i) const override { return m_r.Address.at(static_cast<std::size_t>(i - 1)); }
    void setAddress(std::int16_t i, const QString& v) override { set(m_r.Address.at(static_cast<std::size_t>(i - 1)), v); }
    QString DeliveryAddress(std::int16_t i) const override
    {
        return m_r.DeliveryAddress.at(static_cast<std::size_t>(i - 1));
    }
    void setDeliveryAddress(std::int16_t i, const QString& v) override
    {
        set(m_r.DeliveryAddress.at(static_cast<std::size_t>(i - 1)), v);
    }
    QString UserField(std::int16_t i) const override { return m_r.UserField.at(static_cast<std::size_t>(i - 1)); }
    void setUserField(std::int16_t i, const QString& v) override
    {
        set(m_r.UserField.at(static_cast<std::size_t>(i - 1)), v);
    }
    QString Telephone() const override { return m_r.Telephone; }
    void setTelephone(const QString& v) override { set(m_r.Telephone, v); }
    QString Fax() const override { return m_r.Fax; }
    void setFax(const QString& v) override { set(m_r.Fax, v); }
    QString CellPhone() const override { return m_r.CellPhone; }
    void setCellPhone(const QString& v) override { set(m_r.CellPhone, v); }
    QString Email() const override { return m_r.Email; }
    void setEmail(const QString& v) override { set(m_r.Email, v); }

private:
    // Logs the same word for any field, so a test can place the writes between load and save
    // without depending on their order.
    void set(QString& field, const QString& v)
    {
        m_p.calls << u"set"_s;
        field = v;
    }
    // As Pastel Partner refuses a code of seven or more characters.
    static void checkCode(const QString& code)
    {
        // Six characters pass and seven fail: SEVENCH is refused, OTHER with five is not.
        if (code.size() > 6)
            throw Error(23101, u"The Pastel Supplier Code provided cannot be longer than 6 characters."_s,
                        u"Ledgerlink"_s);
    }

    SupplierPackage& m_p;
    SupplierPackage::Record m_r;
};

class SupplierPastel : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        PastelPath() = u"/pastel/co1"_s;
        UsePastelInterface() = true;
        ledgerlink::Factory f;
        // Each request gets a new supplier object working on the shared m_package. The lambda
        // keeps this, so the factory must be emptied before the fixture goes.
        f.supplier = [this] { return std::make_unique<RecordingSupplier>(m_package); };
        ledgerlink::setFactory(std::move(f));

        SupplierPackage::Record acme;
        acme.Number = u"ACME"_s;
        acme.Description = u"Acme Tools"_s;
        acme.Telephone = u"021 555 0100"_s;
        acme.Fax = u"021 555 0101"_s;
        acme.CellPhone = u"082 555 0102"_s;
        acme.Email = u"sales@acme.test"_s;
        for (int i = 0; i < 5; ++i) {
            acme.Address[static_cast<std::size_t>(i)] = u"Postal "_s + QString::number(i + 1);
            acme.DeliveryAddress[static_cast<std::size_t>(i)] = u"Street "_s + QString::number(i + 1);
            acme.UserField[static_cast<std::size_t>(i)] = u"User "_s + QString::number(i + 1);
        }
        m_package.suppliers[u"ACME"_s] = acme;
        // The doubled quote stores C'01, so an apostrophe is carried through reading the link
        // record as well.
        ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust, LinkedSupp, Type) VALUES "
                          "('ACME', 'C''01', 'S01', 2)"_s);
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        UsePastelInterface() = false;
        XeroInterface() = false;
        ActiveXeroInfo().reset();
        PastelPath().clear();
        CompanyConnection().reset();
    }

    // Reads the link row straight from the table, bypassing clsSupplierDetails, as
    // LinkedCust|LinkedSupp|Type; ACME starts as C'01|S01|2. A missing row gives a marker text of
    // its own, so it cannot be mistaken for a row with empty fields.
    static QString details(const QString& code)
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT LinkedCust, LinkedSupp, Type FROM SupplierDetails WHERE Code = ?"_s,
                                 {Variant(code)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const QString v = rs->eof() ? u"<none>"_s
                                    : rs->field(0).value().toString() + u'|' + rs->field(1).value().toString() + u'|' +
                                          rs->field(2).value().toString();
        rs->close();
        return v;
    }

    // Runs f and gives the number of the Error it throws, or 0 when it throws nothing. Other
    // exception types pass through and fail the test.
    static std::int32_t errorNumber(const std::function<void()>& f)
    {
        try {
            f();
        } catch (const Error& e) {
            return e.number();
        }
        return 0;
    }

    SupplierPackage m_package;
};

TEST_F(SupplierPastel, LoadingCopiesThePackageSupplierAndItsLinkRecord)
{
    clsSupplierPastel s;
    // Setting the number is what loads: both the package supplier and the link record are read
    // here.
    s.setNumber(u"ACME"_s);
    EXPECT_EQ(s.Number(), u"ACME"_s);
    EXPECT_EQ(s.Description(), u"Acme Tools"_s);
    EXPECT_EQ(s.Telephone(), u"021 555 0100"_s);
    EXPECT_EQ(s.Fax(), u"021 555 0101"_s);
    EXPECT_EQ(s.CellPhone(), u"082 555 0102"_s);
    EXPECT_EQ(s.email(), u"sales@acme.test"_s);
    // Index 0 is the package's line 1.
    EXPECT_EQ(s.Address(0), u"Postal 1"_s);
    EXPECT_EQ(s.DeliveryAddress(4), u"Street 5"_s);
    EXPECT_EQ(s.UserDefined(2), u"User 3"_s);
    EXPECT_EQ(s.Details().LinkedCust(), u"C'01"_s);
    EXPECT_EQ(s.Details().TypeOfSupplier(), 2);
    EXPECT_EQ(m_package.calls.front(), u"SetDataPath /pastel/co1"_s);
    // Valid indexes run from 0 to 4, so the getter at 5 and the setter at -1 both raise the
    // subscript error.
    EXPECT_EQ(errorNumber([&] { (void)s.Address(5); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorNumber([&] { s.setUserDefined(-1, u"x"_s); }), err::SubscriptOutOfRange);

    // The package answers "acme" with ACME's record: another supplier's, so the object empties.
    s.LoadFromId(u"acme"_s);
    EXPECT_EQ(s.Number(), QString());
    EXPECT_EQ(s.Description(), QString());
    EXPECT_EQ(s.DeliveryAddress(4), QString());
    EXPECT_EQ(s.UserDefined(2), QString());
}

TEST_F(SupplierPastel, AnUnknownNumberEmptiesTheObjectAndSaveCreatesItThenItsLinkRecord)
{
    clsSupplierPastel s;
    // Loading ACME first fills the object, so the empty fields below prove that the second load
    // cleared them.
    s.setNumber(u"ACME"_s);
    s.setNumber(u"NEW1"_s);
    EXPECT_EQ(s.Number(), QString());
    EXPECT_EQ(s.Description(), QString());
    EXPECT_EQ(s.Address(0), QString());
    EXPECT_TRUE(s.Details().IsNew());

    s.setDescription(u"New Supplies"_s);
    s.setAddress(0, u"PO Box 1"_s);
    s.setDeliveryAddress(1, u"Dock 2"_s);
    s.setUserDefined(4, u"VIP"_s);
    s.setEmail(u"new@supplies.test"_s);
    s.Details().setLinkedCust(u"C900"_s);
    // Drops the LoadFromID NEW1 logged by setNumber above; with it still there, the check that
    // Save does not load would fail.
    m_package.calls.clear();
    s.Save(u"NEW1"_s);
    EXPECT_TRUE(m_package.calls.contains(u"NewSupplier"_s));
    EXPECT_FALSE(m_package.calls.contains(u"LoadFromID NEW1"_s));
    const SupplierPackage::Record& created = m_package.suppliers.at(u"NEW1"_s);
    EXPECT_EQ(created.Number, u"NEW1"_s);
    EXPECT_EQ(created.Description, u"New Supplies"_s);
    EXPECT_EQ(created.Address[0], u"PO Box 1"_s);
    EXPECT_EQ(created.DeliveryAddress[1], u"Dock 2"_s);
    EXPECT_EQ(created.UserField[4], u"VIP"_s);
    EXPECT_EQ(created.Email, u"new@supplies.test"_s);
    EXPECT_EQ(s.Number(), u"NEW1"_s);
    // Only LinkedCust was set, so the inserted row has an empty LinkedSupp and type 0. Nothing of
    // the ACME link record loaded earlier is carried over.
    EXPECT_EQ(details(u"NEW1"_s), u"C900||0"_s);
}

TEST_F(SupplierPastel, SaveUnderAnotherCodeOverwritesThatSupplierWithThisOne)
{
    SupplierPackage::Record other;
    other.Number = u"OTHER"_s;
    other.Description = u"Other Ltd"_s;
    m_package.suppliers[u"OTHER"_s] = other;
    clsSupplierPastel s;
    // After a successful load the object counts as existing, which is why Save loads its target
    // code instead of calling NewSupplier.
    s.setNumber(u"ACME"_s);
    s.setDescription(u"Acme Tools (Pty)"_s);
    m_package.calls.clear();
    s.Save(u"OTHER"_s);
    EXPECT_TRUE(m_package.calls.contains(u"LoadFromID OTHER"_s));
    EXPECT_FALSE(m_package.calls.contains(u"NewSupplier"_s));
    // The record loaded under OTHER now carries this object's values, its number included.
    EXPECT_EQ(m_package.suppliers.at(u"ACME"_s).Description, u"Acme Tools (Pty)"_s);
    EXPECT_EQ(details(u"ACME"_s), u"C'01|S01|2"_s);
}

TEST_F(SupplierPastel, UnderXeroTheContextComesBeforeEveryOtherCall)
{
    XeroInterface() = true;
    ActiveXeroInfo() = std::make_shared<ledgerlink::XeroInfo>();
    clsSupplierPastel s;
    s.setNumber(u"ACME"_s);
    ASSERT_GE(m_package.calls.size(), 3);
    // Entry 0 is the data path, so the Xero context comes second, ahead of the load.
    EXPECT_EQ(m_package.calls[1], u"SetXeroInfo"_s);
    EXPECT_EQ(m_package.calls[2], u"LoadFromID ACME"_s);
    // Shared pointers compare by address: the package received the very object held in
    // ActiveXeroInfo, not a copy.
    EXPECT_EQ(m_package.xeroInfo, ActiveXeroInfo());

    // An object that never loaded is saved as new, and the context must come ahead of NewSupplier
    // on this path too.
    clsSupplierPastel fresh;
    m_package.calls.clear();
    fresh.Save(u"XNEW"_s);
    ASSERT_GE(m_package.calls.size(), 3);
    EXPECT_EQ(m_package.calls[1], u"SetXeroInfo"_s);
    EXPECT_EQ(m_package.calls[2], u"NewSupplier"_s);

    // ActiveXeroInfo still holds a context here; the flag alone decides whether it is passed on.
    XeroInterface() = false;
    m_package.calls.clear();
    s.LoadFromId(u"ACME"_s);
    EXPECT_FALSE(m_package.calls.contains(u"SetXeroInfo"_s));
}

TEST_F(SupplierPastel, ThePackagesRefusalsReachTheCallerAndNoLinkRecordIsSaved)
{
    clsSupplierPastel s;
    EXPECT_EQ(errorNumber([&] { s.setNumber(u"SEVENCH"_s); }), 23101);

    s.Details().setLinkedCust(u"C7"_s);
    EXPECT_EQ(errorNumber([&] { s.Save(u"SEVENCH"_s); }), 23101);
    EXPECT_EQ(details(u"SEVENCH"_s), u"<none>"_s);

    m_package.failSave = true;
    clsSupplierPastel failing;
    // NEW2 is unknown, so its link record is new and saving it would insert a row. Finding none
    // afterwards shows that the package save runs first and its error skips the link save.
    failing.setNumber(u"NEW2"_s);
    failing.Details().setLinkedCust(u"C8"_s);
    EXPECT_EQ(errorNumber([&] { failing.Save(u"NEW2"_s); }), 5);
    EXPECT_EQ(details(u"NEW2"_s), u"<none>"_s);
}

TEST_F(SupplierPastel, ExistenceMatchesTheCodeItselfOnly)
{
    // Without a package the own SupplierMaster is asked.
    UsePastelInterface() = false;
    // With AB% and ABC stored, a LIKE comparison would give itself away: A% would match both rows
    // and A_C would match ABC.
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('AB%', 'Percent'), ('ABC', 'Plain')"_s);
    EXPECT_TRUE(clsSupplierPastel::SupplierExist(u"ABC"_s));
    EXPECT_TRUE(clsSupplierPastel::SupplierExist(u"abc"_s));
    EXPECT_TRUE(clsSupplierPastel::SupplierExist(u"AB%"_s));
    EXPECT_FALSE(clsSupplierPastel::SupplierExist(u"A%"_s));
    EXPECT_FALSE(clsSupplierPastel::SupplierExist(u"A_C"_s));
    // An apostrophe in the code must give a plain false, not a broken SQL statement.
    EXPECT_FALSE(clsSupplierPastel::SupplierExist(u"O'NEIL"_s));
}

class SupplierRenumbering : public SupplierPastel {
protected:
    void SetUp() override
    {
        SupplierPastel::SetUp();
        for (int i = 1; i <= 5; ++i)
            ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, SuppCode) VALUES (?, 'OLD')"_s, {Variant(i)});
        // As a LIKE pattern OL_ would also match OLD, so row 6 shows whether codes are compared
        // literally.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, SuppCode) VALUES (6, 'OL_'), (7, 'OTHER')"_s);
    }

    static std::int32_t carrying(const QString& code)
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT COUNT(*) FROM TransactionHeader WHERE SuppCode = ?"_s, {Variant(code)},
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const std::int32_t n = rs->field(0).value().toInt32();
        rs->close();
        return n;
    }
};

TEST_F(SupplierRenumbering, EveryDocumentOfTheOldCodeMovesAndNoOther)
{
    // The new code comes first and the old one second. Finding nothing to move still counts as
    // success.
    EXPECT_TRUE(clsSupplierPastel::RenumberSupplierTransactionHeader(u"NEW"_s, u"NONE"_s));
    EXPECT_EQ(carrying(u"NEW"_s), 0);

    EXPECT_TRUE(clsSupplierPastel::RenumberSupplierTransactionHeader(u"NEW"_s, u"OL_"_s));
    EXPECT_EQ(carrying(u"NEW"_s), 1) << "an underscore matches only itself";
    EXPECT_EQ(carrying(u"OLD"_s), 5);

    EXPECT_TRUE(clsSupplierPastel::RenumberSupplierTransactionHeader(u"NEW"_s, u"OLD"_s));
    EXPECT_EQ(carrying(u"NEW"_s), 6);
    EXPECT_EQ(carrying(u"OTHER"_s), 1);
}

TEST_F(SupplierRenumbering, AFailureOnTheThirdRowLeavesAllFiveUnderTheOldCode)
{
    // The trigger aborts the update of row 3. Its message contains quotes, doubled inside the SQL
    // literal, so the text also has to survive being written to ErrorLog.
    CompanyConnection()->executeNative(u"CREATE TRIGGER no_third BEFORE UPDATE ON TransactionHeader WHEN OLD.Id = 3 "
                                       "BEGIN SELECT RAISE(ABORT, 'row 3 is ''locked'''); END"_s);
    prompts().expectMsgBox(ui::TextMatch::contains(u"row 3 is"_s));
    // The failure comes back as false after one message box; it is not thrown.
    EXPECT_FALSE(clsSupplierPastel::RenumberSupplierTransactionHeader(u"NEW"_s, u"OLD"_s));
    EXPECT_EQ(carrying(u"OLD"_s), 5);
    EXPECT_EQ(carrying(u"NEW"_s), 0);
    ASSERT_EQ(prompts().recorded().size(), 1u);
    EXPECT_TRUE(prompts().recorded().front().text.startsWith(u"Error "_s));
    EXPECT_EQ(prompts().recorded().front().buttons, ui::Buttons::OK);

    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description, ErrorDescription "
                             "FROM ErrorLog"_s,
                             db::CursorType::Static, db::LockType::ReadOnly);
    // The log row is there although no document moved, so logging must not be undone together with
    // the renumbering.
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(u"ErrorNumber"_s).toInt32(), 85);
    EXPECT_EQ(rs->value(u"ReferenceNumber"_s).toString(), u"OLD"_s);
    EXPECT_EQ(rs->value(u"ReferenceType"_s).toString(), u"SuppCode on TransactionHeader "_s);
    EXPECT_EQ(rs->value(u"Description"_s).toString(), u"Not Changed"_s);
    EXPECT_TRUE(rs->value(u"ErrorDescription"_s).toString().contains(u"row 3 is 'locked'"_s));
    rs->close();
}

class SupplierDetails : public SupplierPastel {};

TEST_F(SupplierDetails, AnUnknownCodeEmptiesTheRecordAndTheNextSaveInsertsIt)
{
    clsSupplierDetails d;
    d.setCode(u"ACME"_s);
    EXPECT_EQ(d.Code(), u"ACME"_s);
    EXPECT_EQ(d.LinkedSupp(), u"S01"_s);

    // An unknown code clears what ACME left in the object and makes the record new, so the Save
    // below inserts.
    d.setCode(u"NOPE"_s);
    EXPECT_EQ(d.Code(), QString());
    EXPECT_EQ(d.LinkedCust(), QString());
    EXPECT_EQ(d.TypeOfSupplier(), 0);
    d.setLinkedCust(u"O'Brien"_s);
    d.setTypeOfSupplier(1);
    d.Save(u"NOPE"_s);
    EXPECT_EQ(details(u"NOPE"_s), u"O'Brien||1"_s);

    clsSupplierDetails back;
    back.setCode(u"NOPE"_s);
    EXPECT_EQ(back.LinkedCust(), u"O'Brien"_s);

    // A code holding a pattern sign finds only itself.
    clsSupplierDetails pattern;
    pattern.setCode(u"AC%"_s);
    EXPECT_EQ(pattern.Code(), QString());
}

TEST_F(SupplierDetails, ASaveWithoutALoadOnlyUpdatesAndANullTypeReadsAsZero)
{
    clsSupplierDetails d;
    d.setLinkedCust(u"C2"_s);
    // No load has made this record new, so Save only updates. With no GHOST row it changes nothing
    // and raises no error.
    d.Save(u"GHOST"_s);
    EXPECT_EQ(details(u"GHOST"_s), u"<none>"_s);
    d.Save(u"ACME"_s);
    // The update writes all three columns, so the fields not set here replace S01 with an empty
    // text and type 2 with 0.
    EXPECT_EQ(details(u"ACME"_s), u"C2||0"_s);

    ExecuteCompanySql(u"INSERT INTO SupplierDetails (Code, LinkedCust) VALUES ('NULLT', 'C3')"_s);
    clsSupplierDetails n;
    // With 5 set beforehand, the 0 read below must come from loading the null Type and not from a
    // fresh object.
    n.setTypeOfSupplier(5);
    n.setCode(u"NULLT"_s);
    EXPECT_EQ(n.TypeOfSupplier(), 0);
    EXPECT_EQ(n.LinkedSupp(), QString());
}

TEST_F(SupplierDetails, AFailedInsertIsWarnedOnceAndTheNextSaveUpdates)
{
    clsSupplierDetails d;
    d.setCode(u"NOPE"_s);  // new
    d.setLinkedCust(u"C4"_s);
    // ACME has a row: the insert is refused with the provider's general failure.
    prompts().expectMsgBox(ui::TextMatch::contains(u"attempting to save the supplier's details."_s));
    d.Save(u"ACME"_s);
    EXPECT_EQ(details(u"ACME"_s), u"C'01|S01|2"_s);
    // The failed insert has already ended the new state, so the same object now updates the row,
    // and no second message box is expected.
    d.Save(u"ACME"_s);
    EXPECT_EQ(details(u"ACME"_s), u"C4||0"_s);
}

} // namespace
} // namespace qb::test
