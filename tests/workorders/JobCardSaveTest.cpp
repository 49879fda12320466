/*
 * Checks what saving a job card computes and writes. JobCardSave holds on to a work order and a
 * list of lines, prices each line, and derives the tax and discount totals from them; static calls
 * decide the next status, the credit limit, the service readings and the change. The pricing tests
 * feed it rates from a map, while the database tests run real saves and read the tables back.
 * Tests alter the work order or the lines after JobCardSave is built and expect it to see the
 * change. Several database tests check that a failed save leaves both the tables and the objects
 * in memory as they were.
 */
#include "workorders/JobCardSave.h"

#include "contracts/clsQuotationHeader.h"
#include "contracts/clsQuotationLines.h"
#include "core/clsParameters.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/clsItem.h"
#include "items/clsItemDetailsVehicle.h"
#include "workorders/JobCardLines.h"
#include "workorders/WorkOrderFixture.h"
#include "workorders/clsWorkOrder.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency money(const char* text) { return *Currency::parse(QString::fromUtf8(text)); }

// Text amounts are stored as given, and the quantity gets the "X " prefix that the line format
// uses. "0" as discount or custom price means there is none, so a line built without them is
// priced from its rate.
JobCardLine line(const char* qty, const char* code, const char* amount, const char* taxCode,
                 const char* discountPerc = "0", const char* customPrice = "0")
{
    JobCardLine l;
    l.qty = u"X "_s + QString::fromUtf8(qty);
    l.code = QString::fromUtf8(code);
    l.amount = QString::fromUtf8(amount);
    l.taxCode = QString::fromUtf8(taxCode);
    l.serviceCharge = u"0"_s;
    l.discountPerc = QString::fromUtf8(discountPerc);
    l.customPrice = QString::fromUtf8(customPrice);
    l.costCode = u"CC"_s;
    return l;
}

// Tax code 0 carries no tax, 1 carries 15 %.
class TaxTable {
public:
    // The table is copied in the initializer list, before the body changes it, and the destructor
    // puts the copy back. A fixture only has to hold one of these as a member.
    TaxTable() : m_saved(TaxTypes())
    {
        TaxTypes()[0].TaxPercentage = u"0"_s;
        TaxTypes()[1].TaxPercentage = u"15"_s;
    }
    ~TaxTable() { TaxTypes() = m_saved; }

private:
    // The reference is stripped so that this is a real copy. A reference member would alias the
    // live table, and the destructor would restore nothing.
    std::remove_reference_t<decltype(TaxTypes())> m_saved;
};

class JobCardPricing : public ::testing::Test {
protected:
    JobCardPricing()
    {
        m_workOrder.setWOType(u"External"_s);
        // A code that is not in the map has the rate zero, not an empty optional. The lookup reads
        // m_rates at each call, so a test may still change the rates.
        m_save.setRateInclLookup([this](const QString& code) -> std::optional<Currency> {
            const auto it = m_rates.find(code);
            return it == m_rates.end() ? Currency() : it->second;
        });
    }
    TaxTable m_tax;
    std::map<QString, Currency> m_rates{{u"OIL"_s, money("100")}, {u"SVC"_s, money("5")}, {u"FILTER"_s, money("20")}};
    clsWorkOrder m_workOrder;
    JobCardLines m_lines;
    // Built from the two members declared above it, so it must stay below them. Tests reach it
    // through those members, by setting the type or replacing the lines.
    JobCardSave m_save{m_workOrder, m_lines};
};

