#pragma once
// A user of a Pastel Partner company, one record of "accuser.dat" per user, key 1 the user number
// byte. One class per layout. A user is only ever updated, never added: Save reads the stored
// record again and writes over it only the fields set since the load (the last date, the next
// numbers), so a next number another workstation took meanwhile stays taken.

#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/RecordLayout.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <set>

namespace qb::ledgerlink::lib {

class AccountUserRecord : public PastelRecord {
public:
    // Fills the fields; the loaded flag is not touched, so a Save after it writes nothing.
    void LoadFromByteArray(const ByteArray& pbytRecordBuffers);
    // An unknown user, a file that does not open or a failed conversion leaves the object as it
    // was.
    void LoadFromID(std::uint8_t pbytId);
    // Nothing unless a user was loaded; reports nothing.
    void Save();
    void UpdateLastDate();

    std::uint8_t ID() const { return value<std::uint8_t>(first(IdMember)); }
    // All eight characters as stored; error 9 outside the layout's entries.
    QString NextNumber(std::int16_t pintIndex) const;
    // Left-aligned in eight characters, cut after eight.
    void setNextNumber(std::int16_t pintIndex, const QString& value);
    QDate LastDate() const;
    // Untrimmed.
    QString Password() const { return fullText(first(PasswordMember)); }
    QString UserDesc() const { return fullText(first(UserDescMember)); }

protected:
    AccountUserRecord(const RecordLayout& layout, std::int32_t nextNumbers);

private:
    enum Member { PasswordMember = 1, IdMember, UserDescMember, LastDateMember, NextNumberMember };
    std::size_t first(Member m) const { return m_layout.first.at(static_cast<std::size_t>(m)); }
    std::size_t nextNumberField(std::int16_t index) const;

    const RecordLayout& m_layout;
    std::int32_t m_nextNumbers;
    bool m_loaded = false;
    // The fields changed since the load, which Save lays over the stored record.
    std::set<std::size_t> m_changed;
};

class clsAccountUserVer06 : public AccountUserRecord {
public:
    clsAccountUserVer06();
};

class clsAccountUserVer07 : public AccountUserRecord {
public:
    clsAccountUserVer07();
};

class clsAccountUserVer08 : public AccountUserRecord {
public:
    clsAccountUserVer08();
};

class clsAccountUserVer09 : public AccountUserRecord {
public:
    clsAccountUserVer09();
};

// Versions 10 and later.
class clsAccountUserVer10 : public AccountUserRecord {
public:
    clsAccountUserVer10();
    std::int16_t RecordLength() const { return 717; }
};

} // namespace qb::ledgerlink::lib
