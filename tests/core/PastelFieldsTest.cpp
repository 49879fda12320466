#include "core/AccountingObjects.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

enum class Link { None, Myob, Partner, Evolution, Xero };

void link(Link kind, double version)
{
    UsePastelInterface() = kind != Link::None;
    TPInterfaceType() = kind == Link::None ? 0 : kind == Link::Myob ? 2 : 1;
    EvolutionInterface() = kind == Link::Evolution;
    XeroInterface() = kind == Link::Xero;
    EvolutionVersion() = kind == Link::Evolution ? version : 0;
    PastelCompanyVersion() = kind == Link::Partner ? static_cast<std::uint8_t>(version) : 0;
}

// The names that tell the sets and versions apart, the numbered ones at both ends of their range.
using Read = std::function<QString(const clsPastelFields&)>;
const std::vector<std::pair<const char*, Read>>& probes()
{
    static const std::vector<std::pair<const char*, Read>> p = {
        {"CustCode", [](const clsPastelFields& f) { return f.CustCode(); }},
        {"InvDesc", [](const clsPastelFields& f) { return f.InvDesc(); }},
        {"InvGroupDesc", [](const clsPastelFields& f) { return f.InvGroupDesc(); }},
        {"TaxParamTaxPerc", [](const clsPastelFields& f) { return f.TaxParamTaxPerc(); }},
        {"HistoryLinesDate", [](const clsPastelFields& f) { return f.HistoryLinesDate(); }},
        {"BOMCode", [](const clsPastelFields& f) { return f.BOMCode(); }},
        {"CustCategoryCode", [](const clsPastelFields& f) { return f.CustCategoryCode(); }},
        {"CustCategoryIDEvo", [](const clsPastelFields& f) { return f.CustCategoryIDEvo(); }},
        {"MultiStoreDefault", [](const clsPastelFields& f) { return f.MultiStoreDefault(); }},
        {"MultiTrnCode", [](const clsPastelFields& f) { return f.MultiTrnCode(); }},
        {"CellPhone", [](const clsPastelFields& f) { return f.CellPhone(); }},
        {"CustEmail", [](const clsPastelFields& f) { return f.CustEmail(); }},
        {"Address(0)", [](const clsPastelFields& f) { return f.Address(0); }},
        {"DelivAddress(0)", [](const clsPastelFields& f) { return f.DelivAddress(0); }},
        {"UserDefined(4)", [](const clsPastelFields& f) { return f.UserDefined(4); }},
        {"SuppAddress(4)", [](const clsPastelFields& f) { return f.SuppAddress(4); }},
        {"SuppDelivAddress(0)", [](const clsPastelFields& f) { return f.SuppDelivAddress(0); }},
        {"SuppUserDefined(0)", [](const clsPastelFields& f) { return f.SuppUserDefined(0).toString(); }},
        {"PeriodStart(12)", [](const clsPastelFields& f) { return f.LedgerParamPeriodStartThis(12); }},
        {"PeriodEnd(0)", [](const clsPastelFields& f) { return f.LedgerParamPeriodEndThis(0); }},
    };
    return p;
}