TEST_F(JobCardPricing, LinePricingRule)
{
    m_save.setServiceCharge(u"SVC"_s, money("10"));
    // OIL: 2 x 100 less 10.5 % is 179, discount 21. FILTER at 12.50 is 7.50 below its rate of 20,
    // and without 15 % tax that is 6.52. FILTER at 30 lies above the rate, so there is no
    // discount.
    m_lines.lines() = {
        line("2", "OIL", "179.00", "0", "10.5"),           // 200 less 10.5 %
        line("1", "FILTER", "12.50", "1", "10", "12.50"),  // custom price: discount % back to 0
        line("1", "FILTER", "30.00", "1", "0", "30.00"),   // above the list value
        line("1", "SVC", "11.50", "1"),                    // the service-charge line keeps its amount
    };
    const struct {
        const char* price;
        const char* discount;
    } expected[] = {{"179.00", "21.00"}, {"12.50", "6.52"}, {"30.00", "0"}, {"11.50", "0"}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        // Pricing is not read-only: for the line with a custom price it also writes the discount
        // percentage back to "0", as checked after the loop.
        const std::optional<JobCardLinePrice> p = m_save.PriceLine(i, Currency());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->price, money(expected[i].price));
        EXPECT_EQ(p->discount, money(expected[i].discount));
    }
    EXPECT_EQ(m_lines.lines()[1].discountPerc, u"0"_s);
    // Only the custom price resets the percentage; a line priced from its rate keeps it.
    EXPECT_EQ(m_lines.lines()[0].discountPerc, u"10.5"_s);

    // With an overall discount the line discount grows by the tax-exclusive share of it.
    EXPECT_EQ(m_save.PriceLine(0, money("10"))->discount, money("38.90"));

    // Without a service-charge percentage the code is an ordinary charge, priced from its rate.
    m_save.setServiceCharge(u"SVC"_s, Currency());
    // The line now costs 1 x 5, its rate, and no longer the 11.50 it carries.
    EXPECT_EQ(m_save.PriceLine(3, Currency())->price, money("5.00"));

    m_lines.lines()[0].amount = u"abc"_s;
    // An amount that cannot be read gives no price at all, so callers must test the result before
    // using it.
    EXPECT_FALSE(m_save.PriceLine(0, Currency()));
}

TEST_F(JobCardPricing, InternalAndSupplierLinesKeepTheirAmounts)
{
    // By the external rule this line would cost 2 x 100 less 10 %, which is 180. The expected
    // 50.00 shows that neither the rate nor the percentage is applied to these types.
    m_lines.lines() = {line("2", "OIL", "50.00", "1", "10", "0")};
    for (const auto* type : {"Internal", "Supplier"}) {
        SCOPED_TRACE(type);
        m_workOrder.setWOType(QString::fromUtf8(type));
        const std::optional<JobCardLinePrice> p = m_save.PriceLine(0, Currency());
        ASSERT_TRUE(p);
        EXPECT_EQ(p->price, money("50.00"));
        EXPECT_EQ(p->discount, Currency());
    }
}

TEST_F(JobCardPricing, TaxTotalAfterOverallDiscount)
{
    m_lines.lines() = {line("1", "OIL", "115.00", "1"), line("1", "OIL", "100.00", "0")};
    // 115.00 less 10 % is 103.50, and the 15 % tax contained in it is 13.50. The second line has
    // tax code 0 and adds nothing.
    EXPECT_EQ(m_save.GetJobCardTaxTotal(money("10")), money("13.50"));
    m_workOrder.setWOType(u"Supplier"_s);
    EXPECT_EQ(m_save.GetJobCardTaxTotal(money("10")), money("13.50"));
    m_workOrder.setWOType(u"Internal"_s);
    // Internal work orders carry no tax, whatever the tax codes of their lines.
    EXPECT_EQ(m_save.GetJobCardTaxTotal(money("10")), Currency());
}

TEST_F(JobCardPricing, DiscountTotalLeavesOutTheServiceChargeLine)
{
    m_save.setServiceCharge(u"SVC"_s, money("10"));
    m_lines.lines() = {
        line("2", "OIL", "179.00", "0", "10.5"),
        line("1", "OIL", "130.00", "0", "0", "130.00"),  // above the list value: valued at its amount
        line("1", "SVC", "50.00", "0"),
    };
    // The first line gives 21.00 plus 10 % of 179.00, that is 38.90, and the second gives 10 % of
    // 130.00, that is 13.00. The service charge line would have added another 5.00.
    EXPECT_EQ(m_save.GetJobCardDiscountTotal(money("10")), money("51.90"));
    // 51.90 of the values 200 and 130 is 15.7273 %. The call takes no argument and builds on the
    // total just worked out, so GetJobCardDiscountTotal has to run first.
    EXPECT_EQ(m_save.EffectiveDiscountPerc(), money("15.7273"));

    m_workOrder.setWOType(u"Internal"_s);
    EXPECT_EQ(m_save.GetJobCardDiscountTotal(money("10")), Currency());
    EXPECT_EQ(m_save.EffectiveDiscountPerc(), Currency());
}

