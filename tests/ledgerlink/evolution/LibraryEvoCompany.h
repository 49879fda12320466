#pragma once
// The accounting-link library placed in the program's folder and loaded, with a package company
// and common database of our own in a temporary folder: what a test of the program's road
// through the library starts from.

#include "core/LoadLedgerlink.h"
#include "ledgerlink/evolution/sdk/EvoCompanySchema.h"
#include "platform/db/Connection.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qb::ledgerlink::test {

struct LibraryEvoCompany {
    // Call with ASSERT_NO_FATAL_FAILURE.
    void load(const QString& commonName)
    {
        using namespace Qt::StringLiterals;
        ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
        ASSERT_TRUE(LoadLedgerlink());
        ASSERT_TRUE(folder.isValid());
        company = lib::evo::CreateEvoCompanyDatabase(folder.path(), u"Rentals"_s, u"pw"_s);
        lib::evo::CreateEvoCommonDatabase(folder.path(), commonName, u"pw"_s);
    }

    QTemporaryDir folder;
    db::ConnectionPtr company;
};

} // namespace qb::ledgerlink::test
