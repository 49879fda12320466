/*
 * Holds the replaceable functions that open restaurant windows, and runs touch commands so that
 * their errors end in a message box. Both openers live in one shared object, which a global reset
 * empties again.
 */
#include "restaurant/windows/RestaurantOpeners.h"

#include "restaurant/OrderWriteChecks.h"
#include "restaurant/dlTableSittings.h"

#include "controls/frmPOSDialogBox.h"
#include "platform/system/Globals.h"
#include "platform/types/Error.h"

#include <exception>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

RestaurantOpeners g_openers;
const globals::ResetRegistrar g_reset([] { g_openers = {}; });

constexpr std::int16_t Exclamation = 1;
constexpr std::int16_t OkOnly = 0;

} // namespace

RestaurantOpeners& restaurantOpeners() { return g_openers; }

bool RunRestaurantCommand(const QString& action, const std::function<void()>& command)
{
    QString message;
    try {
        command();
        return true;
    } catch (const TableNotFreeError& e) {
        // TableNotFreeError derives from Error, so its handler must stand before that one. Its
        // text is shown alone, without the "failed" line.
        message = e.description();
    } catch (const OrderRefusedError& e) {
        message = e.description();
    } catch (const Error& e) {
        message = action + u" failed.\r\n\r\n"_s + e.description();
    } catch (const std::exception& e) {
        message = action + u" failed.\r\n\r\n"_s + QString::fromUtf8(e.what());
    }
    // Reached only after an exception, since a successful command has already returned.
    POSMessageBox(message, Exclamation, OkOnly);
    return false;
}

} // namespace qb