TEST(JobCardSaveAccept, StatusTable)
{
    using S = JobCardAcceptPlan::Save;
    // The last four columns are the plan, the others are the work order. A completed order without
    // an invoice number stays completed and asks. With a number it becomes "Invoiced", unless it
    // is a cash sale not paid in full, such as 40 of 100, which becomes "Cash - Outstanding". For
    // a customer on account the payment does not matter.
    const struct {
        const char* status;
        bool quote;
        const char* invNum;
        const char* custCode;
        const char* invoiceAmount;
        const char* payment;
        const char* newStatus;
        S save;
        bool completionCheck;
        bool askInvoice;
    } rows[] = {
        {"New", true, "", "C1", "0", "0", "Quotation", S::Quotation, false, false},
        {"New", false, "", "C1", "0", "0", "Workshop", S::Lines, true, false},
        {"Quotation", true, "", "C1", "0", "0", "Quotation", S::Quotation, false, false},
        {"Quotation Accepted", false, "", "C1", "0", "0", "Workshop", S::Lines, false, false},
        {"Workshop", false, "", "C1", "0", "0", "Workshop", S::Lines, true, false},
        {"Completed", false, "", "CASH", "100", "0", "Completed", S::Lines, false, true},
        {"Completed", false, "INV1", "C1", "100", "0", "Invoiced", S::Lines, false, false},
        {"Completed", false, "INV1", "CASH", "100", "40", "Cash - Outstanding", S::Lines, false, false},
        {"Invoiced", false, "INV1", "CASH", "100", "40", "Cash - Outstanding", S::Nothing, false, false},
        {"Invoiced", false, "INV1", "CASH", "100", "100", "Invoiced", S::Nothing, false, false},
        {"Invoiced", false, "INV1", "C1", "100", "0", "Invoiced", S::Nothing, false, false},
        {"Cash - Outstanding", false, "INV1", "CASH", "100", "0", "Cash - Outstanding", S::Nothing, false, false},
        // No cash-sales account set: a work order without a customer (internal) is no cash sale.
        {"Invoiced", false, "INV1", "", "100", "0", "Invoiced", S::Nothing, false, false},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.status) + " " + r.invNum + " " + r.custCode);
        clsWorkOrder wo;
        wo.setStatus(QString::fromUtf8(r.status));
        wo.setQuote(r.quote);
        wo.setInvNum(QString::fromUtf8(r.invNum));
        wo.setCustCode(QString::fromUtf8(r.custCode));
        wo.setInvoiceAmount(money(r.invoiceAmount));
        wo.setPayment(money(r.payment));
        // The cash account is passed in as "CASH" for each row with a customer code and left empty
        // for the row without one, where two empty codes must not count as a match.
        const JobCardAcceptPlan plan = JobCardSave::PlanAccept(wo, *r.custCode ? u"CASH"_s : QString());
        EXPECT_EQ(plan.status, QString::fromUtf8(r.newStatus));
        EXPECT_EQ(plan.save, r.save);
        EXPECT_EQ(plan.completionCheck, r.completionCheck);
        EXPECT_EQ(plan.askInvoiceUpdate, r.askInvoice);
    }
}

