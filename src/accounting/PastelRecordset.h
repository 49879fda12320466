#pragma once
// One record source of the accounting package, read through a query text that names the
// package's tables and columns by the names of clsPastelFields. Without a package (and for a
// Pastel Partner company while its data files cannot be read here) the text runs on the company
// database, whose own tables carry the same names.

#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>

namespace qb {

class PastelRecordset {
public:
    // Asks for the Pastel Partner files; stored false while Evolution or Xero is linked.
    bool PastelInterface() const { return m_pastelInterface; }
    void setPastelInterface(bool value);
    // The Pastel Partner company folder to read instead of the default.
    void setPastelPath(const QString& path) { m_pastelPath = path; }

    // Lock mode 1 opens for update, any other value read-only. Every "#" of the text is dropped.
    void OpenRS(const QString& text, std::int32_t lockMode = 0);
    void CloseRS();
    void MoveFirst();
    void MoveNext();
    // EOF and BOF of the package recordset (the C library owns the name EOF).
    bool Bof() const;
    bool Eof() const;
    std::int32_t RecordCount() const;
    // From the first record: the first one that meets the criterion becomes current; none
    // leaves the source at EOF.
    void Find(const QString& criterion);
    // The named field of the current record (the name exactly, with case); empty text when the
    // source has no such field.
    Variant GetFields(const QString& name) const;

private:
    bool m_pastelInterface = false;
    QString m_pastelPath;
    db::RecordsetPtr m_rs;
};

} // namespace qb
