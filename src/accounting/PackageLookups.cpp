#include "accounting/PackageLookups.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/WorkstationSettings.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "platform/types/Variant.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const clsPastelFields& fields()
{
    if (!PastelFields())
        PastelFields() = std::make_unique<clsPastelFields>();
    return *PastelFields();
}

// The own ledger (or MYOB) has no ledger parameters.
bool packageLinked()
{
    return UsePastelInterface() && TPInterfaceType() == 1;
}

// The folder of the Pastel Partner company the look-up reads.
QString companyFolder(bool trust)
{
    if (trust)
        return PastelPath();
    const QString business = ReadWorkstationValue(u"PastelPathBusinessCompany"_s);
    return business == u"0"_s ? QString() : business;   // "0": never set
}

// Reads the package's own data files rather than a database.
bool readsPastelFile(const PastelRecordset& rs)
{
    const std::shared_ptr<clsUser>& user = CurrentUser();
    return rs.PastelInterface() && user && user->UsePastel() && PervasiveEngineAvailable();
}

// The pattern with one letter of each occurrence of the word in brackets, which still matches
// that letter: the Evolution and Xero sources rewrite the capitals "LC" and the table's name
// wherever they stand in the text, quoted values included.
QString shielded(QString pattern, const QString& word)
{
    for (qsizetype at = pattern.indexOf(word); at >= 0; at = pattern.indexOf(word, at + 3)) {
        pattern.insert(at + 1, u']');
        pattern.insert(at, u'[');
    }
    return pattern;
}

// The description column of the record whose code column matches the code; null when none does,
// and when the linked set has no such columns (the own ledger has no bills of materials, ledger
// accounts or cost codes).
//
// LIKE keeps the case-insensitive match a database gives it; the code's wildcards are bracketed,
// which the company database, Evolution's SQL and the Xero store all read as the character itself.
// A Pastel Partner file's filter makes the LIKE an equality of the text as written, so it gets the
// code unchanged, its apostrophes too (the filter ends a value at its last apostrophe, and would
// keep a doubled one doubled); that filter drops every "%", so a code holding one would name
// another record there and finds none instead.
Variant describe(PastelRecordset& rs, const QString& table, const QString& codeColumn, const QString& descColumn,
                 const QString& code)
{
    if (codeColumn.isEmpty() || descColumn.isEmpty())
        return {};
    const bool pastelFile = readsPastelFile(rs);
    if (pastelFile && code.contains(u'%'))
        return {};
    QString pattern = pastelFile ? code : SqlLikeKey(code);
    if (!pastelFile && (EvolutionInterface() || XeroInterface()))
        pattern = shielded(shielded(pattern, u"LC"_s), table);
    rs.OpenRS(u"SELECT "_s + codeColumn + u", "_s + descColumn + u" FROM "_s + table + u" WHERE "_s + codeColumn +
              u" LIKE '"_s + pattern + u"'"_s);
    const Variant description = rs.Eof() ? Variant() : rs.GetFields(descColumn);
    rs.CloseRS();
    return description;
}

QString trimmedText(const Variant& value)
{
    return NzTyped(value, NzType::String).toString();
}

// The customer, item, supplier and cost-code look-ups read the Pastel Partner company that the
// trust flag picks (cost codes whatever the package), and nothing while no trust company is
// linked. Evolution and Xero have one company; without a package the company database is read.
QString describeInCompany(const QString& table, const QString& codeColumn, const QString& descColumn,
                          const QString& code, bool trust, bool folderAlways)
{
    if (code.isEmpty())
        return {};
    PastelRecordset rs;
    rs.setPastelInterface(TPInterfaceType() == 1);
    const bool partner = TPInterfaceType() == 1 && !EvolutionInterface() && !XeroInterface();
    if (folderAlways || partner) {
        rs.setPastelPath(companyFolder(trust));
        if (PastelPath().isEmpty())
            return {};
    }
    return trimmedText(describe(rs, table, codeColumn, descColumn, code));
}

} // namespace

Variant GetBOMDesc(const QString& code)
{
    if (code.isEmpty())
        return QString();
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    const Variant description = describe(rs, u"BOMHeader"_s, fields().BOMCode(), fields().BOMDesc(), code);
    return description.isEmpty() ? Variant(QString()) : description;
}

Variant GetAccountDesc(const QString& code)
{
    if (code.isEmpty() || XeroInterface())
        return QString();
    // Entered as main account, "/", sub-account; the package keeps them joined.
    QString account = code;
    const qsizetype slash = account.indexOf(u'/');
    if (slash >= 0)
        account.remove(slash, 1);
    PastelRecordset rs;
    rs.setPastelInterface(TPInterfaceType() == 1);
    return trimmedText(describe(rs, u"LedgerMaster"_s, fields().LedgerMasterCode(), fields().LedgerMasterDesc(), account));
}

QString GetCostCodeDesc(const QString& pstrCode, bool pboolTrust)
{
    if (XeroInterface())
        return {};
    return describeInCompany(u"CostCodes"_s, fields().CostCodeCode(), fields().CostCodeDesc(), pstrCode, pboolTrust, true);
}

QString GetCustDesc(const QString& pstrCode, bool pboolTrust)
{
    return describeInCompany(u"CustomerMaster"_s, fields().CustCode(), fields().CustDesc(), pstrCode, pboolTrust, false);
}

QString GetInvDesc(const QString& pstrCode, bool pboolTrust)
{
    return describeInCompany(u"Inventory"_s, fields().InvCode(), fields().InvDesc(), pstrCode, pboolTrust, false);
}

QString GetSuppDesc(const QString& pstrCode, bool pboolTrust)
{
    return describeInCompany(u"SupplierMaster"_s, fields().SuppCode(), fields().SuppDesc(), pstrCode, pboolTrust, false);
}

Variant GetEntryTypeDesc(std::int16_t entryType)
{
    if (entryType == 0 || XeroInterface() || !packageLinked())
        return QString();
    PastelRecordset rs;
    rs.setPastelInterface(TPInterfaceType() == 1);
    rs.OpenRS(u"SELECT * FROM LedgerParameters"_s);
    QString description;
    if (!rs.Eof()) {
        const Variant value = rs.GetFields(QString::number(entryType).rightJustified(2, u'0') + u"EntryTypeDesc"_s);
        description = value.isNull() ? QString() : value.toString();
    }
    rs.CloseRS();
    return description;
}

double PackageTaxPercentage(std::int32_t taxType)
{
    if (taxType < 1 || taxType > 10)
        return 0;
    return KnownTaxRate(static_cast<std::int16_t>(taxType)).value_or(0.0);
}

} // namespace qb
