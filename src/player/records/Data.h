#pragma once

#include <string>
#include <string_view>

namespace NS_GameData {

/// Base of the saved records: each turns its fields into one text, kept scrambled under a key of the store.
class Data {
public:
    virtual ~Data() = default;

    /// Stages the text; the world commits all the saves of one frame as one transaction.
    virtual void Save(const std::string& key, const std::string& saveData);
    /// The unscrambled text, or `defaultData` when the key was never written.
    virtual std::string Load(const std::string& key, const std::string& defaultData);
    /// Turns the loaded text into the fields; "" is a new game. Throws `DamagedSave`.
    virtual void ConvertGameData() {}
    /// Turns the fields into text.
    virtual std::string GetSaveData() { return strSaveData; }

    /// Scrambles and unscrambles. It only keeps the save from being edited at a glance.
    static std::u16string XOR_EncryptDecrypt(std::u16string str);

    /// The text that `GetSaveData` built last.
    std::string strSaveData;

protected:
    /// Whether a load reads the store, rather than the text that a cloud reply has put in place.
    static bool ReadsStore(bool bCloud);
};

}  // namespace NS_GameData
