/*
 * Lists general ledger accounts and transaction codes from an Evolution company. A statement
 * builder first forms the SQL from a type or module filter and a branch filter; the list classes
 * run it, take just the code from each row, and let a GLAccount or TransactionType load itself by
 * that code. Those two wrap the class that fits the Evolution version and raise an error when
 * there is none. EvolutionLists drives the lists and copies the results into plain records. A
 * branch context counts only if it is set before loading.
 */
#include "ledgerlink/LedgerAccounts.h"

#include "ledgerlink/evolution/clsPastelEvoDML.h"
#include "ledgerlink/modLedgerlink/SharedRoutines.h"

#include "platform/types/Error.h"

using namespace Qt::Literals::StringLiterals;

namespace qb::ledgerlink::lib {

namespace {

bool servedVersion(const BackEndFlags& flags)
{
    return flags.IsEvolution && flags.ServedEvolutionVersion();
}

[[noreturn]] void outOfRange()
{
    throw Error(err::SubscriptOutOfRange, u"Subscript out of range"_s, u"Ledgerlink"_s);
}

// The branch condition of a list's statement, the column named by the table.
QString branchPieces(const QString& column, EnumEvoBranchFilter filter, std::int32_t branchId)
{
    // Each piece begins and ends with a space, because callers put AND or WHERE directly before it
    // and ORDER BY directly after. The OR forms are bracketed so that a preceding AND applies to
    // the whole of them. For branch 5, BranchOnly on Accounts_iBranchID gives " Accounts_iBranchID
    // = 5 ".
    const QString id = QString::number(branchId);
    switch (filter) {
    case EnumEvoBranchFilter::GlobalOnly:
        return u" ("_s + column + u" IS NULL "_s + u"OR "_s + column + u" = 0) "_s;
    case EnumEvoBranchFilter::BranchOnly:
        return u" "_s + column + u" = "_s + id + u" "_s;
    case EnumEvoBranchFilter::GlobalAndBranchOnly:
        return u" ("_s + column + u" IS NULL "_s + u"OR "_s + column + u" = 0 OR "_s + column + u" = "_s + id + u") "_s;
    default:
        // Any other filter leaves the statement unfinished, so that it gives no rows.
        return QString();
    }
}

QString codeText(const db::RecordsetPtr& rs, const QString& column)
{
    return DefaultForNull(rs->value(column), u"STRING"_s).toString();
}

} // namespace

GLAccount::GLAccount() : GLAccount(ReadBackEndFlags(true, false)) {}

GLAccount::GLAccount(const BackEndFlags& flags) : m_flags(flags)
{
    // Off Evolution, or with a version other than 6, 7 and 10, neither object is made;
    // LoadFromCode and values() then raise, while AccTypeToDesc answers an empty text.
    if (!m_flags.IsEvolution)
        return;
    // Version 6 uses the type's own number as its position; 7 and 10 translate it through
    // EvoGLAccTypeNumber7. Filling all 32 places here lets position() be a plain lookup.
    if (m_flags.EvolutionVersion == 6) {
        m_ver6 = std::make_unique<clsGLAccountEvoVer6>();
        for (std::int16_t n = 0; n < 32; ++n)
            m_positions[static_cast<std::size_t>(n)] = n;
    } else if (m_flags.EvolutionVersion == 7 || m_flags.EvolutionVersion == 10) {
        m_ver7 = std::make_unique<clsGLAccountEvoVer7>();
        for (std::int32_t n = 0; n < 32; ++n)
            m_positions[static_cast<std::size_t>(n)] =
                static_cast<std::int16_t>(EvoGLAccTypeNumber7(static_cast<EnumEvoGLAccType>(n)));
    }
}

const EvoGLAccountValues& GLAccount::values() const
{
    if (m_ver6)
        return *m_ver6;
    if (m_ver7)
        return *m_ver7;
    ImplementationNotSet();
}

void GLAccount::LoadFromCode(const QString& pstrCode)
{
    if (m_ver6)
        m_ver6->LoadFromCode(pstrCode);
    else if (m_ver7)
        m_ver7->LoadFromCode(pstrCode);
    else
        ImplementationNotSet();
}

std::int16_t GLAccount::position(EnumEvoGLAccType type) const
{
    const auto n = static_cast<std::int32_t>(type);
    // The table has places 0 to 31. A type of -1 or 32 raises the subscript error instead of
    // reading outside it, and EvolutionLists::LoadGLAccounts relies on that error to leave the
    // type name empty.
    if (n < 0 || n > 31)
        outOfRange();
    return m_positions[static_cast<std::size_t>(n)];
}

QString GLAccount::AccTypeToDesc(EnumEvoGLAccType Acctype) const
{
    // Version 6 looks the text up by position, so it works on an account that has not been loaded,
    // as GLAccountsStatement needs. Versions 7 and 10 give the description of the loaded account
    // and do not consult Acctype, so LoadFromCode has to come first.
    if (m_ver6)
        return m_ver6->AccTypeToDesc(position(Acctype));
    if (m_ver7)
        return m_ver7->TypeDescription();
    return QString();
}

std::int16_t GLAccount::AccTypeToPos(EnumEvoGLAccType Acctype) const
{
    // Positions are meant for version 7 onwards; version 6 answers 0 here and is filtered by
    // description instead.
    if (!m_flags.IsEvolution || m_flags.EvolutionVersion < 7)
        return 0;
    return position(Acctype);
}

TransactionType::TransactionType() : TransactionType(ReadBackEndFlags(true, false)) {}

TransactionType::TransactionType(const BackEndFlags& flags) : m_flags(flags)
{
    // One class serves every served version; for others the pointer stays empty and impl() raises
    // on first use.
    if (servedVersion(m_flags))
        m_impl = std::make_unique<clsTransactionTypeEvoVer6>();
}

clsTransactionTypeEvoVer6& TransactionType::impl() const
{
    if (!m_impl)
        ImplementationNotSet();
    return *m_impl;
}

QString GLAccountsStatement(const BackEndFlags& flags, EnumEvoGLAccType typeFilter, EnumEvoBranchFilter branchFilter,
                            std::int32_t branchId)
{
    QString sql = u"SELECT Master_Sub_Account FROM Accounts"_s;
    bool condition = false;
    if (typeFilter != EnumEvoGLAccType::None) {
        // Made just for its type table and never loaded. For position 4 on version 7 with
        // BranchOnly and branch 5, the finished text is SELECT Master_Sub_Account FROM Accounts
        // WHERE iAccountType = 4 AND Accounts_iBranchID = 5 ORDER BY Master_Sub_Account.
        const GLAccount account(flags);
        if (flags.IsEvolution && flags.EvolutionVersion == 6)
            sql += u" WHERE Account_Type = '"_s + account.AccTypeToDesc(typeFilter) + u"'"_s;
        else if (flags.IsEvolution && (flags.EvolutionVersion == 7 || flags.EvolutionVersion == 10))
            sql += u" WHERE iAccountType = "_s + QString::number(account.AccTypeToPos(typeFilter));
        condition = true;
    }
    // Without a branch piece to supply it, the space before ORDER BY has to be added by hand.
    if (branchFilter != EnumEvoBranchFilter::AllBranches)
        sql += (condition ? u" AND"_s : u" WHERE"_s) + branchPieces(u"Accounts_iBranchID"_s, branchFilter, branchId);
    else
        sql += u" "_s;
    return sql + u"ORDER BY Master_Sub_Account"_s;
}

QString TransactionCodesStatement(EnumEvolutionModule module, EnumEvoBranchFilter branchFilter, std::int32_t branchId)
{
    QString sql = u"SELECT idTrCodes, Code FROM TrCodes "_s + u"WHERE iModule = "_s +
                  QString::number(static_cast<std::int32_t>(module));
    // The module condition is always present, so a branch piece is joined with AND and never needs
    // WHERE.
    if (branchFilter == EnumEvoBranchFilter::AllBranches)
        sql += u" "_s;
    else
        sql += u" AND"_s + branchPieces(u"TrCodes_iBranchID"_s, branchFilter, branchId);
    return sql + u"ORDER BY idTrCodes"_s;
}

GLAccounts::GLAccounts() : m_flags(ReadBackEndFlags(true, false)) {}

void GLAccounts::SetEvoBranchContext(EnumEvoBranchFilter penumEvoBranchFilter, std::int32_t plngEvoBranchID)
{
    // Off Evolution the call is ignored and the filter keeps its earlier value.
    if (!m_flags.IsEvolution)
        return;
    m_branchFilter = penumEvoBranchFilter;
    m_branchId = plngEvoBranchID;
}

void GLAccounts::LoadGLAccounts(EnumEvoGLAccType& pintTypeFilter)
{
    const QString sql = GLAccountsStatement(m_flags, pintTypeFilter, m_branchFilter, m_branchId);
    const db::RecordsetPtr rs = clsPastelEvoDML().ExecuteQueryRS(sql, 1);
    // A missing recordset is treated like one without rows. Each row costs a further load by code,
    // and the entry is filed under the complete code that load produced, not the text from the
    // row.
    for (; rs && !rs->eof(); rs->moveNext()) {
        auto account = std::make_shared<GLAccount>(m_flags);
        account->LoadFromCode(codeText(rs, u"Master_Sub_Account"_s));
        Add(account, account->CompleteCode());
    }
}

TransactionTypes::TransactionTypes() : m_flags(ReadBackEndFlags(true, false)) {}

void TransactionTypes::SetEvoBranchContext(EnumEvoBranchFilter penumEvoBranchFilter, std::int32_t plngEvoBranchID)
{
    if (!m_flags.IsEvolution)
        return;
    m_branchFilter = penumEvoBranchFilter;
    m_branchId = plngEvoBranchID;
}

void TransactionTypes::LoadAllTransactionCodes(EnumEvolutionModule pintModule)
{
    const QString sql = TransactionCodesStatement(pintModule, m_branchFilter, m_branchId);
    const db::RecordsetPtr rs = clsPastelEvoDML().ExecuteQueryRS(sql, 1);
    for (; rs && !rs->eof(); rs->moveNext()) {
        auto code = std::make_shared<TransactionType>(m_flags);
        // The module goes along with the code, so that the load looks within the same module the
        // query was limited to.
        code->LoadFromCode(codeText(rs, u"Code"_s), pintModule);
        Add(code, code->Code());
    }
}

std::optional<std::vector<EvolutionLists::Code>> EvolutionLists::LoadAllTransactionCodes(std::int32_t module)
{
    // A new list is used for each call and no branch context is set, so the list's default filter
    // applies. No rows give an empty vector, not an empty optional.
    TransactionTypes types;
    types.LoadAllTransactionCodes(static_cast<EnumEvolutionModule>(module));
    std::vector<Code> out;
    for (const auto& t : types.NewEnum())
        out.push_back({t->Code(), t->Description(), t->IsDebitTran(), t->GLDebitAccCode(), t->GLCreditAccCode()});
    return out;
}

std::optional<std::vector<EvolutionLists::Account>> EvolutionLists::LoadGLAccounts(std::int32_t accountType)
{
    GLAccounts accounts;
    // A named variable is needed because LoadGLAccounts takes its filter by non-const reference,
    // to which the result of the cast could not bind.
    auto filter = static_cast<EnumEvoGLAccType>(accountType);
    accounts.LoadGLAccounts(filter);
    std::vector<Account> out;
    for (const auto& a : accounts.NewEnum()) {
        QString typeName;
        // A type the table does not know names nothing rather than losing the list.
        try {
            typeName = a->AccTypeToDesc(a->AccountType());
        } catch (const Error&) {
        }
        out.push_back({a->CompleteCode(), a->Description(), typeName});
    }
    return out;
}

} // namespace qb::ledgerlink::lib
