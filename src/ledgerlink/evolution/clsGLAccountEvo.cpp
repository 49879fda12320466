/*
 * Reads one general-ledger account by its code into plain values, and translates account types
 * between the two numberings. Both LoadFromCode methods run the same load template and differ in
 * the step they pass: version 6 guards each read by itself, while version 7 lets an error end the
 * load. The type functions need no loaded account: AccTypes is indexed by the enumeration, Texts7
 * by the number that AccTypes gives. A failed look-up returns early, so an object used again then
 * still shows the account before it.
 */
#include "ledgerlink/evolution/clsGLAccountEvo.h"

#include "platform/types/Variant.h"

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

// Rows are found by position, so their order must follow the enumeration. Bank is enumeration
// value 4, row 4 holds number 1, and Texts7[1] is "Bank" again.
struct AccType {
    const char* text6;
    std::int32_t number7;
};

// By EnumEvoGLAccType value.
constexpr std::array<AccType, 32> AccTypes{{
    {"None", 0},
    {"Accounts Payable", 26},
    {"Accounts Receivable", 25},
    {"Accumulated Profit", 11},
    {"Bank", 1},
    {"Capital", 7},
    {"Current Asset", 3},
    {"Current Liability", 5},
    {"Deferred Tax", 28},
    {"Dividends Paid", 14},
    {"Dividends Received", 15},
    {"Expense", 2},
    {"Fixed Asset", 8},
    {"Income", 4},
    {"Intangible Asset", 31},
    {"Interest Paid", 17},
    {"Inventory", 24},
    {"Investments", 22},
    {"Long Term Liability", 6},
    {"Non Current Asset", 30},
    {"Non Distributable Reserves", 29},
    {"Other Fixed Assets", 23},
    {"Other Long Term Liabilities", 21},
    {"Profit Loss On Exchange", 18},
    {"Profit Loss on Sale of Non-Current Asset", 16},
    {"Shareholders Loan", 20},
    {"Tax Expense", 12},
    {"Taxation", 27},
    {"Trading Expense", 10},
    {"Trading Income", 9},
    {"Unallocated BS", 19},
    {"Unallocated IS", 13},
}};

// By version-7 type number.
constexpr std::array<const char*, 32> Texts7{
    "Invalid",
    "Bank",
    "Expense",
    "Current Asset",
    "Income",
    "Current Liability",
    "Long Term Liability",
    "Capital",
    "Fixed Asset",
    "Trading Income",
    "Trading Expense",
    "Accumulated Profit",
    "Tax Expense",
    "Unallocated IS",
    "Dividents Paid",
    "Dividents Received",
    "Profit/Loss on Non Current Asset Sales",
    "Interest Paid",
    "Profit/Loss on Exchange",
    "Unallocated BS",
    "Share Holders Loan",
    "Other Long Term Liabilities",
    "Investments",
    "Other Fixed Assets",
    "Inventory",
    "Accounts Receivable",
    "Accounts Payable",
    "Taxation",
    "Deferred Tax",
    "Non Distributable Reserves",
    "Non Current Asset",
    "Intangible Asset",
};

// The bound 32 is the length of both tables and must change with them. A negative number has to be
// refused here, before the cast to size_t turns it into a huge index.
bool inRange(std::int32_t n)
{
    return n >= 0 && n < 32;
}

} // namespace

QString EvoGLAccTypeText6(std::int32_t type)
{
    return inRange(type) ? QString::fromLatin1(AccTypes[static_cast<std::size_t>(type)].text6) : QString();
}

std::int32_t EvoGLAccTypeNumber7(EnumEvoGLAccType type)
{
    const auto n = static_cast<std::int32_t>(type);
    return inRange(n) ? AccTypes[static_cast<std::size_t>(n)].number7 : -1;
}

QString EvoGLAccTypeText7(std::int32_t sdkType)
{
    return inRange(sdkType) ? QString::fromLatin1(Texts7[static_cast<std::size_t>(sdkType)]) : QString();
}

// The reference binds to a helper obtained from m_extended, so m_extended must stay declared
// before m_helper in the class.
EvoGLAccountValues::EvoGLAccountValues() : m_helper(m_extended.InstantiateCOMHelper()) {}

template <class Step>
void EvoGLAccountValues::load(const QString& pstrCode, bool sixteenBitIds, Step step)
{
    // The narrowing runs inside a step, before the assignment: 40000 does not fit 16 bits, so the
    // conversion throws and the member is not touched.
    const auto id = [sixteenBitIds](std::int32_t v) -> std::int32_t {
        return sixteenBitIds ? Variant(v).toInt16() : v;
    };
    evo::GLAccountPtr account;
    // The look-up is outside step, so its errors count as an unknown code in both versions.
    try {
        account = m_helper.GetGLAccount(pstrCode);
    } catch (const std::exception&) {
        return;
    }
    if (!account)
        return;
    step([&] { m_active = account->Active(); });
    step([&] { m_completeCode = account->code(); });
    evo::GLAccountPtr parent;
    step([&] { parent = account->SubAccountOfGLAccount(); });
    // The code is split only for an account with a parent: "1000>010" gives parent code "1000" and
    // sub code "010". Without a parent the whole code is its own parent code.
    if (!parent) {
        m_parentCode = m_completeCode;
        m_subCode.clear();
        m_isSubAccount = false;
    } else if (const qsizetype at = m_completeCode.indexOf(u'>'); at >= 0) {
        m_seperator = u">"_s;
        m_parentCode = m_completeCode.left(at);
        m_subCode = m_completeCode.mid(at + 1);
        m_isSubAccount = true;
    }
    step([&] { m_description = account->Description(); });
    step([&] { m_accountType = account->type(); });
    step([&] { m_allowSales = account->AllowOnSalesDocuments(); });
    if (m_allowSales) {
        step([&] { m_sInvTaxRateId = id(account->DefaultInvoicingTaxTypeID()); });
        step([&] { m_sCNTaxRateId = id(account->DefaultCreditNoteTaxTypeID()); });
    }
    step([&] { m_allowPurch = account->AllowOnPurchasesDocuments(); });
    if (m_allowPurch) {
        step([&] { m_pGRNTaxRateId = id(account->DefaultGoodsReceivedTaxTypeID()); });
        step([&] { m_pSuppReturnTaxRateId = id(account->DefaultReturnToSupplierTaxTypeID()); });
    }
}

void clsGLAccountEvoVer6::LoadFromCode(const QString& pstrCode)
{
    // Each read is guarded; a tax-type id that does not fit its 16 bits is left as it was.
    load(pstrCode, true, [](const auto& read) {
        try {
            read();
        } catch (const std::exception&) {
        }
    });
}

void clsGLAccountEvoVer7::LoadFromCode(const QString& pstrCode)
{
    // Values read before the failing one have already been replaced when the error reaches the
    // caller.
    load(pstrCode, false, [](const auto& read) { read(); });
}

} // namespace qb::ledgerlink::lib
