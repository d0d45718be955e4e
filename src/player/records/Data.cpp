/*
 * Moves the text of a record to and from the device store, scrambled on the way. Both directions
 * apply the same XOR, so applying it twice gives back the text.
 */
#include "player/records/Data.h"

#include "core/GLog.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "platform/Unicode.h"
#include "player/PlayerServices.h"
#include "player/records/RecordText.h"

namespace NS_GameData {
namespace {

// Changing this makes every existing save unreadable.
constexpr char16_t kScramble = 0x5B;

platform::Store& Store() { return engine::World::current().device().store; }

/// In UTF-8, as the store keeps it. ASCII stays ASCII, which spares a large save the way through 16-bit units.
std::string Scrambled(const std::string& text) {
    static_assert(kScramble < 0x80);
    std::string bytes = text;
    unsigned char allBits = 0;
    for (char& byte : bytes) {
        allBits |= byte;
        byte ^= kScramble;
    }
    // ASCII bytes XORed with a value below 0x80 stay below 0x80, as 'A' 0x41 becomes 0x1A, so they
    // are still valid UTF-8. Other text must be scrambled by 16-bit units, as Load undoes it.
    return allBits < 0x80 ? bytes : platform::ToUtf8(Data::XOR_EncryptDecrypt(platform::ToUtf16(text)));
}

}  // namespace

void Data::Save(const std::string& key, const std::string& saveData) {
    Store().SetString(key, Scrambled(saveData));
    GLog::TestLogFormat("{}_GameSaveData : {}", key, saveData);
}

std::string Data::Load(const std::string& key, const std::string& defaultData) {
    if (!Store().Has(key)) return defaultData;
    constexpr std::u16string_view kNoText = u"\uFFFF";
    std::u16string stored = Store().GetString16(key, kNoText);
    // The key exists, so getting the fallback back means that its value could not be read as text.
    if (stored == kNoText) throw DamagedSave("\"" + key + "\" holds no text");
    std::string text = platform::ToUtf8(XOR_EncryptDecrypt(std::move(stored)));
    GLog::TestLogFormat("{}_LoadData : {}", key, text);
    return text;
}

std::u16string Data::XOR_EncryptDecrypt(std::u16string str) {
    for (char16_t& unit : str) unit ^= kScramble;
    return str;
}

// False only for a cloud load while logged in.
bool Data::ReadsStore(bool bCloud) { return !(bCloud && PlayerServices::current().IsLogin()); }

}  // namespace NS_GameData
