#pragma once
// The tender of a shop sale, without its widgets: the tender lists, what choosing a tender puts
// in the received box, the change, whether Accept may be pressed, the sales-agent look-up, the
// branch's default cash-book entry type and the payment type a saved document gets.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace qb {

struct BranchDetails;

// A cash-book entry type's description and general-ledger account, as the panels show them.
struct CashbookEntryTexts {
    QString description;
    QString account;
};

enum class Tender : std::int32_t { None = -1, Cash = 0, CreditCard = 1, Cheque = 2, BankTransfer = 3, Account = 4 };

// The captions of a tender's two fields; an empty caption is a field the tender does not show.
struct TenderFieldCaptions {
    QString first;
    QString second;
};

class SaleTender {
public:
    static QStringList PaymentTypes();
    static QStringList CreditCardTypes();
    static QStringList BankTypes();
    static TenderFieldCaptions FieldCaptions(Tender tender);

    // The received box on choosing the tender: "0.00" for cash, else the payment due's text.
    static QString ReceivedOnChoosing(Tender tender, const QString& paymentDue);
    // The change box: received less due with two decimals, "0.00" when nothing is over;
    // nothing when either text is empty or no number.
    static std::optional<QString> UpdateChange(const QString& paymentDue, const QString& paymentReceived);

    struct AcceptState {
        int lineCount = 0;
        Tender tender = Tender::Cash;
        QString paymentDue;
        QString paymentReceived;
        QString customerCode;          // the Account tender's first field
        bool salesCodeRequired = false;
        bool salesCodeExists = false;
    };
    struct AcceptAnswer {
        bool accept = false;
        bool salesCodeMissing = false;  // "Sales code required" is shown
    };
    static AcceptAnswer CanAcceptSale(const AcceptState& state);
    static QString SalesCodeRequiredMessage();

    // Whether the trimmed code is the code of a sales agent; the code is compared whole.
    static bool SalesCodeExists(const QString& code);

    // The branch's entry type for the tender; 0 for Account and any other.
    static std::int16_t DefaultCashbookEntryType(Tender tender, const BranchDetails& branch);
    static CashbookEntryTexts CashbookEntryTypeTexts(std::int16_t entryType);
    // The document's payment type: 1 on account, 6 for a bank transfer under an entry type of 1
    // or more, else 0.
    static std::int32_t PaymentTypeFor(Tender tender, std::int16_t cashbookEntryType);
    static QString InactiveCustomerMessage();
};

} // namespace qb