TEST(PastelFields, TheNamesFollowTheLinkedPackageAndItsVersion)
{
    struct Case {
        const char* name;
        Link kind;
        double version;
        QStringList expected;   // in the order of probes()
    };
    const QString lc = u"LC"_s;
    const QStringList own = {u"Number"_s, u"Description"_s, {}, {}, {}, {}, {}, {}, {}, {}, u"CellPhone"_s,
                             u"email"_s, u"Address1"_s, u"DAddress1"_s, u"UserDefined5"_s, {},
                             u"DeliveryAddress1"_s, {}, {}, {}};
    const QStringList evolution = {u"Account"_s, u"Description_1"_s, u"Description"_s, lc, lc,
                                   u"BomStockCode"_s, u"Code"_s, u"IdCliClass"_s, u"DefaultWhse"_s,
                                   u"WHWhseID"_s, u"Fax1"_s, u"EMail"_s, u"Post1"_s, u"Physical1"_s,
                                   // No library here: the user dictionary cannot be read.
                                   lc, u"Post5"_s, u"Physical1"_s, lc, lc, lc};
    const Case cases[] = {
        {"no package", Link::None, 0, own},
        {"MYOB", Link::Myob, 0, own},
        {"Partner 6", Link::Partner, 6,
         {u"Number"_s, u"Desc"_s, u"Desc"_s, u"TaxPercentage"_s, u"Date"_s, u"Code"_s, u"Code"_s, lc, {},
          u"StoreCode"_s, u"Cell Phone"_s, u"Email"_s, u"Address1"_s, u"Address 1"_s, u"UserDefined5"_s,
          u"Address5"_s, u"DeliveryAddress1"_s, u"User Defined1"_s, u"PeriodStart13This"_s, u"PeriodEnd01This"_s}},
        {"Partner 7", Link::Partner, 7,
         {u"Number"_s, u"Description"_s, u"Desc"_s, u"TaxPercent"_s, u"DDate"_s, u"Code"_s, u"Code"_s, lc, {},
          u"StoreCode"_s, u"Cell Phone"_s, u"Email"_s, u"Address1"_s, u"Address 1"_s, u"UserDefined5"_s,
          u"Address5"_s, u"DeliveryAddress1"_s, u"User Defined1"_s, u"PeriodStart13This"_s, u"PeriodEnd01This"_s}},
        {"Partner 11", Link::Partner, 11,
         {u"CustomerCode"_s, u"Description"_s, u"Description"_s, u"TaxPercent"_s, u"DDate"_s, u"BOMCode"_s,
          u"CCCode"_s, lc, {}, u"StoreCode"_s, u"Cell"_s, u"Email"_s, u"PostAddress01"_s, u"DelAddress01"_s,
          u"UserDefined05"_s, u"PostAddress05"_s, u"DelAddress01"_s, u"UserDefined01"_s, u"PerStartThis13"_s,
          u"PerEndThis01"_s}},
        {"Evolution 6", Link::Evolution, 6, evolution},
        {"Evolution 7.1", Link::Evolution, 7.1, evolution},
        {"Evolution 10.5", Link::Evolution, 10.5, evolution},
        {"Evolution 11", Link::Evolution, 11, evolution},
        {"Evolution unread", Link::Evolution, 101, evolution},
        {"Evolution 8.2", Link::Evolution, 8.2, QStringList(static_cast<qsizetype>(probes().size()))},
        {"Evolution 12", Link::Evolution, 12, QStringList(static_cast<qsizetype>(probes().size()))},
        {"Xero", Link::Xero, 0,
         {u"ContactCode"_s, u"Name"_s, lc, lc, lc, lc, u"XeroContactGroupID"_s, {}, {}, lc, lc, lc, lc, lc,
          u"CustUserDefinedField5"_s, lc, lc, u"SuppUserDefinedField1"_s, lc, lc}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        link(c.kind, c.version);
        const clsPastelFields f;
        ASSERT_EQ(c.expected.size(), static_cast<qsizetype>(probes().size()));
        for (std::size_t i = 0; i < probes().size(); ++i)
            EXPECT_EQ(probes()[i].second(f), c.expected[static_cast<qsizetype>(i)]) << probes()[i].first;
        for (const std::int32_t outside : {-1, 5}) {
            for (const Read& read : std::vector<Read>{
                     [outside](const clsPastelFields& p) { return p.Address(outside); },
                     [outside](const clsPastelFields& p) { return p.UserDefined(outside); },
                     [outside](const clsPastelFields& p) { return p.DelivAddress(outside); },
                     [outside](const clsPastelFields& p) { return p.SuppDelivAddress(outside); },
                     [outside](const clsPastelFields& p) { return p.SuppAddress(outside); },
                     [outside](const clsPastelFields& p) { return p.SuppUserDefined(outside).toString(); }}) {
                try {
                    read(f);
                    ADD_FAILURE() << "index " << outside << " was read";
                } catch (const Error& e) {
                    EXPECT_EQ(e.number(), err::SubscriptOutOfRange);
                }
            }
        }
        for (const std::int32_t outside : {-1, 13}) {
            EXPECT_THROW(f.LedgerParamPeriodStartThis(outside), Error);
            EXPECT_THROW(f.LedgerParamPeriodEndThis(outside), Error);
        }
    }
}

// The names are decided when the object is made: a later change of link is not seen.
TEST(PastelFields, TheNamesStayAsTheyWereAtCreation)
{
    link(Link::Partner, 11);
    const clsPastelFields f;
    link(Link::None, 0);
    EXPECT_EQ(f.CustCode(), u"CustomerCode"_s);
    EXPECT_EQ(f.Address(2), u"PostAddress03"_s);
}

// An Evolution company of our own, read through the accounting-link library as the program does.
class EvolutionUserFields : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(test::linkBuiltFile(u"libledgerlink.so"_s));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        ASSERT_TRUE(m_folder.isValid());
        db::createFileDatabase(QDir(m_folder.path()).filePath(u"EvoCommon.db"_s), u"pw"_s);
        m_company = db::createFileDatabase(QDir(m_folder.path()).filePath(u"Rentals.db"_s), u"pw"_s);
        m_company->execute(u"CREATE TABLE _rtblUserDict (idUserDict INTEGER, cTableName TEXT(30), "_s
                           u"cFieldName TEXT(30), iPageIndex INTEGER, iFieldType INTEGER)"_s);
        link(Link::Evolution, 7);
    }

    void connect()
    {
        const auto connector = ledgerlink::CreateLedgerlinkObject<ledgerlink::PastelEvolutionConnector>();
        ASSERT_NE(connector, nullptr);
        connector->EvoCommonConnString = connector->CompanyConnString =
            u"Server=%1; User Id=sa; Password=pw; "_s.arg(m_folder.path());
        connector->EvoCommonDBName = u"EvoCommon"_s;
        connector->CompanyDBName = u"Rentals"_s;
        ASSERT_EQ(connector->ConnectPastelEvolution(), QString());
    }

    void field(int id, const QString& table, const QString& name, int page = 0, int type = 0)
    {
        m_company->execute(u"INSERT INTO _rtblUserDict (idUserDict, cTableName, cFieldName, iPageIndex, "_s
                           u"iFieldType) VALUES (%1, '%2', '%3', %4, %5)"_s.arg(id).arg(table, name).arg(page).arg(type));
    }

    QTemporaryDir m_folder;
    db::ConnectionPtr m_company;
};

