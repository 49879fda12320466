#pragma once
// One record source of the accounting package, read through a query text that names the
// package's tables and columns by the names of clsPastelFields: the data files of a Pastel
// Partner company, the Evolution company database, the Xero data store, or the company
// database, whose own tables carry the same names, when no package is linked (and for a Pastel
// Partner company that this user or workstation cannot read).
//
// The members on a Pastel Partner file are in PastelRecordsetFile.cpp, those on a recordset in
// PastelRecordset.cpp.

#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <memory>

namespace qb {

class PastelDataSource;

// The Xero data store's table for a package table name, compared in lower case: "Contacts",
// "InventoryItems", "NotApplicable" for the package tables Xero lacks, empty for any other name.
class clsXeroTables {
public:
    static QString GetEquivalent(const QString& tableName);
};

class PastelRecordset {
public:
    PastelRecordset();
    ~PastelRecordset();
    PastelRecordset(const PastelRecordset&) = delete;
    PastelRecordset& operator=(const PastelRecordset&) = delete;

    // Lock mode 1 opens for update, any other value read-only.
    void OpenRS(const QString& text, std::int32_t lockMode = 0);
    void CloseRS();
    void MoveFirst();
    void MoveNext();
    void Requery();
    std::int32_t RecordCount();
    // A field name, LIKE or "=", and one value in apostrophes. From the first record: the first
    // one that meets the criterion becomes current; none leaves the source at EOF.
    void Find(const QString& criterion);
    void Update();
    void AddNew();
    // Asks for the Pastel Partner files; stored false while Evolution or Xero is linked.
    bool PastelInterface() const { return m_pastelInterface; }
    void setPastelInterface(bool value);
    // The Pastel Partner company folder to read instead of the default; before OpenRS.
    void setPastelPath(const QString& path) { m_companyFolder = path; }
    // BOF and EOF of the source (the C library owns the name EOF).
    bool Bof() const;
    bool Eof() const;
    // The named field of the current record; on a recordset the name exactly, with case, and
    // empty text when the source has no such field.
    Variant GetFields(const QString& name) const;
    void SetFields(const QString& name, const Variant& value);

private:
    enum class Source { PastelFile, Recordset };
    enum class Package { Company, Evolution, Xero };

    // The Pastel Partner file's side (PastelRecordsetFile.cpp).
    void fileOpen(const QString& text, std::int32_t lockMode);
    void fileMoveFirst();
    void fileFind(const QString& criterion);
    std::int32_t fileRecordCount();
    void fileSetFields(const QString& name, const Variant& value);
    void fileUpdate();

    // The recordset's query as the open rewrote it, run again by Requery.
    db::RecordsetPtr runQuery() const;

    bool m_pastelInterface = false;
    QString m_companyFolder;
    Source m_source = Source::Recordset;
    Package m_package = Package::Company;
    db::RecordsetPtr m_rs;
    QString m_query;
    std::int32_t m_lockMode = 0;
    // The Pastel Partner file's state.
    std::unique_ptr<PastelDataSource> m_file;
    bool m_batchMode = false;
    bool m_changedInBatch = false;
    bool m_adding = false;
    QString m_keyField;
};

// The three pieces of a query text that a Pastel Partner file is read by: part 1 the field list
// (empty for all fields; the key field always among them), part 2 the table name, part 3 the
// filter in the data source's syntax; any other part gives empty text. An apostrophe without its
// closing one, or "ORDER BY" without a blank before it, raises the invalid-argument error.
QString ParsePastelQuery(const QString& text, std::int32_t part, const QString& keyField = QString());

// The field name and the value of a Find criterion on a Pastel Partner file; neither "=" nor
// "LIKE" raises the invalid-argument error.
struct PastelCriterion {
    QString field;
    QString value;
};
PastelCriterion SplitPastelCriterion(const QString& criterion);

} // namespace qb
