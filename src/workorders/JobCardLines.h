#pragma once
// The job card's working set of lines, without its widgets: one JobCardLine per row of the lines
// list, each column kept as the text the list shows, so that saving and invoicing read exactly
// what the user saw. Putting charges on the job card (merged by code), the quantity read back
// from its text, the amount editor with the service-charge part, removing lines, and the totals.
//
// Lines are numbered from 0; -1 stands for no line. A column text that does not convert to a
// number makes the operation that needs it change nothing and report false (or nothing).

#include "platform/types/Currency.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

namespace qb {

// One offered charge: the columns of the available charges list, as texts.
struct JobCardCharge {
    QString code;
    QString description;
    QString price;              // unit price "0.00"; tax excluded for internal work orders
    QString barcode;
    QString allowTax;
    QString pastelCode;
    QString taxCode;            // "0" when the charge has none
    QString serviceChargeItem;  // "True" or "False"
    bool selected = false;
};

// One line of the job card: the twelve columns of the lines list.
struct JobCardLine {
    QString qty;                 // "X " and the quantity ("X 2", "X 1.5")
    QString code;
    QString description;
    QString amount;              // after the line discount, "0.00"
    QString allowTax;
    QString taxCode;
    QString serviceCharge;       // "0" on a new line
    QString serviceChargeItem;
    QString remark;
    QString costCode;            // the work order's cost code when the line was made
    QString discountPerc;        // "0.00"
    QString customPrice;         // the amount typed in the amount editor; "0" when none
    bool selected = false;
};

class JobCardLines {
public:
    QList<JobCardLine>& lines() { return m_lines; }
    const QList<JobCardLine>& lines() const { return m_lines; }
    int count() const { return static_cast<int>(m_lines.size()); }
    void clear() { m_lines.clear(); }

    // "X " and the quantity without trailing zeros.
    static QString QuantityText(Currency quantity);
    // The last line whose code equals the code in any letter case; -1 when none.
    int FindLineByCode(const QString& code) const;
    // The line's quantity read back from its text; nothing when the text does not convert.
    std::optional<Currency> LineQuantity(int index) const;

    // amount x percentage / 100 in double precision, back to four decimals.
    static Currency CalculateDiscountAmount(Currency amount, Currency percentage);
    // A discount typed as whole percent and fraction digits ("2", "05" gives 2.05). Above the
    // ceiling (maxDiscountPerc, never above 100) it is brought back to the ceiling; nothing
    // when the texts do not form a number.
    static std::optional<Currency> DiscountPercentage(const QString& whole, const QString& fraction,
                                                      std::int32_t maxDiscountPerc);
    // The highest discount a box may hold: maxDiscountPerc within 0 to 100.
    static std::int32_t DiscountCeiling(std::int32_t maxDiscountPerc);

    // One charge onto the job card: merged into the last line of its code, else a new line.
    // False, and nothing changed, when the charge's price or the merged line's texts do not convert.
    bool AddChargeLine(const JobCardCharge& charge, Currency quantity, Currency percentage,
                       const QString& costCode);
    // Every selected charge, in order, with the same quantity text and discount. False, and no
    // line changed, when the quantity text is no number or a charge cannot be added.
    bool AddSelectedCharges(const QList<JobCardCharge>& charges, const QString& quantityText,
                            Currency percentage, const QString& costCode);

    // The sum of the line amounts less the overall discount, each share rounded to cents.
    // Nothing when a line's amount does not convert.
    std::optional<Currency> CalculateJobCardTotal(Currency overallPercentage) const;

    // The amount editor: a blank text is "0.00", a number is written "0.00", anything else is
    // nothing (the numeric message is the window's).
    static std::optional<QString> AmountEditorText(const QString& text);
    // Enter in the amount editor: the amount and the custom price become the text, the discount
    // "0", and the service-charge part is worked out on the service-charge line when the
    // company's percentage is above 0 (with the tax code of the service-charge charge), else "0".
    // False, and the line unchanged, when the text is no number or a tax rate is unknown.
    bool EnterLineAmount(int index, const QString& text, Currency serviceChargePerc,
                         std::int16_t serviceChargeTaxCode);
    // Leaving the amount editor otherwise: only the amount changes. False as for Enter.
    bool LeaveLineAmount(int index, const QString& text);

    // The remark editor's text into the line.
    void SetLineRemark(int index, const QString& remark);
    // Removes the last selected line; false when none is selected.
    bool RemoveSelectedLine();

private:
    QList<JobCardLine> m_lines;
};

} // namespace qb
