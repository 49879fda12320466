#pragma once
// A company folder ready for a document import: periods from March 2024, tax type 1 at 14 %,
// customer C001 "Acme Hire", supplier S001, item DRILL and users 1 and 255 whose invoice series
// stand at IN000001 and ZZ000001.

#include "ledgerlink/RecordBytes.h"
#include "ledgerlink/RecordFixtures.h"

#include "ledgerlink/pastel/documents/InvoiceImport.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"

#include <QString>

#include <memory>
#include <vector>

namespace qb::ledgerlink::test {

struct DocumentCompany {
    QString folder;
    int version;

    // `version` 6 to 9 (old variant), 10, 11, 14 or 19 (new).
    static DocumentCompany make(const QString& name, int version, bool numberPerUser = true);
    QString file(const QString& name) const { return folder + u"\\"_qs + name; }

    std::unique_ptr<lib::PastelInvoiceImport> importer() const;
    // A valid invoice of C001 dated 15 April 2024 with one DRILL line: 2 at 114 inclusive, tax 1.
    std::unique_ptr<lib::PastelInvoiceImport> invoice() const;

    void setNextNumber(std::uint8_t user, std::int16_t index, const char* number) const;
    QString nextNumber(std::uint8_t user, std::int16_t index) const;
    void addCustomer(const QString& code, const QString& name, bool blocked = false, std::int16_t currency = 0) const;
    void addItem(const QString& code, bool blocked = false) const;
    void addHeader(const QString& number, std::int16_t type) const;
    void setPeriods(std::uint8_t count) const;
    void addCodeRecord(const QString& fileName, const char* code, std::size_t flagAt, std::uint8_t flag) const;

    std::vector<std::vector<lib::FieldValue>> headers() const;
    std::vector<std::vector<lib::FieldValue>> lines(bool costSync = false) const;
    std::vector<ByteArray> rows(const QString& fileName) const;
};

// The date bytes as a caller hands them.
ByteArray DateBytes(int y, int m, int d);

} // namespace qb::ledgerlink::test
