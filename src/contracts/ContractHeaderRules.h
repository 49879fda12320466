#pragma once
// The hire contract window's header rules without widgets: what a
// changed start or end date does (refused and put back, left, or repriced), the status list's
// choice and the tabs that refuse to open. The window reads the pickers and the contract, calls
// these, and writes back what they decide.

#include <QDate>
#include <QString>

#include <optional>
#include <vector>

namespace qb {

inline constexpr auto OrderNumberBlankRequiredMessage = u"Order Number  required.";

enum class BillingKind { Plain, MonthlyContainer, MonthlyHire, MonthlyRecovery };
// Tested in this order: container, hire, recovery.
BillingKind BillingKindOf(bool monthlyContainer, bool monthlyHire, bool monthlyRecovery);

enum class HeaderIcon { Information, Warning };

struct DateChange {
    QDate Start;              // the pickers as they stand after the change
    QDate End;
    QDate StoredStart;        // the contract's stored dates
    QDate StoredEnd;
    QDate StoredIncrement;
    bool UserChange = false;  // the picker itself holds the focus
    bool HasLines = false;
    bool LineOnRent = false;
    bool PricedBulkMovements = false;
    BillingKind Kind = BillingKind::Plain;
    int BillingMonth = 1;     // 1 to 12
    int BillingYear = 0;
};

struct DateOutcome {
    QDate Start;
    QDate End;
    std::optional<QDate> Increment;  // the new "Last Increment Date", when it changes
    bool Reprice = false;
    struct Shown {
        QString Text;
        HeaderIcon Icon = HeaderIcon::Information;
    };
    std::vector<Shown> Messages;     // in the order shown
};

DateOutcome StartDateChanged(const DateChange& c);
DateOutcome EndDateChanged(const DateChange& c);

QString OnRentDateMessage();
QString BulkMovementDateMessage();
QString EndBeforeStartMessage();

// The status list: which line buttons a chosen status enables. "Returned" is checked by the
// contract itself; the caller asks it before this.
struct StatusButtons {
    bool AddLine = false;
    bool RemoveLine = false;
};
StatusButtons StatusChoiceButtons(const QString& statusText, bool hasLines, bool rowSelected, bool userHasShift,
                                  bool selectedLineDepositPaid);

// The discount text as an amount; nullopt for a text that is not a number (empty included).
std::optional<double> DiscountValue(const QString& text);

} // namespace qb
