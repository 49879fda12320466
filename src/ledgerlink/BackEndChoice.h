#pragma once
// Which package's implementation the library's public objects serve: read from the workstation's
// registry values when an object is created. The Evolution check wins over the Xero one.

#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

class clsPastelEvoChecker {
public:
    // "EvoInt" reads "1".
    bool EvolutionInterface() const;
    // The text of "EvoVer"; "0" when it is missing.
    QString EvolutionVer() const;
};

class clsXeroChecker {
public:
    // "XeroInt" reads "1".
    bool XeroInterface() const;
};

// What a public object learns of the link when it is created; each object keeps its own.
struct BackEndFlags {
    bool IsEvolution = false;
    std::int16_t EvolutionVersion = 0;
    bool IsXero = false;

    // The Evolution versions the library has classes for.
    bool ServedEvolutionVersion() const
    {
        return EvolutionVersion == 6 || EvolutionVersion == 7 || EvolutionVersion == 10;
    }
};

// Reads "EvoInt"; on Evolution "EvoVer" when the class tells versions apart, otherwise "XeroInt"
// when the class has a Xero implementation (Evolution wins). An "EvoVer" whose first two
// characters are no number raises error 13.
BackEndFlags ReadBackEndFlags(bool readsEvolutionVersion, bool hasXero);
// The first two characters of the trimmed version text as a 16-bit number; error 13 when they are
// not one.
std::int16_t EvolutionClassVersion(const QString& evoVer);

// The file name of the program the library runs in.
class InterfaceChecker {
public:
    QString GetBaseExeName() const;
};

enum class BackEnd { PastelPartner, Evolution, Xero, None };

// Evolution (versions 6, 7 and 10 only; any other version has no implementation), Xero, else
// Pastel Partner.
BackEnd ActiveBackEnd();

// A member the chosen back end does not have: error 438.
[[noreturn]] void MemberNotSupported(const char* member);
// A forwarded member of a public class without an implementation: error 91.
[[noreturn]] void ImplementationNotSet();

// The frame of a public class: its flags read at creation, the folder of the Pastel road and the
// implementation that SetDataPath chose. A choice that finds no class keeps the earlier
// implementation; without one, a forwarded member fails with error 91.
template <class Implementation>
class LinkFacade {
protected:
    LinkFacade(bool readsEvolutionVersion, bool hasXero) : m_flags(ReadBackEndFlags(readsEvolutionVersion, hasXero)) {}
    // Flags the creator has read already, as for the members of one list load.
    explicit LinkFacade(const BackEndFlags& flags) : m_flags(flags) {}

    Implementation& implementation() const
    {
        if (!m_implementation)
            ImplementationNotSet();
        return *m_implementation;
    }
    void choose(std::unique_ptr<Implementation> chosen)
    {
        if (chosen)
            m_implementation = std::move(chosen);
    }
    // A choice that finds no class releases the earlier implementation too.
    void chooseOrRelease(std::unique_ptr<Implementation> chosen) { m_implementation = std::move(chosen); }
    bool hasImplementation() const { return m_implementation != nullptr; }

    BackEndFlags m_flags;
    QString m_dataPath;

private:
    std::unique_ptr<Implementation> m_implementation;
};

} // namespace qb::ledgerlink::lib