TEST_F(EvolutionUserFields, TheCompanysFieldsInTheirOrderAndLCPastTheLast)
{
    field(3, u"CLIENT"_s, u"ucARegion "_s);
    field(1, u"CLIENT"_s, u"ucAContact"_s);
    field(2, u"CLIENT"_s, u"ucAOther"_s, 1);   // on another page
    field(4, u"CLIENT"_s, u"ucANumber"_s, 0, 1);   // not a text field
    field(5, u"CLIENT"_s, u"ucASite"_s);
    field(6, u"Vendor"_s, u"ucVTerms"_s);
    for (int id = 10; id < 16; ++id)
        field(id, u"CLIENT"_s, u"ucAMore"_s + QString::number(id));
    ASSERT_NO_FATAL_FAILURE(connect());

    const clsPastelFields f;
    const QStringList customer = {f.UserDefined(0), f.UserDefined(1), f.UserDefined(2), f.UserDefined(3),
                                  f.UserDefined(4)};
    EXPECT_EQ(customer, QStringList({u"ucAContact"_s, u"ucARegion"_s, u"ucASite"_s, u"ucAMore10"_s, u"ucAMore11"_s}));
    EXPECT_EQ(f.SuppUserDefined(0).toString(), u"ucVTerms"_s);
    EXPECT_EQ(f.SuppUserDefined(1).toString(), u"LC"_s);
}

TEST_F(EvolutionUserFields, ThreeCustomerFieldsLeaveTheLastTwoLC)
{
    field(1, u"CLIENT"_s, u"ucAContact"_s);
    field(2, u"CLIENT"_s, u"ucARegion"_s);
    field(3, u"CLIENT"_s, u"ucASite"_s);
    ASSERT_NO_FATAL_FAILURE(connect());

    const clsPastelFields f;
    EXPECT_EQ(f.UserDefined(2), u"ucASite"_s);
    EXPECT_EQ(f.UserDefined(3), u"LC"_s);
    EXPECT_EQ(f.UserDefined(4), u"LC"_s);
    EXPECT_EQ(f.SuppUserDefined(4).toString(), u"LC"_s);
}

// A dictionary that cannot be read is no error: the five names are "LC".
TEST_F(EvolutionUserFields, ADictionaryThatCannotBeReadGivesLC)
{
    m_company->execute(u"DROP TABLE _rtblUserDict"_s);
    ASSERT_NO_FATAL_FAILURE(connect());

    const clsPastelFields f;
    EXPECT_EQ(f.UserDefined(0), u"LC"_s);
    EXPECT_EQ(f.SuppUserDefined(0).toString(), u"LC"_s);
    EXPECT_EQ(f.CustCode(), u"Account"_s);
}

} // namespace
