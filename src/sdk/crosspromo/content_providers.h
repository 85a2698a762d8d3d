#pragma once

#include <string>

#include "sdk/crosspromo/ad_content.h"

namespace MorvaneSDK {

/// Loads the art of creatives by the prefix of its path. What can't be loaded is logged and gives nothing.
///
/// "file://NAME" is the picture or video asset NAME. "atlas://FOLDER/NAME" is a picture in a folder of images/.
/// Nothing is loaded from "https://".
class ContentProviderManager {
public:
    engine::Ref<engine::Texture> LoadSprite(const std::string& path) const;
    engine::Ref<engine::VideoClip> LoadVideo(ContentSourceType type, const std::string& path) const;
};

}  // namespace MorvaneSDK
