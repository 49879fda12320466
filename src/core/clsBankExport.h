#pragma once
// A party's banking details (one BankDetails row per supplier or customer) and the lines of the
// bank payment file: a header line for the company and one fixed-layout line per payment, fields
// two spaces apart, each line ended by CR LF. The supplier window edits the details, the month
// end's electronic-payment export writes the file, the word-processor documents read them.

#include "platform/types/Currency.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace qb {

class clsBankExport {
public:
    clsBankExport();

    // Loads the row of SupplierCustomerCode and SupplierOrCustomer; without one every detail is
    // at its default (the code empty, the party a customer) and RecordExists is false.
    void PopulateProps();
    // Writes the details into that party's row, adding the row when there is none.
    void SaveProps();
    // Append one line to an existing file (a missing file is the file-not-found error).
    void StandardBankExportLines(const QString& fileName) const;
    void StandardBankExportHeader(const QString& fileName) const;
    // The lines themselves, CR LF included, in the workstation's single-byte code page.
    QByteArray PaymentLine() const;
    static QByteArray HeaderLine();

    // Zeros in front up to seven characters; the argument takes the result too.
    static QString FormatTransactionCode(QString& code);
    // The company name is set and the company code has at least four characters.
    static bool ValidHeader();
    // Some row (of any party) carries the code.
    static bool TransactionCodeExists(const QString& code);
    // As above, the row of the party ownCode, ownParty left out: a party keeps its own code.
    static bool TransactionCodeExists(const QString& code, const QString& ownCode, std::int16_t ownParty);
    // The party's stored row, if any, is no longer paid electronically; its other columns stay.
    static void ClearElectronicPayment(const QString& code, std::int16_t party);

    // Kept to 20 characters, space-padded.
    QString AccountName() const { return m_accountName; }
    void setAccountName(const QString& value);
    QString AccountNumber() const { return m_accountNumber; }
    void setAccountNumber(const QString& value) { m_accountNumber = value; }
    // Position 0 to 4 of "1 = Current", "2 = Savings", "3 = Transmission", "4 = Bond", "6 = Sub - Share".
    std::int16_t AccountType() const { return m_accountType; }
    void setAccountType(std::int16_t value) { m_accountType = value; }
    // Held in cents: 1234.5 is kept as 123450.
    Currency Amount() const { return m_amount; }
    void setAmount(Currency value);
    std::int32_t BranchNumber() const { return m_branchNumber; }
    void setBranchNumber(std::int32_t value) { m_branchNumber = value; }
    std::int16_t PaymentMethod() const { return m_paymentMethod; }
    void setPaymentMethod(std::int16_t value) { m_paymentMethod = value; }
    QString TransactionCode() const { return m_transactionCode; }
    void setTransactionCode(const QString& value) { m_transactionCode = value; }
    // Kept to 15 characters, space-padded.
    QString UserReference() const { return m_userReference; }
    void setUserReference(const QString& value);
    QString SupplierCustomerCode() const { return m_code; }
    void setSupplierCustomerCode(const QString& value) { m_code = value; }
    // 0 supplier, 1 customer.
    std::int16_t SupplierOrCustomer() const { return m_party; }
    void setSupplierOrCustomer(std::int16_t value) { m_party = value; }
    bool ElectronicPayment() const { return m_electronicPayment; }
    void setElectronicPayment(bool value) { m_electronicPayment = value; }
    QString EtfFileName() const { return m_etfFileName; }
    void setEtfFileName(const QString& value) { m_etfFileName = value; }
    bool RecordExists() const { return m_recordExists; }
    void setRecordExists(bool value) { m_recordExists = value; }

    // The bank's code of a stored account type: 1, 2, 3, 4, 6; 0 for any other position.
    static std::int32_t AccountTypeCode(std::int16_t accountType);

private:
    void ClearProps();
    QString selection() const;

    QString m_transactionCode;
    QString m_accountName;
    QString m_accountNumber;
    std::int16_t m_accountType = 0;
    Currency m_amount;
    std::int32_t m_branchNumber = 0;
    std::int16_t m_paymentMethod = 0;
    QString m_userReference;
    QString m_code;
    std::int16_t m_party = 1;
    bool m_electronicPayment = false;
    QString m_etfFileName;
    bool m_recordExists = false;
};

} // namespace qb
