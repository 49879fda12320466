#pragma once
// The workstation of the cash-up tests that post to a Pastel Partner company folder through the
// built accounting-link library, in the test process and in the processes it ends on purpose.

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "platform/system/Regional.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

namespace qb::test {

// The library from the build folder, placed in this test's program folder and loaded.
inline ::testing::AssertionResult placeLedgerlink()
{
    ::testing::AssertionResult placed = linkBuiltFile(QStringLiteral("libledgerlink.so"));
    if (placed && !ledgerlink::LoadLedgerlink())
        return ::testing::AssertionFailure() << "the library did not load";
    return placed;
}

// Linked to the folder, posting as package user 1.
inline void linkPastelWorkstation(const QString& folder)
{
    UsePastelInterface() = true;
    XeroInterface() = false;
    EvolutionInterface() = false;
    PastelPath() = folder;
    Parameters() = std::make_shared<clsParameters>();
    POSParameter() = std::make_unique<clsPOSParameter>();
    CurrentUser() = std::make_shared<clsUser>();
    CurrentUser()->LoadFromId(7);
    CurrentUser()->setPasCustUserId(1);
    PastelParameters() = std::make_unique<clsPastelParameter>();
    PastelParameters()->setETAccPayments(5);
    PastelParameters()->setETNegativeReceipts(5);
    PastelParameters()->setCashOnHandAcc(QStringLiteral("8400000"));
    PastelParameters()->setCashSalesAcc(QStringLiteral("CASH"));
    clock::pin(DateTime::fromDate(QDate(2024, 4, 20), QTime(9, 30)));
}

} // namespace qb::test
