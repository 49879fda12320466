#include "documents/ContractInvoiceLayouts.h"
#include "documents/crHireContractWendover.h"

#include "contracts/ContractDocumentFactory.h"
#include "contracts/HireDocumentsFixture.h"
#include "platform/report/Layout.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HireContractWendoverTest : public test::HireDocumentsFixture {};

TEST_F(HireContractWendoverTest, TheHeaderHasTheStartTimeAndNoLogoEndDateOrBilling)
{
    RegisterContractInvoiceLayouts();
    contract(u"InvoiceNum = 'INV000500', ContractID = 12"_s);
    line(1, u"TRL1"_s, u"PricePerItem = 100"_s, u"2 March 2024"_s);
    line(2, u"PLT"_s, u"TariffToReservation = True, ArrivalTime = #07:15:00#"_s);
    line(3, u"ZGR1"_s, u"ArrivalTime = #06:00:00#"_s, u"1 February 2024"_s);
    const QString logo = QDir::temp().filePath(u"wendover-logo.png"_s);
    QImage(40, 20, QImage::Format_RGB32).save(logo);
    setLogo(logo);

    std::unique_ptr<IContractDocument> made = ContractDocumentFactory::Make(u"crHireContractWendover"_s);
    auto* document = dynamic_cast<crHireContractWendover*>(made.get());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->layout().missingNames(document->SectionNames(), document->ObjectNames()), QStringList());
    auto g = load();
    made->GenerateContractDocument(*g, false);

    const db::RecordsetPtr& h = document->HeaderRecordset();
    EXPECT_EQ(h->fieldCount(), 39);
    for (const char* absent : {"EndDate", "Billing", "TimeOut"})
        EXPECT_LT(h->fieldIndex(QString::fromLatin1(absent)), 0) << absent;
    EXPECT_TRUE(first(h, u"Number"_s).isNull());
    EXPECT_EQ(first(h, u"StartTime"_s).toString(), u"07:15:00"_s);
    EXPECT_EQ(first(h, u"InvoiceNumber"_s).toString(), u"INV000500"_s);
    EXPECT_EQ(first(h, u"CustIDNumber"_s).toString(), u"8001015009087"_s);
    EXPECT_EQ(first(h, u"DelAddress1"_s).toString(), u"9 Quarry Lane"_s);
    EXPECT_EQ(first(h, u"GroupNumber"_s).toInt32(), 500);
    EXPECT_EQ(first(h, u"TaxTotal"_s).toCurrency(), g->GetInvoiceInclTotal() - g->GetInvoiceExclTotal());
    EXPECT_EQ(document->Database().Tables(1).dataSource(), h);
    // A company logo set up for the other layouts does not reach this one.
    EXPECT_FALSE(document->FittedLogo().has_value());
    EXPECT_EQ(document->section(u"PageHeaderSection1"_s).findObject(u"Picture1"_s), nullptr);
    QFile::remove(logo);
}

TEST_F(HireContractWendoverTest, TheIdentityNumberIsTheDefaultPersonsForAPrivateCustomerOnly)
{
    const struct {
        bool corporate;
        const char* persons;   // applied to Persons before the run
        const char* printed;
    } cases[] = {{false, "", "8001015009087"},
                 {true, "", "<null>"},
                 {false, "IsDefaultPerson = False", "None recorded"},
                 {false, "IdNumber = Null", ""}};
    contract();
    for (const auto& c : cases) {
        ExecuteCompanySql(u"UPDATE CustomerMaster SET IsCorporateCustomer = "_s + (c.corporate ? u"True"_s : u"False"_s));
        ExecuteCompanySql(u"UPDATE Persons SET IsDefaultPerson = True, IdNumber = '8001015009087'"_s);
        if (*c.persons)
            ExecuteCompanySql(u"UPDATE Persons SET "_s + QString::fromLatin1(c.persons));
        crHireContractWendover document;
        auto g = load();
        document.GenerateReport(*g);
        EXPECT_EQ(column(document.HeaderRecordset(), u"CustIDNumber"_s), QStringList{QString::fromLatin1(c.printed)})
            << c.corporate << c.persons;
    }
}

TEST_F(HireContractWendoverTest, LinesArePricedByTypeAndLeaveOutDepositsAndTariffLines)
{
    contract();
    line(10, u"BLK"_s, u"PricePerItem = 12.5, QtyTotal = 4"_s);
    line(11, u"PLT"_s, u"PricePerHour = 100, PricePerItem = 20"_s);
    line(12, u"ZGR1"_s, u"PricePerItem = 500"_s);
    line(13, u"TRL1"_s, u"PricePerItem = 60, TariffToReservation = True"_s);
    groupCost(u"DEL"_s, 1, 115, QString(45, u'd'));
    crHireContractWendover document;
    auto g = load();
    document.GenerateReport(*g);
    const db::RecordsetPtr& lines = document.BookingLineRecordset();
    EXPECT_EQ(column(lines, u"BookingNumber"_s), (QStringList{u"10"_s, u"11"_s}));
    EXPECT_EQ(column(lines, u"InclAmount"_s), (QStringList{u"50"_s, u"120"_s}));
    EXPECT_EQ(column(lines, u"TaxAmount"_s).at(0), u"6.5217"_s);
    EXPECT_EQ(column(lines, u"Duration"_s), (QStringList{u"1"_s, u"1"_s}));
    EXPECT_EQ(column(document.AdditionalCostRecordset(), u"Description"_s), QStringList{QString(40, u'd')});
    EXPECT_TRUE(document.object(u"crGroupAdditionalCosts"_s).visible);

    // Only deposit and tariff lines, no costs: the lines come empty and still print, the costs not.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber IN (10, 11)"_s);
    ExecuteCompanySql(u"DELETE FROM GroupAdditionalCosts"_s);
    crHireContractWendover bare;
    auto h = load();
    bare.GenerateReport(*h);
    EXPECT_EQ(bare.BookingLineRecordset()->recordCount(), 0);
    EXPECT_EQ(bare.OpenSubreport(u"crGroupReservations"_s).Database().Tables(1).dataSource(), bare.BookingLineRecordset());
    EXPECT_TRUE(bare.object(u"crGroupReservations"_s).visible);
    EXPECT_FALSE(bare.object(u"crGroupAdditionalCosts"_s).visible);
    EXPECT_EQ(bare.AdditionalCostRecordset(), nullptr);
    // The deposit container alone gives no start time.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 13"_s);
    crHireContractWendover deposit;
    auto d = load();
    deposit.GenerateReport(*d);
    EXPECT_EQ(first(deposit.HeaderRecordset(), u"StartTime"_s).toString(), u"00:00:00"_s);
}

} // namespace
} // namespace qb
