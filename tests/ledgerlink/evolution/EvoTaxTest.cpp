/*
 * Checks how the package's tax rates become the program's numbered tax types. Load reads the
 * TaxRate rows in the order of their ids into slots from 1 up, and the classes then translate
 * between slot and id without seeing later changes to the table. The first two tests use the
 * Evolution classes directly. The last one goes through the public classes, which choose an
 * implementation from the registry when setCompanyPath is called.
 */
#include "ConnectedEvoCompany.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "ledgerlink/clsTaxParameters.h"
#include "ledgerlink/evolution/clsTaxParametersEvo.h"
#include "platform/system/RegistryStore.h"

#include "platform/types/Error.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

class EvoTax : public ConnectedEvoCompany {
protected:
    // The percentage is stored as given, 15 for fifteen percent, while TaxPercentage answers in
    // hundredths, 1500. The texts go between quotes unescaped, so they must not hold an
    // apostrophe.
    void rate(int id, const char* code, const char* description, double percent)
    {
        m_company->execute(u"INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (%1, '%2', '%3', %4)"_s
                               .arg(id)
                               .arg(QString::fromLatin1(code), QString::fromLatin1(description))
                               .arg(percent));
    }
};

TEST_F(EvoTax, RatesFillTheSlotsInTheOrderOfTheirIds)
{
    // Inserted out of order on purpose: ids 1, 4 and 9 must land in slots 1, 2 and 3. The
    // fractions 0.375 and 0.125 are exact in binary, so 37.5 and 12.5 are true halves and become
    // 38 and 12.
    rate(9, "Z ", "Zero rated ", 0.375);
    rate(1, "S", "Standard", 15);
    rate(4, "E", "Exempt", 0.125);
    lib::clsTaxParametersEvo tax;
    tax.Load();
    EXPECT_EQ(tax.TaxPercentage(1), 1500);
    EXPECT_EQ(tax.TaxPercentage(2), 12);    // halves to the even number
    EXPECT_EQ(tax.TaxPercentage(3), 38);
    EXPECT_EQ(tax.EvoTaxCode(3), u"Z"_s);
    EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(4), 2);
    // An id without a rate, and id 0 too, answers -1, which cannot be mistaken for a slot.
    EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(5), -1);
    EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(0), -1);

    struct Case {
        std::int32_t slot, id, percentage;
    };
    // Slots 0 and 100 can be asked for and answer id 0, while slots 4 and 99, which have no rate,
    // answer -1. A percentage is 0 in all of these.
    for (const Case k : {Case{0, 0, 0}, Case{3, 9, 38}, Case{4, -1, 0}, Case{99, -1, 0}, Case{100, 0, 0}}) {
        EXPECT_EQ(tax.EvoTaxId(k.slot), k.id) << k.slot;
        EXPECT_EQ(tax.TaxPercentage(k.slot), k.percentage) << k.slot;
    }
    // A negative slot is outside the range and raises error 9 rather than giving a default.
    for (const auto& get : std::vector<std::function<void()>>{[&] { tax.EvoTaxId(-1); }, [&] { tax.TaxPercentage(-1); },
                                                              [&] { tax.EvoTaxCode(-1); }}) {
        try {
            get();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 9);
        }
    }

    // The descriptions are numbered like the rates, so slot 2 is id 4 here too, and the trailing
    // space of "Zero rated " is dropped.
    lib::TaxDescriptionEvo descriptions;
    descriptions.Load();
    EXPECT_EQ(descriptions.TaxDesc(3), u"Zero rated"_s);
    EXPECT_EQ(descriptions.EvoTaxId(2), 4);
    EXPECT_EQ(descriptions.TaxBoxDesc(1), QString());
}

TEST_F(EvoTax, OnlyTheLowest99IdsHaveTaxTypesAndAFailedLoadKeepsTheSlots)
{
    // One rate more than there are slots: id 99 takes the last slot and id 100 gets none.
    for (int id = 1; id <= 100; ++id)
        rate(id, "C", "Rate", id);
    lib::clsTaxParametersEvo tax;
    tax.Load();
    EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(99), 99);
    EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(100), -1);

    // Without the table the second Load cannot read anything. It must not throw, and slot 99 keeps
    // its 99 percent.
    m_company->execute(u"DROP TABLE TaxRate"_s);
    tax.Load();
    EXPECT_EQ(tax.TaxPercentage(99), 9900);
}