TEST(JobCardSaveAccept, CreditLimitCheck)
{
    // Available credit is the limit less what is owed: 1000 - 400 = 600. A total of 600 passes and
    // 600.01 raises the question. A limit of 0 means no limit, and the override skips the
    // question.
    const struct {
        const char* name;
        const char* limit;
        const char* owed;
        const char* total;
        bool overrideOn;
        bool answer;
        bool supervisor;
        bool goesOn;
        bool asked;
        const char* refusal;
    } rows[] = {
        {"limit 0", "0", "500", "1000", false, false, false, true, false, ""},
        {"equal to available", "1000", "400", "600", false, false, false, true, false, ""},
        {"override on", "1000", "400", "900", true, false, false, true, false, ""},
        {"exceeded, No", "1000", "400", "600.01", false, false, true, false, true, ""},
        {"Yes, supervisor fails", "1000", "400", "900", false, true, false, false, true, "Invalid supervisor password."},
        {"Yes, supervisor valid", "1000", "400", "900", false, true, true, true, true, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        bool asked = false;
        bool supervisorAsked = false;
        QString refusal;
        const bool goesOn = JobCardSave::CheckCreditLimit(
            money(r.limit), money(r.owed), money(r.total), r.overrideOn,
            [&](const QString&) {
                // The flags record whether each callback ran, because the return value alone does
                // not show if the user was bothered needlessly.
                asked = true;
                return r.answer;
            },
            [&] {
                supervisorAsked = true;
                return r.supervisor;
            },
            &refusal);
        EXPECT_EQ(goesOn, r.goesOn);
        EXPECT_EQ(asked, r.asked);
        // The supervisor is asked only after a Yes. In the row answered No the supervisor would
        // agree, yet the save stops without a refusal text.
        EXPECT_EQ(supervisorAsked, r.asked && r.answer);
        EXPECT_EQ(refusal, QString::fromUtf8(r.refusal));
    }
    // The available credit can be negative when more is owed than the limit allows, and it is
    // shown with two decimals.
    EXPECT_EQ(JobCardSave::CreditLimitQuestion(money("-150.5")),
              u"Total Due Exceeds Credit Limit for Customer.\r\nAvailable Credit: -150.50\r\n"
              "Do you wish to Continue with the Transaction?"_s);
}

TEST(JobCardSaveAccept, ServiceReadingsDecision)
{
    int asked = 0;
    // Builds a callback with a fixed answer that counts its calls. The counter is shared by
    // reference, but the answer is copied, because the parameter is gone by the time the callback
    // runs.
    const auto ask = [&](bool answer) {
        return [&asked, answer] {
            ++asked;
            return answer;
        };
    };
    // The callback would answer No, so the true result shows that it was not consulted. The
    // question is put only when the first flag is on and the second is off; with both off nothing
    // is recorded.
    EXPECT_TRUE(JobCardSave::RecordsServiceReadings(true, true, ask(false)));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(JobCardSave::RecordsServiceReadings(true, false, ask(true)));
    EXPECT_FALSE(JobCardSave::RecordsServiceReadings(true, false, ask(false)));
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(JobCardSave::RecordsServiceReadings(false, true, ask(false)));
    EXPECT_FALSE(JobCardSave::RecordsServiceReadings(false, false, ask(true)));
    EXPECT_EQ(asked, 2);
}

TEST(JobCardSaveAccept, ChangeOfThePaymentPanel)
{
    // Change is what was received less what is due: 120.5 - 100.00 = 20.50. Nothing received on
    // 100.00 gives 0.00 and not a negative amount, while a negative due of -12.30 is paid out as
    // 12.30. If either text does not convert there is no change.
    const struct {
        const char* due;
        const char* received;
        std::optional<const char*> change;
    } rows[] = {
        {"100.00", "0.00", "0.00"}, {"100.00", "100.00", "0.00"}, {"100.00", "120.5", "20.50"},
        {"-12.30", "0.00", "12.30"}, {"", "0.00", std::nullopt},  {"abc", "0.00", std::nullopt},
        {"10", "", std::nullopt},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.due) + " / " + r.received);
        const std::optional<QString> change =
            JobCardSave::CalculateChange(QString::fromUtf8(r.due), QString::fromUtf8(r.received));
        // Must stop the test on a mismatch, since the expected value is dereferenced below on the
        // strength of the actual one.
        ASSERT_EQ(change.has_value(), r.change.has_value());
        if (change) {
            EXPECT_EQ(*change, QString::fromUtf8(*r.change));
        }
    }
    EXPECT_EQ(JobCardSave::FormatPaymentReceived(u"5"_s), u"5.00"_s);
    // A text that does not convert comes back unchanged, so what the user typed is not lost.
    EXPECT_EQ(JobCardSave::FormatPaymentReceived(u"abc"_s), u"abc"_s);
}

class JobCardSaveDatabase : public test::WorkOrderDatabase {
protected:
    void SetUp() override
    {
        // The base class runs first, because the insert below needs its company database.
        WorkOrderDatabase::SetUp();
        Parameters() = std::make_shared<clsParameters>();
        // No rate lookup is set in this fixture, so lines are priced from this row: OIL at 100
        // with tax code 1.
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('OIL', 'Oil', True, 1, 100)"_s);
        m_workOrder.setWONumber(5);
        m_workOrder.setWOType(u"External"_s);
        m_workOrder.setCustCode(u"C1"_s);
        m_workOrder.setLastJobNumber(3);
    }

    void TearDown() override
    {
        // The steps of SetUp are undone in reverse, so the shared parameters are released while
        // the database is still there.
        Parameters().reset();
        WorkOrderDatabase::TearDown();
    }

