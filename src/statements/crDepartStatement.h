#pragma once
// The statement of one booking: its charge, its own costs, what was charged to it in-house at the
// restaurant and bar and at the other counters, the credit notes, the receipts and the balance.
// "Provisional Statement" while the booking runs, "Departure Statement" from its departure on.
// Every section is fed from a set built in memory; nothing here traps an error.

#include "documents/DocumentFrame.h"
#include "platform/db/Recordset.h"
#include "platform/types/Currency.h"
#include "statements/StatementInHouseRows.h"

#include <optional>

namespace qb {

class clsReservation;

class crDepartStatement : public DocumentFrame {
public:
    crDepartStatement();

    // Builds and binds every section from the booking, which the statement keeps.
    void GenerateReport(clsReservation& pobjReservation);

    static constexpr const char* DepartureHeading = "Departure Statement";
    static constexpr const char* ProvisionalHeading = "Provisional Statement";
    static QString HeadingCaption(const DateTime& departure, const DateTime& now);

    // The sets as the last generation built them; the additional-costs set is null when the
    // booking has no cost lines.
    const db::RecordsetPtr& MainRecordset() const { return m_main; }
    const db::RecordsetPtr& ReservationsRecordset() const { return m_reservations; }
    const db::RecordsetPtr& AdditionalCostsRecordset() const { return m_additionalCosts; }
    const db::RecordsetPtr& RestaurantRecordset() const { return m_restaurant; }
    const db::RecordsetPtr& StoreRecordset() const { return m_store; }
    const db::RecordsetPtr& CreditNotesRecordset() const { return m_creditNotes; }
    const db::RecordsetPtr& ReceiptsRecordset() const { return m_receipts; }
    Currency PaymentsTotal() const { return m_paymentsTotal; }

    QStringList ObjectNames() const override;
    // The six sub-layouts, in the order the statement fills them.
    static QStringList SubreportNames();

    using DocumentFrame::PageHeaderSection1_Format;

private:
    void SetupReservationsSubreport();
    void SetupAdditionalCostsSubreport();
    void SetupRestaurantSubreport();
    void SetupStoreSubreport();
    void SetupCreditNotesSubreport();
    void SetupReceiptsSubreport();
    void CreateMainRecordset();
    void BuildMainRecordset();
    void BuildReservationsRecordset();
    void BuildAdditionalCostsRecordset();
    // The in-house rows of the booking by the rights of each shift's user.
    void BuildRestaurantRecordset();
    void BuildStoreRecordset();
    void BuildCreditNotesRecordset();
    // Binds a sub-layout to its set and hides it, with its section, when nothing was listed.
    void bind(const QString& subreport, const db::RecordsetPtr& rows, bool empty);
    const StatementInHouseRows& inHouse();

    clsReservation* m_booking = nullptr;
    db::RecordsetPtr m_main, m_reservations, m_additionalCosts, m_restaurant, m_store, m_creditNotes, m_receipts;
    std::optional<StatementInHouseRows> m_inHouse;
    Currency m_paymentsTotal;
    bool m_noReservations = true;
    bool m_noAdditionalCosts = true;
    bool m_noRestaurant = true;
    bool m_noStore = true;
    bool m_noCreditNotes = true;
    bool m_noReceipts = true;
};

} // namespace qb
