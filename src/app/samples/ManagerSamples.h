#pragma once

#include "app/samples/Sample.h"
#include "engine/ui/TextInput.h"
#include "services/reminders/NotificationService.h"

/// Opens the offerwall and redeems its balance.
class Offerwall_Sample : public Sample {
public:
    static void Declare(engine::Handlers<Offerwall_Sample>& handlers);

    void Start() override;
    void OnClick_CurrentBalance();
    void OnClick_ShowOfferWall();
};

/// Saves a typed text to a cloud slot and loads it. Attributes: input.
class GameService_Sample : public Sample {
public:
    static void Declare(engine::Handlers<GameService_Sample>& handlers);

    void Load(const engine::Attributes& attributes) override { attributes.Read("input", stringInput); }
    void Start() override;
    void OnClick_Save();
    void OnClick_Load();

private:
    engine::Ref<engine::TextInput> stringInput;
};

/// Schedules a typed notification. Attributes: sendTime, message.
class Noti_Sample : public Sample {
public:
    static void Declare(engine::Handlers<Noti_Sample>& handlers);

    void Load(const engine::Attributes& attributes) override;
    void Awake() override { Bind(mService, "."); }
    void Start() override;
    void OnClick_Send();

private:
    engine::Ref<NotificationService> mService;
    engine::Ref<engine::TextInput> mInpSendTime, mInpMessage;
};
