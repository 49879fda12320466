/*
 * Checks how customer and supplier objects are read from and written to the Contacts table they
 * share, with its addresses, phones and group links in tables of their own. A test seeds rows by
 * SQL or starts a new contact, hands the object the context m_info, loads or saves it, and then
 * compares its members or the rows in m_store. A successful save also queues a row in XeroTasks
 * and moves m_starts on, so those two show whether the work was passed on. The last tests make the
 * store refuse or drop a row and expect nothing of the contact to stay behind.
 */
#include "XeroStoreFixture.h"

#include "ledgerlink/xero/clsCustomerXero.h"
#include "ledgerlink/xero/clsSupplierXero.h"
#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::test {

// The helpers go to the tables by SQL and not through the classes under test, so a mistake made
// alike in loading and saving cannot hide itself.
class XeroContactsTest : public XeroSaveFixture {
protected:
    // Seeds a contact of tenant T-1, the tenant that a save through m_info writes. The two pending
    // flags differ, and so do the customer and supplier user fields, so a load that mixes up the
    // columns shows in the values.
    std::int32_t addContact(const QString& code, std::int32_t status = 1, std::int32_t defaultCurrency = 0)
    {
        m_store->execute(u"INSERT INTO Contacts (TenantID, ContactCode, ContactName, ContactStatus, DefaultCurrency, "
                         "CustUserDefinedField1, SuppUserDefinedField1, Deleted, importPending, updatePending) "
                         "VALUES ('T-1', ?, 'Harbour Hire', ?, ?, 'cust 1', 'supp 1', False, False, True)"_s,
                         {Variant(code), Variant(status), Variant(defaultCurrency)});
        // The highest id is that of the row just added, as long as nothing else inserts into the
        // table in between.
        return lastId(u"Contacts"_s, u"contactID"_s);
    }
    // Type 1 is the postal address and type 2 the delivery address. Several rows of one type may
    // be added for the same contact, which the load test uses.
    void addAddress(std::int32_t contactId, std::int32_t type, const QString& line1, const QString& code)
    {
        m_store->execute(u"INSERT INTO ContactAddresses (contactID, addressType, AddressLine1, City, PostalCode) "
                         "VALUES (?, ?, ?, '', ?)"_s,
                         {Variant(contactId), Variant(type), Variant(line1), Variant(code)});
    }
    // Types 1 and 4 hold the telephone and fax numbers, type 3 the mobile number. The three parts
    // go in as given, without the splitting that a save does.
    void addPhone(std::int32_t contactId, std::int32_t type, const QString& area, const QString& country,
                  const QString& number)
    {
        m_store->execute(u"INSERT INTO ContactPhoneNumbers (contactID, phoneNumberType, AreaCode, CountryCode, "
                         "PhoneNumber) VALUES (?, ?, ?, ?, ?)"_s,
                         {Variant(contactId), Variant(type), Variant(area), Variant(country), Variant(number)});
    }
    std::int32_t lastId(const QString& table, const QString& column)
    {
        // Table and column names cannot be bound as parameters, so they are pasted into the SQL
        // text. Pass fixed names here, not data.
        return m_store->openRecordset(u"SELECT MAX(%1) AS id FROM %2"_s.arg(column, table))->value(u"id"_s).toInt32();
    }
    // "AreaCode|CountryCode|PhoneNumber" of the contact's phone of the type.
    QString phoneRow(std::int32_t contactId, std::int32_t type)
    {
        // The query sets no order, so the result is definite only while the contact has a single
        // phone of the type.
        const auto rs = m_store->openRecordset(
            u"SELECT AreaCode, CountryCode, PhoneNumber FROM ContactPhoneNumbers WHERE contactID = ? AND "
            "phoneNumberType = ?"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly, {Variant(contactId), Variant(type)});
        // "none" means that there is no row, while a row with three empty parts gives "||". Tests
        // that expect "||" therefore prove that an empty phone was stored.
        if (rs->eof())
            return u"none"_s;
        return rs->value(u"AreaCode"_s).toString() + u'|' + rs->value(u"CountryCode"_s).toString() + u'|' +
               rs->value(u"PhoneNumber"_s).toString();
    }
    QList<std::int32_t> taskTypes()
    {
        QList<std::int32_t> types;
        // Ordering by taskID gives the types in the order of queueing, so a test can check the
        // sequence as well as the number of tasks.
        const auto rs = m_store->openRecordset(u"SELECT TaskType FROM XeroTasks ORDER BY taskID"_s);
        for (; !rs->eof(); rs->moveNext())
            types << rs->value(u"TaskType"_s).toInt32();
        return types;
    }
    // The first column of the first row, which the query names n.
    std::int32_t number(const QString& sql)
    {
        // Reads without testing for the end of the set. A COUNT gives a row even when nothing
        // matches, but a plain column query must match a row.
        return m_store->openRecordset(sql)->value(u"n"_s).toInt32();
    }
};