// The public classes serve the package the workstation is linked to: Evolution from version
// values 6, 7 and 10 only, where any other has no implementation and the forwarded members fail
// with 91.
TEST_F(EvoTax, ThePublicClassesForwardToTheLinkedPackagesImplementation)
{
    rate(4, " E ", " Exempt ", 0);
    rate(1, "S", "Standard", 15);
    struct Case {
        const char* evoInt;
        const char* evoVer;
        bool evolution;
    };
    // The version is read as a number from text, so "10.0" and " 6. " count as 10 and 6. EvoInt 0
    // stands for Pastel Partner whatever the version says.
    for (const Case k : {Case{"1", "7", true}, Case{"1", "10.0", true}, Case{"1", " 6. ", true},
                         Case{"1", "721", false}, Case{"0", "7", false}, Case{nullptr, nullptr, false}}) {
        const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
        // The registry must be written before setCompanyPath, because that call looks up the
        // linked package.
        if (k.evoInt) {
            SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, QString::fromLatin1(k.evoInt));
            SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, QString::fromLatin1(k.evoVer));
        } else {
            SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
        }
        const std::string name = k.evoInt ? std::string(k.evoInt) + "/" + k.evoVer : "none";

        lib::clsTaxParameters tax;
        lib::TaxDescription descriptions;
        // Nothing is made before CompanyPath is set.
        EXPECT_EQ(tax.EvoTaxId(1), -1) << name;
        // Even an empty path makes the implementation.
        tax.setCompanyPath(QString());
        descriptions.setCompanyPath(u"C:\\Company"_s);
        EXPECT_EQ(descriptions.CompanyPath(), u"C:\\Company"_s) << name;
        if (k.evolution) {
            tax.Load();
            descriptions.Load();
            EXPECT_EQ(tax.TaxPercentage(1), 1500) << name;
            EXPECT_EQ(tax.EvoTaxId(2), 4) << name;
            EXPECT_EQ(tax.GetKestraTaxIDFromEVOTaxID(4), 2) << name;
            EXPECT_EQ(descriptions.TaxDesc(2), u"Exempt"_s) << name;
            EXPECT_EQ(descriptions.EvoTaxCode(2), u"E"_s) << name;
            EXPECT_EQ(descriptions.TaxBoxDesc(2), QString()) << name;
            // This helper makes and loads the object in one call.
            EXPECT_EQ(lib::LoadTaxParameters(QString())->TaxPercentage(1), 1500) << name;
            continue;
        }
        // Pastel Partner answers from its tax records (none in this folder); an Evolution
        // version without an implementation has nothing to forward to.
        EXPECT_NO_THROW(tax.Load()) << name;
        if (k.evoInt && std::string(k.evoInt) == "0") {
            EXPECT_EQ(tax.TaxPercentage(1), 0) << name;
        }
        for (const auto& forwarded : std::vector<std::function<void()>>{[&] { tax.TaxPercentage(1); },
                                                                        [&] { descriptions.TaxDesc(1); }}) {
            // With Pastel Partner there is an implementation to answer, so the error 91 is
            // expected only of an Evolution version that has none.
            if (!k.evoInt || std::string(k.evoInt) == "0")
                break;
            try {
                forwarded();
                ADD_FAILURE() << name << ": no error";
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), 91) << name;
            }
        }
        // Unlike the forwarded members above, these answer with a default when there is no
        // implementation: -1 for an id and an empty text for a code.
        EXPECT_EQ(tax.EvoTaxId(1), -1) << name;
        EXPECT_EQ(descriptions.EvoTaxCode(1), QString()) << name;
        EXPECT_EQ(descriptions.GetKestraTaxIDFromEVOTaxID(4), -1) << name;
    }
}

} // namespace
} // namespace qb::ledgerlink::test
