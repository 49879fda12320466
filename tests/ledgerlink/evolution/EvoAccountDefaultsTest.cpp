/*
 * Checks how customer groups, account defaults and agents are read from the package's tables. Each
 * test writes its rows through the fixture's direct SQL, loads an object and compares its getters,
 * so the objects never prepare their own data. A look-up that finds nothing leaves a group or
 * agent as it was. An index out of range raises error 9, and a value too large for its type raises
 * error 6.
 */
#include "ConnectedEvoCompany.h"
#include "ledgerlink/evolution/EvoAccountDefaults.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

class EvoAccountDefaults : public ConnectedEvoCompany {
protected:
    // Goes straight to the company connection, so rows can be added or changed between two loads
    // of the same object.
    void sql(const QString& statement) { m_company->execute(statement); }
};

// Passes only when the call throws an Error with this number; an exception of another type leaves
// the function and fails the test. The label tells the cases apart when one loop runs several.
void expectError(const std::function<void()>& call, std::int32_t number, const char* what)
{
    try {
        call();
        // Records a failure without throwing, so the catch below does not see it and a loop of
        // cases goes on.
        ADD_FAILURE() << what << ": no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), number) << what;
    }
}

TEST_F(EvoAccountDefaults, ACustomerGroupLoadsByIdAndAnUnknownOneKeepsTheValues)
{
    sql(u"INSERT INTO CliClass (IdCliClass, Code, Description) VALUES (3, 'TRADE', ' Trade ')"_s);
    lib::clsCustCategoryEvoVer6 group;
    // There is no group 9, so a fresh object keeps its zero and empty text.
    group.LoadFromID(9);
    EXPECT_EQ(group.Code(), 0);
    EXPECT_EQ(group.Description(), QString());
    group.LoadFromID(3);
    group.LoadFromID(9);
    // Code answers the numeric id 3, not the 'TRADE' of the Code column, and the second miss on 9
    // did not clear it.
    EXPECT_EQ(group.Code(), 3);
    // The description was stored with a blank on both sides and arrives trimmed.
    EXPECT_EQ(group.Description(), u"Trade"_s);
}

TEST_F(EvoAccountDefaults, DefaultsComeFromTheDefaultTermsAndTheFirstDefaultPriceList)
{
    // The two terms differ in iTermDescOption: 1 on term 4 is read below as 255, and 0 on term 5
    // as 0.
    sql(u"INSERT INTO _etblTerms (iTermID, cDescription, iTermDescOption) VALUES (4, '30 days', 1)"_s);
    sql(u"INSERT INTO _etblTerms (iTermID, cDescription, iTermDescOption) VALUES (5, 'Cash', 0)"_s);
    sql(u"INSERT INTO CliDef (iDefaultTermID) VALUES (4)"_s);
    // Two default price lists (the package's bits are 1 for true): the first row's counts.
    sql(u"INSERT INTO _etblPriceListName (IDPriceListName, cDescription, bDefault) VALUES (6, 'Retail', 1)"_s);
    // Has a lower id than 6 but is inserted later, so the expected 6 shows that row order decides
    // and not the smallest id. The list with id 1 is no default and is passed over.
    sql(u"INSERT INTO _etblPriceListName (IDPriceListName, cDescription, bDefault) VALUES (2, 'Trade', 1)"_s);
    sql(u"INSERT INTO _etblPriceListName (IDPriceListName, cDescription, bDefault) VALUES (1, 'Old', 0)"_s);

    lib::clsCustSuppParamEvoVer6 defaults;
    // Before Load the open item is 0; Load turns it to 1 for customers and suppliers, though no
    // row here sets it.
    EXPECT_EQ(defaults.DefaultOpenItem(1), 0);
    EXPECT_EQ(defaults.DefaultCategory(), u"0"_s);
    defaults.Load();
    EXPECT_EQ(defaults.DefaultPayTerms(1), 4);
    EXPECT_EQ(defaults.MonthOrDay(1), 255);
    // No supplier defaults row.
    EXPECT_EQ(defaults.DefaultPayTerms(2), 0);
    EXPECT_EQ(defaults.MonthOrDay(2), 0);
    EXPECT_EQ(defaults.DefaultPriceRegime(), 6);
    EXPECT_EQ(defaults.DefaultOpenItem(1), 1);
    EXPECT_EQ(defaults.DefaultOpenItem(2), 1);
    EXPECT_FALSE(defaults.UseGRN());
    EXPECT_EQ(defaults.DefaultCategory(), u"0"_s);
    // 32 is still a valid term index, while 0 and 33 raise error 9 further down.
    EXPECT_EQ(defaults.TermDays(32), 0);

    sql(u"INSERT INTO VenDef (iDefaultTermID) VALUES (5)"_s);
    // The same object can load again and picks up the supplier row added since, where it answered
    // 0 before.
    defaults.Load();
    EXPECT_EQ(defaults.DefaultPayTerms(2), 5);
    EXPECT_EQ(defaults.MonthOrDay(2), 0);

    // Index 1 means customers and 2 suppliers, so 0 and 3 lie just outside for the first three
    // calls. The getters' results are dropped, as only the error counts.
    for (const auto& [call, what] : std::vector<std::pair<std::function<void()>, const char*>>{
             {[&] { defaults.DefaultPayTerms(0); }, "DefaultPayTerms(0)"},
             {[&] { defaults.MonthOrDay(3); }, "MonthOrDay(3)"},
             {[&] { defaults.Ship(3); }, "Ship(3)"},
             {[&] { defaults.TermDays(0); }, "TermDays(0)"},
             {[&] { defaults.TermPercent(33); }, "TermPercent(33)"}})
        expectError(call, 9, what);

    // A term id beyond 16 bits: error 6, and the customer term read before stays.
    sql(u"UPDATE _etblTerms SET iTermID = 40000 WHERE iTermID = 5"_s);
    // Points the supplier default at the renumbered term, so the look-up still finds it and the
    // failure comes from its size: 40000 is above 32767.
    sql(u"UPDATE VenDef SET iDefaultTermID = 40000"_s);
    expectError([&] { defaults.Load(); }, 6, "Load");
    EXPECT_EQ(defaults.DefaultPayTerms(1), 4);
    // The supplier term also keeps its earlier 5, as the failed load replaced neither value.
    EXPECT_EQ(defaults.DefaultPayTerms(2), 5);
}

