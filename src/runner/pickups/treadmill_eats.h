#pragma once

#include <vector>

#include "engine/camera/smooth_path.h"
#include "engine/render/model.h"

/// One item of a food belt's menu.
struct EatsGenerateInfo {
    static void Describe(engine::Fields<EatsGenerateInfo>& fields);

    engine::Ref<engine::Object> Eat;
    float Duration = 0;  ///< Seconds between the item before and this one.
    // The belt uses neither.
    engine::Vec3 Offset;
    engine::Ref<engine::Object> AlternativeEat;
};

/// A belt that sends food along a path on carts, and takes each cart away when it reaches the belt's trigger.
class TreadmillEats : public engine::Component {
public:
    static void Describe(engine::Fields<TreadmillEats>& fields);

    /// After a stop, the wait for the next item starts afresh.
    void Activate();
    void Deactive() { isActive = false; }

    void TriggerEntered(engine::Collider& other) override;

private:
    void BeforeFirstFrame() override;
    void Update() override;
    void SendNext();
    void Scroll();

    std::vector<EatsGenerateInfo> _eatsObject;
    engine::Ref<engine::PathCart> _dollyCart;
    float speed = 6;     ///< Of the belt's pattern, in repeats a second.
    float speedEat = 6;  ///< Of the carts.
    engine::Ref<engine::Model> rend;
    engine::Ref<engine::Object> start;
    engine::Ref<engine::Object> end;

    float t = 0;  ///< How far the pattern has scrolled.
    size_t indexEat = 0;
    float _timeGenerate = 0;
    bool isActive = false;
    bool _isFirst = false;  ///< The first item has been sent.
};
