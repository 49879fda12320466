/*
 * Chooses the user class that fits the workstation's link and puts it behind one virtual
 * interface. SetDataPath makes the choice, and on Pastel it looks up the company version of the
 * folder first. AccountUserOf adapts the separate classes, settling at compile time where their
 * members differ. Pastel-only members test the link's flags and do nothing on the other links.
 */
#include "ledgerlink/AccountUser.h"

#include "ledgerlink/clsCompany.h"
#include "ledgerlink/evolution/EvoAccountDefaults.h"
#include "ledgerlink/pastel/clsAccountUser.h"
#include "ledgerlink/xero/clsAccountUserXero.h"

namespace qb::ledgerlink::lib {

namespace {

// T need not derive from the interface: calls are matched by name when the template is compiled. A
// class without LoadFromByteArray still compiles and raises error 438 when that member is called.
template <class T>
class AccountUserOf final : public AccountUserImplementation {
public:
    void LoadFromByteArray(const ByteArray& bytes) override
    {
        if constexpr (requires { m.LoadFromByteArray(bytes); })
            m.LoadFromByteArray(bytes);
        else
            MemberNotSupported("LoadFromByteArray");
    }
    void LoadFromID(std::uint8_t id) override { m.LoadFromID(id); }
    void Save() override { m.Save(); }
    void SetDataPath(const QString& path) override { m.SetDataPath(path); }
    void UpdateLastDate() override { m.UpdateLastDate(); }
    std::uint8_t ID() const override { return m.ID(); }
    QString NextNumber(std::int16_t index) const override { return m.NextNumber(index); }
    void setNextNumber(std::int16_t index, const QString& value) override { m.setNextNumber(index, value); }
    QDate LastDate() const override
    {
        // Some classes keep a date with a time and others a plain QDate; QDate has no date()
        // member, so it takes the second branch.
        if constexpr (requires { m.LastDate().date(); })
            return m.LastDate().date();
        else
            return m.LastDate();
    }
    QString Password() const override { return m.Password(); }
    QString UserDesc() const override { return m.UserDesc(); }

private:
    // Mutable so that the const getters above can call members of T that are not declared const.
    mutable T m;
};

template <class T>
std::unique_ptr<AccountUserImplementation> make()
{
    return std::make_unique<AccountUserOf<T>>();
}

// Versions 11, 14, 17, 18 and 19 share the class of version 10. Others, such as 12, give null,
// which makes SetDataPath drop any earlier implementation.
std::unique_ptr<AccountUserImplementation> pastelClass(std::int16_t version)
{
    switch (version) {
    case 6:
        return make<clsAccountUserVer06>();
    case 7:
        return make<clsAccountUserVer07>();
    case 8:
        return make<clsAccountUserVer08>();
    case 9:
        return make<clsAccountUserVer09>();
    case 10:
    case 11:
    case 14:
    case 17:
    case 18:
    case 19:
        return make<clsAccountUserVer10>();
    default:
        return nullptr;
    }
}

} // namespace

AccountUser::AccountUser() : LinkFacade(true, true) {}

AccountUser::AccountUser(const BackEndFlags& flags) : LinkFacade(flags) {}

std::int16_t AccountUser::SetDataPath(const QString& pstrDataPath)
{
    if (m_flags.IsEvolution) {
        // Versions 6, 7 and 10 all get the same Evolution class.
        chooseOrRelease(m_flags.ServedEvolutionVersion() ? make<clsAccountUserEvoVer6>() : nullptr);
        return 0;
    }
    if (m_flags.IsXero) {
        chooseOrRelease(make<clsAccountUserXero>());
        return 0;
    }
    m_dataPath = pstrDataPath;
    chooseOrRelease(pastelClass(GetCompanyVersion(pstrDataPath)));
    // Without a class for the version there is nothing to pass the path to, and implementation()
    // would raise error 91 here.
    if (hasImplementation())
        implementation().SetDataPath(pstrDataPath);
    return 0;
}

// Does nothing on Evolution or Xero. On Pastel it still raises error 91 when no class was chosen.
void AccountUser::LoadFromByteArray(const ByteArray& pbytRecordBuffers)
{
    if (pastel())
        implementation().LoadFromByteArray(pbytRecordBuffers);
}

void AccountUser::UpdateLastDate()
{
    if (pastel())
        implementation().UpdateLastDate();
}

} // namespace qb::ledgerlink::lib
