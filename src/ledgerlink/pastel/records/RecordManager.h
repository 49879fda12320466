#pragma once
// The record manager of the Pastel Partner company files: files of fixed-length records with
// keys, reached through one call as the package's clients reach theirs. Each data file is a file
// of our own (an SQLite file holding the file's layout block and one order-preserving column per
// key); the record manager runs inside this process, and a transaction spans every file touched
// between its begin and its end.

#include <cstdint>
#include <functional>
#include <vector>

namespace qb::ledgerlink::lib {

namespace btr {

// Operation codes.
constexpr std::int16_t Open = 0;
constexpr std::int16_t Close = 1;
constexpr std::int16_t Insert = 2;
constexpr std::int16_t Update = 3;
constexpr std::int16_t Delete = 4;
constexpr std::int16_t GetEqual = 5;
constexpr std::int16_t GetNext = 6;
constexpr std::int16_t GetPrevious = 7;
constexpr std::int16_t GetGreater = 8;
constexpr std::int16_t GetGreaterOrEqual = 9;
constexpr std::int16_t GetLess = 10;
constexpr std::int16_t GetLessOrEqual = 11;
constexpr std::int16_t GetFirst = 12;
constexpr std::int16_t GetLast = 13;
constexpr std::int16_t Create = 14;
constexpr std::int16_t Stat = 15;
constexpr std::int16_t BeginTransaction = 19;
constexpr std::int16_t EndTransaction = 20;
constexpr std::int16_t AbortTransaction = 21;
constexpr std::int16_t StepNext = 24;
constexpr std::int16_t Stop = 25;
constexpr std::int16_t Reset = 28;
constexpr std::int16_t StepFirst = 33;
constexpr std::int16_t StepLast = 34;
constexpr std::int16_t StepPrevious = 35;
constexpr std::int16_t GetNextExtended = 36;
constexpr std::int16_t StepNextExtended = 38;
// A get operation plus this reads the key only.
constexpr std::int16_t KeyOnly = 50;
constexpr std::int16_t GetEqualKeyOnly = GetEqual + KeyOnly;

// Open modes (the key number of an open) and create modes.
constexpr std::int8_t NormalMode = 0;
constexpr std::int8_t ReadOnlyMode = -2;
constexpr std::int8_t CreateRefusingExisting = -1;
// The key number of an insert that keeps the position.
constexpr std::int8_t NoPositionChange = -1;

// Statuses.
constexpr std::int16_t Success = 0;
constexpr std::int16_t InvalidOperation = 1;
constexpr std::int16_t IoError = 2;
constexpr std::int16_t FileNotOpen = 3;
constexpr std::int16_t KeyNotFound = 4;
constexpr std::int16_t DuplicateKey = 5;
constexpr std::int16_t InvalidKeyNumber = 6;
constexpr std::int16_t InvalidPositioning = 8;
constexpr std::int16_t EndOfFile = 9;
constexpr std::int16_t KeyNotModifiable = 10;
constexpr std::int16_t InvalidFileName = 11;
constexpr std::int16_t FileNotFound = 12;
constexpr std::int16_t KeyBufferTooShort = 21;
constexpr std::int16_t DataBufferTooShort = 22;
constexpr std::int16_t CreateIoError = 25;
constexpr std::int16_t InvalidKeyCount = 26;
constexpr std::int16_t InvalidKeyPosition = 27;
constexpr std::int16_t InvalidRecordLength = 28;
constexpr std::int16_t InvalidKeyLength = 29;
constexpr std::int16_t NotARecordFile = 30;
constexpr std::int16_t TransactionActive = 37;
constexpr std::int16_t NoTransaction = 39;
constexpr std::int16_t AccessDenied = 46;
constexpr std::int16_t FileExists = 59;
constexpr std::int16_t IncorrectDescriptor = 62;
constexpr std::int16_t FilterLimitReached = 64;
constexpr std::int16_t IncorrectFieldOffset = 65;
constexpr std::int16_t RecordInUse = 84;
constexpr std::int16_t FileInUse = 85;

constexpr int PositionBlockSize = 128;
constexpr int MaxKeyLength = 255;

} // namespace btr

// The one call. `positionBlock` is the caller's 128 bytes, kept as the call leaves them; the
// data length is read and written back; a key buffer holds at least the longest key of the file
// (with a key length of 0 the key's own length is read from it), or a text ended by a zero byte
// for the open and the create. Reset and Stop end this process's use of the record manager: its
// transaction is aborted and its files are closed. Returns the status.
std::int16_t BTRCALL(std::int16_t operation, void* positionBlock, void* dataBuffer, std::uint32_t* dataLength,
                     void* keyBuffer, std::uint8_t keyLength, std::int8_t keyNumber);

// What one call handed over, as it came in: for a check of what a client sends.
struct RecordManagerCall {
    std::int16_t operation = 0;
    std::vector<std::uint8_t> data; // the data length's bytes of the data buffer
    std::uint32_t dataLength = 0;
    std::vector<std::uint8_t> key; // the key length's bytes, or up to the zero byte when it is 0
    std::uint8_t keyLength = 0;
    std::int8_t keyNumber = 0;
};
// Installs an observer of every call (nothing to remove it).
void setRecordManagerObserver(std::function<void(const RecordManagerCall&)> observer);

} // namespace qb::ledgerlink::lib
