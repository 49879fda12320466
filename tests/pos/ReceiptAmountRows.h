/*
 * Lays out a till receipt and reads its first page back as text, one string for each caption and
 * value pair found there. Labels are looked up by name in a fixed order, kept with their top edge
 * and then sorted by it, so the list follows the page and not the lookup order.
 */
#pragma once
// The amount rows of a laid-out till receipt, top to bottom, as "Caption value": what the
// customer reads under the payment details, with the change rule shown as "----".

#include "platform/report/DataReport.h"
#include "platform/report/Pages.h"

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>

namespace qb::test {

inline QStringList ReceiptAmountRows(report::DataReport& receipt)
{
    const report::Document doc = receipt.layoutPages();
    if (doc.pages.empty())
        return {QStringLiteral("no page")};
    const report::Page& page = doc.pages.front();
    std::vector<std::pair<int, QString>> rows;
    const std::pair<const char*, const char*> pairs[] = {{"lblPaymentDueH", "lblPaymentDue"},
                                                         {"lblTaxTotalH", "lblTaxTotal"},
                                                         {"lblPaymentReceivedH", "lblPaymentReceived"},
                                                         {"lblChangeH", "lblChange"},
                                                         {"lblDiscountH", "lblDiscount"}};
    for (const auto& [caption, value] : pairs) {
        const report::PageItem* c = page.find(QString::fromLatin1(caption));
        const report::PageItem* v = page.find(QString::fromLatin1(value));
        // One half of a pair is enough: the missing half counts as empty text, and without a
        // caption the value gives the position. The space left over is trimmed below.
        if (c || v)
            rows.emplace_back((c ? c : v)->rect.top(), (c ? c->text : QString()) + u' ' + (v ? v->text : QString()));
    }
    if (const report::PageItem* rule = page.find(QStringLiteral("lineTotal")))
        rows.emplace_back(rule->rect.top(), QStringLiteral("----"));
    // Rows with the same top stay in the order they were added.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    for (const auto& row : rows)
        out << row.second.trimmed();
    return out;
}

} // namespace qb::test
