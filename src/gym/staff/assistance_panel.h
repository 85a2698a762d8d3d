#pragma once

#include "engine/render/particles.h"
#include "engine/ui/text.h"
#include "foundation/ui/data_provider.h"
#include "screens/ads/reward_buttons.h"

/// Hands over what the assistant collected while the player was away, or a multiple of it for a video.
class AssistancePanel : public engine::Component, public IDataConsumer, public IDollarRewardPanel {
public:
    static constexpr float TIME_DURATION_COUNT = 0.4f;

    static void Describe(engine::Fields<AssistancePanel>& fields);

    int Dollars() const { return _dollars; }
    void SetData(const IDataProvider& dataProvider) override { _dollars = dataProvider.GetData<int>(); }
    /// Pays, and goes.
    void ClosePanel();
    /// A video has raised the sum: counts up to it, and pays.
    void UpdateCount(int target) override;

private:
    void BeforeFirstFrame() override;

    engine::Routine DoCount(int from, int target);
    void Pay();
    void PlayPartical();

    float _moneyIncreaseAddAds = 1;
    engine::Ref<engine::Text> _textAsistanceGet;
    engine::Ref<AddRewardedDolllarsButton> _addRewardedDolllars;
    engine::Ref<engine::Particles> _particalSystemFX;  ///< Outside the panel, which is gone when it plays.
    int _dollars = 0;
};
