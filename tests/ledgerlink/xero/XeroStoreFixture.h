#pragma once
// A Xero data store of our own in a temporary folder, and a context that names it.

#include "ledgerlink/modLedgerlink/Tallyway.h"
#include "ledgerlink/xero/store/KesXeroData.h"

#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsXeroSettings.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qb::ledgerlink::test {

// A context of tenant "T-1" that names the store in the folder.
inline std::shared_ptr<XeroInfo> XeroStoreContext(const QString& folder)
{
    using namespace Qt::StringLiterals;
    auto credentials = std::make_shared<XeroCacheSettings>();
    credentials->Server = folder;
    credentials->DatabaseName = u"XeroCache"_s;
    credentials->UserId = u"sa"_s;
    credentials->Password = u"pw"_s;
    auto info = std::make_shared<XeroInfo>();
    info->XeroDBCredentialsInstance = credentials;
    info->KestraProduct = 7;
    info->KestraDataSetName = u"Rentals"_s;
    info->XeroTenantID = u"T-1"_s;
    return info;
}

inline db::ConnectionPtr CreateXeroStoreIn(const QString& folder)
{
    return lib::xero::CreateXeroStore(folder, QStringLiteral("XeroCache"), QStringLiteral("pw"));
}

// Links the workstation to the store of our own in the folder as the accounting start would: the
// built library loaded from the program folder, the Xero settings naming the store, Xero on and
// the package's names made for it.
inline void LinkWorkstationToXero(const QString& folder)
{
    using namespace Qt::StringLiterals;
    EXPECT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
    EXPECT_TRUE(qb::ledgerlink::LoadLedgerlink());
    auto settings = std::make_shared<clsXeroSettings>();
    settings->Server = folder;
    settings->UserId = u"sa"_s;
    settings->Password = u"pw"_s;
    settings->DatabaseName = u"XeroCache"_s;
    ActiveXeroSettings() = settings;
    TPInterfaceType() = 1;
    UsePastelInterface() = true;
    XeroInterface() = true;
    // The package's names follow the interface at their creation.
    PastelFields() = std::make_unique<clsPastelFields>();
}

// A store made in the folder, and the workstation linked to it.
inline db::ConnectionPtr LinkWorkstationToXeroStore(const QString& folder)
{
    db::ConnectionPtr store = CreateXeroStoreIn(folder);
    LinkWorkstationToXero(folder);
    return store;
}

class XeroStoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_store = CreateXeroStoreIn(m_dir.path());
        m_info = XeroStoreContext(m_dir.path());
    }

    void addTenant(const QString& id, const QString& name, bool active)
    {
        m_store->execute(QStringLiteral("INSERT INTO Tenants (TenantID, TenantName, active) VALUES (?, ?, ?)"),
                         {Variant(id), Variant(name), Variant(active)});
    }
    // An organisation that the companion fetched for an API client id.
    void addClientTenant(const QString& clientId, const QString& id, const QString& name)
    {
        m_store->execute(
            QStringLiteral("INSERT INTO Tenants (TenantID, TenantName, active, XeroAPIClientID) VALUES (?, ?, ?, ?)"),
            {Variant(id), Variant(name), Variant(true), Variant(clientId)});
    }
    std::int32_t count(const QString& table)
    {
        const auto rs = m_store->openRecordset(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table);
        return rs->value(QStringLiteral("n")).toInt32();
    }

    QTemporaryDir m_dir;
    db::ConnectionPtr m_store;
    std::shared_ptr<XeroInfo> m_info;
};

// The store with the companion's starts counted instead of made.
class XeroSaveFixture : public XeroStoreFixture {
protected:
    void SetUp() override
    {
        XeroStoreFixture::SetUp();
        lib::setTallywayStarter([this](const QString&, const QString&) {
            ++m_starts;
            return true;
        });
    }

    int m_starts = 0;
};

} // namespace qb::ledgerlink::test
