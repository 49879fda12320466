#pragma once
// What stands in for the registration tools and the processor query. There are no COM components
// or assemblies to register here (the accounting-link library is loaded through its factory), so a
// registration records the request and starts nothing.

#include <QString>

#include <functional>
#include <vector>

namespace qb::packrun {

struct RegistrationRequest {
    QString action;         // "unregister", "register" or "register assembly"
    QString path;           // the component, or the assembly's ".dll"
    QString typeLibrary;    // the assembly's ".tlb"; empty when registered without one
    QString framework;      // "v2.0.50727" or "v4.0.30319" for an assembly
};

// The requests of this run, in order.
std::vector<RegistrationRequest>& registrationRequests();

void UnregisterComponent(const QString& path);
void RegisterComponent(const QString& path);
void RegisterAssembly(const QString& framework, const QString& assembly, const QString& typeLibrary);

// The processor's address width as text ("32" or "64").
QString ProcessorAddressWidth();

// Whether a framework the installation needs is present ("2.0", "3.5", "4.0"). Every one is
// here; tests set another answer.
std::function<bool(const QString& version)>& FrameworkProbe();

} // namespace qb::packrun
