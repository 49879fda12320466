#pragma once
// A Xero data store of our own in a temporary folder, and a context that names it.

#include "ledgerlink/xero/store/KesXeroData.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qb::ledgerlink::test {

class XeroStoreFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        ASSERT_TRUE(m_dir.isValid());
        m_store = lib::xero::CreateXeroStore(m_dir.path(), u"XeroCache"_s, u"pw"_s);
        auto credentials = std::make_shared<XeroCacheSettings>();
        credentials->Server = m_dir.path();
        credentials->DatabaseName = u"XeroCache"_s;
        credentials->UserId = u"sa"_s;
        credentials->Password = u"pw"_s;
        m_info = std::make_shared<XeroInfo>();
        m_info->XeroDBCredentialsInstance = credentials;
        m_info->KestraProduct = 7;
        m_info->KestraDataSetName = u"Rentals"_s;
        m_info->XeroTenantID = u"T-1"_s;
    }

    void addTenant(const QString& id, const QString& name, bool active)
    {
        m_store->execute(QStringLiteral("INSERT INTO Tenants (TenantID, TenantName, active) VALUES (?, ?, ?)"),
                         {Variant(id), Variant(name), Variant(active)});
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

} // namespace qb::ledgerlink::test
