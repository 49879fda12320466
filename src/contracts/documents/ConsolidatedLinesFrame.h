#pragma once
// The contract's lines as the consolidated invoices print them in crGroupReservations: a row per
// line, a row per counted movement of a bulk line, each followed by its off-hire (rain) days and
// their total when the company shows them. One set holds the three kinds of row; each section of
// the sub-layout prints only its own. The invoices that share it add their own fields through
// the hooks.

#include "contracts/documents/ContractDocumentFrame.h"

namespace qb {

class clsReservation;

class ConsolidatedLinesFrame : public ContractDocumentFrame {
public:
    bool RainDaysShown() const { return m_rainDays; }

    static std::vector<docfield::Field> LineFields();

protected:
    // nullDatesRaise: a movement or rain day without a date ends the generation ("Invalid use of
    // Null") rather than printing an empty date.
    ConsolidatedLinesFrame(const QString& layoutResource, bool nullDatesRaise);

    void FillBookingLines() override;
    void FillBookingLines(report::CrystalReport& lines);

    virtual void BeforeLineRow(clsReservation& /*line*/, const QString& /*key*/) {}
    virtual void BeforeBulkLine(clsReservation& /*line*/) {}
    virtual void MovementRowExtras(clsReservation& /*line*/) {}

private:
    void addLineRow(clsReservation& line, const QString& key);
    void addMovement(clsReservation& line, db::Recordset& movement, const QString& key);
    void addLineStart(clsReservation& line, const QString& key);
    void addRainDays(std::int32_t bookingNumber, const QString& key);
    QString dateText(const Variant& v) const;
    QString timeText(const Variant& v) const;

    bool m_rainDays = false;
    bool m_nullDatesRaise = false;
};

} // namespace qb
