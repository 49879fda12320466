#pragma once
// A connected package company with the accounts, customers, suppliers, tax rate, agents and
// project that the line posting tests post to, and reads of the batches and lines written.

#include "ConnectedEvoCompany.h"
#include "core/AccountingLink/EvoPostings.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Recordset.h"
#include "platform/system/RegistryStore.h"

#include <gtest/gtest.h>

namespace qb::ledgerlink::test {

using namespace Qt::StringLiterals;

inline void link(const QString& evoInt, const QString& evoVer)
{
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, evoInt);
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoVer"_s, evoVer);
}

// In a helper process: connects to the company of the calling test's folder.
inline void connectHelper()
{
    lib::PastelEvolutionConnector c;
    c.EvoCommonConnString = c.CompanyConnString =
        u"Server=%1; User Id=sa; Password=pw; "_s.arg(qEnvironmentVariable("QB_TEST_FOLDER"));
    c.EvoCommonDBName = u"EvoCommon"_s;
    c.CompanyDBName = u"Rentals"_s;
    ASSERT_EQ(c.ConnectPastelEvolution(), QString());
}

struct Line {
    std::int32_t batch, module, account, taxType, project;
    double debit, credit, tax;
};

class EvoPostingCompany : public ConnectedEvoCompany {
protected:
    void SetUp() override
    {
        ConnectedEvoCompany::SetUp();
        link(u"1"_s, u"7.0.100"_s);
        for (const char* sql :
             {"INSERT INTO Accounts (AccountLink, Account, Description) VALUES (5, '8400', 'Bank')",
              "INSERT INTO Accounts (AccountLink, Account, Description) VALUES (6, '8410', 'Second bank')",
              "INSERT INTO Accounts (AccountLink, Account, Description) VALUES (9, '1000', 'Sales')",
              "INSERT INTO Client (DCLink, Account, Name, On_Hold) VALUES (1, 'C001', 'Acme', 0)",
              "INSERT INTO Client (DCLink, Account, Name, On_Hold) VALUES (2, 'C002', 'Held', 1)",
              "INSERT INTO Vendor (DCLink, Account, Name, On_Hold) VALUES (4, 'S001', 'Supplies', 0)",
              "INSERT INTO Vendor (DCLink, Account, Name, On_Hold) VALUES (5, 'S002', 'Held', 1)",
              "INSERT INTO TaxRate (idTaxRate, Code, Description, TaxRate) VALUES (3, 'S', 'Standard', 15)",
              "INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (2, 'Anna')",
              "INSERT INTO _rtblAgents (idAgents, cAgentName) VALUES (7, 'Ben')",
              "INSERT INTO Project (ProjectLink, ProjectCode, ProjectName) VALUES (8, 'PRJ', 'Site')"})
            m_company->execute(QString::fromLatin1(sql));
    }
    void TearDown() override
    {
        link(u"0"_s, u"0"_s);
        ConnectedEvoCompany::TearDown();
    }
    void batch(int id, int bank, int modules, int agent, const char* description, const Variant& branch)
    {
        m_company->execute(u"INSERT INTO _btblCbBatches (idBatches, cBatchDesc, iGLBankAccId, bModuleGL, bModuleAR, "_s
                           u"bModuleAP, iAgentBatchCreated, _btblCbBatches_iBranchID) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"_s,
                           {Variant(id), Variant(description), Variant(bank), Variant(modules), Variant(modules),
                            Variant(modules), Variant(agent), branch});
    }
    // A line ready to save.
    static void fill(ledgerlink::EvoLinePosting& c, const char* code, double amount)
    {
        c.setAccountCode(QString::fromLatin1(code));
        c.setTranDate(DateTime::fromDate(QDate(2026, 3, 2)));
        c.setTranDesc(u"Shift 14"_s);
        c.setTranRef(u"DEP0014"_s);
        c.setTranAmount(Currency::fromDouble(amount));
    }
    int count(const QString& table) const
    {
        const db::RecordsetPtr rs = m_company->openRecordset(u"SELECT COUNT(*) AS N FROM "_s + table);
        const int n = rs->value(u"N"_s).toInt32();
        rs->close();
        return n;
    }
    Line lastLine(const QString& table = u"_btblCbBatchLines"_s) const
    {
        const db::RecordsetPtr rs = m_company->openRecordset(u"SELECT * FROM "_s + table + u" ORDER BY idBatchLines DESC"_s);
        EXPECT_FALSE(rs->eof());
        Line l{rs->value(u"iBatchesID"_s).toInt32(), table == u"_btblCbBatchLines"_s ? rs->value(u"iModule"_s).toInt32() : 0,
               rs->value(u"iAccountID"_s).toInt32(), rs->value(u"iTaxTypeID"_s).toInt32(),
               rs->value(u"iProjectID"_s).toInt32(), rs->value(u"fDebit"_s).toDouble(),
               rs->value(u"fCredit"_s).toDouble(), rs->value(u"fTaxAmount"_s).toDouble()};
        rs->close();
        return l;
    }
    Variant batchField(int id, const QString& column, const QString& table = u"_btblCbBatches"_s) const
    {
        const db::RecordsetPtr rs = m_company->openRecordset(
            u"SELECT %1 AS V FROM %2 WHERE idBatches = %3"_s.arg(column, table).arg(id));
        const Variant v = rs->eof() ? Variant() : rs->value(u"V"_s);
        rs->close();
        return v;
    }
};

} // namespace qb::ledgerlink::test
