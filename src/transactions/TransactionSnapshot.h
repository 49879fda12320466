#pragma once
// Kept across a save of a money document, so that a failed save leaves the records as they were.

#include "transactions/clsTransaction.h"

#include <QString>
#include <cstdint>
#include <tuple>
#include <vector>

namespace qb {

// What a save changes on the records, taken before it starts so that a failed save can put every
// record back as it was: the rows it wrote are rolled back, so the records must not claim them.
class TransactionSnapshot {
public:
    explicit TransactionSnapshot(clsTransaction& t) : m_transaction(t)
    {
        m_header = {t.Id(), t.State(), t.TakeAwayNum(), t.DeliveryNumber(), t.BarSaleNumber()};
        m_documentNum = t.DocumentNum();
        m_removed.assign(t.RemovedLines().begin(), t.RemovedLines().end());
        if (t.Lines()) {
            for (const TransactionLinePtr& line : *t.Lines()) {
                keepLine(line);
                for (const TransactionLinePtr& sub : line->Lines())
                    keepLine(sub);
            }
        }
    }

    void restore()
    {
        clsTransaction& t = m_transaction;
        // State last: the setters below would otherwise mark the record changed.
        t.setId(m_header.id);
        t.setTakeAwayNum(m_header.takeAway);
        t.setDeliveryNumber(m_header.delivery);
        t.setBarSaleNumber(m_header.barSale);
        t.setDocumentNum(m_documentNum);
        t.setState(m_header.state);
        t.RemovedLines().Clear();
        for (const TransactionLinePtr& line : m_removed)
            t.RemovedLines().AddLine(line);
        for (LineState& s : m_lines) {
            clsTransactionLine& line = *s.line;
            line.setId(s.id);
            line.setTransID(s.transId);
            line.setParentItem(s.parentItem);
            line.setState(s.state);
            line.RemovedLines().Clear();
            for (const TransactionLinePtr& sub : s.removedLines)
                line.RemovedLines().AddLine(sub);
            line.RemovedPreparations().Clear();
            for (const PreparationPtr& p : s.removedPreparations)
                line.RemovedPreparations().AddLine(p);
            for (const auto& [p, lineId, state] : s.preparations) {
                p->setTransactionLineId(lineId);
                p->setState(state);
            }
        }
    }

private:
    struct Header {
        std::int32_t id, state, takeAway, delivery, barSale;
    };
    struct LineState {
        TransactionLinePtr line;
        std::int32_t id, transId, parentItem, state;
        std::vector<TransactionLinePtr> removedLines;
        std::vector<PreparationPtr> removedPreparations;
        std::vector<std::tuple<PreparationPtr, std::int32_t, std::int32_t>> preparations;
    };

    void keepLine(const TransactionLinePtr& line)
    {
        LineState s{line, line->Id(), line->TransID(), line->ParentItem(), line->State(), {}, {}, {}};
        s.removedLines.assign(line->RemovedLines().begin(), line->RemovedLines().end());
        s.removedPreparations.assign(line->RemovedPreparations().begin(), line->RemovedPreparations().end());
        for (const PreparationPtr& p : line->Preparations())
            s.preparations.emplace_back(p, p->TransactionLineId(), p->State());
        m_lines.push_back(std::move(s));
    }

    clsTransaction& m_transaction;
    Header m_header{};
    QString m_documentNum;
    std::vector<TransactionLinePtr> m_removed;
    std::vector<LineState> m_lines;
};

} // namespace qb
