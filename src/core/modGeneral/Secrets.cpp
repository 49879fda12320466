/*
 * Seals texts with libsodium's secretbox under a key made from the database password, and opens
 * them again. The stored form is the prefix followed by the Base64 of nonce, authentication tag
 * and ciphertext, in that order. Both functions rely on this layout and on secretKey giving the
 * same key for the same password.
 */
#include "core/modGeneral/Secrets.h"

#include "platform/system/DatabasePassword.h"

#include <QByteArray>

#include <sodium.h>

#include <array>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kPrefix = u"qbs1:"_s;

// The key is a keyed hash: the password is the message and the context text is the hash key.
// Changing either one leaves texts that are already stored unreadable.
std::array<unsigned char, crypto_secretbox_KEYBYTES> secretKey()
{
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not be initialised");
    static constexpr char kContext[] = "Quellbay.ProtectSecret";
    const QByteArray password = databasePassword().toUtf8();
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key{};
    // The -1 leaves the terminating zero of kContext out of the hash key.
    crypto_generichash(key.data(), key.size(), reinterpret_cast<const unsigned char*>(password.constData()),
                       static_cast<unsigned long long>(password.size()),
                       reinterpret_cast<const unsigned char*>(kContext), sizeof kContext - 1);
    return key;
}

} // namespace

QString ProtectSecret(const QString& clearText)
{
    if (clearText.isEmpty())
        return QString();
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key = secretKey();
    const QByteArray message = clearText.toUtf8();
    QByteArray sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + message.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    // A new random nonce for each call makes the same text seal differently every time, so stored
    // forms cannot be compared for equality.
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(message.constData()),
                          static_cast<unsigned long long>(message.size()), out, key.data());
    sodium_memzero(key.data(), key.size());
    return kPrefix + QString::fromLatin1(sealed.toBase64());
}

QString UnprotectSecret(const QString& stored)
{
    if (!stored.startsWith(kPrefix))
        return stored;
    const QByteArray sealed = QByteArray::fromBase64(stored.mid(kPrefix.size()).toLatin1());
    // Anything shorter than nonce plus tag would make the size computed for message below
    // negative.
    if (sealed.size() < static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES))
        return QString();
    std::array<unsigned char, crypto_secretbox_KEYBYTES> key = secretKey();
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.constData());
    QByteArray message(sealed.size() - static_cast<qsizetype>(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES),
                       '\0');
    const int opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(message.data()),
                                                  in + crypto_secretbox_NONCEBYTES,
                                                  static_cast<unsigned long long>(sealed.size()) - crypto_secretbox_NONCEBYTES,
                                                  in, key.data());
    sodium_memzero(key.data(), key.size());
    // A non-zero result means the tag did not match, through another key or altered data, and
    // message then holds nothing usable.
    return opened == 0 ? QString::fromUtf8(message) : QString();
}

} // namespace qb
