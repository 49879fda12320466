/*
 * Lets the chart drive a clsWordDocument through the IWordDocument interface, forwarding the calls
 * to the one document the adapter owns and reducing its error to a plain pair.
 */
#pragma once
// The chart's word-processor document, made by clsWordDocument.

#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "documents/clsWordDocument.h"

namespace qb {

class WordDocumentChartAdapter : public IWordDocument {
public:
    void setDescription(const QString& description) override { m_document.setDescription(description); }
    void setReservation(clsReservation& booking) override { m_document.setReservation(booking); }
    std::optional<std::pair<std::int32_t, QString>> ErrorRaised() const override
    {
        // The pair holds copies, so it stays usable after the document is gone.
        if (const auto& e = m_document.ErrorRaised())
            return std::make_pair(e->Number, e->Description);
        return std::nullopt;
    }
    void DisplayDocument() override { m_document.DisplayDocument(); }
    void PrintDocument() override { m_document.PrintDocument(); }

private:
    clsWordDocument m_document;
};

} // namespace qb
