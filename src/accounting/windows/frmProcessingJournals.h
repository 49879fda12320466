#pragma once
// "Processing Journals": a manual journal of one amount from a debit account to a credit account
// (each a ledger account, a customer or a supplier) posted into the linked Pastel Partner
// company's journal batch, and kept in JournalProcessing when both lines went through. The rules
// are ManualJournal's; the window maps its controls to them.

#include "accounting/ManualJournal.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>

class QComboBox;
class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace qb {

class TextBox;

class frmProcessingJournals : public QDialog {
    Q_OBJECT
public:
    explicit frmProcessingJournals(QWidget* parent = nullptr);
    ~frmProcessingJournals() override;

    // Opens the report window on a report type; without it View Journal History is greyed.
    std::function<void(std::int32_t reportType)> openReportHistory;

    void Form_Load();
    void cboAccountType_Click(int index);
    void btnAccount_Click(int index);
    void btnEntryType_Click();
    void dpJournalDate_Change();
    void txtAmount_Validate(bool& cancel);
    void btnAccept_Click();
    void btnCancel_Click();
    void btnViewHistory_Click();

    // What the controls hold, as the rules take it.
    ManualJournalEntry Entry() const;

    QLabel* lblDate = nullptr;
    QDateEdit* dpJournalDate = nullptr;
    QLabel* lblEntryType = nullptr;
    TextBox* txtEntryType = nullptr;
    QPushButton* btnEntryType = nullptr;
    QLabel* lblDescription = nullptr;
    TextBox* txtDescription = nullptr;
    QLabel* lblAmount = nullptr;
    TextBox* txtAmount = nullptr;
    QLabel* lblInclusive = nullptr;
    QLabel* lblDebitAccount = nullptr;
    QLabel* lblCreditAccount = nullptr;
    std::array<QLabel*, 2> lblAccountType{};
    std::array<QComboBox*, 2> cboAccountType{};
    std::array<TextBox*, 2> txtAccount{};
    std::array<QPushButton*, 2> btnAccount{};
    std::array<QLabel*, 2> lblTaxType{};
    std::array<QComboBox*, 2> cboTaxType{};
    std::array<QLabel*, 2> lblItemCode{};
    std::array<QComboBox*, 2> cboItemCode{};
    QLabel* lblRemarks = nullptr;
    QPlainTextEdit* txtRemarks = nullptr;
    QLabel* lblHistory = nullptr;
    QPushButton* btnViewHistory = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void fillTaxLists();
    void fillCustomerItems(int index);
    void clearEntry();
    // Runs a handler; an error that escapes it is shown and the window goes on.
    void guarded(const std::function<void()>& work);
};

} // namespace qb
