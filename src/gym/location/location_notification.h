#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "foundation/settings/meta_config.h"

/// The two badges on the gym's button, which tell what is waiting in there.
class LocationNotification : public engine::Component {
public:
    /// The values are places in the list of icons.
    enum class Badge { None = -1, Bottle = 0, Money = 2, Build = 3 };
    struct Badges {
        Badge first = Badge::None;
        Badge second = Badge::None;
        bool operator==(const Badges&) const = default;
    };

    static void Describe(engine::Fields<LocationNotification>& fields);
    /// What the saved state of the gym calls for.
    static Badges Choose(const Shimrea::MetaConfig& config);
    /// Whether more than one bill lies on the floor.
    static bool ToChekedMoney();

    void Init(bool isLocked);
    float GetSpeedTimeBusy() const;

private:
    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    engine::Ref<engine::Object> _attention;
    engine::Ref<engine::Object> _attentionTwo;
    engine::Ref<engine::Image> _imageAttention;
    engine::Ref<engine::Image> _imageAttentionTwo;
    std::vector<engine::Ref<engine::Sprite>> _spriteRAttention;
};
