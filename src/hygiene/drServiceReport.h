#pragma once
// The service instruction slip: the company header, one block per item to service, and the
// footer with the contract, customer, site, who printed it, the agent and the instruction number.

#include "hygiene/ServiceInstructionRun.h"
#include "platform/report/DataReport.h"

#include <QStringList>

namespace qb {

class drServiceReport : public report::DataReport {
public:
    drServiceReport();

    // Fills every label and binds the slip's lines.
    void Fill(const ServiceSlip& slip);

    static QStringList SectionNames();
    static QStringList ObjectNames();
};

// Fills a fresh slip and prints it on the printer (on screen for "Screen Print" or none).
void PrintServiceSlip(const ServiceSlip& slip, const QString& printerName);

} // namespace qb
