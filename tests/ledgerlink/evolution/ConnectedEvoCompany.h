#pragma once
// A package company and common database of our own in a temporary folder, the process connected
// to both through the connector; unconnected again afterwards.

#include "ledgerlink/evolution/PastelEvolutionConnector.h"
#include "ledgerlink/evolution/sdk/ComHelper.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qb::ledgerlink::test {

class ConnectedEvoCompany : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace Qt::StringLiterals;
        lib::evo::ComHelper::reset();
        ASSERT_TRUE(m_dir.isValid());
        m_company = lib::evo::CreateEvoCompanyDatabase(m_dir.path(), u"Rentals"_s, u"pw"_s);
        lib::evo::CreateEvoCommonDatabase(m_dir.path(), u"EvoCommon"_s, u"pw"_s);
        lib::PastelEvolutionConnector c;
        c.EvoCommonConnString = c.CompanyConnString = u"Server=%1; User Id=sa; Password=pw; "_s.arg(m_dir.path());
        c.EvoCommonDBName = u"EvoCommon"_s;
        c.CompanyDBName = u"Rentals"_s;
        ASSERT_EQ(c.ConnectPastelEvolution(), QString());
    }
    void TearDown() override { lib::evo::ComHelper::reset(); }

    QTemporaryDir m_dir;
    db::ConnectionPtr m_company;
};

} // namespace qb::ledgerlink::test