// Loading a code that is not found leaves the object as it was and raises nothing. Callers have to
// look at Number() to learn whether a first load succeeded.
TEST_F(XeroContactsTest, UnknownCodeChangesNothing)
{
    lib::clsCustomerXero fresh;
    fresh.SetXeroInfo(m_info);
    fresh.LoadFromID(u"NOPE"_s);
    EXPECT_EQ(fresh.Number(), QString());

    const std::int32_t id = addContact(u"C1"_s);
    // The contact exists before the first load, so the empty result there comes from the absent
    // context and not from an absent row.
    lib::clsSupplierXero supplier;
    supplier.LoadFromID(u"C1"_s);
    EXPECT_EQ(supplier.Number(), QString()) << "no context: nothing found, nothing raised";
    supplier.SetXeroInfo(m_info);
    supplier.LoadFromID(u"C1"_s);
    // The changed name lives in memory and not in the table. It would be lost if the failed load
    // below cleared the object or read C1 again.
    supplier.setContact(u"Ann"_s);
    supplier.LoadFromID(u"OTHER"_s);
    EXPECT_EQ(supplier.Number(), u"C1"_s);
    EXPECT_EQ(supplier.Contact(), u"Ann"_s);
    EXPECT_EQ(supplier.XeroContactID(), id);
}

// Customer and supplier read the same row, but each takes its own user field columns, and they
// differ in how they treat spaces in the delivery address.
TEST_F(XeroContactsTest, LoadReadsStatusAddressesAndFields)
{
    struct Case {
        std::int32_t status;
        bool blocked;
    };
    // Status 2 is the one of the three that loads as blocked; 3 must not be taken for it, as a
    // test for "other than 1" would do.
    for (const Case c : {Case{1, false}, Case{2, true}, Case{3, false}}) {
        const QString code = u"S"_s + QString::number(c.status);
        addContact(code, c.status);
        lib::clsCustomerXero customer;
        customer.SetXeroInfo(m_info);
        customer.LoadFromID(code);
        EXPECT_EQ(customer.Blocked, c.blocked) << c.status;
    }

    // Of several postal addresses the last one with content wins: PO Box 2 replaces PO Box 1, and
    // the empty third row does not wipe it. The postal code has to come from the same row, hence
    // 8002.
    const std::int32_t id = addContact(u"C1"_s);
    addAddress(id, 1, u"PO Box 1"_s, u"8001"_s);
    addAddress(id, 1, u"PO Box 2"_s, u"8002"_s);
    addAddress(id, 1, QString(), QString());
    addAddress(id, 2, u" 4 Dock Road "_s, u"8005"_s);
    lib::clsCustomerXero customer;
    customer.SetXeroInfo(m_info);
    customer.LoadFromID(u"C1"_s);
    EXPECT_EQ(customer.Address(1), u"PO Box 2"_s);
    EXPECT_EQ(customer.PostalCode(), u"8002"_s);
    EXPECT_EQ(customer.DeliveryAddress(1), u" 4 Dock Road "_s) << "read as stored";
    EXPECT_EQ(customer.UserField(1), u"cust 1"_s);
    EXPECT_TRUE(customer.XeroUpdatePending());
    EXPECT_FALSE(customer.XeroImportPending());
    EXPECT_EQ(customer.BankAccRelation, 1);

    lib::clsSupplierXero supplier;
    supplier.SetXeroInfo(m_info);
    supplier.LoadFromID(u"C1"_s);
    // The supplier trims the delivery line that the customer returned with its spaces, although
    // both read the same row.
    EXPECT_EQ(supplier.DeliveryAddress(1), u"4 Dock Road"_s);
    EXPECT_EQ(supplier.UserField(1), u"supp 1"_s);
}

