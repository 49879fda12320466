#pragma once
// The public user of the library: a Pastel Partner user record, an Evolution agent, or on Xero a
// blank user, chosen by SetDataPath. Members go by name to the chosen class; before a choice, or
// on a version without a class, they raise error 91.

#include "ledgerlink/BackEndChoice.h"

#include "core/AccountingLink/ByteArray.h"
#include "core/AccountingLink/LedgerlinkEntry.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <memory>

namespace qb::ledgerlink::lib {

// What one user class answers, under the class's own member names.
class AccountUserImplementation {
public:
    virtual ~AccountUserImplementation() = default;
    virtual void LoadFromByteArray(const ByteArray& bytes) = 0;
    virtual void LoadFromID(std::uint8_t id) = 0;
    virtual void Save() = 0;
    virtual void SetDataPath(const QString& path) = 0;
    virtual void UpdateLastDate() = 0;
    virtual std::uint8_t ID() const = 0;
    virtual QString NextNumber(std::int16_t index) const = 0;
    virtual void setNextNumber(std::int16_t index, const QString& value) = 0;
    virtual QDate LastDate() const = 0;
    virtual QString Password() const = 0;
    virtual QString UserDesc() const = 0;
};

class AccountUser : protected LinkFacade<AccountUserImplementation> {
public:
    AccountUser();
    // Flags its creator read already.
    explicit AccountUser(const BackEndFlags& flags);

    // Pastel Partner only.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffers);
    void LoadFromID(std::uint8_t pbytId) { implementation().LoadFromID(pbytId); }
    void Save() { implementation().Save(); }
    // Chooses the class of the link and, on Pastel Partner, of the folder's company version;
    // always 0.
    std::int16_t SetDataPath(const QString& pstrDataPath);
    // Pastel Partner only.
    void UpdateLastDate();

    std::uint8_t ID() const { return implementation().ID(); }
    QString NextNumber(std::int16_t pintIndex) const { return implementation().NextNumber(pintIndex); }
    void setNextNumber(std::int16_t pintIndex, const QString& v) { implementation().setNextNumber(pintIndex, v); }
    QDate LastDate() const { return implementation().LastDate(); }
    QString Password() const { return implementation().Password(); }
    // The user's name, trimmed.
    QString Description() const { return implementation().UserDesc().trimmed(); }

private:
    bool pastel() const { return !m_flags.IsEvolution && !m_flags.IsXero; }
};

} // namespace qb::ledgerlink::lib

namespace qb::ledgerlink {
template <>
struct LedgerlinkClass<lib::AccountUser> {
    static constexpr const char* classId = "AccountUser";
    static constexpr const char* interfaceId = "_AccountUser";
};
} // namespace qb::ledgerlink
