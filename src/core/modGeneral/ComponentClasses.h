#pragma once
// Classes of outside components, created by their class identifier text as the program names
// them, and their methods called by dispatch identifier. The program registers a class for each
// component it has a layer for; a class nobody registered cannot be created.

#include "platform/types/Variant.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace qb {

class ComponentObject {
public:
    virtual ~ComponentObject() = default;
    virtual Variant Invoke(std::int32_t dispatchId, const std::vector<Variant>& arguments) = 0;
};

using ComponentFactory = std::function<std::unique_ptr<ComponentObject>()>;

// Identifiers compare without regard to case, braces included. Cleared between tests.
void registerComponentClass(const QString& classId, ComponentFactory factory);
// Whether a class of that identifier was registered (a command that needs it is offered only then).
bool ComponentClassRegistered(const QString& classId);
// A new instance; error 429 "ActiveX component can't create object" when the class is unknown.
std::unique_ptr<ComponentObject> CreateComponentObject(const QString& classId);

} // namespace qb