// A save splits one text into area code and number, and a load joins them again. The text that
// comes back may be tidied, so stored and loaded forms are listed separately.
TEST_F(XeroContactsTest, TelephoneAndFaxTextsRoundTrip)
{
    struct Case {
        QString text;
        QString stored;  // "AreaCode|CountryCode|PhoneNumber"
        QString loaded;
    };
    // A leading bracketed part is the area code: "( 011 )555 1234 " is stored as 011 and "555
    // 1234" and comes back as "(011) 555 1234". Without an opening bracket at the start, as in
    // "021) 555 (9", the whole text stays in the number. An area code alone comes back with the
    // joining space after it.
    const std::vector<Case> cases = {
        {u"(021) 555 123"_s, u"021||555 123"_s, u"(021) 555 123"_s},
        {u"555 123"_s, u"||555 123"_s, u"555 123"_s},
        {u"( 011 )555 1234 "_s, u"011||555 1234"_s, u"(011) 555 1234"_s},
        {u"(021)"_s, u"021||"_s, u"(021) "_s},
        {u"021) 555 (9"_s, u"||021) 555 (9"_s, u"021) 555 (9"_s},
        {QString(), u"||"_s, QString()},
    };
    for (const Case& c : cases) {
        lib::clsSupplierXero supplier;
        supplier.SetXeroInfo(m_info);
        supplier.NewSupplier();
        // m_starts starts at 0 and moves on with a successful save, so the codes run P0, P1 and so
        // on. A repeated code would let the load below find the contact of an earlier case.
        supplier.setNumber(u"P"_s + QString::number(m_starts));
        supplier.setTelephone(c.text);
        supplier.setFax(c.text);
        supplier.Save();
        EXPECT_EQ(phoneRow(supplier.XeroContactID(), 1), c.stored) << c.text.toStdString();
        EXPECT_EQ(phoneRow(supplier.XeroContactID(), 4), c.stored) << c.text.toStdString();

        // The supplier's contact is read back as a customer, which shows that both classes split
        // and join phone texts by the same rules.
        lib::clsCustomerXero customer;
        customer.SetXeroInfo(m_info);
        customer.LoadFromID(supplier.Number());
        const QString expected = c.stored == u"||"_s ? QString() : c.loaded;
        EXPECT_EQ(customer.Telephone(), expected) << c.text.toStdString();
        EXPECT_EQ(customer.Fax(), expected) << c.text.toStdString();
    }
}

// Loading puts the country code in front of the number, 27 and "82 555" giving "2782 555". Saving
// has to take it off again, or the number would grow by another 27 with a load and save.
TEST_F(XeroContactsTest, MobileCountryCodeIsNotRepeatedBySaving)
{
    const std::int32_t id = addContact(u"C1"_s);
    addPhone(id, 3, QString(), u"27"_s, u"82 555"_s);
    lib::clsCustomerXero customer;
    customer.SetXeroInfo(m_info);
    customer.LoadFromID(u"C1"_s);
    EXPECT_EQ(customer.CellPhone(), u"2782 555"_s);
    customer.Save();
    // The second save checks that the first left the object in a state that can be saved again
    // with the same result.
    customer.Save();
    EXPECT_EQ(phoneRow(id, 3), u"|27|82 555"_s);

    // The new text does not begin with 27, so nothing is cut from it. The country code column
    // keeps its 27 all the same.
    customer.setCellPhone(u"083 111"_s);
    customer.Save();
    EXPECT_EQ(phoneRow(id, 3), u"|27|083 111"_s) << "a number typed without the code is kept as typed";
}

// The first save inserts and gives the object its id; the second finds that id and updates the
// same rows. The task type follows the same choice, import first and update after.
TEST_F(XeroContactsTest, NewContactSavedTwiceInsertsThenUpdates)
{
    lib::clsCustomerXero customer;
    customer.SetXeroInfo(m_info);
    customer.NewCustomer();
    // The spaces are there on purpose: the code is stored as set, without trimming.
    customer.setNumber(u" NEW1 "_s);
    customer.setDescription(u"Quay Events"_s);
    customer.setUserField(5, u"five"_s);
    customer.Save();
    const std::int32_t id = customer.XeroContactID();
    ASSERT_GT(id, 0);
    EXPECT_EQ(taskTypes(), QList<std::int32_t>{EnumXeroTaskType_ImportContact});
    EXPECT_EQ(m_starts, 1);
    const auto row = m_store->openRecordset(u"SELECT * FROM Contacts"_s);
    EXPECT_EQ(row->value(u"ContactCode"_s).toString(), u" NEW1 "_s);
    EXPECT_EQ(row->value(u"TenantID"_s).toString(), u"T-1"_s);
    EXPECT_TRUE(row->value(u"importPending"_s).toBool());
    EXPECT_FALSE(row->value(u"updatePending"_s).toBool());
    EXPECT_EQ(row->value(u"CustUserDefinedField5"_s).toString(), u"five"_s);
    // Ends the read of Contacts before the second save writes to that table.
    row->close();
    // No postal address: nothing valid to keep. A street address and three phones always.
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM ContactAddresses WHERE addressType = 1"_s), 0);
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM ContactAddresses WHERE addressType = 2"_s), 1);
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM ContactPhoneNumbers"_s), 3);
    EXPECT_FALSE(customer.XeroImportPending()) << "a save does not change the pending members";

    // One filled line makes the postal address worth keeping, so the second save adds it. With the
    // street address from the first save that makes the two rows counted below.
    customer.setAddress(1, u"PO Box 9"_s);
    customer.Save();
    EXPECT_EQ(customer.XeroContactID(), id);
    EXPECT_EQ(taskTypes(), (QList<std::int32_t>{EnumXeroTaskType_ImportContact, EnumXeroTaskType_UpdateContact}));
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM Contacts"_s), 1);
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM ContactAddresses"_s), 2);
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM ContactPhoneNumbers"_s), 3) << "saved entries are updated, not added";
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM Contacts WHERE updatePending = True"_s), 1);
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM XeroTasks WHERE contactID = "_s + QString::number(id)), 2);
}

