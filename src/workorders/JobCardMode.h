#pragma once
// What the job card window opens as, without its widgets: the mode chosen from the work order's
// status, quotation flag and type, the captions and the parts that are shown or locked, the
// no-shift close, the window caption, the overall discount split into its two boxes and the
// service-interval unit list.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <utility>

namespace qb {

enum class JobCardModeKind {
    NewQuotation,
    NewJobCard,
    NewSupplierJobCard,
    Quotation,
    AcceptedQuotation,
    JobCard,
    SupplierJobCard,
    InvoiceUpdate,
    SupplierPaymentUpdate,
    ViewOnly,
    None,
};

// Which lines the window shows once the mode is set.
enum class JobCardLinesShown {
    None,
    JobCardLines,     // the work order's uninvoiced lines
    QuotationLines,   // the work order's quotation lines
    Conversion,       // accepted quotation: its lines, or converts them after asking
};

struct JobCardModeState {
    JobCardModeKind mode = JobCardModeKind::None;
    QString acceptCaption;
    bool acceptVisible = true;
    bool acceptEnabled = true;
    bool updateJobCardVisible = false;
    QString updateJobCardCaption;
    bool inOutVisible = false;
    // frameSearch, frameSelectedItem, frameDiscount and the two line buttons.
    bool entryEnabled = true;
    JobCardLinesShown lines = JobCardLinesShown::None;
};

// What first activation does when the user has no open shift.
struct JobCardOpening {
    bool closes = false;
    bool cancelTrans = false;
    QString warning;
};

class JobCardMode {
public:
    static JobCardModeState ModeFor(const QString& status, bool quote, const QString& woType,
                                    bool multipleInvoices);
    // The line and overall discount boxes are usable only on customer work orders.
    static bool DiscountEnabled(bool posDiscount, const QString& woType);
    static JobCardOpening Open(const QString& shiftNumber, const QString& userName);
    static QString WindowCaption(const QString& woType, std::int32_t woNumber);
    // The whole part and the two fraction digits ("2.05" gives 2 and 05).
    static std::pair<QString, QString> DiscountBoxes(Currency discountPerc);
    // The index in the unit list; nothing for a unit the list does not hold.
    static std::optional<int> UnitIndex(const QString& unit);
    static bool ShowsServiceReading(const QString& woType, const QString& itemId);

    static QStringList SearchModes();
    static QStringList PaymentTypes();
    static QStringList CardTypes();
    static QStringList Banks();
    static QStringList Units();
};

} // namespace qb
