// The charge groups as the customer invoices of a shift send them: each case posts its lines
// through one of the invoices and reads the package's item lines.

#include "PosterFixture.h"

#include "accounting/BomManufacturer.h"
#include "core/clsParameters.h"
#include "shifts/CashSaleInvoices.h"
#include "shifts/CustomerInvoicePosters.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Selects the posting function and also the kind of document that `post` writes for it: type,
// payment and agent.
enum class Invoice { AccountSale, Maintenance, CashSale, Agent };

// One transaction line as stored. The amount is for the whole line, not per unit: quantity 2 with
// amount 20 is a price of 10.
struct Line {
    int document;   // which of the case's documents
    const char* rate;
    const char* qty;
    const char* amount;
    int taxCode;
    const char* store;
};

// One posting with the item lines the package should receive. The bill of materials cases leave
// `sent` and `total` empty, because they compare only what was made.
struct GroupCase {
    const char* name;
    Invoice invoice;
    Package link;
    std::vector<Line> lines;
    QStringList sent;    // code|description|qty|price|tax|store|cost code
    const char* total;   // of the import results
};

class ChargeGroupsTest : public PosterFixture {
protected:
    void SetUp() override
    {
        PosterFixture::SetUp();
        charge("A", "PAS-A");
        charge("B", "PAS-B");
        // The third argument is the number of package units in one unit sold; the fourth, false
        // for FREE, makes the charge untaxed.
        charge("SIX", "PAS-6", 6);
        charge("FREE", "PAS-F", 1, false);
        shift(u"SFT00001"_s, 7, false);
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #14 March 2026 18:00:00#"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'CS00001', NextCNNum = 'CN00001'"_s);
        state.Settings.CashSalesAcc = u"CASH"_s;
        state.ShiftUserId = 7;
    }

    // Writes the case's documents and lines, then posts them through the chosen invoice. A case
    // needs at least one line, as the first document's id is read without a check.
    void post(const GroupCase& c)
    {
        const bool agent = c.invoice == Invoice::Agent;
        const int type = c.invoice == Invoice::Maintenance ? 21 : 0;
        const int payment = c.invoice == Invoice::AccountSale ? 1 : 0;
        std::vector<std::int32_t> ids;
        for (const Line& l : c.lines) {
            // Creates documents until the line's index exists, so lines with the same index share
            // a document and the ids follow the order of the indexes.
            while (static_cast<int>(ids.size()) <= l.document)
                ids.push_back(document(u"SFT00001"_s, type, payment, "0", "0", u", CustCode, AgentCode"_s,
                                       agent ? u", 'C1', 'AG1'"_s : u", 'C1', ''"_s));
            line(ids[static_cast<std::size_t>(l.document)], l.rate, l.qty, l.amount, l.taxCode, l.store);
        }
        // The first two invoices take one loaded document, so their cases may use index 0 only.
        // The cash sales gather the documents of the shift and the agent's invoice those of AG1.
        switch (c.invoice) {
        case Invoice::AccountSale:
            customerinvoices::PostAccountSalesInvoice(state, *load(ids.front()));
            break;
        case Invoice::Maintenance:
            customerinvoices::PostInternalMaintenanceInvoice(state, *load(ids.front()));
            break;
        case Invoice::CashSale:
            cashsales::ImportSalesDocument(state, u"SFT00001"_s);
            break;
        case Invoice::Agent:
            cashsales::ImportAgentSalesDocument(state, u"AG1"_s);
            break;
        }
    }
};