// CurrencyCode on the object is the row number in Currencies, while the contact stores the
// xeroEnumValue of that row. Here 1 stands for 160 and 2 for 170.
TEST_F(XeroContactsTest, CurrencyIsWrittenOnlyForANewContactThatNamesOne)
{
    m_store->execute(u"INSERT INTO Currencies (TenantID, Code, Description, xeroEnumValue, Deleted) "
                     "VALUES ('T-1', 'ZAR', 'Rand', 160, False), ('T-1', 'USD', 'Dollar', 170, False)"_s);
    addContact(u"C1"_s, 1, 160);
    lib::clsCustomerXero loaded;
    loaded.SetXeroInfo(m_info);
    loaded.LoadFromID(u"C1"_s);
    EXPECT_EQ(loaded.CurrencyCode, 1);
    // The change stays in memory: saving a loaded contact leaves its stored currency at 160 and
    // raises no error.
    loaded.CurrencyCode = 2;
    loaded.Save();
    EXPECT_EQ(number(u"SELECT DefaultCurrency AS n FROM Contacts WHERE ContactCode = 'C1'"_s), 160);

    // N1 names row 2 and gets 170. N2 names row 9, which does not exist, so it is saved with 0
    // instead of being refused.
    for (const auto& [code, currency, stored] : {std::tuple{u"N1"_s, 2, 170}, std::tuple{u"N2"_s, 9, 0}}) {
        lib::clsSupplierXero supplier;
        supplier.SetXeroInfo(m_info);
        supplier.NewSupplier();
        supplier.setNumber(code);
        supplier.CurrencyCode = currency;
        supplier.Save();
        EXPECT_EQ(number(u"SELECT DefaultCurrency AS n FROM Contacts WHERE ContactCode = '%1'"_s.arg(code)), stored);
    }
}

// The list on the object replaces the stored links as a whole. G1 and G2 are gone after a save
// with G3 alone, and an empty list removes the last link.
TEST_F(XeroContactsTest, GroupLinksAreReplacedBySaving)
{
    const std::int32_t id = addContact(u"C1"_s);
    m_store->execute(u"INSERT INTO ContactGroupLinks (contactID, xeroContactGroupID) VALUES (?, 'G1'), (?, 'G2')"_s,
                     {Variant(id), Variant(id)});
    lib::clsCustomerXero customer;
    customer.SetXeroInfo(m_info);
    customer.LoadFromID(u"C1"_s);
    ASSERT_EQ(customer.XeroContactGroupLinks.size(), 2u);
    EXPECT_EQ(customer.XeroContactGroupLinks[1]->xeroContactGroupID, u"G2"_s);

    // The link is given a group but no contact here; the save has to write the id of the contact
    // that holds it.
    auto link = std::make_shared<lib::xero::XeroContactGroupLinkModel>();
    link->xeroContactGroupID = u"G3"_s;
    customer.XeroContactGroupLinks = {link};
    customer.Save();
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM ContactGroupLinks WHERE contactID = %1 AND xeroContactGroupID = 'G3'"_s
                         .arg(id)),
              1);
    // Counting without a contact filter also finds links left behind under another id.
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM ContactGroupLinks"_s), 1);

    // An empty list means no links, not "leave the links alone".
    customer.XeroContactGroupLinks.clear();
    customer.Save();
    EXPECT_EQ(number(u"SELECT COUNT(*) AS n FROM ContactGroupLinks"_s), 0);
}

