/*
 * Gives callers one recordset interface over Pastel data files, the company database, an Evolution
 * company or the Xero cache. OpenRS chooses the source and records it in m_source and m_package;
 * the other methods branch on m_source, going either to m_file or to m_rs. For recordsets it also
 * keeps the adapted query and lock mode, from which runQuery serves both the first opening and
 * Requery. OpenRS therefore has to come before reading, moving or writing.
 */
#include "accounting/PastelRecordset.h"

#include "accounting/PastelDataSource.h"
#include "core/AccountingLink/EvoCompanyQuery.h"
#include "core/AccountingLink/XeroCacheQuery.h"
#include "core/AccountingWorkstation.h"
#include "core/LoadLedgerlink.h"
#include "core/clsPastelEvoTables.h"
#include "core/clsUser.h"
#include "core/clsXeroSettings.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/AccountingInterface.h"
#include "platform/db/DbError.h"
#include "platform/types/Error.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {

// Matches without regard to case and has three outcomes: a Xero table name, "NotApplicable" for
// known tables without a counterpart, and empty text for unknown names. Only the empty one keeps
// OpenRS from running a query; "CustomerMaster" and "SupplierMaster" both become "Contacts".
QString clsXeroTables::GetEquivalent(const QString& tableName)
{
    const QString name = tableName.toLower();
    if (name == u"customermaster"_s || name == u"deliveryaddresses"_s || name == u"suppliermaster"_s)
        return u"Contacts"_s;
    if (name == u"inventory"_s)
        return u"InventoryItems"_s;
    static const QStringList notApplicable = {u"accountuser"_s,    u"costcodes"_s,    u"inventoryparameters"_s,
                                              u"inventorygroups"_s, u"multistore"_s,   u"salesmanmaster"_s,
                                              u"ledgermaster"_s,    u"bommast"_s,      u"bomheader"_s};
    if (notApplicable.contains(name))
        return u"NotApplicable"_s;
    return QString();
}

namespace {

// The package's table name of the text replaced by its equivalent, and every "LC" (a column the
// package lacks) by two apostrophes, so that it reads as empty text. An empty result opens
// nothing.
QString rewriteForPackage(const QString& text, bool xero)
{
    const QString table = ParsePastelQuery(text, 2);
    const QString equivalent = xero ? clsXeroTables::GetEquivalent(table) : clsPastelEvoTables::GetEquivalent(table);
    if (xero && equivalent.isEmpty())
        return QString();
    // The guard on an empty table name matters because QString::replace with an empty search text
    // would insert the equivalent throughout the query.
    QString rewritten = text;
    if (!table.isEmpty())
        rewritten.replace(table, equivalent);
    rewritten.replace(u"LC"_s, u"''"_s);
    return rewritten;
}

Error objectRequired()
{
    return Error(err::ObjectRequired, u"Object required"_s, u"PastelRecordset"_s);
}

} // namespace

// m_rs starts as a closed recordset rather than null, so CloseRS before any OpenRS raises the
// object-closed error.
PastelRecordset::PastelRecordset()
    : m_companyFolder(PastelPath()), m_rs(std::make_shared<db::Recordset>())
{
}

// Defined here because destroying m_file needs the complete PastelDataSource type.
PastelRecordset::~PastelRecordset() = default;

void PastelRecordset::setPastelInterface(bool value)
{
    // An Evolution or Xero link overrides the caller's wish, since OpenRS tests this flag first
    // and would otherwise never reach the branches for those packages.
    m_pastelInterface = value && !EvolutionInterface() && !XeroInterface();
}

void PastelRecordset::OpenRS(const QString& text, std::int32_t lockMode)
{
    if (m_pastelInterface) {
        const std::shared_ptr<clsUser>& user = CurrentUser();
        // All three conditions must hold: a current user, that user's Pastel setting and an
        // available engine. The data source is created on the first such opening and reused by
        // later ones.
        if (user && user->UsePastel() && PervasiveEngineAvailable()) {
            m_source = Source::PastelFile;
            if (!m_file)
                m_file = std::make_unique<PastelDataSource>();
            fileOpen(text, lockMode);
            return;
        }
        // A user or workstation that cannot read the files reads the company database's tables.
        m_package = Package::Company;
    } else if (EvolutionInterface()) {
        m_package = Package::Evolution;
    } else if (XeroInterface()) {
        m_package = Package::Xero;
    } else {
        m_package = Package::Company;
    }
    // Resets the source in case this object read a Pastel file before; otherwise the other methods
    // would keep going to m_file.
    m_source = Source::Recordset;
    m_lockMode = lockMode;
    switch (m_package) {
    case Package::Company:
        m_query = text;
        m_query.remove(u'#');
        break;
    case Package::Evolution:
        m_query = rewriteForPackage(text, false);
        break;
    case Package::Xero:
        m_query = rewriteForPackage(text, true);
        // No equivalent: the recordset made with the object stays, closed.
        if (m_query.isEmpty())
            return;
        break;
    }
    // m_rs is replaced only once the query has returned, so an error raised in runQuery leaves the
    // previous recordset in place.
    m_rs = runQuery();
}

