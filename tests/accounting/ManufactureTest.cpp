#include "accounting/clsManufacture.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// A component of our own behind the seam: it records the calls and raises what it is told.
struct Workshop {
    QString companyPath;
    QStringList made;
    std::optional<Error> failure;
};

class RecordingManufacturer : public BomManufacturer {
public:
    explicit RecordingManufacturer(Workshop& w) : m_w(w) {}
    void CompanyPath(const QString& folder) override { m_w.companyPath = folder; }
    void Manufacture(const QString& bomCode, const QString& storeCode, double quantity) override
    {
        if (m_w.failure)
            throw *m_w.failure;
        m_w.made << bomCode + u'|' + storeCode + u'|' + QString::number(quantity);
    }

private:
    Workshop& m_w;
};

class Manufacture : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        PastelPath() = u"/pastel/co1"_s;
    }
    void TearDown() override
    {
        setBomManufacturerMaker({});
        PastelPath().clear();
        CompanyConnection().reset();
    }
    void install()
    {
        setBomManufacturerMaker([this] { return std::make_unique<RecordingManufacturer>(m_workshop); });
    }

    // ErrorNumber|ReferenceNumber|ReferenceType|Description|InternalError|ErrorDescription, in order.
    static QStringList logged()
    {
        QStringList rows;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, ErrorDescription "
            "FROM ErrorLog ORDER BY ID"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext()) {
            QStringList row;
            for (int i = 0; i < 6; ++i)
                row << rs->field(i).value().toString();
            rows << row.join(u'|');
        }
        rs->close();
        return rows;
    }

    Workshop m_workshop;
};

TEST_F(Manufacture, WithoutTheComponentCreationAndTheCallAreEachShownAndLogged)
{
    prompts().expectMsgBox("Error 429 - ActiveX component can't create object");
    clsManufacture m;
    prompts().expectMsgBox("Error 91 - Object variable or With block variable not set");
    m.Manufacture(u"BOM1"_s, u"001"_s, Currency::fromInt(1));
    EXPECT_EQ(logged(), (QStringList{
                            u"7|Manufacture|Kestra.Ledgerlink |Not registered|429|ActiveX component can't create object"_s,
                            u"9|Manufacture|Kestra.Interop.Ledgerlink |Not registered|91|"
                            "Object variable or With block variable not set"_s,
                        }));
    ASSERT_EQ(prompts().recorded().size(), 2u);
    EXPECT_EQ(prompts().recorded()[0].buttons, ui::Buttons::OK);
}

TEST_F(Manufacture, TheComponentBuildsInTheCompanyWithTheQuantityAsANumber)
{
    install();
    clsManufacture m;
    EXPECT_EQ(m_workshop.companyPath, u"/pastel/co1"_s);
    m.Manufacture(u"BOM1"_s, u"002"_s, Currency::fromDouble(2.5));
    EXPECT_EQ(m_workshop.made, QStringList{u"BOM1|002|2.5"_s});
    EXPECT_TRUE(logged().isEmpty());
}

TEST_F(Manufacture, FailuresOfTheCallAreLoggedByTheirNumber)
{
    install();
    const struct {
        std::int32_t number;
        const char* description;
        const char16_t* row;
    } cases[] = {
        {BomCodeMissing, "Bill 'BOM9' not found", u"8|Manufacture|BOM9|BOM Code missing in Pastel|-2146232832|Bill 'BOM9' not found"},
        {5, "Store closed", u"10|Manufacture|BOM9|Unspecified error|5|Store closed"},
    };
    QStringList expected;
    for (const auto& c : cases) {
        m_workshop.failure = Error(c.number, QString::fromUtf8(c.description));
        clsManufacture m;
        prompts().expectMsgBox(u"Error "_s + QString::number(c.number) + u" - "_s + QString::fromUtf8(c.description));
        m.Manufacture(u"BOM9"_s, u"001"_s, Currency::fromInt(3));
        expected << QString::fromUtf16(c.row);
    }
    EXPECT_EQ(logged(), expected);
}

} // namespace
} // namespace qb::test