TEST_F(ChargeGroupsTest, LinesGatheredPerChargeAndStore)
{
    using I = Invoice;
    using P = Package;
    // Lines are added up per charge and store, and the price is the summed amount over the package
    // quantity. In the first case A gives 2 + 1 = 3 and 20 + 10 = 30, so the price is 10, and B
    // adds 5 for a total of 35. Two SIX lines give 2 x 6 = 12 units for 24, a price of 2. Where
    // the quantity comes to 0, by a return or as entered, the price is 0 as well, and the line is
    // still sent.
    const std::vector<GroupCase> cases = {
        {"two sales of two charges", I::CashSale, P::Pastel,
         {{0, "A", "2", "20", 1, ""}, {0, "B", "1", "5", 1, ""}, {1, "A", "1", "10", 1, ""}},
         {u"PAS-A|A charge|3|10|1|001|"_s, u"PAS-B|B charge|1|5|1|001|"_s}, "35"},
        {"quantities 1, 2 and 3", I::AccountSale, P::Pastel,
         {{0, "A", "1", "10", 1, ""}, {0, "A", "2", "20", 1, ""}, {0, "A", "3", "30", 1, ""}},
         {u"PAS-A|A charge|6|10|1|001|"_s}, "60"},
        {"two stores in the order first seen", I::AccountSale, P::Pastel,
         {{0, "A", "1", "10", 1, "S2"}, {0, "A", "1", "10", 1, "S1"}, {0, "A", "1", "10", 1, "S2"}},
         {u"PAS-A|A charge|2|10|1|S2|"_s, u"PAS-A|A charge|1|10|1|S1|"_s}, "30"},
        {"six package units per unit sold", I::AccountSale, P::Pastel,
         {{0, "SIX", "1", "12", 1, ""}, {0, "SIX", "1", "12", 1, ""}}, {u"PAS-6|SIX charge|12|2|1|001|"_s}, "24"},
        {"a sale and its return", I::CashSale, P::Pastel, {{0, "A", "1", "10", 1, ""}, {1, "A", "-1", "-10", 1, ""}},
         {u"PAS-A|A charge|0|0|1|001|"_s}, "0"},
        {"quantity 0", I::AccountSale, P::Pastel, {{0, "A", "0", "10", 1, ""}}, {u"PAS-A|A charge|0|0|1|001|"_s}, "0"},
        {"an untaxed charge goes with code 0", I::AccountSale, P::Pastel, {{0, "FREE", "1", "10", 2, ""}},
         {u"PAS-F|FREE charge|1|10|0|001|"_s}, "10"},
        {"the agent's invoice keeps the line's code and one line per charge", I::Agent, P::Pastel,
         {{0, "FREE", "1", "10", 2, "S1"}, {0, "FREE", "1", "10", 3, ""}}, {u"PAS-F|FREE charge|2|10|2|001|"_s}, "20"},
        {"internal maintenance carries no tax", I::Maintenance, P::Pastel, {{0, "A", "1", "10", 1, ""}},
         {u"PAS-A|A charge|1|10|0|001|"_s}, "10"},
        {"Evolution: the default store and the package's tax type", I::AccountSale, P::Evolution,
         {{0, "A", "1", "10", 1, ""}, {0, "A", "1", "10", 1, "S1"}},
         {u"PAS-A|A charge|1|10|11|EVO|"_s, u"PAS-A|A charge|1|10|11|S1|"_s}, "20"},
        {"Xero: no store", I::CashSale, P::Xero, {{0, "A", "1", "10", 1, "S1"}, {0, "A", "1", "10", 1, ""}},
         {u"PAS-A|A charge|1|10|11||"_s, u"PAS-A|A charge|1|10|11||"_s}, "20"},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        ExecuteCompanySql(u"DELETE FROM TransactionLines"_s);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        // The cases share one shift, so the invoice number left by the case before is removed
        // along with its documents.
        ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = ''"_s);
        package.documents.clear();
        state.ClearImportResults();
        // The balance is compared with this case's lines alone, so it has to start from zero.
        state.CashSalesBalance = Currency();
        link(c.link);
        // Set for every case, yet only the Evolution lines without a store show EVO; the Pastel
        // lines show 001.
        PastelParameters()->setMultiStoreDefault(u"EVO"_s);
        post(c);
        ASSERT_EQ(package.documents.size(), 1u);
        EXPECT_EQ(str(only().itemLines()), str(c.sent));
        ASSERT_EQ(results().size(), 1);
        // The total is the last of the four fields of a result, such as the 60 in "Credit
        // Note|DOC1|1|60".
        EXPECT_EQ(str(results().front().section(u'|', 3)), c.total);
        if (c.invoice == Invoice::CashSale) {
            // The balance takes the lines as they are, whatever the document's total.
            Currency lines;
            for (const Line& l : c.lines)
                lines += money(l.amount);
            EXPECT_EQ(state.CashSalesBalance, lines);
        }
    }
}

// Records each bill of materials made.
class RecordingMaker : public BomManufacturer {
public:
    // Keeps a reference to the test's list, so the records outlast the maker, which is created by
    // the factory and owned by the code under test.
    explicit RecordingMaker(QStringList& made) : m_made(made) {}
    void CompanyPath(const QString&) override {}
    void Manufacture(const QString& bomCode, const QString& storeCode, double quantity) override
    {
        m_made << bomCode + u'|' + storeCode + u'|' + QString::number(quantity);
    }

private:
    QStringList& m_made;
};

TEST_F(ChargeGroupsTest, BillsOfMaterialsMadeAsTheirLinesAreBuilt)
{
    QStringList made;
    // The factory stays installed beyond the test and refers to a local list, so it is removed at
    // the end.
    setBomManufacturerMaker([&made] { return std::make_unique<RecordingMaker>(made); });
    // Two package units per unit sold, which shows that the quantity made is in package units: 1
    // sold makes 2, and 2 sold make 4.
    charge("KIT", "PAS-K", 2);
    ExecuteCompanySql(u"UPDATE Rates SET BOMItem = True, BOMCode = 'BOM1' WHERE Code = 'KIT'"_s);
    const std::vector<GroupCase> cases = {
        {"a sale on account: the store as grouped", Invoice::AccountSale, Package::Pastel,
         {{0, "KIT", "1", "10", 1, ""}, {0, "KIT", "2", "20", 1, "S1"}}, {}, ""},
        {"the cash sales", Invoice::CashSale, Package::Pastel, {{0, "KIT", "1", "10", 1, ""}}, {}, ""},
        {"never for an agent", Invoice::Agent, Package::Pastel, {{0, "KIT", "1", "10", 1, ""}}, {}, ""},
        {"never under Xero", Invoice::AccountSale, Package::Xero, {{0, "KIT", "1", "10", 1, ""}}, {}, ""},
    };
    // Matched to the cases by index, so both lists must keep the same order. The first case makes
    // one bill per store, and the line without a store passes an empty one on, not the default
    // store.
    const std::vector<QStringList> expected = {{u"BOM1||2"_s, u"BOM1|S1|4"_s}, {u"BOM1||2"_s}, {}, {}};
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
        made.clear();
        link(cases[i].link);
        // Switched on for each case, so the empty results for the agent and Xero come from the
        // kind of posting and not from the setting.
        PastelParameters()->setBOM(true);
        post(cases[i]);
        EXPECT_EQ(str(made), str(expected[i]));
    }
    // Without the company's setting nothing is made.
    made.clear();
    link(Package::Pastel);
    PastelParameters()->setBOM(false);
    ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
    // The first case made two bills above, so an empty list here can only come from the setting.
    post(cases[0]);
    EXPECT_TRUE(made.isEmpty());
    setBomManufacturerMaker({});
}

} // namespace
} // namespace qb::test