    // A COUNT query returns one row even when nothing matches, so there is no check for an empty
    // result. The condition is pasted into the SQL as it stands.
    static std::int32_t rows(const QString& table, const QString& where)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM "_s + table + u" WHERE "_s + where,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const std::int32_t n = rs->value(u"N"_s).toInt32();
        rs->close();
        return n;
    }

    static Variant value(const QString& sql, const QString& column)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Without a matching row the result is an empty Variant; with several, only the first is
        // read. The value is taken before the recordset is closed.
        Variant v = rs->eof() ? Variant() : rs->value(column);
        rs->close();
        return v;
    }

    TaxTable m_tax;
    clsWorkOrder m_workOrder;
    JobCardLines m_lines;
    JobCardSave m_save{m_workOrder, m_lines};
};

TEST_F(JobCardSaveDatabase, LinesReplaceTheUninvoicedOnesAndSetTheTotals)
{
    // Three rows that differ in one respect each: work order 5 not invoiced, work order 5
    // invoiced, and another work order. Only the first may be replaced by the save.
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl, InvNum) VALUES (5, 'OLD', 1, 10, '')"_s);
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl, InvNum) VALUES (5, 'BILLED', 1, 20, 'INV7')"_s);
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl, InvNum) VALUES (6, 'OTHER', 1, 30, '')"_s);
    m_lines.lines() = {line("2", "OIL", "179.00", "1", "10.5")};

    QString error;
    // The braces hold the total, the overall discount and the agent code, which the save copies to
    // the work order.
    ASSERT_TRUE(m_save.SaveJobCardLines({money("179.00"), Currency(), u"S9"_s}, &error)) << error.toStdString();

    EXPECT_EQ(rows(u"WorkOrderLines"_s, u"WorkOrderCode = 5 AND RateCode = 'OLD'"_s), 0);
    EXPECT_EQ(rows(u"WorkOrderLines"_s, u"WorkOrderCode = 5 AND InvNum = 'INV7'"_s), 1);
    EXPECT_EQ(rows(u"WorkOrderLines"_s, u"WorkOrderCode = 6"_s), 1);
    const QString saved = u"SELECT * FROM WorkOrderLines WHERE WorkOrderCode = 5 AND RateCode = 'OIL'"_s;
    EXPECT_EQ(value(saved, u"PriceIncl"_s).toCurrency(), money("179.00"));
    // The line stores its discount without tax: 200 - 179 = 21, and 21 / 1.15 = 18.26. The work
    // order's own discount, checked below, keeps the 21.00 with tax.
    EXPECT_EQ(value(saved, u"Discount"_s).toCurrency(), money("18.26"));
    EXPECT_EQ(value(saved, u"JobNumber"_s).toInt32(), 3);
    EXPECT_EQ(value(saved, u"QTY"_s).toCurrency(), money("2"));

    EXPECT_EQ(m_workOrder.PastelAgentCode(), u"S9"_s);
    EXPECT_EQ(m_workOrder.TotalAmount(), money("179.00"));
    // The 15 % tax contained in 179.00 is 23.35.
    EXPECT_EQ(m_workOrder.TaxAmount(), money("23.35"));
    EXPECT_EQ(m_workOrder.DiscountAmount(), money("21.00"));
}

TEST_F(JobCardSaveDatabase, EmptyListClearsTheUninvoicedLines)
{
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl, InvNum) VALUES (5, 'OLD', 1, 10, '')"_s);
    // Old totals are put in place first, so that the zeros below prove the save resets them and
    // does not just skip an empty list.
    m_workOrder.setTaxAmount(money("9"));
    m_workOrder.setDiscountAmount(money("9"));
    QString error;
    ASSERT_TRUE(m_save.SaveJobCardLines({money("0.00"), Currency(), QString()}, &error)) << error.toStdString();
    EXPECT_EQ(count(u"WorkOrderLines"_s), 0);
    EXPECT_EQ(m_workOrder.TaxAmount(), Currency());
    EXPECT_EQ(m_workOrder.DiscountAmount(), Currency());
}

