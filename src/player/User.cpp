// Starting, loading and saving. The clocks, the grants and the ranks have files of their own.
#include "player/User.h"

#include <fmt/format.h>

#include "core/GLog.h"
#include "core/flow/Consent.h"
#include "core/ui/Dialogs.h"
#include "data/DesignerConfig.h"
#include "data/GExcelTableManager.h"
#include "data/ItemIds.h"
#include "engine/scene/World.h"
#include "platform/Device.h"
#include "player/PlayerServices.h"
#include "player/SaveRepair.h"
#include "player/records/RecordText.h"

namespace {

constexpr const char* kCloudCategory = "GameData";
/// How the last save was loaded; a signed-in start that finds none reads the cloud slot.
constexpr const char* kLoginTypeFlag = "LoginType";
/// Stored while the cloud slot may hold progress that the device lacks: nothing is uploaded meanwhile, and a
/// signed-in start reads the slot.
constexpr const char* kCloudUnreadFlag = "CloudUnread";
/// Followed by a number: a cloud blob that is not played, either a whole save that lost to a further one or a slot
/// whose text could not be read as a save.
constexpr const char* kSetAsideKey = "SetAsideSave_";

platform::Store& Store() { return engine::World::current().device().store; }

std::pair<int, int> Progress(const SavedState& state) { return {state.mUserData.Rank, state.mUserData.Exp}; }

/// Where the parts of a cloud blob go, in its order.
std::vector<std::string*> CloudTexts(SavedState& state) {
    std::vector<std::string*> texts = {&state.mUserData.strLoadData};
    for (std::string* text : state.mInvenData.CloudTexts()) texts.push_back(text);
    texts.push_back(&state.mAchieveData.achieveData);
    for (NpcData& npc : state.mNpcDataList) texts.push_back(&npc.strNpcData);
    texts.insert(texts.end(), {&state.mAttendData.strLoadData, &state.mGameLoginData.strLoadData,
                               &state.mMonsterBookData.strLoadData, &state.mRoulletteData.strLoadData});
    return texts;
}

void SetBlobAside(const std::string& blob) {
    int number = 1;
    while (Store().Has(kSetAsideKey + std::to_string(number))) ++number;
    NS_GameData::Data().Save(kSetAsideKey + std::to_string(number), blob);
}

}  // namespace

User::User() = default;
User::~User() = default;

void User::Awake() {
    // Texts may be asked for before the save is loaded.
    eLanguageType = StoredOrDeviceLanguage(world().device());
    PlayerServices::current().InitOfferwall();
    world().device().system.KeepScreenAwake(true);
    object().MakePersistent();
}

void User::Init() {
    useItemInvenMaxCount = DesignerConfig::Whole("Inventory_Max_ToolBox");
    materialInvenMaxCount = DesignerConfig::Whole("Inventory_Max_Material");
    skillCollTime = static_cast<float>(DesignerConfig::Whole("MyMonsterSkill_GlobalCooldown"));
    eLanguageType = StoredOrDeviceLanguage(world().device());
    RepairDeviceSave();

    if (PlayerServices::current().IsLogin() && (!Store().Has(kLoginTypeFlag) || Store().Has(kCloudUnreadFlag))) {
        Load(true);
        StartClocks();
        return;
    }
    Load(false);
    StartClocks();
    Save(true);
    AnnounceLoadedSave();
}

