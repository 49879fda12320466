#pragma once
// The library's one exported entry: its public classes made by class id, each behind the core
// interface of its class. Every public class of the library is added here, and nowhere else:
// the library registers nothing in its copy of core, which the program never sees.

#include "core/AccountingLink/LedgerlinkEntry.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace qb::ledgerlink::lib {

class LedgerlinkMakers {
public:
    static const LedgerlinkMakers& instance();
    // The object of the class id behind the interface id; nullptr when either does not fit.
    void* make(const std::string& classId, const std::string& interfaceId) const;

private:
    LedgerlinkMakers();
    template <class Interface, class Class>
    void add();
    // A component object of the class id, made behind the component interface.
    template <class Class>
    void addComponent(const char* classId);

    struct Maker {
        std::string interfaceId;
        std::function<void*()> make;
    };
    std::map<std::string, Maker> m_makers;
};

} // namespace qb::ledgerlink::lib

extern "C" __attribute__((visibility("default"))) void* LedgerlinkFactory(const char* classId, const char* interfaceId);