TEST_F(JobCardSaveDatabase, FailureAfterTheDeleteKeepsTheOldLines)
{
    ExecuteCompanySql(u"INSERT INTO WorkOrderLines (WorkOrderCode, RateCode, QTY, PriceIncl, InvNum) VALUES (5, 'OLD', 1, 10, '')"_s);
    // The delete still runs; every insert then fails.
    ExecuteCompanySql(u"ALTER TABLE WorkOrderLines DROP COLUMN CustomAmount"_s);
    m_lines.lines() = {line("1", "OIL", "100.00", "1")};
    // A marker value: the save may set the totals only once the lines are written, so 7 must
    // survive the failure.
    m_workOrder.setTotalAmount(money("7"));

    QString error;
    EXPECT_FALSE(m_save.SaveJobCardLines({money("100.00"), Currency(), u"S9"_s}, &error));
    EXPECT_FALSE(error.isEmpty());
    // The old row is still there although its delete had run, so the delete and the inserts have
    // to share one transaction.
    EXPECT_EQ(rows(u"WorkOrderLines"_s, u"WorkOrderCode = 5 AND RateCode = 'OLD'"_s), 1);
    EXPECT_EQ(m_workOrder.TotalAmount(), money("7"));
    EXPECT_EQ(m_lines.count(), 1);
}

TEST_F(JobCardSaveDatabase, SecondQuotationSaveUpdatesOneHeader)
{
    // Two lines are saved first and one afterwards, so a second save that only added or updated
    // lines would leave too many rows.
    m_lines.lines() = {line("1", "OIL", "100.00", "1"), line("1", "OIL", "50.00", "1", "0", "50.00")};
    QString error;
    ASSERT_TRUE(m_save.SaveJobCardQuotation({money("150.00"), Currency(), u"S1"_s}, 4, &error)) << error.toStdString();
    EXPECT_EQ(m_workOrder.QuotationAmount(), money("150.00"));

    m_lines.lines().removeLast();
    ASSERT_TRUE(m_save.SaveJobCardQuotation({money("100.00"), Currency(), u"S2"_s}, 4, &error)) << error.toStdString();

    EXPECT_EQ(count(u"QuotationHeader"_s), 1);
    const QString header = u"SELECT * FROM QuotationHeader WHERE WONumber = 5"_s;
    EXPECT_EQ(value(header, u"AgentCode"_s).toString(), u"S2"_s);
    EXPECT_EQ(value(header, u"TotalAmount"_s).toCurrency(), money("100.00"));
    const std::int32_t id = value(header, u"ID"_s).toInt32();
    EXPECT_EQ(rows(u"QuotationLines"_s, u"WONumber = 5"_s), 1);
    // The remaining line must point to the header that was kept. A new header, or lines still tied
    // to an old one, would fail here.
    EXPECT_EQ(rows(u"QuotationLines"_s, u"QuotationID = "_s + QString::number(id)), 1);
    // Saving a quotation writes no job card lines; those come with the conversion.
    EXPECT_EQ(count(u"WorkOrderLines"_s), 0);
    EXPECT_EQ(m_workOrder.QuotationAmount(), money("100.00"));
}

TEST_F(JobCardSaveDatabase, AcceptedQuotationConvertsOnce)
{
    clsQuotationHeader header;
    header.setWONumber(5);
    header.setAgentCode(u"S1"_s);
    header.setTotalAmount(money("179"));
    header.setDiscountPerc(money("2.05"));
    // The header is saved before the line is filled in, because the line stores the header's ID.
    header.Save();
    clsQuotationLines q;
    q.setWONumber(5);
    q.setQuotationID(header.Id());
    q.setRateCode(u"OIL"_s);
    q.setLineQty(money("2"));
    q.setAmountInc(money("179"));
    q.setTaxCode(1);
    q.Save();

    int asked = 0;
    const auto answer = [&asked](bool yes) {
        return [&asked, yes] {
            ++asked;
            return yes;
        };
    };
    QString error;
    // A second object for the same work order number, so the refusal leaves the status of
    // m_workOrder alone. It has to come first, while the order has no lines yet.
    clsWorkOrder other;
    other.setWONumber(5);
    other.setStatus(u"Quotation Accepted"_s);
    JobCardSave refused(other, m_lines);
    // After a No the status still moves on to "Workshop", but nothing is copied and the call
    // returns false.
    EXPECT_FALSE(refused.OpenAcceptedQuotation(answer(false), &error));
    EXPECT_EQ(other.Status(), u"Workshop"_s);
    EXPECT_EQ(count(u"WorkOrderLines"_s), 0);

    m_workOrder.setStatus(u"Quotation Accepted"_s);
    // A Yes copies the quotation's line, its agent code and its discount percentage to the work
    // order.
    EXPECT_TRUE(m_save.OpenAcceptedQuotation(answer(true), &error)) << error.toStdString();
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(m_workOrder.Status(), u"Workshop"_s);
    EXPECT_EQ(m_workOrder.PastelAgentCode(), u"S1"_s);
    EXPECT_EQ(m_workOrder.DiscountPerc(), money("2.05"));
    EXPECT_EQ(value(u"SELECT * FROM WorkOrderLines WHERE WorkOrderCode = 5"_s, u"PriceIncl"_s).toCurrency(), money("179"));

    // Opened again, or converted from a second workstation: no second copy.
    EXPECT_TRUE(m_save.OpenAcceptedQuotation(answer(true), &error));
    // The second opening succeeds without putting the question again, so the count stays at 2.
    EXPECT_EQ(asked, 2);
    // A direct call bypasses the question, so the existing lines themselves have to stop a second
    // copy.
    EXPECT_EQ(m_save.ConvertQuotationToJobCard(&error), JobCardSave::Conversion::AlreadyHasLines);
    EXPECT_EQ(count(u"WorkOrderLines"_s), 1);
}

