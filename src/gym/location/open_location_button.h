#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "foundation/startup/load_async_scene.h"
#include "gym/location/location_notification.h"

/// The start screen's way into the gym. It is locked for the first levels, and then insists on a first visit.
class OpenLocationButton : public engine::Component {
public:
    static void Describe(engine::Fields<OpenLocationButton>& fields);

    void OpenLocation();
    void UpdateUI();
    void CloseMeta() { _isOpen = false; }
    /// Opens the visit's screen without loading the gym.
    void OpenRoom();

private:
    void Enabled() override;
    void BeforeFirstFrame() override;

    /// While it invites the player in, the rest of the start screen steps back.
    void ShowInvitation(bool isInviting);
    void PrepareFirstVisit();

    engine::Ref<MyUtilites::LoadAsyncScene> _loadScene;
    engine::Ref<engine::Text> _labelBtn;
    engine::Ref<engine::Object> _fxGlass;
    engine::Ref<engine::Object> _metaTutorOld;
    engine::Ref<engine::Object> _metaTutorOptional;
    engine::Ref<engine::Object> _tapToStart;
    engine::Ref<engine::CanvasGroup> _shopBadge;
    std::vector<engine::Ref<engine::CanvasGroup>> _upgradeSkills;
    engine::Ref<engine::Image> _fingerImage;
    std::vector<engine::Ref<engine::Sprite>> _spriteMeta;  ///< Unlocked, locked.
    engine::Ref<engine::Image> _imageButton;
    engine::Ref<Shimrea::MetaConfig> _metaConfig;
    engine::LocalizedString _buildLocalized;
    engine::LocalizedString _requirementLocalized;  ///< Takes the number of the level that opens the gym.
    engine::Ref<engine::Button> _buttonLocation;
    engine::Ref<LocationNotification> _locationNotification;  ///< Optional.

    bool _isLocked = true;
    bool _isOpen = false;  ///< From a press until the gym has closed.
};