void User::BuildStartingState() {
    static_cast<SavedState&>(*this) = {};
    mUserData.Rank = 1;
    // A broken table must fail here, before it can make a sound save look damaged.
    mUserData.MaxHeartLoad();
    AddMonster(ItemIds::kStartingMonster, 1);
    mTeamList[0].equipList[0] = 0;

    const GExcelTableManager& tables = Tables();
    // These tables give the save its shape: played without their rows, it would be written back with parts missing.
    tables.mUseItemTable.RequireAt(0);
    tables.mDecoItemTable.RequireAt(0);
    tables.mNpcActiveTypeTable.RequireAt(0);
    for (int i = 0; i < tables.mUseItemTable.Count(); ++i) {
        mUseItemInvenList.push_back(UseItem_InvenData::Create(i, tables.mUseItemTable.arrayData[i].ItemID, 0));
    }
    for (const TData_DecoItem& row : tables.mDecoItemTable.arrayData) {
        mDecoItemInvenList.push_back({row.ItemID, 0, static_cast<DecoItemType>(row.DecoItemType)});
    }
    for (const TData_NPCActiveType& row : tables.mNpcActiveTypeTable.arrayData) {
        mNpcDataList.emplace_back(row.NpcActiveType, row.NpcActiveDelay);
    }
    for (const AutoHatchType type : {AutoHatchType::OldHatch, AutoHatchType::NewHatch}) {
        for (int i = 0; i < kAutoHatchSlotsPerType; ++i)
            mAutoHatchDataList.push_back({.InvenNum = i, .HatchType = type});
    }
}

void User::LoadRecords(bool bCloud) {
    mUserData.Load(bCloud);
    mInvenData.Load(bCloud);
    mAchieveData.Load(bCloud);
    for (NpcData& npc : mNpcDataList) npc.Load(false);
    mAttendData.Load(bCloud);
    mRoulletteData.Load(bCloud);
    // Its daily reset writes into the counters and the roulette record, so it has to follow them.
    mGameLoginData.Load(bCloud);
    mMonsterBookData.Load(bCloud);
    RepairLoadedState(*this);
}

bool User::TryLoadFromDevice() {
    BuildStartingState();
    try {
        LoadRecords(false);
        return true;
    } catch (const DamagedSave& damage) {
        world().device().system.Log(fmt::format("The save is damaged: {}", damage.what()));
        return false;
    }
}

bool User::TryLoadBlob(const std::string& blob) {
    if (blob.find('$') != blob.npos) return false;
    BuildStartingState();
    const Fields parts(blob, kRecordSeparator);
    int position = 0;
    for (std::string* text : CloudTexts(*this)) *text = parts.Text(position++);
    try {
        LoadRecords(true);
        return true;
    } catch (const DamagedSave& damage) {
        world().device().system.Log(fmt::format("The cloud save is damaged: {}", damage.what()));
        return false;
    }
}

void User::RepairDeviceSave() {
    platform::Store& store = Store();
    if (!TryLoadFromDevice()) {
        const std::array<std::pair<const char*, std::string>, 2> choices = {
            {{kConsentFlag, store.GetString(kConsentFlag)}, {"Language", store.GetString("Language")}}};
        if (store.SetAsideAndRestoreSnapshot() && !TryLoadFromDevice()) store.SetAside();
        for (const auto& [flag, value] : choices) {
            if (!value.empty()) store.SetString(flag, value);
        }
    }
    NoteSaveDamage(store);
    if (store.Has(kDamageFlag)) {
        // What is left on the device may well be older than the cloud slot.
        store.Delete(kLoginTypeFlag);
        store.SetInt(kCloudUnreadFlag, 1);
    }
}

void User::Load(bool bCloud) {
    if (bCloud && PlayerServices::current().IsLogin()) {
        PlayerServices::current().LoadFromCloud(kCloudCategory,
                                                WhileAlive([this](const auto&... reply) { LoadCallBack(reply...); }));
        return;
    }
    BuildStartingState();
    LoadRecords(false);
    if (!Store().Has(kCloudUnreadFlag)) {
        // A first start whose sign-in failed has not seen the slot, and must not replace it with a new game later.
        if (!Store().Has(kLoginTypeFlag)) Store().SetInt(kCloudUnreadFlag, 1);
        Store().SetString(kLoginTypeFlag, "Guest");
    }
    FinishLoad();
}