// Blocked is read from status 2, but clearing it does not turn the status back to 1. Unblocking on
// this side must not bring an archived contact back.
TEST_F(XeroContactsTest, ArchivedStaysArchivedWhenSavedUnblocked)
{
    addContact(u"C1"_s, 2);
    lib::clsSupplierXero supplier;
    supplier.SetXeroInfo(m_info);
    supplier.LoadFromID(u"C1"_s);
    EXPECT_TRUE(supplier.Blocked);
    supplier.Blocked = false;
    supplier.Save();
    EXPECT_EQ(number(u"SELECT ContactStatus AS n FROM Contacts"_s), 2);
}

// Some members accept a value and ignore it: the tax codes stay at 0 and -1 whatever is set.
// Reading these members needs no context.
TEST_F(XeroContactsTest, FixedMembersAndIndexes)
{
    lib::clsCustomerXero customer;
    customer.setTaxCode(5);
    customer.setEvoTaxCode(5);
    EXPECT_EQ(customer.TaxCode(), 0);
    EXPECT_EQ(customer.EvoTaxCode(), -1);
    EXPECT_EQ(customer.CurrentBalance(), Currency());
    EXPECT_EQ(customer.BalanceForPeriod(3), Currency());
    EXPECT_EQ(customer.RecordLength(), 0);
    // Address lines run from 1 to 5, and 0 and 6 are the nearest values outside.
    for (std::int16_t bad : {0, 6})
        try {
            customer.setAddress(bad, u"x"_s);
            ADD_FAILURE() << bad;
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
        }
    lib::clsSupplierXero supplier;
    supplier.NewSupplier();
    EXPECT_TRUE(supplier.OpenItem);
    // Loading without a context passes quietly, but a save must raise, or the caller would believe
    // that the contact was stored.
    try {
        supplier.Save();
        ADD_FAILURE() << "saved without a context";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), err::ObjectNotSet);
    }
}

// The trigger makes the queueing of the task fail, and the rows written by the same save have to
// go with it. A contact without a task would sit in the store without being sent on.
TEST_F(XeroContactsTest, AFailedTaskLeavesNoneOfTheContact)
{
    m_store->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON XeroTasks BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    lib::clsCustomerXero customer;
    customer.SetXeroInfo(m_info);
    customer.NewCustomer();
    customer.setNumber(u"NEW1"_s);
    customer.setAddress(1, u"PO Box 9"_s);
    // An empty link is enough here: it gives the save a row for ContactGroupLinks, so that table
    // is tested too.
    customer.XeroContactGroupLinks = {std::make_shared<lib::xero::XeroContactGroupLinkModel>()};
    EXPECT_THROW(customer.Save(), std::exception);
    for (const QString& table :
         {u"Contacts"_s, u"ContactAddresses"_s, u"ContactPhoneNumbers"_s, u"ContactGroupLinks"_s})
        EXPECT_EQ(count(table), 0) << table.toStdString();
    // The id must go back to 0 along with the rows. If it were kept, the next save would try to
    // update a contact that is no longer there.
    EXPECT_EQ(customer.XeroContactID(), 0);
    EXPECT_EQ(m_starts, 0);

    m_store->executeNative(u"DROP TRIGGER refuse"_s);
    // The same object is saved again without being filled anew. It inserts the contact with its
    // postal and street address, which gives the two address rows.
    customer.Save();
    EXPECT_EQ(count(u"Contacts"_s), 1) << "the object still holds a new contact";
    EXPECT_EQ(count(u"ContactAddresses"_s), 2);
}

// RAISE(IGNORE) skips the row without an error, so the insert looks successful. The save has to
// notice that there is no new contact and stop before writing phones or a task for it.
TEST_F(XeroContactsTest, AContactTheStoreDropsIsReportedAndQueuesNoTask)
{
    m_store->executeNative(u"CREATE TRIGGER drop_contact BEFORE INSERT ON Contacts BEGIN SELECT RAISE(IGNORE); END"_s);
    lib::clsSupplierXero supplier;
    supplier.SetXeroInfo(m_info);
    supplier.NewSupplier();
    supplier.setNumber(u"S1"_s);
    try {
        supplier.Save();
        ADD_FAILURE() << "a dropped contact was taken as saved";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 23401);
        EXPECT_EQ(e.description(), u"The contact could not be saved."_s);
    }
    EXPECT_EQ(count(u"XeroTasks"_s), 0);
    EXPECT_EQ(count(u"ContactPhoneNumbers"_s), 0);
    EXPECT_EQ(m_starts, 0);
}

} // namespace qb::ledgerlink::test
