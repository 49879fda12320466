#pragma once
// Copying the linked package's customers into the own CustomerMaster: all of them, or those a
// user ticked in a list of the package's customers. Values too long for their column are not
// written but listed on a failure page; a customer that gets no code of its own is left out and
// listed too. Each customer is found, numbered and written in one transaction, so that two
// workstations importing at once never give two customers one code. Widget free: the windows
// drive it and show its progress.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace qb {

namespace ledgerlink {
class Customer;
}

// The list's columns, in order.
enum PackageCustomerColumn : int {
    pcCode, pcDescription, pcCategory, pcCreditLimit, pcExemptRef,
    pcAddress1, pcDelivAddress1 = pcAddress1 + 5, pcUDF1 = pcDelivAddress1 + 5, pcCell = pcUDF1 + 5,
    pcTel, pcFax, pcEmail, pcBlocked, pcOpenItem, pcColumnCount
};

// One package customer as the list shows it, with its account currency beside the columns.
struct PackageCustomerRow {
    QStringList values;  // pcColumnCount texts
    std::int32_t CurrencyCode = 0;
    const QString& value(int column) const { return values.at(column); }
};

// "Code", "Description", ... "OpenItem".
QStringList PackageCustomerHeaders();
// Whether the package's tax references are taken (PastelParameter's UsePastelTaxRefNo).
bool UsePastelTaxRefNoSetting();
PackageCustomerRow PackageCustomerRowOf(ledgerlink::Customer& customer, bool takeTaxRef);

struct CustomerImportFailure {
    QString CustCode;
    QString FailurePoint;
    std::int32_t MaxLen = 0;
    QString Val;
};

class CustomerImport {
public:
    // StepProgress(count) with count >= 1 sets the bar's range; -1 steps it.
    std::function<void(std::int32_t)> StepProgress;

    // Every package customer into CustomerMaster; then the failure page, when there are
    // failures, is written to TempReport.html and shown. Answers the page's path, or empty.
    QString CopyCustomersFromPastel();
    // The package's customers of at most 20 characters, in the package's order.
    std::vector<PackageCustomerRow> LoadCustomersFromPastel();
    // The ticked rows (ticked[i] for rows[i]) into CustomerMaster.
    void CopySelectedCustomers(const std::vector<PackageCustomerRow>& rows, const std::vector<bool>& ticked);
    // The failures of the last copy, in the order met.
    const std::vector<CustomerImportFailure>& Failures() const { return m_failures; }

    static QStringList FailurePageLines(const std::vector<CustomerImportFailure>& failures);
    // Empties CustomerMaster and CustomerDetails together.
    static void Clear();
    static void RemoveUnmatchedBillingDetails();
    static void RemoveUnmatchedTaxRefs();
    static void RemoveUnmatchedCorporateCustomers();
    // The row the search selects: the first with the longest agreeing start of the column's value
    // with the text (trimmed, in capitals; by Description a number is read as eight digits);
    // current when none qualifies.
    static int SearchRow(const std::vector<PackageCustomerRow>& rows, int column, const QString& text, int current);

private:
    enum class Mode { Full, Selected };
    void copyRow(const PackageCustomerRow& row, const QString& fullName, Mode mode);
    // The insert or update of the columns whose bits are set.
    const QString& writeText(std::uint64_t written, bool insert);
    void step(std::int32_t count) const
    {
        if (StepProgress)
            StepProgress(count);
    }

    std::vector<CustomerImportFailure> m_failures;
    std::map<std::uint64_t, QString> m_writeTexts;
};

} // namespace qb
