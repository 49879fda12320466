#include "customers/CustomerCodes.h"

#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/CodeLetters.h"
#include "customers/clsCustomer.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// The new-code cases of a customer named from the package that the generator's own table lacks.
TEST(NewCustomerCode, APackageCustomerNamedLikeAnotherSeriesCountsOnFromItsOwn)
{
    CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    Parameters() = std::make_shared<clsParameters>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->setBranchID(301);
    BranchTable() = {AllBranchesEntry()};
    BranchEntry branch;
    branch.Id = 301;
    BranchTable().push_back(branch);

    struct Case {
        const char16_t* adjective;
        QStringList stored;
        const char16_t* expected;
    };
    const Case cases[] = {
        // ACA001 does not continue "ACM": the ACM series is asked, holds nothing, and AC0001 is free.
        {u"", {u"ACA001"_s}, u"AC0001"},
        // ... and when AC0001 is taken the search counts on from it.
        {u"", {u"ACA001"_s, u"AC0001"_s}, u"AC0002"},
        {u"", {u"AC0041"_s}, u"AC0042"},
        {u"", {u"AC9999"_s}, u"ACA001"},
        // Branch letters with an apostrophe are looked up like any other.
        {u"O'", {u"O'A001"_s}, u"O'A002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.expected).toStdString());
        BranchTable().back().BranchAdjective = QString::fromUtf16(c.adjective);
        ExecuteCompanySql(u"DELETE * FROM CustomerMaster"_s);
        for (const QString& code : c.stored)
            ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number) VALUES (?)"_s, {Variant(code)});
        clsCustomer customer;
        CustomerCodes codes(customer);
        codes.Description = u"Acme Tools"_s;
        EXPECT_EQ(codes.CreateNewCustCode(), QString::fromUtf16(c.expected));
    }
    // The letter after Y is A, never Z.
    EXPECT_EQ(NextCodeLetter(u"Y001"_s), u"A001"_s);
    CurrentUser().reset();
    Parameters().reset();
    CompanyConnection().reset();
}

} // namespace
} // namespace qb
