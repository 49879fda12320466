#pragma once
// How the set-up grids of consumables and agents read their lists; neither refuses a delete.

#include "core/CodeSetupRows.h"
#include "hygiene/collHygieneConsumables.h"
#include "hygiene/collServiceAgent.h"

namespace qb {

// The Active column's mark of an active agent (the design's Marlett "a").
inline constexpr char16_t AgentActiveMark = u'\u2713';

template <> struct CodeSetupTraits<collHygieneConsumables> {
    static void Load(collHygieneConsumables& list) { list.GetDescription(); }
    static QStringList Cells(const clsHygieneConsumables& c) { return {c.Code(), c.Description(), c.Abbreviation()}; }
    // What the delete question names.
    static QString Name(const clsHygieneConsumables& c) { return c.Description(); }
    static std::optional<DeleteRefusal> RefusalToDelete(const clsHygieneConsumables&) { return std::nullopt; }
};

template <> struct CodeSetupTraits<collServiceAgent> {
    static void Load(collServiceAgent& list) { list.GetServiceAgent(); }
    static QStringList Cells(const clsServiceAgent& a)
    {
        return {a.AgentCode(), a.AgentName(), a.IsActive() ? QString(QChar(AgentActiveMark)) : QString()};
    }
    static QString Name(const clsServiceAgent& a) { return a.AgentCode(); }
    static std::optional<DeleteRefusal> RefusalToDelete(const clsServiceAgent&) { return std::nullopt; }
};

} // namespace qb
