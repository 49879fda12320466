#pragma once
// The consolidated tax invoice of a hire contract: one line per booking line and per contract
// charge, and the contract's totals. No window offers it yet.

#include "platform/db/Recordset.h"
#include "platform/report/DataReport.h"

#include <QStringList>

namespace qb {

class clsGroupReservation;

class DRGroupRoomInvoice : public report::DataReport {
public:
    DRGroupRoomInvoice();

    // Builds the invoice for the company's business type (equipment or vehicle hire; any other
    // shows nothing), shows it modally and returns once it is closed.
    void ShowInvoiceForGroup(clsGroupReservation& contract);

    void DataReport_Initialize() {}

    // The contract-lines rows of the last document, kept open while it is shown.
    const db::RecordsetPtr& Lines() const { return m_lines; }

    static QStringList SectionNames();
    static QStringList ControlNames();

private:
    void ShowRoomGroupInvoice(clsGroupReservation& contract);
    void ShowVehicleGroupInvoice(clsGroupReservation& contract);
    void ShowGroupInvoice(clsGroupReservation& contract, bool vehicle);

    db::RecordsetPtr m_lines;
};

DRGroupRoomInvoice& GroupRoomInvoiceDesigner();

} // namespace qb