TEST_F(EvoAccountDefaults, AgentsLoadByNameAndSaveWritesNothing)
{
    // Two agents share a name, so loading id 7 goes from 7 to 'Anna' and from there to agent 3.
    sql(u"INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (3, 'Anna')"_s);
    sql(u"INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (7, 'Anna')"_s);
    sql(u"INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (8, 'Ben')"_s);
    // The package finds 'Cara' as agent 300, whose id is no byte.
    sql(u"INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (9, 'Cara ')"_s);
    sql(u"INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (300, 'Cara')"_s);

    lib::clsAccountUserEvoVer6 user;
    EXPECT_EQ(user.LastDate(), DateTime::fromDate(clock::today()));
    user.LoadFromID(10);
    EXPECT_EQ(user.ID(), 0);
    EXPECT_EQ(user.Password(), QString());
    EXPECT_EQ(user.UserDesc(), QString());

    // The name occurs twice: the agent the package finds by that name.
    user.setNextNumber(10, u"INV9"_s);
    user.LoadFromID(7);
    EXPECT_EQ(user.ID(), 3);
    EXPECT_EQ(user.UserDesc(), u"Anna"_s);
    // Only the length of the password is checked.
    EXPECT_EQ(user.Password().size(), 11);
    // Loading an agent empties the number set just before it.
    EXPECT_EQ(user.NextNumber(10), QString());
    user.LoadFromID(8);
    EXPECT_EQ(user.ID(), 8);
    user.Save();
    // Next numbers go up to index 10, the one used above; 11 is out of range.
    expectError([&] { user.NextNumber(11); }, 9, "NextNumber(11)");
    user.LoadFromID(9);
    EXPECT_EQ(user.UserDesc(), u"Cara"_s);
    // The load itself succeeds; the error comes only when the id is read, as 300 does not fit in a
    // byte.
    expectError([&] { user.ID(); }, 6, "ID of agent 300");

    const db::RecordsetPtr rs =
        m_company->openRecordset(u"SELECT COUNT(*) AS N FROM _rtblAgents WHERE cAgentName <> ''"_s);
    // Two named Anna, one Ben and two Cara rows are the five inserted above, so Save added none.
    EXPECT_EQ(rs->value(u"N"_s).toInt32(), 5);
    rs->close();
    const db::RecordsetPtr ben = m_company->openRecordset(u"SELECT cAgentName FROM _rtblAgents WHERE idAgents = 8"_s);
    EXPECT_EQ(ben->value(u"cAgentName"_s).toString(), u"Ben"_s);
    ben->close();
}

} // namespace
} // namespace qb::ledgerlink::test