TEST_F(JobCardSaveDatabase, CompletionRecordsTheServiceReadings)
{
    {
        // The inner scope ends this object before the test goes on, so the item used below comes
        // from the database.
        clsItem seeded;
        seeded.setDescription(u"Truck"_s);
        seeded.setMaintenanceDue(true);
        seeded.Details().setCurrentKM(money("1000"));
        seeded.Save(u"TRK"_s);
    }
    m_workOrder.setWOType(u"Internal"_s);
    m_workOrder.setStatus(u"Workshop"_s);
    const DateTime day = DateTime::fromDate(QDate(2026, 12, 28));
    const DateTime time = DateTime::fromTime(QTime(15, 30));
    // Sets the status and the completion time on the work order; the readings are recorded by a
    // separate call.
    m_save.Complete(day, time);
    EXPECT_EQ(m_workOrder.Status(), u"Completed"_s);
    EXPECT_EQ(m_workOrder.CompletedTime(), time);

    clsItem item;
    item.LoadFromId(u"TRK"_s);
    QString error;
    // The interval text is checked before anything changes, so the item is still due for
    // maintenance.
    EXPECT_FALSE(m_save.RecordServiceReadings(item, u"abc"_s, false, &error));
    EXPECT_TRUE(item.MaintenanceDue());

    // A failing write leaves the item and the work order as they were.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE UPDATE ON ItemDetailsVehicle "
                                       u"BEGIN SELECT RAISE(ABORT, 'refused'); END"_s);
    // The trigger makes each update of the vehicle details abort, so the failure comes from the
    // database and not from the input.
    EXPECT_FALSE(m_save.RecordServiceReadings(item, u"5000"_s, false, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_TRUE(item.MaintenanceDue());
    // The next service value is checked in memory too: the call must undo what it had already set
    // on the item, not only roll back the tables.
    EXPECT_EQ(item.Details().NextServiceKM(), Currency());
    EXPECT_FALSE(m_workOrder.IsServiced());
    // The item's own row is unchanged although the trigger sits on another table, so both updates
    // must succeed or fail together.
    EXPECT_TRUE(value(u"SELECT MaintenanceDue FROM Item WHERE Code = 'TRK'"_s, u"MaintenanceDue"_s).toBool());
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);

    // The same item object is used again, which works only because the failed call restored it.
    ASSERT_TRUE(m_save.RecordServiceReadings(item, u"5000"_s, false, &error)) << error.toStdString();
    EXPECT_TRUE(m_workOrder.IsServiced());
    const QString details = u"SELECT * FROM ItemDetailsVehicle WHERE Code = 'TRK'"_s;
    EXPECT_EQ(value(details, u"RecurringMaintenanceValue"_s).toCurrency(), money("5000"));
    // Current reading 1000 plus the interval 5000 gives the next service at 6000.
    EXPECT_EQ(value(details, u"NextServiceKM"_s).toCurrency(), money("6000"));
    EXPECT_FALSE(value(u"SELECT MaintenanceDue FROM Item WHERE Code = 'TRK'"_s, u"MaintenanceDue"_s).toBool());
}

} // namespace
} // namespace qb