void User::LoadCallBack(const std::string& categoryName, bool isSuccess, const std::string& data) {
    if (bLoad) return;
    GLog::TestLogFormat("Load GameData : CategoryName : {}IsSuccess : {}Data : {}", categoryName, isSuccess, data);

    BuildStartingState();
    LoadRecords(false);
    const CloudSlot slot = ReadSlot(isSuccess, data);
    if (slot == CloudSlot::Unread) {
        Store().SetInt(kCloudUnreadFlag, 1);
    } else {
        Store().SetString(kLoginTypeFlag, "Google");
        Store().Delete(kCloudUnreadFlag);
    }
    // Waiting for a slot that will never read would hold every upload back for good, so the device's save goes up
    // in its place from the next save on, and the text is kept.
    if (slot == CloudSlot::Unusable) SetBlobAside(data);
    FinishLoad();
    // The flag says that the device has the slot's progress, so the two must reach the disk together.
    if (slot == CloudSlot::Adopted) Save(false);
    AnnounceLoadedSave();
    if (slot == CloudSlot::Unusable) Dialogs::current().ShowMessage("UI_Save_CloudReplaced");
}

User::CloudSlot User::ReadSlot(bool isSuccess, const std::string& data) {
    if (!isSuccess) return CloudSlot::Unread;
    if (data.empty()) return CloudSlot::Empty;
    // Signed out again, the records would read the store instead of the blob.
    if (!PlayerServices::current().IsLogin()) return CloudSlot::Unread;
    return AdoptFurtherSave(data) ? CloudSlot::Adopted : CloudSlot::Unusable;
}

/// With the device's save loaded, plays the further of it and the blob. False when the blob is unusable.
bool User::AdoptFurtherSave(const std::string& blob) {
    const std::string deviceBlob = GetCloudBlob();
    SavedState device = *this;

    const bool accepted = TryLoadBlob(blob);
    if (accepted && Progress(*this) >= Progress(device)) {
        if (Store().Has(UserData::key) && deviceBlob != blob) SetBlobAside(deviceBlob);
        return true;
    }
    if (accepted) SetBlobAside(blob);
    static_cast<SavedState&>(*this) = std::move(device);
    return accepted;
}

void User::FinishLoad() {
    bLoad = true;
    SetNeedExp(mUserData.Rank);
    LoadDecoBuff();
    CheckTime();
    LoadTime();
}

/// Keeps the save that has just loaded well to fall back on, and tells the player if it is not the one they left.
void User::AnnounceLoadedSave() {
    const bool damaged = Store().Has(kDamageFlag);
    Store().Delete(kDamageFlag);
    Store().TakeSnapshot();
    if (!damaged) return;
    const bool restored = !mUserData.strLoadData.empty();
    Dialogs::current().ShowMessage(restored ? "UI_Save_Restored" : "UI_Save_StartedOver");
}

std::string User::GetCloudBlob() {
    std::vector<std::string> texts = {mUserData.GetSaveData(), mInvenData.GetSaveData(), mAchieveData.GetSaveData()};
    for (NpcData& npc : mNpcDataList) texts.push_back(npc.GetSaveData());
    texts.insert(texts.end(), {mAttendData.GetSaveData(), mGameLoginData.GetSaveData(), mMonsterBookData.GetSaveData(),
                               mRoulletteData.GetSaveData()});
    return fmt::to_string(fmt::join(texts, std::string(1, kRecordSeparator)));
}

void User::Save(bool bCloud) {
    if (!bLoad) return;
    LoadTime();
    PlayerServices& services = PlayerServices::current();
    if (bCloud && services.IsLogin() && !Store().Has(kCloudUnreadFlag)) {
        services.SaveToCloud(kCloudCategory, GetCloudBlob(),
                             WhileAlive([this](const auto&... reply) { SaveCallBack(reply...); }));
    }
    mUserData.Save();
    mInvenData.Save();
    mAchieveData.Save();
    for (NpcData& npc : mNpcDataList) npc.Save();
    mAttendData.Save();
    mGameLoginData.Save();
    mMonsterBookData.Save();
    mRoulletteData.Save();
}

void User::SaveCallBack(const std::string& categoryName, bool isSuccess) {
    GLog::TestLogFormat("Save Complete : {0}, {1}", categoryName, isSuccess);
}

void User::OnApplicationPause(bool paused) {
    const bool wasPaused = std::exchange(bIsPaused, paused);
    if (!bLoad) return;
    if (paused) {
        PlayerServices::current().RegistNotification();
        Save(true);
    } else if (wasPaused) {
        PlayerServices::current().ClearNoti();
        CheckTime();
        LoadTime();
    }
}