// Builds a fresh recordset from the stored m_package, m_query and m_lockMode. The lock mode counts
// for the company database alone, where 1 gives optimistic locking and other values read-only.
db::RecordsetPtr PastelRecordset::runQuery() const
{
    switch (m_package) {
    case Package::Evolution:
        return ledgerlink::NewEvoCompanyQuery()->ExecuteQueryRS(m_query, 1);
    case Package::Xero: {
        const std::shared_ptr<clsXeroSettings>& settings = ActiveXeroSettings();
        if (!settings)
            throw objectRequired();
        const std::unique_ptr<ledgerlink::XeroCacheQuery> query = ledgerlink::NewXeroCacheQuery();
        query->SetCredentials(NewXeroCacheSettings(*settings));
        return query->Query(m_query);
    }
    case Package::Company:
        break;
    }
    return OpenCompanyRecordset(m_query, db::CursorType::Static,
                                m_lockMode == 1 ? db::LockType::Optimistic : db::LockType::ReadOnly);
}

void PastelRecordset::CloseRS()
{
    if (m_source == Source::PastelFile) {
        m_file->Close();
        return;
    }
    // A null recordset, as left by a failed Evolution query, closes silently, while closing one
    // that is already closed raises an error.
    if (!m_rs)
        return;
    if (!m_rs->isOpen())
        throw db::objectClosed();
    m_rs->close();
}

void PastelRecordset::MoveFirst()
{
    if (m_source == Source::PastelFile) {
        fileMoveFirst();
        return;
    }
    // Bof and eof being true together means there are no rows, so there is no first one to move
    // to.
    if (m_rs && !(m_rs->bof() && m_rs->eof()))
        m_rs->moveFirst();
}

void PastelRecordset::MoveNext()
{
    if (m_source == Source::PastelFile) {
        m_file->GetNext();
        return;
    }
    if (m_rs && !m_rs->eof())
        m_rs->moveNext();
}

void PastelRecordset::Requery()
{
    // A file source only returns to its first record, whereas a recordset is replaced by running
    // the stored query again. The check for a closed one keeps Requery from reopening what CloseRS
    // closed.
    if (m_source == Source::PastelFile) {
        MoveFirst();
        return;
    }
    if (!m_rs)
        throw objectRequired();
    if (!m_rs->isOpen())
        throw db::objectClosed();
    m_rs = runQuery();
}

std::int32_t PastelRecordset::RecordCount()
{
    if (m_source == Source::PastelFile)
        return fileRecordCount();
    return m_rs ? m_rs->recordCount() : 0;
}

void PastelRecordset::Find(const QString& criterion)
{
    if (m_source == Source::PastelFile) {
        fileFind(criterion);
        return;
    }
    // Each search starts at the first row, so repeating a criterion does not step on to the next
    // match.
    MoveFirst();
    if (!m_rs || m_rs->eof())
        return;
    if (m_package == Package::Company) {
        QString text = criterion;
        text.remove(u'#');
        m_rs->find(text);
        return;
    }
    // The package's recordset is searched by equality on the field the criterion names; the
    // value keeps its apostrophes.
    QString text = criterion;
    // "Code LIKE 'AB1'" first becomes "Code = 'AB1'", then is split at the first equals sign into
    // "Code" and "'AB1'" and joined again with single spaces. Later equals signs stay in the
    // value; a criterion with none raises an error.
    text.replace(u"LIKE"_s, u"="_s);
    const qsizetype equals = text.indexOf(u'=');
    if (equals < 0)
        throw Error::invalidProcedureCall(u"PastelRecordset"_s);
    m_rs->find(text.left(equals).trimmed() + u" = "_s + text.mid(equals + 1).trimmed());
}

void PastelRecordset::Update()
{
    if (m_source == Source::PastelFile) {
        fileUpdate();
        return;
    }
    if (!m_rs)
        throw objectRequired();
    m_rs->update();
}

void PastelRecordset::AddNew()
{
    // For a file source no call is made on m_file here; m_adding alone notes that a new record was
    // begun.
    if (m_source == Source::Recordset) {
        if (!m_rs)
            throw objectRequired();
        m_rs->addNew();
    }
    m_adding = true;
}

bool PastelRecordset::Bof() const
{
    if (m_source == Source::PastelFile)
        return false;
    // A failed Evolution query reads as an empty source.
    return !m_rs || m_rs->bof();
}

bool PastelRecordset::Eof() const
{
    if (m_source == Source::PastelFile) {
        // Status 4, no such key, is not the end: a failed key read keeps its position, so Eof
        // stays false after it.
        const std::int16_t status = m_file->Status();
        return status == 8 || status == 9;
    }
    if (!m_rs)
        return true;
    if (!m_rs->isOpen())
        return false;
    return m_rs->eof();
}

Variant PastelRecordset::GetFields(const QString& name) const
{
    if (m_source == Source::PastelFile)
        return m_file->FieldValue(name);
    if (!m_rs || !m_rs->isOpen())
        return Variant(QString());
    // Names are compared with regard to case here, and an unknown one gives empty text, whereas
    // the file source ignores case and raises an error for a name it does not know.
    for (int i = 0; i < m_rs->fieldCount(); ++i) {
        if (m_rs->field(i).name() == name)
            return m_rs->field(i).value();
    }
    return Variant(QString());
}

void PastelRecordset::SetFields(const QString& name, const Variant& value)
{
    if (m_source == Source::PastelFile) {
        fileSetFields(name, value);
        return;
    }
    // Unlike GetFields, which answers a null recordset with empty text, writing to one raises an
    // error so that the value is not lost silently.
    if (!m_rs)
        throw objectRequired();
    m_rs->setValue(name, value);
}

} // namespace qb
