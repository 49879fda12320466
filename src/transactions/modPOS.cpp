/*
 * Serves the till with small shared procedures: saves handed straight to a short-lived data layer
 * object, fixed names for type codes, lookups of a user's supervisor and shifts, slip printing and
 * the opening of a shift. The one state kept here is the pair of price and item matrix sets. They
 * are empty until their loader has run, and they are handed out by reference, so a caller can
 * release or replace the set itself.
 */
#include "transactions/modPOS.h"

#include "transactions/clsTransactionShift.h"
#include "transactions/dlTransactions.h"

#include "items/clsItemMatricesMaster.h"
#include "items/clsPriceMatricesMaster.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "core/modGeneral/SqlText.h"
#include "platform/report/DataReport.h"
#include "platform/system/Globals.h"

#include <array>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

struct MatrixSets {
    std::shared_ptr<clsPriceMatricesMaster> prices;
    std::shared_ptr<clsItemMatricesMaster> items;
};

// Both pointers are null until LoadPriceMatrices or LoadItemMatrices runs, and again after a
// reset.
MatrixSets g_sets;

// The reset drops both sets at once; a shared pointer that a caller has copied keeps its own set
// alive.
const globals::ResetRegistrar g_reset([] { g_sets = {}; });

} // namespace

std::shared_ptr<clsPriceMatricesMaster>& PriceMatrices() { return g_sets.prices; }
std::shared_ptr<clsItemMatricesMaster>& ItemMatrices() { return g_sets.items; }

void LoadPriceMatrices()
{
    // The new set is in place before Load runs, so code reached from Load already sees it through
    // PriceMatrices().
    g_sets.prices = std::make_shared<clsPriceMatricesMaster>();
    g_sets.prices->Load();
}

void LoadItemMatrices()
{
    g_sets.items = std::make_shared<clsItemMatricesMaster>();
    g_sets.items->Load();
}

void SavePOSTransaction(clsTransaction& transaction) { dlTransactions().SaveTransaction(transaction); }

void SavePOSZeroTransaction(clsTransaction& transaction) { dlTransactions().SaveZeroTransaction(transaction); }

QString TransactionTypeName(std::int32_t transactionType)
{
    // The position in the array is the type code, so a name put in the middle would shift every
    // code after it. Code 22 has an empty name that holds its place before 23.
    static const std::array<const char*, 24> names = {
        "Sales", "Contract Payments", "Account Payments", "Deposits Paid", "Deposits Raised", "Deposits Applied",
        "Deposits Refunded", "Payouts/Credit Notes", "Unallocated Funds", "Payment Reversals", "Negative Receipts",
        "Refundable Charge", "Reservation Invoice", "Reservation Credit Note", "Contract Invoice",
        "Contract Credit Note", "Refundable Invoice", "Deposit Forfeit Invoice", "Contract Refund Cash",
        "Contract Refund Bank", "Allocated Funds", "Internal Maintenance", "", "Settlement Discount"};
    // The range is checked before the cast to size_t, where -1 would turn into a huge index. Code
    // 27, for example, gives the empty text.
    if (transactionType < 0 || transactionType >= static_cast<std::int32_t>(names.size()))
        return QString();
    return QString::fromLatin1(names[static_cast<std::size_t>(transactionType)]);
}

QString PaymentTypeName(std::int32_t paymentType)
{
    // Code 6 has no name here and falls to the default.
    switch (paymentType) {
    case -1: return u"None"_s;
    case 0: return u"Cash"_s;
    case 1: return u"On Account"_s;
    case 2: return u"In-House"_s;
    case 3: return u"In-House Group"_s;
    case 4: return u"Reservation"_s;
    case 5: return u"Group"_s;
    case 7: return u"Internal Payment"_s;
    default: return QString();
    }
}

QString OrderTypeName(std::int32_t orderType)
{
    return (orderType >= -1 && orderType <= 2) ? u"POS"_s : QString();
}

std::int16_t GetUserSupervisorId(std::int16_t userId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT SupervisorId FROM TransactionSupervisorChild WHERE UserId = "_s + SqlNumber(std::int32_t{userId}),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // Only the first row is read, should a user have several.
    const std::int16_t id = rs->eof() ? std::int16_t{0} : rs->value(u"SupervisorId"_s).toInt16();
    rs->close();
    return id;
}

bool HasClosedShiftUnderOpenSupervisorShift(std::int16_t userId)
{
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT TransactionSupervisorShift.Number FROM TransactionSupervisorShift, TransactionShift "_s
        u"WHERE TransactionSupervisorShift.Status = False "_s
        u"AND TransactionShift.SuperVisorShiftNumber = TransactionSupervisorShift.Number "_s
        u"AND TransactionShift.Status = False AND TransactionShift.CashUpStatus = False "_s
        u"AND TransactionShift.UserId = "_s + SqlNumber(std::int32_t{userId}),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool found = !rs->eof();
    rs->close();
    return found;
}

std::int32_t ScreenLayoutType(std::int32_t widthPixels, std::int32_t heightPixels)
{
    return (widthPixels == 800 && heightPixels == 600) ? 0 : 1;
}

void PrintToRolePrinter(report::DataReport& report, std::int32_t role)
{
    PrintReportOnRolePrinter(report, role);
    report.Unload();
}

void OpenUserShift()
{
    auto shift = std::make_shared<clsTransactionShift>();
    // The shift is opened before the user gets it, so an error from OpenShift leaves the active
    // shift as it was.
    shift->OpenShift();
    CurrentUser()->setActiveShift(shift);
}

} // namespace qb
