/*
 * Runs a load and turns an exception derived from std::exception into a message and false,
 * preferring an Error's own description; anything else thrown reaches the caller.
 */
#include "controls/ReportedLoad.h"

#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <exception>

namespace qb {

bool ReportedLoad(const std::function<void()>& load)
{
    try {
        load();
        return true;
    } catch (const std::exception& e) {
        const auto* error = dynamic_cast<const Error*>(&e);
        ui::prompts().msgBox(error ? error->description() : QString::fromUtf8(e.what()), ui::vbCritical,
                             QStringLiteral("Quellbay"));
        return false;
    }
}

} // namespace qb
