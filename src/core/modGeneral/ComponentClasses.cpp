#include "core/modGeneral/ComponentClasses.h"

#include "platform/system/Globals.h"
#include "platform/types/Error.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

std::map<QString, ComponentFactory>& classes()
{
    static std::map<QString, ComponentFactory> registered;
    return registered;
}

const globals::ResetRegistrar reset([] { classes().clear(); });

constexpr std::int32_t CannotCreateObject = 429;

} // namespace

void registerComponentClass(const QString& classId, ComponentFactory factory)
{
    classes()[classId.toUpper()] = std::move(factory);
}

bool ComponentClassRegistered(const QString& classId)
{
    const auto found = classes().find(classId.toUpper());
    return found != classes().end() && static_cast<bool>(found->second);
}

std::unique_ptr<ComponentObject> CreateComponentObject(const QString& classId)
{
    const auto found = classes().find(classId.toUpper());
    std::unique_ptr<ComponentObject> object;
    if (found != classes().end() && found->second)
        object = found->second();
    if (!object)
        throw Error(CannotCreateObject, u"ActiveX component can't create object"_s);
    return object;
}

} // namespace qb
